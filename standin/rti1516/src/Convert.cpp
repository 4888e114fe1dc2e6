#include "Convert.h"

#include "Exceptions.h"

#include <string>

namespace standin1516
{
namespace detail
{
using namespace rti1516;
namespace model = standin::model;

// This interface has no reason for an aborted save or restore; the model
// gives one only for services that it lacks.
SaveFailureReason saveFailureOf(model::SaveFailure reason)
{
    return reason == model::SaveFailure::FederateReportedFailure ? FEDERATE_REPORTED_FAILURE_DURING_SAVE
                                                                  : RTI_UNABLE_TO_SAVE;
}

RestoreFailureReason restoreFailureOf(model::RestoreFailure reason)
{
    return reason == model::RestoreFailure::FederateReportedFailure ? FEDERATE_REPORTED_FAILURE_DURING_RESTORE
                                                                     : RTI_UNABLE_TO_RESTORE;
}
}
}

// The model refuses a call with the exception of this interface that has
// the same simple name; a refusal that this interface has no exception for
// (it has no connection services, no InvalidResignAction) becomes
// RTIinternalError with the name in front of the text.
namespace standin
{
namespace model STANDIN_HIDDEN
{
void refuse(std::string const& exception, std::wstring const& text)
{
    if (standin1516::detail::isExceptionName(exception))
        standin1516::detail::throwNamed(exception, text);
    throw rti1516::RTIinternalError(std::wstring(exception.begin(), exception.end()) + L": " + text);
}
}
}
