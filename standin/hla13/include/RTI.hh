// The HLA 1.3 programming interface of the stand-in RTI. Everything lives in
// the class RTI, which stands in for a namespace: the base types and the
// value types come from baseTypes.hh and RTItypes.hh, the services of the
// RTI ambassador from RTIambServices.hh and the federate's callbacks from
// federateAmbServices.hh, each included inside its class.
//
// Before C++17 every service and callback carries its dynamic exception
// specification; from C++17 on there is none (and no-throw members are
// noexcept instead of throw()).
#ifndef STANDIN13_RTI_HH
#define STANDIN13_RTI_HH

#include <iosfwd>
#include <memory>

#if defined(_WIN32)
#if defined(RTI_EXPORTS)
#define RTI_EXPORT __declspec(dllexport)
#else
#define RTI_EXPORT __declspec(dllimport)
#endif
#if defined(FedTime_EXPORTS)
#define FEDTIME_EXPORT __declspec(dllexport)
#else
#define FEDTIME_EXPORT __declspec(dllimport)
#endif
#else
#define RTI_EXPORT
#define FEDTIME_EXPORT
#endif

#if __cplusplus < 201703L
#define STANDIN13_THROW(...) throw(__VA_ARGS__)
#define STANDIN13_NOTHROW throw()
#if defined(_MSC_VER)
#pragma warning(disable : 4290 4275 4251 4273 4996)
#elif defined(__GNUC__) && __GNUC__ >= 4 && !defined(_WIN32)
#pragma GCC diagnostic ignored "-Wdeprecated"
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#endif
#else
#define STANDIN13_THROW(...)
#define STANDIN13_NOTHROW noexcept
#endif

class RTIambPrivateRefs;

class RTI_EXPORT RTI
{
public:
#include "baseTypes.hh"
#include "RTItypes.hh"

    class RTI_EXPORT RTIambassador
    {
    public:
#include "RTIambServices.hh"

    private:
        RTIambPrivateRefs* privateRefs;
    };

    class RTI_EXPORT FederateAmbassador
    {
    public:
#include "federateAmbServices.hh"
    };
};

RTI_EXPORT std::ostream& operator<<(std::ostream& stream, const RTI::Exception* e);
RTI_EXPORT std::ostream& operator<<(std::ostream& stream, const RTI::Exception& e);

// The switch is ours alone: federate code must not come to rely on it.
#undef STANDIN13_THROW
#undef STANDIN13_NOTHROW

#endif
