// The native state record behind each Java adapter object's `_statePtr`.
// Records are made by initInstance and found by requireObjectState<ObjectState>
// (kelvoran/state_records.h).
#pragma once

#include <atomic>
#include <mutex>
#include <vector>

#include <jni.h>

#include <RTI/RTI1516.h>

class MyFederateAmbassador;

struct ObjectState {
    // The pair that connect made last, null until connect. The federate
    // ambassador was built on the RTI ambassador, and the RTI received it in
    // connect. Natives reach them through a PairInUse.
    std::atomic<rti1516e::RTIambassador*> rtiAmbassador{nullptr};
    std::atomic<MyFederateAmbassador*> federateAmbassador{nullptr};
    // Whether rtiAmbassador is connected: set when the RTI's connect returned
    // normally, cleared when its disconnect did. Some RTIs fail inside
    // evokeMultipleCallbacks on an ambassador that is not connected, so tick
    // asks this first.
    std::atomic<bool> connected{false};

    // Replacing the pair. connect holds `connection` throughout, disconnect
    // while it clears `connected`. A replaced pair is destroyed at once when
    // no native runs on the record (`users`); otherwise it waits in
    // `replaced` for a later connect that finds none running.
    struct Pair {
        rti1516e::RTIambassador* rtiAmbassador;
        MyFederateAmbassador* federateAmbassador;
    };
    std::mutex connection;
    std::atomic<int> users{0};
    std::vector<Pair> replaced;
};

// A native running on the record's pair, for the lifetime of this object:
// while one exists, connect destroys no pair of the record.
class PairInUse {
public:
    explicit PairInUse(ObjectState& state) : state_(state) { state_.users.fetch_add(1); }
    ~PairInUse() { state_.users.fetch_sub(1); }
    PairInUse(const PairInUse&) = delete;
    PairInUse& operator=(const PairInUse&) = delete;

    // The record's RTI ambassador now; null before connect.
    rti1516e::RTIambassador* rtiAmbassador() const { return state_.rtiAmbassador.load(); }
    const ObjectState& state() const { return state_; }

private:
    ObjectState& state_;
};

// NotConnected, for a record whose RTI ambassador is missing or not connected;
// the message says which.
void throwNotConnected(const ObjectState& state);

// For natives: the record's RTI ambassador, or a pending Java exception and
// JavaExceptionPending (NotConnected when connect has not stored one).
rti1516e::RTIambassador& requireRtiAmbassador(const PairInUse& pair);
