// Handles between Java and the RTI. Federate, class and instance handles
// cross as Java ints holding the handle's 32 bits: a handle of 2^31 or more
// is negative in Java, and every int, -1 included, names one handle. The
// conversion goes through a 32-bit unsigned value in both directions, so the
// round trip keeps every handle also where RTI::ULong is wider than 32 bits.
// A handle above 2^32 - 1 (only where it is wider) has no Java int: it is
// never cut to its low bits, which would name another handle.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

#include <jni.h>

#include <RTI.hh>

#include "kelvoran/handle_codec.h"
#include "kelvoran/java_exceptions.h"

// The handle that the Java int names, as the RTI's unsigned type.
template <class Unsigned = RTI::ULong>
Unsigned toHandle(jint value) {
    return static_cast<Unsigned>(static_cast<std::uint32_t>(value));
}

// Why a handle has no Java int, or an empty text when it has one.
template <class Unsigned>
std::string handleTooWide(Unsigned handle) {
    if (static_cast<std::uint64_t>(handle) <= 0xFFFFFFFFu) return std::string();
    return "handle " + std::to_string(static_cast<std::uint64_t>(handle)) + " does not fit in 32 bits";
}

// The Java int of a handle: its 32 bits, as a two's complement int. A handle
// wider than that throws std::range_error (a callback reports it with its
// diagnostic line and does not reach Java).
template <class Unsigned>
jint toJavaHandle(Unsigned handle) {
    const std::string tooWide = handleTooWide(handle);
    if (!tooWide.empty()) throw std::range_error(tooWide);
    const auto bits = static_cast<std::uint32_t>(handle);
    return bits <= 0x7FFFFFFFu ? static_cast<jint>(bits)
                               : static_cast<jint>(static_cast<std::int64_t>(bits) - 0x100000000LL);
}

// For natives returning a handle the RTI just gave them, of the type `word`
// ("FederateHandle", ...): its Java int. A handle wider than 32 bits writes
// the diagnostic line and raises RTIinternalError "CouldNotEncode: " with
// the reason, and stops the native (JavaExceptionPending): the caller must
// learn that the service succeeded.
template <class Unsigned>
jint handleResult(Unsigned handle, const char* word) {
    const std::string tooWide = handleTooWide(handle);
    if (!tooWide.empty()) {
        codec::reportUnencodable(word, tooWide);
        throwInternalJavaException("CouldNotEncode", tooWide);
        throw JavaExceptionPending{};
    }
    return toJavaHandle(handle);
}

// What a native that returns a handle returns after a failure.
constexpr jint kNoHandle = -1;
