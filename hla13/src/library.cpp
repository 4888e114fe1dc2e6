// This library's own words in the shared layer's diagnostic lines and messages, and the
// stand-in RTI it was built against, if any.

#include "kelvoran/library.h"
#include "kelvoran/standin_rti.h"

const LibraryTexts kLibrary = {
    "Kelvoran",
    /*emptyLineAfterFieldLine=*/false,
    /*reportMissingExceptionClass=*/false,
    "RTIinternalError",
    "The adapter has no RTI ambassador: connect has not been called",
    "The adapter has no native state: initInstance has not been called",
    "The adapter has no native state: _statePtr holds a value that initInstance did not make",
    "kelvoran.hla13.NullCallbacks",
    /*waitCycleName=*/"ConcurrentAccessAttempted",
};

KELVORAN_STANDIN_RTI_OF(standin13, "the stand-in HLA 1.3 RTI", "libRTI-NG.so");
