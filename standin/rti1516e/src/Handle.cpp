// The handle classes and the codec of handles, times and intervals.
#include "Codec.h"

#include <RTI/Exception.h>
#include <RTI/Handle.h>

#include <model/Format.h>

#include <ostream>
#include <vector>

namespace standin1516e
{
namespace detail
{
// Writes the tag and word into a fixed stack buffer of EncodedLength bytes (nine, per the format
// above), and builds the result from that buffer.
rti1516e::VariableLengthData encodeTagged(unsigned char tag, std::uint64_t word)
{
    unsigned char bytes[EncodedLength];
    writeTagged(tag, word, bytes);
    return rti1516e::VariableLengthData(bytes, EncodedLength);
}

// The model's readTagged checks the length and the tag and reads the word. When it refuses, the
// text it explains the refusal with becomes the CouldNotDecode message. Word starts at zero only
// so it is initialised; it is never returned when reading fails.
std::uint64_t decodeTagged(void const* data, size_t size, unsigned char tag, const wchar_t* what)
{
    std::uint64_t word = 0;
    std::wstring why;
    if (!standin::model::readTagged(data, size, tag, what, word, why))
        throw rti1516e::CouldNotDecode(why);
    return word;
}
}
}

namespace rti1516e
{
// An invalid handle holds -1, and isValid means a value of zero or more. Copying, comparing and
// hashing all use the raw value, so every invalid handle equals every other, and each one sorts
// before any valid handle because -1 is below zero. The hash is the value cast to long. toString
// hands the kind's word and the raw value to the model's handleText.
#define STANDIN_DEFINE_HANDLE(Kind, TagByte, Word)                                                   \
    Kind::Kind() : _value(-1) {}                                                                     \
                                                                                                     \
    Kind::~Kind() noexcept {}                                                                        \
                                                                                                     \
    Kind::Kind(Kind const& rhs) : _value(rhs._value) {}                                              \
                                                                                                     \
    Kind& Kind::operator=(Kind const& rhs)                                                           \
    {                                                                                                \
        _value = rhs._value;                                                                         \
        return *this;                                                                                \
    }                                                                                                \
                                                                                                     \
    bool Kind::isValid() const { return _value >= 0; }                                               \
                                                                                                     \
    bool Kind::operator==(Kind const& rhs) const { return _value == rhs._value; }                    \
                                                                                                     \
    bool Kind::operator!=(Kind const& rhs) const { return _value != rhs._value; }                    \
                                                                                                     \
    bool Kind::operator<(Kind const& rhs) const { return _value < rhs._value; }                      \
                                                                                                     \
    VariableLengthData Kind::encode() const                                                          \
    {                                                                                                \
        std::vector<unsigned char> bytes(encodedLength());                                           \
        encode(bytes.data(), bytes.size());                                                          \
        return VariableLengthData(bytes.data(), bytes.size());                                       \
    }                                                                                                \
                                                                                                     \
    void Kind::encode(VariableLengthData& buffer) const { buffer = encode(); }                       \
                                                                                                     \
    size_t Kind::encode(void* buffer, size_t bufferSize) const                                       \
    {                                                                                                \
        if (isValid() && (_value & standin1516e::detail::UnencodableBit) != 0)                       \
            throw CouldNotEncode(L"" Word L" handle " + std::to_wstring(_value) +                    \
                                 L" is marked as not encodable");                                    \
        const size_t length = encodedLength();                                                       \
        if (bufferSize < length)                                                                     \
            throw CouldNotEncode(L"the buffer is too small for the " Word L" handle");               \
        auto* bytes = static_cast<unsigned char*>(buffer);                                           \
        standin1516e::detail::writeTagged(TagByte, static_cast<std::uint64_t>(_value), bytes);       \
        for (size_t i = standin1516e::detail::EncodedLength; i < length; ++i)                        \
            bytes[i] = static_cast<unsigned char>(i & 0xFF);                                         \
        return length;                                                                               \
    }                                                                                                \
                                                                                                     \
    size_t Kind::encodedLength() const                                                               \
    {                                                                                                \
        return isValid() && (_value & standin1516e::detail::LongEncodingBit) != 0                    \
                   ? standin1516e::detail::LongEncodedLength                                         \
                   : standin1516e::detail::EncodedLength;                                            \
    }                                                                                                \
                                                                                                     \
    std::wstring Kind::toString() const { return standin::model::handleText(Word, _value); }         \
                                                                                                     \
    long Kind::hash() const { return static_cast<long>(_value); }                                    \
                                                                                                     \
    std::wostream& operator<<(std::wostream& stream, Kind const& handle)                             \
    {                                                                                                \
        return stream << handle.toString();                                                          \
    }

// Expands for each of the eight kinds in the table. In the encoding, -1 has every bit set,
// including the unencodable and long-encoding bits; the isValid guards keep an invalid handle
// encodable and nine bytes long. A buffer that is too small throws before any byte is written.
// With the long bit set, bytes 9 to 999 follow the tagged nine, each equal to its index modulo
// 256: byte 9 is 9, byte 256 is 0, byte 999 is 231.
STANDIN_HANDLE_TABLE(STANDIN_DEFINE_HANDLE)

#undef STANDIN_DEFINE_HANDLE
}
