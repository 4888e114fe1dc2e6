// Raising an RTI exception from its simple name.
#pragma once

#include <string>

namespace standin1516e
{
namespace detail
{
bool isExceptionName(const std::string& name);

// Throws the rti1516e exception called `name` with `text`;
// std::invalid_argument when there is none of that name.
[[noreturn]] void throwNamed(const std::string& name, const std::wstring& text);
}
}
