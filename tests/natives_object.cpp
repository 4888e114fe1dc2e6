/*
 * Supplies an empty table for the object-management service group.
 */
#include <standin1516e/Control.h>

#include "jvm.h"
#include "natives.h"

std::vector<NativeSpec> objectNatives() { return {}; }
