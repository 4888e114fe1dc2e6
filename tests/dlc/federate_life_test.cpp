// The life of the federate ambassadors that joins make, through the natives:
// a federate ambassador lives for as long as the RTI ambassador it was given
// may call it, and no longer; joins, resigns, connects and initInstance never
// strand a joined federate; the callback objects' global references do not
// pile up over join/resign cycles.

#include <string>
#include <vector>

#include "fixture.h"
#include "federate_life.h"
#include "jni_references.h"
#include "jni_spy.h"

namespace {

const char kJoin[] = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/Object;)[B";

class FederateLife : public DlcTest {
protected:
    void SetUp() override {
        DlcTest::SetUp();
        if (HasFatalFailure()) return;
        standin1516::setReleaseChecks(true);
        connect();
        kt::callVoid(kelvoran, "createFederationExecution", "(Ljava/lang/String;Ljava/lang/String;)V",
                     kt::str("Test"), kt::str("fom.xml"));
        EXPECT_NO_JAVA_EXCEPTION();
    }

    static jobject recorder() { return kt::newObject("kelvoran/test/dlc/RecordingCallbacks"); }

    // The join native with `callbacks`; whether it returned a handle (a Java
    // exception it raised stays pending).
    bool join(jobject callbacks, const char* type = "tester") {
        jobject handle =
            kt::callObject(kelvoran, "joinFederationExecution", kJoin, kt::str(type), kt::str("Test"), callbacks);
        const bool joined = handle != nullptr;
        kt::env()->DeleteLocalRef(handle);
        return joined;
    }
    void joinOrFail(jobject callbacks) {
        EXPECT_TRUE(join(callbacks));
        EXPECT_NO_JAVA_EXCEPTION();
    }
    // A join that the RTI refuses: its exception, and no diagnostic line.
    void refusedJoin(jobject callbacks) {
        standin1516::throwOn("joinFederationExecution", "FederationExecutionDoesNotExist", L"refused");
        testing::internal::CaptureStderr();
        EXPECT_FALSE(join(callbacks));
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        EXPECT_JAVA_EXCEPTION("FederationExecutionDoesNotExist", "refused");
    }
    void resign() { kt::callVoid(kelvoran, "resignFederationExecution", "(I)V", jint{rti1516::NO_ACTION}); }
    void tick() { kt::callVoid(kelvoran, "tick", "(DD)V", 0.0, 0.0); }

    // This library's steps for the checks of kt (federate_life.h).
    kt::FederateLifeSteps steps() {
        return {kelvoran,
                &recorder,
                [this] { connect(); },
                [this](jobject callbacks) { joinOrFail(callbacks); },
                [this](jobject callbacks) { refusedJoin(callbacks); },
                [this] {
                    resign();
                    EXPECT_NO_JAVA_EXCEPTION();
                },
                [this] {
            kt::env()->DeleteLocalRef(
                kt::callObject(kelvoran, "getObjectClassHandle", "(Ljava/lang/String;)[B", kt::str("HLAobjectRoot")));
        },
                [] { return standin1516::liveAmbassadors(); }};
    }
    long heldCallbacks(const JniReferenceCounter& counter) { return kt::heldCallbacks(counter, steps()); }

    static JavaVM* vm() {
        JavaVM* javaVm = nullptr;
        kt::env()->GetJavaVM(&javaVm);
        return javaVm;
    }
};

// A resigned federate has no callbacks: its resign drops those still queued,
// and a tick after it raises FederateNotExecutionMember, as before the join,
// also after a refused join; the next join's callback object gets only what
// comes after that join, and the resigned one's nothing.
TEST_F(FederateLife, ATickAfterTheResignRaisesAndTheResignedFederateGetsNothing) {
    jobject first = recorder();
    jobject second = recorder();
    joinOrFail(first);
    standin1516::queueCallback([](rti1516::FederateAmbassador& f) { f.federationSaved(); });
    resign();
    EXPECT_NO_JAVA_EXCEPTION();
    tick();
    EXPECT_JAVA_EXCEPTION("FederateNotExecutionMember", "the federate has not joined a federation execution");
    refusedJoin(second);
    tick();
    EXPECT_JAVA_EXCEPTION("FederateNotExecutionMember", "the federate has not joined a federation execution");
    joinOrFail(second);
    standin1516::queueCallback([](rti1516::FederateAmbassador& f) { f.federationRestored(); });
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
    const int liveAmbassadors = standin1516::liveAmbassadors();
    const long before = heldCallbacks(counter);
    for (int cycle = 0; cycle < 25; ++cycle) {
        SCOPED_TRACE(cycle);
        ASSERT_EQ(kt::env()->PushLocalFrame(32), 0);
        joinOrFail(recorder());
        resign();
        EXPECT_NO_JAVA_EXCEPTION();
        refusedJoin(recorder());
        kt::env()->PopLocalFrame(nullptr);
    }
    EXPECT_EQ(heldCallbacks(counter) - before, 2);
    connect();
    EXPECT_EQ(heldCallbacks(counter), before);
    EXPECT_EQ(standin1516::liveAmbassadors(), liveAmbassadors);
    // The new RTI ambassador joins as usual.
    joinOrFail(recorder());
    EXPECT_EQ(heldCallbacks(counter) - before, 1);
}

// A Java callback may resign its federate and connect on its own adapter:
// the ambassadors connect replaces are inside tick, so they live until tick
// has returned (the RTI still calls the resigned federate's object in that
// callback), and go as it returns.
TEST_F(FederateLife, ConnectFromInsideACallbackKeepsThePairUntilTickReturns) {
    jobject first = recorder();
    joinOrFail(first);
    const int liveAmbassadors = standin1516::liveAmbassadors();
    // A global reference: the nested calls run inside tick's own frame.
    jobject adapter = kt::env()->NewGlobalRef(kelvoran);
    int liveInside = -1;
    standin1516::queueCallback([adapter, &liveInside](rti1516::FederateAmbassador& f) {
        kt::callVoid(adapter, "resignFederationExecution", "(I)V", jint{rti1516::NO_ACTION});
        kt::callVoid(adapter, "connect", "()V");
        liveInside = standin1516::liveAmbassadors();
        f.federationSaved();
    });
    tick();
    EXPECT_NO_JAVA_EXCEPTION();
    EXPECT_EQ(kt::drain(first), std::vector<std::string>{"federationSaved()"});
    EXPECT_EQ(liveInside, liveAmbassadors + 1);
    EXPECT_EQ(standin1516::liveAmbassadors(), liveAmbassadors);
    kt::env()->DeleteGlobalRef(adapter);
}

// The usual wait for the federation: a join retried until the RTI accepts
// it. The RTI never joined with a refused join's federate ambassador and
// cannot call it once a later join was tried: only the last one is kept.
TEST_F(FederateLife, RefusedJoinsKeepOnlyTheLastFederateAmbassador) {
    kt::checkRefusedJoinsKeepOnlyTheLast(steps());
    EXPECT_NO_JAVA_EXCEPTION();
}

// initInstance while another native of the adapter runs (here from inside
// that native's copy of its string, where another thread could come): the
// native keeps the ambassadors it holds until it returns, and then they go.
TEST_F(FederateLife, InitInstanceDuringANativeFreesTheAmbassadorsAsItReturns) {
    kt::checkInitInstanceDuringANative(steps());
    EXPECT_NO_JAVA_EXCEPTION();
}

// The federate ambassadors a native's RTI ambassador was handed outlive it.
TEST_F(FederateLife, FederateAmbassadorsOutliveTheirRtiAmbassador) {
    // The steps run inside another native's frame: the adapter as a global reference.
    jobject local = kelvoran;
    kelvoran = kt::env()->NewGlobalRef(local);
    kt::checkFederateAmbassadorsOutliveTheirRtiAmbassador(steps());
    kt::env()->DeleteGlobalRef(kelvoran);
    kelvoran = local;
    EXPECT_NO_JAVA_EXCEPTION();
}

// Replaced ambassadors go RTI ambassador first, then every federate
// ambassador it was given: when a callback object's global reference is
// released, the RTI ambassador that could call its federate ambassador is
// gone already.
std::vector<int> liveAmbassadorsAtRelease;
const JNINativeInterface_* originalFunctions = nullptr;
void JNICALL noteRelease(JNIEnv* env, jobject ref) {
    liveAmbassadorsAtRelease.push_back(standin1516::liveAmbassadors());
    originalFunctions->DeleteGlobalRef(env, ref);
}

TEST_F(FederateLife, ReplacedFederateAmbassadorsGoAfterTheirRtiAmbassador) {
    joinOrFail(recorder());
    resign();
    EXPECT_NO_JAVA_EXCEPTION();
    refusedJoin(recorder());
    const int liveAmbassadors = standin1516::liveAmbassadors();

    JNIEnv* env = kt::env();
    originalFunctions = env->functions;
    JNINativeInterface_ spying = *originalFunctions;
    spying.DeleteGlobalRef = &noteRelease;
    liveAmbassadorsAtRelease.clear();
    env->functions = &spying;
    kt::callVoid(kelvoran, "connect", "()V");
    env->functions = originalFunctions;
    EXPECT_NO_JAVA_EXCEPTION();
    // The new RTI ambassador is alive, the old one gone before each release.
    EXPECT_EQ(liveAmbassadorsAtRelease, (std::vector<int>{liveAmbassadors, liveAmbassadors}));
    EXPECT_EQ(standin1516::liveAmbassadors(), liveAmbassadors);
}

// A connect from another thread between the start of a join and its lock
// replaces the RTI ambassador (no federate is joined yet): the join makes its
// federate ambassador on the new one and joins through it, so the record
// never pairs a federate ambassador with another RTI ambassador.
TEST_F(FederateLife, JoinGoesThroughTheRtiAmbassadorThatAConnectMeanwhileLeft) {
    const int liveAmbassadors = standin1516::liveAmbassadors();
    // A global reference: the nested call runs inside the join's own frame.
    jobject adapter = kt::env()->NewGlobalRef(kelvoran);
    jobject callbacks = recorder();
    {
        kt::CopySpy spy;
        bool connected = false;
        spy.atCopy = [&](const kt::CopySpy::Copy&) {
            if (connected) return;
            connected = true;
            kt::callVoid(adapter, "connect", "()V");
        };
        EXPECT_TRUE(join(callbacks));
        EXPECT_TRUE(connected);
    }
    kt::env()->DeleteGlobalRef(adapter);
    EXPECT_NO_JAVA_EXCEPTION();
    ASSERT_EQ(standin1516::ambassadorCount(), 2);
    const auto joins = standin1516::calls("joinFederationExecution");
    ASSERT_EQ(joins.size(), 1u);
    EXPECT_EQ(joins[0].ambassador, 1);
    ASSERT_NE(standin1516::federateAmbassador(1), nullptr);
    // The replaced RTI ambassador went once the join was done with it.
    EXPECT_EQ(standin1516::liveAmbassadors(), liveAmbassadors);
    // The record's pair works together: callbacks arrive, and the federate resigns.
    standin1516::queueCallback([](rti1516::FederateAmbassador& f) { f.federationSaved(); }, 1);
    tick();
    EXPECT_NO_JAVA_EXCEPTION();
    EXPECT_EQ(kt::drain(callbacks), std::vector<std::string>{"federationSaved()"});
    resign();
    EXPECT_NO_JAVA_EXCEPTION();
}

// A refused resign: FederateNotExecutionMember means the RTI has no such
// federate (it may have dropped it), so the record counts as not joined and
// connect and join work again; any other refusal leaves the federate joined,
// which connect and a second join must not strand.
TEST_F(FederateLife, RefusedResignLeavesTheRecordAsTheRtiSays) {
    struct Case {
        const char* refusal;
        bool stillJoined;
    };
    for (const Case& c : {Case{"FederateNotExecutionMember", false}, Case{"FederateOwnsAttributes", true},
                          Case{"RTIinternalError", true}}) {
        SCOPED_TRACE(c.refusal);
        joinOrFail(recorder());
        standin1516::throwOn("resignFederationExecution", c.refusal, L"no");
        resign();
        EXPECT_JAVA_EXCEPTION(c.refusal, "no");
        const int ambassadors = standin1516::ambassadorCount();
        kt::callVoid(kelvoran, "connect", "()V");
        if (c.stillJoined) {
            EXPECT_JAVA_EXCEPTION("FederateAlreadyExecutionMember",
                                  "The adapter's federate is joined: resign it before connect");
            EXPECT_EQ(standin1516::ambassadorCount(), ambassadors);
            EXPECT_FALSE(join(recorder()));
            EXPECT_JAVA_EXCEPTION("FederateAlreadyExecutionMember", "*resign it before joining again");
            resign();  // the RTI's federate is still there
            EXPECT_NO_JAVA_EXCEPTION();
            connect();
        } else {
            EXPECT_NO_JAVA_EXCEPTION();
            EXPECT_EQ(standin1516::ambassadorCount(), ambassadors + 1);
        }
    }
}

// initInstance on an adapter whose federate is joined would strand it:
// FederateAlreadyExecutionMember, and the adapter keeps its record, through
// which the federate then resigns. On a record that is not in use it binds a
// new record and releases the old one's ambassadors and callback object.
TEST_F(FederateLife, InitInstanceNeverStrandsAJoinedFederate) {
    const JniReferenceCounter counter(vm());
    ASSERT_TRUE(counter.ready());
    const long before = heldCallbacks(counter);
    const int liveAmbassadors = standin1516::liveAmbassadors();
    jfieldID field = kt::env()->GetFieldID(kt::env()->GetObjectClass(kelvoran), "_statePtr", "J");
    const jlong record = kt::env()->GetLongField(kelvoran, field);
    joinOrFail(recorder());

    kt::callVoid(kelvoran, "initInstance", "()V");
    EXPECT_JAVA_EXCEPTION("FederateAlreadyExecutionMember",
                          "The adapter's federate is joined: resign it before initInstance");
    EXPECT_EQ(kt::env()->GetLongField(kelvoran, field), record);
    resign();
    EXPECT_NO_JAVA_EXCEPTION();
    EXPECT_EQ(heldCallbacks(counter) - before, 1);

    kt::callVoid(kelvoran, "initInstance", "()V");
    EXPECT_NO_JAVA_EXCEPTION();
    EXPECT_NE(kt::env()->GetLongField(kelvoran, field), record);
    EXPECT_EQ(heldCallbacks(counter), before);
    EXPECT_EQ(standin1516::liveAmbassadors(), liveAmbassadors - 1);
    kt::callVoid(kelvoran, "tick", "(DD)V", 0.0, 0.0);
    EXPECT_JAVA_EXCEPTION("RTIinternalError", "The adapter has no RTI ambassador: connect has not been called");
}

}  // namespace
