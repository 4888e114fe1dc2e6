/*
 * Creates each RTI ambassador as a new in-process Ambassador, first logging the call under
 * ambassador -1 unless bare() holds.
 */
#include "Ambassador.h"
#include "State.h"

#include <RTI/RTIambassadorFactory.h>

namespace rti1516e
{
RTIambassadorFactory::RTIambassadorFactory() = default;

RTIambassadorFactory::~RTIambassadorFactory() noexcept {}

std::unique_ptr<RTIambassador> RTIambassadorFactory::createRTIambassador()
{
    if (!standin1516e::detail::bare())
        standin1516e::detail::recordUnlocked(-1, "createRTIambassador", {});
    return std::unique_ptr<RTIambassador>(new standin1516e::detail::Ambassador);
}
}
