// The entry point of libfedtime1516: the factory of the stand-in's time
// implementation, for its name and for the empty one.
#include "Time.h"

// What this library takes from librti1516 besides the interface is referred
// to weakly on ELF systems, so that it still loads beside another RTI's
// librti1516, which lacks it: a library built against the stand-in then
// refuses that librti1516 when it connects, before any time is made.
#if defined(__ELF__)
namespace standin1516
{
namespace detail
{
__attribute__((weak)) extern wchar_t const* const TimeImplementationName;
__attribute__((weak)) extern void (*timeFactoryCall)(char const* operation,
                                                     std::vector<std::wstring> const& arguments);
}
}
#endif

namespace rti1516
{
std::unique_ptr<LogicalTimeFactory> LogicalTimeFactoryFactory::makeLogicalTimeFactory(
    std::wstring const& implementationName)
{
    if (standin1516::detail::timeFactoryCall != nullptr)
        standin1516::detail::timeFactoryCall("makeLogicalTimeFactory", {implementationName});
    if (!implementationName.empty() && implementationName != standin1516::detail::TimeImplementationName)
        return std::unique_ptr<LogicalTimeFactory>();
    return std::unique_ptr<LogicalTimeFactory>(new standin1516::detail::Float64TimeFactory);
}
}
