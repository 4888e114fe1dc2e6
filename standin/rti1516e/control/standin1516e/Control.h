// Test control of the stand-in RTI. Tests and benchmarks use these
// functions to see what the RTI was asked, to script its answers and to
// build handles, times and encodings; federate code never includes this.
//
// All state is shared by the whole library: every RTI ambassador created by
// rti1516e::RTIambassadorFactory, whoever created it, reports to the same
// log and takes part in the same federation model (the stand-ins of other
// interface generations in the same process keep states of their own). The
// functions may be called from any thread.
//
// Call log. It is kept from the first reset() on; before it nothing is
// logged, so a federate, which never resets the stand-in, holds flat memory
// however long it runs. Every service of every ambassador is logged before
// it runs (and
// before a scripted exception), lookups, decodes, getTimeFactory,
// evokeMultipleCallbacks, connect and disconnect included, and so are the
// time factory's operations and createRTIambassador (ambassador -1).
// Arguments are rendered in parameter order:
//   wide strings       exactly as received                  L"Car"
//   VariableLengthData lower-case hex bytes, blank-separated L"00 41 ff", empty data L""
//   handles            toString()                           L"ObjectClass(2)", L"Federate(invalid)"
//   sets / maps        in braces, in their order            L"{Attribute(2),Attribute(3)}", L"{Parameter(1)=68 69}"
//   module lists       in brackets                          L"[a.xml,b.xml]"
//   booleans           L"true" / L"false"
//   enumerations       their number                         HLA_EVOKED -> L"1", NO_ACTION -> L"5"
//   doubles, times,    fewest digits that read back          0.1 -> L"0.1", 30.0 -> L"30"
//   intervals          (times and intervals by toString())
//   federate ambassador  L"FederateAmbassador"
// Output arguments (queryGALT's time, the divested set) show their value on entry.
//
// Byte formats. A handle encodes to 9 bytes: a tag (01 Federate, 02
// ObjectClass, 03 InteractionClass, 04 ObjectInstance, 05 Attribute, 06
// Parameter, 07 MessageRetraction, 08 Region) and its value as a 64-bit
// big-endian number (an invalid handle as ff ff ff ff ff ff ff ff). A time
// encodes to the tag 10 and its IEEE 754 double, big-endian; an interval the
// same with the tag 11. Bytes of another length or tag throw CouldNotDecode.
// A time or interval that a time factory made relies on that factory: used or
// destroyed after it, it aborts the process with a line on stderr (under
// AddressSanitizer, a report of the use after free).
//
// Model. The FOM dictionary starts as HLAobjectRoot (ObjectClass(1), with
// HLAprivilegeToDeleteObject = Attribute(1)), HLAobjectRoot.Car
// (ObjectClass(2): Name = Attribute(2), Speed = Attribute(3), Position =
// Attribute(4)), HLAinteractionRoot (InteractionClass(1)) and
// HLAinteractionRoot.Message (InteractionClass(2): Text = Parameter(1),
// Sender = Parameter(2)); class names may leave out the root ("Car").
// Federates, instances and retractions are numbered from 1 after reset.
// - Every service needs a connected ambassador (NotConnected) and all but
//   connect, disconnect, evokeMultipleCallbacks, create/destroy and join a
//   joined one (FederateNotExecutionMember), lookups, decodes and
//   getTimeFactory included. connect, disconnect, join, resign and
//   evokeMultipleCallbacks throw CallNotAllowedFromWithinCallback while that
//   ambassador delivers callbacks (evokeMultipleCallbacks not, after
//   acceptNestedEvokes(true)). Only HLA_EVOKED is supported.
// - Federation executions take the time implementation "" or
//   "HLAfloat64Time" (else CouldNotCreateLogicalTimeFactory); a MIM named
//   "HLAstandardMIM" gives DesignatorIsHLAstandardMIM. An empty federate
//   name becomes "federate-<handle>"; unnamed instances are "HLAobject<n>";
//   reservable names are non-empty and do not start with "HLA".
// - The registering federate owns every attribute of a new instance.
//   Subscriptions add up; a federate discovers an instance as the nearest
//   class it subscribes to (producing federate: the registrar) and gets the
//   attributes it subscribes there; interactions reach the subscribers of
//   the class or of its nearest subscribed superclass. A deleted instance
//   stays known to each receiver for getKnownObjectClassHandle and
//   getObjectInstanceName until its removeObjectInstance is delivered, so
//   reflections queued before the deletion can still be converted.
// - Without a time, reflect/receive/remove use the overloads without time
//   (RECEIVE order). With a time from a regulating sender whose preferred
//   order is TIMESTAMP (the default), they use the overloads with a
//   retraction handle: a constrained receiver gets them in TIMESTAMP order
//   just before the grant that reaches their time, others at once in
//   RECEIVE order. Other timed messages use the overloads with time but no
//   retraction handle, in RECEIVE order.
// - A constrained federate is granted a requested time once no other
//   regulating federate's (time, or pending time advance request) plus
//   lookahead lies below it; unconstrained federates are granted at once.
// - Save and restore run through all joined federates at once; a restore
//   succeeds for a label saved before and changes no state.
#pragma once

#include <RTI/RTI1516.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace standin1516e
{
// The stand-in's mark, which only this stand-in's librti1516e exports. A library
// built against the stand-in refers to it weakly and, before its first RTI
// call, refuses with RTIinternalError an RTI library of the same name
// without it: another RTI's librti1516e that the loader found first.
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
std::vector<Call> calls(const std::string& service);

// How many RTI ambassadors were created since reset (an ambassador created
// before reset and used again after it counts anew). Ambassadors are numbered
// 0, 1, 2, ... in that order.
int ambassadorCount();

// The federate ambassador that an RTI ambassador received in connect
// (-1: the most recently created one); null when it is not connected.
rti1516e::FederateAmbassador* federateAmbassador(int ambassador = -1);

// The RTI ambassador of that number (-1: the most recently created one), for
// tests that set the federation up through the services themselves, on the
// ambassador that an adapter holds; such calls are logged like any other.
// Throws std::out_of_range when there is no such ambassador.
rti1516e::RTIambassador& rtiAmbassador(int ambassador = -1);

// The next `times` calls of `service` are logged and then throw the
// rti1516e exception of that simple name (e.g. "NameNotFound") with `text`.
// Service names are those of the interface; the time factory's operations
// are "makeInitial", "makeFinal", "makeZero", "makeEpsilon",
// "decodeLogicalTime" and "decodeLogicalTimeInterval", and the ambassador
// factory's is "createRTIambassador". Scripts for one service are used up in
// the order given. Throws std::invalid_argument for an unknown exception name.
void throwOn(const std::string& service, const std::string& exceptionName, const std::wstring& text,
             int times = 1);

// As throwOn, but the calls throw std::bad_alloc.
void throwBadAllocOn(const std::string& service, int times = 1);

// As throwOn, but the calls throw std::runtime_error (not an RTI exception).
void throwStdExceptionOn(const std::string& service, int times = 1);

// The answers that the next calls of evokeMultipleCallbacks give, one per
// call, replacing answers not yet used. When none is left the answer is
// whether callbacks are still queued for the ambassador (as a rule false).
void answerEvoke(std::vector<bool> answers);

// A handle with this bit set in its value is valid but its encode() throws
// rti1516e::CouldNotEncode, e.g. objectInstanceHandle(UNENCODABLE | 5).
const long long UNENCODABLE = 1LL << 62;

// A handle with this bit set in its value is valid and its encodedLength()
// is LONG_ENCODED_LENGTH: its encoding is the usual nine bytes followed by
// bytes that each hold their index modulo 256, e.g.
// federateHandle(LONG_ENCODING | 1). The stand-in does not decode such bytes.
const long long LONG_ENCODING = 1LL << 61;
const std::size_t LONG_ENCODED_LENGTH = 1000;

// The next `times` handles that `service` returns (e.g. "joinFederationExecution",
// "registerObjectInstance", "getObjectClassHandle") carry the UNENCODABLE bit;
// the model itself goes on as usual.
void unencodableResults(const std::string& service, int times = 1);

// Queues a callback for an RTI ambassador (-1: the most recently created
// one). Its next evokeMultipleCallbacks calls it, in queue order, with the
// federate ambassador given to connect, on the evoking thread. Throws
// std::out_of_range when there is no such ambassador.
void queueCallback(std::function<void(rti1516e::FederateAmbassador&)> callback, int ambassador = -1);

// How many callbacks are queued for an RTI ambassador (-1: the most recent).
int pendingCallbacks(int ambassador = -1);

// What a test left behind, for it to fail on, in words (empty when there is
// nothing): the callbacks it queued with queueCallback that are still queued
// or were dropped by a reset since startAfresh() (a callback dropped with its
// ambassador is no leftover),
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

// Handles with a given value; a negative value gives an invalid handle.
rti1516e::FederateHandle federateHandle(long long value);
rti1516e::ObjectClassHandle objectClassHandle(long long value);
rti1516e::InteractionClassHandle interactionClassHandle(long long value);
rti1516e::ObjectInstanceHandle objectInstanceHandle(long long value);
rti1516e::AttributeHandle attributeHandle(long long value);
rti1516e::ParameterHandle parameterHandle(long long value);
rti1516e::MessageRetractionHandle messageRetractionHandle(long long value);

// The bytes of a VariableLengthData, and back.
std::vector<unsigned char> bytes(const rti1516e::VariableLengthData& data);
rti1516e::VariableLengthData data(const std::vector<unsigned char>& bytes);

// Times and intervals of the stand-in's time implementation ("HLAfloat64Time").
std::unique_ptr<rti1516e::LogicalTime> makeTime(double value);
std::unique_ptr<rti1516e::LogicalTimeInterval> makeInterval(double value);

// The encodings that makeTime(value).encode() and makeInterval(value).encode() give.
std::vector<unsigned char> timeBytes(double value);
std::vector<unsigned char> intervalBytes(double value);

// How many RTI ambassadors of the stand-in exist now: created and not yet
// destroyed, whenever created (reset does not change it).
int liveAmbassadors();

// How many time factories, times and intervals of the stand-in exist now.
int liveFactories();
int liveTimes();
int liveIntervals();

// Adds an object class to the FOM dictionary, or attributes to an existing
// one. The name is the full dotted name starting at "HLAobjectRoot"; the
// parent class must exist. Returns the class handle.
rti1516e::ObjectClassHandle defineObjectClass(const std::wstring& name, const std::vector<std::wstring>& attributes);

// Adds an interaction class (full dotted name from "HLAinteractionRoot"), or
// parameters to an existing one. Returns the class handle.
rti1516e::InteractionClassHandle defineInteractionClass(const std::wstring& name,
                                                        const std::vector<std::wstring>& parameters);

// Shortcuts for tests that are about other services: joins an RTI ambassador
// (-1: the most recent, which must be connected) to a federation execution,
// creating the execution when it does not exist, as the join services would,
// but without logging anything. Returns the federate handle.
rti1516e::FederateHandle joinDirectly(std::wstring const& federation, std::wstring const& federateName,
                                      int ambassador = -1);

// Makes the federate of a joined RTI ambassador (-1: the most recent) know a
// new object instance of a class, as if it had discovered it; nothing is
// logged and no callback is queued. Returns the instance handle.
rti1516e::ObjectInstanceHandle knownInstance(rti1516e::ObjectClassHandle const& objectClass,
                                             std::wstring const& name, int ambassador = -1);

// Bare mode, for benchmarks: every other service returns at once, without
// lock, log, scripts, checks or model. Lookups from names answer valid
// handles made from a hash of the name, lookups of names answer L"bare",
// getKnownObjectClassHandle ObjectClass(1), join Federate(1),
// registerObjectInstance ObjectInstance(1), timed updates, interactions and
// deletions MessageRetraction(1), queryGALT false, isAttributeOwnedByFederate
// true; decodes still read the bytes (CouldNotDecode for bad ones) and
// getTimeFactory still hands out a factory. connect, disconnect and
// evokeMultipleCallbacks keep working (without log or scripts), so queued
// callbacks are still delivered.
void setBare(bool bare);

// Release checks, for tests run under the sanitizers: while they are on, an
// RTI ambassador calls the federate ambassadors it holds once more (their
// turnInteractionsOff, which a federate ignores) as it is destroyed (the
// one given to connect, until disconnect), so that a federate ambassador
// freed before its RTI ambassador is reported. Off from the start and after
// reset.
void setReleaseChecks(bool on);
}
