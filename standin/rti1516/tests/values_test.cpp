// The stand-in's value types as the library and the tests will lean on
// them: the byte formats that the control header promises, handles that
// behave as values, bytes that are owned or borrowed as asked, and times of
// the stand-in's implementation.

#include <standin1516/Values.h>

#include "ExceptionList.h"
#include "Exceptions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <set>
#include <sstream>
#include <stdexcept>

namespace {

using Bytes = std::vector<unsigned char>;

// Builds a nine-byte encoding: the tag byte, then the word big-endian. For example, tagged(0x05,
// 7) gives 05 00 00 00 00 00 00 00 07.
Bytes tagged(unsigned char tag, std::uint64_t word) {
    Bytes bytes{tag};
    // Shifting from 56 down to 0 puts the most significant byte first.
    for (int shift = 56; shift >= 0; shift -= 8) bytes.push_back(static_cast<unsigned char>(word >> shift));
    return bytes;
}

// memcpy copies the double's bits into an integer without breaking aliasing rules. Its result
// feeds the expected big-endian encodings and the forged nine-byte input below.
std::uint64_t bitsOf(double value) {
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// Handles: each kind with its tag byte and the word it prints.
template <class H> struct Kind;
// Each specialization states what the tests expect of one handle kind: its tag byte and the word
// that toString prints before the value.
#define KIND(H, tagByte, text)                        \
    template <> struct Kind<rti1516::H> {             \
        static constexpr unsigned char tag = tagByte; \
        static constexpr const wchar_t* word = text;  \
    };
KIND(FederateHandle, 0x01, L"Federate")
KIND(ObjectClassHandle, 0x02, L"ObjectClass")
KIND(InteractionClassHandle, 0x03, L"InteractionClass")
KIND(ObjectInstanceHandle, 0x04, L"ObjectInstance")
KIND(AttributeHandle, 0x05, L"Attribute")
KIND(ParameterHandle, 0x06, L"Parameter")
KIND(MessageRetractionHandle, 0x07, L"MessageRetraction")
KIND(RegionHandle, 0x08, L"Region")
KIND(DimensionHandle, 0x09, L"Dimension")
#undef KIND

template <class H> class Handles : public ::testing::Test {};
using HandleKinds = ::testing::Types<rti1516::FederateHandle, rti1516::ObjectClassHandle, rti1516::InteractionClassHandle,
                                     rti1516::ObjectInstanceHandle, rti1516::AttributeHandle, rti1516::ParameterHandle,
                                     rti1516::MessageRetractionHandle, rti1516::RegionHandle, rti1516::DimensionHandle>;
// Every TYPED_TEST below runs once for each of the nine handle kinds in HandleKinds.
TYPED_TEST_SUITE(Handles, HandleKinds);

TYPED_TEST(Handles, EncodeToTheirTagAndBigEndianValueAndDecodeBack) {
    using H = TypeParam;
    // The last value has a different byte in each of its eight positions, so any byte-order
    // mistake changes the expected encoding.
    for (long long value : {0LL, 1LL, 0x0102030405060708LL}) {
        H handle = standin1516::makeHandle<H>(value);
        ASSERT_TRUE(handle.isValid());
        Bytes expected = tagged(Kind<H>::tag, static_cast<std::uint64_t>(value));
        EXPECT_EQ(standin1516::bytes(handle.encode()), expected);
        EXPECT_EQ(handle.encodedLength(), expected.size());

        // The buffer is larger than the nine bytes needed. The buffer overload must return how
        // many bytes it wrote and leave them at the start.
        unsigned char buffer[16] = {};
        EXPECT_EQ(handle.encode(buffer, sizeof buffer), expected.size());
        EXPECT_EQ(Bytes(buffer, buffer + expected.size()), expected);

        // Decoding the expected bytes must give back an equal handle with the same value.
        H decoded = standin1516::decodeHandle<H>(standin1516::data(expected));
        EXPECT_EQ(decoded, handle);
        EXPECT_EQ(standin1516::handleValue(decoded), value);
    }
}

// A default-constructed handle and one made from a negative value must both be invalid. Both
// report value -1, print as Word(invalid), and encode their tag followed by eight ff bytes, which
// decode back to an invalid handle.
TYPED_TEST(Handles, InvalidHandleEncodesAllOnesAndDecodesInvalid) {
    using H = TypeParam;
    for (H invalid : {H(), standin1516::makeHandle<H>(-5)}) {
        EXPECT_FALSE(invalid.isValid());
        EXPECT_EQ(standin1516::handleValue(invalid), -1);
        EXPECT_EQ(invalid.toString(), std::wstring(Kind<H>::word) + L"(invalid)");
        Bytes bytes = standin1516::bytes(invalid.encode());
        EXPECT_EQ(bytes, tagged(Kind<H>::tag, ~std::uint64_t(0)));
        EXPECT_FALSE(standin1516::decodeHandle<H>(standin1516::data(bytes)).isValid());
    }
}

TYPED_TEST(Handles, UnencodableHandleIsValidButRefusesToEncode) {
    using H = TypeParam;
    // This handle's value has the UNENCODABLE bit set with 5 in the low bits. It stays valid and
    // prints as (5,unencodable), but both encode overloads throw. The bit is part of the value, so
    // the handle is not equal to a plain handle of 5.
    H handle = standin1516::makeHandle<H>(standin1516::UNENCODABLE | 5);
    EXPECT_TRUE(handle.isValid());
    EXPECT_EQ(handle.toString(), std::wstring(Kind<H>::word) + L"(5,unencodable)");
    EXPECT_THROW(handle.encode(), rti1516::CouldNotEncode);
    unsigned char buffer[16];
    EXPECT_THROW(handle.encode(buffer, sizeof buffer), rti1516::CouldNotEncode);
    EXPECT_NE(handle, standin1516::makeHandle<H>(5));
}

TYPED_TEST(Handles, RefuseBytesOfAnotherKindLengthOrValue) {
    using H = TypeParam;
    // The wrong-tag case needs a tag of some other kind: 0x02 for Federate, whose own tag is 0x01,
    // and 0x01 for every other kind.
    unsigned char otherTag = Kind<H>::tag == 0x01 ? 0x02 : 0x01;
    Bytes good = tagged(Kind<H>::tag, 7);
    // Each input must be refused: no bytes, eight bytes, ten bytes, another kind's tag, tag 0x10,
    // which no handle kind has, a negative value other than all ones, and a value with the
    // UNENCODABLE bit set.
    for (const Bytes& bad : {Bytes{}, Bytes(good.begin(), good.end() - 1), [&] { Bytes b = good; b.push_back(0); return b; }(),
                             tagged(otherTag, 7), tagged(0x10, 7), tagged(Kind<H>::tag, static_cast<std::uint64_t>(-2)),
                             tagged(Kind<H>::tag, static_cast<std::uint64_t>(standin1516::UNENCODABLE | 7))}) {
        EXPECT_THROW(standin1516::decodeHandle<H>(standin1516::data(bad)), rti1516::CouldNotDecode);
    }
    unsigned char small[8];
    // A valid handle needs nine bytes, so an eight-byte buffer must make encode throw rather than
    // write a shortened encoding.
    EXPECT_THROW(standin1516::makeHandle<H>(7).encode(small, sizeof small), rti1516::CouldNotEncode);
}

TYPED_TEST(Handles, BehaveAsValues) {
    using H = TypeParam;
    // This checks copy construction, assignment and self-assignment. Overwriting two afterwards
    // shows that the copy and the assigned handle do not share its state.
    H two = standin1516::makeHandle<H>(2);
    H copy(two);
    H assigned;
    assigned = two;
    H& same = assigned;
    assigned = same;
    two = H();
    EXPECT_EQ(copy, assigned);
    EXPECT_EQ(standin1516::handleValue(copy), 2);
    EXPECT_FALSE(two.isValid());
    EXPECT_EQ(H(), H());

    // The duplicate 3 collapses, and the invalid handle sorts first as -1, so the set's order
    // reads -1, 1, 3.
    std::set<H> set{standin1516::makeHandle<H>(3), H(), standin1516::makeHandle<H>(1), standin1516::makeHandle<H>(3)};
    std::vector<long long> values;
    for (const H& h : set) values.push_back(standin1516::handleValue(h));
    EXPECT_EQ(values, (std::vector<long long>{-1, 1, 3}));

    // Streaming a handle must print the same text as toString, for example Word(42).
    std::wostringstream out;
    out << standin1516::makeHandle<H>(42);
    EXPECT_EQ(out.str(), std::wstring(Kind<H>::word) + L"(42)");
}

// The constructor and setData copy the source bytes, while setDataPointer refers to them. So after
// source[0] becomes 9, only the referring data sees the change, and its data() is the source
// address itself.
TEST(VariableLengthData, CopiesUnlessToldToReferOrTakeOver) {
    unsigned char source[] = {1, 2, 3};
    rti1516::VariableLengthData copied(source, sizeof source);
    rti1516::VariableLengthData setCopy;
    setCopy.setData(source, sizeof source);
    rti1516::VariableLengthData referring;
    referring.setDataPointer(source, sizeof source);
    source[0] = 9;
    EXPECT_EQ(standin1516::bytes(copied), (Bytes{1, 2, 3}));
    EXPECT_EQ(standin1516::bytes(setCopy), (Bytes{1, 2, 3}));
    EXPECT_EQ(referring.data(), static_cast<void const*>(source));
    EXPECT_EQ(referring.size(), 3u);

    // A copy of referring data owns its bytes; so does an assignment.
    rti1516::VariableLengthData copyOfReferring(referring);
    rti1516::VariableLengthData assigned;
    assigned = referring;
    // The copies were taken after source[0] became 9, so they hold 9, 2, 3. The later change to
    // source[1] must not reach them.
    source[1] = 8;
    EXPECT_EQ(standin1516::bytes(copyOfReferring), (Bytes{9, 2, 3}));
    EXPECT_EQ(standin1516::bytes(assigned), (Bytes{9, 2, 3}));

    // Taken-over memory is freed by the data (the sanitizer build sees a leak
    // or a double free otherwise), also when replaced.
    rti1516::VariableLengthData taking;
    // takeDataPointer takes over an array allocated with new[]. Taking over a second array and
    // then calling setData must each free the array held before.
    taking.takeDataPointer(new unsigned char[2]{5, 6}, 2);
    EXPECT_EQ(standin1516::bytes(taking), (Bytes{5, 6}));
    taking.takeDataPointer(new unsigned char[1]{7}, 1);
    taking.setData(source, 1);
    EXPECT_EQ(standin1516::bytes(taking), (Bytes{9}));
    // Self-assignment through a reference must keep the copied byte intact.
    rti1516::VariableLengthData& same = taking;
    taking = same;
    EXPECT_EQ(standin1516::bytes(taking), (Bytes{9}));
}

// A null pointer with a size of 4, and a real pointer with a size of 0, must both end up as data()
// null and size 0, like the default.
TEST(VariableLengthData, EmptyHasNoBytes) {
    unsigned char byte = 1;
    for (const rti1516::VariableLengthData& empty :
         {rti1516::VariableLengthData(), rti1516::VariableLengthData(nullptr, 4), rti1516::VariableLengthData(&byte, 0)}) {
        EXPECT_EQ(empty.data(), nullptr);
        EXPECT_EQ(empty.size(), 0u);
    }
}

// The empty name and "HLAfloat64Time" must both give a factory of HLAfloat64Time. Each iteration's
// factory is destroyed at the end of that iteration, so the live count stays one above the start.
// interval and time are declared after the factory, so they are destroyed before it.
TEST(Times, FactoryFactoryKnowsTheDefaultAndItsOwnNameOnly) {
    int factories = standin1516::liveFactories();
    {
        for (const wchar_t* name : {L"", L"HLAfloat64Time"}) {
            auto factory = rti1516::LogicalTimeFactoryFactory::makeLogicalTimeFactory(name);
            ASSERT_NE(factory, nullptr) << name;
            EXPECT_EQ(standin1516::liveFactories(), factories + 1);
            auto time = factory->makeLogicalTime();
            EXPECT_TRUE(time->isInitial());
            EXPECT_EQ(time->implementationName(), L"HLAfloat64Time");
            auto interval = factory->makeLogicalTimeInterval();
            EXPECT_TRUE(interval->isZero());
        }
        // An unknown implementation name gives null and creates no factory, so after the block the
        // count is back where it started.
        EXPECT_EQ(rti1516::LogicalTimeFactoryFactory::makeLogicalTimeFactory(L"HLAinteger64Time"), nullptr);
    }
    EXPECT_EQ(standin1516::liveFactories(), factories);
}

// HLAfloat64Time, a time and an interval alike: the double's eight bytes, big-endian.
Bytes bigEndian(double value) {
    Bytes bytes;
    // The double's bits are taken most significant byte first, with no tag. For example, 30.0 has
    // the bits 0x403E000000000000 and gives 40 3e 00 00 00 00 00 00.
    for (int shift = 56; shift >= 0; shift -= 8) bytes.push_back(static_cast<unsigned char>(bitsOf(value) >> shift));
    return bytes;
}

TEST(Times, EncodeToTheirBigEndianDoubleAndDecodeBack) {
    auto factory = rti1516::LogicalTimeFactoryFactory::makeLogicalTimeFactory(L"");
    // The values include 0.1, which has no exact binary form, and the largest finite double. Each
    // must survive an encode and decode round trip bit for bit.
    for (double value : {0.0, 0.1, 30.0, std::numeric_limits<double>::max()}) {
        Bytes timeBytes = bigEndian(value);
        EXPECT_EQ(standin1516::timeBytes(value), timeBytes);
        EXPECT_EQ(standin1516::bytes(standin1516::makeTime(value)->encode()), timeBytes);
        auto time = factory->makeLogicalTime();
        time->decode(standin1516::data(timeBytes));
        EXPECT_EQ(standin1516::timeValue(*time), value);
        unsigned char buffer[8];
        EXPECT_EQ(time->encode(buffer, sizeof buffer), 8u);
        EXPECT_EQ(Bytes(buffer, buffer + 8), timeBytes);

        EXPECT_EQ(standin1516::intervalBytes(value), timeBytes);
        auto interval = factory->makeLogicalTimeInterval();
        Bytes buffer2 = timeBytes;
        // This is the raw-pointer decode overload. It takes a non-const void*, hence the mutable
        // copy in buffer2.
        interval->decode(buffer2.data(), static_cast<unsigned long>(buffer2.size()));
        EXPECT_EQ(standin1516::intervalValue(*interval), value);
    }
}

TEST(Times, RefuseBytesOfAnotherLengthOrNoNumber) {
    auto time = standin1516::makeTime(4.0);
    auto interval = standin1516::makeInterval(4.0);
    // The inputs to refuse are: no bytes, seven bytes, nine bytes, and eight bytes that hold a
    // NaN. The NaN case has the right length but carries no number.
    for (const Bytes& bad : {Bytes{}, Bytes(7, 0), tagged(0x10, bitsOf(1.0)), bigEndian(std::nan(""))}) {
        EXPECT_THROW(time->decode(standin1516::data(bad)), rti1516::CouldNotDecode);
        EXPECT_THROW(interval->decode(standin1516::data(bad)), rti1516::CouldNotDecode);
    }
    // The message must state the expected length, the format and the length actually received.
    try {
        time->decode(standin1516::data(tagged(0x10, bitsOf(1.0))));
        ADD_FAILURE() << "nine bytes decoded";
    } catch (rti1516::CouldNotDecode const& e) {
        EXPECT_EQ(std::wstring(e.what()),
                  L"CouldNotDecode: expected 8 bytes for the logical time (HLAfloat64Time: the IEEE 754 double, "
                  L"big-endian), got 9");
    }
    // The failed decodes must leave the time at its earlier value of 4.0.
    EXPECT_EQ(standin1516::timeValue(*time), 4.0);
    unsigned char small[7];
    // A time encodes to eight bytes, so a seven-byte buffer must throw CouldNotEncode.
    EXPECT_THROW(time->encode(small, sizeof small), rti1516::CouldNotEncode);
}

// A time of some other implementation.
class ForeignTime : public rti1516::LogicalTime {
public:
    void setInitial() override {}
    bool isInitial() const override { return true; }
    void setFinal() override {}
    bool isFinal() const override { return false; }
    rti1516::LogicalTime& operator=(rti1516::LogicalTime const&) override { return *this; }
    rti1516::LogicalTime& operator+=(rti1516::LogicalTimeInterval const&) override { return *this; }
    rti1516::LogicalTime& operator-=(rti1516::LogicalTimeInterval const&) override { return *this; }
    bool operator>(rti1516::LogicalTime const&) const override { return false; }
    bool operator<(rti1516::LogicalTime const&) const override { return false; }
    bool operator==(rti1516::LogicalTime const&) const override { return false; }
    bool operator>=(rti1516::LogicalTime const&) const override { return false; }
    bool operator<=(rti1516::LogicalTime const&) const override { return false; }
    rti1516::VariableLengthData encode() const override { return {}; }
    unsigned long encodedLength() const override { return 0; }
    unsigned long encode(void*, unsigned long) const override { return 0; }
    void decode(rti1516::VariableLengthData const&) override {}
    void decode(void*, unsigned long) override {}
    std::wstring toString() const override { return L"foreign"; }
    std::wstring implementationName() const override { return L"foreign"; }
};

TEST(Times, CompareAndCountWithinTheirImplementation) {
    auto one = standin1516::makeTime(1.0);
    auto two = standin1516::makeTime(2.0);
    EXPECT_TRUE(*one < *two);
    EXPECT_TRUE(*one <= *two);
    EXPECT_FALSE(*one > *two);
    EXPECT_FALSE(*one >= *two);
    EXPECT_FALSE(*one == *two);

    *one += *standin1516::makeInterval(1.5);
    EXPECT_EQ(standin1516::timeValue(*one), 2.5);
    *one -= *standin1516::makeInterval(2.5);
    EXPECT_TRUE(one->isInitial());
    EXPECT_THROW(*one -= *standin1516::makeInterval(1.0), rti1516::IllegalTimeArithmetic);
    two->setFinal();
    EXPECT_TRUE(two->isFinal());
    // Adding any interval to the final time must throw, here with the largest double.
    EXPECT_THROW(*two += *standin1516::makeInterval(std::numeric_limits<double>::max()), rti1516::IllegalTimeArithmetic);

    auto difference = standin1516::makeInterval(0.0);
    // 5.0 minus 3.5 gives an interval of 1.5.
    difference->setToDifference(*standin1516::makeTime(5.0), *standin1516::makeTime(3.5));
    EXPECT_EQ(standin1516::intervalValue(*difference), 1.5);
    // Epsilon is the smallest positive interval, so it must not count as zero.
    difference->setEpsilon();
    EXPECT_TRUE(difference->isEpsilon());
    EXPECT_FALSE(difference->isZero());

    ForeignTime foreign;
    // Mixing in a time of another implementation must throw InvalidLogicalTime, whether in a
    // comparison, an assignment or timeValue.
    EXPECT_THROW((void)(*one < foreign), rti1516::InvalidLogicalTime);
    EXPECT_THROW(*one = foreign, rti1516::InvalidLogicalTime);
    EXPECT_THROW(standin1516::timeValue(foreign), rti1516::InvalidLogicalTime);
}

TEST(Times, PrintAsTheFewestDigitsThatReadBack) {
    struct Case {
        double value;
        const wchar_t* text;
    };
    // Each value prints with the fewest digits that read back to it: 0.1 prints as "0.1" and 30.0
    // as "30". Very small values use an exponent of at least two digits, as in "1e-07".
    for (const Case& c : {Case{0.0, L"0"}, Case{0.1, L"0.1"}, Case{30.0, L"30"}, Case{2.5, L"2.5"},
                          Case{123456789.0, L"123456789"}, Case{1e-7, L"1e-07"}}) {
        EXPECT_EQ(standin1516::makeTime(c.value)->toString(), c.text);
        std::wostringstream out;
        out << *standin1516::makeInterval(c.value);
        EXPECT_EQ(out.str(), c.text);
    }
}

// The live counters must rise by one for each time or interval while it exists, and fall back once
// it is destroyed at the end of the block.
TEST(Times, CountThemselvesWhileTheyLive) {
    int times = standin1516::liveTimes();
    int intervals = standin1516::liveIntervals();
    {
        auto time = standin1516::makeTime(1.0);
        auto interval = standin1516::makeInterval(1.0);
        EXPECT_EQ(standin1516::liveTimes(), times + 1);
        EXPECT_EQ(standin1516::liveIntervals(), intervals + 1);
    }
    EXPECT_EQ(standin1516::liveTimes(), times);
    EXPECT_EQ(standin1516::liveIntervals(), intervals);
}

// Each exception name gets its own text, so that a text passed to the wrong exception would show.
std::wstring textOf(std::string const& name) {
    return L"text of " + std::wstring(name.begin(), name.end());
}

TEST(Exceptions, EveryOneCanBeRaisedByNameAndCarriesItsText) {
// For each name, throwNamed must raise exactly the class of that name, carrying the given text.
// Streaming the exception through its base class must print the same text. Anything else that is
// raised is caught and reported.
#define RAISE(A)                                                      \
    try {                                                             \
        standin1516::detail::throwNamed(#A, textOf(#A));              \
    } catch (rti1516::A const& e) {                                   \
        EXPECT_EQ(e.what(), textOf(#A));                              \
        std::wostringstream out;                                      \
        out << static_cast<rti1516::Exception const&>(e);             \
        EXPECT_EQ(out.str(), e.what());                               \
    } catch (...) {                                                   \
        ADD_FAILURE() << #A " raised something else";                 \
    }
    // The list macro expands RAISE once for each exception name it holds.
    STANDIN1516_EXCEPTION_LIST(RAISE)
#undef RAISE
    EXPECT_TRUE(standin1516::detail::isExceptionName("NameNotFound"));
    // A name outside the exception list is unknown to isExceptionName, and throwNamed refuses it
    // with std::invalid_argument.
    EXPECT_FALSE(standin1516::detail::isExceptionName("NotConnected"));
    EXPECT_THROW(standin1516::detail::throwNamed("NotConnected", L""), std::invalid_argument);
}

}  // namespace
