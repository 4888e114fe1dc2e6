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

void Ambassador::publishObjectClassAttributes(ObjectClassHandle theClass, AttributeHandleSet const& theAttributes)
{
    if (bare())
        return;
    ServiceCall call(*this, "publishObjectClassAttributes", Needs::Membership, rendered(theClass, theAttributes));
    model::publishObjectClassAttributes(call, idOf(theClass), idsOf(theAttributes));
}

void Ambassador::unpublishObjectClass(ObjectClassHandle theClass)
{
    if (bare())
        return;
    ServiceCall call(*this, "unpublishObjectClass", Needs::Membership, rendered(theClass));
    model::unpublishObjectClass(call, idOf(theClass));
}

void Ambassador::unpublishObjectClassAttributes(ObjectClassHandle theClass, AttributeHandleSet const& theAttributes)
{
    if (bare())
        return;
    ServiceCall call(*this, "unpublishObjectClassAttributes", Needs::Membership, rendered(theClass, theAttributes));
    model::unpublishObjectClassAttributes(call, idOf(theClass), idsOf(theAttributes));
}

void Ambassador::publishInteractionClass(InteractionClassHandle theInteraction)
{
    if (bare())
        return;
    ServiceCall call(*this, "publishInteractionClass", Needs::Membership, rendered(theInteraction));
    model::publishInteractionClass(call, idOf(theInteraction));
}

void Ambassador::unpublishInteractionClass(InteractionClassHandle theInteraction)
{
    if (bare())
        return;
    ServiceCall call(*this, "unpublishInteractionClass", Needs::Membership, rendered(theInteraction));
    model::unpublishInteractionClass(call, idOf(theInteraction));
}

void Ambassador::subscribeObjectClassAttributes(ObjectClassHandle theClass, AttributeHandleSet const& theAttributes,
                                                bool active)
{
    if (bare())
        return;
    ServiceCall call(*this, "subscribeObjectClassAttributes", Needs::Membership,
                     rendered(theClass, theAttributes, active));
    model::subscribeObjectClassAttributes(call, idOf(theClass), idsOf(theAttributes), L"");
}

void Ambassador::unsubscribeObjectClass(ObjectClassHandle theClass)
{
    if (bare())
        return;
    ServiceCall call(*this, "unsubscribeObjectClass", Needs::Membership, rendered(theClass));
    model::unsubscribeObjectClass(call, idOf(theClass));
}

void Ambassador::unsubscribeObjectClassAttributes(ObjectClassHandle theClass, AttributeHandleSet const& theAttributes)
{
    if (bare())
        return;
    ServiceCall call(*this, "unsubscribeObjectClassAttributes", Needs::Membership, rendered(theClass, theAttributes));
    model::unsubscribeObjectClassAttributes(call, idOf(theClass), idsOf(theAttributes));
}

void Ambassador::subscribeInteractionClass(InteractionClassHandle theInteraction, bool active)
{
    if (bare())
        return;
    ServiceCall call(*this, "subscribeInteractionClass", Needs::Membership, rendered(theInteraction, active));
    model::subscribeInteractionClass(call, idOf(theInteraction));
}

void Ambassador::unsubscribeInteractionClass(InteractionClassHandle theInteraction)
{
    if (bare())
        return;
    ServiceCall call(*this, "unsubscribeInteractionClass", Needs::Membership, rendered(theInteraction));
    model::unsubscribeInteractionClass(call, idOf(theInteraction));
}

void Ambassador::reserveObjectInstanceName(std::wstring const& theObjectInstanceName)
{
    if (bare())
        return;
    ServiceCall call(*this, "reserveObjectInstanceName", Needs::Membership, rendered(theObjectInstanceName));
    model::reserveObjectInstanceName(call, theObjectInstanceName);
}

ObjectInstanceHandle Ambassador::registerObjectInstance(ObjectClassHandle theClass)
{
    if (bare())
        return handleOf<ObjectInstanceHandle>(1);
    ServiceCall call(*this, "registerObjectInstance", Needs::Membership, rendered(theClass));
    return handleOf<ObjectInstanceHandle>(model::registerObjectInstance(call, idOf(theClass)));
}

ObjectInstanceHandle Ambassador::registerObjectInstance(ObjectClassHandle theClass,
                                                        std::wstring const& theObjectInstanceName)
{
    if (bare())
        return handleOf<ObjectInstanceHandle>(1);
    ServiceCall call(*this, "registerObjectInstance", Needs::Membership, rendered(theClass, theObjectInstanceName));
    return handleOf<ObjectInstanceHandle>(model::registerObjectInstance(call, idOf(theClass), theObjectInstanceName));
}

void Ambassador::updateAttributeValues(ObjectInstanceHandle theObject, AttributeHandleValueMap const& theAttributeValues,
                                       VariableLengthData const& theUserSuppliedTag)
{
    if (bare())
        return;
    ServiceCall call(*this, "updateAttributeValues", Needs::Membership,
                     rendered(theObject, theAttributeValues, theUserSuppliedTag));
    model::updateAttributeValues(call, idOf(theObject), valuesOf(theAttributeValues), bytesOf(theUserSuppliedTag));
}

MessageRetractionHandle Ambassador::updateAttributeValues(ObjectInstanceHandle theObject,
                                                          AttributeHandleValueMap const& theAttributeValues,
                                                          VariableLengthData const& theUserSuppliedTag,
                                                          LogicalTime const& theTime)
{
    if (bare())
        return handleOf<MessageRetractionHandle>(1);
    ServiceCall call(*this, "updateAttributeValues", Needs::Membership,
                     rendered(theObject, theAttributeValues, theUserSuppliedTag, theTime));
    return handleOf<MessageRetractionHandle>(model::updateAttributeValues(
        call, idOf(theObject), valuesOf(theAttributeValues), bytesOf(theUserSuppliedTag), timeValue(theTime)));
}

void Ambassador::sendInteraction(InteractionClassHandle theInteraction,
                                 ParameterHandleValueMap const& theParameterValues,
                                 VariableLengthData const& theUserSuppliedTag)
{
    if (bare())
        return;
    ServiceCall call(*this, "sendInteraction", Needs::Membership,
                     rendered(theInteraction, theParameterValues, theUserSuppliedTag));
    model::sendInteraction(call, idOf(theInteraction), valuesOf(theParameterValues), bytesOf(theUserSuppliedTag));
}

MessageRetractionHandle Ambassador::sendInteraction(InteractionClassHandle theInteraction,
                                                    ParameterHandleValueMap const& theParameterValues,
                                                    VariableLengthData const& theUserSuppliedTag,
                                                    LogicalTime const& theTime)
{
    if (bare())
        return handleOf<MessageRetractionHandle>(1);
    ServiceCall call(*this, "sendInteraction", Needs::Membership,
                     rendered(theInteraction, theParameterValues, theUserSuppliedTag, theTime));
    return handleOf<MessageRetractionHandle>(model::sendInteraction(
        call, idOf(theInteraction), valuesOf(theParameterValues), bytesOf(theUserSuppliedTag), timeValue(theTime)));
}

void Ambassador::deleteObjectInstance(ObjectInstanceHandle theObject, VariableLengthData const& theUserSuppliedTag)
{
    if (bare())
        return;
    ServiceCall call(*this, "deleteObjectInstance", Needs::Membership, rendered(theObject, theUserSuppliedTag));
    model::deleteObjectInstance(call, idOf(theObject), bytesOf(theUserSuppliedTag));
}

MessageRetractionHandle Ambassador::deleteObjectInstance(ObjectInstanceHandle theObject,
                                                         VariableLengthData const& theUserSuppliedTag,
                                                         LogicalTime const& theTime)
{
    if (bare())
        return handleOf<MessageRetractionHandle>(1);
    ServiceCall call(*this, "deleteObjectInstance", Needs::Membership,
                     rendered(theObject, theUserSuppliedTag, theTime));
    return handleOf<MessageRetractionHandle>(
        model::deleteObjectInstance(call, idOf(theObject), bytesOf(theUserSuppliedTag), timeValue(theTime)));
}

void Ambassador::localDeleteObjectInstance(ObjectInstanceHandle theObject)
{
    if (bare())
        return;
    ServiceCall call(*this, "localDeleteObjectInstance", Needs::Membership, rendered(theObject));
    model::localDeleteObjectInstance(call, idOf(theObject));
}

void Ambassador::requestAttributeValueUpdate(ObjectInstanceHandle theObject, AttributeHandleSet const& theAttributes,
                                             VariableLengthData const& theUserSuppliedTag)
{
    if (bare())
        return;
    ServiceCall call(*this, "requestAttributeValueUpdate", Needs::Membership,
                     rendered(theObject, theAttributes, theUserSuppliedTag));
    model::requestInstanceAttributeValueUpdate(call, idOf(theObject), idsOf(theAttributes),
                                               bytesOf(theUserSuppliedTag));
}
}
}
