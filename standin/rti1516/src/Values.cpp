// Handles and bytes for tests and the stand-in's own layers.
#include "Handles.h"

#include <standin1516/Values.h>

namespace standin1516
{
// Maps each handle class to its Friend class. Only the specializations made from
// STANDIN1516_HANDLE_TABLE exist, so using a handle kind missing from that table fails to compile.
template <class Handle>
struct FriendOf;

// Each table row gives Kind, TagByte and Word; only Kind is needed to name the handle and its
// Friend.
#define STANDIN1516_FRIEND_OF(Kind, TagByte, Word) \
    template <>                                   \
    struct FriendOf<rti1516::Kind>                \
    {                                             \
        using type = rti1516::Kind##Friend;       \
    };
STANDIN1516_HANDLE_TABLE(STANDIN1516_FRIEND_OF)
#undef STANDIN1516_FRIEND_OF

template <class Handle>
Handle makeHandle(long long value)
{
    return FriendOf<Handle>::type::make(value);
}

template <class Handle>
long long handleValue(Handle const& handle)
{
    return FriendOf<Handle>::type::value(handle);
}

template <class Handle>
Handle decodeHandle(rti1516::VariableLengthData const& encodedValue)
{
    return FriendOf<Handle>::type::decode(encodedValue);
}

// Explicit instantiations for every kind in the table, so the template definitions can stay in
// this file and still be linked from other files.
#define STANDIN1516_INSTANTIATE(Kind, TagByte, Word)                                  \
    template rti1516::Kind makeHandle<rti1516::Kind>(long long);                      \
    template long long handleValue<rti1516::Kind>(rti1516::Kind const&);              \
    template rti1516::Kind decodeHandle<rti1516::Kind>(rti1516::VariableLengthData const&);
STANDIN1516_HANDLE_TABLE(STANDIN1516_INSTANTIATE)
#undef STANDIN1516_INSTANTIATE

std::vector<unsigned char> bytes(rti1516::VariableLengthData const& data)
{
    // A null data pointer yields an empty vector rather than a range that starts at null.
    auto first = static_cast<unsigned char const*>(data.data());
    return first == nullptr ? std::vector<unsigned char>() : std::vector<unsigned char>(first, first + data.size());
}

rti1516::VariableLengthData data(std::vector<unsigned char> const& bytes)
{
    // Goes through the two-argument constructor, which copies the bytes, so the result does not
    // depend on the vector's lifetime.
    return rti1516::VariableLengthData(bytes.data(), bytes.size());
}
}
