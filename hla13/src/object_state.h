// The native state record behind each Java adapter object's `_statePtr`.
// Records are made by initInstance and found by requireObjectState<ObjectState>
// (kelvoran/state_records.h); they live until the process ends.
#pragma once

#include <atomic>
#include <mutex>
#include <vector>

#include <jni.h>

#include <RTI.hh>

class MyFederateAmbassador;

struct ObjectState {
    // The RTI ambassador that connect made last, null until connect; every
    // service native and tick call it.
    std::atomic<RTI::RTIambassador*> rtiAmbassador{nullptr};
    // The federate ambassador that joinFederationExecution makes on
    // rtiAmbassador and hands to the RTI's join; null before.
    std::atomic<MyFederateAmbassador*> federateAmbassador{nullptr};
    // Whether a federate is joined through rtiAmbassador: set by
    // joinFederationExecution when the RTI's join returned normally, cleared
    // by resignFederationExecution when the RTI's resign did. While it is
    // set, connect refuses to replace the ambassadors.
    std::atomic<bool> joined{false};

    // Destroys federateAmbassador; set by joinFederationExecution, where the
    // federate ambassador's type is complete, together with the ambassador.
    void (*destroyFederateAmbassador)(MyFederateAmbassador*) = nullptr;

    // Replacing the ambassadors. connect holds `connection` throughout, and
    // so do join and resign while they change the fields above. A replaced
    // pair is destroyed at once when no native runs on the record (`users`);
    // otherwise it waits in `replaced` for a later connect that finds none
    // running.
    struct Pair {
        RTI::RTIambassador* rtiAmbassador;
        MyFederateAmbassador* federateAmbassador;
        void (*destroyFederateAmbassador)(MyFederateAmbassador*);
    };
    std::mutex connection;
    std::atomic<int> users{0};
    std::vector<Pair> replaced;
};

// A native running on the record's ambassadors, for the lifetime of this
// object: while one exists, connect destroys no ambassador of the record.
class PairInUse {
public:
    explicit PairInUse(ObjectState& state) : state_(state) { state_.users.fetch_add(1); }
    ~PairInUse() { state_.users.fetch_sub(1); }
    PairInUse(const PairInUse&) = delete;
    PairInUse& operator=(const PairInUse&) = delete;

    // The record's RTI ambassador now; null before connect.
    RTI::RTIambassador* rtiAmbassador() const { return state_.rtiAmbassador.load(); }
    ObjectState& state() const { return state_; }

private:
    ObjectState& state_;
};

// For natives: the record's RTI ambassador, or RTIinternalError (connect has
// not been called) pending and JavaExceptionPending.
RTI::RTIambassador& requireRtiAmbassador(const PairInUse& pair);

// With the record's `connection` held: makes `rti` the record's RTI
// ambassador, with no federate ambassador, and destroys the pair it
// replaces, which no federate is joined through. A pair is destroyed only
// while no native runs on the record, since one may still be inside it;
// else it waits for a later replacement. Throws only std::bad_alloc, and
// then changes nothing.
void replaceAmbassadors(ObjectState& state, RTI::RTIambassador* rti);
