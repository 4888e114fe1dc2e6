// The RTI's exceptions by simple name, for tests and scripts that name the
// exception a service is to throw.
#include <standin13/Control.h>

#include <map>
#include <stdexcept>

// Every concrete exception of RTItypes.hh, in its order.
#define STANDIN13_EXCEPTIONS(X)                    \
    X(ArrayIndexOutOfBounds)                       \
    X(AsynchronousDeliveryAlreadyDisabled)         \
    X(AsynchronousDeliveryAlreadyEnabled)          \
    X(AttributeAcquisitionWasNotRequested)         \
    X(AttributeAcquisitionWasNotCanceled)          \
    X(AttributeAlreadyBeingAcquired)               \
    X(AttributeAlreadyBeingDivested)               \
    X(AttributeAlreadyOwned)                       \
    X(AttributeDivestitureWasNotRequested)         \
    X(AttributeNotDefined)                         \
    X(AttributeNotKnown)                           \
    X(AttributeNotOwned)                           \
    X(AttributeNotPublished)                       \
    X(ConcurrentAccessAttempted)                   \
    X(CouldNotDiscover)                            \
    X(CouldNotOpenFED)                             \
    X(CouldNotRestore)                             \
    X(DeletePrivilegeNotHeld)                      \
    X(DimensionNotDefined)                         \
    X(EnableTimeConstrainedPending)                \
    X(EnableTimeConstrainedWasNotPending)          \
    X(EnableTimeRegulationPending)                 \
    X(EnableTimeRegulationWasNotPending)           \
    X(ErrorReadingFED)                             \
    X(EventNotKnown)                               \
    X(FederateAlreadyExecutionMember)              \
    X(FederateInternalError)                       \
    X(FederateLoggingServiceCalls)                 \
    X(FederateNotExecutionMember)                  \
    X(FederateOwnsAttributes)                      \
    X(FederateWasNotAskedToReleaseAttribute)       \
    X(FederatesCurrentlyJoined)                    \
    X(FederationExecutionAlreadyExists)            \
    X(FederationExecutionDoesNotExist)             \
    X(FederationTimeAlreadyPassed)                 \
    X(HandleValuePairMaximumExceeded)              \
    X(InteractionClassNotDefined)                  \
    X(InteractionClassNotKnown)                    \
    X(InteractionClassNotPublished)                \
    X(InteractionClassNotSubscribed)               \
    X(InteractionParameterNotDefined)              \
    X(InteractionParameterNotKnown)                \
    X(InvalidExtents)                              \
    X(InvalidFederationTime)                       \
    X(InvalidHandleValuePairSetContext)            \
    X(InvalidLookahead)                            \
    X(InvalidOrderingHandle)                       \
    X(InvalidRegionContext)                        \
    X(InvalidResignAction)                         \
    X(InvalidRetractionHandle)                     \
    X(InvalidTransportationHandle)                 \
    X(MemoryExhausted)                             \
    X(NameNotFound)                                \
    X(ObjectClassNotDefined)                       \
    X(ObjectClassNotKnown)                         \
    X(ObjectClassNotPublished)                     \
    X(ObjectClassNotSubscribed)                    \
    X(ObjectNotKnown)                              \
    X(ObjectAlreadyRegistered)                     \
    X(OwnershipAcquisitionPending)                 \
    X(RegionInUse)                                 \
    X(RegionNotKnown)                              \
    X(RestoreInProgress)                           \
    X(RestoreNotRequested)                         \
    X(RTIinternalError)                            \
    X(SpaceNotDefined)                             \
    X(SaveInProgress)                              \
    X(SaveNotInitiated)                            \
    X(SpecifiedSaveLabelDoesNotExist)              \
    X(SynchronizationPointLabelWasNotAnnounced)    \
    X(TimeAdvanceAlreadyInProgress)                \
    X(TimeAdvanceWasNotInProgress)                 \
    X(TimeConstrainedAlreadyEnabled)               \
    X(TimeConstrainedWasNotEnabled)                \
    X(TimeRegulationAlreadyEnabled)                \
    X(TimeRegulationWasNotEnabled)                 \
    X(UnableToPerformSave)                         \
    X(ValueCountExceeded)                          \
    X(ValueLengthExceeded)

namespace standin13
{
namespace
{
// Each instantiation throws one concrete exception type, so the table can hold a plain function
// pointer for each name.
template <class E>
[[noreturn]] void throwOne(const char* reason)
{
    throw E(reason);
}

using Thrower = void (*)(const char*);

// The table is built from the same list as exceptionNames, so every listed name has its thrower.
// It is built once, on the first call.
const std::map<std::string, Thrower>& throwers()
{
    // Each X(A) expands to {"A", &throwOne<RTI::A>}. The macro is undefined right after so it does
    // not leak into the next use of the list. Keys are matched exactly and case-sensitively.
    static const std::map<std::string, Thrower> table = {
#define STANDIN13_THROWER(A) {#A, &throwOne<RTI::A>},
        STANDIN13_EXCEPTIONS(STANDIN13_THROWER)
#undef STANDIN13_THROWER
    };
    // Returns the same map on every call. It is never changed after it is built, so concurrent
    // lookups only read it.
    return table;
}
}

// Keeps the names in the list's order, that of RTItypes.hh, unlike the table's sorted keys. refuse
// searches this vector to decide whether a model name is known.
const std::vector<std::string>& exceptionNames()
{
    // Each X(A) becomes the string "A" through the preprocessor's # operator.
    static const std::vector<std::string> names = {
#define STANDIN13_NAME(A) #A,
        STANDIN13_EXCEPTIONS(STANDIN13_NAME)
#undef STANDIN13_NAME
    };
    return names;
}

// Throws the exception that has the given name, with reason as its text. For example,
// "NameNotFound" throws RTI::NameNotFound. A name not in the list, including one with different
// case, gives std::invalid_argument instead.
void throwException(const std::string& name, const char* reason)
{
    auto found = throwers().find(name);
    // The message ends with the name that was asked for, so "Foo" reads "no RTI exception is named
    // Foo".
    if (found == throwers().end())
        throw std::invalid_argument("no RTI exception is named " + name);
    // Every thrower throws, so control leaves here carrying the RTI exception.
    found->second(reason);
    // Reached only if a thrower returned; it keeps the function from ending normally.
    throw std::logic_error("unreachable");
}
}
