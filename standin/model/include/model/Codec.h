// The stand-ins' byte format for handles, times and intervals: nine bytes,
// one tag byte saying what the value is (each generation's layer numbers
// its handle kinds), then a 64-bit big-endian word: a handle's value as two's
// complement, a time's or interval's IEEE 754 double bits. Callers raise
// their own generation's exceptions.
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
const unsigned char TimeTag = 0x10;
const unsigned char IntervalTag = 0x11;

// Writes the nine bytes of `tag` and `word` to `out`.
void writeTagged(unsigned char tag, std::uint64_t word, unsigned char* out);

// Reads nine bytes of the given tag into `word`. For any other length or
// tag it returns false and says why in `why`, naming the value as `what`.
bool readTagged(void const* data, std::size_t size, unsigned char tag, wchar_t const* what, std::uint64_t& word,
                std::wstring& why);

// The bits of a double and back.
std::uint64_t bitsOf(double value);
double doubleOf(std::uint64_t bits);
}
}
