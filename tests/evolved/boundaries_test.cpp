// Data around and beyond the lengths that the library keeps on the stack
// (256 bytes for a tag with its zero byte, 256 characters for a name or a
// value made for Java), checked byte for byte: the last length that fits, the
// first that does not, and lengths well into the heap.

#include <cstdio>
#include <string>
#include <vector>

#include "callbacks.h"
#include "natives.h"

namespace {

using namespace rti1516e;

// Java characters as the recording callbacks render a string: in double
// quotes, printable ASCII as itself (the quote and the backslash escaped),
// every other character as a backslash-u escape.
std::string renderedJava(const std::vector<std::uint16_t>& chars) {
    std::string text = "\"";
    for (std::uint16_t c : chars) {
        if (c == '"' || c == '\\') {
            text += '\\';
            text += static_cast<char>(c);
        } else if (c >= 0x20 && c < 0x7f) {
            text += static_cast<char>(c);
        } else {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", c);
            text += escape;
        }
    }
    return text + "\"";
}

// The Java characters that bytes become in a callback: each byte sign-extended.
std::vector<std::uint16_t> byteWise(const std::vector<std::uint8_t>& bytes) {
    std::vector<std::uint16_t> chars;
    for (std::uint8_t b : bytes) chars.push_back(static_cast<std::uint16_t>(static_cast<std::int8_t>(b)));
    return chars;
}

// A wide string whose characters have the given low bytes and, for variety,
// some higher bits that the library drops.
std::wstring wideOf(const std::vector<std::uint8_t>& bytes) {
    std::wstring text;
    for (std::size_t i = 0; i < bytes.size(); ++i) text += static_cast<wchar_t>((i % 3 == 0 ? 0x100 : 0) | bytes[i]);
    return text;
}

// Names: no zero byte and no dot, so that they stay one name of the FOM.
std::vector<std::uint8_t> namePattern(std::size_t length) {
    std::vector<std::uint8_t> bytes = pattern(length);
    for (std::uint8_t& b : bytes) {
        if (b == 0 || b == '.') b = 'x';
    }
    return bytes;
}

const std::vector<std::size_t> kTagLengths = {0, 1, 254, 255, 256, 257, 4096};
const std::vector<std::size_t> kTextLengths = {255, 256, 257, 4096};

class TagBoundaries : public AdapterTest, public ::testing::WithParamInterface<NativeSpec> {};

// Every native that takes a tag hands the RTI all of its bytes and one zero
// byte after them, whatever its length.
TEST_P(TagBoundaries, TheRtiReceivesEveryByteAndTheZeroByte) {
    const NativeSpec& native = GetParam();
    const std::size_t tagIndex = std::string(native.kinds).find('g');
    ASSERT_NE(tagIndex, std::string::npos);
    connectAndJoin();
    standin1516e::knownInstance(standin1516e::objectClassHandle(2), L"car");
    for (std::size_t length : kTagLengths) {
        SCOPED_TRACE("tag of " + std::to_string(length) + " bytes");
        std::vector<std::uint8_t> tag = pattern(length);
        std::vector<jvalue> arguments = native.arguments();
        arguments[tagIndex].l = kt::bytes(tag);
        const std::size_t before = standin1516e::calls().size();
        callNative(kelvoran, native, arguments);
        kt::takeException();  // the RTI may refuse the service; it has seen the tag by then
        const auto calls = standin1516e::calls();
        ASSERT_GT(calls.size(), before);
        tag.push_back(0);
        const std::wstring expected = logged(tag);
        bool found = false;
        for (const std::wstring& argument : calls.back().args) found = found || argument == expected;
        EXPECT_TRUE(found) << calls.back().service << " did not receive the tag";
        // The Java array is left as it was.
        tag.pop_back();
        EXPECT_EQ(kt::toBytes(static_cast<jbyteArray>(arguments[tagIndex].l)), tag);
    }
}

std::vector<NativeSpec> nativesWithATag() {
    std::vector<NativeSpec> selected;
    for (const NativeSpec& native : serviceNatives()) {
        if (std::string(native.kinds).find('g') != std::string::npos) selected.push_back(native);
    }
    return selected;
}

INSTANTIATE_TEST_SUITE_P(Natives, TagBoundaries, ::testing::ValuesIn(nativesWithATag()),
                         [](const ::testing::TestParamInfo<NativeSpec>& info) { return info.param.name; });

using TextBoundaries = CallbackTest;

// Values of a reflection and of an interaction reach Java one character per
// byte, and so do the tags of callbacks, at every length.
TEST_F(TextBoundaries, CallbackValuesAndTagsArriveByteForByte) {
    const InteractionClassHandle message = standin1516e::interactionClassHandle(2);
    const std::string I = hexOf(car), M = hexOf(message);
    const std::string receive = std::to_string(static_cast<int>(RECEIVE));
    const std::string reliable = std::to_string(static_cast<int>(RELIABLE));
    for (std::size_t length : kTextLengths) {
        SCOPED_TRACE("value of " + std::to_string(length) + " bytes");
        const std::vector<std::uint8_t> bytes = pattern(length);
        const VariableLengthData data = standin1516e::data(bytes);
        const std::string value = renderedJava(byteWise(bytes));
        const AttributeHandleValueMap attributes{{standin1516e::attributeHandle(2), data}};
        const ParameterHandleValueMap parameters{{standin1516e::parameterHandle(1), data}};
        deliver({[&](FederateAmbassador& fa) {
                     fa.reflectAttributeValues(car, attributes, data, RECEIVE, RELIABLE, SupplementalReflectInfo());
                 },
                 [&](FederateAmbassador& fa) {
                     fa.receiveInteraction(message, parameters, data, RECEIVE, RELIABLE, SupplementalReceiveInfo());
                 }});
        EXPECT_NO_JAVA_EXCEPTION();
        const std::string tail = ", " + hex(data) + ", " + receive + ", " + reliable + ", null, -1, null)";
        EXPECT_EQ(received(), (std::vector<std::string>{
                                  "reflectAttributeValues(" + I + ", {\"Name\"}, {" + value + "}" + tail,
                                  "receiveInteraction(" + M + ", {\"Text\"}, {" + value + "}" + tail,
                              }));
    }
}

// Attribute and parameter names keep the low byte of each character, at every
// length, in every callback that carries names.
TEST_F(TextBoundaries, CallbackNamesArriveByteForByte) {
    long long nextAttribute = 5, nextParameter = 3;
    const InteractionClassHandle message = standin1516e::interactionClassHandle(2);
    const std::string I = hexOf(car), M = hexOf(message);
    const std::string receive = std::to_string(static_cast<int>(RECEIVE));
    const std::string reliable = std::to_string(static_cast<int>(RELIABLE));
    for (std::size_t length : kTextLengths) {
        SCOPED_TRACE("name of " + std::to_string(length) + " characters");
        const std::vector<std::uint8_t> bytes = namePattern(length);
        standin1516e::defineObjectClass(L"HLAobjectRoot.Car", {wideOf(bytes)});
        standin1516e::defineInteractionClass(L"HLAinteractionRoot.Message", {wideOf(bytes)});
        const AttributeHandle attribute = standin1516e::attributeHandle(nextAttribute++);
        const ParameterHandle parameter = standin1516e::parameterHandle(nextParameter++);
        const std::string name = renderedJava(byteWise(bytes));
        deliver({[&](FederateAmbassador& fa) {
                     fa.reflectAttributeValues(car, {{attribute, standin1516e::data({0x41})}}, {}, RECEIVE, RELIABLE,
                                               SupplementalReflectInfo());
                 },
                 [&](FederateAmbassador& fa) {
                     fa.receiveInteraction(message, {{parameter, standin1516e::data({0x41})}}, {}, RECEIVE,
                                           RELIABLE, SupplementalReceiveInfo());
                 },
                 [&](FederateAmbassador& fa) { fa.provideAttributeValueUpdate(car, {attribute}, {}); },
                 [&](FederateAmbassador& fa) { fa.attributeIsNotOwned(car, attribute); }});
        EXPECT_NO_JAVA_EXCEPTION();
        const std::string tail = ", [], " + receive + ", " + reliable + ", null, -1, null)";
        EXPECT_EQ(received(), (std::vector<std::string>{
                                  "reflectAttributeValues(" + I + ", {" + name + "}, {\"A\"}" + tail,
                                  "receiveInteraction(" + M + ", {" + name + "}, {\"A\"}" + tail,
                                  "provideAttributeValueUpdate(" + I + ", {" + name + "}, [])",
                                  "informAttributeOwnership(" + I + ", " + name + ", false, null)",
                              }));
    }
}

// Text that is no valid modified UTF-8 reaches Java one character per byte
// too, in a callback and as the result of a native.
TEST_F(TextBoundaries, TextThatIsNoUtf8ArrivesByteForByte) {
    for (std::size_t length : kTextLengths) {
        SCOPED_TRACE("text of " + std::to_string(length) + " bytes");
        // A lone byte 0xE9 first, so the whole text takes the byte-wise way.
        std::vector<std::uint8_t> bytes = namePattern(length);
        bytes[0] = 0xE9;
        bytes[1] = 'x';
        const std::string text = renderedJava(byteWise(bytes));
        deliver([&](FederateAmbassador& fa) { fa.synchronizationPointRegistrationSucceeded(wideOf(bytes)); });
        EXPECT_NO_JAVA_EXCEPTION();
        EXPECT_EQ(received(), std::vector<std::string>{"synchronizationPointRegistrationSucceeded(" + text + ")"});

        const ObjectInstanceHandle instance =
            standin1516e::knownInstance(standin1516e::objectClassHandle(2), wideOf(bytes));
        auto name = static_cast<jstring>(kt::callObject(kelvoran, "getObjectInstanceName", "([B)Ljava/lang/String;",
                                                        kt::bytes(standin1516e::bytes(instance.encode()))));
        EXPECT_NO_JAVA_EXCEPTION();
        std::vector<std::uint16_t> chars(static_cast<std::size_t>(kt::env()->GetStringLength(name)));
        kt::env()->GetStringRegion(name, 0, static_cast<jsize>(chars.size()), chars.data());
        EXPECT_EQ(chars, byteWise(bytes));
    }
}

}  // namespace
