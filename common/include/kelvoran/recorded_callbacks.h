// Callbacks recorded while the RTI's tick runs and delivered to Java after it
// returns, each on the thread whose tick got it, before that tick returns.
//
// An RTI may refuse every call of its RTI ambassador while one of its
// federate-ambassador callbacks runs (the name lookups included), so a
// federate ambassador that needs the RTI to build Java's arguments only
// records what the RTI passed, with copies of it. After each RTI tick, still
// holding the record's lock on calls into the RTI, the tick settles the
// records made since the last settling (looks their names up) and queues
// them as its thread's. The RTI's ticks take that lock in turn, so the queue
// holds the records in the RTI's order.
//
// Delivery, one callback running at a time per queue:
// - A tick of thread T delivers the records queued as T's, in the queue's
//   order, and returns once none of T's is left. A record is started only
//   when every record before it has started and no callback runs: a tick
//   whose next record follows another thread's waits for that thread to
//   start those first.
// - A tick entered from a callback of this queue on the same thread (a
//   nested tick) lets that callback count as waiting, not running, while it
//   ticks and delivers: the rest of its thread's earlier records first,
//   then its own; before it returns into the callback it waits until no
//   other callback runs. So a nested tick never deadlocks with another
//   thread's tick, and a loop of ticks inside a callback ends.
// - Ticks nested deeper than kDeliveringDepth only tick the RTI: their
//   records are their thread's, which the tick at that depth delivers when
//   the callback that ticked returns. So the stack stays bounded, whatever
//   the number of records that tick from their callbacks.
// - Whatever a tick leaves undelivered is its own thread's, held by a tick
//   of that thread still running, which delivers it: no thread waits for
//   records whose tick has returned.
// - Every wait for the delivery turn is registered with the wait registry
//   (kelvoran/wait_cycles.h), the thread whose callback runs as its holder.
//   A tick that would wait for a thread that waits, through other adapters,
//   for this one throws WaitCycle from deliver instead; when no outer tick of
//   its thread runs on the queue, its records become anyone's, and the next
//   tick of any thread delivers them, in order. A callback's return into
//   Java after a nested tick cannot give up its wait: when that closes a
//   cycle, another wait on it gives up (there always is one:
//   kelvoran/wait_cycles.h says why).
//
// `Batch` holds records in order and the data they refer to:
//   bool empty() const;  std::size_t size() const;
//   void clear() noexcept;   // lets go of its records and what they keep alive
//   void reuse() noexcept;   // the same, keeping storage for about as many
//                            // again (and a modest reserve), freeing the rest
// Storage circulates: the recording batch, the batches queued for delivery
// and one spare trade places, so a steady flow allocates nothing after its
// first ticks, and a burst's storage goes back once ticks carry fewer
// records again.
//
// The queue belongs to a state record, which lives until the process ends;
// callbacks may come on any thread: recording takes the queue's lock.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <list>
#include <mutex>
#include <thread>
#include <utility>

#include "kelvoran/tick_bounds.h"
#include "kelvoran/wait_cycles.h"

template <class Batch>
class RecordQueue {
public:
    // The delivery turn is "the delivery turn of adapter #<adapter>" in the
    // registry's messages.
    explicit RecordQueue(unsigned adapter = 0) noexcept : turn_("delivery turn", adapter) {}
    RecordQueue(const RecordQueue&) = delete;
    RecordQueue& operator=(const RecordQueue&) = delete;

    // One tick of the calling thread on this queue, from its start to its
    // return (see the nesting rules above). Made on the tick's stack.
    class Tick : private TickNesting {
    public:
        explicit Tick(RecordQueue& queue) : TickNesting(&queue), queue_(queue) {
            // Ticks on `queue` are the only nestings of its address.
            if (TickNesting* enclosing = this->enclosing()) pending_ = static_cast<Tick*>(enclosing)->pending_;
            std::lock_guard<std::mutex> lock(queue_.mutex_);
            ++queue_.ticks_;
            // Too deep, the callback that ticks goes on running.
            if (delivers() && queue_.turn_.holder() == std::this_thread::get_id()) {
                waitCycles().released(queue_.turn_);
                resumes_ = true;
                queue_.turnPassed_.notify_all();
            }
        }
        // Back into the callback that ticked: it runs again once no other does.
        ~Tick() {
            std::unique_lock<std::mutex> lock(queue_.mutex_);
            --queue_.ticks_;
            if (!resumes_) return;
            if (queue_.turn_.holder() != std::thread::id()) {
                ++queue_.waiting_;
                Wait wait(queue_.turn_, "a callback's return from tick", queue_.turnPassed_, false);
                wait.until(lock, [this] { return queue_.turn_.holder() == std::thread::id(); });
                --queue_.waiting_;
            }
            waitCycles().held(queue_.turn_, "a callback of tick");
        }
        Tick(const Tick&) = delete;
        Tick& operator=(const Tick&) = delete;

        // Whether an outer tick of this thread runs on the queue.
        bool nested() const { return depth() > 1; }
        // Whether this tick delivers (it is not nested too deep).
        using TickNesting::delivers;
        using TickNesting::depth;

    private:
        friend class RecordQueue;

        // The calling thread's innermost tick on `queue`; null outside them.
        static Tick* on(const RecordQueue& queue) { return static_cast<Tick*>(innermostOn(&queue)); }

        RecordQueue& queue_;
        bool resumes_ = false;
        // The thread's segments on the queue not yet wholly started, counted
        // in its outermost tick there (only that thread queues and starts
        // them): so a tick knows without a search whether any is left.
        std::size_t outermostPending_ = 0;
        std::size_t* pending_ = &outermostPending_;
    };

    // Appends one record through add(batch), which appends it whole or throws
    // and leaves the batch as it was.
    template <class Add>
    void record(Add&& add) {
        std::lock_guard<std::mutex> lock(mutex_);
        add(made_);
    }

    // With the record's calls into the RTI serialised by the caller: hands
    // the records made since the last settling to settle(batch), which looks
    // up what they need while the RTI answers, and queues them as the calling
    // thread's. Both settle and drop throw nothing; drop(batch) reports
    // records that cannot be queued for want of memory.
    template <class Settle, class Drop>
    void settle(Settle&& settle, Drop&& drop) noexcept {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (made_.empty()) return;
            if (spare_.empty()) {
                try {
                    spare_.emplace_back();
                } catch (...) {
                    drop(made_);
                    made_.clear();
                    return;
                }
            }
            settling_.splice(settling_.end(), spare_, spare_.begin());
            Segment& taken = settling_.front();
            std::swap(taken.batch, made_);
            taken.thread = std::this_thread::get_id();
            taken.next = 0;
            taken.inFlight = 0;
        }
        settle(settling_.front().batch);
        Tick* const tick = Tick::on(*this);
        std::lock_guard<std::mutex> lock(mutex_);
        queued_.splice(queued_.end(), settling_);
        if (tick != nullptr) ++*tick->pending_;
    }

    // Delivers the records queued as the calling thread's (and those that
    // are anyone's) through one(batch, index), in order, as the rules above
    // say; returns once none is left. Nothing for a tick nested too deep.
    // `one` throws nothing; deliver throws WaitCycle only, when its wait for
    // the turn would close a cycle. Each record costs the same whatever the
    // number queued: the next record to start is the first of `queued_`, and
    // a segment goes from there to `started_` with its last record, and on as
    // storage once that returns.
    template <class One>
    void deliver(const Tick& tick, One&& one) {
        if (!tick.delivers()) return;
        const std::thread::id me = std::this_thread::get_id();
        auto ours = [me](const Segment& segment) {
            return segment.thread == me || segment.thread == std::thread::id();
        };
        std::unique_lock<std::mutex> lock(mutex_);
        while (*tick.pending_ != 0 || anyones_ != 0) {
            if (!ours(queued_.front()) || turn_.holder() != std::thread::id()) {
                ++waiting_;
                try {
                    Wait wait(turn_, "tick", turnPassed_, true);
                    wait.sleep(lock);
                } catch (...) {
                    --waiting_;
                    if (!tick.nested()) leaveRecords(tick);
                    throw;
                }
                --waiting_;
                continue;
            }
            waitCycles().held(turn_, "a callback of tick");
            const auto segment = queued_.begin();
            const std::size_t index = segment->next++;
            ++segment->inFlight;
            if (segment->next == segment->batch.size()) {
                --*(segment->thread == me ? tick.pending_ : &anyones_);
                started_.splice(started_.end(), queued_, segment);
            }
            lock.unlock();
            one(segment->batch, index);
            lock.lock();
            waitCycles().released(turn_);
            if (--segment->inFlight == 0 && segment->next == segment->batch.size()) reclaim(segment);
            turnPassed_.notify_all();
        }
    }

    // The record's recording is dropped (initInstance): the storage kept for
    // later ticks is given back and, unless a tick runs on the queue (whose
    // records these may be), the records not yet settled go, reported through
    // drop(batch), with what they keep alive: no tick will come for them.
    // Records queued for a tick still running stay its.
    template <class Drop>
    void release(Drop&& drop) noexcept {
        Batch dropped;
        std::list<Segment> spare;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (ticks_ == 0) std::swap(dropped, made_);
            spare.swap(spare_);
        }
        if (!dropped.empty()) drop(dropped);
    }

    // The records not yet delivered.
    std::size_t size() {
        std::lock_guard<std::mutex> lock(mutex_);
        std::size_t count = made_.size();
        for (const Segment& segment : queued_) count += segment.batch.size() - segment.next;
        return count;
    }

    // The ticks now waiting in deliver for their turn (for tests).
    std::size_t waiting() {
        std::lock_guard<std::mutex> lock(mutex_);
        return waiting_;
    }

private:
    // One settling's records, delivered by the tick of `thread` (none: by
    // the next tick of any thread).
    struct Segment {
        Batch batch;
        std::thread::id thread;
        std::size_t next = 0;      // the first record not yet started
        unsigned inFlight = 0;     // records started and not yet returned
    };

    // With the lock: the records of the calling thread, whose outermost
    // tick on the queue (`tick`) gives up, become anyone's; the ticks that
    // wait are told.
    void leaveRecords(const Tick& tick) noexcept {
        const std::thread::id me = std::this_thread::get_id();
        for (Segment& segment : queued_) {
            if (segment.thread != me) continue;
            segment.thread = std::thread::id();
            ++anyones_;
        }
        *tick.pending_ = 0;
        turnPassed_.notify_all();
    }

    // With the lock: a segment of `started_` whose records have all returned
    // goes back as spare storage (one kept, for about as many records
    // again), or is freed.
    void reclaim(typename std::list<Segment>::iterator segment) noexcept {
        segment->batch.reuse();
        if (spare_.empty()) {
            spare_.splice(spare_.end(), started_, segment);
        } else {
            started_.erase(segment);
        }
    }

    Waitable turn_;              // the delivery turn, held by the thread whose callback runs
    std::mutex mutex_;
    std::condition_variable turnPassed_;
    Batch made_;                 // recorded, not settled
    std::list<Segment> settling_;  // being settled (the caller's lock on calls into the RTI)
    std::list<Segment> queued_;    // settled, in the RTI's order, until each record has started
    std::list<Segment> started_;   // every record started, some still running
    std::list<Segment> spare_;     // storage for the next settling
    std::size_t ticks_ = 0;     // ticks running on the queue
    std::size_t waiting_ = 0;   // of them, those waiting for their turn
    std::size_t anyones_ = 0;   // segments of `queued_` that are anyone's
};
