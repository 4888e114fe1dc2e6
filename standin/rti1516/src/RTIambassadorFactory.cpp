#include "Ambassador.h"

#include <RTI/RTIambassadorFactory.h>

#include <model/State.h>

namespace rti1516
{
RTIambassadorFactory::RTIambassadorFactory() = default;

RTIambassadorFactory::~RTIambassadorFactory() noexcept = default;

std::unique_ptr<RTIambassador> RTIambassadorFactory::createRTIambassador(std::vector<std::wstring>& args)
{
    if (!standin::model::bare())
        standin::model::recordUnlocked(-1, "createRTIambassador", standin1516::detail::rendered(args));
    // Each call returns a new ambassador owned by the caller.
    return std::unique_ptr<RTIambassador>(new standin1516::detail::Ambassador);
}
}
