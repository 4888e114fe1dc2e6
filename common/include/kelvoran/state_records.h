// The native state records behind the Java adapter objects' `_statePtr`.
//
// A library's record type is its own; what is shared is how a record is
// bound to an object and found again. The `long _statePtr` field is looked up
// by name on every call, and a value in it is used only when initInstance
// made that record: a subclass may declare a `_statePtr` of its own, and
// reflection can write any value, so any other value is never used as an
// address. Records are never freed; they live until the process ends, but
// initInstance on an object already bound drops its record's ambassadors.
#pragma once

#include <new>

#include <jni.h>

#include "kelvoran/ambassadors.h"
#include "kelvoran/java_exceptions.h"

namespace records {

// The `_statePtr` field of the object's class; 0, with the VM's
// NoSuchFieldError pending and the "RTI Driver" line of `who` written, when
// the class has none.
jfieldID stateField(JNIEnv* env, jobject object, const char* who);

// Remembers `record` as made by initInstance; false when the registry cannot grow.
bool add(const void* record) noexcept;

// The record that the object's `field` names, or null when it names none
// that initInstance made (0 included); raises nothing.
void* find(JNIEnv* env, jobject object, jfieldID field);

// Stores the address of `record` in the object's `field`.
void bind(JNIEnv* env, jobject object, jfieldID field, const void* record);

// The record that the object's `_statePtr` names. Otherwise a Java exception
// is pending and JavaExceptionPending thrown: the VM's NoSuchFieldError (with
// the "RTI Driver" line) when the field is missing, RTIinternalError with the
// library's message when it holds 0 or a value that initInstance did not make.
void* require(JNIEnv* env, jobject object);

}  // namespace records

// For natives: the object's record (see records::require).
template <class Record>
Record& requireObjectState(JNIEnv* env, jobject object) {
    return *static_cast<Record*>(records::require(env, object));
}

// The body of the initInstance native: a new Record, bound to the object.
// When the object's class has no `_statePtr`, nothing is made and the VM's
// NoSuchFieldError stays pending; any other failure is raised as the natives'
// guard raises it (throwCaughtException), and the object keeps what it had.
// When the object is bound already, the old record's ambassadors are
// dropped first, or the object keeps it (see releaseRecord).
template <class Record>
void initInstance(JNIEnv* env, jobject object) noexcept {
    jfieldID field = records::stateField(env, object, "initInstance");
    if (field == nullptr) return;
    Record* record = nullptr;
    try {
        void* bound = records::find(env, object, field);
        if (bound != nullptr && !releaseRecord(*static_cast<Record*>(bound))) return;
        record = new Record();
    } catch (...) {
        throwCaughtException();
        return;
    }
    if (!records::add(record)) {
        delete record;
        throwOutOfMemory(env);
        return;
    }
    records::bind(env, object, field, record);
}
