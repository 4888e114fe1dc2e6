// The wait registry (kelvoran/wait_cycles.h) on its own, through the turns
// that register with it (kelvoran/turns.h, the delivery turn of
// kelvoran/recorded_callbacks.h): a wait that would close a cycle throws,
// naming it, and takes nothing, so the others go on; a chain that ends at a
// thread that only holds its turn a while is no cycle. Each case drives the
// threads to the exact moment (every other thread registered as waiting)
// before the closing wait, and runs each thread under a bound.
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "bounded.h"
#include "numbers_queue.h"
#include "kelvoran/turns.h"
#include "kelvoran/wait_cycles.h"

namespace {

constexpr auto kBound = std::chrono::seconds(10);
// A case's own part, whose steps wait kBound at most each.
constexpr auto kPartBound = std::chrono::seconds(30);

// Waits until `count` waits are registered; false after ten seconds.
bool untilWaiting(std::size_t count) {
    const auto limit = std::chrono::steady_clock::now() + kBound;
    while (waitCycles().waiting() != count) {
        if (std::chrono::steady_clock::now() > limit) return false;
        std::this_thread::yield();
    }
    return true;
}

// Runs `body` on a thread of its own, which a failed case leaves behind
// (with the turns it uses: the cases never free theirs) instead of hanging.
std::future<std::string> onAnotherThread(std::function<std::string()> body) {
    auto done = std::make_shared<std::promise<std::string>>();
    std::future<std::string> finished = done->get_future();
    std::thread([body, done] { done->set_value(body()); }).detach();
    return finished;
}

// Runs the part of a case that the test's own thread would play on a thread
// of its own, and waits for it a bounded time: a wait that never ends (a
// cycle the registry misses) fails the case by its name, the thread left
// behind with what it holds, instead of holding the shard until its bound.
void bounded(std::function<void()> part) {
    const std::future<void> done = kt::onAnotherThread(std::move(part));
    ASSERT_EQ(done.wait_for(kPartBound), std::future_status::ready)
        << "the case's own thread still waits after " << kPartBound.count() << " s";
}

// What lock(call) of `turn` threw: its message, or "" when it took the turn
// (and gave it back).
std::string tryLock(Turns& turn, const char* call) {
    try {
        turn.lock(call);
    } catch (const WaitCycle& e) {
        return e.what();
    }
    turn.unlock();
    return "";
}

// Turns of adapters #1, #2 and #3, reachable for ever: a failed case leaves
// threads in them.
Turns& turnOf(unsigned adapter) {
    static Turns& one = *new Turns("turn", 1);
    static Turns& two = *new Turns("turn", 2);
    static Turns& three = *new Turns("turn", 3);
    return adapter == 1 ? one : adapter == 2 ? two : three;
}

// Thread `holder` holds `held` and, once told, waits for `wanted`; gives
// back what lock threw ("" once it got `wanted`).
struct Holder {
    std::promise<void> go;
    std::future<void> holding;
    std::future<std::string> result;

    Holder(Turns& held, Turns& wanted) {
        auto start = std::make_shared<std::shared_future<void>>(go.get_future().share());
        auto ready = std::make_shared<std::promise<void>>();
        holding = ready->get_future();
        result = onAnotherThread([&held, &wanted, start, ready] {
            held.lock("tick");
            ready->set_value();
            start->wait();
            std::string thrown = tryLock(wanted, "tick");
            held.unlock();
            return thrown;
        });
    }
};

TEST(WaitCycles, ACycleOfTwoThrowsAtTheWaitThatClosesItAndTheOtherGoesOn) {
    bounded([] {
        Holder other(turnOf(2), turnOf(1));  // holds #2, will wait for #1
        turnOf(1).lock("tick");
        other.holding.wait();
        other.go.set_value();
        ASSERT_TRUE(untilWaiting(1));
        const std::string thrown = tryLock(turnOf(2), "tick");
        EXPECT_EQ(thrown,
                  "tick of adapter #2 would wait for the thread that holds its turn (in tick), which waits in tick for "
                  "the turn of adapter #1, which this thread holds (in tick): a callback that ticks another adapter "
                  "while that adapter's thread ticks back would wait for ever");
        turnOf(1).unlock();
        ASSERT_EQ(other.result.wait_for(kBound), std::future_status::ready);
        EXPECT_EQ(other.result.get(), "");  // it got #1 once this thread let it go
        EXPECT_EQ(waitCycles().waiting(), 0u);
        EXPECT_EQ(tryLock(turnOf(2), "tick"), "");  // nothing is left held or queued
    });
}

TEST(WaitCycles, ACycleOfThreeThroughThreeAdaptersThrowsNamingEach) {
    bounded([] {
        Holder second(turnOf(2), turnOf(3));  // holds #2, waits for #3
        Holder third(turnOf(3), turnOf(1));   // holds #3, waits for #1
        turnOf(1).lock("joinFederationExecution");
        second.holding.wait();
        third.holding.wait();
        second.go.set_value();
        third.go.set_value();
        ASSERT_TRUE(untilWaiting(2));
        EXPECT_EQ(tryLock(turnOf(2), "tick"),
                  "tick of adapter #2 would wait for the thread that holds its turn (in tick), which waits in tick for "
                  "the turn of adapter #3, held by a thread that waits in tick for the turn of adapter #1, which this "
                  "thread holds (in joinFederationExecution): a callback that ticks another adapter while that "
                  "adapter's thread ticks back would wait for ever");
        turnOf(1).unlock();
        ASSERT_EQ(third.result.wait_for(kBound), std::future_status::ready);
        ASSERT_EQ(second.result.wait_for(kBound), std::future_status::ready);
        EXPECT_EQ(third.result.get(), "");
        EXPECT_EQ(second.result.get(), "");
    });
}

// #1's holder waits for nothing: it only holds its turn a while. A thread
// that waits for #2, whose holder waits for #1, waits too, and every thread
// gets its turn once #1 is given back.
TEST(WaitCycles, AChainToAHolderThatWaitsForNothingIsNoCycle) {
    bounded([] {
        Holder second(turnOf(2), turnOf(1));  // holds #2, waits for #1
        turnOf(1).lock("tick");
        second.holding.wait();
        second.go.set_value();
        ASSERT_TRUE(untilWaiting(1));
        std::future<std::string> third = onAnotherThread([] { return tryLock(turnOf(2), "tick"); });
        ASSERT_TRUE(untilWaiting(2));
        EXPECT_EQ(third.wait_for(std::chrono::milliseconds(100)), std::future_status::timeout);
        turnOf(1).unlock();
        ASSERT_EQ(second.result.wait_for(kBound), std::future_status::ready);
        ASSERT_EQ(third.wait_for(kBound), std::future_status::ready);
        EXPECT_EQ(second.result.get(), "");
        EXPECT_EQ(third.get(), "");
    });
}

// Two threads, A and B, each hold a delivery turn and wait for the other's,
// the loop left standing: both waits cannot give up, or A's can and was
// told to, and has not yet left. A third thread that waits for a turn A
// holds is on no cycle (the chain loops between A and B without coming back
// to it): it waits, and gets the turn once A gives it back.
TEST(WaitCycles, ALoopAmongOtherThreadsIsNoCycleForAThreadThatWaitsOnIt) {
    struct Row {
        const char* loop;
        bool aMayGiveUp;
    };
    const Row rows[] = {
        {"two waits that cannot give up", false},
        {"a wait told to give up that has not yet left", true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.loop);
        struct Loop {
            Turns turn{"turn", 6};                 // A's, which the third thread wants
            Waitable aHolds{"delivery turn", 7};
            Waitable bHolds{"delivery turn", 8};
            std::condition_variable aWakes;
            std::condition_variable bWakes;
            std::promise<void> aGo;  // A starts to wait, then B
            std::shared_future<void> aGoes = aGo.get_future().share();
            std::promise<void> bGo;
            std::shared_future<void> bGoes = bGo.get_future().share();
            std::promise<void> undo;
            std::shared_future<void> undone = undo.get_future().share();
        };
        auto loop = std::make_shared<Loop>();
        auto aReady = std::make_shared<std::promise<void>>();
        auto bReady = std::make_shared<std::promise<void>>();
        std::future<void> aIsReady = aReady->get_future();
        std::future<void> bIsReady = bReady->get_future();
        std::future<std::string> a = onAnotherThread([loop, aReady, row] {
            loop->turn.lock("tick");
            waitCycles().held(loop->aHolds, "a callback of tick");
            aReady->set_value();
            loop->aGoes.wait();
            std::string thrown;
            {
                std::mutex mutex;
                std::unique_lock<std::mutex> lock(mutex);
                Wait wait(loop->bHolds, "a callback's return from tick", loop->aWakes, row.aMayGiveUp);
                loop->undone.wait();
                if (row.aMayGiveUp) {
                    try {
                        wait.sleep(lock);
                    } catch (const WaitCycle& e) {
                        thrown = e.what();
                    }
                }
            }
            waitCycles().released(loop->aHolds);
            loop->turn.unlock();
            return thrown;
        });
        std::future<std::string> b = onAnotherThread([loop, bReady] {
            waitCycles().held(loop->bHolds, "a callback of tick");
            bReady->set_value();
            loop->bGoes.wait();
            {
                Wait wait(loop->aHolds, "a callback's return from tick", loop->bWakes, false);
                loop->undone.wait();
            }
            waitCycles().released(loop->bHolds);
            return std::string();
        });
        ASSERT_EQ(aIsReady.wait_for(kBound), std::future_status::ready);
        ASSERT_EQ(bIsReady.wait_for(kBound), std::future_status::ready);
        loop->aGo.set_value();  // A waits for B's turn
        ASSERT_TRUE(untilWaiting(1));
        loop->bGo.set_value();  // B's wait for A's closes the loop
        ASSERT_TRUE(untilWaiting(2));
        std::future<std::string> third = onAnotherThread([loop] { return tryLock(loop->turn, "tick"); });
        const auto limit = std::chrono::steady_clock::now() + kBound;
        while (waitCycles().waiting() != 3 && third.wait_for(std::chrono::seconds(0)) != std::future_status::ready &&
               std::chrono::steady_clock::now() < limit) {
            std::this_thread::yield();
        }
        EXPECT_TRUE(third.wait_for(std::chrono::seconds(0)) == std::future_status::timeout)
            << "the third thread did not wait";
        loop->undo.set_value();
        ASSERT_EQ(third.wait_for(kBound), std::future_status::ready);
        EXPECT_EQ(third.get(), "");
        ASSERT_EQ(a.wait_for(kBound), std::future_status::ready);
        ASSERT_EQ(b.wait_for(kBound), std::future_status::ready);
        // The wait that was told to give up does, naming the loop.
        EXPECT_EQ(a.get(), row.aMayGiveUp ? "a callback's return from tick of adapter #8 would wait for the thread "
                                            "that holds its delivery turn (in a callback of tick), which waits in a "
                                            "callback's return from tick for the delivery turn of adapter #7, which "
                                            "this thread holds (in a callback of tick): a callback that ticks another "
                                            "adapter while that adapter's thread ticks back would wait for ever"
                                          : "");
        EXPECT_EQ(waitCycles().waiting(), 0u);
    }
}

using Queue = NumberQueue;

// The delivery turn of adapter #4 and the turn of adapter #1: this thread's
// callback of #4 runs while the other thread, holding #1, has its own record
// of #4 and waits for the delivery turn. Taking #1 from the callback closes
// the cycle and throws; once the callback returns, the other thread delivers.
// Then the other way round: a tick whose wait for the delivery turn closes
// the cycle throws, and its record, which no outer tick of its thread
// holds, is delivered by the next tick of this thread.
TEST(WaitCycles, TheDeliveryTurnAndATurnMakeOneCycle) {
    bounded([] {
        static Queue& queue = *new Queue(4);
        std::vector<int> delivered;
        std::mutex deliveredMutex;
        auto note = [&](const Numbers& batch, std::size_t index) {
            std::lock_guard<std::mutex> lock(deliveredMutex);
            delivered.push_back(batch.records[index]);
        };
        std::string thrown;
        std::future<std::string> other;
        {
            const Queue::Tick tick(queue);
            tickRti(queue, 1);
            queue.deliver(tick, [&](const Numbers& batch, std::size_t index) {
                note(batch, index);
                other = onAnotherThread([&] {
                    std::lock_guard<Turns> held(turnOf(1));  // "a call"
                    const Queue::Tick mine(queue);
                    tickRti(queue, 2);
                    queue.deliver(mine, note);
                    return std::string();
                });
                if (!untilWaiting(1)) return;
                thrown = tryLock(turnOf(1), "tick");
            });
        }
        EXPECT_EQ(thrown,
                  "tick of adapter #1 would wait for the thread that holds its turn (in a call), which waits in tick "
                  "for the delivery turn of adapter #4, which this thread holds (in a callback of tick): a callback "
                  "that ticks another adapter while that adapter's thread ticks back would wait for ever");
        ASSERT_EQ(other.wait_for(kBound), std::future_status::ready);
        EXPECT_EQ(delivered, (std::vector<int>{1, 2}));

        // This thread's callback of #4 waits for #1, which the other thread
        // holds; that thread's tick of #4 gets a record and closes the cycle.
        std::future<std::string> closing;
        {
            const Queue::Tick tick(queue);
            tickRti(queue, 3);
            queue.deliver(tick, [&](const Numbers& batch, std::size_t index) {
                note(batch, index);
                if (batch.records[index] != 3) return;  // 4, delivered by this tick too
                auto holding = std::make_shared<std::promise<void>>();
                std::future<void> held = holding->get_future();
                closing = onAnotherThread([&, holding] {
                    turnOf(1).lock("tick");
                    holding->set_value();
                    std::string message;
                    if (untilWaiting(1)) {
                        try {
                            const Queue::Tick mine(queue);
                            tickRti(queue, 4);
                            queue.deliver(mine, note);
                        } catch (const WaitCycle& e) {
                            message = e.what();
                        }
                    }
                    turnOf(1).unlock();
                    return message;
                });
                held.wait();
                thrown = tryLock(turnOf(1), "createFederationExecution");
            });
        }
        EXPECT_EQ(thrown, "");
        ASSERT_EQ(closing.wait_for(kBound), std::future_status::ready);
        EXPECT_EQ(closing.get(),
                  "tick of adapter #4 would wait for the thread that holds its delivery turn (in a callback of tick), "
                  "which waits in createFederationExecution for the turn of adapter #1, which this thread holds (in "
                  "tick): a callback that ticks another adapter while that adapter's thread ticks back would wait for "
                  "ever");
        // The record of the tick that gave up was delivered by this thread's.
        EXPECT_EQ(delivered, (std::vector<int>{1, 2, 3, 4}));
        EXPECT_EQ(queue.size(), 0u);
    });
}

// A callback's return into Java after its own nested tick cannot give up its
// wait for the delivery turn: when that wait closes the cycle (the thread
// that runs a callback meanwhile waits for turn #1, which this thread
// holds), the other thread's wait gives up instead, and both go on.
TEST(WaitCycles, AReturnIntoACallbackThatClosesACycleMakesTheOtherWaitGiveUp) {
    bounded([] {
        static Queue& queue = *new Queue(5);
        std::vector<int> delivered;
        std::mutex deliveredMutex;
        std::string thrown = "not run";
        std::future<std::string> other;
        turnOf(1).lock("tick");
        {
            const Queue::Tick tick(queue);
            tickRti(queue, 1);
            queue.deliver(tick, [&](const Numbers& batch, std::size_t index) {
                {
                    std::lock_guard<std::mutex> lock(deliveredMutex);
                    delivered.push_back(batch.records[index]);
                }
                auto inside = std::make_shared<std::promise<void>>();
                std::future<void> isInside = inside->get_future();
                other = onAnotherThread([&, inside] {
                    const Queue::Tick mine(queue);
                    tickRti(queue, 2);
                    queue.deliver(mine, [&](const Numbers& theirs, std::size_t at) {
                        {
                            std::lock_guard<std::mutex> lock(deliveredMutex);
                            delivered.push_back(theirs.records[at]);
                        }
                        inside->set_value();
                        thrown = tryLock(turnOf(1), "tick");
                    });
                    return std::string();
                });
                {
                    const Queue::Tick nested(queue);  // lets the other thread's record run
                    queue.deliver(nested, [](const Numbers&, std::size_t) {});
                    if (isInside.wait_for(kBound) != std::future_status::ready) return;
                    if (!untilWaiting(1)) return;
                }  // back into this callback: waits for the other's, which waits for #1
            });
        }
        turnOf(1).unlock();
        ASSERT_EQ(other.wait_for(kBound), std::future_status::ready);
        EXPECT_EQ(thrown,
                  "tick of adapter #1 would wait for the thread that holds its turn (in tick), which waits in a "
                  "callback's return from tick for the delivery turn of adapter #5, which this thread holds (in a "
                  "callback of tick): a callback that ticks another adapter while that adapter's thread ticks back "
                  "would wait for ever");
        EXPECT_EQ(delivered, (std::vector<int>{1, 2}));
        EXPECT_EQ(waitCycles().waiting(), 0u);
    });
}

// A turn let go is free: the registry forgets its holder, so the next thread
// that asks takes it at once, however it was let go. A turn left with its
// last holder would make that thread wait for ever (a wait the registry
// rechecks, but no cycle): each row fails as soon as the thread waits. The
// thread that let the turn go is still running then, so the next one cannot
// have its id.
namespace letgo {

Turns& turn = *new Turns("turn", 9);
Queue& returning = *new Queue(10);  // reachable for ever: a failed row leaves threads in them
Queue& ticking = *new Queue(11);

// A tick of `queue` with one record of its own, whose callback runs `inside`.
void tickWith(Queue& queue, int number, const std::function<void()>& inside) {
    const Queue::Tick tick(queue);
    tickRti(queue, number);
    queue.deliver(tick, [&](const Numbers&, std::size_t) { inside(); });
}

// The next thread's tick, which must not wait for the delivery turn.
void nextTick(Queue& queue) {
    try {
        tickWith(queue, 2, [] {});
    } catch (const WaitCycle& e) {
        ADD_FAILURE() << "the next tick was refused: " << e.what();
    }
}

}  // namespace letgo

TEST(WaitCycles, ATurnLetGoIsTakenAtOnceByTheNextThread) {
    using Next = std::function<void()>;
    struct Row {
        const char* letGo;
        void (*first)(const Next& next);  // takes the turn, lets it go, and calls next() while it runs
        void (*take)();                   // the next thread's
        std::size_t (*waiting)();         // the threads that wait for the turn
    };
    const Row rows[] = {
        {"a turn, by its holder's unlock",
         [](const Next& next) {
             letgo::turn.lock("tick");
             letgo::turn.unlock();
             next();
         },
         [] { EXPECT_EQ(tryLock(letgo::turn, "tick"), ""); }, [] { return letgo::turn.waiting(); }},
        {"the delivery turn, by a callback that returns",
         [](const Next& next) {
             letgo::tickWith(letgo::returning, 1, [] {});
             next();
         },
         [] { letgo::nextTick(letgo::returning); }, [] { return letgo::returning.waiting(); }},
        {"the delivery turn, by a callback that ticks",
         [](const Next& next) {
             letgo::tickWith(letgo::ticking, 1, [&] {
                 const Queue::Tick nested(letgo::ticking);
                 next();
                 letgo::ticking.deliver(nested, [](const Numbers&, std::size_t) {});
             });
         },
         [] { letgo::nextTick(letgo::ticking); }, [] { return letgo::ticking.waiting(); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.letGo);
        std::future<void> first = kt::onAnotherThread([row] {
            row.first([row] {
                std::future<void> next = kt::onAnotherThread(row.take);
                auto returned = [&] { return next.wait_for(std::chrono::seconds(0)) == std::future_status::ready; };
                kt::until([&] { return returned() || row.waiting() != 0; });
                EXPECT_TRUE(returned()) << row.letGo << ": the next thread waits for the turn that was let go";
            });
        });
        EXPECT_TRUE(kt::readyInTime(first)) << "the thread that let the turn go never returned";
    }
}

}  // namespace
