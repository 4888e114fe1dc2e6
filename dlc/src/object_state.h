// The native state record behind each Java adapter object's `_statePtr`.
// Records are made by initInstance and found by requireObjectState<ObjectState>
// (kelvoran/state_records.h); they live until the process ends.
#pragma once

#include <RTI/RTI1516.h>

#include "generation.h"
#include "kelvoran/ambassadors.h"
#include "kelvoran/service_native.h"

class MyFederateAmbassador;

// The RTI ambassador that connect made last and the federate ambassadors
// that joinFederationExecution made on it (kelvoran/ambassadors.h).
struct ObjectState : AmbassadorRecord<rti1516::RTIambassador, MyFederateAmbassador> {};

// The record that serviceNative<Clauses> gives this library's natives.
template <>
struct LibraryRecord<DlcRti> {
    using type = ObjectState;
};
