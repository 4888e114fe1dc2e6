// The library these tests test.

#include "jvm.h"

#include <standin1516/Control.h>

// Binds the DLC tests to their library, the Java class, the natives' symbol prefix and
// standin1516's reset and leftovers hooks.
const kt::Adapter kt::kAdapter = {KELVORAN_DLC_LIBRARY, "krelvo/orvane/impl/hlaDlcCpp/Kelvoran",
                                  "Java_krelvo_orvane_impl_hlaDlcCpp_Kelvoran_",
                                  standin1516::startAfresh, standin1516::leftovers};
