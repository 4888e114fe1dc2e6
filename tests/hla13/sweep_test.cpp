// The bad-input sweep of the HLA 1.3 library: every native that the library
// exports, each parameter in turn out of range, empty or malformed, on a
// connected adapter whose federate has joined through the join native and
// knows one Car instance; and every service native before the join. Each call
// must leave the JVM sound (the bed fails on any JNI warning) and raise a
// Java exception where the input cannot be used; a conversion that fails
// calls the native's service no more. Here too, on the same joined adapter:
// every null argument that is not a documented choice, and the copies of
// every native's strings and arrays, whole whatever their lengths. Missing
// state and missing connections are swept by policies_test.cpp; what no
// clause lists, std::bad_alloc and other C++ exceptions by
// exceptions_test.cpp.

#include <algorithm>
#include <climits>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <standin13/Control.h>

#include "copy_runs.h"
#include "fixture.h"
#include "sweep.h"

namespace {

// What each parameter of a native is, one letter per parameter:
// o object class handle, i interaction class handle, x object instance
// handle, F int[] of federate handles, c class name to look up, s other
// string, n attribute names, p parameter names, a one attribute name,
// v values, g tag, t time, - anything else.
const std::map<std::string, std::string>& kinds() {
    static const std::map<std::string, std::string> table = {
        {"createFederationExecution", "ss"},
        {"destroyFederationExecution", "s"},
        {"joinFederationExecution", "ss-"},
        {"resignFederationExecution", "-"},
        {"registerFederationSynchronizationPoint0", "sFg"},
        {"synchronizationPointAchieved", "s"},
        {"requestFederationSave", "st"},
        {"requestFederationRestore", "s"},
        {"publishObjectClass0", "on"},
        {"unpublishObjectClass", "o"},
        {"publishInteractionClass", "i"},
        {"unpublishInteractionClass", "i"},
        {"subscribeObjectClassAttributes0", "on-"},
        {"unsubscribeObjectClass", "o"},
        {"subscribeInteractionClass", "i-"},
        {"unsubscribeInteractionClass", "i"},
        {"localDeleteObjectInstance", "x"},
        {"registerObjectInstance", "os"},
        {"updateAttributeValues0", "xnvgt"},
        {"sendInteraction0", "ipvgt"},
        {"deleteObjectInstance", "xgt"},
        {"requestObjectAttributeValueUpdate0", "xn"},
        {"attributeOwnershipAcquisition0", "xng"},
        {"attributeOwnershipDivestitureIfWanted0", "xn"},
        {"unconditionalAttributeOwnershipDivestiture0", "xn"},
        {"attributeOwnershipAcquisitionIfAvailable0", "xn"},
        {"queryAttributeOwnership", "xa"},
        {"isAttributeOwnedByFederate", "xa"},
        {"getObjectInstanceName", "x"},
        {"getObjectClassHandle", "c"},
        {"getInteractionClassHandle", "c"},
        {"getObjectClassName", "o"},
        {"getInteractionClassName", "i"},
    };
    return table;
}

using sweep::integer;
using sweep::ref;
using sweep::Variant;

jbyteArray text(const std::string& bytes) { return kt::bytes(std::vector<std::uint8_t>(bytes.begin(), bytes.end())); }

std::vector<Variant> variantsOf(char kind) {
    switch (kind) {
        case 'o':
        case 'i':
        case 'x':
            return {{"handle -1", [] { return integer(-1); }, true, true},
                    {"largest int handle", [] { return integer(INT_MAX); }, true, true},
                    {"smallest int handle", [] { return integer(INT_MIN); }, true, true}};
        case 'F':
            return {{"no federates", [] { return ref(kt::env()->NewIntArray(0)); }, false},
                    {"federate -1 and the largest int",
                     [] {
                         jintArray federates = kt::env()->NewIntArray(2);
                         const jint values[] = {-1, INT_MAX};
                         kt::env()->SetIntArrayRegion(federates, 0, 2, values);
                         return ref(federates);
                     },
                     false}};
        case 't':
            return {{"time without a terminating zero", [] { return ref(text("1.5")); }, false},
                    {"empty time", [] { return ref(kt::bytes({})); }, false},
                    {"time bytes that are no number", [] { return ref(text("abc")); }, true},
                    {"time of a zero byte first", [] { return ref(kt::bytes({0, '1'})); }, false}};
        case 'c':
            return {{"unknown class name", [] { return ref(kt::str("NoSuchClass")); }, true, true},
                    {"empty class name", [] { return ref(kt::str("")); }, true, true},
                    {"non-ASCII class name", [] { return ref(kt::str16(u"\u00e9\u20ac")); }, true, true}};
        case 'n':
        case 'p':
            return {{"no names", [] { return ref(kt::strings({})); }, false},
                    {"unknown name", [] { return ref(kt::strings({"NoSuchName"})); }, true},
                    {"non-ASCII name", [] { return ref(kt::strings({"\xc3\xa9t\xc3\xa9"})); }, true},
                    {"null name after a good one",
                     [kind] {
                         jobjectArray names = kt::strings({kind == 'n' ? "Speed" : "Text", "x"});
                         kt::env()->SetObjectArrayElement(names, 1, nullptr);
                         return ref(names);
                     },
                     true}};
        case 'a':
            return {{"unknown attribute name", [] { return ref(kt::str("NoSuchName")); }, true},
                    {"empty attribute name", [] { return ref(kt::str("")); }, true}};
        case 'v':
            return {{"fewer values than names", [] { return ref(kt::byteArrays({})); }, true},
                    {"null value",
                     [] {
                         jobjectArray values = kt::byteArrays({{1}});
                         kt::env()->SetObjectArrayElement(values, 0, nullptr);
                         return ref(values);
                     },
                     true}};
        case 's':
            return {{"empty string", [] { return ref(kt::str("")); }, false},
                    {"non-ASCII string", [] { return ref(kt::str16(u"\u00e9\u20ac\u0000x")); }, false}};
        case 'g':
            return {{"empty tag", [] { return ref(kt::bytes({})); }, false},
                    {"tag without a terminating zero", [] { return ref(text("tag")); }, false}};
        default:
            return {};
    }
}

// The natives the library exports now, by name.
std::map<std::string, h13::Native> exportedNatives() {
    std::map<std::string, h13::Native> natives;
    for (const h13::Native& native : h13::implementedNatives()) natives[native.name] = native;
    return natives;
}

class JoinedAdapter : public ConnectedHla13Test {
protected:
    // Creates "Test" through the native.
    void create() {
        h13::callThroughJava(kelvoran, exportedNatives().at("createFederationExecution"),
                             {ref(kt::str("Test")), ref(kt::str("test.fed"))});
        EXPECT_NO_JAVA_EXCEPTION();
    }

    // Creates "Test" and joins it through the natives, and makes the
    // federate know a Car.
    void join() {
        create();
        const h13::Native native = exportedNatives().at("joinFederationExecution");
        h13::callThroughJava(kelvoran, native,
                             {ref(kt::str("sweep")), ref(kt::str("Test")),
                              ref(kt::newObject("kelvoran/test/hla13/RecordingCallbacks"))});
        EXPECT_NO_JAVA_EXCEPTION();
        RTI::RTIambassador& rti = standin13::rtiAmbassador();
        car = static_cast<jint>(rti.getObjectClassHandle("HLAobjectRoot.Car"));
        message = static_cast<jint>(rti.getInteractionClassHandle("HLAinteractionRoot.Message"));
        instance = static_cast<jint>(standin13::knownInstance(static_cast<RTI::ObjectClassHandle>(car), "car1"));
    }

    // Arguments that reach the native's service.
    std::vector<jvalue> argumentsOf(const h13::Native& native) {
        std::vector<jvalue> arguments = h13::ordinaryArguments(native);
        const auto row = kinds().find(native.name);
        const std::string letters = row == kinds().end() ? "" : row->second;
        const bool interaction = native.name.find("Interaction") != std::string::npos;
        for (std::size_t k = 0; k < letters.size() && k < arguments.size(); ++k) {
            switch (letters[k]) {
                case 'o': arguments[k].i = car; break;
                case 'i': arguments[k].i = message; break;
                case 'x': arguments[k].i = instance; break;
                case 'c':
                    arguments[k].l = kt::str(interaction ? "HLAinteractionRoot.Message" : "HLAobjectRoot.Car");
                    break;
                case 'n': arguments[k].l = kt::strings({"Name", "Speed"}); break;
                case 'p': arguments[k].l = kt::strings({"Text", "Sender"}); break;
                case 'a': arguments[k].l = kt::str("Speed"); break;
                case 'v': arguments[k].l = kt::byteArrays({{1, 2}, {3}}); break;
                case 'g': arguments[k].l = text(std::string("tag") + '\0'); break;
                case 't': arguments[k].l = nullptr; break;  // the untimed form
                case 'F': arguments[k].l = nullptr; break;  // every federate
                default: break;
            }
        }
        if (native.name == "resignFederationExecution") arguments[0].i = RTI::NO_ACTION;
        if (native.name == "createFederationExecution" || native.name == "destroyFederationExecution")
            arguments[0].l = kt::str("Other");
        return arguments;
    }

    // A fresh adapter, connected; joined, or only with "Test" created when
    // the join native itself is to be called.
    void fresh(bool forTheJoin) {
        kelvoran = newAdapter();
        kt::callVoid(kelvoran, "initInstance", "()V");
        standin13::reset();
        kt::callVoid(kelvoran, "connect", "()V");
        EXPECT_NO_JAVA_EXCEPTION();
        if (forTheJoin) {
            create();
        } else {
            join();
        }
    }

    jint car = 0, message = 0, instance = 0;
};

// The letters of the table stand for every parameter.
std::vector<int> allPositions(const std::string& native) {
    std::vector<int> positions(kinds().at(native).size());
    for (std::size_t i = 0; i < positions.size(); ++i) positions[i] = static_cast<int>(i);
    return positions;
}

// The cases of the natives the library exports, once it can join.
std::vector<sweep::Case> sweepCases() {
    const auto natives = exportedNatives();
    if (natives.count("joinFederationExecution") == 0 || natives.count("createFederationExecution") == 0) return {};
    return sweep::cases(kinds(), allPositions, variantsOf,
                        [&natives](const std::string& native, int, const Variant&) { return natives.count(native) != 0; });
}

class Sweep : public JoinedAdapter, public ::testing::WithParamInterface<sweep::Case> {};

TEST_P(Sweep, BadArgumentStopsTheNativeCleanly) {
    const sweep::Case& c = GetParam();
    const h13::Native native = exportedNatives().at(c.native);
    const sweep::QuietStderr quiet;
    // The join native is swept on a federate that has not joined yet.
    if (c.native == "joinFederationExecution") {
        create();
    } else {
        join();
    }
    // The service that the native reaches with its ordinary arguments.
    const std::size_t before = standin13::calls().size();
    h13::callThroughJava(kelvoran, native, argumentsOf(native));
    const std::optional<kt::Thrown> ordinary = kt::takeException();
    const auto calls = standin13::calls();
    ASSERT_GT(calls.size(), before) << (ordinary ? ordinary->className : std::string("no exception"));
    const std::string service = calls.back().service;

    std::vector<jvalue> arguments = argumentsOf(native);
    arguments[static_cast<std::size_t>(c.parameter)] = c.variant.value();
    const std::size_t serviceCalls = standin13::calls(service).size();
    h13::callThroughJava(kelvoran, native, arguments);
    const std::optional<kt::Thrown> thrown = kt::takeException();
    if (thrown) {
        EXPECT_TRUE(sweep::isAdapterException(thrown->className)) << thrown->className;
    }
    if (c.variant.mustRaise) {
        ASSERT_TRUE(thrown.has_value()) << "no Java exception";
        if (!c.variant.rtiDecides) {
            EXPECT_EQ(standin13::calls(service).size(), serviceCalls) << "the RTI was called after the failure";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryNative, Sweep, ::testing::ValuesIn(sweepCases()), sweep::caseName);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(Sweep);

// Another C++ exception from the service of every native (natives_test.cpp
// covers an RTI exception off the lists and std::bad_alloc): RTIinternalError.
class OtherCppException : public JoinedAdapter, public ::testing::WithParamInterface<std::string> {};

TEST_P(OtherCppException, BecomesRTIinternalError) {
    const h13::Native native = exportedNatives().at(GetParam());
    const sweep::QuietStderr quiet;
    if (GetParam() == "joinFederationExecution") {
        create();
    } else {
        join();
    }
    const std::size_t before = standin13::calls().size();
    h13::callThroughJava(kelvoran, native, argumentsOf(native));
    kt::takeException();
    const auto calls = standin13::calls();
    ASSERT_GT(calls.size(), before);
    const long sets = standin13::liveSets();
    standin13::throwStdExceptionOn(calls.back().service);
    h13::callThroughJava(kelvoran, native, argumentsOf(native));
    EXPECT_JAVA_EXCEPTION("RTIinternalError", "C++ exception: *");
    EXPECT_EQ(standin13::liveSets(), sets) << "a set was not freed";
}

std::vector<std::string> nativesWithAService() {
    std::vector<std::string> names;
    if (exportedNatives().count("joinFederationExecution") == 0) return names;
    for (const auto& exported : exportedNatives()) {
        const std::string& name = exported.first;
        if (name != "initInstance" && name != "connect" && name != "tick") names.push_back(name);
    }
    return names;
}

INSTANTIATE_TEST_SUITE_P(EveryNative, OtherCppException, ::testing::ValuesIn(nativesWithAService()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(OtherCppException);

// Each other null argument of every native raises NullPointerException naming
// the Java parameter, with every other argument one that reaches the
// service; the RTI is asked nothing, not even a lookup, and nothing changes:
// the same call with the argument back reaches the service. A join with a
// null callback object makes no federate ambassador and leaves the record
// free for the next join.
class NullArgument : public JoinedAdapter, public ::testing::WithParamInterface<std::string> {};

TEST_P(NullArgument, RaisesNullPointerExceptionNamingItAndAsksTheRtiNothing) {
    const h13::Native native = exportedNatives().at(GetParam());
    const std::vector<std::string> names = h13::parameterNames(native);
    ASSERT_EQ(names.size(), native.parameters.size());
    const bool join = GetParam() == "joinFederationExecution";
    // For the join, arguments that join the created "Test".
    auto whole = [&] {
        std::vector<jvalue> arguments = argumentsOf(native);
        if (join) arguments[1].l = kt::str("Test");
        return arguments;
    };
    int swept = 0;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string& type = native.parameters[i];
        if (type[0] != 'L' && type[0] != '[') continue;
        if (sweep::nullIsAChoice(GetParam(), names[i])) continue;
        SCOPED_TRACE(names[i]);
        ++swept;
        fresh(join);
        std::vector<jvalue> arguments = whole();
        arguments[i].l = nullptr;
        const std::size_t before = standin13::calls().size();
        testing::internal::CaptureStderr();
        h13::callThroughJava(kelvoran, native, arguments);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        EXPECT_JAVA_EXCEPTION("java.lang.NullPointerException", (names[i] + " must not be null").c_str());
        const auto calls = standin13::calls();
        for (std::size_t k = before; k < calls.size(); ++k) ADD_FAILURE() << "the RTI was asked " << calls[k].service;
        // Nothing changed: the arguments whole reach the service.
        const sweep::QuietStderr quiet;
        h13::callThroughJava(kelvoran, native, whole());
        kt::takeException();
        EXPECT_GT(standin13::calls().size(), calls.size()) << "the native with every argument reached nothing";
        if (join) {
            EXPECT_NE(standin13::federateAmbassador(), nullptr) << "the join after the refused one did not happen";
        }
    }
    EXPECT_GT(swept, 0);
}

std::vector<std::string> nativesWithReferences() {
    std::vector<std::string> names;
    const auto natives = exportedNatives();
    if (natives.count("joinFederationExecution") == 0) return names;
    for (const auto& exported : natives) {
        const h13::Native& native = exported.second;
        // registerObjectInstance's one reference, the name, may be null.
        if (native.name == "initInstance" || native.name == "connect" || native.name == "tick" ||
            native.name == "registerObjectInstance") {
            continue;
        }
        const bool references = std::any_of(native.parameters.begin(), native.parameters.end(),
                                            [](const std::string& type) { return type[0] == 'L' || type[0] == '['; });
        if (references) names.push_back(native.name);
    }
    return names;
}

INSTANTIATE_TEST_SUITE_P(EveryNative, NullArgument, ::testing::ValuesIn(nativesWithReferences()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(NullArgument);

// The copies that the natives make of Java strings, byte arrays and int
// arrays (GetStringRegion, GetByteArrayRegion, GetIntArrayRegion) take each
// string or array whole: from its start, of its own length. The library
// checks nothing after a region copy, which holds only so; every native with
// a string or array parameter is run with the arguments that reach its
// service and with each string or array argument empty and longer than the
// stack buffers (see bed/copy_runs.h); a null time or federate list is
// replaced too, which selects the other form of the service.
class Copies : public JoinedAdapter, public ::testing::WithParamInterface<std::string> {
protected:
    void prepare() { fresh(GetParam() == "joinFederationExecution"); }
};

TEST_P(Copies, EveryCopyTakesTheWholeStringOrArray) {
    const h13::Native native = exportedNatives().at(GetParam());
    kt::expectEveryCopyWhole(
        native.signature, [&] { prepare(); }, [&] { return argumentsOf(native); },
        [&](const std::vector<jvalue>& arguments) { h13::callThroughJava(kelvoran, native, arguments); });
}

std::vector<std::string> copyingNatives() {
    std::vector<std::string> names;
    const auto natives = exportedNatives();
    for (const std::string& name : nativesWithAService()) {
        const std::string& signature = natives.at(name).signature;
        if (signature.find_first_of("L[") < signature.find(')')) names.push_back(name);
    }
    return names;
}

INSTANTIATE_TEST_SUITE_P(EveryNative, Copies, ::testing::ValuesIn(copyingNatives()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(Copies);

TEST(SweepTable, DescribesEveryParameterOfEveryNative) {
    for (const h13::Native& native : h13::allNatives()) {
        const auto row = kinds().find(native.name);
        if (row == kinds().end()) {
            EXPECT_TRUE(native.parameters.empty() || native.name == "tick") << native.name << " has no row";
        } else {
            EXPECT_EQ(row->second.size(), native.parameters.size()) << native.name;
        }
    }
}

// Connected, not joined: every service native of a joined federate raises
// the RTI's refusal; none reaches a federate ambassador that does not exist.
class BeforeJoin : public JoinedAdapter, public ::testing::WithParamInterface<std::string> {};

TEST_P(BeforeJoin, NativeAnswersWithoutAJoin) {
    const h13::Native native = exportedNatives().at(GetParam());
    const sweep::QuietStderr quiet;
    h13::callThroughJava(kelvoran, native, argumentsOf(native));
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
    for (const auto& exported : exportedNatives()) {
        if (kinds().count(exported.first) != 0 || exported.first.find("federate") == 0) {
            if (exported.first.rfind("get", 0) != 0) names.push_back(exported.first);
        }
    }
    return names;
}

INSTANTIATE_TEST_SUITE_P(EveryServiceNative, BeforeJoin, ::testing::ValuesIn(serviceNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(BeforeJoin);

}  // namespace
