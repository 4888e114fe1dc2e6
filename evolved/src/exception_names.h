// The one list of the RTI exception types the library catches, each with its
// simple name. Clause lists name types from here, so a clause for a type that
// does not exist fails to compile and no name is typed twice.
#pragma once

#include <RTI/RTI1516.h>

#include "kelvoran/clauses.h"

// Each entry is handed to the macro given as X, once, in the order written. The order is byte
// order of the names and only keeps the list easy to scan, since each expansion stands alone. An
// entry must be the exact name of a type in rti1516e, because the expansion below writes
// rti1516e::Type; a misspelling stops compilation. A name listed twice yields two explicit
// specializations of the same ExceptionName type, which is also a compile error. Every line but
// the last ends in a backslash, so appending an entry means adding one to the current last line.
#define KELVORAN_RTI1516E_EXCEPTIONS(X)                 \
    X(AlreadyConnected)                                 \
    X(AsynchronousDeliveryAlreadyDisabled)              \
    X(AsynchronousDeliveryAlreadyEnabled)               \
    X(AttributeAcquisitionWasNotCanceled)               \
    X(AttributeAcquisitionWasNotRequested)              \
    X(AttributeAlreadyBeingAcquired)                    \
    X(AttributeAlreadyBeingChanged)                     \
    X(AttributeAlreadyBeingDivested)                    \
    X(AttributeAlreadyOwned)                            \
    X(AttributeDivestitureWasNotRequested)              \
    X(AttributeNotDefined)                              \
    X(AttributeNotOwned)                                \
    X(AttributeNotPublished)                            \
    X(AttributeRelevanceAdvisorySwitchIsOff)            \
    X(AttributeRelevanceAdvisorySwitchIsOn)             \
    X(CallNotAllowedFromWithinCallback)                 \
    X(ConnectionFailed)                                 \
    X(CouldNotCreateLogicalTimeFactory)                 \
    X(CouldNotDecode)                                   \
    X(CouldNotEncode)                                   \
    X(CouldNotOpenFDD)                                  \
    X(CouldNotOpenMIM)                                  \
    X(DeletePrivilegeNotHeld)                           \
    X(DesignatorIsHLAstandardMIM)                       \
    X(ErrorReadingFDD)                                  \
    X(ErrorReadingMIM)                                  \
    X(FederateAlreadyExecutionMember)                   \
    X(FederateHandleNotKnown)                           \
    X(FederateHasNotBegunSave)                          \
    X(FederateIsExecutionMember)                        \
    X(FederateNameAlreadyInUse)                         \
    X(FederateNotExecutionMember)                       \
    X(FederateOwnsAttributes)                           \
    X(FederateServiceInvocationsAreBeingReportedViaMOM) \
    X(FederateUnableToUseTime)                          \
    X(FederatesCurrentlyJoined)                         \
    X(FederationExecutionAlreadyExists)                 \
    X(FederationExecutionDoesNotExist)                  \
    X(IllegalName)                                      \
    X(IllegalTimeArithmetic)                            \
    X(InTimeAdvancingState)                             \
    X(InconsistentFDD)                                  \
    X(InteractionClassAlreadyBeingChanged)              \
    X(InteractionClassNotDefined)                       \
    X(InteractionClassNotPublished)                     \
    X(InteractionParameterNotDefined)                   \
    X(InternalError)                                    \
    X(InvalidAttributeHandle)                           \
    X(InvalidFederateHandle)                            \
    X(InvalidInteractionClassHandle)                    \
    X(InvalidLocalSettingsDesignator)                   \
    X(InvalidLogicalTime)                               \
    X(InvalidLookahead)                                 \
    X(InvalidMessageRetractionHandle)                   \
    X(InvalidObjectClassHandle)                         \
    X(InvalidOrderName)                                 \
    X(InvalidOrderType)                                 \
    X(InvalidParameterHandle)                           \
    X(InvalidResignAction)                              \
    X(InvalidUpdateRateDesignator)                      \
    X(LogicalTimeAlreadyPassed)                         \
    X(MessageCanNoLongerBeRetracted)                    \
    X(NameNotFound)                                     \
    X(NameSetWasEmpty)                                  \
    X(NoAcquisitionPending)                             \
    X(NotConnected)                                     \
    X(ObjectClassNotDefined)                            \
    X(ObjectClassNotPublished)                          \
    X(ObjectInstanceNameInUse)                          \
    X(ObjectInstanceNameNotReserved)                    \
    X(ObjectInstanceNotKnown)                           \
    X(OwnershipAcquisitionPending)                      \
    X(RTIinternalError)                                 \
    X(RequestForTimeConstrainedPending)                 \
    X(RequestForTimeRegulationPending)                  \
    X(RestoreInProgress)                                \
    X(RestoreNotInProgress)                             \
    X(RestoreNotRequested)                              \
    X(SaveInProgress)                                   \
    X(SaveNotInProgress)                                \
    X(SaveNotInitiated)                                 \
    X(SynchronizationPointLabelNotAnnounced)            \
    X(TimeConstrainedAlreadyEnabled)                    \
    X(TimeConstrainedIsNotEnabled)                      \
    X(TimeRegulationAlreadyEnabled)                     \
    X(TimeRegulationIsNotEnabled)                       \
    X(UnsupportedCallbackModel)

// ExceptionName<E>::value() for each of them. Names are types, so that
// clause templates can take one as an argument.
#define KELVORAN_EXCEPTION_NAME(Type)                         \
    template <>                                               \
    struct ExceptionName<rti1516e::Type> {                    \
        static const char* value() { return #Type; }          \
    };
// Expands the list into one explicit specialization per entry, whose value() returns the
// stringized token: X(NameNotFound) gives ExceptionName<rti1516e::NameNotFound>::value() returning
// "NameNotFound". That text is the default N of Internal<E>, so Internal<rti1516e::CouldNotDecode>
// raises RTIinternalError with a message of the form "CouldNotDecode: text". The returned pointer
// is to a string literal, valid for the whole program. The helper macro is undefined right after,
// so including files cannot reuse it, while KELVORAN_RTI1516E_EXCEPTIONS stays defined and can
// drive another X macro.
KELVORAN_RTI1516E_EXCEPTIONS(KELVORAN_EXCEPTION_NAME)
#undef KELVORAN_EXCEPTION_NAME
