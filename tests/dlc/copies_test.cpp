// The copies that the natives make of Java strings (GetStringRegion) and byte
// arrays (GetByteArrayRegion) take each string or array whole: from its
// start, of its own length. The library checks nothing after a region copy,
// which holds only so; every native with a string or array parameter is run
// with the arguments that reach its service and with each string or array
// argument empty and longer than the stack buffers (see bed/copy_runs.h).

#include <string>
#include <vector>

#include "copy_runs.h"
#include "services.h"

namespace {

class Copies : public JoinedDlcTest, public ::testing::WithParamInterface<std::string> {
protected:
    // A fresh adapter, connected, whose federate has joined "Test" directly.
    void prepare() {
        standin1516::reset();
        kelvoran = kt::newKelvoran();
        kt::callVoid(kelvoran, "initInstance", "()V");
        join();
    }
};

TEST_P(Copies, EveryCopyTakesTheWholeStringOrArray) {
    const NativeSpec native = spec(GetParam());
    kt::expectEveryCopyWhole(
        native.signature, [&] { prepare(); }, [&] { return argumentsOf(GetParam()); },
        [&](const std::vector<jvalue>& arguments) { call(GetParam(), arguments); });
}

// The natives with a string or array parameter (connect, tick and the
// natives of numbers alone have none).
std::vector<std::string> copyingNatives() {
    std::vector<std::string> natives;
    for (const auto& native : JoinedDlcTestAccess::natives()) {
        if (std::string(native.second).find_first_of("L[") < std::string(native.second).find(')')) {
            natives.push_back(native.first);
        }
    }
    return natives;
}

INSTANTIATE_TEST_SUITE_P(Natives, Copies, ::testing::ValuesIn(copyingNatives()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
