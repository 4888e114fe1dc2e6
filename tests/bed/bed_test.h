// The fixture base of every adapter test: each test runs in its own local
// frame, must leave no Java exception pending, and fails if the JVM reported
// JNI misuse (-Xcheck:jni) while it ran. (What a case leaves in the stand-in
// RTI fails it in every fixture: see main.cpp.)
#pragma once

#include <gtest/gtest.h>

#include "jvm.h"

class BedTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
};
