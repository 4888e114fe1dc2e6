// The copies that the natives make of Java strings (GetStringRegion) and byte
// arrays (GetByteArrayRegion) take each string or array whole: from its
// start, of its own length. The library checks nothing after a region copy,
// which holds only so; every native that copies is run with its ordinary
// arguments and with each string or array argument empty and longer than
// the stack buffers (see bed/copy_runs.h).

#include <string>
#include <vector>

#include "copy_runs.h"
#include "fixture.h"
#include "natives.h"

namespace {

const char* const kConnectSig = "(Ljava/lang/Object;[Ljava/lang/String;Ljava/lang/String;)V";

std::string nameOf(const ::testing::TestParamInfo<NativeSpec>& info) { return info.param.name; }

class Copies : public AdapterTest, public ::testing::WithParamInterface<NativeSpec> {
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

TEST_P(Copies, EveryCopyTakesTheWholeStringOrArray) {
    const NativeSpec& native = GetParam();
    kt::expectEveryCopyWhole(
        native.signature, [&] { prepare(); }, native.arguments,
        [&](const std::vector<jvalue>& arguments) { callNative(kelvoran, native, arguments); });
}

// The natives with an argument to copy: any but a number or a boolean.
std::vector<NativeSpec> copyingNatives() {
    std::vector<NativeSpec> natives;
    for (const NativeSpec& native : serviceNatives()) {
        if (std::string(native.kinds).find_first_not_of('-') != std::string::npos) natives.push_back(native);
    }
    return natives;
}

INSTANTIATE_TEST_SUITE_P(Natives, Copies, ::testing::ValuesIn(copyingNatives()), nameOf);

using ConnectCopies = AdapterTest;

// connect copies its two argument strings and its designator, each whole,
// whatever their lengths.
TEST_F(ConnectCopies, EveryCopyTakesTheWholeString) {
    const NativeSpec connect{"connect", kConnectSig, [this] {
                                 return std::vector<jvalue>{objectArg(recorder), objectArg(kt::strings({"a", "b"})),
                                                            objectArg(kt::str("designator"))};
                             }};
    const std::vector<kt::CopyRun> runs = kt::expectEveryCopyWhole(
        kConnectSig,
        [&] {
            standin1516e::reset();
            kelvoran = kt::newKelvoran();
            kt::callVoid(kelvoran, "initInstance", "()V");
        },
        connect.arguments, [&](const std::vector<jvalue>& arguments) { callNative(kelvoran, connect, arguments); });
    EXPECT_EQ(runs.size(), 5u + 2 * kt::edgeUnits().size())
        << "the ordinary arguments, then the strings and the designator empty, long and at each edge length";
    for (const kt::CopyRun& run : runs) {
        SCOPED_TRACE(run.what);
        EXPECT_EQ(run.strings, 3);
        EXPECT_EQ(run.byteArrays, 0);
    }
}

}  // namespace
