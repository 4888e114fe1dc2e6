// Out-of-line members of the abstract interface classes.
#include <RTI/FederateAmbassador.h>
#include <RTI/LogicalTime.h>
#include <RTI/LogicalTimeFactory.h>
#include <RTI/LogicalTimeInterval.h>
#include <RTI/RTIambassador.h>

#include <ostream>

namespace rti1516e
{
// Empty out-of-line bodies give the abstract interface classes their constructors and destructors.
FederateAmbassador::FederateAmbassador() {}
FederateAmbassador::~FederateAmbassador() noexcept {}

RTIambassador::RTIambassador() noexcept {}
RTIambassador::~RTIambassador() {}

LogicalTime::~LogicalTime() noexcept {}

LogicalTimeInterval::~LogicalTimeInterval() noexcept {}

LogicalTimeFactory::~LogicalTimeFactory() noexcept {}

// Prints the text of the virtual toString(), so each LogicalTime implementation chooses its own
// form; the interval overload below does the same for LogicalTimeInterval.
std::wostream& operator<<(std::wostream& stream, LogicalTime const& time)
{
    return stream << time.toString();
}

std::wostream& operator<<(std::wostream& stream, LogicalTimeInterval const& interval)
{
    return stream << interval.toString();
}
}
