// Ownership management.
#include "Ambassador.h"

namespace standin1516
{
namespace detail
{
using namespace rti1516;
namespace model = standin::model;

void Ambassador::unconditionalAttributeOwnershipDivestiture(ObjectInstanceHandle theObject,
                                                            AttributeHandleSet const& theAttributes)
{
    if (bare())
        return;
    ServiceCall call(*this, "unconditionalAttributeOwnershipDivestiture", Needs::Membership,
                     rendered(theObject, theAttributes));
    model::unconditionalAttributeOwnershipDivestiture(call, idOf(theObject), idsOf(theAttributes));
}

void Ambassador::attributeOwnershipAcquisition(ObjectInstanceHandle theObject, AttributeHandleSet const& theAttributes,
                                               VariableLengthData const& theUserSuppliedTag)
{
    if (bare())
        return;
    ServiceCall call(*this, "attributeOwnershipAcquisition", Needs::Membership,
                     rendered(theObject, theAttributes, theUserSuppliedTag));
    model::attributeOwnershipAcquisition(call, idOf(theObject), idsOf(theAttributes), bytesOf(theUserSuppliedTag));
}

void Ambassador::attributeOwnershipAcquisitionIfAvailable(ObjectInstanceHandle theObject,
                                                          AttributeHandleSet const& theAttributes)
{
    if (bare())
        return;
    ServiceCall call(*this, "attributeOwnershipAcquisitionIfAvailable", Needs::Membership,
                     rendered(theObject, theAttributes));
    model::attributeOwnershipAcquisitionIfAvailable(call, idOf(theObject), idsOf(theAttributes));
}

void Ambassador::attributeOwnershipDivestitureIfWanted(ObjectInstanceHandle theObject,
                                                       AttributeHandleSet const& theAttributes,
                                                       AttributeHandleSet& theDivestedAttributes)
{
    if (bare())
        return;
    ServiceCall call(*this, "attributeOwnershipDivestitureIfWanted", Needs::Membership,
                     rendered(theObject, theAttributes, theDivestedAttributes));
    theDivestedAttributes = handlesOf<AttributeHandle>(
        model::attributeOwnershipDivestitureIfWanted(call, idOf(theObject), idsOf(theAttributes)));
}

void Ambassador::queryAttributeOwnership(ObjectInstanceHandle theObject, AttributeHandle theAttribute)
{
    if (bare())
        return;
    ServiceCall call(*this, "queryAttributeOwnership", Needs::Membership, rendered(theObject, theAttribute));
    model::queryAttributeOwnership(call, idOf(theObject), idOf(theAttribute));
}

bool Ambassador::isAttributeOwnedByFederate(ObjectInstanceHandle theObject, AttributeHandle theAttribute)
{
    if (bare())
        return true;
    ServiceCall call(*this, "isAttributeOwnedByFederate", Needs::Membership, rendered(theObject, theAttribute));
    return model::isAttributeOwnedByFederate(call, idOf(theObject), idOf(theAttribute));
}
}
}
