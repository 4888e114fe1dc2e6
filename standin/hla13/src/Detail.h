// What the stand-in's value-type sources share among themselves.
#pragma once

#include <RTI.hh>

#include <atomic>
#include <new>
#include <string>
#include <utility>

namespace standin13
{
namespace detail
{
// Runs the factory hook, if one is set, with the rendered call. (This and
// setTimeSupport are what FedTime takes from RTI-NG besides the interface:
// on Windows exported by RTI-NG, imported by FedTime.)
RTI_EXPORT void callFactoryHook(const std::string& call);

// A new object for a factory; running out of memory is the factories'
// MemoryExhausted.
template <class T, class... Args>
T* make(Args&&... args)
{
    try
    {
        return new T(std::forward<Args>(args)...);
    }
    catch (const std::bad_alloc&)
    {
        throw RTI::MemoryExhausted("out of memory");
    }
}

// Sets of the stand-in's own making, for what the RTI hands to the federate
// (callback arguments, the released set): like the factories' sets, without
// the factory hook. A value-pair set made here has no received context yet.
RTI::AttributeHandleSet* newAttributeHandleSet(RTI::ULong count);
RTI::AttributeHandleValuePairSet* newAttributeValueSet(RTI::ULong count);
RTI::ParameterHandleValuePairSet* newParameterValueSet(RTI::ULong count);

// What the RTI library needs of the time library loaded beside it: making a
// time of a value, and the value of a time (a time of another kind throws
// InvalidFederationTime). The time library hands them over when it is
// loaded; until then both are null.
struct TimeSupport
{
    RTI::FedTime* (*make)(double value);
    double (*value)(const RTI::FedTime& time);
};
RTI_EXPORT void setTimeSupport(TimeSupport support);
TimeSupport timeSupport();

// The texts that lookups handed out (see liveTexts). Counting starts once a
// program that links the release hook (TextRelease.cpp) has called
// countTexts: only then is each text's delete[] seen. countHandedOut
// registers a new text (false when there is no memory to do so);
// releaseText, called by the hook for every delete[] of the program, forgets
// a text that is freed.
RTI_EXPORT void countTexts();
bool countHandedOut(const void* text);
RTI_EXPORT void releaseText(const void* block) noexcept;

// Counts the sets alive: the set implementations derive from it.
extern std::atomic<long> setCount;

struct CountedSet
{
    CountedSet() { ++setCount; }
    CountedSet(const CountedSet&) { ++setCount; }
    CountedSet& operator=(const CountedSet&) = default;
    ~CountedSet() { --setCount; }
};
}
}
