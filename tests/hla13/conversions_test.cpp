// The copies of Java data and the conversions into the RTI's sets and times,
// checked through what the stand-in's sets and times hold.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "copy_runs.h"
#include "core.h"
#include "in_process.h"
#include "jni_spy.h"

namespace {

using ConversionClauses = ClauseList<Same<RTI::NameNotFound>, Same<RTI::AttributeNotDefined>,
                                     Same<RTI::InteractionParameterNotDefined>, Same<RTI::InvalidFederationTime>,
                                     Same<RTI::RTIinternalError>>;

// Runs a conversion the way a native does, inside the guard; true when it
// ended normally, false with the Java exception pending.
template <class Body>
bool convert(Body&& body) {
    // The lambda captures by reference so each body can write into the test's locals, which the
    // tests read after convert returns; true is returned only when body comes back without
    // throwing.
    return guard<ConversionClauses>(false, [&] {
        body();
        return true;
    });
}

// The stand-in's Car attributes (and Message parameters) by name; any other
// name is unknown.
RTI::Handle lookUp(const char* name) {
    // The map is built once, on the first call; "Name" and "Sender" share handle 2, so one table
    // serves both the Car attributes and the Message parameters.
    static const std::map<std::string, RTI::Handle> handles = {
        {"Name", 2}, {"Speed", 3}, {"Position", 4}, {"Text", 1}, {"Sender", 2}};
    const auto found = handles.find(name);
    // The unknown name itself becomes the exception's text, which is why the Colour test expects
    // "Colour" as the Java message.
    if (found == handles.end()) throw RTI::NameNotFound(name);
    return found->second;
}

using Conversions = InProcessTest;

// --- Narrow strings ---------------------------------------------------------

TEST_F(Conversions, StringsReachTheRtiAsTheirModifiedUtf8BytesUnchanged) {
    // The cases cover the empty string, a code unit needing two bytes, the embedded U+0000, and a
    // 300-unit string that is longer than the 128-unit stack buffer described below.
    struct Case {
        std::u16string java;
        std::string rti;
    } cases[] = {
        {u"Car", "Car"},
        {u"", ""},
        {u"\u00e9t\u00e9", "\xc3\xa9t\xc3\xa9"},
        {std::u16string(u"a\0b", 3), "a\xc0\x80" "b"},  // U+0000 as modified UTF-8 writes it
        {u"\u20ac", "\xe2\x82\xac"},
        {std::u16string(300, u'x'), std::string(300, 'x')},
    };
    for (const Case& c : cases) {
        // The third argument is the Java parameter's name, which the copy uses only in the message
        // it raises for a null string.
        NarrowStringWrapper copy(kt::env(), kt::str16(c.java), "objectClassName");
        ASSERT_TRUE(copy.valid);
        // c_str is read up to its first zero byte, so the U+0000 case compares whole only because
        // modified UTF-8 writes that unit as two nonzero bytes.
        EXPECT_EQ(std::string(copy.c_str()), c.rti);
    }
}

TEST_F(Conversions, NullStringRaisesNullPointerExceptionNamingTheParameter) {
    // A null string leaves valid false and a pending exception whose message is the parameter name
    // followed by "must not be null".
    NarrowStringWrapper copy(kt::env(), nullptr, "federationName");
    EXPECT_FALSE(copy.valid);
    EXPECT_JAVA_EXCEPTION("java.lang.NullPointerException", "federationName must not be null");
}

// --- Zero-terminated byte copies (tags and times) ----------------------------

TEST_F(Conversions, ByteCopiesEndAtTheFirstZeroByteAndNeverReadPastTheArray) {
    // The zero-inside and zero-first cases show the text stops at the first zero, and "no zero at
    // all" shows the copy adds its own terminator; 255 and 256 bytes sit on both sides of the byte
    // copy's stack buffer.
    struct Case {
        const char* what;
        std::vector<std::uint8_t> java;
        std::string text;  // what the RTI reads up to the terminating zero
    } cases[] = {
        {"zero inside", {0x61, 0x00, 0x62}, "a"},
        {"empty", {}, ""},
        {"no zero at all", {0x61, 0x62, 0x63}, "abc"},
        {"high bytes", {0xff, 0x80, 0x41, 0xe9}, "\xff\x80" "A\xe9"},
        {"zero first", {0x00, 0x41}, ""},
        {"255 bytes", std::vector<std::uint8_t>(255, 0x7a), std::string(255, 'z')},
        {"256 bytes", std::vector<std::uint8_t>(256, 0x7a), std::string(256, 'z')},
        {"100000 bytes", std::vector<std::uint8_t>(100000, 0xc3), std::string(100000, '\xc3')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // SCOPED_TRACE labels any failure in this iteration with the case's what, since all cases
        // share one loop.
        JavaByteArrayWrapper copy(kt::env(), kt::bytes(c.java), "tag");
        ASSERT_TRUE(copy.valid);
        // Building a std::string from a bare pointer stops at the first zero, so this compares
        // only the text part; the check below reads the full length plus one.
        EXPECT_EQ(std::string(copy.c_data()), c.text);
        // The copy has the array's length and one zero byte more, zeros after the text.
        EXPECT_EQ(std::string(copy.c_data(), c.java.size() + 1),
                  c.text + std::string(c.java.size() + 1 - c.text.size(), '\0'));
    }
}

TEST_F(Conversions, NullByteArrayRaisesNullPointerExceptionNamingTheParameter) {
    JavaByteArrayWrapper copy(kt::env(), nullptr, "tag");
    EXPECT_FALSE(copy.valid);
    EXPECT_JAVA_EXCEPTION("java.lang.NullPointerException", "tag must not be null");
}

TEST_F(Conversions, IntArraysAreCopiedElementByElement) {
    JNIEnv* env = kt::env();
    // -1 and INT32_MIN check that the sign and the full 32-bit range survive the copy.
    const jint values[] = {0, -1, 7, INT32_MIN};
    jintArray array = env->NewIntArray(4);
    env->SetIntArrayRegion(array, 0, 4, values);
    JavaIntArrayWrapper copy(env, array, "federates");
    ASSERT_TRUE(copy.valid);
    ASSERT_EQ(copy.size(), 4u);
    EXPECT_EQ(std::vector<jint>(copy.c_data(), copy.c_data() + 4), std::vector<jint>(values, values + 4));

    // A null int array fails in the same way as the string and byte copies, naming its own
    // parameter.
    JavaIntArrayWrapper none(env, nullptr, "federates");
    EXPECT_FALSE(none.valid);
    EXPECT_JAVA_EXCEPTION("java.lang.NullPointerException", "federates must not be null");
}

// Each copy takes the whole string or array in one region copy, from its
// start and of its own length: the copies check nothing after it, which
// holds only so. Lengths on both sides of the stack buffers (128 units of a
// string, 256 bytes of its modified UTF-8 form with its zero byte, which
// 128 units of kt::sizedString fill and 129 pass, 256 bytes of a byte copy
// with its zero byte) and well beyond them.
TEST_F(Conversions, EveryCopyTakesTheWholeStringOrArray) {
    // Each case names a copy kind and a source length; the loops below build strings at
    // 127/128/129, byte arrays at 255/256/257 and an int array at 0, 1 and a long length.
    JNIEnv* env = kt::env();
    struct Case {
        kt::CopySpy::Kind kind;
        jsize length;
    };
    std::vector<Case> cases;
    for (jsize length : {0, 1, 127, 128, 129, kt::kLongString}) cases.push_back({kt::CopySpy::String, length});
    for (jsize length : {0, 1, 255, 256, 257, kt::kLongBytes}) cases.push_back({kt::CopySpy::ByteArray, length});
    for (jsize length : {0, 1, kt::kLongInts}) cases.push_back({kt::CopySpy::IntArray, length});
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(kt::CopySpy::kindName(c.kind)) + " of " + std::to_string(c.length));
        bool valid = false;
        // A fresh spy for each case, made before the wrapper, so copies holds only the region
        // copies made by this one conversion.
        kt::CopySpy spy;
        switch (c.kind) {
            case kt::CopySpy::String:
                // The wrapper is a temporary destroyed at the end of the statement; only its valid
                // flag is kept.
                valid = NarrowStringWrapper(env, kt::sizedString(c.length), "objectClassName").valid;
                break;
            case kt::CopySpy::ByteArray:
                valid = JavaByteArrayWrapper(env, kt::sizedBytes(c.length), "tag").valid;
                break;
            case kt::CopySpy::IntArray:
                valid = JavaIntArrayWrapper(env, env->NewIntArray(c.length), "federates").valid;
                break;
        }
        EXPECT_TRUE(valid);
        EXPECT_NO_JAVA_EXCEPTION();
        // Exactly one recorded copy means the wrapper took the source in one region call, not in
        // chunks or with a second read.
        ASSERT_EQ(spy.copies.size(), 1u);
        EXPECT_EQ(spy.copies[0].kind, c.kind);
        // The recorded length equal to the case's length shows the copy's size comes from the
        // source, not from the stack buffer's size.
        EXPECT_EQ(spy.copies[0].sourceLength, c.length);
        EXPECT_TRUE(spy.everyCopyWhole());
    }
}

// --- Attribute handle sets ---------------------------------------------------

TEST_F(Conversions, AttributeNamesBecomeASetOfTheirHandles) {
    // The third case repeats Position; its expected text holds each handle once, in the order the
    // names first appear.
    struct Case {
        std::vector<const char*> names;
        const char* set;
    } cases[] = {
        {{"Name", "Speed"}, "{2,3}"},
        {{}, "{}"},
        {{"Position", "Name", "Position"}, "{4,2}"},
    };
    for (const Case& c : cases) {
        // The array is made with null elements and then filled, so an empty case makes an array of
        // length zero.
        jobjectArray names = kt::env()->NewObjectArray(static_cast<jsize>(c.names.size()), kt::env()->FindClass("java/lang/String"),
                                          nullptr);
        for (std::size_t i = 0; i < c.names.size(); ++i) {
            kt::env()->SetObjectArrayElement(names, static_cast<jsize>(i), kt::str(c.names[i]));
        }
        std::string rendered;
        EXPECT_TRUE(convert([&] {
            auto set = toAttributeHandleSet(kt::env(), names, "attributeNames", lookUp);
            // The set is rendered inside the conversion, while the pointer returned by
            // toAttributeHandleSet is still held.
            rendered = standin13::render(*set);
        }));
        EXPECT_EQ(rendered, c.set);
    }
}

TEST_F(Conversions, AttributeHandleSetStopsAtANullNameAndIsFreed) {
    // lookedUp records every name handed to the lookup; holding only "Name" shows the conversion
    // stops at the null element 1 and never reaches "Speed".
    std::vector<std::string> lookedUp;
    EXPECT_FALSE(convert([&] {
        toAttributeHandleSet(kt::env(), kt::strings({"Name", nullptr, "Speed"}), "attributeNames",
                             [&](const char* name) {
                                 lookedUp.push_back(name);
                                 return lookUp(name);
                             });
        // This runs only if the conversion returns instead of throwing at the null name.
        ADD_FAILURE() << "the conversion went on";
    }));
    // The message gives the element's index and the array's parameter name.
    EXPECT_JAVA_EXCEPTION("RTIinternalError", "Failed to allocate array: element 1 of attributeNames is null");
    EXPECT_EQ(lookedUp, std::vector<std::string>{"Name"});
}

TEST_F(Conversions, AttributeHandleSetOfANullArrayRaisesNullPointerException) {
    // A null names array raises the same NullPointerException as the other copies, before any
    // lookup.
    EXPECT_FALSE(convert([&] { toAttributeHandleSet(kt::env(), nullptr, "attributeNames", lookUp); }));
    EXPECT_JAVA_EXCEPTION("java.lang.NullPointerException", "attributeNames must not be null");
}

TEST_F(Conversions, AttributeHandleSetIsFreedWhenALookupThrows) {
    // "Colour" is not in lookUp's table, so the NameNotFound it throws leaves the set half built
    // and is passed to Java under its own name.
    EXPECT_FALSE(convert([&] { toAttributeHandleSet(kt::env(), kt::strings({"Name", "Colour"}), "attributeNames", lookUp); }));
    EXPECT_JAVA_EXCEPTION("NameNotFound", "Colour");
}

TEST_F(Conversions, AttributeHandleSetFactoryFailureReachesTheClauses) {
    // The hook sees the text of each factory call; rfind with position 0 is a prefix test, so only
    // calls beginning with AttributeHandleSetFactory::create throw.
    standin13::setFactoryHook([](const std::string& call) {
        if (call.rfind("AttributeHandleSetFactory::create", 0) == 0) standin13::throwException("MemoryExhausted", "no sets");
    });
    EXPECT_FALSE(convert([&] { toAttributeHandleSet(kt::env(), kt::strings({"Name"}), "attributeNames", lookUp); }));
    // A factory exception reaches Java as RTIinternalError, with its name and message joined by ":
    // ".
    EXPECT_JAVA_EXCEPTION("RTIinternalError", "MemoryExhausted: no sets");
}

// Each name's local reference goes once it is used, so any number of names
// fits the caller's frame (1024 here): -Xcheck:jni reports a frame that
// holds more references than it was made for.
TEST_F(Conversions, ManyNamesHoldFewLocalReferences) {
    // 5000 names against the 1024-reference frame means one reference kept per name would overflow
    // it several times.
    constexpr jsize kCount = 5000;
    JNIEnv* env = kt::env();
    jclass stringClass = env->FindClass("java/lang/String");
    jstring name = kt::str("Speed");
    // Every element is the same "Speed" string, so all 5000 lookups give handle 3 and the set
    // renders as "{3}".
    jobjectArray names = env->NewObjectArray(kCount, stringClass, name);
    // "[B" is the JNI class name of byte[]; each element is the same one-byte array holding 0x2a.
    jobjectArray values = env->NewObjectArray(kCount, env->FindClass("[B"), kt::bytes({0x2a}));
    std::string handles;
    EXPECT_TRUE(convert([&] {
        handles = standin13::render(*toAttributeHandleSet(env, names, "attributeNames", lookUp));
    }));
    EXPECT_EQ(handles, "{3}");
    std::string pairs;
    EXPECT_TRUE(convert([&] {
        // The value copies are sized by the name count, here the same 5000.
        ValueCopies copies(env, values, kCount, ValueCopies::Declared::ByteArrays);
        pairs = standin13::render(*toParameterHandleValuePairSet(env, names, "parameterNames", copies, lookUp));
    }));
    // Each pair renders as "3=2a", joined by commas, so the text opens with the pairs shown.
    EXPECT_EQ(pairs.substr(0, 12), "{3=2a,3=2a,3");
    // Worked size: two braces plus 5000 pairs of four characters plus 4999 commas is 2 + 20000 +
    // 4999 = 25001, which equals 1 + 5000*5 - 1 + 1.
    EXPECT_EQ(pairs.size(), 1 + kCount * 5 - 1 + 1);
}

// --- Value-pair sets -----------------------------------------------------------

// Both forms of the value conversion, for the tables below.
struct PairForm {
    const char* what;
    // The array's parameter name, used in the expected message for a null name.
    const char* parameter;
    // Converts the names and the copied values into this form's set and returns that set rendered
    // as text.
    std::function<std::string(jobjectArray names, ValueCopies& values)> convert;  // the set, rendered
};

// Both forms look names up in the same lookUp table, so the same cases give the same handles for
// either form.
std::vector<PairForm> pairForms() {
    return {
        {"attributes", "attributeNames",
         [](jobjectArray names, ValueCopies& values) {
             auto set = toAttributeHandleValuePairSet(kt::env(), names, "attributeNames", values, lookUp);
             return standin13::render(*set);
         }},
        {"parameters", "parameterNames",
         [](jobjectArray names, ValueCopies& values) {
             auto set = toParameterHandleValuePairSet(kt::env(), names, "parameterNames", values, lookUp);
             return standin13::render(*set);
         }},
    };
}

TEST_F(Conversions, ValuesReachTheSetWithEveryByte) {
    for (const PairForm& form : pairForms()) {
        SCOPED_TRACE(form.what);
        std::vector<std::uint8_t> long300(300, 0xab);
        std::string expected300;
        // Each byte renders as two hex digits, separated by single spaces, so 300 bytes give "ab
        // ab … ab" with 299 spaces.
        for (int i = 0; i < 300; ++i) expected300 += i == 0 ? "ab" : " ab";
        struct Case {
            jobjectArray names;
            jobjectArray values;
            std::string set;
        } cases[] = {
            {kt::strings({"Name", "Speed"}), kt::byteArrays({{0x00, 0x41, 0xff}, {}}), "{2=00 41 ff,3=}"},
            {kt::strings({"Text"}), kt::byteArrays({{0x80, 0x00, 0x00, 0x7f}}), "{1=80 00 00 7f}"},
            {kt::strings({"Position"}), kt::byteArrays({long300}), "{4=" + expected300 + "}"},
            // More values than names: the ones after the names are not read.
            {kt::strings({"Name"}), kt::byteArrays({{0x01}, {0x02}}), "{2=01}"},
            {kt::strings({}), kt::byteArrays({}), "{}"},
        };
        for (Case& c : cases) {
            std::string rendered;
            EXPECT_TRUE(convert([&] {
                // The copies are sized by the names' length, which is why the fourth case's second
                // value is never read and the set holds only "{2=01}".
                ValueCopies values(kt::env(), c.values, kt::env()->GetArrayLength(c.names), ValueCopies::Declared::ByteArrays);
                rendered = form.convert(c.names, values);
            }));
            EXPECT_EQ(rendered, c.set);
        }
    }
}

TEST_F(Conversions, ValuePairSetStopsAtANullValueOrNameAndIsFreed) {
    for (const PairForm& form : pairForms()) {
        SCOPED_TRACE(form.what);
        struct Case {
            jobjectArray names;
            jobjectArray values;
            std::string message;
        } cases[] = {
            {kt::strings({"Name", "Speed", "Position"}),
             [] {
                 // Element 2 is set to null after the array is built, giving a null value behind
                 // two good ones.
                 jobjectArray values = kt::byteArrays({{1}, {2}, {3}});
                 kt::env()->SetObjectArrayElement(values, 2, nullptr);
                 return values;
             }(),
             "Failed to allocate array: element 2 of values is null"},
            {kt::strings({"Name", nullptr}), kt::byteArrays({{1}, {2}}),
             std::string("Failed to allocate array: element 1 of ") + form.parameter + " is null"},
        };
        for (Case& c : cases) {
            EXPECT_FALSE(convert([&] {
                ValueCopies values(kt::env(), c.values, kt::env()->GetArrayLength(c.names), ValueCopies::Declared::ByteArrays);
                form.convert(c.names, values);
                // This runs only if the conversion returns instead of throwing at the null
                // element.
                ADD_FAILURE() << "the conversion went on";
            }));
            EXPECT_JAVA_EXCEPTION("RTIinternalError", c.message.c_str());
        }
    }
}

TEST_F(Conversions, ValuePairSetFactoryFailureReachesTheClauses) {
    standin13::setFactoryHook([](const std::string& call) {
        // The condition matches set factory creates whose call text does not begin with
        // "AttributeHandleSet", so the names' own handle set can still be made while the
        // value-pair set factories throw.
        if (call.find("SetFactory::create") != std::string::npos && call.rfind("AttributeHandleSet", 0) != 0) {
            standin13::throwException("ValueCountExceeded", "too many");
        }
    });
    for (const PairForm& form : pairForms()) {
        SCOPED_TRACE(form.what);
        EXPECT_FALSE(convert([&] {
            // One name and one value, so the failure can come only from the factory hook, not from
            // the names or the values.
            ValueCopies values(kt::env(), kt::byteArrays({{1}}), 1, ValueCopies::Declared::ByteArrays);
            form.convert(kt::strings({"Name"}), values);
        }));
        EXPECT_JAVA_EXCEPTION("RTIinternalError", "ValueCountExceeded: too many");
    }
}

// --- Times -------------------------------------------------------------------

std::vector<std::uint8_t> timeBytes(const std::string& text, bool terminated = true) {
    // Copies the characters and, by default, appends the zero byte that the decoding stops at.
    std::vector<std::uint8_t> bytes(text.begin(), text.end());
    if (terminated) bytes.push_back(0);
    return bytes;
}

TEST_F(Conversions, TimeBytesDecodeUpToTheirFirstZeroByte) {
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        double value;
    } cases[] = {
        {"encoded form", timeBytes(standin13::encodeTime(1.5)), 1.5},
        {"no terminating zero", timeBytes("30", false), 30.0},
        {"bytes after the zero", [] {
             // After the zero come the bytes '9' and 'x', which must be ignored: the result is
             // 2.25, not a value read from "2.259x".
             auto b = timeBytes("2.25");
             b.push_back('9');
             b.push_back('x');
             return b;
         }(), 2.25},
        {"large", timeBytes(standin13::encodeTime(1e300)), 1e300},
        {"negative zero", timeBytes("-0"), -0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // -1 is the expected value of no case, so a body that never reaches the assignment fails
        // the check below.
        double value = -1;
        EXPECT_TRUE(convert([&] {
            auto time = toFedTime(kt::env(), kt::bytes(c.bytes), "theTime");
            // A failed ASSERT returns only from the lambda; convert still returns true, and the
            // unchanged -1 then fails the comparison.
            ASSERT_NE(time, nullptr);
            value = standin13::timeValue(*time);
        }));
        EXPECT_EQ(value, c.value);
    }
}

TEST_F(Conversions, NullTimeSelectsTheFormWithoutTime) {
    // A null array gives a null time with no Java exception, so convert returns true.
    EXPECT_TRUE(convert([&] { EXPECT_EQ(toFedTime(kt::env(), nullptr, "theTime"), nullptr); }));
}

// Bytes the time factory cannot read give no time: the native reports
// InvalidFederationTime, which Java knows as InvalidLogicalTime.
TEST_F(Conversions, TimeBytesTheFactoryCannotReadRaiseInvalidLogicalTime) {
    // Empty text, letters, a trailing space, "nan" and a leading high byte are cases the factory
    // cannot read.
    for (const auto& bytes : {timeBytes(""), timeBytes("abc"), timeBytes("1.5 "), timeBytes("nan"),
                              std::vector<std::uint8_t>{0xff, 0x31}}) {
        EXPECT_FALSE(convert([&] { toFedTime(kt::env(), kt::bytes(bytes), "theTime"); }));
        EXPECT_JAVA_EXCEPTION("InvalidLogicalTime", "The time bytes are no federation time of the RTI");
    }
}

TEST_F(Conversions, TimeFactoryFailureStopsTheConversion) {
    standin13::setFactoryHook([](const std::string& call) {
        // Only calls whose text begins with FedTimeFactory::decode throw, so the time bytes reach
        // the factory before it fails.
        if (call.rfind("FedTimeFactory::decode", 0) == 0) standin13::throwException("MemoryExhausted", "no time");
    });
    EXPECT_FALSE(convert([&] { toFedTime(kt::env(), kt::bytes(timeBytes("1")), "theTime"); }));
    EXPECT_JAVA_EXCEPTION("RTIinternalError", "MemoryExhausted: no time");
    // Clearing the hook lets later conversions reach the factory without this failure.
    standin13::setFactoryHook(nullptr);
}

}  // namespace
