// The federate's service interface to the RTI: the services that the
// federate calls, the lookups between names and handles, the delivery of
// callbacks and the decoding of handles from their bytes. Ambassadors come
// from RTIambassadorFactory.
//
// The stand-in declares the services that the project's federates call,
// each exactly as the interface has it; the interface's others are left
// out rather than given a body that would pretend to serve them.
#pragma once

#include <RTI/SpecificConfig.h>
#include <RTI/Exception.h>
#include <RTI/Typedefs.h>

#include <string>

#if __cplusplus < 201703L
// Expands as in the other headers: an exception list before C++17, and nothing from C++17 on.
#define RTI1516_STANDIN_THROW(list) throw list
#define RTI1516_STANDIN_NOTHROW throw()
#else
#define RTI1516_STANDIN_THROW(list)
#define RTI1516_STANDIN_NOTHROW noexcept
#endif

namespace rti1516
{
// Forward declarations are enough for types that the declarations below take only by reference.
class FederateAmbassador;
class LogicalTime;
class LogicalTimeFactory;
class LogicalTimeInterval;
class RangeBounds;

// Every service is pure virtual, so a federate holds a pointer or reference to an implementation's
// ambassador. Most services can throw FederateNotExecutionMember, so they need a successful
// joinFederationExecution first.
class RTI_EXPORT RTIambassador
{
protected:
    // The constructor is protected, so only a derived implementation can create one; it promises
    // not to throw.
    RTIambassador() RTI1516_STANDIN_NOTHROW;

public:
    // The destructor is virtual, so deleting an ambassador through this base type runs the
    // implementation's destructor.
    virtual ~RTIambassador();

    // Federation management
    virtual void createFederationExecution(std::wstring const& federationExecutionName,
                                           std::wstring const& fullPathNameToTheFDDfile,
                                           std::wstring const& logicalTimeImplementationName = L"")
        RTI1516_STANDIN_THROW((FederationExecutionAlreadyExists, CouldNotOpenFDD, ErrorReadingFDD,
                               CouldNotCreateLogicalTimeFactory, RTIinternalError)) = 0;

    // Fails with FederatesCurrentlyJoined while any federate is still joined, so every federate
    // must resign first.
    virtual void destroyFederationExecution(std::wstring const& federationExecutionName)
        RTI1516_STANDIN_THROW((FederatesCurrentlyJoined, FederationExecutionDoesNotExist, RTIinternalError)) = 0;

    // The federate ambassador is taken by reference, so the caller keeps ownership of it; it is
    // where this federate's callbacks go. The returned FederateHandle names this federate in the
    // execution. A second join through the same ambassador throws FederateAlreadyExecutionMember.
    virtual FederateHandle joinFederationExecution(std::wstring const& federateType,
                                                   std::wstring const& federationExecutionName,
                                                   FederateAmbassador& federateAmbassador)
        RTI1516_STANDIN_THROW((FederateAlreadyExecutionMember, FederationExecutionDoesNotExist,
                               SaveInProgress, RestoreInProgress, CouldNotCreateLogicalTimeFactory,
                               RTIinternalError)) = 0;

    // The ResignAction decides what happens to the objects and attributes the federate holds. The
    // exception list shows that an action can be refused while attributes are still owned or an
    // acquisition is pending.
    virtual void resignFederationExecution(ResignAction resignAction)
        RTI1516_STANDIN_THROW((OwnershipAcquisitionPending, FederateOwnsAttributes,
                               FederateNotExecutionMember, RTIinternalError)) = 0;

    // With no synchronization set, the point covers the whole federation, and the tag travels with
    // the announcement.
    virtual void registerFederationSynchronizationPoint(std::wstring const& label,
                                                        VariableLengthData const& theUserSuppliedTag)
        RTI1516_STANDIN_THROW((FederateNotExecutionMember, SaveInProgress, RestoreInProgress,
                               RTIinternalError)) = 0;

    // The set limits the point to the federates it lists.
    virtual void registerFederationSynchronizationPoint(std::wstring const& label,
                                                        VariableLengthData const& theUserSuppliedTag,
                                                        FederateHandleSet const& synchronizationSet)
        RTI1516_STANDIN_THROW((FederateNotExecutionMember, SaveInProgress, RestoreInProgress,
                               RTIinternalError)) = 0;

    // The label must have been announced to this federate first; otherwise the call throws
    // SynchronizationPointLabelNotAnnounced.
    virtual void synchronizationPointAchieved(std::wstring const& label)
        RTI1516_STANDIN_THROW((SynchronizationPointLabelNotAnnounced, FederateNotExecutionMember,
                               SaveInProgress, RestoreInProgress, RTIinternalError)) = 0;

    // Asks for a save without a logical time; the overload below ties the save to a time.
    virtual void requestFederationSave(std::wstring const& label)
        RTI1516_STANDIN_THROW((FederateNotExecutionMember, SaveInProgress, RestoreInProgress,
                               RTIinternalError)) = 0;

    // theTime must not already be passed by this federate, or the call throws
    // LogicalTimeAlreadyPassed. It must also be of the federation's time implementation, or the
    // call throws InvalidLogicalTime.
    virtual void requestFederationSave(std::wstring const& label,
                                       LogicalTime const& theTime)
        RTI1516_STANDIN_THROW((LogicalTimeAlreadyPassed, InvalidLogicalTime, FederateUnableToUseTime,
                               FederateNotExecutionMember, SaveInProgress, RestoreInProgress,
                               RTIinternalError)) = 0;

    // Must come before federateSaveComplete or federateSaveNotComplete, which otherwise throw
    // FederateHasNotBegunSave. It throws SaveNotInitiated when no save is under way.
    virtual void federateSaveBegun()
        RTI1516_STANDIN_THROW((SaveNotInitiated, FederateNotExecutionMember, RestoreInProgress,
                               RTIinternalError)) = 0;

    virtual void federateSaveComplete()
        RTI1516_STANDIN_THROW((FederateHasNotBegunSave, FederateNotExecutionMember, RestoreInProgress,
                               RTIinternalError)) = 0;

    // Reports that this federate's save failed; the same ordering rule as for federateSaveComplete
    // applies.
    virtual void federateSaveNotComplete()
        RTI1516_STANDIN_THROW((FederateHasNotBegunSave, FederateNotExecutionMember, RestoreInProgress,
                               RTIinternalError)) = 0;

    // The label names the save to restore; the services that list RestoreInProgress refuse to run
    // while a restore is under way.
    virtual void requestFederationRestore(std::wstring const& label)
        RTI1516_STANDIN_THROW((FederateNotExecutionMember, SaveInProgress, RestoreInProgress,
                               RTIinternalError)) = 0;

    // Valid only after a restore was requested; otherwise it throws RestoreNotRequested.
    virtual void federateRestoreComplete()
        RTI1516_STANDIN_THROW((RestoreNotRequested, FederateNotExecutionMember, SaveInProgress,
                               RTIinternalError)) = 0;

    // Reports a failed restore, with the same precondition as federateRestoreComplete.
    virtual void federateRestoreNotComplete()
        RTI1516_STANDIN_THROW((RestoreNotRequested, FederateNotExecutionMember, SaveInProgress,
                               RTIinternalError)) = 0;

    // Declaration management
    virtual void publishObjectClassAttributes(ObjectClassHandle theClass,
                                              AttributeHandleSet const& theAttributes)
        RTI1516_STANDIN_THROW((ObjectClassNotDefined, AttributeNotDefined, FederateNotExecutionMember,
                               SaveInProgress, RestoreInProgress, RTIinternalError)) = 0;

    // Drops every attribute of the class at once, unlike the overload below, which drops only the
    // given attributes. OwnershipAcquisitionPending stops the call while an acquisition is still
    // open.
    virtual void unpublishObjectClass(ObjectClassHandle theClass)
        RTI1516_STANDIN_THROW((ObjectClassNotDefined, OwnershipAcquisitionPending, FederateNotExecutionMember,
                               SaveInProgress, RestoreInProgress, RTIinternalError)) = 0;

    virtual void unpublishObjectClassAttributes(ObjectClassHandle theClass,
                                                AttributeHandleSet const& theAttributes)
        RTI1516_STANDIN_THROW((ObjectClassNotDefined, AttributeNotDefined, OwnershipAcquisitionPending,
                               FederateNotExecutionMember, SaveInProgress, RestoreInProgress,
                               RTIinternalError)) = 0;

    // Publishing the interaction class is what lets sendInteraction work; without it,
    // sendInteraction throws InteractionClassNotPublished.
    virtual void publishInteractionClass(InteractionClassHandle theInteraction)
        RTI1516_STANDIN_THROW((InteractionClassNotDefined, FederateNotExecutionMember, SaveInProgress,
                               RestoreInProgress, RTIinternalError)) = 0;

    virtual void unpublishInteractionClass(InteractionClassHandle theInteraction)
        RTI1516_STANDIN_THROW((InteractionClassNotDefined, FederateNotExecutionMember, SaveInProgress,
                               RestoreInProgress, RTIinternalError)) = 0;

    // active defaults to true, so callers that pass only the class and the attributes get an
    // active subscription.
    virtual void subscribeObjectClassAttributes(ObjectClassHandle theClass,
                                                AttributeHandleSet const& theAttributes,
                                                bool active = true)
        RTI1516_STANDIN_THROW((ObjectClassNotDefined, AttributeNotDefined, FederateNotExecutionMember,
                               SaveInProgress, RestoreInProgress, RTIinternalError)) = 0;

    // Ends the subscription to the whole class; the overload below removes only the listed
    // attributes.
    virtual void unsubscribeObjectClass(ObjectClassHandle theClass)
        RTI1516_STANDIN_THROW((ObjectClassNotDefined, FederateNotExecutionMember, SaveInProgress,
                               RestoreInProgress, RTIinternalError)) = 0;

    virtual void unsubscribeObjectClassAttributes(ObjectClassHandle theClass,
                                                  AttributeHandleSet const& theAttributes)
        RTI1516_STANDIN_THROW((ObjectClassNotDefined, AttributeNotDefined, FederateNotExecutionMember,
                               SaveInProgress, RestoreInProgress, RTIinternalError)) = 0;

    // Besides the usual checks, this call can throw
    // FederateServiceInvocationsAreBeingReportedViaMOM, which no other declaration service lists.
    virtual void subscribeInteractionClass(InteractionClassHandle theInteraction,
                                           bool active = true)
        RTI1516_STANDIN_THROW((InteractionClassNotDefined, FederateServiceInvocationsAreBeingReportedViaMOM,
                               FederateNotExecutionMember, SaveInProgress, RestoreInProgress,
                               RTIinternalError)) = 0;

    virtual void unsubscribeInteractionClass(InteractionClassHandle theInteraction)
        RTI1516_STANDIN_THROW((InteractionClassNotDefined, FederateNotExecutionMember, SaveInProgress,
                               RestoreInProgress, RTIinternalError)) = 0;

    // Object management
    virtual void reserveObjectInstanceName(std::wstring const& theObjectInstanceName)
        RTI1516_STANDIN_THROW((IllegalName, FederateNotExecutionMember, SaveInProgress, RestoreInProgress,
                               RTIinternalError)) = 0;

    // The RTI picks the instance name. The returned handle is what updateAttributeValues and
    // deleteObjectInstance take. The class must be published first; otherwise the call throws
    // ObjectClassNotPublished.
    virtual ObjectInstanceHandle registerObjectInstance(ObjectClassHandle theClass)
        RTI1516_STANDIN_THROW((ObjectClassNotDefined, ObjectClassNotPublished, FederateNotExecutionMember,
                               SaveInProgress, RestoreInProgress, RTIinternalError)) = 0;

    // The name must have been reserved with reserveObjectInstanceName and must not be in use;
    // otherwise the call throws ObjectInstanceNameNotReserved or ObjectInstanceNameInUse.
    virtual ObjectInstanceHandle registerObjectInstance(ObjectClassHandle theClass,
                                                        std::wstring const& theObjectInstanceName)
        RTI1516_STANDIN_THROW((ObjectClassNotDefined, ObjectClassNotPublished, ObjectInstanceNameNotReserved,
                               ObjectInstanceNameInUse, FederateNotExecutionMember, SaveInProgress,
                               RestoreInProgress, RTIinternalError)) = 0;

    // Without a time, the update returns no retraction handle. Only attributes this federate owns
    // may be sent; otherwise the call throws AttributeNotOwned.
    virtual void updateAttributeValues(ObjectInstanceHandle theObject,
                                       AttributeHandleValueMap const& theAttributeValues,
                                       VariableLengthData const& theUserSuppliedTag)
        RTI1516_STANDIN_THROW((ObjectInstanceNotKnown, AttributeNotDefined, AttributeNotOwned,
                               FederateNotExecutionMember, SaveInProgress, RestoreInProgress,
                               RTIinternalError)) = 0;

    // The timestamped form of the update; the returned MessageRetractionHandle identifies this
    // update.
    virtual MessageRetractionHandle updateAttributeValues(ObjectInstanceHandle theObject,
                                                          AttributeHandleValueMap const& theAttributeValues,
                                                          VariableLengthData const& theUserSuppliedTag,
                                                          LogicalTime const& theTime)
        RTI1516_STANDIN_THROW((ObjectInstanceNotKnown, AttributeNotDefined, AttributeNotOwned,
                               InvalidLogicalTime, FederateNotExecutionMember, SaveInProgress,
                               RestoreInProgress, RTIinternalError)) = 0;

    // Needs publishInteractionClass for the class first. Each parameter handle must belong to the
    // class; otherwise the call throws InteractionParameterNotDefined.
    virtual void sendInteraction(InteractionClassHandle theInteraction,
                                 ParameterHandleValueMap const& theParameterValues,
                                 VariableLengthData const& theUserSuppliedTag)
        RTI1516_STANDIN_THROW((InteractionClassNotPublished, InteractionClassNotDefined,
                               InteractionParameterNotDefined, FederateNotExecutionMember, SaveInProgress,
                               RestoreInProgress, RTIinternalError)) = 0;

    // The timestamped form, returning a MessageRetractionHandle like the timed
    // updateAttributeValues.
    virtual MessageRetractionHandle sendInteraction(InteractionClassHandle theInteraction,
                                                    ParameterHandleValueMap const& theParameterValues,
                                                    VariableLengthData const& theUserSuppliedTag,
                                                    LogicalTime const& theTime)
        RTI1516_STANDIN_THROW((InteractionClassNotPublished, InteractionClassNotDefined,
                               InteractionParameterNotDefined, InvalidLogicalTime, FederateNotExecutionMember,
                               SaveInProgress, RestoreInProgress, RTIinternalError)) = 0;

    // Needs the delete privilege for the instance; otherwise the call throws
    // DeletePrivilegeNotHeld.
    virtual void deleteObjectInstance(ObjectInstanceHandle theObject,
                                      VariableLengthData const& theUserSuppliedTag)
        RTI1516_STANDIN_THROW((DeletePrivilegeNotHeld, ObjectInstanceNotKnown, FederateNotExecutionMember,
                               SaveInProgress, RestoreInProgress, RTIinternalError)) = 0;

    // The timed form of the delete above, returning a retraction handle.
    virtual MessageRetractionHandle deleteObjectInstance(ObjectInstanceHandle theObject,
                                                         VariableLengthData const& theUserSuppliedTag,
                                                         LogicalTime const& theTime)
        RTI1516_STANDIN_THROW((DeletePrivilegeNotHeld, ObjectInstanceNotKnown, InvalidLogicalTime,
                               FederateNotExecutionMember, SaveInProgress, RestoreInProgress,
                               RTIinternalError)) = 0;

    // Forgets the instance only in this federate. The call is refused while the federate still
    // owns attributes of the instance or awaits an acquisition.
    virtual void localDeleteObjectInstance(ObjectInstanceHandle theObject)
        RTI1516_STANDIN_THROW((ObjectInstanceNotKnown, FederateOwnsAttributes, OwnershipAcquisitionPending,
                               FederateNotExecutionMember, SaveInProgress, RestoreInProgress,
                               RTIinternalError)) = 0;

    // Asks for current values of theAttributes; nothing comes back as a return value.
    virtual void requestAttributeValueUpdate(ObjectInstanceHandle theObject,
                                             AttributeHandleSet const& theAttributes,
                                             VariableLengthData const& theUserSuppliedTag)
        RTI1516_STANDIN_THROW((ObjectInstanceNotKnown, AttributeNotDefined, FederateNotExecutionMember,
                               SaveInProgress, RestoreInProgress, RTIinternalError)) = 0;

    // Ownership management
    virtual void unconditionalAttributeOwnershipDivestiture(ObjectInstanceHandle theObject,
                                                            AttributeHandleSet const& theAttributes)
        RTI1516_STANDIN_THROW((ObjectInstanceNotKnown, AttributeNotDefined, AttributeNotOwned,
                               FederateNotExecutionMember, SaveInProgress, RestoreInProgress,
                               RTIinternalError)) = 0;

    // Both acquisition services need the attributes published by this federate first. Both throw
    // FederateOwnsAttributes when the federate already owns them.
    virtual void attributeOwnershipAcquisition(ObjectInstanceHandle theObject,
                                               AttributeHandleSet const& theAttributes,
                                               VariableLengthData const& theUserSuppliedTag)
        RTI1516_STANDIN_THROW((ObjectInstanceNotKnown, ObjectClassNotPublished, AttributeNotDefined,
                               AttributeNotPublished, FederateOwnsAttributes, FederateNotExecutionMember,
                               SaveInProgress, RestoreInProgress, RTIinternalError)) = 0;

    // Unlike attributeOwnershipAcquisition, this call takes no tag, and it is the only one that
    // can throw AttributeAlreadyBeingAcquired.
    virtual void attributeOwnershipAcquisitionIfAvailable(ObjectInstanceHandle theObject,
                                                          AttributeHandleSet const& theAttributes)
        RTI1516_STANDIN_THROW((ObjectInstanceNotKnown, ObjectClassNotPublished, AttributeNotDefined,
                               AttributeNotPublished, FederateOwnsAttributes, AttributeAlreadyBeingAcquired,
                               FederateNotExecutionMember, SaveInProgress, RestoreInProgress,
                               RTIinternalError)) = 0;

    // theDivestedAttributes is an out parameter that the call fills with the attributes it gave
    // up.
    virtual void attributeOwnershipDivestitureIfWanted(ObjectInstanceHandle theObject,
                                                       AttributeHandleSet const& theAttributes,
                                                       AttributeHandleSet& theDivestedAttributes)
        RTI1516_STANDIN_THROW((ObjectInstanceNotKnown, AttributeNotDefined, AttributeNotOwned,
                               FederateNotExecutionMember, SaveInProgress, RestoreInProgress,
                               RTIinternalError)) = 0;

    // Returns nothing, unlike isAttributeOwnedByFederate below, which answers for this federate at
    // once with a bool.
    virtual void queryAttributeOwnership(ObjectInstanceHandle theObject,
                                         AttributeHandle theAttribute)
        RTI1516_STANDIN_THROW((ObjectInstanceNotKnown, AttributeNotDefined, FederateNotExecutionMember,
                               SaveInProgress, RestoreInProgress, RTIinternalError)) = 0;

    virtual bool isAttributeOwnedByFederate(ObjectInstanceHandle theObject,
                                            AttributeHandle theAttribute)
        RTI1516_STANDIN_THROW((ObjectInstanceNotKnown, AttributeNotDefined, FederateNotExecutionMember,
                               SaveInProgress, RestoreInProgress, RTIinternalError)) = 0;

    // Support services
    virtual ObjectClassHandle getObjectClassHandle(std::wstring const& theName)
        RTI1516_STANDIN_THROW((NameNotFound, FederateNotExecutionMember, RTIinternalError)) = 0;

    // Name and handle lookups work in both directions. A handle that is not valid throws
    // InvalidObjectClassHandle rather than returning a name.
    virtual std::wstring getObjectClassName(ObjectClassHandle theClass)
        RTI1516_STANDIN_THROW((InvalidObjectClassHandle, FederateNotExecutionMember, RTIinternalError)) = 0;

    // Attribute names are looked up within whichClass; an unknown name throws NameNotFound.
    virtual AttributeHandle getAttributeHandle(ObjectClassHandle whichClass,
                                               std::wstring const& theAttributeName)
        RTI1516_STANDIN_THROW((InvalidObjectClassHandle, NameNotFound, FederateNotExecutionMember,
                               RTIinternalError)) = 0;

    // AttributeNotDefined covers an attribute handle that is valid but that whichClass does not
    // have.
    virtual std::wstring getAttributeName(ObjectClassHandle whichClass,
                                          AttributeHandle theAttribute)
        RTI1516_STANDIN_THROW((InvalidObjectClassHandle, InvalidAttributeHandle, AttributeNotDefined,
                               FederateNotExecutionMember, RTIinternalError)) = 0;

    // These are the interaction counterparts of the object class lookups above, with the same
    // pattern of exceptions.
    virtual InteractionClassHandle getInteractionClassHandle(std::wstring const& theName)
        RTI1516_STANDIN_THROW((NameNotFound, FederateNotExecutionMember, RTIinternalError)) = 0;

    virtual std::wstring getInteractionClassName(InteractionClassHandle theInteraction)
        RTI1516_STANDIN_THROW((InvalidInteractionClassHandle, FederateNotExecutionMember, RTIinternalError)) = 0;

    // Parameter names are looked up within whichClass, as attribute names are.
    virtual ParameterHandle getParameterHandle(InteractionClassHandle whichClass,
                                               std::wstring const& theParameterName)
        RTI1516_STANDIN_THROW((InvalidInteractionClassHandle, NameNotFound, FederateNotExecutionMember,
                               RTIinternalError)) = 0;

    virtual std::wstring getParameterName(InteractionClassHandle whichClass,
                                          ParameterHandle theParameter)
        RTI1516_STANDIN_THROW((InvalidInteractionClassHandle, InvalidParameterHandle,
                               InteractionParameterNotDefined, FederateNotExecutionMember, RTIinternalError)) = 0;

    // Works only for instances this federate knows; otherwise it throws ObjectInstanceNotKnown.
    virtual std::wstring getObjectInstanceName(ObjectInstanceHandle theObject)
        RTI1516_STANDIN_THROW((ObjectInstanceNotKnown, FederateNotExecutionMember, RTIinternalError)) = 0;

    // Gives the class this federate knows the instance as; getObjectClassName turns that handle
    // into a name.
    virtual ObjectClassHandle getKnownObjectClassHandle(ObjectInstanceHandle theObject)
        RTI1516_STANDIN_THROW((ObjectInstanceNotKnown, FederateNotExecutionMember, RTIinternalError)) = 0;

    // Callback delivery
    virtual bool evokeMultipleCallbacks(double approximateMinimumTimeInSeconds,
                                        double approximateMaximumTimeInSeconds)
        RTI1516_STANDIN_THROW((FederateNotExecutionMember, RTIinternalError)) = 0;

    // Handles from their encoding
    virtual FederateHandle decodeFederateHandle(VariableLengthData const& encodedValue) const = 0;

    // Each decode call rebuilds a handle from the bytes produced by that handle type's encode().
    // They are const and declare no exceptions.
    virtual ObjectClassHandle decodeObjectClassHandle(VariableLengthData const& encodedValue) const = 0;

    virtual InteractionClassHandle decodeInteractionClassHandle(VariableLengthData const& encodedValue) const = 0;

    virtual ObjectInstanceHandle decodeObjectInstanceHandle(VariableLengthData const& encodedValue) const = 0;
};
}

#undef RTI1516_STANDIN_THROW
#undef RTI1516_STANDIN_NOTHROW
