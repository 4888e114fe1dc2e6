// Java strings, string arrays and byte arrays made from native bytes.
//
// The routines give null with a Java exception pending when they cannot make
// the object: when the VM fails, when the data is longer than a Java array or
// string can be (OutOfMemoryError, never a shortened copy), and when a Java
// exception is pending already, so that a run of conversions stops at the
// first failure without a JNI call in that state. They work through the
// calling thread's environment unless given one.
#pragma once

#include <cstddef>
#include <cstring>
#include <limits>
#include <string>

#include <jni.h>

#include "kelvoran/java_exceptions.h"
#include "kelvoran/text.h"

// A Java string of `count` characters, character i being byte i sign-extended
// to 16 bits (values and names inside callbacks). Null when the VM cannot make it.
jstring getString(const char* bytes, unsigned long count);
// The same, for callers that hold the thread's environment already.
jstring getString(JNIEnv* env, const char* bytes, unsigned long count);
jstring getString(const std::string& bytes);
jstring getString(const char* bytes);
inline jstring createString(const char* bytes, unsigned long count) { return getString(bytes, count); }
inline jstring createString(const std::string& bytes) { return getString(bytes); }

// Text for Java (labels, class and instance names): NewStringUTF when the bytes
// are valid modified UTF-8, otherwise one character per byte as getString does,
// so the VM is never handed malformed text. Ends at the first zero byte.
jstring newJavaString(const std::string& bytes);

// A Java String[] of `count` null elements; null when it cannot be made.
jobjectArray getStringArray(int count);
jobjectArray getStringArray(JNIEnv* env, int count);
// Two such arrays (a callback's names and values) made of the same
// String class; false, with a Java exception pending, when either cannot be
// made (the second is not tried when the first fails).
bool getStringArrays(JNIEnv* env, int count, jobjectArray& first, jobjectArray& second);
inline jobjectArray createStringArray(int count) { return getStringArray(count); }

// A Java byte[] holding the `size` bytes at `data`; null when the VM cannot make it.
jbyteArray newByteArray(JNIEnv* env, const void* data, std::size_t size);

// A Java string of one character per byte (or per low byte of a wide
// character), sign-extended, for loops that check once, before the first
// string, that no Java exception is pending, and stop at the first string
// that cannot be made: no check per string is needed (the size check is the
// only one left, and makes no JNI call). Null when it cannot be made.
template <class Unit>
jstring bytewiseString(JNIEnv* env, const Unit* units, std::size_t count) {
    if (count > static_cast<std::size_t>(std::numeric_limits<jsize>::max())) {
        throwOutOfMemory(env, "data too large for a Java array or string");
        return nullptr;
    }
    return newBytewiseString(env, units, static_cast<jsize>(count));
}

// The Java string of an attribute or parameter name as the RTI gives it: a
// wide string (IEEE 1516 generations), one character per low byte, or the
// RTI's own zero-terminated text (HLA 1.3), one character per byte; each
// sign-extended. Null when it cannot be made. The caller has checked that no
// Java exception is pending.
inline jstring newNameString(JNIEnv* env, const std::wstring& name) {
    return bytewiseString(env, name.data(), name.size());
}
inline jstring newNameString(JNIEnv* env, const char* name) {
    return bytewiseString(env, name, std::strlen(name));
}
