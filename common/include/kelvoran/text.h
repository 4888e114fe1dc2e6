// Text between Java and the RTI, byte by byte.
//
// Characters cross byte-wise in both directions: a Java string enters as its
// modified UTF-8 bytes, each byte one wide character (widenByte); a wide
// string leaves with the low byte of each character; towards Java each byte
// becomes one character, sign-extended. Only 7-bit text crosses unchanged;
// every byte survives a round trip.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include <jni.h>

// The wide character of one byte: the byte sign-extended to 16 bits, so 0x00
// to 0x7F stay themselves and 0x80 to 0xFF become U+FF80 to U+FFFF, also
// where wchar_t is 32 bits wide (sign-extending to 32 bits there would hand
// the RTI negative numbers, which are no characters). Its low byte is the
// byte again.
inline wchar_t widenByte(char byte) {
    return static_cast<wchar_t>(static_cast<std::uint16_t>(static_cast<std::int16_t>(static_cast<signed char>(byte))));
}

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
