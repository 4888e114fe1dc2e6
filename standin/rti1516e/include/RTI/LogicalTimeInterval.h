// A distance in logical time (lookahead and the like).
#pragma once

#include <RTI/Exception.h>
#include <RTI/SpecificConfig.h>
#include <RTI/VariableLengthData.h>

#include <iosfwd>
#include <string>

#include <standin1516e/FormsBegin.h>

namespace rti1516e
{
class LogicalTime;

// Abstract counterpart of LogicalTime for distances: zero and epsilon take the place of initial
// and final, and the same encode and decode pattern applies.
class RTI_EXPORT LogicalTimeInterval
{
public:
    virtual ~LogicalTimeInterval() STANDIN1516E_NOTHROW = 0;

    // Zero and epsilon are the only distances named here; every other value comes from arithmetic,
    // from decode or from setToDifference.
    virtual void setZero() = 0;
    virtual bool isZero() const = 0;
    virtual void setEpsilon() = 0;
    virtual bool isEpsilon() const = 0;

    virtual LogicalTimeInterval& operator=(LogicalTimeInterval const& value)
        STANDIN1516E_THROW((InvalidLogicalTimeInterval)) = 0;
    // Both change this interval in place and return it by reference, so calls chain;
    // IllegalTimeArithmetic and InvalidLogicalTimeInterval are the declared failures.
    virtual LogicalTimeInterval& operator+=(LogicalTimeInterval const& addend)
        STANDIN1516E_THROW((IllegalTimeArithmetic, InvalidLogicalTimeInterval)) = 0;
    virtual LogicalTimeInterval& operator-=(LogicalTimeInterval const& subtrahend)
        STANDIN1516E_THROW((IllegalTimeArithmetic, InvalidLogicalTimeInterval)) = 0;

    virtual bool operator>(LogicalTimeInterval const& value) const
        STANDIN1516E_THROW((InvalidLogicalTimeInterval)) = 0;
    virtual bool operator<(LogicalTimeInterval const& value) const
        STANDIN1516E_THROW((InvalidLogicalTimeInterval)) = 0;
    virtual bool operator==(LogicalTimeInterval const& value) const
        STANDIN1516E_THROW((InvalidLogicalTimeInterval)) = 0;
    virtual bool operator>=(LogicalTimeInterval const& value) const
        STANDIN1516E_THROW((InvalidLogicalTimeInterval)) = 0;
    virtual bool operator<=(LogicalTimeInterval const& value) const
        STANDIN1516E_THROW((InvalidLogicalTimeInterval)) = 0;

    // Sets this interval to minuend minus subtrahend, the only way in these interfaces to get a
    // distance from two times; in a numeric implementation, times 10 and 4 give an interval of 6.
    virtual void setToDifference(LogicalTime const& minuend, LogicalTime const& subtrahend)
        STANDIN1516E_THROW((IllegalTimeArithmetic, InvalidLogicalTime)) = 0;

    virtual VariableLengthData encode() const = 0;
    virtual size_t encode(void* buffer, size_t bufferSize) const STANDIN1516E_THROW((CouldNotEncode)) = 0;
    virtual size_t encodedLength() const = 0;
    // Replaces this value from encoded bytes; the factory's decodeLogicalTimeInterval reads the
    // same bytes but returns a new object instead.
    virtual void decode(VariableLengthData const& encodedValue)
        STANDIN1516E_THROW((InternalError, CouldNotDecode)) = 0;
    virtual void decode(void* buffer, size_t bufferSize) STANDIN1516E_THROW((InternalError, CouldNotDecode)) = 0;

    virtual std::wstring toString() const = 0;
    virtual std::wstring implementationName() const = 0;
};

RTI_EXPORT std::wostream& operator<<(std::wostream& stream, LogicalTimeInterval const& interval);
}

#include <standin1516e/FormsEnd.h>
