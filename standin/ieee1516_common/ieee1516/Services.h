// The services that the two IEEE 1516 interfaces share to the letter, as a
// base of each stand-in's RTI ambassador: synchronization, save and restore,
// declaration and object management, ownership, and the name and handle
// lookups. Each checks the bare mode,
// converts the interface's types to the model's terms, runs the model's
// service in a ServiceCall, and converts the answer back. The interface comes
// in as the traits type G (see each stand-in's Generation.h); what only one
// interface has, or has in another form, stays in that stand-in's Ambassador.
#pragma once

#include <ieee1516/Convert.h>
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

    // Federation management: synchronization, save and restore
    void registerFederationSynchronizationPoint(std::wstring const& label,
                                                VariableLengthData const& theUserSuppliedTag) override
    {
        // In the bare mode the void services return before any Call is built, so the model sees
        // nothing and its state is untouched.
        if (model::bare())
            return;
        // The Call is built before any argument is converted, so it holds the arguments exactly as
        // the federate passed them, even if the model's service then refuses the call.
        Call call(*this, "registerFederationSynchronizationPoint", G::rendered(label, theUserSuppliedTag));
        // The tag becomes model::Bytes through bytesOfData, and a tag whose data() is null gives
        // empty Bytes. This overload of the interface takes no set of federates, so the model's
        // last argument is passed as a value-initialized {}.
        model::registerFederationSynchronizationPoint(call, label, bytesOfData(theUserSuppliedTag), {});
    }

    void requestFederationSave(std::wstring const& label) override
    {
        if (model::bare())
            return;
        // The untimed save overload hands the model only the label. The timed overload below is
        // the one that carries a time.
        Call call(*this, "requestFederationSave", G::rendered(label));
        model::requestFederationSave(call, label);
    }

    void requestFederationSave(std::wstring const& label, LogicalTime const& theTime) override
    {
        if (model::bare())
            return;
        Call call(*this, "requestFederationSave", G::rendered(label, theTime));
        model::requestFederationSave(call, label, G::timeValue(theTime));
    }

    void federateSaveBegun() override
    {
        if (model::bare())
            return;
        Call call(*this, "federateSaveBegun", G::rendered());
        // The three federateSave* reports carry no arguments, so G::rendered() is called with
        // none, giving an empty argument list.
        model::federateSaveBegun(call);
    }

    void federateSaveComplete() override
    {
        if (model::bare())
            return;
        Call call(*this, "federateSaveComplete", G::rendered());
        model::federateSaveComplete(call);
    }

    void federateSaveNotComplete() override
    {
        if (model::bare())
            return;
        Call call(*this, "federateSaveNotComplete", G::rendered());
        model::federateSaveNotComplete(call);
    }

    void requestFederationRestore(std::wstring const& label) override
    {
        if (model::bare())
            return;
        Call call(*this, "requestFederationRestore", G::rendered(label));
        // Restore has no timed overload here. The label goes to the model as received.
        model::requestFederationRestore(call, label);
    }

    void federateRestoreComplete() override
    {
        if (model::bare())
            return;
        Call call(*this, "federateRestoreComplete", G::rendered());
        model::federateRestoreComplete(call);
    }

    void federateRestoreNotComplete() override
    {
        if (model::bare())
            return;
        Call call(*this, "federateRestoreNotComplete", G::rendered());
        model::federateRestoreNotComplete(call);
    }

    // Declaration management
    void publishObjectClassAttributes(ObjectClassHandle theClass, AttributeHandleSet const& theAttributes) override
    {
        if (model::bare())
            return;
        Call call(*this, "publishObjectClassAttributes", G::rendered(theClass, theAttributes));
        // idOf drops the unencodable bit and idsOf collects the results into a set. For example,
        // attribute handles 5 and 5-with-the-unencodable-bit are distinct members of
        // theAttributes, but both become id 5, so the model receives a single 5. An invalid handle
        // reaches the model as -1.
        model::publishObjectClassAttributes(call, idOf(theClass), idsOf(theAttributes));
    }

    void unpublishObjectClass(ObjectClassHandle theClass) override
    {
        if (model::bare())
            return;
        Call call(*this, "unpublishObjectClass", G::rendered(theClass));
        // Unpublishing the whole class passes only the class id, unlike the attribute form below,
        // which also passes the converted attribute set.
        model::unpublishObjectClass(call, idOf(theClass));
    }

    void unpublishObjectClassAttributes(ObjectClassHandle theClass, AttributeHandleSet const& theAttributes) override
    {
        if (model::bare())
            return;
        Call call(*this, "unpublishObjectClassAttributes", G::rendered(theClass, theAttributes));
        model::unpublishObjectClassAttributes(call, idOf(theClass), idsOf(theAttributes));
    }

    void publishInteractionClass(InteractionClassHandle theInteraction) override
    {
        if (model::bare())
            return;
        Call call(*this, "publishInteractionClass", G::rendered(theInteraction));
        model::publishInteractionClass(call, idOf(theInteraction));
    }

    void unpublishInteractionClass(InteractionClassHandle theInteraction) override
    {
        if (model::bare())
            return;
        Call call(*this, "unpublishInteractionClass", G::rendered(theInteraction));
        model::unpublishInteractionClass(call, idOf(theInteraction));
    }

    void unsubscribeObjectClass(ObjectClassHandle theClass) override
    {
        if (model::bare())
            return;
        Call call(*this, "unsubscribeObjectClass", G::rendered(theClass));
        model::unsubscribeObjectClass(call, idOf(theClass));
    }

    void unsubscribeObjectClassAttributes(ObjectClassHandle theClass, AttributeHandleSet const& theAttributes) override
    {
        if (model::bare())
            return;
        Call call(*this, "unsubscribeObjectClassAttributes", G::rendered(theClass, theAttributes));
        // Unsubscribing converts the attribute set through idsOf in the same way as publishing, so
        // handles that differ only by the unencodable bit collapse into one id here too.
        model::unsubscribeObjectClassAttributes(call, idOf(theClass), idsOf(theAttributes));
    }

    void subscribeInteractionClass(InteractionClassHandle theInteraction, bool active) override
    {
        if (model::bare())
            return;
        // The active flag is rendered into the call's arguments.
        Call call(*this, "subscribeInteractionClass", G::rendered(theInteraction, active));
        // The model's subscribe service receives only the class id. active does not reach it.
        model::subscribeInteractionClass(call, idOf(theInteraction));
    }

    void unsubscribeInteractionClass(InteractionClassHandle theInteraction) override
    {
        if (model::bare())
            return;
        Call call(*this, "unsubscribeInteractionClass", G::rendered(theInteraction));
        model::unsubscribeInteractionClass(call, idOf(theInteraction));
    }

    // Object management
    void reserveObjectInstanceName(std::wstring const& theObjectInstanceName) override
    {
        if (model::bare())
            return;
        Call call(*this, "reserveObjectInstanceName", G::rendered(theObjectInstanceName));
        // The name is passed through as given, with no conversion.
        model::reserveObjectInstanceName(call, theObjectInstanceName);
    }

    ObjectInstanceHandle registerObjectInstance(ObjectClassHandle theClass) override
    {
        // The bare mode registers nothing and answers with the handle of value 1 for every call.
        // The bare branches of the timed services and getKnownObjectClassHandle answer with value
        // 1 in the same way.
        if (model::bare())
            return handleOf<ObjectInstanceHandle>(1);
        Call call(*this, "registerObjectInstance", G::rendered(theClass));
        // The model's number goes back through handleOf. A negative number would give an invalid
        // handle, and a number carrying the unencodable bit keeps it in the handle.
        return handleOf<ObjectInstanceHandle>(model::registerObjectInstance(call, idOf(theClass)));
    }

    ObjectInstanceHandle registerObjectInstance(ObjectClassHandle theClass,
                                                std::wstring const& theObjectInstanceName) override
    {
        if (model::bare())
            return handleOf<ObjectInstanceHandle>(1);
        Call call(*this, "registerObjectInstance", G::rendered(theClass, theObjectInstanceName));
        return handleOf<ObjectInstanceHandle>(
            model::registerObjectInstance(call, idOf(theClass), theObjectInstanceName));
    }

    void updateAttributeValues(ObjectInstanceHandle theObject, AttributeHandleValueMap const& theAttributeValues,
                               VariableLengthData const& theUserSuppliedTag) override
    {
        if (model::bare())
            return;
        Call call(*this, "updateAttributeValues", G::rendered(theObject, theAttributeValues, theUserSuppliedTag));
        // valuesOf keys each value by its plain id, and each value's bytes are copied into
        // model::Bytes. If two handles in the map differ only by the unencodable bit, both map to
        // the same id. The entry visited later in map order then overwrites the earlier one.
        model::updateAttributeValues(call, idOf(theObject), valuesOf(theAttributeValues),
                                     bytesOfData(theUserSuppliedTag));
    }

    MessageRetractionHandle updateAttributeValues(ObjectInstanceHandle theObject,
                                                  AttributeHandleValueMap const& theAttributeValues,
                                                  VariableLengthData const& theUserSuppliedTag,
                                                  LogicalTime const& theTime) override
    {
        if (model::bare())
            return handleOf<MessageRetractionHandle>(1);
        Call call(*this, "updateAttributeValues",
                  G::rendered(theObject, theAttributeValues, theUserSuppliedTag, theTime));
        // The number the model answers with becomes the MessageRetractionHandle that the federate
        // can later use to refer to this timed update.
        return handleOf<MessageRetractionHandle>(
            model::updateAttributeValues(call, idOf(theObject), valuesOf(theAttributeValues),
                                         bytesOfData(theUserSuppliedTag), G::timeValue(theTime)));
    }

    void sendInteraction(InteractionClassHandle theInteraction, ParameterHandleValueMap const& theParameterValues,
                         VariableLengthData const& theUserSuppliedTag) override
    {
        if (model::bare())
            return;
        Call call(*this, "sendInteraction", G::rendered(theInteraction, theParameterValues, theUserSuppliedTag));
        // Parameter values go through the same valuesOf conversion as attribute values, so the
        // same key collapse applies to parameter handles.
        model::sendInteraction(call, idOf(theInteraction), valuesOf(theParameterValues),
                               bytesOfData(theUserSuppliedTag));
    }

    MessageRetractionHandle sendInteraction(InteractionClassHandle theInteraction,
                                            ParameterHandleValueMap const& theParameterValues,
                                            VariableLengthData const& theUserSuppliedTag,
                                            LogicalTime const& theTime) override
    {
        if (model::bare())
            return handleOf<MessageRetractionHandle>(1);
        Call call(*this, "sendInteraction",
                  G::rendered(theInteraction, theParameterValues, theUserSuppliedTag, theTime));
        // The timed send differs from the untimed one in two ways: it passes
        // G::timeValue(theTime), and it returns the model's number as a retraction handle.
        return handleOf<MessageRetractionHandle>(
            model::sendInteraction(call, idOf(theInteraction), valuesOf(theParameterValues),
                                   bytesOfData(theUserSuppliedTag), G::timeValue(theTime)));
    }

    void deleteObjectInstance(ObjectInstanceHandle theObject, VariableLengthData const& theUserSuppliedTag) override
    {
        if (model::bare())
            return;
        Call call(*this, "deleteObjectInstance", G::rendered(theObject, theUserSuppliedTag));
        model::deleteObjectInstance(call, idOf(theObject), bytesOfData(theUserSuppliedTag));
    }

    MessageRetractionHandle deleteObjectInstance(ObjectInstanceHandle theObject,
                                                 VariableLengthData const& theUserSuppliedTag,
                                                 LogicalTime const& theTime) override
    {
        if (model::bare())
            return handleOf<MessageRetractionHandle>(1);
        Call call(*this, "deleteObjectInstance", G::rendered(theObject, theUserSuppliedTag, theTime));
        // The timed delete, like the other timed services, returns a retraction handle made from
        // the model's answer.
        return handleOf<MessageRetractionHandle>(model::deleteObjectInstance(
            call, idOf(theObject), bytesOfData(theUserSuppliedTag), G::timeValue(theTime)));
    }

    void localDeleteObjectInstance(ObjectInstanceHandle theObject) override
    {
        if (model::bare())
            return;
        Call call(*this, "localDeleteObjectInstance", G::rendered(theObject));
        model::localDeleteObjectInstance(call, idOf(theObject));
    }

    void requestAttributeValueUpdate(ObjectInstanceHandle theObject, AttributeHandleSet const& theAttributes,
                                     VariableLengthData const& theUserSuppliedTag) override
    {
        if (model::bare())
            return;
        Call call(*this, "requestAttributeValueUpdate", G::rendered(theObject, theAttributes, theUserSuppliedTag));
        // The interface's requestAttributeValueUpdate is served by the model's
        // requestInstanceAttributeValueUpdate.
        model::requestInstanceAttributeValueUpdate(call, idOf(theObject), idsOf(theAttributes),
                                                   bytesOfData(theUserSuppliedTag));
    }

    // Ownership management
    void unconditionalAttributeOwnershipDivestiture(ObjectInstanceHandle theObject,
                                                    AttributeHandleSet const& theAttributes) override
    {
        if (model::bare())
            return;
        Call call(*this, "unconditionalAttributeOwnershipDivestiture", G::rendered(theObject, theAttributes));
        model::unconditionalAttributeOwnershipDivestiture(call, idOf(theObject), idsOf(theAttributes));
    }

    void attributeOwnershipAcquisition(ObjectInstanceHandle theObject, AttributeHandleSet const& theAttributes,
                                       VariableLengthData const& theUserSuppliedTag) override
    {
        if (model::bare())
            return;
        Call call(*this, "attributeOwnershipAcquisition", G::rendered(theObject, theAttributes, theUserSuppliedTag));
        model::attributeOwnershipAcquisition(call, idOf(theObject), idsOf(theAttributes),
                                             bytesOfData(theUserSuppliedTag));
    }

    void attributeOwnershipAcquisitionIfAvailable(ObjectInstanceHandle theObject,
                                                  AttributeHandleSet const& theAttributes) override
    {
        if (model::bare())
            return;
        Call call(*this, "attributeOwnershipAcquisitionIfAvailable", G::rendered(theObject, theAttributes));
        model::attributeOwnershipAcquisitionIfAvailable(call, idOf(theObject), idsOf(theAttributes));
    }

    void attributeOwnershipDivestitureIfWanted(ObjectInstanceHandle theObject, AttributeHandleSet const& theAttributes,
                                               AttributeHandleSet& theDivestedAttributes) override
    {
        if (model::bare())
            return;
        // theDivestedAttributes is rendered as it stands on entry, before the model fills it. The
        // record therefore shows what the caller passed in.
        Call call(*this, "attributeOwnershipDivestitureIfWanted",
                  G::rendered(theObject, theAttributes, theDivestedAttributes));
        // The whole set is replaced by the handles of the ids the model answers with. Anything the
        // caller put in it is discarded. In the bare mode it is left as the caller passed it.
        theDivestedAttributes = handlesOf<AttributeHandle>(
            model::attributeOwnershipDivestitureIfWanted(call, idOf(theObject), idsOf(theAttributes)));
    }

    void queryAttributeOwnership(ObjectInstanceHandle theObject, AttributeHandle theAttribute) override
    {
        if (model::bare())
            return;
        Call call(*this, "queryAttributeOwnership", G::rendered(theObject, theAttribute));
        // The query itself returns nothing. Any answer the model gives is not passed back through
        // this method.
        model::queryAttributeOwnership(call, idOf(theObject), idOf(theAttribute));
    }

    bool isAttributeOwnedByFederate(ObjectInstanceHandle theObject, AttributeHandle theAttribute) override
    {
        // The bare mode reports every attribute as owned by the federate.
        if (model::bare())
            return true;
        Call call(*this, "isAttributeOwnedByFederate", G::rendered(theObject, theAttribute));
        return model::isAttributeOwnedByFederate(call, idOf(theObject), idOf(theAttribute));
    }

    // Support services: names and handles
    ObjectClassHandle getObjectClassHandle(std::wstring const& theName) override
    {
        // The bare handle comes from model::bareHandleValue applied to the name, without
        // consulting any model state. The attribute, interaction and parameter lookups below do
        // the same.
        if (model::bare())
            return handleOf<ObjectClassHandle>(model::bareHandleValue(theName));
        Call call(*this, "getObjectClassHandle", G::rendered(theName));
        return handleOf<ObjectClassHandle>(model::getObjectClassHandle(call, theName));
    }

    std::wstring getObjectClassName(ObjectClassHandle theClass) override
    {
        // Every name lookup in the bare mode answers with BareName, whatever handle it is given.
        if (model::bare())
            return BareName;
        Call call(*this, "getObjectClassName", G::rendered(theClass));
        return model::getObjectClassName(call, idOf(theClass));
    }

    AttributeHandle getAttributeHandle(ObjectClassHandle whichClass, std::wstring const& theAttributeName) override
    {
        if (model::bare())
            return handleOf<AttributeHandle>(model::bareHandleValue(theAttributeName));
        Call call(*this, "getAttributeHandle", G::rendered(whichClass, theAttributeName));
        return handleOf<AttributeHandle>(model::getAttributeHandle(call, idOf(whichClass), theAttributeName));
    }

    std::wstring getAttributeName(ObjectClassHandle whichClass, AttributeHandle theAttribute) override
    {
        if (model::bare())
            return BareName;
        Call call(*this, "getAttributeName", G::rendered(whichClass, theAttribute));
        return model::getAttributeName(call, idOf(whichClass), idOf(theAttribute));
    }

    InteractionClassHandle getInteractionClassHandle(std::wstring const& theName) override
    {
        if (model::bare())
            return handleOf<InteractionClassHandle>(model::bareHandleValue(theName));
        Call call(*this, "getInteractionClassHandle", G::rendered(theName));
        return handleOf<InteractionClassHandle>(model::getInteractionClassHandle(call, theName));
    }

    std::wstring getInteractionClassName(InteractionClassHandle theInteraction) override
    {
        if (model::bare())
            return BareName;
        Call call(*this, "getInteractionClassName", G::rendered(theInteraction));
        return model::getInteractionClassName(call, idOf(theInteraction));
    }

    ParameterHandle getParameterHandle(InteractionClassHandle whichClass, std::wstring const& theParameterName) override
    {
        if (model::bare())
            return handleOf<ParameterHandle>(model::bareHandleValue(theParameterName));
        Call call(*this, "getParameterHandle", G::rendered(whichClass, theParameterName));
        return handleOf<ParameterHandle>(model::getParameterHandle(call, idOf(whichClass), theParameterName));
    }

    std::wstring getParameterName(InteractionClassHandle whichClass, ParameterHandle theParameter) override
    {
        if (model::bare())
            return BareName;
        Call call(*this, "getParameterName", G::rendered(whichClass, theParameter));
        return model::getParameterName(call, idOf(whichClass), idOf(theParameter));
    }

    std::wstring getObjectInstanceName(ObjectInstanceHandle theObject) override
    {
        if (model::bare())
            return BareName;
        Call call(*this, "getObjectInstanceName", G::rendered(theObject));
        return model::getObjectInstanceName(call, idOf(theObject));
    }

    ObjectClassHandle getKnownObjectClassHandle(ObjectInstanceHandle theObject) override
    {
        if (model::bare())
            return handleOf<ObjectClassHandle>(1);
        Call call(*this, "getKnownObjectClassHandle", G::rendered(theObject));
        // The model's answer is a class id, which handleOf turns into the interface's
        // ObjectClassHandle.
        return handleOf<ObjectClassHandle>(model::getKnownObjectClassHandle(call, idOf(theObject)));
    }

protected:
    // The name every name lookup answers in the bare mode.
    static constexpr wchar_t const* BareName = L"bare";

private:
    // Each of these services needs the federate's membership.
    struct Call : model::ServiceCall
    {
        // Each Call made here passes model::Needs::Membership to model::ServiceCall. The rendered
        // arguments are moved into the base rather than copied.
        Call(Services const& ambassador, char const* service, std::vector<std::wstring> arguments)
            : model::ServiceCall(ambassador, service, model::Needs::Membership, std::move(arguments))
        {
        }
    };
};
}
}
