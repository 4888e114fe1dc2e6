#include "fixture.h"

void Hla13Test::SetUp() {
    h13::loadLibrary();
    ASSERT_EQ(kt::env()->PushLocalFrame(1024), 0);
    kt::takeVmOutput();
    kelvoran = newAdapter();
    kt::callVoid(kelvoran, "initInstance", "()V");
    ASSERT_FALSE(kt::env()->ExceptionCheck());
}

void Hla13Test::TearDown() {
    EXPECT_NO_JAVA_EXCEPTION();
    kt::env()->PopLocalFrame(nullptr);
    const std::string output = kt::takeVmOutput();
    EXPECT_EQ(output.find("WARNING"), std::string::npos) << "the JVM reported JNI misuse:\n" << output;
}

jobject Hla13Test::newAdapter() { return kt::newObject("krelvo/orvane/impl/hlaNgCpp/Kelvoran"); }

jfieldID Hla13Test::statePtrField() {
    JNIEnv* env = kt::env();
    jclass cls = env->FindClass("krelvo/orvane/impl/hlaNgCpp/Kelvoran");
    jfieldID field = env->GetFieldID(cls, "_statePtr", "J");
    env->DeleteLocalRef(cls);
    return field;
}
