/*
 * Converts between this interface's enumerations and the model's. An order type that names neither
 * case is refused as an internal error, and the model's save and restore failure reasons map onto
 * this interface's reason values.
 */
#include "Convert.h"

#include <string>

namespace standin1516e
{
namespace detail
{
using namespace rti1516e;
namespace model = standin::model;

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

// Only Aborted maps to the abort reason; every other model reason becomes the federate-reported
// failure. Restore failures follow the same rule.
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
