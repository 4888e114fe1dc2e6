// initInstance, connect, disconnect and tick.

#include <dlfcn.h>

#include <functional>

#include "fixture.h"
#include "jni_references.h"
#include "jni_spy.h"
#include "tick_times.h"

namespace {

const char* const kConnectSig = "(Ljava/lang/Object;[Ljava/lang/String;Ljava/lang/String;)V";

// Calls one of the life-cycle natives on `adapter` with ordinary arguments.
void invoke(const std::string& native, jobject adapter, jobject callbacks) {
    if (native == "connect") {
        kt::callVoid(adapter, "connect", kConnectSig, callbacks, kt::strings({}), kt::str(""));
    } else if (native == "disconnect") {
        kt::callVoid(adapter, "disconnect", "()V");
    } else {
        kt::callVoid(adapter, "tick", "(DD)V", 0.0, 1.0);
    }
}

struct ClauseCase {
    const char* native;
    const char* service;
    const char* rtiException;
    const char* javaClass;
    const char* message;
};

std::ostream& operator<<(std::ostream& out, const ClauseCase& c) {
    return out << c.native << "/" << c.rtiException;
}

class LifecycleClauses : public AdapterTest, public ::testing::WithParamInterface<ClauseCase> {};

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

TEST_F(Lifecycle, ConnectHandsTheRtiTheEvokedModelAndTheDesignator) {
    connect();
    EXPECT_EQ(standin1516e::ambassadorCount(), 1);
    EXPECT_EQ(argsOf("connect"), (std::vector<std::wstring>{L"FederateAmbassador", L"1", L""}));
}

TEST_F(Lifecycle, ConnectArgumentsAreCheckedButNotPassedOn) {
    kt::callVoid(kelvoran, "connect", kConnectSig, recorder, kt::strings({"a", "b"}), kt::str("crc@host"));
    EXPECT_NO_JAVA_EXCEPTION();
    EXPECT_EQ(argsOf("connect"), (std::vector<std::wstring>{L"FederateAmbassador", L"1", L"crc@host"}));
}

TEST_F(Lifecycle, ConnectWithNullArgumentElementCreatesNothing) {
    kt::callVoid(kelvoran, "connect", kConnectSig, recorder, kt::strings({"a", "b", nullptr, "d"}), kt::str(""));
    EXPECT_JAVA_EXCEPTION("RTIinternalError", "Failed to allocate array: element 2 of arguments is null");
    EXPECT_EQ(standin1516e::ambassadorCount(), 0);
    EXPECT_TRUE(standin1516e::calls().empty());
    // The record is unchanged: still no RTI ambassador.
    kt::callVoid(kelvoran, "disconnect", "()V");
    EXPECT_JAVA_EXCEPTION("NotConnected", nullptr);
}

// The NoSuchMethodError names the callback object's class, the first
// callback method it lacks with its JNI signature and Java declaration, and
// the class to extend.
TEST_F(Lifecycle, CallbackObjectMissingAMethodIsNotBound) {
    struct Case {
        const char* cls;
        const char* className;
        const char* method;
    };
    const Case cases[] = {
        {"kelvoran/test/MissingOneCallback", "kelvoran.test.MissingOneCallback",
         "timeAdvanceGrant([B)V (in Java: void timeAdvanceGrant(byte[]))"},
        {"kelvoran/test/WrongSignatureCallback", "kelvoran.test.WrongSignatureCallback",
         "timeAdvanceGrant([B)V (in Java: void timeAdvanceGrant(byte[]))"},
        {"java/lang/Object", "java.lang.Object", "connectionLost(Ljava/lang/String;)V (in Java: void connectionLost(String))"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cls);
        jobject incomplete = kt::newObject(c.cls);
        kt::callVoid(kelvoran, "connect", kConnectSig, incomplete, kt::strings({}), kt::str(""));
        const std::string message = std::string("The callback object's class ") + c.className +
                                    " lacks the callback method " + c.method +
                                    ". Extend kelvoran.NullCallbacks, which has every callback method, and override "
                                    "the ones you need";
        EXPECT_JAVA_EXCEPTION("java.lang.NoSuchMethodError", message.c_str());
        EXPECT_EQ(standin1516e::ambassadorCount(), 0);
    }
    kt::callVoid(kelvoran, "tick", "(DD)V", 0.0, 0.0);
    EXPECT_JAVA_EXCEPTION("NotConnected", nullptr);
}

TEST_F(Lifecycle, FailedConnectKeepsTheNewAmbassadorsAndAReconnectReplacesThem) {
    standin1516e::throwOn("connect", "ConnectionFailed", L"no route");
    invoke("connect", kelvoran, recorder);
    EXPECT_JAVA_EXCEPTION("ConnectionFailed", "no route");
    // The unconnected ambassador answers for itself.
    kt::callObject(kelvoran, "getObjectClassHandle", "(Ljava/lang/String;)[B", kt::str("Car"));
    EXPECT_JAVA_EXCEPTION("NotConnected", nullptr);
    EXPECT_EQ(standin1516e::calls("getObjectClassHandle").size(), 1u);
    connect();
    EXPECT_EQ(standin1516e::ambassadorCount(), 2);
}

// A second connect would leave the joined federate behind a fresh, unconnected
// ambassador, where it could never resign. It raises AlreadyConnected, makes
// nothing and asks the RTI nothing; the federate goes on as before.
TEST_F(Lifecycle, ConnectWhileConnectedRaisesAlreadyConnectedAndChangesNothing) {
    const char* const createSig = "(Ljava/lang/String;[Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";
    const char* const joinSig = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;[Ljava/lang/String;)[B";
    connect();
    kt::callVoid(kelvoran, "createFederationExecution", createSig, kt::str("Fed"), kt::strings({}), kt::str(""),
                 kt::str(""));
    kt::callObject(kelvoran, "joinFederationExecution", joinSig, kt::str("Alpha"), kt::str("Type"), kt::str("Fed"),
                   kt::strings({}));
    EXPECT_NO_JAVA_EXCEPTION();

    jobject other = kt::newObject("kelvoran/test/RecordingCallbacks");
    const std::size_t before = standin1516e::calls().size();
    kt::callVoid(kelvoran, "connect", kConnectSig, other, kt::strings({}), kt::str("elsewhere"));
    EXPECT_JAVA_EXCEPTION("AlreadyConnected", "The adapter is connected already: disconnect it first");
    EXPECT_EQ(standin1516e::calls().size(), before) << "the RTI was asked";
    EXPECT_EQ(standin1516e::ambassadorCount(), 1);

    // Callbacks still reach the first callback object.
    standin1516e::queueCallback([](rti1516e::FederateAmbassador& fa) { fa.federationSaved(); });
    kt::callVoid(kelvoran, "tick", "(DD)V", 0.0, 0.0);
    EXPECT_NO_JAVA_EXCEPTION();
    EXPECT_EQ(kt::drain(recorder), std::vector<std::string>{"federationSaved()"});
    EXPECT_TRUE(kt::drain(other).empty());

    // The federate resigns, the execution goes, and after a disconnect a new
    // connect replaces the ambassadors.
    kt::callVoid(kelvoran, "resignFederationExecution", "(I)V", static_cast<jint>(rti1516e::NO_ACTION));
    kt::callVoid(kelvoran, "destroyFederationExecution", "(Ljava/lang/String;)V", kt::str("Fed"));
    kt::callVoid(kelvoran, "disconnect", "()V");
    EXPECT_NO_JAVA_EXCEPTION();
    kt::callVoid(kelvoran, "connect", kConnectSig, other, kt::strings({}), kt::str(""));
    EXPECT_NO_JAVA_EXCEPTION();
    EXPECT_EQ(standin1516e::ambassadorCount(), 2);
    EXPECT_EQ(standin1516e::calls("connect").size(), 2u);
}

// A disconnect that the RTI refused leaves the ambassador connected: connect still refuses.
TEST_F(Lifecycle, ConnectAfterARefusedDisconnectRaisesAlreadyConnected) {
    connect();
    standin1516e::throwOn("disconnect", "RTIinternalError", L"refused");
    kt::callVoid(kelvoran, "disconnect", "()V");
    EXPECT_JAVA_EXCEPTION("RTIinternalError", "refused");
    kt::callVoid(kelvoran, "connect", kConnectSig, recorder, kt::strings({}), kt::str(""));
    EXPECT_JAVA_EXCEPTION("AlreadyConnected", nullptr);
    EXPECT_EQ(standin1516e::ambassadorCount(), 1);
}

// A connect that replaces a pair that is not connected (after a failed
// connect, or after disconnect) destroys it and lets its callback object go:
// a thousand cycles leave one RTI ambassador, and no callback object but the
// last is held.
TEST_F(Lifecycle, ReplacedPairsAreDestroyedWithTheirCallbackObjects) {
    JNIEnv* env = kt::env();
    const int before = standin1516e::liveAmbassadors();
    const int cycles = 1000;
    std::vector<jweak> callbackObjects;
    for (int i = 0; i < cycles; ++i) {
        ASSERT_EQ(env->PushLocalFrame(16), 0);
        jobject callbacks = kt::newObject("kelvoran/NullCallbacks");
        callbackObjects.push_back(env->NewWeakGlobalRef(callbacks));
        if (i == 0) standin1516e::throwOn("connect", "ConnectionFailed", L"no route");
        kt::callVoid(kelvoran, "connect", kConnectSig, callbacks, kt::strings({}), kt::str(""));
        if (i == 0) {
            EXPECT_JAVA_EXCEPTION("ConnectionFailed", "no route");
        } else {
            EXPECT_NO_JAVA_EXCEPTION();
            kt::callVoid(kelvoran, "disconnect", "()V");
            EXPECT_NO_JAVA_EXCEPTION();
        }
        env->PopLocalFrame(nullptr);
        ASSERT_EQ(standin1516e::liveAmbassadors(), before + 1) << "cycle " << i;
    }
    EXPECT_EQ(standin1516e::ambassadorCount(), cycles);

    jclass system = env->FindClass("java/lang/System");
    env->CallStaticVoidMethod(system, env->GetStaticMethodID(system, "gc", "()V"));
    EXPECT_NO_JAVA_EXCEPTION();
    int held = 0;
    for (int i = 0; i < cycles; ++i) {
        if (!env->IsSameObject(callbackObjects[static_cast<std::size_t>(i)], nullptr)) ++held;
    }
    EXPECT_EQ(held, 1) << "callback objects still held by the library";
    EXPECT_FALSE(env->IsSameObject(callbackObjects.back(), nullptr)) << "the current callback object was let go";
    for (jweak callbacks : callbackObjects) env->DeleteWeakGlobalRef(callbacks);

    // The pair that is left still works.
    connect();
    kt::callVoid(kelvoran, "tick", "(DD)V", 0.0, 0.0);
    EXPECT_NO_JAVA_EXCEPTION();
}

// A pair that a native is still running on is replaced but not destroyed: here
// a connect made while the native copies its handle bytes (from the same
// thread, as a Java callback could). The native goes on with the old pair,
// which goes as the native returns.
TEST_F(Lifecycle, APairInUseIsDestroyedWhenItsLastNativeReturns) {
    const int before = standin1516e::liveAmbassadors();
    standin1516e::throwOn("connect", "ConnectionFailed", L"no route");
    invoke("connect", kelvoran, recorder);
    EXPECT_JAVA_EXCEPTION("ConnectionFailed", "no route");

    int liveMeanwhile = -1;
    {
        // Global references: the nested call runs inside the native's own frame.
        JNIEnv* env = kt::env();
        jobject adapter = env->NewGlobalRef(kelvoran);
        jobject callbacks = env->NewGlobalRef(recorder);
        kt::CopySpy spy;
        spy.atCopy = [&](const kt::CopySpy::Copy& copy) {
            if (copy.kind == kt::CopySpy::ByteArray && copy.number == 1) {
                invoke("connect", adapter, callbacks);
                EXPECT_NO_JAVA_EXCEPTION();
                liveMeanwhile = standin1516e::liveAmbassadors();
            }
        };
        kt::callObject(kelvoran, "getObjectClassName", "([B)Ljava/lang/String;",
                       kt::bytes(standin1516e::bytes(standin1516e::objectClassHandle(2).encode())));
        env->DeleteGlobalRef(adapter);
        env->DeleteGlobalRef(callbacks);
    }
    // The old pair, never connected, answered the decoding itself.
    EXPECT_JAVA_EXCEPTION("NotConnected", "the RTI ambassador is not connected");
    EXPECT_EQ(standin1516e::calls("decodeObjectClassHandle").at(0).ambassador, 0);
    EXPECT_EQ(liveMeanwhile, before + 2);
    EXPECT_EQ(standin1516e::liveAmbassadors(), before + 1);

    // Also when initInstance, not connect, drops the pair: the record is no
    // longer the adapter's, and nothing else would free it.
    kt::callVoid(kelvoran, "disconnect", "()V");
    EXPECT_NO_JAVA_EXCEPTION();
    {
        JNIEnv* env = kt::env();
        jobject adapter = env->NewGlobalRef(kelvoran);
        kt::CopySpy spy;
        spy.atCopy = [&](const kt::CopySpy::Copy&) {
            kt::callVoid(adapter, "initInstance", "()V");
            EXPECT_NO_JAVA_EXCEPTION();
        };
        kt::callObject(kelvoran, "getObjectClassName", "([B)Ljava/lang/String;",
                       kt::bytes(standin1516e::bytes(standin1516e::objectClassHandle(2).encode())));
        env->DeleteGlobalRef(adapter);
    }
    kt::takeException();
    EXPECT_EQ(standin1516e::liveAmbassadors(), before);
}

// Every evoke gets the two times of tick as they are, in their order: 0.1
// has no exact binary form, so a detour through float or any arithmetic shows.
TEST_F(Lifecycle, TickEvokesWhileTheRtiSaysMoreArePending) {
    connect();
    standin1516e::answerEvoke({true, true, false});
    kt::callVoid(kelvoran, "tick", "(DD)V", 0.1, 2.75);
    EXPECT_NO_JAVA_EXCEPTION();
    auto evokes = standin1516e::calls("evokeMultipleCallbacks");
    ASSERT_EQ(evokes.size(), 3u);
    for (const auto& call : evokes) EXPECT_EQ(call.args, (std::vector<std::wstring>{L"0.1", L"2.75"}));
}

// What tick does with each kind of time (bed/tick_times.h).
TEST_F(Lifecycle, TickTimes) {
    connect();
    kt::expectTickTimes(kelvoran, [] { return kt::timesOf(standin1516e::calls("evokeMultipleCallbacks")); });
}

// The record knows whether its RTI ambassador is connected: from the RTI's
// connect returning normally until its disconnect does. tick asks an
// ambassador that is not connected nothing (some RTIs fail inside
// evokeMultipleCallbacks then) and raises NotConnected itself.
TEST_F(Lifecycle, TickAsksTheRtiOnlyWhileConnected) {
    const std::string notConnected =
        "The adapter is not connected: it has been disconnected, or its last connect did not succeed";
    struct Case {
        const char* name;
        std::function<void()> before;
        const char* javaMessage;  // null: tick reaches the RTI and succeeds
    };
    const Case cases[] = {
        {"after disconnect",
         [&] {
             connect();
             kt::callVoid(kelvoran, "disconnect", "()V");
         },
         notConnected.c_str()},
        {"after a failed connect",
         [&] {
             standin1516e::throwOn("connect", "ConnectionFailed", L"no route");
             invoke("connect", kelvoran, recorder);
             EXPECT_JAVA_EXCEPTION("ConnectionFailed", "no route");
         },
         notConnected.c_str()},
        {"after a connect, a disconnect and a new connect",
         [&] {
             connect();
             kt::callVoid(kelvoran, "disconnect", "()V");
             connect();
         },
         nullptr},
        {"after a disconnect that the RTI refused",
         [&] {
             connect();
             standin1516e::throwOn("disconnect", "RTIinternalError", L"refused");
             kt::callVoid(kelvoran, "disconnect", "()V");
             EXPECT_JAVA_EXCEPTION("RTIinternalError", "refused");
         },
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        standin1516e::reset();
        kelvoran = kt::newKelvoran();  // the last case leaves the adapter connected
        kt::callVoid(kelvoran, "initInstance", "()V");
        c.before();
        EXPECT_NO_JAVA_EXCEPTION();
        kt::callVoid(kelvoran, "tick", "(DD)V", 0.0, 0.0);
        if (c.javaMessage != nullptr) {
            EXPECT_JAVA_EXCEPTION("NotConnected", c.javaMessage);
            EXPECT_TRUE(standin1516e::calls("evokeMultipleCallbacks").empty());
        } else {
            EXPECT_NO_JAVA_EXCEPTION();
            EXPECT_EQ(standin1516e::calls("evokeMultipleCallbacks").size(), 1u);
        }
    }
}

// initInstance on a connected adapter would strand the federate behind its
// record: AlreadyConnected, and the adapter keeps the record, through which
// it then disconnects. On a record that is not connected it binds a fresh
// record and releases the old one's pair and callback object.
TEST_F(Lifecycle, SecondInitInstanceBindsAFreshRecordOnlyWhenNotConnected) {
    JNIEnv* env = kt::env();
    JavaVM* vm = nullptr;
    ASSERT_EQ(env->GetJavaVM(&vm), JNI_OK);
    const JniReferenceCounter counter(vm);
    ASSERT_TRUE(counter.ready());
    jfieldID field = env->GetFieldID(env->GetObjectClass(kelvoran), "_statePtr", "J");
    const jlong record = env->GetLongField(kelvoran, field);
    const int before = standin1516e::liveAmbassadors();
    // Global references to the callback object's class only: the VM's own
    // threads make and let go of theirs at any time.
    jclass callbacks = env->GetObjectClass(recorder);
    const long globals = counter.count(callbacks).global;
    connect();
    kt::callVoid(kelvoran, "initInstance", "()V");
    EXPECT_JAVA_EXCEPTION("AlreadyConnected", "The adapter is connected: disconnect it before initInstance");
    EXPECT_EQ(env->GetLongField(kelvoran, field), record);
    kt::callVoid(kelvoran, "disconnect", "()V");
    EXPECT_NO_JAVA_EXCEPTION();
    EXPECT_EQ(standin1516e::liveAmbassadors(), before + 1);
    EXPECT_EQ(counter.count(callbacks).global - globals, 1) << "the callback object";

    kt::callVoid(kelvoran, "initInstance", "()V");
    EXPECT_NO_JAVA_EXCEPTION();
    EXPECT_NE(env->GetLongField(kelvoran, field), record);
    EXPECT_EQ(standin1516e::liveAmbassadors(), before);
    EXPECT_EQ(counter.count(callbacks).global, globals);
    kt::callVoid(kelvoran, "disconnect", "()V");
    EXPECT_JAVA_EXCEPTION("NotConnected", nullptr);
}

// The VM accepts any version it supports from JNI_OnLoad, so only a direct
// call sees which one the library asks for: JNI 1.2.
TEST_F(Lifecycle, OnLoadAsksForJni12) {
    kt::env();  // the JVM has loaded the library
    void* library = dlopen(KELVORAN_EVOLVED_LIBRARY, RTLD_NOW | RTLD_NOLOAD);
    ASSERT_NE(library, nullptr);
    auto onLoad = reinterpret_cast<jint(JNICALL*)(JavaVM*, void*)>(dlsym(library, "JNI_OnLoad"));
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
    for (const Native& native : {Native{"initInstance", "initInstance"}, Native{"disconnect", "getObjectState"}}) {
        auto function = reinterpret_cast<void (*)(JNIEnv*, jobject)>(kt::nativeSymbol(native.name));
        ASSERT_NE(function, nullptr) << native.name;
        testing::internal::CaptureStderr();
        function(kt::env(), other);
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  std::string("RTI Driver KelvoranEvolved: ") + native.diagnostic + " failed to get _statePtr!\n\n");
        EXPECT_JAVA_EXCEPTION("java.lang.NoSuchFieldError", nullptr);
    }
}

}  // namespace
