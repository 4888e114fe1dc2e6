// Two HLA Evolved adapters whose callbacks, each on its own ticking thread, tick
// each other (bed/cross_ticks.h): the tick that closes the cycle of turns is
// refused with RTIinternalError naming it, and every reflection arrives.

#include <standin1516e/Control.h>

#include "cross_ticks.h"
#include "fixture.h"

namespace {

using CrossTicksEvolved = AdapterTest;

TEST_F(CrossTicksEvolved, TheTickThatClosesACycleIsRefusedAndNothingIsLost) {
    kt::expectCrossTicksRefusedOnce(
        {"RTIinternalError", "", "turn", "tick"}, "kelvoran/test/CrossTicks",
        "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;IJ)[Ljava/lang/String;",
        kt::str(""), kt::str("Crossing"), kt::str("fom.xml"), kt::str(""), jint{kt::kCrossUpdates},
        jlong{kt::kCrossSeconds});
    EXPECT_EQ(standin1516e::leftovers(), "");
}

}  // namespace
