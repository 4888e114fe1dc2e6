// Included by RTI.hh only, inside the public section of class
// RTI::RTIambassador: the services that federates call. The stand-in offers
// federation, declaration and object management, the ownership services
// that name attributes by set, the name and handle lookups and tick; the
// interface's other services (time management, regions, transportation and
// ordering changes, advisory switches) are left out.

    typedef FederateAmbassador* FederateAmbassadorPtr;

    // Federation management

    void createFederationExecution(const char* executionName, const char* FED)
        STANDIN13_THROW(FederationExecutionAlreadyExists, CouldNotOpenFED, ErrorReadingFED,
                        ConcurrentAccessAttempted, RTIinternalError);

    // The list carries FederatesCurrentlyJoined but not FederateNotExecutionMember: like create
    // and join, destroying needs no joined ambassador. The name is the one logged argument, and a
    // null pointer logs as "(null)".
    void destroyFederationExecution(const char* executionName)
        STANDIN13_THROW(FederatesCurrentlyJoined, FederationExecutionDoesNotExist,
                        ConcurrentAccessAttempted, RTIinternalError);

    // Returns the new federate's handle, numbered from 1 after reset unless
    // answerHandles("joinFederationExecution", ...) scripts one. The pointer is logged as
    // "FederateAmbassador", never as an address. A null one is refused with RTIinternalError. Only
    // a successful join changes which federate ambassador later ticks call.
    FederateHandle joinFederationExecution(
        const char* yourName,
        const char* executionName,
        RTIambassador::FederateAmbassadorPtr federateAmbassadorReference)
        STANDIN13_THROW(FederateAlreadyExecutionMember, FederationExecutionDoesNotExist,
                        CouldNotOpenFED, ErrorReadingFED, ConcurrentAccessAttempted,
                        SaveInProgress, RestoreInProgress, RTIinternalError);

    // The action is logged as its number, so NO_ACTION appears as "4". A value that names no
    // ResignAction is refused with InvalidResignAction.
    void resignFederationExecution(ResignAction theAction)
        STANDIN13_THROW(FederateOwnsAttributes, FederateNotExecutionMember,
                        InvalidResignAction, ConcurrentAccessAttempted, RTIinternalError);

    // Logged under the same service name as the overload with a federate set, so a test tells the
    // two apart by argument count: two here, three there. A null tag counts as an empty text.
    void registerFederationSynchronizationPoint(const char* label, const char* theTag)
        STANDIN13_THROW(FederateNotExecutionMember, ConcurrentAccessAttempted, SaveInProgress,
                        RestoreInProgress, RTIinternalError);

    // The set is rendered in braces in the order its members were added: adding 2 and then 3 logs
    // "{2,3}".
    void registerFederationSynchronizationPoint(
        const char* label,
        const char* theTag,
        const FederateHandleSet& syncSet)
        STANDIN13_THROW(FederateNotExecutionMember, ConcurrentAccessAttempted, SaveInProgress,
                        RestoreInProgress, RTIinternalError);

    // A label this federate was not announced is refused with
    // SynchronizationPointLabelWasNotAnnounced, the 1.3 name for the model's refusal.
    void synchronizationPointAchieved(const char* label)
        STANDIN13_THROW(SynchronizationPointLabelWasNotAnnounced, FederateNotExecutionMember,
                        ConcurrentAccessAttempted, SaveInProgress, RestoreInProgress,
                        RTIinternalError);

    // The time must be an RTIfedTime; any other FedTime kind is InvalidFederationTime. It is
    // logged as its printable text, for example "1.5". FederationTimeAlreadyPassed appears only in
    // this overload's list.
    void requestFederationSave(const char* label, const FedTime& theTime)
        STANDIN13_THROW(FederationTimeAlreadyPassed, InvalidFederationTime,
                        FederateNotExecutionMember, ConcurrentAccessAttempted, SaveInProgress,
                        RestoreInProgress, RTIinternalError);

    // Shares the service name "requestFederationSave" with the timed overload, and its log entry
    // holds only the label.
    void requestFederationSave(const char* label)
        STANDIN13_THROW(FederateNotExecutionMember, ConcurrentAccessAttempted, SaveInProgress,
                        RestoreInProgress, RTIinternalError);

    // Takes no arguments, so its log entry has an empty argument list. Without a save under way it
    // is SaveNotInitiated. The list names RestoreInProgress but not SaveInProgress, since the call
    // belongs to a save.
    void federateSaveBegun()
        STANDIN13_THROW(SaveNotInitiated, FederateNotExecutionMember,
                        ConcurrentAccessAttempted, RestoreInProgress, RTIinternalError);

    // Same rules as federateSaveBegun: no arguments, and SaveNotInitiated when no save is under
    // way.
    void federateSaveComplete()
        STANDIN13_THROW(SaveNotInitiated, FederateNotExecutionMember,
                        ConcurrentAccessAttempted, RestoreInProgress, RTIinternalError);

    // Same rules as federateSaveComplete. The two differ only in the service name the log records.
    void federateSaveNotComplete()
        STANDIN13_THROW(SaveNotInitiated, FederateNotExecutionMember,
                        ConcurrentAccessAttempted, RestoreInProgress, RTIinternalError);

    // A label with no save is not refused here, since the list lacks
    // SpecifiedSaveLabelDoesNotExist. The failure arrives later through tick as
    // requestFederationRestoreFailed, with the reason "no save of that label".
    void requestFederationRestore(const char* label)
        STANDIN13_THROW(FederateNotExecutionMember, ConcurrentAccessAttempted, SaveInProgress,
                        RestoreInProgress, RTIinternalError);

    // Refused with RestoreNotRequested unless a restore has asked this federate. The list holds
    // SaveInProgress but not RestoreInProgress, since the call belongs to a restore.
    void federateRestoreComplete()
        STANDIN13_THROW(RestoreNotRequested, FederateNotExecutionMember,
                        ConcurrentAccessAttempted, SaveInProgress, RTIinternalError);

    // Same preconditions as federateRestoreComplete. Only the logged service name differs.
    void federateRestoreNotComplete()
        STANDIN13_THROW(RestoreNotRequested, FederateNotExecutionMember,
                        ConcurrentAccessAttempted, SaveInProgress, RTIinternalError);

    // Declaration management

    void publishObjectClass(ObjectClassHandle theClass, const AttributeHandleSet& attributeList)
        STANDIN13_THROW(ObjectClassNotDefined, AttributeNotDefined,
                        OwnershipAcquisitionPending, FederateNotExecutionMember,
                        ConcurrentAccessAttempted, SaveInProgress, RestoreInProgress,
                        RTIinternalError);

    // Unpublishes the whole class, so no attribute set is taken. A class that was never published
    // is ObjectClassNotPublished.
    void unpublishObjectClass(ObjectClassHandle theClass)
        STANDIN13_THROW(ObjectClassNotDefined, ObjectClassNotPublished,
                        OwnershipAcquisitionPending, FederateNotExecutionMember,
                        ConcurrentAccessAttempted, SaveInProgress, RestoreInProgress,
                        RTIinternalError);

    // The handle is logged in decimal, so 0xffffffff logs as "4294967295". Like any unknown number
    // it names no class and is InteractionClassNotDefined.
    void publishInteractionClass(InteractionClassHandle theInteraction)
        STANDIN13_THROW(InteractionClassNotDefined, FederateNotExecutionMember,
                        ConcurrentAccessAttempted, SaveInProgress, RestoreInProgress,
                        RTIinternalError);

    // Refused with InteractionClassNotPublished when the class is defined but not published by
    // this federate.
    void unpublishInteractionClass(InteractionClassHandle theInteraction)
        STANDIN13_THROW(InteractionClassNotDefined, InteractionClassNotPublished,
                        FederateNotExecutionMember, ConcurrentAccessAttempted, SaveInProgress,
                        RestoreInProgress, RTIinternalError);

    // The callee always receives active, so a call that leaves it out still logs a third argument,
    // "true". A Boolean other than RTI_TRUE or RTI_FALSE logs as its number.
    void subscribeObjectClassAttributes(
        ObjectClassHandle theClass,
        const AttributeHandleSet& attributeList,
        Boolean active = RTI_TRUE)
        STANDIN13_THROW(ObjectClassNotDefined, AttributeNotDefined, FederateNotExecutionMember,
                        ConcurrentAccessAttempted, SaveInProgress, RestoreInProgress,
                        RTIinternalError);

    // Takes only the class handle and drops the whole subscription. A class not subscribed is
    // ObjectClassNotSubscribed.
    void unsubscribeObjectClass(ObjectClassHandle theClass)
        STANDIN13_THROW(ObjectClassNotDefined, ObjectClassNotSubscribed,
                        FederateNotExecutionMember, ConcurrentAccessAttempted, SaveInProgress,
                        RestoreInProgress, RTIinternalError);

    // The only service here whose list includes FederateLoggingServiceCalls. active defaults to
    // RTI_TRUE, as in subscribeObjectClassAttributes.
    void subscribeInteractionClass(InteractionClassHandle theClass, Boolean active = RTI_TRUE)
        STANDIN13_THROW(InteractionClassNotDefined, FederateNotExecutionMember,
                        ConcurrentAccessAttempted, FederateLoggingServiceCalls, SaveInProgress,
                        RestoreInProgress, RTIinternalError);

    // Refused with InteractionClassNotSubscribed when the class is defined but not subscribed.
    void unsubscribeInteractionClass(InteractionClassHandle theClass)
        STANDIN13_THROW(InteractionClassNotDefined, InteractionClassNotSubscribed,
                        FederateNotExecutionMember, ConcurrentAccessAttempted, SaveInProgress,
                        RestoreInProgress, RTIinternalError);

    // Object management

    ObjectHandle registerObjectInstance(ObjectClassHandle theClass, const char* theObject)
        STANDIN13_THROW(ObjectClassNotDefined, ObjectClassNotPublished,
                        ObjectAlreadyRegistered, FederateNotExecutionMember,
                        ConcurrentAccessAttempted, SaveInProgress, RestoreInProgress,
                        RTIinternalError);

    // The model names the instance itself, just as a null or empty name does in the other
    // overload. With no name that could clash, ObjectAlreadyRegistered is absent from the list.
    // Both overloads log as "registerObjectInstance", and answerHandles scripts apply to both.
    ObjectHandle registerObjectInstance(ObjectClassHandle theClass)
        STANDIN13_THROW(ObjectClassNotDefined, ObjectClassNotPublished,
                        FederateNotExecutionMember, ConcurrentAccessAttempted, SaveInProgress,
                        RestoreInProgress, RTIinternalError);

    // Returns the retraction: its serial number (0 when the message was not sent in timestamp
    // order) and the sending federate. Pairs are logged as handle=hex bytes, for example "{2=00 41
    // ff,3=}".
    EventRetractionHandle updateAttributeValues(
        ObjectHandle theObject,
        const AttributeHandleValuePairSet& theAttributes,
        const FedTime& theTime,
        const char* theTag)
        STANDIN13_THROW(ObjectNotKnown, AttributeNotDefined, AttributeNotOwned,
                        InvalidFederationTime, FederateNotExecutionMember,
                        ConcurrentAccessAttempted, SaveInProgress, RestoreInProgress,
                        RTIinternalError);

    // Returns nothing. Receivers get the reflect overload without a time or retraction handle.
    void updateAttributeValues(
        ObjectHandle theObject,
        const AttributeHandleValuePairSet& theAttributes,
        const char* theTag)
        STANDIN13_THROW(ObjectNotKnown, AttributeNotDefined, AttributeNotOwned,
                        FederateNotExecutionMember, ConcurrentAccessAttempted, SaveInProgress,
                        RestoreInProgress, RTIinternalError);

    // The time must be an RTIfedTime, or the call is InvalidFederationTime. An unknown parameter
    // handle in the set is InteractionParameterNotDefined.
    EventRetractionHandle sendInteraction(
        InteractionClassHandle theInteraction,
        const ParameterHandleValuePairSet& theParameters,
        const FedTime& theTime,
        const char* theTag)
        STANDIN13_THROW(InteractionClassNotDefined, InteractionClassNotPublished,
                        InteractionParameterNotDefined, InvalidFederationTime,
                        FederateNotExecutionMember, ConcurrentAccessAttempted, SaveInProgress,
                        RestoreInProgress, RTIinternalError);

    // Untimed, so there is no retraction to return. The parameters are logged in the order they
    // were added, duplicates included.
    void sendInteraction(
        InteractionClassHandle theInteraction,
        const ParameterHandleValuePairSet& theParameters,
        const char* theTag)
        STANDIN13_THROW(InteractionClassNotDefined, InteractionClassNotPublished,
                        InteractionParameterNotDefined, FederateNotExecutionMember,
                        ConcurrentAccessAttempted, SaveInProgress, RestoreInProgress,
                        RTIinternalError);

    // The timed form returns a retraction built like the one from the timed updateAttributeValues.
    EventRetractionHandle deleteObjectInstance(
        ObjectHandle theObject,
        const FedTime& theTime,
        const char* theTag)
        STANDIN13_THROW(ObjectNotKnown, DeletePrivilegeNotHeld, InvalidFederationTime,
                        FederateNotExecutionMember, ConcurrentAccessAttempted, SaveInProgress,
                        RestoreInProgress, RTIinternalError);

    // Untimed deletion. The tag's bytes are taken up to its terminating zero.
    void deleteObjectInstance(ObjectHandle theObject, const char* theTag)
        STANDIN13_THROW(ObjectNotKnown, DeletePrivilegeNotHeld, FederateNotExecutionMember,
                        ConcurrentAccessAttempted, SaveInProgress, RestoreInProgress,
                        RTIinternalError);

    // Takes neither tag nor time. FederateOwnsAttributes is listed for an instance whose
    // attributes this federate still owns.
    void localDeleteObjectInstance(ObjectHandle theObject)
        STANDIN13_THROW(ObjectNotKnown, FederateOwnsAttributes, FederateNotExecutionMember,
                        ConcurrentAccessAttempted, SaveInProgress, RestoreInProgress,
                        RTIinternalError);

    // Returns nothing, so any values requested can only arrive through callbacks delivered by
    // tick.
    void requestObjectAttributeValueUpdate(
        ObjectHandle theObject,
        const AttributeHandleSet& theAttributes)
        STANDIN13_THROW(ObjectNotKnown, AttributeNotDefined, FederateNotExecutionMember,
                        ConcurrentAccessAttempted, SaveInProgress, RestoreInProgress,
                        RTIinternalError);

    // Ownership management

    void unconditionalAttributeOwnershipDivestiture(
        ObjectHandle theObject,
        const AttributeHandleSet& theAttributes)
        STANDIN13_THROW(ObjectNotKnown, AttributeNotDefined, AttributeNotOwned,
                        FederateNotExecutionMember, ConcurrentAccessAttempted, SaveInProgress,
                        RestoreInProgress, RTIinternalError);

    // The tag travels with the request. AttributeNotPublished and ObjectClassNotPublished both
    // apply here.
    void attributeOwnershipAcquisition(
        ObjectHandle theObject,
        const AttributeHandleSet& desiredAttributes,
        const char* theTag)
        STANDIN13_THROW(ObjectNotKnown, ObjectClassNotPublished, AttributeNotDefined,
                        AttributeNotPublished, FederateOwnsAttributes,
                        FederateNotExecutionMember, ConcurrentAccessAttempted, SaveInProgress,
                        RestoreInProgress, RTIinternalError);

    // Has no tag. AttributeAlreadyBeingAcquired appears only in this service's list.
    void attributeOwnershipAcquisitionIfAvailable(
        ObjectHandle theObject,
        const AttributeHandleSet& desiredAttributes)
        STANDIN13_THROW(ObjectNotKnown, ObjectClassNotPublished, AttributeNotDefined,
                        AttributeNotPublished, FederateOwnsAttributes,
                        AttributeAlreadyBeingAcquired, FederateNotExecutionMember,
                        ConcurrentAccessAttempted, SaveInProgress, RestoreInProgress,
                        RTIinternalError);

    // Returns a new set that the caller owns and deletes. liveSets counts it until then. In bare
    // mode the set is empty.
    AttributeHandleSet* attributeOwnershipReleaseResponse(
        ObjectHandle theObject,
        const AttributeHandleSet& theAttributes)
        STANDIN13_THROW(ObjectNotKnown, AttributeNotDefined, AttributeNotOwned,
                        FederateWasNotAskedToReleaseAttribute, FederateNotExecutionMember,
                        ConcurrentAccessAttempted, SaveInProgress, RestoreInProgress,
                        RTIinternalError);

    // Names one attribute rather than a set and returns nothing, so the answer comes back as a
    // callback.
    void queryAttributeOwnership(ObjectHandle theObject, AttributeHandle theAttribute)
        STANDIN13_THROW(ObjectNotKnown, AttributeNotDefined, FederateNotExecutionMember,
                        ConcurrentAccessAttempted, SaveInProgress, RestoreInProgress,
                        RTIinternalError);

    // Answers at once rather than by callback. In bare mode it always returns RTI_TRUE.
    Boolean isAttributeOwnedByFederate(ObjectHandle theObject, AttributeHandle theAttribute)
        STANDIN13_THROW(ObjectNotKnown, AttributeNotDefined, FederateNotExecutionMember,
                        ConcurrentAccessAttempted, SaveInProgress, RestoreInProgress,
                        RTIinternalError);

    // Support services

    ObjectClassHandle getObjectClassHandle(const char* theName)
        STANDIN13_THROW(NameNotFound, FederateNotExecutionMember, ConcurrentAccessAttempted,
                        RTIinternalError);

    // Returns a new[] text, for example "ObjectRoot.Car" for class 2. The caller frees it with
    // delete[], and liveTexts counts it until then.
    char* getObjectClassName(ObjectClassHandle theHandle)
        STANDIN13_THROW(ObjectClassNotDefined, FederateNotExecutionMember,
                        ConcurrentAccessAttempted, RTIinternalError);

    // Looks the name up within whichClass, so "Speed" in class 2 answers 3.
    AttributeHandle getAttributeHandle(const char* theName, ObjectClassHandle whichClass)
        STANDIN13_THROW(ObjectClassNotDefined, NameNotFound, FederateNotExecutionMember,
                        ConcurrentAccessAttempted, RTIinternalError);

    // Looks the handle up within whichClass, so attribute 3 of class 2 answers a new text "Speed"
    // that the caller frees with delete[].
    char* getAttributeName(AttributeHandle theHandle, ObjectClassHandle whichClass)
        STANDIN13_THROW(ObjectClassNotDefined, AttributeNotDefined, FederateNotExecutionMember,
                        ConcurrentAccessAttempted, RTIinternalError);

    // Accepts "InteractionRoot.Message", "Message" or "HLAinteractionRoot.Message", each answering
    // 2.
    InteractionClassHandle getInteractionClassHandle(const char* theName)
        STANDIN13_THROW(NameNotFound, FederateNotExecutionMember, ConcurrentAccessAttempted,
                        RTIinternalError);

    // Answers "InteractionRoot.Message" for class 2, as a new[] text that the caller frees.
    char* getInteractionClassName(InteractionClassHandle theHandle)
        STANDIN13_THROW(InteractionClassNotDefined, FederateNotExecutionMember,
                        ConcurrentAccessAttempted, RTIinternalError);

    // Looks the name up within whichClass, so "Sender" in class 2 answers 2.
    ParameterHandle getParameterHandle(const char* theName, InteractionClassHandle whichClass)
        STANDIN13_THROW(InteractionClassNotDefined, NameNotFound, FederateNotExecutionMember,
                        ConcurrentAccessAttempted, RTIinternalError);

    // A handle that whichClass does not define is InteractionParameterNotDefined.
    char* getParameterName(ParameterHandle theHandle, InteractionClassHandle whichClass)
        STANDIN13_THROW(InteractionClassNotDefined, InteractionParameterNotDefined,
                        FederateNotExecutionMember, ConcurrentAccessAttempted, RTIinternalError);

    // Finds only instances this federate knows; any other name is ObjectNotKnown.
    ObjectHandle getObjectInstanceHandle(const char* theName)
        STANDIN13_THROW(ObjectNotKnown, FederateNotExecutionMember, ConcurrentAccessAttempted,
                        RTIinternalError);

    // Returns a new[] text that the caller owns. A handle this federate does not know is
    // ObjectNotKnown.
    char* getObjectInstanceName(ObjectHandle theHandle)
        STANDIN13_THROW(ObjectNotKnown, FederateNotExecutionMember, ConcurrentAccessAttempted,
                        RTIinternalError);

    // answerHandles("getObjectClass", ...) can replace the answer while the model goes on
    // unchanged.
    ObjectClassHandle getObjectClass(ObjectHandle theObject)
        STANDIN13_THROW(ObjectNotKnown, FederateNotExecutionMember, ConcurrentAccessAttempted,
                        RTIinternalError);

    // Delivers pending callbacks on the calling thread; RTI_TRUE while more are pending.

    Boolean tick()
        STANDIN13_THROW(SpecifiedSaveLabelDoesNotExist, ConcurrentAccessAttempted,
                        RTIinternalError);

    // Logged with both bounds in their fewest digits, so 0.1 and 30.0 log as "0.1" and "30". Like
    // tick(), it delivers every queued callback.
    Boolean tick(TickTime minimum, TickTime maximum)
        STANDIN13_THROW(SpecifiedSaveLabelDoesNotExist, ConcurrentAccessAttempted,
                        RTIinternalError);

    // Construction

    RTIambassador()
        STANDIN13_THROW(MemoryExhausted, RTIinternalError);

    // While release checks are on, it calls turnInteractionsOff on the federate ambassadors it
    // holds. liveAmbassadors drops by one.
    ~RTIambassador()
        STANDIN13_THROW(RTIinternalError);
