// The native state record behind each Java adapter object's `_statePtr`.
#pragma once

#include <jni.h>

#include <RTI/RTI1516.h>

class MyFederateAmbassador;

struct ObjectState {
    rti1516e::RTIambassador* rtiAmbassador = nullptr;       // null until connect
    MyFederateAmbassador* federateAmbassador = nullptr;     // null until connect
    // Set when the RTI's connect returned normally, cleared when its
    // disconnect did: whether the RTI ambassador above is connected.
    bool connected = false;
};

// The record whose address the object's `long _statePtr` holds, looked up by
// name on every call. Null when the field is missing (a diagnostic line has
// been written and the VM's error is pending), when it holds 0, and when it
// holds anything but a record that initInstance made (a subclass may declare
// a `_statePtr` of its own, and reflection can write any value): such a value
// is never used as an address.
ObjectState* getObjectState(JNIEnv* env, jobject object);

// For natives: the record, or a pending Java exception and JavaExceptionPending
// (RTIinternalError when initInstance has not run or the field holds a value
// that initInstance did not make).
ObjectState& requireObjectState(JNIEnv* env, jobject object);

// NotConnected, for a record that holds no RTI ambassador yet.
void throwNotConnected();

// For natives: the connected RTI ambassador, or a pending Java exception and
// JavaExceptionPending (NotConnected when connect has not stored one).
rti1516e::RTIambassador& requireRtiAmbassador(JNIEnv* env, jobject object);
