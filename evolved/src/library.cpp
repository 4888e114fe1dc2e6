// This library's own words in the shared layer's diagnostic lines and messages, and the
// stand-in RTI it was built against, if any.

#include "kelvoran/library.h"
#include "kelvoran/standin_rti.h"

const LibraryTexts kLibrary = {
    "KelvoranEvolved",
    /*emptyLineAfterFieldLine=*/true,
    /*reportMissingExceptionClass=*/true,
    "NotConnected",
    "The adapter is not connected: connect has not been called",
    "The adapter has no native state: initInstance has not been called",
    "The adapter has no native state: _statePtr holds a value that initInstance did not make",
    "kelvoran.NullCallbacks",
    /*waitCycleName=*/nullptr,
};

KELVORAN_STANDIN_RTI_OF(standin1516e, "the stand-in HLA Evolved RTI", "librti1516e.so");
