// The work that the services share, done with the state's mutex held.
// Callbacks go into the queue of the receiving federate's ambassador.
#pragma once

#include <model/Format.h>
#include <model/ServiceCall.h>
#include <model/State.h>

#include <functional>
#include <string>

namespace standin
{
namespace model STANDIN_HIDDEN
{
// Queues a callback for a federate of the federation.
void post(State& s, Federate const& federate, Event event);

// Queues a callback for every joined federate.
void postToAll(State& s, Federation const& federation, Event const& event);

// An event that first runs `change` on the federation, under the state's
// mutex (if the federation still exists), then delivers `event`: for
// callbacks whose delivery changes the model.
Event changingOnDelivery(std::wstring const& federation, std::function<void(Federation&)> change, Event event);

// Queues the receive-order messages a federate held back (see deliver).
void releaseReceiveOrder(State& s, Federate& federate);

// How a message was sent: with or without a time, and in which order.
struct Timing
{
    bool timed = false;
    double time = 0.0;
    Order sent = Order::Receive;
    Id retraction = -1;
};

// How a receiver gets a message sent in `timing` from `producer`.
Delivery deliveryTo(Federate const& receiver, Timing const& timing, Id producer);

// Queues a message for a receiver: at once, or, when it travels in
// timestamp order to a constrained receiver, held until a time advance
// grant reaches its time. A constrained receiver gets receive-order
// messages only while it advances or with asynchronous delivery enabled;
// until then they are held in their order.
void deliver(State& s, Federate& receiver, Delivery const& delivery, Event event);

// Makes every federate discover the instances that it subscribes to and
// does not know yet (discoverObjectInstance with the registrar as producer).
void discoverInstances(State& s, Federation& federation);

// Removes an instance: every other federate that knows it gets
// removeObjectInstance.
void removeInstance(State& s, Federation& federation, Id instance, Id remover, Bytes const& tag,
                    Timing const& timing);

// The lowest time at which a regulating federate may still send a
// timestamp-ordered message.
double earliestSendTime(Federate const& federate);

// The greatest available logical time of a federate: the lowest
// earliestSendTime of the other regulating federates. False when there are none.
bool galtOf(Federation const& federation, Id federate, double& galt);

// Grants every pending time advance that can be granted now, delivering the
// held messages up to each grant first.
void grantAdvances(State& s, Federation& federation);

// A federate of the federation ticked (evoked callbacks) or left: it no
// longer holds up the other federates' time-regulation requests, and each
// request that no federate holds up any more gets its timeRegulationEnabled
// queued. A distributed RTI confirms a request only once every other
// federate's RTI component has taken part, which it does while its federate
// ticks.
void answerRegulationRequests(State& s, Federation& federation, Id federate);

// Announce federationSynchronized for every point that all members achieved.
void checkSynchronization(State& s, Federation& federation);

// End a save or restore in which every federate has reported.
void checkSave(State& s, Federation& federation);
void checkRestore(State& s, Federation& federation);

// Takes a federate out of the federation with everything that waits on it.
// Its attributes become unowned; its instances stay.
void dropFederate(State& s, Federation& federation, Id federate);

// The owner of an attribute of an instance (-1: unowned), and its preferred
// order (timestamp unless changed).
Id ownerOf(Instance const& instance, Id attribute);
Order orderOf(Instance const& instance, Id attribute);

// The handle of the attribute that grants the right to delete an instance.
Id privilegeToDelete(State const& s);

// Names in refusal texts, as a real RTI words them: a class, an attribute or
// a parameter by its name in the FOM ("HLAobjectRoot.Car", "Speed"), an
// instance by its name ("Herbie"); a handle that names nothing by its
// handle text ("ObjectClass(7)").
std::wstring objectClassText(State const& s, Id cls);
std::wstring interactionClassText(State const& s, Id cls);
std::wstring attributeText(State const& s, Id attribute);
std::wstring parameterText(State const& s, Id parameter);
std::wstring instanceText(Instance const& instance);

// The refusals that several services share, one text each.
[[noreturn]] void refuseAttributeNotDefined(State const& s, Id attribute, Id objectClass);
[[noreturn]] void refuseParameterNotDefined(State const& s, Id parameter, Id interactionClass);
[[noreturn]] void refuseAttributeNotOwned(State const& s, Id attribute, Instance const& instance);
[[noreturn]] void refuseObjectClassNotPublished(State const& s, Id objectClass);
[[noreturn]] void refuseInteractionClassNotPublished(State const& s, Id interactionClass);
// A federate the federation does not know, by its handle text.
inline std::wstring federateText(Id federate) { return handleText(Kind::Federate, federate); }

// Calls of an RTI ambassador on two threads at once (ServiceCall::Entry):
// the violations recorded since the last reset, the hooks that tests run
// while a call is inside, and how long each evoke stays inside after its
// callbacks (setEvokeStay), and whether an evoke may run inside a callback
// of its own ambassador (acceptNestedEvokes).
// Of the violations only their number and the first one's text are kept, so
// that a program that keeps making them holds flat memory.
struct Violations
{
    std::size_t count = 0;
    std::string first;
};
void recordViolation(std::string text);
Violations violations();
void clearThreadChecks();
// Runs, once, the hook set for `service`, if any.
void runInsideHook(char const* service);
double evokeStay();
bool nestedEvokesAccepted();
}
}
