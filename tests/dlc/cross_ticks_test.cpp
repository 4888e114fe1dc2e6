// Two DLC adapters whose callbacks, each on its own ticking thread, call
// each other (bed/cross_ticks.h), a row per call that waits for the
// adapter's turn: the call that closes the cycle of turns is refused with
// RTIinternalError naming it, the other goes on to its own outcome (each
// leaves both federates joined), and every reflection arrives.

#include <standin1516/Control.h>

#include "cross_ticks.h"
#include "fixture.h"

namespace {

const kt::CrossCall kCalls[] = {
    {"tick", true, "returned"},
    {"initInstance", true,
     "FederateAlreadyExecutionMember: The adapter's federate is joined: resign it before initInstance"},
    {"connect", true, "FederateAlreadyExecutionMember: The adapter's federate is joined: resign it before connect"},
    {"createFederationExecution", true, "FederationExecutionAlreadyExists: the federation execution Crossing exists already"},
    {"destroyFederationExecution", true, "FederatesCurrentlyJoined: federates are joined to Crossing"},
    {"joinFederationExecution", true,
     "FederateAlreadyExecutionMember: The adapter's federate is joined: resign it before joining again"},
    {"resignFederationExecution", true, "RTIinternalError: InvalidResignAction: no resign action 7"},
};

class CrossTicksDlc : public DlcTest, public ::testing::WithParamInterface<kt::CrossCall> {};

TEST_P(CrossTicksDlc, CallbacksCallEachOther) {
    kt::expectCrossCalls({"RTIinternalError", "", "turn", "tick"}, GetParam(), "kelvoran/test/dlc/CrossTicks",
                         "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;IJ)[Ljava/lang/String;",
                         kt::str("Crossing"), kt::str("fom.xml"), kt::str(GetParam().call), jint{kt::kCrossUpdates},
                         jlong{kt::kCrossSeconds});
    EXPECT_EQ(standin1516::leftovers(), "");
}

INSTANTIATE_TEST_SUITE_P(Calls, CrossTicksDlc, ::testing::ValuesIn(kCalls), kt::crossCallName);

}  // namespace
