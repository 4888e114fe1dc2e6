// The stand-in RTI's headers have the public shape of the standard interface
// that the library compiles against, so that what builds here builds against
// a real RTI. Most of it is checked by the compiler; this file is compiled as
// C++17, the form with std::unique_ptr and without exception specifications.

#include <RTI/NullFederateAmbassador.h>
#include <RTI/RTI1516.h>

#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include <gtest/gtest.h>

#include <standin1516e/Control.h>

// The macros that switch the headers between their two forms end with each
// header: a program cannot come to rely on them.
#if defined(STANDIN1516E_THROW) || defined(STANDIN1516E_NOTHROW) || defined(STANDIN1516E_OWNER)
#error "the stand-in's form macros outlive its headers"
#endif

namespace {

using namespace rti1516e;

// Numbered as every RTI of the interface numbers them.
static_assert(HLA_IMMEDIATE == 0 && HLA_EVOKED == 1, "CallbackModel");
static_assert(RECEIVE == 1 && TIMESTAMP == 2, "OrderType counts from 1");
static_assert(RELIABLE == 1 && BEST_EFFORT == 2, "TransportationType counts from 1");
static_assert(UNCONDITIONALLY_DIVEST_ATTRIBUTES == 0 && CANCEL_THEN_DELETE_THEN_DIVEST == 4 && NO_ACTION == 5,
              "ResignAction");
static_assert(SYNCHRONIZATION_SET_MEMBER_NOT_JOINED == 1, "SynchronizationPointFailureReason");
static_assert(SAVE_TIME_CANNOT_BE_HONORED == 4 && SAVE_ABORTED == 5, "SaveFailureReason");
static_assert(RESTORE_ABORTED == 4, "RestoreFailureReason");
static_assert(FEDERATE_WAITING_FOR_FEDERATION_TO_SAVE == 3, "SaveStatus");
static_assert(FEDERATE_WAITING_FOR_FEDERATION_TO_RESTORE == 5, "RestoreStatus");
static_assert(SUPPORT_SERVICES == 6, "ServiceGroup");

// A program has no way to make a handle from a number.
static_assert(!std::is_constructible<FederateHandle, long long>::value, "no handle from a number");
static_assert(!std::is_constructible<ObjectInstanceHandle, int>::value, "no handle from a number");
static_assert(!std::is_constructible<AttributeHandle, unsigned long>::value, "no handle from a number");
static_assert(std::is_default_constructible<ObjectClassHandle>::value, "the invalid handle");

// The C++17 form: owning pointers are std::unique_ptr, no-throw members noexcept.
static_assert(std::is_same<decltype(std::declval<RTIambassadorFactory&>().createRTIambassador()),
                           std::unique_ptr<RTIambassador>>::value,
              "createRTIambassador");
static_assert(std::is_same<decltype(std::declval<const RTIambassador&>().getTimeFactory()),
                           std::unique_ptr<LogicalTimeFactory>>::value,
              "getTimeFactory is const");
static_assert(std::is_same<decltype(std::declval<LogicalTimeFactory&>().makeFinal()), std::unique_ptr<LogicalTime>>::value,
              "makeFinal");
static_assert(std::is_same<decltype(std::declval<const LogicalTimeFactory&>().getName()), std::wstring>::value,
              "getName is const");
static_assert(noexcept(std::declval<const Exception&>().what()), "what() throws nothing");
static_assert(noexcept(RTIinternalError(std::wstring())), "exceptions are made without throwing");
static_assert(std::is_convertible<std::wstring, NotConnected>::value, "exception constructors are not explicit");

// The null federate ambassador has its own header; the core set does not name it.
static_assert(std::is_base_of<FederateAmbassador, NullFederateAmbassador>::value, "NullFederateAmbassador");

TEST(StandinInterface, TimeFactoryNamesItsImplementationAndMakesTheFinalTime) {
    standin1516e::reset();
    NullFederateAmbassador federate;
    std::unique_ptr<RTIambassador> rti = RTIambassadorFactory().createRTIambassador();
    rti->connect(federate, HLA_EVOKED);
    standin1516e::joinDirectly(L"Shape", L"shape");

    const RTIambassador& constRti = *rti;
    const std::unique_ptr<const LogicalTimeFactory> factory = constRti.getTimeFactory();
    EXPECT_EQ(factory->getName(), L"HLAfloat64Time");
    std::unique_ptr<LogicalTime> finalTime = standin1516e::rtiAmbassador().getTimeFactory()->makeFinal();
    EXPECT_TRUE(finalTime->isFinal());
    EXPECT_FALSE(finalTime->isInitial());
    EXPECT_EQ(standin1516e::calls("makeFinal").size(), 1u);

    rti->resignFederationExecution(NO_ACTION);
    rti->disconnect();
}

}  // namespace
