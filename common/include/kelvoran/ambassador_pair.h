// The RTI ambassador and federate ambassador that a state record holds, how
// natives use them and how a pair that is replaced goes.
//
// Each library's record derives from AmbassadorRecord on its generation's RTI
// ambassador and its own federate ambassador, and adds what says whether a
// federate still depends on the pair (the HLA Evolved record's `connected`,
// set by connect; the DLC and HLA 1.3 records' `joined`, set by the join that
// makes their federate ambassador). A pair is replaced only under the record's
// `connection` lock, and destroyed only while no native runs on the record.
#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

#include "kelvoran/java_exceptions.h"

// An RTI ambassador with the federate ambassador made on it. Either may be
// null (a federate ambassador not made yet, or one replaced alone). The
// federate ambassador is destroyed through `destroyFederateAmbassador`, set
// where its type is complete; it releases the callback object.
template <class RtiAmbassador, class FederateAmbassador>
struct AmbassadorPair {
    RtiAmbassador* rtiAmbassador;
    FederateAmbassador* federateAmbassador;
    void (*destroyFederateAmbassador)(FederateAmbassador*);
};

template <class RtiAmbassador, class FederateAmbassador>
struct AmbassadorRecord {
    using Rti = RtiAmbassador;
    using Federate = FederateAmbassador;
    using Pair = AmbassadorPair<RtiAmbassador, FederateAmbassador>;

    // The pair that natives use now, null until connect; the federate
    // ambassador was built on the RTI ambassador. Natives reach them through
    // a PairInUse.
    std::atomic<RtiAmbassador*> rtiAmbassador{nullptr};
    std::atomic<FederateAmbassador*> federateAmbassador{nullptr};
    // Destroys federateAmbassador; stored together with it.
    void (*destroyFederateAmbassador)(FederateAmbassador*) = nullptr;

    // Replacing the pair. connect holds `connection` throughout, and so does
    // each native while it changes the fields above or the library's state of
    // the pair. A replaced pair is destroyed at once when no native runs on
    // the record (`users`); otherwise it waits in `replaced` for a later
    // replacement that finds none running.
    std::mutex connection;
    std::atomic<int> users{0};
    std::vector<Pair> replaced;
};

// The record of a library whose federate ambassador is made by the join, on
// the RTI ambassador that connect made before.
template <class RtiAmbassador, class FederateAmbassador>
struct JoinedAmbassadorRecord : AmbassadorRecord<RtiAmbassador, FederateAmbassador> {
    // Whether a federate is joined through rtiAmbassador: set by
    // joinFederationExecution when the RTI's join returned normally, cleared
    // by resignFederationExecution when the RTI's resign did. While it is
    // set, connect refuses to replace the ambassadors.
    std::atomic<bool> joined{false};
};

// A native running on the record's pair, for the lifetime of this object:
// while one exists, no pair of the record is destroyed.
template <class Record>
class BasicPairInUse {
public:
    explicit BasicPairInUse(Record& state) : state_(state) { state_.users.fetch_add(1); }
    ~BasicPairInUse() { state_.users.fetch_sub(1); }
    BasicPairInUse(const BasicPairInUse&) = delete;
    BasicPairInUse& operator=(const BasicPairInUse&) = delete;

    // The record's RTI ambassador now; null before connect.
    typename Record::Rti* rtiAmbassador() const { return state_.rtiAmbassador.load(); }
    Record& state() const { return state_; }

private:
    Record& state_;
};

// For natives: the record's RTI ambassador, or the library's exception for a
// record without one (kLibrary.notConnectedException) pending and
// JavaExceptionPending.
template <class Record>
typename Record::Rti& requireRtiAmbassador(const BasicPairInUse<Record>& pair) {
    typename Record::Rti* rti = pair.rtiAmbassador();
    if (rti == nullptr) {
        throwNotConnected();
        throw JavaExceptionPending{};
    }
    return *rti;
}

// Destroys a pair that no native uses any more. The RTI ambassador may still
// refer to the federate ambassador, so it goes first. An interface may let an
// RTI ambassador's destructor throw; a pair that is being dropped has nothing
// left to report to.
template <class RtiAmbassador, class FederateAmbassador>
void destroyPair(const AmbassadorPair<RtiAmbassador, FederateAmbassador>& pair) noexcept {
    try {
        delete pair.rtiAmbassador;
    } catch (...) {
    }
    if (pair.federateAmbassador != nullptr && pair.destroyFederateAmbassador != nullptr) {
        pair.destroyFederateAmbassador(pair.federateAmbassador);  // releases the callback object
    }
}

// With the record's `connection` held: makes `next` the record's pair and
// destroys the pairs it replaces, on which no federate depends any more. A
// pair is destroyed only while no native runs on the record, since one may
// still be inside it; else it waits for a later replacement. Throws only
// std::bad_alloc, and then changes nothing: `next` stays the caller's.
template <class Record>
void replacePair(Record& state, const typename Record::Pair& next) {
    const typename Record::Pair old{state.rtiAmbassador.load(), state.federateAmbassador.load(),
                                    state.destroyFederateAmbassador};
    if (old.rtiAmbassador != nullptr || old.federateAmbassador != nullptr) {
        state.replaced.push_back(old);  // before any change: it may throw
    }
    state.rtiAmbassador.store(next.rtiAmbassador);
    state.federateAmbassador.store(next.federateAmbassador);
    state.destroyFederateAmbassador = next.destroyFederateAmbassador;
    if (state.users.load() != 0) return;
    for (const typename Record::Pair& pair : state.replaced) destroyPair(pair);
    state.replaced.clear();
}

// An RTI ambassador owned on the way into a record; the interface may let its
// destructor throw, which a dropped ambassador has nothing to report to.
struct DeleteRtiAmbassador {
    template <class RtiAmbassador>
    void operator()(RtiAmbassador* rti) const noexcept {
        try {
            delete rti;
        } catch (...) {
        }
    }
};

// The body of connect in a library whose join makes the federate ambassador.
// One connect at a time per record, from the check to the replacement. While
// a federate is joined through the record's RTI ambassador, a new one would
// strand it: FederateAlreadyExecutionMember, and nothing changes. Otherwise
// the RTI ambassador that make() returns (owned by the caller until then)
// replaces the record's pair, with no federate ambassador; the pair it
// replaces goes as replacePair says, with its callback object's global
// reference.
template <class Record, class Make>
void connectRtiAmbassador(Record& state, Make&& make) {
    std::lock_guard<std::mutex> lock(state.connection);
    if (state.joined) {
        throwJavaException("FederateAlreadyExecutionMember",
                           "The adapter's federate is joined: resign it before connect");
        return;
    }
    std::unique_ptr<typename Record::Rti, DeleteRtiAmbassador> rti(make());
    if (!rti) {
        throwInternalJavaException("The RTI ambassador factory gave no RTI ambassador");
        return;
    }
    replacePair(state, typename Record::Pair{rti.get(), nullptr, nullptr});
    rti.release();
}
