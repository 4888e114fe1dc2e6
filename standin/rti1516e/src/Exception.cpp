// The exception classes, and raising one by its simple name.
#include "Exceptions.h"

#include <RTI/Exception.h>

#include <model/Types.h>

#include <map>
#include <ostream>
#include <stdexcept>

namespace rti1516e
{
Exception::Exception() = default;
Exception::Exception(Exception const&) = default;
Exception& Exception::operator=(Exception const&) = default;
Exception::~Exception() = default;

std::wostream& operator<<(std::wostream& stream, Exception const& e)
{
    return stream << e.what();
}

#define STANDIN_DEFINE_EXCEPTION(A)                              \
    A::A(std::wstring const& message) : _msg(message) {}         \
    std::wstring A::what() const { return _msg; }

RTI1516E_EXCEPTION_LIST(STANDIN_DEFINE_EXCEPTION)

#undef STANDIN_DEFINE_EXCEPTION
}

namespace standin1516e
{
namespace detail
{
namespace
{
using Thrower = void (*)(std::wstring const&);

const std::map<std::string, Thrower>& throwers()
{
#define STANDIN_THROWER(A) {#A, [](std::wstring const& text) { throw rti1516e::A(text); }},
    static const std::map<std::string, Thrower> table = {RTI1516E_EXCEPTION_LIST(STANDIN_THROWER)};
#undef STANDIN_THROWER
    return table;
}
}

bool isExceptionName(const std::string& name)
{
    return throwers().count(name) != 0;
}

void throwNamed(const std::string& name, const std::wstring& text)
{
    auto found = throwers().find(name);
    if (found != throwers().end())
        found->second(text);
    throw std::invalid_argument("no rti1516e exception named " + name);
}
}
}

// The model refuses a call with the exception of this interface that has
// the same simple name.
namespace standin
{
namespace model STANDIN_HIDDEN
{
void refuse(std::string const& exception, std::wstring const& text)
{
    standin1516e::detail::throwNamed(exception, text);
}
}
}
