// Compiled once as C++14 and once as C++17 with every warning an error: the
// stand-in's headers in both of their forms, and a federate ambassador
// derived the way the library derives its own.
#include <RTI.hh>
#include <fedtime.hh>

#include <type_traits>
#include <utility>

#if defined(STANDIN13_THROW) || defined(STANDIN13_NOTHROW)
#error "the exception-specification switch must stay inside the headers"
#endif
#if !defined(RTI_EXCEPT) || !defined(RTI_EXPORT) || !defined(FEDTIME_EXPORT)
#error "RTI.hh defines RTI_EXCEPT, RTI_EXPORT and FEDTIME_EXPORT"
#endif

static_assert(std::is_same<RTI::ULong, unsigned int>::value, "ULong");
static_assert(std::is_same<RTI::Long, int>::value, "Long");
static_assert(std::is_same<RTI::SpaceHandle, int>::value, "SpaceHandle");
static_assert(std::is_same<RTI::TickTime, double>::value, "TickTime");
static_assert(std::is_same<RTI::RTIambassador::FederateAmbassadorPtr,
                           RTI::FederateAmbassador*>::value,
              "FederateAmbassadorPtr");
static_assert(RTI::RTI_FALSE == 0 && RTI::RTI_TRUE == 1, "Boolean");
static_assert(RTI::RELEASE_ATTRIBUTES == 1 && RTI::DELETE_OBJECTS == 2 &&
                  RTI::DELETE_OBJECTS_AND_RELEASE_ATTRIBUTES == 3 && RTI::NO_ACTION == 4,
              "ResignAction");

static_assert(std::is_base_of<RTI::Exception, RTI::ConcurrentAccessAttempted>::value, "base");
static_assert(std::is_polymorphic<RTI::Exception>::value, "virtual destructor");
static_assert(std::is_constructible<RTI::ObjectNotKnown, RTI::ULong>::value,
              "the reason after a serial number defaults to null");

static_assert(std::is_abstract<RTI::FederateAmbassador>::value, "callbacks are pure");
static_assert(std::is_abstract<RTI::AttributeHandleSet>::value &&
                  std::is_abstract<RTI::AttributeHandleValuePairSet>::value &&
                  std::is_abstract<RTI::ParameterHandleValuePairSet>::value &&
                  std::is_abstract<RTI::FederateHandleSet>::value &&
                  std::is_abstract<RTI::FedTime>::value,
              "value types are interfaces");
static_assert(!std::is_abstract<RTIfedTime>::value &&
                  std::is_base_of<RTI::FedTime, RTIfedTime>::value,
              "RTIfedTime");

// The factories hand out raw pointers in both forms.
static_assert(std::is_same<decltype(RTI::AttributeHandleSetFactory::create(0)),
                           RTI::AttributeHandleSet*>::value,
              "create");
static_assert(std::is_same<decltype(RTI::AttributeSetFactory::create(0)),
                           RTI::AttributeHandleValuePairSet*>::value,
              "create");
static_assert(std::is_same<decltype(RTI::FedTimeFactory::decode("")), RTI::FedTime*>::value,
              "decode");

// Services may throw; the two no-throw members of Region may not.
static_assert(!noexcept(std::declval<RTI::RTIambassador&>().tick(0.1, 0.2)), "tick");
static_assert(!noexcept(std::declval<const RTI::AttributeHandleSet&>().getHandle(0)), "getHandle");
static_assert(noexcept(std::declval<const RTI::Region&>().getSpaceHandle()), "getSpaceHandle");
static_assert(noexcept(std::declval<const RTI::Region&>().getNumberOfExtents()), "extents");

// Before C++17 an override must list the callback's exceptions (a looser list
// does not compile, which the test standin13_looser_override shows).
class Ambassador : public RTI::FederateAmbassador
{
public:
    void federationSaved()
#if __cplusplus < 201703L && !defined(STANDIN13_LOOSER_OVERRIDE)
        throw(RTI::FederateInternalError)
#endif
            override
    {
    }
};

static_assert(std::is_abstract<Ambassador>::value, "the other callbacks stay pure");

void useHeaders(RTI::RTIambassador& rti, Ambassador& ambassador)
{
    ambassador.federationSaved();
    RTIfedTime time(1.5);
    RTI::FedTime& base = time;
    (void)(time + base);
    (void)rti.getObjectClassHandle("Car");
}
