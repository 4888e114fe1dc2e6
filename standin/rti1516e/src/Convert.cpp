#include "Convert.h"

#include <string>

namespace standin1516e
{
namespace detail
{
using namespace rti1516e;
namespace model = standin::model;

model::ResignAction resignActionOf(ResignAction action)
{
    switch (action)
    {
    case UNCONDITIONALLY_DIVEST_ATTRIBUTES:
        return model::ResignAction::UnconditionallyDivestAttributes;
    case DELETE_OBJECTS:
        return model::ResignAction::DeleteObjects;
    case CANCEL_PENDING_OWNERSHIP_ACQUISITIONS:
        return model::ResignAction::CancelPendingOwnershipAcquisitions;
    case DELETE_OBJECTS_THEN_DIVEST:
        return model::ResignAction::DeleteObjectsThenDivest;
    case CANCEL_THEN_DELETE_THEN_DIVEST:
        return model::ResignAction::CancelThenDeleteThenDivest;
    case NO_ACTION:
        return model::ResignAction::NoAction;
    }
    throw InvalidResignAction(L"no resign action " + std::to_wstring(static_cast<int>(action)));
}

model::Order orderOf(OrderType order)
{
    switch (order)
    {
    case RECEIVE:
        return model::Order::Receive;
    case TIMESTAMP:
        return model::Order::Timestamp;
    }
    throw RTIinternalError(L"no order type " + std::to_wstring(static_cast<int>(order)));
}

SaveStatus saveStatusOf(model::SaveStatus status)
{
    switch (status)
    {
    case model::SaveStatus::NoSaveInProgress:
        break;
    case model::SaveStatus::InstructedToSave:
        return FEDERATE_INSTRUCTED_TO_SAVE;
    case model::SaveStatus::Saving:
        return FEDERATE_SAVING;
    case model::SaveStatus::WaitingForFederationToSave:
        return FEDERATE_WAITING_FOR_FEDERATION_TO_SAVE;
    }
    return NO_SAVE_IN_PROGRESS;
}

RestoreStatus restoreStatusOf(model::RestoreStatus status)
{
    switch (status)
    {
    case model::RestoreStatus::NoRestoreInProgress:
        break;
    case model::RestoreStatus::RestoreRequestPending:
        return FEDERATE_RESTORE_REQUEST_PENDING;
    case model::RestoreStatus::WaitingForRestoreToBegin:
        return FEDERATE_WAITING_FOR_RESTORE_TO_BEGIN;
    case model::RestoreStatus::PreparedToRestore:
        return FEDERATE_PREPARED_TO_RESTORE;
    case model::RestoreStatus::Restoring:
        return FEDERATE_RESTORING;
    case model::RestoreStatus::WaitingForFederationToRestore:
        return FEDERATE_WAITING_FOR_FEDERATION_TO_RESTORE;
    }
    return NO_RESTORE_IN_PROGRESS;
}

SaveFailureReason saveFailureOf(model::SaveFailure reason)
{
    return reason == model::SaveFailure::Aborted ? SAVE_ABORTED : FEDERATE_REPORTED_FAILURE_DURING_SAVE;
}

RestoreFailureReason restoreFailureOf(model::RestoreFailure reason)
{
    return reason == model::RestoreFailure::Aborted ? RESTORE_ABORTED : FEDERATE_REPORTED_FAILURE_DURING_RESTORE;
}

SynchronizationPointFailureReason synchronizationFailureOf(model::SynchronizationFailure reason)
{
    return reason == model::SynchronizationFailure::LabelNotUnique ? SYNCHRONIZATION_POINT_LABEL_NOT_UNIQUE
                                                                    : SYNCHRONIZATION_SET_MEMBER_NOT_JOINED;
}
}
}
