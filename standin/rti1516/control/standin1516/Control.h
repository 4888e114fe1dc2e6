// Test control of the stand-in DLC RTI. Tests use these functions to see
// what the RTI was asked, to script its answers and to queue callbacks;
// Values.h (included) makes handles, bytes and times. Federate code never
// includes this.
//
// All state belongs to librti1516: every RTI ambassador created by
// rti1516::RTIambassadorFactory reports to the same log and takes part in
// the same federation model (the stand-ins of other interface generations
// in the same process keep states of their own). The functions may be
// called from any thread.
//
// Call log. It is kept from the first reset() on; before it nothing is
// logged, so a federate, which never resets the stand-in, holds flat memory
// however long it runs. Every service of every ambassador is logged before
// it runs (and
// before a scripted exception), lookups, decodes and evokeMultipleCallbacks
// included, and so are createRTIambassador (ambassador -1, its arguments as
// a list), LogicalTimeFactoryFactory::makeLogicalTimeFactory (ambassador -1,
// the name) and the time factories' makeLogicalTime and
// makeLogicalTimeInterval (ambassador -1). Arguments are rendered in
// parameter order:
//   wide strings       exactly as received                  L"Car"
//   VariableLengthData lower-case hex bytes, blank-separated L"00 41 ff", empty data L""
//   handles            toString()                           L"ObjectClass(2)", L"Federate(invalid)"
//   sets / maps        in braces, in their order            L"{Attribute(2),Attribute(3)}", L"{Parameter(1)=68 69}"
//   lists              in brackets                          L"[a,b]"
//   booleans           L"true" / L"false"
//   enumerations       their number                         NO_ACTION -> L"5"
//   doubles, times     fewest digits that read back          0.1 -> L"0.1", 30.0 -> L"30"
//   federate ambassador  L"FederateAmbassador"
// Output arguments (the divested set) show their value on entry.
//
// Model. The same federation model as the HLA Evolved stand-in's, with the
// same built-in FOM dictionary: HLAobjectRoot (ObjectClass(1), with
// HLAprivilegeToDeleteObject = Attribute(1)), HLAobjectRoot.Car
// (ObjectClass(2): Name = Attribute(2), Speed = Attribute(3), Position =
// Attribute(4)), HLAinteractionRoot (InteractionClass(1)) and
// HLAinteractionRoot.Message (InteractionClass(2): Text = Parameter(1),
// Sender = Parameter(2)); class names may leave out the root ("Car").
// Federates, instances and retractions are numbered from 1 after reset.
// - This interface has no connection services: create, destroy, join,
//   decodes and evokeMultipleCallbacks need nothing, every other service a
//   joined ambassador (FederateNotExecutionMember). The federate ambassador
//   given to a successful join receives the callbacks while the federate is
//   joined; evokeMultipleCallbacks before the join and after the resign
//   throws FederateNotExecutionMember (in bare mode, where nothing joins, it
//   delivers to the last join's federate ambassador), and the resign drops
//   the callbacks still queued for the federate. Federates are named
//   "federate-<handle>".
// - Federation executions take the time implementation "" or
//   "HLAfloat64Time" (else CouldNotCreateLogicalTimeFactory).
// - Refusals that this interface has no exception for (a resign action
//   that names none, evokeMultipleCallbacks from within a callback unless
//   acceptNestedEvokes(true)) throw
//   RTIinternalError with the model's name for them in front of the text,
//   e.g. L"InvalidResignAction: no resign action 7".
// - Publication, subscription, discovery, reflection, interactions,
//   deletion, time stamps, ownership, synchronization, save and restore
//   behave as the HLA Evolved stand-in's control header describes; the
//   callbacks use this interface's overloads (no producing federate, no
//   set of federates that failed to synchronize).
#pragma once

#include <standin1516/Values.h>

#include <RTI/RTI1516.h>

#include <functional>
#include <string>
#include <vector>

namespace standin1516
{
// The stand-in's mark, which only this stand-in's librti1516 exports. A library
// built against the stand-in refers to it weakly and, before its first RTI
// call, refuses with RTIinternalError an RTI library of the same name
// without it: another RTI's librti1516 that the loader found first.
extern const char rtiMark[];

// One service call as the RTI received it.
struct Call
{
    int ambassador;                  // number of the RTI ambassador (see ambassadorCount), -1 for none
    std::string service;             // service name, e.g. "updateAttributeValues" (overloads share it)
    std::vector<std::wstring> args;  // the arguments rendered as text, in parameter order
};

// Clears the call log and keeps it from here on, clears every script, every
// callback queue and the whole federation model, puts the FOM dictionary back to the built-in one and
// leaves bare mode. Ambassador numbers start again at 0. The live counters
// of factories, times and intervals are kept.
// What a test left behind (see leftovers()) survives it.
void reset();
// reset(), and forgets what earlier resets dropped: the start of a test case.
void startAfresh();

// Every call since reset, in the order received.
std::vector<Call> calls();

// The calls of one service since reset, in the order received.
std::vector<Call> calls(std::string const& service);

// How many RTI ambassadors were created since reset (an ambassador created
// before reset and used again after it counts anew). Ambassadors are numbered
// 0, 1, 2, ... in that order.
int ambassadorCount();

// The federate ambassador that an RTI ambassador (-1: the most recently
// created one) got with its last successful join; null before any.
rti1516::FederateAmbassador* federateAmbassador(int ambassador = -1);

// The RTI ambassador of that number (-1: the most recently created one).
// Throws std::out_of_range when there is no such ambassador.
rti1516::RTIambassador& rtiAmbassador(int ambassador = -1);

// The next `times` calls of `service` are logged and then throw the rti1516
// exception of that simple name (e.g. "NameNotFound") with `text`. Service
// names are those of the interface and of the time operations named above;
// scripts for one service are used up in the order given. Throws
// std::invalid_argument for an unknown exception name.
void throwOn(std::string const& service, std::string const& exceptionName, std::wstring const& text,
             int times = 1);

// As throwOn, but the calls throw std::bad_alloc.
void throwBadAllocOn(std::string const& service, int times = 1);

// As throwOn, but the calls throw std::runtime_error (not an RTI exception).
void throwStdExceptionOn(std::string const& service, int times = 1);

// The answers that the next calls of evokeMultipleCallbacks give, one per
// call, replacing answers not yet used. When none is left the answer is
// whether callbacks are still queued for the ambassador.
void answerEvoke(std::vector<bool> answers);

// The next `times` handles that `service` returns (e.g. "joinFederationExecution",
// "registerObjectInstance", "getObjectClassHandle") carry the UNENCODABLE bit;
// the model itself goes on as usual.
void unencodableResults(std::string const& service, int times = 1);

// Queues a callback for an RTI ambassador (-1: the most recently created
// one). Its next evokeMultipleCallbacks calls it, in queue order, with the
// federate ambassador of its join, on the evoking thread; its resign drops
// it. Throws std::out_of_range when there is no such ambassador.
void queueCallback(std::function<void(rti1516::FederateAmbassador&)> callback, int ambassador = -1);

// How many callbacks are queued for an RTI ambassador (-1: the most recent).
int pendingCallbacks(int ambassador = -1);

// What a test left behind, for it to fail on, in words (empty when there is
// nothing): the callbacks it queued with queueCallback that are still queued
// or were dropped by a reset since startAfresh() (a callback dropped with its
// ambassador or its federate's resign is no leftover),
// and the calls that entered an RTI ambassador on a second thread while
// another thread was inside a call it cannot take them beside: two
// evokeMultipleCallbacks at once, or connect, disconnect, create, destroy,
// join or resign beside an evokeMultipleCallbacks of another thread (a real
// RTI may crash then; the stand-in refuses what it refuses anyway and goes
// on).
std::string leftovers();

// Runs `hook` once, on the calling thread, when the next call of `service`
// (e.g. "evokeMultipleCallbacks") has entered its RTI ambassador and before it does its
// work: the call counts as inside, and the hook may let another thread call
// in and wait for that call to finish or to block. reset removes it.
void whileInside(const std::string& service, std::function<void()> hook);

// Every evokeMultipleCallbacks stays inside this long after delivering its
// callbacks, as a real RTI waits for callbacks to come, so that a call of
// another thread meets it there; reset sets it back to 0.
void setEvokeStay(double seconds);

// Whether an evokeMultipleCallbacks called from inside a callback of its own
// RTI ambassador delivers the ambassador's next callbacks there (nested
// inside the callback, as deep as callbacks call it), as a real RTI may,
// instead of throwing CallNotAllowedFromWithinCallback; reset sets it back
// to refusing.
void acceptNestedEvokes(bool accept);

// Handles with a given value (makeHandle of Values.h); a negative value
// gives an invalid handle.
inline rti1516::FederateHandle federateHandle(long long value)
{
    return makeHandle<rti1516::FederateHandle>(value);
}
inline rti1516::ObjectClassHandle objectClassHandle(long long value)
{
    return makeHandle<rti1516::ObjectClassHandle>(value);
}
inline rti1516::InteractionClassHandle interactionClassHandle(long long value)
{
    return makeHandle<rti1516::InteractionClassHandle>(value);
}
inline rti1516::ObjectInstanceHandle objectInstanceHandle(long long value)
{
    return makeHandle<rti1516::ObjectInstanceHandle>(value);
}
inline rti1516::AttributeHandle attributeHandle(long long value)
{
    return makeHandle<rti1516::AttributeHandle>(value);
}
inline rti1516::ParameterHandle parameterHandle(long long value)
{
    return makeHandle<rti1516::ParameterHandle>(value);
}
inline rti1516::MessageRetractionHandle messageRetractionHandle(long long value)
{
    return makeHandle<rti1516::MessageRetractionHandle>(value);
}

// How many RTI ambassadors of the stand-in exist now: created and not yet
// destroyed, whenever created (reset does not change it).
int liveAmbassadors();

// Adds an object class to the FOM dictionary, or attributes to an existing
// one. The name is the full dotted name starting at "HLAobjectRoot"; the
// parent class must exist. Returns the class handle.
rti1516::ObjectClassHandle defineObjectClass(std::wstring const& name, std::vector<std::wstring> const& attributes);

// Adds an interaction class (full dotted name from "HLAinteractionRoot"), or
// parameters to an existing one. Returns the class handle.
rti1516::InteractionClassHandle defineInteractionClass(std::wstring const& name,
                                                       std::vector<std::wstring> const& parameters);

// Shortcut for tests that are about other services: joins an RTI ambassador
// (-1: the most recent) that has not joined to a federation execution,
// creating the execution when it does not exist, as the join service would
// with this federate ambassador, but without logging anything. Returns the
// federate handle.
rti1516::FederateHandle joinDirectly(std::wstring const& federation, rti1516::FederateAmbassador& federateAmbassador,
                                     int ambassador = -1);

// Makes the federate of a joined RTI ambassador (-1: the most recent) know a
// new object instance of a class, as if it had discovered it; nothing is
// logged and no callback is queued. Returns the instance handle.
rti1516::ObjectInstanceHandle knownInstance(rti1516::ObjectClassHandle const& objectClass, std::wstring const& name,
                                            int ambassador = -1);

// Bare mode, for benchmarks: every other service returns at once, without
// lock, log, scripts, checks or model. Lookups from names answer valid
// handles made from a hash of the name, lookups of names answer L"bare",
// getKnownObjectClassHandle ObjectClass(1), join Federate(1) (its federate
// ambassador receives the callbacks all the same),
// registerObjectInstance ObjectInstance(1), timed updates, interactions and
// deletions MessageRetraction(1), isAttributeOwnedByFederate true; decodes
// still read the bytes (CouldNotDecode for bad ones). evokeMultipleCallbacks
// keeps working (without log or scripts), so queued callbacks are still
// delivered to the federate ambassador of the last join.
void setBare(bool bare);

// Release checks, for tests run under the sanitizers: while they are on, an
// RTI ambassador calls the federate ambassadors it holds once more (their
// turnInteractionsOff, which a federate ignores) as it is destroyed and when
// a join is tried after a refused one (the federate ambassador of its last
// join and of a join refused since), so that a federate ambassador freed
// while the RTI may still call it is reported. Off from the start and after
// reset.
void setReleaseChecks(bool on);
}
