// A point on the federation's time axis, of whatever time implementation
// the federation execution uses. Times of different implementations do not
// mix: comparing or assigning them throws InvalidLogicalTime.
#pragma once

#include <RTI/SpecificConfig.h>
#include <RTI/Exception.h>
#include <RTI/VariableLengthData.h>

#include <iosfwd>
#include <string>

#if __cplusplus < 201703L
// The macros are defined again here and undefined at the end, so this header works whatever was
// included before it; the lists expand as in Handle.h.
#define RTI1516_STANDIN_THROW(list) throw list
#define RTI1516_STANDIN_NOTHROW throw()
#else
#define RTI1516_STANDIN_THROW(list)
#define RTI1516_STANDIN_NOTHROW noexcept
#endif

namespace rti1516
{
// Only references to it are used by the operators below, so a declaration is enough.
class LogicalTimeInterval;

// Every member is pure virtual. Code works through references or pointers to a concrete time, such
// as the ones LogicalTimeFactory::makeLogicalTime returns.
class RTI_EXPORT LogicalTime
{
public:
    // Making the destructor pure virtual keeps the class abstract. The destructor still needs a
    // definition, because every derived destructor calls it.
    virtual ~LogicalTime() RTI1516_STANDIN_NOTHROW = 0;

    virtual void setInitial() = 0;
    virtual bool isInitial() const = 0;
    virtual void setFinal() = 0;
    virtual bool isFinal() const = 0;

    // Assigning from a time of another implementation throws InvalidLogicalTime instead of
    // converting it.
    virtual LogicalTime& operator=(LogicalTime const& value) RTI1516_STANDIN_THROW((InvalidLogicalTime)) = 0;

    // Moves this time by an interval in place and returns *this, so t += a; t -= b changes the
    // same object.
    virtual LogicalTime& operator+=(LogicalTimeInterval const& addend)
        RTI1516_STANDIN_THROW((IllegalTimeArithmetic, InvalidLogicalTimeInterval)) = 0;
    virtual LogicalTime& operator-=(LogicalTimeInterval const& subtrahend)
        RTI1516_STANDIN_THROW((IllegalTimeArithmetic, InvalidLogicalTimeInterval)) = 0;

    virtual bool operator>(LogicalTime const& value) const RTI1516_STANDIN_THROW((InvalidLogicalTime)) = 0;
    virtual bool operator<(LogicalTime const& value) const RTI1516_STANDIN_THROW((InvalidLogicalTime)) = 0;
    virtual bool operator==(LogicalTime const& value) const RTI1516_STANDIN_THROW((InvalidLogicalTime)) = 0;
    virtual bool operator>=(LogicalTime const& value) const RTI1516_STANDIN_THROW((InvalidLogicalTime)) = 0;
    virtual bool operator<=(LogicalTime const& value) const RTI1516_STANDIN_THROW((InvalidLogicalTime)) = 0;

    // The time's own encoding, which decode() of a time of the same
    // implementation reads back.
    virtual VariableLengthData encode() const = 0;
    // Gives the byte count that encode(buffer, bufferSize) writes, so the caller can size the
    // buffer beforehand.
    virtual unsigned long encodedLength() const = 0;
    virtual unsigned long encode(void* buffer, unsigned long bufferSize) const
        RTI1516_STANDIN_THROW((CouldNotEncode)) = 0;

    // Overwrites this time with a value read from bytes that encode() of the same implementation
    // produced.
    virtual void decode(VariableLengthData const& encodedLogicalTime)
        RTI1516_STANDIN_THROW((InternalError, CouldNotDecode)) = 0;
    virtual void decode(void* buffer, unsigned long bufferSize)
        RTI1516_STANDIN_THROW((InternalError, CouldNotDecode)) = 0;

    virtual std::wstring toString() const = 0;
    // Names the time implementation; two times mix only when these names are the same.
    virtual std::wstring implementationName() const = 0;
};

RTI_EXPORT std::wostream& operator<<(std::wostream& stream, LogicalTime const& time);
}

#undef RTI1516_STANDIN_THROW
#undef RTI1516_STANDIN_NOTHROW
