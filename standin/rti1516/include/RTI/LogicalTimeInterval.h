// A distance on the federation's time axis (a lookahead, the difference of
// two times), of the same time implementation as the times it goes with.
#pragma once

#include <RTI/SpecificConfig.h>
#include <RTI/Exception.h>
#include <RTI/VariableLengthData.h>

#include <iosfwd>
#include <string>

#if __cplusplus < 201703L
// Expands the same way as in LogicalTime.h; it is defined again so this header stands on its own.
#define RTI1516_STANDIN_THROW(list) throw list
#define RTI1516_STANDIN_NOTHROW throw()
#else
#define RTI1516_STANDIN_THROW(list)
#define RTI1516_STANDIN_NOTHROW noexcept
#endif

namespace rti1516
{
// setToDifference takes times only by reference, so a declaration is enough.
class LogicalTime;

// Abstract like LogicalTime. LogicalTimeFactory::makeLogicalTimeInterval hands out a new zero
// interval of the factory's implementation.
class RTI_EXPORT LogicalTimeInterval
{
public:
    virtual ~LogicalTimeInterval() RTI1516_STANDIN_NOTHROW = 0;

    // Zero and epsilon are values of the implementation itself, so code asks for them through
    // these calls rather than comparing with a number.
    virtual void setZero() = 0;
    virtual bool isZero() const = 0;
    virtual void setEpsilon() = 0;
    virtual bool isEpsilon() const = 0;

    // Assigning from an interval of another implementation throws InvalidLogicalTimeInterval.
    virtual LogicalTimeInterval& operator=(LogicalTimeInterval const& value)
        RTI1516_STANDIN_THROW((InvalidLogicalTimeInterval)) = 0;

    // Sets the interval to minuend - subtrahend.
    virtual void setToDifference(LogicalTime const& minuend, LogicalTime const& subtrahend)
        RTI1516_STANDIN_THROW((InvalidLogicalTime)) = 0;

    // These operators do arithmetic between intervals only; moving a time by an interval is done
    // with LogicalTime::operator+= and operator-=.
    virtual LogicalTimeInterval& operator+=(LogicalTimeInterval const& addend)
        RTI1516_STANDIN_THROW((InvalidLogicalTimeInterval)) = 0;
    virtual LogicalTimeInterval& operator-=(LogicalTimeInterval const& subtrahend)
        RTI1516_STANDIN_THROW((InvalidLogicalTimeInterval)) = 0;

    // Every comparison can throw InvalidLogicalTimeInterval, so code that compares must be ready
    // for an exception as well as a bool.
    virtual bool operator>(LogicalTimeInterval const& value) const
        RTI1516_STANDIN_THROW((InvalidLogicalTimeInterval)) = 0;
    virtual bool operator<(LogicalTimeInterval const& value) const
        RTI1516_STANDIN_THROW((InvalidLogicalTimeInterval)) = 0;
    virtual bool operator==(LogicalTimeInterval const& value) const
        RTI1516_STANDIN_THROW((InvalidLogicalTimeInterval)) = 0;
    virtual bool operator>=(LogicalTimeInterval const& value) const
        RTI1516_STANDIN_THROW((InvalidLogicalTimeInterval)) = 0;
    virtual bool operator<=(LogicalTimeInterval const& value) const
        RTI1516_STANDIN_THROW((InvalidLogicalTimeInterval)) = 0;

    virtual VariableLengthData encode() const = 0;
    virtual unsigned long encodedLength() const = 0;
    virtual unsigned long encode(void* buffer, unsigned long bufferSize) const
        RTI1516_STANDIN_THROW((CouldNotEncode)) = 0;

    // Reads back what encode() of the same implementation wrote, replacing this interval's value.
    virtual void decode(VariableLengthData const& encodedValue)
        RTI1516_STANDIN_THROW((InternalError, CouldNotDecode)) = 0;
    virtual void decode(void* buffer, unsigned long bufferSize)
        RTI1516_STANDIN_THROW((InternalError, CouldNotDecode)) = 0;

    virtual std::wstring toString() const = 0;
    // Must match the implementationName of the times this interval is used with.
    virtual std::wstring implementationName() const = 0;
};

RTI_EXPORT std::wostream& operator<<(std::wostream& stream, LogicalTimeInterval const& interval);
}

#undef RTI1516_STANDIN_THROW
#undef RTI1516_STANDIN_NOTHROW
