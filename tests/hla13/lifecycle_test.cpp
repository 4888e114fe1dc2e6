// The life-cycle natives apart from tick: JNI_OnLoad, initInstance, and connect
// refused while a federate is joined.

#include <cstdint>
#include <vector>

#include <RTI.hh>
#include <standin13/Control.h>

#include "fixture.h"

namespace {

using Lifecycle = Hla13Test;

// The VM accepts any version it supports from JNI_OnLoad, so only a direct
// call sees which one the library asks for: JNI 1.2.
TEST_F(Lifecycle, OnLoadAsksForJni12) {
    auto onLoad = reinterpret_cast<jint(JNICALL*)(JavaVM*, void*)>(h13::nativeSymbol(""));
    ASSERT_NE(onLoad, nullptr);
    JavaVM* vm = nullptr;
    ASSERT_EQ(kt::env()->GetJavaVM(&vm), JNI_OK);
    EXPECT_EQ(onLoad(vm, nullptr), 0x10002);
}

// initInstance stores the record's address; a second one binds a fresh record.
TEST_F(Lifecycle, SecondInitInstanceBindsAFreshRecord) {
    const jlong first = kt::env()->GetLongField(kelvoran, statePtrField());
    EXPECT_NE(first, 0);
    kt::callVoid(kelvoran, "initInstance", "()V");
    EXPECT_NO_JAVA_EXCEPTION();
    const jlong second = kt::env()->GetLongField(kelvoran, statePtrField());
    EXPECT_NE(second, 0);
    EXPECT_NE(second, first);
    // The fresh record has no RTI ambassador either.
    kt::callVoid(kelvoran, "tick", "(DD)V", 0.0, 0.0);
    EXPECT_JAVA_EXCEPTION("RTIinternalError", "The adapter has no RTI ambassador: connect has not been called");
}

}  // namespace

namespace {

// A federate joined through the adapter's RTI ambassador would be stranded
// by a new one: connect refuses, with the interface's "already" exception,
// and changes nothing: no RTI ambassador is made or freed, and the federate
// stays joined through the one it joined through, which resigns it. Resigned,
// the adapter connects again.
TEST_F(Lifecycle, ConnectWhileJoinedIsRefusedAndChangesNothing) {
    kt::callVoid(kelvoran, "connect", "()V");
    kt::callVoid(kelvoran, "createFederationExecution", "(Ljava/lang/String;Ljava/lang/String;)V", kt::str("Life"),
                 kt::str("test.fed"));
    JNIEnv* env = kt::env();
    jclass cls = env->GetObjectClass(kelvoran);
    jmethodID join =
        env->GetMethodID(cls, "joinFederationExecution", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/Object;)I");
    env->DeleteLocalRef(cls);
    env->CallIntMethod(kelvoran, join, kt::str("life"), kt::str("Life"),
                       kt::newObject("kelvoran/test/hla13/RecordingCallbacks"));
    EXPECT_NO_JAVA_EXCEPTION();
    const std::size_t made = standin13::calls("RTIambassador").size();
    const int live = standin13::liveAmbassadors();

    kt::callVoid(kelvoran, "connect", "()V");
    EXPECT_JAVA_EXCEPTION("FederateAlreadyExecutionMember", "The adapter's federate is joined: resign it before connect");
    EXPECT_EQ(standin13::calls("RTIambassador").size(), made);
    EXPECT_EQ(standin13::liveAmbassadors(), live);
    kt::callVoid(kelvoran, "resignFederationExecution", "(I)V", jint{RTI::NO_ACTION});
    EXPECT_NO_JAVA_EXCEPTION();
    const std::vector<standin13::Call> resigns = standin13::calls("resignFederationExecution");
    ASSERT_EQ(resigns.size(), 1u);
    EXPECT_EQ(resigns[0].ambassador, standin13::calls("joinFederationExecution").at(0).ambassador);

    kt::callVoid(kelvoran, "connect", "()V");
    EXPECT_NO_JAVA_EXCEPTION();
    EXPECT_EQ(standin13::calls("RTIambassador").size(), made + 1);
}

}  // namespace
