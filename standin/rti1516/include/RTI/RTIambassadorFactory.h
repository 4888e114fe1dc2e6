// Creates RTI ambassadors.
#pragma once

#include <RTI/SpecificConfig.h>
#include <RTI/Exception.h>

#include <memory>
#include <string>
#include <vector>

#if __cplusplus < 201703L
#define RTI1516_STANDIN_THROW(list) throw list
#define RTI1516_STANDIN_NOTHROW throw()
#define RTI1516_STANDIN_OWNED std::auto_ptr
#else
#define RTI1516_STANDIN_THROW(list)
#define RTI1516_STANDIN_NOTHROW noexcept
#define RTI1516_STANDIN_OWNED std::unique_ptr
#endif

namespace rti1516
{
class RTIambassador;

class RTI_EXPORT RTIambassadorFactory
{
public:
    RTIambassadorFactory();
    virtual ~RTIambassadorFactory() RTI1516_STANDIN_NOTHROW;

    // A new RTI ambassador, set up with the given initialization
    // parameters (an empty list takes the defaults).
    RTI1516_STANDIN_OWNED<RTIambassador> createRTIambassador(std::vector<std::wstring>& args)
        RTI1516_STANDIN_THROW((BadInitializationParameter, RTIinternalError));
};
}

#undef RTI1516_STANDIN_THROW
#undef RTI1516_STANDIN_NOTHROW
#undef RTI1516_STANDIN_OWNED
