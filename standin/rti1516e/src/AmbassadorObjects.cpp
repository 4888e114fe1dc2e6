// Declaration and object management: publication, subscription, names,
// instances, updates, interactions and update requests.
#include "Ambassador.h"

#include "Time.h"

namespace standin1516e
{
namespace detail
{
using namespace rti1516e;

namespace
{
Id definedObjectClass(ServiceCall const& call, ObjectClassHandle const& handle)
{
    Id cls = objectClassOf(call.s, handle);
    if (cls < 0)
        throw ObjectClassNotDefined(L"the object class " + handle.toString() + L" is not defined");
    return cls;
}

Id definedInteractionClass(ServiceCall const& call, InteractionClassHandle const& handle)
{
    Id cls = interactionClassOf(call.s, handle);
    if (cls < 0)
        throw InteractionClassNotDefined(L"the interaction class " + handle.toString() + L" is not defined");
    return cls;
}

// The common checks of publication and subscription of object classes.
Id declaredObjectClass(ServiceCall const& call, ObjectClassHandle const& handle, AttributeHandleSet const& attributes)
{
    call.notSaving();
    call.notRestoring();
    Id cls = definedObjectClass(call, handle);
    call.attributesDefined(cls, attributes);
    return cls;
}

Id declaredInteractionClass(ServiceCall const& call, InteractionClassHandle const& handle)
{
    call.notSaving();
    call.notRestoring();
    return definedInteractionClass(call, handle);
}

void removeAttributes(std::map<Id, std::set<Id>>& declared, Id cls, AttributeHandleSet const& attributes)
{
    auto found = declared.find(cls);
    if (found == declared.end())
        return;
    for (auto const& attribute : attributes)
        found->second.erase(idOf(attribute));
    if (found->second.empty())
        declared.erase(found);
}

ObjectInstanceHandle registerInstance(ServiceCall& call, Id cls, std::wstring const& name)
{
    Federation& federation = *call.federation;
    Id handle = call.s.nextInstance++;
    Instance& instance = federation.instances[handle];
    instance.handle = handle;
    instance.objectClass = cls;
    instance.name = name.empty() ? L"HLAobject" + std::to_wstring(handle) : name;
    instance.registrar = call.federate->handle;
    for (Id attribute : call.s.fom.objects.allMembers(cls))
    {
        instance.owner[attribute] = call.federate->handle;
        instance.order[attribute] = TIMESTAMP;
    }
    call.federate->known[handle] = cls;
    discoverInstances(call.s, federation);
    return call.answer(makeHandle<ObjectInstanceHandle>(handle));
}

// The checks of a timestamp: a valid time, not earlier than the sender may send.
Timing timingOf(ServiceCall& call, bool timed, double time, bool timestampOrder)
{
    Timing timing;
    if (!timed)
        return timing;
    timing.timed = true;
    timing.time = time;
    timing.sent = timestampOrder && call.federate->regulating ? TIMESTAMP : RECEIVE;
    if (timing.sent == TIMESTAMP && time < earliestSendTime(*call.federate))
        throw InvalidLogicalTime(L"the time lies before the federate's logical time plus its lookahead");
    timing.retraction = call.s.nextRetraction++;
    return timing;
}

void reflect(State& s, Federate& receiver, ObjectInstanceHandle const& handle, AttributeHandleValueMap const& values,
             VariableLengthData const& tag, Timing const& timing, FederateHandle const& producer)
{
    SupplementalReflectInfo info(producer);
    OrderType received = receivedOrder(receiver, timing);
    Callback callback;
    if (!timing.timed)
        callback = [handle, values, tag, info](FederateAmbassador& fa) {
            fa.reflectAttributeValues(handle, values, tag, RECEIVE, RELIABLE, info);
        };
    else if (timing.sent == TIMESTAMP)
        callback = [handle, values, tag, timing, received, info](FederateAmbassador& fa) {
            Float64Time time(timing.time);
            fa.reflectAttributeValues(handle, values, tag, TIMESTAMP, RELIABLE, time, received,
                                      makeHandle<MessageRetractionHandle>(timing.retraction), info);
        };
    else
        callback = [handle, values, tag, timing, info](FederateAmbassador& fa) {
            Float64Time time(timing.time);
            fa.reflectAttributeValues(handle, values, tag, RECEIVE, RELIABLE, time, RECEIVE, info);
        };
    deliver(s, receiver, received == TIMESTAMP, timing.time, std::move(callback));
}

MessageRetractionHandle update(ServiceCall& call, ObjectInstanceHandle const& handle,
                               AttributeHandleValueMap const& values, VariableLengthData const& tag, bool timed,
                               double time)
{
    call.notSaving();
    call.notRestoring();
    Instance& instance = call.knownInstance(handle);
    Id me = call.federate->handle;
    AttributeHandleValueMap timestamped;
    AttributeHandleValueMap unordered;
    for (auto const& entry : values)
    {
        Id attribute = idOf(entry.first);
        if (!call.s.fom.objects.hasMember(call.knownClass(instance), attribute))
            throw AttributeNotDefined(L"the attribute " + entry.first.toString() + L" is not defined for the instance");
        if (ownerOf(instance, attribute) != me)
            throw AttributeNotOwned(L"the federate does not own the attribute " + entry.first.toString());
        AttributeHandle plain = makeHandle<AttributeHandle>(attribute);
        (orderOf(instance, attribute) == TIMESTAMP ? timestamped : unordered)[plain] = entry.second;
    }

    Timing ordered = timingOf(call, timed, time, !timestamped.empty());
    Timing receiveOrdered = ordered;
    receiveOrdered.sent = RECEIVE;
    if (timestamped.empty())
        ordered = receiveOrdered;

    ObjectInstanceHandle plainHandle = makeHandle<ObjectInstanceHandle>(instance.handle);
    FederateHandle producer = makeHandle<FederateHandle>(me);
    for (auto& entry : call.federation->federates)
    {
        Federate& receiver = entry.second;
        auto known = receiver.known.find(instance.handle);
        if (receiver.handle == me || known == receiver.known.end())
            continue;
        auto subscription = receiver.subscribed.find(known->second);
        if (subscription == receiver.subscribed.end())
            continue;
        for (auto part : {std::make_pair(&timestamped, &ordered), std::make_pair(&unordered, &receiveOrdered)})
        {
            AttributeHandleValueMap reflected;
            for (auto const& value : *part.first)
                if (subscription->second.count(idOf(value.first)) != 0)
                    reflected.insert(value);
            if (!reflected.empty())
                reflect(call.s, receiver, plainHandle, reflected, tag, *part.second, producer);
        }
    }
    return call.answer(makeHandle<MessageRetractionHandle>(ordered.retraction));
}

MessageRetractionHandle send(ServiceCall& call, InteractionClassHandle const& handle,
                             ParameterHandleValueMap const& values, VariableLengthData const& tag, bool timed,
                             double time)
{
    call.notSaving();
    call.notRestoring();
    Id cls = definedInteractionClass(call, handle);
    if (call.federate->publishedInteractions.count(cls) == 0)
        throw InteractionClassNotPublished(L"the federate does not publish " + handle.toString());
    ClassTable const& interactions = call.s.fom.interactions;
    for (auto const& entry : values)
        if (!interactions.hasMember(cls, idOf(entry.first)))
            throw InteractionParameterNotDefined(L"the parameter " + entry.first.toString() +
                                                 L" is not defined for " + interactions.classes.at(cls).name);

    auto order = call.federate->interactionOrder.find(cls);
    bool timestampOrder = order == call.federate->interactionOrder.end() || order->second == TIMESTAMP;
    Timing timing = timingOf(call, timed, time, timestampOrder);

    FederateHandle producer = makeHandle<FederateHandle>(call.federate->handle);
    for (auto& entry : call.federation->federates)
    {
        Federate& receiver = entry.second;
        if (receiver.handle == call.federate->handle)
            continue;
        // A subscriber of a superclass receives the interaction as that class.
        Id receivedClass = cls;
        while (receivedClass >= 0 && receiver.subscribedInteractions.count(receivedClass) == 0)
            receivedClass = interactions.classes.at(receivedClass).parent;
        if (receivedClass < 0)
            continue;
        ParameterHandleValueMap received;
        for (auto const& value : values)
            if (interactions.hasMember(receivedClass, idOf(value.first)))
                received[makeHandle<ParameterHandle>(idOf(value.first))] = value.second;

        InteractionClassHandle classHandle = makeHandle<InteractionClassHandle>(receivedClass);
        SupplementalReceiveInfo info(producer);
        OrderType receivedOrderType = receivedOrder(receiver, timing);
        Callback callback;
        if (!timing.timed)
            callback = [classHandle, received, tag, info](FederateAmbassador& fa) {
                fa.receiveInteraction(classHandle, received, tag, RECEIVE, RELIABLE, info);
            };
        else if (timing.sent == TIMESTAMP)
            callback = [classHandle, received, tag, timing, receivedOrderType, info](FederateAmbassador& fa) {
                Float64Time receivedTime(timing.time);
                fa.receiveInteraction(classHandle, received, tag, TIMESTAMP, RELIABLE, receivedTime, receivedOrderType,
                                      makeHandle<MessageRetractionHandle>(timing.retraction), info);
            };
        else
            callback = [classHandle, received, tag, timing, info](FederateAmbassador& fa) {
                Float64Time receivedTime(timing.time);
                fa.receiveInteraction(classHandle, received, tag, RECEIVE, RELIABLE, receivedTime, RECEIVE, info);
            };
        deliver(call.s, receiver, receivedOrderType == TIMESTAMP, timing.time, std::move(callback));
    }
    return call.answer(makeHandle<MessageRetractionHandle>(timing.retraction));
}

MessageRetractionHandle remove(ServiceCall& call, ObjectInstanceHandle const& handle, VariableLengthData const& tag,
                               bool timed, double time)
{
    call.notSaving();
    call.notRestoring();
    Instance& instance = call.knownInstance(handle);
    Id privilege = privilegeToDelete(call.s);
    if (ownerOf(instance, privilege) != call.federate->handle)
        throw DeletePrivilegeNotHeld(L"the federate may not delete " + handle.toString());
    Timing timing = timingOf(call, timed, time, true);
    removeInstance(call.s, *call.federation, instance.handle, call.federate->handle, tag, timing);
    return call.answer(makeHandle<MessageRetractionHandle>(timing.retraction));
}

// Asks the owners (other than the asking federate) of some attributes of an
// instance to provide their values.
void requestUpdate(ServiceCall& call, Instance const& instance, AttributeHandleSet const& attributes,
                   VariableLengthData const& tag)
{
    std::map<Id, std::set<Id>> byOwner;
    for (auto const& attribute : attributes)
    {
        auto owner = instance.owner.find(idOf(attribute));
        if (owner != instance.owner.end() && owner->second >= 0 && owner->second != call.federate->handle)
            byOwner[owner->second].insert(idOf(attribute));
    }
    ObjectInstanceHandle handle = makeHandle<ObjectInstanceHandle>(instance.handle);
    for (auto const& entry : byOwner)
    {
        AttributeHandleSet owned = handlesOf(entry.second);
        post(call.s, call.federation->federates.at(entry.first), [handle, owned, tag](FederateAmbassador& fa) {
            fa.provideAttributeValueUpdate(handle, owned, tag);
        });
    }
}
}

void Ambassador::publishObjectClassAttributes(ObjectClassHandle theClass, AttributeHandleSet const& attributeList)
{
    if (bare())
        return;
    ServiceCall call(*this, "publishObjectClassAttributes", Needs::Membership, theClass, attributeList);
    Id cls = declaredObjectClass(call, theClass, attributeList);
    std::set<Id> attributes = idsOf(attributeList);
    call.federate->published[cls].insert(attributes.begin(), attributes.end());
}

void Ambassador::unpublishObjectClass(ObjectClassHandle theClass)
{
    if (bare())
        return;
    ServiceCall call(*this, "unpublishObjectClass", Needs::Membership, theClass);
    call.federate->published.erase(declaredObjectClass(call, theClass, {}));
}

void Ambassador::unpublishObjectClassAttributes(ObjectClassHandle theClass, AttributeHandleSet const& attributeList)
{
    if (bare())
        return;
    ServiceCall call(*this, "unpublishObjectClassAttributes", Needs::Membership, theClass, attributeList);
    removeAttributes(call.federate->published, declaredObjectClass(call, theClass, attributeList), attributeList);
}

void Ambassador::publishInteractionClass(InteractionClassHandle theInteraction)
{
    if (bare())
        return;
    ServiceCall call(*this, "publishInteractionClass", Needs::Membership, theInteraction);
    call.federate->publishedInteractions.insert(declaredInteractionClass(call, theInteraction));
}

void Ambassador::unpublishInteractionClass(InteractionClassHandle theInteraction)
{
    if (bare())
        return;
    ServiceCall call(*this, "unpublishInteractionClass", Needs::Membership, theInteraction);
    call.federate->publishedInteractions.erase(declaredInteractionClass(call, theInteraction));
}

void Ambassador::subscribeObjectClassAttributes(ObjectClassHandle theClass, AttributeHandleSet const& attributeList,
                                                bool active, std::wstring const& updateRateDesignator)
{
    if (bare())
        return;
    ServiceCall call(*this, "subscribeObjectClassAttributes", Needs::Membership, theClass, attributeList, active,
                     updateRateDesignator);
    Id cls = declaredObjectClass(call, theClass, attributeList);
    if (!updateRateDesignator.empty())
        throw InvalidUpdateRateDesignator(L"no update rate " + updateRateDesignator + L" is defined");
    if (attributeList.empty())
        return;
    std::set<Id> attributes = idsOf(attributeList);
    call.federate->subscribed[cls].insert(attributes.begin(), attributes.end());
    discoverInstances(call.s, *call.federation);
}

void Ambassador::unsubscribeObjectClass(ObjectClassHandle theClass)
{
    if (bare())
        return;
    ServiceCall call(*this, "unsubscribeObjectClass", Needs::Membership, theClass);
    call.federate->subscribed.erase(declaredObjectClass(call, theClass, {}));
}

void Ambassador::unsubscribeObjectClassAttributes(ObjectClassHandle theClass, AttributeHandleSet const& attributeList)
{
    if (bare())
        return;
    ServiceCall call(*this, "unsubscribeObjectClassAttributes", Needs::Membership, theClass, attributeList);
    removeAttributes(call.federate->subscribed, declaredObjectClass(call, theClass, attributeList), attributeList);
}

void Ambassador::subscribeInteractionClass(InteractionClassHandle theClass, bool active)
{
    if (bare())
        return;
    ServiceCall call(*this, "subscribeInteractionClass", Needs::Membership, theClass, active);
    call.federate->subscribedInteractions.insert(declaredInteractionClass(call, theClass));
}

void Ambassador::unsubscribeInteractionClass(InteractionClassHandle theClass)
{
    if (bare())
        return;
    ServiceCall call(*this, "unsubscribeInteractionClass", Needs::Membership, theClass);
    call.federate->subscribedInteractions.erase(declaredInteractionClass(call, theClass));
}

void Ambassador::reserveObjectInstanceName(std::wstring const& theObjectInstanceName)
{
    if (bare())
        return;
    ServiceCall call(*this, "reserveObjectInstanceName", Needs::Membership, theObjectInstanceName);
    call.notSaving();
    call.notRestoring();
    if (theObjectInstanceName.empty() || theObjectInstanceName.compare(0, 3, L"HLA") == 0)
        throw IllegalName(L"the name " + theObjectInstanceName + L" may not be reserved");
    Federation& federation = *call.federation;
    bool taken = federation.reservedNames.count(theObjectInstanceName) != 0;
    for (auto const& entry : federation.instances)
        taken = taken || entry.second.name == theObjectInstanceName;
    std::wstring name = theObjectInstanceName;
    if (taken)
    {
        call.reply([name](FederateAmbassador& fa) { fa.objectInstanceNameReservationFailed(name); });
        return;
    }
    federation.reservedNames[name] = call.federate->handle;
    call.reply([name](FederateAmbassador& fa) { fa.objectInstanceNameReservationSucceeded(name); });
}

void Ambassador::releaseObjectInstanceName(std::wstring const& theObjectInstanceName)
{
    if (bare())
        return;
    ServiceCall call(*this, "releaseObjectInstanceName", Needs::Membership, theObjectInstanceName);
    call.notSaving();
    call.notRestoring();
    auto found = call.federation->reservedNames.find(theObjectInstanceName);
    if (found == call.federation->reservedNames.end() || found->second != call.federate->handle)
        throw ObjectInstanceNameNotReserved(L"the federate has not reserved the name " + theObjectInstanceName);
    call.federation->reservedNames.erase(found);
}

ObjectInstanceHandle Ambassador::registerObjectInstance(ObjectClassHandle theClass)
{
    if (bare())
        return makeHandle<ObjectInstanceHandle>(1);
    ServiceCall call(*this, "registerObjectInstance", Needs::Membership, theClass);
    call.notSaving();
    call.notRestoring();
    Id cls = definedObjectClass(call, theClass);
    if (call.federate->published.count(cls) == 0)
        throw ObjectClassNotPublished(L"the federate does not publish " + theClass.toString());
    return registerInstance(call, cls, L"");
}

ObjectInstanceHandle Ambassador::registerObjectInstance(ObjectClassHandle theClass,
                                                        std::wstring const& theObjectInstanceName)
{
    if (bare())
        return makeHandle<ObjectInstanceHandle>(1);
    ServiceCall call(*this, "registerObjectInstance", Needs::Membership, theClass, theObjectInstanceName);
    call.notSaving();
    call.notRestoring();
    Id cls = definedObjectClass(call, theClass);
    if (call.federate->published.count(cls) == 0)
        throw ObjectClassNotPublished(L"the federate does not publish " + theClass.toString());
    Federation& federation = *call.federation;
    for (auto const& entry : federation.instances)
        if (entry.second.name == theObjectInstanceName)
            throw ObjectInstanceNameInUse(L"an object instance is named " + theObjectInstanceName + L" already");
    auto reserved = federation.reservedNames.find(theObjectInstanceName);
    if (reserved == federation.reservedNames.end() || reserved->second != call.federate->handle)
        throw ObjectInstanceNameNotReserved(L"the federate has not reserved the name " + theObjectInstanceName);
    federation.reservedNames.erase(reserved);
    return registerInstance(call, cls, theObjectInstanceName);
}

void Ambassador::updateAttributeValues(ObjectInstanceHandle theObject, AttributeHandleValueMap const& theAttributeValues,
                                       VariableLengthData const& theUserSuppliedTag)
{
    if (bare())
        return;
    ServiceCall call(*this, "updateAttributeValues", Needs::Membership, theObject, theAttributeValues,
                     theUserSuppliedTag);
    update(call, theObject, theAttributeValues, theUserSuppliedTag, false, 0.0);
}

MessageRetractionHandle Ambassador::updateAttributeValues(ObjectInstanceHandle theObject,
                                                          AttributeHandleValueMap const& theAttributeValues,
                                                          VariableLengthData const& theUserSuppliedTag,
                                                          LogicalTime const& theTime)
{
    if (bare())
        return makeHandle<MessageRetractionHandle>(1);
    ServiceCall call(*this, "updateAttributeValues", Needs::Membership, theObject, theAttributeValues,
                     theUserSuppliedTag, theTime);
    return update(call, theObject, theAttributeValues, theUserSuppliedTag, true, ServiceCall::timeValue(theTime));
}

void Ambassador::sendInteraction(InteractionClassHandle theInteraction,
                                 ParameterHandleValueMap const& theParameterValues,
                                 VariableLengthData const& theUserSuppliedTag)
{
    if (bare())
        return;
    ServiceCall call(*this, "sendInteraction", Needs::Membership, theInteraction, theParameterValues,
                     theUserSuppliedTag);
    send(call, theInteraction, theParameterValues, theUserSuppliedTag, false, 0.0);
}

MessageRetractionHandle Ambassador::sendInteraction(InteractionClassHandle theInteraction,
                                                    ParameterHandleValueMap const& theParameterValues,
                                                    VariableLengthData const& theUserSuppliedTag,
                                                    LogicalTime const& theTime)
{
    if (bare())
        return makeHandle<MessageRetractionHandle>(1);
    ServiceCall call(*this, "sendInteraction", Needs::Membership, theInteraction, theParameterValues,
                     theUserSuppliedTag, theTime);
    return send(call, theInteraction, theParameterValues, theUserSuppliedTag, true, ServiceCall::timeValue(theTime));
}

void Ambassador::deleteObjectInstance(ObjectInstanceHandle theObject, VariableLengthData const& theUserSuppliedTag)
{
    if (bare())
        return;
    ServiceCall call(*this, "deleteObjectInstance", Needs::Membership, theObject, theUserSuppliedTag);
    remove(call, theObject, theUserSuppliedTag, false, 0.0);
}

MessageRetractionHandle Ambassador::deleteObjectInstance(ObjectInstanceHandle theObject,
                                                         VariableLengthData const& theUserSuppliedTag,
                                                         LogicalTime const& theTime)
{
    if (bare())
        return makeHandle<MessageRetractionHandle>(1);
    ServiceCall call(*this, "deleteObjectInstance", Needs::Membership, theObject, theUserSuppliedTag, theTime);
    return remove(call, theObject, theUserSuppliedTag, true, ServiceCall::timeValue(theTime));
}

void Ambassador::localDeleteObjectInstance(ObjectInstanceHandle theObject)
{
    if (bare())
        return;
    ServiceCall call(*this, "localDeleteObjectInstance", Needs::Membership, theObject);
    call.notSaving();
    call.notRestoring();
    Instance& instance = call.knownInstance(theObject);
    Id me = call.federate->handle;
    for (auto const& owner : instance.owner)
        if (owner.second == me)
            throw FederateOwnsAttributes(L"the federate owns attributes of " + theObject.toString());
    for (auto const& waiting : instance.acquiring)
        if (waiting.second.count(me) != 0)
            throw OwnershipAcquisitionPending(L"the federate is acquiring attributes of " + theObject.toString());
    call.federate->known.erase(instance.handle);
}

void Ambassador::requestAttributeValueUpdate(ObjectInstanceHandle theObject, AttributeHandleSet const& theAttributes,
                                             VariableLengthData const& theUserSuppliedTag)
{
    if (bare())
        return;
    ServiceCall call(*this, "requestAttributeValueUpdate", Needs::Membership, theObject, theAttributes,
                     theUserSuppliedTag);
    call.notSaving();
    call.notRestoring();
    Instance& instance = call.knownInstance(theObject);
    call.attributesDefined(call.knownClass(instance), theAttributes);
    requestUpdate(call, instance, theAttributes, theUserSuppliedTag);
}

void Ambassador::requestAttributeValueUpdate(ObjectClassHandle theClass, AttributeHandleSet const& theAttributes,
                                             VariableLengthData const& theUserSuppliedTag)
{
    if (bare())
        return;
    ServiceCall call(*this, "requestAttributeValueUpdate", Needs::Membership, theClass, theAttributes,
                     theUserSuppliedTag);
    Id cls = declaredObjectClass(call, theClass, theAttributes);
    for (auto const& entry : call.federation->instances)
        if (call.s.fom.objects.isA(entry.second.objectClass, cls))
            requestUpdate(call, entry.second, theAttributes, theUserSuppliedTag);
}
}
}
