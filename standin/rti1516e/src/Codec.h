// The stand-in's byte formats: the stand-ins' ones (standin/model), nine
// bytes for every handle and eight for a time or interval, with this
// interface's handle kinds and exceptions.
#pragma once

#include <RTI/Exception.h>
#include <RTI/Handle.h>
#include <RTI/VariableLengthData.h>

#include <model/Codec.h>

#include <cstdint>
#include <string>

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

namespace rti1516e
{
// The friend that each handle class names: the only way to make a valid
// handle, or to read the value of one.
#define STANDIN_HANDLE_FRIEND(Kind, TagByte, Word)                 \
    class Kind##Friend                                             \
    {                                                              \
    public:                                                        \
        static Kind make(std::int64_t value)                       \
        {                                                          \
            Kind handle;                                           \
            handle._value = value < 0 ? -1 : value;                \
            return handle;                                         \
        }                                                          \
        static std::int64_t value(Kind const& handle)              \
        {                                                          \
            return handle._value;                                  \
        }                                                          \
    };
STANDIN_HANDLE_TABLE(STANDIN_HANDLE_FRIEND)
#undef STANDIN_HANDLE_FRIEND
}

namespace standin1516e
{
namespace detail
{
using standin::model::EncodedLength;
using standin::model::TimeLength;
using standin::model::bitsOf;
using standin::model::doubleOf;
using standin::model::writeDouble;
using standin::model::writeTagged;

// The value bit that makes a valid handle refuse to encode.
const std::int64_t UnencodableBit = standin::model::UnencodableBit;

// The value bit that makes a valid handle encode into LongEncodedLength
// bytes: the usual nine, then each further byte its index modulo 256.
const std::int64_t LongEncodingBit = std::int64_t(1) << 61;
const size_t LongEncodedLength = 1000;

template <class Handle>
struct HandleTraits;

#define STANDIN_HANDLE_TRAITS(Kind, TagByte, Word)                 \
    template <>                                                    \
    struct HandleTraits<rti1516e::Kind>                            \
    {                                                              \
        using Friend = rti1516e::Kind##Friend;                     \
        static constexpr unsigned char tag = TagByte;              \
        static constexpr const wchar_t* word = Word;               \
        static constexpr const wchar_t* what = Word L" handle";    \
    };
STANDIN_HANDLE_TABLE(STANDIN_HANDLE_TRAITS)
#undef STANDIN_HANDLE_TRAITS

// The handle of a value; a negative value gives an invalid handle.
template <class Handle>
Handle makeHandle(std::int64_t value)
{
    return HandleTraits<Handle>::Friend::make(value);
}

// The value a handle holds: -1 for an invalid handle, else its value with
// the unencodable bit when it has it.
template <class Handle>
std::int64_t handleValue(Handle const& handle)
{
    return HandleTraits<Handle>::Friend::value(handle);
}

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
    return makeHandle<Handle>(value);
}
}
}
