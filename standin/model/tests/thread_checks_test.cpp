// The record that the 1516 stand-ins keep of calls their RTI ambassador
// cannot take from two threads at once (leftovers()): a life-cycle call
// beside another thread's evoke or service, two evokes at once, an evoke or
// a service beside a life-cycle call; services beside an evoke are no such
// calls. Each row
// drives the calls straight at the stand-in of each generation, the second
// entering while the first is inside (entering_beside.h).
#include "entering_beside.h"
#include "sides.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <tuple>

namespace
{
struct Side
{
    char const* name;
    void (*start)();
    bool (*enterBeside)(char const* inside, char const* entering);
    std::string (*leftovers)();
};

const Side kSides[] = {
    {"Evolved", evolved::start, evolved::enterBeside, evolved::leftovers},
    {"Dlc", dlc::start, dlc::enterBeside, dlc::leftovers},
};

struct Row
{
    char const* name;
    char const* inside;
    char const* entering;
    bool recorded;  // whether the ambassador cannot take `entering` beside `inside`
};

const Row kRows[] = {
    {"ALifeCycleCallBesideAnEvoke", "evokeMultipleCallbacks", "createFederationExecution", true},
    {"TwoEvokes", "evokeMultipleCallbacks", "evokeMultipleCallbacks", true},
    {"AnEvokeBesideALifeCycleCall", "createFederationExecution", "evokeMultipleCallbacks", true},
    {"AServiceBesideAnEvoke", "evokeMultipleCallbacks", "getObjectClassHandle", false},
    {"AnEvokeBesideAService", "getObjectClassHandle", "evokeMultipleCallbacks", false},
    {"AServiceBesideALifeCycleCall", "resignFederationExecution", "getObjectClassHandle", true},
    {"ALifeCycleCallBesideAService", "getObjectClassHandle", "resignFederationExecution", true},
    {"TwoLifeCycleCalls", "createFederationExecution", "resignFederationExecution", true},
    {"TwoServices", "getObjectClassHandle", "getObjectClassName", false},
};

void PrintTo(Side const& side, std::ostream* out)
{
    *out << side.name;
}

void PrintTo(Row const& row, std::ostream* out)
{
    *out << row.name;
}

class ThreadChecks : public testing::TestWithParam<std::tuple<Side, Row>>
{
};
}

TEST_P(ThreadChecks, ACallTheAmbassadorCannotTakeBesideAnotherIsRecorded) {
    const Side& side = std::get<0>(GetParam());
    const Row& row = std::get<1>(GetParam());
    side.start();
    ASSERT_EQ(side.leftovers(), "");
    ASSERT_TRUE(side.enterBeside(row.inside, row.entering)) << "the calls did not return";
    EXPECT_EQ(side.leftovers(), row.recorded ? beside::recorded(row.entering, row.inside) : "");
}

INSTANTIATE_TEST_SUITE_P(Rows, ThreadChecks, testing::Combine(testing::ValuesIn(kSides), testing::ValuesIn(kRows)),
                         [](const testing::TestParamInfo<std::tuple<Side, Row>>& info) {
                             return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });
