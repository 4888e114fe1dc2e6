// A DLC federate ambassador that does nothing, for the benchmark's baselines
// (the DLC interface has no null ambassador of its own). The benchmark builds
// as C++17, where callbacks carry no exception specifications.
#pragma once

#include <RTI/RTI1516.h>

// Every callback overridden, each doing nothing.
class EmptyDlcAmbassador : public rti1516::FederateAmbassador {
public:
    // Each parameter is unnamed because no body reads it. The override keyword makes the build
    // fail if a signature stops matching a declaration in RTI1516.h, so a change to the DLC
    // callbacks shows up here.
    void synchronizationPointRegistrationSucceeded(std::wstring const&) override {}
    // The failure reason is dropped, so a federate using this ambassador never learns that a
    // registration failed.
    void synchronizationPointRegistrationFailed(std::wstring const&, rti1516::SynchronizationFailureReason) override {}
    // The tag arrives as VariableLengthData by const reference and is neither read nor copied.
    void announceSynchronizationPoint(std::wstring const&, rti1516::VariableLengthData const&) override {}
    void federationSynchronized(std::wstring const&) override {}
    void initiateFederateSave(std::wstring const&) override {}
    // This is the overload that carries a LogicalTime. Overloads differ only by signature, so each
    // one needs its own override beside the one above it.
    void initiateFederateSave(std::wstring const&, rti1516::LogicalTime const&) override {}
    void federationSaved() override {}
    void federationNotSaved(rti1516::SaveFailureReason) override {}
    // The status vector is taken by const reference and ignored, so a save status answer costs
    // only the call.
    void federationSaveStatusResponse(rti1516::FederateHandleSaveStatusPairVector const&) override {}
    void requestFederationRestoreSucceeded(std::wstring const&) override {}
    void requestFederationRestoreFailed(std::wstring const&) override {}
    void federationRestoreBegun() override {}
    // The FederateHandle and the label are dropped, so a restore proceeds with nothing on the
    // federate side.
    void initiateFederateRestore(std::wstring const&, rti1516::FederateHandle) override {}
    void federationRestored() override {}
    void federationNotRestored(rti1516::RestoreFailureReason) override {}
    void federationRestoreStatusResponse(rti1516::FederateHandleRestoreStatusPairVector const&) override {}
    void startRegistrationForObjectClass(rti1516::ObjectClassHandle) override {}
    void stopRegistrationForObjectClass(rti1516::ObjectClassHandle) override {}
    void turnInteractionsOn(rti1516::InteractionClassHandle) override {}
    void turnInteractionsOff(rti1516::InteractionClassHandle) override {}
    void objectInstanceNameReservationSucceeded(std::wstring const&) override {}
    void objectInstanceNameReservationFailed(std::wstring const&) override {}
    // Nothing is recorded on discovery, so code that needs an instance's class later must ask the
    // RTI for it, because this ambassador keeps no state.
    void discoverObjectInstance(rti1516::ObjectInstanceHandle, rti1516::ObjectClassHandle,
                                std::wstring const&) override {}
    // This is the plain reflection callback, with a tag, order and transport but no time or
    // region. An empty body means that a reflection delivered here costs only the RTI's delivery
    // and the virtual call, which gives the floor that a library's reflection path is measured
    // against.
    void reflectAttributeValues(rti1516::ObjectInstanceHandle, rti1516::AttributeHandleValueMap const&,
                                rti1516::VariableLengthData const&, rti1516::OrderType,
                                rti1516::TransportationType) override {}
    // This is the same reflection with the sender's region set. It is ignored like the plain form.
    void reflectAttributeValues(rti1516::ObjectInstanceHandle, rti1516::AttributeHandleValueMap const&,
                                rti1516::VariableLengthData const&, rti1516::OrderType, rti1516::TransportationType,
                                rti1516::RegionHandleSet const&) override {}
    // This is the time-stamped reflection. It has two OrderType arguments, one on each side of the
    // LogicalTime, and neither is read.
    void reflectAttributeValues(rti1516::ObjectInstanceHandle, rti1516::AttributeHandleValueMap const&,
                                rti1516::VariableLengthData const&, rti1516::OrderType, rti1516::TransportationType,
                                rti1516::LogicalTime const&, rti1516::OrderType) override {}
    void reflectAttributeValues(rti1516::ObjectInstanceHandle, rti1516::AttributeHandleValueMap const&,
                                rti1516::VariableLengthData const&, rti1516::OrderType, rti1516::TransportationType,
                                rti1516::LogicalTime const&, rti1516::OrderType,
                                rti1516::RegionHandleSet const&) override {}
    // This is the time-stamped reflection with a retraction handle. The handle is dropped, so a
    // later retraction of this update has nothing to undo.
    void reflectAttributeValues(rti1516::ObjectInstanceHandle, rti1516::AttributeHandleValueMap const&,
                                rti1516::VariableLengthData const&, rti1516::OrderType, rti1516::TransportationType,
                                rti1516::LogicalTime const&, rti1516::OrderType,
                                rti1516::MessageRetractionHandle) override {}
    void reflectAttributeValues(rti1516::ObjectInstanceHandle, rti1516::AttributeHandleValueMap const&,
                                rti1516::VariableLengthData const&, rti1516::OrderType, rti1516::TransportationType,
                                rti1516::LogicalTime const&, rti1516::OrderType, rti1516::MessageRetractionHandle,
                                rti1516::RegionHandleSet const&) override {}
    // The interaction callbacks mirror the six reflection forms, one override for each combination
    // of time, retraction handle and region set.
    void receiveInteraction(rti1516::InteractionClassHandle, rti1516::ParameterHandleValueMap const&,
                            rti1516::VariableLengthData const&, rti1516::OrderType,
                            rti1516::TransportationType) override {}
    void receiveInteraction(rti1516::InteractionClassHandle, rti1516::ParameterHandleValueMap const&,
                            rti1516::VariableLengthData const&, rti1516::OrderType, rti1516::TransportationType,
                            rti1516::RegionHandleSet const&) override {}
    void receiveInteraction(rti1516::InteractionClassHandle, rti1516::ParameterHandleValueMap const&,
                            rti1516::VariableLengthData const&, rti1516::OrderType, rti1516::TransportationType,
                            rti1516::LogicalTime const&, rti1516::OrderType) override {}
    // The empty body wraps onto its own line only because of line length. It still does nothing.
    void receiveInteraction(rti1516::InteractionClassHandle, rti1516::ParameterHandleValueMap const&,
                            rti1516::VariableLengthData const&, rti1516::OrderType, rti1516::TransportationType,
                            rti1516::LogicalTime const&, rti1516::OrderType, rti1516::RegionHandleSet const&) override {
    }
    void receiveInteraction(rti1516::InteractionClassHandle, rti1516::ParameterHandleValueMap const&,
                            rti1516::VariableLengthData const&, rti1516::OrderType, rti1516::TransportationType,
                            rti1516::LogicalTime const&, rti1516::OrderType,
                            rti1516::MessageRetractionHandle) override {}
    void receiveInteraction(rti1516::InteractionClassHandle, rti1516::ParameterHandleValueMap const&,
                            rti1516::VariableLengthData const&, rti1516::OrderType, rti1516::TransportationType,
                            rti1516::LogicalTime const&, rti1516::OrderType, rti1516::MessageRetractionHandle,
                            rti1516::RegionHandleSet const&) override {}
    // Removal callbacks do nothing, in the same three forms: plain, timed, and timed with a
    // retraction handle.
    void removeObjectInstance(rti1516::ObjectInstanceHandle, rti1516::VariableLengthData const&,
                              rti1516::OrderType) override {}
    void removeObjectInstance(rti1516::ObjectInstanceHandle, rti1516::VariableLengthData const&, rti1516::OrderType,
                              rti1516::LogicalTime const&, rti1516::OrderType) override {}
    void removeObjectInstance(rti1516::ObjectInstanceHandle, rti1516::VariableLengthData const&, rti1516::OrderType,
                              rti1516::LogicalTime const&, rti1516::OrderType,
                              rti1516::MessageRetractionHandle) override {}
    void attributesInScope(rti1516::ObjectInstanceHandle, rti1516::AttributeHandleSet const&) override {}
    void attributesOutOfScope(rti1516::ObjectInstanceHandle, rti1516::AttributeHandleSet const&) override {}
    // A request to provide attribute values is ignored, so no update is ever sent in reply to it.
    void provideAttributeValueUpdate(rti1516::ObjectInstanceHandle, rti1516::AttributeHandleSet const&,
                                     rti1516::VariableLengthData const&) override {}
    void turnUpdatesOnForObjectInstance(rti1516::ObjectInstanceHandle, rti1516::AttributeHandleSet const&) override {}
    void turnUpdatesOffForObjectInstance(rti1516::ObjectInstanceHandle, rti1516::AttributeHandleSet const&) override {}
    // The ownership callbacks all do nothing, so no transfer of attribute ownership is ever
    // accepted or refused from this side.
    void requestAttributeOwnershipAssumption(rti1516::ObjectInstanceHandle, rti1516::AttributeHandleSet const&,
                                             rti1516::VariableLengthData const&) override {}
    void requestDivestitureConfirmation(rti1516::ObjectInstanceHandle, rti1516::AttributeHandleSet const&) override {}
    void attributeOwnershipAcquisitionNotification(rti1516::ObjectInstanceHandle, rti1516::AttributeHandleSet const&,
                                                   rti1516::VariableLengthData const&) override {}
    void attributeOwnershipUnavailable(rti1516::ObjectInstanceHandle, rti1516::AttributeHandleSet const&) override {}
    void requestAttributeOwnershipRelease(rti1516::ObjectInstanceHandle, rti1516::AttributeHandleSet const&,
                                          rti1516::VariableLengthData const&) override {}
    void confirmAttributeOwnershipAcquisitionCancellation(rti1516::ObjectInstanceHandle,
                                                          rti1516::AttributeHandleSet const&) override {}
    // An ownership answer for a single attribute takes the owner's FederateHandle, which is
    // ignored.
    void informAttributeOwnership(rti1516::ObjectInstanceHandle, rti1516::AttributeHandle,
                                  rti1516::FederateHandle) override {}
    void attributeIsNotOwned(rti1516::ObjectInstanceHandle, rti1516::AttributeHandle) override {}
    void attributeIsOwnedByRTI(rti1516::ObjectInstanceHandle, rti1516::AttributeHandle) override {}
    // The time management callbacks do nothing. A federate that asks for regulation, constraint or
    // a time advance through an RTI joined with this ambassador gets no record of the grant.
    void timeRegulationEnabled(rti1516::LogicalTime const&) override {}
    void timeConstrainedEnabled(rti1516::LogicalTime const&) override {}
    void timeAdvanceGrant(rti1516::LogicalTime const&) override {}
    // A retraction request is dropped, because this ambassador keeps no received messages to
    // retract.
    void requestRetraction(rti1516::MessageRetractionHandle) override {}
};
