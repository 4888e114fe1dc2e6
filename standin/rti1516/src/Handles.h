// What the stand-in knows of its handles beyond the interface: the kinds
// with their tag bytes, and the friend class of each handle class, through
// which the stand-in makes handles from numbers and from bytes and reads
// their numbers back.
#pragma once

#include <RTI/Handle.h>

#include <cstdint>

namespace standin1516
{
namespace detail
{
// Handle kinds: the class, its tag byte and the word its toString() shows.
#define STANDIN1516_HANDLE_TABLE(X)                        \
    X(FederateHandle, 0x01, L"Federate")                   \
    X(ObjectClassHandle, 0x02, L"ObjectClass")             \
    X(InteractionClassHandle, 0x03, L"InteractionClass")   \
    X(ObjectInstanceHandle, 0x04, L"ObjectInstance")       \
    X(AttributeHandle, 0x05, L"Attribute")                 \
    X(ParameterHandle, 0x06, L"Parameter")                 \
    X(DimensionHandle, 0x09, L"Dimension")                 \
    X(MessageRetractionHandle, 0x07, L"MessageRetraction") \
    X(RegionHandle, 0x08, L"Region")

// A valid handle whose value has this bit set refuses to encode.
const std::int64_t UnencodableBit = std::int64_t(1) << 62;
}
}

namespace rti1516
{
#define STANDIN1516_HANDLE_FRIEND(Kind, TagByte, Word)                                  \
    class Kind##Friend                                                                  \
    {                                                                                   \
    public:                                                                             \
        /* The handle of that value; a negative value gives an invalid handle. */       \
        static Kind make(std::int64_t value);                                           \
        /* The handle's value as made, or -1 for an invalid handle. */                  \
        static std::int64_t value(Kind const& handle);                                  \
        /* The handle that encode() turned into these bytes; CouldNotDecode for */      \
        /* bytes of another kind, length or value. */                                   \
        static Kind decode(VariableLengthData const& encodedValue);                     \
    };

STANDIN1516_HANDLE_TABLE(STANDIN1516_HANDLE_FRIEND)

#undef STANDIN1516_HANDLE_FRIEND
}
