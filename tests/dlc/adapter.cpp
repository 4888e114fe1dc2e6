// The library these tests test.

#include "jvm.h"

const kt::Adapter kt::kAdapter = {KELVORAN_DLC_LIBRARY, "krelvo/orvane/impl/hlaDlcCpp/Kelvoran",
                                  "Java_krelvo_orvane_impl_hlaDlcCpp_Kelvoran_"};
