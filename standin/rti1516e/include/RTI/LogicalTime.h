// A point of logical time, in the encoding of its implementation.
#pragma once

#include <RTI/Exception.h>
#include <RTI/SpecificConfig.h>
#include <RTI/VariableLengthData.h>

#include <iosfwd>
#include <string>

#include <standin1516e/FormsBegin.h>

namespace rti1516e
{
class LogicalTimeInterval;

// Abstract base with no data: every operation is pure virtual, so the concrete time type of the
// chosen time implementation supplies the arithmetic, the comparisons and the byte encoding, and
// callers hold it by reference or through the factory's results.
class RTI_EXPORT LogicalTime
{
public:
    virtual ~LogicalTime() STANDIN1516E_NOTHROW = 0;

    virtual void setInitial() = 0;
    virtual bool isInitial() const = 0;
    virtual void setFinal() = 0;
    virtual bool isFinal() const = 0;

    virtual LogicalTime& operator=(LogicalTime const& value) STANDIN1516E_THROW((InvalidLogicalTime)) = 0;
    // Time moves only by an interval; there is no time-plus-time, and the distance between two
    // times is built with LogicalTimeInterval::setToDifference instead.
    virtual LogicalTime& operator+=(LogicalTimeInterval const& addend)
        STANDIN1516E_THROW((IllegalTimeArithmetic, InvalidLogicalTimeInterval)) = 0;
    virtual LogicalTime& operator-=(LogicalTimeInterval const& subtrahend)
        STANDIN1516E_THROW((IllegalTimeArithmetic, InvalidLogicalTimeInterval)) = 0;

    virtual bool operator>(LogicalTime const& value) const STANDIN1516E_THROW((InvalidLogicalTime)) = 0;
    virtual bool operator<(LogicalTime const& value) const STANDIN1516E_THROW((InvalidLogicalTime)) = 0;
    virtual bool operator==(LogicalTime const& value) const STANDIN1516E_THROW((InvalidLogicalTime)) = 0;
    virtual bool operator>=(LogicalTime const& value) const STANDIN1516E_THROW((InvalidLogicalTime)) = 0;
    virtual bool operator<=(LogicalTime const& value) const STANDIN1516E_THROW((InvalidLogicalTime)) = 0;

    virtual VariableLengthData encode() const = 0;
    // Writes into a caller buffer of bufferSize bytes and returns a size; get the needed size from
    // encodedLength first, and expect CouldNotEncode as the declared failure.
    virtual size_t encode(void* buffer, size_t bufferSize) const STANDIN1516E_THROW((CouldNotEncode)) = 0;
    virtual size_t encodedLength() const = 0;
    // Overwrites this object in place from encoded bytes, the reverse of encode; unlike the
    // factory's decode calls, it needs an existing concrete object to fill.
    virtual void decode(VariableLengthData const& encodedLogicalTime)
        STANDIN1516E_THROW((InternalError, CouldNotDecode)) = 0;
    virtual void decode(void* buffer, size_t bufferSize) STANDIN1516E_THROW((InternalError, CouldNotDecode)) = 0;

    virtual std::wstring toString() const = 0;
    virtual std::wstring implementationName() const = 0;
};

// Declared in rti1516e, so argument-dependent lookup finds it for a call such as std::wcout <<
// time.
RTI_EXPORT std::wostream& operator<<(std::wostream& stream, LogicalTime const& time);
}

#include <standin1516e/FormsEnd.h>
