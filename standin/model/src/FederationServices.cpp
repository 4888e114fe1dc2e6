// Federation management: connection, federation executions, joining,
// synchronization points, save and restore.
#include <model/Services.h>

#include "Model.h"

#include <cctype>
#include <cstring>
#include <fstream>

namespace standin
{
namespace model STANDIN_HIDDEN
{
namespace
{
// A module path as the file system takes it: wide text of one byte each.
std::string pathBytes(std::wstring const& path)
{
    // Each wide character becomes the char of its low byte; e.g. L"a.xml" becomes "a.xml".
    std::string bytes;
    for (wchar_t c : path)
        bytes += static_cast<char>(c);
    return bytes;
}

// Whether a module path names a file that can be read (relative paths from
// the working directory).
bool canOpen(std::wstring const& path)
{
    // An empty path never counts. Otherwise the file is opened and closed again at once, and
    // nothing is read.
    std::string bytes = pathBytes(path);
    return !bytes.empty() && std::ifstream(bytes).is_open();
}

// What a module file's root says it is.
enum class Root
{
    Unknown,   // not an object model the stand-ins recognise: taken unread
    Xml2010,   // <objectModel> in the IEEE 1516-2010 namespace
    Xml2000,   // <objectModel> without it: the IEEE 1516-2000 form
    Fed        // (FED ...): an HLA 1.3 FED file
};

// Skips blanks, XML declarations, comments and the document type, and the
// FED file's ";" comment lines, then reads the root.
Root rootOf(std::wstring const& path)
{
    // Reading stops once at least 1 MiB (1 << 20 bytes) has been gathered, which can overshoot by
    // one 4096-byte block. A file that cannot be opened yields empty text and so Unknown.
    std::ifstream in(pathBytes(path), std::ios::binary);
    std::string text;
    char buffer[4096];
    while (text.size() < (1u << 20) && in.read(buffer, sizeof buffer).gcount() > 0)
        text.append(buffer, static_cast<std::size_t>(in.gcount()));

    std::size_t at = 0;
    auto startsWith = [&](char const* prefix) { return text.compare(at, std::strlen(prefix), prefix) == 0; };
    auto skipPast = [&](char const* end) {
        std::size_t found = text.find(end, at);
        at = found == std::string::npos ? text.size() : found + std::strlen(end);
    };
    // A UTF-8 byte order mark is stepped over.
    if (startsWith("\xef\xbb\xbf"))
        at += 3;
    // Each pass consumes one blank or one whole construct. An unterminated construct runs to the
    // end of the text, which leaves Unknown.
    while (at < text.size())
    {
        if (std::isspace(static_cast<unsigned char>(text[at])))
            ++at;
        else if (startsWith("<?"))
            skipPast("?>");
        else if (startsWith("<!--"))
            skipPast("-->");
        else if (startsWith("<!"))
            skipPast(">");
        else if (text[at] == ';')
            skipPast("\n");
        else
            break;
    }
    // Only "(FED" or "(fed" match, not mixed case.
    if (text.compare(at, 4, "(FED") == 0 || text.compare(at, 4, "(fed") == 0)
        return Root::Fed;
    if (!startsWith("<"))
        return Root::Unknown;
    // The tag is the text between '<' and the next '>', or to the end if no '>' follows; e.g.
    // "<hla:objectModel xmlns:hla=..." gives element "objectModel" once the prefix is dropped.
    std::size_t end = text.find('>', at);
    std::string tag = text.substr(at + 1, end == std::string::npos ? std::string::npos : end - at - 1);
    std::size_t name = tag.find_first_of(" \t\r\n/");
    std::string element = tag.substr(0, name);
    std::size_t colon = element.find(':');
    if (colon != std::string::npos)
        element = element.substr(colon + 1);
    if (element != "objectModel")
        return Root::Unknown;
    // The 2010 namespace may appear anywhere in the root tag. Without it, an objectModel root
    // counts as the 2000 form.
    return tag.find("http://standards.ieee.org/IEEE1516-2010") != std::string::npos ? Root::Xml2010 : Root::Xml2000;
}

// Gives the wording for messages; Unknown falls through to "not an object model".
wchar_t const* formText(Root root)
{
    switch (root)
    {
    case Root::Xml2010:
        return L"an HLA Evolved (IEEE 1516-2010) module";
    case Root::Xml2000:
        return L"an IEEE 1516-2000 FDD";
    case Root::Fed:
        return L"an HLA 1.3 FED file";
    case Root::Unknown:
        break;
    }
    return L"not an object model";
}

// The root that a module of this form has.
Root rootOf(ModuleForm form)
{
    // Hla13, and any value the switch does not list, maps to Fed.
    switch (form)
    {
    case ModuleForm::Evolved:
        return Root::Xml2010;
    case ModuleForm::Dlc:
        return Root::Xml2000;
    case ModuleForm::Hla13:
        break;
    }
    return Root::Fed;
}

// Refuses, with `exception`, a module whose root is another interface's form.
void requireForm(std::wstring const& module, ModuleForm form, char const* exception)
{
    // An Unknown root passes, including an unreadable or empty file. Only a recognised form that
    // differs from the interface's is refused.
    Root root = rootOf(module);
    Root wanted = rootOf(form);
    if (root != Root::Unknown && root != wanted)
        refuse(exception, L"the module " + module + L" is " + formText(root) + L", not " + formText(wanted));
}

// Refused during a save or a restore. A timed save at the federate's own time is allowed, and only
// an earlier time is refused. Every joined federate, the caller included, is reset to
// InstructedToSave with its failure flag cleared, and gets initiateFederateSave through postToAll.
void startSave(ServiceCall& call, std::wstring const& label, bool timed, double time)
{
    call.notSaving();
    call.notRestoring();
    if (timed && time < call.federate->time)
        refuse("LogicalTimeAlreadyPassed", L"the save time lies before the federate's logical time");
    Federation& federation = *call.federation;
    federation.saving = true;
    federation.saveLabel = label;
    for (auto& entry : federation.federates)
    {
        entry.second.saveStatus = SaveStatus::InstructedToSave;
        entry.second.saveFailed = false;
    }
    if (timed)
        postToAll(call.s, federation,
                  [label, time](Listener& listener) { listener.initiateFederateSave(label, time); });
    else
        postToAll(call.s, federation, [label](Listener& listener) { listener.initiateFederateSave(label); });
}

void finishSave(ServiceCall& call, bool complete)
{
    call.notRestoring();
    // Completing needs status Saving, reached only through federateSaveBegun. The federate then
    // waits, and checkSave looks at the whole federation.
    if (!call.federation->saving || call.federate->saveStatus != SaveStatus::Saving)
        refuse("FederateHasNotBegunSave", L"the federate has not begun to save");
    call.federate->saveStatus = SaveStatus::WaitingForFederationToSave;
    call.federate->saveFailed = !complete;
    checkSave(call.s, *call.federation);
}

void finishRestore(ServiceCall& call, bool complete)
{
    call.notSaving();
    // Completing needs status Restoring, which requestFederationRestore sets for every federate.
    // The federate then waits, and checkRestore looks at the whole federation.
    if (!call.federation->restoring || call.federate->restoreStatus != RestoreStatus::Restoring)
        refuse("RestoreNotRequested", L"the federate has not been asked to restore");
    call.federate->restoreStatus = RestoreStatus::WaitingForFederationToRestore;
    call.federate->restoreFailed = !complete;
    checkRestore(call.s, *call.federation);
}
}

// Every module is checked for opening before any is checked for form, so an unreadable second
// module is reported ahead of a first module in the wrong form.
void requireModules(std::vector<std::wstring> const& fomModules, ModuleForm form)
{
    for (std::wstring const& module : fomModules)
        if (!canOpen(module))
            refuse("CouldNotOpenFDD", L"cannot open the FOM module " + module);
    for (std::wstring const& module : fomModules)
        requireForm(module, form, "ErrorReadingFDD");
}

void attach(ServiceCall& call, std::shared_ptr<Listener> listener)
{
    // The listener is stored before the record is marked connected; both happen with the caller's
    // lock held.
    call.record->listener = std::move(listener);
    call.record->connected = true;
}

// Clears any listener kept from a refused join. With releaseChecks on, the current and refused
// listeners are touched first, still under the state lock.
void joinTried(Client const& client)
{
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    AmbassadorRecord& record = enroll(s, client);
    if (releaseChecks)
    {
        if (record.listener)
            record.listener->touch();
        if (record.refused)
            record.refused->touch();
    }
    record.refused.reset();
}

void joinRefused(Client const& client, std::shared_ptr<Listener> listener)
{
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    // Keeps the listener of a refused join, replacing any earlier one, until the next joinTried
    // for this client clears it.
    enroll(s, client).refused = std::move(listener);
}

void detach(ServiceCall& call)
{
    call.record->connected = false;
    call.record->listener.reset();
    // Clearing the queue destroys any scripted callbacks in it, which lowers the count that
    // leftovers() reports.
    call.record->queue.clear();
}

void createFederationExecution(ServiceCall& call, std::wstring const& name, std::vector<std::wstring> const& fomModules,
                               std::wstring const& mimModule, std::wstring const& timeImplementation,
                               std::wstring const& supportedTime, ModuleForm form)
{
    // The checks run in a fixed order, so the first failure names the exception: existing name,
    // standard-MIM designator, FOM modules, MIM module, then time implementation. Nothing is
    // stored until all of them pass.
    if (call.s.federations.count(name) != 0)
        refuse("FederationExecutionAlreadyExists", L"the federation execution " + name + L" exists already");
    if (mimModule == L"HLAstandardMIM")
        refuse("DesignatorIsHLAstandardMIM", L"the MIM designator names the standard MIM");
    requireModules(fomModules, form);
    if (!mimModule.empty() && !canOpen(mimModule))
        refuse("CouldNotOpenMIM", L"cannot open the MIM module " + mimModule);
    if (!mimModule.empty())
        requireForm(mimModule, form, "ErrorReadingMIM");
    if (!timeImplementation.empty() && timeImplementation != supportedTime)
        refuse("CouldNotCreateLogicalTimeFactory",
               L"no time implementation " + timeImplementation + L"; only " + supportedTime);
    Federation& federation = call.s.federations[name];
    federation.name = name;
    federation.fomModules = fomModules;
    federation.mimModule = mimModule;
    // An empty time implementation takes supportedTime; e.g. L"" with supportedTime
    // L"HLAfloat64Time" stores L"HLAfloat64Time".
    federation.timeImplementation = timeImplementation.empty() ? supportedTime : timeImplementation;
}

void destroyFederationExecution(ServiceCall& call, std::wstring const& name)
{
    auto found = call.s.federations.find(name);
    if (found == call.s.federations.end())
        refuse("FederationExecutionDoesNotExist", L"no federation execution " + name);
    // Refused while any federate remains joined, so only an empty execution is erased, along with
    // its instances and synchronization points.
    if (!found->second.federates.empty())
        refuse("FederatesCurrentlyJoined", L"federates are joined to " + name);
    call.s.federations.erase(found);
}

Id joinFederationExecution(ServiceCall& call, std::wstring const& federateName, std::wstring const& federateType,
                           std::wstring const& federationName)
{
    if (call.record->joined())
        refuse("FederateAlreadyExecutionMember", L"the federate has joined " + call.record->federation + L" already");
    auto found = call.s.federations.find(federationName);
    if (found == call.s.federations.end())
        refuse("FederationExecutionDoesNotExist", L"no federation execution " + federationName);
    Federation& federation = found->second;
    if (federation.saving)
        refuse("SaveInProgress", L"the federation execution " + federationName + L" is saving");
    if (federation.restoring)
        refuse("RestoreInProgress", L"the federation execution " + federationName + L" is restoring");
    // An empty name skips the uniqueness check. Two federates that both pass empty names get
    // distinct generated names.
    for (auto const& entry : federation.federates)
        if (!federateName.empty() && entry.second.name == federateName)
            refuse("FederateNameAlreadyInUse", L"a federate named " + federateName + L" has joined already");

    // The counter is shared by all federations, so federate handles never repeat between
    // executions until the next reset.
    Id handle = call.s.nextFederate++;
    Federate& federate = federation.federates[handle];
    federate.handle = handle;
    federate.name = federateName.empty() ? L"federate-" + std::to_wstring(handle) : federateName;
    federate.type = federateType;
    federate.ambassador = call.id;
    call.record->federation = federationName;
    call.record->federate = handle;
    return call.answer(handle);
}

void resignFederationExecution(ServiceCall& call, ResignAction action)
{
    // The action becomes three flags; e.g. CancelThenDeleteThenDivest sets all three and NoAction
    // sets none.
    bool divest = action == ResignAction::UnconditionallyDivestAttributes ||
                  action == ResignAction::DeleteObjectsThenDivest || action == ResignAction::CancelThenDeleteThenDivest;
    bool remove = action == ResignAction::DeleteObjects || action == ResignAction::DeleteObjectsThenDivest ||
                  action == ResignAction::CancelThenDeleteThenDivest;
    bool cancel = action == ResignAction::CancelPendingOwnershipAcquisitions ||
                  action == ResignAction::CancelThenDeleteThenDivest;

    Federation& federation = *call.federation;
    Id me = call.federate->handle;
    Id privilege = privilegeToDelete(call.s);
    std::vector<Id> toDelete;
    for (auto const& entry : federation.instances)
    {
        Instance const& instance = entry.second;
        // An instance is deleted only when remove is set and this federate owns its
        // privilegeToDelete attribute.
        bool deleted = remove && instance.owner.count(privilege) != 0 && instance.owner.at(privilege) == me;
        if (deleted)
            toDelete.push_back(instance.handle);
        // A pending acquisition without cancel refuses, and so does any owned attribute of an
        // instance that is neither deleted nor divested. Both checks run in this first pass,
        // before anything changes, so a refusal leaves every instance in place.
        for (auto const& waiting : instance.acquiring)
            if (!cancel && waiting.second.count(me) != 0)
                refuse("OwnershipAcquisitionPending",
                       L"the federate is acquiring attributes of the object instance " + instanceText(instance));
        for (auto const& owner : instance.owner)
            if (!deleted && !divest && owner.second == me)
                refuse("FederateOwnsAttributes",
                       L"the federate owns attributes of the object instance " + instanceText(instance));
    }

    // Deletions carry an empty tag and default Timing. The record is unlinked before dropFederate
    // removes the federate from the federation.
    for (Id instance : toDelete)
        removeInstance(call.s, federation, instance, me, Bytes(), Timing());
    call.record->federation.clear();
    call.record->federate = -1;
    dropFederate(call.s, federation, me);
}

void registerFederationSynchronizationPoint(ServiceCall& call, std::wstring const& label, Bytes const& tag,
                                            IdSet const& synchronizationSet)
{
    call.notSaving();
    call.notRestoring();
    Federation& federation = *call.federation;
    // Registration failures go back to the caller as callbacks, not refusals. A label already
    // present in syncPoints fails as LabelNotUnique.
    if (federation.syncPoints.count(label) != 0)
    {
        call.reply([label](Listener& listener) {
            listener.synchronizationPointRegistrationFailed(label, SynchronizationFailure::LabelNotUnique);
        });
        return;
    }
    IdSet members;
    for (Id federate : synchronizationSet)
    {
        if (federation.federates.count(federate) == 0)
        {
            call.reply([label](Listener& listener) {
                listener.synchronizationPointRegistrationFailed(label, SynchronizationFailure::MemberNotJoined);
            });
            return;
        }
        members.insert(federate);
    }
    // An empty set means every federate joined now; e.g. with federates 1 and 2 joined and an
    // empty set, both become members and both are waiting.
    if (members.empty())
        for (auto const& entry : federation.federates)
            members.insert(entry.first);

    // The success reply is queued before the announcements are posted to each member.
    call.reply([label](Listener& listener) { listener.synchronizationPointRegistrationSucceeded(label); });
    SyncPoint& point = federation.syncPoints[label];
    point.members = members;
    point.waiting = members;
    for (Id member : members)
        post(call.s, federation.federates.at(member),
             [label, tag](Listener& listener) { listener.announceSynchronizationPoint(label, tag); });
}

void synchronizationPointAchieved(ServiceCall& call, std::wstring const& label, bool successfully)
{
    call.notSaving();
    call.notRestoring();
    auto point = call.federation->syncPoints.find(label);
    Id me = call.federate->handle;
    // Only a federate still waiting on the label may report, so a second report is refused as not
    // announced.
    if (point == call.federation->syncPoints.end() || point->second.waiting.count(me) == 0)
        refuse("SynchronizationPointLabelNotAnnounced", L"no synchronization point " + label + L" awaits this federate");
    point->second.waiting.erase(me);
    // A false flag records the federate as failed. checkSynchronization then decides on the point.
    if (!successfully)
        point->second.failed.insert(me);
    checkSynchronization(call.s, *call.federation);
}

void requestFederationSave(ServiceCall& call, std::wstring const& label)
{
    startSave(call, label, false, 0.0);
}

void requestFederationSave(ServiceCall& call, std::wstring const& label, double time)
{
    startSave(call, label, true, time);
}

void federateSaveBegun(ServiceCall& call)
{
    call.notRestoring();
    // Beginning a save needs status InstructedToSave, set by the request; a second call is refused
    // because the status is then Saving.
    if (!call.federation->saving || call.federate->saveStatus != SaveStatus::InstructedToSave)
        refuse("SaveNotInitiated", L"no save has been initiated for this federate");
    call.federate->saveStatus = SaveStatus::Saving;
}

void federateSaveComplete(ServiceCall& call)
{
    finishSave(call, true);
}

void federateSaveNotComplete(ServiceCall& call)
{
    finishSave(call, false);
}

void abortFederationSave(ServiceCall& call)
{
    call.notRestoring();
    Federation& federation = *call.federation;
    if (!federation.saving)
        refuse("SaveNotInProgress", L"the federation execution is not saving");
    // Every federate's status goes back to NoSaveInProgress, but saveLabel is left as it was.
    // Every federate is told that the save was aborted.
    federation.saving = false;
    for (auto& entry : federation.federates)
        entry.second.saveStatus = SaveStatus::NoSaveInProgress;
    postToAll(call.s, federation, [](Listener& listener) { listener.federationNotSaved(SaveFailure::Aborted); });
}

void queryFederationSaveStatus(ServiceCall& call)
{
    call.notRestoring();
    std::vector<FederateSaveStatus> statuses;
    // Replied to the caller only, with one entry per joined federate.
    for (auto const& entry : call.federation->federates)
        statuses.push_back(FederateSaveStatus{entry.first, entry.second.saveStatus});
    call.reply([statuses](Listener& listener) { listener.federationSaveStatusResponse(statuses); });
}

void requestFederationRestore(ServiceCall& call, std::wstring const& label)
{
    call.notSaving();
    call.notRestoring();
    Federation& federation = *call.federation;
    // Only a label in savedLabels can be restored. Otherwise the failure is replied and nothing
    // changes.
    if (federation.savedLabels.count(label) == 0)
    {
        call.reply([label](Listener& listener) { listener.requestFederationRestoreFailed(label); });
        return;
    }
    call.reply([label](Listener& listener) { listener.requestFederationRestoreSucceeded(label); });
    federation.restoring = true;
    federation.restoreLabel = label;
    postToAll(call.s, federation, [](Listener& listener) { listener.federationRestoreBegun(); });
    for (auto& entry : federation.federates)
    {
        Federate& federate = entry.second;
        // Every federate goes straight to Restoring, past the intermediate RestoreStatus values,
        // and gets its own name and handle in initiateFederateRestore.
        federate.restoreStatus = RestoreStatus::Restoring;
        federate.restoreFailed = false;
        std::wstring name = federate.name;
        Id handle = federate.handle;
        post(call.s, federate, [label, name, handle](Listener& listener) {
            listener.initiateFederateRestore(label, name, handle);
        });
    }
}

void federateRestoreComplete(ServiceCall& call)
{
    finishRestore(call, true);
}

void federateRestoreNotComplete(ServiceCall& call)
{
    finishRestore(call, false);
}

void abortFederationRestore(ServiceCall& call)
{
    call.notSaving();
    Federation& federation = *call.federation;
    if (!federation.restoring)
        refuse("RestoreNotInProgress", L"the federation execution is not restoring");
    // Every federate's status goes back to NoRestoreInProgress, but restoreLabel is left as it
    // was.
    federation.restoring = false;
    for (auto& entry : federation.federates)
        entry.second.restoreStatus = RestoreStatus::NoRestoreInProgress;
    postToAll(call.s, federation,
              [](Listener& listener) { listener.federationNotRestored(RestoreFailure::Aborted); });
}

void queryFederationRestoreStatus(ServiceCall& call)
{
    call.notSaving();
    std::vector<FederateRestoreStatus> statuses;
    for (auto const& entry : call.federation->federates)
        statuses.push_back(FederateRestoreStatus{entry.first, entry.first, entry.second.restoreStatus});
    call.reply([statuses](Listener& listener) { listener.federationRestoreStatusResponse(statuses); });
}
}
}
