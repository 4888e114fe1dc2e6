// The exception classes, and raising one by its simple name.
#include "Exceptions.h"

#include <RTI/Exception.h>

#include <model/Types.h>

#include <map>
#include <ostream>
#include <stdexcept>

// Every exception class of the interface, in the order of its header.
#define STANDIN_EXCEPTION_LIST(X)                      \
    X(AlreadyConnected)                                \
    X(AsynchronousDeliveryAlreadyDisabled)             \
    X(AsynchronousDeliveryAlreadyEnabled)              \
    X(AttributeAcquisitionWasNotCanceled)              \
    X(AttributeAcquisitionWasNotRequested)             \
    X(AttributeAlreadyBeingAcquired)                   \
    X(AttributeAlreadyBeingChanged)                    \
    X(AttributeAlreadyBeingDivested)                   \
    X(AttributeAlreadyOwned)                           \
    X(AttributeDivestitureWasNotRequested)             \
    X(AttributeNotDefined)                             \
    X(AttributeNotOwned)                               \
    X(AttributeNotPublished)                           \
    X(AttributeNotRecognized)                          \
    X(AttributeNotSubscribed)                          \
    X(AttributeRelevanceAdvisorySwitchIsOff)           \
    X(AttributeRelevanceAdvisorySwitchIsOn)            \
    X(AttributeScopeAdvisorySwitchIsOff)               \
    X(AttributeScopeAdvisorySwitchIsOn)                \
    X(BadInitializationParameter)                      \
    X(CallNotAllowedFromWithinCallback)                \
    X(ConnectionFailed)                                \
    X(CouldNotCreateLogicalTimeFactory)                \
    X(CouldNotDecode)                                  \
    X(CouldNotDiscover)                                \
    X(CouldNotEncode)                                  \
    X(CouldNotOpenFDD)                                 \
    X(CouldNotOpenMIM)                                 \
    X(CouldNotInitiateRestore)                         \
    X(DeletePrivilegeNotHeld)                          \
    X(DesignatorIsHLAstandardMIM)                      \
    X(RequestForTimeConstrainedPending)                \
    X(NoRequestToEnableTimeConstrainedWasPending)      \
    X(RequestForTimeRegulationPending)                 \
    X(NoRequestToEnableTimeRegulationWasPending)       \
    X(NoFederateWillingToAcquireAttribute)             \
    X(ErrorReadingFDD)                                 \
    X(ErrorReadingMIM)                                 \
    X(FederateAlreadyExecutionMember)                  \
    X(FederateHandleNotKnown)                          \
    X(FederateHasNotBegunSave)                         \
    X(FederateInternalError)                           \
    X(FederateIsExecutionMember)                       \
    X(FederateNameAlreadyInUse)                        \
    X(FederateNotExecutionMember)                      \
    X(FederateOwnsAttributes)                          \
    X(FederateServiceInvocationsAreBeingReportedViaMOM)\
    X(FederateUnableToUseTime)                         \
    X(FederatesCurrentlyJoined)                        \
    X(FederationExecutionAlreadyExists)                \
    X(FederationExecutionDoesNotExist)                 \
    X(IllegalName)                                     \
    X(IllegalTimeArithmetic)                           \
    X(InconsistentFDD)                                 \
    X(InteractionClassAlreadyBeingChanged)             \
    X(InteractionClassNotDefined)                      \
    X(InteractionClassNotPublished)                    \
    X(InteractionClassNotRecognized)                   \
    X(InteractionClassNotSubscribed)                   \
    X(InteractionParameterNotDefined)                  \
    X(InteractionParameterNotRecognized)               \
    X(InteractionRelevanceAdvisorySwitchIsOff)         \
    X(InteractionRelevanceAdvisorySwitchIsOn)          \
    X(InTimeAdvancingState)                            \
    X(InvalidAttributeHandle)                          \
    X(InvalidDimensionHandle)                          \
    X(InvalidFederateHandle)                           \
    X(InvalidInteractionClassHandle)                   \
    X(InvalidLocalSettingsDesignator)                  \
    X(InvalidLogicalTime)                              \
    X(InvalidLogicalTimeInterval)                      \
    X(InvalidLookahead)                                \
    X(InvalidObjectClassHandle)                        \
    X(InvalidOrderName)                                \
    X(InvalidOrderType)                                \
    X(InvalidParameterHandle)                          \
    X(InvalidRangeBound)                               \
    X(InvalidRegion)                                   \
    X(InvalidResignAction)                             \
    X(InvalidRegionContext)                            \
    X(InvalidMessageRetractionHandle)                  \
    X(InvalidServiceGroup)                             \
    X(InvalidTransportationName)                       \
    X(InvalidTransportationType)                       \
    X(InvalidUpdateRateDesignator)                     \
    X(JoinedFederateIsNotInTimeAdvancingState)         \
    X(LogicalTimeAlreadyPassed)                        \
    X(MessageCanNoLongerBeRetracted)                   \
    X(NameNotFound)                                    \
    X(NameSetWasEmpty)                                 \
    X(NoAcquisitionPending)                            \
    X(NotConnected)                                    \
    X(ObjectClassNotDefined)                           \
    X(ObjectClassNotKnown)                             \
    X(ObjectClassNotPublished)                         \
    X(ObjectClassRelevanceAdvisorySwitchIsOff)         \
    X(ObjectClassRelevanceAdvisorySwitchIsOn)          \
    X(ObjectInstanceNameInUse)                         \
    X(ObjectInstanceNameNotReserved)                   \
    X(ObjectInstanceNotKnown)                          \
    X(OwnershipAcquisitionPending)                     \
    X(RTIinternalError)                                \
    X(RegionDoesNotContainSpecifiedDimension)          \
    X(RegionInUseForUpdateOrSubscription)              \
    X(RegionNotCreatedByThisFederate)                  \
    X(RestoreInProgress)                               \
    X(RestoreNotInProgress)                            \
    X(RestoreNotRequested)                             \
    X(SaveInProgress)                                  \
    X(SaveNotInProgress)                               \
    X(SaveNotInitiated)                                \
    X(SpecifiedSaveLabelDoesNotExist)                  \
    X(SynchronizationPointLabelNotAnnounced)           \
    X(TimeConstrainedAlreadyEnabled)                   \
    X(TimeConstrainedIsNotEnabled)                     \
    X(TimeRegulationAlreadyEnabled)                    \
    X(TimeRegulationIsNotEnabled)                      \
    X(UnableToPerformSave)                             \
    X(UnknownName)                                     \
    X(UnsupportedCallbackModel)                        \
    X(InternalError)

namespace rti1516e
{
// The base class's constructors, assignment and destructor are all defaulted. Each listed
// exception class holds its own message and returns it from what().
Exception::Exception() = default;
Exception::Exception(Exception const&) = default;
Exception& Exception::operator=(Exception const&) = default;
Exception::~Exception() = default;

// Writes the text from what(), which each listed class returns as the message it was constructed
// with.
std::wostream& operator<<(std::wostream& stream, Exception const& e)
{
    return stream << e.what();
}

// For one class name, defines a constructor that stores the message and a what() that returns a
// copy of it. Neither may throw.
#define STANDIN_DEFINE_EXCEPTION(A)                                \
    A::A(std::wstring const& message) noexcept : _msg(message) {}  \
    std::wstring A::what() const noexcept { return _msg; }

// Expands the definitions once for every name in the list, so adding an exception class means
// adding its name to the list.
STANDIN_EXCEPTION_LIST(STANDIN_DEFINE_EXCEPTION)

#undef STANDIN_DEFINE_EXCEPTION
}

namespace standin1516e
{
namespace detail
{
namespace
{
using Thrower = void (*)(std::wstring const&);

// The table is a function-local static, built on the first call from the same list as the class
// definitions. The stringized class name is the key, and each value is a captureless lambda,
// converted to a plain function pointer, that throws that class with the given text. Because the
// table comes from the list, isExceptionName and throwNamed agree on exactly which names exist.
const std::map<std::string, Thrower>& throwers()
{
#define STANDIN_THROWER(A) {#A, [](std::wstring const& text) { throw rti1516e::A(text); }},
    static const std::map<std::string, Thrower> table = {STANDIN_EXCEPTION_LIST(STANDIN_THROWER)};
#undef STANDIN_THROWER
    return table;
}
}

// Tells a valid name from an invalid one without throwing, so callers such as throwOn can reject a
// bad name up front.
bool isExceptionName(const std::string& name)
{
    return throwers().count(name) != 0;
}

// A thrower found in the table throws and never returns. The invalid_argument below is therefore
// reached only for a name that is not in the table, so every path ends in a throw, as noreturn
// requires. For example, throwNamed("NotConnected", L"x") throws rti1516e::NotConnected carrying
// "x".
void throwNamed(const std::string& name, const std::wstring& text)
{
    auto found = throwers().find(name);
    if (found != throwers().end())
        found->second(text);
    throw std::invalid_argument("no rti1516e exception named " + name);
}
}
}

// The model refuses a call with the exception of this interface that has
// the same simple name.
namespace standin
{
namespace model STANDIN_HIDDEN
{
// The model raises every refusal through this hook, which turns the simple name into the exception
// class of this interface. A name outside the list surfaces as std::invalid_argument instead of an
// RTI exception.
void refuse(std::string const& exception, std::wstring const& text)
{
    standin1516e::detail::throwNamed(exception, text);
}
}
}
