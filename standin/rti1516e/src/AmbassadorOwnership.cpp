// Ownership management. The registering federate owns every attribute of a
// new instance; attributes move by divestiture and acquisition.
#include "Ambassador.h"

namespace standin1516e
{
namespace detail
{
using namespace rti1516e;

namespace
{
// The common checks: a known instance, attributes of its class.
Instance& ownershipInstance(ServiceCall const& call, ObjectInstanceHandle const& handle,
                            AttributeHandleSet const& attributes)
{
    call.notSaving();
    call.notRestoring();
    Instance& instance = call.knownInstance(handle);
    call.attributesDefined(call.knownClass(instance), attributes);
    return instance;
}

void requireOwned(ServiceCall const& call, Instance const& instance, AttributeHandleSet const& attributes)
{
    for (auto const& attribute : attributes)
        if (ownerOf(instance, idOf(attribute)) != call.federate->handle)
            throw AttributeNotOwned(L"the federate does not own the attribute " + attribute.toString());
}

// The checks before an acquisition: published class and attributes, none owned yet.
void requireAcquirable(ServiceCall const& call, Instance const& instance, AttributeHandleSet const& attributes)
{
    auto published = call.federate->published.find(call.knownClass(instance));
    if (published == call.federate->published.end())
        throw ObjectClassNotPublished(L"the federate does not publish the class of the instance");
    for (auto const& attribute : attributes)
        if (published->second.count(idOf(attribute)) == 0)
            throw AttributeNotPublished(L"the federate does not publish the attribute " + attribute.toString());
    for (auto const& attribute : attributes)
        if (ownerOf(instance, idOf(attribute)) == call.federate->handle)
            throw FederateOwnsAttributes(L"the federate owns the attribute " + attribute.toString() + L" already");
}

// Gives up an attribute: to the first federate waiting to acquire it, which
// is told so, or to nobody.
void release(ServiceCall& call, Instance& instance, std::set<Id> const& attributes)
{
    std::map<Id, std::set<Id>> gained;
    std::map<Id, VariableLengthData> tags;
    for (Id attribute : attributes)
    {
        auto& waiting = instance.acquiring[attribute];
        if (waiting.empty())
        {
            instance.owner[attribute] = -1;
            continue;
        }
        Id acquirer = waiting.begin()->first;
        tags.emplace(acquirer, waiting.begin()->second);
        waiting.erase(waiting.begin());
        instance.owner[attribute] = acquirer;
        gained[acquirer].insert(attribute);
    }
    ObjectInstanceHandle handle = makeHandle<ObjectInstanceHandle>(instance.handle);
    for (auto const& entry : gained)
    {
        AttributeHandleSet secured = handlesOf(entry.second);
        VariableLengthData tag = tags[entry.first];
        post(call.s, call.federation->federates.at(entry.first), [handle, secured, tag](FederateAmbassador& fa) {
            fa.attributeOwnershipAcquisitionNotification(handle, secured, tag);
        });
    }
}

// Takes the unowned attributes at once; returns the ones owned by others.
std::set<Id> acquireUnowned(ServiceCall& call, Instance& instance, AttributeHandleSet const& attributes,
                            VariableLengthData const& tag)
{
    std::set<Id> acquired;
    std::set<Id> owned;
    for (auto const& attribute : attributes)
    {
        Id id = idOf(attribute);
        if (ownerOf(instance, id) < 0)
        {
            instance.owner[id] = call.federate->handle;
            instance.acquiring[id].erase(call.federate->handle);
            acquired.insert(id);
        }
        else
            owned.insert(id);
    }
    if (!acquired.empty())
    {
        ObjectInstanceHandle handle = makeHandle<ObjectInstanceHandle>(instance.handle);
        AttributeHandleSet secured = handlesOf(acquired);
        call.reply([handle, secured, tag](FederateAmbassador& fa) {
            fa.attributeOwnershipAcquisitionNotification(handle, secured, tag);
        });
    }
    return owned;
}
}

void Ambassador::unconditionalAttributeOwnershipDivestiture(ObjectInstanceHandle theObject,
                                                            AttributeHandleSet const& theAttributes)
{
    if (bare())
        return;
    ServiceCall call(*this, "unconditionalAttributeOwnershipDivestiture", Needs::Membership, theObject, theAttributes);
    Instance& instance = ownershipInstance(call, theObject, theAttributes);
    requireOwned(call, instance, theAttributes);
    release(call, instance, idsOf(theAttributes));
}

void Ambassador::attributeOwnershipAcquisition(ObjectInstanceHandle theObject,
                                               AttributeHandleSet const& desiredAttributes,
                                               VariableLengthData const& theUserSuppliedTag)
{
    if (bare())
        return;
    ServiceCall call(*this, "attributeOwnershipAcquisition", Needs::Membership, theObject, desiredAttributes,
                     theUserSuppliedTag);
    Instance& instance = ownershipInstance(call, theObject, desiredAttributes);
    requireAcquirable(call, instance, desiredAttributes);

    std::map<Id, std::set<Id>> byOwner;
    for (Id attribute : acquireUnowned(call, instance, desiredAttributes, theUserSuppliedTag))
    {
        instance.acquiring[attribute][call.federate->handle] = theUserSuppliedTag;
        byOwner[ownerOf(instance, attribute)].insert(attribute);
    }
    ObjectInstanceHandle handle = makeHandle<ObjectInstanceHandle>(instance.handle);
    for (auto const& entry : byOwner)
    {
        AttributeHandleSet candidates = handlesOf(entry.second);
        VariableLengthData tag = theUserSuppliedTag;
        post(call.s, call.federation->federates.at(entry.first), [handle, candidates, tag](FederateAmbassador& fa) {
            fa.requestAttributeOwnershipRelease(handle, candidates, tag);
        });
    }
}

void Ambassador::attributeOwnershipAcquisitionIfAvailable(ObjectInstanceHandle theObject,
                                                          AttributeHandleSet const& desiredAttributes)
{
    if (bare())
        return;
    ServiceCall call(*this, "attributeOwnershipAcquisitionIfAvailable", Needs::Membership, theObject,
                     desiredAttributes);
    Instance& instance = ownershipInstance(call, theObject, desiredAttributes);
    for (auto const& attribute : desiredAttributes)
    {
        auto waiting = instance.acquiring.find(idOf(attribute));
        if (waiting != instance.acquiring.end() && waiting->second.count(call.federate->handle) != 0)
            throw AttributeAlreadyBeingAcquired(L"the federate is acquiring the attribute " + attribute.toString());
    }
    requireAcquirable(call, instance, desiredAttributes);

    std::set<Id> unavailable = acquireUnowned(call, instance, desiredAttributes, VariableLengthData());
    if (!unavailable.empty())
    {
        ObjectInstanceHandle handle = makeHandle<ObjectInstanceHandle>(instance.handle);
        AttributeHandleSet attributes = handlesOf(unavailable);
        call.reply([handle, attributes](FederateAmbassador& fa) { fa.attributeOwnershipUnavailable(handle, attributes); });
    }
}

void Ambassador::attributeOwnershipReleaseDenied(ObjectInstanceHandle theObject, AttributeHandleSet const& theAttributes)
{
    if (bare())
        return;
    ServiceCall call(*this, "attributeOwnershipReleaseDenied", Needs::Membership, theObject, theAttributes);
    Instance& instance = ownershipInstance(call, theObject, theAttributes);
    requireOwned(call, instance, theAttributes);
}

void Ambassador::attributeOwnershipDivestitureIfWanted(ObjectInstanceHandle theObject,
                                                       AttributeHandleSet const& theAttributes,
                                                       AttributeHandleSet& theDivestedAttributes)
{
    if (bare())
        return;
    ServiceCall call(*this, "attributeOwnershipDivestitureIfWanted", Needs::Membership, theObject, theAttributes,
                     theDivestedAttributes);
    Instance& instance = ownershipInstance(call, theObject, theAttributes);
    requireOwned(call, instance, theAttributes);
    std::set<Id> wanted;
    for (Id attribute : idsOf(theAttributes))
    {
        auto waiting = instance.acquiring.find(attribute);
        if (waiting != instance.acquiring.end() && !waiting->second.empty())
            wanted.insert(attribute);
    }
    release(call, instance, wanted);
    theDivestedAttributes = handlesOf(wanted);
}

void Ambassador::cancelAttributeOwnershipAcquisition(ObjectInstanceHandle theObject,
                                                     AttributeHandleSet const& theAttributes)
{
    if (bare())
        return;
    ServiceCall call(*this, "cancelAttributeOwnershipAcquisition", Needs::Membership, theObject, theAttributes);
    Instance& instance = ownershipInstance(call, theObject, theAttributes);
    Id me = call.federate->handle;
    for (auto const& attribute : theAttributes)
    {
        if (ownerOf(instance, idOf(attribute)) == me)
            throw AttributeAlreadyOwned(L"the federate owns the attribute " + attribute.toString() + L" already");
        auto waiting = instance.acquiring.find(idOf(attribute));
        if (waiting == instance.acquiring.end() || waiting->second.count(me) == 0)
            throw AttributeAcquisitionWasNotRequested(L"the federate is not acquiring the attribute " +
                                                      attribute.toString());
    }
    for (auto const& attribute : theAttributes)
        instance.acquiring[idOf(attribute)].erase(me);
    ObjectInstanceHandle handle = makeHandle<ObjectInstanceHandle>(instance.handle);
    AttributeHandleSet cancelled = handlesOf(idsOf(theAttributes));
    call.reply([handle, cancelled](FederateAmbassador& fa) {
        fa.confirmAttributeOwnershipAcquisitionCancellation(handle, cancelled);
    });
}

void Ambassador::queryAttributeOwnership(ObjectInstanceHandle theObject, AttributeHandle theAttribute)
{
    if (bare())
        return;
    ServiceCall call(*this, "queryAttributeOwnership", Needs::Membership, theObject, theAttribute);
    Instance& instance = ownershipInstance(call, theObject, {theAttribute});
    ObjectInstanceHandle handle = makeHandle<ObjectInstanceHandle>(instance.handle);
    AttributeHandle attribute = makeHandle<AttributeHandle>(idOf(theAttribute));
    Id owner = ownerOf(instance, idOf(theAttribute));
    if (owner >= 0)
        call.reply([handle, attribute, owner](FederateAmbassador& fa) {
            fa.informAttributeOwnership(handle, attribute, makeHandle<FederateHandle>(owner));
        });
    else
        call.reply([handle, attribute](FederateAmbassador& fa) { fa.attributeIsNotOwned(handle, attribute); });
}

bool Ambassador::isAttributeOwnedByFederate(ObjectInstanceHandle theObject, AttributeHandle theAttribute)
{
    if (bare())
        return true;
    ServiceCall call(*this, "isAttributeOwnedByFederate", Needs::Membership, theObject, theAttribute);
    Instance& instance = ownershipInstance(call, theObject, {theAttribute});
    return ownerOf(instance, idOf(theAttribute)) == call.federate->handle;
}
}
}
