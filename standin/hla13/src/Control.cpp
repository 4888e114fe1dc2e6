// The factory hook, the set counter and the rendering of sets.
#include "Detail.h"

#include <standin13/Control.h>

#include <mutex>
#include <new>
#include <unordered_set>

namespace standin13
{
namespace detail
{
std::atomic<long> setCount{0};

namespace
{
// The registry of texts handed out and not yet freed. Never destroyed: the
// release hook may run for a delete[] during the program's exit.
struct HandedOut
{
    std::mutex mutex;
    std::unordered_set<const void*> texts;
};
HandedOut& handedOut()
{
    // Built once on first use, even when threads race to call this first, and the pointer is kept
    // for the whole run.
    static HandedOut* registry = new HandedOut();
    return *registry;
}
std::atomic<bool> counting{false};
// How many texts the registry holds: lets the hook skip the lock while none is.
std::atomic<long> textCount{0};
}

void countTexts()
{
    // Builds the registry here, before counting is switched on, so its one-time allocation does
    // not happen inside a later registration.
    handedOut();
    counting = true;
}

bool countHandedOut(const void* text)
{
    // Until countTexts runs nothing is registered, and the caller is told that all went well.
    if (!counting)
        return true;
    HandedOut& registry = handedOut();
    std::lock_guard<std::mutex> lock(registry.mutex);
    try
    {
        // A pointer that is already registered is not counted a second time.
        if (registry.texts.insert(text).second)
            ++textCount;
    }
    catch (const std::bad_alloc&)
    {
        // Growing the set can fail. Returning false lets handedOutText free its copy and throw
        // MemoryExhausted.
        return false;
    }
    return true;
}

void releaseText(const void* block) noexcept
{
    // Every delete[] of the program comes here. While no text is registered it returns without
    // taking the lock.
    if (block == nullptr || textCount.load(std::memory_order_acquire) == 0)
        return;
    HandedOut& registry = handedOut();
    std::lock_guard<std::mutex> lock(registry.mutex);
    // A block that was never handed out erases nothing and leaves the count alone.
    if (registry.texts.erase(block) != 0)
        --textCount;
}

namespace
{
std::mutex hookMutex;
FactoryHook hook;
}

namespace
{
std::atomic<RTI::FedTime* (*)(double)> timeMaker{nullptr};
std::atomic<double (*)(const RTI::FedTime&)> timeReader{nullptr};
}

void setTimeSupport(TimeSupport support)
{
    timeMaker = support.make;
    timeReader = support.value;
}

TimeSupport timeSupport()
{
    return TimeSupport{timeMaker.load(), timeReader.load()};
}

void callFactoryHook(const std::string& call)
{
    // The hook is copied under the lock and run after the lock is released, so a hook may call
    // setFactoryHook without deadlocking on the mutex.
    FactoryHook current;
    {
        std::lock_guard<std::mutex> lock(hookMutex);
        current = hook;
    }
    if (current)
        current(call);
}
}

void setFactoryHook(FactoryHook hook)
{
    std::lock_guard<std::mutex> lock(detail::hookMutex);
    detail::hook = std::move(hook);
}

long liveSets()
{
    return detail::setCount.load();
}

long liveTexts()
{
    return detail::textCount.load();
}

bool textsCounted()
{
    return detail::counting.load();
}

namespace
{
// Lists the handles in index order between braces: handles 3 and 7 give "{3,7}", and an empty set
// gives "{}".
template <class Set>
std::string renderHandles(const Set& set)
{
    std::string text = "{";
    for (RTI::ULong i = 0; i < set.size(); ++i)
    {
        if (i > 0)
            text += ',';
        text += std::to_string(set.getHandle(i));
    }
    return text + "}";
}

// Writes each pair as the handle, "=", then the value's bytes as two lowercase hex digits each,
// separated by spaces. Handle 5 with bytes 0x01 0xab gives "{5=01 ab}", and an empty value gives
// "5=".
template <class Set>
std::string renderPairs(const Set& set)
{
    static const char digits[] = "0123456789abcdef";
    std::string text = "{";
    for (RTI::ULong i = 0; i < set.size(); ++i)
    {
        if (i > 0)
            text += ',';
        text += std::to_string(set.getHandle(i)) + "=";
        RTI::ULong length = 0;
        const char* bytes = set.getValuePointer(i, length);
        for (RTI::ULong b = 0; b < length; ++b)
        {
            unsigned char byte = static_cast<unsigned char>(bytes[b]);
            if (b > 0)
                text += ' ';
            text += digits[byte >> 4];
            text += digits[byte & 0x0f];
        }
    }
    return text + "}";
}
}

std::string render(const RTI::AttributeHandleSet& set)
{
    return renderHandles(set);
}

std::string render(const RTI::FederateHandleSet& set)
{
    return renderHandles(set);
}

std::string render(const RTI::AttributeHandleValuePairSet& set)
{
    return renderPairs(set);
}

std::string render(const RTI::ParameterHandleValuePairSet& set)
{
    return renderPairs(set);
}
}
