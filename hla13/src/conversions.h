// RTI data to Java values, and flags from Java; the generation-independent
// strings and arrays (getString, getStringArray, newJavaString) come from
// the shared layer.
#pragma once

#include <cstring>

#include <jni.h>

#include <RTI.hh>

#include "kelvoran/java_values.h"

// A user-supplied tag as a Java byte[] of its bytes up to its terminating
// zero; null for a null tag, and when the VM cannot make the array.
inline jbyteArray getByteArray(JNIEnv* env, const char* tag) {
    if (tag == nullptr) return nullptr;
    return newByteArray(env, tag, std::strlen(tag));
}

// The order and transport type of a received value set, read at its first
// element; -1 for an empty set, whose types are not asked for.
inline int getFirstOrderType(const RTI::AttributeHandleValuePairSet& set) {
    return set.size() == 0 ? -1 : static_cast<int>(set.getOrderType(0));
}
inline int getFirstTransportType(const RTI::AttributeHandleValuePairSet& set) {
    return set.size() == 0 ? -1 : static_cast<int>(set.getTransportType(0));
}
inline int getFirstOrderType(const RTI::ParameterHandleValuePairSet& set) {
    return set.size() == 0 ? -1 : static_cast<int>(set.getOrderType());
}
inline int getFirstTransportType(const RTI::ParameterHandleValuePairSet& set) {
    return set.size() == 0 ? -1 : static_cast<int>(set.getTransportType());
}

inline RTI::Boolean getBoolean(jboolean value) { return value != 0 ? RTI::RTI_TRUE : RTI::RTI_FALSE; }
