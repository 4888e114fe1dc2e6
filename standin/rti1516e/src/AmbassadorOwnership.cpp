// Ownership management.
#include "Ambassador.h"

namespace standin1516e
{
namespace detail
{
using namespace rti1516e;
namespace model = standin::model;

// The instance and attributes are converted to model ids before the model hears the denial.
void Ambassador::attributeOwnershipReleaseDenied(ObjectInstanceHandle theObject, AttributeHandleSet const& theAttributes)
{
    if (bare())
        return;
    ServiceCall call(*this, "attributeOwnershipReleaseDenied", Needs::Membership, rendered(theObject, theAttributes));
    model::attributeOwnershipReleaseDenied(call, idOf(theObject), idsOf(theAttributes));
}

void Ambassador::cancelAttributeOwnershipAcquisition(ObjectInstanceHandle theObject,
                                                     AttributeHandleSet const& theAttributes)
{
    if (bare())
        return;
    // Needs membership, like the other ownership services.
    ServiceCall call(*this, "cancelAttributeOwnershipAcquisition", Needs::Membership,
                     rendered(theObject, theAttributes));
    // The model receives the cancellation with the same id conversions as a release denial.
    model::cancelAttributeOwnershipAcquisition(call, idOf(theObject), idsOf(theAttributes));
}

}
}
