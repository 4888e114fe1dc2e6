// The shared federation model's state, as this layer reaches it: one state
// per library, which every RTI ambassador, time factory and control
// function of the library uses.
#pragma once

#include <model/State.h>

namespace standin1516e
{
namespace detail STANDIN_HIDDEN
{
using standin::model::bare;
using standin::model::recordUnlocked;
}
}
