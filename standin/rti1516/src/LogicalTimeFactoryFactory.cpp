// The entry point of libfedtime1516: the factory of the stand-in's time
// implementation, for its name and for the empty one.
#include "Time.h"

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
