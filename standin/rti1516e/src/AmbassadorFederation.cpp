// Federation management: connection, federation executions, joining,
// synchronization points, save and restore.
#include "Ambassador.h"

#include "Time.h"

namespace standin1516e
{
namespace detail
{
using namespace rti1516e;

namespace
{
void notInCallback(ServiceCall const& call)
{
    if (call.record->inCallback)
        throw CallNotAllowedFromWithinCallback(std::wstring(L"the call is not allowed while callbacks are delivered"));
}

void create(ServiceCall& call, std::wstring const& name, std::vector<std::wstring> const& fomModules,
            std::wstring const& mimModule, std::wstring const& timeImplementation)
{
    if (call.s.federations.count(name) != 0)
        throw FederationExecutionAlreadyExists(L"the federation execution " + name + L" exists already");
    if (mimModule == L"HLAstandardMIM")
        throw DesignatorIsHLAstandardMIM(L"the MIM designator names the standard MIM");
    if (!timeImplementation.empty() && timeImplementation != TimeImplementationName)
        throw CouldNotCreateLogicalTimeFactory(L"no time implementation " + timeImplementation + L"; only " +
                                               TimeImplementationName);
    Federation& federation = call.s.federations[name];
    federation.name = name;
    federation.fomModules = fomModules;
    federation.mimModule = mimModule;
    federation.timeImplementation = timeImplementation.empty() ? TimeImplementationName : timeImplementation;
}

FederateHandle join(ServiceCall& call, std::wstring const& federateName, std::wstring const& federateType,
                    std::wstring const& federationName)
{
    notInCallback(call);
    if (call.record->joined())
        throw FederateAlreadyExecutionMember(L"the federate has joined " + call.record->federation + L" already");
    auto found = call.s.federations.find(federationName);
    if (found == call.s.federations.end())
        throw FederationExecutionDoesNotExist(L"no federation execution " + federationName);
    Federation& federation = found->second;
    if (federation.saving)
        throw SaveInProgress(L"the federation execution " + federationName + L" is saving");
    if (federation.restoring)
        throw RestoreInProgress(L"the federation execution " + federationName + L" is restoring");
    for (auto const& entry : federation.federates)
        if (!federateName.empty() && entry.second.name == federateName)
            throw FederateNameAlreadyInUse(L"a federate named " + federateName + L" has joined already");

    Id handle = call.s.nextFederate++;
    Federate& federate = federation.federates[handle];
    federate.handle = handle;
    federate.name = federateName.empty() ? L"federate-" + std::to_wstring(handle) : federateName;
    federate.type = federateType;
    federate.ambassador = call.id;
    call.record->federation = federationName;
    call.record->federate = handle;
    return call.answer(makeHandle<FederateHandle>(handle));
}

void startSave(ServiceCall& call, std::wstring const& label, bool timed, double time)
{
    call.notSaving();
    call.notRestoring();
    if (timed && time < call.federate->time)
        throw LogicalTimeAlreadyPassed(L"the save time lies before the federate's logical time");
    Federation& federation = *call.federation;
    federation.saving = true;
    federation.saveLabel = label;
    for (auto& entry : federation.federates)
    {
        entry.second.saveStatus = FEDERATE_INSTRUCTED_TO_SAVE;
        entry.second.saveFailed = false;
    }
    if (timed)
        postToAll(call.s, federation, [label, time](FederateAmbassador& fa) {
            Float64Time saveTime(time);
            fa.initiateFederateSave(label, saveTime);
        });
    else
        postToAll(call.s, federation, [label](FederateAmbassador& fa) { fa.initiateFederateSave(label); });
}

void finishSave(ServiceCall& call, bool complete)
{
    call.notRestoring();
    if (!call.federation->saving || call.federate->saveStatus != FEDERATE_SAVING)
        throw FederateHasNotBegunSave(L"the federate has not begun to save");
    call.federate->saveStatus = FEDERATE_WAITING_FOR_FEDERATION_TO_SAVE;
    call.federate->saveFailed = !complete;
    checkSave(call.s, *call.federation);
}

void registerPoint(ServiceCall& call, std::wstring const& label, VariableLengthData const& tag,
                   FederateHandleSet const& set)
{
    call.notSaving();
    call.notRestoring();
    Federation& federation = *call.federation;
    if (federation.syncPoints.count(label) != 0)
    {
        call.reply([label](FederateAmbassador& fa) {
            fa.synchronizationPointRegistrationFailed(label, SYNCHRONIZATION_POINT_LABEL_NOT_UNIQUE);
        });
        return;
    }
    std::set<Id> members;
    for (auto const& federate : set)
    {
        if (federation.federates.count(idOf(federate)) == 0)
        {
            call.reply([label](FederateAmbassador& fa) {
                fa.synchronizationPointRegistrationFailed(label, SYNCHRONIZATION_SET_MEMBER_NOT_JOINED);
            });
            return;
        }
        members.insert(idOf(federate));
    }
    if (members.empty())
        for (auto const& entry : federation.federates)
            members.insert(entry.first);

    call.reply([label](FederateAmbassador& fa) { fa.synchronizationPointRegistrationSucceeded(label); });
    SyncPoint& point = federation.syncPoints[label];
    point.members = members;
    point.waiting = members;
    for (Id member : members)
        post(call.s, federation.federates.at(member),
             [label, tag](FederateAmbassador& fa) { fa.announceSynchronizationPoint(label, tag); });
}

void finishRestore(ServiceCall& call, bool complete)
{
    call.notSaving();
    if (!call.federation->restoring || call.federate->restoreStatus != FEDERATE_RESTORING)
        throw RestoreNotRequested(L"the federate has not been asked to restore");
    call.federate->restoreStatus = FEDERATE_WAITING_FOR_FEDERATION_TO_RESTORE;
    call.federate->restoreFailed = !complete;
    checkRestore(call.s, *call.federation);
}
}

Ambassador::Ambassador()
{
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    enroll(s, *this);
    ++liveAmbassadorCount;
}

Ambassador::~Ambassador()
{
    --liveAmbassadorCount;
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    auto found = s.ambassadors.find(id);
    if (epoch != s.epoch || found == s.ambassadors.end())
        return;
    // A federate whose ambassador goes away leaves its federation, its
    // attributes unowned and its instances in place.
    if (found->second.joined())
    {
        auto federation = s.federations.find(found->second.federation);
        if (federation != s.federations.end())
            dropFederate(s, federation->second, found->second.federate);
    }
    s.ambassadors.erase(found);
}

void Ambassador::connect(FederateAmbassador& federateAmbassador, CallbackModel theCallbackModel,
                         std::wstring const& localSettingsDesignator)
{
    ServiceCall call(*this, "connect", Needs::Nothing, federateAmbassador, theCallbackModel, localSettingsDesignator);
    notInCallback(call);
    if (call.record->connected)
        throw AlreadyConnected(L"the RTI ambassador is connected already");
    if (theCallbackModel != HLA_EVOKED)
        throw UnsupportedCallbackModel(L"callbacks are delivered only through evokeMultipleCallbacks (HLA_EVOKED)");
    call.record->federateAmbassador = &federateAmbassador;
    call.record->connected = true;
}

void Ambassador::disconnect()
{
    ServiceCall call(*this, "disconnect", Needs::Nothing);
    notInCallback(call);
    if (call.record->joined())
        throw FederateIsExecutionMember(L"the federate is still joined to " + call.record->federation);
    call.record->connected = false;
    call.record->federateAmbassador = nullptr;
    call.record->queue.clear();
}

void Ambassador::createFederationExecution(std::wstring const& federationExecutionName,
                                           std::wstring const& fomModule,
                                           std::wstring const& logicalTimeImplementationName)
{
    if (bare())
        return;
    ServiceCall call(*this, "createFederationExecution", Needs::Connection, federationExecutionName, fomModule,
                     logicalTimeImplementationName);
    create(call, federationExecutionName, {fomModule}, L"", logicalTimeImplementationName);
}

void Ambassador::createFederationExecution(std::wstring const& federationExecutionName,
                                           std::vector<std::wstring> const& fomModules,
                                           std::wstring const& logicalTimeImplementationName)
{
    if (bare())
        return;
    ServiceCall call(*this, "createFederationExecution", Needs::Connection, federationExecutionName, fomModules,
                     logicalTimeImplementationName);
    create(call, federationExecutionName, fomModules, L"", logicalTimeImplementationName);
}

void Ambassador::createFederationExecutionWithMIM(std::wstring const& federationExecutionName,
                                                  std::vector<std::wstring> const& fomModules,
                                                  std::wstring const& mimModule,
                                                  std::wstring const& logicalTimeImplementationName)
{
    if (bare())
        return;
    ServiceCall call(*this, "createFederationExecutionWithMIM", Needs::Connection, federationExecutionName,
                     fomModules, mimModule, logicalTimeImplementationName);
    create(call, federationExecutionName, fomModules, mimModule, logicalTimeImplementationName);
}

void Ambassador::destroyFederationExecution(std::wstring const& federationExecutionName)
{
    if (bare())
        return;
    ServiceCall call(*this, "destroyFederationExecution", Needs::Connection, federationExecutionName);
    auto found = call.s.federations.find(federationExecutionName);
    if (found == call.s.federations.end())
        throw FederationExecutionDoesNotExist(L"no federation execution " + federationExecutionName);
    if (!found->second.federates.empty())
        throw FederatesCurrentlyJoined(L"federates are joined to " + federationExecutionName);
    call.s.federations.erase(found);
}

FederateHandle Ambassador::joinFederationExecution(std::wstring const& federateType,
                                                   std::wstring const& federationExecutionName,
                                                   std::vector<std::wstring> const& additionalFomModules)
{
    if (bare())
        return makeHandle<FederateHandle>(1);
    ServiceCall call(*this, "joinFederationExecution", Needs::Connection, federateType, federationExecutionName,
                     additionalFomModules);
    return join(call, L"", federateType, federationExecutionName);
}

FederateHandle Ambassador::joinFederationExecution(std::wstring const& federateName, std::wstring const& federateType,
                                                   std::wstring const& federationExecutionName,
                                                   std::vector<std::wstring> const& additionalFomModules)
{
    if (bare())
        return makeHandle<FederateHandle>(1);
    ServiceCall call(*this, "joinFederationExecution", Needs::Connection, federateName, federateType,
                     federationExecutionName, additionalFomModules);
    return join(call, federateName, federateType, federationExecutionName);
}

void Ambassador::resignFederationExecution(ResignAction resignAction)
{
    if (bare())
        return;
    ServiceCall call(*this, "resignFederationExecution", Needs::Membership, resignAction);
    notInCallback(call);
    if (resignAction < UNCONDITIONALLY_DIVEST_ATTRIBUTES || resignAction > NO_ACTION)
        throw InvalidResignAction(L"no resign action " + std::to_wstring(static_cast<int>(resignAction)));

    bool divest = resignAction == UNCONDITIONALLY_DIVEST_ATTRIBUTES || resignAction == DELETE_OBJECTS_THEN_DIVEST ||
                  resignAction == CANCEL_THEN_DELETE_THEN_DIVEST;
    bool remove = resignAction == DELETE_OBJECTS || resignAction == DELETE_OBJECTS_THEN_DIVEST ||
                  resignAction == CANCEL_THEN_DELETE_THEN_DIVEST;
    bool cancel = resignAction == CANCEL_PENDING_OWNERSHIP_ACQUISITIONS ||
                  resignAction == CANCEL_THEN_DELETE_THEN_DIVEST;

    Federation& federation = *call.federation;
    Id me = call.federate->handle;
    Id privilege = privilegeToDelete(call.s);
    std::vector<Id> toDelete;
    for (auto const& entry : federation.instances)
    {
        Instance const& instance = entry.second;
        bool deleted = remove && instance.owner.count(privilege) != 0 && instance.owner.at(privilege) == me;
        if (deleted)
            toDelete.push_back(instance.handle);
        for (auto const& waiting : instance.acquiring)
            if (!cancel && waiting.second.count(me) != 0)
                throw OwnershipAcquisitionPending(L"the federate is acquiring attributes of " +
                                                  makeHandle<ObjectInstanceHandle>(instance.handle).toString());
        for (auto const& owner : instance.owner)
            if (!deleted && !divest && owner.second == me)
                throw FederateOwnsAttributes(L"the federate owns attributes of " +
                                             makeHandle<ObjectInstanceHandle>(instance.handle).toString());
    }

    for (Id instance : toDelete)
        removeInstance(call.s, federation, instance, me, VariableLengthData(), Timing());
    call.record->federation.clear();
    call.record->federate = -1;
    dropFederate(call.s, federation, me);
}

void Ambassador::registerFederationSynchronizationPoint(std::wstring const& label,
                                                        VariableLengthData const& theUserSuppliedTag)
{
    if (bare())
        return;
    ServiceCall call(*this, "registerFederationSynchronizationPoint", Needs::Membership, label, theUserSuppliedTag);
    registerPoint(call, label, theUserSuppliedTag, FederateHandleSet());
}

void Ambassador::registerFederationSynchronizationPoint(std::wstring const& label,
                                                        VariableLengthData const& theUserSuppliedTag,
                                                        FederateHandleSet const& synchronizationSet)
{
    if (bare())
        return;
    ServiceCall call(*this, "registerFederationSynchronizationPoint", Needs::Membership, label, theUserSuppliedTag,
                     synchronizationSet);
    for (auto const& federate : synchronizationSet)
        if (!federate.isValid())
            throw InvalidFederateHandle(L"the synchronization set holds an invalid federate handle");
    registerPoint(call, label, theUserSuppliedTag, synchronizationSet);
}

void Ambassador::synchronizationPointAchieved(std::wstring const& label, bool successfully)
{
    if (bare())
        return;
    ServiceCall call(*this, "synchronizationPointAchieved", Needs::Membership, label, successfully);
    call.notSaving();
    call.notRestoring();
    auto point = call.federation->syncPoints.find(label);
    Id me = call.federate->handle;
    if (point == call.federation->syncPoints.end() || point->second.waiting.count(me) == 0)
        throw SynchronizationPointLabelNotAnnounced(L"no synchronization point " + label + L" awaits this federate");
    point->second.waiting.erase(me);
    if (!successfully)
        point->second.failed.insert(me);
    checkSynchronization(call.s, *call.federation);
}

void Ambassador::requestFederationSave(std::wstring const& label)
{
    if (bare())
        return;
    ServiceCall call(*this, "requestFederationSave", Needs::Membership, label);
    startSave(call, label, false, 0.0);
}

void Ambassador::requestFederationSave(std::wstring const& label, LogicalTime const& theTime)
{
    if (bare())
        return;
    ServiceCall call(*this, "requestFederationSave", Needs::Membership, label, theTime);
    startSave(call, label, true, ServiceCall::timeValue(theTime));
}

void Ambassador::federateSaveBegun()
{
    if (bare())
        return;
    ServiceCall call(*this, "federateSaveBegun", Needs::Membership);
    call.notRestoring();
    if (!call.federation->saving || call.federate->saveStatus != FEDERATE_INSTRUCTED_TO_SAVE)
        throw SaveNotInitiated(L"no save has been initiated for this federate");
    call.federate->saveStatus = FEDERATE_SAVING;
}

void Ambassador::federateSaveComplete()
{
    if (bare())
        return;
    ServiceCall call(*this, "federateSaveComplete", Needs::Membership);
    finishSave(call, true);
}

void Ambassador::federateSaveNotComplete()
{
    if (bare())
        return;
    ServiceCall call(*this, "federateSaveNotComplete", Needs::Membership);
    finishSave(call, false);
}

void Ambassador::abortFederationSave()
{
    if (bare())
        return;
    ServiceCall call(*this, "abortFederationSave", Needs::Membership);
    call.notRestoring();
    Federation& federation = *call.federation;
    if (!federation.saving)
        throw SaveNotInProgress(L"the federation execution is not saving");
    federation.saving = false;
    for (auto& entry : federation.federates)
        entry.second.saveStatus = NO_SAVE_IN_PROGRESS;
    postToAll(call.s, federation, [](FederateAmbassador& fa) { fa.federationNotSaved(SAVE_ABORTED); });
}

void Ambassador::queryFederationSaveStatus()
{
    if (bare())
        return;
    ServiceCall call(*this, "queryFederationSaveStatus", Needs::Membership);
    call.notRestoring();
    FederateHandleSaveStatusPairVector statuses;
    for (auto const& entry : call.federation->federates)
        statuses.emplace_back(makeHandle<FederateHandle>(entry.first), entry.second.saveStatus);
    call.reply([statuses](FederateAmbassador& fa) { fa.federationSaveStatusResponse(statuses); });
}

void Ambassador::requestFederationRestore(std::wstring const& label)
{
    if (bare())
        return;
    ServiceCall call(*this, "requestFederationRestore", Needs::Membership, label);
    call.notSaving();
    call.notRestoring();
    Federation& federation = *call.federation;
    if (federation.savedLabels.count(label) == 0)
    {
        call.reply([label](FederateAmbassador& fa) { fa.requestFederationRestoreFailed(label); });
        return;
    }
    call.reply([label](FederateAmbassador& fa) { fa.requestFederationRestoreSucceeded(label); });
    federation.restoring = true;
    federation.restoreLabel = label;
    postToAll(call.s, federation, [](FederateAmbassador& fa) { fa.federationRestoreBegun(); });
    for (auto& entry : federation.federates)
    {
        Federate& federate = entry.second;
        federate.restoreStatus = FEDERATE_RESTORING;
        federate.restoreFailed = false;
        std::wstring name = federate.name;
        FederateHandle handle = makeHandle<FederateHandle>(federate.handle);
        post(call.s, federate,
             [label, name, handle](FederateAmbassador& fa) { fa.initiateFederateRestore(label, name, handle); });
    }
}

void Ambassador::federateRestoreComplete()
{
    if (bare())
        return;
    ServiceCall call(*this, "federateRestoreComplete", Needs::Membership);
    finishRestore(call, true);
}

void Ambassador::federateRestoreNotComplete()
{
    if (bare())
        return;
    ServiceCall call(*this, "federateRestoreNotComplete", Needs::Membership);
    finishRestore(call, false);
}

void Ambassador::abortFederationRestore()
{
    if (bare())
        return;
    ServiceCall call(*this, "abortFederationRestore", Needs::Membership);
    call.notSaving();
    Federation& federation = *call.federation;
    if (!federation.restoring)
        throw RestoreNotInProgress(L"the federation execution is not restoring");
    federation.restoring = false;
    for (auto& entry : federation.federates)
        entry.second.restoreStatus = NO_RESTORE_IN_PROGRESS;
    postToAll(call.s, federation, [](FederateAmbassador& fa) { fa.federationNotRestored(RESTORE_ABORTED); });
}

void Ambassador::queryFederationRestoreStatus()
{
    if (bare())
        return;
    ServiceCall call(*this, "queryFederationRestoreStatus", Needs::Membership);
    call.notSaving();
    FederateRestoreStatusVector statuses;
    for (auto const& entry : call.federation->federates)
    {
        FederateHandle handle = makeHandle<FederateHandle>(entry.first);
        statuses.emplace_back(handle, handle, entry.second.restoreStatus);
    }
    call.reply([statuses](FederateAmbassador& fa) { fa.federationRestoreStatusResponse(statuses); });
}
}
}
