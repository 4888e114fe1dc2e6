#include <gtest/gtest.h>

#include "jvm.h"

namespace {

// Many cases run in one process, one after another: each starts on a reset
// stand-in RTI, whatever the case before it left there.
class ResetStandinBeforeEachCase : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { kt::kAdapter.resetStandin(); }
};

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new ResetStandinBeforeEachCase);
    return RUN_ALL_TESTS();
}
