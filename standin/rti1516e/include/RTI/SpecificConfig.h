// Build settings shared by every header of the stand-in RTI.
#pragma once

// Marks the classes and functions that the shared library exports.
#if defined(__GNUC__)
#define RTI_EXPORT __attribute__((visibility("default")))
#else
#define RTI_EXPORT
#endif
