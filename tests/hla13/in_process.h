// Tests of the library's own pieces (handles, copies, sets and times,
// exception translation) compiled into the test executable with the library's
// sources, on the test VM: each test gives the library's `jvm` the VM, runs in
// its own local frame, must leave no Java exception pending and fails if the
// VM reported JNI misuse (-Xcheck:jni).
#pragma once

#include <string>

#include <gtest/gtest.h>

#include <RTI.hh>
#include <standin13/Control.h>

#include "jvm.h"
#include "kelvoran/jni_env.h"

class InProcessTest : public ::testing::Test {
protected:
    void SetUp() override {
        kt::env()->GetJavaVM(&jvm);
        ASSERT_EQ(kt::env()->PushLocalFrame(1024), 0);
        kt::takeVmOutput();
        liveSets_ = standin13::liveSets();
        liveTimes_ = standin13::liveTimes();
    }
    void TearDown() override {
        EXPECT_NO_JAVA_EXCEPTION();
        kt::env()->PopLocalFrame(nullptr);
        const std::string output = kt::takeVmOutput();
        EXPECT_EQ(output.find("WARNING"), std::string::npos) << "the JVM reported JNI misuse:\n" << output;
        standin13::setFactoryHook(nullptr);
        // Whatever the library made, it freed on every way out.
        EXPECT_EQ(standin13::liveSets(), liveSets_) << "sets left alive";
        EXPECT_EQ(standin13::liveTimes(), liveTimes_) << "times left alive";
    }

private:
    long liveSets_ = 0;
    long liveTimes_ = 0;
};
