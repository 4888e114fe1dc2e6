// ServiceGate: what lets a record's services run beside each other but never
// beside a life-cycle call (connect, disconnect, create, destroy, join,
// resign) of another thread. An RTI ambassador may check that its federate
// is joined and then use it while another thread's resign clears it: the
// services of a DLC or HLA Evolved record hold its gate shared around their
// RTI call (a Service, made by withRtiCalls, kelvoran/service_native.h), its
// life-cycle calls hold it alone (LifeCycleTurn, kelvoran/ambassadors.h). A
// tick takes no part: services run beside a tick, and a service of another
// thread never waits for a tick's maximum time.
//
// Lock rules:
// - A life-cycle call takes the gate only while it holds the record's turn
//   (order: turn, gate, then the record's `connection`), so at most one
//   thread holds it alone or waits to; nothing takes the turn or the gate
//   while it holds `connection`.
// - Once a life-cycle call waits, services that come after it wait for it
//   (a loop of services on another thread does not starve it); the services
//   under way return first.
// - The thread that holds the gate alone may make services and life-cycle
//   calls of the record (one made from inside the RTI's life-cycle call, as
//   a test's hook of the stand-in does); a thread inside a service may make
//   services of the record. A thread inside a service that makes a
//   life-cycle call of the record (only a test's hook can: see below) lets
//   go of its hold before it asks for the turn and takes it back after, so
//   no thread waits for the turn or for the gate alone while it holds the
//   gate shared.
// - A service holds the gate while it converts its arguments, calls the RTI
//   and converts the answer: no Java code runs then (the RTI delivers
//   callbacks only inside a tick), so it makes no other call of ours and
//   waits for nothing of ours.
//
// Why a wait for the gate cannot close a cycle, so that the wait registry
// (kelvoran/wait_cycles.h) need not know it: a life-cycle call waits only
// for services already inside the gate, which wait for nothing of ours (they
// are in JNI or in the RTI, whose services return without our callbacks). A
// service waits only for a life-cycle call that holds the record's turn and
// the gate or waits for the services inside; that call waits for nothing
// else but `connection` (held only by a thread with the turn: itself) and
// the RTI's life-cycle call, which delivers no callback. A tick holds the
// record's turn around each evoke and not the gate: a life-cycle call of
// another thread waits for that turn before it comes to the gate (a wait the
// registry knows), so a service made from one of the tick's callbacks never
// meets it; a life-cycle call from such a callback is the ticking thread's
// own (its turn taken again) and waits only for other threads' services
// inside the RTI. initInstance takes the turn and `connection`, not the
// gate: it makes no RTI call.
#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

class ServiceGate {
public:
    ServiceGate() = default;
    ServiceGate(const ServiceGate&) = delete;
    ServiceGate& operator=(const ServiceGate&) = delete;

    // A service's hold of the gate, shared, on its stack for the length of
    // its RTI call. It waits while a life-cycle call of another thread holds
    // the gate or waits for it.
    class Service {
    public:
        explicit Service(ServiceGate& gate) : gate_(gate), outer_(innermost()), counted_(!gate.heldHere()) {
            if (counted_) gate_.enter();
            innermost() = this;
        }
        ~Service() {
            innermost() = outer_;
            if (counted_) gate_.leave();
        }
        Service(const Service&) = delete;
        Service& operator=(const Service&) = delete;

    private:
        friend class ServiceGate;
        // The calling thread's innermost hold, of any gate; each links to the one around it.
        static Service*& innermost() noexcept {
            static thread_local Service* hold = nullptr;
            return hold;
        }
        ServiceGate& gate_;
        Service* const outer_;
        const bool counted_;  // false when the thread held the gate already
    };

    // With no thread of the record's turn but the caller's: the calling
    // thread lets go of its holds of the gate as a service (none, mostly;
    // one when a life-cycle call is made from inside a service, as a test's
    // hook does), so that it never waits for the turn or the gate while it
    // holds the gate shared. Returns what restoreServices takes back.
    unsigned suspendServices() noexcept {
        if (lifeCycle_.load() == std::this_thread::get_id()) return 0;
        unsigned mine = 0;
        for (const Service* hold = Service::innermost(); hold != nullptr; hold = hold->outer_)
            if (&hold->gate_ == this && hold->counted_) ++mine;
        if (mine == 0) return 0;
        release(mine);
        return mine;
    }
    // Takes back the holds that suspendServices let go of, once no
    // life-cycle call holds the gate or waits for it.
    void restoreServices(unsigned mine) noexcept {
        if (mine != 0) acquire(mine);
    }

    // Holds the gate alone, for a life-cycle call that holds the record's
    // turn: waits until the services under way have returned. The thread
    // that holds it may take it again.
    void lockLifeCycle() {
        const std::thread::id me = std::this_thread::get_id();
        if (lifeCycle_.load() == me) {
            ++depth_;
            return;
        }
        std::unique_lock<std::mutex> lock(mutex_);
        lifeCycles_.fetch_add(1);
        changed_.wait(lock, [&] { return services_.load() == 0 && lifeCycle_.load() == std::thread::id(); });
        lifeCycle_.store(me);
        depth_ = 1;
    }

    // Only by the thread that holds the gate alone.
    void unlockLifeCycle() noexcept {
        std::lock_guard<std::mutex> lock(mutex_);
        if (--depth_ != 0) return;
        lifeCycle_.store(std::thread::id());
        lifeCycles_.fetch_sub(1);
        changed_.notify_all();
    }

private:
    bool inService() const noexcept {
        for (const Service* hold = Service::innermost(); hold != nullptr; hold = hold->outer_)
            if (&hold->gate_ == this) return true;
        return false;
    }
    bool heldHere() const noexcept { return lifeCycle_.load() == std::this_thread::get_id() || inService(); }

    // `count` holds as a service. Without a life-cycle call, no lock: the
    // count goes up first and lifeCycles_ is read after it, while a
    // life-cycle call counts itself in lifeCycles_ first and reads services_
    // after (both sequentially consistent), so at least one of the two sees
    // the other.
    void acquire(unsigned count) {
        services_.fetch_add(count);
        if (lifeCycles_.load() == 0) return;
        release(count);
        std::unique_lock<std::mutex> lock(mutex_);
        changed_.wait(lock, [&] { return lifeCycles_.load() == 0; });
        services_.fetch_add(count);
    }
    void release(unsigned count) noexcept {
        if (services_.fetch_sub(count) != count || lifeCycles_.load() == 0) return;
        std::lock_guard<std::mutex> lock(mutex_);  // the waiter checks services_ under it
        changed_.notify_all();
    }
    void enter() { acquire(1); }
    void leave() noexcept { release(1); }

    std::mutex mutex_;
    std::condition_variable changed_;        // services_ reached 0, or a life-cycle call let go
    std::atomic<unsigned> services_{0};      // services inside
    std::atomic<unsigned> lifeCycles_{0};    // life-cycle calls holding or waiting; changed with mutex_
    std::atomic<std::thread::id> lifeCycle_{};  // the thread holding it alone; written with mutex_
    unsigned depth_ = 0;                     // that thread's holds; by that thread
};
