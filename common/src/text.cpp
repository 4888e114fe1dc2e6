/*
 * Converts between bytes, wide strings and Java strings one unit per byte. Bytes widen to wide
 * characters, wide characters narrow to their low byte, and Java strings are made from bytes or
 * from the low bytes of wide characters. isModifiedUtf8 decides whether bytes may go to JNI's UTF
 * calls unchanged.
 */
#include "kelvoran/text.h"

#include <cstring>
#include <memory>

std::wstring toWString(const char* bytes) {
    std::wstring text(std::strlen(bytes), L'\0');
    for (std::size_t i = 0; i < text.size(); ++i) {
        text[i] = widenByte(bytes[i]);
    }
    return text;
}

std::string toString(const std::wstring& text) {
    std::string bytes(text.size(), '\0');
    for (std::size_t i = 0; i < text.size(); ++i) bytes[i] = static_cast<char>(text[i] & 0xFF);
    return bytes;
}

bool isModifiedUtf8(const std::string& bytes) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.c_str());
    auto continuation = [](unsigned char c) { return (c & 0xC0) == 0x80; };
    while (*p != 0) {
        if (*p < 0x80) {
            p += 1;
        } else if ((*p & 0xE0) == 0xC0) {
            // At the terminator the continuation test fails, so bytes past the end are never read.
            if (!continuation(p[1])) return false;
            p += 2;
        } else if ((*p & 0xF0) == 0xE0) {
            if (!continuation(p[1]) || !continuation(p[2])) return false;
            p += 3;
        } else {
            // Continuation bytes used as leads, and four-byte leads, are refused.
            return false;
        }
    }
    return true;
}

namespace {

// The byte that stands for one unit of text: a byte itself, a wide
// character's low byte.
char byteOf(char byte) { return byte; }
char byteOf(wchar_t wide) { return static_cast<char>(wide & 0xFF); }

template <class Unit>
jstring newString(JNIEnv* env, const Unit* units, jsize count) {
    // Names and most values are short: their characters are built on the stack.
    constexpr jsize kOnStack = 256;
    jchar onStack[kOnStack];
    std::unique_ptr<jchar[]> onHeap;
    jchar* chars = onStack;
    if (count > kOnStack) {
        onHeap.reset(new jchar[static_cast<std::size_t>(count)]);
        chars = onHeap.get();
    }
    for (jsize i = 0; i < count; ++i) {
        // The byte is sign-extended: 0x41 stays U+0041, but 0xE9 becomes U+FFE9.
        chars[i] = static_cast<jchar>(static_cast<jshort>(static_cast<signed char>(byteOf(units[i]))));
    }
    return env->NewString(chars, count);
}

}  // namespace

jstring newBytewiseString(JNIEnv* env, const char* bytes, jsize count) { return newString(env, bytes, count); }

jstring newBytewiseString(JNIEnv* env, const wchar_t* chars, jsize count) { return newString(env, chars, count); }
