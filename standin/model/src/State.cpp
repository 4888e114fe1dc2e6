// The state, the ambassadors' enrollment, the call log and the scripts.
#include "Model.h"

#include <new>
#include <stdexcept>

namespace standin
{
namespace model STANDIN_HIDDEN
{
std::atomic<bool> bareMode{false};
std::atomic<int> liveClientCount{0};
std::atomic<bool> releaseChecks{false};

State& state()
{
    static State* const shared = new State;
    return *shared;
}

AmbassadorRecord& enroll(State& s, Client const& client)
{
    if (client.epoch != s.epoch || s.ambassadors.count(client.id) == 0)
    {
        client.id = s.nextAmbassador++;
        client.epoch = s.epoch;
        s.ambassadors[client.id] = AmbassadorRecord();
        s.ambassadors[client.id].connected = client.connection == Client::Connection::FromEnrollment;
        // Services are const only where the interface says so; the record is
        // erased when the client is destroyed, so the pointer never dangles.
        s.ambassadors[client.id].client = const_cast<Client*>(&client);
    }
    return s.ambassadors[client.id];
}

Client::Client(Connection connection, CallsFromCallbacks callsFromCallbacks, Threads threads)
    : connection(connection), callsFromCallbacks(callsFromCallbacks), threads(threads)
{
    ++liveClientCount;
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    enroll(s, *this);
}

Client::~Client()
{
    --liveClientCount;
    // With the release checks on, the federate ambassadors it holds are
    // called once more as it goes, outside the lock.
    std::shared_ptr<Listener> held[2];
    {
        State& s = state();
        std::lock_guard<std::mutex> lock(s.mutex);
        auto found = s.ambassadors.find(id);
        if (epoch != s.epoch || found == s.ambassadors.end())
            return;
        if (releaseChecks)
        {
            held[0] = found->second.listener;
            held[1] = found->second.refused;
        }
        // A federate whose ambassador goes away leaves its federation, its
        // attributes unowned and its instances in place.
        if (found->second.joined())
        {
            auto federation = s.federations.find(found->second.federation);
            if (federation != s.federations.end())
                dropFederate(s, federation->second, found->second.federate);
        }
        s.ambassadors.erase(found);
    }
    for (auto const& listener : held)
        if (listener)
            listener->touch();
}

Id bareHandleValue(std::wstring const& name)
{
    std::uint32_t hash = 2166136261u;
    for (wchar_t c : name)
        hash = (hash ^ static_cast<std::uint32_t>(c)) * 16777619u;
    return static_cast<Id>(hash & 0x7fffffffu);
}

void record(State& s, int ambassador, std::string const& service, std::vector<std::wstring> args)
{
    if (s.keepLog)
        s.log.push_back(LoggedCall{ambassador, service, std::move(args)});

    auto found = s.scripts.find(service);
    if (found == s.scripts.end() || found->second.empty())
        return;
    Script script = found->second.front();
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
    refuse(script.exception, script.text);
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
    if (--found->second <= 0)
        s.unencodable.erase(found);
    return true;
}
}
}
