// The exception classes, and raising one by its simple name.
#include "ExceptionList.h"
#include "Exceptions.h"

#include <RTI/Exception.h>

#include <map>
#include <ostream>
#include <stdexcept>

namespace rti1516
{
// The base's special members are defaulted; each derived class keeps its own text in _msg.
Exception::Exception() = default;
Exception::Exception(Exception const&) = default;
Exception& Exception::operator=(Exception const&) = default;
Exception::~Exception() = default;

std::wostream& operator<<(std::wostream& stream, Exception const& e)
{
    return stream << e.what();
}

// For one exception class, defines the constructor that stores the message and what(), which
// returns it unchanged.
#define STANDIN1516_DEFINE_EXCEPTION(A)                                \
    A::A(std::wstring const& message) noexcept : _msg(message) {}      \
    std::wstring A::what() const noexcept { return _msg; }

STANDIN1516_EXCEPTION_LIST(STANDIN1516_DEFINE_EXCEPTION)

#undef STANDIN1516_DEFINE_EXCEPTION
}

namespace standin1516
{
namespace detail
{
namespace
{
using Thrower = void (*)(std::wstring const&);

// Maps each exception's simple name, the stringized class name, to a function that throws that
// class. The table is a function-local static, built once on the first call.
std::map<std::string, Thrower> const& throwers()
{
#define STANDIN1516_THROWER(A) {#A, [](std::wstring const& text) { throw rti1516::A(text); }},
    static std::map<std::string, Thrower> const table = {STANDIN1516_EXCEPTION_LIST(STANDIN1516_THROWER)};
#undef STANDIN1516_THROWER
    return table;
}
}

bool isExceptionName(std::string const& name)
{
    return throwers().count(name) != 0;
}

void throwNamed(std::string const& name, std::wstring const& text)
{
    auto found = throwers().find(name);
    // A found thrower always throws, so control leaves here. The invalid_argument below is reached
    // only for a name missing from the table.
    if (found != throwers().end())
        found->second(text);
    throw std::invalid_argument("no rti1516 exception named " + name);
}
}
}
