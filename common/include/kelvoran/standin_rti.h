// The stand-in RTI that a library was built against, when it was one. Such
// a library runs only on that stand-in, whose RTI library lies beside it:
// another RTI's library of the same name, which the loader may find first
// (a library path that names a real RTI), has other classes behind the same
// names and would crash the process on the first call. Each stand-in RTI
// library exports a mark, `rtiMark` in the stand-in's control namespace
// (standin1516e/Control.h, ...); the library refers to it weakly, so that the
// loader binds it to null when the RTI library it found lacks it, and checks
// it before its first RTI call (requireStandinRti, in connect).
#pragma once

struct StandinRti {
    // The stand-in in messages ("the stand-in HLA Evolved RTI"); null when the
    // library was built against a real RTI: nothing is checked.
    const char* name;
    // The file name of its RTI library, which carries the mark ("librti1516e.so").
    const char* file;
    // The mark as the loader bound it: null when the RTI library loaded lacks it.
    const char* mark;
};

// Defined once per library, with KELVORAN_STANDIN_RTI_OF.
extern const StandinRti kStandinRti;

// Defines kStandinRti for a library built against the stand-in whose control
// namespace is `space`, when the build says so (KELVORAN_STANDIN_RTI, set by
// the stand-in's platform target). ELF only: elsewhere an undefined weak
// symbol does not bind to null, and nothing is checked.
#if defined(KELVORAN_STANDIN_RTI) && defined(__ELF__)
#define KELVORAN_STANDIN_RTI_OF(space, rtiName, rtiFile)        \
    namespace space {                                           \
    extern const char rtiMark[] __attribute__((weak));          \
    }                                                           \
    const StandinRti kStandinRti = {rtiName, rtiFile, space::rtiMark}
#else
#define KELVORAN_STANDIN_RTI_OF(space, rtiName, rtiFile) const StandinRti kStandinRti = {nullptr, nullptr, nullptr}
#endif

// With a stand-in's RTI library that lacks the mark, raises RTIinternalError
// naming the library, the stand-in it was built against and the RTI library
// loaded in its place, and answers false; otherwise answers true.
bool requireStandinRti();
