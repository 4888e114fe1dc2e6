// The stand-ins' byte format (standin/model), as this interface's values use it.
#pragma once

#include <model/Codec.h>

namespace standin1516
{
namespace detail STANDIN_HIDDEN
{
using standin::model::EncodedLength;
using standin::model::TimeLength;
using standin::model::bitsOf;
using standin::model::doubleOf;
using standin::model::readDouble;
using standin::model::readTagged;
using standin::model::writeDouble;
using standin::model::writeTagged;
}
}
