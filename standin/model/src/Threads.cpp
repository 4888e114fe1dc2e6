// Calls of one RTI ambassador on two threads at once: which combinations an
// ambassador cannot take (Client::Threads), the violations recorded, the
// hooks tests run while a call is inside, the stay of evokes and whether
// they nest.
#include <model/Control.h>
#include <model/ServiceCall.h>

#include "Model.h"

#include <atomic>
#include <cstring>
#include <functional>
#include <map>
#include <mutex>

namespace standin
{
namespace model STANDIN_HIDDEN
{
namespace
{
std::mutex checksMutex;  // guards what follows
Violations recorded;
std::map<std::string, std::function<void()>> hooks;
std::atomic<bool> anyHook{false};
std::atomic<double> stay{0.0};
std::atomic<bool> nested{false};

bool named(char const* service, char const* name)
{
    return std::strcmp(service, name) == 0;
}

bool evokes(char const* service)
{
    return named(service, "evokeMultipleCallbacks") || named(service, "tick");
}

// Connection and federation life: what a 1516 RTI cannot run beside any
// other call of the ambassador (an evoke, a service, another life-cycle call).
bool lifeCycle(char const* service)
{
    for (char const* name : {"connect", "disconnect", "createFederationExecution", "createFederationExecutionWithMIM",
                             "destroyFederationExecution", "joinFederationExecution", "resignFederationExecution"})
        if (named(service, name))
            return true;
    return false;
}

// Whether the ambassador can take `entering` on one thread while `inside` runs on another.
bool together(Client::Threads threads, char const* inside, char const* entering)
{
    if (threads == Client::Threads::One)
        return false;
    if (lifeCycle(inside) || lifeCycle(entering))
        return false;
    return !(evokes(inside) && evokes(entering));
}
}

ServiceCall::Entry::Entry(Client const& client, char const* service) : client(bare() ? nullptr : &client)
{
    if (this->client == nullptr)
        return;
    const std::thread::id me = std::this_thread::get_id();
    {
        std::lock_guard<std::mutex> lock(client.insideMutex);
        for (Client::Inside const& other : client.inside)
            if (other.thread != me && !together(client.threads, other.service, service))
                recordViolation(std::string(service) + " entered an RTI ambassador on one thread while " +
                                other.service + " ran on another");
        client.inside.push_back(Client::Inside{me, service});
    }
    if (anyHook.load())
        runInsideHook(service);
}

ServiceCall::Entry::~Entry()
{
    if (client == nullptr)
        return;
    const std::thread::id me = std::this_thread::get_id();
    std::lock_guard<std::mutex> lock(client->insideMutex);
    for (auto it = client->inside.end(); it != client->inside.begin();)
    {
        --it;
        if (it->thread == me)
        {
            client->inside.erase(it);
            break;
        }
    }
}

void recordViolation(std::string text)
{
    std::lock_guard<std::mutex> lock(checksMutex);
    if (recorded.count++ == 0)
        recorded.first = std::move(text);
}

Violations violations()
{
    std::lock_guard<std::mutex> lock(checksMutex);
    return recorded;
}

void clearThreadChecks()
{
    std::lock_guard<std::mutex> lock(checksMutex);
    recorded = Violations();
    hooks.clear();
    anyHook = false;
    stay = 0.0;
    nested = false;
}

void runInsideHook(char const* service)
{
    std::function<void()> hook;
    {
        std::lock_guard<std::mutex> lock(checksMutex);
        auto found = hooks.find(service);
        if (found == hooks.end())
            return;
        hook = std::move(found->second);
        hooks.erase(found);
        anyHook = !hooks.empty();
    }
    hook();
}

double evokeStay()
{
    return stay.load();
}

void whileInside(std::string const& service, std::function<void()> hook)
{
    std::lock_guard<std::mutex> lock(checksMutex);
    hooks[service] = std::move(hook);
    anyHook = true;
}

void setEvokeStay(double seconds)
{
    stay = seconds > 0.0 ? seconds : 0.0;
}

bool nestedEvokesAccepted()
{
    return nested.load();
}

void acceptNestedEvokes(bool accept)
{
    nested = accept;
}
}
}
