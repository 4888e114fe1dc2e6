// Makes and decodes the times and intervals of one time implementation.
#pragma once

#include <RTI/Exception.h>
#include <RTI/SpecificConfig.h>

#include <memory>
#include <string>

#include <standin1516e/FormsBegin.h>

namespace rti1516e
{
class LogicalTime;
class LogicalTimeInterval;
class VariableLengthData;

// Pure interface; each maker and decoder hands back its result inside STANDIN1516E_OWNER rather
// than as a reference, so the caller keeps the object it receives.
class RTI_EXPORT LogicalTimeFactory
{
public:
    virtual ~LogicalTimeFactory() STANDIN1516E_NOTHROW = 0;

    virtual STANDIN1516E_OWNER<LogicalTime> makeInitial() STANDIN1516E_THROW((InternalError)) = 0;
    virtual STANDIN1516E_OWNER<LogicalTime> makeFinal() STANDIN1516E_THROW((InternalError)) = 0;
    virtual STANDIN1516E_OWNER<LogicalTimeInterval> makeZero() STANDIN1516E_THROW((InternalError)) = 0;
    virtual STANDIN1516E_OWNER<LogicalTimeInterval> makeEpsilon() STANDIN1516E_THROW((InternalError)) = 0;

    // Builds a time from bytes made by LogicalTime::encode; the overload taking a raw buffer reads
    // the same bytes without a VariableLengthData wrapper.
    virtual STANDIN1516E_OWNER<LogicalTime> decodeLogicalTime(VariableLengthData const& encodedLogicalTime)
        STANDIN1516E_THROW((InternalError, CouldNotDecode)) = 0;
    virtual STANDIN1516E_OWNER<LogicalTime> decodeLogicalTime(void* buffer, size_t bufferSize)
        STANDIN1516E_THROW((InternalError, CouldNotDecode)) = 0;
    virtual STANDIN1516E_OWNER<LogicalTimeInterval> decodeLogicalTimeInterval(VariableLengthData const& encodedValue)
        STANDIN1516E_THROW((InternalError, CouldNotDecode)) = 0;
    virtual STANDIN1516E_OWNER<LogicalTimeInterval> decodeLogicalTimeInterval(void* buffer, size_t bufferSize)
        STANDIN1516E_THROW((InternalError, CouldNotDecode)) = 0;

    // Name of the time implementation this factory serves, a string the caller can compare with
    // LogicalTime::implementationName.
    virtual std::wstring getName() const = 0;
};
}

#include <standin1516e/FormsEnd.h>
