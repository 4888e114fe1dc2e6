// The frame of one service call: locks the state, enrolls the ambassador,
// logs the call with the arguments the layer rendered (not in bare mode),
// does what a script says, then checks what the service needs. The mutex
// stays held until the frame ends.
#pragma once

#include <model/State.h>

#include <mutex>
#include <string>
#include <vector>

namespace standin
{
namespace model STANDIN_HIDDEN
{
// What a service needs before it may run.
enum class Needs
{
    Nothing,
    Connection,  // else NotConnected
    Membership   // else NotConnected or FederateNotExecutionMember
};

class ServiceCall
{
public:
    ServiceCall(Client const& client, char const* service, Needs needs, std::vector<std::wstring> args);

    // The call inside its ambassador, from before it waits for the state's
    // mutex until the frame ends: entering records a violation when another
    // thread is inside a call that the ambassador cannot take beside this one
    // (Client::Threads), then runs the hook that a test set for the service
    // (whileInside), before the mutex is taken.
    class Entry
    {
    public:
        Entry(Client const& client, char const* service);
        ~Entry();
        Entry(Entry const&) = delete;
        Entry& operator=(Entry const&) = delete;

    private:
        Client const* client;  // null when nothing is tracked (bare mode)
    };
    Entry entry;

    State& s;
    std::unique_lock<std::mutex> lock;
    char const* name;
    int id = -1;
    AmbassadorRecord* record = nullptr;
    Federation* federation = nullptr;  // set once membership is checked
    Federate* federate = nullptr;      // set once membership is checked

    // NotConnected unless the ambassador is connected.
    void requireConnection() const;
    // NotConnected or FederateNotExecutionMember unless it is joined; sets
    // federation and federate.
    void requireMembership();
    // CallNotAllowedFromWithinCallback while the ambassador delivers callbacks.
    void notInCallback() const;
    // SaveInProgress / RestoreInProgress while the federation saves or restores.
    void notSaving() const;
    void notRestoring() const;

    // A handle that the service returns, with the unencodable bit when the
    // tests asked for it.
    Id answer(Id handle);

    // Queues a callback for this ambassador.
    void reply(Event event) const { record->queue.push_back(std::move(event)); }

    // The instance, when this federate knows it; ObjectInstanceNotKnown otherwise.
    Instance& knownInstance(Id instance) const;
    // An instance deleted elsewhere that this federate has not been told of
    // yet (its support lookups still answer for it); null for any other.
    Federate::Leaving const* leavingInstance(Id instance) const;
    // The class this federate knows an instance as.
    Id knownClass(Instance const& instance) const { return federate->known.at(instance.handle); }

    // AttributeNotDefined unless every attribute belongs to the class.
    void attributesDefined(Id objectClass, IdSet const& attributes) const;
};
}
}
