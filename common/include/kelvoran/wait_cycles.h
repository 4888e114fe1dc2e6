// Who holds which turn and who waits for one, across the adapters of a
// library: a wait-for graph, so that a wait that could never end is refused
// instead of made.
//
// Every place where a thread waits for a turn that another thread holds (the
// turn of a DLC or HLA Evolved record, kelvoran/turns.h; an HLA 1.3 record's
// lock on RTI calls, a Turns too; its delivery turn,
// kelvoran/recorded_callbacks.h) registers the wait here, and each turn
// tells here who holds it. Before a thread waits, the registry follows the
// chain: the turn it waits for, that turn's holder, the turn that holder
// waits for, its holder ... When the chain comes back to the calling thread,
// every thread on it would wait for ever (two adapters whose callbacks, each
// on its own thread, tick each other): the wait throws WaitCycle, naming the
// cycle, and the thread goes back with it, its turns still held, so the
// others go on once it gives them back. A chain that ends at a thread that
// waits for nothing is no cycle, however long that thread holds its turn.
//
// A wait that cannot be given up (a callback that goes back into Java after
// a nested tick must first have its adapter's delivery turn again) does not
// throw when it closes a cycle: the first wait on the cycle that can be
// given up throws instead, woken for it.
//
// A cycle of waits none of which can be given up would wait for ever; the
// libraries cannot make one. Only a callback's return after its nested tick
// of a queue Q waits so (every wait for a Turns can give up), for the
// delivery turn of Q, which its thread T let go last at some moment r(T):
// when the nested tick began, or when a callback of Q that the nested tick
// delivered returned. On such a cycle T also holds, since some moment h(T),
// the delivery turn another thread waits for, that of a queue P: through a
// callback of P still running outside the nested tick (everything inside it
// has returned). T took P's turn when that callback started, before the
// nested tick, or when a nested tick of P inside it returned; if that was
// inside the nested tick of Q, it was inside a callback of Q that this tick
// delivered (a tick runs Java only in its own queue's callbacks), which let
// Q go after it. So h(T) < r(T). And a delivery turn has one holder at a
// time: the thread U that holds Q took it after T let it go, r(T) <= h(U).
// Around the cycle T, U, ..., T that gives r(T) < r(U) < ... < r(T), which
// cannot be. (WaitCycles' row "two waits that cannot give up" builds such a
// loop by hand, on bare Waitables, to show that it holds no one else.)
//
// Waits on plain mutexes are not registered. Each is held only for a few
// instructions, never while waiting for anything else, save one: a
// record's `connection` (kelvoran/ambassadors.h), held across the RTI's
// connect, join, resign and disconnect, which wait for the RTI. It closes
// no cycle: a native that also takes the record's turn (HLA 1.3: its lock
// on RTI calls) takes that turn first, so a thread that holds `connection`
// waits for no turn, and a chain through it ends at a thread that waits
// for the RTI alone. Nor are waits for the service gate of a DLC or HLA
// Evolved record, between its services and its life-cycle calls
// (kelvoran/service_gate.h, which says why none closes a cycle). Each
// library has its own registry (the shared layer is
// compiled into each), so a cycle through the adapters of two libraries is
// not seen.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

// The numbers that name adapters in messages ("adapter #3"): one per record,
// in the order the records are made.
inline unsigned nextAdapterNumber() noexcept {
    static std::atomic<unsigned> last{0};
    return ++last;
}

// A turn that one thread at a time holds, named in messages as "the <what>
// of adapter #<adapter>". It is the one record of who holds the turn: the
// turn that owns it (Turns, the delivery turn of RecordQueue) asks holder()
// and keeps no copy.
class Waitable {
public:
    Waitable(const char* what, unsigned adapter) noexcept : what_(what), adapter_(adapter) {}
    Waitable(const Waitable&) = delete;
    Waitable& operator=(const Waitable&) = delete;

    // The thread that holds the turn; none while it is free. With the turn's
    // own lock or the registry's.
    std::thread::id holder() const noexcept { return holder_; }

private:
    friend class WaitCycles;
    friend class Wait;
    const char* what_;
    unsigned adapter_;
    // Written only by the registry's held, released and handOver, under the
    // registry's lock, which the turn calls with its own lock held: so either
    // lock is enough to read them.
    std::thread::id holder_;
    const char* holderCall_ = "";     // what the holder took it for
};

// A wait refused because it would close a cycle; what() names the cycle.
class WaitCycle : public std::exception {
public:
    explicit WaitCycle(std::string message) : message_(std::move(message)) {}
    const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
};

class Wait;

// The registry (one per library: waitCycles()).
class WaitCycles {
public:
    // With the turn's own lock held: the calling thread now holds `turn`, for
    // `call` ("tick", "joinFederationExecution" ...).
    void held(Waitable& turn, const char* call) noexcept {
        std::lock_guard<std::mutex> lock(mutex_);
        turn.holder_ = std::this_thread::get_id();
        turn.holderCall_ = call;
    }
    // With the turn's own lock held: nobody holds `turn`.
    void released(Waitable& turn) noexcept {
        std::lock_guard<std::mutex> lock(mutex_);
        turn.holder_ = std::thread::id();
    }
    // With the turn's own lock held: `turn` passes to the thread of `wait`,
    // which stops waiting (turns handed over in order, kelvoran/turns.h).
    inline void handOver(Waitable& turn, Wait& wait) noexcept;

    // The waits registered now (for tests).
    std::size_t waiting() const noexcept {
        std::lock_guard<std::mutex> lock(mutex_);
        return count_;
    }

private:
    friend class Wait;

    // The wait that the thread `thread` is in, not yet handed its turn; null
    // when it waits for nothing. With the lock.
    inline Wait* waitOf(std::thread::id thread) const noexcept;
    // The wait on the chain from `start` whose turn the thread of `start`
    // holds; null when the chain ends without coming back. With the lock.
    inline Wait* closing(const Wait& start) const noexcept;
    // The message for the cycle from `start` (which closing() found). With the lock.
    inline std::string describe(const Wait& start) const;

    mutable std::mutex mutex_;
    Wait* waits_ = nullptr;  // every registered wait, a list through Wait::next_
    std::size_t count_ = 0;
};

inline WaitCycles& waitCycles() noexcept {
    static WaitCycles registry;
    return registry;
}

// How often a waiting thread looks whether another thread's wait closed a
// cycle through it, in case that thread's wake-up came just before it slept.
constexpr std::chrono::milliseconds kWaitRecheck{50};

// One thread's wait for a turn, on its stack while it waits: made with the
// turn's own lock held, before the thread sleeps on `wake` (the condition
// variable that the turn's holder notifies when it passes the turn).
class Wait {
public:
    // Registers that the calling thread waits in `call` for `turn`. When
    // this wait would close a cycle, it throws WaitCycle if `mayGiveUp`
    // (nothing is registered then); otherwise it registers and breaks the
    // cycle at the first wait on it that may give up.
    Wait(Waitable& turn, const char* call, std::condition_variable& wake, bool mayGiveUp)
        : turn_(turn), call_(call), wake_(wake), mayGiveUp_(mayGiveUp), thread_(std::this_thread::get_id()) {
        WaitCycles& registry = waitCycles();
        std::lock_guard<std::mutex> lock(registry.mutex_);
        next_ = registry.waits_;
        registry.waits_ = this;
        ++registry.count_;
        if (registry.closing(*this) == nullptr) return;
        if (mayGiveUp_) {
            std::string message;
            try {
                message = describe(registry);
            } catch (...) {
                unlink(registry);
                throw;
            }
            unlink(registry);
            throw WaitCycle(std::move(message));
        }
        for (Wait* other = waitOfHolder(registry, *this); other != this; other = waitOfHolder(registry, *other)) {
            if (!other->mayGiveUp_) continue;
            try {
                other->broken_ = other->describe(registry);
            } catch (...) {
                other->broken_ = "a wait would close a cycle of adapters whose callbacks tick each other";
            }
            other->isBroken_ = true;
            other->wake_.notify_all();
            return;
        }
    }
    ~Wait() {
        WaitCycles& registry = waitCycles();
        std::lock_guard<std::mutex> lock(registry.mutex_);
        unlink(registry);
    }
    Wait(const Wait&) = delete;
    Wait& operator=(const Wait&) = delete;

    // Sleeps on `wake` with the turn's lock `lock` until notified (or a
    // while); throws WaitCycle when another thread's wait closed a cycle
    // through this one and broke it here.
    void sleep(std::unique_lock<std::mutex>& lock) {
        wake_.wait_for(lock, kWaitRecheck);
        throwIfBroken();
    }
    // Sleeps until ready() (checked with `lock` held); throws WaitCycle, as
    // sleep does, only while ready() is false.
    template <class Ready>
    void until(std::unique_lock<std::mutex>& lock, Ready&& ready) {
        while (!ready()) {
            wake_.wait_for(lock, kWaitRecheck);
            if (!ready()) throwIfBroken();
        }
    }

private:
    friend class WaitCycles;

    void throwIfBroken() {
        if (!isBroken_.load()) return;
        WaitCycles& registry = waitCycles();
        std::lock_guard<std::mutex> guard(registry.mutex_);
        throw WaitCycle(broken_);
    }
    static Wait* waitOfHolder(const WaitCycles& registry, const Wait& wait) noexcept {
        return registry.waitOf(wait.turn_.holder_);
    }
    std::string describe(const WaitCycles& registry) const { return registry.describe(*this); }
    void unlink(WaitCycles& registry) noexcept {
        for (Wait** link = &registry.waits_; *link != nullptr; link = &(*link)->next_) {
            if (*link == this) {
                *link = next_;
                --registry.count_;
                return;
            }
        }
    }

    Waitable& turn_;
    const char* call_;
    std::condition_variable& wake_;
    const bool mayGiveUp_;
    const std::thread::id thread_;
    Wait* next_ = nullptr;
    bool handed_ = false;                 // with the registry's lock
    std::atomic<bool> isBroken_{false};
    std::string broken_;                  // with the registry's lock
};

inline void WaitCycles::handOver(Waitable& turn, Wait& wait) noexcept {
    std::lock_guard<std::mutex> lock(mutex_);
    turn.holder_ = wait.thread_;
    turn.holderCall_ = wait.call_;
    wait.handed_ = true;
}

inline Wait* WaitCycles::waitOf(std::thread::id thread) const noexcept {
    if (thread == std::thread::id()) return nullptr;
    for (Wait* wait = waits_; wait != nullptr; wait = wait->next_) {
        if (wait->thread_ == thread && !wait->handed_) return wait;
    }
    return nullptr;
}

inline Wait* WaitCycles::closing(const Wait& start) const noexcept {
    const Wait* wait = &start;
    // A chain longer than the waits cannot come back to `start`: it loops
    // among others (a turn just handed over, say).
    for (std::size_t step = 0; step <= count_; ++step) {
        const std::thread::id holder = wait->turn_.holder_;
        if (holder == start.thread_) return const_cast<Wait*>(wait);
        wait = waitOf(holder);
        if (wait == nullptr) return nullptr;
    }
    return nullptr;
}

// "tick of adapter #2 would wait for the thread that holds its turn (in
// tick), which waits in tick for the turn of adapter #1, which this thread
// holds (in tick): ..."
inline std::string WaitCycles::describe(const Wait& start) const {
    auto turnOf = [](const Waitable& turn) {
        return std::string(turn.what_) + " of adapter #" + std::to_string(turn.adapter_);
    };
    std::string text = std::string(start.call_) + " of adapter #" + std::to_string(start.turn_.adapter_) +
                       " would wait for the thread that holds its " + start.turn_.what_ + " (in " +
                       start.turn_.holderCall_ + ")";
    const Wait* wait = &start;
    for (std::size_t step = 0; step <= count_; ++step) {
        wait = waitOf(wait->turn_.holder_);
        if (wait == nullptr) break;
        text += std::string(step == 0 ? ", which" : ", held by a thread that") + " waits in " + wait->call_ +
                " for the " + turnOf(wait->turn_);
        if (wait->turn_.holder_ == start.thread_) {
            text += std::string(", which this thread holds (in ") + wait->turn_.holderCall_ + ")";
            break;
        }
    }
    return text +
           ": a callback that ticks another adapter while that adapter's thread ticks back would wait for ever";
}
