// Conversions between the types of this interface and the model's neutral
// terms: handles and numbers, handle sets and id sets, value maps, bytes,
// and the enumerations.
#pragma once

#include "Handles.h"

#include <standin1516/Values.h>

#include <RTI/RTI1516.h>

#include <ieee1516/Convert.h>
#include <model/Types.h>

#include <map>
#include <set>

// Each handle class through the friend that the stand-in gives it.
namespace standin
{
namespace ieee1516 STANDIN_HIDDEN
{
// For one handle kind, specializes the shared code's HandleAccess so it can build a handle from a
// number and read the number back. Both directions go through makeHandle and handleValue of this
// interface.
#define STANDIN1516_HANDLE_ACCESS(Kind, TagByte, Word)                       \
    template <>                                                           \
    struct HandleAccess<rti1516::Kind>                                    \
    {                                                                     \
        using Data = rti1516::VariableLengthData;                         \
        static rti1516::Kind make(std::int64_t value)                     \
        {                                                                 \
            return standin1516::makeHandle<rti1516::Kind>(value);         \
        }                                                                 \
        static std::int64_t value(rti1516::Kind const& handle)            \
        {                                                                 \
            return standin1516::handleValue(handle);                      \
        }                                                                 \
    };
// Expands the specialization once per row of the handle table, so any kind added to the table gets
// its access here as well.
STANDIN1516_HANDLE_TABLE(STANDIN1516_HANDLE_ACCESS)
#undef STANDIN1516_HANDLE_ACCESS
}
}

namespace standin1516
{
namespace detail STANDIN_HIDDEN
{
using standin::model::Bytes;
using standin::model::Id;
using standin::model::IdSet;
using standin::model::Values;

using standin::ieee1516::handleOf;
using standin::ieee1516::handlesOf;
using standin::ieee1516::handleValuesOf;
using standin::ieee1516::idOf;
using standin::ieee1516::idsOf;
using standin::ieee1516::resignActionOf;
using standin::ieee1516::valuesOf;

// Turns the bytes of a variable-length datum into the model's byte type through the shared IEEE
// 1516 conversion.
inline Bytes bytesOf(rti1516::VariableLengthData const& data)
{
    return standin::ieee1516::bytesOfData(data);
}

// The reverse: model bytes become this interface's VariableLengthData through the shared
// conversion.
inline rti1516::VariableLengthData dataOf(Bytes const& bytes)
{
    return standin::ieee1516::dataOfBytes<rti1516::VariableLengthData>(bytes);
}

// Only FederateReportedFailure becomes FEDERATE_REPORTED_FAILURE_DURING_SAVE; every other model
// reason becomes RTI_UNABLE_TO_SAVE.
rti1516::SaveFailureReason saveFailureOf(standin::model::SaveFailure reason);
// The same two-way split for restore: federate-reported or RTI_UNABLE_TO_RESTORE.
rti1516::RestoreFailureReason restoreFailureOf(standin::model::RestoreFailure reason);
}
}
