// What every native does off the happy path: no state record, no RTI
// ambassador, null arguments, exceptions off its list.

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>

#include "fixture.h"
#include "natives.h"

namespace {

std::string nameOf(const ::testing::TestParamInfo<NativeSpec>& info) { return info.param.name; }

const char* const kForeignStatePtr =
    "The adapter has no native state: _statePtr holds a value that initInstance did not make";

class EveryNative : public AdapterTest, public ::testing::WithParamInterface<NativeSpec> {};

TEST_P(EveryNative, BeforeInitInstanceRaisesRTIinternalError) {
    jobject bare = kt::newKelvoran();
    callNative(bare, GetParam(), GetParam().arguments());
    EXPECT_JAVA_EXCEPTION("RTIinternalError", "The adapter has no native state: initInstance has not been called");
}

// A value the library did not hand out is never used as an address: the
// native behaves as before initInstance, with a message of its own.
TEST_P(EveryNative, StatePtrThatInitInstanceDidNotMakeIsNoRecord) {
    connect();
    for (const ForeignStatePtr& foreign : foreignStatePtrs("kelvoran/test/ShadowingStatePtr")) {
        SCOPED_TRACE(foreign.what);
        const std::size_t before = standin1516e::calls().size();
        callNative(foreign.adapter(kelvoran), GetParam(), GetParam().arguments());
        EXPECT_JAVA_EXCEPTION("RTIinternalError", kForeignStatePtr);
        EXPECT_EQ(standin1516e::calls().size(), before);
    }
}

TEST_P(EveryNative, BeforeConnectRaisesNotConnected) {
    callNative(kelvoran, GetParam(), GetParam().arguments());
    EXPECT_JAVA_EXCEPTION("NotConnected", "The adapter is not connected: connect has not been called");
    EXPECT_TRUE(standin1516e::calls().empty());
}

// Each null argument raises NullPointerException naming the Java parameter,
// before anything else is checked: also when an int argument is one that its
// enumeration cannot hold.
TEST_P(EveryNative, NullArgumentRaisesNullPointerExceptionNamingItAndCallsNothing) {
    connect();
    const NativeSpec& native = GetParam();
    const std::vector<bool> refs = referenceParameters(native.signature);
    const std::vector<std::string> names = javaParameterNames(native);
    ASSERT_EQ(names.size(), refs.size());
    for (const bool badInts : {false, true}) {
        for (std::size_t i = 0; i < refs.size(); ++i) {
            if (!refs[i] || native.nullable.count(static_cast<int>(i)) != 0) continue;
            SCOPED_TRACE(names[i] + (badInts ? ", with every int 99" : ""));
            std::vector<jvalue> arguments = native.arguments();
            arguments[i].l = nullptr;
            if (badInts) {
                const std::string types = parameterTypes(native.signature);
                for (std::size_t j = 0; j < arguments.size(); ++j) {
                    if (types[j] == 'I') arguments[j].i = 99;
                }
            }
            const std::size_t before = standin1516e::calls().size();
            callNative(kelvoran, native, arguments);
            EXPECT_JAVA_EXCEPTION("java.lang.NullPointerException", (names[i] + " must not be null").c_str());
            EXPECT_EQ(standin1516e::calls().size(), before);
        }
    }
}

TEST_P(EveryNative, UnlistedExceptionsNeverEscape) {
    connect();
    const NativeSpec& native = GetParam();
    // The first service the native calls with ordinary arguments.
    const std::size_t before = standin1516e::calls().size();
    callNative(kelvoran, native, native.arguments());
    kt::takeException();
    const auto calls = standin1516e::calls();
    ASSERT_GT(calls.size(), before);
    const std::string service = calls[before].service;

    // Only connect, which this table leaves out, lists AlreadyConnected.
    standin1516e::throwOn(service, "AlreadyConnected", L"not on any list here");
    callNative(kelvoran, native, native.arguments());
    EXPECT_JAVA_EXCEPTION("RTIinternalError", "not on any list here");

    standin1516e::throwBadAllocOn(service);
    callNative(kelvoran, native, native.arguments());
    EXPECT_JAVA_EXCEPTION("java.lang.OutOfMemoryError", nullptr);

    standin1516e::throwStdExceptionOn(service);
    callNative(kelvoran, native, native.arguments());
    EXPECT_JAVA_EXCEPTION("RTIinternalError", "C++ exception: *");
}

// Calls the exported function of a native whose parameters are all references
// directly, and gives its raw result: through Java, a native that raised an
// exception shows no result at all, whatever it returned.
template <class Result>
Result callExported(const NativeSpec& native, jobject adapter, const std::vector<jvalue>& a) {
    void* function = kt::nativeSymbol(native.name);
    EXPECT_NE(function, nullptr) << native.name;
    if (function == nullptr) return Result{};
    JNIEnv* env = kt::env();
    switch (a.size()) {
        case 0:
            return reinterpret_cast<Result(JNICALL*)(JNIEnv*, jobject)>(function)(env, adapter);
        case 1:
            return reinterpret_cast<Result(JNICALL*)(JNIEnv*, jobject, jobject)>(function)(env, adapter, a[0].l);
        case 2:
            return reinterpret_cast<Result(JNICALL*)(JNIEnv*, jobject, jobject, jobject)>(function)(env, adapter,
                                                                                                    a[0].l, a[1].l);
        case 3:
            return reinterpret_cast<Result(JNICALL*)(JNIEnv*, jobject, jobject, jobject, jobject)>(function)(
                env, adapter, a[0].l, a[1].l, a[2].l);
        case 4:
            return reinterpret_cast<Result(JNICALL*)(JNIEnv*, jobject, jobject, jobject, jobject, jobject)>(function)(
                env, adapter, a[0].l, a[1].l, a[2].l, a[3].l);
        default:
            ADD_FAILURE() << native.name << ": no call form for " << a.size() << " parameters";
            return Result{};
    }
}

// The natives that return something and take only references: their raw
// result can be had by a direct call of the exported function.
std::vector<NativeSpec> nativesWithAResult() {
    std::vector<NativeSpec> selected;
    for (const NativeSpec& native : serviceNatives()) {
        const std::string signature = native.signature;
        const std::vector<bool> refs = referenceParameters(native.signature);
        if (signature.back() != 'V' && std::find(refs.begin(), refs.end(), false) == refs.end()) {
            selected.push_back(native);
        }
    }
    return selected;
}

class NativeWithAResult : public AdapterTest, public ::testing::WithParamInterface<NativeSpec> {};

// A native returns false or null after an exception that it caught and raised
// in Java, from the first RTI call it makes as from its last.
TEST_P(NativeWithAResult, ReturnsItsFailureValueAfterACaughtException) {
    const NativeSpec& native = GetParam();
    const std::string signature = native.signature;
    connectAndJoin();
    standin1516e::knownInstance(standin1516e::objectClassHandle(2), L"car");
    const std::size_t before = standin1516e::calls().size();
    callNative(kelvoran, native, native.arguments());
    kt::takeException();
    const auto calls = standin1516e::calls();
    ASSERT_GT(calls.size(), before);
    for (const std::string& service : {calls[before].service, calls.back().service}) {
        SCOPED_TRACE(service);
        standin1516e::throwOn(service, "AlreadyConnected", L"caught");
        if (signature.back() == 'Z') {
            EXPECT_EQ(callExported<jboolean>(native, kelvoran, native.arguments()), JNI_FALSE);
        } else {
            EXPECT_EQ(callExported<jobject>(native, kelvoran, native.arguments()), nullptr);
        }
        EXPECT_JAVA_EXCEPTION("RTIinternalError", "caught");
    }
}

INSTANTIATE_TEST_SUITE_P(Natives, NativeWithAResult, ::testing::ValuesIn(nativesWithAResult()), nameOf);

INSTANTIATE_TEST_SUITE_P(Natives, EveryNative, ::testing::ValuesIn(serviceNatives()), nameOf);

using Policies = AdapterTest;

TEST_F(Policies, ConnectRejectsNullArguments) {
    const char* sig = "(Ljava/lang/Object;[Ljava/lang/String;Ljava/lang/String;)V";
    kt::callVoid(kelvoran, "connect", sig, nullptr, kt::strings({}), kt::str(""));
    EXPECT_JAVA_EXCEPTION("java.lang.NullPointerException", "callbacks must not be null");
    kt::callVoid(kelvoran, "connect", sig, recorder, nullptr, kt::str(""));
    EXPECT_JAVA_EXCEPTION("java.lang.NullPointerException", "arguments must not be null");
    kt::callVoid(kelvoran, "connect", sig, recorder, kt::strings({}), nullptr);
    EXPECT_JAVA_EXCEPTION("java.lang.NullPointerException", "localSettingsDesignator must not be null");
    EXPECT_EQ(standin1516e::ambassadorCount(), 0);
}

TEST_F(Policies, ConnectOnAStatePtrThatInitInstanceDidNotMakeCreatesNothing) {
    for (const ForeignStatePtr& foreign : foreignStatePtrs("kelvoran/test/ShadowingStatePtr")) {
        SCOPED_TRACE(foreign.what);
        kt::callVoid(foreign.adapter(kelvoran), "connect", "(Ljava/lang/Object;[Ljava/lang/String;Ljava/lang/String;)V",
                     recorder, kt::strings({}), kt::str(""));
        EXPECT_JAVA_EXCEPTION("RTIinternalError", kForeignStatePtr);
    }
    EXPECT_EQ(standin1516e::ambassadorCount(), 0);
}

// The per-call lookup of the field stays: initInstance binds a record to the
// subclass's own field, and the natives then find it there.
TEST_F(Policies, SubclassWithItsOwnStatePtrWorksAfterInitInstance) {
    jobject shadowing = kt::newObject("kelvoran/test/ShadowingStatePtr");
    kt::callVoid(shadowing, "initInstance", "()V");
    connect(shadowing);
    EXPECT_EQ(standin1516e::ambassadorCount(), 1);
    EXPECT_EQ(kt::env()->GetLongField(shadowing, statePtrField()), 0) << "the adapter's own field was written";
}

TEST_F(Policies, MissingJavaExceptionClassIsReported) {
    // Run with a jar from which the class AlreadyConnected was removed.
    if (std::getenv("KELVORAN_TEST_JAR") == nullptr) GTEST_SKIP() << "needs the jar without AlreadyConnected";
    connect();
    testing::internal::CaptureStderr();
    // A second connect raises AlreadyConnected.
    kt::callVoid(kelvoran, "connect", "(Ljava/lang/Object;[Ljava/lang/String;Ljava/lang/String;)V", recorder,
                 kt::strings({}), kt::str(""));
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "RTI Driver KelvoranEvolved: throwJavaException failed to find Java exception "
              "'krelvo/orvane/api/exceptions/AlreadyConnected'\n");
    EXPECT_JAVA_EXCEPTION("java.lang.NoClassDefFoundError", nullptr);
}

}  // namespace
