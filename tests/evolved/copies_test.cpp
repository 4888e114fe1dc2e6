// Copies that fail. Every copy that a native makes of a Java string
// (GetStringRegion) or of a Java byte array (GetByteArrayRegion) is made
// to fail in turn: the VM raises an error instead of copying (the region's
// out-of-bounds exception or an OutOfMemoryError). Each failure must raise
// its own RTIinternalError (the newest exception wins over the VM's), and the
// native must stop there: no RTI call and no further copy after it, and its
// failure value.

#include <string>
#include <vector>

#include "copy_spy.h"
#include "federates.h"
#include "fixture.h"
#include "natives.h"

namespace {

const char* const kConnectSig = "(Ljava/lang/Object;[Ljava/lang/String;Ljava/lang/String;)V";

std::string nameOf(const ::testing::TestParamInfo<NativeSpec>& info) { return info.param.name; }

class FailedCopies : public AdapterTest, public ::testing::WithParamInterface<NativeSpec> {
protected:
    // A joined federate that knows object instance 1 of HLAobjectRoot.Car, so
    // that the table's ordinary arguments get past every conversion.
    void prepare() {
        standin1516e::reset();
        kelvoran = kt::newKelvoran();
        kt::callVoid(kelvoran, "initInstance", "()V");
        connectAndJoin();
        standin1516e::knownInstance(standin1516e::objectClassHandle(2), L"car");
    }

    // Global references to the elements of the native's values argument, if
    // it has one: the spy compares them inside the native's own frame.
    std::vector<jobject> valueElements(const std::vector<jvalue>& arguments) {
        std::vector<jobject> elements;
        const std::string kinds = GetParam().kinds;
        const std::size_t values = kinds.find('v');
        if (values == std::string::npos) return elements;
        JNIEnv* env = kt::env();
        auto array = static_cast<jobjectArray>(arguments[values].l);
        for (jsize i = 0; i < env->GetArrayLength(array); ++i) {
            jobject element = env->GetObjectArrayElement(array, i);
            elements.push_back(env->NewGlobalRef(element));
            env->DeleteLocalRef(element);
        }
        return elements;
    }
};

TEST_P(FailedCopies, StopTheNativeWithTheirOwnMessage) {
    const NativeSpec& native = GetParam();
    // The VM links a native on its first call, copying strings through the
    // same function table: that call is made before any spy is active.
    prepare();
    callNative(kelvoran, native, native.arguments());
    kt::takeException();
    prepare();
    int strings = 0;
    int byteArrays = 0;
    {
        kt::CopySpy spy;
        callNative(kelvoran, native, native.arguments());
        strings = spy.strings;
        byteArrays = spy.byteArrays;
    }
    kt::takeException();
    ASSERT_GT(strings + byteArrays, 0) << "the native copies nothing";

    for (const kt::CopySpy::Kind kind : {kt::CopySpy::String, kt::CopySpy::ByteArray}) {
        for (int number = 1; number <= (kind == kt::CopySpy::String ? strings : byteArrays); ++number) {
            for (const kt::CopySpy::Outcome outcome : {kt::CopySpy::Fail, kt::CopySpy::FailWithVmError}) {
                SCOPED_TRACE(std::string(kind == kt::CopySpy::String ? "string" : "byte array") + " copy " +
                             std::to_string(number) +
                             (outcome == kt::CopySpy::Fail ? "" : ", with the VM's OutOfMemoryError"));
                prepare();
                const std::vector<jvalue> arguments = native.arguments();
                const std::vector<jobject> values = valueElements(arguments);
                std::string expected =
                    kind == kt::CopySpy::String ? "Failed to allocate string" : "Failed to allocate byte array";
                std::string result;
                kt::CopySpy spy;
                spy.decide = [&](const kt::CopySpy::Copy& copy) {
                    if (copy.kind != kind || copy.number != number) return kt::CopySpy::Deliver;
                    for (std::size_t j = 0; j < values.size(); ++j) {
                        if (kt::env()->IsSameObject(copy.source, values[j])) {
                            expected = "Failed to allocate array: the bytes of element " + std::to_string(j) +
                                       " of values could not be fetched";
                        }
                    }
                    return outcome;
                };
                result = kt::resultOf(kelvoran, native, arguments);
                EXPECT_TRUE(spy.failed);
                EXPECT_JAVA_EXCEPTION("RTIinternalError", expected.c_str());
                EXPECT_EQ(result, kt::failureValue(native));
                EXPECT_EQ(standin1516e::calls().size(), spy.rtiCallsAtFailure)
                    << "the RTI was called after the failure";
                EXPECT_EQ(spy.copiesAfterFailure, 0) << "copies after the failure";
                for (jobject value : values) kt::env()->DeleteGlobalRef(value);
            }
        }
    }
}

// The natives with an argument to copy: any but a number or a boolean.
std::vector<NativeSpec> copyingNatives() {
    std::vector<NativeSpec> natives;
    for (const NativeSpec& native : serviceNatives()) {
        if (std::string(native.kinds).find_first_not_of('-') != std::string::npos) natives.push_back(native);
    }
    return natives;
}

INSTANTIATE_TEST_SUITE_P(Natives, FailedCopies, ::testing::ValuesIn(copyingNatives()), nameOf);

using ConnectCopies = AdapterTest;

// connect copies its argument strings and then its designator: a failed copy
// of any of them ends it before anything is made.
TEST_F(ConnectCopies, AFailedCopyCreatesNothing) {
    // Linked by the VM before any spy is active (see above).
    kt::callVoid(kelvoran, "connect", kConnectSig, nullptr, nullptr, nullptr);
    kt::takeException();
    for (int number = 1; number <= 3; ++number) {
        for (const kt::CopySpy::Outcome outcome : {kt::CopySpy::Fail, kt::CopySpy::FailWithVmError}) {
            SCOPED_TRACE("string copy " + std::to_string(number));
            kt::CopySpy spy;
            spy.decide = [&](const kt::CopySpy::Copy& copy) {
                return copy.number == number ? outcome : kt::CopySpy::Deliver;
            };
            kt::callVoid(kelvoran, "connect", kConnectSig, recorder, kt::strings({"a", "b"}), kt::str("designator"));
            EXPECT_TRUE(spy.failed);
            EXPECT_EQ(spy.copiesAfterFailure, 0);
            EXPECT_JAVA_EXCEPTION("RTIinternalError", "Failed to allocate string");
            EXPECT_EQ(standin1516e::ambassadorCount(), 0);
            EXPECT_TRUE(standin1516e::calls().empty());
        }
    }
}

}  // namespace
