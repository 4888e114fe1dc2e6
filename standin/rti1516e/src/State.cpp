// The shared state, the call log and the scripts that make calls fail.
#include "State.h"

#include "Exceptions.h"

#include <new>
#include <stdexcept>

namespace standin1516e
{
namespace detail
{
std::atomic<bool> bareMode{false};
std::atomic<int> liveAmbassadorCount{0};

State& state()
{
    // The state is allocated on first use and never deleted, so it is never destroyed at exit.
    static State* const shared = new State;
    return *shared;
}

void record(State& s, int ambassador, std::string const& service, std::vector<std::wstring> args)
{
    // The call is logged before any script runs, so scripted failures still appear in the log.
    s.log.push_back(Call{ambassador, service, std::move(args)});

    auto found = s.scripts.find(service);
    if (found == s.scripts.end() || found->second.empty())
        return;
    Script script = found->second.front();
    // The scripts for a service are used in order; a script with remaining 2 fails two calls and
    // is then removed.
    if (--found->second.front().remaining <= 0)
        found->second.pop_front();

    switch (script.kind)
    {
    case Script::BadAlloc:
        throw std::bad_alloc();
    case Script::StdException:
        throw std::runtime_error("scripted failure of " + service);
    case Script::Rti:
        break;
    }
    throwNamed(script.exception, script.text);
}

void recordUnlocked(int ambassador, std::string const& service, std::vector<std::wstring> args)
{
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    record(s, ambassador, service, std::move(args));
}

bool takeUnencodable(State& s, std::string const& service)
{
    auto found = s.unencodable.find(service);
    if (found == s.unencodable.end())
        return false;
    // Counts down once per call: an entry of 1 answers true once and is then erased, and a service
    // without an entry answers false.
    if (--found->second <= 0)
        s.unencodable.erase(found);
    return true;
}
}
}
