// RTI::RTIambassador: each service logs its call, converts its arguments to
// the model's terms, runs the model's service in a ServiceCall and converts
// the answer back. In bare mode each returns at once with a fixed answer.
#include "Layer.h"

#include <standin13/Control.h>

namespace model = standin::model;
using model::Needs;
using model::ServiceCall;
using model::bare;
using namespace standin13::layer;

namespace
{
// Forwards the HLA 1.3 RTIambassador services to the shared model. Outside bare mode a service
// builds a ServiceCall from its name, the membership it needs and its rendered arguments. It then
// converts handles, texts, tags and times to model ids and values, calls the matching model
// service, and converts the answer back with handleOf, narrow or newSet. The helpers in the
// anonymous namespace cover what differs between the interfaces: class-name roots, retraction
// handles, attribute sets handed to the caller, and callback delivery on tick. Joining attaches a
// Callbacks wrapper around the federate ambassador, which tick then delivers to. Before any join,
// tick answers from the scripted evoke answers. Join and tick still build a ServiceCall in bare
// mode.
const char* const BareName = "bare";

// An HLA 1.3 FED file's roots are ObjectRoot and InteractionRoot; the model
// names them as the IEEE 1516 interfaces do. A name given under the HLA 1.3
// root is looked up under the model's (a name under the model's, or without
// the root, is looked up as it is); a class name comes back under the HLA 1.3
// root, "ObjectRoot.Car".
struct Root
{
    // The root's name as FED files and callers of this interface write it; model is the name the
    // model uses for the same root.
    const wchar_t* hla13;
    const wchar_t* model;
};
const Root ObjectRoot{L"ObjectRoot", L"HLAobjectRoot"};
const Root InteractionRoot{L"InteractionRoot", L"HLAinteractionRoot"};

// `name` with the root `from` (the whole name or its first part) replaced by `to`.
std::wstring rerooted(std::wstring name, const wchar_t* from, const wchar_t* to)
{
    // Only a whole leading segment is replaced. With from "ObjectRoot", "ObjectRoot.Car" becomes
    // "HLAobjectRoot.Car" and "ObjectRoot" alone becomes "HLAobjectRoot". "ObjectRootX.Car" (the
    // next character is not a dot) and "Car" come back unchanged.
    const std::wstring root(from);
    if (name.compare(0, root.size(), root) == 0 && (name.size() == root.size() || name[root.size()] == L'.'))
        name.replace(0, root.size(), to);
    return name;
}

// The caller's C string is widened by textOf, then rerooted from the HLA 1.3 root to the model's.
// Only the class-handle lookups use it; attribute and parameter names reach the model without
// rerooting.
std::wstring modelName(const char* name, const Root& root)
{
    return rerooted(textOf(name), root.hla13, root.model);
}

// The reverse of modelName, narrowed for the caller: a model answer "HLAinteractionRoot.Fire"
// comes back as "InteractionRoot.Fire".
std::string hla13Name(const std::wstring& name, const Root& root)
{
    return narrow(rerooted(name, root.model, root.hla13));
}

// Builds the handle a timed service returns. A negative serial from the model gives serial number
// 0, and the sending federate is always the calling federate's handle.
RTI::EventRetractionHandle retraction(Id serial, const ServiceCall& call)
{
    RTI::EventRetractionHandle handle;
    handle.theSerialNumber = serial >= 0 ? handleOf(serial) : 0;
    handle.sendingFederate = handleOf(call.federate->handle);
    return handle;
}

// Fixed handle for bare mode, with serial number and sending federate both 1.
RTI::EventRetractionHandle bareRetraction()
{
    RTI::EventRetractionHandle handle;
    handle.theSerialNumber = 1;
    handle.sendingFederate = 1;
    return handle;
}

// The unique_ptr frees the set if an add throws; release then hands it to the caller, who owns it.
// The count of ids is given as the set's size when it is created.
RTI::AttributeHandleSet* newSet(const IdSet& attributes)
{
    std::unique_ptr<RTI::AttributeHandleSet> set(
        standin13::detail::newAttributeHandleSet(static_cast<RTI::ULong>(attributes.size())));
    for (Id attribute : attributes)
        set->add(handleOf(attribute));
    return set.release();
}

// Delivers the queued callbacks; before any join there is no federate
// ambassador to deliver to, and the answer is the scripted one or RTI_FALSE.
RTI::Boolean deliver(ServiceCall& call)
{
    if (!call.record->listener)
    {
        bool answer = false;
        // Scripted answers are consumed one per tick, front first, and only outside bare mode.
        // With the queue {true, false}, the first two ticks before a join return RTI_TRUE then
        // RTI_FALSE, and every later one RTI_FALSE.
        if (!bare() && !call.s.evokeAnswers.empty())
        {
            answer = call.s.evokeAnswers.front();
            call.s.evokeAnswers.pop_front();
        }
        return answer ? RTI::RTI_TRUE : RTI::RTI_FALSE;
    }
    // Once a listener is attached, the model delivers the queued callbacks through it, and its
    // result becomes an RTI::Boolean.
    return model::evokeCallbacks(call) ? RTI::RTI_TRUE : RTI::RTI_FALSE;
}
}

// Construction: logged as "RTIambassador" (ambassador -1) before anything
// is made, so that a scripted exception leaves nothing behind.
RTI::RTIambassador::RTIambassador() : privateRefs(nullptr)
{
    if (!bare())
        model::recordUnlocked(-1, "RTIambassador", {});
    try
    {
        // A bad_alloc from building the private state becomes MemoryExhausted; any other exception
        // leaves the constructor as it was thrown.
        privateRefs = new RTIambPrivateRefs(*this);
    }
    catch (const std::bad_alloc&)
    {
        throw MemoryExhausted("out of memory");
    }
}

RTI::RTIambassador::~RTIambassador()
{
    delete privateRefs;
}

// Federation management

void RTI::RTIambassador::createFederationExecution(const char* executionName, const char* FED)
{
    if (bare())
        return;
    // Needs::Nothing: creation is not tied to a joined federate. The FED text is passed as the
    // single module in HLA 1.3 form, and the three empty texts go to the model as they stand.
    ServiceCall call(*privateRefs, "createFederationExecution", Needs::Nothing, rendered(executionName, FED));
    model::createFederationExecution(call, textOf(executionName), {textOf(FED)}, L"", L"", L"",
                                     model::ModuleForm::Hla13);
}

void RTI::RTIambassador::destroyFederationExecution(const char* executionName)
{
    if (bare())
        return;
    ServiceCall call(*privateRefs, "destroyFederationExecution", Needs::Nothing, rendered(executionName));
    model::destroyFederationExecution(call, textOf(executionName));
}

// The federate ambassador becomes the one the callbacks go to once the join
// succeeds; a refused join leaves the earlier one in place, and the RTI holds
// the refused one until the next join is tried (model::joinTried).
RTI::FederateHandle RTI::RTIambassador::joinFederationExecution(
    const char* yourName, const char* executionName, RTIambassador::FederateAmbassadorPtr federateAmbassadorReference)
{
    if (bare())
    {
        // Even in bare mode the federate ambassador is attached, so later ticks deliver callbacks
        // to it. The handle returned is always 1.
        ServiceCall call(*privateRefs, "joinFederationExecution", Needs::Nothing, {});
        if (federateAmbassadorReference != nullptr)
            model::attach(call, std::make_shared<Callbacks>(*federateAmbassadorReference));
        return 1;
    }
    // The wrapper is made before the join is tried, so that a refused join can hand it to
    // model::joinRefused.
    std::shared_ptr<Callbacks> listener;
    if (federateAmbassadorReference != nullptr)
        listener = std::make_shared<Callbacks>(*federateAmbassadorReference);
    // Called before the ServiceCall is built, so it runs even when building the call throws.
    model::joinTried(*privateRefs);
    try
    {
        ServiceCall call(*privateRefs, "joinFederationExecution", Needs::Nothing,
                         rendered(yourName, executionName, federateAmbassadorReference));
        // The null check comes after the ServiceCall is built, so the refused join is still
        // logged. With no listener, the handler below skips joinRefused.
        if (federateAmbassadorReference == nullptr)
            throw RTIinternalError("no federate ambassador");
        Id federate = model::joinFederationExecution(call, textOf(yourName), L"", textOf(executionName));
        // Attached only after the model accepts the join, so a refusal never replaces the
        // ambassador that callbacks currently go to.
        model::attach(call, listener);
        return handleOf(answered("joinFederationExecution", federate));
    }
    catch (...)
    {
        // Every exception is rethrown unchanged after the refused wrapper is handed over.
        if (listener)
            model::joinRefused(*privateRefs, listener);
        throw;
    }
}

void RTI::RTIambassador::resignFederationExecution(ResignAction theAction)
{
    if (bare())
        return;
    // Every service from here on except tick is built with Needs::Membership, whereas create,
    // destroy and join use Needs::Nothing.
    ServiceCall call(*privateRefs, "resignFederationExecution", Needs::Membership, rendered(theAction));
    model::resignFederationExecution(call, resignActionOf(theAction));
}

void RTI::RTIambassador::registerFederationSynchronizationPoint(const char* label, const char* theTag)
{
    if (bare())
        return;
    ServiceCall call(*privateRefs, "registerFederationSynchronizationPoint", Needs::Membership,
                     rendered(label, theTag));
    // Without a federate set the model gets an empty id set; the overload below passes the ids of
    // syncSet.
    model::registerFederationSynchronizationPoint(call, textOf(label), tagOf(theTag), {});
}

void RTI::RTIambassador::registerFederationSynchronizationPoint(const char* label, const char* theTag,
                                                                const FederateHandleSet& syncSet)
{
    if (bare())
        return;
    ServiceCall call(*privateRefs, "registerFederationSynchronizationPoint", Needs::Membership,
                     rendered(label, theTag, syncSet));
    model::registerFederationSynchronizationPoint(call, textOf(label), tagOf(theTag), idsOf(syncSet));
}

void RTI::RTIambassador::synchronizationPointAchieved(const char* label)
{
    if (bare())
        return;
    ServiceCall call(*privateRefs, "synchronizationPointAchieved", Needs::Membership, rendered(label));
    // The model's flag argument is always true here, since this service takes no such argument.
    model::synchronizationPointAchieved(call, textOf(label), true);
}

void RTI::RTIambassador::requestFederationSave(const char* label, const FedTime& theTime)
{
    if (bare())
        return;
    ServiceCall call(*privateRefs, "requestFederationSave", Needs::Membership, rendered(label, theTime));
    // The timed overload converts theTime with timeOf; the overload below calls the model's
    // untimed form.
    model::requestFederationSave(call, textOf(label), timeOf(theTime));
}

void RTI::RTIambassador::requestFederationSave(const char* label)
{
    if (bare())
        return;
    ServiceCall call(*privateRefs, "requestFederationSave", Needs::Membership, rendered(label));
    model::requestFederationSave(call, textOf(label));
}

void RTI::RTIambassador::federateSaveBegun()
{
    if (bare())
        return;
    ServiceCall call(*privateRefs, "federateSaveBegun", Needs::Membership, rendered());
    model::federateSaveBegun(call);
}

void RTI::RTIambassador::federateSaveComplete()
{
    if (bare())
        return;
    ServiceCall call(*privateRefs, "federateSaveComplete", Needs::Membership, rendered());
    model::federateSaveComplete(call);
}

void RTI::RTIambassador::federateSaveNotComplete()
{
    if (bare())
        return;
    ServiceCall call(*privateRefs, "federateSaveNotComplete", Needs::Membership, rendered());
    model::federateSaveNotComplete(call);
}

void RTI::RTIambassador::requestFederationRestore(const char* label)
{
    if (bare())
        return;
    ServiceCall call(*privateRefs, "requestFederationRestore", Needs::Membership, rendered(label));
    model::requestFederationRestore(call, textOf(label));
}

void RTI::RTIambassador::federateRestoreComplete()
{
    if (bare())
        return;
    ServiceCall call(*privateRefs, "federateRestoreComplete", Needs::Membership, rendered());
    model::federateRestoreComplete(call);
}

void RTI::RTIambassador::federateRestoreNotComplete()
{
    if (bare())
        return;
    ServiceCall call(*privateRefs, "federateRestoreNotComplete", Needs::Membership, rendered());
    model::federateRestoreNotComplete(call);
}

// Declaration management

void RTI::RTIambassador::publishObjectClass(ObjectClassHandle theClass, const AttributeHandleSet& attributeList)
{
    if (bare())
        return;
    ServiceCall call(*privateRefs, "publishObjectClass", Needs::Membership, rendered(theClass, attributeList));
    // The attribute list given to publish the class goes to the model's
    // publishObjectClassAttributes as it is.
    model::publishObjectClassAttributes(call, idOf(theClass), idsOf(attributeList));
}

void RTI::RTIambassador::unpublishObjectClass(ObjectClassHandle theClass)
{
    if (bare())
        return;
    ServiceCall call(*privateRefs, "unpublishObjectClass", Needs::Membership, rendered(theClass));
    model::unpublishObjectClass(call, idOf(theClass));
}

void RTI::RTIambassador::publishInteractionClass(InteractionClassHandle theInteraction)
{
    if (bare())
        return;
    ServiceCall call(*privateRefs, "publishInteractionClass", Needs::Membership, rendered(theInteraction));
    model::publishInteractionClass(call, idOf(theInteraction));
}

void RTI::RTIambassador::unpublishInteractionClass(InteractionClassHandle theInteraction)
{
    if (bare())
        return;
    ServiceCall call(*privateRefs, "unpublishInteractionClass", Needs::Membership, rendered(theInteraction));
    model::unpublishInteractionClass(call, idOf(theInteraction));
}

// The active flag is logged; the model subscribes alike either way.
void RTI::RTIambassador::subscribeObjectClassAttributes(ObjectClassHandle theClass,
                                                        const AttributeHandleSet& attributeList, Boolean active)
{
    if (bare())
        return;
    ServiceCall call(*privateRefs, "subscribeObjectClassAttributes", Needs::Membership,
                     rendered(theClass, attributeList, active));
    model::subscribeObjectClassAttributes(call, idOf(theClass), idsOf(attributeList), L"");
}

void RTI::RTIambassador::unsubscribeObjectClass(ObjectClassHandle theClass)
{
    if (bare())
        return;
    ServiceCall call(*privateRefs, "unsubscribeObjectClass", Needs::Membership, rendered(theClass));
    model::unsubscribeObjectClass(call, idOf(theClass));
}

void RTI::RTIambassador::subscribeInteractionClass(InteractionClassHandle theClass, Boolean active)
{
    if (bare())
        return;
    ServiceCall call(*privateRefs, "subscribeInteractionClass", Needs::Membership, rendered(theClass, active));
    // active is logged but not passed to the model.
    model::subscribeInteractionClass(call, idOf(theClass));
}

void RTI::RTIambassador::unsubscribeInteractionClass(InteractionClassHandle theClass)
{
    if (bare())
        return;
    ServiceCall call(*privateRefs, "unsubscribeInteractionClass", Needs::Membership, rendered(theClass));
    model::unsubscribeInteractionClass(call, idOf(theClass));
}

// Object management

RTI::ObjectHandle RTI::RTIambassador::registerObjectInstance(ObjectClassHandle theClass, const char* theObject)
{
    if (bare())
        return 1;
    ServiceCall call(*privateRefs, "registerObjectInstance", Needs::Membership, rendered(theClass, theObject));
    std::wstring name = textOf(theObject);
    // An empty name registers the instance without a name and makes no reservation.
    if (name.empty())
        return handleOf(answered("registerObjectInstance", model::registerObjectInstance(call, idOf(theClass))));
    // This interface names instances without reserving names first: the
    // layer reserves the name for the registration, and takes the
    // reservation back when the registration is refused.
    auto& reserved = call.federation->reservedNames;
    // Only a name nobody has reserved is reserved here, for this federate's handle; a name already
    // reserved is left to the model to accept or refuse. Example: registering "Car1" when it is
    // unreserved adds Car1 → own handle, and a refusal erases that entry. If Car1 was reserved
    // beforehand, a refusal leaves its entry in place.
    bool reserving = reserved.count(name) == 0;
    if (reserving)
        reserved[name] = call.federate->handle;
    try
    {
        return handleOf(answered("registerObjectInstance", model::registerObjectInstance(call, idOf(theClass), name)));
    }
    catch (...)
    {
        if (reserving)
            reserved.erase(name);
        throw;
    }
}

RTI::ObjectHandle RTI::RTIambassador::registerObjectInstance(ObjectClassHandle theClass)
{
    if (bare())
        return 1;
    ServiceCall call(*privateRefs, "registerObjectInstance", Needs::Membership, rendered(theClass));
    return handleOf(answered("registerObjectInstance", model::registerObjectInstance(call, idOf(theClass))));
}

RTI::EventRetractionHandle RTI::RTIambassador::updateAttributeValues(ObjectHandle theObject,
                                                                     const AttributeHandleValuePairSet& theAttributes,
                                                                     const FedTime& theTime, const char* theTag)
{
    if (bare())
        return bareRetraction();
    ServiceCall call(*privateRefs, "updateAttributeValues", Needs::Membership,
                     rendered(theObject, theAttributes, theTime, theTag));
    // The model's answer is the serial of this update, which retraction turns into the handle
    // returned.
    double time = timeOf(theTime);
    return retraction(
        model::updateAttributeValues(call, idOf(theObject), valuesOf(theAttributes), tagOf(theTag), time), call);
}

void RTI::RTIambassador::updateAttributeValues(ObjectHandle theObject,
                                               const AttributeHandleValuePairSet& theAttributes, const char* theTag)
{
    if (bare())
        return;
    ServiceCall call(*privateRefs, "updateAttributeValues", Needs::Membership,
                     rendered(theObject, theAttributes, theTag));
    // Untimed overload: no time goes to the model and no retraction handle comes back.
    model::updateAttributeValues(call, idOf(theObject), valuesOf(theAttributes), tagOf(theTag));
}

RTI::EventRetractionHandle RTI::RTIambassador::sendInteraction(InteractionClassHandle theInteraction,
                                                               const ParameterHandleValuePairSet& theParameters,
                                                               const FedTime& theTime, const char* theTag)
{
    if (bare())
        return bareRetraction();
    ServiceCall call(*privateRefs, "sendInteraction", Needs::Membership,
                     rendered(theInteraction, theParameters, theTime, theTag));
    // Same pattern as the timed updateAttributeValues: the model's answer becomes the retraction
    // handle.
    double time = timeOf(theTime);
    return retraction(
        model::sendInteraction(call, idOf(theInteraction), valuesOf(theParameters), tagOf(theTag), time), call);
}

void RTI::RTIambassador::sendInteraction(InteractionClassHandle theInteraction,
                                         const ParameterHandleValuePairSet& theParameters, const char* theTag)
{
    if (bare())
        return;
    ServiceCall call(*privateRefs, "sendInteraction", Needs::Membership,
                     rendered(theInteraction, theParameters, theTag));
    model::sendInteraction(call, idOf(theInteraction), valuesOf(theParameters), tagOf(theTag));
}

RTI::EventRetractionHandle RTI::RTIambassador::deleteObjectInstance(ObjectHandle theObject, const FedTime& theTime,
                                                                    const char* theTag)
{
    if (bare())
        return bareRetraction();
    ServiceCall call(*privateRefs, "deleteObjectInstance", Needs::Membership, rendered(theObject, theTime, theTag));
    double time = timeOf(theTime);
    return retraction(model::deleteObjectInstance(call, idOf(theObject), tagOf(theTag), time), call);
}

void RTI::RTIambassador::deleteObjectInstance(ObjectHandle theObject, const char* theTag)
{
    if (bare())
        return;
    ServiceCall call(*privateRefs, "deleteObjectInstance", Needs::Membership, rendered(theObject, theTag));
    model::deleteObjectInstance(call, idOf(theObject), tagOf(theTag));
}

void RTI::RTIambassador::localDeleteObjectInstance(ObjectHandle theObject)
{
    if (bare())
        return;
    ServiceCall call(*privateRefs, "localDeleteObjectInstance", Needs::Membership, rendered(theObject));
    model::localDeleteObjectInstance(call, idOf(theObject));
}

void RTI::RTIambassador::requestObjectAttributeValueUpdate(ObjectHandle theObject,
                                                           const AttributeHandleSet& theAttributes)
{
    if (bare())
        return;
    ServiceCall call(*privateRefs, "requestObjectAttributeValueUpdate", Needs::Membership,
                     rendered(theObject, theAttributes));
    // This service takes no tag, so the model's tag argument is empty.
    model::requestInstanceAttributeValueUpdate(call, idOf(theObject), idsOf(theAttributes), {});
}

// Ownership management

void RTI::RTIambassador::unconditionalAttributeOwnershipDivestiture(ObjectHandle theObject,
                                                                    const AttributeHandleSet& theAttributes)
{
    if (bare())
        return;
    ServiceCall call(*privateRefs, "unconditionalAttributeOwnershipDivestiture", Needs::Membership,
                     rendered(theObject, theAttributes));
    model::unconditionalAttributeOwnershipDivestiture(call, idOf(theObject), idsOf(theAttributes));
}

void RTI::RTIambassador::attributeOwnershipAcquisition(ObjectHandle theObject,
                                                       const AttributeHandleSet& desiredAttributes,
                                                       const char* theTag)
{
    if (bare())
        return;
    ServiceCall call(*privateRefs, "attributeOwnershipAcquisition", Needs::Membership,
                     rendered(theObject, desiredAttributes, theTag));
    model::attributeOwnershipAcquisition(call, idOf(theObject), idsOf(desiredAttributes), tagOf(theTag));
}

void RTI::RTIambassador::attributeOwnershipAcquisitionIfAvailable(ObjectHandle theObject,
                                                                  const AttributeHandleSet& desiredAttributes)
{
    if (bare())
        return;
    ServiceCall call(*privateRefs, "attributeOwnershipAcquisitionIfAvailable", Needs::Membership,
                     rendered(theObject, desiredAttributes));
    model::attributeOwnershipAcquisitionIfAvailable(call, idOf(theObject), idsOf(desiredAttributes));
}

// The released attributes (those another federate is acquiring) in a new
// set that the caller owns.
RTI::AttributeHandleSet* RTI::RTIambassador::attributeOwnershipReleaseResponse(ObjectHandle theObject,
                                                                               const AttributeHandleSet& theAttributes)
{
    // Even in bare mode a new empty set is handed out, owned by the caller like any other answer.
    if (bare())
        return newSet({});
    ServiceCall call(*privateRefs, "attributeOwnershipReleaseResponse", Needs::Membership,
                     rendered(theObject, theAttributes));
    // The model's attributeOwnershipDivestitureIfWanted answers with the ids it released, which
    // newSet copies into the returned set.
    return newSet(model::attributeOwnershipDivestitureIfWanted(call, idOf(theObject), idsOf(theAttributes)));
}

void RTI::RTIambassador::queryAttributeOwnership(ObjectHandle theObject, AttributeHandle theAttribute)
{
    if (bare())
        return;
    ServiceCall call(*privateRefs, "queryAttributeOwnership", Needs::Membership, rendered(theObject, theAttribute));
    model::queryAttributeOwnership(call, idOf(theObject), idOf(theAttribute));
}

RTI::Boolean RTI::RTIambassador::isAttributeOwnedByFederate(ObjectHandle theObject, AttributeHandle theAttribute)
{
    // Bare mode always reports the attribute as owned.
    if (bare())
        return RTI_TRUE;
    ServiceCall call(*privateRefs, "isAttributeOwnedByFederate", Needs::Membership,
                     rendered(theObject, theAttribute));
    return model::isAttributeOwnedByFederate(call, idOf(theObject), idOf(theAttribute)) ? RTI_TRUE : RTI_FALSE;
}

// Support services. Names come back as new texts that the caller frees.

RTI::ObjectClassHandle RTI::RTIambassador::getObjectClassHandle(const char* theName)
{
    // Bare handles come from model::bareHandleValue applied to the name, not from a fixed value.
    if (bare())
        return handleOf(model::bareHandleValue(textOf(theName)));
    ServiceCall call(*privateRefs, "getObjectClassHandle", Needs::Membership, rendered(theName));
    return handleOf(
        answered("getObjectClassHandle", model::getObjectClassHandle(call, modelName(theName, ObjectRoot))));
}

char* RTI::RTIambassador::getObjectClassName(ObjectClassHandle theHandle)
{
    // In bare mode every name comes back as the fixed text "bare", handed out like any other name.
    if (bare())
        return handedOutText(BareName);
    ServiceCall call(*privateRefs, "getObjectClassName", Needs::Membership, rendered(theHandle));
    return handedOutText(hla13Name(model::getObjectClassName(call, idOf(theHandle)), ObjectRoot));
}

RTI::AttributeHandle RTI::RTIambassador::getAttributeHandle(const char* theName, ObjectClassHandle whichClass)
{
    if (bare())
        return handleOf(model::bareHandleValue(textOf(theName)));
    ServiceCall call(*privateRefs, "getAttributeHandle", Needs::Membership, rendered(theName, whichClass));
    // Attribute names are passed without rerooting; only class names carry a root.
    return handleOf(
        answered("getAttributeHandle", model::getAttributeHandle(call, idOf(whichClass), textOf(theName))));
}

char* RTI::RTIambassador::getAttributeName(AttributeHandle theHandle, ObjectClassHandle whichClass)
{
    if (bare())
        return handedOutText(BareName);
    ServiceCall call(*privateRefs, "getAttributeName", Needs::Membership, rendered(theHandle, whichClass));
    // Narrowed only: attribute names have no root to change.
    return handedOutText(narrow(model::getAttributeName(call, idOf(whichClass), idOf(theHandle))));
}

RTI::InteractionClassHandle RTI::RTIambassador::getInteractionClassHandle(const char* theName)
{
    if (bare())
        return handleOf(model::bareHandleValue(textOf(theName)));
    ServiceCall call(*privateRefs, "getInteractionClassHandle", Needs::Membership, rendered(theName));
    return handleOf(answered("getInteractionClassHandle",
                             model::getInteractionClassHandle(call, modelName(theName, InteractionRoot))));
}

char* RTI::RTIambassador::getInteractionClassName(InteractionClassHandle theHandle)
{
    if (bare())
        return handedOutText(BareName);
    ServiceCall call(*privateRefs, "getInteractionClassName", Needs::Membership, rendered(theHandle));
    return handedOutText(hla13Name(model::getInteractionClassName(call, idOf(theHandle)), InteractionRoot));
}

RTI::ParameterHandle RTI::RTIambassador::getParameterHandle(const char* theName, InteractionClassHandle whichClass)
{
    if (bare())
        return handleOf(model::bareHandleValue(textOf(theName)));
    ServiceCall call(*privateRefs, "getParameterHandle", Needs::Membership, rendered(theName, whichClass));
    return handleOf(
        answered("getParameterHandle", model::getParameterHandle(call, idOf(whichClass), textOf(theName))));
}

char* RTI::RTIambassador::getParameterName(ParameterHandle theHandle, InteractionClassHandle whichClass)
{
    if (bare())
        return handedOutText(BareName);
    ServiceCall call(*privateRefs, "getParameterName", Needs::Membership, rendered(theHandle, whichClass));
    return handedOutText(narrow(model::getParameterName(call, idOf(whichClass), idOf(theHandle))));
}

// The model has no lookup by instance name: the instances this federate
// knows are searched.
RTI::ObjectHandle RTI::RTIambassador::getObjectInstanceHandle(const char* theName)
{
    if (bare())
        return 1;
    ServiceCall call(*privateRefs, "getObjectInstanceHandle", Needs::Membership, rendered(theName));
    std::wstring name = textOf(theName);
    // Each instance id this federate knows is checked against the federation's instances. Ids
    // missing there are skipped, and the first one whose name matches, in the known map's order,
    // is answered.
    for (const auto& known : call.federate->known)
    {
        auto instance = call.federation->instances.find(known.first);
        if (instance != call.federation->instances.end() && instance->second.name == name)
            return handleOf(answered("getObjectInstanceHandle", known.first));
    }
    // No known instance has the name, so the call is refused with ObjectInstanceNotKnown.
    model::refuse("ObjectInstanceNotKnown", L"the federate knows no object instance named " + name);
}

char* RTI::RTIambassador::getObjectInstanceName(ObjectHandle theHandle)
{
    if (bare())
        return handedOutText(BareName);
    ServiceCall call(*privateRefs, "getObjectInstanceName", Needs::Membership, rendered(theHandle));
    return handedOutText(narrow(model::getObjectInstanceName(call, idOf(theHandle))));
}

RTI::ObjectClassHandle RTI::RTIambassador::getObjectClass(ObjectHandle theObject)
{
    if (bare())
        return 1;
    ServiceCall call(*privateRefs, "getObjectClass", Needs::Membership, rendered(theObject));
    return handleOf(answered("getObjectClass", model::getKnownObjectClassHandle(call, idOf(theObject))));
}

// Callback delivery: both overloads log as "tick".

RTI::Boolean RTI::RTIambassador::tick()
{
    // tick does not check bare mode itself. deliver checks it only for the scripted answers, and
    // with a listener attached, model::evokeCallbacks runs in bare mode too.
    ServiceCall call(*privateRefs, "tick", Needs::Nothing, rendered());
    return deliver(call);
}

RTI::Boolean RTI::RTIambassador::tick(TickTime minimum, TickTime maximum)
{
    // minimum and maximum are only logged; delivery is the same as with the plain overload.
    ServiceCall call(*privateRefs, "tick", Needs::Nothing, rendered(minimum, maximum));
    return deliver(call);
}
