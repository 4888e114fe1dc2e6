// Declaration and object management: publication, subscription, names,
// instances, updates, interactions and update requests.
#include <model/Services.h>

#include "Model.h"

namespace standin
{
namespace model STANDIN_HIDDEN
{
namespace
{
// Returns the class so that the checks can be chained.
Id definedObjectClass(ServiceCall const& call, Id cls)
{
    if (!call.s.fom.objects.hasClass(cls))
        refuse("ObjectClassNotDefined", L"the object class " + objectClassText(call.s, cls) + L" is not defined");
    return cls;
}

Id definedInteractionClass(ServiceCall const& call, Id cls)
{
    if (!call.s.fom.interactions.hasClass(cls))
        refuse("InteractionClassNotDefined",
               L"the interaction class " + interactionClassText(call.s, cls) + L" is not defined");
    return cls;
}

// The common checks of publication and subscription of object classes.
Id declaredObjectClass(ServiceCall const& call, Id cls, IdSet const& attributes)
{
    // The checks run in this order, which decides which refusal a call with several faults gets.
    call.notSaving();
    call.notRestoring();
    definedObjectClass(call, cls);
    call.attributesDefined(cls, attributes);
    return cls;
}

Id declaredInteractionClass(ServiceCall const& call, Id cls)
{
    call.notSaving();
    call.notRestoring();
    return definedInteractionClass(call, cls);
}

// A class left with no attributes is dropped from the map, so it no longer counts as declared.
void removeAttributes(std::map<Id, std::set<Id>>& declared, Id cls, IdSet const& attributes)
{
    auto found = declared.find(cls);
    if (found == declared.end())
        return;
    for (Id attribute : attributes)
        found->second.erase(attribute);
    if (found->second.empty())
        declared.erase(found);
}

// Unpublishing divests the federate's instance attributes of what it no
// longer publishes (all of the class when `attributes` is null).
void divestUnpublished(ServiceCall& call, Id cls, IdSet const* attributes)
{
    // Only instances the federate knows as exactly this class are affected, and only attributes
    // this federate owns become unowned (-1).
    Id me = call.federate->handle;
    for (auto& entry : call.federation->instances)
    {
        auto known = call.federate->known.find(entry.first);
        if (known == call.federate->known.end() || known->second != cls)
            continue;
        for (auto& owner : entry.second.owner)
            if (owner.second == me && (attributes == nullptr || attributes->count(owner.first) != 0))
                owner.second = -1;
    }
}

// The checks before a registration: a defined class that the federate publishes.
Id registrableClass(ServiceCall const& call, Id cls)
{
    call.notSaving();
    call.notRestoring();
    definedObjectClass(call, cls);
    // A class counts as published while it has an entry in published.
    if (call.federate->published.count(cls) == 0)
        refuseObjectClassNotPublished(call.s, cls);
    return cls;
}

Id registerInstance(ServiceCall& call, Id cls, std::wstring const& name)
{
    Federation& federation = *call.federation;
    // Instance handles come from a counter in State, shared by every federation. Example: handle 4
    // with no name given is named "HLAobject4".
    Id handle = call.s.nextInstance++;
    Instance& instance = federation.instances[handle];
    instance.handle = handle;
    instance.objectClass = cls;
    instance.name = name.empty() ? L"HLAobject" + std::to_wstring(handle) : name;
    instance.registrar = call.federate->handle;
    // The registrar owns the attributes it publishes and the privilege to delete.
    std::set<Id> const& published = call.federate->published.at(cls);
    Id privilege = privilegeToDelete(call.s);
    for (Id attribute : call.s.fom.objects.allMembers(cls))
    {
        bool owned = attribute == privilege || published.count(attribute) != 0;
        instance.owner[attribute] = owned ? call.federate->handle : -1;
        instance.order[attribute] = Order::Timestamp;
    }
    // The registrar knows the instance first, so discoverInstances does not announce it back to
    // the registrar.
    call.federate->known[handle] = cls;
    discoverInstances(call.s, federation);
    return call.answer(handle);
}

// The checks of a timestamp: a valid time, not earlier than the sender may send.
Timing timingOf(ServiceCall& call, bool timed, double time, bool timestampOrder)
{
    Timing timing;
    // An untimed message keeps the defaults: receive order and retraction -1.
    if (!timed)
        return timing;
    timing.timed = true;
    timing.time = time;
    // Timestamp order needs both a request for it and a regulating sender.
    timing.sent = timestampOrder && call.federate->regulating ? Order::Timestamp : Order::Receive;
    // Example: a federate at time 5 with lookahead 1 that is not advancing may not send below 6,
    // so 5.5 is refused.
    if (timing.sent == Order::Timestamp && time < earliestSendTime(*call.federate))
        refuse("InvalidLogicalTime", L"the time lies before the federate's logical time plus its lookahead");
    // Every timed message takes a retraction handle, even one sent in receive order.
    timing.retraction = call.s.nextRetraction++;
    return timing;
}

void reflect(State& s, Federate& receiver, Id instance, Values const& values, Bytes const& tag, Timing const& timing,
             Id producer)
{
    Delivery delivery = deliveryTo(receiver, timing, producer);
    deliver(s, receiver, delivery, [instance, values, tag, delivery](Listener& listener) {
        listener.reflectAttributeValues(instance, values, tag, delivery);
    });
}

Id update(ServiceCall& call, Id handle, Values const& values, Bytes const& tag, bool timed, double time)
{
    call.notSaving();
    call.notRestoring();
    Instance& instance = call.knownInstance(handle);
    Id me = call.federate->handle;
    Values timestamped;
    Values unordered;
    // Every attribute is checked before anything is sent, so a refused update delivers nothing.
    // The values are split by each attribute's preferred order.
    for (auto const& entry : values)
    {
        Id attribute = entry.first;
        if (!call.s.fom.objects.hasMember(call.knownClass(instance), attribute))
            refuseAttributeNotDefined(call.s, attribute, call.knownClass(instance));
        if (ownerOf(instance, attribute) != me)
            refuseAttributeNotOwned(call.s, attribute, instance);
        (orderOf(instance, attribute) == Order::Timestamp ? timestamped : unordered)[attribute] = entry.second;
    }

    // Timestamp order is asked for only when some attribute prefers it. The receive-order copy
    // keeps the time and retraction handle. The returned handle is -1 when untimed.
    Timing ordered = timingOf(call, timed, time, !timestamped.empty());
    Timing receiveOrdered = ordered;
    receiveOrdered.sent = Order::Receive;
    if (timestamped.empty())
        ordered = receiveOrdered;

    for (auto& entry : call.federation->federates)
    {
        Federate& receiver = entry.second;
        auto known = receiver.known.find(instance.handle);
        if (receiver.handle == me || known == receiver.known.end())
            continue;
        // Subscription is looked up by the class the receiver knows the instance as.
        auto subscription = receiver.subscribed.find(known->second);
        if (subscription == receiver.subscribed.end())
            continue;
        // Each order goes out as its own reflection, limited to subscribed attributes. Example: a
        // receiver subscribed only to Speed, sent Speed and Name, gets one reflection holding
        // Speed.
        for (auto part : {std::make_pair(&timestamped, &ordered), std::make_pair(&unordered, &receiveOrdered)})
        {
            Values reflected;
            for (auto const& value : *part.first)
                if (subscription->second.count(value.first) != 0)
                    reflected.insert(value);
            if (!reflected.empty())
                reflect(call.s, receiver, instance.handle, reflected, tag, *part.second, me);
        }
    }
    return call.answer(ordered.retraction);
}

Id send(ServiceCall& call, Id cls, Values const& values, Bytes const& tag, bool timed, double time)
{
    call.notSaving();
    call.notRestoring();
    definedInteractionClass(call, cls);
    if (call.federate->publishedInteractions.count(cls) == 0)
        refuseInteractionClassNotPublished(call.s, cls);
    ClassTable const& interactions = call.s.fom.interactions;
    for (auto const& entry : values)
        if (!interactions.hasMember(cls, entry.first))
            refuseParameterNotDefined(call.s, entry.first, cls);

    auto order = call.federate->interactionOrder.find(cls);
    // An interaction class without a set order is timestamp-ordered.
    bool timestampOrder = order == call.federate->interactionOrder.end() || order->second == Order::Timestamp;
    Timing timing = timingOf(call, timed, time, timestampOrder);

    Id producer = call.federate->handle;
    for (auto& entry : call.federation->federates)
    {
        Federate& receiver = entry.second;
        if (receiver.handle == producer)
            continue;
        // A subscriber of a superclass receives the interaction as that class.
        Id receivedClass = cls;
        // Example: a receiver subscribed only to HLAinteractionRoot gets a Message as that class,
        // with Text and Sender dropped because the root does not define them.
        while (receivedClass >= 0 && receiver.subscribedInteractions.count(receivedClass) == 0)
            receivedClass = interactions.classes.at(receivedClass).parent;
        if (receivedClass < 0)
            continue;
        Values received;
        for (auto const& value : values)
            if (interactions.hasMember(receivedClass, value.first))
                received.insert(value);

        Delivery delivery = deliveryTo(receiver, timing, producer);
        deliver(call.s, receiver, delivery, [receivedClass, received, tag, delivery](Listener& listener) {
            listener.receiveInteraction(receivedClass, received, tag, delivery);
        });
    }
    return call.answer(timing.retraction);
}

Id remove(ServiceCall& call, Id handle, Bytes const& tag, bool timed, double time)
{
    call.notSaving();
    call.notRestoring();
    Instance& instance = call.knownInstance(handle);
    Id privilege = privilegeToDelete(call.s);
    // Only the holder of the delete privilege may delete. Timestamp order is asked for, but
    // timingOf grants it only to a regulating sender.
    if (ownerOf(instance, privilege) != call.federate->handle)
        refuse("DeletePrivilegeNotHeld", L"the federate may not delete the object instance " + instanceText(instance));
    Timing timing = timingOf(call, timed, time, true);
    removeInstance(call.s, *call.federation, instance.handle, call.federate->handle, tag, timing);
    return call.answer(timing.retraction);
}

// Asks the owners (other than the asking federate) of some attributes of an
// instance to provide their values.
void requestUpdate(ServiceCall& call, Instance const& instance, IdSet const& attributes, Bytes const& tag)
{
    // Requests are grouped by owner, so each owner gets one callback. Unowned attributes and the
    // asker's own are skipped.
    std::map<Id, IdSet> byOwner;
    for (Id attribute : attributes)
    {
        auto owner = instance.owner.find(attribute);
        if (owner != instance.owner.end() && owner->second >= 0 && owner->second != call.federate->handle)
            byOwner[owner->second].insert(attribute);
    }
    Id handle = instance.handle;
    for (auto const& entry : byOwner)
    {
        IdSet owned = entry.second;
        post(call.s, call.federation->federates.at(entry.first), [handle, owned, tag](Listener& listener) {
            listener.provideAttributeValueUpdate(handle, owned, tag);
        });
    }
}
}

void publishObjectClassAttributes(ServiceCall& call, Id objectClass, IdSet const& attributes)
{
    Id cls = declaredObjectClass(call, objectClass, attributes);
    call.federate->published[cls].insert(attributes.begin(), attributes.end());
}

void unpublishObjectClass(ServiceCall& call, Id objectClass)
{
    // An empty set passes the attribute check. The whole class is unpublished, and every attribute
    // the federate owns on its instances of that class becomes unowned.
    Id cls = declaredObjectClass(call, objectClass, {});
    call.federate->published.erase(cls);
    divestUnpublished(call, cls, nullptr);
}

void unpublishObjectClassAttributes(ServiceCall& call, Id objectClass, IdSet const& attributes)
{
    Id cls = declaredObjectClass(call, objectClass, attributes);
    removeAttributes(call.federate->published, cls, attributes);
    divestUnpublished(call, cls, &attributes);
}

void publishInteractionClass(ServiceCall& call, Id interactionClass)
{
    call.federate->publishedInteractions.insert(declaredInteractionClass(call, interactionClass));
}

void unpublishInteractionClass(ServiceCall& call, Id interactionClass)
{
    call.federate->publishedInteractions.erase(declaredInteractionClass(call, interactionClass));
}

void subscribeObjectClassAttributes(ServiceCall& call, Id objectClass, IdSet const& attributes,
                                    std::wstring const& updateRateDesignator)
{
    Id cls = declaredObjectClass(call, objectClass, attributes);
    // Any non-empty designator is refused. An empty attribute set changes nothing once the checks
    // pass.
    if (!updateRateDesignator.empty())
        refuse("InvalidUpdateRateDesignator", L"no update rate " + updateRateDesignator + L" is defined");
    if (attributes.empty())
        return;
    call.federate->subscribed[cls].insert(attributes.begin(), attributes.end());
    // Instances that the new subscription covers are discovered at once.
    discoverInstances(call.s, *call.federation);
}

void unsubscribeObjectClass(ServiceCall& call, Id objectClass)
{
    // Instances already discovered stay known to the federate.
    call.federate->subscribed.erase(declaredObjectClass(call, objectClass, {}));
}

void unsubscribeObjectClassAttributes(ServiceCall& call, Id objectClass, IdSet const& attributes)
{
    removeAttributes(call.federate->subscribed, declaredObjectClass(call, objectClass, attributes), attributes);
}

void subscribeInteractionClass(ServiceCall& call, Id interactionClass)
{
    call.federate->subscribedInteractions.insert(declaredInteractionClass(call, interactionClass));
}

void unsubscribeInteractionClass(ServiceCall& call, Id interactionClass)
{
    call.federate->subscribedInteractions.erase(declaredInteractionClass(call, interactionClass));
}

void reserveObjectInstanceName(ServiceCall& call, std::wstring const& name)
{
    call.notSaving();
    call.notRestoring();
    // An empty name, or one starting with "HLA", is refused. A name already reserved or used gets
    // a failure callback instead of a refusal.
    if (name.empty() || name.compare(0, 3, L"HLA") == 0)
        refuse("IllegalName", L"the name " + name + L" may not be reserved");
    Federation& federation = *call.federation;
    bool taken = federation.reservedNames.count(name) != 0;
    for (auto const& entry : federation.instances)
        taken = taken || entry.second.name == name;
    if (taken)
    {
        call.reply([name](Listener& listener) { listener.objectInstanceNameReservationFailed(name); });
        return;
    }
    // The reservation is complete only once its callback is delivered.
    federation.reservedNames[name] = call.federate->handle;
    federation.unconfirmedNames.insert(name);
    call.reply(changingOnDelivery(
        federation.name, [name](Federation& changed) { changed.unconfirmedNames.erase(name); },
        [name](Listener& listener) { listener.objectInstanceNameReservationSucceeded(name); }));
}

void releaseObjectInstanceName(ServiceCall& call, std::wstring const& name)
{
    call.notSaving();
    call.notRestoring();
    auto found = call.federation->reservedNames.find(name);
    // Only the federate that reserved the name may release it.
    if (found == call.federation->reservedNames.end() || found->second != call.federate->handle)
        refuse("ObjectInstanceNameNotReserved", L"the federate has not reserved the name " + name);
    call.federation->reservedNames.erase(found);
    call.federation->unconfirmedNames.erase(name);
}

Id registerObjectInstance(ServiceCall& call, Id objectClass)
{
    return registerInstance(call, registrableClass(call, objectClass), L"");
}

Id registerObjectInstance(ServiceCall& call, Id objectClass, std::wstring const& name)
{
    Id cls = registrableClass(call, objectClass);
    Federation& federation = *call.federation;
    // A name in use is refused before the reservation is checked. A successful registration uses
    // up the reservation.
    for (auto const& entry : federation.instances)
        if (entry.second.name == name)
            refuse("ObjectInstanceNameInUse", L"an object instance is named " + name + L" already");
    auto reserved = federation.reservedNames.find(name);
    if (reserved == federation.reservedNames.end() || reserved->second != call.federate->handle)
        refuse("ObjectInstanceNameNotReserved", L"the federate has not reserved the name " + name);
    if (federation.unconfirmedNames.count(name) != 0)
        refuse("ObjectInstanceNameNotReserved", L"the reservation of the name " + name +
                                                    L" is not complete before its callback is delivered");
    federation.reservedNames.erase(reserved);
    return registerInstance(call, cls, name);
}

void updateAttributeValues(ServiceCall& call, Id instance, Values const& values, Bytes const& tag)
{
    // The untimed forms drop the retraction handle, which is -1 for them.
    update(call, instance, values, tag, false, 0.0);
}

Id updateAttributeValues(ServiceCall& call, Id instance, Values const& values, Bytes const& tag, double time)
{
    return update(call, instance, values, tag, true, time);
}

void sendInteraction(ServiceCall& call, Id interactionClass, Values const& values, Bytes const& tag)
{
    send(call, interactionClass, values, tag, false, 0.0);
}

Id sendInteraction(ServiceCall& call, Id interactionClass, Values const& values, Bytes const& tag, double time)
{
    return send(call, interactionClass, values, tag, true, time);
}

void deleteObjectInstance(ServiceCall& call, Id instance, Bytes const& tag)
{
    remove(call, instance, tag, false, 0.0);
}

Id deleteObjectInstance(ServiceCall& call, Id instance, Bytes const& tag, double time)
{
    return remove(call, instance, tag, true, time);
}

void localDeleteObjectInstance(ServiceCall& call, Id handle)
{
    call.notSaving();
    call.notRestoring();
    Instance& instance = call.knownInstance(handle);
    Id me = call.federate->handle;
    // Refused while the federate owns any attribute of the instance or is acquiring one.
    for (auto const& owner : instance.owner)
        if (owner.second == me)
            refuse("FederateOwnsAttributes",
                   L"the federate owns attributes of the object instance " + instanceText(instance));
    for (auto const& waiting : instance.acquiring)
        if (waiting.second.count(me) != 0)
            refuse("OwnershipAcquisitionPending",
                   L"the federate is acquiring attributes of the object instance " + instanceText(instance));
    // Only the federate's knowledge is dropped: the instance stays and nobody is told. A later
    // discoverInstances call can discover it again if the federate still subscribes.
    call.federate->known.erase(instance.handle);
}

void requestInstanceAttributeValueUpdate(ServiceCall& call, Id handle, IdSet const& attributes, Bytes const& tag)
{
    call.notSaving();
    call.notRestoring();
    Instance& instance = call.knownInstance(handle);
    // Attributes are checked against the class the federate knows the instance as.
    call.attributesDefined(call.knownClass(instance), attributes);
    requestUpdate(call, instance, attributes, tag);
}

void requestClassAttributeValueUpdate(ServiceCall& call, Id objectClass, IdSet const& attributes, Bytes const& tag)
{
    Id cls = declaredObjectClass(call, objectClass, attributes);
    // Covers every instance of the class or its subclasses, including instances this federate has
    // not discovered.
    for (auto const& entry : call.federation->instances)
        if (call.s.fom.objects.isA(entry.second.objectClass, cls))
            requestUpdate(call, entry.second, attributes, tag);
}
}
}
