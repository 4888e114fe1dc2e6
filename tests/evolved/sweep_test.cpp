// The bad-input sweep: every native, each reference argument in turn empty or
// malformed, on a connected and joined adapter. Each call must leave the JVM
// sound (the fixture fails on any JNI warning), raise one Java exception where
// the input cannot be used, and call no RTI service after the conversion that
// failed. Null arguments, missing state and missing connections are swept by
// policies_test.cpp over the same table.

#include <functional>

#include "fixture.h"
#include "natives.h"

namespace {

// One replacement for an argument of some kind.
struct Variant {
    const char* what;
    std::function<jobject()> value;
    bool mustRaise;  // false: the input is valid as such (an empty name, tag or list)
};

std::vector<Variant> variantsOf(char kind) {
    switch (kind) {
        case 'h':
        case 'H':  // handle bytes, or an array of them
            if (kind == 'H') {
                return {{"empty handle list", [] { return kt::byteArrays({}); }, false},
                        {"undecodable handle in the list", [] { return kt::byteArrays({{1, 2, 3}}); }, true},
                        {"null handle in the list",
                         [] {
                             jobjectArray list = kt::byteArrays({{}, {}});
                             kt::env()->SetObjectArrayElement(list, 1, nullptr);
                             kt::env()->SetObjectArrayElement(list, 0, nullptr);
                             return list;
                         },
                         true}};
            }
            return {{"empty handle", [] { return kt::bytes({}); }, true},
                    {"undecodable handle", [] { return kt::bytes({1, 2, 3}); }, true},
                    {"handle of another kind", [] { return handleArg(standin1516e::parameterHandle(1).encode()); }, true}};
        case 't':
        case 'i':  // a time or an interval
            return {{"empty time", [] { return kt::bytes({}); }, true},
                    {"time of the wrong length", [] { return kt::bytes({0x10, 1, 2}); }, true},
                    {"interval where a time belongs or the reverse",
                     [kind] {
                         return kind == 't' ? kt::bytes(standin1516e::intervalBytes(1.0))
                                            : kt::bytes(standin1516e::timeBytes(1.0));
                     },
                     true}};
        case 'n':
        case 'p':  // attribute or parameter names
            return {{"no names", [] { return kt::strings({}); }, false},
                    {"unknown name", [] { return kt::strings({"NoSuchName"}); }, true},
                    {"null name after a good one",
                     [kind] { return kt::strings({kind == 'n' ? "Speed" : "Text", nullptr}); }, true}};
        case 'a':  // one attribute name
            return {{"unknown attribute name", [] { return kt::str("NoSuchName"); }, true},
                    {"empty attribute name", [] { return kt::str(""); }, true}};
        case 'v':  // values, one per name
            return {{"fewer values than names", [] { return kt::byteArrays({}); }, true},
                    {"null value",
                     [] {
                         jobjectArray values = kt::byteArrays({{1}});
                         kt::env()->SetObjectArrayElement(values, 0, nullptr);
                         return values;
                     },
                     true}};
        case 'm':  // module paths
            return {{"no modules", [] { return kt::strings({}); }, false},
                    {"null module", [] { return kt::strings({"a.xml", nullptr}); }, true}};
        case 's':
            return {{"empty string", [] { return kt::str(""); }, false},
                    {"non-ASCII string", [] { return kt::str16(u"\u00e9\u20ac\u0000"); }, false}};
        case 'g':
            return {{"empty tag", [] { return kt::bytes({}); }, false}};
        default:
            return {};
    }
}

struct SweepCase {
    NativeSpec native;
    int parameter;
    Variant variant;
};

void PrintTo(const SweepCase& c, std::ostream* out) {
    *out << c.native.name << " parameter " << c.parameter << ": " << c.variant.what;
}

std::vector<SweepCase> sweepCases() {
    std::vector<SweepCase> cases;
    for (const NativeSpec& native : serviceNatives()) {
        const std::string kinds = native.kinds;
        for (std::size_t i = 0; i < kinds.size(); ++i) {
            for (const Variant& variant : variantsOf(kinds[i])) {
                cases.push_back({native, static_cast<int>(i), variant});
            }
        }
    }
    return cases;
}

std::string caseName(const ::testing::TestParamInfo<SweepCase>& info) {
    std::string name = std::string(info.param.native.name) + "_" + std::to_string(info.param.parameter) + "_";
    for (const char* p = info.param.variant.what; *p != '\0'; ++p) name += std::isalnum(*p) ? *p : '_';
    return name;
}

class Sweep : public AdapterTest, public ::testing::WithParamInterface<SweepCase> {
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
    const SweepCase& c = GetParam();
    // The service the native reaches with its ordinary arguments.
    prepare();
    callNative(kelvoran, c.native, c.native.arguments());
    kt::takeException();
    const auto ordinary = standin1516e::calls();
    ASSERT_FALSE(ordinary.empty());
    const std::string service = ordinary.back().service;

    prepare();
    std::vector<jvalue> arguments = c.native.arguments();
    arguments[static_cast<std::size_t>(c.parameter)].l = c.variant.value();
    callNative(kelvoran, c.native, arguments);
    std::optional<kt::Thrown> thrown = kt::takeException();
    if (c.variant.mustRaise) {
        ASSERT_TRUE(thrown.has_value()) << "no Java exception";
        EXPECT_TRUE(thrown->className.rfind("krelvo.orvane.api.exceptions.", 0) == 0) << thrown->className;
        const auto calls = standin1516e::calls();
        for (const auto& call : calls) EXPECT_NE(call.service, service) << "the RTI was called after the failure";
    }
}

INSTANTIATE_TEST_SUITE_P(EveryNative, Sweep, ::testing::ValuesIn(sweepCases()), caseName);

}  // namespace

namespace {

TEST(SweepTable, DescribesEveryParameterOfEveryNative) {
    for (const NativeSpec& native : serviceNatives()) {
        EXPECT_EQ(std::string(native.kinds).size(), referenceParameters(native.signature).size()) << native.name;
    }
}

}  // namespace
