// Two HLA Evolved adapters whose callbacks, each on its own ticking thread,
// call each other (bed/cross_ticks.h), a row per call that waits for the
// adapter's turn: the call that closes the cycle of turns is refused with
// RTIinternalError naming it, the other goes on to its own outcome (each
// leaves both federates joined), and every reflection arrives.

#include <standin1516e/Control.h>

#include "cross_ticks.h"
#include "fixture.h"

namespace {

const kt::CrossCall kCalls[] = {
    {"tick", true, "returned"},
    {"initInstance", true, "AlreadyConnected: The adapter is connected: disconnect it before initInstance"},
    {"connect", true, "AlreadyConnected: The adapter is connected already: disconnect it first"},
    {"disconnect", true, "FederateIsExecutionMember: the federate is still joined to Crossing"},
    {"createFederationExecution", true, "FederationExecutionAlreadyExists: the federation execution Crossing exists already"},
    {"destroyFederationExecution", true, "FederatesCurrentlyJoined: federates are joined to Crossing"},
    {"joinFederationExecution", true, "FederateAlreadyExecutionMember: the federate has joined Crossing already"},
    {"resignFederationExecution", true, "RTIinternalError: InvalidResignAction: no resign action 7"},
};

class CrossTicksEvolved : public AdapterTest, public ::testing::WithParamInterface<kt::CrossCall> {};

TEST_P(CrossTicksEvolved, CallbacksCallEachOther) {
    kt::expectCrossCalls(
        {"RTIinternalError", "", "turn", "tick"}, GetParam(), "kelvoran/test/CrossTicks",
        "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;IJ)"
        "[Ljava/lang/String;",
        kt::str(""), kt::str("Crossing"), kt::str("fom.xml"), kt::str(""), kt::str(GetParam().call),
        jint{kt::kCrossUpdates}, jlong{kt::kCrossSeconds});
    EXPECT_EQ(standin1516e::leftovers(), "");
}

INSTANTIATE_TEST_SUITE_P(Calls, CrossTicksEvolved, ::testing::ValuesIn(kCalls), kt::crossCallName);

}  // namespace
