// The numbers of this library's callback diagnostic line, named once: those
// of a failed name lookup, one for each lookup site (a class lookup and an
// attribute-name lookup for each callback on an instance's attributes).
#pragma once

enum LookupLine : int {
    kReflectClassLookup = 376,
    kReflectAttributeLookup = 385,
    kProvideClassLookup = 442,
    kProvideAttributeLookup = 447,
    kReceiveParameterLookup = 483,
    kReleaseClassLookup = 533,
    kReleaseAttributeLookup = 538,
    kAcquisitionClassLookup = 569,
    kAcquisitionAttributeLookup = 574,
    kAssumptionClassLookup = 603,
    kAssumptionAttributeLookup = 608,
    kUnavailableClassLookup = 639,
    kUnavailableAttributeLookup = 644,
    kOwnerClassLookup = 666,
    kOwnerAttributeLookup = 669,
    kNotOwnedClassLookup = 685,
    kNotOwnedAttributeLookup = 688,
    kOwnedByRtiClassLookup = 704,
    kOwnedByRtiAttributeLookup = 707,
};
