/*
 * Encodes and decodes fixed-size big-endian byte forms: a tagged form of one tag byte followed by
 * a 64-bit word, and a plain 8-byte form holding a double's IEEE 754 bits. Writers fill a buffer
 * the caller supplies. Readers check the length (and the tag), and return false with a wide-text
 * reason in `why` instead of throwing, which leaves the refusal to the caller.
 */
#include <model/Codec.h>

#include <cmath>
#include <cstring>

namespace standin
{
namespace model STANDIN_HIDDEN
{
// Writes 9 bytes: the tag, then the word with its most significant byte first; e.g. word 0x0102
// gives 00 00 00 00 00 00 01 02 after the tag.
void writeTagged(unsigned char tag, std::uint64_t word, unsigned char* out)
{
    out[0] = tag;
    for (int i = 0; i < 8; ++i)
        out[1 + i] = static_cast<unsigned char>(word >> (56 - 8 * i));
}

// Inverts writeTagged: on success `word` holds the 8 bytes after the tag, most significant first.
// On failure `word` is left as it was.
bool readTagged(void const* data, std::size_t size, unsigned char tag, wchar_t const* what, std::uint64_t& word,
                std::wstring& why)
{
    if (size != EncodedLength || data == nullptr)
    {
        why = L"expected " + std::to_wstring(EncodedLength) + L" bytes for the " + what + L", got " +
              std::to_wstring(size);
        return false;
    }
    auto bytes = static_cast<unsigned char const*>(data);
    if (bytes[0] != tag)
    {
        why = std::wstring(L"the bytes hold no ") + what + L" (their tag is " + std::to_wstring(bytes[0]) + L")";
        return false;
    }
    word = 0;
    for (int i = 1; i <= 8; ++i)
        word = (word << 8) | bytes[i];
    return true;
}

void writeDouble(double value, unsigned char* out)
{
    std::uint64_t word = bitsOf(value);
    for (int i = 0; i < 8; ++i)
        out[i] = static_cast<unsigned char>(word >> (56 - 8 * i));
}

bool readDouble(void const* data, std::size_t size, wchar_t const* what, double& value, std::wstring& why)
{
    if (size != TimeLength || data == nullptr)
    {
        why = L"expected " + std::to_wstring(TimeLength) + L" bytes for the " + what +
              L" (HLAfloat64Time: the IEEE 754 double, big-endian), got " + std::to_wstring(size);
        return false;
    }
    auto bytes = static_cast<unsigned char const*>(data);
    std::uint64_t word = 0;
    for (int i = 0; i < 8; ++i)
        word = (word << 8) | bytes[i];
    value = doubleOf(word);
    // A NaN is refused even though its length is right, so callers only ever get a time that
    // compares.
    if (std::isnan(value))
    {
        why = std::wstring(L"the bytes hold no number for the ") + what;
        return false;
    }
    return true;
}

// memcpy reinterprets the bits without breaking aliasing rules, so bitsOf and doubleOf undo each
// other exactly.
std::uint64_t bitsOf(double value)
{
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

double doubleOf(std::uint64_t bits)
{
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}
}
}
