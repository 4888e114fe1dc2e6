// The values of one update or interaction, held in Java memory until the RTI
// call has returned.
#pragma once

#include <vector>

#include <jni.h>

#include "java_exceptions.h"
#include "jni_env.h"

// The byte[] elements of a Java values array, each fetched with
// GetByteArrayElements when its turn comes and kept until the holder is
// destroyed, which the native arranges to happen after the RTI call. The
// destructor gives every fetched element back with JNI_ABORT (nothing is
// written into the Java arrays), on every way out: after the call, after a
// failed conversion and while an RTI exception unwinds. The holder opens a
// local frame for its lifetime, sized for the held elements, and pops it
// last, which frees the elements' local references (and any other made
// meanwhile) in one step. Releasing and popping are allowed with a Java
// exception pending.
class PinnedValues {
public:
    struct Bytes {
        const jbyte* data;
        jsize length;
    };

    // A holder for the first `count` elements of `values` (not null). Raises
    // RTIinternalError "values has <n> elements for <count> names" and stops
    // the native (JavaExceptionPending) when `values` has fewer than `count`
    // elements, so no element beyond its end is ever read; the values after
    // `count` are ignored. Raises OutOfMemoryError and stops the native when
    // the VM refuses the local frame for `count` elements (more than its
    // limit of local references).
    PinnedValues(JNIEnv* env, jobjectArray values, jsize count);
    ~PinnedValues();
    PinnedValues(const PinnedValues&) = delete;
    PinnedValues& operator=(const PinnedValues&) = delete;

    // Fetches element `index` and keeps it until the holder is destroyed. A
    // null element or one whose bytes the VM does not deliver raises
    // RTIinternalError "Failed to allocate array", an element that is not a
    // byte[] RTIinternalError "element <index> of values is not a byte[]";
    // either stops the native.
    Bytes pin(jsize index);

private:
    struct Pinned {
        jbyteArray array;
        jbyte* elements;
    };

    JNIEnv* env_;
    jobjectArray values_;
    LocalFrame frame_;  // popped after the members below are gone
    ElementType byteArrayType_;
    std::vector<Pinned> pinned_;
};
