// The native state record behind each Java adapter object's `_statePtr`.
// Records are made by initInstance and found by requireObjectState<ObjectState>
// (kelvoran/state_records.h).
#pragma once

#include <atomic>

#include <RTI/RTI1516.h>

#include "generation.h"
#include "kelvoran/ambassador_pair.h"
#include "kelvoran/service_native.h"

class MyFederateAmbassador;

// The pair that connect made last, null until connect: the federate
// ambassador was built on the RTI ambassador, and the RTI received it in
// connect (kelvoran/ambassador_pair.h).
struct ObjectState : AmbassadorRecord<rti1516e::RTIambassador, MyFederateAmbassador> {
    // Whether rtiAmbassador is connected: set when the RTI's connect returned
    // normally, cleared when its disconnect did. Some RTIs fail inside
    // evokeMultipleCallbacks on an ambassador that is not connected, so tick
    // asks this first. A connected pair is never replaced.
    std::atomic<bool> connected{false};
};

// With the record's `connection` held: when replacing the record's pair for
// `action` ("initInstance") would strand the federate connected through it,
// raises AlreadyConnected and answers true.
bool refuseReplacing(const ObjectState& state, const char* action);

// The record that serviceNative<Clauses> gives this library's natives.
template <>
struct LibraryRecord<EvolvedRti> {
    using type = ObjectState;
};

// A native running on the record's pair, for the lifetime of this object:
// while one exists, connect destroys no pair of the record.
// requireRtiAmbassador(pair) gives natives its RTI ambassador, or raises
// NotConnected when connect has not stored one.
using PairInUse = BasicPairInUse<ObjectState>;

// NotConnected, for a record whose RTI ambassador is missing or not connected;
// the message says which.
void throwNotConnected(const ObjectState& state);
