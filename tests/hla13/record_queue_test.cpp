// The queue of recorded callbacks (kelvoran/recorded_callbacks.h) on its
// own, with records that are plain numbers: how the turn to deliver passes
// from one thread to another. Each round drives the threads to the moment
// where a lost wake-up would strand one (the other thread waits for its turn
// when the running callback ends), so a missing or misplaced notification
// fails every round, not now and then. Each round runs on a thread of its
// own under a bound (roundEnds), so a round that deadlocks fails its test.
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

#include "kelvoran/recorded_callbacks.h"

namespace {

struct Numbers {
    std::vector<int> records;
    bool empty() const { return records.empty(); }
    std::size_t size() const { return records.size(); }
    void clear() noexcept { records.clear(); }
    void reuse() noexcept { records.clear(); }
};

using Queue = RecordQueue<Numbers>;

// Stands in for the lock on calls into the RTI, under which ticks settle.
std::mutex rtiCalls;

// One tick's RTI part: records `number` and settles it as this thread's.
void tickRti(Queue& queue, int number) {
    std::lock_guard<std::mutex> lock(rtiCalls);
    queue.record([&](Numbers& batch) { batch.records.push_back(number); });
    queue.settle([](Numbers&) {}, [](Numbers&) {});
}

// Waits until `count` ticks wait for their turn; false after ten seconds.
bool untilWaiting(Queue& queue, std::size_t count) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (queue.waiting() != count) {
        if (std::chrono::steady_clock::now() > limit) return false;
        std::this_thread::yield();
    }
    return true;
}

constexpr int kRounds = 500;

// Runs `body` on a thread of its own, which a failed round leaves behind
// (with the queue it uses: the tests never free theirs) instead of hanging.
std::future<void> onAnotherThread(std::function<void()> body) {
    auto done = std::make_shared<std::promise<void>>();
    std::future<void> finished = done->get_future();
    std::thread([body, done] {
        body();
        done->set_value();
    }).detach();
    return finished;
}

// Runs one round on a thread of its own; false when it has not ended within
// ten seconds.
bool roundEnds(std::function<void()> round) {
    return onAnotherThread(std::move(round)).wait_for(std::chrono::seconds(10)) == std::future_status::ready;
}

// A's callback runs while B's tick has got its record and waits for the
// turn; when the callback returns, B delivers on its own thread.
TEST(RecordQueue, TheTurnPassesWhenTheRunningCallbackReturns) {
    static Queue& queue = *new Queue;  // reachable: a failed round leaves a thread in it
    for (int round = 0; round < kRounds; ++round) {
        std::vector<std::string> delivered;
        std::future<void> b;
        ASSERT_TRUE(roundEnds([&] {
            const Queue::Tick tick(queue);
            tickRti(queue, 1);
            queue.deliver(tick, [&](const Numbers& batch, std::size_t index) {
                delivered.push_back("A" + std::to_string(batch.records[index]));
                b = onAnotherThread([&] {
                    const Queue::Tick other(queue);
                    tickRti(queue, 2);
                    queue.deliver(other, [&](const Numbers& got, std::size_t i) {
                        delivered.push_back("B" + std::to_string(got.records[i]));
                    });
                });
                ASSERT_TRUE(untilWaiting(queue, 1)) << "round " << round << ": B never waited for its turn";
            });
        })) << "round " << round << ": A's tick did not return";
        ASSERT_TRUE(b.valid()) << "round " << round << ": A's callback did not run";
        ASSERT_EQ(b.wait_for(std::chrono::seconds(10)), std::future_status::ready)
            << "round " << round << ": B was not woken when A's callback returned";
        b.get();
        ASSERT_EQ(delivered, (std::vector<std::string>{"A1", "B2"})) << "round " << round;
        ASSERT_EQ(queue.size(), 0u);
    }
}

// A's callback ticks again (a nested tick, which has nothing of its own):
// while it waits, B's record, next in order, runs on B; A's callback runs
// again only once B's has returned, and B's tick returns.
TEST(RecordQueue, ANestedTickLetsAnotherThreadsRecordRunAndResumesAfterIt) {
    static Queue& queue = *new Queue;  // reachable: a failed round leaves a thread in it
    for (int round = 0; round < kRounds; ++round) {
        std::vector<std::string> events;
        std::mutex eventsMutex;
        auto note = [&](const std::string& event) {
            std::lock_guard<std::mutex> lock(eventsMutex);
            events.push_back(event);
        };
        std::future<void> b;
        ASSERT_TRUE(roundEnds([&] {
            const Queue::Tick tick(queue);
            tickRti(queue, 1);
            queue.deliver(tick, [&](const Numbers&, std::size_t) {
                note("A runs");
                b = onAnotherThread([&] {
                    const Queue::Tick other(queue);
                    tickRti(queue, 2);
                    queue.deliver(other, [&](const Numbers&, std::size_t) {
                        note("B runs");
                        std::this_thread::sleep_for(std::chrono::microseconds(50));
                        note("B returns");
                    });
                });
                ASSERT_TRUE(untilWaiting(queue, 1)) << "round " << round;
                {
                    const Queue::Tick nested(queue);  // lets B's record run
                    queue.deliver(nested, [&](const Numbers&, std::size_t) { note("A's nested tick delivers"); });
                    ASSERT_EQ(b.wait_for(std::chrono::seconds(10)), std::future_status::ready)
                        << "round " << round << ": B was not woken when A's callback began to wait";
                }
                note("A resumes");
            });
        })) << "round " << round << ": A's tick did not return";
        ASSERT_TRUE(b.valid()) << "round " << round << ": A's callback did not run";
        ASSERT_EQ(b.wait_for(std::chrono::seconds(10)), std::future_status::ready) << "round " << round;
        b.get();
        ASSERT_EQ(events, (std::vector<std::string>{"A runs", "B runs", "B returns", "A resumes"})) << "round " << round;
    }
}

// A callback resumes after its nested tick only once the callback running
// then returns: the resuming thread waits for the turn and is woken.
TEST(RecordQueue, AResumingCallbackIsWokenWhenTheRunningOneReturns) {
    static Queue& queue = *new Queue;  // reachable: a failed round leaves a thread in it
    for (int round = 0; round < kRounds; ++round) {
        std::promise<void> bRuns;
        std::promise<void> aLeaves;
        std::promise<void> bMayReturn;
        std::shared_future<void> mayReturn = bMayReturn.get_future().share();
        std::future<void> b;
        std::future<void> a = onAnotherThread([&] {
            const Queue::Tick tick(queue);
            tickRti(queue, 1);
            queue.deliver(tick, [&](const Numbers&, std::size_t) {
                b = onAnotherThread([&] {
                    const Queue::Tick other(queue);
                    tickRti(queue, 2);
                    queue.deliver(other, [&](const Numbers&, std::size_t) {
                        bRuns.set_value();
                        mayReturn.wait();
                    });
                });
                ASSERT_TRUE(untilWaiting(queue, 1));
                const Queue::Tick nested(queue);
                queue.deliver(nested, [](const Numbers&, std::size_t) {});
                bRuns.get_future().wait();
                aLeaves.set_value();  // leaving the nested tick, A waits for B's callback
            });
        });
        ASSERT_EQ(aLeaves.get_future().wait_for(std::chrono::seconds(10)), std::future_status::ready)
            << "round " << round << ": A's nested tick did not return";
        ASSERT_TRUE(untilWaiting(queue, 1)) << "round " << round << ": A did not wait to resume";
        bMayReturn.set_value();
        ASSERT_EQ(a.wait_for(std::chrono::seconds(10)), std::future_status::ready)
            << "round " << round << ": A was not woken when B's callback returned";
        a.get();
        ASSERT_EQ(b.wait_for(std::chrono::seconds(10)), std::future_status::ready) << "round " << round;
        b.get();
    }
}

}  // namespace
