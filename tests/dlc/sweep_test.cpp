// The bad-input sweep of the DLC library: every native with reference
// parameters, each in turn empty or malformed, on a connected and joined
// adapter; and every service native on an adapter that is connected but has
// not joined. Each call must leave the JVM sound (the bed fails on any JNI
// warning), raise a Java exception where the input cannot be used, and call
// no RTI service after the conversion that failed. Null arguments, missing
// state and missing connections are swept by policies_test.cpp; the clause
// tables, exceptions off the lists, std::bad_alloc and other C++ exceptions
// by services_test.cpp and support_test.cpp.

#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "services.h"
#include "sweep.h"

namespace {

// What each reference parameter of a native is, one letter per reference
// parameter: h handle bytes, H array of handle bytes, t time, c a class name
// to look up, s other string, n attribute names, p parameter names, a one
// attribute name, v values, g tag, - anything else (the callback object).
const std::map<std::string, std::string>& kinds() {
    static const std::map<std::string, std::string> table = {
        {"getObjectClassHandle", "c"},
        {"getInteractionClassHandle", "c"},
        {"getObjectClassName", "h"},
        {"getInteractionClassName", "h"},
        {"getObjectInstanceName", "h"},
        {"createFederationExecution", "ss"},
        {"destroyFederationExecution", "s"},
        {"joinFederationExecution", "ss-"},
        {"registerFederationSynchronizationPoint0", "sHg"},
        {"synchronizationPointAchieved", "s"},
        {"requestFederationSave", "st"},
        {"requestFederationRestore", "s"},
        {"publishObjectClass0", "hn"},
        {"unpublishObjectClassAttributes0", "hn"},
        {"subscribeObjectClassAttributes0", "hn"},
        {"unsubscribeObjectClassAttributes0", "hn"},
        {"unpublishObjectClass", "h"},
        {"unsubscribeObjectClass", "h"},
        {"publishInteractionClass", "h"},
        {"unpublishInteractionClass", "h"},
        {"subscribeInteractionClass", "h"},
        {"unsubscribeInteractionClass", "h"},
        {"localDeleteObjectInstance", "h"},
        {"reserveObjectInstanceName", "s"},
        {"registerObjectInstance", "hs"},
        {"updateAttributeValues0", "hnvgt"},
        {"sendInteraction0", "hpvgt"},
        {"deleteObjectInstance", "hgt"},
        {"requestObjectAttributeValueUpdate0", "hng"},
        {"attributeOwnershipAcquisition0", "hng"},
        {"attributeOwnershipDivestitureIfWanted0", "hn"},
        {"unconditionalAttributeOwnershipDivestiture0", "hn"},
        {"attributeOwnershipAcquisitionIfAvailable0", "hn"},
        {"queryAttributeOwnership", "ha"},
        {"isAttributeOwnedByFederate", "ha"},
    };
    return table;
}

using sweep::Variant;
using sweep::ref;

jobject withNullAt(jobjectArray array, jsize index) {
    kt::env()->SetObjectArrayElement(array, index, nullptr);
    return array;
}

// An Object[] holding `element` after one good name.
jobject namesWith(const char* good, jobject element) {
    JNIEnv* env = kt::env();
    jobjectArray names = env->NewObjectArray(2, env->FindClass("java/lang/Object"), kt::str(good));
    env->SetObjectArrayElement(names, 1, element);
    return names;
}

std::vector<Variant> variantsOf(char kind) {
    // Each value is made as an object and handed over as a reference.
    auto o = [](std::function<jobject()> make) { return [make] { return ref(make()); }; };
    switch (kind) {
        case 'h':
            return {{"empty handle", o([] { return kt::bytes({}); }), true},
                    {"undecodable handle", o([] { return kt::bytes({1, 2, 3}); }), true},
                    {"handle of another kind", o([] { return handleArg(standin1516::parameterHandle(1).encode()); }), true}};
        case 'H':
            return {{"empty federate list", o([] { return kt::byteArrays({}); }), false},
                    {"undecodable federate handle", o([] { return kt::byteArrays({{1, 2, 3}}); }), true},
                    {"null federate handle", o([] { return withNullAt(kt::byteArrays({{}, {}}), 0); }), true}};
        case 't':
            return {{"empty time", o([] { return kt::bytes({}); }), true},
                    {"time of the wrong length", o([] { return kt::bytes({0x10, 1, 2}); }), true},
                    {"not a number", o([] { return kt::bytes({0x7f, 0xf8, 0, 0, 0, 0, 0, 0}); }), true}};
        case 'c':
            return {{"unknown class name", o([] { return kt::str("HLAobjectRoot.NoSuchClass"); }), true, true},
                    {"empty class name", o([] { return kt::str(""); }), true, true},
                    {"non-ASCII class name", o([] { return kt::str16(u"HLAobjectRoot.\u00e9\u20ac"); }), true, true}};
        case 'n':
        case 'p':
            return {{"no names", o([] { return kt::strings({}); }), false},
                    {"unknown name", o([] { return kt::strings({"NoSuchName"}); }), true},
                    {"non-ASCII name", o([] { return kt::strings({"\xc3\xa9t\xc3\xa9"}); }), true},
                    {"null name after a good one",
                     o([kind] { return withNullAt(kt::strings({kind == 'n' ? "Speed" : "Text", "x"}), 1); }), true},
                    {"name that is no String",
                     o([kind] { return namesWith(kind == 'n' ? "Speed" : "Text", kt::bytes({1})); }), true}};
        case 'a':
            return {{"unknown attribute name", o([] { return kt::str("NoSuchName"); }), true},
                    {"empty attribute name", o([] { return kt::str(""); }), true}};
        case 'v':
            return {{"fewer values than names", o([] { return kt::byteArrays({}); }), true},
                    {"null value", o([] { return withNullAt(kt::byteArrays({{1}, {2}}), 0); }), true},
                    {"value that is no byte[]",
                     o([] {
                         jobjectArray values = kt::strings({"a", "b"});
                         return static_cast<jobject>(values);
                     }),
                     true}};
        case 's':
            return {{"empty string", o([] { return kt::str(""); }), false},
                    {"non-ASCII string", o([] { return kt::str16(u"\u00e9\u20ac\u0000x"); }), false}};
        case 'g':
            return {{"empty tag", o([] { return kt::bytes({}); }), false}};
        default:
            return {};
    }
}

// The JNI type of parameter `index` of a signature.
std::string typed(const char* signature, int index) {
    const char* p = signature + 1;
    for (int i = 0;; ++i) {
        const char* start = p;
        while (*p == '[') ++p;
        if (*p == 'L') p = std::strchr(p, ';');
        ++p;
        if (i == index) return std::string(start, p);
    }
}

const char* signatureOf(const std::string& native) {
    for (const auto& listed : JoinedDlcTestAccess::natives())
        if (native == listed.first) return listed.second;
    return "()V";
}

// The letters of the table stand for the reference parameters.
std::vector<int> referencePositions(const std::string& native) {
    std::vector<int> positions;
    const std::vector<bool> isReference = referenceParameters(signatureOf(native));
    for (std::size_t i = 0; i < isReference.size(); ++i)
        if (isReference[i]) positions.push_back(static_cast<int>(i));
    return positions;
}

std::vector<sweep::Case> sweepCases() {
    return sweep::cases(kinds(), referencePositions, variantsOf,
                        [](const std::string& native, int parameter, const Variant& variant) {
                            // A String[] parameter cannot hold anything else.
                            return variant.what != "name that is no String" ||
                                   typed(signatureOf(native), parameter) == "[Ljava/lang/Object;";
                        });
}

class Sweep : public JoinedDlcTest, public ::testing::WithParamInterface<sweep::Case> {};

TEST_P(Sweep, BadArgumentStopsTheNativeCleanly) {
    const sweep::Case& c = GetParam();
    const sweep::QuietStderr quiet;
    // The service that the native reaches with its ordinary arguments.
    const std::size_t before = standin1516::calls().size();
    call(c.native);
    kt::takeException();
    const auto ordinary = standin1516::calls();
    ASSERT_GT(ordinary.size(), before);
    const std::string service = ordinary.back().service;

    std::vector<jvalue> arguments = argumentsOf(c.native);
    arguments[static_cast<std::size_t>(c.parameter)] = c.variant.value();
    const std::size_t calls = standin1516::calls(service).size();
    call(c.native, arguments);
    const std::optional<kt::Thrown> thrown = kt::takeException();
    if (c.variant.mustRaise) {
        ASSERT_TRUE(thrown.has_value()) << "no Java exception";
        EXPECT_TRUE(sweep::isAdapterException(thrown->className)) << thrown->className;
        if (!c.variant.rtiDecides) {
            EXPECT_EQ(standin1516::calls(service).size(), calls) << "the RTI was called after the failure";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryNative, Sweep, ::testing::ValuesIn(sweepCases()), sweep::caseName);

TEST(SweepTable, DescribesEveryReferenceParameterOfEveryNative) {
    for (const auto& listed : JoinedDlcTestAccess::natives()) {
        int references = 0;
        for (bool reference : referenceParameters(listed.second)) references += reference ? 1 : 0;
        const auto row = kinds().find(listed.first);
        if (row == kinds().end()) {
            EXPECT_EQ(references, 0) << listed.first << " has reference parameters but no row";
        } else {
            EXPECT_EQ(static_cast<int>(row->second.size()), references) << listed.first;
        }
    }
}

// Connected, not joined: every service native raises or succeeds as the RTI
// answers; none touches a federate ambassador that does not exist.
class BeforeJoin : public JoinedDlcTest, public ::testing::WithParamInterface<std::string> {
protected:
    void SetUp() override {
        DlcTest::SetUp();
        if (HasFatalFailure()) return;
        connect();
    }
};

TEST_P(BeforeJoin, NativeAnswersWithoutAJoin) {
    const sweep::QuietStderr quiet;
    call(GetParam());
    const std::optional<kt::Thrown> thrown = kt::takeException();
    if (thrown) {
        EXPECT_TRUE(thrown->className.rfind("krelvo.orvane.api.exceptions.", 0) == 0) << thrown->className;
    }
    const bool federationLevel = GetParam() == "createFederationExecution" ||
                                 GetParam() == "destroyFederationExecution" ||
                                 GetParam() == "joinFederationExecution" || GetParam().rfind("get", 0) == 0;
    if (!federationLevel) {
        EXPECT_TRUE(thrown.has_value()) << "a service of a joined federate succeeded before the join";
    }
}

std::vector<std::string> serviceNames() {
    std::vector<std::string> names;
    for (const auto& listed : JoinedDlcTestAccess::natives()) {
        const std::string name = listed.first;
        if (name != "initInstance" && name != "connect" && name != "tick") names.push_back(name);
    }
    return names;
}

INSTANTIATE_TEST_SUITE_P(EveryServiceNative, BeforeJoin, ::testing::ValuesIn(serviceNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
