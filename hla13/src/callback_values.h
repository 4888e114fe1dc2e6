// What the callbacks hand Java in place of the RTI's arguments: handles as
// ints, texts and tags as Java strings and byte arrays.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>

#include <jni.h>

#include <RTI.hh>

#include "kelvoran/java_values.h"

// A handle as the Java int of the same 32 bits: a handle above 2147483647
// arrives negative, and every value survives the way back.
inline jint javaHandle(RTI::ULong handle) {
    const auto bits = static_cast<std::uint32_t>(handle);
    return bits > 0x7fffffffu ? static_cast<jint>(static_cast<std::int64_t>(bits) - 0x100000000LL)
                              : static_cast<jint>(bits);
}

// A label, reason or instance name as a Java string (see newJavaString);
// null for a null text.
inline jstring javaText(const char* text) { return text != nullptr ? newJavaString(std::string(text)) : nullptr; }

// A tag as a Java byte[] of its bytes up to its terminating zero; null for a
// null tag.
inline jbyteArray tagBytes(const char* tag) { return tag != nullptr ? newByteArray(tag, std::strlen(tag)) : nullptr; }
