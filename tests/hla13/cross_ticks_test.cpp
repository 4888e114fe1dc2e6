// Two HLA 1.3 adapters whose callbacks, each on its own ticking thread, call
// each other (bed/cross_ticks.h). tick: each thread's tick of the other
// adapter gets a reflection that waits for the other thread's callback; the
// tick that closes that cycle of delivery turns is refused with
// "ConcurrentAccessAttempted: ..." naming it, and its reflection, left to
// the next tick, arrives too. initInstance takes no turn, so neither waits:
// each is refused only for the federate joined through the other adapter.
// No other call can close a cycle: the lock on RTI calls is never held while
// Java runs.

#include <standin13/Control.h>

#include "cross_ticks.h"
#include "fixture.h"

namespace {

const kt::CrossCall kCalls[] = {
    {"tick", true, "returned"},
    {"initInstance", false,
     "FederateAlreadyExecutionMember: The adapter's federate is joined: resign it before initInstance"},
};

class CrossTicksHla13 : public Hla13Test, public ::testing::WithParamInterface<kt::CrossCall> {};

TEST_P(CrossTicksHla13, CallbacksCallEachOther) {
    kt::expectCrossCalls({"RTIinternalError", "ConcurrentAccessAttempted: ", "delivery turn", "a callback of tick"},
                         GetParam(), "kelvoran/test/hla13/CrossTicks",
                         "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;IJ)[Ljava/lang/String;",
                         kt::str("Crossing"), kt::str("test.fed"), kt::str(GetParam().call), jint{kt::kCrossUpdates},
                         jlong{kt::kCrossSeconds});
    EXPECT_EQ(standin13::leftovers(), "");
}

INSTANTIATE_TEST_SUITE_P(Calls, CrossTicksHla13, ::testing::ValuesIn(kCalls), kt::crossCallName);

}  // namespace
