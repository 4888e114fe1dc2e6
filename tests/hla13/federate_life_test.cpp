// The life of the federate ambassadors that joins make, through the natives:
// a federate ambassador lives for as long as the RTI ambassador it was given
// may call it, and no longer; joins, resigns, connects and initInstance never
// strand a joined federate; the callback objects' global references do not
// pile up over join/resign cycles.

#include <chrono>
#include <cstdint>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include <standin13/Control.h>

#include "FederateAmbassador.h"
#include "beside.h"
#include "bounded.h"
#include "fixture.h"
#include "federate_life.h"
#include "jni_references.h"
#include "jni_spy.h"
#include "object_state.h"

namespace {

const char kJoin[] = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/Object;)I";

class FederateLife : public Hla13Test {
protected:
    void SetUp() override {
        Hla13Test::SetUp();
        if (HasFatalFailure()) return;
        standin13::reset();
        standin13::setReleaseChecks(true);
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
            JNIEnv* env = kt::env();
            jclass cls = env->GetObjectClass(kelvoran);
            jmethodID method = env->GetMethodID(cls, "getObjectClassHandle", "(Ljava/lang/String;)I");
            env->DeleteLocalRef(cls);
            env->CallIntMethod(kelvoran, method, kt::str("HLAobjectRoot"));
        },
                [] { return standin13::liveAmbassadors(); }};
    }
    long heldCallbacks(const JniReferenceCounter& counter) { return kt::heldCallbacks(counter, steps()); }

    static jobjectArray javaStrings(const std::vector<std::string>& texts) {
        JNIEnv* env = kt::env();
        jclass string = env->FindClass("java/lang/String");
        jobjectArray array = env->NewObjectArray(static_cast<jsize>(texts.size()), string, nullptr);
        for (std::size_t i = 0; i < texts.size(); ++i) {
            env->SetObjectArrayElement(array, static_cast<jsize>(i), kt::str(texts[i].c_str()));
        }
        env->DeleteLocalRef(string);
        return array;
    }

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
    EXPECT_EQ(static_cast<RTI::FederateAmbassador*>(state.current()->federate()), joined);
    standin13::queueCallback([](RTI::FederateAmbassador& f) { f.federationSaved(); });
    resign();
    EXPECT_NO_JAVA_EXCEPTION();
    refusedJoin(second);
    refusedJoin(second);
    EXPECT_EQ(static_cast<RTI::FederateAmbassador*>(state.current()->federate()), joined) << "the record holds a refused join's federate ambassador";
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
    EXPECT_EQ(standin13::liveAmbassadors(), liveAmbassadors);
    // The new RTI ambassador joins as usual.
    joinOrFail(recorder());
    EXPECT_EQ(heldCallbacks(counter) - before, 1);
    resign();
    EXPECT_NO_JAVA_EXCEPTION();
}

// A Java callback may call connect on its own adapter after its federate
// resigned: the ambassadors it replaces are inside tick, so they live until
// tick has returned (later callbacks of that tick still reach the resigned
// federate's object), and go as it returns.
TEST_F(FederateLife, ConnectFromInsideACallbackKeepsThePairUntilTickReturns) {
    jobject first = recorder();
    joinOrFail(first);
    resign();
    EXPECT_NO_JAVA_EXCEPTION();
    const int liveAmbassadors = standin13::liveAmbassadors();
    // A global reference: the nested call runs inside tick's own frame.
    jobject adapter = kt::env()->NewGlobalRef(kelvoran);
    int liveInside = -1;
    standin13::queueCallback([adapter](RTI::FederateAmbassador&) { kt::callVoid(adapter, "connect", "()V"); });
    standin13::queueCallback([&](RTI::FederateAmbassador& f) {
        liveInside = standin13::liveAmbassadors();
        f.federationSaved();
    }, 0);
    tick();
    EXPECT_NO_JAVA_EXCEPTION();
    EXPECT_EQ(kt::drain(first), std::vector<std::string>{"federationSaved()"});
    EXPECT_EQ(liveInside, liveAmbassadors + 1);
    EXPECT_EQ(standin13::liveAmbassadors(), liveAmbassadors);
    kt::env()->DeleteGlobalRef(adapter);
}

// A Java callback that resigns and replaces its adapter's ambassadors: tick
// holds the ones it started with until it returns, then they go with their
// callback objects, also when the record they belonged to is no longer the
// adapter's (initInstance); tick ticks no other RTI ambassador, and the
// adapter works on. Each case runs three times; nothing piles up.
TEST_F(FederateLife, AmbassadorsReplacedFromACallbackGoWhenTickReturns) {
    const JniReferenceCounter counter(vm());
    ASSERT_TRUE(counter.ready());
    const long before = heldCallbacks(counter);
    const int liveAmbassadors = standin13::liveAmbassadors();
    jclass replacingClass = kt::env()->FindClass("kelvoran/test/hla13/ReplacingCallbacks");
    ASSERT_NE(replacingClass, nullptr);
    jmethodID replaceThrough =
        kt::env()->GetMethodID(replacingClass, "replaceThrough", "(Lkrelvo/orvane/impl/hlaNgCpp/Kelvoran;[Ljava/lang/String;)V");
    ASSERT_NE(replaceThrough, nullptr);
    for (const std::vector<std::string>& steps : std::vector<std::vector<std::string>>{
             {"resign", "initInstance"}, {"resign", "connect"}, {"resign", "initInstance", "connect", "join"}}) {
        SCOPED_TRACE(steps.back());
        for (int cycle = 0; cycle < 3; ++cycle) {
            SCOPED_TRACE(cycle);
            ASSERT_EQ(kt::env()->PushLocalFrame(32), 0);
            connect();
            jobject replacing = kt::newObject("kelvoran/test/hla13/ReplacingCallbacks");
            kt::env()->CallVoidMethod(replacing, replaceThrough, kelvoran, javaStrings(steps));
            ASSERT_FALSE(kt::env()->ExceptionCheck());
            joinOrFail(replacing);
            const int ticked = standin13::ambassadorCount() - 1;
            const std::size_t ticks = standin13::calls("tick").size();
            standin13::queueCallback([](RTI::FederateAmbassador& f) { f.federationSaved(); });
            standin13::answerTick({true, true, false});  // the RTI would be ticked again
            tick();
            EXPECT_NO_JAVA_EXCEPTION();
            EXPECT_EQ(kt::drain(replacing), std::vector<std::string>{"federationSaved()"});
            const auto calls = standin13::calls("tick");
            EXPECT_EQ(calls.size(), ticks + 1);
            for (std::size_t i = ticks; i < calls.size(); ++i) EXPECT_EQ(calls[i].ambassador, ticked);
            standin13::answerTick({});
            if (steps.back() == "join") resign();
            kt::env()->PopLocalFrame(nullptr);
        }
        kt::callVoid(kelvoran, "initInstance", "()V");
        EXPECT_NO_JAVA_EXCEPTION();
        EXPECT_EQ(heldCallbacks(counter), before);
        EXPECT_EQ(standin13::liveAmbassadors(), liveAmbassadors - 1);
    }
    kt::env()->DeleteLocalRef(replacingClass);
}

// A callback that resigns, connects and joins anew, then ticks from inside
// the callback and lets the adapter's ambassadors go (resign, initInstance):
// its tick delivers the new federate's two synchronization callbacks to that
// federate's callback object before it returns, whatever the callback does
// afterwards.
TEST_F(FederateLife, ATickFromACallbackDeliversToTheFederateJoinedThere) {
    JNIEnv* env = kt::env();
    jobject replacing = kt::newObject("kelvoran/test/hla13/ReplacingCallbacks");
    jclass replacingClass = env->GetObjectClass(replacing);
    jmethodID replaceThrough =
        env->GetMethodID(replacingClass, "replaceThrough", "(Lkrelvo/orvane/impl/hlaNgCpp/Kelvoran;[Ljava/lang/String;)V");
    jfieldID joinedField = env->GetFieldID(replacingClass, "joined", "Lkelvoran/test/hla13/RecordingCallbacks;");
    env->DeleteLocalRef(replacingClass);
    ASSERT_NE(replaceThrough, nullptr);
    ASSERT_NE(joinedField, nullptr);
    env->CallVoidMethod(replacing, replaceThrough, kelvoran,
                        javaStrings({"resign", "connect", "join", "sync", "tick", "resign", "initInstance"}));
    ASSERT_FALSE(env->ExceptionCheck());
    joinOrFail(replacing);
    standin13::queueCallback([](RTI::FederateAmbassador& f) { f.federationSaved(); });
    tick();
    EXPECT_NO_JAVA_EXCEPTION();
    EXPECT_EQ(kt::drain(replacing), std::vector<std::string>{"federationSaved()"});
    jobject joined = env->GetObjectField(replacing, joinedField);
    ASSERT_NE(joined, nullptr);
    const std::vector<std::string> delivered = kt::drain(joined);
    ASSERT_EQ(delivered.size(), 2u);
    EXPECT_EQ(delivered[0].rfind("synchronizationPointRegistrationSucceeded(", 0), 0u) << delivered[0];
    EXPECT_EQ(delivered[1].rfind("announceSynchronizationPoint(", 0), 0u) << delivered[1];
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
    const long before = heldCallbacks(counter);
    const int liveAmbassadors = standin13::liveAmbassadors();
    const jlong record = kt::env()->GetLongField(kelvoran, statePtrField());
    joinOrFail(recorder());

    kt::callVoid(kelvoran, "initInstance", "()V");
    EXPECT_JAVA_EXCEPTION("FederateAlreadyExecutionMember",
                          "The adapter's federate is joined: resign it before initInstance");
    EXPECT_EQ(kt::env()->GetLongField(kelvoran, statePtrField()), record);
    resign();
    EXPECT_NO_JAVA_EXCEPTION();
    EXPECT_EQ(heldCallbacks(counter) - before, 1);

    kt::callVoid(kelvoran, "initInstance", "()V");
    EXPECT_NO_JAVA_EXCEPTION();
    EXPECT_NE(kt::env()->GetLongField(kelvoran, statePtrField()), record);
    EXPECT_EQ(heldCallbacks(counter), before);
    EXPECT_EQ(standin13::liveAmbassadors(), liveAmbassadors - 1);
    tick();
    EXPECT_JAVA_EXCEPTION("RTIinternalError", "The adapter has no RTI ambassador: connect has not been called");
}

// A join and a resign of one adapter on two threads: each takes the lock on
// RTI calls before the record's `connection`, so neither holds `connection`
// while it waits for the lock. Both come while a third call is inside the
// RTI (the stand-in's hook) and wait for the lock, in the row's order; the
// first then takes `connection` too. One that took `connection` before its
// turn would hold it while the other, served first, holds the lock and
// waits for `connection`: a deadlock no wait registry sees (`connection` is
// a plain mutex), which fails the row after ten seconds, the two threads
// left behind.
TEST_F(FederateLife, AJoinAndAResignOnTwoThreadsTakeTheLockOnRtiCallsFirst) {
    struct Row {
        const char* order;
        bool joined;     // the federate is joined before the two calls
        bool joinFirst;  // the join waits for the lock first
        const char* joinThrows;
        const char* resignThrows;
    };
    const Row rows[] = {
        {"a resign waits, then a join", false, false, "", "FederateNotExecutionMember"},
        {"a join waits, then a resign", true, true, "FederateAlreadyExecutionMember", ""},
    };
    Turns& rtiCalls = reinterpret_cast<ObjectState*>(
                          static_cast<std::intptr_t>(kt::env()->GetLongField(kelvoran, statePtrField())))
                          ->rtiCalls;
    JavaVM* const javaVm = vm();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.order);
        if (row.joined) joinOrFail(recorder());
        // Held by the calls' threads, which a failed row leaves behind.
        const jobject adapter = kt::env()->NewGlobalRef(kelvoran);
        const jobject callbacks = kt::env()->NewGlobalRef(recorder());
        auto call = [javaVm, adapter, callbacks](bool join) {
            auto thrown = std::make_shared<std::string>();
            std::future<void> done = kt::onAnotherThread([javaVm, adapter, callbacks, join, thrown] {
                JNIEnv* env = nullptr;
                javaVm->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr);
                jclass cls = env->GetObjectClass(adapter);
                if (join) {
                    env->CallIntMethod(adapter, env->GetMethodID(cls, "joinFederationExecution", kJoin),
                                       env->NewStringUTF("tester"), env->NewStringUTF("Test"), callbacks);
                } else {
                    env->CallVoidMethod(adapter, env->GetMethodID(cls, "resignFederationExecution", "(I)V"),
                                        jint{RTI::NO_ACTION});
                }
                *thrown = kt::takeThrown(env);
                javaVm->DetachCurrentThread();
            });
            return std::make_pair(std::move(done), thrown);
        };
        auto ready = [](const std::future<void>& done) {
            return done.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        };
        std::pair<std::future<void>, std::shared_ptr<std::string>> first, second;
        standin13::whileInside("getObjectClassHandle", [&] {
            first = call(row.joinFirst);
            EXPECT_TRUE(kt::until([&] { return rtiCalls.waiting() == 1 || ready(first.first); }));
            second = call(!row.joinFirst);
            EXPECT_TRUE(kt::until([&] { return rtiCalls.waiting() == 2 || ready(second.first); }));
        });
        steps().copyingNative();
        kt::takeException();  // the lookup's own answer does not matter here
        if (!kt::readyInTime(first.first) || !kt::readyInTime(second.first)) {
            ADD_FAILURE() << "the join and the resign wait for each other: one of them holds the record's "
                             "connection lock while it waits for the lock on RTI calls";
            return;
        }
        kt::env()->DeleteGlobalRef(adapter);
        kt::env()->DeleteGlobalRef(callbacks);
        const std::string& joinThrew = *(row.joinFirst ? first : second).second;
        const std::string& resignThrew = *(row.joinFirst ? second : first).second;
        EXPECT_NE(joinThrew.find(row.joinThrows), std::string::npos) << joinThrew;
        EXPECT_EQ(joinThrew.empty(), *row.joinThrows == '\0') << joinThrew;
        EXPECT_NE(resignThrew.find(row.resignThrows), std::string::npos) << resignThrew;
        EXPECT_EQ(resignThrew.empty(), *row.resignThrows == '\0') << resignThrew;
        if (!row.joinFirst) resign();  // the join came last
        EXPECT_NO_JAVA_EXCEPTION();
    }
}

}  // namespace
