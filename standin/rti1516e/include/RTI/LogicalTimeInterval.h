// A distance in logical time (lookahead and the like).
#pragma once

#include <RTI/SpecificConfig.h>
#include <RTI/VariableLengthData.h>

#include <iosfwd>
#include <string>

namespace rti1516e
{
class LogicalTime;

class RTI_EXPORT LogicalTimeInterval
{
public:
    virtual ~LogicalTimeInterval();

    virtual void setZero() = 0;
    virtual bool isZero() const = 0;
    virtual void setEpsilon() = 0;
    virtual bool isEpsilon() const = 0;

    virtual LogicalTimeInterval& operator=(LogicalTimeInterval const& value) = 0;
    virtual void setToDifference(LogicalTime const& minuend, LogicalTime const& subtrahend) = 0;
    virtual LogicalTimeInterval& operator+=(LogicalTimeInterval const& addend) = 0;
    virtual LogicalTimeInterval& operator-=(LogicalTimeInterval const& subtrahend) = 0;

    virtual bool operator>(LogicalTimeInterval const& value) const = 0;
    virtual bool operator<(LogicalTimeInterval const& value) const = 0;
    virtual bool operator==(LogicalTimeInterval const& value) const = 0;
    virtual bool operator>=(LogicalTimeInterval const& value) const = 0;
    virtual bool operator<=(LogicalTimeInterval const& value) const = 0;

    virtual VariableLengthData encode() const = 0;
    virtual size_t encode(void* buffer, size_t bufferSize) const = 0;
    virtual size_t encodedLength() const = 0;
    virtual void decode(VariableLengthData const& encodedValue) = 0;
    virtual void decode(void* buffer, size_t bufferSize) = 0;

    virtual std::wstring toString() const = 0;
    virtual std::wstring implementationName() const = 0;

protected:
    LogicalTimeInterval();
    LogicalTimeInterval(LogicalTimeInterval const&) = default;
};

RTI_EXPORT std::wostream& operator<<(std::wostream& stream, LogicalTimeInterval const& interval);
}
