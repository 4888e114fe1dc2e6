// Declaration and object management: publication, subscription, names,
// instances, updates, interactions and update requests.
#include "Ambassador.h"

#include "Time.h"

namespace standin1516
{
namespace detail
{
using namespace rti1516;
namespace model = standin::model;

void Ambassador::subscribeObjectClassAttributes(ObjectClassHandle theClass, AttributeHandleSet const& theAttributes,
                                                bool active)
{
    if (bare())
        return;
    ServiceCall call(*this, "subscribeObjectClassAttributes", Needs::Membership,
                     rendered(theClass, theAttributes, active));
    model::subscribeObjectClassAttributes(call, idOf(theClass), idsOf(theAttributes), L"");
}

}
}
