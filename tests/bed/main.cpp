#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

#include <gtest/gtest.h>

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

// A case still running after its bound ends the process, named: a wait that
// never ends must not hold its shard until CTest's limit with no case failed
// by name (shard.sh names the case the process ended in and runs the rest).
// The process ends at once (std::_Exit): threads left waiting, the VM's
// destruction and static destructors could hang as the case did. The bound,
// 120 s, is far above any case's own bounds and time (a case takes at most a
// few seconds, in the sanitizer build too), so that a case that fails at its
// own bound still fails by itself; KELVORAN_CASE_BOUND (seconds) sets another
// for the bound's own test.
std::chrono::seconds caseBound() {
    const char* given = std::getenv("KELVORAN_CASE_BOUND");
    const long seconds = given != nullptr ? std::strtol(given, nullptr, 10) : 0;
    return std::chrono::seconds(seconds > 0 ? seconds : 120);
}

class CaseBound : public ::testing::EmptyTestEventListener {
public:
    CaseBound() {
        // The watcher's state is never freed: the thread outlives the listeners.
        std::thread([state = state_, bound = caseBound()] { watch(*state, bound); }).detach();
    }

private:
    struct State {
        std::mutex mutex;
        std::string running;  // "" between cases
        std::chrono::steady_clock::time_point started;
    };

    void OnTestStart(const ::testing::TestInfo& info) override {
        std::lock_guard<std::mutex> lock(state_->mutex);
        state_->running = std::string(info.test_suite_name()) + "." + info.name();
        state_->started = std::chrono::steady_clock::now();
    }
    void OnTestEnd(const ::testing::TestInfo&) override {
        std::lock_guard<std::mutex> lock(state_->mutex);
        state_->running.clear();
    }

    static void watch(State& state, std::chrono::seconds bound) {
        for (;;) {
            std::this_thread::sleep_for(std::chrono::seconds(1));
            std::lock_guard<std::mutex> lock(state.mutex);
            if (state.running.empty() || std::chrono::steady_clock::now() - state.started < bound) continue;
            std::fflush(stdout);
            std::fprintf(stderr, "==> HUNG: %s still running after %lld s: the process ends\n", state.running.c_str(),
                         static_cast<long long>(bound.count()));
            std::fflush(stderr);
            std::_Exit(EXIT_FAILURE);
        }
    }

    State* state_ = new State;
};

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Appended after GoogleTest's printer, whose OnTestEnd GoogleTest calls
    // after this one's (the end of a case goes to the listeners in reverse).
    ::testing::UnitTest::GetInstance()->listeners().Append(new StandinLeftovers);
    ::testing::UnitTest::GetInstance()->listeners().Append(new CaseBound);
    return RUN_ALL_TESTS();
}
