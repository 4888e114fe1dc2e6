// The life-cycle natives apart from the RTI: JNI_OnLoad and initInstance.

#include <cstdint>

#include "fixture.h"
#include "object_state.h"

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

// A federate joined through the record's RTI ambassador would be stranded
// by a new one: connect refuses, with the interface's "already" exception,
// and changes nothing. (The record is marked the way the join marks it.)
TEST_F(Lifecycle, ConnectWhileJoinedIsRefusedAndChangesNothing) {
    auto* state = reinterpret_cast<ObjectState*>(
        static_cast<std::intptr_t>(kt::env()->GetLongField(kelvoran, statePtrField())));
    kt::callVoid(kelvoran, "connect", "()V");
    const ObjectState::Held held = state->current();
    ASSERT_TRUE(held);
    {
        std::unique_lock<std::mutex> lock(state->connection);
        state->store(lock, held, true);
    }
    kt::callVoid(kelvoran, "connect", "()V");
    EXPECT_JAVA_EXCEPTION("FederateAlreadyExecutionMember", "The adapter's federate is joined: resign it before connect");
    EXPECT_EQ(state->current(), held);
    EXPECT_TRUE(held->engaged());
    std::unique_lock<std::mutex> lock(state->connection);
    state->store(lock, held, false);
}

}  // namespace
