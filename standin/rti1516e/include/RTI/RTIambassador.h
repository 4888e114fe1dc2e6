// The federate's service interface to the RTI.
#pragma once

#include <RTI/Exception.h>
#include <RTI/SpecificConfig.h>
#include <RTI/Typedefs.h>

#include <memory>
#include <string>

#include <standin1516e/FormsBegin.h>

namespace rti1516e
{
// These four types are only forward-declared because the interface uses them by reference, and
// LogicalTimeFactory only as the template argument of getTimeFactory's result.
class FederateAmbassador;
class LogicalTime;
class LogicalTimeFactory;
class LogicalTimeInterval;

// Abstract service interface for the federate: every service is pure virtual, and each lists in
// STANDIN1516E_THROW the exceptions that mark its preconditions, such as NotConnected or
// FederateNotExecutionMember. These set the usual order of calls: connect, join, use, resign,
// disconnect.
class RTI_EXPORT RTIambassador
{
protected:
    // Protected, so the class can only be built as the base of a concrete ambassador; with its
    // pure virtuals it is abstract anyway.
    RTIambassador() STANDIN1516E_NOTHROW;

public:
    // Virtual, so destroying a concrete ambassador through an RTIambassador pointer runs the
    // derived destructor.
    virtual ~RTIambassador();

    // Federation management
    virtual void connect(FederateAmbassador& federateAmbassador, CallbackModel theCallbackModel,
                         std::wstring const& localSettingsDesignator = L"")
        STANDIN1516E_THROW((ConnectionFailed, InvalidLocalSettingsDesignator, UnsupportedCallbackModel,
                            AlreadyConnected, CallNotAllowedFromWithinCallback, RTIinternalError)) = 0;

    // Declares FederateIsExecutionMember, so a joined federate resigns first;
    // CallNotAllowedFromWithinCallback rules out calling it from inside a FederateAmbassador
    // callback.
    virtual void disconnect()
        STANDIN1516E_THROW((FederateIsExecutionMember, CallNotAllowedFromWithinCallback, RTIinternalError)) = 0;

    // Single-module form. Default arguments on a virtual are taken from the static type of the
    // call, so the default here applies to calls through RTIambassador even if an override
    // declares another.
    virtual void createFederationExecution(std::wstring const& federationExecutionName,
                                           std::wstring const& fomModule,
                                           std::wstring const& logicalTimeImplementationName = L"")
        STANDIN1516E_THROW((CouldNotCreateLogicalTimeFactory, InconsistentFDD, ErrorReadingFDD, CouldNotOpenFDD,
                            FederationExecutionAlreadyExists, NotConnected, RTIinternalError)) = 0;

    // Same as the one-module form but for a list of modules; a call with one std::wstring or a
    // wide string literal as the second argument resolves to the form above.
    virtual void createFederationExecution(std::wstring const& federationExecutionName,
                                           std::vector<std::wstring> const& fomModules,
                                           std::wstring const& logicalTimeImplementationName = L"")
        STANDIN1516E_THROW((CouldNotCreateLogicalTimeFactory, InconsistentFDD, ErrorReadingFDD, CouldNotOpenFDD,
                            FederationExecutionAlreadyExists, NotConnected, RTIinternalError)) = 0;

    // Adds a MIM module to the list form, together with extra MIM-related exceptions, among them
    // DesignatorIsHLAstandardMIM.
    virtual void createFederationExecutionWithMIM(std::wstring const& federationExecutionName,
                                                  std::vector<std::wstring> const& fomModules,
                                                  std::wstring const& mimModule,
                                                  std::wstring const& logicalTimeImplementationName = L"")
        STANDIN1516E_THROW((CouldNotCreateLogicalTimeFactory, InconsistentFDD, ErrorReadingFDD, CouldNotOpenFDD,
                            DesignatorIsHLAstandardMIM, ErrorReadingMIM, CouldNotOpenMIM,
                            FederationExecutionAlreadyExists, NotConnected, RTIinternalError)) = 0;

    // Fails with FederatesCurrentlyJoined while any federate is still joined, so every member
    // resigns before the execution can be destroyed.
    virtual void destroyFederationExecution(std::wstring const& federationExecutionName)
        STANDIN1516E_THROW((FederatesCurrentlyJoined, FederationExecutionDoesNotExist, NotConnected,
                            RTIinternalError)) = 0;

    // Returns the FederateHandle of the joining federate. A call with two strings, such as
    // joinFederationExecution(L"t", L"f"), picks this form; a call with three strings picks the
    // named form below, since no std::wstring converts to the vector.
    virtual FederateHandle joinFederationExecution(
        std::wstring const& federateType, std::wstring const& federationExecutionName,
        std::vector<std::wstring> const& additionalFomModules = std::vector<std::wstring>())
        STANDIN1516E_THROW((CouldNotCreateLogicalTimeFactory, FederationExecutionDoesNotExist, InconsistentFDD,
                            ErrorReadingFDD, CouldNotOpenFDD, SaveInProgress, RestoreInProgress,
                            FederateAlreadyExecutionMember, NotConnected, CallNotAllowedFromWithinCallback,
                            RTIinternalError)) = 0;

    // The named form adds FederateNameAlreadyInUse, so the first string must not clash with the
    // name of a federate already joined.
    virtual FederateHandle joinFederationExecution(
        std::wstring const& federateName, std::wstring const& federateType,
        std::wstring const& federationExecutionName,
        std::vector<std::wstring> const& additionalFomModules = std::vector<std::wstring>())
        STANDIN1516E_THROW((CouldNotCreateLogicalTimeFactory, FederateNameAlreadyInUse,
                            FederationExecutionDoesNotExist, InconsistentFDD, ErrorReadingFDD, CouldNotOpenFDD,
                            SaveInProgress, RestoreInProgress, FederateAlreadyExecutionMember, NotConnected,
                            CallNotAllowedFromWithinCallback, RTIinternalError)) = 0;

    // Declares OwnershipAcquisitionPending and FederateOwnsAttributes, so whether resigning
    // succeeds depends on resignAction and on any attributes the federate still owns or is
    // acquiring.
    virtual void resignFederationExecution(ResignAction resignAction)
        STANDIN1516E_THROW((InvalidResignAction, OwnershipAcquisitionPending, FederateOwnsAttributes,
                            FederateNotExecutionMember, NotConnected, CallNotAllowedFromWithinCallback,
                            RTIinternalError)) = 0;

    // Returns void, so the outcome arrives later through the
    // synchronizationPointRegistrationSucceeded or synchronizationPointRegistrationFailed
    // callback.
    virtual void registerFederationSynchronizationPoint(std::wstring const& label,
                                                        VariableLengthData const& theUserSuppliedTag)
        STANDIN1516E_THROW((SaveInProgress, RestoreInProgress, FederateNotExecutionMember, NotConnected,
                            RTIinternalError)) = 0;

    // Restricts the point to synchronizationSet, and it is the only form that declares
    // InvalidFederateHandle, for bad handles in that set.
    virtual void registerFederationSynchronizationPoint(std::wstring const& label,
                                                        VariableLengthData const& theUserSuppliedTag,
                                                        FederateHandleSet const& synchronizationSet)
        STANDIN1516E_THROW((InvalidFederateHandle, SaveInProgress, RestoreInProgress, FederateNotExecutionMember,
                            NotConnected, RTIinternalError)) = 0;

    // Needs a label already announced to this federate, or it throws
    // SynchronizationPointLabelNotAnnounced; successfully defaults to true, so passing false is
    // the only way to report not reaching the point.
    virtual void synchronizationPointAchieved(std::wstring const& label, bool successfully = true)
        STANDIN1516E_THROW((SynchronizationPointLabelNotAnnounced, SaveInProgress, RestoreInProgress,
                            FederateNotExecutionMember, NotConnected, RTIinternalError)) = 0;

    // The untimed save; the timed form below adds LogicalTimeAlreadyPassed, InvalidLogicalTime and
    // FederateUnableToUseTime for the chosen time.
    virtual void requestFederationSave(std::wstring const& label)
        STANDIN1516E_THROW((SaveInProgress, RestoreInProgress, FederateNotExecutionMember, NotConnected,
                            RTIinternalError)) = 0;

    virtual void requestFederationSave(std::wstring const& label, LogicalTime const& theTime)
        STANDIN1516E_THROW((LogicalTimeAlreadyPassed, InvalidLogicalTime, FederateUnableToUseTime, SaveInProgress,
                            RestoreInProgress, FederateNotExecutionMember, NotConnected, RTIinternalError)) = 0;

    // The save steps keep an order set by their exceptions: federateSaveBegun throws
    // SaveNotInitiated unless a save was initiated, and federateSaveComplete or
    // federateSaveNotComplete throw FederateHasNotBegunSave until it was called.
    virtual void federateSaveBegun()
        STANDIN1516E_THROW((SaveNotInitiated, RestoreInProgress, FederateNotExecutionMember, NotConnected,
                            RTIinternalError)) = 0;

    virtual void federateSaveComplete()
        STANDIN1516E_THROW((FederateHasNotBegunSave, RestoreInProgress, FederateNotExecutionMember, NotConnected,
                            RTIinternalError)) = 0;

    virtual void federateSaveNotComplete()
        STANDIN1516E_THROW((FederateHasNotBegunSave, RestoreInProgress, FederateNotExecutionMember, NotConnected,
                            RTIinternalError)) = 0;

    // Declares SaveNotInProgress, so it applies only while a save is under way.
    virtual void abortFederationSave()
        STANDIN1516E_THROW((SaveNotInProgress, FederateNotExecutionMember, NotConnected, RTIinternalError)) = 0;

    // Returns nothing; the save status comes back through a callback such as
    // federationSaveStatusResponse.
    virtual void queryFederationSaveStatus()
        STANDIN1516E_THROW((RestoreInProgress, FederateNotExecutionMember, NotConnected, RTIinternalError)) = 0;

    // Restore steps declare SaveInProgress and save steps declare RestoreInProgress, so neither
    // can proceed while the other is running.
    virtual void requestFederationRestore(std::wstring const& label)
        STANDIN1516E_THROW((SaveInProgress, RestoreInProgress, FederateNotExecutionMember, NotConnected,
                            RTIinternalError)) = 0;

    // Throws RestoreNotRequested unless this federate was asked to restore; success is reported
    // here and failure with federateRestoreNotComplete.
    virtual void federateRestoreComplete()
        STANDIN1516E_THROW((RestoreNotRequested, SaveInProgress, FederateNotExecutionMember, NotConnected,
                            RTIinternalError)) = 0;

    virtual void federateRestoreNotComplete()
        STANDIN1516E_THROW((RestoreNotRequested, SaveInProgress, FederateNotExecutionMember, NotConnected,
                            RTIinternalError)) = 0;

    // Works only during a restore, as RestoreNotInProgress shows.
    virtual void abortFederationRestore()
        STANDIN1516E_THROW((RestoreNotInProgress, FederateNotExecutionMember, NotConnected, RTIinternalError)) = 0;

    virtual void queryFederationRestoreStatus()
        STANDIN1516E_THROW((SaveInProgress, FederateNotExecutionMember, NotConnected, RTIinternalError)) = 0;

    // Declaration management
    virtual void publishObjectClassAttributes(ObjectClassHandle theClass,
                                              AttributeHandleSet const& attributeList)
        STANDIN1516E_THROW((AttributeNotDefined, ObjectClassNotDefined, SaveInProgress, RestoreInProgress,
                            FederateNotExecutionMember, NotConnected, RTIinternalError)) = 0;

    // Declares OwnershipAcquisitionPending, so unpublishing can fail while this federate is still
    // acquiring attributes of the class.
    virtual void unpublishObjectClass(ObjectClassHandle theClass)
        STANDIN1516E_THROW((OwnershipAcquisitionPending, ObjectClassNotDefined, SaveInProgress, RestoreInProgress,
                            FederateNotExecutionMember, NotConnected, RTIinternalError)) = 0;

    // Narrower form that drops only the listed attributes, adding AttributeNotDefined for handles
    // outside the class.
    virtual void unpublishObjectClassAttributes(ObjectClassHandle theClass,
                                                AttributeHandleSet const& attributeList)
        STANDIN1516E_THROW((OwnershipAcquisitionPending, AttributeNotDefined, ObjectClassNotDefined, SaveInProgress,
                            RestoreInProgress, FederateNotExecutionMember, NotConnected, RTIinternalError)) = 0;

    virtual void publishInteractionClass(InteractionClassHandle theInteraction)
        STANDIN1516E_THROW((InteractionClassNotDefined, SaveInProgress, RestoreInProgress,
                            FederateNotExecutionMember, NotConnected, RTIinternalError)) = 0;

    virtual void unpublishInteractionClass(InteractionClassHandle theInteraction)
        STANDIN1516E_THROW((InteractionClassNotDefined, SaveInProgress, RestoreInProgress,
                            FederateNotExecutionMember, NotConnected, RTIinternalError)) = 0;

    // active defaults to true; the update rate designator is optional, and
    // InvalidUpdateRateDesignator is declared for a bad one.
    virtual void subscribeObjectClassAttributes(ObjectClassHandle theClass, AttributeHandleSet const& attributeList,
                                                bool active = true,
                                                std::wstring const& updateRateDesignator = L"")
        STANDIN1516E_THROW((AttributeNotDefined, ObjectClassNotDefined, InvalidUpdateRateDesignator, SaveInProgress,
                            RestoreInProgress, FederateNotExecutionMember, NotConnected, RTIinternalError)) = 0;

    virtual void unsubscribeObjectClass(ObjectClassHandle theClass)
        STANDIN1516E_THROW((ObjectClassNotDefined, SaveInProgress, RestoreInProgress, FederateNotExecutionMember,
                            NotConnected, RTIinternalError)) = 0;

    virtual void unsubscribeObjectClassAttributes(ObjectClassHandle theClass,
                                                  AttributeHandleSet const& attributeList)
        STANDIN1516E_THROW((AttributeNotDefined, ObjectClassNotDefined, SaveInProgress, RestoreInProgress,
                            FederateNotExecutionMember, NotConnected, RTIinternalError)) = 0;

    // The only service here that declares FederateServiceInvocationsAreBeingReportedViaMOM; active
    // defaults to true, as in the object-class form.
    virtual void subscribeInteractionClass(InteractionClassHandle theClass, bool active = true)
        STANDIN1516E_THROW((FederateServiceInvocationsAreBeingReportedViaMOM, InteractionClassNotDefined,
                            SaveInProgress, RestoreInProgress, FederateNotExecutionMember, NotConnected,
                            RTIinternalError)) = 0;

    virtual void unsubscribeInteractionClass(InteractionClassHandle theClass)
        STANDIN1516E_THROW((InteractionClassNotDefined, SaveInProgress, RestoreInProgress,
                            FederateNotExecutionMember, NotConnected, RTIinternalError)) = 0;

    // Object management
    virtual void reserveObjectInstanceName(std::wstring const& theObjectInstanceName)
        STANDIN1516E_THROW((IllegalName, SaveInProgress, RestoreInProgress, FederateNotExecutionMember,
                            NotConnected, RTIinternalError)) = 0;

    // Pairs with reserveObjectInstanceName and throws ObjectInstanceNameNotReserved for a name
    // that is not held; reserving returns void, so its result comes through the
    // objectInstanceNameReservationSucceeded or objectInstanceNameReservationFailed callback.
    virtual void releaseObjectInstanceName(std::wstring const& theObjectInstanceName)
        STANDIN1516E_THROW((ObjectInstanceNameNotReserved, SaveInProgress, RestoreInProgress,
                            FederateNotExecutionMember, NotConnected, RTIinternalError)) = 0;

    // Needs the class published first, or it throws ObjectClassNotPublished; returns the handle of
    // the new instance.
    virtual ObjectInstanceHandle registerObjectInstance(ObjectClassHandle theClass)
        STANDIN1516E_THROW((ObjectClassNotPublished, ObjectClassNotDefined, SaveInProgress, RestoreInProgress,
                            FederateNotExecutionMember, NotConnected, RTIinternalError)) = 0;

    // The named form adds ObjectInstanceNameNotReserved and ObjectInstanceNameInUse, so reserve
    // the name and wait for the success callback before calling it.
    virtual ObjectInstanceHandle registerObjectInstance(ObjectClassHandle theClass,
                                                        std::wstring const& theObjectInstanceName)
        STANDIN1516E_THROW((ObjectInstanceNameInUse, ObjectInstanceNameNotReserved, ObjectClassNotPublished,
                            ObjectClassNotDefined, SaveInProgress, RestoreInProgress, FederateNotExecutionMember,
                            NotConnected, RTIinternalError)) = 0;

    // The untimed update returns void, and only the timed sends here hand back a
    // MessageRetractionHandle. AttributeNotOwned makes ownership of each sent attribute a
    // precondition.
    virtual void updateAttributeValues(ObjectInstanceHandle theObject,
                                       AttributeHandleValueMap const& theAttributeValues,
                                       VariableLengthData const& theUserSuppliedTag)
        STANDIN1516E_THROW((AttributeNotOwned, AttributeNotDefined, ObjectInstanceNotKnown, SaveInProgress,
                            RestoreInProgress, FederateNotExecutionMember, NotConnected, RTIinternalError)) = 0;

    // Adds InvalidLogicalTime for theTime; the returned handle identifies this timestamped send
    // and is the same kind the requestRetraction callback names.
    virtual MessageRetractionHandle updateAttributeValues(ObjectInstanceHandle theObject,
                                                          AttributeHandleValueMap const& theAttributeValues,
                                                          VariableLengthData const& theUserSuppliedTag,
                                                          LogicalTime const& theTime)
        STANDIN1516E_THROW((InvalidLogicalTime, AttributeNotOwned, AttributeNotDefined, ObjectInstanceNotKnown,
                            SaveInProgress, RestoreInProgress, FederateNotExecutionMember, NotConnected,
                            RTIinternalError)) = 0;

    // Needs the interaction class published, or it throws InteractionClassNotPublished; parameters
    // outside the class give InteractionParameterNotDefined.
    virtual void sendInteraction(InteractionClassHandle theInteraction,
                                 ParameterHandleValueMap const& theParameterValues,
                                 VariableLengthData const& theUserSuppliedTag)
        STANDIN1516E_THROW((InteractionClassNotPublished, InteractionParameterNotDefined,
                            InteractionClassNotDefined, SaveInProgress, RestoreInProgress,
                            FederateNotExecutionMember, NotConnected, RTIinternalError)) = 0;

    // Timed form; like the timed update, it returns a MessageRetractionHandle and adds
    // InvalidLogicalTime.
    virtual MessageRetractionHandle sendInteraction(InteractionClassHandle theInteraction,
                                                    ParameterHandleValueMap const& theParameterValues,
                                                    VariableLengthData const& theUserSuppliedTag,
                                                    LogicalTime const& theTime)
        STANDIN1516E_THROW((InvalidLogicalTime, InteractionClassNotPublished, InteractionParameterNotDefined,
                            InteractionClassNotDefined, SaveInProgress, RestoreInProgress,
                            FederateNotExecutionMember, NotConnected, RTIinternalError)) = 0;

    // DeletePrivilegeNotHeld is declared, so only a federate holding that privilege for the
    // instance may delete it.
    virtual void deleteObjectInstance(ObjectInstanceHandle theObject,
                                      VariableLengthData const& theUserSuppliedTag)
        STANDIN1516E_THROW((DeletePrivilegeNotHeld, ObjectInstanceNotKnown, SaveInProgress, RestoreInProgress,
                            FederateNotExecutionMember, NotConnected, RTIinternalError)) = 0;

    // Timed delete, returning a MessageRetractionHandle like the other timed sends.
    virtual MessageRetractionHandle deleteObjectInstance(ObjectInstanceHandle theObject,
                                                         VariableLengthData const& theUserSuppliedTag,
                                                         LogicalTime const& theTime)
        STANDIN1516E_THROW((InvalidLogicalTime, DeletePrivilegeNotHeld, ObjectInstanceNotKnown, SaveInProgress,
                            RestoreInProgress, FederateNotExecutionMember, NotConnected, RTIinternalError)) = 0;

    // Takes no tag or time and returns nothing; it declares FederateOwnsAttributes and
    // OwnershipAcquisitionPending, so the federate gives up or finishes its ownership changes
    // first.
    virtual void localDeleteObjectInstance(ObjectInstanceHandle theObject)
        STANDIN1516E_THROW((OwnershipAcquisitionPending, FederateOwnsAttributes, ObjectInstanceNotKnown,
                            SaveInProgress, RestoreInProgress, FederateNotExecutionMember, NotConnected,
                            RTIinternalError)) = 0;

    // Two overloads ask for current values, one for a single instance and one for a whole class;
    // passing a class handle picks the second, since the handle types do not convert into each
    // other.
    virtual void requestAttributeValueUpdate(ObjectInstanceHandle theObject, AttributeHandleSet const& theAttributes,
                                             VariableLengthData const& theUserSuppliedTag)
        STANDIN1516E_THROW((AttributeNotDefined, ObjectInstanceNotKnown, SaveInProgress, RestoreInProgress,
                            FederateNotExecutionMember, NotConnected, RTIinternalError)) = 0;

    virtual void requestAttributeValueUpdate(ObjectClassHandle theClass, AttributeHandleSet const& theAttributes,
                                             VariableLengthData const& theUserSuppliedTag)
        STANDIN1516E_THROW((AttributeNotDefined, ObjectClassNotDefined, SaveInProgress, RestoreInProgress,
                            FederateNotExecutionMember, NotConnected, RTIinternalError)) = 0;

    // Ownership management
    virtual void unconditionalAttributeOwnershipDivestiture(ObjectInstanceHandle theObject,
                                                            AttributeHandleSet const& theAttributes)
        STANDIN1516E_THROW((AttributeNotOwned, AttributeNotDefined, ObjectInstanceNotKnown, SaveInProgress,
                            RestoreInProgress, FederateNotExecutionMember, NotConnected, RTIinternalError)) = 0;

    // Acquisition with a tag; the class and each attribute must be published, and
    // FederateOwnsAttributes is declared for attributes already held.
    virtual void attributeOwnershipAcquisition(ObjectInstanceHandle theObject,
                                               AttributeHandleSet const& desiredAttributes,
                                               VariableLengthData const& theUserSuppliedTag)
        STANDIN1516E_THROW((AttributeNotPublished, ObjectClassNotPublished, FederateOwnsAttributes,
                            AttributeNotDefined, ObjectInstanceNotKnown, SaveInProgress, RestoreInProgress,
                            FederateNotExecutionMember, NotConnected, RTIinternalError)) = 0;

    // Tag-less form; it is the only ownership service that declares AttributeAlreadyBeingAcquired.
    virtual void attributeOwnershipAcquisitionIfAvailable(ObjectInstanceHandle theObject,
                                                          AttributeHandleSet const& desiredAttributes)
        STANDIN1516E_THROW((AttributeAlreadyBeingAcquired, AttributeNotPublished, ObjectClassNotPublished,
                            FederateOwnsAttributes, AttributeNotDefined, ObjectInstanceNotKnown, SaveInProgress,
                            RestoreInProgress, FederateNotExecutionMember, NotConnected, RTIinternalError)) = 0;

    // Refuses a release request; the attributes must be owned, as AttributeNotOwned shows.
    virtual void attributeOwnershipReleaseDenied(ObjectInstanceHandle theObject,
                                                 AttributeHandleSet const& theAttributes)
        STANDIN1516E_THROW((AttributeNotOwned, AttributeNotDefined, ObjectInstanceNotKnown, SaveInProgress,
                            RestoreInProgress, FederateNotExecutionMember, NotConnected, RTIinternalError)) = 0;

    // theDivestedAttributes is a non-const reference: the call reports its result by writing into
    // the caller's set rather than returning it.
    virtual void attributeOwnershipDivestitureIfWanted(ObjectInstanceHandle theObject,
                                                       AttributeHandleSet const& theAttributes,
                                                       AttributeHandleSet& theDivestedAttributes)
        STANDIN1516E_THROW((AttributeNotOwned, AttributeNotDefined, ObjectInstanceNotKnown, SaveInProgress,
                            RestoreInProgress, FederateNotExecutionMember, NotConnected, RTIinternalError)) = 0;

    // Throws AttributeAcquisitionWasNotRequested when no acquisition is pending, and
    // AttributeAlreadyOwned when the attributes are already held.
    virtual void cancelAttributeOwnershipAcquisition(ObjectInstanceHandle theObject,
                                                     AttributeHandleSet const& theAttributes)
        STANDIN1516E_THROW((AttributeAcquisitionWasNotRequested, AttributeAlreadyOwned, AttributeNotDefined,
                            ObjectInstanceNotKnown, SaveInProgress, RestoreInProgress, FederateNotExecutionMember,
                            NotConnected, RTIinternalError)) = 0;

    // Returns void and answers through a callback such as informAttributeOwnership;
    // isAttributeOwnedByFederate below instead returns a bool at once, but only about this
    // federate.
    virtual void queryAttributeOwnership(ObjectInstanceHandle theObject, AttributeHandle theAttribute)
        STANDIN1516E_THROW((AttributeNotDefined, ObjectInstanceNotKnown, SaveInProgress, RestoreInProgress,
                            FederateNotExecutionMember, NotConnected, RTIinternalError)) = 0;

    virtual bool isAttributeOwnedByFederate(ObjectInstanceHandle theObject, AttributeHandle theAttribute)
        STANDIN1516E_THROW((AttributeNotDefined, ObjectInstanceNotKnown, SaveInProgress, RestoreInProgress,
                            FederateNotExecutionMember, NotConnected, RTIinternalError)) = 0;

    // Time management
    virtual void enableTimeRegulation(LogicalTimeInterval const& theLookahead)
        STANDIN1516E_THROW((InvalidLookahead, InTimeAdvancingState, RequestForTimeRegulationPending,
                            TimeRegulationAlreadyEnabled, SaveInProgress, RestoreInProgress,
                            FederateNotExecutionMember, NotConnected, RTIinternalError)) = 0;

    // Throws TimeRegulationIsNotEnabled when regulation is off; unlike enabling, it has no
    // pending-request check.
    virtual void disableTimeRegulation()
        STANDIN1516E_THROW((TimeRegulationIsNotEnabled, SaveInProgress, RestoreInProgress,
                            FederateNotExecutionMember, NotConnected, RTIinternalError)) = 0;

    // Takes no lookahead, unlike enableTimeRegulation; InTimeAdvancingState forbids it while a
    // time advance is outstanding.
    virtual void enableTimeConstrained()
        STANDIN1516E_THROW((InTimeAdvancingState, RequestForTimeConstrainedPending, TimeConstrainedAlreadyEnabled,
                            SaveInProgress, RestoreInProgress, FederateNotExecutionMember, NotConnected,
                            RTIinternalError)) = 0;

    virtual void disableTimeConstrained()
        STANDIN1516E_THROW((TimeConstrainedIsNotEnabled, SaveInProgress, RestoreInProgress,
                            FederateNotExecutionMember, NotConnected, RTIinternalError)) = 0;

    // This and the next four advance services share one exception list: InTimeAdvancingState
    // allows one outstanding request at a time, and the two Pending exceptions block them while an
    // enable request is unanswered. The grant arrives through the timeAdvanceGrant callback.
    virtual void timeAdvanceRequest(LogicalTime const& theTime)
        STANDIN1516E_THROW((LogicalTimeAlreadyPassed, InvalidLogicalTime, InTimeAdvancingState,
                            RequestForTimeRegulationPending, RequestForTimeConstrainedPending, SaveInProgress,
                            RestoreInProgress, FederateNotExecutionMember, NotConnected, RTIinternalError)) = 0;

    // LogicalTimeAlreadyPassed is declared for each of these, so a time the federate has already
    // passed is refused.
    virtual void timeAdvanceRequestAvailable(LogicalTime const& theTime)
        STANDIN1516E_THROW((LogicalTimeAlreadyPassed, InvalidLogicalTime, InTimeAdvancingState,
                            RequestForTimeRegulationPending, RequestForTimeConstrainedPending, SaveInProgress,
                            RestoreInProgress, FederateNotExecutionMember, NotConnected, RTIinternalError)) = 0;

    virtual void nextMessageRequest(LogicalTime const& theTime)
        STANDIN1516E_THROW((LogicalTimeAlreadyPassed, InvalidLogicalTime, InTimeAdvancingState,
                            RequestForTimeRegulationPending, RequestForTimeConstrainedPending, SaveInProgress,
                            RestoreInProgress, FederateNotExecutionMember, NotConnected, RTIinternalError)) = 0;

    virtual void nextMessageRequestAvailable(LogicalTime const& theTime)
        STANDIN1516E_THROW((LogicalTimeAlreadyPassed, InvalidLogicalTime, InTimeAdvancingState,
                            RequestForTimeRegulationPending, RequestForTimeConstrainedPending, SaveInProgress,
                            RestoreInProgress, FederateNotExecutionMember, NotConnected, RTIinternalError)) = 0;

    // Same signature and exceptions as the other four; they are told apart only by name, so the
    // compiler cannot catch a call to the wrong one.
    virtual void flushQueueRequest(LogicalTime const& theTime)
        STANDIN1516E_THROW((LogicalTimeAlreadyPassed, InvalidLogicalTime, InTimeAdvancingState,
                            RequestForTimeRegulationPending, RequestForTimeConstrainedPending, SaveInProgress,
                            RestoreInProgress, FederateNotExecutionMember, NotConnected, RTIinternalError)) = 0;

    // Enabling twice throws AsynchronousDeliveryAlreadyEnabled and disabling twice throws
    // AsynchronousDeliveryAlreadyDisabled, so callers must track the current state.
    virtual void enableAsynchronousDelivery()
        STANDIN1516E_THROW((AsynchronousDeliveryAlreadyEnabled, SaveInProgress, RestoreInProgress,
                            FederateNotExecutionMember, NotConnected, RTIinternalError)) = 0;

    virtual void disableAsynchronousDelivery()
        STANDIN1516E_THROW((AsynchronousDeliveryAlreadyDisabled, SaveInProgress, RestoreInProgress,
                            FederateNotExecutionMember, NotConnected, RTIinternalError)) = 0;

    // Fills the caller's theTime and also returns a bool; LogicalTime is abstract, so theTime must
    // be a concrete object, such as one made by the factory that getTimeFactory returns.
    virtual bool queryGALT(LogicalTime& theTime)
        STANDIN1516E_THROW((SaveInProgress, RestoreInProgress, FederateNotExecutionMember, NotConnected,
                            RTIinternalError)) = 0;

    // Writes into theTime, which likewise must be a concrete object of the federation's time
    // implementation.
    virtual void queryLogicalTime(LogicalTime& theTime)
        STANDIN1516E_THROW((SaveInProgress, RestoreInProgress, FederateNotExecutionMember, NotConnected,
                            RTIinternalError)) = 0;

    // Throws TimeRegulationIsNotEnabled unless regulation is on; the new lookahead is checked with
    // InvalidLookahead, as when enabling.
    virtual void modifyLookahead(LogicalTimeInterval const& theLookahead)
        STANDIN1516E_THROW((InvalidLookahead, InTimeAdvancingState, TimeRegulationIsNotEnabled, SaveInProgress,
                            RestoreInProgress, FederateNotExecutionMember, NotConnected, RTIinternalError)) = 0;

    // Fills interval, such as one from the factory's makeZero, and also requires regulation to be
    // enabled.
    virtual void queryLookahead(LogicalTimeInterval& interval)
        STANDIN1516E_THROW((TimeRegulationIsNotEnabled, SaveInProgress, RestoreInProgress,
                            FederateNotExecutionMember, NotConnected, RTIinternalError)) = 0;

    // Needs the attributes owned (AttributeNotOwned), the same precondition as
    // updateAttributeValues.
    virtual void changeAttributeOrderType(ObjectInstanceHandle theObject, AttributeHandleSet const& theAttributes,
                                          OrderType theType)
        STANDIN1516E_THROW((AttributeNotOwned, AttributeNotDefined, ObjectInstanceNotKnown, SaveInProgress,
                            RestoreInProgress, FederateNotExecutionMember, NotConnected, RTIinternalError)) = 0;

    // Needs the interaction class published, the same precondition as sendInteraction.
    virtual void changeInteractionOrderType(InteractionClassHandle theClass, OrderType theType)
        STANDIN1516E_THROW((InteractionClassNotPublished, InteractionClassNotDefined, SaveInProgress,
                            RestoreInProgress, FederateNotExecutionMember, NotConnected, RTIinternalError)) = 0;

    // Support services
    virtual ObjectClassHandle getObjectClassHandle(std::wstring const& theName)
        STANDIN1516E_THROW((NameNotFound, FederateNotExecutionMember, NotConnected, RTIinternalError)) = 0;

    // Reverse of getObjectClassHandle; a bad handle gives InvalidObjectClassHandle, while the name
    // lookup gives NameNotFound.
    virtual std::wstring getObjectClassName(ObjectClassHandle theHandle)
        STANDIN1516E_THROW((InvalidObjectClassHandle, FederateNotExecutionMember, NotConnected, RTIinternalError)) = 0;

    // Maps an instance handle to its class handle; ObjectInstanceNotKnown covers instances this
    // federate does not know.
    virtual ObjectClassHandle getKnownObjectClassHandle(ObjectInstanceHandle theObject)
        STANDIN1516E_THROW((ObjectInstanceNotKnown, FederateNotExecutionMember, NotConnected, RTIinternalError)) = 0;

    virtual std::wstring getObjectInstanceName(ObjectInstanceHandle theHandle)
        STANDIN1516E_THROW((ObjectInstanceNotKnown, FederateNotExecutionMember, NotConnected, RTIinternalError)) = 0;

    // Attribute handles are looked up within whichClass, so each name is resolved per class;
    // InvalidObjectClassHandle covers a bad class argument.
    virtual AttributeHandle getAttributeHandle(ObjectClassHandle whichClass, std::wstring const& theAttributeName)
        STANDIN1516E_THROW((NameNotFound, InvalidObjectClassHandle, FederateNotExecutionMember, NotConnected,
                            RTIinternalError)) = 0;

    // Takes the class as well as the attribute handle, and tells an invalid handle
    // (InvalidAttributeHandle) apart from one not defined in that class (AttributeNotDefined).
    virtual std::wstring getAttributeName(ObjectClassHandle whichClass, AttributeHandle theHandle)
        STANDIN1516E_THROW((AttributeNotDefined, InvalidAttributeHandle, InvalidObjectClassHandle,
                            FederateNotExecutionMember, NotConnected, RTIinternalError)) = 0;

    virtual InteractionClassHandle getInteractionClassHandle(std::wstring const& theName)
        STANDIN1516E_THROW((NameNotFound, FederateNotExecutionMember, NotConnected, RTIinternalError)) = 0;

    virtual std::wstring getInteractionClassName(InteractionClassHandle theHandle)
        STANDIN1516E_THROW((InvalidInteractionClassHandle, FederateNotExecutionMember, NotConnected,
                            RTIinternalError)) = 0;

    // Parameters, like attributes, are looked up within their interaction class.
    virtual ParameterHandle getParameterHandle(InteractionClassHandle whichClass, std::wstring const& theName)
        STANDIN1516E_THROW((NameNotFound, InvalidInteractionClassHandle, FederateNotExecutionMember, NotConnected,
                            RTIinternalError)) = 0;

    // Same split as getAttributeName: InvalidParameterHandle versus InteractionParameterNotDefined
    // for the class.
    virtual std::wstring getParameterName(InteractionClassHandle whichClass, ParameterHandle theHandle)
        STANDIN1516E_THROW((InteractionParameterNotDefined, InvalidParameterHandle, InvalidInteractionClassHandle,
                            FederateNotExecutionMember, NotConnected, RTIinternalError)) = 0;

    // Tells an invalid handle (InvalidFederateHandle) apart from a valid one the RTI does not know
    // (FederateHandleNotKnown).
    virtual std::wstring getFederateName(FederateHandle theHandle)
        STANDIN1516E_THROW((InvalidFederateHandle, FederateHandleNotKnown, FederateNotExecutionMember, NotConnected,
                            RTIinternalError)) = 0;

    // The two arguments bound, in seconds, how long the call may spend, for example (0.1, 1.0); it
    // declares CallNotAllowedFromWithinCallback, so it must not be called from inside a
    // FederateAmbassador callback.
    virtual bool evokeMultipleCallbacks(double approximateMinimumTimeInSeconds,
                                        double approximateMaximumTimeInSeconds)
        STANDIN1516E_THROW((CallNotAllowedFromWithinCallback, RTIinternalError)) = 0;

    // Returns the factory for the federation's time implementation inside STANDIN1516E_OWNER, and
    // requires a joined federate (FederateNotExecutionMember); it makes the LogicalTime and
    // LogicalTimeInterval objects that queryGALT, queryLookahead and the timed services take.
    virtual STANDIN1516E_OWNER<LogicalTimeFactory> getTimeFactory() const
        STANDIN1516E_THROW((FederateNotExecutionMember, NotConnected, RTIinternalError)) = 0;

    // Turns bytes from FederateHandle::encode back into a handle; it is const, and CouldNotDecode
    // is declared for bytes it cannot read. Each decode below follows the same pattern for its own
    // handle kind.
    virtual FederateHandle decodeFederateHandle(VariableLengthData const& encodedValue) const
        STANDIN1516E_THROW((CouldNotDecode, FederateNotExecutionMember, NotConnected, RTIinternalError)) = 0;

    virtual ObjectClassHandle decodeObjectClassHandle(VariableLengthData const& encodedValue) const
        STANDIN1516E_THROW((CouldNotDecode, FederateNotExecutionMember, NotConnected, RTIinternalError)) = 0;

    virtual InteractionClassHandle decodeInteractionClassHandle(VariableLengthData const& encodedValue) const
        STANDIN1516E_THROW((CouldNotDecode, FederateNotExecutionMember, NotConnected, RTIinternalError)) = 0;

    virtual ObjectInstanceHandle decodeObjectInstanceHandle(VariableLengthData const& encodedValue) const
        STANDIN1516E_THROW((CouldNotDecode, FederateNotExecutionMember, NotConnected, RTIinternalError)) = 0;

    virtual AttributeHandle decodeAttributeHandle(VariableLengthData const& encodedValue) const
        STANDIN1516E_THROW((CouldNotDecode, FederateNotExecutionMember, NotConnected, RTIinternalError)) = 0;

    virtual ParameterHandle decodeParameterHandle(VariableLengthData const& encodedValue) const
        STANDIN1516E_THROW((CouldNotDecode, FederateNotExecutionMember, NotConnected, RTIinternalError)) = 0;

    // Like the other decode calls; the result supports the same == and < as any handle.
    virtual MessageRetractionHandle decodeMessageRetractionHandle(VariableLengthData const& encodedValue) const
        STANDIN1516E_THROW((CouldNotDecode, FederateNotExecutionMember, NotConnected, RTIinternalError)) = 0;
};
}

#include <standin1516e/FormsEnd.h>
