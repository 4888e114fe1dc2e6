// Copies of Java strings, byte arrays and tags in the form the RTI takes.
#pragma once

#include <RTI/RTI1516.h>

#include "kelvoran/wrappers.h"

using JavaByteArrayWrapper = ByteArrayCopy<rti1516::VariableLengthData>;
using JavaTagWrapper = TagCopy<rti1516::VariableLengthData>;
