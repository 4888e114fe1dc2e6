// The one list of the RTI exception types the library catches, each with its
// simple name. Clause lists name types from here, so a clause for a type that
// does not exist fails to compile and no name is typed twice.
#pragma once

#include <RTI.hh>

#include "kelvoran/clauses.h"

// An X-macro: each X(Name) entry is handed to whatever macro the caller passes, so this one list
// yields every per-exception definition. Each entry must name a type in namespace RTI, because the
// expansion below writes RTI::Name, so a misspelt entry fails to compile instead of producing a
// wrong name. Adding an exception takes one new line here. A duplicate line would define the same
// specialization twice and also fail to compile.
#define KELVORAN_HLA13_EXCEPTIONS(X) \
    X(ArrayIndexOutOfBounds) \
    X(AsynchronousDeliveryAlreadyDisabled) \
    X(AsynchronousDeliveryAlreadyEnabled) \
    X(AttributeAcquisitionWasNotCanceled) \
    X(AttributeAcquisitionWasNotRequested) \
    X(AttributeAlreadyBeingAcquired) \
    X(AttributeAlreadyBeingDivested) \
    X(AttributeAlreadyOwned) \
    X(AttributeDivestitureWasNotRequested) \
    X(AttributeNotDefined) \
    X(AttributeNotKnown) \
    X(AttributeNotOwned) \
    X(AttributeNotPublished) \
    X(ConcurrentAccessAttempted) \
    X(CouldNotDiscover) \
    X(CouldNotOpenFED) \
    X(CouldNotRestore) \
    X(DeletePrivilegeNotHeld) \
    X(DimensionNotDefined) \
    X(EnableTimeConstrainedPending) \
    X(EnableTimeConstrainedWasNotPending) \
    X(EnableTimeRegulationPending) \
    X(EnableTimeRegulationWasNotPending) \
    X(ErrorReadingFED) \
    X(EventNotKnown) \
    X(FederateAlreadyExecutionMember) \
    X(FederateInternalError) \
    X(FederateLoggingServiceCalls) \
    X(FederateNotExecutionMember) \
    X(FederateOwnsAttributes) \
    X(FederateWasNotAskedToReleaseAttribute) \
    X(FederatesCurrentlyJoined) \
    X(FederationExecutionAlreadyExists) \
    X(FederationExecutionDoesNotExist) \
    X(FederationTimeAlreadyPassed) \
    X(HandleValuePairMaximumExceeded) \
    X(InteractionClassNotDefined) \
    X(InteractionClassNotKnown) \
    X(InteractionClassNotPublished) \
    X(InteractionClassNotSubscribed) \
    X(InteractionParameterNotDefined) \
    X(InteractionParameterNotKnown) \
    X(InvalidExtents) \
    X(InvalidFederationTime) \
    X(InvalidHandleValuePairSetContext) \
    X(InvalidLookahead) \
    X(InvalidOrderingHandle) \
    X(InvalidRegionContext) \
    X(InvalidResignAction) \
    X(InvalidRetractionHandle) \
    X(InvalidTransportationHandle) \
    X(MemoryExhausted) \
    X(NameNotFound) \
    X(ObjectAlreadyRegistered) \
    X(ObjectClassNotDefined) \
    X(ObjectClassNotKnown) \
    X(ObjectClassNotPublished) \
    X(ObjectClassNotSubscribed) \
    X(ObjectNotKnown) \
    X(OwnershipAcquisitionPending) \
    X(RTIinternalError) \
    X(RegionInUse) \
    X(RegionNotKnown) \
    X(RestoreInProgress) \
    X(RestoreNotRequested) \
    X(SaveInProgress) \
    X(SaveNotInitiated) \
    X(SpaceNotDefined) \
    X(SpecifiedSaveLabelDoesNotExist) \
    X(SynchronizationPointLabelWasNotAnnounced) \
    X(TimeAdvanceAlreadyInProgress) \
    X(TimeAdvanceWasNotInProgress) \
    X(TimeConstrainedAlreadyEnabled) \
    X(TimeConstrainedWasNotEnabled) \
    X(TimeRegulationAlreadyEnabled) \
    X(TimeRegulationWasNotEnabled) \
    X(UnableToPerformSave) \
    X(ValueCountExceeded) \
    X(ValueLengthExceeded)

// ExceptionName<E>::value() for each of them. Names are types, so that
// clause templates can take one as an argument.
#define KELVORAN_EXCEPTION_NAME(Type)                \
    template <>                                      \
    struct ExceptionName<RTI::Type> {                \
        static const char* value() { return #Type; } \
    };
// Expands the list once, giving one ExceptionName specialization per entry whose value() returns
// the stringized name. For example, X(ObjectNotKnown) gives
// ExceptionName<RTI::ObjectNotKnown>::value() returning "ObjectNotKnown". The primary
// ExceptionName template must already be declared by the included headers for these explicit
// specializations to compile. The helper macro is #undef'd at once so the name is free again for
// later code.
KELVORAN_HLA13_EXCEPTIONS(KELVORAN_EXCEPTION_NAME)
#undef KELVORAN_EXCEPTION_NAME
