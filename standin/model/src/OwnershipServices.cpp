// Ownership management. The registering federate owns every attribute of a
// new instance; attributes move by divestiture and acquisition.
#include <model/Services.h>

#include "Model.h"

namespace standin
{
namespace model STANDIN_HIDDEN
{
namespace
{
// The common checks: a known instance, attributes of its class.
Instance& ownershipInstance(ServiceCall const& call, Id handle, IdSet const& attributes)
{
    // notSaving and notRestoring read call.federation, so these services must run on a call built
    // with membership; saving and restoring are checked before the handle, so a call during a save
    // is refused as SaveInProgress even if its instance is unknown.
    call.notSaving();
    call.notRestoring();
    Instance& instance = call.knownInstance(handle);
    call.attributesDefined(call.knownClass(instance), attributes);
    return instance;
}

// Refuses on the first attribute whose owner is not the caller, and that includes unowned
// attributes, whose owner is negative.
void requireOwned(ServiceCall const& call, Instance const& instance, IdSet const& attributes)
{
    for (Id attribute : attributes)
        if (ownerOf(instance, attribute) != call.federate->handle)
            refuseAttributeNotOwned(call.s, attribute, instance);
}

// The checks before an acquisition: published class and attributes, none owned yet.
void requireAcquirable(ServiceCall const& call, Instance const& instance, IdSet const& attributes)
{
    // The class must have an entry in the caller's published map, and that entry's attribute set
    // is what the next loop checks.
    auto published = call.federate->published.find(call.knownClass(instance));
    if (published == call.federate->published.end())
        refuseObjectClassNotPublished(call.s, call.knownClass(instance));
    for (Id attribute : attributes)
        if (published->second.count(attribute) == 0)
            refuse("AttributeNotPublished", L"the federate does not publish the attribute " +
                                                 attributeText(call.s, attribute) + L" of the object class " +
                                                 objectClassText(call.s, published->first));
    // Runs only after every attribute has proved published, so an unpublished attribute is
    // reported before one the caller already owns.
    for (Id attribute : attributes)
        if (ownerOf(instance, attribute) == call.federate->handle)
            refuse("FederateOwnsAttributes", L"the federate owns the attribute " + attributeText(call.s, attribute) +
                                                  L" of the object instance " + instanceText(instance) + L" already");
}

// Gives up attributes: each to the first federate waiting to acquire it,
// which is told so, or to nobody.
void release(ServiceCall& call, Instance& instance, IdSet const& attributes)
{
    // Groups the released attributes by their new owner, so each acquirer gets one notification
    // covering everything it won here.
    std::map<Id, IdSet> gained;
    // emplace does not replace an existing entry, so an acquirer that wins several attributes
    // keeps the tag from the first one and gets that tag with its whole notification.
    std::map<Id, Bytes> tags;
    for (Id attribute : attributes)
    {
        auto& waiting = instance.acquiring[attribute];
        if (waiting.empty())
        {
            // -1 marks the attribute as unowned; ownerOf treats any negative owner that way.
            instance.owner[attribute] = -1;
            continue;
        }
        // The first waiting entry wins and is removed from the queue; the others keep waiting,
        // with their tags, for a later release.
        Id acquirer = waiting.begin()->first;
        tags.emplace(acquirer, waiting.begin()->second);
        waiting.erase(waiting.begin());
        instance.owner[attribute] = acquirer;
        gained[acquirer].insert(attribute);
    }
    // Copied out so the posted callbacks capture plain values rather than a reference into the
    // instance.
    Id handle = instance.handle;
    for (auto const& entry : gained)
    {
        IdSet secured = entry.second;
        Bytes tag = tags[entry.first];
        // The acquirers are notified by post to their own federate, not by reply, because the
        // caller is the one giving the attributes up.
        post(call.s, call.federation->federates.at(entry.first), [handle, secured, tag](Listener& listener) {
            listener.attributeOwnershipAcquisitionNotification(handle, secured, tag);
        });
    }
}

// Takes the unowned attributes at once; returns the ones owned by others.
IdSet acquireUnowned(ServiceCall& call, Instance& instance, IdSet const& attributes, Bytes const& tag)
{
    IdSet acquired;
    IdSet owned;
    for (Id attribute : attributes)
    {
        // Example: with attributes {a, b}, a unowned and b held by federate 7, a passes to the
        // caller here and b goes back in the returned set.
        if (ownerOf(instance, attribute) < 0)
        {
            instance.owner[attribute] = call.federate->handle;
            // Drops any earlier waiting entry of the caller for an attribute it now owns, so a
            // later release of that attribute does not pick the caller.
            instance.acquiring[attribute].erase(call.federate->handle);
            acquired.insert(attribute);
        }
        else
            owned.insert(attribute);
    }
    // The caller is told through its own reply only when something was taken; the returned set is
    // left for the caller of this function to report.
    if (!acquired.empty())
    {
        Id handle = instance.handle;
        call.reply([handle, acquired, tag](Listener& listener) {
            listener.attributeOwnershipAcquisitionNotification(handle, acquired, tag);
        });
    }
    return owned;
}
}

void unconditionalAttributeOwnershipDivestiture(ServiceCall& call, Id handle, IdSet const& attributes)
{
    Instance& instance = ownershipInstance(call, handle, attributes);
    requireOwned(call, instance, attributes);
    release(call, instance, attributes);
}

void attributeOwnershipAcquisition(ServiceCall& call, Id handle, IdSet const& attributes, Bytes const& tag)
{
    Instance& instance = ownershipInstance(call, handle, attributes);
    requireAcquirable(call, instance, attributes);

    std::map<Id, IdSet> byOwner;
    // For each attribute held by another federate, the caller is queued with this tag; this
    // replaces the tag of an earlier request by the same federate.
    for (Id attribute : acquireUnowned(call, instance, attributes, tag))
    {
        instance.acquiring[attribute][call.federate->handle] = tag;
        // requireAcquirable refused attributes the caller owns, so each owner here is another
        // federate; grouping by owner gives each owner one release request.
        byOwner[ownerOf(instance, attribute)].insert(attribute);
    }
    Id instanceHandle = instance.handle;
    for (auto const& entry : byOwner)
    {
        IdSet candidates = entry.second;
        // Owners are only asked; the attributes move when an owner divests and release hands them
        // to the first waiting federate.
        post(call.s, call.federation->federates.at(entry.first), [instanceHandle, candidates, tag](Listener& listener) {
            listener.requestAttributeOwnershipRelease(instanceHandle, candidates, tag);
        });
    }
}

void attributeOwnershipAcquisitionIfAvailable(ServiceCall& call, Id handle, IdSet const& attributes)
{
    Instance& instance = ownershipInstance(call, handle, attributes);
    // A pending acquisition by the caller of any listed attribute refuses the whole call, and this
    // check runs before the publication checks, so it is the refusal reported first.
    for (Id attribute : attributes)
    {
        auto waiting = instance.acquiring.find(attribute);
        if (waiting != instance.acquiring.end() && waiting->second.count(call.federate->handle) != 0)
            refuse("AttributeAlreadyBeingAcquired",
                   L"the federate is acquiring the attribute " + attributeText(call.s, attribute) +
                       L" of the object instance " + instanceText(instance));
    }
    requireAcquirable(call, instance, attributes);

    // The immediate notification carries an empty tag; attributes held by others are reported
    // unavailable, and the caller is not queued for them.
    IdSet unavailable = acquireUnowned(call, instance, attributes, Bytes());
    if (!unavailable.empty())
    {
        Id instanceHandle = instance.handle;
        call.reply([instanceHandle, unavailable](Listener& listener) {
            listener.attributeOwnershipUnavailable(instanceHandle, unavailable);
        });
    }
}

void attributeOwnershipReleaseDenied(ServiceCall& call, Id handle, IdSet const& attributes)
{
    Instance& instance = ownershipInstance(call, handle, attributes);
    // Only validates ownership; the waiting entries are left as they are, so the acquirers stay
    // queued.
    requireOwned(call, instance, attributes);
}

IdSet attributeOwnershipDivestitureIfWanted(ServiceCall& call, Id handle, IdSet const& attributes)
{
    Instance& instance = ownershipInstance(call, handle, attributes);
    requireOwned(call, instance, attributes);
    // Only attributes with at least one waiting federate are released; the rest stay with the
    // caller, and the returned set tells it which ones it gave up.
    IdSet wanted;
    for (Id attribute : attributes)
    {
        auto waiting = instance.acquiring.find(attribute);
        if (waiting != instance.acquiring.end() && !waiting->second.empty())
            wanted.insert(attribute);
    }
    release(call, instance, wanted);
    return wanted;
}

void cancelAttributeOwnershipAcquisition(ServiceCall& call, Id handle, IdSet const& attributes)
{
    Instance& instance = ownershipInstance(call, handle, attributes);
    Id me = call.federate->handle;
    // Every attribute is checked before any entry is erased, so a refused call leaves the caller
    // still waiting on all of them.
    for (Id attribute : attributes)
    {
        if (ownerOf(instance, attribute) == me)
            refuse("AttributeAlreadyOwned", L"the federate owns the attribute " + attributeText(call.s, attribute) +
                                                 L" of the object instance " + instanceText(instance) + L" already");
        auto waiting = instance.acquiring.find(attribute);
        if (waiting == instance.acquiring.end() || waiting->second.count(me) == 0)
            refuse("AttributeAcquisitionWasNotRequested",
                   L"the federate is not acquiring the attribute " + attributeText(call.s, attribute) +
                       L" of the object instance " + instanceText(instance));
    }
    for (Id attribute : attributes)
        instance.acquiring[attribute].erase(me);
    Id instanceHandle = instance.handle;
    // The confirmation echoes the whole requested set, which the checks above showed the caller
    // was waiting for.
    call.reply([instanceHandle, attributes](Listener& listener) {
        listener.confirmAttributeOwnershipAcquisitionCancellation(instanceHandle, attributes);
    });
}

void queryAttributeOwnership(ServiceCall& call, Id handle, Id attribute)
{
    // The single attribute is wrapped in a set so the common checks can be reused.
    Instance& instance = ownershipInstance(call, handle, {attribute});
    Id instanceHandle = instance.handle;
    Id owner = ownerOf(instance, attribute);
    // A nonnegative owner is a federate handle and is reported; a negative one means nobody holds
    // the attribute.
    if (owner >= 0)
        call.reply([instanceHandle, attribute, owner](Listener& listener) {
            listener.informAttributeOwnership(instanceHandle, attribute, owner);
        });
    else
        call.reply([instanceHandle, attribute](Listener& listener) {
            listener.attributeIsNotOwned(instanceHandle, attribute);
        });
}

bool isAttributeOwnedByFederate(ServiceCall& call, Id handle, Id attribute)
{
    Instance& instance = ownershipInstance(call, handle, {attribute});
    // Answers with a value instead of a callback, and gives false both when another federate owns
    // the attribute and when nobody does.
    return ownerOf(instance, attribute) == call.federate->handle;
}
}
}
