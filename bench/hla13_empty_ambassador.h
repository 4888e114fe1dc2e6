// An HLA 1.3 federate ambassador that does nothing, for the benchmark's
// baselines. The benchmark builds as C++17, where callbacks carry no
// exception specifications.
#pragma once

#include <RTI.hh>

// Every callback overridden, each doing nothing.
class EmptyHla13Ambassador : public RTI::FederateAmbassador {
public:
    // HLA 1.3 callbacks take const char* texts where the DLC interface takes std::wstring. The
    // override keyword ties each signature to a declaration in RTI.hh.
    void synchronizationPointRegistrationSucceeded(const char*) override {}
    void synchronizationPointRegistrationFailed(const char*) override {}
    void announceSynchronizationPoint(const char*, const char*) override {}
    void federationSynchronized(const char*) override {}
    // The 1.3 save and restore callbacks carry no LogicalTime and no failure reasons, so fewer
    // overloads are needed than in the DLC ambassador.
    void initiateFederateSave(const char*) override {}
    void federationSaved() override {}
    void federationNotSaved() override {}
    void requestFederationRestoreSucceeded(const char*) override {}
    void requestFederationRestoreFailed(const char*, const char*) override {}
    void federationRestoreBegun() override {}
    void initiateFederateRestore(const char*, RTI::FederateHandle) override {}
    void federationRestored() override {}
    void federationNotRestored() override {}
    void startRegistrationForObjectClass(RTI::ObjectClassHandle) override {}
    void stopRegistrationForObjectClass(RTI::ObjectClassHandle) override {}
    void turnInteractionsOn(RTI::InteractionClassHandle) override {}
    void turnInteractionsOff(RTI::InteractionClassHandle) override {}
    void discoverObjectInstance(RTI::ObjectHandle, RTI::ObjectClassHandle, const char*) override {}
    // The time-stamped reflection, with its FedTime and EventRetractionHandle, is ignored, and so
    // it is in each subclass the benchmark derives.
    void reflectAttributeValues(RTI::ObjectHandle, const RTI::AttributeHandleValuePairSet&, const RTI::FedTime&,
                                const char*, RTI::EventRetractionHandle) override {}
    void reflectAttributeValues(RTI::ObjectHandle, const RTI::AttributeHandleValuePairSet&, const char*) override {}
    void receiveInteraction(RTI::InteractionClassHandle, const RTI::ParameterHandleValuePairSet&, const RTI::FedTime&,
                            const char*, RTI::EventRetractionHandle) override {}
    // Received interactions are ignored in both forms, timed and untimed.
    void receiveInteraction(RTI::InteractionClassHandle, const RTI::ParameterHandleValuePairSet&,
                            const char*) override {}
    void removeObjectInstance(RTI::ObjectHandle, const RTI::FedTime&, const char*,
                              RTI::EventRetractionHandle) override {}
    void removeObjectInstance(RTI::ObjectHandle, const char*) override {}
    void attributesInScope(RTI::ObjectHandle, const RTI::AttributeHandleSet&) override {}
    void attributesOutOfScope(RTI::ObjectHandle, const RTI::AttributeHandleSet&) override {}
    void provideAttributeValueUpdate(RTI::ObjectHandle, const RTI::AttributeHandleSet&) override {}
    void turnUpdatesOnForObjectInstance(RTI::ObjectHandle, const RTI::AttributeHandleSet&) override {}
    void turnUpdatesOffForObjectInstance(RTI::ObjectHandle, const RTI::AttributeHandleSet&) override {}
    // The ownership callbacks ignore both the attribute set and the tag.
    void requestAttributeOwnershipAssumption(RTI::ObjectHandle, const RTI::AttributeHandleSet&, const char*) override {}
    void attributeOwnershipDivestitureNotification(RTI::ObjectHandle, const RTI::AttributeHandleSet&) override {}
    void attributeOwnershipAcquisitionNotification(RTI::ObjectHandle, const RTI::AttributeHandleSet&) override {}
    void attributeOwnershipUnavailable(RTI::ObjectHandle, const RTI::AttributeHandleSet&) override {}
    void requestAttributeOwnershipRelease(RTI::ObjectHandle, const RTI::AttributeHandleSet&, const char*) override {}
    void confirmAttributeOwnershipAcquisitionCancellation(RTI::ObjectHandle, const RTI::AttributeHandleSet&) override {}
    void informAttributeOwnership(RTI::ObjectHandle, RTI::AttributeHandle, RTI::FederateHandle) override {}
    void attributeIsNotOwned(RTI::ObjectHandle, RTI::AttributeHandle) override {}
    // The name is attributeOwnedByRTI, as RTI.hh declares it, not the DLC interface's
    // attributeIsOwnedByRTI. The override keyword catches a mismatch.
    void attributeOwnedByRTI(RTI::ObjectHandle, RTI::AttributeHandle) override {}
    void timeRegulationEnabled(const RTI::FedTime&) override {}
    void timeConstrainedEnabled(const RTI::FedTime&) override {}
    void timeAdvanceGrant(const RTI::FedTime&) override {}
    // A retraction request is dropped, because nothing is kept that could be retracted.
    void requestRetraction(RTI::EventRetractionHandle) override {}
};
