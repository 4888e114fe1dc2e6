// The life of the federate ambassadors that joins make, through the natives:
// a federate ambassador lives for as long as the RTI ambassador it was given
// may call it, and no longer; joins, resigns, connects and initInstance never
// strand a joined federate; the callback objects' global references do not
// pile up over join/resign cycles.

#include <cstdint>
#include <string>
#include <vector>

#include <standin13/Control.h>

#include "FederateAmbassador.h"
#include "fixture.h"
#include "jni_references.h"
#include "object_state.h"

namespace {

const char kJoin[] = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/Object;)I";

class FederateLife : public Hla13Test {
protected:
    void SetUp() override {
        Hla13Test::SetUp();
        if (HasFatalFailure()) return;
        standin13::reset();
        connect();
        kt::callVoid(kelvoran, "createFederationExecution", "(Ljava/lang/String;Ljava/lang/String;)V",
                     kt::str("Test"), kt::str("test.fed"));
        EXPECT_NO_JAVA_EXCEPTION();
    }
    void TearDown() override {
        standin13::reset();
        Hla13Test::TearDown();
    }

    static jobject recorder() { return kt::newObject("kelvoran/test/hla13/RecordingCallbacks"); }

    void connect() {
        kt::callVoid(kelvoran, "connect", "()V");
        EXPECT_NO_JAVA_EXCEPTION();
    }
    // The join native with `callbacks`: the federate handle, or -1 (a Java
    // exception it raised stays pending).
    jint join(jobject callbacks) {
        JNIEnv* env = kt::env();
        jclass cls = env->GetObjectClass(kelvoran);
        jmethodID method = env->GetMethodID(cls, "joinFederationExecution", kJoin);
        env->DeleteLocalRef(cls);
        const jint handle = env->CallIntMethod(kelvoran, method, kt::str("tester"), kt::str("Test"), callbacks);
        return env->ExceptionCheck() ? -1 : handle;
    }
    void joinOrFail(jobject callbacks) {
        EXPECT_GE(join(callbacks), 0);
        EXPECT_NO_JAVA_EXCEPTION();
    }
    // A join that the RTI refuses.
    void refusedJoin(jobject callbacks) {
        standin13::throwOn("joinFederationExecution", "FederationExecutionDoesNotExist", "refused");
        EXPECT_EQ(join(callbacks), -1);
        EXPECT_JAVA_EXCEPTION("FederationExecutionDoesNotExist", "refused");
    }
    void resign() { kt::callVoid(kelvoran, "resignFederationExecution", "(I)V", jint{RTI::NO_ACTION}); }
    void tick() { kt::callVoid(kelvoran, "tick", "(DD)V", 0.0, 0.0); }

    static JavaVM* vm() {
        JavaVM* javaVm = nullptr;
        kt::env()->GetJavaVM(&javaVm);
        return javaVm;
    }
};

// A resigned federate's callbacks may still be queued at its RTI ambassador,
// for the federate ambassador of its join: a later join that the RTI refuses
// leaves that one alive and in the record, and the callback reaches the
// first callback object; the refused join's object receives nothing.
TEST_F(FederateLife, ACallbackQueuedBeforeARefusedJoinReachesTheResignedFederate) {
    const auto& state = *reinterpret_cast<ObjectState*>(
        static_cast<std::intptr_t>(kt::env()->GetLongField(kelvoran, statePtrField())));
    jobject first = recorder();
    jobject second = recorder();
    joinOrFail(first);
    RTI::FederateAmbassador* const joined = standin13::federateAmbassador();
    EXPECT_EQ(static_cast<RTI::FederateAmbassador*>(state.federateAmbassador.load()), joined);
    standin13::queueCallback([](RTI::FederateAmbassador& f) { f.federationSaved(); });
    resign();
    EXPECT_NO_JAVA_EXCEPTION();
    refusedJoin(second);
    refusedJoin(second);
    EXPECT_EQ(static_cast<RTI::FederateAmbassador*>(state.federateAmbassador.load()), joined) << "the record holds a refused join's federate ambassador";
    tick();
    EXPECT_NO_JAVA_EXCEPTION();
    EXPECT_EQ(kt::drain(first), std::vector<std::string>{"federationSaved()"});
    EXPECT_TRUE(kt::drain(second).empty());
    // A join that succeeds takes over.
    joinOrFail(second);
    standin13::queueCallback([](RTI::FederateAmbassador& f) { f.federationRestored(); });
    tick();
    EXPECT_NO_JAVA_EXCEPTION();
    EXPECT_TRUE(kt::drain(first).empty());
    EXPECT_EQ(kt::drain(second), std::vector<std::string>{"federationRestored()"});
}

// Join/resign cycles on one adapter, with refused joins among them, hold no
// more global references than the record's federate ambassador and the one
// of a refused join since (which the RTI was given); a connect releases them
// all, each once, with the RTI ambassador.
TEST_F(FederateLife, JoinResignCyclesKeepTheGlobalReferencesFlat) {
    const JniReferenceCounter counter(vm());
    ASSERT_TRUE(counter.ready());
    const int liveAmbassadors = standin13::liveAmbassadors();
    const long before = counter.count().global;
    for (int cycle = 0; cycle < 25; ++cycle) {
        SCOPED_TRACE(cycle);
        ASSERT_EQ(kt::env()->PushLocalFrame(32), 0);
        joinOrFail(recorder());
        resign();
        EXPECT_NO_JAVA_EXCEPTION();
        refusedJoin(recorder());
        kt::env()->PopLocalFrame(nullptr);
    }
    EXPECT_EQ(counter.count().global - before, 2);
    connect();
    EXPECT_EQ(counter.count().global, before);
    EXPECT_EQ(standin13::liveAmbassadors(), liveAmbassadors);
    // The new RTI ambassador joins as usual.
    joinOrFail(recorder());
    EXPECT_EQ(counter.count().global - before, 1);
    resign();
    EXPECT_NO_JAVA_EXCEPTION();
}

// A Java callback may call connect on its own adapter after its federate
// resigned: the pair it replaces is inside tick, so it lives until tick has
// returned (later callbacks of that tick still reach the resigned federate's
// object), and goes with the next replacement.
TEST_F(FederateLife, ConnectFromInsideACallbackKeepsThePairUntilTickReturns) {
    jobject first = recorder();
    joinOrFail(first);
    resign();
    EXPECT_NO_JAVA_EXCEPTION();
    const int liveAmbassadors = standin13::liveAmbassadors();
    // A global reference: the nested call runs inside tick's own frame.
    jobject adapter = kt::env()->NewGlobalRef(kelvoran);
    standin13::queueCallback([adapter](RTI::FederateAmbassador&) { kt::callVoid(adapter, "connect", "()V"); });
    standin13::queueCallback([](RTI::FederateAmbassador& f) { f.federationSaved(); }, 0);
    tick();
    EXPECT_NO_JAVA_EXCEPTION();
    EXPECT_EQ(kt::drain(first), std::vector<std::string>{"federationSaved()"});
    EXPECT_EQ(standin13::liveAmbassadors(), liveAmbassadors + 1);
    connect();
    EXPECT_EQ(standin13::liveAmbassadors(), liveAmbassadors);
    kt::env()->DeleteGlobalRef(adapter);
}

// A refused resign: FederateNotExecutionMember means the RTI has no such
// federate (it may have dropped it), so the record counts as not joined and
// connect and join work again; any other refusal leaves the federate joined,
// which connect and a second join must not strand.
TEST_F(FederateLife, RefusedResignLeavesTheRecordAsTheRtiSays) {
    struct Case {
        const char* refusal;
        const char* javaClass;
        bool stillJoined;
    };
    for (const Case& c : {Case{"FederateNotExecutionMember", "FederateNotExecutionMember", false},
                          Case{"FederateOwnsAttributes", "FederateOwnsAttributes", true},
                          Case{"ConcurrentAccessAttempted", "RTIinternalError", true}}) {
        SCOPED_TRACE(c.refusal);
        joinOrFail(recorder());
        standin13::throwOn("resignFederationExecution", c.refusal, "no");
        resign();
        EXPECT_JAVA_EXCEPTION(c.javaClass, "*no");
        const int ambassadors = standin13::ambassadorCount();
        kt::callVoid(kelvoran, "connect", "()V");
        if (c.stillJoined) {
            EXPECT_JAVA_EXCEPTION("FederateAlreadyExecutionMember",
                                  "The adapter's federate is joined: resign it before connect");
            EXPECT_EQ(standin13::ambassadorCount(), ambassadors);
            EXPECT_EQ(join(recorder()), -1);
            EXPECT_JAVA_EXCEPTION("FederateAlreadyExecutionMember", "*resign it before joining again");
            resign();  // the RTI's federate is still there
            EXPECT_NO_JAVA_EXCEPTION();
        } else {
            EXPECT_NO_JAVA_EXCEPTION();
            EXPECT_EQ(standin13::ambassadorCount(), ambassadors + 1);
        }
        connect();
    }
}

// initInstance on an adapter whose federate is joined would strand it:
// FederateAlreadyExecutionMember, and the adapter keeps its record, through
// which the federate then resigns. On a record that is not in use it binds a
// new record and releases the old one's ambassadors and callback object.
TEST_F(FederateLife, InitInstanceNeverStrandsAJoinedFederate) {
    const JniReferenceCounter counter(vm());
    ASSERT_TRUE(counter.ready());
    const long before = counter.count().global;
    const int liveAmbassadors = standin13::liveAmbassadors();
    const jlong record = kt::env()->GetLongField(kelvoran, statePtrField());
    joinOrFail(recorder());

    kt::callVoid(kelvoran, "initInstance", "()V");
    EXPECT_JAVA_EXCEPTION("FederateAlreadyExecutionMember",
                          "The adapter's federate is joined: resign it before initInstance");
    EXPECT_EQ(kt::env()->GetLongField(kelvoran, statePtrField()), record);
    resign();
    EXPECT_NO_JAVA_EXCEPTION();
    EXPECT_EQ(counter.count().global - before, 1);

    kt::callVoid(kelvoran, "initInstance", "()V");
    EXPECT_NO_JAVA_EXCEPTION();
    EXPECT_NE(kt::env()->GetLongField(kelvoran, statePtrField()), record);
    EXPECT_EQ(counter.count().global, before);
    EXPECT_EQ(standin13::liveAmbassadors(), liveAmbassadors - 1);
    tick();
    EXPECT_JAVA_EXCEPTION("RTIinternalError", "The adapter has no RTI ambassador: connect has not been called");
}

}  // namespace
