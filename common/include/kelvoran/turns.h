// Turns: a lock that callers get in the order they asked for it, and that
// the thread holding it may take again (a callback on that thread calling
// back into the library). A thread that keeps asking, such as one looping
// over a tick, cannot overtake a caller that already waits: the waiter has
// the next turn. Meets BasicLockable, for std::unique_lock and
// std::lock_guard.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>

class Turns {
public:
    Turns() = default;
    Turns(const Turns&) = delete;
    Turns& operator=(const Turns&) = delete;

    void lock() {
        const std::thread::id me = std::this_thread::get_id();
        std::unique_lock<std::mutex> guard(mutex_);
        if (holder_ == me) {
            ++depth_;
            return;
        }
        const std::uint64_t ticket = next_++;
        turnPassed_.wait(guard, [&] { return serving_ == ticket; });
        holder_ = me;
        depth_ = 1;
    }

    // Only by the thread that holds the turn.
    void unlock() {
        std::lock_guard<std::mutex> guard(mutex_);
        if (--depth_ != 0) return;
        holder_ = std::thread::id();
        ++serving_;
        turnPassed_.notify_all();
    }

    // Whether the calling thread holds the turn.
    bool heldHere() {
        std::lock_guard<std::mutex> guard(mutex_);
        return holder_ == std::this_thread::get_id();
    }

    // How many threads wait for the turn now; for tests that drive the
    // callers into a given order.
    std::uint64_t waiting() {
        std::lock_guard<std::mutex> guard(mutex_);
        return next_ - serving_ - (holder_ == std::thread::id() ? 0 : 1);
    }

private:
    std::mutex mutex_;
    std::condition_variable turnPassed_;
    std::uint64_t next_ = 0;     // the ticket the next waiting caller draws
    std::uint64_t serving_ = 0;  // the ticket whose turn it is
    std::thread::id holder_;
    unsigned depth_ = 0;
};
