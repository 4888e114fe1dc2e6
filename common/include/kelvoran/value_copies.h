// The values of one update or interaction, copied out of Java and held in
// memory of the native call until the RTI call has returned.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include <jni.h>

#include "kelvoran/java_exceptions.h"

// The byte[] elements of a Java values array, each copied with one
// GetByteArrayRegion when its turn comes into storage that the holder keeps
// until it is destroyed, which the native arranges to happen after the RTI
// call: so the RTI's buffers may refer to the copies instead of copying them
// again. Short values share one buffer on the stack; the rest go to the heap
// in a few large blocks. Values are copied inside the walk over their names
// (forEachElement), value i beside name i, and each value's local reference
// is held or deleted as its name's is (see kHeldElements), so any number of
// values holds a bounded number of references.
class ValueCopies {
public:
    // What the Java values array is declared as: a byte[][], whose elements
    // the VM keeps byte arrays, or an Object[], which can hold anything and
    // so has each element's type checked.
    enum class Declared { ByteArrays, Objects };

    struct Bytes {
        jbyte* data;  // the holder's copy; never null, also for an empty value
        jsize length;
    };

    // A holder for the first `count` elements of `values` (not null). Raises
    // RTIinternalError "values has <n> elements for <count> names" and stops
    // the native (JavaExceptionPending) when `values` has fewer than `count`
    // elements, so no element beyond its end is ever read; the values after
    // `count` are ignored.
    ValueCopies(JNIEnv* env, jobjectArray values, jsize count, Declared declared);
    ValueCopies(const ValueCopies&) = delete;
    ValueCopies& operator=(const ValueCopies&) = delete;

    // Copies element `index`; the copy stays until the holder goes. A null
    // element raises RTIinternalError "Failed to allocate array: element
    // <index> of values is null", an element of an Object[] that is not a
    // byte[] "element <index> of values is not a byte[]"; each stops the native.
    Bytes copy(jsize index);

    // The number of values the holder is for (the number of names).
    jsize count() const { return count_; }

private:
    jbyte* reserve(std::size_t size);

    static constexpr std::size_t kOnStack = 2048;
    static constexpr std::size_t kBlock = 16384;

    JNIEnv* env_;
    jobjectArray values_;
    jsize count_;
    bool checked_;  // whether each element's type is checked
    bool held_;  // whether the elements' references stay in the native's frame
    ElementType byteArrayType_;
    alignas(8) jbyte onStack_[kOnStack];
    jbyte* free_ = onStack_;  // the unused rest of the current buffer
    std::size_t left_ = kOnStack;
    std::vector<std::unique_ptr<jbyte[]>> blocks_;
};
