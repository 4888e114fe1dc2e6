// The stand-in's headers as federate code meets them. This one translation
// unit is compiled twice, before C++17 (dynamic exception specifications,
// std::auto_ptr) and as C++17 (neither), with warnings as errors; it
// includes every header and checks at compile time the public shape that a
// federate relies on: enumerator numbers, exception classes, signatures of
// every declared member, default arguments, owning pointer types, no-throw
// members, which classes are abstract, and that no helper macro is left
// behind.

// Each header is included in an order that first meets it alone, its own
// includes already seen, so the check after it sees what it left behind.
#include <RTI/SpecificConfig.h>
#include "no_helpers_left.h"
#include <RTI/Enums.h>
#include "no_helpers_left.h"
#include <RTI/Exception.h>
#include "no_helpers_left.h"
#include <RTI/VariableLengthData.h>
#include "no_helpers_left.h"
#include <RTI/Handle.h>
#include "no_helpers_left.h"
#include <RTI/Typedefs.h>
#include "no_helpers_left.h"
#include <RTI/RangeBounds.h>
#include "no_helpers_left.h"
#include <RTI/LogicalTime.h>
#include "no_helpers_left.h"
#include <RTI/LogicalTimeInterval.h>
#include "no_helpers_left.h"
#include <RTI/LogicalTimeFactory.h>
#include "no_helpers_left.h"
#include <RTI/FederateAmbassador.h>
#include "no_helpers_left.h"
#include <RTI/RTIambassador.h>
#include "no_helpers_left.h"
#include <RTI/RTIambassadorFactory.h>
#include "no_helpers_left.h"
#include <RTI/RTI1516.h>
#include "no_helpers_left.h"

#if !defined(RTI_EXPORT) || !defined(RTI_EXPORT_FEDTIME)
#error "the export macros are missing"
#endif

#include "ExceptionList.h"

#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace check
{
using namespace rti1516;

#if __cplusplus < 201703L
// Before C++17 the interface's factories hand back std::auto_ptr, which C++17 removed. Owned names
// whichever owning pointer the standard in use allows, so the factory signatures below are checked
// once and hold for both builds.
template <class T>
using Owned = std::auto_ptr<T>;
// Expands to the dynamic exception specification that the callbacks take before C++17. From C++17
// a throw list that names a type no longer compiles, so the macro expands to nothing there and the
// same overrides serve both builds.
#define CALLBACK_THROW throw(FederateInternalError)
#else
template <class T>
using Owned = std::unique_ptr<T>;
#define CALLBACK_THROW
#endif

// Compiles only when `member` names a member (or free function) of exactly
// type `Type`; for an overloaded name it picks the overload of that type.
template <class Type>
constexpr bool hasType(Type)
{
    // The value is never in question: the assertion can only fail to compile, which happens when
    // the argument cannot be converted to Type. Type is given explicitly rather than deduced, so
    // taking the address of an overloaded name resolves to the overload whose type is Type, or to
    // none.
    return true;
}
// A missing member or a wrong signature shows as an error in the call to hasType, not as the
// assertion's message; the stringized member name only marks which check it was. A function
// pointer type drops default arguments, so those are checked separately further down.
#define SIGNATURE(Type, member) static_assert(hasType<Type>(&member), #member)

// Enumerations: each enumerator belongs to its type and has its number.
#define ENUMERATOR(Enum, enumerator, number) \
    static_assert(std::is_same<decltype(enumerator), Enum>::value && enumerator == number, #enumerator)
// decltype of an unscoped enumerator is its enumeration type, so the first half fails when an
// enumerator is moved to another enum. The comparison converts to an integer, so the second half
// fails when one is reordered or given another value. For example, NO_ACTION must be 5, the sixth
// ResignAction.
ENUMERATOR(OrderType, RECEIVE, 0);
ENUMERATOR(OrderType, TIMESTAMP, 1);
ENUMERATOR(ResignAction, UNCONDITIONALLY_DIVEST_ATTRIBUTES, 0);
ENUMERATOR(ResignAction, DELETE_OBJECTS, 1);
ENUMERATOR(ResignAction, CANCEL_PENDING_OWNERSHIP_ACQUISITIONS, 2);
ENUMERATOR(ResignAction, DELETE_OBJECTS_THEN_DIVEST, 3);
ENUMERATOR(ResignAction, CANCEL_THEN_DELETE_THEN_DIVEST, 4);
ENUMERATOR(ResignAction, NO_ACTION, 5);
// Each enumeration here starts at 0 and rises by one in the order listed, so these rows also pin
// the order in which the header declares the enumerators.
ENUMERATOR(RestoreFailureReason, RTI_UNABLE_TO_RESTORE, 0);
ENUMERATOR(RestoreFailureReason, FEDERATE_REPORTED_FAILURE_DURING_RESTORE, 1);
ENUMERATOR(RestoreFailureReason, FEDERATE_RESIGNED_DURING_RESTORE, 2);
ENUMERATOR(RestoreFailureReason, RTI_DETECTED_FAILURE_DURING_RESTORE, 3);
ENUMERATOR(RestoreStatus, NO_RESTORE_IN_PROGRESS, 0);
ENUMERATOR(RestoreStatus, FEDERATE_RESTORE_REQUEST_PENDING, 1);
ENUMERATOR(RestoreStatus, FEDERATE_WAITING_FOR_RESTORE_TO_BEGIN, 2);
ENUMERATOR(RestoreStatus, FEDERATE_PREPARED_TO_RESTORE, 3);
ENUMERATOR(RestoreStatus, FEDERATE_RESTORING, 4);
ENUMERATOR(RestoreStatus, FEDERATE_WAITING_FOR_FEDERATION_TO_RESTORE, 5);
ENUMERATOR(SaveFailureReason, RTI_UNABLE_TO_SAVE, 0);
ENUMERATOR(SaveFailureReason, FEDERATE_REPORTED_FAILURE_DURING_SAVE, 1);
ENUMERATOR(SaveFailureReason, FEDERATE_RESIGNED_DURING_SAVE, 2);
ENUMERATOR(SaveFailureReason, RTI_DETECTED_FAILURE_DURING_SAVE, 3);
ENUMERATOR(SaveFailureReason, SAVE_TIME_CANNOT_BE_HONORED, 4);
ENUMERATOR(SaveStatus, NO_SAVE_IN_PROGRESS, 0);
ENUMERATOR(SaveStatus, FEDERATE_INSTRUCTED_TO_SAVE, 1);
ENUMERATOR(SaveStatus, FEDERATE_SAVING, 2);
ENUMERATOR(SaveStatus, FEDERATE_WAITING_FOR_FEDERATION_TO_SAVE, 3);
// Seven enumerators, 0 through 6, one per service group named here.
ENUMERATOR(ServiceGroupIndicator, FEDERATION_MANAGEMENT, 0);
ENUMERATOR(ServiceGroupIndicator, DECLARATION_MANAGEMENT, 1);
ENUMERATOR(ServiceGroupIndicator, OBJECT_MANAGEMENT, 2);
ENUMERATOR(ServiceGroupIndicator, OWNERSHIP_MANAGEMENT, 3);
ENUMERATOR(ServiceGroupIndicator, TIME_MANAGEMENT, 4);
ENUMERATOR(ServiceGroupIndicator, DATA_DISTRIBUTION_MANAGEMENT, 5);
ENUMERATOR(ServiceGroupIndicator, SUPPORT_SERVICES, 6);
ENUMERATOR(SynchronizationFailureReason, SYNCHRONIZATION_POINT_LABEL_NOT_UNIQUE, 0);
ENUMERATOR(SynchronizationFailureReason, SYNCHRONIZATION_SET_MEMBER_NOT_JOINED, 1);
ENUMERATOR(SynchronizationFailureReason, FEDERATE_RESIGNED_DURING_SYNCHRONIZATION, 2);
ENUMERATOR(SynchronizationFailureReason, RTI_DETECTED_FAILURE_DURING_SYNCHRONIZATION, 3);
ENUMERATOR(SynchronizationFailureReason, SYNCHRONIZATION_TIME_CANNOT_BE_HONORED, 4);
// The last enumeration has two values, RELIABLE at 0 and BEST_EFFORT at 1; OrderType and
// TransportationType both reappear as parameters of the receive callbacks below.
ENUMERATOR(TransportationType, RELIABLE, 0);
ENUMERATOR(TransportationType, BEST_EFFORT, 1);

// Exceptions: every one of the interface's hundred is a concrete Exception,
// made from its text alone (implicitly), and its what() throws nothing.
#define EXCEPTION_SHAPE(A)                                                                     \
    static_assert(std::is_base_of<Exception, A>::value && !std::is_abstract<A>::value, #A);   \
    static_assert(std::is_convertible<std::wstring const&, A>::value, #A);                    \
    static_assert(!std::is_default_constructible<A>::value, #A);                              \
    static_assert(std::is_copy_constructible<A>::value && std::is_copy_assignable<A>::value, #A); \
    static_assert(noexcept(std::declval<A const&>().what()), #A);                             \
    static_assert(std::is_same<decltype(std::declval<A const&>().what()), std::wstring>::value, #A);
// The list macro applies EXCEPTION_SHAPE to each exception class name. Each class gets six checks:
// it derives from Exception and is concrete, it is made implicitly from a wstring, it is not
// default-constructible, it can be copied and assigned, and its what() throws nothing and returns
// a wstring by value. The count after this turns each name into +1 after a 0, so three names would
// give 0 +1 +1 +1 == 3; adding or dropping a name in the list breaks the hundred.
STANDIN1516_EXCEPTION_LIST(EXCEPTION_SHAPE)
#undef EXCEPTION_SHAPE
#define COUNT_ONE(A) +1
static_assert(0 STANDIN1516_EXCEPTION_LIST(COUNT_ONE) == 100, "the interface has a hundred exception classes");
#undef COUNT_ONE
// The base is abstract while each listed class is concrete, so an Exception can be made only as
// one of the listed classes.
static_assert(std::is_abstract<Exception>::value, "Exception");
// A call to what() through an Exception reference is checked against the base's declaration, so
// its noexcept is asserted here apart from the derived classes.
static_assert(noexcept(std::declval<Exception const&>().what()), "Exception::what");
// operator<< for Exception is a free function in rti1516, so its type is a plain function pointer,
// not a member pointer.
SIGNATURE(std::wostream& (*)(std::wostream&, Exception const&), rti1516::operator<<);

// Handles: default-constructible (invalid), copyable, not to be made from
// bytes or an implementation by federate code.
#define HANDLE_SHAPE(H)                                                                     \
    static_assert(std::is_default_constructible<H>::value, #H);                             \
    static_assert(std::is_copy_constructible<H>::value && std::is_copy_assignable<H>::value, #H); \
    static_assert(std::is_nothrow_destructible<H>::value, #H);                             \
    static_assert(!std::is_constructible<H, VariableLengthData const&>::value, #H);        \
    static_assert(!std::is_constructible<H, H##Implementation*>::value, #H);               \
    SIGNATURE(bool (H::*)() const, H::isValid);                                            \
    SIGNATURE(bool (H::*)(H const&) const, H::operator==);                                 \
    SIGNATURE(bool (H::*)(H const&) const, H::operator!=);                                 \
    SIGNATURE(bool (H::*)(H const&) const, H::operator<);                                  \
    SIGNATURE(VariableLengthData (H::*)() const, H::encode);                               \
    SIGNATURE(unsigned long (H::*)() const, H::encodedLength);                             \
    SIGNATURE(unsigned long (H::*)(void*, unsigned long) const, H::encode);                \
    SIGNATURE(std::wstring (H::*)() const, H::toString);                                   \
    SIGNATURE(std::wostream& (*)(std::wostream&, H const&), rti1516::operator<<);
// HANDLE_SHAPE pastes the handle's name onto Implementation, so FederateHandle is checked against
// FederateHandleImplementation. That type must be declared for the check to compile, and the
// handle must not be constructible from a pointer to it. Both encode overloads are checked, the
// one returning VariableLengthData and the one taking a void* and a length and returning unsigned
// long. operator< is what lets the handles serve as std::set and std::map keys in the containers
// checked next.
HANDLE_SHAPE(FederateHandle)
HANDLE_SHAPE(ObjectClassHandle)
HANDLE_SHAPE(InteractionClassHandle)
HANDLE_SHAPE(ObjectInstanceHandle)
HANDLE_SHAPE(AttributeHandle)
HANDLE_SHAPE(ParameterHandle)
HANDLE_SHAPE(DimensionHandle)
HANDLE_SHAPE(MessageRetractionHandle)
HANDLE_SHAPE(RegionHandle)
#undef HANDLE_SHAPE

// Containers.
static_assert(std::is_same<AttributeHandleSet, std::set<AttributeHandle>>::value, "AttributeHandleSet");
// Each set is exactly std::set of its handle, ordered by the handle's operator< checked above. A
// typedef to any other container fails here, even one with the same interface.
static_assert(std::is_same<ParameterHandleSet, std::set<ParameterHandle>>::value, "ParameterHandleSet");
static_assert(std::is_same<FederateHandleSet, std::set<FederateHandle>>::value, "FederateHandleSet");
static_assert(std::is_same<DimensionHandleSet, std::set<DimensionHandle>>::value, "DimensionHandleSet");
static_assert(std::is_same<RegionHandleSet, std::set<RegionHandle>>::value, "RegionHandleSet");
// The value maps key a handle to its bytes in VariableLengthData; federate code that uses std::map
// members on them relies on the exact type.
static_assert(std::is_same<AttributeHandleValueMap, std::map<AttributeHandle, VariableLengthData>>::value,
              "AttributeHandleValueMap");
static_assert(std::is_same<ParameterHandleValueMap, std::map<ParameterHandle, VariableLengthData>>::value,
              "ParameterHandleValueMap");
// A vector of pairs, each pairing an attribute set with a region set.
static_assert(std::is_same<AttributeHandleSetRegionHandleSetPairVector,
                           std::vector<std::pair<AttributeHandleSet, RegionHandleSet>>>::value,
              "AttributeHandleSetRegionHandleSetPairVector");
// The save and restore status vectors pair a federate handle with one of the status enumerations
// pinned at the top of this file.
static_assert(std::is_same<FederateHandleSaveStatusPairVector, std::vector<std::pair<FederateHandle, SaveStatus>>>::value,
              "FederateHandleSaveStatusPairVector");
static_assert(std::is_same<FederateHandleRestoreStatusPairVector,
                           std::vector<std::pair<FederateHandle, RestoreStatus>>>::value,
              "FederateHandleRestoreStatusPairVector");

// Bytes.
static_assert(std::is_default_constructible<VariableLengthData>::value, "VariableLengthData");
// A VariableLengthData is made empty, or from a pointer to const bytes and a size. Copying is
// checked here as construction and on the next lines as assignment.
static_assert(std::is_constructible<VariableLengthData, void const*, unsigned long>::value, "VariableLengthData");
static_assert(std::is_copy_constructible<VariableLengthData>::value, "VariableLengthData");
// Assignment returns a reference to the assigned object, as the signature's result type requires.
SIGNATURE(VariableLengthData& (VariableLengthData::*)(VariableLengthData const&), VariableLengthData::operator=);
// data() is const and returns a pointer to const, so reading the bytes needs no non-const object.
SIGNATURE(void const* (VariableLengthData::*)() const, VariableLengthData::data);
SIGNATURE(unsigned long (VariableLengthData::*)() const, VariableLengthData::size);
// setData takes a pointer to const, while setDataPointer and takeDataPointer take a pointer to
// non-const with the same length type. The exact pointer types keep that difference, since a const
// void* parameter would not match the last two.
SIGNATURE(void (VariableLengthData::*)(void const*, unsigned long), VariableLengthData::setData);
SIGNATURE(void (VariableLengthData::*)(void*, unsigned long), VariableLengthData::setDataPointer);
SIGNATURE(void (VariableLengthData::*)(void*, unsigned long), VariableLengthData::takeDataPointer);

// Range bounds.
static_assert(std::is_constructible<RangeBounds, unsigned long, unsigned long>::value, "RangeBounds");
// Only construction from two bounds is checked, not default construction; the accessors take and
// return unsigned long.
static_assert(std::is_nothrow_destructible<RangeBounds>::value, "RangeBounds");
SIGNATURE(unsigned long (RangeBounds::*)() const, RangeBounds::getLowerBound);
SIGNATURE(unsigned long (RangeBounds::*)() const, RangeBounds::getUpperBound);
SIGNATURE(void (RangeBounds::*)(unsigned long), RangeBounds::setLowerBound);
SIGNATURE(void (RangeBounds::*)(unsigned long), RangeBounds::setUpperBound);

// Logical time, interval and factory.
static_assert(std::is_abstract<LogicalTime>::value && std::is_nothrow_destructible<LogicalTime>::value, "LogicalTime");
// LogicalTime is abstract, so each member here is checked as declared on the base, which is the
// only view a federate gets of the times a factory makes.
SIGNATURE(void (LogicalTime::*)(), LogicalTime::setInitial);
SIGNATURE(bool (LogicalTime::*)() const, LogicalTime::isInitial);
SIGNATURE(void (LogicalTime::*)(), LogicalTime::setFinal);
SIGNATURE(bool (LogicalTime::*)() const, LogicalTime::isFinal);
// Assignment and the compound operators take base types and return LogicalTime&, so they work on
// times held only through references to the base.
SIGNATURE(LogicalTime& (LogicalTime::*)(LogicalTime const&), LogicalTime::operator=);
// Adding and subtracting take an interval, not a time.
SIGNATURE(LogicalTime& (LogicalTime::*)(LogicalTimeInterval const&), LogicalTime::operator+=);
SIGNATURE(LogicalTime& (LogicalTime::*)(LogicalTimeInterval const&), LogicalTime::operator-=);
// The five comparisons are const members taking another LogicalTime; operator!= is not among the
// ones checked.
SIGNATURE(bool (LogicalTime::*)(LogicalTime const&) const, LogicalTime::operator>);
SIGNATURE(bool (LogicalTime::*)(LogicalTime const&) const, LogicalTime::operator<);
SIGNATURE(bool (LogicalTime::*)(LogicalTime const&) const, LogicalTime::operator==);
SIGNATURE(bool (LogicalTime::*)(LogicalTime const&) const, LogicalTime::operator>=);
SIGNATURE(bool (LogicalTime::*)(LogicalTime const&) const, LogicalTime::operator<=);
// Like the handles, time has two encode overloads. decode mirrors them, one from
// VariableLengthData and one from a pointer and a length, and both are non-const members.
SIGNATURE(VariableLengthData (LogicalTime::*)() const, LogicalTime::encode);
SIGNATURE(unsigned long (LogicalTime::*)() const, LogicalTime::encodedLength);
SIGNATURE(unsigned long (LogicalTime::*)(void*, unsigned long) const, LogicalTime::encode);
SIGNATURE(void (LogicalTime::*)(VariableLengthData const&), LogicalTime::decode);
SIGNATURE(void (LogicalTime::*)(void*, unsigned long), LogicalTime::decode);
SIGNATURE(std::wstring (LogicalTime::*)() const, LogicalTime::toString);
// implementationName has the same shape as toString: const, no arguments, a wstring by value.
SIGNATURE(std::wstring (LogicalTime::*)() const, LogicalTime::implementationName);
SIGNATURE(std::wostream& (*)(std::wostream&, LogicalTime const&), rti1516::operator<<);

// The interval is checked like the time: abstract, with a destructor that throws nothing.
static_assert(std::is_abstract<LogicalTimeInterval>::value && std::is_nothrow_destructible<LogicalTimeInterval>::value,
              "LogicalTimeInterval");
// setZero and setEpsilon are non-const setters, each paired with a const query.
SIGNATURE(void (LogicalTimeInterval::*)(), LogicalTimeInterval::setZero);
SIGNATURE(bool (LogicalTimeInterval::*)() const, LogicalTimeInterval::isZero);
SIGNATURE(void (LogicalTimeInterval::*)(), LogicalTimeInterval::setEpsilon);
SIGNATURE(bool (LogicalTimeInterval::*)() const, LogicalTimeInterval::isEpsilon);
SIGNATURE(LogicalTimeInterval& (LogicalTimeInterval::*)(LogicalTimeInterval const&), LogicalTimeInterval::operator=);
// setToDifference takes two times, is non-const and returns nothing.
SIGNATURE(void (LogicalTimeInterval::*)(LogicalTime const&, LogicalTime const&), LogicalTimeInterval::setToDifference);
SIGNATURE(LogicalTimeInterval& (LogicalTimeInterval::*)(LogicalTimeInterval const&), LogicalTimeInterval::operator+=);
SIGNATURE(LogicalTimeInterval& (LogicalTimeInterval::*)(LogicalTimeInterval const&), LogicalTimeInterval::operator-=);
SIGNATURE(bool (LogicalTimeInterval::*)(LogicalTimeInterval const&) const, LogicalTimeInterval::operator>);
SIGNATURE(bool (LogicalTimeInterval::*)(LogicalTimeInterval const&) const, LogicalTimeInterval::operator<);
SIGNATURE(bool (LogicalTimeInterval::*)(LogicalTimeInterval const&) const, LogicalTimeInterval::operator==);
SIGNATURE(bool (LogicalTimeInterval::*)(LogicalTimeInterval const&) const, LogicalTimeInterval::operator>=);
SIGNATURE(bool (LogicalTimeInterval::*)(LogicalTimeInterval const&) const, LogicalTimeInterval::operator<=);
SIGNATURE(VariableLengthData (LogicalTimeInterval::*)() const, LogicalTimeInterval::encode);
SIGNATURE(unsigned long (LogicalTimeInterval::*)() const, LogicalTimeInterval::encodedLength);
SIGNATURE(unsigned long (LogicalTimeInterval::*)(void*, unsigned long) const, LogicalTimeInterval::encode);
SIGNATURE(void (LogicalTimeInterval::*)(VariableLengthData const&), LogicalTimeInterval::decode);
SIGNATURE(void (LogicalTimeInterval::*)(void*, unsigned long), LogicalTimeInterval::decode);
SIGNATURE(std::wstring (LogicalTimeInterval::*)() const, LogicalTimeInterval::toString);
SIGNATURE(std::wstring (LogicalTimeInterval::*)() const, LogicalTimeInterval::implementationName);
SIGNATURE(std::wostream& (*)(std::wostream&, LogicalTimeInterval const&), rti1516::operator<<);

// The factory is abstract as well, with a destructor that throws nothing.
static_assert(std::is_abstract<LogicalTimeFactory>::value && std::is_nothrow_destructible<LogicalTimeFactory>::value,
              "LogicalTimeFactory");
// Both makers are non-const and return Owned, so the caller receives a std::auto_ptr before C++17
// and a std::unique_ptr from C++17.
SIGNATURE(Owned<LogicalTime> (LogicalTimeFactory::*)(), LogicalTimeFactory::makeLogicalTime);
SIGNATURE(Owned<LogicalTimeInterval> (LogicalTimeFactory::*)(), LogicalTimeFactory::makeLogicalTimeInterval);
// makeLogicalTimeFactory is a static member, and the address of a static member is an ordinary
// function pointer; that is why the type is written with (*) rather than
// LogicalTimeFactoryFactory::*.
SIGNATURE(Owned<LogicalTimeFactory> (*)(std::wstring const&), LogicalTimeFactoryFactory::makeLogicalTimeFactory);

// The ambassador factory.
static_assert(!std::is_abstract<RTIambassadorFactory>::value &&
                  std::is_default_constructible<RTIambassadorFactory>::value &&
                  std::is_nothrow_destructible<RTIambassadorFactory>::value,
              "RTIambassadorFactory");
// The ambassador factory is concrete and default-constructible. createRTIambassador takes its
// argument vector by non-const reference, so federate code cannot pass it a temporary or a const
// vector.
SIGNATURE(Owned<RTIambassador> (RTIambassadorFactory::*)(std::vector<std::wstring>&),
          RTIambassadorFactory::createRTIambassador);

// The RTI ambassador: abstract, made only by the factory; every service
// that the stand-in declares, with the interface's parameter and result
// types and const-ness.
static_assert(std::is_abstract<RTIambassador>::value, "RTIambassador");
// With a virtual destructor, deleting through Owned<RTIambassador> runs the destructor of the
// concrete ambassador the factory made.
static_assert(std::has_virtual_destructor<RTIambassador>::value, "RTIambassador");
// The services with default arguments can be called without them.
static_assert(std::is_void<decltype(std::declval<RTIambassador&>().createFederationExecution(L"", L""))>::value,
              "createFederationExecution without a time implementation name");
// decltype does not evaluate the call, so these lines compile only if the trailing parameters left
// out have default arguments, and is_void also pins the result type. SIGNATURE cannot check
// defaults because a member pointer type does not carry them.
static_assert(std::is_void<decltype(std::declval<RTIambassador&>().subscribeObjectClassAttributes(
                  ObjectClassHandle(), AttributeHandleSet()))>::value,
              "subscribeObjectClassAttributes without active");
static_assert(std::is_void<decltype(std::declval<RTIambassador&>().subscribeInteractionClass(
                  InteractionClassHandle()))>::value,
              "subscribeInteractionClass without active");
// The full createFederationExecution takes three strings; the two-argument call above proved that
// the third has a default.
SIGNATURE(void (RTIambassador::*)(std::wstring const&, std::wstring const&, std::wstring const&),
          RTIambassador::createFederationExecution);
SIGNATURE(void (RTIambassador::*)(std::wstring const&), RTIambassador::destroyFederationExecution);
// Joining returns a FederateHandle and takes the federate ambassador by non-const reference, so a
// const ambassador cannot be passed.
SIGNATURE(FederateHandle (RTIambassador::*)(std::wstring const&, std::wstring const&, FederateAmbassador&),
          RTIambassador::joinFederationExecution);
// Resigning takes one ResignAction by value, one of the six enumerators pinned at the top.
SIGNATURE(void (RTIambassador::*)(ResignAction), RTIambassador::resignFederationExecution);
// Two overloads share this name, one without and one with a FederateHandleSet; each is checked by
// its own pointer type.
SIGNATURE(void (RTIambassador::*)(std::wstring const&, VariableLengthData const&),
          RTIambassador::registerFederationSynchronizationPoint);
SIGNATURE(void (RTIambassador::*)(std::wstring const&, VariableLengthData const&, FederateHandleSet const&),
          RTIambassador::registerFederationSynchronizationPoint);
SIGNATURE(void (RTIambassador::*)(std::wstring const&), RTIambassador::synchronizationPointAchieved);
SIGNATURE(void (RTIambassador::*)(std::wstring const&), RTIambassador::requestFederationSave);
// requestFederationSave also has two forms, the second taking a LogicalTime.
SIGNATURE(void (RTIambassador::*)(std::wstring const&, LogicalTime const&),
          RTIambassador::requestFederationSave);
// The save and restore answers take no arguments and return nothing.
SIGNATURE(void (RTIambassador::*)(), RTIambassador::federateSaveBegun);
SIGNATURE(void (RTIambassador::*)(), RTIambassador::federateSaveComplete);
SIGNATURE(void (RTIambassador::*)(), RTIambassador::federateSaveNotComplete);
SIGNATURE(void (RTIambassador::*)(std::wstring const&), RTIambassador::requestFederationRestore);
SIGNATURE(void (RTIambassador::*)(), RTIambassador::federateRestoreComplete);
SIGNATURE(void (RTIambassador::*)(), RTIambassador::federateRestoreNotComplete);
// The class handle is taken by value and the attribute set by const reference.
// unpublishObjectClass and unpublishObjectClassAttributes are two distinct names, the first
// without an attribute set.
SIGNATURE(void (RTIambassador::*)(ObjectClassHandle, AttributeHandleSet const&),
          RTIambassador::publishObjectClassAttributes);
SIGNATURE(void (RTIambassador::*)(ObjectClassHandle), RTIambassador::unpublishObjectClass);
SIGNATURE(void (RTIambassador::*)(ObjectClassHandle, AttributeHandleSet const&),
          RTIambassador::unpublishObjectClassAttributes);
SIGNATURE(void (RTIambassador::*)(InteractionClassHandle), RTIambassador::publishInteractionClass);
SIGNATURE(void (RTIambassador::*)(InteractionClassHandle), RTIambassador::unpublishInteractionClass);
// This three-argument form is the one the default-argument check above calls with two; its bool is
// the active flag that call left out.
SIGNATURE(void (RTIambassador::*)(ObjectClassHandle, AttributeHandleSet const&, bool),
          RTIambassador::subscribeObjectClassAttributes);
SIGNATURE(void (RTIambassador::*)(ObjectClassHandle), RTIambassador::unsubscribeObjectClass);
SIGNATURE(void (RTIambassador::*)(ObjectClassHandle, AttributeHandleSet const&),
          RTIambassador::unsubscribeObjectClassAttributes);
// subscribeInteractionClass likewise ends in a bool that the check above omitted.
SIGNATURE(void (RTIambassador::*)(InteractionClassHandle, bool), RTIambassador::subscribeInteractionClass);
SIGNATURE(void (RTIambassador::*)(InteractionClassHandle), RTIambassador::unsubscribeInteractionClass);
// Reserving a name returns nothing; registerObjectInstance then comes in a form without a name and
// a form with one.
SIGNATURE(void (RTIambassador::*)(std::wstring const&), RTIambassador::reserveObjectInstanceName);
SIGNATURE(ObjectInstanceHandle (RTIambassador::*)(ObjectClassHandle), RTIambassador::registerObjectInstance);
SIGNATURE(ObjectInstanceHandle (RTIambassador::*)(ObjectClassHandle, std::wstring const&),
          RTIambassador::registerObjectInstance);
// The receive-order update returns nothing, while the overload with a LogicalTime returns a
// MessageRetractionHandle. sendInteraction and deleteObjectInstance below follow the same pattern.
SIGNATURE(void (RTIambassador::*)(ObjectInstanceHandle, AttributeHandleValueMap const&,
                                  VariableLengthData const&),
          RTIambassador::updateAttributeValues);
SIGNATURE(MessageRetractionHandle (RTIambassador::*)(ObjectInstanceHandle, AttributeHandleValueMap const&,
                                                     VariableLengthData const&, LogicalTime const&),
          RTIambassador::updateAttributeValues);
SIGNATURE(void (RTIambassador::*)(InteractionClassHandle, ParameterHandleValueMap const&,
                                  VariableLengthData const&),
          RTIambassador::sendInteraction);
SIGNATURE(MessageRetractionHandle (RTIambassador::*)(InteractionClassHandle, ParameterHandleValueMap const&,
                                                     VariableLengthData const&, LogicalTime const&),
          RTIambassador::sendInteraction);
SIGNATURE(void (RTIambassador::*)(ObjectInstanceHandle, VariableLengthData const&),
          RTIambassador::deleteObjectInstance);
SIGNATURE(MessageRetractionHandle (RTIambassador::*)(ObjectInstanceHandle, VariableLengthData const&,
                                                     LogicalTime const&),
          RTIambassador::deleteObjectInstance);
// localDeleteObjectInstance takes the instance handle alone, with no VariableLengthData.
SIGNATURE(void (RTIambassador::*)(ObjectInstanceHandle), RTIambassador::localDeleteObjectInstance);
SIGNATURE(void (RTIambassador::*)(ObjectInstanceHandle, AttributeHandleSet const&, VariableLengthData const&),
          RTIambassador::requestAttributeValueUpdate);
SIGNATURE(void (RTIambassador::*)(ObjectInstanceHandle, AttributeHandleSet const&),
          RTIambassador::unconditionalAttributeOwnershipDivestiture);
SIGNATURE(void (RTIambassador::*)(ObjectInstanceHandle, AttributeHandleSet const&, VariableLengthData const&),
          RTIambassador::attributeOwnershipAcquisition);
SIGNATURE(void (RTIambassador::*)(ObjectInstanceHandle, AttributeHandleSet const&),
          RTIambassador::attributeOwnershipAcquisitionIfAvailable);
// The third set is taken by non-const reference, unlike the other sets in this block, so a header
// that declares it const fails this check.
SIGNATURE(void (RTIambassador::*)(ObjectInstanceHandle, AttributeHandleSet const&, AttributeHandleSet&),
          RTIambassador::attributeOwnershipDivestitureIfWanted);
SIGNATURE(void (RTIambassador::*)(ObjectInstanceHandle, AttributeHandle),
          RTIambassador::queryAttributeOwnership);
// isAttributeOwnedByFederate returns bool, while queryAttributeOwnership above returns nothing.
SIGNATURE(bool (RTIambassador::*)(ObjectInstanceHandle, AttributeHandle),
          RTIambassador::isAttributeOwnedByFederate);
// The lookups go from names to handles and back. The attribute and parameter lookups also need the
// class handle that holds them.
SIGNATURE(ObjectClassHandle (RTIambassador::*)(std::wstring const&), RTIambassador::getObjectClassHandle);
SIGNATURE(std::wstring (RTIambassador::*)(ObjectClassHandle), RTIambassador::getObjectClassName);
SIGNATURE(AttributeHandle (RTIambassador::*)(ObjectClassHandle, std::wstring const&),
          RTIambassador::getAttributeHandle);
SIGNATURE(std::wstring (RTIambassador::*)(ObjectClassHandle, AttributeHandle), RTIambassador::getAttributeName);
SIGNATURE(InteractionClassHandle (RTIambassador::*)(std::wstring const&),
          RTIambassador::getInteractionClassHandle);
SIGNATURE(std::wstring (RTIambassador::*)(InteractionClassHandle), RTIambassador::getInteractionClassName);
SIGNATURE(ParameterHandle (RTIambassador::*)(InteractionClassHandle, std::wstring const&),
          RTIambassador::getParameterHandle);
SIGNATURE(std::wstring (RTIambassador::*)(InteractionClassHandle, ParameterHandle),
          RTIambassador::getParameterName);
SIGNATURE(std::wstring (RTIambassador::*)(ObjectInstanceHandle), RTIambassador::getObjectInstanceName);
SIGNATURE(ObjectClassHandle (RTIambassador::*)(ObjectInstanceHandle), RTIambassador::getKnownObjectClassHandle);
// Takes two doubles and returns bool.
SIGNATURE(bool (RTIambassador::*)(double, double), RTIambassador::evokeMultipleCallbacks);
// Among the services checked here only the decode members are const, so a header that declares one
// of them non-const fails on the trailing const in these types.
SIGNATURE(FederateHandle (RTIambassador::*)(VariableLengthData const&) const,
          RTIambassador::decodeFederateHandle);
SIGNATURE(ObjectClassHandle (RTIambassador::*)(VariableLengthData const&) const,
          RTIambassador::decodeObjectClassHandle);
SIGNATURE(InteractionClassHandle (RTIambassador::*)(VariableLengthData const&) const,
          RTIambassador::decodeInteractionClassHandle);
SIGNATURE(ObjectInstanceHandle (RTIambassador::*)(VariableLengthData const&) const,
          RTIambassador::decodeObjectInstanceHandle);

// The federate ambassador: abstract, every callback with the interface's
// parameter types.
static_assert(std::is_abstract<FederateAmbassador>::value, "FederateAmbassador");
static_assert(std::is_nothrow_destructible<FederateAmbassador>::value, "FederateAmbassador");
static_assert(!std::is_default_constructible<FederateAmbassador>::value, "FederateAmbassador");
// Each callback's pointer type spells out the interface's parameter types. The exception lists are
// not part of these types; OneCallback and EveryCallback below check them.
SIGNATURE(void (FederateAmbassador::*)(std::wstring const&),
          FederateAmbassador::synchronizationPointRegistrationSucceeded);
SIGNATURE(void (FederateAmbassador::*)(std::wstring const&, SynchronizationFailureReason),
          FederateAmbassador::synchronizationPointRegistrationFailed);
SIGNATURE(void (FederateAmbassador::*)(std::wstring const&, VariableLengthData const&),
          FederateAmbassador::announceSynchronizationPoint);
SIGNATURE(void (FederateAmbassador::*)(std::wstring const&), FederateAmbassador::federationSynchronized);
SIGNATURE(void (FederateAmbassador::*)(std::wstring const&), FederateAmbassador::initiateFederateSave);
SIGNATURE(void (FederateAmbassador::*)(std::wstring const&, LogicalTime const&),
          FederateAmbassador::initiateFederateSave);
SIGNATURE(void (FederateAmbassador::*)(), FederateAmbassador::federationSaved);
SIGNATURE(void (FederateAmbassador::*)(SaveFailureReason), FederateAmbassador::federationNotSaved);
SIGNATURE(void (FederateAmbassador::*)(FederateHandleSaveStatusPairVector const&),
          FederateAmbassador::federationSaveStatusResponse);
SIGNATURE(void (FederateAmbassador::*)(std::wstring const&),
          FederateAmbassador::requestFederationRestoreSucceeded);
SIGNATURE(void (FederateAmbassador::*)(std::wstring const&),
          FederateAmbassador::requestFederationRestoreFailed);
SIGNATURE(void (FederateAmbassador::*)(), FederateAmbassador::federationRestoreBegun);
SIGNATURE(void (FederateAmbassador::*)(std::wstring const&, FederateHandle),
          FederateAmbassador::initiateFederateRestore);
SIGNATURE(void (FederateAmbassador::*)(), FederateAmbassador::federationRestored);
SIGNATURE(void (FederateAmbassador::*)(RestoreFailureReason), FederateAmbassador::federationNotRestored);
SIGNATURE(void (FederateAmbassador::*)(FederateHandleRestoreStatusPairVector const&),
          FederateAmbassador::federationRestoreStatusResponse);
SIGNATURE(void (FederateAmbassador::*)(ObjectClassHandle), FederateAmbassador::startRegistrationForObjectClass);
SIGNATURE(void (FederateAmbassador::*)(ObjectClassHandle), FederateAmbassador::stopRegistrationForObjectClass);
SIGNATURE(void (FederateAmbassador::*)(InteractionClassHandle), FederateAmbassador::turnInteractionsOn);
SIGNATURE(void (FederateAmbassador::*)(InteractionClassHandle), FederateAmbassador::turnInteractionsOff);
SIGNATURE(void (FederateAmbassador::*)(std::wstring const&),
          FederateAmbassador::objectInstanceNameReservationSucceeded);
SIGNATURE(void (FederateAmbassador::*)(std::wstring const&),
          FederateAmbassador::objectInstanceNameReservationFailed);
// discoverObjectInstance gives the instance handle, its class handle and a name string.
SIGNATURE(void (FederateAmbassador::*)(ObjectInstanceHandle, ObjectClassHandle, std::wstring const&),
          FederateAmbassador::discoverObjectInstance);
// There are six reflectAttributeValues overloads: with or without a region set, with a time
// followed by a second OrderType, and with a MessageRetractionHandle after those. Each one must
// exist with exactly these parameters.
SIGNATURE(void (FederateAmbassador::*)(ObjectInstanceHandle, AttributeHandleValueMap const&,
                                       VariableLengthData const&, OrderType, TransportationType),
          FederateAmbassador::reflectAttributeValues);
SIGNATURE(void (FederateAmbassador::*)(ObjectInstanceHandle, AttributeHandleValueMap const&,
                                       VariableLengthData const&, OrderType, TransportationType,
                                       RegionHandleSet const&),
          FederateAmbassador::reflectAttributeValues);
SIGNATURE(void (FederateAmbassador::*)(ObjectInstanceHandle, AttributeHandleValueMap const&,
                                       VariableLengthData const&, OrderType, TransportationType,
                                       LogicalTime const&, OrderType),
          FederateAmbassador::reflectAttributeValues);
SIGNATURE(void (FederateAmbassador::*)(ObjectInstanceHandle, AttributeHandleValueMap const&,
                                       VariableLengthData const&, OrderType, TransportationType,
                                       LogicalTime const&, OrderType, RegionHandleSet const&),
          FederateAmbassador::reflectAttributeValues);
SIGNATURE(void (FederateAmbassador::*)(ObjectInstanceHandle, AttributeHandleValueMap const&,
                                       VariableLengthData const&, OrderType, TransportationType,
                                       LogicalTime const&, OrderType, MessageRetractionHandle),
          FederateAmbassador::reflectAttributeValues);
SIGNATURE(void (FederateAmbassador::*)(ObjectInstanceHandle, AttributeHandleValueMap const&,
                                       VariableLengthData const&, OrderType, TransportationType,
                                       LogicalTime const&, OrderType, MessageRetractionHandle,
                                       RegionHandleSet const&),
          FederateAmbassador::reflectAttributeValues);
// receiveInteraction has the same six forms, with an interaction class and a
// ParameterHandleValueMap in place of the instance and the attribute map.
SIGNATURE(void (FederateAmbassador::*)(InteractionClassHandle, ParameterHandleValueMap const&,
                                       VariableLengthData const&, OrderType, TransportationType),
          FederateAmbassador::receiveInteraction);
SIGNATURE(void (FederateAmbassador::*)(InteractionClassHandle, ParameterHandleValueMap const&,
                                       VariableLengthData const&, OrderType, TransportationType,
                                       RegionHandleSet const&),
          FederateAmbassador::receiveInteraction);
SIGNATURE(void (FederateAmbassador::*)(InteractionClassHandle, ParameterHandleValueMap const&,
                                       VariableLengthData const&, OrderType, TransportationType,
                                       LogicalTime const&, OrderType),
          FederateAmbassador::receiveInteraction);
SIGNATURE(void (FederateAmbassador::*)(InteractionClassHandle, ParameterHandleValueMap const&,
                                       VariableLengthData const&, OrderType, TransportationType,
                                       LogicalTime const&, OrderType, RegionHandleSet const&),
          FederateAmbassador::receiveInteraction);
SIGNATURE(void (FederateAmbassador::*)(InteractionClassHandle, ParameterHandleValueMap const&,
                                       VariableLengthData const&, OrderType, TransportationType,
                                       LogicalTime const&, OrderType, MessageRetractionHandle),
          FederateAmbassador::receiveInteraction);
SIGNATURE(void (FederateAmbassador::*)(InteractionClassHandle, ParameterHandleValueMap const&,
                                       VariableLengthData const&, OrderType, TransportationType,
                                       LogicalTime const&, OrderType, MessageRetractionHandle,
                                       RegionHandleSet const&),
          FederateAmbassador::receiveInteraction);
// removeObjectInstance has three forms: untimed, timed, and timed with a retraction handle. None
// of them takes a region set.
SIGNATURE(void (FederateAmbassador::*)(ObjectInstanceHandle, VariableLengthData const&, OrderType),
          FederateAmbassador::removeObjectInstance);
SIGNATURE(void (FederateAmbassador::*)(ObjectInstanceHandle, VariableLengthData const&, OrderType,
                                       LogicalTime const&, OrderType),
          FederateAmbassador::removeObjectInstance);
SIGNATURE(void (FederateAmbassador::*)(ObjectInstanceHandle, VariableLengthData const&, OrderType,
                                       LogicalTime const&, OrderType, MessageRetractionHandle),
          FederateAmbassador::removeObjectInstance);
// The scope callbacks and the two update-switching callbacks further down each take an instance
// and an attribute set.
SIGNATURE(void (FederateAmbassador::*)(ObjectInstanceHandle, AttributeHandleSet const&),
          FederateAmbassador::attributesInScope);
SIGNATURE(void (FederateAmbassador::*)(ObjectInstanceHandle, AttributeHandleSet const&),
          FederateAmbassador::attributesOutOfScope);
SIGNATURE(void (FederateAmbassador::*)(ObjectInstanceHandle, AttributeHandleSet const&,
                                       VariableLengthData const&),
          FederateAmbassador::provideAttributeValueUpdate);
SIGNATURE(void (FederateAmbassador::*)(ObjectInstanceHandle, AttributeHandleSet const&),
          FederateAmbassador::turnUpdatesOnForObjectInstance);
SIGNATURE(void (FederateAmbassador::*)(ObjectInstanceHandle, AttributeHandleSet const&),
          FederateAmbassador::turnUpdatesOffForObjectInstance);
SIGNATURE(void (FederateAmbassador::*)(ObjectInstanceHandle, AttributeHandleSet const&,
                                       VariableLengthData const&),
          FederateAmbassador::requestAttributeOwnershipAssumption);
SIGNATURE(void (FederateAmbassador::*)(ObjectInstanceHandle, AttributeHandleSet const&),
          FederateAmbassador::requestDivestitureConfirmation);
SIGNATURE(void (FederateAmbassador::*)(ObjectInstanceHandle, AttributeHandleSet const&,
                                       VariableLengthData const&),
          FederateAmbassador::attributeOwnershipAcquisitionNotification);
SIGNATURE(void (FederateAmbassador::*)(ObjectInstanceHandle, AttributeHandleSet const&),
          FederateAmbassador::attributeOwnershipUnavailable);
SIGNATURE(void (FederateAmbassador::*)(ObjectInstanceHandle, AttributeHandleSet const&,
                                       VariableLengthData const&),
          FederateAmbassador::requestAttributeOwnershipRelease);
SIGNATURE(void (FederateAmbassador::*)(ObjectInstanceHandle, AttributeHandleSet const&),
          FederateAmbassador::confirmAttributeOwnershipAcquisitionCancellation);
// informAttributeOwnership adds a FederateHandle; the two callbacks after it take only the
// instance and the attribute.
SIGNATURE(void (FederateAmbassador::*)(ObjectInstanceHandle, AttributeHandle, FederateHandle),
          FederateAmbassador::informAttributeOwnership);
SIGNATURE(void (FederateAmbassador::*)(ObjectInstanceHandle, AttributeHandle),
          FederateAmbassador::attributeIsNotOwned);
SIGNATURE(void (FederateAmbassador::*)(ObjectInstanceHandle, AttributeHandle),
          FederateAmbassador::attributeIsOwnedByRTI);
// The time callbacks take the time by const reference to the abstract LogicalTime.
SIGNATURE(void (FederateAmbassador::*)(LogicalTime const&), FederateAmbassador::timeRegulationEnabled);
SIGNATURE(void (FederateAmbassador::*)(LogicalTime const&), FederateAmbassador::timeConstrainedEnabled);
SIGNATURE(void (FederateAmbassador::*)(LogicalTime const&), FederateAmbassador::timeAdvanceGrant);
// requestRetraction takes a MessageRetractionHandle by value, the type that the timed services
// above return.
SIGNATURE(void (FederateAmbassador::*)(MessageRetractionHandle), FederateAmbassador::requestRetraction);

// A federate's callback class as the library writes it: one callback
// overridden with the callback's own exception list before C++17 (none from
// C++17), spelled out in full.
class OneCallback : public rti1516::FederateAmbassador
{
public:
#if __cplusplus < 201703L
    // Before C++17 an overrider may allow no more exceptions than the function it overrides, so
    // this line compiles only if the base's federationSaved allows FederateInternalError. override
    // also makes it fail unless the base has a virtual federationSaved with this signature.
    void federationSaved() throw(rti1516::FederateInternalError) override {}
#else
    // C++17 rejects a throw list that names a type, so this form has none.
    void federationSaved() override {}
#endif
};
// is_abstract holds only while some pure virtual function is left, so this fails if
// federationSaved were the header's only pure callback.
static_assert(std::is_abstract<OneCallback>::value, "OneCallback overrides one callback of many");

// And complete: every callback overridden, each with FederateInternalError
// alone (a narrower list than some callbacks allow), leaves a concrete class
// whose protected base constructor it can reach. So every callback's list
// holds FederateInternalError and there is no callback beyond these.
class EveryCallback : public FederateAmbassador
{
public:
    // CALLBACK_THROW gives each override FederateInternalError alone before C++17 and nothing from
    // C++17. override makes a line fail to compile when the header's callback has another name or
    // other parameters.
    void synchronizationPointRegistrationSucceeded(std::wstring const&) CALLBACK_THROW override {}
    void synchronizationPointRegistrationFailed(std::wstring const&, SynchronizationFailureReason)
        CALLBACK_THROW override {}
    void announceSynchronizationPoint(std::wstring const&, VariableLengthData const&) CALLBACK_THROW override {}
    void federationSynchronized(std::wstring const&) CALLBACK_THROW override {}
    void initiateFederateSave(std::wstring const&) CALLBACK_THROW override {}
    void initiateFederateSave(std::wstring const&, LogicalTime const&) CALLBACK_THROW override {}
    void federationSaved() CALLBACK_THROW override {}
    void federationNotSaved(SaveFailureReason) CALLBACK_THROW override {}
    void federationSaveStatusResponse(FederateHandleSaveStatusPairVector const&) CALLBACK_THROW override {}
    void requestFederationRestoreSucceeded(std::wstring const&) CALLBACK_THROW override {}
    void requestFederationRestoreFailed(std::wstring const&) CALLBACK_THROW override {}
    void federationRestoreBegun() CALLBACK_THROW override {}
    void initiateFederateRestore(std::wstring const&, FederateHandle) CALLBACK_THROW override {}
    void federationRestored() CALLBACK_THROW override {}
    void federationNotRestored(RestoreFailureReason) CALLBACK_THROW override {}
    void federationRestoreStatusResponse(FederateHandleRestoreStatusPairVector const&)
        CALLBACK_THROW override {}
    void startRegistrationForObjectClass(ObjectClassHandle) CALLBACK_THROW override {}
    void stopRegistrationForObjectClass(ObjectClassHandle) CALLBACK_THROW override {}
    void turnInteractionsOn(InteractionClassHandle) CALLBACK_THROW override {}
    void turnInteractionsOff(InteractionClassHandle) CALLBACK_THROW override {}
    void objectInstanceNameReservationSucceeded(std::wstring const&) CALLBACK_THROW override {}
    void objectInstanceNameReservationFailed(std::wstring const&) CALLBACK_THROW override {}
    void discoverObjectInstance(ObjectInstanceHandle, ObjectClassHandle, std::wstring const&)
        CALLBACK_THROW override {}
    // There is one override per reflectAttributeValues overload; leaving out any overload that is
    // pure in the base would keep the class abstract.
    void reflectAttributeValues(ObjectInstanceHandle, AttributeHandleValueMap const&, VariableLengthData const&,
                                OrderType, TransportationType) CALLBACK_THROW override {}
    void reflectAttributeValues(ObjectInstanceHandle, AttributeHandleValueMap const&, VariableLengthData const&,
                                OrderType, TransportationType, RegionHandleSet const&)
        CALLBACK_THROW override {}
    void reflectAttributeValues(ObjectInstanceHandle, AttributeHandleValueMap const&, VariableLengthData const&,
                                OrderType, TransportationType, LogicalTime const&, OrderType)
        CALLBACK_THROW override {}
    void reflectAttributeValues(ObjectInstanceHandle, AttributeHandleValueMap const&, VariableLengthData const&,
                                OrderType, TransportationType, LogicalTime const&, OrderType,
                                RegionHandleSet const&) CALLBACK_THROW override {}
    void reflectAttributeValues(ObjectInstanceHandle, AttributeHandleValueMap const&, VariableLengthData const&,
                                OrderType, TransportationType, LogicalTime const&, OrderType,
                                MessageRetractionHandle) CALLBACK_THROW override {}
    void reflectAttributeValues(ObjectInstanceHandle, AttributeHandleValueMap const&, VariableLengthData const&,
                                OrderType, TransportationType, LogicalTime const&, OrderType,
                                MessageRetractionHandle, RegionHandleSet const&) CALLBACK_THROW override {}
    // The six receiveInteraction overrides match the six forms checked above, in the same order.
    void receiveInteraction(InteractionClassHandle, ParameterHandleValueMap const&, VariableLengthData const&,
                            OrderType, TransportationType) CALLBACK_THROW override {}
    void receiveInteraction(InteractionClassHandle, ParameterHandleValueMap const&, VariableLengthData const&,
                            OrderType, TransportationType, RegionHandleSet const&) CALLBACK_THROW override {}
    void receiveInteraction(InteractionClassHandle, ParameterHandleValueMap const&, VariableLengthData const&,
                            OrderType, TransportationType, LogicalTime const&, OrderType)
        CALLBACK_THROW override {}
    void receiveInteraction(InteractionClassHandle, ParameterHandleValueMap const&, VariableLengthData const&,
                            OrderType, TransportationType, LogicalTime const&, OrderType, RegionHandleSet const&)
        CALLBACK_THROW override {}
    void receiveInteraction(InteractionClassHandle, ParameterHandleValueMap const&, VariableLengthData const&,
                            OrderType, TransportationType, LogicalTime const&, OrderType,
                            MessageRetractionHandle) CALLBACK_THROW override {}
    void receiveInteraction(InteractionClassHandle, ParameterHandleValueMap const&, VariableLengthData const&,
                            OrderType, TransportationType, LogicalTime const&, OrderType,
                            MessageRetractionHandle, RegionHandleSet const&) CALLBACK_THROW override {}
    // All three removeObjectInstance forms are overridden, down to the one that takes a retraction
    // handle.
    void removeObjectInstance(ObjectInstanceHandle, VariableLengthData const&, OrderType)
        CALLBACK_THROW override {}
    void removeObjectInstance(ObjectInstanceHandle, VariableLengthData const&, OrderType, LogicalTime const&,
                              OrderType) CALLBACK_THROW override {}
    void removeObjectInstance(ObjectInstanceHandle, VariableLengthData const&, OrderType, LogicalTime const&,
                              OrderType, MessageRetractionHandle) CALLBACK_THROW override {}
    void attributesInScope(ObjectInstanceHandle, AttributeHandleSet const&) CALLBACK_THROW override {}
    void attributesOutOfScope(ObjectInstanceHandle, AttributeHandleSet const&) CALLBACK_THROW override {}
    void provideAttributeValueUpdate(ObjectInstanceHandle, AttributeHandleSet const&, VariableLengthData const&)
        CALLBACK_THROW override {}
    void turnUpdatesOnForObjectInstance(ObjectInstanceHandle, AttributeHandleSet const&)
        CALLBACK_THROW override {}
    void turnUpdatesOffForObjectInstance(ObjectInstanceHandle, AttributeHandleSet const&)
        CALLBACK_THROW override {}
    void requestAttributeOwnershipAssumption(ObjectInstanceHandle, AttributeHandleSet const&,
                                             VariableLengthData const&) CALLBACK_THROW override {}
    void requestDivestitureConfirmation(ObjectInstanceHandle, AttributeHandleSet const&)
        CALLBACK_THROW override {}
    void attributeOwnershipAcquisitionNotification(ObjectInstanceHandle, AttributeHandleSet const&,
                                                   VariableLengthData const&) CALLBACK_THROW override {}
    void attributeOwnershipUnavailable(ObjectInstanceHandle, AttributeHandleSet const&)
        CALLBACK_THROW override {}
    void requestAttributeOwnershipRelease(ObjectInstanceHandle, AttributeHandleSet const&,
                                          VariableLengthData const&) CALLBACK_THROW override {}
    void confirmAttributeOwnershipAcquisitionCancellation(ObjectInstanceHandle, AttributeHandleSet const&)
        CALLBACK_THROW override {}
    void informAttributeOwnership(ObjectInstanceHandle, AttributeHandle, FederateHandle)
        CALLBACK_THROW override {}
    void attributeIsNotOwned(ObjectInstanceHandle, AttributeHandle) CALLBACK_THROW override {}
    void attributeIsOwnedByRTI(ObjectInstanceHandle, AttributeHandle) CALLBACK_THROW override {}
    // The time callbacks close the list, together with requestRetraction.
    void timeRegulationEnabled(LogicalTime const&) CALLBACK_THROW override {}
    void timeConstrainedEnabled(LogicalTime const&) CALLBACK_THROW override {}
    void timeAdvanceGrant(LogicalTime const&) CALLBACK_THROW override {}
    void requestRetraction(MessageRetractionHandle) CALLBACK_THROW override {}
};
// The class is concrete only if no pure virtual function is left from the base, so the header
// declares no pure callback beyond the ones overridden here.
static_assert(!std::is_abstract<EveryCallback>::value, "EveryCallback overrides every callback");
// Default-constructing EveryCallback calls FederateAmbassador's default constructor, so this
// passes only if a derived class can reach that constructor.
static_assert(std::is_default_constructible<EveryCallback>::value, "EveryCallback");

// The interface generation.
static_assert(HLA_API_MAJOR_VERSION == 2 && HLA_API_MINOR_VERSION == 0, "version");
// sizeof on a string literal counts its terminating null, so four narrow characters give 5. This
// pins the macro to a narrow literal of that length, not to its characters.
static_assert(sizeof(HLA_SPECIFICATION_NAME) == 5, "\"1516\"");
// RTIname and RTIversion are free functions in rti1516 that take no parameters and return a
// wstring by value.
SIGNATURE(std::wstring (*)(), rti1516::RTIname);
SIGNATURE(std::wstring (*)(), rti1516::RTIversion);
}
