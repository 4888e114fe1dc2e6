// Included by RTI.hh only, inside the public section of class
// RTI::FederateAmbassador: the callbacks through which the RTI reports to
// the federate, all pure. Not to be included alone.

    // Federation management

    virtual void synchronizationPointRegistrationSucceeded(const char* label)
        STANDIN13_THROW(FederateInternalError) = 0;

    // The counterpart of the succeeded callback for the same label. Every callback in this file
    // lists FederateInternalError, so that is the one exception any implementation may throw from
    // each of them.
    virtual void synchronizationPointRegistrationFailed(const char* label)
        STANDIN13_THROW(FederateInternalError) = 0;

    // Unlike federationSynchronized, this call carries theTag as well as the label, so a federate
    // that needs the tag afterwards must copy it, keyed by label.
    virtual void announceSynchronizationPoint(const char* label, const char* theTag)
        STANDIN13_THROW(FederateInternalError) = 0;

    virtual void federationSynchronized(const char* label)
        STANDIN13_THROW(FederateInternalError) = 0;

    // Besides FederateInternalError it lists UnableToPerformSave; no other save callback lists any
    // extra exception.
    virtual void initiateFederateSave(const char* label)
        STANDIN13_THROW(UnableToPerformSave, FederateInternalError) = 0;

    // federationSaved and federationNotSaved take no label, so a federate that must know which
    // save finished has to remember the label it was given.
    virtual void federationSaved()
        STANDIN13_THROW(FederateInternalError) = 0;

    virtual void federationNotSaved()
        STANDIN13_THROW(FederateInternalError) = 0;

    virtual void requestFederationRestoreSucceeded(const char* label)
        STANDIN13_THROW(FederateInternalError) = 0;

    // Unlike the succeeded callback, it also passes a reason text with the label.
    virtual void requestFederationRestoreFailed(const char* label, const char* reason)
        STANDIN13_THROW(FederateInternalError) = 0;

    virtual void federationRestoreBegun()
        STANDIN13_THROW(FederateInternalError) = 0;

    // Besides the label it passes a FederateHandle, and it may throw
    // SpecifiedSaveLabelDoesNotExist or CouldNotRestore.
    virtual void initiateFederateRestore(const char* label, FederateHandle handle)
        STANDIN13_THROW(SpecifiedSaveLabelDoesNotExist, CouldNotRestore, FederateInternalError) = 0;

    virtual void federationRestored()
        STANDIN13_THROW(FederateInternalError) = 0;

    virtual void federationNotRestored()
        STANDIN13_THROW(FederateInternalError) = 0;

    // Declaration management

    virtual void startRegistrationForObjectClass(ObjectClassHandle theClass)
        STANDIN13_THROW(ObjectClassNotPublished, FederateInternalError) = 0;

    // Start and stop are both keyed by the object class handle, and both may throw
    // ObjectClassNotPublished.
    virtual void stopRegistrationForObjectClass(ObjectClassHandle theClass)
        STANDIN13_THROW(ObjectClassNotPublished, FederateInternalError) = 0;

    virtual void turnInteractionsOn(InteractionClassHandle theHandle)
        STANDIN13_THROW(InteractionClassNotPublished, FederateInternalError) = 0;

    // The same on/off pairing for interaction classes, with InteractionClassNotPublished.
    virtual void turnInteractionsOff(InteractionClassHandle theHandle)
        STANDIN13_THROW(InteractionClassNotPublished, FederateInternalError) = 0;

    // Object management

    virtual void discoverObjectInstance(
        ObjectHandle theObject,
        ObjectClassHandle theObjectClass,
        const char* theObjectName)
        STANDIN13_THROW(CouldNotDiscover, ObjectClassNotKnown, FederateInternalError) = 0;

    // The timestamped variant adds theTime and a by-value EventRetractionHandle, and only it lists
    // InvalidFederationTime; both overloads are pure, so a concrete ambassador overrides both.
    virtual void reflectAttributeValues(
        ObjectHandle theObject,
        const AttributeHandleValuePairSet& theAttributes,
        const FedTime& theTime,
        const char* theTag,
        EventRetractionHandle theHandle)
        STANDIN13_THROW(ObjectNotKnown, AttributeNotKnown, FederateOwnsAttributes,
                        InvalidFederationTime, FederateInternalError) = 0;

    virtual void reflectAttributeValues(
        ObjectHandle theObject,
        const AttributeHandleValuePairSet& theAttributes,
        const char* theTag)
        STANDIN13_THROW(ObjectNotKnown, AttributeNotKnown, FederateOwnsAttributes,
                        FederateInternalError) = 0;

    // The same timed/untimed split as reflectAttributeValues, with the interaction's parameters in
    // a ParameterHandleValuePairSet whose transport, order and region apply to the whole set.
    virtual void receiveInteraction(
        InteractionClassHandle theInteraction,
        const ParameterHandleValuePairSet& theParameters,
        const FedTime& theTime,
        const char* theTag,
        EventRetractionHandle theHandle)
        STANDIN13_THROW(InteractionClassNotKnown, InteractionParameterNotKnown,
                        InvalidFederationTime, FederateInternalError) = 0;

    virtual void receiveInteraction(
        InteractionClassHandle theInteraction,
        const ParameterHandleValuePairSet& theParameters,
        const char* theTag)
        STANDIN13_THROW(InteractionClassNotKnown, InteractionParameterNotKnown,
                        FederateInternalError) = 0;

    // Removal follows the same split: the timed form adds theTime and theHandle and may throw
    // InvalidFederationTime.
    virtual void removeObjectInstance(
        ObjectHandle theObject,
        const FedTime& theTime,
        const char* theTag,
        EventRetractionHandle theHandle)
        STANDIN13_THROW(ObjectNotKnown, InvalidFederationTime, FederateInternalError) = 0;

    virtual void removeObjectInstance(ObjectHandle theObject, const char* theTag)
        STANDIN13_THROW(ObjectNotKnown, FederateInternalError) = 0;

    // The attribute set arrives by const reference, so it can only be read through size,
    // getHandle, isMember and isEmpty; to change the handles, copy them into a set from
    // AttributeHandleSetFactory::create.
    virtual void attributesInScope(
        ObjectHandle theObject,
        const AttributeHandleSet& theAttributes)
        STANDIN13_THROW(ObjectNotKnown, AttributeNotKnown, FederateInternalError) = 0;

    virtual void attributesOutOfScope(
        ObjectHandle theObject,
        const AttributeHandleSet& theAttributes)
        STANDIN13_THROW(ObjectNotKnown, AttributeNotKnown, FederateInternalError) = 0;

    // May throw AttributeNotOwned as well as the not-known errors of the scope callbacks.
    virtual void provideAttributeValueUpdate(
        ObjectHandle theObject,
        const AttributeHandleSet& theAttributes)
        STANDIN13_THROW(ObjectNotKnown, AttributeNotKnown, AttributeNotOwned,
                        FederateInternalError) = 0;

    virtual void turnUpdatesOnForObjectInstance(
        ObjectHandle theObject,
        const AttributeHandleSet& theAttributes)
        STANDIN13_THROW(ObjectNotKnown, AttributeNotOwned, FederateInternalError) = 0;

    virtual void turnUpdatesOffForObjectInstance(
        ObjectHandle theObject,
        const AttributeHandleSet& theAttributes)
        STANDIN13_THROW(ObjectNotKnown, AttributeNotOwned, FederateInternalError) = 0;

    // Ownership management

    virtual void requestAttributeOwnershipAssumption(
        ObjectHandle theObject,
        const AttributeHandleSet& offeredAttributes,
        const char* theTag)
        STANDIN13_THROW(ObjectNotKnown, AttributeNotKnown, AttributeAlreadyOwned,
                        AttributeNotPublished, FederateInternalError) = 0;

    // The ownership callbacks list their own state errors, such as
    // AttributeDivestitureWasNotRequested here and AttributeAcquisitionWasNotRequested for
    // acquisition.
    virtual void attributeOwnershipDivestitureNotification(
        ObjectHandle theObject,
        const AttributeHandleSet& releasedAttributes)
        STANDIN13_THROW(ObjectNotKnown, AttributeNotKnown, AttributeNotOwned,
                        AttributeDivestitureWasNotRequested, FederateInternalError) = 0;

    virtual void attributeOwnershipAcquisitionNotification(
        ObjectHandle theObject,
        const AttributeHandleSet& securedAttributes)
        STANDIN13_THROW(ObjectNotKnown, AttributeNotKnown, AttributeAcquisitionWasNotRequested,
                        AttributeAlreadyOwned, AttributeNotPublished, FederateInternalError) = 0;

    // Among the ownership callbacks, only this one and
    // confirmAttributeOwnershipAcquisitionCancellation also list AttributeNotDefined.
    virtual void attributeOwnershipUnavailable(
        ObjectHandle theObject,
        const AttributeHandleSet& theAttributes)
        STANDIN13_THROW(ObjectNotKnown, AttributeNotKnown, AttributeNotDefined,
                        AttributeAlreadyOwned, AttributeAcquisitionWasNotRequested,
                        FederateInternalError) = 0;

    // Carries a tag, as requestAttributeOwnershipAssumption does; the other ownership callbacks
    // here do not.
    virtual void requestAttributeOwnershipRelease(
        ObjectHandle theObject,
        const AttributeHandleSet& candidateAttributes,
        const char* theTag)
        STANDIN13_THROW(ObjectNotKnown, AttributeNotKnown, AttributeNotOwned,
                        FederateInternalError) = 0;

    virtual void confirmAttributeOwnershipAcquisitionCancellation(
        ObjectHandle theObject,
        const AttributeHandleSet& theAttributes)
        STANDIN13_THROW(ObjectNotKnown, AttributeNotKnown, AttributeNotDefined,
                        AttributeAlreadyOwned, AttributeAcquisitionWasNotCanceled,
                        FederateInternalError) = 0;

    // This and the two callbacks after it report on one attribute handle rather than a set; only
    // this one names the owning federate.
    virtual void informAttributeOwnership(
        ObjectHandle theObject,
        AttributeHandle theAttribute,
        FederateHandle theOwner)
        STANDIN13_THROW(ObjectNotKnown, AttributeNotKnown, FederateInternalError) = 0;

    virtual void attributeIsNotOwned(ObjectHandle theObject, AttributeHandle theAttribute)
        STANDIN13_THROW(ObjectNotKnown, AttributeNotKnown, FederateInternalError) = 0;

    virtual void attributeOwnedByRTI(ObjectHandle theObject, AttributeHandle theAttribute)
        STANDIN13_THROW(ObjectNotKnown, AttributeNotKnown, FederateInternalError) = 0;

    // Time management

    virtual void timeRegulationEnabled(const FedTime& theFederateTime)
        STANDIN13_THROW(InvalidFederationTime, EnableTimeRegulationWasNotPending,
                        FederateInternalError) = 0;

    // The time arrives as const RTI::FedTime&, on which the non-const isZero cannot be called;
    // constructing an RTIfedTime from it gives a separate, non-const object.
    virtual void timeConstrainedEnabled(const FedTime& theFederateTime)
        STANDIN13_THROW(InvalidFederationTime, EnableTimeConstrainedWasNotPending,
                        FederateInternalError) = 0;

    // Lists FederationTimeAlreadyPassed and TimeAdvanceWasNotInProgress besides the invalid-time
    // error.
    virtual void timeAdvanceGrant(const FedTime& theTime)
        STANDIN13_THROW(InvalidFederationTime, TimeAdvanceWasNotInProgress,
                        FederationTimeAlreadyPassed, FederateInternalError) = 0;

    // Receives the same handle type that the timestamped reflect, receive and remove callbacks
    // were given.
    virtual void requestRetraction(EventRetractionHandle theHandle)
        STANDIN13_THROW(EventNotKnown, FederateInternalError) = 0;

    // The only member here with a body: virtual and empty, so deleting a derived ambassador
    // through a base pointer runs the derived destructor.
    virtual ~FederateAmbassador()
        STANDIN13_THROW(FederateInternalError) {}
