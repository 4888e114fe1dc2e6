// The test-control operations, in neutral terms.
#include <model/Control.h>

#include "Model.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <stdexcept>

namespace standin
{
namespace model STANDIN_HIDDEN
{
namespace
{
// Scripted callbacks (queueCallback) that are queued and not yet delivered.
std::atomic<int> scriptedQueued{0};

// What resets dropped since the last forgetDropped(), in words.
std::mutex droppedMutex;
// Guarded by droppedMutex, not by the state's mutex, so leftovers() can be called from reset()
// before the state lock is taken.
std::string dropped;

// What the state holds now that a test should not leave behind, in words.
std::string leftNow()
{
    // Empty text means nothing is left. Each finding is joined to the last with "; ", so callers
    // can test the result for emptiness.
    std::string text;
    const int queued = scriptedQueued.load();
    if (queued != 0)
        text = std::to_string(queued) + " scripted callback(s) still queued";
    const Violations found = violations();
    if (found.count != 0)
    {
        if (!text.empty())
            text += "; ";
        text += std::to_string(found.count) + " call(s) on two threads that the RTI cannot take, the first: " +
                found.first;
    }
    return text;
}

// With the mutex held: the number of an ambassador, -1 meaning the latest.
int resolve(State const& s, int ambassador)
{
    // A negative number maps to nextAmbassador - 1, the last one handed out; e.g. after three
    // ambassadors it resolves to 2. With none made since the reset it becomes -1, which is never a
    // key, so the call throws out_of_range.
    int id = ambassador < 0 ? s.nextAmbassador - 1 : ambassador;
    if (s.ambassadors.count(id) == 0)
        throw std::out_of_range("no RTI ambassador " + std::to_string(ambassador) + " since the last reset");
    return id;
}
}

// The leftovers are captured before anything is cleared, so what a test left behind survives the
// reset. droppedMutex is released before the state lock is taken, so the two locks are never held
// together here.
void reset()
{
    // Whatever leftovers() reports now, it goes on reporting after the reset.
    const std::string left = leftovers();
    {
        std::lock_guard<std::mutex> lock(droppedMutex);
        dropped = left;
    }
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.log.clear();
    s.keepLog = true;
    s.scripts.clear();
    s.unencodable.clear();
    s.evokeAnswers.clear();
    s.ambassadors.clear();
    s.nextAmbassador = 0;
    ++s.epoch;
    // The FOM is reloaded from its built-in definitions, so any classes a test defined are not
    // kept by this step.
    s.fom.loadBuiltIn();
    s.federations.clear();
    // Federate, instance and retraction numbers restart at 1, so handles repeat from test to test;
    // nextInstanceNumber can move the instance start.
    s.nextFederate = 1;
    s.nextInstance = 1;
    s.nextRetraction = 1;
    bareMode = false;
    releaseChecks = false;
    clearThreadChecks();
}

// Returns a copy taken under the lock, so the caller can read it while other threads go on
// logging.
std::vector<LoggedCall> calls()
{
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.log;
}

// Keeps the calls whose service name matches exactly, in log order.
std::vector<LoggedCall> calls(std::string const& service)
{
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    std::vector<LoggedCall> selected;
    for (auto const& call : s.log)
        if (call.service == service)
            selected.push_back(call);
    return selected;
}

int ambassadorCount()
{
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.nextAmbassador;
}

// Returns null while the ambassador is disconnected, even if a listener is still stored.
std::shared_ptr<Listener> listener(int ambassador)
{
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    AmbassadorRecord const& record = s.ambassadors.at(resolve(s, ambassador));
    return record.connected ? record.listener : nullptr;
}

Client& client(int ambassador)
{
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    return *s.ambassadors.at(resolve(s, ambassador)).client;
}

// Scripts with no remaining uses are dropped without a trace. Any other script queues behind
// earlier scripts for the same service.
void addScript(std::string const& service, Script script)
{
    if (script.remaining <= 0)
        return;
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.scripts[service].push_back(std::move(script));
}

// Replaces any earlier answers instead of appending to them.
void answerEvoke(std::vector<bool> answers)
{
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.evokeAnswers.assign(answers.begin(), answers.end());
}

// Counts add up; e.g. two calls of 2 for one service leave 4.
void unencodableResults(std::string const& service, int times)
{
    if (times <= 0)
        return;
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.unencodable[service] += times;
}

void queueCallback(Event event, int ambassador)
{
    // Counted while the event is held: in a queue, or running.
    struct Counted
    {
        Counted() { ++scriptedQueued; }
        ~Counted() { --scriptedQueued; }
    };
    // The shared Counted travels inside the queued lambda, so scriptedQueued stays raised until
    // the last copy is destroyed. That happens when the event has run, or when detach or reset
    // discards the queue. If resolve throws, counted dies here and the count drops back.
    auto counted = std::make_shared<Counted>();
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.ambassadors.at(resolve(s, ambassador))
        .queue.push_back([event = std::move(event), counted](Listener& listener) { event(listener); });
}

// Counts every queued callback, not only the scripted ones.
int pendingCallbacks(int ambassador)
{
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    return static_cast<int>(s.ambassadors.at(resolve(s, ambassador)).queue.size());
}

void forgetDropped()
{
    std::lock_guard<std::mutex> lock(droppedMutex);
    dropped.clear();
}

// The dropped text comes first, then the current leftovers, joined with "; "; e.g. a dropped "1
// scripted callback(s) still queued" with nothing left now returns just that text.
std::string leftovers()
{
    const std::string left = leftNow();
    std::lock_guard<std::mutex> lock(droppedMutex);
    if (dropped.empty())
        return left;
    return left.empty() ? dropped : dropped + "; " + left;
}

Id defineObjectClass(std::wstring const& name, std::vector<std::wstring> const& attributes)
{
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.fom.objects.define(name, attributes);
}

Id defineInteractionClass(std::wstring const& name, std::vector<std::wstring> const& parameters)
{
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.fom.interactions.define(name, parameters);
}

// Skips the create and join services: operator[] makes the federation on demand, without FOM
// modules, and the federate gets type "test" and a generated name such as "federate-3". A listener
// given here replaces the record's, and an empty one keeps it.
Id joinDirectly(std::wstring const& federation, std::wstring const& federateName, int ambassador,
                std::shared_ptr<Listener> listener)
{
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    int id = resolve(s, ambassador);
    AmbassadorRecord& record = s.ambassadors.at(id);
    if (!record.connected || record.joined())
        throw std::logic_error("joinDirectly needs a connected ambassador that has not joined");
    Federation& execution = s.federations[federation];
    execution.name = federation;
    Id handle = s.nextFederate++;
    Federate& federate = execution.federates[handle];
    federate.handle = handle;
    federate.name = federateName.empty() ? L"federate-" + std::to_wstring(handle) : federateName;
    federate.type = L"test";
    federate.ambassador = id;
    record.federation = federation;
    record.federate = handle;
    if (listener)
        record.listener = std::move(listener);
    return handle;
}

// Makes an instance the ambassador's federate already knows, with that federate as its registrar;
// the class is not checked here.
Id knownInstance(Id objectClass, std::wstring const& name, int ambassador)
{
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    AmbassadorRecord& record = s.ambassadors.at(resolve(s, ambassador));
    if (!record.joined())
        throw std::logic_error("knownInstance needs a joined ambassador");
    Federation& federation = s.federations.at(record.federation);
    Id handle = s.nextInstance++;
    Instance& instance = federation.instances[handle];
    instance.handle = handle;
    instance.objectClass = objectClass;
    instance.name = name;
    instance.registrar = record.federate;
    federation.federates.at(record.federate).known[handle] = instance.objectClass;
    return handle;
}

// Sets the number the next instance handle takes; e.g. 100 makes the next knownInstance return
// 100.
void nextInstanceNumber(Id number)
{
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.nextInstance = number;
}

void setBare(bool bare)
{
    bareMode = bare;
}

void setReleaseChecks(bool on)
{
    releaseChecks = on;
}

int liveClients()
{
    return liveClientCount.load();
}
}
}
