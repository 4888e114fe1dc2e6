// The RTI's exceptions: one flat family under rti1516e::Exception.
#pragma once

#include <RTI/SpecificConfig.h>

#include <iosfwd>
#include <string>

namespace rti1516e
{
class RTI_EXPORT Exception
{
public:
    Exception();
    Exception(Exception const& rhs);
    Exception& operator=(Exception const& rhs);
    virtual ~Exception();
    virtual std::wstring what() const = 0;
};

RTI_EXPORT std::wostream& operator<<(std::wostream& stream, Exception const& e);

// Every exception type of the interface, by simple name. This one list
// declares the classes below and gives the library its table for raising
// an exception from its name.
#define RTI1516E_EXCEPTION_LIST(X)                   \
    X(AlreadyConnected)                              \
    X(AsynchronousDeliveryAlreadyDisabled)           \
    X(AsynchronousDeliveryAlreadyEnabled)            \
    X(AttributeAcquisitionWasNotCanceled)            \
    X(AttributeAcquisitionWasNotRequested)           \
    X(AttributeAlreadyBeingAcquired)                 \
    X(AttributeAlreadyBeingChanged)                  \
    X(AttributeAlreadyBeingDivested)                 \
    X(AttributeAlreadyOwned)                         \
    X(AttributeDivestitureWasNotRequested)           \
    X(AttributeNotDefined)                           \
    X(AttributeNotOwned)                             \
    X(AttributeNotPublished)                         \
    X(AttributeRelevanceAdvisorySwitchIsOff)         \
    X(AttributeRelevanceAdvisorySwitchIsOn)          \
    X(CallNotAllowedFromWithinCallback)              \
    X(ConnectionFailed)                              \
    X(CouldNotCreateLogicalTimeFactory)              \
    X(CouldNotDecode)                                \
    X(CouldNotEncode)                                \
    X(CouldNotOpenFDD)                               \
    X(CouldNotOpenMIM)                               \
    X(DeletePrivilegeNotHeld)                        \
    X(DesignatorIsHLAstandardMIM)                    \
    X(ErrorReadingFDD)                               \
    X(ErrorReadingMIM)                               \
    X(FederateAlreadyExecutionMember)                \
    X(FederateHandleNotKnown)                        \
    X(FederateHasNotBegunSave)                       \
    X(FederateInternalError)                         \
    X(FederateIsExecutionMember)                     \
    X(FederateNameAlreadyInUse)                      \
    X(FederateNotExecutionMember)                    \
    X(FederateOwnsAttributes)                        \
    X(FederateServiceInvocationsAreBeingReportedViaMOM) \
    X(FederateUnableToUseTime)                       \
    X(FederatesCurrentlyJoined)                      \
    X(FederationExecutionAlreadyExists)              \
    X(FederationExecutionDoesNotExist)               \
    X(IllegalName)                                   \
    X(IllegalTimeArithmetic)                         \
    X(InTimeAdvancingState)                          \
    X(InconsistentFDD)                               \
    X(InteractionClassAlreadyBeingChanged)           \
    X(InteractionClassNotDefined)                    \
    X(InteractionClassNotPublished)                  \
    X(InteractionParameterNotDefined)                \
    X(InternalError)                                 \
    X(InvalidAttributeHandle)                        \
    X(InvalidFederateHandle)                         \
    X(InvalidInteractionClassHandle)                 \
    X(InvalidLocalSettingsDesignator)                \
    X(InvalidLogicalTime)                            \
    X(InvalidLogicalTimeInterval)                    \
    X(InvalidLookahead)                              \
    X(InvalidMessageRetractionHandle)                \
    X(InvalidObjectClassHandle)                      \
    X(InvalidOrderName)                              \
    X(InvalidOrderType)                              \
    X(InvalidParameterHandle)                        \
    X(InvalidResignAction)                           \
    X(InvalidUpdateRateDesignator)                   \
    X(LogicalTimeAlreadyPassed)                      \
    X(MessageCanNoLongerBeRetracted)                 \
    X(NameNotFound)                                  \
    X(NameSetWasEmpty)                               \
    X(NoAcquisitionPending)                          \
    X(NotConnected)                                  \
    X(ObjectClassNotDefined)                         \
    X(ObjectClassNotPublished)                       \
    X(ObjectInstanceNameInUse)                       \
    X(ObjectInstanceNameNotReserved)                 \
    X(ObjectInstanceNotKnown)                        \
    X(OwnershipAcquisitionPending)                   \
    X(RTIinternalError)                              \
    X(RequestForTimeConstrainedPending)              \
    X(RequestForTimeRegulationPending)               \
    X(RestoreInProgress)                             \
    X(RestoreNotInProgress)                          \
    X(RestoreNotRequested)                           \
    X(SaveInProgress)                                \
    X(SaveNotInProgress)                             \
    X(SaveNotInitiated)                              \
    X(SynchronizationPointLabelNotAnnounced)         \
    X(TimeConstrainedAlreadyEnabled)                 \
    X(TimeConstrainedIsNotEnabled)                   \
    X(TimeRegulationAlreadyEnabled)                  \
    X(TimeRegulationIsNotEnabled)                    \
    X(UnsupportedCallbackModel)

#define RTI1516E_DECLARE_EXCEPTION(A)                   \
    class RTI_EXPORT A : public Exception               \
    {                                                   \
    public:                                             \
        explicit A(std::wstring const& message);        \
        std::wstring what() const override;             \
                                                        \
    private:                                            \
        std::wstring _msg;                              \
    };

RTI1516E_EXCEPTION_LIST(RTI1516E_DECLARE_EXCEPTION)

#undef RTI1516E_DECLARE_EXCEPTION
}
