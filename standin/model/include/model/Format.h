// How the stand-ins write values as text, in the call log and in the texts
// of the exceptions they raise.
#pragma once

#include <model/Types.h>

#include <cstddef>
#include <string>

namespace standin
{
namespace model STANDIN_HIDDEN
{
// A double in the fewest digits that read back to the same value ("0.5", "10").
std::wstring formatDouble(double value);

// Bytes as lower-case hex pairs separated by blanks ("00 41 ff"); no bytes give "".
std::wstring hexBytes(void const* data, std::size_t size);
std::wstring hexBytes(Bytes const& bytes);

// A handle: "ObjectClass(2)", "Attribute(invalid)" for a negative value,
// "Federate(1,unencodable)" for a value with the unencodable bit. Handles of
// kinds the model does not name give their word themselves.
std::wstring handleText(Kind kind, Id value);
std::wstring handleText(wchar_t const* word, Id value);
}
}
