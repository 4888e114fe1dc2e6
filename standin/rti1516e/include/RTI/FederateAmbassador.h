// The federate's callback interface: the RTI calls these sixty operations,
// in this interface order, to report to the federate. Before C++17 each
// declares throw (FederateInternalError), and an override must declare the
// same.
#pragma once

#include <RTI/Enums.h>
#include <RTI/Exception.h>
#include <RTI/SpecificConfig.h>
#include <RTI/Typedefs.h>

#include <set>
#include <string>

#include <standin1516e/FormsBegin.h>

namespace rti1516e
{
// Only declared here: every callback takes LogicalTime by const reference. The full class is
// needed only by code that implements or calls the timed overloads.
class LogicalTime;

// Abstract interface the federate implements. Every callback is pure virtual, so a subclass
// becomes instantiable only once it overrides each one with exactly the signature shown, including
// by-value parameters. A signature that differs is a new overload instead, and the class stays
// abstract.
class RTI_EXPORT FederateAmbassador
{
public:
    // Pure virtual to keep the class abstract, yet C++ still needs a definition for it, because
    // each derived destructor calls it.
    virtual ~FederateAmbassador() STANDIN1516E_NOTHROW = 0;

    // Federation management
    virtual void connectionLost(std::wstring const& faultDescription)
        STANDIN1516E_THROW((FederateInternalError)) = 0;

    // Answers a request for the list of federation executions with the vector type declared in
    // Typedefs.h.
    virtual void reportFederationExecutions(
        FederationExecutionInformationVector const& theFederationExecutionInformationList)
        STANDIN1516E_THROW((FederateInternalError)) = 0;

    // Registration success and failure arrive as separate callbacks keyed by the same label
    // string. A federate tracking pending registrations has to match them on the label.
    virtual void synchronizationPointRegistrationSucceeded(std::wstring const& label)
        STANDIN1516E_THROW((FederateInternalError)) = 0;

    // The failure form adds a reason value from Enums.h; the success form has none.
    virtual void synchronizationPointRegistrationFailed(std::wstring const& label,
                                                        SynchronizationPointFailureReason reason)
        STANDIN1516E_THROW((FederateInternalError)) = 0;

    // The tag is opaque user data of any length, passed through as VariableLengthData without
    // interpretation here.
    virtual void announceSynchronizationPoint(std::wstring const& label,
                                              VariableLengthData const& theUserSuppliedTag)
        STANDIN1516E_THROW((FederateInternalError)) = 0;

    // failedToSyncSet holds the handles of federates that did not synchronize and can be empty.
    virtual void federationSynchronized(std::wstring const& label,
                                        FederateHandleSet const& failedToSyncSet)
        STANDIN1516E_THROW((FederateInternalError)) = 0;

    // The two initiateFederateSave overloads differ only by the time argument. A derived class
    // that overrides just one of them hides the other for calls made through the derived type,
    // unless it adds a using-declaration. The same holds for every overloaded callback in this
    // class.
    virtual void initiateFederateSave(std::wstring const& label)
        STANDIN1516E_THROW((FederateInternalError)) = 0;

    virtual void initiateFederateSave(std::wstring const& label, LogicalTime const& theTime)
        STANDIN1516E_THROW((FederateInternalError)) = 0;

    // Save success and failure are separate callbacks; only the failure carries a reason.
    virtual void federationSaved()
        STANDIN1516E_THROW((FederateInternalError)) = 0;

    virtual void federationNotSaved(SaveFailureReason theSaveFailureReason)
        STANDIN1516E_THROW((FederateInternalError)) = 0;

    // Reports the save status of each federate as a vector of federate-handle and status pairs.
    virtual void federationSaveStatusResponse(
        FederateHandleSaveStatusPairVector const& theFederateStatusVector)
        STANDIN1516E_THROW((FederateInternalError)) = 0;

    // Restore requests report back by label, with success and failure as separate callbacks.
    virtual void requestFederationRestoreSucceeded(std::wstring const& label)
        STANDIN1516E_THROW((FederateInternalError)) = 0;

    virtual void requestFederationRestoreFailed(std::wstring const& label)
        STANDIN1516E_THROW((FederateInternalError)) = 0;

    virtual void federationRestoreBegun()
        STANDIN1516E_THROW((FederateInternalError)) = 0;

    // Besides the label, receives a federate name and a FederateHandle. Like every handle type in
    // these signatures, the handle is passed by value.
    virtual void initiateFederateRestore(std::wstring const& label, std::wstring const& federateName,
                                         FederateHandle handle)
        STANDIN1516E_THROW((FederateInternalError)) = 0;

    virtual void federationRestored()
        STANDIN1516E_THROW((FederateInternalError)) = 0;

    // The restore failure form carries a reason value, matching the save failure callback.
    virtual void federationNotRestored(RestoreFailureReason theRestoreFailureReason)
        STANDIN1516E_THROW((FederateInternalError)) = 0;

    // Restore status per federate, in the vector type from Typedefs.h.
    virtual void federationRestoreStatusResponse(
        FederateRestoreStatusVector const& theFederateRestoreStatusVector)
        STANDIN1516E_THROW((FederateInternalError)) = 0;

    // Declaration management
    virtual void startRegistrationForObjectClass(ObjectClassHandle theClass)
        STANDIN1516E_THROW((FederateInternalError)) = 0;

    // Registration start and stop both come per object class handle.
    virtual void stopRegistrationForObjectClass(ObjectClassHandle theClass)
        STANDIN1516E_THROW((FederateInternalError)) = 0;

    // Interactions are switched on and off per interaction class handle.
    virtual void turnInteractionsOn(InteractionClassHandle theHandle)
        STANDIN1516E_THROW((FederateInternalError)) = 0;

    virtual void turnInteractionsOff(InteractionClassHandle theHandle)
        STANDIN1516E_THROW((FederateInternalError)) = 0;

    // Object management
    virtual void objectInstanceNameReservationSucceeded(std::wstring const& theObjectInstanceName)
        STANDIN1516E_THROW((FederateInternalError)) = 0;

    // Reservation results for a single name. The multiple-name forms below take a std::set, so
    // their names arrive without duplicates and in sorted order.
    virtual void objectInstanceNameReservationFailed(std::wstring const& theObjectInstanceName)
        STANDIN1516E_THROW((FederateInternalError)) = 0;

    virtual void multipleObjectInstanceNameReservationSucceeded(
        std::set<std::wstring> const& theObjectInstanceNames)
        STANDIN1516E_THROW((FederateInternalError)) = 0;

    virtual void multipleObjectInstanceNameReservationFailed(
        std::set<std::wstring> const& theObjectInstanceNames)
        STANDIN1516E_THROW((FederateInternalError)) = 0;

    // Two discovery overloads; the second also names the producing federate.
    virtual void discoverObjectInstance(ObjectInstanceHandle theObject, ObjectClassHandle theObjectClass,
                                        std::wstring const& theObjectInstanceName)
        STANDIN1516E_THROW((FederateInternalError)) = 0;

    virtual void discoverObjectInstance(ObjectInstanceHandle theObject, ObjectClassHandle theObjectClass,
                                        std::wstring const& theObjectInstanceName,
                                        FederateHandle producingFederate)
        STANDIN1516E_THROW((FederateInternalError)) = 0;

    // The three reflect overloads grow step by step. This one has no time. The next adds a
    // LogicalTime and a receivedOrder separate from sentOrder. The last also adds a
    // MessageRetractionHandle. The supplemental info is passed by value in all three.
    virtual void reflectAttributeValues(ObjectInstanceHandle theObject,
                                        AttributeHandleValueMap const& theAttributeValues,
                                        VariableLengthData const& theUserSuppliedTag, OrderType sentOrder,
                                        TransportationType theType,
                                        SupplementalReflectInfo theReflectInfo)
        STANDIN1516E_THROW((FederateInternalError)) = 0;

    virtual void reflectAttributeValues(ObjectInstanceHandle theObject,
                                        AttributeHandleValueMap const& theAttributeValues,
                                        VariableLengthData const& theUserSuppliedTag, OrderType sentOrder,
                                        TransportationType theType, LogicalTime const& theTime,
                                        OrderType receivedOrder,
                                        SupplementalReflectInfo theReflectInfo)
        STANDIN1516E_THROW((FederateInternalError)) = 0;

    virtual void reflectAttributeValues(ObjectInstanceHandle theObject,
                                        AttributeHandleValueMap const& theAttributeValues,
                                        VariableLengthData const& theUserSuppliedTag, OrderType sentOrder,
                                        TransportationType theType, LogicalTime const& theTime,
                                        OrderType receivedOrder, MessageRetractionHandle theHandle,
                                        SupplementalReflectInfo theReflectInfo)
        STANDIN1516E_THROW((FederateInternalError)) = 0;

    // receiveInteraction follows the same three-step pattern as reflectAttributeValues, with
    // parameter values in place of attribute values.
    virtual void receiveInteraction(InteractionClassHandle theInteraction,
                                    ParameterHandleValueMap const& theParameterValues,
                                    VariableLengthData const& theUserSuppliedTag, OrderType sentOrder,
                                    TransportationType theType, SupplementalReceiveInfo theReceiveInfo)
        STANDIN1516E_THROW((FederateInternalError)) = 0;

    virtual void receiveInteraction(InteractionClassHandle theInteraction,
                                    ParameterHandleValueMap const& theParameterValues,
                                    VariableLengthData const& theUserSuppliedTag, OrderType sentOrder,
                                    TransportationType theType, LogicalTime const& theTime,
                                    OrderType receivedOrder, SupplementalReceiveInfo theReceiveInfo)
        STANDIN1516E_THROW((FederateInternalError)) = 0;

    virtual void receiveInteraction(InteractionClassHandle theInteraction,
                                    ParameterHandleValueMap const& theParameterValues,
                                    VariableLengthData const& theUserSuppliedTag, OrderType sentOrder,
                                    TransportationType theType, LogicalTime const& theTime,
                                    OrderType receivedOrder, MessageRetractionHandle theHandle,
                                    SupplementalReceiveInfo theReceiveInfo)
        STANDIN1516E_THROW((FederateInternalError)) = 0;

    // removeObjectInstance repeats the pattern once more, with no value map but still with the tag
    // and sentOrder.
    virtual void removeObjectInstance(ObjectInstanceHandle theObject, VariableLengthData const& theUserSuppliedTag,
                                      OrderType sentOrder, SupplementalRemoveInfo theRemoveInfo)
        STANDIN1516E_THROW((FederateInternalError)) = 0;

    virtual void removeObjectInstance(ObjectInstanceHandle theObject, VariableLengthData const& theUserSuppliedTag,
                                      OrderType sentOrder, LogicalTime const& theTime, OrderType receivedOrder,
                                      SupplementalRemoveInfo theRemoveInfo)
        STANDIN1516E_THROW((FederateInternalError)) = 0;

    virtual void removeObjectInstance(ObjectInstanceHandle theObject, VariableLengthData const& theUserSuppliedTag,
                                      OrderType sentOrder, LogicalTime const& theTime, OrderType receivedOrder,
                                      MessageRetractionHandle theHandle, SupplementalRemoveInfo theRemoveInfo)
        STANDIN1516E_THROW((FederateInternalError)) = 0;

    // In-scope and out-of-scope are separate callbacks, each over a set of attribute handles of
    // one object.
    virtual void attributesInScope(ObjectInstanceHandle theObject, AttributeHandleSet const& theAttributes)
        STANDIN1516E_THROW((FederateInternalError)) = 0;

    virtual void attributesOutOfScope(ObjectInstanceHandle theObject, AttributeHandleSet const& theAttributes)
        STANDIN1516E_THROW((FederateInternalError)) = 0;

    // Requests current values of the listed attributes of one object and passes the user tag
    // along.
    virtual void provideAttributeValueUpdate(ObjectInstanceHandle theObject, AttributeHandleSet const& theAttributes,
                                             VariableLengthData const& theUserSuppliedTag)
        STANDIN1516E_THROW((FederateInternalError)) = 0;

    virtual void turnUpdatesOnForObjectInstance(ObjectInstanceHandle theObject,
                                                AttributeHandleSet const& theAttributes)
        STANDIN1516E_THROW((FederateInternalError)) = 0;

    // Same as the overload above, with an update-rate designator string added.
    virtual void turnUpdatesOnForObjectInstance(ObjectInstanceHandle theObject,
                                                AttributeHandleSet const& theAttributes,
                                                std::wstring const& updateRateDesignator)
        STANDIN1516E_THROW((FederateInternalError)) = 0;

    // Turning updates off takes no designator, unlike the second turn-on overload.
    virtual void turnUpdatesOffForObjectInstance(ObjectInstanceHandle theObject,
                                                 AttributeHandleSet const& theAttributes)
        STANDIN1516E_THROW((FederateInternalError)) = 0;

    // Unlike its neighbours, this takes AttributeHandleSet by value, so each call copies the set.
    // An override must also take it by value, or it will not override.
    virtual void confirmAttributeTransportationTypeChange(ObjectInstanceHandle theObject,
                                                          AttributeHandleSet theAttributes,
                                                          TransportationType theTransportation)
        STANDIN1516E_THROW((FederateInternalError)) = 0;

    // Reports on one attribute handle rather than a set.
    virtual void reportAttributeTransportationType(ObjectInstanceHandle theObject, AttributeHandle theAttribute,
                                                   TransportationType theTransportation)
        STANDIN1516E_THROW((FederateInternalError)) = 0;

    virtual void confirmInteractionTransportationTypeChange(InteractionClassHandle theInteraction,
                                                            TransportationType theTransportation)
        STANDIN1516E_THROW((FederateInternalError)) = 0;

    // Also takes a FederateHandle, which the attribute counterpart above does not.
    virtual void reportInteractionTransportationType(FederateHandle federateHandle,
                                                     InteractionClassHandle theInteraction,
                                                     TransportationType theTransportation)
        STANDIN1516E_THROW((FederateInternalError)) = 0;

    // Ownership management
    virtual void requestAttributeOwnershipAssumption(ObjectInstanceHandle theObject,
                                                     AttributeHandleSet const& offeredAttributes,
                                                     VariableLengthData const& theUserSuppliedTag)
        STANDIN1516E_THROW((FederateInternalError)) = 0;

    // The ownership callbacks each take one object handle plus either a set of attribute handles
    // or, further down, a single attribute.
    virtual void requestDivestitureConfirmation(ObjectInstanceHandle theObject,
                                                AttributeHandleSet const& releasedAttributes)
        STANDIN1516E_THROW((FederateInternalError)) = 0;

    virtual void attributeOwnershipAcquisitionNotification(ObjectInstanceHandle theObject,
                                                           AttributeHandleSet const& securedAttributes,
                                                           VariableLengthData const& theUserSuppliedTag)
        STANDIN1516E_THROW((FederateInternalError)) = 0;

    virtual void attributeOwnershipUnavailable(ObjectInstanceHandle theObject,
                                               AttributeHandleSet const& theAttributes)
        STANDIN1516E_THROW((FederateInternalError)) = 0;

    virtual void requestAttributeOwnershipRelease(ObjectInstanceHandle theObject,
                                                  AttributeHandleSet const& candidateAttributes,
                                                  VariableLengthData const& theUserSuppliedTag)
        STANDIN1516E_THROW((FederateInternalError)) = 0;

    // Confirms cancellation for a set of attributes of one object, with no user tag.
    virtual void confirmAttributeOwnershipAcquisitionCancellation(ObjectInstanceHandle theObject,
                                                                  AttributeHandleSet const& theAttributes)
        STANDIN1516E_THROW((FederateInternalError)) = 0;

    // Three separate answers for one attribute: owned by a federate, with that federate's handle;
    // not owned; or owned by the RTI.
    virtual void informAttributeOwnership(ObjectInstanceHandle theObject, AttributeHandle theAttribute,
                                          FederateHandle theOwner)
        STANDIN1516E_THROW((FederateInternalError)) = 0;

    virtual void attributeIsNotOwned(ObjectInstanceHandle theObject, AttributeHandle theAttribute)
        STANDIN1516E_THROW((FederateInternalError)) = 0;

    virtual void attributeIsOwnedByRTI(ObjectInstanceHandle theObject, AttributeHandle theAttribute)
        STANDIN1516E_THROW((FederateInternalError)) = 0;

    // Time management
    virtual void timeRegulationEnabled(LogicalTime const& theFederateTime)
        STANDIN1516E_THROW((FederateInternalError)) = 0;

    // Enabling time regulation and enabling time constraint each report a logical time to the
    // federate.
    virtual void timeConstrainedEnabled(LogicalTime const& theFederateTime)
        STANDIN1516E_THROW((FederateInternalError)) = 0;

    // Carries the granted time by const reference, like every other timed callback here.
    virtual void timeAdvanceGrant(LogicalTime const& theTime)
        STANDIN1516E_THROW((FederateInternalError)) = 0;

    // Receives only a retraction handle, the same type carried by the last reflect, receive and
    // remove overloads.
    virtual void requestRetraction(MessageRetractionHandle theHandle)
        STANDIN1516E_THROW((FederateInternalError)) = 0;

protected:
    // Protected, so only derived classes can construct the ambassador. If this constructor throws
    // FederateInternalError, the exception propagates out of the derived constructor.
    FederateAmbassador() STANDIN1516E_THROW((FederateInternalError));
};
}

#include <standin1516e/FormsEnd.h>
