// Out-of-line members of the abstract interface classes.
#include <RTI/FederateAmbassador.h>
#include <RTI/LogicalTime.h>
#include <RTI/LogicalTimeFactory.h>
#include <RTI/LogicalTimeInterval.h>
#include <RTI/RTIambassador.h>

#include <ostream>

namespace rti1516e
{
FederateAmbassador::FederateAmbassador() = default;
FederateAmbassador::~FederateAmbassador() = default;

RTIambassador::RTIambassador() = default;
RTIambassador::~RTIambassador() = default;

LogicalTime::LogicalTime() = default;
LogicalTime::~LogicalTime() = default;

LogicalTimeInterval::LogicalTimeInterval() = default;
LogicalTimeInterval::~LogicalTimeInterval() = default;

LogicalTimeFactory::LogicalTimeFactory() = default;
LogicalTimeFactory::~LogicalTimeFactory() = default;

std::wostream& operator<<(std::wostream& stream, LogicalTime const& time)
{
    return stream << time.toString();
}

std::wostream& operator<<(std::wostream& stream, LogicalTimeInterval const& interval)
{
    return stream << interval.toString();
}
}
