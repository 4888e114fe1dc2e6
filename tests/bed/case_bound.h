// The bound on a case: a case still running after it ends its process,
// named, so that a wait that never ends cannot hold a shard until CTest's
// limit with no case failed by name (tests/shard.sh names the case the
// process ended in and runs the rest). The test bed's main and the runner's
// stub program (tests/runner/stub.cpp) append it to GoogleTest's listeners.
#pragma once

#include <chrono>
#include <string>

#include <gtest/gtest.h>

namespace kt {

// The process ends at once (std::_Exit) with "==> HUNG: <case> still running
// after N s: the process ends": threads left waiting, the VM's destruction
// and static destructors could hang as the case did. The bound, 120 s, is far
// above any case's own bounds and time (a case takes at most a few seconds,
// in the sanitizer build too), so that a case that fails at its own bound
// still fails by itself; KELVORAN_CASE_BOUND (seconds) sets another (the
// bound's own tests; shard.sh, for the cases it runs after one hung).
class CaseBound : public ::testing::EmptyTestEventListener {
public:
    CaseBound();

private:
    struct State;

    void OnTestStart(const ::testing::TestInfo& info) override;
    void OnTestEnd(const ::testing::TestInfo&) override;

    State* state_;  // never freed: the watching thread outlives the listeners
};

}  // namespace kt
