// The fixture of the tests that call the library's natives: on the bed's
// (BedTest), a Kelvoran adapter object of the HLA 1.3 class with its native
// state.
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "bed_test.h"
#include "jvm.h"
#include "natives.h"

class Hla13Test : public BedTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // A new adapter object, without initInstance.
    static jobject newAdapter();
    // The adapter's own `_statePtr` field.
    static jfieldID statePtrField();

    jobject kelvoran = nullptr;  // initInstance has run
};

// The same on a reset stand-in, the adapter connected (and the stand-in reset
// again at the end).
class ConnectedHla13Test : public Hla13Test {
protected:
    void SetUp() override;
    void TearDown() override;
};
