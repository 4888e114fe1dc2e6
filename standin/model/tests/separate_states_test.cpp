// Two stand-in libraries in one process, as a JVM that loads two adapters
// has them: each keeps a federation model of its own, and neither binds to
// the other's copy of the model's code, though both link it.
#include "sides.h"

#include <gtest/gtest.h>

namespace
{
class SeparateStates : public testing::Test
{
protected:
    void SetUp() override
    {
        evolved::start();
        dlc::start();  // creates its own "Fed": the name is not taken there
    }
};
}

TEST_F(SeparateStates, EachLibraryNumbersItsOwnAmbassadors) {
    EXPECT_EQ(evolved::ambassadors(), 1);
    EXPECT_EQ(dlc::ambassadors(), 1);
    evolved::reset();
    EXPECT_EQ(evolved::ambassadors(), 0);
    EXPECT_EQ(dlc::ambassadors(), 1);
}

TEST_F(SeparateStates, EachLibraryHasItsOwnDictionary) {
    evolved::defineObjectClass(L"HLAobjectRoot.Plane");
    EXPECT_TRUE(evolved::knowsObjectClass(L"Plane"));
    EXPECT_FALSE(dlc::knowsObjectClass(L"Plane"));
    EXPECT_TRUE(dlc::knowsObjectClass(L"Car"));
}

TEST_F(SeparateStates, CallbacksReachTheFederateAmbassadorOfTheirOwnInterface) {
    evolved::queueCallback();
    dlc::queueCallback();
    dlc::queueCallback();
    EXPECT_EQ(evolved::pendingCallbacks(), 1);
    EXPECT_EQ(dlc::pendingCallbacks(), 2);
    EXPECT_EQ(dlc::deliveredToOwnFederateAmbassador(), 2);
    EXPECT_EQ(evolved::pendingCallbacks(), 1);
    EXPECT_EQ(evolved::deliveredToOwnFederateAmbassador(), 1);
}
