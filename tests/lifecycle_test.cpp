// initInstance, connect, disconnect and tick.

#include <dlfcn.h>

#include "fixture.h"

namespace {

// The callback object, a String[] of arguments and a designator String, returning void.
const char* const kConnectSig = "(Ljava/lang/Object;[Ljava/lang/String;Ljava/lang/String;)V";

// Calls one of the life-cycle natives on `adapter` with ordinary arguments.
void invoke(const std::string& native, jobject adapter, jobject callbacks) {
    // Any name other than connect or disconnect goes to tick, with 0.0 and 1.0 as its two times.
    if (native == "connect") {
        kt::callVoid(adapter, "connect", kConnectSig, callbacks, kt::strings({}), kt::str(""));
    } else if (native == "disconnect") {
        kt::callVoid(adapter, "disconnect", "()V");
    } else {
        kt::callVoid(adapter, "tick", "(DD)V", 0.0, 1.0);
    }
}

// The native to call, the RTI service made to fail, the RTI exception it throws or "bad_alloc",
// and the expected Java class and message; a null message is what the bad_alloc rows give.
struct ClauseCase {
    const char* native;
    const char* service;
    const char* rtiException;
    const char* javaClass;
    const char* message;
};

// Lets gtest print a case in its messages as native/exception, e.g. "tick/NotConnected".
std::ostream& operator<<(std::ostream& out, const ClauseCase& c) {
    return out << c.native << "/" << c.rtiException;
}

class LifecycleClauses : public AdapterTest, public ::testing::WithParamInterface<ClauseCase> {};

// Every native but connect needs a connected adapter to reach the RTI, so those rows connect
// first.
TEST_P(LifecycleClauses, RtiExceptionBecomesJavaException) {
    const ClauseCase& c = GetParam();
    if (std::string(c.native) != "connect") connect();
    if (std::string(c.rtiException) == "bad_alloc") {
        standin1516e::throwBadAllocOn(c.service);
    } else {
        standin1516e::throwOn(c.service, c.rtiException, L"boom");
    }
    invoke(c.native, kelvoran, recorder);
    EXPECT_JAVA_EXCEPTION(c.javaClass, c.message);
}

// Where the Java class differs from the RTI exception, the expected class is RTIinternalError and
// the message is prefixed with the RTI exception's name, e.g. "CallNotAllowedFromWithinCallback:
// boom". NameNotFound gives RTIinternalError without the prefix. The createRTIambassador row fails
// before connect is reached.
INSTANTIATE_TEST_SUITE_P(
    Table, LifecycleClauses,
    ::testing::Values(
        ClauseCase{"connect", "connect", "ConnectionFailed", "ConnectionFailed", "boom"},
        ClauseCase{"connect", "connect", "InvalidLocalSettingsDesignator", "InvalidSettings", "boom"},
        ClauseCase{"connect", "connect", "AlreadyConnected", "AlreadyConnected", "boom"},
        ClauseCase{"connect", "connect", "CallNotAllowedFromWithinCallback", "RTIinternalError",
                   "CallNotAllowedFromWithinCallback: boom"},
        ClauseCase{"connect", "connect", "UnsupportedCallbackModel", "RTIinternalError",
                   "UnsupportedCallbackModel: boom"},
        ClauseCase{"connect", "connect", "RTIinternalError", "RTIinternalError", "boom"},
        ClauseCase{"connect", "connect", "NameNotFound", "RTIinternalError", "boom"},  // not on the list
        ClauseCase{"connect", "createRTIambassador", "RTIinternalError", "RTIinternalError", "boom"},
        ClauseCase{"connect", "connect", "bad_alloc", "java.lang.OutOfMemoryError", nullptr},
        ClauseCase{"disconnect", "disconnect", "FederateIsExecutionMember", "FederateIsExecutionMember", "boom"},
        ClauseCase{"disconnect", "disconnect", "CallNotAllowedFromWithinCallback", "RTIinternalError",
                   "CallNotAllowedFromWithinCallback: boom"},
        ClauseCase{"disconnect", "disconnect", "RTIinternalError", "RTIinternalError", "boom"},
        ClauseCase{"tick", "evokeMultipleCallbacks", "FederateNotExecutionMember", "FederateNotExecutionMember",
                   "boom"},
        ClauseCase{"tick", "evokeMultipleCallbacks", "CallNotAllowedFromWithinCallback", "RTIinternalError",
                   "CallNotAllowedFromWithinCallback: boom"},
        ClauseCase{"tick", "evokeMultipleCallbacks", "NotConnected", "NotConnected", "boom"},
        ClauseCase{"tick", "evokeMultipleCallbacks", "RTIinternalError", "RTIinternalError", "boom"},
        ClauseCase{"tick", "evokeMultipleCallbacks", "bad_alloc", "java.lang.OutOfMemoryError", nullptr}));

using Lifecycle = AdapterTest;

// The RTI gets the ambassador, the callback model as "1" and the empty designator given by
// connect().
TEST_F(Lifecycle, ConnectHandsTheRtiTheEvokedModelAndTheDesignator) {
    connect();
    EXPECT_EQ(standin1516e::ambassadorCount(), 1);
    EXPECT_EQ(argsOf("connect"), (std::vector<std::wstring>{L"FederateAmbassador", L"1", L""}));
}

// The two String[] elements do not reach the RTI; only the designator does, unchanged.
TEST_F(Lifecycle, ConnectArgumentsAreCheckedButNotPassedOn) {
    kt::callVoid(kelvoran, "connect", kConnectSig, recorder, kt::strings({"a", "b"}), kt::str("crc@host"));
    EXPECT_NO_JAVA_EXCEPTION();
    EXPECT_EQ(argsOf("connect"), (std::vector<std::wstring>{L"FederateAmbassador", L"1", L"crc@host"}));
}

// A null element fails before any RTI call, so no ambassador is made and the stored record still
// reports NotConnected.
TEST_F(Lifecycle, ConnectWithNullArgumentElementCreatesNothing) {
    kt::callVoid(kelvoran, "connect", kConnectSig, recorder, kt::strings({"a", "b", nullptr, "d"}), kt::str(""));
    EXPECT_JAVA_EXCEPTION("RTIinternalError", "Failed to allocate array");
    EXPECT_EQ(standin1516e::ambassadorCount(), 0);
    EXPECT_TRUE(standin1516e::calls().empty());
    // The record is unchanged: still no RTI ambassador.
    kt::callVoid(kelvoran, "disconnect", "()V");
    EXPECT_JAVA_EXCEPTION("NotConnected", nullptr);
}

// A callback class that lacks a method, or has one with the wrong signature, fails with
// NoSuchMethodError before an ambassador is made. The tick afterwards shows that neither attempt
// left a connection behind.
TEST_F(Lifecycle, CallbackObjectMissingAMethodIsNotBound) {
    for (const char* cls : {"kelvoran/test/MissingOneCallback", "kelvoran/test/WrongSignatureCallback"}) {
        jobject incomplete = kt::newObject(cls);
        kt::callVoid(kelvoran, "connect", kConnectSig, incomplete, kt::strings({}), kt::str(""));
        EXPECT_JAVA_EXCEPTION("java.lang.NoSuchMethodError", nullptr);
        EXPECT_EQ(standin1516e::ambassadorCount(), 0) << cls;
    }
    kt::callVoid(kelvoran, "tick", "(DD)V", 0.0, 0.0);
    EXPECT_JAVA_EXCEPTION("NotConnected", nullptr);
}

// The failed attempt's ambassador stays alive, so the count reaches 2 after the second connect
// adds a new one.
TEST_F(Lifecycle, FailedConnectKeepsTheNewAmbassadorsAndAReconnectReplacesThem) {
    standin1516e::throwOn("connect", "ConnectionFailed", L"no route");
    invoke("connect", kelvoran, recorder);
    EXPECT_JAVA_EXCEPTION("ConnectionFailed", "no route");
    // The unconnected ambassador answers for itself.
    kt::callVoid(kelvoran, "tick", "(DD)V", 0.0, 0.0);
    EXPECT_JAVA_EXCEPTION("NotConnected", nullptr);
    connect();
    EXPECT_EQ(standin1516e::ambassadorCount(), 2);
}

// Every evoke gets the two times of tick as they are, in their order: 0.1
// has no exact binary form, so a detour through float or any arithmetic shows.
TEST_F(Lifecycle, TickEvokesWhileTheRtiSaysMoreArePending) {
    connect();
    // The answers true, true, false allow three evokes; the third, false, ends the loop.
    standin1516e::answerEvoke({true, true, false});
    kt::callVoid(kelvoran, "tick", "(DD)V", 0.1, 2.75);
    EXPECT_NO_JAVA_EXCEPTION();
    auto evokes = standin1516e::calls("evokeMultipleCallbacks");
    ASSERT_EQ(evokes.size(), 3u);
    for (const auto& call : evokes) EXPECT_EQ(call.args, (std::vector<std::wstring>{L"0.1", L"2.75"}));
}

// Although the answers would allow further evokes, exactly one is expected: the NotConnected from
// that first evoke has to end tick.
TEST_F(Lifecycle, TickAfterDisconnectReportsNotConnectedAfterOneEvoke) {
    connect();
    kt::callVoid(kelvoran, "disconnect", "()V");
    EXPECT_NO_JAVA_EXCEPTION();
    standin1516e::answerEvoke({true, true});
    kt::callVoid(kelvoran, "tick", "(DD)V", 0.0, 0.0);
    EXPECT_JAVA_EXCEPTION("NotConnected", nullptr);
    EXPECT_EQ(standin1516e::calls("evokeMultipleCallbacks").size(), 1u);
}

// The second initInstance replaces the record that connect filled, so disconnect on the new record
// finds no connection.
TEST_F(Lifecycle, SecondInitInstanceBindsAFreshRecord) {
    connect();
    kt::callVoid(kelvoran, "initInstance", "()V");
    kt::callVoid(kelvoran, "disconnect", "()V");
    EXPECT_JAVA_EXCEPTION("NotConnected", nullptr);
}

// The VM accepts any version it supports from JNI_OnLoad, so only a direct
// call sees which one the library asks for: JNI 1.2.
TEST_F(Lifecycle, OnLoadAsksForJni12) {
    // Starting the JVM loads the library, so dlopen with RTLD_NOLOAD finds the copy already loaded
    // instead of loading a second one.
    kt::env();  // the JVM has loaded the library
    void* library = dlopen(KELVORAN_EVOLVED_LIBRARY, RTLD_NOW | RTLD_NOLOAD);
    ASSERT_NE(library, nullptr);
    auto onLoad = reinterpret_cast<jint(JNICALL*)(JavaVM*, void*)>(dlsym(library, "JNI_OnLoad"));
    // Only the reference taken by dlopen is dropped; the JVM still holds the library, so onLoad
    // stays callable.
    dlclose(library);
    ASSERT_NE(onLoad, nullptr);
    JavaVM* vm = nullptr;
    ASSERT_EQ(kt::env()->GetJavaVM(&vm), JNI_OK);
    EXPECT_EQ(onLoad(vm, nullptr), 0x10002);
    // Handed the same VM again, the library works on as before.
    connect();
    kt::callVoid(kelvoran, "tick", "(DD)V", 0.0, 0.0);
    EXPECT_NO_JAVA_EXCEPTION();
}

TEST_F(Lifecycle, ObjectWithoutStatePtrField) {
    // The exported functions called directly on an object whose class has no
    // `_statePtr`, the way a mismatched Java class would reach them.
    jobject other = kt::newObject("kelvoran/test/NoStatePtr");
    struct Native {
        const char* name;
        const char* diagnostic;
    };
    // initInstance names itself in its diagnostic, while disconnect fails inside getObjectState
    // and names that.
    for (const Native& native : {Native{"initInstance", "initInstance"}, Native{"disconnect", "getObjectState"}}) {
        auto function = reinterpret_cast<void (*)(JNIEnv*, jobject)>(kt::nativeSymbol(native.name));
        ASSERT_NE(function, nullptr) << native.name;
        // gtest's capture redirects the stderr file descriptor, so it catches what the library
        // prints by any means.
        testing::internal::CaptureStderr();
        function(kt::env(), other);
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  std::string("RTI Driver KelvoranEvolved: ") + native.diagnostic + " failed to get _statePtr!\n\n");
        EXPECT_JAVA_EXCEPTION("java.lang.NoSuchFieldError", nullptr);
    }
}

}  // namespace
