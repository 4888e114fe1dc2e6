// The support natives, the handle codec and the byte-wise string rules, seen
// through what Java receives and what the stand-in RTI records.

#include "fixture.h"

namespace {

// Callbacks object, string array and a final string; the strings test reads that final string as
// the third argument the RTI's connect records.
const char* const kConnectSig = "(Ljava/lang/Object;[Ljava/lang/String;Ljava/lang/String;)V";

// The wide character of a byte as the adapter widens it: 0x80 to 0xFF as
// U+FF80 to U+FFFF, whatever the width of wchar_t.
wchar_t widenedByte(unsigned b) { return static_cast<wchar_t>(b < 0x80 ? b : 0xFF00u | b); }

// A wide string holding each byte widened as the adapter widens them.
std::wstring widened(std::initializer_list<unsigned char> bytes) {
    // One wide character per byte, so 0xC3 0xA9 becomes U+FFC3 U+FFA9.
    std::wstring text;
    for (unsigned char b : bytes) text.push_back(widenedByte(b));
    return text;
}

// Copies the bytes of encoded handle data into a Java byte array, as Java would hold them.
jbyteArray javaBytes(const rti1516e::VariableLengthData& data) { return kt::bytes(standin1516e::bytes(data)); }

// The modified UTF-8 bytes of Java text, each widened as the adapter widens them.
std::wstring widenedUtf(const std::u16string& java) {
    std::wstring text;
    auto put = [&](unsigned b) { text.push_back(widenedByte(b)); };
    for (const char16_t c : java) {
        // The zero character is kept out of the one-byte branch, so it takes two bytes: 0xC0|0 =
        // 0xC0 and 0x80|0 = 0x80.
        if (c != 0 && c < 0x80) {
            put(c);
        } else if (c < 0x800) {
            put(0xC0 | (c >> 6));
            put(0x80 | (c & 0x3F));
        } else {
            put(0xE0 | (c >> 12));
            put(0x80 | ((c >> 6) & 0x3F));
            put(0x80 | (c & 0x3F));
        }
    }
    return text;
}

// Java text of `length` characters, repeating `unit`.
std::u16string repeated(const std::u16string& unit, std::size_t length) {
    std::u16string text;
    while (text.size() < length) text += unit;
    return text.substr(0, length);
}

using Strings = AdapterTest;

// Also around the length where the copy moves from the stack (85 characters
// of three bytes each fit with the zero byte, 86 do not) to the heap.
TEST_F(Strings, JavaTextReachesTheRtiOneWideCharacterPerByte) {
    struct Case {
        std::u16string java;
        std::wstring rti;
    };
    // Fixed cases: é as two bytes, the zero character as 0xC0 0x80, ASCII unchanged, and the empty
    // string.
    std::vector<Case> cases = {Case{u"\u00e9", widened({0xC3, 0xA9})},
                               Case{std::u16string(1, u'\0'), widened({0xC0, 0x80})}, Case{u"A~", L"A~"},
                               Case{u"", L""}};
    // Units of three bytes (the euro sign), one byte ('a'), and a four-character mix of 1+2+3+2
    // bytes including the zero character.
    for (const std::u16string& unit : {std::u16string(u"\u20ac"), std::u16string(u"a"),
                                       std::u16string(u"a\u00e9\u20ac", 3) + std::u16string(1, u'\0')}) {
        // 85 characters of three bytes make 255 bytes, plus the zero byte 256. The neighbouring
        // lengths, 256/257 and 5000 test both sides of that limit and far beyond.
        for (std::size_t length : {84, 85, 86, 87, 255, 256, 257, 5000}) {
            const std::u16string java = repeated(unit, length);
            cases.push_back(Case{java, widenedUtf(java)});
        }
    }
    for (const Case& c : cases) {
        // Cleared before each case, so the connect read below is this case's own.
        standin1516e::reset();
        kt::callVoid(kelvoran, "connect", kConnectSig, recorder, kt::strings({}), kt::str16(c.java));
        EXPECT_NO_JAVA_EXCEPTION();
        EXPECT_EQ(argsOf("connect").at(2), c.rti);
        // Disconnects so the next case can connect again.
        kt::callVoid(kelvoran, "disconnect", "()V");
        EXPECT_NO_JAVA_EXCEPTION();
    }
}

TEST_F(Strings, RtiTextReachesJavaThroughItsLowBytes) {
    connect();
    struct Case {
        std::wstring rti;
        const char* java;
    };
    // U+20AC narrows to the lone byte 0xAC, which is no valid modified UTF-8 and
    // so arrives as one character per byte; U+0100 narrows to a zero byte, which
    // ends the message.
    for (const Case& c : {Case{L"plain text", "plain text"}, Case{L"\u20AC", "\\uffac"}, Case{L"ab\u0100cd", "ab"},
                          Case{widened({0xC3, 0xA9}), "\\u00e9"}}) {
        // Each disconnect while connected is refused with the case's text, which shows how RTI
        // text is narrowed back to Java.
        standin1516e::throwOn("disconnect", "FederateIsExecutionMember", c.rti);
        kt::callVoid(kelvoran, "disconnect", "()V");
        EXPECT_JAVA_EXCEPTION("FederateIsExecutionMember", c.java);
    }
}

TEST_F(Strings, ClassNameRoundTripsByteWise) {
    standin1516e::defineObjectClass(L"HLAobjectRoot.Caf" + widened({0xC3, 0xA9}), {L"Name"});
    connectAndJoin();
    auto handle = static_cast<jbyteArray>(
        kt::callObject(kelvoran, "getObjectClassHandle", "(Ljava/lang/String;)[B", kt::str16(u"HLAobjectRoot.Caf\u00e9")));
    EXPECT_NO_JAVA_EXCEPTION();
    ASSERT_NE(handle, nullptr);
    auto name = static_cast<jstring>(kt::callObject(kelvoran, "getObjectClassName", "([B)Ljava/lang/String;", handle));
    EXPECT_NO_JAVA_EXCEPTION();
    EXPECT_EQ(kt::render(name), "HLAobjectRoot.Caf\\u00e9");
}

using SupportNatives = AdapterTest;

TEST_F(SupportNatives, HandlesAndNamesRoundTrip) {
    connectAndJoin();
    struct Case {
        const char* toHandle;
        const char* toName;
        const char* name;
    };
    for (const Case& c : {Case{"getObjectClassHandle", "getObjectClassName", "HLAobjectRoot.Car"},
                          Case{"getInteractionClassHandle", "getInteractionClassName", "HLAinteractionRoot.Message"}}) {
        auto handle = static_cast<jbyteArray>(kt::callObject(kelvoran, c.toHandle, "(Ljava/lang/String;)[B", kt::str(c.name)));
        EXPECT_NO_JAVA_EXCEPTION();
        ASSERT_NE(handle, nullptr);
        // The handle is carried as a non-empty byte array.
        EXPECT_GT(kt::env()->GetArrayLength(handle), 0);
        auto name = static_cast<jstring>(kt::callObject(kelvoran, c.toName, "([B)Ljava/lang/String;", handle));
        EXPECT_NO_JAVA_EXCEPTION();
        EXPECT_EQ(kt::render(name), c.name);
    }
}

// The RTI found the class but its handle cannot be encoded: the line of the
// handle codec, and the caller learns it through RTIinternalError instead of
// a silent null.
TEST_F(SupportNatives, HandleThatCannotBeEncodedIsReportedAndRaised) {
    connectAndJoin();
    struct Case {
        const char* native;
        const char* name;
        std::string word;
        std::string text;
    };
    const std::vector<Case> cases = {
        {"getObjectClassHandle", "HLAobjectRoot.Car", "ObjectClassHandle",
         encodeFailureText(standin1516e::objectClassHandle(standin1516e::UNENCODABLE | 2))},
        {"getInteractionClassHandle", "HLAinteractionRoot.Message", "InteractionClassHandle",
         encodeFailureText(standin1516e::interactionClassHandle(standin1516e::UNENCODABLE | 2))},
    };
    for (const Case& c : cases) {
        // Makes the named native's lookup return a handle the codec cannot encode.
        standin1516e::unencodableResults(c.native);
        // The adapter reports the failure on stderr. That line, captured here, must name the
        // handle type and the encoder's text.
        testing::internal::CaptureStderr();
        jobject result = kt::callObject(kelvoran, c.native, "(Ljava/lang/String;)[B", kt::str(c.name));
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  "Internal Exception in FederateAmbassador callback. Failed to encode " + c.word + ": \"" + c.text +
                      "\"\n");
        // The lookup returns null, and Java gets RTIinternalError whose message is the text
        // prefixed with "CouldNotEncode: ".
        EXPECT_EQ(result, nullptr);
        EXPECT_JAVA_EXCEPTION("RTIinternalError", ("CouldNotEncode: " + c.text).c_str());
    }
}

struct SupportClause {
    const char* native;
    const char* service;
    const char* rtiException;
    const char* javaClass;
    const char* message;
};

// Names a failing case as native/exception.
std::ostream& operator<<(std::ostream& out, const SupportClause& c) { return out << c.native << "/" << c.rtiException; }

class SupportClauses : public AdapterTest, public ::testing::WithParamInterface<SupportClause> {};

// Each native is called with a valid argument; the stand-in throws from the
// named service (the lookup itself or the decoding of the handle bytes).
TEST_P(SupportClauses, RtiExceptionBecomesJavaException) {
    const SupportClause& c = GetParam();
    connectAndJoin();
    const std::string native = c.native;
    standin1516e::throwOn(c.service, c.rtiException, L"why");
    jobject result;
    if (native == "getObjectClassHandle" || native == "getInteractionClassHandle") {
        result = kt::callObject(kelvoran, c.native, "(Ljava/lang/String;)[B", kt::str("HLAobjectRoot.Car"));
    } else {
        // Name natives get the encoded handle, number 1, of the matching kind. Decoding therefore
        // passes unless the decode service is the one set to throw.
        jbyteArray handle = native == "getObjectClassName"        ? javaBytes(standin1516e::objectClassHandle(1).encode())
                            : native == "getInteractionClassName" ? javaBytes(standin1516e::interactionClassHandle(1).encode())
                            : native == "getObjectInstanceName"   ? javaBytes(standin1516e::objectInstanceHandle(1).encode())
                                                                  : javaBytes(standin1516e::federateHandle(1).encode());
        result = kt::callObject(kelvoran, c.native, "([B)Ljava/lang/String;", handle);
    }
    EXPECT_EQ(result, nullptr);
    EXPECT_JAVA_EXCEPTION(c.javaClass, c.message);
}

// For the two handle lookups, each of these four RTI exceptions reaches Java under its own name
// with the message "why" unchanged.
#define HANDLE_LOOKUP_CASES(native)                                                                     \
    SupportClause{native, native, "NameNotFound", "NameNotFound", "why"},                               \
        SupportClause{native, native, "FederateNotExecutionMember", "FederateNotExecutionMember", "why"}, \
        SupportClause{native, native, "NotConnected", "NotConnected", "why"},                           \
        SupportClause{native, native, "RTIinternalError", "RTIinternalError", "why"}
// Shared by the name lookups: three exceptions pass through, while AttributeNotDefined reaches
// Java as RTIinternalError with the bare message "why".
#define NAME_LOOKUP_TAIL(native)                                                                        \
    SupportClause{native, native, "FederateNotExecutionMember", "FederateNotExecutionMember", "why"},   \
        SupportClause{native, native, "NotConnected", "NotConnected", "why"},                           \
        SupportClause{native, native, "RTIinternalError", "RTIinternalError", "why"},                   \
        SupportClause{native, native, "AttributeNotDefined", "RTIinternalError", "why"}

// Decode failures become RTIinternalError "CouldNotDecode: why". An invalid class handle becomes
// RTIinternalError prefixed with a different name, e.g. "ObjectClassNotDefined: why".
// ObjectInstanceNotKnown and InvalidFederateHandle pass through, and FederateHandleNotKnown is
// wrapped under its own name.
INSTANTIATE_TEST_SUITE_P(
    Table, SupportClauses,
    ::testing::Values(
        HANDLE_LOOKUP_CASES("getObjectClassHandle"), HANDLE_LOOKUP_CASES("getInteractionClassHandle"),
        SupportClause{"getObjectClassName", "decodeObjectClassHandle", "CouldNotDecode", "RTIinternalError",
                      "CouldNotDecode: why"},
        SupportClause{"getObjectClassName", "getObjectClassName", "InvalidObjectClassHandle", "RTIinternalError",
                      "ObjectClassNotDefined: why"},
        NAME_LOOKUP_TAIL("getObjectClassName"),
        SupportClause{"getInteractionClassName", "decodeInteractionClassHandle", "CouldNotDecode", "RTIinternalError",
                      "CouldNotDecode: why"},
        SupportClause{"getInteractionClassName", "getInteractionClassName", "InvalidInteractionClassHandle",
                      "RTIinternalError", "InteractionClassNotDefined: why"},
        NAME_LOOKUP_TAIL("getInteractionClassName"),
        SupportClause{"getObjectInstanceName", "decodeObjectInstanceHandle", "CouldNotDecode", "RTIinternalError",
                      "CouldNotDecode: why"},
        SupportClause{"getObjectInstanceName", "getObjectInstanceName", "ObjectInstanceNotKnown",
                      "ObjectInstanceNotKnown", "why"},
        NAME_LOOKUP_TAIL("getObjectInstanceName"),
        SupportClause{"getFederateName", "decodeFederateHandle", "CouldNotDecode", "RTIinternalError",
                      "CouldNotDecode: why"},
        SupportClause{"getFederateName", "getFederateName", "FederateHandleNotKnown", "RTIinternalError",
                      "FederateHandleNotKnown: why"},
        SupportClause{"getFederateName", "getFederateName", "InvalidFederateHandle", "InvalidFederateHandle", "why"},
        NAME_LOOKUP_TAIL("getFederateName")));

using HandleCodec = AdapterTest;

TEST_F(HandleCodec, BytesTheRtiCannotReadGiveTheInternalForm) {
    connectAndJoin();
    for (const char* native : {"getObjectClassName", "getInteractionClassName", "getObjectInstanceName", "getFederateName"}) {
        // Both an empty array and three arbitrary bytes fail decoding for each of the four
        // natives.
        for (std::vector<std::uint8_t> bad : {std::vector<std::uint8_t>{}, std::vector<std::uint8_t>{1, 2, 3}}) {
            jobject result = kt::callObject(kelvoran, native, "([B)Ljava/lang/String;", kt::bytes(bad));
            EXPECT_EQ(result, nullptr);
            EXPECT_JAVA_EXCEPTION("RTIinternalError", "CouldNotDecode: *");
        }
    }
    // Bytes of another handle kind are rejected by the RTI too.
    jobject result = kt::callObject(kelvoran, "getObjectClassName", "([B)Ljava/lang/String;",
                                    javaBytes(standin1516e::interactionClassHandle(1).encode()));
    // Interaction class handle bytes given where an object class handle is read fail decoding too.
    EXPECT_EQ(result, nullptr);
    EXPECT_JAVA_EXCEPTION("RTIinternalError", "CouldNotDecode: *");
}

TEST_F(HandleCodec, DecodedBytesReachTheRtiUnchanged) {
    connectAndJoin();
    const auto handle = standin1516e::objectInstanceHandle(42);
    kt::callObject(kelvoran, "getObjectInstanceName", "([B)Ljava/lang/String;", javaBytes(handle.encode()));
    EXPECT_JAVA_EXCEPTION("ObjectInstanceNotKnown", nullptr);
    EXPECT_EQ(argsOf("getObjectInstanceName"), (std::vector<std::wstring>{handle.toString()}));
}

}  // namespace
