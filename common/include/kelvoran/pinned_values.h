// The values of one update or interaction, held in Java memory until the RTI
// call has returned.
#pragma once

#include <vector>

#include <jni.h>

#include "kelvoran/java_exceptions.h"
#include "kelvoran/jni_env.h"

// The byte[] elements of a Java values array, each fetched with
// GetByteArrayElements when its turn comes and kept until the holder is
// destroyed, which the native arranges to happen after the RTI call. The
// destructor gives every fetched element back with JNI_ABORT (nothing is
// written into the Java arrays), on every way out: after the call, after a
// failed conversion and while an RTI exception unwinds.
//
// Each fetched array must stay referenced until it is given back. The first
// kLocalValues are held by their local references, in a local frame that the
// holder opens for its lifetime and pops last, freeing them (and any other
// local reference made meanwhile) in one step; the rest by global references,
// deleted as they are given back. So the local references stay few for any
// number of values, and the cost of an update grows linearly with them, also
// under -Xcheck:jni, which looks at every local reference of the frame on
// each JNI call. Releasing, deleting and popping are allowed with a Java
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
    // the VM refuses the local frame.
    PinnedValues(JNIEnv* env, jobjectArray values, jsize count);
    ~PinnedValues();
    PinnedValues(const PinnedValues&) = delete;
    PinnedValues& operator=(const PinnedValues&) = delete;

    // Fetches element `index` and keeps it until the holder is destroyed. A
    // null element raises RTIinternalError "Failed to allocate array: element
    // <index> of values is null", one whose bytes the VM does not deliver
    // "Failed to allocate array: the bytes of element <index> of values could
    // not be fetched", an element that is not a byte[] "element <index> of
    // values is not a byte[]", and a global reference that the VM refuses
    // OutOfMemoryError; each stops the native.
    Bytes pin(jsize index);

    // How many fetched arrays are held by local references at most.
    static constexpr jsize kLocalValues = 64;

private:
    struct Pinned {
        jbyteArray array;  // a local reference, or a global one when `global`
        jbyte* elements;
        bool global;
    };

    // How many fetched arrays are noted without an allocation.
    static constexpr jsize kInline = 16;

    void keep(const Pinned& value);

    JNIEnv* env_;
    jobjectArray values_;
    LocalFrame frame_;  // popped after the members below are gone
    ElementType byteArrayType_;
    // The fetched arrays in order: the first kInline here, the rest in `more_`.
    Pinned inline_[kInline];
    jsize count_ = 0;
    std::vector<Pinned> more_;
};
