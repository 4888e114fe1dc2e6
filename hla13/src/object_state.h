// The native state record behind each Java adapter object's `_statePtr`.
// Records are made by initInstance and found by requireObjectState<ObjectState>
// (kelvoran/state_records.h); they live until the process ends.
#pragma once

#include <RTI.hh>

#include "generation.h"
#include "kelvoran/ambassadors.h"
#include "kelvoran/recorded_callbacks.h"
#include "kelvoran/service_native.h"

class MyFederateAmbassador;

// The RTI ambassador that connect made last and the federate ambassadors
// that joinFederationExecution made on it (kelvoran/ambassadors.h).
// `recorded` holds the callbacks that the federate ambassadors of this record
// recorded during the RTI's tick and the native tick has not yet delivered.
struct ObjectState : AmbassadorRecord<RTI::RTIambassador, MyFederateAmbassador> {
    RecordedCallbacks recorded;
};

// The record that serviceNative<Clauses> gives this library's natives.
template <>
struct LibraryRecord<Hla13Rti> {
    using type = ObjectState;
};
