// Conversions between the types of this interface and the model's neutral
// terms: handles and numbers, handle sets and id sets, value maps, bytes,
// and the enumerations.
#pragma once

#include "Codec.h"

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
#define STANDIN_HANDLE_ACCESS(Kind, TagByte, Word)                          \
    template <>                                                           \
    struct HandleAccess<rti1516e::Kind>                                   \
    {                                                                     \
        using Data = rti1516e::VariableLengthData;                        \
        static rti1516e::Kind make(std::int64_t value)                    \
        {                                                                 \
            return standin1516e::detail::makeHandle<rti1516e::Kind>(value); \
        }                                                                 \
        static std::int64_t value(rti1516e::Kind const& handle)           \
        {                                                                 \
            return standin1516e::detail::handleValue(handle);             \
        }                                                                 \
    };
STANDIN_HANDLE_TABLE(STANDIN_HANDLE_ACCESS)
#undef STANDIN_HANDLE_ACCESS
}
}

namespace standin1516e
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

inline Bytes bytesOf(rti1516e::VariableLengthData const& data)
{
    return standin::ieee1516::bytesOfData(data);
}

inline rti1516e::VariableLengthData dataOf(Bytes const& bytes)
{
    return standin::ieee1516::dataOfBytes<rti1516e::VariableLengthData>(bytes);
}

// Neither order-type service lists InvalidOrderType: a number that names no
// order type is refused as an internal error.
standin::model::Order orderOf(rti1516e::OrderType order);

rti1516e::SaveFailureReason saveFailureOf(standin::model::SaveFailure reason);
rti1516e::RestoreFailureReason restoreFailureOf(standin::model::RestoreFailure reason);
}
}
