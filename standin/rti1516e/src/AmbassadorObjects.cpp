// Declaration and object management: publication, subscription, names,
// instances, updates, interactions and update requests.
#include "Ambassador.h"

#include "Time.h"

namespace standin1516e
{
namespace detail
{
using namespace rti1516e;
namespace model = standin::model;

// The class and attributes go to the model as ids, and the update rate designator is passed as
// given.
void Ambassador::subscribeObjectClassAttributes(ObjectClassHandle theClass, AttributeHandleSet const& attributeList,
                                                bool active, std::wstring const& updateRateDesignator)
{
    if (bare())
        return;
    ServiceCall call(*this, "subscribeObjectClassAttributes", Needs::Membership,
                     rendered(theClass, attributeList, active, updateRateDesignator));
    // active is rendered into the call but is not among the arguments the model receives.
    model::subscribeObjectClassAttributes(call, idOf(theClass), idsOf(attributeList), updateRateDesignator);
}

void Ambassador::releaseObjectInstanceName(std::wstring const& theObjectInstanceName)
{
    if (bare())
        return;
    ServiceCall call(*this, "releaseObjectInstanceName", Needs::Membership, rendered(theObjectInstanceName));
    // The name goes to the model unchanged.
    model::releaseObjectInstanceName(call, theObjectInstanceName);
}

void Ambassador::requestAttributeValueUpdate(ObjectClassHandle theClass, AttributeHandleSet const& theAttributes,
                                             VariableLengthData const& theUserSuppliedTag)
{
    if (bare())
        return;
    ServiceCall call(*this, "requestAttributeValueUpdate", Needs::Membership,
                     rendered(theClass, theAttributes, theUserSuppliedTag));
    // The class-level update request goes to the model's requestClassAttributeValueUpdate with ids
    // and tag bytes.
    model::requestClassAttributeValueUpdate(call, idOf(theClass), idsOf(theAttributes), bytesOf(theUserSuppliedTag));
}
}
}
