// The one list of the RTI exception types this library's natives catch, each
// with its simple name, which is also the name of the Java exception raised
// for it (the library maps no name and ignores no exception). Clause lists
// name types from here, so a clause for a type that does not exist fails to
// compile and no name is typed twice.
#pragma once

#include <RTI/RTI1516.h>

#include "kelvoran/clauses.h"

#define KELVORAN_RTI1516_EXCEPTIONS(X) \
    X(AttributeAlreadyBeingAcquired) \
    X(AttributeNotDefined) \
    X(AttributeNotOwned) \
    X(AttributeNotPublished) \
    X(CouldNotCreateLogicalTimeFactory) \
    X(CouldNotDecode) \
    X(CouldNotOpenFDD) \
    X(DeletePrivilegeNotHeld) \
    X(ErrorReadingFDD) \
    X(FederateAlreadyExecutionMember) \
    X(FederateHasNotBegunSave) \
    X(FederateNotExecutionMember) \
    X(FederateOwnsAttributes) \
    X(FederateServiceInvocationsAreBeingReportedViaMOM) \
    X(FederateUnableToUseTime) \
    X(FederatesCurrentlyJoined) \
    X(FederationExecutionAlreadyExists) \
    X(FederationExecutionDoesNotExist) \
    X(IllegalName) \
    X(InteractionClassNotDefined) \
    X(InteractionClassNotPublished) \
    X(InteractionParameterNotDefined) \
    X(InvalidInteractionClassHandle) \
    X(InvalidLogicalTime) \
    X(InvalidObjectClassHandle) \
    X(LogicalTimeAlreadyPassed) \
    X(NameNotFound) \
    X(ObjectClassNotDefined) \
    X(ObjectClassNotPublished) \
    X(ObjectInstanceNameInUse) \
    X(ObjectInstanceNameNotReserved) \
    X(ObjectInstanceNotKnown) \
    X(OwnershipAcquisitionPending) \
    X(RTIinternalError) \
    X(RestoreInProgress) \
    X(RestoreNotRequested) \
    X(SaveInProgress) \
    X(SaveNotInitiated) \
    X(SynchronizationPointLabelNotAnnounced)

// ExceptionName<E>::value() for each of them.
#define KELVORAN_EXCEPTION_NAME(Type)                \
    template <>                                      \
    struct ExceptionName<rti1516::Type> {            \
        static const char* value() { return #Type; } \
    };
KELVORAN_RTI1516_EXCEPTIONS(KELVORAN_EXCEPTION_NAME)
#undef KELVORAN_EXCEPTION_NAME
