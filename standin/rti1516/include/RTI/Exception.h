// The RTI's exceptions: one flat family under rti1516::Exception. Each
// carries the text it was made with, which what() returns.
#pragma once

#include <RTI/SpecificConfig.h>

#include <iosfwd>
#include <string>

#if __cplusplus < 201703L
// Before C++17 the no-throw promise is spelled as the empty dynamic exception specification
// throw(), and an exception escaping it calls std::unexpected; from C++17 it becomes noexcept,
// where an escaping exception calls std::terminate.
#define RTI1516_STANDIN_NOTHROW throw()
#else
#define RTI1516_STANDIN_NOTHROW noexcept
#endif

namespace rti1516
{
// Abstract root of every RTI exception: the pure what() keeps it from being made on its own, so a
// handler for Exception const& always receives one of the classes below and what() dispatches to
// that class. Catch by reference, since a handler taking an abstract class by value is ill-formed.
class RTI_EXPORT Exception
{
public:
    Exception();
    // The copy operations are declared here, and the generated classes declare none, so their
    // implicit copies run these and then copy _msg member by member when an exception is thrown or
    // rethrown by value.
    Exception(Exception const& rhs);
    Exception& operator=(Exception const& rhs);
    // Virtual, so destroying an exception through an Exception pointer or reference runs the
    // derived destructor, and that destructor releases the stored message.
    virtual ~Exception();
    // Returns the message by value, so the caller owns its copy and may keep it after the
    // exception is gone.
    virtual std::wstring what() const RTI1516_STANDIN_NOTHROW = 0;
};

// Declared once for the base, so any of the exceptions below can be written with << to a
// std::wostream such as std::wcout or a std::wostringstream; it returns the stream, so writes can
// be chained.
RTI_EXPORT std::wostream& operator<<(std::wostream& stream, Exception const& e);

// Stamps out one exception class per name, derived directly from Exception. There is no default
// constructor, so every one must be made with a message, which is stored in _msg for what(). The
// constructor is not explicit, so a std::wstring converts implicitly to any of these types where
// one is expected. Only declarations come out of the macro, so each name needs its constructor and
// what() defined out of line before it links.
#define RTI1516_STANDIN_EXCEPTION(A)                                \
    class RTI_EXPORT A : public Exception                           \
    {                                                               \
    public:                                                         \
        A(std::wstring const& message) RTI1516_STANDIN_NOTHROW;     \
        std::wstring what() const RTI1516_STANDIN_NOTHROW;          \
                                                                    \
    private:                                                        \
        std::wstring _msg;                                          \
    };

// Each line yields one sibling class, and none derives from another. A handler for CouldNotDecode
// therefore never catches CouldNotEncode, while a handler for Exception catches all of them. A new
// exception must be added above the #undef, because the macro no longer exists after it.
RTI1516_STANDIN_EXCEPTION(AsynchronousDeliveryAlreadyDisabled)
RTI1516_STANDIN_EXCEPTION(AsynchronousDeliveryAlreadyEnabled)
RTI1516_STANDIN_EXCEPTION(AttributeAcquisitionWasNotCanceled)
RTI1516_STANDIN_EXCEPTION(AttributeAcquisitionWasNotRequested)
RTI1516_STANDIN_EXCEPTION(AttributeAlreadyBeingAcquired)
RTI1516_STANDIN_EXCEPTION(AttributeAlreadyBeingDivested)
RTI1516_STANDIN_EXCEPTION(AttributeAlreadyOwned)
RTI1516_STANDIN_EXCEPTION(AttributeDivestitureWasNotRequested)
RTI1516_STANDIN_EXCEPTION(AttributeNotDefined)
RTI1516_STANDIN_EXCEPTION(AttributeNotOwned)
RTI1516_STANDIN_EXCEPTION(AttributeNotPublished)
RTI1516_STANDIN_EXCEPTION(AttributeNotRecognized)
RTI1516_STANDIN_EXCEPTION(AttributeNotSubscribed)
RTI1516_STANDIN_EXCEPTION(AttributeRelevanceAdvisorySwitchIsOff)
RTI1516_STANDIN_EXCEPTION(AttributeRelevanceAdvisorySwitchIsOn)
RTI1516_STANDIN_EXCEPTION(AttributeScopeAdvisorySwitchIsOff)
RTI1516_STANDIN_EXCEPTION(AttributeScopeAdvisorySwitchIsOn)
RTI1516_STANDIN_EXCEPTION(BadInitializationParameter)
RTI1516_STANDIN_EXCEPTION(CouldNotCreateLogicalTimeFactory)
RTI1516_STANDIN_EXCEPTION(CouldNotDecode)
RTI1516_STANDIN_EXCEPTION(CouldNotDiscover)
RTI1516_STANDIN_EXCEPTION(CouldNotEncode)
RTI1516_STANDIN_EXCEPTION(CouldNotOpenFDD)
RTI1516_STANDIN_EXCEPTION(CouldNotInitiateRestore)
RTI1516_STANDIN_EXCEPTION(DeletePrivilegeNotHeld)
RTI1516_STANDIN_EXCEPTION(RequestForTimeConstrainedPending)
RTI1516_STANDIN_EXCEPTION(NoRequestToEnableTimeConstrainedWasPending)
RTI1516_STANDIN_EXCEPTION(RequestForTimeRegulationPending)
RTI1516_STANDIN_EXCEPTION(NoRequestToEnableTimeRegulationWasPending)
RTI1516_STANDIN_EXCEPTION(ErrorReadingFDD)
RTI1516_STANDIN_EXCEPTION(FederateAlreadyExecutionMember)
RTI1516_STANDIN_EXCEPTION(FederateHasNotBegunSave)
RTI1516_STANDIN_EXCEPTION(FederateInternalError)
RTI1516_STANDIN_EXCEPTION(FederateNotExecutionMember)
RTI1516_STANDIN_EXCEPTION(FederateOwnsAttributes)
RTI1516_STANDIN_EXCEPTION(FederateServiceInvocationsAreBeingReportedViaMOM)
RTI1516_STANDIN_EXCEPTION(FederateUnableToUseTime)
RTI1516_STANDIN_EXCEPTION(FederatesCurrentlyJoined)
RTI1516_STANDIN_EXCEPTION(FederationExecutionAlreadyExists)
RTI1516_STANDIN_EXCEPTION(FederationExecutionDoesNotExist)
RTI1516_STANDIN_EXCEPTION(IllegalName)
RTI1516_STANDIN_EXCEPTION(IllegalTimeArithmetic)
RTI1516_STANDIN_EXCEPTION(InteractionClassNotDefined)
RTI1516_STANDIN_EXCEPTION(InteractionClassNotPublished)
RTI1516_STANDIN_EXCEPTION(InteractionClassNotRecognized)
RTI1516_STANDIN_EXCEPTION(InteractionClassNotSubscribed)
RTI1516_STANDIN_EXCEPTION(InteractionParameterNotDefined)
RTI1516_STANDIN_EXCEPTION(InteractionParameterNotRecognized)
RTI1516_STANDIN_EXCEPTION(InteractionRelevanceAdvisorySwitchIsOff)
RTI1516_STANDIN_EXCEPTION(InteractionRelevanceAdvisorySwitchIsOn)
RTI1516_STANDIN_EXCEPTION(InTimeAdvancingState)
RTI1516_STANDIN_EXCEPTION(InvalidAttributeHandle)
RTI1516_STANDIN_EXCEPTION(InvalidDimensionHandle)
RTI1516_STANDIN_EXCEPTION(InvalidFederateHandle)
RTI1516_STANDIN_EXCEPTION(InvalidInteractionClassHandle)
RTI1516_STANDIN_EXCEPTION(InvalidLogicalTime)
RTI1516_STANDIN_EXCEPTION(InvalidLogicalTimeInterval)
RTI1516_STANDIN_EXCEPTION(InvalidLookahead)
RTI1516_STANDIN_EXCEPTION(InvalidObjectClassHandle)
RTI1516_STANDIN_EXCEPTION(InvalidOrderName)
RTI1516_STANDIN_EXCEPTION(InvalidOrderType)
RTI1516_STANDIN_EXCEPTION(InvalidParameterHandle)
RTI1516_STANDIN_EXCEPTION(InvalidRangeBound)
RTI1516_STANDIN_EXCEPTION(InvalidRegion)
RTI1516_STANDIN_EXCEPTION(InvalidRegionContext)
RTI1516_STANDIN_EXCEPTION(InvalidRetractionHandle)
RTI1516_STANDIN_EXCEPTION(InvalidServiceGroup)
RTI1516_STANDIN_EXCEPTION(InvalidTransportationName)
RTI1516_STANDIN_EXCEPTION(InvalidTransportationType)
RTI1516_STANDIN_EXCEPTION(JoinedFederateIsNotInTimeAdvancingState)
RTI1516_STANDIN_EXCEPTION(LogicalTimeAlreadyPassed)
RTI1516_STANDIN_EXCEPTION(MessageCanNoLongerBeRetracted)
RTI1516_STANDIN_EXCEPTION(NameNotFound)
RTI1516_STANDIN_EXCEPTION(NoAcquisitionPending)
RTI1516_STANDIN_EXCEPTION(ObjectClassNotDefined)
RTI1516_STANDIN_EXCEPTION(ObjectClassNotKnown)
RTI1516_STANDIN_EXCEPTION(ObjectClassNotPublished)
RTI1516_STANDIN_EXCEPTION(ObjectClassRelevanceAdvisorySwitchIsOff)
RTI1516_STANDIN_EXCEPTION(ObjectClassRelevanceAdvisorySwitchIsOn)
RTI1516_STANDIN_EXCEPTION(ObjectInstanceNameInUse)
RTI1516_STANDIN_EXCEPTION(ObjectInstanceNameNotReserved)
RTI1516_STANDIN_EXCEPTION(ObjectInstanceNotKnown)
RTI1516_STANDIN_EXCEPTION(OwnershipAcquisitionPending)
RTI1516_STANDIN_EXCEPTION(RTIinternalError)
RTI1516_STANDIN_EXCEPTION(RegionDoesNotContainSpecifiedDimension)
RTI1516_STANDIN_EXCEPTION(RegionInUseForUpdateOrSubscription)
RTI1516_STANDIN_EXCEPTION(RegionNotCreatedByThisFederate)
RTI1516_STANDIN_EXCEPTION(RestoreInProgress)
RTI1516_STANDIN_EXCEPTION(RestoreNotRequested)
RTI1516_STANDIN_EXCEPTION(SaveInProgress)
RTI1516_STANDIN_EXCEPTION(SaveNotInitiated)
RTI1516_STANDIN_EXCEPTION(SpecifiedSaveLabelDoesNotExist)
RTI1516_STANDIN_EXCEPTION(SynchronizationPointLabelNotAnnounced)
RTI1516_STANDIN_EXCEPTION(TimeConstrainedAlreadyEnabled)
RTI1516_STANDIN_EXCEPTION(TimeConstrainedIsNotEnabled)
RTI1516_STANDIN_EXCEPTION(TimeRegulationAlreadyEnabled)
RTI1516_STANDIN_EXCEPTION(TimeRegulationIsNotEnabled)
RTI1516_STANDIN_EXCEPTION(UnableToPerformSave)
RTI1516_STANDIN_EXCEPTION(UnknownName)
RTI1516_STANDIN_EXCEPTION(InternalError)

#undef RTI1516_STANDIN_EXCEPTION
}

#undef RTI1516_STANDIN_NOTHROW
