// The bed's listener (bed/main.cpp) fails a case that leaves a record in the
// stand-in, here of two evokes of one RTI ambassador at once, driven
// straight at the stand-in (entering_beside.h), though the case's own checks
// pass and it resets the stand-in. The case is expected to fail, so it is
// disabled in the shards; the CTest test DLC.LeftoversFailTheCase runs it
// alone and checks its failure and its reason (tests/runner/expect_failure.sh).
#include <memory>
#include <string>
#include <vector>

#include <RTI/RTI1516.h>

#include <gtest/gtest.h>

#include <standin1516/Control.h>

#include "entering_beside.h"

TEST(Leftovers, DISABLED_TwoEvokesAtOnceFailTheCase) {
    std::vector<std::wstring> arguments;
    const std::unique_ptr<rti1516::RTIambassador> rti =
        rti1516::RTIambassadorFactory().createRTIambassador(arguments);
    auto evoke = [&] { rti->evokeMultipleCallbacks(0.0, 0.0); };
    ASSERT_TRUE(beside::enterBeside(standin1516::whileInside, "evokeMultipleCallbacks", evoke, evoke));
    EXPECT_EQ(standin1516::leftovers(), beside::recorded("evokeMultipleCallbacks", "evokeMultipleCallbacks"));
    standin1516::reset();
}
