// This library's own words in the shared layer's diagnostic lines and messages.

#include "kelvoran/library.h"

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
