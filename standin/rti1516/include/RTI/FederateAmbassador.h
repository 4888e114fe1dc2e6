// The federate's callback interface: the RTI calls these operations while
// the federate evokes callbacks, on the evoking thread. A federate derives
// from it and overrides every callback.
#pragma once

#include <RTI/SpecificConfig.h>
#include <RTI/Exception.h>
#include <RTI/Typedefs.h>
#include <RTI/Enums.h>

#include <string>

#if __cplusplus < 201703L
// Call sites wrap the type list in double parentheses so that one macro argument can hold commas:
// RTI1516_STANDIN_THROW((A, B)) becomes throw (A, B) before C++17. There, a callback that throws a
// type not on its list calls std::unexpected, and an override may list no more types than the base
// declaration.
#define RTI1516_STANDIN_THROW(list) throw list
// The destructor's no-throw promise, spelled throw() before C++17.
#define RTI1516_STANDIN_NOTHROW throw()
#else
// C++17 removed dynamic exception specifications that name types, so from then on the lists expand
// to nothing. They then only document what each callback may throw, nothing checks them, and an
// override needs no specification. The destructor's promise becomes noexcept.
#define RTI1516_STANDIN_THROW(list)
#define RTI1516_STANDIN_NOTHROW noexcept
#endif

namespace rti1516
{
// A forward declaration is enough because every callback takes LogicalTime only by const reference
// and never needs its size or members here.
class LogicalTime;

// Every callback is pure virtual, so a federate class can be instantiated only after it overrides
// all of them, every overload included. The RTI reaches them through a FederateAmbassador
// reference, so dispatch goes to the federate's overrides.
class RTI_EXPORT FederateAmbassador
{
protected:
    // Protected, so only a derived federate class can run it; the class is abstract anyway, and
    // this keeps anyone from naming it as a base object directly.
    FederateAmbassador() RTI1516_STANDIN_THROW((FederateInternalError));

public:
    // Virtual, so deleting a federate through a FederateAmbassador pointer runs the derived
    // destructor first.
    virtual ~FederateAmbassador() RTI1516_STANDIN_NOTHROW;

    // Federation management
    virtual void synchronizationPointRegistrationSucceeded(std::wstring const& label)
        RTI1516_STANDIN_THROW((FederateInternalError)) = 0;

    // Carries a SynchronizationFailureReason from RTI/Enums.h next to the label; as with most
    // callbacks here, FederateInternalError is the only exception listed.
    virtual void synchronizationPointRegistrationFailed(std::wstring const& label,
                                                        SynchronizationFailureReason reason)
        RTI1516_STANDIN_THROW((FederateInternalError)) = 0;

    // The tag arrives as VariableLengthData, so the federate reads its bytes itself. Like the
    // label, it is lent by const reference, and the signature promises nothing beyond the call, so
    // a copy is needed to use it later.
    virtual void announceSynchronizationPoint(std::wstring const& label,
                                              VariableLengthData const& theUserSuppliedTag)
        RTI1516_STANDIN_THROW((FederateInternalError)) = 0;

    virtual void federationSynchronized(std::wstring const& label)
        RTI1516_STANDIN_THROW((FederateInternalError)) = 0;

    // The first of two overloads; the next one adds a LogicalTime, and with it InvalidLogicalTime,
    // so only the timed form may reject its call that way.
    virtual void initiateFederateSave(std::wstring const& label)
        RTI1516_STANDIN_THROW((UnableToPerformSave, FederateInternalError)) = 0;

    // The time is passed as the abstract LogicalTime, so an override sees only its interface;
    // keeping it past the call needs a copy, because the reference carries no lifetime.
    virtual void initiateFederateSave(std::wstring const& label,
                                      LogicalTime const& theTime)
        RTI1516_STANDIN_THROW((UnableToPerformSave, InvalidLogicalTime, FederateInternalError)) = 0;

    virtual void federationSaved() RTI1516_STANDIN_THROW((FederateInternalError)) = 0;

    // Carries only a SaveFailureReason, with no label, unlike the save callbacks above.
    virtual void federationNotSaved(SaveFailureReason theSaveFailureReason)
        RTI1516_STANDIN_THROW((FederateInternalError)) = 0;

    // Pairs each federate handle with its save status in a vector type from RTI/Typedefs.h; the
    // signature does not rule out an empty vector, so an override should handle one.
    virtual void federationSaveStatusResponse(FederateHandleSaveStatusPairVector const& theFederateStatusVector)
        RTI1516_STANDIN_THROW((FederateInternalError)) = 0;

    virtual void requestFederationRestoreSucceeded(std::wstring const& label)
        RTI1516_STANDIN_THROW((FederateInternalError)) = 0;

    // Has the same signature and exception list as the succeeded form above; only the callback
    // chosen tells the outcome.
    virtual void requestFederationRestoreFailed(std::wstring const& label)
        RTI1516_STANDIN_THROW((FederateInternalError)) = 0;

    virtual void federationRestoreBegun() RTI1516_STANDIN_THROW((FederateInternalError)) = 0;

    // Lists two exceptions besides FederateInternalError, letting the override reject a label with
    // SpecifiedSaveLabelDoesNotExist or a restore with CouldNotInitiateRestore. The FederateHandle
    // is passed by value.
    virtual void initiateFederateRestore(std::wstring const& label,
                                         FederateHandle handle)
        RTI1516_STANDIN_THROW((SpecifiedSaveLabelDoesNotExist, CouldNotInitiateRestore,
                               FederateInternalError)) = 0;

    virtual void federationRestored() RTI1516_STANDIN_THROW((FederateInternalError)) = 0;

    // The restore counterpart of federationNotSaved, carrying a RestoreFailureReason and no label.
    virtual void federationNotRestored(RestoreFailureReason theRestoreFailureReason)
        RTI1516_STANDIN_THROW((FederateInternalError)) = 0;

    // Built like federationSaveStatusResponse, with restore statuses in place of save statuses;
    // again, nothing in the signature excludes an empty vector.
    virtual void federationRestoreStatusResponse(FederateHandleRestoreStatusPairVector const& theFederateStatusVector)
        RTI1516_STANDIN_THROW((FederateInternalError)) = 0;

    // Declaration management
    virtual void startRegistrationForObjectClass(ObjectClassHandle theClass)
        RTI1516_STANDIN_THROW((ObjectClassNotPublished, FederateInternalError)) = 0;

    // Pairs with startRegistrationForObjectClass above; both take the class handle by value and
    // both may throw ObjectClassNotPublished.
    virtual void stopRegistrationForObjectClass(ObjectClassHandle theClass)
        RTI1516_STANDIN_THROW((ObjectClassNotPublished, FederateInternalError)) = 0;

    // The interaction counterpart of the registration pair; both this and turnInteractionsOff may
    // throw InteractionClassNotPublished.
    virtual void turnInteractionsOn(InteractionClassHandle theHandle)
        RTI1516_STANDIN_THROW((InteractionClassNotPublished, FederateInternalError)) = 0;

    virtual void turnInteractionsOff(InteractionClassHandle theHandle)
        RTI1516_STANDIN_THROW((InteractionClassNotPublished, FederateInternalError)) = 0;

    // Object management
    virtual void objectInstanceNameReservationSucceeded(std::wstring const& theObjectInstanceName)
        RTI1516_STANDIN_THROW((UnknownName, FederateInternalError)) = 0;

    // Both reservation outcomes name the instance by its string alone and list UnknownName, so an
    // override can reject a name it never asked to reserve.
    virtual void objectInstanceNameReservationFailed(std::wstring const& theObjectInstanceName)
        RTI1516_STANDIN_THROW((UnknownName, FederateInternalError)) = 0;

    // Gives the instance handle, its class and its name together; it is the only callback that
    // lists CouldNotDiscover and ObjectClassNotKnown.
    virtual void discoverObjectInstance(ObjectInstanceHandle theObject,
                                        ObjectClassHandle theObjectClass,
                                        std::wstring const& theObjectInstanceName)
        RTI1516_STANDIN_THROW((CouldNotDiscover, ObjectClassNotKnown, FederateInternalError)) = 0;

    // The first of six reflectAttributeValues overloads, which add region sets, then a time with a
    // received order, then a retraction handle, each with and without regions. A class that
    // declares only some of these hides the rest from calls made through the derived type, though
    // calls through FederateAmbassador still dispatch; a using-declaration brings the others back.
    virtual void reflectAttributeValues(ObjectInstanceHandle theObject,
                                        AttributeHandleValueMap const& theAttributeValues,
                                        VariableLengthData const& theUserSuppliedTag,
                                        OrderType sentOrder,
                                        TransportationType theType)
        RTI1516_STANDIN_THROW((ObjectInstanceNotKnown, AttributeNotRecognized, AttributeNotSubscribed,
                               FederateInternalError)) = 0;

    // Adds the RegionHandleSet and nothing else, so its exception list is the same as in the form
    // above.
    virtual void reflectAttributeValues(ObjectInstanceHandle theObject,
                                        AttributeHandleValueMap const& theAttributeValues,
                                        VariableLengthData const& theUserSuppliedTag,
                                        OrderType sentOrder,
                                        TransportationType theType,
                                        RegionHandleSet const& theSentRegionHandleSet)
        RTI1516_STANDIN_THROW((ObjectInstanceNotKnown, AttributeNotRecognized, AttributeNotSubscribed,
                               FederateInternalError)) = 0;

    // Adds a time and a receivedOrder. The received order is a separate parameter from sentOrder,
    // so an override must not assume the two are equal.
    virtual void reflectAttributeValues(ObjectInstanceHandle theObject,
                                        AttributeHandleValueMap const& theAttributeValues,
                                        VariableLengthData const& theUserSuppliedTag,
                                        OrderType sentOrder,
                                        TransportationType theType,
                                        LogicalTime const& theTime,
                                        OrderType receivedOrder)
        RTI1516_STANDIN_THROW((ObjectInstanceNotKnown, AttributeNotRecognized, AttributeNotSubscribed,
                               FederateInternalError)) = 0;

    // The timed form with regions; like the form above, it does not list InvalidLogicalTime.
    virtual void reflectAttributeValues(ObjectInstanceHandle theObject,
                                        AttributeHandleValueMap const& theAttributeValues,
                                        VariableLengthData const& theUserSuppliedTag,
                                        OrderType sentOrder,
                                        TransportationType theType,
                                        LogicalTime const& theTime,
                                        OrderType receivedOrder,
                                        RegionHandleSet const& theSentRegionHandleSet)
        RTI1516_STANDIN_THROW((ObjectInstanceNotKnown, AttributeNotRecognized, AttributeNotSubscribed,
                               FederateInternalError)) = 0;

    // Among the reflect, receive and remove callbacks, only the overloads that carry a
    // MessageRetractionHandle list InvalidLogicalTime. The handle is passed by value, so it can be
    // stored directly.
    virtual void reflectAttributeValues(ObjectInstanceHandle theObject,
                                        AttributeHandleValueMap const& theAttributeValues,
                                        VariableLengthData const& theUserSuppliedTag,
                                        OrderType sentOrder,
                                        TransportationType theType,
                                        LogicalTime const& theTime,
                                        OrderType receivedOrder,
                                        MessageRetractionHandle theHandle)
        RTI1516_STANDIN_THROW((ObjectInstanceNotKnown, AttributeNotRecognized, AttributeNotSubscribed,
                               InvalidLogicalTime, FederateInternalError)) = 0;

    // The fullest reflect form, with time, received order, retraction handle and regions.
    virtual void reflectAttributeValues(ObjectInstanceHandle theObject,
                                        AttributeHandleValueMap const& theAttributeValues,
                                        VariableLengthData const& theUserSuppliedTag,
                                        OrderType sentOrder,
                                        TransportationType theType,
                                        LogicalTime const& theTime,
                                        OrderType receivedOrder,
                                        MessageRetractionHandle theHandle,
                                        RegionHandleSet const& theSentRegionHandleSet)
        RTI1516_STANDIN_THROW((ObjectInstanceNotKnown, AttributeNotRecognized, AttributeNotSubscribed,
                               InvalidLogicalTime, FederateInternalError)) = 0;

    // The receiveInteraction overloads mirror the six reflect forms step for step, with a
    // ParameterHandleValueMap in place of the attribute map and interaction exceptions in place of
    // attribute ones.
    virtual void receiveInteraction(InteractionClassHandle theInteraction,
                                    ParameterHandleValueMap const& theParameterValues,
                                    VariableLengthData const& theUserSuppliedTag,
                                    OrderType sentOrder,
                                    TransportationType theType)
        RTI1516_STANDIN_THROW((InteractionClassNotRecognized, InteractionParameterNotRecognized,
                               InteractionClassNotSubscribed, FederateInternalError)) = 0;

    // Adds only the regions to the form above.
    virtual void receiveInteraction(InteractionClassHandle theInteraction,
                                    ParameterHandleValueMap const& theParameterValues,
                                    VariableLengthData const& theUserSuppliedTag,
                                    OrderType sentOrder,
                                    TransportationType theType,
                                    RegionHandleSet const& theSentRegionHandleSet)
        RTI1516_STANDIN_THROW((InteractionClassNotRecognized, InteractionParameterNotRecognized,
                               InteractionClassNotSubscribed, FederateInternalError)) = 0;

    // The timed form without a retraction handle, so InvalidLogicalTime is not among its
    // exceptions.
    virtual void receiveInteraction(InteractionClassHandle theInteraction,
                                    ParameterHandleValueMap const& theParameterValues,
                                    VariableLengthData const& theUserSuppliedTag,
                                    OrderType sentOrder,
                                    TransportationType theType,
                                    LogicalTime const& theTime,
                                    OrderType receivedOrder)
        RTI1516_STANDIN_THROW((InteractionClassNotRecognized, InteractionParameterNotRecognized,
                               InteractionClassNotSubscribed, FederateInternalError)) = 0;

    virtual void receiveInteraction(InteractionClassHandle theInteraction,
                                    ParameterHandleValueMap const& theParameterValues,
                                    VariableLengthData const& theUserSuppliedTag,
                                    OrderType sentOrder,
                                    TransportationType theType,
                                    LogicalTime const& theTime,
                                    OrderType receivedOrder,
                                    RegionHandleSet const& theSentRegionHandleSet)
        RTI1516_STANDIN_THROW((InteractionClassNotRecognized, InteractionParameterNotRecognized,
                               InteractionClassNotSubscribed, FederateInternalError)) = 0;

    // Adding the retraction handle also adds InvalidLogicalTime to the list, as in the matching
    // reflect overload.
    virtual void receiveInteraction(InteractionClassHandle theInteraction,
                                    ParameterHandleValueMap const& theParameterValues,
                                    VariableLengthData const& theUserSuppliedTag,
                                    OrderType sentOrder,
                                    TransportationType theType,
                                    LogicalTime const& theTime,
                                    OrderType receivedOrder,
                                    MessageRetractionHandle theHandle)
        RTI1516_STANDIN_THROW((InteractionClassNotRecognized, InteractionParameterNotRecognized,
                               InteractionClassNotSubscribed, InvalidLogicalTime, FederateInternalError)) = 0;

    // The fullest receive form; its list matches the one above, with regions added to the
    // parameters.
    virtual void receiveInteraction(InteractionClassHandle theInteraction,
                                    ParameterHandleValueMap const& theParameterValues,
                                    VariableLengthData const& theUserSuppliedTag,
                                    OrderType sentOrder,
                                    TransportationType theType,
                                    LogicalTime const& theTime,
                                    OrderType receivedOrder,
                                    MessageRetractionHandle theHandle,
                                    RegionHandleSet const& theSentRegionHandleSet)
        RTI1516_STANDIN_THROW((InteractionClassNotRecognized, InteractionParameterNotRecognized,
                               InteractionClassNotSubscribed, InvalidLogicalTime, FederateInternalError)) = 0;

    // Three removeObjectInstance overloads, none of them with regions; this plain form may throw
    // only ObjectInstanceNotKnown besides FederateInternalError.
    virtual void removeObjectInstance(ObjectInstanceHandle theObject,
                                      VariableLengthData const& theUserSuppliedTag,
                                      OrderType sentOrder)
        RTI1516_STANDIN_THROW((ObjectInstanceNotKnown, FederateInternalError)) = 0;

    // The timed form without a retraction handle, so, as with reflect and receive,
    // InvalidLogicalTime is not listed.
    virtual void removeObjectInstance(ObjectInstanceHandle theObject,
                                      VariableLengthData const& theUserSuppliedTag,
                                      OrderType sentOrder,
                                      LogicalTime const& theTime,
                                      OrderType receivedOrder)
        RTI1516_STANDIN_THROW((ObjectInstanceNotKnown, FederateInternalError)) = 0;

    // With the retraction handle added, InvalidLogicalTime joins the list.
    virtual void removeObjectInstance(ObjectInstanceHandle theObject,
                                      VariableLengthData const& theUserSuppliedTag,
                                      OrderType sentOrder,
                                      LogicalTime const& theTime,
                                      OrderType receivedOrder,
                                      MessageRetractionHandle theHandle)
        RTI1516_STANDIN_THROW((ObjectInstanceNotKnown, InvalidLogicalTime, FederateInternalError)) = 0;

    // Takes a whole AttributeHandleSet for one instance; attributesOutOfScope below has the same
    // parameters and exceptions.
    virtual void attributesInScope(ObjectInstanceHandle theObject,
                                   AttributeHandleSet const& theAttributes)
        RTI1516_STANDIN_THROW((ObjectInstanceNotKnown, AttributeNotRecognized, AttributeNotSubscribed,
                               FederateInternalError)) = 0;

    virtual void attributesOutOfScope(ObjectInstanceHandle theObject,
                                      AttributeHandleSet const& theAttributes)
        RTI1516_STANDIN_THROW((ObjectInstanceNotKnown, AttributeNotRecognized, AttributeNotSubscribed,
                               FederateInternalError)) = 0;

    // Lists AttributeNotOwned rather than AttributeNotSubscribed, unlike the scope callbacks, and
    // carries a user tag.
    virtual void provideAttributeValueUpdate(ObjectInstanceHandle theObject,
                                             AttributeHandleSet const& theAttributes,
                                             VariableLengthData const& theUserSuppliedTag)
        RTI1516_STANDIN_THROW((ObjectInstanceNotKnown, AttributeNotRecognized, AttributeNotOwned,
                               FederateInternalError)) = 0;

    // This callback and turnUpdatesOffForObjectInstance share their parameters and exception list,
    // so only the callback chosen tells the direction.
    virtual void turnUpdatesOnForObjectInstance(ObjectInstanceHandle theObject,
                                                AttributeHandleSet const& theAttributes)
        RTI1516_STANDIN_THROW((ObjectInstanceNotKnown, AttributeNotRecognized, AttributeNotOwned,
                               FederateInternalError)) = 0;

    virtual void turnUpdatesOffForObjectInstance(ObjectInstanceHandle theObject,
                                                 AttributeHandleSet const& theAttributes)
        RTI1516_STANDIN_THROW((ObjectInstanceNotKnown, AttributeNotRecognized, AttributeNotOwned,
                               FederateInternalError)) = 0;

    // Ownership management
    virtual void requestAttributeOwnershipAssumption(ObjectInstanceHandle theObject,
                                                     AttributeHandleSet const& theAttributes,
                                                     VariableLengthData const& theUserSuppliedTag)
        RTI1516_STANDIN_THROW((ObjectInstanceNotKnown, AttributeNotRecognized, AttributeAlreadyOwned,
                               AttributeNotPublished, FederateInternalError)) = 0;

    // Lists AttributeDivestitureWasNotRequested, the only callback here that does.
    virtual void requestDivestitureConfirmation(ObjectInstanceHandle theObject,
                                                AttributeHandleSet const& theAttributes)
        RTI1516_STANDIN_THROW((ObjectInstanceNotKnown, AttributeNotRecognized, AttributeNotOwned,
                               AttributeDivestitureWasNotRequested, FederateInternalError)) = 0;

    // Has the longest exception list among the ownership callbacks, letting an override reject
    // attributes it never asked for, already owns, or does not publish.
    virtual void attributeOwnershipAcquisitionNotification(ObjectInstanceHandle theObject,
                                                           AttributeHandleSet const& theAttributes,
                                                           VariableLengthData const& theUserSuppliedTag)
        RTI1516_STANDIN_THROW((ObjectInstanceNotKnown, AttributeNotRecognized,
                               AttributeAcquisitionWasNotRequested, AttributeAlreadyOwned,
                               AttributeNotPublished, FederateInternalError)) = 0;

    // Lists AttributeAlreadyOwned and AttributeAcquisitionWasNotRequested, but, unlike the
    // notification above, not AttributeNotPublished, and it has no tag.
    virtual void attributeOwnershipUnavailable(ObjectInstanceHandle theObject,
                                               AttributeHandleSet const& theAttributes)
        RTI1516_STANDIN_THROW((ObjectInstanceNotKnown, AttributeNotRecognized, AttributeAlreadyOwned,
                               AttributeAcquisitionWasNotRequested, FederateInternalError)) = 0;

    // Carries a tag and may throw AttributeNotOwned, the same list as provideAttributeValueUpdate.
    virtual void requestAttributeOwnershipRelease(ObjectInstanceHandle theObject,
                                                  AttributeHandleSet const& theAttributes,
                                                  VariableLengthData const& theUserSuppliedTag)
        RTI1516_STANDIN_THROW((ObjectInstanceNotKnown, AttributeNotRecognized, AttributeNotOwned,
                               FederateInternalError)) = 0;

    // The only callback that lists AttributeAcquisitionWasNotCanceled.
    virtual void confirmAttributeOwnershipAcquisitionCancellation(ObjectInstanceHandle theObject,
                                                                  AttributeHandleSet const& theAttributes)
        RTI1516_STANDIN_THROW((ObjectInstanceNotKnown, AttributeNotRecognized, AttributeAlreadyOwned,
                               AttributeAcquisitionWasNotCanceled, FederateInternalError)) = 0;

    // Takes one AttributeHandle rather than a set, and the owner as a FederateHandle, both by
    // value; the two callbacks below drop the owner but keep the same exceptions.
    virtual void informAttributeOwnership(ObjectInstanceHandle theObject,
                                          AttributeHandle theAttribute,
                                          FederateHandle theOwner)
        RTI1516_STANDIN_THROW((ObjectInstanceNotKnown, AttributeNotRecognized, FederateInternalError)) = 0;

    virtual void attributeIsNotOwned(ObjectInstanceHandle theObject,
                                     AttributeHandle theAttribute)
        RTI1516_STANDIN_THROW((ObjectInstanceNotKnown, AttributeNotRecognized, FederateInternalError)) = 0;

    // Has the same signature and list as attributeIsNotOwned, so only the callback chosen tells
    // the two cases apart.
    virtual void attributeIsOwnedByRTI(ObjectInstanceHandle theObject,
                                       AttributeHandle theAttribute)
        RTI1516_STANDIN_THROW((ObjectInstanceNotKnown, AttributeNotRecognized, FederateInternalError)) = 0;

    // Time management
    virtual void timeRegulationEnabled(LogicalTime const& theFederateTime)
        RTI1516_STANDIN_THROW((InvalidLogicalTime, NoRequestToEnableTimeRegulationWasPending,
                               FederateInternalError)) = 0;

    // Mirrors timeRegulationEnabled: it passes the federate's time by const reference and lists
    // its own no-pending-request exception.
    virtual void timeConstrainedEnabled(LogicalTime const& theFederateTime)
        RTI1516_STANDIN_THROW((InvalidLogicalTime, NoRequestToEnableTimeConstrainedWasPending,
                               FederateInternalError)) = 0;

    // Lists JoinedFederateIsNotInTimeAdvancingState, so an override can reject a grant that
    // arrives while it is not advancing; the time is lent only for the call.
    virtual void timeAdvanceGrant(LogicalTime const& theTime)
        RTI1516_STANDIN_THROW((InvalidLogicalTime, JoinedFederateIsNotInTimeAdvancingState,
                               FederateInternalError)) = 0;

    // Takes just the retraction handle by value and lists only FederateInternalError.
    virtual void requestRetraction(MessageRetractionHandle theHandle)
        RTI1516_STANDIN_THROW((FederateInternalError)) = 0;
};
}

#undef RTI1516_STANDIN_THROW
#undef RTI1516_STANDIN_NOTHROW
