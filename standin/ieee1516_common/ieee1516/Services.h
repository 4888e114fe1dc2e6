// The services that the two IEEE 1516 interfaces share to the letter, as a
// base of each stand-in's RTI ambassador: declaration and object management,
// ownership, and the name and handle lookups. Each checks the bare mode,
// converts the interface's types to the model's terms, runs the model's
// service in a ServiceCall, and converts the answer back. The interface comes
// in as the traits type G (see each stand-in's Generation.h); what only one
// interface has, or has in another form, stays in that stand-in's Ambassador.
#pragma once

#include <model/Services.h>

#include <string>
#include <utility>
#include <vector>

namespace standin
{
namespace ieee1516 STANDIN_HIDDEN
{
template <class G>
class Services : public G::RTIambassador, public model::Client
{
public:
    using model::Client::Client;

    using ObjectClassHandle = typename G::ObjectClassHandle;
    using InteractionClassHandle = typename G::InteractionClassHandle;
    using ObjectInstanceHandle = typename G::ObjectInstanceHandle;
    using AttributeHandle = typename G::AttributeHandle;
    using ParameterHandle = typename G::ParameterHandle;
    using MessageRetractionHandle = typename G::MessageRetractionHandle;
    using AttributeHandleSet = typename G::AttributeHandleSet;
    using AttributeHandleValueMap = typename G::AttributeHandleValueMap;
    using ParameterHandleValueMap = typename G::ParameterHandleValueMap;
    using VariableLengthData = typename G::VariableLengthData;
    using LogicalTime = typename G::LogicalTime;

    // Declaration management
    void publishObjectClassAttributes(ObjectClassHandle theClass, AttributeHandleSet const& theAttributes) override
    {
        if (model::bare())
            return;
        Call call(*this, "publishObjectClassAttributes", G::rendered(theClass, theAttributes));
        model::publishObjectClassAttributes(call, G::idOf(theClass), G::idsOf(theAttributes));
    }

    void unpublishObjectClass(ObjectClassHandle theClass) override
    {
        if (model::bare())
            return;
        Call call(*this, "unpublishObjectClass", G::rendered(theClass));
        model::unpublishObjectClass(call, G::idOf(theClass));
    }

    void unpublishObjectClassAttributes(ObjectClassHandle theClass, AttributeHandleSet const& theAttributes) override
    {
        if (model::bare())
            return;
        Call call(*this, "unpublishObjectClassAttributes", G::rendered(theClass, theAttributes));
        model::unpublishObjectClassAttributes(call, G::idOf(theClass), G::idsOf(theAttributes));
    }

    void publishInteractionClass(InteractionClassHandle theInteraction) override
    {
        if (model::bare())
            return;
        Call call(*this, "publishInteractionClass", G::rendered(theInteraction));
        model::publishInteractionClass(call, G::idOf(theInteraction));
    }

    void unpublishInteractionClass(InteractionClassHandle theInteraction) override
    {
        if (model::bare())
            return;
        Call call(*this, "unpublishInteractionClass", G::rendered(theInteraction));
        model::unpublishInteractionClass(call, G::idOf(theInteraction));
    }

    void unsubscribeObjectClass(ObjectClassHandle theClass) override
    {
        if (model::bare())
            return;
        Call call(*this, "unsubscribeObjectClass", G::rendered(theClass));
        model::unsubscribeObjectClass(call, G::idOf(theClass));
    }

    void unsubscribeObjectClassAttributes(ObjectClassHandle theClass, AttributeHandleSet const& theAttributes) override
    {
        if (model::bare())
            return;
        Call call(*this, "unsubscribeObjectClassAttributes", G::rendered(theClass, theAttributes));
        model::unsubscribeObjectClassAttributes(call, G::idOf(theClass), G::idsOf(theAttributes));
    }

    void subscribeInteractionClass(InteractionClassHandle theInteraction, bool active) override
    {
        if (model::bare())
            return;
        Call call(*this, "subscribeInteractionClass", G::rendered(theInteraction, active));
        model::subscribeInteractionClass(call, G::idOf(theInteraction));
    }

    void unsubscribeInteractionClass(InteractionClassHandle theInteraction) override
    {
        if (model::bare())
            return;
        Call call(*this, "unsubscribeInteractionClass", G::rendered(theInteraction));
        model::unsubscribeInteractionClass(call, G::idOf(theInteraction));
    }

    // Object management
    void reserveObjectInstanceName(std::wstring const& theObjectInstanceName) override
    {
        if (model::bare())
            return;
        Call call(*this, "reserveObjectInstanceName", G::rendered(theObjectInstanceName));
        model::reserveObjectInstanceName(call, theObjectInstanceName);
    }

    ObjectInstanceHandle registerObjectInstance(ObjectClassHandle theClass) override
    {
        if (model::bare())
            return handleOfId<ObjectInstanceHandle>(1);
        Call call(*this, "registerObjectInstance", G::rendered(theClass));
        return handleOfId<ObjectInstanceHandle>(model::registerObjectInstance(call, G::idOf(theClass)));
    }

    ObjectInstanceHandle registerObjectInstance(ObjectClassHandle theClass,
                                                std::wstring const& theObjectInstanceName) override
    {
        if (model::bare())
            return handleOfId<ObjectInstanceHandle>(1);
        Call call(*this, "registerObjectInstance", G::rendered(theClass, theObjectInstanceName));
        return handleOfId<ObjectInstanceHandle>(
            model::registerObjectInstance(call, G::idOf(theClass), theObjectInstanceName));
    }

    void updateAttributeValues(ObjectInstanceHandle theObject, AttributeHandleValueMap const& theAttributeValues,
                               VariableLengthData const& theUserSuppliedTag) override
    {
        if (model::bare())
            return;
        Call call(*this, "updateAttributeValues", G::rendered(theObject, theAttributeValues, theUserSuppliedTag));
        model::updateAttributeValues(call, G::idOf(theObject), G::valuesOf(theAttributeValues),
                                     G::bytesOf(theUserSuppliedTag));
    }

    MessageRetractionHandle updateAttributeValues(ObjectInstanceHandle theObject,
                                                  AttributeHandleValueMap const& theAttributeValues,
                                                  VariableLengthData const& theUserSuppliedTag,
                                                  LogicalTime const& theTime) override
    {
        if (model::bare())
            return handleOfId<MessageRetractionHandle>(1);
        Call call(*this, "updateAttributeValues",
                  G::rendered(theObject, theAttributeValues, theUserSuppliedTag, theTime));
        return handleOfId<MessageRetractionHandle>(
            model::updateAttributeValues(call, G::idOf(theObject), G::valuesOf(theAttributeValues),
                                         G::bytesOf(theUserSuppliedTag), G::timeValue(theTime)));
    }

    void sendInteraction(InteractionClassHandle theInteraction, ParameterHandleValueMap const& theParameterValues,
                         VariableLengthData const& theUserSuppliedTag) override
    {
        if (model::bare())
            return;
        Call call(*this, "sendInteraction", G::rendered(theInteraction, theParameterValues, theUserSuppliedTag));
        model::sendInteraction(call, G::idOf(theInteraction), G::valuesOf(theParameterValues),
                               G::bytesOf(theUserSuppliedTag));
    }

    MessageRetractionHandle sendInteraction(InteractionClassHandle theInteraction,
                                            ParameterHandleValueMap const& theParameterValues,
                                            VariableLengthData const& theUserSuppliedTag,
                                            LogicalTime const& theTime) override
    {
        if (model::bare())
            return handleOfId<MessageRetractionHandle>(1);
        Call call(*this, "sendInteraction",
                  G::rendered(theInteraction, theParameterValues, theUserSuppliedTag, theTime));
        return handleOfId<MessageRetractionHandle>(
            model::sendInteraction(call, G::idOf(theInteraction), G::valuesOf(theParameterValues),
                                   G::bytesOf(theUserSuppliedTag), G::timeValue(theTime)));
    }

    void deleteObjectInstance(ObjectInstanceHandle theObject, VariableLengthData const& theUserSuppliedTag) override
    {
        if (model::bare())
            return;
        Call call(*this, "deleteObjectInstance", G::rendered(theObject, theUserSuppliedTag));
        model::deleteObjectInstance(call, G::idOf(theObject), G::bytesOf(theUserSuppliedTag));
    }

    MessageRetractionHandle deleteObjectInstance(ObjectInstanceHandle theObject,
                                                 VariableLengthData const& theUserSuppliedTag,
                                                 LogicalTime const& theTime) override
    {
        if (model::bare())
            return handleOfId<MessageRetractionHandle>(1);
        Call call(*this, "deleteObjectInstance", G::rendered(theObject, theUserSuppliedTag, theTime));
        return handleOfId<MessageRetractionHandle>(model::deleteObjectInstance(
            call, G::idOf(theObject), G::bytesOf(theUserSuppliedTag), G::timeValue(theTime)));
    }

    void localDeleteObjectInstance(ObjectInstanceHandle theObject) override
    {
        if (model::bare())
            return;
        Call call(*this, "localDeleteObjectInstance", G::rendered(theObject));
        model::localDeleteObjectInstance(call, G::idOf(theObject));
    }

    void requestAttributeValueUpdate(ObjectInstanceHandle theObject, AttributeHandleSet const& theAttributes,
                                     VariableLengthData const& theUserSuppliedTag) override
    {
        if (model::bare())
            return;
        Call call(*this, "requestAttributeValueUpdate", G::rendered(theObject, theAttributes, theUserSuppliedTag));
        model::requestInstanceAttributeValueUpdate(call, G::idOf(theObject), G::idsOf(theAttributes),
                                                   G::bytesOf(theUserSuppliedTag));
    }

    // Ownership management
    void unconditionalAttributeOwnershipDivestiture(ObjectInstanceHandle theObject,
                                                    AttributeHandleSet const& theAttributes) override
    {
        if (model::bare())
            return;
        Call call(*this, "unconditionalAttributeOwnershipDivestiture", G::rendered(theObject, theAttributes));
        model::unconditionalAttributeOwnershipDivestiture(call, G::idOf(theObject), G::idsOf(theAttributes));
    }

    void attributeOwnershipAcquisition(ObjectInstanceHandle theObject, AttributeHandleSet const& theAttributes,
                                       VariableLengthData const& theUserSuppliedTag) override
    {
        if (model::bare())
            return;
        Call call(*this, "attributeOwnershipAcquisition", G::rendered(theObject, theAttributes, theUserSuppliedTag));
        model::attributeOwnershipAcquisition(call, G::idOf(theObject), G::idsOf(theAttributes),
                                             G::bytesOf(theUserSuppliedTag));
    }

    void attributeOwnershipAcquisitionIfAvailable(ObjectInstanceHandle theObject,
                                                  AttributeHandleSet const& theAttributes) override
    {
        if (model::bare())
            return;
        Call call(*this, "attributeOwnershipAcquisitionIfAvailable", G::rendered(theObject, theAttributes));
        model::attributeOwnershipAcquisitionIfAvailable(call, G::idOf(theObject), G::idsOf(theAttributes));
    }

    void attributeOwnershipDivestitureIfWanted(ObjectInstanceHandle theObject, AttributeHandleSet const& theAttributes,
                                               AttributeHandleSet& theDivestedAttributes) override
    {
        if (model::bare())
            return;
        Call call(*this, "attributeOwnershipDivestitureIfWanted",
                  G::rendered(theObject, theAttributes, theDivestedAttributes));
        theDivestedAttributes = G::template handlesOf<AttributeHandle>(
            model::attributeOwnershipDivestitureIfWanted(call, G::idOf(theObject), G::idsOf(theAttributes)));
    }

    void queryAttributeOwnership(ObjectInstanceHandle theObject, AttributeHandle theAttribute) override
    {
        if (model::bare())
            return;
        Call call(*this, "queryAttributeOwnership", G::rendered(theObject, theAttribute));
        model::queryAttributeOwnership(call, G::idOf(theObject), G::idOf(theAttribute));
    }

    bool isAttributeOwnedByFederate(ObjectInstanceHandle theObject, AttributeHandle theAttribute) override
    {
        if (model::bare())
            return true;
        Call call(*this, "isAttributeOwnedByFederate", G::rendered(theObject, theAttribute));
        return model::isAttributeOwnedByFederate(call, G::idOf(theObject), G::idOf(theAttribute));
    }

    // Support services: names and handles
    ObjectClassHandle getObjectClassHandle(std::wstring const& theName) override
    {
        if (model::bare())
            return handleOfId<ObjectClassHandle>(model::bareHandleValue(theName));
        Call call(*this, "getObjectClassHandle", G::rendered(theName));
        return handleOfId<ObjectClassHandle>(model::getObjectClassHandle(call, theName));
    }

    std::wstring getObjectClassName(ObjectClassHandle theClass) override
    {
        if (model::bare())
            return BareName;
        Call call(*this, "getObjectClassName", G::rendered(theClass));
        return model::getObjectClassName(call, G::idOf(theClass));
    }

    AttributeHandle getAttributeHandle(ObjectClassHandle whichClass, std::wstring const& theAttributeName) override
    {
        if (model::bare())
            return handleOfId<AttributeHandle>(model::bareHandleValue(theAttributeName));
        Call call(*this, "getAttributeHandle", G::rendered(whichClass, theAttributeName));
        return handleOfId<AttributeHandle>(model::getAttributeHandle(call, G::idOf(whichClass), theAttributeName));
    }

    std::wstring getAttributeName(ObjectClassHandle whichClass, AttributeHandle theAttribute) override
    {
        if (model::bare())
            return BareName;
        Call call(*this, "getAttributeName", G::rendered(whichClass, theAttribute));
        return model::getAttributeName(call, G::idOf(whichClass), G::idOf(theAttribute));
    }

    InteractionClassHandle getInteractionClassHandle(std::wstring const& theName) override
    {
        if (model::bare())
            return handleOfId<InteractionClassHandle>(model::bareHandleValue(theName));
        Call call(*this, "getInteractionClassHandle", G::rendered(theName));
        return handleOfId<InteractionClassHandle>(model::getInteractionClassHandle(call, theName));
    }

    std::wstring getInteractionClassName(InteractionClassHandle theInteraction) override
    {
        if (model::bare())
            return BareName;
        Call call(*this, "getInteractionClassName", G::rendered(theInteraction));
        return model::getInteractionClassName(call, G::idOf(theInteraction));
    }

    ParameterHandle getParameterHandle(InteractionClassHandle whichClass, std::wstring const& theParameterName) override
    {
        if (model::bare())
            return handleOfId<ParameterHandle>(model::bareHandleValue(theParameterName));
        Call call(*this, "getParameterHandle", G::rendered(whichClass, theParameterName));
        return handleOfId<ParameterHandle>(model::getParameterHandle(call, G::idOf(whichClass), theParameterName));
    }

    std::wstring getParameterName(InteractionClassHandle whichClass, ParameterHandle theParameter) override
    {
        if (model::bare())
            return BareName;
        Call call(*this, "getParameterName", G::rendered(whichClass, theParameter));
        return model::getParameterName(call, G::idOf(whichClass), G::idOf(theParameter));
    }

    std::wstring getObjectInstanceName(ObjectInstanceHandle theObject) override
    {
        if (model::bare())
            return BareName;
        Call call(*this, "getObjectInstanceName", G::rendered(theObject));
        return model::getObjectInstanceName(call, G::idOf(theObject));
    }

    ObjectClassHandle getKnownObjectClassHandle(ObjectInstanceHandle theObject) override
    {
        if (model::bare())
            return handleOfId<ObjectClassHandle>(1);
        Call call(*this, "getKnownObjectClassHandle", G::rendered(theObject));
        return handleOfId<ObjectClassHandle>(model::getKnownObjectClassHandle(call, G::idOf(theObject)));
    }

protected:
    // The name every name lookup answers in the bare mode.
    static constexpr wchar_t const* BareName = L"bare";

private:
    // Each of these services needs the federate's membership.
    struct Call : model::ServiceCall
    {
        Call(Services const& ambassador, char const* service, std::vector<std::wstring> arguments)
            : model::ServiceCall(ambassador, service, model::Needs::Membership, std::move(arguments))
        {
        }
    };

    template <class Handle>
    static Handle handleOfId(model::Id id)
    {
        return G::template handleOf<Handle>(id);
    }
};
}
}
