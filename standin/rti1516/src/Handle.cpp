// The handle classes: each holds its value in an implementation object of
// its own, none when it is invalid.
#include "Codec.h"
#include "Handles.h"

#include <RTI/Exception.h>
#include <RTI/Handle.h>

#include <model/Format.h>

#include <ostream>

namespace rti1516
{
// For one handle kind, defines an implementation class that holds the number, plus every member of
// the handle class. A handle owns its implementation object on the heap, and a null pointer is the
// invalid handle. Copying makes a fresh object. Assignment builds the copy before deleting the old
// one, so self-assignment and a failing allocation leave the target intact. Comparisons go through
// the friend's value, which gives -1 for an invalid handle. Because make and decode store only
// non-negative values, two invalid handles compare equal and an invalid one sorts before every
// valid one.
#define STANDIN1516_DEFINE_HANDLE(Kind, TagByte, Word)                                                   \
    class Kind##Implementation                                                                           \
    {                                                                                                    \
    public:                                                                                              \
        explicit Kind##Implementation(std::int64_t v) : value(v) {}                                      \
        std::int64_t value;                                                                              \
    };                                                                                                   \
                                                                                                         \
    Kind::Kind() : _impl(nullptr) {}                                                                     \
                                                                                                         \
    Kind::~Kind() noexcept { delete _impl; }                                                             \
                                                                                                         \
    Kind::Kind(Kind const& rhs) : _impl(rhs._impl ? new Kind##Implementation(*rhs._impl) : nullptr) {}   \
                                                                                                         \
    Kind& Kind::operator=(Kind const& rhs)                                                               \
    {                                                                                                    \
        if (this != &rhs)                                                                                \
        {                                                                                                \
            Kind##Implementation* copy = rhs._impl ? new Kind##Implementation(*rhs._impl) : nullptr;     \
            delete _impl;                                                                                \
            _impl = copy;                                                                                \
        }                                                                                                \
        return *this;                                                                                    \
    }                                                                                                    \
                                                                                                         \
    Kind::Kind(Kind##Implementation* impl) : _impl(impl) {}                                              \
                                                                                                         \
    Kind::Kind(VariableLengthData const& encodedValue) : _impl(nullptr)                                  \
    {                                                                                                    \
        std::uint64_t word = 0;                                                                          \
        std::wstring why;                                                                                \
        if (!standin1516::detail::readTagged(encodedValue.data(), encodedValue.size(), TagByte,          \
                                             Word L" handle", word, why))                                \
            throw CouldNotDecode(why);                                                                   \
        auto value = static_cast<std::int64_t>(word);                                                    \
        if (value == -1)                                                                                 \
            return;                                                                                      \
        if (value < 0 || (value & standin1516::detail::UnencodableBit) != 0)                             \
            throw CouldNotDecode(L"the bytes hold no valid " Word L" handle value");                     \
        _impl = new Kind##Implementation(value);                                                         \
    }                                                                                                    \
                                                                                                         \
    Kind##Implementation const* Kind::getImplementation() const { return _impl; }                        \
                                                                                                         \
    Kind##Implementation* Kind::getImplementation() { return _impl; }                                    \
                                                                                                         \
    bool Kind::isValid() const { return _impl != nullptr; }                                              \
                                                                                                         \
    bool Kind::operator==(Kind const& rhs) const                                                         \
    {                                                                                                    \
        return Kind##Friend::value(*this) == Kind##Friend::value(rhs);                                   \
    }                                                                                                    \
                                                                                                         \
    bool Kind::operator!=(Kind const& rhs) const { return !(*this == rhs); }                             \
                                                                                                         \
    /* Invalid handles come first. */                                                                    \
    bool Kind::operator<(Kind const& rhs) const                                                          \
    {                                                                                                    \
        return Kind##Friend::value(*this) < Kind##Friend::value(rhs);                                    \
    }                                                                                                    \
                                                                                                         \
    VariableLengthData Kind::encode() const                                                              \
    {                                                                                                    \
        unsigned char bytes[standin1516::detail::EncodedLength];                                         \
        encode(bytes, sizeof bytes);                                                                     \
        return VariableLengthData(bytes, sizeof bytes);                                                  \
    }                                                                                                    \
                                                                                                         \
    unsigned long Kind::encodedLength() const { return standin1516::detail::EncodedLength; }             \
                                                                                                         \
    unsigned long Kind::encode(void* buffer, unsigned long bufferSize) const                             \
    {                                                                                                    \
        std::int64_t value = Kind##Friend::value(*this);                                                 \
        if (isValid() && (value & standin1516::detail::UnencodableBit) != 0)                             \
            throw CouldNotEncode(L"" Word L" handle " +                                                  \
                                 std::to_wstring(value & ~standin1516::detail::UnencodableBit) +         \
                                 L" is marked as not encodable");                                        \
        if (buffer == nullptr || bufferSize < standin1516::detail::EncodedLength)                        \
            throw CouldNotEncode(L"the buffer is too small for the " Word L" handle");                   \
        standin1516::detail::writeTagged(TagByte, static_cast<std::uint64_t>(value),                     \
                                         static_cast<unsigned char*>(buffer));                           \
        return standin1516::detail::EncodedLength;                                                       \
    }                                                                                                    \
                                                                                                         \
    std::wstring Kind::toString() const                                                                  \
    {                                                                                                    \
        return standin::model::handleText(Word, Kind##Friend::value(*this));                             \
    }                                                                                                    \
                                                                                                         \
    std::wostream& operator<<(std::wostream& stream, Kind const& handle)                                 \
    {                                                                                                    \
        return stream << handle.toString();                                                              \
    }                                                                                                    \
                                                                                                         \
    Kind Kind##Friend::make(std::int64_t value)                                                          \
    {                                                                                                    \
        return value < 0 ? Kind() : Kind(new Kind##Implementation(value));                               \
    }                                                                                                    \
                                                                                                         \
    std::int64_t Kind##Friend::value(Kind const& handle)                                                 \
    {                                                                                                    \
        return handle._impl ? handle._impl->value : -1;                                                  \
    }                                                                                                    \
                                                                                                         \
    Kind Kind##Friend::decode(VariableLengthData const& encodedValue) { return Kind(encodedValue); }

// Expands those members once per row of the handle table, each kind with its own tag byte and
// word. Encoding writes the value as an unsigned word after the tag. An invalid handle therefore
// writes -1 and decodes back as invalid. Decoding turns any refusal from readTagged into
// CouldNotDecode with its reason, and also refuses other negative values and values with
// UnencodableBit set. The bit check comes before the buffer check. For example, make((1 << 62) +
// 7) yields a valid handle whose encode throws CouldNotEncode naming handle 7, whatever buffer is
// passed.
STANDIN1516_HANDLE_TABLE(STANDIN1516_DEFINE_HANDLE)

#undef STANDIN1516_DEFINE_HANDLE
}
