// Creates RTI ambassadors.
#pragma once

#include <RTI/Exception.h>
#include <RTI/SpecificConfig.h>

#include <memory>
#include <string>
#include <vector>

#include <standin1516e/FormsBegin.h>

namespace rti1516e
{
// Declares the factory that builds an RTI ambassador and hands it back as its sole owner:
// std::auto_ptr before C++17 and std::unique_ptr from C++17, as FormsBegin.h selects.
class RTIambassador;

class RTI_EXPORT RTIambassadorFactory
{
public:
    RTIambassadorFactory();
    virtual ~RTIambassadorFactory() STANDIN1516E_NOTHROW;

    STANDIN1516E_OWNER<RTIambassador> createRTIambassador() STANDIN1516E_THROW((RTIinternalError));
};
}

#include <standin1516e/FormsEnd.h>
