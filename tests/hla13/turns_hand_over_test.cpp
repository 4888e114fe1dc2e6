// Each hand-over of a turn (kelvoran/turns.h, the delivery turn of
// kelvoran/recorded_callbacks.h) wakes the thread it serves. Without that
// wake-up the waiter still gets its turn, at the wait registry's next
// recheck (kWaitRecheck, kelvoran/wait_cycles.h), so no test of order sees
// it, only one of time: each row times many hand-overs between two threads,
// from the moment the holder lets the turn go to the moment the waiter runs,
// and their median must stay well under the recheck (a busy machine delays
// some wake-ups, not most). The holder lets go only once the waiter sleeps,
// so a wake-up left to the recheck costs nearly all of it. Every thread runs
// under a bound (bounded.h).
#include <algorithm>
#include <chrono>
#include <cstddef>
#include <functional>
#include <future>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "bounded.h"
#include "numbers_queue.h"
#include "kelvoran/turns.h"
#include "kelvoran/wait_cycles.h"

namespace {

using Clock = std::chrono::steady_clock;
using Queue = NumberQueue;

constexpr std::size_t kHandOvers = 21;

// How long each hand-over of a row took.
using Delays = std::vector<Clock::duration>;

// Two threads pass a turn back and forth with unlock, each once the other
// waits for it, until kHandOvers hand-overs are timed.
Delays byUnlock() {
    struct Shared {
        Turns turns;
        // With the turn:
        Delays delays;
        Clock::time_point letGo;
        bool passed = false;
        bool done = false;
    };
    auto shared = std::make_shared<Shared>();
    auto play = [shared] {
        for (;;) {
            shared->turns.lock();
            if (shared->passed) shared->delays.push_back(Clock::now() - shared->letGo);
            shared->passed = false;
            if (shared->delays.size() == kHandOvers) shared->done = true;
            if (shared->done || !kt::until([&] { return shared->turns.waiting() == 1; })) {
                shared->done = true;
                shared->turns.unlock();
                return;
            }
            shared->passed = true;
            shared->letGo = Clock::now();
            shared->turns.unlock();
        }
    };
    std::future<void> one = kt::onAnotherThread(play);
    std::future<void> other = kt::onAnotherThread(play);
    if (!kt::readyInTime(one) || !kt::readyInTime(other)) {
        ADD_FAILURE() << "the two threads did not finish passing the turn";
        return {};
    }
    return shared->delays;
}

// One hand-over of the delivery turn: A's callback runs while B's tick, with
// the next record, waits for the turn; A's callback lets it go through
// `letGo`, and B's callback notes when it starts.
struct Round {
    Clock::time_point letGo;
    Clock::time_point runs;
    std::future<void> b;
};

Delays byDelivery(void (*letGo)(Queue&, Round&)) {
    auto queue = std::make_shared<Queue>();
    Delays delays;
    for (std::size_t i = 0; i < kHandOvers; ++i) {
        auto r = std::make_shared<Round>();
        std::future<void> a = kt::onAnotherThread([queue, r, letGo] {
            const Queue::Tick tick(*queue);
            tickRtiLocked(*queue, 1);
            queue->deliver(tick, [&](const Numbers&, std::size_t) {
                r->b = kt::onAnotherThread([queue, r] {
                    const Queue::Tick other(*queue);
                    tickRtiLocked(*queue, 2);
                    queue->deliver(other, [r](const Numbers&, std::size_t) { r->runs = Clock::now(); });
                });
                if (!kt::until([&] { return queue->waiting() == 1; })) {
                    ADD_FAILURE() << "B never waited for the turn";
                    return;
                }
                r->letGo = Clock::now();
                letGo(*queue, *r);
            });
        });
        if (!kt::readyInTime(a) || !r->b.valid() || !kt::readyInTime(r->b)) {
            ADD_FAILURE() << "hand-over " << i << " did not end";
            break;
        }
        delays.push_back(r->runs - r->letGo);
    }
    return delays;
}

// A's callback returns.
void returns(Queue&, Round&) {}

// A's callback ticks: its nested tick lets B's record run, and returns once
// B's tick has.
void ticks(Queue& queue, Round& r) {
    const Queue::Tick nested(queue);
    queue.deliver(nested, [](const Numbers&, std::size_t) {});
    EXPECT_TRUE(kt::readyInTime(r.b)) << "B's tick did not return while A's callback ticked";
}

TEST(TurnsHandOver, WakesTheWaiterItServesWithoutTheRegistrysRecheck) {
    struct Row {
        const char* handOver;
        std::function<Delays()> run;
    };
    const Row rows[] = {
        {"a turn, by unlock", byUnlock},
        {"the delivery turn, by a callback that returns", [] { return byDelivery(returns); }},
        {"the delivery turn, by a callback that ticks", [] { return byDelivery(ticks); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.handOver);
        Delays delays = row.run();
        if (delays.size() != kHandOvers) {
            ADD_FAILURE() << delays.size() << " of " << kHandOvers << " hand-overs were timed";
            continue;
        }
        std::nth_element(delays.begin(), delays.begin() + kHandOvers / 2, delays.end());
        using std::chrono::microseconds;
        const auto median = std::chrono::duration_cast<microseconds>(delays[kHandOvers / 2]);
        EXPECT_LT(median.count(), microseconds(kWaitRecheck).count() / 2)
            << "median hand-over in microseconds: the waiter was left to the registry's recheck";
    }
}

}  // namespace
