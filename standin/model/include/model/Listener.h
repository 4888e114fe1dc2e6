// The callbacks that the federation model generates, in its neutral terms.
// Each generation's layer implements Listener on top of its own federate
// ambassador, choosing the overload and converting handles, values and
// times as its interface wants them.
#pragma once

#include <model/Types.h>

#include <functional>
#include <string>
#include <vector>

namespace standin
{
namespace model STANDIN_HIDDEN
{
class Listener
{
public:
    virtual ~Listener() = default;

    // A call that the federate ignores, which the RTI may make while it holds
    // the federate ambassador (see setReleaseChecks): each layer's
    // turnInteractionsOff.
    virtual void touch() {}

    // Federation management
    virtual void synchronizationPointRegistrationSucceeded(std::wstring const& label) = 0;
    virtual void synchronizationPointRegistrationFailed(std::wstring const& label,
                                                        SynchronizationFailure reason) = 0;
    virtual void announceSynchronizationPoint(std::wstring const& label, Bytes const& tag) = 0;
    virtual void federationSynchronized(std::wstring const& label, IdSet const& failedFederates) = 0;
    virtual void initiateFederateSave(std::wstring const& label) = 0;
    virtual void initiateFederateSave(std::wstring const& label, double time) = 0;
    virtual void federationSaved() = 0;
    virtual void federationNotSaved(SaveFailure reason) = 0;
    virtual void federationSaveStatusResponse(std::vector<FederateSaveStatus> const& statuses) = 0;
    virtual void requestFederationRestoreSucceeded(std::wstring const& label) = 0;
    virtual void requestFederationRestoreFailed(std::wstring const& label) = 0;
    virtual void federationRestoreBegun() = 0;
    virtual void initiateFederateRestore(std::wstring const& label, std::wstring const& federateName,
                                         Id federate) = 0;
    virtual void federationRestored() = 0;
    virtual void federationNotRestored(RestoreFailure reason) = 0;
    virtual void federationRestoreStatusResponse(std::vector<FederateRestoreStatus> const& statuses) = 0;

    // Object management
    virtual void objectInstanceNameReservationSucceeded(std::wstring const& name) = 0;
    virtual void objectInstanceNameReservationFailed(std::wstring const& name) = 0;
    virtual void discoverObjectInstance(Id instance, Id objectClass, std::wstring const& name, Id producer) = 0;
    virtual void reflectAttributeValues(Id instance, Values const& values, Bytes const& tag,
                                        Delivery const& delivery) = 0;
    virtual void receiveInteraction(Id interactionClass, Values const& values, Bytes const& tag,
                                    Delivery const& delivery) = 0;
    virtual void removeObjectInstance(Id instance, Bytes const& tag, Delivery const& delivery) = 0;
    virtual void provideAttributeValueUpdate(Id instance, IdSet const& attributes, Bytes const& tag) = 0;

    // Ownership management
    virtual void requestAttributeOwnershipRelease(Id instance, IdSet const& attributes, Bytes const& tag) = 0;
    virtual void attributeOwnershipAcquisitionNotification(Id instance, IdSet const& attributes,
                                                           Bytes const& tag) = 0;
    virtual void attributeOwnershipUnavailable(Id instance, IdSet const& attributes) = 0;
    virtual void confirmAttributeOwnershipAcquisitionCancellation(Id instance, IdSet const& attributes) = 0;
    virtual void informAttributeOwnership(Id instance, Id attribute, Id owner) = 0;
    virtual void attributeIsNotOwned(Id instance, Id attribute) = 0;

    // Time management
    virtual void timeRegulationEnabled(double time) = 0;
    virtual void timeConstrainedEnabled(double time) = 0;
    virtual void timeAdvanceGrant(double time) = 0;
};

// One queued callback. The model's own callbacks call one member of the
// listener; a layer may queue callbacks of its own that reach its federate
// ambassador through its listener (the control headers' queueCallback).
using Event = std::function<void(Listener&)>;
}
}
