// A stub test program for the runner's own test (shard_test.sh): six cases,
// Stub.A to Stub.F, whose behaviour KELVORAN_STUB_MODE picks:
//   pass         every case passes
//   fail         Stub.E fails
//   crash        Stub.B aborts the process
//   crash-after  Stub.F aborts the process when another case ran before it
//                in the same process, and passes alone
//   other-cases  every case passes, and the process runs every case
//                whatever its filter asks
//   hang         Stub.B, Stub.C, Stub.D and Stub.E never end; the bed's
//                bound on a case (case_bound.h) ends their process
#include <cstdlib>
#include <future>
#include <string>

#include <gtest/gtest.h>

#include "case_bound.h"

namespace {

bool anotherCaseRan = false;

std::string mode() {
    const char* value = std::getenv("KELVORAN_STUB_MODE");
    return value != nullptr ? value : "pass";
}

void runCase(const char* name) {
    const std::string m = mode();
    const std::string self = name;
    if (m == "fail" && self == "E") ADD_FAILURE() << "Stub.E fails in mode fail";
    if (m == "crash" && self == "B") std::abort();
    if (m == "crash-after" && self == "F" && anotherCaseRan) std::abort();
    if (m == "hang" && self != "A" && self != "F") std::promise<void>().get_future().wait();
    anotherCaseRan = true;
}

}  // namespace

TEST(Stub, A) { runCase("A"); }
TEST(Stub, B) { runCase("B"); }
TEST(Stub, C) { runCase("C"); }
TEST(Stub, D) { runCase("D"); }
TEST(Stub, E) { runCase("E"); }
TEST(Stub, F) { runCase("F"); }

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (mode() == "other-cases") GTEST_FLAG_SET(filter, "*");
    ::testing::UnitTest::GetInstance()->listeners().Append(new kt::CaseBound);
    return RUN_ALL_TESTS();
}
