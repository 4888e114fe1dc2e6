// The federate's service interface to the RTI.
#pragma once

#include <RTI/Enums.h>
#include <RTI/Exception.h>
#include <RTI/FederateAmbassador.h>
#include <RTI/Handle.h>
#include <RTI/LogicalTime.h>
#include <RTI/LogicalTimeFactory.h>
#include <RTI/LogicalTimeInterval.h>
#include <RTI/SpecificConfig.h>
#include <RTI/Typedefs.h>
#include <RTI/VariableLengthData.h>

#include <memory>
#include <string>
#include <vector>

namespace rti1516e
{
class RTI_EXPORT RTIambassador
{
protected:
    RTIambassador();

public:
    virtual ~RTIambassador();

    // Federation management
    virtual void connect(FederateAmbassador& federateAmbassador, CallbackModel theCallbackModel,
                         std::wstring const& localSettingsDesignator = L"") = 0;

    virtual void disconnect() = 0;

    virtual void createFederationExecution(std::wstring const& federationExecutionName,
                                           std::wstring const& fomModule,
                                           std::wstring const& logicalTimeImplementationName = L"") = 0;

    virtual void createFederationExecution(std::wstring const& federationExecutionName,
                                           std::vector<std::wstring> const& fomModules,
                                           std::wstring const& logicalTimeImplementationName = L"") = 0;

    virtual void createFederationExecutionWithMIM(std::wstring const& federationExecutionName,
                                                  std::vector<std::wstring> const& fomModules,
                                                  std::wstring const& mimModule,
                                                  std::wstring const& logicalTimeImplementationName = L"") = 0;

    virtual void destroyFederationExecution(std::wstring const& federationExecutionName) = 0;

    virtual FederateHandle joinFederationExecution(
        std::wstring const& federateType, std::wstring const& federationExecutionName,
        std::vector<std::wstring> const& additionalFomModules = std::vector<std::wstring>()) = 0;

    virtual FederateHandle joinFederationExecution(
        std::wstring const& federateName, std::wstring const& federateType,
        std::wstring const& federationExecutionName,
        std::vector<std::wstring> const& additionalFomModules = std::vector<std::wstring>()) = 0;

    virtual void resignFederationExecution(ResignAction resignAction) = 0;

    virtual void registerFederationSynchronizationPoint(std::wstring const& label,
                                                        VariableLengthData const& theUserSuppliedTag) = 0;

    virtual void registerFederationSynchronizationPoint(std::wstring const& label,
                                                        VariableLengthData const& theUserSuppliedTag,
                                                        FederateHandleSet const& synchronizationSet) = 0;

    virtual void synchronizationPointAchieved(std::wstring const& label, bool successfully = true) = 0;

    virtual void requestFederationSave(std::wstring const& label) = 0;

    virtual void requestFederationSave(std::wstring const& label, LogicalTime const& theTime) = 0;

    virtual void federateSaveBegun() = 0;

    virtual void federateSaveComplete() = 0;

    virtual void federateSaveNotComplete() = 0;

    virtual void abortFederationSave() = 0;

    virtual void queryFederationSaveStatus() = 0;

    virtual void requestFederationRestore(std::wstring const& label) = 0;

    virtual void federateRestoreComplete() = 0;

    virtual void federateRestoreNotComplete() = 0;

    virtual void abortFederationRestore() = 0;

    virtual void queryFederationRestoreStatus() = 0;

    // Declaration management
    virtual void publishObjectClassAttributes(ObjectClassHandle theClass,
                                              AttributeHandleSet const& attributeList) = 0;

    virtual void unpublishObjectClass(ObjectClassHandle theClass) = 0;

    virtual void unpublishObjectClassAttributes(ObjectClassHandle theClass,
                                                AttributeHandleSet const& attributeList) = 0;

    virtual void publishInteractionClass(InteractionClassHandle theInteraction) = 0;

    virtual void unpublishInteractionClass(InteractionClassHandle theInteraction) = 0;

    virtual void subscribeObjectClassAttributes(ObjectClassHandle theClass, AttributeHandleSet const& attributeList,
                                                bool active = true,
                                                std::wstring const& updateRateDesignator = L"") = 0;

    virtual void unsubscribeObjectClass(ObjectClassHandle theClass) = 0;

    virtual void unsubscribeObjectClassAttributes(ObjectClassHandle theClass,
                                                  AttributeHandleSet const& attributeList) = 0;

    virtual void subscribeInteractionClass(InteractionClassHandle theClass, bool active = true) = 0;

    virtual void unsubscribeInteractionClass(InteractionClassHandle theClass) = 0;

    // Object management
    virtual void reserveObjectInstanceName(std::wstring const& theObjectInstanceName) = 0;

    virtual void releaseObjectInstanceName(std::wstring const& theObjectInstanceName) = 0;

    virtual ObjectInstanceHandle registerObjectInstance(ObjectClassHandle theClass) = 0;

    virtual ObjectInstanceHandle registerObjectInstance(ObjectClassHandle theClass,
                                                        std::wstring const& theObjectInstanceName) = 0;

    virtual void updateAttributeValues(ObjectInstanceHandle theObject,
                                       AttributeHandleValueMap const& theAttributeValues,
                                       VariableLengthData const& theUserSuppliedTag) = 0;

    virtual MessageRetractionHandle updateAttributeValues(ObjectInstanceHandle theObject,
                                                          AttributeHandleValueMap const& theAttributeValues,
                                                          VariableLengthData const& theUserSuppliedTag,
                                                          LogicalTime const& theTime) = 0;

    virtual void sendInteraction(InteractionClassHandle theInteraction,
                                 ParameterHandleValueMap const& theParameterValues,
                                 VariableLengthData const& theUserSuppliedTag) = 0;

    virtual MessageRetractionHandle sendInteraction(InteractionClassHandle theInteraction,
                                                    ParameterHandleValueMap const& theParameterValues,
                                                    VariableLengthData const& theUserSuppliedTag,
                                                    LogicalTime const& theTime) = 0;

    virtual void deleteObjectInstance(ObjectInstanceHandle theObject,
                                      VariableLengthData const& theUserSuppliedTag) = 0;

    virtual MessageRetractionHandle deleteObjectInstance(ObjectInstanceHandle theObject,
                                                         VariableLengthData const& theUserSuppliedTag,
                                                         LogicalTime const& theTime) = 0;

    virtual void localDeleteObjectInstance(ObjectInstanceHandle theObject) = 0;

    virtual void requestAttributeValueUpdate(ObjectInstanceHandle theObject, AttributeHandleSet const& theAttributes,
                                             VariableLengthData const& theUserSuppliedTag) = 0;

    virtual void requestAttributeValueUpdate(ObjectClassHandle theClass, AttributeHandleSet const& theAttributes,
                                             VariableLengthData const& theUserSuppliedTag) = 0;

    // Ownership management
    virtual void unconditionalAttributeOwnershipDivestiture(ObjectInstanceHandle theObject,
                                                            AttributeHandleSet const& theAttributes) = 0;

    virtual void attributeOwnershipAcquisition(ObjectInstanceHandle theObject,
                                               AttributeHandleSet const& desiredAttributes,
                                               VariableLengthData const& theUserSuppliedTag) = 0;

    virtual void attributeOwnershipAcquisitionIfAvailable(ObjectInstanceHandle theObject,
                                                          AttributeHandleSet const& desiredAttributes) = 0;

    virtual void attributeOwnershipReleaseDenied(ObjectInstanceHandle theObject,
                                                 AttributeHandleSet const& theAttributes) = 0;

    virtual void attributeOwnershipDivestitureIfWanted(ObjectInstanceHandle theObject,
                                                       AttributeHandleSet const& theAttributes,
                                                       AttributeHandleSet& theDivestedAttributes) = 0;

    virtual void cancelAttributeOwnershipAcquisition(ObjectInstanceHandle theObject,
                                                     AttributeHandleSet const& theAttributes) = 0;

    virtual void queryAttributeOwnership(ObjectInstanceHandle theObject, AttributeHandle theAttribute) = 0;

    virtual bool isAttributeOwnedByFederate(ObjectInstanceHandle theObject, AttributeHandle theAttribute) = 0;

    // Time management
    virtual void enableTimeRegulation(LogicalTimeInterval const& theLookahead) = 0;

    virtual void disableTimeRegulation() = 0;

    virtual void enableTimeConstrained() = 0;

    virtual void disableTimeConstrained() = 0;

    virtual void timeAdvanceRequest(LogicalTime const& theTime) = 0;

    virtual void timeAdvanceRequestAvailable(LogicalTime const& theTime) = 0;

    virtual void nextMessageRequest(LogicalTime const& theTime) = 0;

    virtual void nextMessageRequestAvailable(LogicalTime const& theTime) = 0;

    virtual void flushQueueRequest(LogicalTime const& theTime) = 0;

    virtual void enableAsynchronousDelivery() = 0;

    virtual void disableAsynchronousDelivery() = 0;

    virtual bool queryGALT(LogicalTime& theTime) = 0;

    virtual void queryLogicalTime(LogicalTime& theTime) = 0;

    virtual void modifyLookahead(LogicalTimeInterval const& theLookahead) = 0;

    virtual void queryLookahead(LogicalTimeInterval& interval) = 0;

    virtual void changeAttributeOrderType(ObjectInstanceHandle theObject, AttributeHandleSet const& theAttributes,
                                          OrderType theType) = 0;

    virtual void changeInteractionOrderType(InteractionClassHandle theClass, OrderType theType) = 0;

    // Support services
    virtual ObjectClassHandle getObjectClassHandle(std::wstring const& theName) = 0;

    virtual std::wstring getObjectClassName(ObjectClassHandle theHandle) = 0;

    virtual ObjectClassHandle getKnownObjectClassHandle(ObjectInstanceHandle theObject) = 0;

    virtual std::wstring getObjectInstanceName(ObjectInstanceHandle theHandle) = 0;

    virtual AttributeHandle getAttributeHandle(ObjectClassHandle whichClass, std::wstring const& theAttributeName) = 0;

    virtual std::wstring getAttributeName(ObjectClassHandle whichClass, AttributeHandle theHandle) = 0;

    virtual InteractionClassHandle getInteractionClassHandle(std::wstring const& theName) = 0;

    virtual std::wstring getInteractionClassName(InteractionClassHandle theHandle) = 0;

    virtual ParameterHandle getParameterHandle(InteractionClassHandle whichClass, std::wstring const& theName) = 0;

    virtual std::wstring getParameterName(InteractionClassHandle whichClass, ParameterHandle theHandle) = 0;

    virtual std::wstring getFederateName(FederateHandle theHandle) = 0;

    virtual bool evokeMultipleCallbacks(double approximateMinimumTimeInSeconds,
                                        double approximateMaximumTimeInSeconds) = 0;

    virtual std::unique_ptr<LogicalTimeFactory> getTimeFactory() const = 0;

    virtual FederateHandle decodeFederateHandle(VariableLengthData const& encodedValue) const = 0;

    virtual ObjectClassHandle decodeObjectClassHandle(VariableLengthData const& encodedValue) const = 0;

    virtual InteractionClassHandle decodeInteractionClassHandle(VariableLengthData const& encodedValue) const = 0;

    virtual ObjectInstanceHandle decodeObjectInstanceHandle(VariableLengthData const& encodedValue) const = 0;

    virtual AttributeHandle decodeAttributeHandle(VariableLengthData const& encodedValue) const = 0;

    virtual ParameterHandle decodeParameterHandle(VariableLengthData const& encodedValue) const = 0;

    virtual MessageRetractionHandle decodeMessageRetractionHandle(VariableLengthData const& encodedValue) const = 0;
};
}
