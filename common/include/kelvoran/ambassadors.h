// Who owns an RTI ambassador, the federate ambassadors handed to it and
// their callback objects' global references: an Ambassadors value, shared.
//
// A federate ambassador outlives every moment its RTI may call it. The RTI
// may call the federate ambassador of the RTI ambassador's last successful
// join (or of connect, where connect hands it over: a resigned federate's
// callbacks may still be queued), and the one of a join refused since, until
// the RTI ambassador is gone; it calls none once a later join succeeded with
// another, and no refused one once a later join was tried. So the RTI
// ambassador's owner keeps those two and drops them after the RTI
// ambassador, and each value keeps the two it was made with, for a native
// still inside the RTI with them.
//
// The state record holds the current value; natives, tick included, copy it
// (requireAmbassadors) and hold it for the length of their call, and the last
// holder frees what it owns. connect, join, resign and initInstance replace
// the record's value one at a time, under the record's `connection` lock,
// through its one storing operation (AmbassadorRecord::store); a value and
// what its RTI ambassador's owner keeps change nowhere else.
#pragma once

#include <atomic>
#include <cassert>
#include <memory>
#include <mutex>
#include <string>
#include <type_traits>
#include <utility>

#include "kelvoran/java_exceptions.h"
#include "kelvoran/service_gate.h"
#include "kelvoran/turns.h"

// Deletes an RTI ambassador; the interface may let its destructor throw,
// which an ambassador being dropped has nothing to report to.
struct DeleteRtiAmbassador {
    template <class RtiAmbassador>
    void operator()(RtiAmbassador* rti) const noexcept {
        try {
            delete rti;
        } catch (...) {
        }
    }
};

template <class RtiAmbassador, class FederateAmbassador>
class AmbassadorRecord;

template <class RtiAmbassador, class FederateAmbassador>
class Ambassadors {
public:
    using Rti = RtiAmbassador;
    using Federate = FederateAmbassador;
    using OwnedRti = std::unique_ptr<Rti, DeleteRtiAmbassador>;

    // Owns `rti` (not null), which has been handed `federate` (null when the
    // library's join makes it).
    Ambassadors(OwnedRti rti, std::shared_ptr<Federate> federate)
        : joined_(federate), owner_(std::make_shared<Owner>()) {
        owner_->joined = std::move(federate);
        owner_->rti = std::move(rti);
    }

    Rti& rti() const { return *owner_->rti; }
    // The federate ambassador of the last successful join or of connect; null
    // while the RTI ambassador has joined no federate.
    Federate* federate() const { return joined_.get(); }
    // Whether a federate depends on the RTI ambassador: connected through it
    // (HLA Evolved) or joined through it (DLC, HLA 1.3). While it is set,
    // nothing replaces the record's value.
    bool engaged() const { return owner_->engaged.load(); }

    // The value after a join through the same RTI ambassador with `federate`,
    // which the RTI accepted or refused.
    std::shared_ptr<const Ambassadors> afterJoin(std::shared_ptr<Federate> federate, bool accepted) const {
        auto next = std::make_shared<Ambassadors>(*this);
        if (accepted) {
            next->joined_ = std::move(federate);
            next->refused_ = nullptr;
        } else {
            next->refused_ = std::move(federate);
        }
        return next;
    }

private:
    friend class AmbassadorRecord<RtiAmbassador, FederateAmbassador>;

    // Makes the RTI ambassador's owner keep what this value was handed and
    // note whether a federate is engaged through it (AmbassadorRecord::store).
    void keepGiven(bool engaged) const noexcept {
        owner_->joined = joined_;
        owner_->refused = refused_;
        owner_->engaged.store(engaged);
    }

    struct Owner {
        // Declared before `rti`, so they are destroyed after it.
        std::shared_ptr<Federate> joined;
        std::shared_ptr<Federate> refused;
        OwnedRti rti;
        std::atomic<bool> engaged{false};
    };

    std::shared_ptr<Federate> joined_;
    std::shared_ptr<Federate> refused_;
    std::shared_ptr<Owner> owner_;  // declared last: released first
};

// What a library's state record derives from.
template <class RtiAmbassador, class FederateAmbassador>
class AmbassadorRecord {
public:
    using Ambassadors = ::Ambassadors<RtiAmbassador, FederateAmbassador>;
    using Rti = RtiAmbassador;
    using Federate = FederateAmbassador;
    using Held = std::shared_ptr<const Ambassadors>;

    // The record's value now; null before connect and after initInstance.
    Held current() const { return std::atomic_load(&current_); }

    // The one way to store: with `connection` held by `lock`, makes `next`
    // the record's value (null: none), its RTI ambassador's owner keeping the
    // federate ambassadors `next` was handed, and notes whether a federate is
    // `engaged` through that RTI ambassador. The value it replaces goes with
    // its last holder.
    void store(const std::unique_lock<std::mutex>& lock, Held next, bool engaged) noexcept {
        assert(lock.owns_lock() && lock.mutex() == &connection);
        (void)lock;
        if (next) next->keepGiven(engaged);
        std::atomic_store(&current_, std::move(next));
    }

    // One connect, join, resign or initInstance at a time. A native that
    // also takes the record's turn (TakesTurns; HLA 1.3: its lock on RTI
    // calls) takes the turn first, in every library, and the service gate
    // (TakesTurns) next: so a thread that holds `connection` never waits for
    // a turn or the gate, and a wait for `connection` never closes a cycle
    // (kelvoran/wait_cycles.h).
    std::mutex connection;

private:
    Held current_;
};

// The turn of a record whose RTI ambassador cannot take some of its calls
// from two threads at once (kelvoran/turns.h): the record derives from
// TakesTurns, and each native that makes such a call takes the turn
// (takeTurn) around it, the library's tick around each evoke of the RTI.
// The turn belongs to a thread: a callback on the ticking thread may make
// those calls too. No native holds it while Java code runs, save the
// ticking thread while the RTI delivers its callbacks.
// Each record's turn is named "the turn of adapter #<n>" in the messages of
// the wait registry (kelvoran/wait_cycles.h), and takeTurn names the call.
// Such a record's services and life-cycle calls (connect, disconnect,
// create, destroy, join, resign) also take turns with each other, through
// its `services` gate (kelvoran/service_gate.h, where its lock rules are):
// a service holds it shared (ServiceHold, taken by withRtiCalls), a
// life-cycle call alone, after the turn (LifeCycleTurn).
struct TakesTurns {
    Turns turn{"turn", nextAdapterNumber()};
    ServiceGate services;

    // What a service native holds around its RTI call.
    class ServiceHold : public ServiceGate::Service {
    public:
        explicit ServiceHold(TakesTurns& record) : ServiceGate::Service(record.services) {}
    };
};

// What a life-cycle native of a record that takes turns holds around its RTI
// call: the record's turn, then its service gate alone. A thread inside a
// service of the record lets go of that hold first, and takes it again
// after (ServiceGate::suspendServices).
class LifeCycleTurn {
public:
    LifeCycleTurn(TakesTurns& record, const char* call)
        : record_(record), suspended_(record.services.suspendServices()) {
        try {
            record.turn.lock(call);
        } catch (...) {
            record.services.restoreServices(suspended_);
            throw;
        }
        try {
            record.services.lockLifeCycle();
        } catch (...) {
            record.turn.unlock();
            record.services.restoreServices(suspended_);
            throw;
        }
    }
    ~LifeCycleTurn() {
        record_.services.unlockLifeCycle();
        record_.turn.unlock();
        record_.services.restoreServices(suspended_);
    }
    LifeCycleTurn(const LifeCycleTurn&) = delete;
    LifeCycleTurn& operator=(const LifeCycleTurn&) = delete;

private:
    TakesTurns& record_;
    const unsigned suspended_;
};

// What takeTurn gives for a record without a turn: nothing to hold.
struct NoTurn {};

template <class Record, typename std::enable_if<std::is_base_of<TakesTurns, Record>::value, int>::type = 0>
std::unique_lock<Turns> takeTurn(Record& state, const char* call) {
    state.turn.lock(call);
    return std::unique_lock<Turns>(state.turn, std::adopt_lock);
}

template <class Record, typename std::enable_if<!std::is_base_of<TakesTurns, Record>::value, int>::type = 0>
NoTurn takeTurn(Record&, const char*) {
    return NoTurn{};
}

// The record's value for a native's call; without one, the library's
// not-connected exception (kLibrary.notConnectedException) pending and
// JavaExceptionPending thrown.
template <class Record>
typename Record::Held requireAmbassadors(const Record& state) {
    typename Record::Held held = state.current();
    if (!held) {
        throwNotConnected();
        throw JavaExceptionPending{};
    }
    return held;
}

// With the record's `connection` held: when replacing the record's value for
// `action` ("connect", "initInstance", ...) would strand the federate joined
// through it, raises FederateAlreadyExecutionMember and answers true. A
// library whose connect hands the federate ambassador over declares its own.
template <class Rti, class Federate>
bool refuseReplacing(const AmbassadorRecord<Rti, Federate>& state, const char* action) {
    const auto held = state.current();
    if (!held || !held->engaged()) return false;
    throwJavaException("FederateAlreadyExecutionMember",
                       std::string("The adapter's federate is joined: resign it before ") + action);
    return true;
}

// initInstance on an object already bound to `state`: raises the library's
// "already" exception and answers false when replacing would strand a
// federate (refuseReplacing); otherwise drops the record's value and answers
// true.
template <class Record>
bool releaseRecord(Record& state) {
    const auto turn = takeTurn(state, "initInstance");
    (void)turn;
    std::unique_lock<std::mutex> lock(state.connection);
    if (refuseReplacing(state, "initInstance")) return false;
    state.store(lock, nullptr, false);
    return true;
}

// The connect of a library whose join makes the federate ambassador: the RTI
// ambassador that make() returns (owned from then on) becomes the record's,
// unless a federate is joined through the record's one.
template <class Record, class Make>
void connectRtiAmbassador(Record& state, Make&& make) {
    std::unique_lock<std::mutex> lock(state.connection);
    if (refuseReplacing(state, "connect")) return;
    typename Record::Ambassadors::OwnedRti rti(make());
    if (!rti) {
        throwInternalJavaException("The RTI ambassador factory gave no RTI ambassador");
        return;
    }
    state.store(lock, std::make_shared<const typename Record::Ambassadors>(std::move(rti), nullptr), false);
}

// The join of a library whose join makes the federate ambassador: with no
// federate joined through the record's RTI ambassador, make(rti) makes one
// (owned from then on) and join(rti, federate) is the RTI's join; returns
// what that join returns. Both outcomes are made before the RTI is asked, so
// that recording the RTI's answer cannot fail.
template <class Record, class Make, class Join>
auto joinWith(Record& state, Make&& make, Join&& join)
    -> decltype(join(std::declval<typename Record::Rti&>(), std::declval<typename Record::Federate&>())) {
    std::unique_lock<std::mutex> lock(state.connection);
    if (refuseReplacing(state, "joining again")) throw JavaExceptionPending{};
    const typename Record::Held held = requireAmbassadors(state);
    std::shared_ptr<typename Record::Federate> federate(make(held->rti()));
    const typename Record::Held accepted = held->afterJoin(federate, true);
    const typename Record::Held refused = held->afterJoin(federate, false);
    try {
        auto result = join(held->rti(), *federate);
        state.store(lock, accepted, true);
        return result;
    } catch (...) {
        state.store(lock, refused, false);
        throw;
    }
}

// The resign of a library whose join makes the federate ambassador:
// resign(rti) through the record's RTI ambassador. Afterwards no federate is
// joined through it: the RTI's resign returned, or it refused with
// `NotMember` (the RTI has no such federate, e.g. it dropped it), which
// reaches the caller all the same. Any other refusal leaves it joined.
template <class NotMember, class Record, class Resign>
void resignWith(Record& state, Resign&& resign) {
    std::unique_lock<std::mutex> lock(state.connection);
    const typename Record::Held held = requireAmbassadors(state);
    try {
        resign(held->rti());
    } catch (const NotMember&) {
        state.store(lock, held, false);
        throw;
    }
    state.store(lock, held, false);
}
