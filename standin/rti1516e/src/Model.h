// The in-process federation model: the work that services share, done with
// the state's mutex held. Callbacks that the model generates go into the
// queue of the receiving federate's ambassador.
#pragma once

#include "State.h"

namespace standin1516e
{
namespace detail
{
// Queues a callback for a federate of the federation.
void post(State& s, Federate const& federate, Callback callback);

// Queues a callback for every joined federate.
void postToAll(State& s, Federation const& federation, Callback const& callback);

// How a message was sent: with or without a time, and in which order.
struct Timing
{
    bool timed = false;
    double time = 0.0;
    rti1516e::OrderType sent = rti1516e::RECEIVE;
    Id retraction = -1;
};

// Queues a message for a receiver: at once, or, when it travels in
// timestamp order to a constrained receiver, held until a time advance
// grant reaches its time.
void deliver(State& s, Federate& receiver, bool heldUntilGranted, double time, Callback callback);

// The order in which a receiver gets a message sent in `timing`.
rti1516e::OrderType receivedOrder(Federate const& receiver, Timing const& timing);

// Makes every federate discover the instances that it subscribes to and
// does not know yet (discoverObjectInstance with the registrar as producer).
void discoverInstances(State& s, Federation& federation);

// Removes an instance: every other federate that knows it gets
// removeObjectInstance.
void removeInstance(State& s, Federation& federation, Id instance, Id remover,
                    rti1516e::VariableLengthData const& tag, Timing const& timing);

// The lowest time at which a regulating federate may still send a
// timestamp-ordered message.
double earliestSendTime(Federate const& federate);

// The greatest available logical time of a federate: the lowest
// earliestSendTime of the other regulating federates. False when there are none.
bool galtOf(Federation const& federation, Id federate, double& galt);

// Grants every pending time advance that can be granted now, delivering the
// held messages up to each grant first.
void grantAdvances(State& s, Federation& federation);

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
rti1516e::OrderType orderOf(Instance const& instance, Id attribute);

// The handle of the attribute that grants the right to delete an instance.
Id privilegeToDelete(State const& s);
}
}
