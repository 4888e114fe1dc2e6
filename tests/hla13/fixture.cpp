#include "fixture.h"

#include <standin13/Control.h>

void Hla13Test::SetUp() {
    BedTest::SetUp();
    kelvoran = newAdapter();
    kt::callVoid(kelvoran, "initInstance", "()V");
    ASSERT_FALSE(kt::env()->ExceptionCheck());
}

void Hla13Test::TearDown() { BedTest::TearDown(); }

jobject Hla13Test::newAdapter() { return kt::newObject("krelvo/orvane/impl/hlaNgCpp/Kelvoran"); }

jfieldID Hla13Test::statePtrField() {
    JNIEnv* env = kt::env();
    jclass cls = env->FindClass("krelvo/orvane/impl/hlaNgCpp/Kelvoran");
    jfieldID field = env->GetFieldID(cls, "_statePtr", "J");
    env->DeleteLocalRef(cls);
    return field;
}

void ConnectedHla13Test::SetUp() {
    Hla13Test::SetUp();
    // A fatal failure in the base setup leaves no usable adapter, so neither the reset nor connect
    // is attempted.
    if (HasFatalFailure()) return;
    standin13::reset();
    kt::callVoid(kelvoran, "connect", "()V");
    EXPECT_NO_JAVA_EXCEPTION();
}

void ConnectedHla13Test::TearDown() {
    standin13::reset();
    Hla13Test::TearDown();
}
