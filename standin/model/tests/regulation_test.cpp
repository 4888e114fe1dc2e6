// A time-regulation request completes as in a distributed RTI: its
// timeRegulationEnabled reaches the requester only after every other
// federate joined at the request has ticked since (or left); alone in the
// federation, at the requester's next tick. Until then a time advance is
// refused.
#include "federate_steps.h"

#include <model/Control.h>

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace
{
using namespace steps;

// The requester is the first federate; the others are there to tick, to
// resign or to join late.
using Federates = std::array<Federate, 3>;

struct Row
{
    const char* what;
    int joined;  // federates that join before the steps, the requester first
    std::function<void(Federates&)> steps;
    bool enabled;  // whether the requester's tick after the steps delivers timeRegulationEnabled
};

TEST(ModelTimeRegulation, CompletesOnceEveryOtherFederateTicked)
{
    const auto request = [](Federates& f) { f[0].enableTimeRegulation(1.0); };
    const std::vector<Row> rows = {
        {"alone in the federation", 1, request, true},
        {"another federate that has not ticked", 2,
         [&](Federates& f) {
             request(f);
             f[0].tick();
         },
         false},
        {"the other federate ticked since the request", 2,
         [&](Federates& f) {
             request(f);
             f[1].tick();
         },
         true},
        {"the other federate ticked only before the request", 2,
         [&](Federates& f) {
             f[1].tick();
             request(f);
         },
         false},
        {"one of two others ticked", 3,
         [&](Federates& f) {
             request(f);
             f[2].tick();
         },
         false},
        {"both others ticked", 3,
         [&](Federates& f) {
             request(f);
             f[2].tick();
             f[1].tick();
         },
         true},
        {"the one that did not tick resigned", 3,
         [&](Federates& f) {
             request(f);
             f[1].tick();
             f[2].resign();
         },
         true},
        {"a federate that joined after the request is not waited for", 2,
         [&](Federates& f) {
             request(f);
             f[2].joinCreated();
             f[1].tick();
         },
         true},
    };
    for (Row const& row : rows)
    {
        SCOPED_TRACE(row.what);
        standin::model::reset();
        {
            Federates federates;
            federates[0].join();
            for (int i = 1; i < row.joined; ++i)
                federates[i].joinCreated();
            row.steps(federates);
            const std::vector<std::string> delivered = federates[0].tick();
            EXPECT_EQ(delivered, row.enabled ? std::vector<std::string>{"timeRegulationEnabled"}
                                             : std::vector<std::string>{});
        }
    }
    standin::model::reset();
}

// While the request waits for the other federate, a time advance is refused;
// once that federate ticked and the requester received the callback, it is
// taken.
TEST(ModelTimeRegulation, NoTimeAdvanceWhileTheRequestWaits)
{
    standin::model::reset();
    {
        Federates federates;
        federates[0].join();
        federates[1].joinCreated();
        federates[0].enableTimeRegulation(1.0);
        federates[0].tick();
        try
        {
            federates[0].timeAdvanceRequest(2.0);
            ADD_FAILURE() << "a time advance was taken while regulation was pending";
        }
        catch (standin::model::Refused const& refused)
        {
            EXPECT_EQ(refused.exception, "RequestForTimeRegulationPending");
        }
        federates[1].tick();
        EXPECT_EQ(federates[0].tick(), std::vector<std::string>{"timeRegulationEnabled"});
        federates[0].timeAdvanceRequest(2.0);
        EXPECT_EQ(federates[0].tick(), std::vector<std::string>{"timeAdvanceGrant"});
    }
    standin::model::reset();
}
}
