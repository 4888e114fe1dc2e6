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

SaveFailureReason saveFailureOf(model::SaveFailure reason)
{
    return reason == model::SaveFailure::Aborted ? SAVE_ABORTED : FEDERATE_REPORTED_FAILURE_DURING_SAVE;
}

RestoreFailureReason restoreFailureOf(model::RestoreFailure reason)
{
    return reason == model::RestoreFailure::Aborted ? RESTORE_ABORTED : FEDERATE_REPORTED_FAILURE_DURING_RESTORE;
}
}
}
