// The entry point, initInstance, connect and tick.

#include <dlfcn.h>

#include <string>
#include <vector>

#include "fixture.h"
#include "tick_times.h"

namespace {

using Lifecycle = DlcTest;

TEST_F(Lifecycle, JniOnLoadAnswersJni12) {
    kt::env();
    void* library = dlopen(kt::kAdapter.library, RTLD_NOW | RTLD_NOLOAD);
    ASSERT_NE(library, nullptr);
    auto onLoad = reinterpret_cast<jint (*)(JavaVM*, void*)>(dlsym(library, "JNI_OnLoad"));
    dlclose(library);
    ASSERT_NE(onLoad, nullptr);
    JavaVM* vm = nullptr;
    kt::env()->GetJavaVM(&vm);
    EXPECT_EQ(onLoad(vm, nullptr), 0x10002);
}

// Without a `long _statePtr` the natives write their "RTI Driver" line,
// followed by an empty line, and leave the VM's NoSuchFieldError pending.
TEST_F(Lifecycle, MissingStateFieldWritesTheDriverLine) {
    jobject other = kt::newObject("kelvoran/test/NoStatePtr");
    using Plain = void (*)(JNIEnv*, jobject);
    using Tick = void (*)(JNIEnv*, jobject, jdouble, jdouble);
    using ByName = jbyteArray (*)(JNIEnv*, jobject, jstring);
    struct Case {
        const char* native;
        const char* diagnostic;
        std::function<void(void*)> call;
    };
    const std::vector<Case> cases = {
        {"initInstance", "initInstance", [&](void* f) { reinterpret_cast<Plain>(f)(kt::env(), other); }},
        {"connect", "getObjectState", [&](void* f) { reinterpret_cast<Plain>(f)(kt::env(), other); }},
        {"tick", "getObjectState", [&](void* f) { reinterpret_cast<Tick>(f)(kt::env(), other, 0, 0); }},
        {"getObjectClassHandle", "getObjectState",
         [&](void* f) { EXPECT_EQ(reinterpret_cast<ByName>(f)(kt::env(), other, kt::str("Car")), nullptr); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.native);
        void* function = kt::nativeSymbol(c.native);
        ASSERT_NE(function, nullptr);
        testing::internal::CaptureStderr();
        c.call(function);
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  std::string("RTI Driver KelvoranDLC: ") + c.diagnostic + " failed to get _statePtr!\n\n");
        EXPECT_JAVA_EXCEPTION("java.lang.NoSuchFieldError", nullptr);
    }
    EXPECT_TRUE(standin1516::calls().empty());
}

TEST_F(Lifecycle, SecondInitInstanceBindsANewRecord) {
    connect();
    kt::callVoid(kelvoran, "initInstance", "()V");
    EXPECT_NO_JAVA_EXCEPTION();
    kt::callObject(kelvoran, "getObjectClassHandle", "(Ljava/lang/String;)[B", kt::str("Car"));
    EXPECT_JAVA_EXCEPTION("RTIinternalError", "The adapter has no RTI ambassador: connect has not been called");
}

// connect makes one RTI ambassador through a factory, with an empty argument
// list, and nothing else: no federate ambassador, no RTI service.
TEST_F(Lifecycle, ConnectCreatesAnRtiAmbassadorOnly) {
    connect();
    EXPECT_EQ(services(), std::vector<std::string>{"createRTIambassador"});
    EXPECT_EQ(argsOf("createRTIambassador"), std::vector<std::wstring>{L"[]"});
    EXPECT_EQ(standin1516::ambassadorCount(), 1);
    EXPECT_EQ(standin1516::federateAmbassador(), nullptr);
}

// A second connect while no federate is joined through the record's
// ambassador replaces it and releases the old one; the record keeps the new.
TEST_F(Lifecycle, SecondConnectReplacesAndReleasesTheAmbassador) {
    const int live = standin1516::liveAmbassadors();
    connect();
    connect();
    EXPECT_EQ(standin1516::ambassadorCount(), 2);
    EXPECT_EQ(standin1516::liveAmbassadors(), live + 1);
    // The new ambassador has not joined: the RTI says so.
    kt::callVoid(kelvoran, "tick", "(DD)V", 0.0, 0.0);
    EXPECT_JAVA_EXCEPTION("FederateNotExecutionMember", nullptr);
    const auto evokes = standin1516::calls("evokeMultipleCallbacks");
    ASSERT_EQ(evokes.size(), 1u);
    EXPECT_EQ(evokes[0].ambassador, 1);
}

// Whatever the factory raises reaches Java, and the record keeps what it had.
TEST_F(Lifecycle, FailedConnectRaisesAndChangesNothing) {
    struct Case {
        const char* what;
        std::function<void()> script;
        const char* javaClass;
        const char* message;
    };
    const std::vector<Case> cases = {
        {"RTIinternalError", [] { standin1516::throwOn("createRTIambassador", "RTIinternalError", L"no RTI"); },
         "RTIinternalError", "no RTI"},
        {"BadInitializationParameter",
         [] { standin1516::throwOn("createRTIambassador", "BadInitializationParameter", L"bad"); },
         "RTIinternalError", "bad"},
        {"bad_alloc", [] { standin1516::throwBadAllocOn("createRTIambassador"); }, "java.lang.OutOfMemoryError",
         nullptr},
        {"std::exception", [] { standin1516::throwStdExceptionOn("createRTIambassador"); }, "RTIinternalError",
         "C++ exception: *"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        standin1516::reset();
        kelvoran = kt::newKelvoran();
        kt::callVoid(kelvoran, "initInstance", "()V");
        c.script();
        kt::callVoid(kelvoran, "connect", "()V");
        EXPECT_JAVA_EXCEPTION(c.javaClass, c.message);
        kt::callVoid(kelvoran, "tick", "(DD)V", 0.0, 0.0);
        EXPECT_JAVA_EXCEPTION("RTIinternalError", "The adapter has no RTI ambassador: connect has not been called");
    }
}

// tick asks the RTI again, with the same two times, while it answers that
// callbacks are pending.
TEST_F(Lifecycle, TickEvokesUntilNoneArePending) {
    struct Case {
        std::vector<bool> answers;
        std::size_t calls;
    };
    for (const Case& c : {Case{{false}, 1}, Case{{true, true, false}, 3}}) {
        standin1516::reset();
        kelvoran = kt::newKelvoran();
        kt::callVoid(kelvoran, "initInstance", "()V");
        connectAndJoin();
        standin1516::answerEvoke(c.answers);
        kt::callVoid(kelvoran, "tick", "(DD)V", 0.25, 1.5);
        EXPECT_NO_JAVA_EXCEPTION();
        const auto evokes = standin1516::calls("evokeMultipleCallbacks");
        ASSERT_EQ(evokes.size(), c.calls);
        for (const auto& call : evokes) EXPECT_EQ(call.args, (std::vector<std::wstring>{L"0.25", L"1.5"}));
    }
}

// What tick does with each kind of time (bed/tick_times.h).
TEST_F(Lifecycle, TickTimes) {
    connectAndJoin();
    kt::expectTickTimes(kelvoran, [] { return kt::timesOf(standin1516::calls("evokeMultipleCallbacks")); });
}

// The clauses of tick, and what its list leaves out: the loop ends at the
// first exception, after the callbacks already delivered.
TEST_F(Lifecycle, TickClauses) {
    struct Case {
        const char* thrown;
        const char* javaClass;
        const char* message;
    };
    const std::vector<Case> cases = {
        {"FederateNotExecutionMember", "FederateNotExecutionMember", "evoke failed"},
        {"RTIinternalError", "RTIinternalError", "evoke failed"},
        {"SaveInProgress", "RTIinternalError", "evoke failed"},  // off the list
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.thrown);
        standin1516::reset();
        kelvoran = kt::newKelvoran();
        kt::callVoid(kelvoran, "initInstance", "()V");
        connectAndJoin();
        federate.take();
        // The first call delivers a callback, which scripts the second call to throw.
        const std::string thrown = c.thrown;
        standin1516::queueCallback([thrown](rti1516::FederateAmbassador& f) {
            f.federationSaved();
            standin1516::throwOn("evokeMultipleCallbacks", thrown, L"evoke failed");
        });
        standin1516::answerEvoke({true, true, true});
        kt::callVoid(kelvoran, "tick", "(DD)V", 0.0, 0.0);
        EXPECT_JAVA_EXCEPTION(c.javaClass, c.message);
        EXPECT_EQ(standin1516::calls("evokeMultipleCallbacks").size(), 2u);
        EXPECT_EQ(federate.take().size(), 1u);
    }
}

TEST_F(Lifecycle, TickBeforeAnyJoinReportsTheRtisRefusal) {
    connect();
    kt::callVoid(kelvoran, "tick", "(DD)V", 0.0, 0.0);
    EXPECT_JAVA_EXCEPTION("FederateNotExecutionMember", nullptr);
}

TEST_F(Lifecycle, TickReportsBadAllocAsOutOfMemoryError) {
    connectAndJoin();
    standin1516::throwBadAllocOn("evokeMultipleCallbacks");
    kt::callVoid(kelvoran, "tick", "(DD)V", 0.0, 0.0);
    EXPECT_JAVA_EXCEPTION("java.lang.OutOfMemoryError", nullptr);
}

}  // namespace
