// Java text that a DLC or HLA Evolved library hands the RTI as a wide string
// (tests/dlc, tests/evolved: wide_text_test.cpp): the cases, the wide
// characters the RTI must receive (each byte of the text's modified UTF-8
// form: 0x00 to 0x7F as themselves, 0x80 to 0xFF as U+FF80 to U+FFFF) and
// the text that comes back to Java from those characters (the same bytes,
// so the same Java text), as the recording callbacks render it; the check
// of one case through a synchronization point's label.
#pragma once

#include <cctype>
#include <cstdio>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <jni.h>

#include "jvm.h"

namespace kt {

struct WideTextCase {
    const char* name;
    std::u16string java;
};

inline void PrintTo(const WideTextCase& c, std::ostream* out) { *out << c.name; }

inline const std::vector<WideTextCase>& wideTextCases() {
    static const std::vector<WideTextCase> cases = {
        {"U+FFFF", u"a\uffff"},
        {"LoneSurrogateAtTheEnd", std::u16string(u"ab") + char16_t(0xD800)},
        {"EAcute", u"caf\u00e9"},
        {"U+0000", std::u16string(u"a") + char16_t(0) + u"b"},
        {"Emoji", u"x\U0001F600"},
    };
    return cases;
}

// The modified UTF-8 bytes of Java text (U+0000 as C0 80, each surrogate on its own).
inline std::vector<unsigned char> modifiedUtf8(const std::u16string& java) {
    std::vector<unsigned char> bytes;
    for (const char16_t c : java) {
        if (c != 0 && c < 0x80) {
            bytes.push_back(static_cast<unsigned char>(c));
        } else if (c < 0x800) {
            bytes.push_back(static_cast<unsigned char>(0xC0 | (c >> 6)));
            bytes.push_back(static_cast<unsigned char>(0x80 | (c & 0x3F)));
        } else {
            bytes.push_back(static_cast<unsigned char>(0xE0 | (c >> 12)));
            bytes.push_back(static_cast<unsigned char>(0x80 | ((c >> 6) & 0x3F)));
            bytes.push_back(static_cast<unsigned char>(0x80 | (c & 0x3F)));
        }
    }
    return bytes;
}

// The character of one byte: itself below 0x80, else U+FF80 to U+FFFF.
inline unsigned characterOf(unsigned char byte) { return byte < 0x80 ? byte : 0xFF00u | byte; }

// The wide string the RTI must receive for Java text.
inline std::wstring rtiText(const std::u16string& java) {
    std::wstring text;
    for (unsigned char b : modifiedUtf8(java)) text.push_back(static_cast<wchar_t>(characterOf(b)));
    return text;
}

// Whether every character of `text` is in U+0000 to U+007F or U+FF80 to U+FFFF.
inline bool onlyByteCharacters(const std::wstring& text) {
    for (const wchar_t c : text) {
        const long long value = static_cast<long long>(c);
        if (!((value >= 0 && value <= 0x7F) || (value >= 0xFF80 && value <= 0xFFFF))) return false;
    }
    return true;
}

// Java text as the recording callbacks render strings. A round trip through
// the RTI gives back the same bytes, so the same Java text.
inline std::string rendered(const std::u16string& java) {
    std::string out = "\"";
    for (const char16_t c : java) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c >= 0x20 && c < 0x7F) {
            out += static_cast<char>(c);
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
            out += escaped;
        }
    }
    return out + "\"";
}

// A case's name as a test name: each character that is not a letter or a digit as '_'.
inline std::string wideTextCaseName(const ::testing::TestParamInfo<WideTextCase>& c) {
    std::string name;
    for (const char ch : std::string(c.param.name)) name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
    return name;
}

// A synchronization point's label: registered through `adapter`, joined
// with `recorder` as its callbacks, it must be received by the RTI as
// characters (`registered`: the labels of every registration the stand-in
// logged), and handed back by it in synchronizationPointRegistrationSucceeded
// as the same bytes.
inline void expectLabelCrossesAndComesBack(jobject adapter, jobject recorder, const std::u16string& java,
                                           const std::function<std::vector<std::wstring>()>& registered) {
    callVoid(adapter, "registerFederationSynchronizationPoint0", "(Ljava/lang/String;[[B[B)V", str16(java), nullptr,
             bytes({}));
    EXPECT_NO_JAVA_EXCEPTION();
    const std::vector<std::wstring> labels = registered();
    ASSERT_EQ(labels.size(), 1u);
    const std::wstring& received = labels[0];
    EXPECT_TRUE(onlyByteCharacters(received));
    EXPECT_EQ(received, rtiText(java));
    callVoid(adapter, "tick", "(DD)V", 0.0, 0.0);
    EXPECT_NO_JAVA_EXCEPTION();
    const std::vector<std::string> lines = drain(recorder);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], "synchronizationPointRegistrationSucceeded(" + rendered(java) + ")");
}

}  // namespace kt
