// Ownership management.
#include "Ambassador.h"

namespace standin1516e
{
namespace detail
{
using namespace rti1516e;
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

void Ambassador::attributeOwnershipAcquisition(ObjectInstanceHandle theObject,
                                               AttributeHandleSet const& desiredAttributes,
                                               VariableLengthData const& theUserSuppliedTag)
{
    if (bare())
        return;
    ServiceCall call(*this, "attributeOwnershipAcquisition", Needs::Membership,
                     rendered(theObject, desiredAttributes, theUserSuppliedTag));
    model::attributeOwnershipAcquisition(call, idOf(theObject), idsOf(desiredAttributes),
                                         bytesOf(theUserSuppliedTag));
}

void Ambassador::attributeOwnershipAcquisitionIfAvailable(ObjectInstanceHandle theObject,
                                                          AttributeHandleSet const& desiredAttributes)
{
    if (bare())
        return;
    ServiceCall call(*this, "attributeOwnershipAcquisitionIfAvailable", Needs::Membership,
                     rendered(theObject, desiredAttributes));
    model::attributeOwnershipAcquisitionIfAvailable(call, idOf(theObject), idsOf(desiredAttributes));
}

void Ambassador::attributeOwnershipReleaseDenied(ObjectInstanceHandle theObject, AttributeHandleSet const& theAttributes)
{
    if (bare())
        return;
    ServiceCall call(*this, "attributeOwnershipReleaseDenied", Needs::Membership, rendered(theObject, theAttributes));
    model::attributeOwnershipReleaseDenied(call, idOf(theObject), idsOf(theAttributes));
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

void Ambassador::cancelAttributeOwnershipAcquisition(ObjectInstanceHandle theObject,
                                                     AttributeHandleSet const& theAttributes)
{
    if (bare())
        return;
    ServiceCall call(*this, "cancelAttributeOwnershipAcquisition", Needs::Membership,
                     rendered(theObject, theAttributes));
    model::cancelAttributeOwnershipAcquisition(call, idOf(theObject), idsOf(theAttributes));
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
