// Text between Java and the RTI, byte by byte.
//
// Characters cross byte-wise in both directions: a Java string enters as its
// modified UTF-8 bytes, each byte one wide character sign-extended; a wide
// string leaves with the low byte of each character; towards Java each byte
// becomes one character, sign-extended. Only 7-bit text crosses unchanged;
// every byte survives a round trip.
#pragma once

#include <cstddef>
#include <string>

#include <jni.h>

std::wstring toWString(const char* bytes);
std::string toString(const std::wstring& text);

// Whether the bytes up to the first zero byte are valid modified UTF-8, the
// only text that NewStringUTF and ThrowNew may be given.
bool isModifiedUtf8(const std::string& bytes);

// A Java string of `count` characters, character i being byte i
// sign-extended to 16 bits; null when the VM cannot make it. The caller has
// checked that no Java exception is pending and that `count` fits a jsize.
jstring newBytewiseString(JNIEnv* env, const char* bytes, jsize count);
// The same for the `count` wide characters of an RTI name, each narrowed to
// its low byte first, as toString narrows: the Java string of toString(text)
// without the narrow copy.
jstring newBytewiseString(JNIEnv* env, const wchar_t* chars, jsize count);
