// The stand-in's RTI ambassador: a thin layer that checks what only this
// interface asks, converts its types to the model's terms, runs the model's
// service in a ServiceCall, and converts the answer back.
#pragma once

#include "Codec.h"
#include "Generation.h"

#include <RTI/RTIambassador.h>

#include <model/Services.h>

namespace standin1516e
{
namespace detail STANDIN_HIDDEN
{
using standin::model::Needs;
using standin::model::ServiceCall;
using standin::model::bare;

class Ambassador final : public rti1516e::RTIambassador, public standin::model::Client
{
public:
    Ambassador() = default;
    ~Ambassador() override = default;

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

// The value of an interval of the stand-in; InvalidLookahead for another.
double lookaheadValue(rti1516e::LogicalTimeInterval const& lookahead);

// A handle that a service returns, with the unencodable bit when the tests
// asked for it.
template <class Handle>
Handle answer(ServiceCall& call, Handle const& handle)
{
    return handleOf<Handle>(call.answer(idOf(handle)));
}
}
}
