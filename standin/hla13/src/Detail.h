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
// Runs the factory hook, if one is set, with the rendered call.
void callFactoryHook(const std::string& call);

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
