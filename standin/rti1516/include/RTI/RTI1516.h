// Everything of the RTI's interface in one include.
#pragma once

#include <RTI/SpecificConfig.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <RTI/Exception.h>
#include <RTI/Handle.h>
#include <RTI/Enums.h>
#include <RTI/RangeBounds.h>
#include <RTI/Typedefs.h>
#include <RTI/LogicalTime.h>
#include <RTI/LogicalTimeFactory.h>
#include <RTI/LogicalTimeInterval.h>
#include <RTI/FederateAmbassador.h>
#include <RTI/RTIambassador.h>
#include <RTI/RTIambassadorFactory.h>

// The interface generation and its version.
#define HLA_SPECIFICATION_NAME "1516"
#define HLA_API_MAJOR_VERSION 2
#define HLA_API_MINOR_VERSION 0

namespace rti1516
{
// The name and the version of the RTI implementation.
RTI_EXPORT std::wstring RTIname();
RTI_EXPORT std::wstring RTIversion();
}
