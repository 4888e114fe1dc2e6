// Test control of the stand-in HLA 1.3 RTI. Tests use these functions to see
// what the RTI was asked, to script its answers, to queue callbacks and to
// set up the federation model; and (the stand-in's own layer too) to raise
// the RTI's exceptions by name, to watch and steer the factories, to read
// what a set or a time holds and to build the byte form of times. Federate
// code never includes this.
//
// All state belongs to libRTI-NG: every RTI::RTIambassador reports to the
// same log and takes part in the same federation model (the stand-ins of
// other interface generations in the same process keep states of their
// own). The functions may be called from any thread.
//
// Call log. It is kept from the first reset() on; before it nothing is
// logged, so a federate, which never resets the stand-in, holds flat memory
// however long it runs. Every service of every ambassador is logged before
// it runs (and
// before a scripted exception), lookups and tick included, and so is the
// constructor, as "RTIambassador" with ambassador -1 and no arguments.
// Overloads share their service name ("tick" has no arguments, or the
// minimum and the maximum). Arguments are rendered in parameter order:
//   C strings (names, labels, tags)  as received                "Car"; a null pointer "(null)"
//   handles                          decimal                    "2", 0xffffffff "4294967295"
//   handle sets                      in braces, in their order  "{2,3}"
//   value-pair sets                  handle=hex bytes           "{2=00 41 ff,3=}"
//   times                            their printable text       "1.5"
//   Boolean                          "true" / "false" (another value: its number)
//   ResignAction                     its number                 NO_ACTION -> "4"
//   tick times                       fewest digits that read back  0.1 -> "0.1", 30.0 -> "30"
//   federate ambassador pointer      "FederateAmbassador", null "(null)"
//
// Model. The same federation model as the other stand-ins', with the same
// built-in FOM dictionary: HLAobjectRoot (object class 1, with
// HLAprivilegeToDeleteObject = attribute 1), HLAobjectRoot.Car (class 2:
// Name = 2, Speed = 3, Position = 4), HLAinteractionRoot (interaction class
// 1) and HLAinteractionRoot.Message (class 2: Text = parameter 1, Sender =
// parameter 2); class names may leave out the root ("Car"). Through the RTI
// ambassador the roots are an HLA 1.3 FED file's: getObjectClassName answers
// "ObjectRoot.Car" and "InteractionRoot.Message", and the lookups take those
// names, the ones without the root and the model's own. Federates,
// instances and retractions are numbered from 1 after reset (instances
// from another number after nextInstanceHandle).
// - Handles are the model's numbers as RTI::ULong; every value is a handle
//   of its own (0xffffffff names nothing, like any other unknown number).
// - This interface has no connection services: create, destroy, join and
//   tick need nothing, every other service a joined ambassador
//   (FederateNotExecutionMember). The federate ambassador given to a
//   successful join receives the callbacks from then on, also after a
//   resign; tick before any join delivers nothing and answers the scripted
//   answer or RTI_FALSE. A null federate ambassador is refused with
//   RTIinternalError. Federates are named as joined; an empty name becomes
//   "federate-<handle>"; a name in use is FederateAlreadyExecutionMember.
// - registerObjectInstance with a name needs no reservation (this interface
//   has none): a name not in use is taken for the new instance, a name in
//   use is ObjectAlreadyRegistered; an empty or null name registers an
//   instance the model names itself.
// - Null C string arguments count as empty texts. Tags are the bytes up to
//   their terminating zero.
// - Federation executions are created with the FED designator as their one
//   FOM module; the file is not read.
// - tick (either overload) delivers every queued callback on the calling
//   thread, then answers the next scripted answer (answerTick), else
//   RTI_TRUE while callbacks are still queued.
// - Refusals of the model come as this interface's exceptions; where it
//   names one differently the 1.3 name is used (ObjectNotKnown,
//   ObjectAlreadyRegistered, SynchronizationPointLabelWasNotAnnounced,
//   FederationTimeAlreadyPassed, InvalidFederationTime, SaveNotInitiated,
//   RestoreNotRequested, ...). A refusal it has no exception for throws
//   RTIinternalError with the model's name in front of the reason, e.g.
//   "ObjectInstanceNameNotReserved: ...". A resign action that names none is
//   InvalidResignAction.
// - Timed updates, interactions and deletions take RTIfedTime values (another
//   kind of time is InvalidFederationTime) and return the retraction: its
//   serial number (0 when the message was not sent in timestamp order) and
//   the sending federate.
// - Callbacks. Labels, names and tags as C strings that live for the call;
//   sets made by the stand-in that live for the call (not through the
//   factories: the factory hook does not see them, liveSets does). Received
//   value-pair sets answer getOrderType ReceiveOrder (1) or TimestampOrder
//   (2), as the message is delivered, and getTransportType
//   ReliableTransport (1). Timed messages use the overloads with a time
//   (an RTIfedTime) and a retraction handle, the others the overloads
//   without. requestFederationRestoreFailed gives the reason "no save of
//   that label". Callbacks that this interface lacks are dropped.
// - Lookups of names (getObjectClassName, getAttributeName,
//   getInteractionClassName, getParameterName, getObjectInstanceName) return
//   a new text (new char[]) that the caller owns and frees with delete[];
//   liveTexts counts those not yet freed. attributeOwnershipReleaseResponse
//   returns a new set that the caller owns (counted by liveSets).
// - Strict about callbacks: while an RTI ambassador delivers callbacks (its
//   tick runs a federate-ambassador callback), every service of that
//   ambassador, tick and the support services included, is logged and then
//   throws ConcurrentAccessAttempted with a reason that says so. Other
//   ambassadors are not affected. Bare mode does not check.
// - getObjectInstanceHandle finds the instances the federate knows by name.
//
// Value types.
//
// Sets. The four set factories make sets that hold at most the count given
// to create: adding one more member throws ArrayIndexOutOfBounds (attribute
// handle set) or ValueCountExceeded (federate handle set, value-pair sets).
// Handle sets keep their members in the order added and ignore a handle
// already present; value-pair sets keep every pair in the order added,
// duplicates included, with the value's bytes copied (zero bytes too).
// getOrderType, getTransportType and getRegion throw
// InvalidHandleValuePairSetContext unless setReceivedContext gave the set
// the context of a received set (getRegion always throws: no regions).
//
// Times. RTIfedTime holds a double. Its encoded form, which
// RTI::FedTimeFactory::decode reads, is the shortest decimal text that reads
// back to the same double ("1.5", "30", "1e+300", "inf", "-0"), followed by
// one zero byte; the printable form is the same text. decode reads the text
// up to its terminating zero and returns null when that is not such a
// number (empty, blanks, trailing characters, "nan"). setEpsilon gives the
// smallest positive double. A time of another kind, or arithmetic whose
// result is not a number, throws InvalidFederationTime.
//
// The state behind these functions (counters, the factory hook) is shared by
// the whole process; the functions may be called from any thread.
#pragma once

#include <RTI.hh>

#include <functional>
#include <string>
#include <vector>

namespace standin13
{
// The stand-in's mark, which only this stand-in's libRTI-NG exports. A library
// built against the stand-in refers to it weakly and, before its first RTI
// call, refuses with RTIinternalError an RTI library of the same name
// without it: another RTI's libRTI-NG that the loader found first.
extern const char rtiMark[];

// The simple names of the 79 concrete RTI exceptions, in the interface's order.
const std::vector<std::string>& exceptionNames();

// Throws the RTI exception of that simple name with that reason (which may be
// null: the exception's _reason is then null). An unknown name throws
// std::invalid_argument.
[[noreturn]] void throwException(const std::string& name, const char* reason);

// Called at the start of every factory call, before anything is made, with
// the call rendered as text:
//   AttributeHandleSetFactory::create(3)   FederateHandleSetFactory::create(0)
//   AttributeSetFactory::create(2)         ParameterSetFactory::create(2)
//   FedTimeFactory::makeZero()             FedTimeFactory::decode("1.5")
// (decode's text in double quotes, bytes outside printable ASCII and the
// quote and backslash as \xhh; a null pointer as decode(null)). What the
// hook throws leaves the factory call, which then makes nothing. An empty
// function removes the hook.
using FactoryHook = std::function<void(const std::string& call)>;
void setFactoryHook(FactoryHook hook);

// Sets made by the four set factories, or by the RTI for the federate, and
// not yet deleted.
long liveSets();

// Gives a value-pair set made by the stand-in's factory the context of a
// received set: from then on getOrderType and getTransportType answer these
// values (for every index of an attribute set that holds that index). A set
// of another origin throws std::invalid_argument.
void setReceivedContext(RTI::AttributeHandleValuePairSet& set, RTI::OrderType order,
                        RTI::TransportType transport);
void setReceivedContext(RTI::ParameterHandleValuePairSet& set, RTI::OrderType order,
                        RTI::TransportType transport);

// What a set holds, through its public operations, in its order:
//   handle sets       "{2,3}"
//   value-pair sets   "{2=00 41 ff,3=}" (values as lower-case hex bytes)
std::string render(const RTI::AttributeHandleSet& set);
std::string render(const RTI::FederateHandleSet& set);
std::string render(const RTI::AttributeHandleValuePairSet& set);
std::string render(const RTI::ParameterHandleValuePairSet& set);

// Texts that the lookups handed out and the caller has not yet freed with
// delete[]. The stand-in sees a text freed only in a program that links its
// release hook (the target standin13_text_release, which replaces the
// program's array new and delete); elsewhere texts are not counted and
// textsCounted is false.
long liveTexts();
bool textsCounted();

// RTIfedTime objects alive now, whoever made them.
long liveTimes();

// The encoded form of a time of that value, without its terminating zero.
std::string encodeTime(double value);

// The value of a time of the stand-in; another kind of time throws
// std::invalid_argument.
double timeValue(const RTI::FedTime& time);

// The time's printable text ("1.5").
std::string render(const RTI::FedTime& time);

// ---------------------------------------------------------------------------
// The RTI ambassador and the federation model.

// The order and transport handles that the value-pair sets of callbacks answer.
const RTI::OrderType ReceiveOrder = 1;
const RTI::OrderType TimestampOrder = 2;
const RTI::TransportType ReliableTransport = 1;

// One service call as the RTI received it.
struct Call
{
    int ambassador;                 // number of the RTI ambassador (see ambassadorCount), -1 for none
    std::string service;            // service name, e.g. "updateAttributeValues" (overloads share it)
    std::vector<std::string> args;  // the arguments rendered as text, in parameter order
};

// Clears the call log and keeps it from here on, clears every script
// (exceptions, tick and handle answers), every callback queue and the whole
// federation model, puts the FOM
// dictionary back to the built-in one and leaves bare mode. Ambassador
// numbers start again at 0. The live counters, the factory hook and the
// texts kept for lookups stay.
// What a test left behind (see leftovers()) survives it.
void reset();
// reset(), and forgets what earlier resets dropped: the start of a test case.
void startAfresh();

// Every call since reset, in the order received.
std::vector<Call> calls();

// The calls of one service since reset, in the order received.
std::vector<Call> calls(const std::string& service);

// How many RTI ambassadors were used since reset (an ambassador is numbered
// when it first calls a service after its creation or after a reset), in
// the order 0, 1, 2, ...
int ambassadorCount();

// The federate ambassador that an RTI ambassador (-1: the most recent) got
// with its last successful join; null before any.
RTI::FederateAmbassador* federateAmbassador(int ambassador = -1);

// The RTI ambassador of that number (-1: the most recent). Throws
// std::out_of_range when there is no such ambassador.
RTI::RTIambassador& rtiAmbassador(int ambassador = -1);

// How many RTI ambassadors exist now: constructed and not yet destroyed,
// whenever constructed (reset does not change it).
int liveAmbassadors();

// The next `times` calls of `service` are logged and then throw the RTI
// exception of that simple name (e.g. "NameNotFound") with `reason` as its
// _reason. Service names are those of the interface, and "RTIambassador"
// for the constructor; scripts for one service are used up in the order
// given. Throws std::invalid_argument for an unknown exception name.
void throwOn(const std::string& service, const std::string& exceptionName, const std::string& reason,
             int times = 1);

// As throwOn, but the calls throw std::bad_alloc.
void throwBadAllocOn(const std::string& service, int times = 1);

// As throwOn, but the calls throw std::runtime_error (not an RTI exception).
void throwStdExceptionOn(const std::string& service, int times = 1);

// The answers that the next tick calls give, one per call (true: RTI_TRUE),
// replacing answers not yet used. When none is left the answer is whether
// callbacks are still queued.
void answerTick(std::vector<bool> answers);

// The next handles that `service` returns ("joinFederationExecution",
// "registerObjectInstance", "getObjectClassHandle", "getAttributeHandle",
// "getInteractionClassHandle", "getParameterHandle",
// "getObjectInstanceHandle", "getObjectClass") are these, one per call,
// in place of the model's, replacing answers not yet used; the model itself
// goes on as usual.
void answerHandles(const std::string& service, std::vector<RTI::ULong> handles);

// Queues a callback for an RTI ambassador (-1: the most recent). Its next
// tick calls it, in queue order, with the federate ambassador of its last
// join, on the ticking thread. Throws std::out_of_range when there is no
// such ambassador.
void queueCallback(std::function<void(RTI::FederateAmbassador&)> callback, int ambassador = -1);

// How many callbacks are queued for an RTI ambassador (-1: the most recent).
int pendingCallbacks(int ambassador = -1);

// What a test left behind, for it to fail on, in words (empty when there is
// nothing): the callbacks it queued with queueCallback that are still queued
// or were dropped by a reset since startAfresh() (a callback dropped with its
// ambassador is no leftover),
// and the calls that entered an RTI ambassador on a second thread while
// another thread was inside any call of it, tick included (an HLA 1.3 RTI
// ambassador is not safe for concurrent use; the stand-in goes on).
std::string leftovers();

// Runs `hook` once, on the calling thread, when the next call of `service`
// (e.g. "tick") has entered its RTI ambassador and before it does its
// work: the call counts as inside, and the hook may let another thread call
// in and wait for that call to finish or to block. reset removes it.
void whileInside(const std::string& service, std::function<void()> hook);

// Adds an object class to the FOM dictionary, or attributes to an existing
// one. The name is the full dotted name starting at "HLAobjectRoot"; the
// parent class must exist. Returns the class handle.
RTI::ObjectClassHandle defineObjectClass(const std::string& name, const std::vector<std::string>& attributes);

// Adds an interaction class (full dotted name from "HLAinteractionRoot"), or
// parameters to an existing one. Returns the class handle.
RTI::InteractionClassHandle defineInteractionClass(const std::string& name,
                                                   const std::vector<std::string>& parameters);

// Shortcut for tests that are about other services: joins an RTI ambassador
// (-1: the most recent) that has not joined to a federation execution,
// creating the execution when it does not exist, as the join service would
// (its callbacks go to the federate ambassador given), without logging
// anything. Throws std::logic_error when the ambassador has joined already.
RTI::FederateHandle joinDirectly(const std::string& federation, RTI::FederateAmbassador& federateAmbassador,
                                 int ambassador = -1, const std::string& federateName = "");

// Makes the federate of a joined RTI ambassador (-1: the most recent) know a
// new object instance of a class, as if it had discovered it; nothing is
// logged and no callback is queued. Returns the instance handle.
RTI::ObjectHandle knownInstance(RTI::ObjectClassHandle objectClass, const std::string& name, int ambassador = -1);

// The next instance registered (or made known) gets this handle, which no
// instance may hold (one deleted before, say), and numbering goes on after
// it: an RTI that reuses a freed handle.
void nextInstanceHandle(RTI::ObjectHandle handle);

// Bare mode, for benchmarks: every service but tick returns at once,
// without lock, log, scripts, checks or model: calls from inside callbacks
// are not refused. Lookups from names answer handles made from a hash of the
// name, lookups of names a new text "bare" (counted as any),
// getObjectClass 1, join 1 (its federate ambassador receives the callbacks
// all the same), registerObjectInstance 1, timed services the retraction
// (1, 1), isAttributeOwnedByFederate RTI_TRUE, attributeOwnershipReleaseResponse
// an empty set. tick keeps working (without log or scripts).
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
