// The native state record behind each Java adapter object's `_statePtr`.
// Records are made by initInstance and found by requireObjectState<ObjectState>
// (kelvoran/state_records.h); they live until the process ends.
#pragma once

#include <mutex>

#include <RTI.hh>

#include "generation.h"
#include "callback_records.h"
#include "kelvoran/ambassadors.h"
#include "kelvoran/service_native.h"
#include "kelvoran/turns.h"

class MyFederateAmbassador;

// The RTI ambassador that connect made last and the federate ambassadors
// that joinFederationExecution made on it (kelvoran/ambassadors.h).
// `recorded` holds the callbacks that the federate ambassadors of this record
// recorded during the RTI's tick and the native tick has not yet delivered.
// An HLA 1.3 RTI ambassador is not safe for concurrent use: every call into
// an RTI ambassador of the record (services, lookups, tick with the settling
// of its records) holds `rtiCalls`, the record's turn (taken before
// `connection`, as every library's turn is: AmbassadorRecord), never held
// while Java runs. It is the record's, not an RTI ambassador's, since every
// RTI ambassador the record held records into the one queue. Callers get
// it in the order they asked (kelvoran/turns.h), so a thread looping over
// tick cannot starve a service of another thread; a callback the RTI makes
// inside its tick may reach a native of the same adapter on that thread,
// which the RTI then refuses itself.
// Both waits are named after the record's number in the messages of the
// wait registry (kelvoran/wait_cycles.h).
struct ObjectState : AmbassadorRecord<RTI::RTIambassador, MyFederateAmbassador> {
    ObjectState() noexcept : ObjectState(nextAdapterNumber()) {}
    explicit ObjectState(unsigned adapter) noexcept : recorded(adapter), rtiCalls("lock on RTI calls", adapter) {}

    RecordedCallbacks recorded;
    Turns rtiCalls;

    // What a service native holds around its RTI call (withRtiCalls): `rtiCalls`,
    // taken by lockRtiCalls.
    class ServiceHold {
    public:
        explicit ServiceHold(ObjectState& state);

    private:
        std::unique_lock<Turns> lock_;
    };
};

// initInstance on an object already bound to `state`: as in every library
// (releaseRecord, kelvoran/ambassadors.h), and when the record is let go its
// recording goes too (RecordedCallbacks::release).
inline bool releaseRecord(ObjectState& state) {
    if (!::releaseRecord<ObjectState>(state)) return false;
    state.recorded.release();
    return true;
}

// The record's lock on RTI calls, taken for `call`: what every native holds
// around its RTI call (a service through its ServiceHold).
inline std::unique_lock<Turns> lockRtiCalls(ObjectState& state, const char* call = "a service") {
    state.rtiCalls.lock(call);
    return std::unique_lock<Turns>(state.rtiCalls, std::adopt_lock);
}

inline ObjectState::ServiceHold::ServiceHold(ObjectState& state) : lock_(lockRtiCalls(state)) {}

// The record that serviceNative<Clauses> gives this library's natives.
template <>
struct LibraryRecord<Hla13Rti> {
    using type = ObjectState;
};
