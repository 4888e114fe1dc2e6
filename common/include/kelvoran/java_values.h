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
#include <string>

#include <jni.h>

// A Java string of `count` characters, character i being byte i sign-extended
// to 16 bits (values and names inside callbacks). Null when the VM cannot make it.
jstring getString(const char* bytes, unsigned long count);
// The same, for callers that hold the thread's environment already.
jstring getString(JNIEnv* env, const char* bytes, unsigned long count);
jstring getString(const std::string& bytes);
jstring getString(const char* bytes);
// The same for a wide string, one character per low byte of each wide
// character: the string of getString(toString(text)), without the narrow copy.
jstring getString(JNIEnv* env, const std::wstring& text);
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
