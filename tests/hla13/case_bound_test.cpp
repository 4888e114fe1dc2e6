// The bed's bound on a case (bed/main.cpp): a case whose wait never ends
// ends its process, named, instead of holding its shard. The case never ends,
// so it is disabled in the shards; the CTest test HLA13.AHungCaseEndsItsProcess
// runs it alone under a short bound (tests/runner/expect_hung.sh).
#include <future>

#include <gtest/gtest.h>

TEST(CaseBound, DISABLED_AWaitThatNeverEnds) {
    std::promise<void> never;
    never.get_future().wait();
}
