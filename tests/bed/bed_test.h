// The fixture base of every adapter test: each test runs in its own local
// frame, must leave no Java exception pending and no callback that it queued
// in the stand-in RTI undelivered, and fails if the JVM reported JNI misuse
// (-Xcheck:jni) while it ran.
#pragma once

#include <gtest/gtest.h>

#include "jvm.h"

class BedTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
};
