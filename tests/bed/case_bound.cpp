/*
 * Starts one detached watching thread per CaseBound; it wakes each second and, under State's
 * mutex, checks how long the running case has run against the bound. OnTestStart records the
 * case's name and start time, and OnTestEnd clears the name, so the watcher skips the time between
 * cases. State is shared by pointer with that thread.
 */
#include "case_bound.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

namespace kt {

struct CaseBound::State {
    std::mutex mutex;
    std::string running;  // "" between cases
    std::chrono::steady_clock::time_point started;
};

namespace {

// The environment value is read as decimal seconds. Unset, zero, negative or unparsable values
// fall back to 120, because strtol gives 0 for "abc": so "30s" gives 30 and "abc" gives 120.
std::chrono::seconds caseBound() {
    const char* given = std::getenv("KELVORAN_CASE_BOUND");
    const long seconds = given != nullptr ? std::strtol(given, nullptr, 10) : 0;
    return std::chrono::seconds(seconds > 0 ? seconds : 120);
}

}  // namespace

CaseBound::CaseBound() : state_(new State) {
    std::thread([state = state_, bound = caseBound()] {
        for (;;) {
            std::this_thread::sleep_for(std::chrono::seconds(1));
            std::lock_guard<std::mutex> lock(state->mutex);
            if (state->running.empty() || std::chrono::steady_clock::now() - state->started < bound) continue;
            std::fflush(stdout);
            std::fprintf(stderr, "==> HUNG: %s still running after %lld s: the process ends\n", state->running.c_str(),
                         static_cast<long long>(bound.count()));
            std::fflush(stderr);
            std::_Exit(EXIT_FAILURE);
        }
    }).detach();
}

void CaseBound::OnTestStart(const ::testing::TestInfo& info) {
    std::lock_guard<std::mutex> lock(state_->mutex);
    state_->running = std::string(info.test_suite_name()) + "." + info.name();
    state_->started = std::chrono::steady_clock::now();
}

void CaseBound::OnTestEnd(const ::testing::TestInfo&) {
    std::lock_guard<std::mutex> lock(state_->mutex);
    state_->running.clear();
}

}  // namespace kt
