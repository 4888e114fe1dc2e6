// Raising an RTI exception from its simple name.
#pragma once

#include <string>

namespace standin1516
{
namespace detail
{
bool isExceptionName(std::string const& name);

// Throws the rti1516 exception called `name` with `text`;
// std::invalid_argument when there is none of that name.
[[noreturn]] void throwNamed(std::string const& name, std::wstring const& text);
}
}
