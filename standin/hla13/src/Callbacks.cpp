// The model's callbacks in this interface's overloads: names and labels as
// C strings, tags as the text of their bytes, handles as plain numbers,
// values in value-pair sets with the context of a received set, times made
// by the time library. Sets and times live for the one callback.
#include "Layer.h"

#include <standin13/Control.h>

namespace standin13
{
namespace layer
{
namespace model = standin::model;
using model::Order;

namespace
{
// Adapts the model's callbacks to an HLA 1.3 federate ambassador: each Callbacks method converts
// its arguments and calls the matching federateAmbassador overload. It drops what that overload
// has no room for, such as failure reasons, synchronized sets, save times and restore texts. Sets
// come from the detail factories and are held by unique_ptr or as temporaries, so they are freed
// when the callback returns, even when the ambassador throws. Timed deliveries take the timed
// overloads only when makeTime yields a time. Several model callbacks have empty bodies and
// deliver nothing.
std::unique_ptr<RTI::AttributeHandleSet> attributeSet(const IdSet& attributes)
{
    std::unique_ptr<RTI::AttributeHandleSet> set(
        detail::newAttributeHandleSet(static_cast<RTI::ULong>(attributes.size())));
    for (Id attribute : attributes)
        set->add(handleOf(attribute));
    return set;
}

// Copies each value's bytes with their size, then marks the whole set once. Timestamp order
// applies when the delivery was received in timestamp order, receive order otherwise, and
// transport is always reliable.
template <class Set>
void addValues(Set& set, const Values& values, const Callbacks::Delivery& delivery)
{
    for (const auto& entry : values)
        set.add(handleOf(entry.first), reinterpret_cast<const char*>(entry.second.data()),
                static_cast<RTI::ULong>(entry.second.size()));
    setReceivedContext(set, delivery.received == Order::Timestamp ? TimestampOrder : ReceiveOrder,
                       ReliableTransport);
}

// A message sent in timestamp order carries its retraction; others none (0).
RTI::EventRetractionHandle retractionOf(const Callbacks::Delivery& delivery)
{
    // Example: retraction 7 from producer 2 gives {7, 2}; a delivery with retraction -1 and
    // producer -1 gives {0, 0}.
    RTI::EventRetractionHandle handle;
    handle.theSerialNumber = delivery.retraction >= 0 ? handleOf(delivery.retraction) : 0;
    handle.sendingFederate = delivery.producer >= 0 ? handleOf(delivery.producer) : 0;
    return handle;
}
}

void Callbacks::synchronizationPointRegistrationSucceeded(std::wstring const& label)
{
    federateAmbassador.synchronizationPointRegistrationSucceeded(narrow(label).c_str());
}

void Callbacks::synchronizationPointRegistrationFailed(std::wstring const& label, model::SynchronizationFailure)
{
    // The model's failure reason has no place in this overload and is dropped.
    federateAmbassador.synchronizationPointRegistrationFailed(narrow(label).c_str());
}

void Callbacks::announceSynchronizationPoint(std::wstring const& label, Bytes const& tag)
{
    federateAmbassador.announceSynchronizationPoint(narrow(label).c_str(), tagText(tag).c_str());
}

void Callbacks::federationSynchronized(std::wstring const& label, IdSet const&)
{
    // The set of synchronized federates is dropped.
    federateAmbassador.federationSynchronized(narrow(label).c_str());
}

void Callbacks::initiateFederateSave(std::wstring const& label)
{
    federateAmbassador.initiateFederateSave(narrow(label).c_str());
}

void Callbacks::initiateFederateSave(std::wstring const& label, double)
{
    // The save time is dropped: both overloads call the untimed initiateFederateSave.
    federateAmbassador.initiateFederateSave(narrow(label).c_str());
}

void Callbacks::federationSaved()
{
    federateAmbassador.federationSaved();
}

void Callbacks::federationNotSaved(model::SaveFailure)
{
    federateAmbassador.federationNotSaved();
}

// Does nothing: save status responses are not delivered.
void Callbacks::federationSaveStatusResponse(std::vector<model::FederateSaveStatus> const&) {}

void Callbacks::requestFederationRestoreSucceeded(std::wstring const& label)
{
    federateAmbassador.requestFederationRestoreSucceeded(narrow(label).c_str());
}

void Callbacks::requestFederationRestoreFailed(std::wstring const& label)
{
    // The reason text is fixed, whatever caused the failure.
    federateAmbassador.requestFederationRestoreFailed(narrow(label).c_str(), "no save of that label");
}

void Callbacks::federationRestoreBegun()
{
    federateAmbassador.federationRestoreBegun();
}

void Callbacks::initiateFederateRestore(std::wstring const& label, std::wstring const&, Id federate)
{
    // The second text is dropped; only the label and the federate's handle are delivered.
    federateAmbassador.initiateFederateRestore(narrow(label).c_str(), handleOf(federate));
}

void Callbacks::federationRestored()
{
    federateAmbassador.federationRestored();
}

void Callbacks::federationNotRestored(model::RestoreFailure)
{
    federateAmbassador.federationNotRestored();
}

void Callbacks::federationRestoreStatusResponse(std::vector<model::FederateRestoreStatus> const&) {}

// Reservation outcomes are not delivered; both reservation callbacks are empty.
void Callbacks::objectInstanceNameReservationSucceeded(std::wstring const&) {}

void Callbacks::objectInstanceNameReservationFailed(std::wstring const&) {}

void Callbacks::discoverObjectInstance(Id instance, Id objectClass, std::wstring const& name, Id)
{
    federateAmbassador.discoverObjectInstance(handleOf(instance), handleOf(objectClass), narrow(name).c_str());
}

// Timed messages take the overloads with a time and a retraction handle
// (when no time library is loaded, the ones without); the others the
// overloads without.
void Callbacks::reflectAttributeValues(Id instance, Values const& values, Bytes const& tag, Delivery const& delivery)
{
    // The set and the time are freed when the method returns, even if the ambassador throws. The
    // temporary from tagText lives to the end of the call statement, so its c_str stays valid
    // throughout the call.
    std::unique_ptr<RTI::AttributeHandleValuePairSet> set(
        detail::newAttributeValueSet(static_cast<RTI::ULong>(values.size())));
    addValues(*set, values, delivery);
    std::unique_ptr<RTI::FedTime> time = delivery.timed ? makeTime(delivery.time) : nullptr;
    if (time)
        federateAmbassador.reflectAttributeValues(handleOf(instance), *set, *time, tagText(tag).c_str(),
                                                  retractionOf(delivery));
    else
        federateAmbassador.reflectAttributeValues(handleOf(instance), *set, tagText(tag).c_str());
}

void Callbacks::receiveInteraction(Id interactionClass, Values const& values, Bytes const& tag,
                                   Delivery const& delivery)
{
    std::unique_ptr<RTI::ParameterHandleValuePairSet> set(
        detail::newParameterValueSet(static_cast<RTI::ULong>(values.size())));
    addValues(*set, values, delivery);
    std::unique_ptr<RTI::FedTime> time = delivery.timed ? makeTime(delivery.time) : nullptr;
    if (time)
        federateAmbassador.receiveInteraction(handleOf(interactionClass), *set, *time, tagText(tag).c_str(),
                                              retractionOf(delivery));
    else
        federateAmbassador.receiveInteraction(handleOf(interactionClass), *set, tagText(tag).c_str());
}

void Callbacks::removeObjectInstance(Id instance, Bytes const& tag, Delivery const& delivery)
{
    // No value set here: whether a time was made alone decides the overload.
    std::unique_ptr<RTI::FedTime> time = delivery.timed ? makeTime(delivery.time) : nullptr;
    if (time)
        federateAmbassador.removeObjectInstance(handleOf(instance), *time, tagText(tag).c_str(),
                                                retractionOf(delivery));
    else
        federateAmbassador.removeObjectInstance(handleOf(instance), tagText(tag).c_str());
}

void Callbacks::provideAttributeValueUpdate(Id instance, IdSet const& attributes, Bytes const&)
{
    // The set from attributeSet is a temporary that lives only until this statement ends.
    federateAmbassador.provideAttributeValueUpdate(handleOf(instance), *attributeSet(attributes));
}

void Callbacks::requestAttributeOwnershipRelease(Id instance, IdSet const& attributes, Bytes const& tag)
{
    federateAmbassador.requestAttributeOwnershipRelease(handleOf(instance), *attributeSet(attributes),
                                                        tagText(tag).c_str());
}

void Callbacks::attributeOwnershipAcquisitionNotification(Id instance, IdSet const& attributes, Bytes const&)
{
    federateAmbassador.attributeOwnershipAcquisitionNotification(handleOf(instance), *attributeSet(attributes));
}

void Callbacks::attributeOwnershipUnavailable(Id instance, IdSet const& attributes)
{
    federateAmbassador.attributeOwnershipUnavailable(handleOf(instance), *attributeSet(attributes));
}

void Callbacks::confirmAttributeOwnershipAcquisitionCancellation(Id instance, IdSet const& attributes)
{
    federateAmbassador.confirmAttributeOwnershipAcquisitionCancellation(handleOf(instance),
                                                                        *attributeSet(attributes));
}

void Callbacks::informAttributeOwnership(Id instance, Id attribute, Id owner)
{
    federateAmbassador.informAttributeOwnership(handleOf(instance), handleOf(attribute), handleOf(owner));
}

void Callbacks::attributeIsNotOwned(Id instance, Id attribute)
{
    federateAmbassador.attributeIsNotOwned(handleOf(instance), handleOf(attribute));
}

// Without a time library there is no time to give: these are dropped.
void Callbacks::timeRegulationEnabled(double time)
{
    if (std::unique_ptr<RTI::FedTime> granted = makeTime(time))
        federateAmbassador.timeRegulationEnabled(*granted);
}

void Callbacks::timeConstrainedEnabled(double time)
{
    if (std::unique_ptr<RTI::FedTime> granted = makeTime(time))
        federateAmbassador.timeConstrainedEnabled(*granted);
}

void Callbacks::timeAdvanceGrant(double time)
{
    if (std::unique_ptr<RTI::FedTime> granted = makeTime(time))
        federateAmbassador.timeAdvanceGrant(*granted);
}

void Callbacks::touch()
{
    // Calls turnInteractionsOff with handle 1 and swallows anything the ambassador throws, so
    // touch never lets an exception out.
    try
    {
        federateAmbassador.turnInteractionsOff(1);
    }
    catch (...)
    {
    }
}
}
}
