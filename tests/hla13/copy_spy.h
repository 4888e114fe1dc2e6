// The copy spy of the test bed (jni_spy.h) on the HLA 1.3 stand-in's call log.
#pragma once

#include <standin13/Control.h>

#include "jni_spy.h"

namespace kt {

class CopySpy : public CopySpyBase {
public:
    CopySpy() : CopySpyBase([] { return standin13::calls().size(); }) {}
};

}  // namespace kt
