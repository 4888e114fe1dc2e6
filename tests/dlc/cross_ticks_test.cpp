// Two DLC adapters whose callbacks, each on its own ticking thread, tick
// each other (bed/cross_ticks.h): the tick that closes the cycle of turns is
// refused with RTIinternalError naming it, and every reflection arrives.

#include <standin1516/Control.h>

#include "cross_ticks.h"
#include "fixture.h"

namespace {

using CrossTicksDlc = DlcTest;

TEST_F(CrossTicksDlc, TheTickThatClosesACycleIsRefusedAndNothingIsLost) {
    kt::expectCrossTicksRefusedOnce({"RTIinternalError", "", "turn", "tick"}, "kelvoran/test/dlc/CrossTicks",
                                    "(Ljava/lang/String;Ljava/lang/String;IJ)[Ljava/lang/String;",
                                    kt::str("Crossing"), kt::str("fom.xml"), jint{kt::kCrossUpdates},
                                    jlong{kt::kCrossSeconds});
    EXPECT_EQ(standin1516::leftovers(), "");
}

}  // namespace
