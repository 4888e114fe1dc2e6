// This library's own words in the shared layer's diagnostic lines and messages.

#include "kelvoran/library.h"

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
