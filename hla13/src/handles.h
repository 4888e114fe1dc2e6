// Handles between Java and the RTI. Federate, class and instance handles
// cross as Java ints holding the handle's 32 bits: a handle of 2^31 or more
// is negative in Java, and every int, -1 included, names one handle. The
// conversion goes through a 32-bit unsigned value in both directions, so the
// round trip keeps every handle also where RTI::ULong is wider than 32 bits.
#pragma once

#include <cstdint>

#include <jni.h>

#include <RTI.hh>

// The handle that the Java int names, as the RTI's unsigned type.
template <class Unsigned = RTI::ULong>
Unsigned toHandle(jint value) {
    return static_cast<Unsigned>(static_cast<std::uint32_t>(value));
}

// The Java int of a handle: its low 32 bits, as a two's complement int.
template <class Unsigned>
jint toJavaHandle(Unsigned handle) {
    const auto bits = static_cast<std::uint32_t>(handle);
    return bits <= 0x7FFFFFFFu ? static_cast<jint>(bits)
                               : static_cast<jint>(static_cast<std::int64_t>(bits) - 0x100000000LL);
}

// What a native that returns a handle returns after a failure.
constexpr jint kNoHandle = -1;
