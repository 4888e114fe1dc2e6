// Turns: a lock that callers get in the order they asked for it, and that
// the thread holding it may take again (a callback on that thread calling
// back into the library). A thread that keeps asking, such as one looping
// over a tick, cannot overtake a caller that already waits: the waiter has
// the next turn. Meets BasicLockable, for std::unique_lock and
// std::lock_guard.
//
// Every wait is registered with the library's wait registry
// (kelvoran/wait_cycles.h): a lock() that would wait for a thread that
// waits, directly or through other turns, for the calling thread throws
// WaitCycle instead, and takes nothing. A lock() that already waits throws
// WaitCycle too, and takes nothing, when another thread's wait that cannot
// give up (a callback's return after a nested tick) closes a cycle through
// it: the registry breaks the cycle at this waiter, and wakes it.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <thread>

#include "kelvoran/wait_cycles.h"

class Turns {
public:
    // Named "the <what> of adapter #<adapter>" in the registry's messages.
    explicit Turns(const char* what = "turn", unsigned adapter = 0) noexcept : turn_(what, adapter) {}
    Turns(const Turns&) = delete;
    Turns& operator=(const Turns&) = delete;

    // Takes the turn for `call` (named in the registry's messages).
    void lock(const char* call) {
        const std::thread::id me = std::this_thread::get_id();
        std::unique_lock<std::mutex> guard(mutex_);
        if (turn_.holder() == me) {
            ++depth_;
            return;
        }
        if (turn_.holder() == std::thread::id() && first_ == nullptr) {
            depth_ = 1;
            waitCycles().held(turn_, call);
            return;
        }
        Wait wait(turn_, call, turnPassed_, true);
        Waiter waiter{&wait};
        *last_ = &waiter;
        last_ = &waiter.next;
        try {
            wait.until(guard, [&] { return waiter.served; });
        } catch (...) {
            leave(waiter);
            throw;
        }
        depth_ = 1;  // unlock() made this thread the holder
    }
    void lock() { lock("a call"); }

    // Only by the thread that holds the turn: passes it to the first waiter.
    void unlock() {
        std::lock_guard<std::mutex> guard(mutex_);
        if (--depth_ != 0) return;
        Waiter* next = first_;
        if (next == nullptr) {
            waitCycles().released(turn_);
            return;
        }
        first_ = next->next;
        if (first_ == nullptr) last_ = &first_;
        next->served = true;
        waitCycles().handOver(turn_, *next->wait);
        turnPassed_.notify_all();
    }

    // Whether the calling thread holds the turn.
    bool heldHere() {
        std::lock_guard<std::mutex> guard(mutex_);
        return turn_.holder() == std::this_thread::get_id();
    }

    // How many threads wait for the turn now; for tests that drive the
    // callers into a given order.
    std::size_t waiting() {
        std::lock_guard<std::mutex> guard(mutex_);
        std::size_t count = 0;
        for (const Waiter* waiter = first_; waiter != nullptr; waiter = waiter->next) ++count;
        return count;
    }

private:
    // A caller waiting for the turn, in the queue on its stack.
    struct Waiter {
        explicit Waiter(Wait* w) : wait(w) {}
        Wait* wait;
        Waiter* next = nullptr;
        bool served = false;
    };

    // With the lock: a waiter that gives up (not served) leaves the queue.
    void leave(Waiter& waiter) noexcept {
        for (Waiter** link = &first_; *link != nullptr; link = &(*link)->next) {
            if (*link != &waiter) continue;
            *link = waiter.next;
            if (last_ == &waiter.next) last_ = link;
            return;
        }
    }

    Waitable turn_;  // who holds it (the registry's record), and its name
    std::mutex mutex_;
    std::condition_variable turnPassed_;
    Waiter* first_ = nullptr;     // the waiters, in the order they came
    Waiter** last_ = &first_;
    unsigned depth_ = 0;
};
