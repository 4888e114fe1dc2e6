// The bad-input sweep: every native, each reference argument in turn empty or
// malformed, on a connected and joined adapter. Each call must leave the JVM
// sound (the fixture fails on any JNI warning), raise one Java exception where
// the input cannot be used, and call no RTI service after the conversion that
// failed. Null arguments, missing state and missing connections are swept by
// policies_test.cpp over the same table.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "fixture.h"
#include "natives.h"
#include "sweep.h"

namespace {

using sweep::Variant;

std::vector<Variant> variantsOf(char kind) {
    // Each value is made as an object and handed over as a reference.
    auto o = [](std::function<jobject()> make) { return [make] { return sweep::ref(make()); }; };
    switch (kind) {
        case 'h':
        case 'H':  // handle bytes, or an array of them
            if (kind == 'H') {
                return {{"empty handle list", o([] { return kt::byteArrays({}); }), false},
                        {"undecodable handle in the list", o([] { return kt::byteArrays({{1, 2, 3}}); }), true},
                        {"null handle in the list",
                         o([] {
                             jobjectArray list = kt::byteArrays({{}, {}});
                             kt::env()->SetObjectArrayElement(list, 1, nullptr);
                             kt::env()->SetObjectArrayElement(list, 0, nullptr);
                             return static_cast<jobject>(list);
                         }),
                         true}};
            }
            return {{"empty handle", o([] { return kt::bytes({}); }), true},
                    {"undecodable handle", o([] { return kt::bytes({1, 2, 3}); }), true},
                    {"handle of another kind",
                     o([] { return handleArg(standin1516e::parameterHandle(1).encode()); }), true}};
        case 't':
        case 'i':  // a time or an interval
            return {{"empty time", o([] { return kt::bytes({}); }), true},
                    {"time of the wrong length", o([] { return kt::bytes({0x10, 1, 2}); }), true},
                    {"not a number", o([] { return kt::bytes({0x7f, 0xf8, 0, 0, 0, 0, 0, 0}); }), true}};
        case 'n':
        case 'p':  // attribute or parameter names
            return {{"no names", o([] { return kt::strings({}); }), false},
                    {"unknown name", o([] { return kt::strings({"NoSuchName"}); }), true},
                    {"null name after a good one",
                     o([kind] { return kt::strings({kind == 'n' ? "Speed" : "Text", nullptr}); }), true}};
        case 'a':  // one attribute name
            return {{"unknown attribute name", o([] { return kt::str("NoSuchName"); }), true},
                    {"empty attribute name", o([] { return kt::str(""); }), true}};
        case 'v':  // values, one per name
            return {{"fewer values than names", o([] { return kt::byteArrays({}); }), true},
                    {"null value",
                     o([] {
                         jobjectArray values = kt::byteArrays({{1}});
                         kt::env()->SetObjectArrayElement(values, 0, nullptr);
                         return static_cast<jobject>(values);
                     }),
                     true}};
        case 'm':  // module paths
            return {{"no modules", o([] { return kt::strings({}); }), false},
                    {"null module", o([] { return kt::strings({"a.xml", nullptr}); }), true}};
        case 's':
            return {{"empty string", o([] { return kt::str(""); }), false},
                    {"non-ASCII string", o([] { return kt::str16(u"\u00e9\u20ac\u0000"); }), false}};
        case 'g':
            return {{"empty tag", o([] { return kt::bytes({}); }), false}};
        default:
            return {};
    }
}

// The natives' letters, from the one table of serviceNatives.
const std::map<std::string, std::string>& kinds() {
    static const std::map<std::string, std::string> table = [] {
        std::map<std::string, std::string> rows;
        for (const NativeSpec& native : serviceNatives()) rows.emplace(native.name, native.kinds);
        return rows;
    }();
    return table;
}

// The letters of the table stand for every parameter.
std::vector<int> allPositions(const std::string& native) {
    std::vector<int> positions;
    const std::size_t count = referenceParameters(serviceNative(native).signature).size();
    for (std::size_t i = 0; i < count; ++i) positions.push_back(static_cast<int>(i));
    return positions;
}

std::vector<sweep::Case> sweepCases() { return sweep::cases(kinds(), allPositions, variantsOf); }

class Sweep : public AdapterTest, public ::testing::WithParamInterface<sweep::Case> {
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
};

TEST_P(Sweep, BadArgumentStopsTheNativeCleanly) {
    const sweep::Case& c = GetParam();
    const NativeSpec& native = serviceNative(c.native);
    // The service the native reaches with its ordinary arguments.
    prepare();
    callNative(kelvoran, native, native.arguments());
    kt::takeException();
    const auto ordinary = standin1516e::calls();
    ASSERT_FALSE(ordinary.empty());
    const std::string service = ordinary.back().service;

    prepare();
    std::vector<jvalue> arguments = native.arguments();
    arguments[static_cast<std::size_t>(c.parameter)] = c.variant.value();
    callNative(kelvoran, native, arguments);
    std::optional<kt::Thrown> thrown = kt::takeException();
    if (c.variant.mustRaise) {
        ASSERT_TRUE(thrown.has_value()) << "no Java exception";
        // Strictly an exception class of the API: this library raises no
        // NullPointerException for a malformed argument.
        EXPECT_TRUE(thrown->className.rfind("krelvo.orvane.api.exceptions.", 0) == 0) << thrown->className;
        const auto calls = standin1516e::calls();
        for (const auto& call : calls) EXPECT_NE(call.service, service) << "the RTI was called after the failure";
    }
}

INSTANTIATE_TEST_SUITE_P(EveryNative, Sweep, ::testing::ValuesIn(sweepCases()), sweep::caseName);

}  // namespace

namespace {

TEST(SweepTable, DescribesEveryParameterOfEveryNative) {
    for (const NativeSpec& native : serviceNatives()) {
        EXPECT_EQ(std::string(native.kinds).size(), referenceParameters(native.signature).size()) << native.name;
    }
}

}  // namespace
