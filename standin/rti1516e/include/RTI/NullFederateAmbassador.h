// A federate ambassador that ignores every callback: a base for federates
// that override only the callbacks they care about.
#pragma once

#include <RTI/Exception.h>
#include <RTI/FederateAmbassador.h>

#include <standin1516e/FormsBegin.h>

namespace rti1516e
{
// Subclass of FederateAmbassador that gives each callback declared here an empty body that returns
// at once, so a federate can derive from it and override only what it handles. Each override
// keyword makes the compiler reject a signature here that no longer matches the base.
class RTI_EXPORT NullFederateAmbassador : public FederateAmbassador
{
public:
    NullFederateAmbassador() STANDIN1516E_THROW((FederateInternalError)) {}
    // The override on the destructor shows that the base destructor is virtual, so deleting a
    // derived ambassador through a FederateAmbassador pointer runs the derived destructor first.
    ~NullFederateAmbassador() STANDIN1516E_NOTHROW override {}

    // Parameters are left unnamed because no body uses them. A lost connection is dropped silently
    // here, so a federate that must notice it has to override this one.
    void connectionLost(std::wstring const&)
        STANDIN1516E_THROW((FederateInternalError)) override {}
    void reportFederationExecutions(FederationExecutionInformationVector const&)
        STANDIN1516E_THROW((FederateInternalError)) override {}
    void synchronizationPointRegistrationSucceeded(std::wstring const&)
        STANDIN1516E_THROW((FederateInternalError)) override {}
    // The failure reason is discarded, so a federate keeping this default cannot tell that its
    // synchronization point registration failed.
    void synchronizationPointRegistrationFailed(std::wstring const&, SynchronizationPointFailureReason)
        STANDIN1516E_THROW((FederateInternalError)) override {}
    // Because the announcement is ignored, this default never answers it; a federate that should
    // reach the point calls RTIambassador::synchronizationPointAchieved from its own code.
    void announceSynchronizationPoint(std::wstring const&, VariableLengthData const&)
        STANDIN1516E_THROW((FederateInternalError)) override {}
    void federationSynchronized(std::wstring const&, FederateHandleSet const&)
        STANDIN1516E_THROW((FederateInternalError)) override {}
    // Two overloads, without and with a LogicalTime. Overriding just one in a subclass hides the
    // other by name in that subclass's scope, although calls through a FederateAmbassador
    // reference still reach both; a using-declaration for
    // NullFederateAmbassador::initiateFederateSave avoids the hiding.
    void initiateFederateSave(std::wstring const&)
        STANDIN1516E_THROW((FederateInternalError)) override {}
    void initiateFederateSave(std::wstring const&, LogicalTime const&)
        STANDIN1516E_THROW((FederateInternalError)) override {}
    // federationSaved and federationNotSaved both do nothing, so with this default the outcome of
    // a save never reaches the federate.
    void federationSaved()
        STANDIN1516E_THROW((FederateInternalError)) override {}
    void federationNotSaved(SaveFailureReason)
        STANDIN1516E_THROW((FederateInternalError)) override {}
    void federationSaveStatusResponse(FederateHandleSaveStatusPairVector const&)
        STANDIN1516E_THROW((FederateInternalError)) override {}
    void requestFederationRestoreSucceeded(std::wstring const&)
        STANDIN1516E_THROW((FederateInternalError)) override {}
    void requestFederationRestoreFailed(std::wstring const&)
        STANDIN1516E_THROW((FederateInternalError)) override {}
    void federationRestoreBegun()
        STANDIN1516E_THROW((FederateInternalError)) override {}
    // The two strings and the FederateHandle are dropped, and nothing here restores any state.
    void initiateFederateRestore(std::wstring const&, std::wstring const&, FederateHandle)
        STANDIN1516E_THROW((FederateInternalError)) override {}
    void federationRestored()
        STANDIN1516E_THROW((FederateInternalError)) override {}
    void federationNotRestored(RestoreFailureReason)
        STANDIN1516E_THROW((FederateInternalError)) override {}
    void federationRestoreStatusResponse(FederateRestoreStatusVector const&)
        STANDIN1516E_THROW((FederateInternalError)) override {}
    // The start and stop registration advisories and the interaction on and off advisories are all
    // ignored; a federate that wants to send only when they are on overrides these four.
    void startRegistrationForObjectClass(ObjectClassHandle)
        STANDIN1516E_THROW((FederateInternalError)) override {}
    void stopRegistrationForObjectClass(ObjectClassHandle)
        STANDIN1516E_THROW((FederateInternalError)) override {}
    void turnInteractionsOn(InteractionClassHandle)
        STANDIN1516E_THROW((FederateInternalError)) override {}
    void turnInteractionsOff(InteractionClassHandle)
        STANDIN1516E_THROW((FederateInternalError)) override {}
    void objectInstanceNameReservationSucceeded(std::wstring const&)
        STANDIN1516E_THROW((FederateInternalError)) override {}
    void objectInstanceNameReservationFailed(std::wstring const&)
        STANDIN1516E_THROW((FederateInternalError)) override {}
    // Results of a multi-name reservation arrive as a std::set of names, and both outcomes are
    // ignored, so a federate that reserves names before registering instances needs an override to
    // learn which one happened.
    void multipleObjectInstanceNameReservationSucceeded(std::set<std::wstring> const&)
        STANDIN1516E_THROW((FederateInternalError)) override {}
    void multipleObjectInstanceNameReservationFailed(std::set<std::wstring> const&)
        STANDIN1516E_THROW((FederateInternalError)) override {}
    // Two discovery overloads, the second also carrying a FederateHandle; neither keeps any record
    // of the instance, so a federate tracking remote objects overrides both.
    void discoverObjectInstance(ObjectInstanceHandle, ObjectClassHandle, std::wstring const&)
        STANDIN1516E_THROW((FederateInternalError)) override {}
    void discoverObjectInstance(ObjectInstanceHandle, ObjectClassHandle, std::wstring const&, FederateHandle)
        STANDIN1516E_THROW((FederateInternalError)) override {}
    // Three overloads, split by what arrives with the values: nothing more, a LogicalTime plus a
    // second OrderType, or those plus a MessageRetractionHandle. Overriding one leaves the other
    // two empty, so updates delivered in another form are lost silently.
    void reflectAttributeValues(ObjectInstanceHandle, AttributeHandleValueMap const&, VariableLengthData const&, OrderType, TransportationType, SupplementalReflectInfo)
        STANDIN1516E_THROW((FederateInternalError)) override {}
    void reflectAttributeValues(ObjectInstanceHandle, AttributeHandleValueMap const&, VariableLengthData const&, OrderType, TransportationType, LogicalTime const&, OrderType, SupplementalReflectInfo)
        STANDIN1516E_THROW((FederateInternalError)) override {}
    void reflectAttributeValues(ObjectInstanceHandle, AttributeHandleValueMap const&, VariableLengthData const&, OrderType, TransportationType, LogicalTime const&, OrderType, MessageRetractionHandle, SupplementalReflectInfo)
        STANDIN1516E_THROW((FederateInternalError)) override {}
    // receiveInteraction follows the same three-form split as reflectAttributeValues; each form
    // that is not overridden drops its interactions.
    void receiveInteraction(InteractionClassHandle, ParameterHandleValueMap const&, VariableLengthData const&, OrderType, TransportationType, SupplementalReceiveInfo)
        STANDIN1516E_THROW((FederateInternalError)) override {}
    void receiveInteraction(InteractionClassHandle, ParameterHandleValueMap const&, VariableLengthData const&, OrderType, TransportationType, LogicalTime const&, OrderType, SupplementalReceiveInfo)
        STANDIN1516E_THROW((FederateInternalError)) override {}
    void receiveInteraction(InteractionClassHandle, ParameterHandleValueMap const&, VariableLengthData const&, OrderType, TransportationType, LogicalTime const&, OrderType, MessageRetractionHandle, SupplementalReceiveInfo)
        STANDIN1516E_THROW((FederateInternalError)) override {}
    // Removals use the same three-form split; a federate that mirrors discovered instances must
    // override each form to forget them.
    void removeObjectInstance(ObjectInstanceHandle, VariableLengthData const&, OrderType, SupplementalRemoveInfo)
        STANDIN1516E_THROW((FederateInternalError)) override {}
    void removeObjectInstance(ObjectInstanceHandle, VariableLengthData const&, OrderType, LogicalTime const&, OrderType, SupplementalRemoveInfo)
        STANDIN1516E_THROW((FederateInternalError)) override {}
    void removeObjectInstance(ObjectInstanceHandle, VariableLengthData const&, OrderType, LogicalTime const&, OrderType, MessageRetractionHandle, SupplementalRemoveInfo)
        STANDIN1516E_THROW((FederateInternalError)) override {}
    void attributesInScope(ObjectInstanceHandle, AttributeHandleSet const&)
        STANDIN1516E_THROW((FederateInternalError)) override {}
    void attributesOutOfScope(ObjectInstanceHandle, AttributeHandleSet const&)
        STANDIN1516E_THROW((FederateInternalError)) override {}
    // The request is ignored, so with this default the federate sends no fresh values in answer;
    // an override would call RTIambassador::updateAttributeValues.
    void provideAttributeValueUpdate(ObjectInstanceHandle, AttributeHandleSet const&, VariableLengthData const&)
        STANDIN1516E_THROW((FederateInternalError)) override {}
    void turnUpdatesOnForObjectInstance(ObjectInstanceHandle, AttributeHandleSet const&)
        STANDIN1516E_THROW((FederateInternalError)) override {}
    // This second overload adds a string after the attribute set; it is a separate virtual and is
    // not forwarded to the first.
    void turnUpdatesOnForObjectInstance(ObjectInstanceHandle, AttributeHandleSet const&, std::wstring const&)
        STANDIN1516E_THROW((FederateInternalError)) override {}
    void turnUpdatesOffForObjectInstance(ObjectInstanceHandle, AttributeHandleSet const&)
        STANDIN1516E_THROW((FederateInternalError)) override {}
    // The AttributeHandleSet is taken by value here, unlike the const references elsewhere; the
    // parameter list must match the base exactly, or override fails to compile.
    void confirmAttributeTransportationTypeChange(ObjectInstanceHandle, AttributeHandleSet, TransportationType)
        STANDIN1516E_THROW((FederateInternalError)) override {}
    void reportAttributeTransportationType(ObjectInstanceHandle, AttributeHandle, TransportationType)
        STANDIN1516E_THROW((FederateInternalError)) override {}
    void confirmInteractionTransportationTypeChange(InteractionClassHandle, TransportationType)
        STANDIN1516E_THROW((FederateInternalError)) override {}
    void reportInteractionTransportationType(FederateHandle, InteractionClassHandle, TransportationType)
        STANDIN1516E_THROW((FederateInternalError)) override {}
    void requestAttributeOwnershipAssumption(ObjectInstanceHandle, AttributeHandleSet const&, VariableLengthData const&)
        STANDIN1516E_THROW((FederateInternalError)) override {}
    void requestDivestitureConfirmation(ObjectInstanceHandle, AttributeHandleSet const&)
        STANDIN1516E_THROW((FederateInternalError)) override {}
    void attributeOwnershipAcquisitionNotification(ObjectInstanceHandle, AttributeHandleSet const&, VariableLengthData const&)
        STANDIN1516E_THROW((FederateInternalError)) override {}
    void attributeOwnershipUnavailable(ObjectInstanceHandle, AttributeHandleSet const&)
        STANDIN1516E_THROW((FederateInternalError)) override {}
    // Release requests are dropped without a reply; a federate that wants to answer them overrides
    // this and calls the RTI's ownership services.
    void requestAttributeOwnershipRelease(ObjectInstanceHandle, AttributeHandleSet const&, VariableLengthData const&)
        STANDIN1516E_THROW((FederateInternalError)) override {}
    void confirmAttributeOwnershipAcquisitionCancellation(ObjectInstanceHandle, AttributeHandleSet const&)
        STANDIN1516E_THROW((FederateInternalError)) override {}
    // informAttributeOwnership, attributeIsNotOwned and attributeIsOwnedByRTI answer
    // RTIambassador::queryAttributeOwnership; ignoring them leaves a query with no visible answer.
    void informAttributeOwnership(ObjectInstanceHandle, AttributeHandle, FederateHandle)
        STANDIN1516E_THROW((FederateInternalError)) override {}
    void attributeIsNotOwned(ObjectInstanceHandle, AttributeHandle)
        STANDIN1516E_THROW((FederateInternalError)) override {}
    void attributeIsOwnedByRTI(ObjectInstanceHandle, AttributeHandle)
        STANDIN1516E_THROW((FederateInternalError)) override {}
    // The time-management callbacks carry the LogicalTime the RTI reached; a federate that
    // advances time needs at least timeAdvanceGrant overridden, or it cannot see when a request
    // was granted.
    void timeRegulationEnabled(LogicalTime const&)
        STANDIN1516E_THROW((FederateInternalError)) override {}
    void timeConstrainedEnabled(LogicalTime const&)
        STANDIN1516E_THROW((FederateInternalError)) override {}
    void timeAdvanceGrant(LogicalTime const&)
        STANDIN1516E_THROW((FederateInternalError)) override {}
    // A retraction request names a MessageRetractionHandle from an earlier timed delivery; this
    // default discards it, so messages already received stay in effect.
    void requestRetraction(MessageRetractionHandle)
        STANDIN1516E_THROW((FederateInternalError)) override {}
};
}

#include <standin1516e/FormsEnd.h>
