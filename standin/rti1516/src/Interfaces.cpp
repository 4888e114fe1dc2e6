// Out-of-line members of the abstract interface classes, and the RTI's
// name and version.
#include <RTI/RTI1516.h>

#include <ostream>

namespace rti1516
{
// The abstract classes hold no data of their own here, so their constructors and destructors are
// defaulted out of line.
FederateAmbassador::FederateAmbassador() = default;
FederateAmbassador::~FederateAmbassador() noexcept = default;

RTIambassador::RTIambassador() noexcept = default;
RTIambassador::~RTIambassador() = default;

LogicalTime::~LogicalTime() noexcept = default;
LogicalTimeInterval::~LogicalTimeInterval() noexcept = default;
LogicalTimeFactory::~LogicalTimeFactory() noexcept = default;

// Both stream operators print toString() of the concrete time or interval.
std::wostream& operator<<(std::wostream& stream, LogicalTime const& time)
{
    return stream << time.toString();
}

std::wostream& operator<<(std::wostream& stream, LogicalTimeInterval const& interval)
{
    return stream << interval.toString();
}

// Fixed strings reported as the RTI's name and version.
std::wstring RTIname()
{
    return L"Kelvoran stand-in RTI";
}

std::wstring RTIversion()
{
    return L"1.0";
}
}
