/*
 * Adapts model callbacks to the federate ambassador given at connect. Each method converts model
 * ids, byte tags, model enums and double times into RTI handles, data, RTI enums and Float64Time,
 * then calls the federate ambassador's method of the same name. Reflections, interactions and
 * removals choose among three overloads using the delivery's timed flag and sent order.
 * Reflections and interactions are always reported with RELIABLE transport.
 */
#include "Callbacks.h"

#include "Convert.h"
#include "Time.h"

namespace standin1516e
{
namespace detail
{
using namespace rti1516e;
using standin::model::Order;

void Callbacks::synchronizationPointRegistrationSucceeded(std::wstring const& label)
{
    federateAmbassador.synchronizationPointRegistrationSucceeded(label);
}

void Callbacks::synchronizationPointRegistrationFailed(std::wstring const& label,
                                                       standin::model::SynchronizationFailure reason)
{
    // The model's failure reason is mapped to the RTI enum.
    federateAmbassador.synchronizationPointRegistrationFailed(label, synchronizationFailureOf(reason));
}

void Callbacks::announceSynchronizationPoint(std::wstring const& label, Bytes const& tag)
{
    federateAmbassador.announceSynchronizationPoint(label, dataOf(tag));
}

void Callbacks::federationSynchronized(std::wstring const& label, IdSet const& failedFederates)
{
    // Failed federate ids become a FederateHandleSet. An empty set means no federate failed to
    // synchronise.
    federateAmbassador.federationSynchronized(label, handlesOf<FederateHandle>(failedFederates));
}

void Callbacks::initiateFederateSave(std::wstring const& label)
{
    federateAmbassador.initiateFederateSave(label);
}

// The timed overload wraps the model's double in a Float64Time.
void Callbacks::initiateFederateSave(std::wstring const& label, double time)
{
    federateAmbassador.initiateFederateSave(label, Float64Time(time));
}

void Callbacks::federationSaved()
{
    federateAmbassador.federationSaved();
}

void Callbacks::federationNotSaved(standin::model::SaveFailure reason)
{
    // The model's save failure is mapped by saveFailureOf.
    federateAmbassador.federationNotSaved(saveFailureOf(reason));
}

void Callbacks::federationSaveStatusResponse(std::vector<standin::model::FederateSaveStatus> const& statuses)
{
    // Pairs are built in the order the model listed the statuses.
    FederateHandleSaveStatusPairVector converted;
    for (auto const& entry : statuses)
        converted.emplace_back(handleOf<FederateHandle>(entry.federate), saveStatusOf(entry.status));
    federateAmbassador.federationSaveStatusResponse(converted);
}

void Callbacks::requestFederationRestoreSucceeded(std::wstring const& label)
{
    federateAmbassador.requestFederationRestoreSucceeded(label);
}

void Callbacks::requestFederationRestoreFailed(std::wstring const& label)
{
    federateAmbassador.requestFederationRestoreFailed(label);
}

void Callbacks::federationRestoreBegun()
{
    federateAmbassador.federationRestoreBegun();
}

void Callbacks::initiateFederateRestore(std::wstring const& label, std::wstring const& federateName, Id federate)
{
    // The model's federate id becomes a FederateHandle alongside the label and name.
    federateAmbassador.initiateFederateRestore(label, federateName, handleOf<FederateHandle>(federate));
}

void Callbacks::federationRestored()
{
    federateAmbassador.federationRestored();
}

void Callbacks::federationNotRestored(standin::model::RestoreFailure reason)
{
    // The model's restore failure is mapped by restoreFailureOf.
    federateAmbassador.federationNotRestored(restoreFailureOf(reason));
}

void Callbacks::federationRestoreStatusResponse(std::vector<standin::model::FederateRestoreStatus> const& statuses)
{
    // Each entry keeps both the pre-restore and post-restore federate ids as handles, plus its
    // status.
    FederateRestoreStatusVector converted;
    for (auto const& entry : statuses)
        converted.emplace_back(handleOf<FederateHandle>(entry.preRestore), handleOf<FederateHandle>(entry.postRestore),
                               restoreStatusOf(entry.status));
    federateAmbassador.federationRestoreStatusResponse(converted);
}

void Callbacks::objectInstanceNameReservationSucceeded(std::wstring const& name)
{
    federateAmbassador.objectInstanceNameReservationSucceeded(name);
}

void Callbacks::objectInstanceNameReservationFailed(std::wstring const& name)
{
    federateAmbassador.objectInstanceNameReservationFailed(name);
}

void Callbacks::discoverObjectInstance(Id instance, Id objectClass, std::wstring const& name, Id producer)
{
    // The producing federate's id is passed as a FederateHandle.
    federateAmbassador.discoverObjectInstance(handleOf<ObjectInstanceHandle>(instance),
                                              handleOf<ObjectClassHandle>(objectClass), name,
                                              handleOf<FederateHandle>(producer));
}

// Messages without a time use the overloads without time; messages sent in
// timestamp order the overloads with a retraction handle; other timed
// messages the overloads with a time but no retraction handle.
void Callbacks::reflectAttributeValues(Id instance, Values const& values, Bytes const& tag, Delivery const& delivery)
{
    ObjectInstanceHandle handle = handleOf<ObjectInstanceHandle>(instance);
    AttributeHandleValueMap attributes = handleValuesOf<AttributeHandle>(values);
    // The producer's federate handle travels in the supplemental info on all three paths.
    SupplementalReflectInfo info(handleOf<FederateHandle>(delivery.producer));
    // For example, a timed delivery sent with Order::Receive takes the last branch. It arrives as
    // RECEIVE with its time and received order, but no retraction handle. An untimed delivery
    // reports its own sent order.
    if (!delivery.timed)
        federateAmbassador.reflectAttributeValues(handle, attributes, dataOf(tag), orderTypeOf(delivery.sent), RELIABLE,
                                                  info);
    else if (delivery.sent == Order::Timestamp)
        federateAmbassador.reflectAttributeValues(handle, attributes, dataOf(tag), TIMESTAMP, RELIABLE,
                                                  Float64Time(delivery.time), orderTypeOf(delivery.received),
                                                  handleOf<MessageRetractionHandle>(delivery.retraction), info);
    else
        federateAmbassador.reflectAttributeValues(handle, attributes, dataOf(tag), RECEIVE, RELIABLE,
                                                  Float64Time(delivery.time), orderTypeOf(delivery.received), info);
}

void Callbacks::receiveInteraction(Id interactionClass, Values const& values, Bytes const& tag,
                                   Delivery const& delivery)
{
    InteractionClassHandle handle = handleOf<InteractionClassHandle>(interactionClass);
    ParameterHandleValueMap parameters = handleValuesOf<ParameterHandle>(values);
    // Same producer info as reflections, in the receive form.
    SupplementalReceiveInfo info(handleOf<FederateHandle>(delivery.producer));
    // Branches on the same conditions as reflectAttributeValues.
    if (!delivery.timed)
        federateAmbassador.receiveInteraction(handle, parameters, dataOf(tag), orderTypeOf(delivery.sent), RELIABLE,
                                              info);
    else if (delivery.sent == Order::Timestamp)
        federateAmbassador.receiveInteraction(handle, parameters, dataOf(tag), TIMESTAMP, RELIABLE,
                                              Float64Time(delivery.time), orderTypeOf(delivery.received),
                                              handleOf<MessageRetractionHandle>(delivery.retraction), info);
    else
        federateAmbassador.receiveInteraction(handle, parameters, dataOf(tag), RECEIVE, RELIABLE,
                                              Float64Time(delivery.time), orderTypeOf(delivery.received), info);
}

void Callbacks::removeObjectInstance(Id instance, Bytes const& tag, Delivery const& delivery)
{
    ObjectInstanceHandle handle = handleOf<ObjectInstanceHandle>(instance);
    // Removals carry no transport argument, only tag, order and time.
    SupplementalRemoveInfo info(handleOf<FederateHandle>(delivery.producer));
    // The same three-way choice as reflections.
    if (!delivery.timed)
        federateAmbassador.removeObjectInstance(handle, dataOf(tag), orderTypeOf(delivery.sent), info);
    else if (delivery.sent == Order::Timestamp)
        federateAmbassador.removeObjectInstance(handle, dataOf(tag), TIMESTAMP, Float64Time(delivery.time),
                                                orderTypeOf(delivery.received),
                                                handleOf<MessageRetractionHandle>(delivery.retraction), info);
    else
        federateAmbassador.removeObjectInstance(handle, dataOf(tag), RECEIVE, Float64Time(delivery.time),
                                                orderTypeOf(delivery.received), info);
}

void Callbacks::provideAttributeValueUpdate(Id instance, IdSet const& attributes, Bytes const& tag)
{
    // The instance and attribute ids are converted to handles, and the tag to data.
    federateAmbassador.provideAttributeValueUpdate(handleOf<ObjectInstanceHandle>(instance),
                                                   handlesOf<AttributeHandle>(attributes), dataOf(tag));
}

void Callbacks::requestAttributeOwnershipRelease(Id instance, IdSet const& attributes, Bytes const& tag)
{
    federateAmbassador.requestAttributeOwnershipRelease(handleOf<ObjectInstanceHandle>(instance),
                                                        handlesOf<AttributeHandle>(attributes), dataOf(tag));
}

void Callbacks::attributeOwnershipAcquisitionNotification(Id instance, IdSet const& attributes, Bytes const& tag)
{
    federateAmbassador.attributeOwnershipAcquisitionNotification(handleOf<ObjectInstanceHandle>(instance),
                                                                 handlesOf<AttributeHandle>(attributes), dataOf(tag));
}

void Callbacks::attributeOwnershipUnavailable(Id instance, IdSet const& attributes)
{
    // Carries no tag, so only the handles are converted.
    federateAmbassador.attributeOwnershipUnavailable(handleOf<ObjectInstanceHandle>(instance),
                                                     handlesOf<AttributeHandle>(attributes));
}

void Callbacks::confirmAttributeOwnershipAcquisitionCancellation(Id instance, IdSet const& attributes)
{
    federateAmbassador.confirmAttributeOwnershipAcquisitionCancellation(handleOf<ObjectInstanceHandle>(instance),
                                                                        handlesOf<AttributeHandle>(attributes));
}

void Callbacks::informAttributeOwnership(Id instance, Id attribute, Id owner)
{
    // Converts a single attribute and its owning federate, not a set.
    federateAmbassador.informAttributeOwnership(handleOf<ObjectInstanceHandle>(instance),
                                                handleOf<AttributeHandle>(attribute), handleOf<FederateHandle>(owner));
}

void Callbacks::attributeIsNotOwned(Id instance, Id attribute)
{
    // Converts a single attribute with no owner.
    federateAmbassador.attributeIsNotOwned(handleOf<ObjectInstanceHandle>(instance),
                                           handleOf<AttributeHandle>(attribute));
}

void Callbacks::timeRegulationEnabled(double time)
{
    // Every time callback is wrapped in Float64Time, whatever kind evokeMultipleCallbacks chose.
    federateAmbassador.timeRegulationEnabled(Float64Time(time));
}

void Callbacks::timeConstrainedEnabled(double time)
{
    federateAmbassador.timeConstrainedEnabled(Float64Time(time));
}

void Callbacks::timeAdvanceGrant(double time)
{
    // The granted double time is wrapped in Float64Time, like the other time callbacks.
    federateAmbassador.timeAdvanceGrant(Float64Time(time));
}
}
}
