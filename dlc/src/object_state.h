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
// that joinFederationExecution made on it (kelvoran/ambassadors.h). Its turn
// is taken by tick around each evoke and by connect, create, destroy, join,
// resign and initInstance around their calls: an RTI may crash when two
// threads evoke at once, or when one of those calls meets another thread's
// evoke. The other services stay concurrent with a tick.
struct ObjectState : AmbassadorRecord<rti1516::RTIambassador, MyFederateAmbassador>, TakesTurns {};

// The record that serviceNative<Clauses> gives this library's natives.
template <>
struct LibraryRecord<DlcRti> {
    using type = ObjectState;
};
