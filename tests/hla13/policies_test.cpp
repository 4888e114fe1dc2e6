// What every native the library exports does off the happy path, as one
// table generated from the checked list of the adapter class's natives: no
// `_statePtr` field, no record, a value initInstance did not make, no RTI
// ambassador. Each check states the native's failure value too.

#include <algorithm>
#include <cstdint>
#include <string>

#include "fixture.h"

namespace {

const char kNoRecord[] = "The adapter has no native state: initInstance has not been called";
const char kForeign[] = "The adapter has no native state: _statePtr holds a value that initInstance did not make";
const char kNoAmbassador[] = "The adapter has no RTI ambassador: connect has not been called";

class EveryNative : public Hla13Test, public ::testing::WithParamInterface<h13::Native> {
protected:
    const h13::Native& native() const { return GetParam(); }
    bool is(const char* name) const { return native().name == name; }
};

// Natives that find a record made (all but initInstance), and those that
// need an RTI ambassador besides (all but initInstance and connect).
class RecordNative : public EveryNative {};
class AmbassadorNative : public EveryNative {};

std::vector<h13::Native> implementedExcept(std::initializer_list<const char*> names) {
    std::vector<h13::Native> natives;
    for (const h13::Native& native : h13::implementedNatives()) {
        if (std::find_if(names.begin(), names.end(), [&](const char* n) { return native.name == n; }) == names.end()) {
            natives.push_back(native);
        }
    }
    return natives;
}

std::string nameOf(const ::testing::TestParamInfo<h13::Native>& info) { return info.param.name; }

// Calls the native through its Java method, then checks the Java exception
// and the failure value. A Java caller gets 0 from any int method that
// returns with an exception pending, whatever the native returned, so the -1
// of an int native is looked at through its export, called the same way
// again (where the test can call exports).
void expectRefused(jobject adapter, const h13::Native& native, const char* message) {
    const auto arguments = h13::ordinaryArguments(native);
    h13::Result result = h13::callThroughJava(adapter, native, arguments);
    EXPECT_JAVA_EXCEPTION("RTIinternalError", message);
    if (native.result == 'I') {
        if (!h13::canCallExported()) return;
        result = h13::callExported(adapter, native, arguments);
        EXPECT_JAVA_EXCEPTION("RTIinternalError", message);
    }
    EXPECT_TRUE(result.isFailureValue(native.result)) << native.name << " returned " << result.value.i;
}

// The exported function called on an object whose class has no `_statePtr`,
// as a mismatched Java class would reach it: the diagnostic line exactly, the
// VM's NoSuchFieldError, the failure value.
TEST_P(EveryNative, ObjectWithoutStatePtrFieldWritesTheLineAndKeepsTheVmsError) {
    if (!h13::canCallExported()) GTEST_SKIP() << "direct calls need x86-64 Linux";
    jobject other = kt::newObject("kelvoran/test/NoStatePtr");
    const std::string who = is("initInstance") ? "initInstance" : "getObjectState";
    const auto arguments = h13::ordinaryArguments(native());
    testing::internal::CaptureStderr();
    const h13::Result result = h13::callExported(other, native(), arguments);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "RTI Driver Kelvoran: " + who + " failed to get _statePtr!\n");
    EXPECT_JAVA_EXCEPTION("java.lang.NoSuchFieldError", nullptr);
    EXPECT_TRUE(result.isFailureValue(native().result));
}

TEST_P(RecordNative, BeforeInitInstanceRaisesRTIinternalError) { expectRefused(newAdapter(), native(), kNoRecord); }

// A value the library did not hand out is never used as an address.
TEST_P(RecordNative, StatePtrThatInitInstanceDidNotMakeIsNoRecord) {
    static std::uint64_t zeroes[64] = {};
    const jlong bound = kt::env()->GetLongField(kelvoran, statePtrField());
    const jlong values[] = {-1, 0x1234, bound + 8, static_cast<jlong>(reinterpret_cast<std::intptr_t>(zeroes))};
    for (jlong value : values) {
        SCOPED_TRACE(value);
        jobject adapter = newAdapter();
        kt::env()->SetLongField(adapter, statePtrField(), value);
        expectRefused(adapter, native(), kForeign);
    }
}

TEST_P(AmbassadorNative, BeforeConnectRaisesRTIinternalError) { expectRefused(kelvoran, native(), kNoAmbassador); }

INSTANTIATE_TEST_SUITE_P(Policies, EveryNative, ::testing::ValuesIn(h13::implementedNatives()), nameOf);
INSTANTIATE_TEST_SUITE_P(Policies, RecordNative, ::testing::ValuesIn(implementedExcept({"initInstance"})), nameOf);
INSTANTIATE_TEST_SUITE_P(Policies, AmbassadorNative, ::testing::ValuesIn(implementedExcept({"initInstance", "connect"})),
                         nameOf);

// The table holds at least what this library has had from the start.
TEST(NativeTable, TheLibraryExportsTheLifeCycleNatives) {
    std::vector<std::string> names;
    for (const h13::Native& native : h13::implementedNatives()) names.push_back(native.name);
    for (const char* name : {"initInstance", "connect", "tick"}) {
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
    }
    EXPECT_NE(h13::nativeSymbol(""), nullptr) << "JNI_OnLoad";
}

}  // namespace
