// The stand-ins' byte formats. A handle: nine bytes, one tag byte saying what
// the handle is (each generation's layer numbers its handle kinds), then its
// value as a 64-bit big-endian two's complement word. A time or interval:
// the standard's HLAfloat64Time encoding, the IEEE 754 double's eight bytes,
// big-endian. Callers raise their own generation's exceptions.
#pragma once

#include <model/Types.h>

#include <cstddef>
#include <cstdint>
#include <string>

namespace standin
{
namespace model STANDIN_HIDDEN
{
const std::size_t EncodedLength = 9;
const std::size_t TimeLength = 8;

// Writes the nine bytes of `tag` and `word` to `out`.
void writeTagged(unsigned char tag, std::uint64_t word, unsigned char* out);

// Reads nine bytes of the given tag into `word`. For any other length or
// tag it returns false and says why in `why`, naming the value as `what`.
bool readTagged(void const* data, std::size_t size, unsigned char tag, wchar_t const* what, std::uint64_t& word,
                std::wstring& why);

// Writes the eight bytes of `value` to `out`.
void writeDouble(double value, unsigned char* out);

// Reads the eight bytes of a double that is a number into `value`. For any
// other length, or a NaN, it returns false and says why in `why`, naming the
// value as `what`.
bool readDouble(void const* data, std::size_t size, wchar_t const* what, double& value, std::wstring& why);

// The bits of a double and back.
std::uint64_t bitsOf(double value);
double doubleOf(std::uint64_t bits);
}
}
