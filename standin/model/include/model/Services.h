// The services of the federation model, in its neutral terms. Each runs in
// a ServiceCall that the layer opened with the membership the service needs
// (for most: Needs::Membership), after the checks that only the layer's
// interface makes (its own types and values). Refusals go through refuse();
// callbacks go into the receivers' queues as events for their listeners.
// Handles that a service returns pass through ServiceCall::answer.
#pragma once

#include <model/ServiceCall.h>

#include <memory>
#include <string>
#include <vector>

namespace standin
{
namespace model STANDIN_HIDDEN
{
// Connection: the ambassador is connected with the listener its callbacks
// go to (interfaces without connection services attach it when they join),
// or loses both together with the callbacks still queued.
void attach(ServiceCall& call, std::shared_ptr<Listener> listener);
void detach(ServiceCall& call);

// The object model form a stand-in's interface reads: HLA Evolved's FOM
// modules (IEEE 1516-2010), the DLC interface's FDD (IEEE 1516-2000), the
// HLA 1.3 FED file.
enum class ModuleForm
{
    Evolved,
    Dlc,
    Hla13
};

// The join of an interface whose join hands over the federate ambassador,
// around the join's ServiceCall: joinTried before it, joinRefused when the
// join throws, with the listener it would have attached. The RTI holds a
// refused join's federate ambassador until the next join is tried; with the
// release checks on (setReleaseChecks), joinTried calls the federate
// ambassadors the ambassador holds (touch) before it forgets the refused one.
void joinTried(Client const& client);
void joinRefused(Client const& client, std::shared_ptr<Listener> listener);

// Federation management. A federation takes the time implementation "" or
// `supportedTime` (else CouldNotCreateLogicalTimeFactory); a MIM named
// "HLAstandardMIM" gives DesignatorIsHLAstandardMIM. Every FOM module, and
// a MIM that is not empty, must name a file that can be opened
// (CouldNotOpenFDD, CouldNotOpenMIM). Of its content only the root element
// is read: a module whose root is another interface's form is refused
// (ErrorReadingFDD, ErrorReadingMIM), one whose root is not recognised is
// taken unread.
void requireModules(std::vector<std::wstring> const& fomModules, ModuleForm form);
void createFederationExecution(ServiceCall& call, std::wstring const& name, std::vector<std::wstring> const& fomModules,
                               std::wstring const& mimModule, std::wstring const& timeImplementation,
                               std::wstring const& supportedTime, ModuleForm form);
void destroyFederationExecution(ServiceCall& call, std::wstring const& name);
// An empty federate name becomes "federate-<handle>". Needs::Connection.
Id joinFederationExecution(ServiceCall& call, std::wstring const& federateName, std::wstring const& federateType,
                           std::wstring const& federation);
void resignFederationExecution(ServiceCall& call, ResignAction action);
// An empty synchronization set means every joined federate.
void registerFederationSynchronizationPoint(ServiceCall& call, std::wstring const& label, Bytes const& tag,
                                            IdSet const& synchronizationSet);
void synchronizationPointAchieved(ServiceCall& call, std::wstring const& label, bool successfully);
void requestFederationSave(ServiceCall& call, std::wstring const& label);
void requestFederationSave(ServiceCall& call, std::wstring const& label, double time);
void federateSaveBegun(ServiceCall& call);
void federateSaveComplete(ServiceCall& call);
void federateSaveNotComplete(ServiceCall& call);
void abortFederationSave(ServiceCall& call);
void queryFederationSaveStatus(ServiceCall& call);
void requestFederationRestore(ServiceCall& call, std::wstring const& label);
void federateRestoreComplete(ServiceCall& call);
void federateRestoreNotComplete(ServiceCall& call);
void abortFederationRestore(ServiceCall& call);
void queryFederationRestoreStatus(ServiceCall& call);

// Declaration management
void publishObjectClassAttributes(ServiceCall& call, Id objectClass, IdSet const& attributes);
void unpublishObjectClass(ServiceCall& call, Id objectClass);
void unpublishObjectClassAttributes(ServiceCall& call, Id objectClass, IdSet const& attributes);
void publishInteractionClass(ServiceCall& call, Id interactionClass);
void unpublishInteractionClass(ServiceCall& call, Id interactionClass);
// Only the empty update rate designator is known.
void subscribeObjectClassAttributes(ServiceCall& call, Id objectClass, IdSet const& attributes,
                                    std::wstring const& updateRateDesignator);
void unsubscribeObjectClass(ServiceCall& call, Id objectClass);
void unsubscribeObjectClassAttributes(ServiceCall& call, Id objectClass, IdSet const& attributes);
void subscribeInteractionClass(ServiceCall& call, Id interactionClass);
void unsubscribeInteractionClass(ServiceCall& call, Id interactionClass);

// Object management. The services with a time return the retraction handle.
void reserveObjectInstanceName(ServiceCall& call, std::wstring const& name);
void releaseObjectInstanceName(ServiceCall& call, std::wstring const& name);
Id registerObjectInstance(ServiceCall& call, Id objectClass);
Id registerObjectInstance(ServiceCall& call, Id objectClass, std::wstring const& name);
void updateAttributeValues(ServiceCall& call, Id instance, Values const& values, Bytes const& tag);
Id updateAttributeValues(ServiceCall& call, Id instance, Values const& values, Bytes const& tag, double time);
void sendInteraction(ServiceCall& call, Id interactionClass, Values const& values, Bytes const& tag);
Id sendInteraction(ServiceCall& call, Id interactionClass, Values const& values, Bytes const& tag, double time);
void deleteObjectInstance(ServiceCall& call, Id instance, Bytes const& tag);
Id deleteObjectInstance(ServiceCall& call, Id instance, Bytes const& tag, double time);
void localDeleteObjectInstance(ServiceCall& call, Id instance);
void requestInstanceAttributeValueUpdate(ServiceCall& call, Id instance, IdSet const& attributes, Bytes const& tag);
void requestClassAttributeValueUpdate(ServiceCall& call, Id objectClass, IdSet const& attributes, Bytes const& tag);

// Ownership management
void unconditionalAttributeOwnershipDivestiture(ServiceCall& call, Id instance, IdSet const& attributes);
void attributeOwnershipAcquisition(ServiceCall& call, Id instance, IdSet const& attributes, Bytes const& tag);
void attributeOwnershipAcquisitionIfAvailable(ServiceCall& call, Id instance, IdSet const& attributes);
void attributeOwnershipReleaseDenied(ServiceCall& call, Id instance, IdSet const& attributes);
// Returns the attributes divested.
IdSet attributeOwnershipDivestitureIfWanted(ServiceCall& call, Id instance, IdSet const& attributes);
void cancelAttributeOwnershipAcquisition(ServiceCall& call, Id instance, IdSet const& attributes);
void queryAttributeOwnership(ServiceCall& call, Id instance, Id attribute);
bool isAttributeOwnedByFederate(ServiceCall& call, Id instance, Id attribute);

// Time management. Lookaheads must not be negative (InvalidLookahead).
void enableTimeRegulation(ServiceCall& call, double lookahead);
void disableTimeRegulation(ServiceCall& call);
void enableTimeConstrained(ServiceCall& call);
void disableTimeConstrained(ServiceCall& call);
void timeAdvanceRequest(ServiceCall& call, double time);
void timeAdvanceRequestAvailable(ServiceCall& call, double time);
void nextMessageRequest(ServiceCall& call, double time);
void nextMessageRequestAvailable(ServiceCall& call, double time);
void flushQueueRequest(ServiceCall& call, double time);
void enableAsynchronousDelivery(ServiceCall& call);
void disableAsynchronousDelivery(ServiceCall& call);
// False when no other federate regulates (no GALT).
bool queryGALT(ServiceCall& call, double& galt);
double queryLogicalTime(ServiceCall& call);
void modifyLookahead(ServiceCall& call, double lookahead);
double queryLookahead(ServiceCall& call);
void changeAttributeOrderType(ServiceCall& call, Id instance, IdSet const& attributes, Order order);
void changeInteractionOrderType(ServiceCall& call, Id interactionClass, Order order);

// Support services. Lookups from names refuse NameNotFound; lookups from
// handles refuse the interface's Invalid...Handle for handles the FOM lacks.
Id getObjectClassHandle(ServiceCall& call, std::wstring const& name);
std::wstring getObjectClassName(ServiceCall& call, Id objectClass);
Id getKnownObjectClassHandle(ServiceCall& call, Id instance);
std::wstring getObjectInstanceName(ServiceCall& call, Id instance);
Id getAttributeHandle(ServiceCall& call, Id objectClass, std::wstring const& name);
std::wstring getAttributeName(ServiceCall& call, Id objectClass, Id attribute);
Id getInteractionClassHandle(ServiceCall& call, std::wstring const& name);
std::wstring getInteractionClassName(ServiceCall& call, Id interactionClass);
Id getParameterHandle(ServiceCall& call, Id interactionClass, std::wstring const& name);
std::wstring getParameterName(ServiceCall& call, Id interactionClass, Id parameter);
std::wstring getFederateName(ServiceCall& call, Id federate);

// Delivers the ambassador's queued callbacks to its listener, in order, on
// the calling thread, with the mutex released around each. Returns the next
// scripted answer (answerEvoke), else whether callbacks are still queued.
// The layer checks first what its interface asks of the caller.
bool evokeCallbacks(ServiceCall& call);
}
}
