// Creates RTI ambassadors.
#pragma once

#include <RTI/RTIambassador.h>
#include <RTI/SpecificConfig.h>

#include <memory>

namespace rti1516e
{
class RTI_EXPORT RTIambassadorFactory
{
public:
    RTIambassadorFactory();
    virtual ~RTIambassadorFactory();

    std::unique_ptr<RTIambassador> createRTIambassador();
};
}
