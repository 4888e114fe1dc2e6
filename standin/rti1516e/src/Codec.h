// The stand-in's byte formats. Every handle, time and interval encodes to
// nine bytes: one tag byte saying what it is, then a 64-bit big-endian word
// (a handle's value as two's complement, a time's or interval's IEEE 754
// double bits).
#pragma once

#include <RTI/Exception.h>
#include <RTI/Handle.h>
#include <RTI/VariableLengthData.h>

#include <model/Types.h>

#include <cstdint>
#include <string>

namespace standin1516e
{
namespace detail
{
// Handle kinds: the class, its tag byte and the word its toString() shows.
#define STANDIN_HANDLE_TABLE(X)                                    \
    X(FederateHandle, 0x01, L"Federate")                           \
    X(ObjectClassHandle, 0x02, L"ObjectClass")                     \
    X(InteractionClassHandle, 0x03, L"InteractionClass")           \
    X(ObjectInstanceHandle, 0x04, L"ObjectInstance")               \
    X(AttributeHandle, 0x05, L"Attribute")                         \
    X(ParameterHandle, 0x06, L"Parameter")                         \
    X(MessageRetractionHandle, 0x07, L"MessageRetraction")         \
    X(RegionHandle, 0x08, L"Region")

const unsigned char TimeTag = 0x10;
const unsigned char IntervalTag = 0x11;
const size_t EncodedLength = 9;

// The value bit that makes a valid handle refuse to encode.
const std::int64_t UnencodableBit = standin::model::UnencodableBit;

template <class Handle>
struct HandleTraits;

#define STANDIN_HANDLE_TRAITS(Kind, TagByte, Word)                 \
    template <>                                                    \
    struct HandleTraits<rti1516e::Kind>                            \
    {                                                              \
        static constexpr unsigned char tag = TagByte;              \
        static constexpr const wchar_t* word = Word;               \
        static constexpr const wchar_t* what = Word L" handle";    \
    };
STANDIN_HANDLE_TABLE(STANDIN_HANDLE_TRAITS)
#undef STANDIN_HANDLE_TRAITS

// Writes the nine bytes of `tag` and `word` to `out`.
void writeTagged(unsigned char tag, std::uint64_t word, unsigned char* out);

rti1516e::VariableLengthData encodeTagged(unsigned char tag, std::uint64_t word);

// Reads nine bytes of the given tag; throws rti1516e::CouldNotDecode, with a
// text that names `what`, for any other length or tag.
std::uint64_t decodeTagged(void const* data, size_t size, unsigned char tag, const wchar_t* what);

// The handle that `data` encodes; CouldNotDecode for bytes of another kind,
// length or value. The bytes of an invalid handle decode to an invalid handle.
template <class Handle>
Handle decodeHandle(rti1516e::VariableLengthData const& data)
{
    using Traits = HandleTraits<Handle>;
    auto value = static_cast<std::int64_t>(decodeTagged(data.data(), data.size(), Traits::tag, Traits::what));
    if (value == -1)
        return Handle();
    if (value < 0 || (value & UnencodableBit) != 0)
        throw rti1516e::CouldNotDecode(std::wstring(L"the bytes hold no valid ") + Traits::word + L" handle value");
    return Handle(value);
}

// The value the model knows a handle by: its value without the unencodable
// bit, or -1 for an invalid handle.
template <class Handle>
std::int64_t idOf(Handle const& handle)
{
    return handle.isValid() ? standin::model::plain(handle.standinValue()) : -1;
}
}
}
