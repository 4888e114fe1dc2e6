// How the call log shows arguments: as both IEEE 1516 interfaces show them
// (standin/ieee1516_common), and the federate ambassador by its kind.
#pragma once

#include "Handles.h"

#include <RTI/RTI1516.h>

#include <ieee1516/Render.h>

#include <string>

namespace standin1516
{
namespace detail STANDIN_HIDDEN
{
using standin::ieee1516::render;

inline std::wstring render(rti1516::FederateAmbassador const&) { return L"FederateAmbassador"; }
}
}
