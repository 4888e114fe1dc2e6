#include <string>

#include <gtest/gtest.h>

#include "case_bound.h"
#include "jvm.h"

namespace {

// Many cases run in one process, one after another: each starts on a stand-in
// RTI started afresh, whatever the case before it left there, and each fails
// if it left anything in it, whatever reset it there since (fixtures and cases
// may reset it; the stand-in keeps what a reset dropped until the next case
// starts). The check runs here, for every case of every fixture, before
// GoogleTest's printer gives the case its verdict.
class StandinLeftovers : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { kt::kAdapter.resetStandin(); }
    void OnTestEnd(const ::testing::TestInfo&) override {
        const std::string left = kt::kAdapter.standinLeftovers();
        if (!left.empty()) ADD_FAILURE() << "the case left this in the stand-in RTI (a reset does not clear it): " << left;
    }
};

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Appended after GoogleTest's printer, whose OnTestEnd GoogleTest calls
    // after this one's (the end of a case goes to the listeners in reverse).
    ::testing::UnitTest::GetInstance()->listeners().Append(new StandinLeftovers);
    ::testing::UnitTest::GetInstance()->listeners().Append(new kt::CaseBound);
    return RUN_ALL_TESTS();
}
