// The library these tests test.

#include "jvm.h"

#include <standin1516e/Control.h>

const kt::Adapter kt::kAdapter = {KELVORAN_EVOLVED_LIBRARY, "krelvo/orvane/impl/hla1516eCpp/Kelvoran",
                                  "Java_krelvo_orvane_impl_hla1516eCpp_Kelvoran_",
                                  standin1516e::startAfresh, standin1516e::leftovers};
