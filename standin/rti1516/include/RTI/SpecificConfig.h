// Build settings shared by every header of the stand-in RTI.
//
// The headers come in the two forms a federate may meet: compiled before
// C++17 every service carries its dynamic exception specification and the
// factories return std::auto_ptr; from C++17 on there are no exception
// specifications and the factories return std::unique_ptr. Each header
// switches on __cplusplus by itself, through helper macros that it removes
// again at its end, so nothing beyond the interface is left defined.
#pragma once

// Export decoration of the classes and functions of librti1516 and of
// libfedtime1516: empty outside Windows; on Windows dllexport while the
// library is built (BUILDING_RTI / BUILDING_FEDTIME), dllimport for its
// users, and empty for a static build (STATIC_RTI / STATIC_FEDTIME).
#if defined(_WIN32)
#if defined(STATIC_RTI)
#define RTI_EXPORT
#elif defined(BUILDING_RTI)
#define RTI_EXPORT __declspec(dllexport)
#else
#define RTI_EXPORT __declspec(dllimport)
#endif
#if defined(STATIC_FEDTIME)
#define RTI_EXPORT_FEDTIME
#elif defined(BUILDING_FEDTIME)
#define RTI_EXPORT_FEDTIME __declspec(dllexport)
#else
#define RTI_EXPORT_FEDTIME __declspec(dllimport)
#endif
#else
#define RTI_EXPORT
#define RTI_EXPORT_FEDTIME
#endif
