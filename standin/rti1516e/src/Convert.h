// Conversions between the types of this interface and the model's neutral
// terms: handles and numbers, handle sets and id sets, value maps, bytes,
// and the enumerations.
#pragma once

#include "Codec.h"

#include <RTI/RTI1516.h>

#include <model/Types.h>

#include <map>
#include <set>

namespace standin1516e
{
namespace detail STANDIN_HIDDEN
{
using standin::model::Bytes;
using standin::model::Id;
using standin::model::IdSet;
using standin::model::Values;

// The handle of a model number (with the unencodable bit, if it carries it);
// -1 gives an invalid handle.
template <class Handle>
Handle handleOf(Id id)
{
    return makeHandle<Handle>(id);
}

template <class Handle>
IdSet idsOf(std::set<Handle> const& handles)
{
    IdSet ids;
    for (auto const& handle : handles)
        ids.insert(idOf(handle));
    return ids;
}

template <class Handle>
std::set<Handle> handlesOf(IdSet const& ids)
{
    std::set<Handle> handles;
    for (Id id : ids)
        handles.insert(handleOf<Handle>(id));
    return handles;
}

inline Bytes bytesOf(rti1516e::VariableLengthData const& data)
{
    auto first = static_cast<unsigned char const*>(data.data());
    return first == nullptr ? Bytes() : Bytes(first, first + data.size());
}

inline rti1516e::VariableLengthData dataOf(Bytes const& bytes)
{
    return rti1516e::VariableLengthData(bytes.data(), bytes.size());
}

template <class Handle>
Values valuesOf(std::map<Handle, rti1516e::VariableLengthData> const& values)
{
    Values converted;
    for (auto const& entry : values)
        converted[idOf(entry.first)] = bytesOf(entry.second);
    return converted;
}

template <class Handle>
std::map<Handle, rti1516e::VariableLengthData> handleValuesOf(Values const& values)
{
    std::map<Handle, rti1516e::VariableLengthData> converted;
    for (auto const& entry : values)
        converted.emplace(handleOf<Handle>(entry.first), dataOf(entry.second));
    return converted;
}

// Neither order-type service lists InvalidOrderType: a number that names no
// order type is refused as an internal error.
standin::model::Order orderOf(rti1516e::OrderType order);

inline rti1516e::OrderType orderTypeOf(standin::model::Order order)
{
    return order == standin::model::Order::Timestamp ? rti1516e::TIMESTAMP : rti1516e::RECEIVE;
}

// InvalidResignAction for a number that names no action.
standin::model::ResignAction resignActionOf(rti1516e::ResignAction action);

rti1516e::SaveStatus saveStatusOf(standin::model::SaveStatus status);
rti1516e::RestoreStatus restoreStatusOf(standin::model::RestoreStatus status);
rti1516e::SaveFailureReason saveFailureOf(standin::model::SaveFailure reason);
rti1516e::RestoreFailureReason restoreFailureOf(standin::model::RestoreFailure reason);
rti1516e::SynchronizationPointFailureReason synchronizationFailureOf(standin::model::SynchronizationFailure reason);
}
}
