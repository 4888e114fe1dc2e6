// What every implemented native of the DLC library does off the happy path:
// no state record, no RTI ambassador, null arguments. The table is made from
// the list of the adapter class's natives that the build checks against the
// class, so each native joins it as soon as the library exports it.

#include <dlfcn.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "fixture.h"
#include "sweep.h"

namespace {

struct ListedNative {
    const char* name;
    const char* signature;
};

const std::vector<ListedNative>& listedNatives() {
    static const std::vector<ListedNative> natives = {
#define KELVORAN_NATIVE(name, signature) {name, signature},
#include <kelvoran/natives_dlc.inc>
#undef KELVORAN_NATIVE
    };
    return natives;
}

// Ordinary arguments from a JNI signature: names of the stand-in's FOM,
// ObjectClass(2) for handle bytes, a recording callback object.
std::vector<jvalue> argumentsFor(const char* signature) {
    std::vector<jvalue> arguments;
    for (const char* p = signature + 1; *p != ')'; ++p) {
        if (std::strncmp(p, "Ljava/lang/String;", 18) == 0) {
            arguments.push_back(objectArg(kt::str("HLAobjectRoot.Car")));
        } else if (std::strncmp(p, "Ljava/lang/Object;", 18) == 0) {
            arguments.push_back(objectArg(kt::newObject("kelvoran/test/dlc/RecordingCallbacks")));
        } else if (std::strncmp(p, "[[B", 3) == 0) {
            arguments.push_back(objectArg(kt::byteArrays({})));
        } else if (std::strncmp(p, "[B", 2) == 0) {
            arguments.push_back(objectArg(handleArg(standin1516::objectClassHandle(2).encode())));
        } else if (*p == '[') {
            arguments.push_back(objectArg(kt::strings({"Name"})));
        } else if (*p == 'D') {
            arguments.push_back(doubleArg(0));
        } else if (*p == 'Z') {
            arguments.push_back(booleanArg(false));
        } else {
            arguments.push_back(intArg(0));
        }
        while (*p == '[') ++p;
        if (*p == 'L') p = std::strchr(p, ';');
    }
    return arguments;
}

// Whether the library exports the native. Asked of the library file itself,
// without a JVM: the tables are made when the tests are listed too. The
// library is opened once for the whole table and stays open (the JVM loads
// the same file later).
bool exported(const char* name) {
    static void* const library = dlopen(kt::kAdapter.library, RTLD_LAZY | RTLD_LOCAL);
    if (library == nullptr) {
        ADD_FAILURE() << dlerror();
        return false;
    }
    return dlsym(library, (std::string(kt::kAdapter.nativePrefix) + name).c_str()) != nullptr;
}

// Every native the library exports, but initInstance.
std::vector<NativeSpec> implementedNatives() {
    std::vector<NativeSpec> natives;
    for (const ListedNative& listed : listedNatives()) {
        if (std::strcmp(listed.name, "initInstance") == 0) continue;
        if (!exported(listed.name)) continue;
        const char* signature = listed.signature;
        natives.push_back({listed.name, signature, [signature] { return argumentsFor(signature); }});
    }
    return natives;
}

std::vector<NativeSpec> implementedServiceNatives() {
    std::vector<NativeSpec> natives;
    for (NativeSpec& native : implementedNatives()) {
        if (std::strcmp(native.name, "connect") != 0) natives.push_back(native);
    }
    return natives;
}

std::string nameOf(const ::testing::TestParamInfo<NativeSpec>& info) { return info.param.name; }

class EveryNative : public DlcTest, public ::testing::WithParamInterface<NativeSpec> {};
class EveryServiceNative : public DlcTest, public ::testing::WithParamInterface<NativeSpec> {};

TEST_P(EveryNative, BeforeInitInstanceRaisesRTIinternalErrorAndCallsNothing) {
    jobject bare = kt::newKelvoran();
    callNative(bare, GetParam(), GetParam().arguments());
    EXPECT_JAVA_EXCEPTION("RTIinternalError", "The adapter has no native state: initInstance has not been called");
    EXPECT_TRUE(standin1516::calls().empty());
}

// A value the library did not hand out is never used as an address.
TEST_P(EveryNative, StatePtrThatInitInstanceDidNotMakeIsNoRecord) {
    connect();
    for (const ForeignStatePtr& foreign : foreignStatePtrs("kelvoran/test/dlc/ShadowingStatePtr")) {
        SCOPED_TRACE(foreign.what);
        const std::size_t before = standin1516::calls().size();
        callNative(foreign.adapter(kelvoran), GetParam(), GetParam().arguments());
        EXPECT_JAVA_EXCEPTION("RTIinternalError",
                              "The adapter has no native state: _statePtr holds a value that initInstance did not make");
        EXPECT_EQ(standin1516::calls().size(), before);
    }
}

TEST_P(EveryServiceNative, BeforeConnectRaisesRTIinternalErrorAndCallsNothing) {
    testing::internal::CaptureStderr();
    callNative(kelvoran, GetParam(), GetParam().arguments());
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_JAVA_EXCEPTION("RTIinternalError", "The adapter has no RTI ambassador: connect has not been called");
    EXPECT_TRUE(standin1516::calls().empty());
}

// Each null argument raises NullPointerException naming the Java parameter,
// and the RTI is not called.
TEST_P(EveryServiceNative, NullArgumentRaisesNullPointerExceptionNamingItAndCallsNothing) {
    connectAndJoin();
    const NativeSpec& native = GetParam();
    const std::vector<bool> refs = referenceParameters(native.signature);
    const std::vector<std::string> names = javaParameterNames(native);
    ASSERT_EQ(names.size(), refs.size());
    for (std::size_t i = 0; i < refs.size(); ++i) {
        if (!refs[i] || native.nullable.count(static_cast<int>(i)) != 0) continue;
        if (sweep::nullIsAChoice(native.name, names[i])) continue;
        SCOPED_TRACE(names[i]);
        std::vector<jvalue> arguments = native.arguments();
        arguments[i].l = nullptr;
        const std::size_t before = standin1516::calls().size();
        testing::internal::CaptureStderr();
        callNative(kelvoran, native, arguments);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        EXPECT_JAVA_EXCEPTION("java.lang.NullPointerException", (names[i] + " must not be null").c_str());
        EXPECT_EQ(standin1516::calls().size(), before);
    }
}

INSTANTIATE_TEST_SUITE_P(Dlc, EveryNative, ::testing::ValuesIn(implementedNatives()), nameOf);
INSTANTIATE_TEST_SUITE_P(Dlc, EveryServiceNative, ::testing::ValuesIn(implementedServiceNatives()), nameOf);

// The table holds what this library exports now (it grows with the library).
TEST(NativesTable, HoldsTheExportedNatives) {
    std::vector<std::string> names;
    for (const NativeSpec& native : implementedNatives()) names.push_back(native.name);
    for (const char* expected : {"connect", "tick", "getObjectClassHandle", "getInteractionClassHandle",
                                 "getObjectClassName", "getInteractionClassName", "getObjectInstanceName"}) {
        EXPECT_NE(std::find(names.begin(), names.end(), expected), names.end()) << expected;
    }
}

}  // namespace
