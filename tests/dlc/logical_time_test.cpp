// The library's logical-time conversion against the stand-in's time
// implementation and call log: a factory of the default type per time, the
// time decoded from the bytes a time's encode() gives, and the factory kept
// until the time is gone.

#include <gtest/gtest.h>

#include <standin1516/Control.h>

#include "logical_time.h"

namespace {

TEST(LogicalTime, DecodesTheBytesOfATimeThroughADefaultFactory) {
    standin1516::reset();
    for (const double value : {0.0, 0.1, 30.0, -2.5}) {
        SCOPED_TRACE(value);
        const LogicalTimeHolder holder = decodeLogicalTime(standin1516::data(standin1516::timeBytes(value)));
        ASSERT_TRUE(holder.time);
        EXPECT_EQ(standin1516::timeValue(*holder.time), value);
    }
    const auto factories = standin1516::calls("makeLogicalTimeFactory");
    ASSERT_EQ(factories.size(), 4u);
    for (const auto& call : factories) EXPECT_EQ(call.args, std::vector<std::wstring>{L""});
    EXPECT_EQ(standin1516::calls("makeLogicalTime").size(), 4u);
}

TEST(LogicalTime, ReleasesFactoryAndTimeTogether) {
    const int factories = standin1516::liveFactories();
    const int times = standin1516::liveTimes();
    {
        const LogicalTimeHolder holder = createLogicalTime();
        EXPECT_EQ(standin1516::liveFactories(), factories + 1);
        EXPECT_EQ(standin1516::liveTimes(), times + 1);
    }
    EXPECT_EQ(standin1516::liveFactories(), factories);
    EXPECT_EQ(standin1516::liveTimes(), times);
}

// What the RTI raises passes to the native's clauses.
TEST(LogicalTime, BytesThatAreNoTimeRaiseTheRtisException) {
    EXPECT_THROW(decodeLogicalTime(standin1516::data({1, 2, 3})), rti1516::CouldNotDecode);
    standin1516::reset();
    standin1516::throwOn("makeLogicalTimeFactory", "RTIinternalError", L"no factory");
    EXPECT_THROW(createLogicalTime(), rti1516::RTIinternalError);
}

}  // namespace
