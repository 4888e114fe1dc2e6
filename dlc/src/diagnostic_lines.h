// The numbers of this library's callback diagnostic line, named once: those
// of a failed name lookup, one for each lookup site (a class lookup and an
// attribute-name lookup for each callback on an instance's attributes).
#pragma once

enum LookupLine : int {
    kReflectClassLookup = 402,
    kReflectAttributeLookup = 412,
    kProvideClassLookup = 509,
    kProvideAttributeLookup = 515,
    kReceiveParameterLookup = 559,
    kReleaseClassLookup = 623,
    kReleaseAttributeLookup = 629,
    kAcquisitionClassLookup = 661,
    kAcquisitionAttributeLookup = 667,
    kAssumptionClassLookup = 699,
    kAssumptionAttributeLookup = 705,
    kUnavailableClassLookup = 736,
    kUnavailableAttributeLookup = 742,
    kOwnerClassLookup = 764,
    kOwnerAttributeLookup = 767,
    kNotOwnedClassLookup = 783,
    kNotOwnedAttributeLookup = 786,
    kOwnedByRtiClassLookup = 802,
    kOwnedByRtiAttributeLookup = 805,
};
