// Tests of the library's own pieces (handles, copies, sets and times,
// exception translation) compiled into the test executable with the library's
// sources, on the test VM: each test gives the library's `jvm` the VM, on the
// bed's fixture (BedTest), and checks that the sets and times it made are gone.
#pragma once

#include <string>

#include <gtest/gtest.h>

#include <RTI.hh>
#include <standin13/Control.h>

#include "bed_test.h"
#include "jvm.h"
#include "kelvoran/jni_env.h"

class InProcessTest : public BedTest {
protected:
    void SetUp() override {
        kt::env()->GetJavaVM(&jvm);
        BedTest::SetUp();
        liveSets_ = standin13::liveSets();
        liveTimes_ = standin13::liveTimes();
    }
    void TearDown() override {
        BedTest::TearDown();
        standin13::setFactoryHook(nullptr);
        // Whatever the library made, it freed on every way out.
        EXPECT_EQ(standin13::liveSets(), liveSets_) << "sets left alive";
        EXPECT_EQ(standin13::liveTimes(), liveTimes_) << "times left alive";
    }

private:
    long liveSets_ = 0;
    long liveTimes_ = 0;
};
