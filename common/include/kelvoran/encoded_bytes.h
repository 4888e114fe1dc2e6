// The RTI's encoding of a handle or a logical time as a Java byte[], written
// by the value's encode(buffer, size) into a buffer of its encodedLength()
// bytes: on the stack for the short encodings that handles and times have,
// on the heap for a longer one. No VariableLengthData is made on the way.
#pragma once

#include <cstddef>
#include <memory>

#include <jni.h>

#include "kelvoran/java_values.h"

// The bytes that value.encode(buffer, size) writes, as a Java byte[]; null,
// with a Java exception pending, when the VM cannot make the array (or one
// is pending already). What encodedLength and encode throw (the RTI's
// CouldNotEncode among them) passes to the caller.
template <class Encodable>
jbyteArray encodedBytes(JNIEnv* env, const Encodable& value) {
    constexpr std::size_t kOnStack = 64;
    unsigned char onStack[kOnStack];
    std::unique_ptr<unsigned char[]> onHeap;
    unsigned char* buffer = onStack;
    std::size_t size = kOnStack;
    const auto length = static_cast<std::size_t>(value.encodedLength());
    if (length > kOnStack) {
        onHeap.reset(new unsigned char[length]);
        buffer = onHeap.get();
        size = length;
    }
    const auto written = static_cast<std::size_t>(value.encode(buffer, size));
    return newByteArray(env, buffer, written < size ? written : size);
}
