/*
 * Holds the model work that several services share, acting on a State whose mutex the caller
 * holds. A message goes through deliveryTo, which picks the order it is received in, then through
 * deliver. deliver either posts it to the ambassador's queue at once, or holds it in the
 * federate's held map (keyed by time) or its heldReceiveOrder list. grantAdvances and
 * releaseReceiveOrder post held messages later. changingOnDelivery wraps an event so that its
 * change to the model happens when the ambassador runs it. dropFederate clears what waits on a
 * leaving federate, then reruns the regulation, synchronization, save, restore and time-grant
 * checks.
 */
#include "Model.h"

#include <algorithm>
#include <limits>

namespace standin
{
namespace model STANDIN_HIDDEN
{
namespace
{
const double Infinity = std::numeric_limits<double>::infinity();

// The class a federate discovers an instance as: the instance's class or
// its nearest superclass to whose attributes the federate subscribes.
Id discoveredClass(State const& s, Federate const& federate, Id objectClass)
{
    // Walks from the instance's class up through its parents. A subscription entry with no
    // attributes does not count. -1 means the federate does not discover the instance.
    for (Id cls = objectClass; cls >= 0; cls = s.fom.objects.classes.at(cls).parent)
    {
        auto found = federate.subscribed.find(cls);
        if (found != federate.subscribed.end() && !found->second.empty())
            return cls;
    }
    return -1;
}

// A federate's promise: no timestamp-ordered message earlier than this.
double lowerBound(Federate const& federate)
{
    // Example: a federate at time 5 with lookahead 1 that asks for the next message by 10, while
    // holding a message at 7, promises nothing earlier than 8.
    switch (federate.advance)
    {
    case Advance::TimeAdvance:
    case Advance::Flush:
        return federate.requested + federate.lookahead;
    case Advance::NextMessage:
        return std::min(federate.requested, federate.held.empty() ? Infinity : federate.held.begin()->first) +
               federate.lookahead;
    case Advance::None:
        break;
    }
    return federate.time + federate.lookahead;
}
}

void post(State& s, Federate const& federate, Event event)
{
    auto found = s.ambassadors.find(federate.ambassador);
    // A callback for an ambassador no longer in the map is dropped.
    if (found != s.ambassadors.end())
        found->second.queue.push_back(std::move(event));
}

void postToAll(State& s, Federation const& federation, Event const& event)
{
    for (auto const& entry : federation.federates)
        post(s, entry.second, event);
}

Delivery deliveryTo(Federate const& receiver, Timing const& timing, Id producer)
{
    Delivery delivery;
    delivery.timed = timing.timed;
    delivery.time = timing.time;
    delivery.sent = timing.sent;
    // A message is received in timestamp order only when it was sent that way and the receiver is
    // constrained. The retraction handle survives only for timestamp-sent messages.
    delivery.received = timing.sent == Order::Timestamp && receiver.constrained ? Order::Timestamp : Order::Receive;
    delivery.retraction = timing.sent == Order::Timestamp ? timing.retraction : -1;
    delivery.producer = producer;
    return delivery;
}

Event changingOnDelivery(std::wstring const& federation, std::function<void(Federation&)> change, Event event)
{
    // The event runs later, outside the caller's lock. It therefore takes the mutex itself and
    // looks the federation up again by name, skipping the change if the federation is gone. The
    // inner block releases the lock before the listener runs.
    return [federation, change, event](Listener& listener) {
        {
            State& shared = state();
            std::lock_guard<std::mutex> lock(shared.mutex);
            auto found = shared.federations.find(federation);
            if (found != shared.federations.end())
                change(found->second);
        }
        event(listener);
    };
}

void releaseReceiveOrder(State& s, Federate& federate)
{
    // Posts the held messages in the order they were held, then empties the list so none goes out
    // twice.
    for (auto& message : federate.heldReceiveOrder)
        post(s, federate, std::move(message));
    federate.heldReceiveOrder.clear();
}

void deliver(State& s, Federate& receiver, Delivery const& delivery, Event event)
{
    // A timestamp-ordered message waits in held under its time until grantAdvances reaches that
    // time.
    if (delivery.received == Order::Timestamp)
        receiver.held.emplace(delivery.time, std::move(event));
    else if (receiver.constrained && !receiver.asynchronous && receiver.advance == Advance::None)
        receiver.heldReceiveOrder.push_back(std::move(event));
    else
        post(s, receiver, std::move(event));
}

void discoverInstances(State& s, Federation& federation)
{
    for (auto& federateEntry : federation.federates)
    {
        Federate& federate = federateEntry.second;
        for (auto const& instanceEntry : federation.instances)
        {
            Instance const& instance = instanceEntry.second;
            // Instances the federate already knows are skipped, so repeated calls discover each
            // instance only once per federate. known records the class it was discovered as.
            if (federate.known.count(instance.handle) != 0)
                continue;
            Id cls = discoveredClass(s, federate, instance.objectClass);
            if (cls < 0)
                continue;
            federate.known[instance.handle] = cls;
            Id handle = instance.handle;
            std::wstring name = instance.name;
            Id producer = instance.registrar;
            // Copies are captured because the instance may be gone by the time the ambassador runs
            // the callback.
            post(s, federate, [handle, cls, name, producer](Listener& listener) {
                listener.discoverObjectInstance(handle, cls, name, producer);
            });
        }
    }
}

void removeInstance(State& s, Federation& federation, Id instance, Id remover, Bytes const& tag,
                    Timing const& timing)
{
    // The name is copied because the instance is erased at the end.
    std::wstring const name = federation.instances.at(instance).name;
    for (auto& entry : federation.federates)
    {
        Federate& receiver = entry.second;
        auto known = receiver.known.find(instance);
        if (known == receiver.known.end())
            continue;
        Id knownClass = known->second;
        // Every federate that knows the instance forgets it, the remover included. The remover
        // gets no callback.
        receiver.known.erase(known);
        if (receiver.handle == remover)
            continue;
        // leaving keeps the class and name the receiver knew until the removal callback is
        // delivered; the change below erases the entry then.
        receiver.leaving[instance] = Federate::Leaving{knownClass, name};
        Delivery delivery = deliveryTo(receiver, timing, remover);
        // The receiver forgets the instance when it is told of the removal.
        Id receiverHandle = receiver.handle;
        Event event = changingOnDelivery(
            federation.name,
            [receiverHandle, instance](Federation& changed) {
                auto federate = changed.federates.find(receiverHandle);
                if (federate != changed.federates.end())
                    federate->second.leaving.erase(instance);
            },
            [instance, tag, delivery](Listener& listener) { listener.removeObjectInstance(instance, tag, delivery); });
        deliver(s, receiver, delivery, std::move(event));
    }
    // instances.at above throws if the handle is unknown, so nothing is erased in that case.
    federation.instances.erase(instance);
}

double earliestSendTime(Federate const& federate)
{
    return lowerBound(federate);
}

bool galtOf(Federation const& federation, Id federate, double& galt)
{
    bool bounded = false;
    // Example: if the other regulating federates promise 8 and 12, galt is 8. With none, galt
    // stays infinite and the result is false.
    galt = Infinity;
    for (auto const& entry : federation.federates)
    {
        Federate const& other = entry.second;
        if (other.handle == federate || !other.regulating)
            continue;
        galt = std::min(galt, lowerBound(other));
        bounded = true;
    }
    return bounded;
}

void grantAdvances(State& s, Federation& federation)
{
    // Passes repeat until one grants nothing, because each grant changes the granted federate's
    // lowerBound and so the GALT the others see.
    for (bool granted = true; granted;)
    {
        granted = false;
        for (auto& entry : federation.federates)
        {
            Federate& federate = entry.second;
            if (federate.advance == Advance::None)
                continue;

            double galt = Infinity;
            // A federate that is not constrained is never bounded, and advances to its request at
            // once.
            bool bounded = federate.constrained && galtOf(federation, federate.handle, galt);
            double earliest = federate.held.empty() ? Infinity : federate.held.begin()->first;

            // Example: a time advance to 10 with galt 8 waits. With galt 12 it is granted 10. A
            // flush takes the lowest of its request, galt and the earliest held message, but never
            // goes below its current time, and is never held back.
            double grant = federate.requested;
            if (federate.advance == Advance::NextMessage)
                grant = std::min(grant, earliest);
            if (federate.advance == Advance::Flush)
                grant = std::max(federate.time, std::min({grant, galt, earliest}));
            else if (bounded && grant > galt)
                continue;

            // A flush delivers every held message, even those later than its grant. Other advances
            // deliver only messages at or before the grant.
            auto last = federate.advance == Advance::Flush ? federate.held.end() : federate.held.upper_bound(grant);
            for (auto message = federate.held.begin(); message != last; ++message)
                post(s, federate, std::move(message->second));
            federate.held.erase(federate.held.begin(), last);

            federate.time = grant;
            federate.advance = Advance::None;
            // The held messages are posted before the grant, so the federate receives them first.
            post(s, federate, [grant](Listener& listener) { listener.timeAdvanceGrant(grant); });
            granted = true;
        }
    }
}

void answerRegulationRequests(State& s, Federation& federation, Id federate)
{
    for (auto& entry : federation.federates)
    {
        Federate& requester = entry.second;
        // The federate stops blocking every requester, its own request included.
        requester.regulationAwaits.erase(federate);
        if (requester.regulationAwaits.empty() && requester.regulationConfirmation)
        {
            // Resetting after the move means each confirmation is queued only once.
            post(s, requester, std::move(requester.regulationConfirmation));
            requester.regulationConfirmation = nullptr;
        }
    }
}

void checkSynchronization(State& s, Federation& federation)
{
    // A point with nobody left waiting is announced to its remaining members and erased. Members
    // that have left the federation are skipped.
    for (auto point = federation.syncPoints.begin(); point != federation.syncPoints.end();)
    {
        if (!point->second.waiting.empty())
        {
            ++point;
            continue;
        }
        std::wstring label = point->first;
        IdSet failed = point->second.failed;
        for (Id member : point->second.members)
        {
            auto found = federation.federates.find(member);
            if (found != federation.federates.end())
                post(s, found->second,
                     [label, failed](Listener& listener) { listener.federationSynchronized(label, failed); });
        }
        point = federation.syncPoints.erase(point);
    }
}

void checkSave(State& s, Federation& federation)
{
    if (!federation.saving)
        return;
    bool failed = false;
    for (auto const& entry : federation.federates)
    {
        // Returns while any federate has not reported. With no federates the loop passes and the
        // save ends.
        if (entry.second.saveStatus != SaveStatus::WaitingForFederationToSave)
            return;
        failed = failed || entry.second.saveFailed;
    }
    if (failed)
        postToAll(s, federation, [](Listener& listener) {
            listener.federationNotSaved(SaveFailure::FederateReportedFailure);
        });
    else
    {
        postToAll(s, federation, [](Listener& listener) { listener.federationSaved(); });
        // Only a successful save records its label.
        federation.savedLabels.insert(federation.saveLabel);
    }
    federation.saving = false;
    for (auto& entry : federation.federates)
        entry.second.saveStatus = SaveStatus::NoSaveInProgress;
}

void checkRestore(State& s, Federation& federation)
{
    if (!federation.restoring)
        return;
    bool failed = false;
    for (auto const& entry : federation.federates)
    {
        if (entry.second.restoreStatus != RestoreStatus::WaitingForFederationToRestore)
            return;
        failed = failed || entry.second.restoreFailed;
    }
    if (failed)
        postToAll(s, federation, [](Listener& listener) {
            listener.federationNotRestored(RestoreFailure::FederateReportedFailure);
        });
    else
        postToAll(s, federation, [](Listener& listener) { listener.federationRestored(); });
    federation.restoring = false;
    for (auto& entry : federation.federates)
        entry.second.restoreStatus = RestoreStatus::NoRestoreInProgress;
}

void dropFederate(State& s, Federation& federation, Id federate)
{
    // Every reference to the federate is cleared before it is erased: its attributes become
    // unowned, its pending acquisitions end, and its reserved names, confirmed or not, are freed.
    for (auto& entry : federation.instances)
    {
        for (auto& owner : entry.second.owner)
            if (owner.second == federate)
                owner.second = -1;
        for (auto& waiting : entry.second.acquiring)
            waiting.second.erase(federate);
    }
    for (auto name = federation.reservedNames.begin(); name != federation.reservedNames.end();)
    {
        if (name->second != federate)
        {
            ++name;
            continue;
        }
        federation.unconfirmedNames.erase(name->first);
        name = federation.reservedNames.erase(name);
    }
    for (auto& point : federation.syncPoints)
    {
        point.second.members.erase(federate);
        point.second.waiting.erase(federate);
    }
    federation.federates.erase(federate);

    // These run after the erase, so the leaving federate no longer counts as one the others wait
    // for.
    answerRegulationRequests(s, federation, federate);
    checkSynchronization(s, federation);
    checkSave(s, federation);
    checkRestore(s, federation);
    if (federation.federates.empty())
        federation.saving = federation.restoring = false;
    grantAdvances(s, federation);
}

Id ownerOf(Instance const& instance, Id attribute)
{
    auto found = instance.owner.find(attribute);
    return found == instance.owner.end() ? -1 : found->second;
}

Order orderOf(Instance const& instance, Id attribute)
{
    auto found = instance.order.find(attribute);
    // An attribute without an entry is timestamp-ordered.
    return found == instance.order.end() ? Order::Timestamp : found->second;
}

Id privilegeToDelete(State const& s)
{
    // Returns -1 when the FOM lacks the root class or its privilege attribute.
    Id root = s.fom.objects.findClass(L"HLAobjectRoot");
    return root < 0 ? -1 : s.fom.objects.findMember(root, L"HLAprivilegeToDeleteObject");
}

namespace
{
std::wstring className(ClassTable const& table, Kind kind, Id cls)
{
    auto found = table.classes.find(cls);
    // A handle the table does not know falls back to its handle text.
    return found == table.classes.end() ? handleText(kind, cls) : found->second.name;
}

std::wstring memberName(ClassTable const& table, Kind kind, Id member)
{
    auto found = table.members.find(member);
    return found == table.members.end() ? handleText(kind, member) : found->second.name;
}
}

std::wstring objectClassText(State const& s, Id cls)
{
    return className(s.fom.objects, Kind::ObjectClass, cls);
}

std::wstring interactionClassText(State const& s, Id cls)
{
    return className(s.fom.interactions, Kind::InteractionClass, cls);
}

std::wstring attributeText(State const& s, Id attribute)
{
    return memberName(s.fom.objects, Kind::Attribute, attribute);
}

std::wstring parameterText(State const& s, Id parameter)
{
    return memberName(s.fom.interactions, Kind::Parameter, parameter);
}

std::wstring instanceText(Instance const& instance)
{
    // An instance without a name is shown by its handle text.
    return instance.name.empty() ? handleText(Kind::ObjectInstance, instance.handle) : instance.name;
}

void refuseAttributeNotDefined(State const& s, Id attribute, Id objectClass)
{
    refuse("AttributeNotDefined", L"the attribute " + attributeText(s, attribute) +
                                      L" is not defined for the object class " + objectClassText(s, objectClass));
}

void refuseParameterNotDefined(State const& s, Id parameter, Id interactionClass)
{
    refuse("InteractionParameterNotDefined", L"the parameter " + parameterText(s, parameter) +
                                                 L" is not defined for the interaction class " +
                                                 interactionClassText(s, interactionClass));
}

void refuseAttributeNotOwned(State const& s, Id attribute, Instance const& instance)
{
    refuse("AttributeNotOwned", L"the federate does not own the attribute " + attributeText(s, attribute) +
                                    L" of the object instance " + instanceText(instance));
}

void refuseObjectClassNotPublished(State const& s, Id objectClass)
{
    refuse("ObjectClassNotPublished",
           L"the federate does not publish the object class " + objectClassText(s, objectClass));
}

void refuseInteractionClassNotPublished(State const& s, Id interactionClass)
{
    refuse("InteractionClassNotPublished",
           L"the federate does not publish the interaction class " + interactionClassText(s, interactionClass));
}
}
}
