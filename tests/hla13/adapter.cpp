// The library these tests test.

#include "jvm.h"

#include <standin13/Control.h>

const kt::Adapter kt::kAdapter = {KELVORAN_HLA13_LIBRARY, "krelvo/orvane/impl/hlaNgCpp/Kelvoran",
                                  "Java_krelvo_orvane_impl_hlaNgCpp_Kelvoran_",
                                  standin13::startAfresh, standin13::leftovers};
