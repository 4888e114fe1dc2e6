// connect and tick against the stand-in RTI: what the RTI is asked, the
// three answers of tick's loop, its three clauses and what no clause lists,
// and the ambassadors connect makes, keeps and replaces.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <standin13/Control.h>

#include "callback_lines.h"
#include "fixture.h"
#include "no_environment.h"
#include "nested_ticks.h"
#include "received_sets.h"
#include "tick_times.h"

namespace {

class TickAndConnect : public Hla13Test {
protected:
    void SetUp() override {
        Hla13Test::SetUp();
        standin13::reset();
    }
    void TearDown() override {
        standin13::reset();
        Hla13Test::TearDown();
    }

    void connect() {
        kt::callVoid(kelvoran, "connect", "()V");
        EXPECT_NO_JAVA_EXCEPTION();
    }
    void tick(double minimum, double maximum) { kt::callVoid(kelvoran, "tick", "(DD)V", minimum, maximum); }
    // tick reaches only an RTI ambassador through which a federate joined.
    static void join(jobject adapter, const char* refusal = nullptr) {
        kt::callVoid(adapter, "createFederationExecution", "(Ljava/lang/String;Ljava/lang/String;)V", kt::str("Tick"),
                     kt::str("test.fed"));
        kt::takeException();  // it may exist already
        JNIEnv* env = kt::env();
        jclass cls = env->GetObjectClass(adapter);
        jmethodID method =
            env->GetMethodID(cls, "joinFederationExecution", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/Object;)I");
        env->DeleteLocalRef(cls);
        env->CallIntMethod(adapter, method, kt::str("ticker"), kt::str("Tick"),
                           kt::newObject("kelvoran/test/hla13/RecordingCallbacks"));
        if (refusal == nullptr) {
            EXPECT_NO_JAVA_EXCEPTION();
        } else {
            EXPECT_JAVA_EXCEPTION(refusal, "*");
        }
    }

    static std::vector<std::string> services() {
        std::vector<std::string> names;
        for (const standin13::Call& call : standin13::calls()) names.push_back(call.service);
        return names;
    }
};

const char kNoAmbassador[] = "The adapter has no RTI ambassador: connect has not been called";

TEST_F(TickAndConnect, ConnectConstructsOneRtiAmbassadorAndCallsNoService) {
    const int live = standin13::liveAmbassadors();
    connect();
    EXPECT_EQ(services(), std::vector<std::string>{"RTIambassador"});
    EXPECT_EQ(standin13::liveAmbassadors(), live + 1);
}

// No federate is joined through the first ambassador, so connect replaces
// it and destroys it; the new one serves the natives from then on.
TEST_F(TickAndConnect, SecondConnectReplacesTheAmbassadorAndDestroysTheOld) {
    const int live = standin13::liveAmbassadors();
    connect();
    connect();
    EXPECT_EQ(standin13::liveAmbassadors(), live + 1);
    join(kelvoran);
    standin13::answerTick({false});
    tick(0, 0);
    EXPECT_NO_JAVA_EXCEPTION();
    const auto ticks = standin13::calls("tick");
    ASSERT_EQ(ticks.size(), 1u);
    EXPECT_EQ(ticks[0].ambassador, 1);
}

// The loop goes on while the RTI answers RTI_TRUE, passing the two times
// unchanged every time.
TEST_F(TickAndConnect, TickCallsTheRtiUntilItAnswersFalse) {
    struct Case {
        std::vector<bool> answers;
        std::size_t calls;
    } cases[] = {{{false}, 1}, {{true, false}, 2}, {{true, true, false}, 3}};
    connect();
    join(kelvoran);
    for (const Case& c : cases) {
        const std::size_t before = standin13::calls("tick").size();
        standin13::answerTick(c.answers);
        tick(0.1, 30.0);
        EXPECT_NO_JAVA_EXCEPTION();
        const auto calls = standin13::calls("tick");
        ASSERT_EQ(calls.size() - before, c.calls);
        for (std::size_t i = before; i < calls.size(); ++i) {
            EXPECT_EQ(calls[i].args, (std::vector<std::string>{"0.1", "30"}));
        }
    }
}

// What tick does with each kind of time (bed/tick_times.h).
TEST_F(TickAndConnect, TickTimes) {
    connect();
    join(kelvoran);
    kt::expectTickTimes(kelvoran, [] { return kt::timesOf(standin13::calls("tick")); });
}

// A callback that finds too little stack left to enter Java writes its
// diagnostic line (bed/nested_ticks.h).
TEST_F(TickAndConnect, ACallbackThatCannotEnterJavaWritesItsLine) {
    connect();
    kt::callVoid(kelvoran, "createFederationExecution", "(Ljava/lang/String;Ljava/lang/String;)V", kt::str("Tick"),
                 kt::str("test.fed"));
    jobject callbacks = kt::newObject("kelvoran/test/hla13/RecordingCallbacks");
    JNIEnv* env = kt::env();
    jclass cls = env->GetObjectClass(kelvoran);
    jmethodID join =
        env->GetMethodID(cls, "joinFederationExecution", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/Object;)I");
    env->DeleteLocalRef(cls);
    env->CallIntMethod(kelvoran, join, kt::str("ticker"), kt::str("Tick"), callbacks);
    EXPECT_NO_JAVA_EXCEPTION();
    const kt::NestingLibrary library{
        "Lkrelvo/orvane/impl/hlaNgCpp/Kelvoran;",
        [] { standin13::queueCallback([](RTI::FederateAmbassador& f) { f.federationSaved(); }); },
        [] { return standin13::pendingCallbacks(); }};
    kt::expectNoSilentLossNearTheStackEnd(library, kelvoran, callbacks,
                                          "Internal Exception in FederateAmbassador callback (", 50);
}

// A copy of the library that a host opened itself and drives through its
// exported natives knows no VM (bed/no_environment.h): the callbacks its tick
// gets are recorded and settled (their names looked up) as always, and each
// then writes its diagnostic line on delivery, finding no JNI environment;
// nothing reaches Java and nothing is raised. One such callback does not
// keep the later ones of the tick from their lines.
TEST_F(TickAndConnect, CallbackOfACopyThatKnowsNoVmWritesItsLine) {
    using Delivery = std::function<void(RTI::FederateAmbassador&)>;
    jobject copied = kt::newKelvoran();
    kt::callCopiedNative<void>("initInstance", copied);
    kt::callCopiedNative<void>("connect", copied);
    kt::callCopiedNative<void>("createFederationExecution", copied, kt::str("Copy"), kt::str("test.fed"));
    jobject callbacks = kt::newObject("kelvoran/test/hla13/RecordingCallbacks");
    EXPECT_GE(kt::callCopiedNative<jint>("joinFederationExecution", copied, kt::str("copy"), kt::str("Copy"), callbacks),
              0);
    EXPECT_NO_JAVA_EXCEPTION();
    const RTI::ObjectHandle car = standin13::knownInstance(2, "Car 1");
    received::AttributeValues values = received::attributeValues({{3, "v"}, {4, "p"}});
    const Delivery saved = [](RTI::FederateAmbassador& fa) { fa.federationSaved(); };
    const Delivery announced = [](RTI::FederateAmbassador& fa) { fa.announceSynchronizationPoint("ready", "tg"); };
    const Delivery reflected = [&](RTI::FederateAmbassador& fa) { fa.reflectAttributeValues(car, *values, "tg"); };
    const std::vector<std::pair<const char*, std::vector<Delivery>>> table = {
        {"federationSaved", {saved}},
        {"announceSynchronizationPoint", {announced}},
        {"reflectAttributeValues", {reflected}},
        {"three in one tick", {reflected, saved, announced}},
    };
    for (const auto& [name, deliveries] : table) {
        SCOPED_TRACE(name);
        for (const Delivery& delivery : deliveries) standin13::queueCallback(delivery);
        testing::internal::CaptureStderr();
        kt::callCopiedNative<void>("tick", copied, 0.0, 0.0);
        const std::vector<int> numbers = kt::diagnosticNumbers(
            testing::internal::GetCapturedStderr(), "Internal Exception in FederateAmbassador callback (",
            kt::kNoEnvironmentTail);
        EXPECT_EQ(numbers.size(), deliveries.size());
        for (int number : numbers) EXPECT_GT(number, 0);
        EXPECT_EQ(standin13::pendingCallbacks(), 0);
        EXPECT_NO_JAVA_EXCEPTION();
        EXPECT_EQ(kt::drain(callbacks), std::vector<std::string>{});
    }
}

// A caught exception ends the loop after that call, although the RTI would
// answer RTI_TRUE again; nothing escapes into the VM.
TEST_F(TickAndConnect, TickClausesAndWhatNoClauseLists) {
    struct Case {
        const char* exception;  // thrown by the RTI's tick; "bad_alloc", "std" for the C++ ones
        const char* java;
        const char* message;
    } cases[] = {
        {"SpecifiedSaveLabelDoesNotExist", "RTIinternalError", "SpecifiedSaveLabelDoesNotExist: r"},
        {"ConcurrentAccessAttempted", "RTIinternalError", "ConcurrentAccessAttempted: r"},
        {"RTIinternalError", "RTIinternalError", "r"},
        // Off tick's list: internal, named.
        {"FederateNotExecutionMember", "RTIinternalError", "FederateNotExecutionMember: r"},
        {"ObjectNotKnown", "RTIinternalError", "ObjectNotKnown: r"},
        {"bad_alloc", "java.lang.OutOfMemoryError", nullptr},
        {"std", "RTIinternalError", "C++ exception: *"},
    };
    connect();
    join(kelvoran);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.exception);
        const std::size_t before = standin13::calls("tick").size();
        standin13::answerTick({true, true, false});
        const std::string name = c.exception;
        if (name == "bad_alloc") {
            standin13::throwBadAllocOn("tick");
        } else if (name == "std") {
            standin13::throwStdExceptionOn("tick");
        } else {
            standin13::throwOn("tick", name, "r");
        }
        tick(0, 1);
        EXPECT_JAVA_EXCEPTION(c.java, c.message);
        EXPECT_EQ(standin13::calls("tick").size() - before, 1u);
    }
}

// What the ambassador's constructor throws reaches Java and leaves the record
// as it was: without an ambassador, or with the one it had.
TEST_F(TickAndConnect, ConstructorFailureChangesNothing) {
    struct Case {
        const char* exception;
        const char* java;
        const char* message;
    } cases[] = {
        {"MemoryExhausted", "RTIinternalError", "MemoryExhausted: r"},
        {"RTIinternalError", "RTIinternalError", "r"},
        {"bad_alloc", "java.lang.OutOfMemoryError", nullptr},
        {"std", "RTIinternalError", "C++ exception: *"},
    };
    auto script = [](const std::string& name) {
        if (name == "bad_alloc") {
            standin13::throwBadAllocOn("RTIambassador");
        } else if (name == "std") {
            standin13::throwStdExceptionOn("RTIambassador");
        } else {
            standin13::throwOn("RTIambassador", name, "r");
        }
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.exception);
        const int live = standin13::liveAmbassadors();
        jobject fresh = newAdapter();
        kt::callVoid(fresh, "initInstance", "()V");
        script(c.exception);
        kt::callVoid(fresh, "connect", "()V");
        EXPECT_JAVA_EXCEPTION(c.java, c.message);
        EXPECT_EQ(standin13::liveAmbassadors(), live);
        kt::callVoid(fresh, "tick", "(DD)V", 0.0, 0.0);
        EXPECT_JAVA_EXCEPTION("RTIinternalError", kNoAmbassador);

        // With an ambassador in place, a failed connect keeps it.
        kt::callVoid(fresh, "connect", "()V");
        EXPECT_NO_JAVA_EXCEPTION();
        script(c.exception);
        kt::callVoid(fresh, "connect", "()V");
        EXPECT_JAVA_EXCEPTION(c.java, c.message);
        EXPECT_EQ(standin13::liveAmbassadors(), live + 1);
        join(fresh);
        const std::size_t before = standin13::calls("tick").size();
        standin13::answerTick({false});
        kt::callVoid(fresh, "tick", "(DD)V", 0.0, 0.0);
        EXPECT_NO_JAVA_EXCEPTION();
        EXPECT_EQ(standin13::calls("tick").size() - before, 1u);
        kt::callVoid(fresh, "resignFederationExecution", "(I)V", jint{RTI::NO_ACTION});
        EXPECT_NO_JAVA_EXCEPTION();
    }
}

// An RTI ambassador through which no federate joined has no callbacks: tick
// returns without ticking it, also after a refused join.
TEST_F(TickAndConnect, TickDoesNotTickAnRtiAmbassadorThatNeverJoined) {
    connect();
    tick(0, 0);
    EXPECT_NO_JAVA_EXCEPTION();
    standin13::throwOn("joinFederationExecution", "FederationExecutionDoesNotExist", "refused");
    join(kelvoran, "FederationExecutionDoesNotExist");
    tick(0, 0);
    EXPECT_NO_JAVA_EXCEPTION();
    EXPECT_TRUE(standin13::calls("tick").empty());
}

// Before connect no native reaches the RTI.
TEST_F(TickAndConnect, BeforeConnectNothingIsCalled) {
    for (const h13::Native& native : h13::implementedNatives()) {
        if (native.name == "initInstance" || native.name == "connect") continue;
        SCOPED_TRACE(native.name);
        h13::callThroughJava(kelvoran, native, h13::ordinaryArguments(native));
        EXPECT_JAVA_EXCEPTION("RTIinternalError", kNoAmbassador);
    }
    EXPECT_TRUE(standin13::calls().empty());
}

}  // namespace
