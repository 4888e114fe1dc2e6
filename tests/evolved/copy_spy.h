// The copy spy of the test bed (jni_spy.h) on the HLA Evolved stand-in's call log.
#pragma once

#include <standin1516e/Control.h>

#include "jni_spy.h"

namespace kt {

class CopySpy : public CopySpyBase {
public:
    CopySpy() : CopySpyBase([] { return standin1516e::calls().size(); }) {}
};

}  // namespace kt
