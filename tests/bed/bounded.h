// Thread tests under a bound: each part runs on a thread of its own, which a
// case that fails leaves behind instead of hanging its shard, and each wait
// for a state gives up after a while, failing the case that waits.
#pragma once

#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <thread>

namespace kt {

// Runs `body` on a detached thread; the future is ready when it returns.
// What the body uses must outlive it, or be held by it (a shared_ptr
// captured by value): a thread left behind keeps running.
inline std::future<void> onAnotherThread(std::function<void()> body) {
    auto done = std::make_shared<std::promise<void>>();
    std::future<void> finished = done->get_future();
    std::thread([body, done] {
        body();
        done->set_value();
    }).detach();
    return finished;
}

// Whether `future` is ready within ten seconds.
template <class T>
bool readyInTime(const std::future<T>& future) {
    return future.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
}

// Waits until `condition` holds; false after ten seconds.
inline bool until(const std::function<bool()>& condition) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > limit) return false;
        std::this_thread::yield();
    }
    return true;
}

}  // namespace kt
