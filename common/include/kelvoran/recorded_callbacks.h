// Callbacks recorded while the RTI's tick runs and delivered to Java after it
// returns. An RTI may refuse every call of its RTI ambassador while one of
// its federate-ambassador callbacks runs (the name lookups included), so a
// federate ambassador that needs the RTI to build Java's arguments only
// records what the RTI passed, with copies of it. After each RTI tick, still
// holding the record's lock on calls into the RTI, the tick settles the
// records that tick made (looks their names up); then one thread at a time
// delivers the settled records to Java, in the order the RTI made them.
//
// `Batch` holds records in order and the data they refer to:
//   bool empty() const;  std::size_t size() const;
//   void clear();                      // also lets go of its records' owners
//   void append(Batch&& later);        // later's records behind this one's
//   void forget(const void* owner);    // drops the records of `owner`
//   template <class F> void each(F&& f);  // f(record, batch) in order
// Batches are swapped, never copied: the four below pass their storage on,
// so a steady flow of records allocates nothing.
//
// The queue belongs to the state record (which lives until the process
// ends); each federate ambassador records into its record's queue and, when
// it is destroyed, takes its records out of it. A batch being settled or
// delivered keeps its records' owners alive until it is cleared. Callbacks
// may come on any thread: recording takes the queue's lock for the record's
// append.
#pragma once

#include <atomic>
#include <cstddef>
#include <mutex>
#include <utility>

template <class Batch>
class RecordQueue {
public:
    RecordQueue() = default;
    RecordQueue(const RecordQueue&) = delete;
    RecordQueue& operator=(const RecordQueue&) = delete;

    // Appends one record through add(batch), which appends it whole or throws
    // and leaves the batch as it was.
    template <class Add>
    void record(Add&& add) {
        std::lock_guard<std::mutex> lock(mutex_);
        add(made_);
    }

    // With the record's calls into the RTI serialised by the caller: hands
    // the records made since the last settle to settle(batch), which looks up
    // what they need while the RTI answers and throws nothing, and queues
    // them for delivery behind those settled before. Throws only
    // std::bad_alloc, having dropped those records.
    template <class Settle>
    void settle(Settle&& settle) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (made_.empty()) return;
            std::swap(made_, settling_);
        }
        settle(settling_);
        std::unique_lock<std::mutex> lock(mutex_);
        if (ready_.empty()) {
            std::swap(ready_, settling_);
            return;
        }
        try {
            ready_.append(std::move(settling_));
        } catch (...) {
            lock.unlock();      // what the batch kept may go, and forget its records
            settling_.clear();  // no memory: the caller reports it
            throw;
        }
    }

    // Delivers the settled records, front first, through one(record, batch),
    // unless a delivery runs already: on this thread (a Java callback that
    // ticks: the outer loop takes the new records in their turn, with no
    // recursion) or on another one (whose loop takes them). So one thread at
    // a time delivers, and every record is delivered once, in order.
    template <class One>
    void deliver(One&& one) noexcept {
        for (;;) {
            bool idle = false;
            if (!delivering_.compare_exchange_strong(idle, true)) return;
            for (;;) {
                {
                    std::lock_guard<std::mutex> lock(mutex_);
                    if (made_.empty()) std::swap(made_, taken_);  // the storage delivered from records next
                    if (ready_.empty()) break;
                    std::swap(ready_, taken_);
                }
                taken_.each(one);
                taken_.clear();
            }
            delivering_.store(false);
            // Records settled after the last look, while this thread let go,
            // are this loop's still: the thread that settled them saw it busy.
            std::lock_guard<std::mutex> lock(mutex_);
            if (ready_.empty()) return;
        }
    }

    // Drops every record of `owner`, which is going away; no batch being
    // settled or delivered holds any, since such a batch keeps its owner.
    void forget(const void* owner) noexcept {
        std::lock_guard<std::mutex> lock(mutex_);
        made_.forget(owner);
        ready_.forget(owner);
    }

    // The records not yet delivered.
    std::size_t size() {
        std::lock_guard<std::mutex> lock(mutex_);
        return made_.size() + ready_.size();
    }

private:
    std::mutex mutex_;
    Batch made_;      // recorded, not settled (the lock)
    Batch settling_;  // being settled (the caller's lock on calls into the RTI)
    Batch ready_;     // settled, not yet taken for delivery (the lock)
    Batch taken_;     // being delivered (the thread that set delivering_)
    std::atomic<bool> delivering_{false};
};
