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
#include <string>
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
    // The other federate ambassadors that rtiAmbassador was given and may
    // still call: those of the joins it refused since its last successful
    // one (entries without an RTI ambassador). They go with rtiAmbassador,
    // after it, or once a later join through it succeeds. Always empty in a
    // library whose connect makes the pair.
    std::vector<Pair> alsoGiven;

    // Replacing the pair. connect holds `connection` throughout, and so does
    // each native while it changes the fields above or the library's state of
    // the pair. A replaced pair is destroyed at once when no native runs on
    // the record (`users`); otherwise it waits in `replaced` for a later
    // replacement or join that finds none running. An RTI ambassador in
    // `replaced` comes before the federate ambassadors it was given, since
    // it goes first.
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
    // by resignFederationExecution when the RTI's resign did, or refused it
    // with FederateNotExecutionMember. While it is set, connect, a second
    // join and initInstance refuse to replace the ambassadors.
    std::atomic<bool> joined{false};
};

// With the record's `connection` held: when replacing the record's pair for
// `action` ("connect", "initInstance", ...) would strand the federate joined
// through it, raises FederateAlreadyExecutionMember and answers true.
template <class RtiAmbassador, class FederateAmbassador>
bool refuseReplacing(const JoinedAmbassadorRecord<RtiAmbassador, FederateAmbassador>& state, const char* action) {
    if (!state.joined) return false;
    throwJavaException("FederateAlreadyExecutionMember",
                       std::string("The adapter's federate is joined: resign it before ") + action);
    return true;
}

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

// The record's RTI ambassador now, or the library's exception for a record
// without one (kLibrary.notConnectedException) pending and
// JavaExceptionPending. For a native that holds a PairInUse of the record.
template <class Record>
typename Record::Rti& currentRtiAmbassador(const Record& state) {
    typename Record::Rti* rti = state.rtiAmbassador.load();
    if (rti == nullptr) {
        throwNotConnected();
        throw JavaExceptionPending{};
    }
    return *rti;
}

// For natives: the record's RTI ambassador (see currentRtiAmbassador).
template <class Record>
typename Record::Rti& requireRtiAmbassador(const BasicPairInUse<Record>& pair) {
    return currentRtiAmbassador(pair.state());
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

// With the record's `connection` held: destroys the replaced pairs, in their
// order, when no native but the caller's own `ownUses` runs on the record
// (one may still be inside a pair); else they wait for a later call.
template <class Record>
void releaseReplaced(Record& state, int ownUses) noexcept {
    if (state.users.load() != ownUses) return;
    for (const typename Record::Pair& pair : state.replaced) destroyPair(pair);
    state.replaced.clear();
}

// With the record's `connection` held: makes `next` the record's pair and
// destroys the pairs it replaces, on which no federate depends any more,
// each RTI ambassador with every federate ambassador it was given, after it
// (see releaseReplaced). Throws only std::bad_alloc, and then changes
// nothing: `next` stays the caller's.
template <class Record>
void replacePair(Record& state, const typename Record::Pair& next) {
    const typename Record::Pair old{state.rtiAmbassador.load(), state.federateAmbassador.load(),
                                    state.destroyFederateAmbassador};
    state.replaced.reserve(state.replaced.size() + 1 + state.alsoGiven.size());  // before any change: it may throw
    if (old.rtiAmbassador != nullptr || old.federateAmbassador != nullptr) state.replaced.push_back(old);
    state.replaced.insert(state.replaced.end(), state.alsoGiven.begin(), state.alsoGiven.end());
    state.alsoGiven.clear();
    state.rtiAmbassador.store(next.rtiAmbassador);
    state.federateAmbassador.store(next.federateAmbassador);
    state.destroyFederateAmbassador = next.destroyFederateAmbassador;
    releaseReplaced(state, 0);
}

// The join of a library whose join makes the federate ambassador, with the
// record's `connection` held, no federate joined, and `federate` (owned from
// here on, destroyed by `destroy`) made on the record's RTI ambassador:
// returns join(*federate), the RTI's join through that RTI ambassador. The
// caller's native holds one PairInUse of the record.
//
// Once the RTI has been given a federate ambassador it may call it until a
// later join through the same RTI ambassador succeeds with another one (a
// resigned federate's callbacks may still be queued), or until that RTI
// ambassador is destroyed. So a refused join keeps the record's federate
// ambassador as it was and keeps `federate` aside with the RTI ambassador
// (alsoGiven); a successful one makes `federate` the record's, sets `joined`
// and destroys the federate ambassadors that the RTI ambassador had been
// given before, at once when no other native runs on the record.
template <class Record, class Join>
auto joinWith(Record& state, typename Record::Federate* federate, void (*destroy)(typename Record::Federate*),
              Join&& join) -> decltype(join(*federate)) {
    std::unique_ptr<typename Record::Federate, void (*)(typename Record::Federate*)> made(federate, destroy);
    // Room for what follows, before the RTI is given `federate`.
    state.alsoGiven.reserve(state.alsoGiven.size() + 1);
    state.replaced.reserve(state.replaced.size() + 1 + state.alsoGiven.size());
    const typename Record::Pair fresh{nullptr, federate, destroy};
    try {
        auto joined = join(*federate);
        const typename Record::Pair earlier{nullptr, state.federateAmbassador.load(), state.destroyFederateAmbassador};
        if (earlier.federateAmbassador != nullptr) state.replaced.push_back(earlier);
        state.replaced.insert(state.replaced.end(), state.alsoGiven.begin(), state.alsoGiven.end());
        state.alsoGiven.clear();
        state.federateAmbassador.store(made.release());
        state.destroyFederateAmbassador = destroy;
        state.joined = true;
        releaseReplaced(state, 1);
        return joined;
    } catch (...) {
        state.alsoGiven.push_back(fresh);  // the room is there
        made.release();
        throw;
    }
}

// The resign of a library whose join makes the federate ambassador:
// resign(rti) through the record's RTI ambassador, with the record's
// `connection` held. Afterwards no federate is joined through it: the RTI's
// resign returned, or it refused with `NotMember` (the RTI has no such
// federate, e.g. it dropped it), which reaches the caller all the same. Any
// other refusal leaves the federate joined.
template <class NotMember, class Record, class Resign>
void resignWith(const BasicPairInUse<Record>& pair, Resign&& resign) {
    Record& state = pair.state();
    std::lock_guard<std::mutex> lock(state.connection);
    typename Record::Rti& rti = requireRtiAmbassador(pair);
    try {
        resign(rti);
    } catch (const NotMember&) {
        state.joined = false;
        throw;
    }
    state.joined = false;
}

// initInstance on an object already bound to `state`: when a federate is
// connected or joined through its pair, raises the interface's "already"
// exception (refuseReplacing of the library's record) and answers false,
// changing nothing; otherwise releases the pair (see replacePair) and answers
// true. Throws only std::bad_alloc, and then changes nothing.
template <class Record>
bool releaseRecord(Record& state) {
    std::lock_guard<std::mutex> lock(state.connection);
    if (refuseReplacing(state, "initInstance")) return false;
    replacePair(state, typename Record::Pair{nullptr, nullptr, nullptr});
    return true;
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
// replaces goes as replacePair says, with its callback objects' global
// references.
template <class Record, class Make>
void connectRtiAmbassador(Record& state, Make&& make) {
    std::lock_guard<std::mutex> lock(state.connection);
    if (refuseReplacing(state, "connect")) return;
    std::unique_ptr<typename Record::Rti, DeleteRtiAmbassador> rti(make());
    if (!rti) {
        throwInternalJavaException("The RTI ambassador factory gave no RTI ambassador");
        return;
    }
    replacePair(state, typename Record::Pair{rti.get(), nullptr, nullptr});
    rti.release();
}
