// What each layer's test-control header offers, in neutral terms. The layer
// checks names against its interface and converts to and from its types.
// Ambassador numbers: -1 means the most recently created one; a number with
// no ambassador since the last reset throws std::out_of_range.
#pragma once

#include <model/State.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace standin
{
namespace model STANDIN_HIDDEN
{
// Clears the log and keeps it from here on (before the first reset nothing
// is logged), clears the scripts, the callback queues, the federations, the
// violations, hooks and stay of whileInside and setEvokeStay, the nested
// evokes of acceptNestedEvokes, puts the FOM
// dictionary back to the built-in one and leaves bare mode.
// Ambassador numbers start again at 0. What a test left behind (see
// leftovers()) is not forgotten with it: leftovers() goes on reporting it
// until forgetDropped().
void reset();
// Forgets what resets dropped: with a reset, the start of a test case.
void forgetDropped();

// The calls logged since the last reset; none before the first.
std::vector<LoggedCall> calls();
std::vector<LoggedCall> calls(std::string const& service);
int ambassadorCount();

// The listener that the ambassador's callbacks go to while it is connected, or null.
std::shared_ptr<Listener> listener(int ambassador);
// The layer's ambassador of that number.
Client& client(int ambassador);

void addScript(std::string const& service, Script script);
void answerEvoke(std::vector<bool> answers);
void unencodableResults(std::string const& service, int times);

void queueCallback(Event event, int ambassador);
int pendingCallbacks(int ambassador);
// What a test left behind since the last forgetDropped(), in words: the
// callbacks it queued through queueCallback and that were neither delivered
// nor dropped with their ambassador's queue (its destruction, a disconnect,
// a DLC resign), whether still queued or dropped by a reset, and the calls that entered an ambassador on a second thread in a
// combination it cannot take (Client::Threads); empty when there are none.
// A reset keeps whatever this reports before it (anything added here
// survives resets too).
std::string leftovers();

// Runs `hook` once, on the calling thread, when a call of `service` has
// entered an ambassador and before it takes the state's mutex: the call is
// inside, and other threads may call in meanwhile (e.g. one whose call the
// hook waits for). A later hook for the same service replaces it.
void whileInside(std::string const& service, std::function<void()> hook);

// Each evoke (evokeMultipleCallbacks, tick) stays this long inside after its
// callbacks, with the state's mutex released, so that a call of another
// thread meets it there; 0 (after reset) for none.
void setEvokeStay(double seconds);

// Whether an evoke (evokeMultipleCallbacks) called from inside a callback of
// its own ambassador delivers the ambassador's next callbacks there, as a
// real RTI of that interface may, instead of being refused with
// CallNotAllowedFromWithinCallback; off (refused) after reset.
void acceptNestedEvokes(bool accept);

// Adds a class to the FOM dictionary, or members to an existing one.
Id defineObjectClass(std::wstring const& name, std::vector<std::wstring> const& attributes);
Id defineInteractionClass(std::wstring const& name, std::vector<std::wstring> const& parameters);

// Joins a connected ambassador that has not joined, creating the federation
// when it does not exist; logs nothing. Throws std::logic_error otherwise.
// A listener, when given, becomes the one its callbacks go to.
Id joinDirectly(std::wstring const& federation, std::wstring const& federateName, int ambassador,
                std::shared_ptr<Listener> listener = nullptr);

// Makes a joined federate know a new instance, as if discovered; logs and
// queues nothing. Throws std::logic_error for an ambassador that has not joined.
Id knownInstance(Id objectClass, std::wstring const& name, int ambassador);

// The next instance made takes this number, which no instance may hold, and
// numbering goes on after it: an RTI that reuses a freed instance handle.
void nextInstanceNumber(Id number);

void setBare(bool bare);

// The release checks: while they are on, an RTI ambassador calls the federate
// ambassadors it holds (Listener::touch) as it is destroyed and when a join
// is tried after a refused one (see joinTried), so that a federate
// ambassador freed while the RTI may still call it shows under the
// sanitizers. Off from the start and after reset.
void setReleaseChecks(bool on);

// How many clients (the layer's RTI ambassadors) exist now: created and not
// yet destroyed, whenever created (reset does not change it).
int liveClients();
}
}
