// The queue of recorded callbacks (kelvoran/recorded_callbacks.h) on its
// own, with records that are plain numbers: how the turn to deliver passes
// from one thread to another. Each round drives the threads to the moment
// where a lost wake-up would strand one (the other thread waits for its turn
// when the running callback ends), so a missing or misplaced notification
// fails every round, not now and then. Each round's ticks run on threads of
// their own, which the test waits for ten seconds at most (inTime): a round
// that deadlocks fails its test, by name.
#include <chrono>
#include <cstddef>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "bounded.h"
#include "numbers_queue.h"

namespace {

using Queue = NumberQueue;

// Waits until `count` ticks wait for their turn; false after ten seconds.
bool untilWaiting(Queue& queue, std::size_t count) {
    return kt::until([&] { return queue.waiting() == count; });
}

constexpr int kRounds = 500;

// A failed round leaves its threads behind (with the queue they use: the
// tests never free theirs) instead of hanging.
using kt::onAnotherThread;

// Whether `finished` is ready within `limit`: ten seconds for a step of a
// round, thirty for a whole round (so that a step's own failure comes first).
bool inTime(std::future<void>& finished, std::chrono::seconds limit = std::chrono::seconds(10)) {
    return finished.valid() && finished.wait_for(limit) == std::future_status::ready;
}
constexpr std::chrono::seconds kRound(30);

// What one round's threads share, held by each of them: a round that fails
// leaves its threads behind with it.
struct Round {
    std::mutex mutex;
    std::vector<std::string> events;
    std::future<void> b;
    void note(const std::string& event) {
        std::lock_guard<std::mutex> lock(mutex);
        events.push_back(event);
    }
};

// A's callback runs while B's tick has got its record and waits for the
// turn; when the callback returns, B delivers on its own thread.
TEST(RecordQueue, TheTurnPassesWhenTheRunningCallbackReturns) {
    static Queue& queue = *new Queue;  // reachable: a failed round leaves a thread in it
    for (int round = 0; round < kRounds; ++round) {
        const auto r = std::make_shared<Round>();
        std::future<void> a = onAnotherThread([r] {
            const Queue::Tick tick(queue);
            tickRtiLocked(queue, 1);
            queue.deliver(tick, [r](const Numbers& batch, std::size_t index) {
                r->note("A" + std::to_string(batch.records[index]));
                r->b = onAnotherThread([r] {
                    const Queue::Tick other(queue);
                    tickRtiLocked(queue, 2);
                    queue.deliver(other, [r](const Numbers& got, std::size_t i) {
                        r->note("B" + std::to_string(got.records[i]));
                    });
                });
                EXPECT_TRUE(untilWaiting(queue, 1)) << "B never waited for its turn";
            });
        });
        ASSERT_TRUE(inTime(a, kRound)) << "round " << round << ": A's tick did not return";
        ASSERT_TRUE(inTime(r->b)) << "round " << round << ": B was not woken when A's callback returned";
        ASSERT_EQ(r->events, (std::vector<std::string>{"A1", "B2"})) << "round " << round;
        ASSERT_EQ(queue.size(), 0u);
    }
}

// A's callback ticks again (a nested tick, which has nothing of its own):
// while it waits, B's record, next in order, runs on B; A's callback runs
// again only once B's has returned, and B's tick returns.
TEST(RecordQueue, ANestedTickLetsAnotherThreadsRecordRunAndResumesAfterIt) {
    static Queue& queue = *new Queue;  // reachable: a failed round leaves a thread in it
    for (int round = 0; round < kRounds; ++round) {
        const auto r = std::make_shared<Round>();
        std::future<void> a = onAnotherThread([r] {
            const Queue::Tick tick(queue);
            tickRtiLocked(queue, 1);
            queue.deliver(tick, [r](const Numbers&, std::size_t) {
                r->note("A runs");
                r->b = onAnotherThread([r] {
                    const Queue::Tick other(queue);
                    tickRtiLocked(queue, 2);
                    queue.deliver(other, [r](const Numbers&, std::size_t) {
                        r->note("B runs");
                        std::this_thread::sleep_for(std::chrono::microseconds(50));
                        r->note("B returns");
                    });
                });
                ASSERT_TRUE(untilWaiting(queue, 1)) << "B never waited for its turn";
                {
                    const Queue::Tick nested(queue);  // lets B's record run
                    queue.deliver(nested, [r](const Numbers&, std::size_t) { r->note("A's nested tick delivers"); });
                    EXPECT_TRUE(inTime(r->b)) << "B was not woken when A's callback began to wait";
                }
                r->note("A resumes");
            });
        });
        ASSERT_TRUE(inTime(a, kRound)) << "round " << round << ": A's tick did not return";
        ASSERT_TRUE(inTime(r->b)) << "round " << round << ": B's tick did not return";
        ASSERT_EQ(r->events, (std::vector<std::string>{"A runs", "B runs", "B returns", "A resumes"}))
            << "round " << round;
    }
}

// A callback resumes after its nested tick only once the callback running
// then returns: the resuming thread waits for the turn and is woken.
TEST(RecordQueue, AResumingCallbackIsWokenWhenTheRunningOneReturns) {
    static Queue& queue = *new Queue;  // reachable: a failed round leaves a thread in it
    struct Steps : Round {
        std::promise<void> bRuns;
        std::promise<void> aLeaves;
        std::promise<void> bMayReturn;
        std::shared_future<void> mayReturn = bMayReturn.get_future().share();
    };
    for (int round = 0; round < kRounds; ++round) {
        const auto r = std::make_shared<Steps>();
        std::future<void> leaves = r->aLeaves.get_future();
        std::future<void> a = onAnotherThread([r] {
            const Queue::Tick tick(queue);
            tickRtiLocked(queue, 1);
            queue.deliver(tick, [r](const Numbers&, std::size_t) {
                r->b = onAnotherThread([r] {
                    const Queue::Tick other(queue);
                    tickRtiLocked(queue, 2);
                    queue.deliver(other, [r](const Numbers&, std::size_t) {
                        r->bRuns.set_value();
                        r->mayReturn.wait();
                    });
                });
                ASSERT_TRUE(untilWaiting(queue, 1)) << "B never waited for its turn";
                const Queue::Tick nested(queue);
                queue.deliver(nested, [](const Numbers&, std::size_t) {});
                std::future<void> runs = r->bRuns.get_future();
                ASSERT_TRUE(inTime(runs)) << "B's record did not run while A's callback ticked";
                r->aLeaves.set_value();  // leaving the nested tick, A waits for B's callback
            });
        });
        ASSERT_TRUE(inTime(leaves, kRound)) << "round " << round << ": A's nested tick did not return";
        ASSERT_TRUE(untilWaiting(queue, 1)) << "round " << round << ": A did not wait to resume";
        r->bMayReturn.set_value();
        ASSERT_TRUE(inTime(a, kRound)) << "round " << round << ": A was not woken when B's callback returned";
        ASSERT_TRUE(inTime(r->b)) << "round " << round << ": B's tick did not return";
    }
}

// A's callback ticks (B's record runs meanwhile) and resumes: from then on
// it holds the turn again, so B's next tick, which gets a record while A's
// callback still runs, waits for it to return. A resumed callback that does
// not count as running would let B's record run beside it.
TEST(RecordQueue, AResumedCallbackHoldsTheTurnUntilItReturns) {
    static Queue& queue = *new Queue;  // reachable: a failed round leaves a thread in it
    auto tickOnB = [](const std::shared_ptr<Round>& r, int number) {
        return onAnotherThread([r, number] {
            const Queue::Tick other(queue);
            tickRtiLocked(queue, number);
            queue.deliver(other, [r](const Numbers& got, std::size_t i) {
                r->note("B" + std::to_string(got.records[i]) + " runs");
            });
        });
    };
    for (int round = 0; round < kRounds; ++round) {
        const auto r = std::make_shared<Round>();
        auto second = std::make_shared<std::future<void>>();
        std::future<void> a = onAnotherThread([r, second, tickOnB] {
            const Queue::Tick tick(queue);
            tickRtiLocked(queue, 1);
            queue.deliver(tick, [r, second, tickOnB](const Numbers&, std::size_t) {
                r->note("A runs");
                r->b = tickOnB(r, 2);
                ASSERT_TRUE(untilWaiting(queue, 1)) << "B never waited for its turn";
                {
                    const Queue::Tick nested(queue);  // lets B's record run
                    queue.deliver(nested, [](const Numbers&, std::size_t) {});
                    EXPECT_TRUE(inTime(r->b)) << "B was not woken when A's callback began to wait";
                }
                r->note("A resumes");
                *second = tickOnB(r, 3);
                EXPECT_TRUE(kt::until([&] { return queue.waiting() == 1 || second->wait_for(std::chrono::seconds(0)) ==
                                                                               std::future_status::ready; }));
                r->note("A returns");
            });
        });
        ASSERT_TRUE(inTime(a, kRound)) << "round " << round << ": A's tick did not return";
        ASSERT_TRUE(inTime(*second)) << "round " << round << ": B's second tick did not return";
        ASSERT_EQ(r->events, (std::vector<std::string>{"A runs", "B2 runs", "A resumes", "A returns", "B3 runs"}))
            << "round " << round;
    }
}

// One settling's records stay whole while any of them runs: A's first
// record ticks, its nested tick delivers the second, and once that returns
// the first still finds both in its batch (a segment given back as storage
// when a later record returns would be empty, or another settling's).
TEST(RecordQueue, ARecordsBatchStaysWholeWhileItRunsAfterALaterOneReturned) {
    static Queue& queue = *new Queue;  // reachable: a failed round leaves a thread in it
    for (int round = 0; round < kRounds; ++round) {
        const auto r = std::make_shared<Round>();
        std::future<void> a = onAnotherThread([r] {
            const Queue::Tick tick(queue);
            queue.record([](Numbers& batch) { batch.records.push_back(1); });
            queue.record([](Numbers& batch) { batch.records.push_back(2); });
            queue.settle([](Numbers&) {}, [](Numbers&) {});
            queue.deliver(tick, [r](const Numbers& batch, std::size_t index) {
                r->note("A" + std::to_string(batch.records[index]));
                if (batch.records[index] != 1) return;
                {
                    const Queue::Tick nested(queue);  // delivers the second record
                    queue.deliver(nested, [r](const Numbers& got, std::size_t at) {
                        r->note("A" + std::to_string(got.records[at]) + " nested");
                    });
                }
                tickRti(queue, 3);  // a later settling, which may take spare storage
                r->note("batch of " + std::to_string(batch.size()) + ", first " +
                        (batch.empty() ? std::string("gone") : std::to_string(batch.records[index])));
            });
        });
        ASSERT_TRUE(inTime(a, kRound)) << "round " << round << ": A's tick did not return";
        ASSERT_EQ(r->events, (std::vector<std::string>{"A1", "A2 nested", "batch of 2, first 1", "A3"}))
            << "round " << round;
        ASSERT_EQ(queue.size(), 0u);
    }
}

}  // namespace
