// Federation management: connection, federation executions, joining,
// synchronization points, save and restore.
#include "Ambassador.h"

#include "Generation.h"
#include "Time.h"

namespace standin1516e
{
namespace detail
{
using namespace rti1516e;
namespace model = standin::model;

namespace
{
// The implementation a creation may ask for: either of the two, else the default.
std::wstring supportedTime(std::wstring const& requested)
{
    // timeKindOf reports whether it recognises the requested name; only then is the kind it filled
    // in read and turned back into that kind's implementation name. An empty or unrecognised
    // request falls back to TimeImplementationName. Callers pass both the request as given and
    // this resolved name to the model.
    TimeKind kind;
    return timeKindOf(requested, kind) ? implementationNameOf(kind) : TimeImplementationName;
}
}

void Ambassador::connect(FederateAmbassador& federateAmbassador, CallbackModel theCallbackModel,
                         std::wstring const& localSettingsDesignator)
{
    // Needs::Nothing here, where the federation services below pass Connection or Membership.
    // rendered packs the arguments into the call.
    ServiceCall call(*this, "connect", Needs::Nothing,
                     rendered(federateAmbassador, theCallbackModel, localSettingsDesignator));
    call.notInCallback();
    // The connection test comes before the callback-model test, so a second connect fails with
    // AlreadyConnected even when its callback model is also wrong.
    if (call.record->connected)
        throw AlreadyConnected(L"the RTI ambassador is connected already");
    // Only HLA_EVOKED is accepted, so the federate receives callbacks only when it calls
    // evokeMultipleCallbacks.
    if (theCallbackModel != HLA_EVOKED)
        throw UnsupportedCallbackModel(L"callbacks are delivered only through evokeMultipleCallbacks (HLA_EVOKED)");
    // The model keeps a shared Callbacks wrapping the federate ambassador. Every later callback
    // reaches the federate through it.
    model::attach(call, std::make_shared<Callbacks>(federateAmbassador));
}

void Ambassador::disconnect()
{
    ServiceCall call(*this, "disconnect", Needs::Nothing, rendered());
    call.notInCallback();
    // The federate must resign before disconnecting. The error names the federation still joined.
    if (call.record->joined())
        throw FederateIsExecutionMember(L"the federate is still joined to " + call.record->federation);
    // Detaches the Callbacks attached by connect.
    model::detach(call);
}

void Ambassador::createFederationExecution(std::wstring const& federationExecutionName,
                                           std::wstring const& fomModule,
                                           std::wstring const& logicalTimeImplementationName)
{
    // When bare() holds, no ServiceCall is built and nothing is checked or sent to the model.
    if (bare())
        return;
    ServiceCall call(*this, "createFederationExecution", Needs::Connection,
                     rendered(federationExecutionName, fomModule, logicalTimeImplementationName));
    // The single module becomes a one-element list. An empty MIM name is passed, and both the
    // requested and the resolved time implementation names are given.
    model::createFederationExecution(call, federationExecutionName, {fomModule}, L"", logicalTimeImplementationName,
                                     supportedTime(logicalTimeImplementationName), model::ModuleForm::Evolved);
}

void Ambassador::createFederationExecution(std::wstring const& federationExecutionName,
                                           std::vector<std::wstring> const& fomModules,
                                           std::wstring const& logicalTimeImplementationName)
{
    if (bare())
        return;
    ServiceCall call(*this, "createFederationExecution", Needs::Connection,
                     rendered(federationExecutionName, fomModules, logicalTimeImplementationName));
    // Takes the same path as the single-module overload, with the module list passed through as
    // given.
    model::createFederationExecution(call, federationExecutionName, fomModules, L"", logicalTimeImplementationName,
                                     supportedTime(logicalTimeImplementationName), model::ModuleForm::Evolved);
}

void Ambassador::createFederationExecutionWithMIM(std::wstring const& federationExecutionName,
                                                  std::vector<std::wstring> const& fomModules,
                                                  std::wstring const& mimModule,
                                                  std::wstring const& logicalTimeImplementationName)
{
    if (bare())
        return;
    ServiceCall call(*this, "createFederationExecutionWithMIM", Needs::Connection,
                     rendered(federationExecutionName, fomModules, mimModule, logicalTimeImplementationName));
    // The only creation overload that passes a MIM module.
    model::createFederationExecution(call, federationExecutionName, fomModules, mimModule,
                                     logicalTimeImplementationName, supportedTime(logicalTimeImplementationName),
                                     model::ModuleForm::Evolved);
}

void Ambassador::destroyFederationExecution(std::wstring const& federationExecutionName)
{
    if (bare())
        return;
    ServiceCall call(*this, "destroyFederationExecution", Needs::Connection, rendered(federationExecutionName));
    model::destroyFederationExecution(call, federationExecutionName);
}

FederateHandle Ambassador::joinFederationExecution(std::wstring const& federateType,
                                                   std::wstring const& federationExecutionName,
                                                   std::vector<std::wstring> const& additionalFomModules)
{
    // When bare, every join yields federate handle 1 without touching the model.
    if (bare())
        return handleOf<FederateHandle>(1);
    ServiceCall call(*this, "joinFederationExecution", Needs::Connection,
                     rendered(federateType, federationExecutionName, additionalFomModules));
    call.notInCallback();
    // The additional FOM modules are only checked here. joinFederationExecution receives none of
    // them.
    model::requireModules(additionalFomModules, model::ModuleForm::Evolved);
    // The overload without a federate name passes an empty name to the model.
    return handleOf<FederateHandle>(model::joinFederationExecution(call, L"", federateType, federationExecutionName));
}

FederateHandle Ambassador::joinFederationExecution(std::wstring const& federateName, std::wstring const& federateType,
                                                   std::wstring const& federationExecutionName,
                                                   std::vector<std::wstring> const& additionalFomModules)
{
    // Same bare result as the nameless overload.
    if (bare())
        return handleOf<FederateHandle>(1);
    ServiceCall call(*this, "joinFederationExecution", Needs::Connection,
                     rendered(federateName, federateType, federationExecutionName, additionalFomModules));
    call.notInCallback();
    // The same module check, done before the named join.
    model::requireModules(additionalFomModules, model::ModuleForm::Evolved);
    return handleOf<FederateHandle>(
        model::joinFederationExecution(call, federateName, federateType, federationExecutionName));
}

void Ambassador::resignFederationExecution(ResignAction resignAction)
{
    if (bare())
        return;
    // Resigning needs membership, unlike connect and disconnect, which pass Needs::Nothing.
    ServiceCall call(*this, "resignFederationExecution", Needs::Membership, rendered(resignAction));
    call.notInCallback();
    // The RTI ResignAction is converted to the model's form before the model resigns the federate.
    model::resignFederationExecution(call, resignActionOf(resignAction));
}

void Ambassador::registerFederationSynchronizationPoint(std::wstring const& label,
                                                        VariableLengthData const& theUserSuppliedTag,
                                                        FederateHandleSet const& synchronizationSet)
{
    if (bare())
        return;
    ServiceCall call(*this, "registerFederationSynchronizationPoint", Needs::Membership,
                     rendered(label, theUserSuppliedTag, synchronizationSet));
    // Each handle is checked before the model sees the set, so one invalid handle rejects the
    // whole registration. An empty set passes the loop unchanged.
    for (auto const& federate : synchronizationSet)
        if (!federate.isValid())
            throw InvalidFederateHandle(L"the synchronization set holds an invalid federate handle");
    // The tag goes to the model as bytes and the set as model ids.
    model::registerFederationSynchronizationPoint(call, label, bytesOf(theUserSuppliedTag),
                                                  idsOf(synchronizationSet));
}

void Ambassador::synchronizationPointAchieved(std::wstring const& label, bool successfully)
{
    if (bare())
        return;
    ServiceCall call(*this, "synchronizationPointAchieved", Needs::Membership, rendered(label, successfully));
    // The label and success flag are passed unchanged.
    model::synchronizationPointAchieved(call, label, successfully);
}

void Ambassador::abortFederationSave()
{
    if (bare())
        return;
    ServiceCall call(*this, "abortFederationSave", Needs::Membership, rendered());
    // Like the other save and restore services below, it returns at once when bare() holds and
    // otherwise needs membership.
    model::abortFederationSave(call);
}

void Ambassador::queryFederationSaveStatus()
{
    if (bare())
        return;
    ServiceCall call(*this, "queryFederationSaveStatus", Needs::Membership, rendered());
    model::queryFederationSaveStatus(call);
}

void Ambassador::abortFederationRestore()
{
    if (bare())
        return;
    ServiceCall call(*this, "abortFederationRestore", Needs::Membership, rendered());
    // The same bare check and membership need as the save services above.
    model::abortFederationRestore(call);
}

void Ambassador::queryFederationRestoreStatus()
{
    if (bare())
        return;
    ServiceCall call(*this, "queryFederationRestoreStatus", Needs::Membership, rendered());
    model::queryFederationRestoreStatus(call);
}
}
}
