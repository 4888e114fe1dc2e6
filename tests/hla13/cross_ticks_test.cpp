// Two HLA 1.3 adapters whose callbacks, each on its own ticking thread, tick
// each other (bed/cross_ticks.h): each thread's tick of the other adapter
// gets a reflection that waits for the other thread's callback; the tick
// that closes that cycle of delivery turns is refused with
// "ConcurrentAccessAttempted: ..." naming it, and its reflection, left to
// the next tick, arrives too.

#include <standin13/Control.h>

#include "cross_ticks.h"
#include "fixture.h"

namespace {

using CrossTicksHla13 = Hla13Test;

TEST_F(CrossTicksHla13, TheTickThatClosesACycleIsRefusedAndNothingIsLost) {
    kt::expectCrossTicksRefusedOnce({"RTIinternalError", "ConcurrentAccessAttempted: ", "delivery turn",
                                     "a callback of tick"},
                                    "kelvoran/test/hla13/CrossTicks",
                                    "(Ljava/lang/String;Ljava/lang/String;IJ)[Ljava/lang/String;",
                                    kt::str("Crossing"), kt::str("test.fed"), jint{kt::kCrossUpdates},
                                    jlong{kt::kCrossSeconds});
    EXPECT_EQ(standin13::leftovers(), "");
}

}  // namespace
