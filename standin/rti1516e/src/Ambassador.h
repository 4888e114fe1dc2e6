// The stand-in's RTI ambassador and the frame that every service runs in.
#pragma once

#include "Codec.h"
#include "Model.h"
#include "Render.h"
#include "State.h"

#include <RTI/RTIambassador.h>

namespace standin1516e
{
namespace detail
{
class Ambassador final : public rti1516e::RTIambassador
{
public:
    Ambassador();
    ~Ambassador() override;

    // The ambassador's number and the reset epoch in which it got it; an
    // ambassador used after a reset is enrolled anew (see enroll).
    mutable int id = -1;
    mutable unsigned epoch = 0;

    // Federation management
    void connect(rti1516e::FederateAmbassador& federateAmbassador, rti1516e::CallbackModel theCallbackModel,
                 std::wstring const& localSettingsDesignator) override;
    void disconnect() override;
    void createFederationExecution(std::wstring const& federationExecutionName, std::wstring const& fomModule,
                                   std::wstring const& logicalTimeImplementationName) override;
    void createFederationExecution(std::wstring const& federationExecutionName,
                                   std::vector<std::wstring> const& fomModules,
                                   std::wstring const& logicalTimeImplementationName) override;
    void createFederationExecutionWithMIM(std::wstring const& federationExecutionName,
                                          std::vector<std::wstring> const& fomModules,
                                          std::wstring const& mimModule,
                                          std::wstring const& logicalTimeImplementationName) override;
    void destroyFederationExecution(std::wstring const& federationExecutionName) override;
    rti1516e::FederateHandle joinFederationExecution(std::wstring const& federateType,
                                                     std::wstring const& federationExecutionName,
                                                     std::vector<std::wstring> const& additionalFomModules) override;
    rti1516e::FederateHandle joinFederationExecution(std::wstring const& federateName,
                                                     std::wstring const& federateType,
                                                     std::wstring const& federationExecutionName,
                                                     std::vector<std::wstring> const& additionalFomModules) override;
    void resignFederationExecution(rti1516e::ResignAction resignAction) override;
    void registerFederationSynchronizationPoint(std::wstring const& label,
                                                rti1516e::VariableLengthData const& theUserSuppliedTag) override;
    void registerFederationSynchronizationPoint(std::wstring const& label,
                                                rti1516e::VariableLengthData const& theUserSuppliedTag,
                                                rti1516e::FederateHandleSet const& synchronizationSet) override;
    void synchronizationPointAchieved(std::wstring const& label, bool successfully) override;
    void requestFederationSave(std::wstring const& label) override;
    void requestFederationSave(std::wstring const& label, rti1516e::LogicalTime const& theTime) override;
    void federateSaveBegun() override;
    void federateSaveComplete() override;
    void federateSaveNotComplete() override;
    void abortFederationSave() override;
    void queryFederationSaveStatus() override;
    void requestFederationRestore(std::wstring const& label) override;
    void federateRestoreComplete() override;
    void federateRestoreNotComplete() override;
    void abortFederationRestore() override;
    void queryFederationRestoreStatus() override;

    // Declaration management
    void publishObjectClassAttributes(rti1516e::ObjectClassHandle theClass,
                                      rti1516e::AttributeHandleSet const& attributeList) override;
    void unpublishObjectClass(rti1516e::ObjectClassHandle theClass) override;
    void unpublishObjectClassAttributes(rti1516e::ObjectClassHandle theClass,
                                        rti1516e::AttributeHandleSet const& attributeList) override;
    void publishInteractionClass(rti1516e::InteractionClassHandle theInteraction) override;
    void unpublishInteractionClass(rti1516e::InteractionClassHandle theInteraction) override;
    void subscribeObjectClassAttributes(rti1516e::ObjectClassHandle theClass,
                                        rti1516e::AttributeHandleSet const& attributeList, bool active,
                                        std::wstring const& updateRateDesignator) override;
    void unsubscribeObjectClass(rti1516e::ObjectClassHandle theClass) override;
    void unsubscribeObjectClassAttributes(rti1516e::ObjectClassHandle theClass,
                                          rti1516e::AttributeHandleSet const& attributeList) override;
    void subscribeInteractionClass(rti1516e::InteractionClassHandle theClass, bool active) override;
    void unsubscribeInteractionClass(rti1516e::InteractionClassHandle theClass) override;

    // Object management
    void reserveObjectInstanceName(std::wstring const& theObjectInstanceName) override;
    void releaseObjectInstanceName(std::wstring const& theObjectInstanceName) override;
    rti1516e::ObjectInstanceHandle registerObjectInstance(rti1516e::ObjectClassHandle theClass) override;
    rti1516e::ObjectInstanceHandle registerObjectInstance(rti1516e::ObjectClassHandle theClass,
                                                          std::wstring const& theObjectInstanceName) override;
    void updateAttributeValues(rti1516e::ObjectInstanceHandle theObject,
                               rti1516e::AttributeHandleValueMap const& theAttributeValues,
                               rti1516e::VariableLengthData const& theUserSuppliedTag) override;
    rti1516e::MessageRetractionHandle updateAttributeValues(rti1516e::ObjectInstanceHandle theObject,
                                                            rti1516e::AttributeHandleValueMap const& theAttributeValues,
                                                            rti1516e::VariableLengthData const& theUserSuppliedTag,
                                                            rti1516e::LogicalTime const& theTime) override;
    void sendInteraction(rti1516e::InteractionClassHandle theInteraction,
                         rti1516e::ParameterHandleValueMap const& theParameterValues,
                         rti1516e::VariableLengthData const& theUserSuppliedTag) override;
    rti1516e::MessageRetractionHandle sendInteraction(rti1516e::InteractionClassHandle theInteraction,
                                                      rti1516e::ParameterHandleValueMap const& theParameterValues,
                                                      rti1516e::VariableLengthData const& theUserSuppliedTag,
                                                      rti1516e::LogicalTime const& theTime) override;
    void deleteObjectInstance(rti1516e::ObjectInstanceHandle theObject,
                              rti1516e::VariableLengthData const& theUserSuppliedTag) override;
    rti1516e::MessageRetractionHandle deleteObjectInstance(rti1516e::ObjectInstanceHandle theObject,
                                                           rti1516e::VariableLengthData const& theUserSuppliedTag,
                                                           rti1516e::LogicalTime const& theTime) override;
    void localDeleteObjectInstance(rti1516e::ObjectInstanceHandle theObject) override;
    void requestAttributeValueUpdate(rti1516e::ObjectInstanceHandle theObject,
                                     rti1516e::AttributeHandleSet const& theAttributes,
                                     rti1516e::VariableLengthData const& theUserSuppliedTag) override;
    void requestAttributeValueUpdate(rti1516e::ObjectClassHandle theClass,
                                     rti1516e::AttributeHandleSet const& theAttributes,
                                     rti1516e::VariableLengthData const& theUserSuppliedTag) override;

    // Ownership management
    void unconditionalAttributeOwnershipDivestiture(rti1516e::ObjectInstanceHandle theObject,
                                                    rti1516e::AttributeHandleSet const& theAttributes) override;
    void attributeOwnershipAcquisition(rti1516e::ObjectInstanceHandle theObject,
                                       rti1516e::AttributeHandleSet const& desiredAttributes,
                                       rti1516e::VariableLengthData const& theUserSuppliedTag) override;
    void attributeOwnershipAcquisitionIfAvailable(rti1516e::ObjectInstanceHandle theObject,
                                                  rti1516e::AttributeHandleSet const& desiredAttributes) override;
    void attributeOwnershipReleaseDenied(rti1516e::ObjectInstanceHandle theObject,
                                         rti1516e::AttributeHandleSet const& theAttributes) override;
    void attributeOwnershipDivestitureIfWanted(rti1516e::ObjectInstanceHandle theObject,
                                               rti1516e::AttributeHandleSet const& theAttributes,
                                               rti1516e::AttributeHandleSet& theDivestedAttributes) override;
    void cancelAttributeOwnershipAcquisition(rti1516e::ObjectInstanceHandle theObject,
                                             rti1516e::AttributeHandleSet const& theAttributes) override;
    void queryAttributeOwnership(rti1516e::ObjectInstanceHandle theObject,
                                 rti1516e::AttributeHandle theAttribute) override;
    bool isAttributeOwnedByFederate(rti1516e::ObjectInstanceHandle theObject,
                                    rti1516e::AttributeHandle theAttribute) override;

    // Time management
    void enableTimeRegulation(rti1516e::LogicalTimeInterval const& theLookahead) override;
    void disableTimeRegulation() override;
    void enableTimeConstrained() override;
    void disableTimeConstrained() override;
    void timeAdvanceRequest(rti1516e::LogicalTime const& theTime) override;
    void timeAdvanceRequestAvailable(rti1516e::LogicalTime const& theTime) override;
    void nextMessageRequest(rti1516e::LogicalTime const& theTime) override;
    void nextMessageRequestAvailable(rti1516e::LogicalTime const& theTime) override;
    void flushQueueRequest(rti1516e::LogicalTime const& theTime) override;
    void enableAsynchronousDelivery() override;
    void disableAsynchronousDelivery() override;
    bool queryGALT(rti1516e::LogicalTime& theTime) override;
    void queryLogicalTime(rti1516e::LogicalTime& theTime) override;
    void modifyLookahead(rti1516e::LogicalTimeInterval const& theLookahead) override;
    void queryLookahead(rti1516e::LogicalTimeInterval& interval) override;
    void changeAttributeOrderType(rti1516e::ObjectInstanceHandle theObject,
                                  rti1516e::AttributeHandleSet const& theAttributes,
                                  rti1516e::OrderType theType) override;
    void changeInteractionOrderType(rti1516e::InteractionClassHandle theClass, rti1516e::OrderType theType) override;

    // Support services
    rti1516e::ObjectClassHandle getObjectClassHandle(std::wstring const& theName) override;
    std::wstring getObjectClassName(rti1516e::ObjectClassHandle theHandle) override;
    rti1516e::ObjectClassHandle getKnownObjectClassHandle(rti1516e::ObjectInstanceHandle theObject) override;
    std::wstring getObjectInstanceName(rti1516e::ObjectInstanceHandle theHandle) override;
    rti1516e::AttributeHandle getAttributeHandle(rti1516e::ObjectClassHandle whichClass,
                                                 std::wstring const& theAttributeName) override;
    std::wstring getAttributeName(rti1516e::ObjectClassHandle whichClass, rti1516e::AttributeHandle theHandle) override;
    rti1516e::InteractionClassHandle getInteractionClassHandle(std::wstring const& theName) override;
    std::wstring getInteractionClassName(rti1516e::InteractionClassHandle theHandle) override;
    rti1516e::ParameterHandle getParameterHandle(rti1516e::InteractionClassHandle whichClass,
                                                 std::wstring const& theName) override;
    std::wstring getParameterName(rti1516e::InteractionClassHandle whichClass,
                                  rti1516e::ParameterHandle theHandle) override;
    std::wstring getFederateName(rti1516e::FederateHandle theHandle) override;
    bool evokeMultipleCallbacks(double approximateMinimumTimeInSeconds,
                                double approximateMaximumTimeInSeconds) override;
    std::unique_ptr<rti1516e::LogicalTimeFactory> getTimeFactory() const override;
    rti1516e::FederateHandle decodeFederateHandle(rti1516e::VariableLengthData const& encodedValue) const override;
    rti1516e::ObjectClassHandle decodeObjectClassHandle(rti1516e::VariableLengthData const& encodedValue) const override;
    rti1516e::InteractionClassHandle decodeInteractionClassHandle(
        rti1516e::VariableLengthData const& encodedValue) const override;
    rti1516e::ObjectInstanceHandle decodeObjectInstanceHandle(
        rti1516e::VariableLengthData const& encodedValue) const override;
    rti1516e::AttributeHandle decodeAttributeHandle(rti1516e::VariableLengthData const& encodedValue) const override;
    rti1516e::ParameterHandle decodeParameterHandle(rti1516e::VariableLengthData const& encodedValue) const override;
    rti1516e::MessageRetractionHandle decodeMessageRetractionHandle(
        rti1516e::VariableLengthData const& encodedValue) const override;
};

// With the mutex held: the record of an ambassador, enrolling it under a new
// number when it was created before the last reset.
AmbassadorRecord& enroll(State& s, Ambassador const& ambassador);

// What a service needs before it may run.
enum class Needs
{
    Nothing,
    Connection,  // else NotConnected
    Membership   // else NotConnected or FederateNotExecutionMember
};

// The frame of one service call: locks the shared state, enrolls the
// ambassador, logs the call with its arguments (not in bare mode), throws
// what a script says, then checks what the service needs. The mutex stays
// held until the frame ends.
class ServiceCall
{
public:
    template <class... Args>
    ServiceCall(Ambassador const& ambassador, char const* service, Needs needs, Args const&... args)
        : s(state()), lock(s.mutex), name(service)
    {
        begin(ambassador, needs, std::vector<std::wstring>{render(args)...});
    }

    State& s;
    std::unique_lock<std::mutex> lock;
    char const* name;
    int id = -1;
    AmbassadorRecord* record = nullptr;
    Federation* federation = nullptr;  // set for Needs::Membership
    Federate* federate = nullptr;      // set for Needs::Membership

    // A handle that the service returns, with the unencodable bit when the
    // tests asked for it.
    template <class Handle>
    Handle answer(Handle handle)
    {
        if (takeUnencodable(s, name) && handle.isValid())
            return makeHandle<Handle>(handleValue(handle) | UnencodableBit);
        return handle;
    }

    // Queues a callback for this ambassador.
    void reply(Callback callback) const { record->queue.push_back(std::move(callback)); }

    // SaveInProgress / RestoreInProgress while the federation saves or restores.
    void notSaving() const;
    void notRestoring() const;

    // The instance, when this federate knows it; ObjectInstanceNotKnown otherwise.
    Instance& knownInstance(rti1516e::ObjectInstanceHandle const& handle) const;
    // An instance deleted elsewhere that this federate has not been told of
    // yet (its support lookups still answer for it); null for any other.
    Federate::Leaving const* leavingInstance(rti1516e::ObjectInstanceHandle const& handle) const;
    // The class this federate knows an instance as.
    Id knownClass(Instance const& instance) const { return federate->known.at(instance.handle); }

    // AttributeNotDefined unless every attribute belongs to the class.
    void attributesDefined(Id objectClass, rti1516e::AttributeHandleSet const& attributes) const;

    // The value of a time of the stand-in; InvalidLogicalTime for another.
    static double timeValue(rti1516e::LogicalTime const& time);

private:
    void begin(Ambassador const& ambassador, Needs needs, std::vector<std::wstring> args);
};

// The class id of a handle when the FOM defines it, else -1.
Id objectClassOf(State const& s, rti1516e::ObjectClassHandle const& handle);
Id interactionClassOf(State const& s, rti1516e::InteractionClassHandle const& handle);

// A set of attribute ids from a set of handles.
std::set<Id> idsOf(rti1516e::AttributeHandleSet const& attributes);
rti1516e::AttributeHandleSet handlesOf(std::set<Id> const& attributes);

// A 31-bit hash of a name: the handles that bare mode answers to lookups.
std::int64_t bareHandleValue(std::wstring const& name);
}
}
