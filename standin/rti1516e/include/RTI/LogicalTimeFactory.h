// Makes and decodes the times and intervals of one time implementation.
#pragma once

#include <RTI/LogicalTime.h>
#include <RTI/LogicalTimeInterval.h>
#include <RTI/SpecificConfig.h>
#include <RTI/VariableLengthData.h>

#include <memory>
#include <string>

namespace rti1516e
{
class RTI_EXPORT LogicalTimeFactory
{
public:
    virtual ~LogicalTimeFactory();

    virtual std::unique_ptr<LogicalTime> makeInitial() = 0;
    virtual std::unique_ptr<LogicalTimeInterval> makeZero() = 0;
    virtual std::unique_ptr<LogicalTimeInterval> makeEpsilon() = 0;

    virtual std::unique_ptr<LogicalTime> decodeLogicalTime(VariableLengthData const& encodedLogicalTime) = 0;
    virtual std::unique_ptr<LogicalTime> decodeLogicalTime(void* buffer, size_t bufferSize) = 0;
    virtual std::unique_ptr<LogicalTimeInterval> decodeLogicalTimeInterval(VariableLengthData const& encodedValue) = 0;
    virtual std::unique_ptr<LogicalTimeInterval> decodeLogicalTimeInterval(void* buffer, size_t bufferSize) = 0;

    virtual std::wstring getName() const = 0;

protected:
    LogicalTimeFactory();
};
}
