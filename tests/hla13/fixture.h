// The fixture of the tests that call the library's natives: the library
// loaded into the test VM, a Kelvoran adapter object of the HLA 1.3 class with
// its native state, each test in its own local frame, no Java exception left
// pending, and no JNI misuse reported by the VM (-Xcheck:jni).
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "jvm.h"
#include "natives.h"

class Hla13Test : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A new adapter object, without initInstance.
    static jobject newAdapter();
    // The adapter's own `_statePtr` field.
    static jfieldID statePtrField();

    jobject kelvoran = nullptr;  // initInstance has run
};
