// The numbers of this library's callback diagnostic line, named once: those
// of a failed name lookup, one for each lookup site.
#pragma once

enum LookupLine : int {
    kReflectClassLookup = 388,
    kReflectAttributeLookup = 390,
    kReceiveParameterLookup = 445,
    kAttributeSetClassLookup = 597,
    kAttributeSetAttributeLookup = 601,
    kOwnershipClassLookup = 641,
    kOwnershipAttributeLookup = 643,
};
