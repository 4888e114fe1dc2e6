// The model's callbacks delivered to a federate ambassador of this
// interface: each picks the interface's overload and converts handles,
// values, tags and times. What this interface's callbacks do not carry
// (the producing federate, the failed federates of a synchronization, a
// restoring federate's name) is left out.
#pragma once

#include <RTI/FederateAmbassador.h>

#include <model/Listener.h>

namespace standin1516
{
namespace detail STANDIN_HIDDEN
{
// The model holds this listener through a shared_ptr made by a join or by joinDirectly.
// Control.cpp static_casts every listener of this library back to Callbacks, so no other Listener
// subclass may be attached from this library.
class Callbacks final : public standin::model::Listener
{
public:
    // Only a reference is kept, so the federate ambassador must stay alive for as long as the
    // model may call this listener, including after a refused join while the RTI still holds the
    // listener.
    explicit Callbacks(rti1516::FederateAmbassador& federateAmbassador) : federateAmbassador(federateAmbassador) {}

    // The federate ambassador given to the join. Callbacks that tests queue
    // in this interface's types reach it through the listener.
    rti1516::FederateAmbassador& federateAmbassador;

    using Id = standin::model::Id;
    using IdSet = standin::model::IdSet;
    using Bytes = standin::model::Bytes;
    using Values = standin::model::Values;
    using Delivery = standin::model::Delivery;

    // The model reports in its own terms: labels as wide strings, tags as Bytes, and federates,
    // classes and instances as Id values.
    void synchronizationPointRegistrationSucceeded(std::wstring const& label) override;
    void synchronizationPointRegistrationFailed(std::wstring const& label,
                                                standin::model::SynchronizationFailure reason) override;
    void announceSynchronizationPoint(std::wstring const& label, Bytes const& tag) override;
    void federationSynchronized(std::wstring const& label, IdSet const& failedFederates) override;
    void initiateFederateSave(std::wstring const& label) override;
    // The model calls this overload when a save carries a time, passed as a double, and the
    // label-only overload otherwise. Both must stay overridden.
    void initiateFederateSave(std::wstring const& label, double time) override;
    void federationSaved() override;
    void federationNotSaved(standin::model::SaveFailure reason) override;
    void federationSaveStatusResponse(std::vector<standin::model::FederateSaveStatus> const& statuses) override;
    void requestFederationRestoreSucceeded(std::wstring const& label) override;
    void requestFederationRestoreFailed(std::wstring const& label) override;
    void federationRestoreBegun() override;
    // The federate arrives as a model Id and still has to be turned into this interface's handle.
    void initiateFederateRestore(std::wstring const& label, std::wstring const& federateName, Id federate) override;
    void federationRestored() override;
    void federationNotRestored(standin::model::RestoreFailure reason) override;
    void federationRestoreStatusResponse(std::vector<standin::model::FederateRestoreStatus> const& statuses) override;

    void objectInstanceNameReservationSucceeded(std::wstring const& name) override;
    void objectInstanceNameReservationFailed(std::wstring const& name) override;
    void discoverObjectInstance(Id instance, Id objectClass, std::wstring const& name, Id producer) override;
    // Values maps model ids to bytes. Tag and delivery come with each reflection, interaction and
    // removal.
    void reflectAttributeValues(Id instance, Values const& values, Bytes const& tag, Delivery const& delivery) override;
    void receiveInteraction(Id interactionClass, Values const& values, Bytes const& tag,
                            Delivery const& delivery) override;
    void removeObjectInstance(Id instance, Bytes const& tag, Delivery const& delivery) override;
    void provideAttributeValueUpdate(Id instance, IdSet const& attributes, Bytes const& tag) override;

    void requestAttributeOwnershipRelease(Id instance, IdSet const& attributes, Bytes const& tag) override;
    void attributeOwnershipAcquisitionNotification(Id instance, IdSet const& attributes, Bytes const& tag) override;
    void attributeOwnershipUnavailable(Id instance, IdSet const& attributes) override;
    void confirmAttributeOwnershipAcquisitionCancellation(Id instance, IdSet const& attributes) override;
    // Ownership answers name a single attribute, not a set, and the owner is a model Id.
    void informAttributeOwnership(Id instance, Id attribute, Id owner) override;
    void attributeIsNotOwned(Id instance, Id attribute) override;

    // All three time callbacks receive the time as a plain double from the model.
    void timeRegulationEnabled(double time) override;
    void timeConstrainedEnabled(double time) override;
    void timeAdvanceGrant(double time) override;
};
}
}
