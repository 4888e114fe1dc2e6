// The native state record behind each Java adapter object's `_statePtr`.
// Records are made by initInstance and found by requireObjectState<ObjectState>
// (kelvoran/state_records.h).
#pragma once

#include <RTI/RTI1516.h>

#include "generation.h"
#include "kelvoran/ambassadors.h"
#include "kelvoran/service_native.h"

class MyFederateAmbassador;

// The ambassadors that connect made last (kelvoran/ambassadors.h): connect
// hands the federate ambassador over, and `engaged` says that the RTI's
// connect returned normally and its disconnect has not. Some RTIs fail inside
// evokeMultipleCallbacks on an ambassador that is not connected, so tick
// asks this first. Its turn is taken by tick around each evoke and by
// connect, disconnect, create, destroy, join, resign and initInstance around
// their calls: an RTI may crash when two threads evoke at once, or when one
// of those calls meets another thread's evoke. The other services stay
// concurrent with a tick.
struct ObjectState : AmbassadorRecord<rti1516e::RTIambassador, MyFederateAmbassador>, TakesTurns {};

// With the record's `connection` held: when replacing the record's value for
// `action` ("initInstance") would strand the federate connected through it,
// raises AlreadyConnected and answers true.
bool refuseReplacing(const ObjectState& state, const char* action);

// The record that serviceNative<Clauses> gives this library's natives.
template <>
struct LibraryRecord<EvolvedRti> {
    using type = ObjectState;
};

// NotConnected, for a record whose RTI ambassador is missing (`held` null) or
// not connected; the message says which.
void throwNotConnected(const ObjectState::Held& held);
