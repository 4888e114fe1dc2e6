// The native state record behind each Java adapter object's `_statePtr`.
// Records are made by initInstance and found by requireObjectState<ObjectState>
// (kelvoran/state_records.h); they live until the process ends.
#pragma once

#include <RTI.hh>

#include "generation.h"
#include "kelvoran/ambassador_pair.h"
#include "kelvoran/recorded_callbacks.h"
#include "kelvoran/service_native.h"

class MyFederateAmbassador;

// The RTI ambassador that connect made last, null until connect; the federate
// ambassador that joinFederationExecution makes on it and hands to the RTI's
// join, null before; and `joined` (kelvoran/ambassador_pair.h).
// `recorded` holds the callbacks that the federate ambassadors of this record
// recorded during the RTI's tick and the native tick has not yet delivered.
struct ObjectState : JoinedAmbassadorRecord<RTI::RTIambassador, MyFederateAmbassador> {
    RecordedCallbacks recorded;
};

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
