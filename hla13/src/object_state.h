// The native state record behind each Java adapter object's `_statePtr`.
// Records are made by initInstance and found by requireObjectState<ObjectState>
// (kelvoran/state_records.h); they live until the process ends.
#pragma once

#include <mutex>

#include <RTI.hh>

#include "generation.h"
#include "kelvoran/ambassador_pair.h"
#include "callback_records.h"
#include "kelvoran/service_native.h"

class MyFederateAmbassador;

// The RTI ambassador that connect made last, null until connect; the federate
// ambassador that joinFederationExecution makes on it and hands to the RTI's
// join, null before; and `joined` (kelvoran/ambassador_pair.h).
// `recorded` holds the callbacks that the federate ambassadors of this record
// recorded during the RTI's tick and the native tick has not yet delivered.
// An HLA 1.3 RTI ambassador is not safe for concurrent use: every call into
// the record's RTI ambassador (services, lookups, tick with the settling of
// its records) holds `rtiCalls`, which is never held while Java runs
// (recursive: a callback the RTI makes inside its tick may reach a native of
// the same adapter, which the RTI then refuses itself).
struct ObjectState : JoinedAmbassadorRecord<RTI::RTIambassador, MyFederateAmbassador> {
    RecordedCallbacks recorded;
    std::recursive_mutex rtiCalls;
};

// What serviceNative holds around a native's RTI call.
inline std::unique_lock<std::recursive_mutex> lockRtiCalls(ObjectState& state) {
    return std::unique_lock<std::recursive_mutex>(state.rtiCalls);
}

// The record that serviceNative<Clauses> gives this library's natives.
template <>
struct LibraryRecord<Hla13Rti> {
    using type = ObjectState;
};

// A native running on the record's ambassadors, for the lifetime of this
// object: while one exists, connect destroys no ambassador of the record.
// requireRtiAmbassador(pair) gives natives its RTI ambassador, or raises
// RTIinternalError (connect has not been called).
using PairInUse = BasicPairInUse<ObjectState>;
