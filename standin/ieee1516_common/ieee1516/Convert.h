// Conversions between the types of the two IEEE 1516 interfaces and the
// model's neutral terms that read the same in both: handles and numbers,
// handle sets and id sets, value maps, bytes, and the enumerations whose
// enumerators both interfaces name alike. Each stand-in says through
// HandleAccess how to make each of its handle classes from a number and read
// the number back.
#pragma once

#include <model/Codec.h>
#include <model/Types.h>

#include <cstdint>
#include <map>
#include <set>
#include <string>

namespace standin
{
namespace ieee1516 STANDIN_HIDDEN
{
// For each handle class: static Handle make(std::int64_t) (a negative value
// gives an invalid handle), static std::int64_t value(Handle const&) (-1 for
// an invalid handle, else the value with the unencodable bit when it has
// it), and Data, the interface's VariableLengthData.
template <class Handle>
struct HandleAccess;

// The handle of a model number (with the unencodable bit, if it carries it);
// -1 gives an invalid handle.
template <class Handle>
Handle handleOf(model::Id id)
{
    return HandleAccess<Handle>::make(id);
}

// The number the model knows a handle by: its value without the
// unencodable bit, or -1 for an invalid handle.
template <class Handle>
model::Id idOf(Handle const& handle)
{
    return model::plain(HandleAccess<Handle>::value(handle));
}

template <class Handle>
model::IdSet idsOf(std::set<Handle> const& handles)
{
    model::IdSet ids;
    for (auto const& handle : handles)
        ids.insert(idOf(handle));
    return ids;
}

template <class Handle>
std::set<Handle> handlesOf(model::IdSet const& ids)
{
    std::set<Handle> handles;
    for (model::Id id : ids)
        handles.insert(handleOf<Handle>(id));
    return handles;
}

template <class Data>
model::Bytes bytesOfData(Data const& data)
{
    auto first = static_cast<unsigned char const*>(data.data());
    return first == nullptr ? model::Bytes() : model::Bytes(first, first + data.size());
}

template <class Data>
Data dataOfBytes(model::Bytes const& bytes)
{
    return Data(bytes.data(), bytes.size());
}

template <class Handle>
model::Values valuesOf(std::map<Handle, typename HandleAccess<Handle>::Data> const& values)
{
    model::Values converted;
    for (auto const& entry : values)
        converted[idOf(entry.first)] = bytesOfData(entry.second);
    return converted;
}

template <class Handle>
std::map<Handle, typename HandleAccess<Handle>::Data> handleValuesOf(model::Values const& values)
{
    std::map<Handle, typename HandleAccess<Handle>::Data> converted;
    for (auto const& entry : values)
        converted.emplace(handleOf<Handle>(entry.first),
                          dataOfBytes<typename HandleAccess<Handle>::Data>(entry.second));
    return converted;
}

// A number that names no action is refused as the model refuses a call,
// with "InvalidResignAction": the interface's exception of that name, or,
// where it has none, what it reports such a refusal as.
template <class ResignAction>
model::ResignAction resignActionOf(ResignAction action)
{
    switch (action)
    {
    case ResignAction::UNCONDITIONALLY_DIVEST_ATTRIBUTES:
        return model::ResignAction::UnconditionallyDivestAttributes;
    case ResignAction::DELETE_OBJECTS:
        return model::ResignAction::DeleteObjects;
    case ResignAction::CANCEL_PENDING_OWNERSHIP_ACQUISITIONS:
        return model::ResignAction::CancelPendingOwnershipAcquisitions;
    case ResignAction::DELETE_OBJECTS_THEN_DIVEST:
        return model::ResignAction::DeleteObjectsThenDivest;
    case ResignAction::CANCEL_THEN_DELETE_THEN_DIVEST:
        return model::ResignAction::CancelThenDeleteThenDivest;
    case ResignAction::NO_ACTION:
        return model::ResignAction::NoAction;
    }
    model::refuse("InvalidResignAction", L"no resign action " + std::to_wstring(static_cast<int>(action)));
}

template <class OrderType>
OrderType orderTypeOf(model::Order order)
{
    return order == model::Order::Timestamp ? OrderType::TIMESTAMP : OrderType::RECEIVE;
}

template <class SaveStatus>
SaveStatus saveStatusOf(model::SaveStatus status)
{
    switch (status)
    {
    case model::SaveStatus::NoSaveInProgress:
        break;
    case model::SaveStatus::InstructedToSave:
        return SaveStatus::FEDERATE_INSTRUCTED_TO_SAVE;
    case model::SaveStatus::Saving:
        return SaveStatus::FEDERATE_SAVING;
    case model::SaveStatus::WaitingForFederationToSave:
        return SaveStatus::FEDERATE_WAITING_FOR_FEDERATION_TO_SAVE;
    }
    return SaveStatus::NO_SAVE_IN_PROGRESS;
}

template <class RestoreStatus>
RestoreStatus restoreStatusOf(model::RestoreStatus status)
{
    switch (status)
    {
    case model::RestoreStatus::NoRestoreInProgress:
        break;
    case model::RestoreStatus::RestoreRequestPending:
        return RestoreStatus::FEDERATE_RESTORE_REQUEST_PENDING;
    case model::RestoreStatus::WaitingForRestoreToBegin:
        return RestoreStatus::FEDERATE_WAITING_FOR_RESTORE_TO_BEGIN;
    case model::RestoreStatus::PreparedToRestore:
        return RestoreStatus::FEDERATE_PREPARED_TO_RESTORE;
    case model::RestoreStatus::Restoring:
        return RestoreStatus::FEDERATE_RESTORING;
    case model::RestoreStatus::WaitingForFederationToRestore:
        return RestoreStatus::FEDERATE_WAITING_FOR_FEDERATION_TO_RESTORE;
    }
    return RestoreStatus::NO_RESTORE_IN_PROGRESS;
}

template <class Reason>
Reason synchronizationFailureOf(model::SynchronizationFailure reason)
{
    return reason == model::SynchronizationFailure::LabelNotUnique ? Reason::SYNCHRONIZATION_POINT_LABEL_NOT_UNIQUE
                                                                    : Reason::SYNCHRONIZATION_SET_MEMBER_NOT_JOINED;
}
}
}
