// Byte arrays and times from the RTI to Java, and flags from Java; the
// generation-independent strings and arrays come from the shared layer.
#pragma once

#include <jni.h>

#include <RTI/RTI1516.h>

#include "kelvoran/encoded_bytes.h"
#include "kelvoran/java_values.h"
#include "kelvoran/text.h"

// A Java byte[] holding the data's bytes; null when the VM cannot make it.
inline jbyteArray getByteArray(JNIEnv* env, const rti1516::VariableLengthData& data) {
    return newByteArray(env, data.data(), data.size());
}

// The time's own encoding as a Java byte[] (see encodedBytes).
inline jbyteArray getLogicalTime(JNIEnv* env, const rti1516::LogicalTime& time) { return encodedBytes(env, time); }

inline bool getBoolean(jboolean value) { return value != 0; }
