// The native state record behind each Java adapter object's `_statePtr`.
#pragma once

#include <jni.h>

#include <RTI/RTI1516.h>

class MyFederateAmbassador;

struct ObjectState {
    rti1516e::RTIambassador* rtiAmbassador = nullptr;       // null until connect
    MyFederateAmbassador* federateAmbassador = nullptr;     // null until connect
    // Whether rtiAmbassador is connected: set when the RTI's connect returned
    // normally, cleared when its disconnect did (and when connect replaces
    // the ambassadors). Some RTIs fail inside evokeMultipleCallbacks on an
    // ambassador that is not connected, so tick asks this first.
    bool connected = false;
};

// The record whose address the object's `long _statePtr` holds, looked up by
// name on every call. Null when the field is missing (a diagnostic line has
// been written and the VM's error is pending) or holds 0.
ObjectState* getObjectState(JNIEnv* env, jobject object);

// For natives: the record, or a pending Java exception and JavaExceptionPending
// (RTIinternalError when initInstance has not run).
ObjectState& requireObjectState(JNIEnv* env, jobject object);

// NotConnected, for a record whose RTI ambassador is missing or not connected;
// the message says which.
void throwNotConnected(const ObjectState& state);

// For natives: the record's RTI ambassador, or a pending Java exception and
// JavaExceptionPending (NotConnected when connect has not stored one).
rti1516e::RTIambassador& requireRtiAmbassador(ObjectState& state);
rti1516e::RTIambassador& requireRtiAmbassador(JNIEnv* env, jobject object);
