// Conversions between the types of this interface and the model's neutral
// terms: handles and numbers, handle sets and id sets, value maps, bytes,
// and the enumerations.
#pragma once

#include <standin1516/Values.h>

#include <RTI/RTI1516.h>

#include <model/Types.h>

#include <map>
#include <set>

namespace standin1516
{
namespace detail STANDIN_HIDDEN
{
using standin::model::Bytes;
using standin::model::Id;
using standin::model::IdSet;
using standin::model::Values;

// The number the model knows a handle by: its value without the
// unencodable bit, or -1 for an invalid handle.
template <class Handle>
Id idOf(Handle const& handle)
{
    return standin::model::plain(handleValue(handle));
}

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

inline Bytes bytesOf(rti1516::VariableLengthData const& value)
{
    return standin1516::bytes(value);
}

inline rti1516::VariableLengthData dataOf(Bytes const& value)
{
    return standin1516::data(value);
}

template <class Handle>
Values valuesOf(std::map<Handle, rti1516::VariableLengthData> const& values)
{
    Values converted;
    for (auto const& entry : values)
        converted[idOf(entry.first)] = bytesOf(entry.second);
    return converted;
}

template <class Handle>
std::map<Handle, rti1516::VariableLengthData> handleValuesOf(Values const& values)
{
    std::map<Handle, rti1516::VariableLengthData> converted;
    for (auto const& entry : values)
        converted.emplace(handleOf<Handle>(entry.first), dataOf(entry.second));
    return converted;
}

inline rti1516::OrderType orderTypeOf(standin::model::Order order)
{
    return order == standin::model::Order::Timestamp ? rti1516::TIMESTAMP : rti1516::RECEIVE;
}

// A number that names no action is refused as the model refuses it, with
// "InvalidResignAction", which this interface reports as RTIinternalError.
standin::model::ResignAction resignActionOf(rti1516::ResignAction action);

rti1516::SaveStatus saveStatusOf(standin::model::SaveStatus status);
rti1516::RestoreStatus restoreStatusOf(standin::model::RestoreStatus status);
rti1516::SaveFailureReason saveFailureOf(standin::model::SaveFailure reason);
rti1516::RestoreFailureReason restoreFailureOf(standin::model::RestoreFailure reason);
rti1516::SynchronizationFailureReason synchronizationFailureOf(standin::model::SynchronizationFailure reason);
}
}
