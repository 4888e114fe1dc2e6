// Turns (kelvoran/turns.h) on its own: who gets the turn when its holder
// lets it go. Each round drives the callers into their order of arrival
// (each waits, as waiting() tells, before the next one asks), so a lock that
// serves whoever finds it free, or the callers in another order, fails the
// round instead of passing by luck of timing.
#include <cstddef>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bounded.h"
#include "kelvoran/turns.h"

namespace {

// What one round's threads share, held by each of them: a round that fails
// its bound leaves threads behind in it.
struct Round {
    Turns turns;
    std::mutex orderMutex;
    std::vector<std::string> order;  // who had the turn, in turn

    void had(const std::string& who) {
        std::lock_guard<std::mutex> lock(orderMutex);
        order.push_back(who);
    }
    std::vector<std::string> taken() {
        std::lock_guard<std::mutex> lock(orderMutex);
        return order;
    }
};

constexpr int kRounds = 50;

// The holder lets the turn go and asks for it again at once, while one, two
// or three callers wait: they have it first, in the order they came, and the
// holder after them.
TEST(Turns, AHolderThatAsksAgainAtOnceGoesAfterTheWaitersInTheOrderTheyCame) {
    for (std::size_t waiters = 1; waiters <= 3; ++waiters) {
        for (int round = 0; round < kRounds; ++round) {
            SCOPED_TRACE(std::to_string(waiters) + " waiter(s), round " + std::to_string(round));
            auto shared = std::make_shared<Round>();
            auto came = std::make_shared<std::vector<std::future<void>>>();
            std::future<void> holder = kt::onAnotherThread([shared, came, waiters] {
                shared->turns.lock();
                for (std::size_t i = 0; i < waiters; ++i) {
                    const std::string who = "W" + std::to_string(i + 1);
                    came->push_back(kt::onAnotherThread([shared, who] {
                        shared->turns.lock();
                        shared->had(who);
                        shared->turns.unlock();
                    }));
                    const std::uint64_t queued = i + 1;
                    if (!kt::until([shared, queued] { return shared->turns.waiting() == queued; })) {
                        ADD_FAILURE() << who << " never waited for the turn";
                        break;
                    }
                }
                shared->turns.unlock();
                shared->turns.lock();
                shared->had("holder");
                shared->turns.unlock();
            });
            ASSERT_TRUE(kt::readyInTime(holder)) << "the holder never had the turn again";
            for (const std::future<void>& waiter : *came) ASSERT_TRUE(kt::readyInTime(waiter)) << "a waiter never had the turn";
            std::vector<std::string> expected;
            for (std::size_t i = 0; i < waiters; ++i) expected.push_back("W" + std::to_string(i + 1));
            expected.push_back("holder");
            ASSERT_EQ(shared->taken(), expected);
            EXPECT_EQ(shared->turns.waiting(), 0u);
        }
    }
}

// The holder takes the turn again, also while a caller waits for it, and
// keeps it until it has let it go as often as it took it; then the waiter
// has it. heldHere tells the holder's thread from the others.
TEST(Turns, TheHolderTakesItAgainAndKeepsItUntilItsLastUnlock) {
    auto shared = std::make_shared<Round>();
    auto waiter = std::make_shared<std::future<void>>();
    std::future<void> holder = kt::onAnotherThread([shared, waiter] {
        EXPECT_FALSE(shared->turns.heldHere());
        shared->turns.lock();
        shared->turns.lock();
        EXPECT_TRUE(shared->turns.heldHere());
        *waiter = kt::onAnotherThread([shared] {
            EXPECT_FALSE(shared->turns.heldHere()) << "the waiter's thread holds the holder's turn";
            shared->turns.lock();
            EXPECT_TRUE(shared->turns.heldHere());
            shared->had("waiter");
            shared->turns.unlock();
            EXPECT_FALSE(shared->turns.heldHere());
        });
        if (!kt::until([shared] { return shared->turns.waiting() == 1; })) {
            ADD_FAILURE() << "the waiter never waited for the turn";
            return;
        }
        shared->turns.unlock();
        EXPECT_TRUE(shared->turns.heldHere()) << "the first of two unlocks let the turn go";
        shared->turns.lock();  // again, while the waiter waits
        shared->had("holder");
        EXPECT_EQ(shared->turns.waiting(), 1u);
        shared->turns.unlock();
        EXPECT_TRUE(shared->turns.heldHere());
        shared->turns.unlock();
        EXPECT_FALSE(shared->turns.heldHere());
    });
    ASSERT_TRUE(kt::readyInTime(holder)) << "the holder's thread waited for its own turn";
    ASSERT_TRUE(waiter->valid());
    ASSERT_TRUE(kt::readyInTime(*waiter)) << "the waiter never had the turn";
    EXPECT_EQ(shared->taken(), (std::vector<std::string>{"holder", "waiter"}));
}

}  // namespace
