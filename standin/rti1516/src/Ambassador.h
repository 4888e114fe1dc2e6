// The stand-in's RTI ambassador: a thin layer that checks what only this
// interface asks, converts its types to the model's terms, runs the model's
// service in a ServiceCall, and converts the answer back. This interface
// has no connection services: an ambassador counts as connected from its
// creation, and its federate ambassador comes with the join.
#pragma once

#include "Generation.h"

#include <RTI/RTIambassador.h>

#include <model/Services.h>

namespace standin1516
{
namespace detail STANDIN_HIDDEN
{
using standin::model::Needs;
using standin::model::ServiceCall;
using standin::model::bare;

class Ambassador final : public rti1516::RTIambassador, public standin::model::Client
{
public:
    Ambassador() : Client(Connection::FromEnrollment) {}
    ~Ambassador() override = default;

    // Federation management
    void createFederationExecution(std::wstring const& federationExecutionName,
                                   std::wstring const& fullPathNameToTheFDDfile,
                                   std::wstring const& logicalTimeImplementationName) override;
    void destroyFederationExecution(std::wstring const& federationExecutionName) override;
    rti1516::FederateHandle joinFederationExecution(std::wstring const& federateType,
                                                    std::wstring const& federationExecutionName,
                                                    rti1516::FederateAmbassador& federateAmbassador) override;
    void resignFederationExecution(rti1516::ResignAction resignAction) override;
    void registerFederationSynchronizationPoint(std::wstring const& label,
                                                rti1516::VariableLengthData const& theUserSuppliedTag) override;
    void registerFederationSynchronizationPoint(std::wstring const& label,
                                                rti1516::VariableLengthData const& theUserSuppliedTag,
                                                rti1516::FederateHandleSet const& synchronizationSet) override;
    void synchronizationPointAchieved(std::wstring const& label) override;
    void requestFederationSave(std::wstring const& label) override;
    void requestFederationSave(std::wstring const& label, rti1516::LogicalTime const& theTime) override;
    void federateSaveBegun() override;
    void federateSaveComplete() override;
    void federateSaveNotComplete() override;
    void requestFederationRestore(std::wstring const& label) override;
    void federateRestoreComplete() override;
    void federateRestoreNotComplete() override;

    // Declaration management
    void publishObjectClassAttributes(rti1516::ObjectClassHandle theClass,
                                      rti1516::AttributeHandleSet const& theAttributes) override;
    void unpublishObjectClass(rti1516::ObjectClassHandle theClass) override;
    void unpublishObjectClassAttributes(rti1516::ObjectClassHandle theClass,
                                        rti1516::AttributeHandleSet const& theAttributes) override;
    void publishInteractionClass(rti1516::InteractionClassHandle theInteraction) override;
    void unpublishInteractionClass(rti1516::InteractionClassHandle theInteraction) override;
    void subscribeObjectClassAttributes(rti1516::ObjectClassHandle theClass,
                                        rti1516::AttributeHandleSet const& theAttributes, bool active) override;
    void unsubscribeObjectClass(rti1516::ObjectClassHandle theClass) override;
    void unsubscribeObjectClassAttributes(rti1516::ObjectClassHandle theClass,
                                          rti1516::AttributeHandleSet const& theAttributes) override;
    void subscribeInteractionClass(rti1516::InteractionClassHandle theInteraction, bool active) override;
    void unsubscribeInteractionClass(rti1516::InteractionClassHandle theInteraction) override;

    // Object management
    void reserveObjectInstanceName(std::wstring const& theObjectInstanceName) override;
    rti1516::ObjectInstanceHandle registerObjectInstance(rti1516::ObjectClassHandle theClass) override;
    rti1516::ObjectInstanceHandle registerObjectInstance(rti1516::ObjectClassHandle theClass,
                                                         std::wstring const& theObjectInstanceName) override;
    void updateAttributeValues(rti1516::ObjectInstanceHandle theObject,
                               rti1516::AttributeHandleValueMap const& theAttributeValues,
                               rti1516::VariableLengthData const& theUserSuppliedTag) override;
    rti1516::MessageRetractionHandle updateAttributeValues(rti1516::ObjectInstanceHandle theObject,
                                                           rti1516::AttributeHandleValueMap const& theAttributeValues,
                                                           rti1516::VariableLengthData const& theUserSuppliedTag,
                                                           rti1516::LogicalTime const& theTime) override;
    void sendInteraction(rti1516::InteractionClassHandle theInteraction,
                         rti1516::ParameterHandleValueMap const& theParameterValues,
                         rti1516::VariableLengthData const& theUserSuppliedTag) override;
    rti1516::MessageRetractionHandle sendInteraction(rti1516::InteractionClassHandle theInteraction,
                                                     rti1516::ParameterHandleValueMap const& theParameterValues,
                                                     rti1516::VariableLengthData const& theUserSuppliedTag,
                                                     rti1516::LogicalTime const& theTime) override;
    void deleteObjectInstance(rti1516::ObjectInstanceHandle theObject,
                              rti1516::VariableLengthData const& theUserSuppliedTag) override;
    rti1516::MessageRetractionHandle deleteObjectInstance(rti1516::ObjectInstanceHandle theObject,
                                                          rti1516::VariableLengthData const& theUserSuppliedTag,
                                                          rti1516::LogicalTime const& theTime) override;
    void localDeleteObjectInstance(rti1516::ObjectInstanceHandle theObject) override;
    void requestAttributeValueUpdate(rti1516::ObjectInstanceHandle theObject,
                                     rti1516::AttributeHandleSet const& theAttributes,
                                     rti1516::VariableLengthData const& theUserSuppliedTag) override;

    // Ownership management
    void unconditionalAttributeOwnershipDivestiture(rti1516::ObjectInstanceHandle theObject,
                                                    rti1516::AttributeHandleSet const& theAttributes) override;
    void attributeOwnershipAcquisition(rti1516::ObjectInstanceHandle theObject,
                                       rti1516::AttributeHandleSet const& theAttributes,
                                       rti1516::VariableLengthData const& theUserSuppliedTag) override;
    void attributeOwnershipAcquisitionIfAvailable(rti1516::ObjectInstanceHandle theObject,
                                                  rti1516::AttributeHandleSet const& theAttributes) override;
    void attributeOwnershipDivestitureIfWanted(rti1516::ObjectInstanceHandle theObject,
                                               rti1516::AttributeHandleSet const& theAttributes,
                                               rti1516::AttributeHandleSet& theDivestedAttributes) override;
    void queryAttributeOwnership(rti1516::ObjectInstanceHandle theObject,
                                 rti1516::AttributeHandle theAttribute) override;
    bool isAttributeOwnedByFederate(rti1516::ObjectInstanceHandle theObject,
                                    rti1516::AttributeHandle theAttribute) override;

    // Support services
    rti1516::ObjectClassHandle getObjectClassHandle(std::wstring const& theName) override;
    std::wstring getObjectClassName(rti1516::ObjectClassHandle theClass) override;
    rti1516::AttributeHandle getAttributeHandle(rti1516::ObjectClassHandle whichClass,
                                                std::wstring const& theAttributeName) override;
    std::wstring getAttributeName(rti1516::ObjectClassHandle whichClass,
                                  rti1516::AttributeHandle theAttribute) override;
    rti1516::InteractionClassHandle getInteractionClassHandle(std::wstring const& theName) override;
    std::wstring getInteractionClassName(rti1516::InteractionClassHandle theInteraction) override;
    rti1516::ParameterHandle getParameterHandle(rti1516::InteractionClassHandle whichClass,
                                                std::wstring const& theParameterName) override;
    std::wstring getParameterName(rti1516::InteractionClassHandle whichClass,
                                  rti1516::ParameterHandle theParameter) override;
    std::wstring getObjectInstanceName(rti1516::ObjectInstanceHandle theObject) override;
    rti1516::ObjectClassHandle getKnownObjectClassHandle(rti1516::ObjectInstanceHandle theObject) override;

    // Callback delivery
    bool evokeMultipleCallbacks(double approximateMinimumTimeInSeconds,
                                double approximateMaximumTimeInSeconds) override;

    // Handles from their encoding
    rti1516::FederateHandle decodeFederateHandle(rti1516::VariableLengthData const& encodedValue) const override;
    rti1516::ObjectClassHandle decodeObjectClassHandle(rti1516::VariableLengthData const& encodedValue) const override;
    rti1516::InteractionClassHandle decodeInteractionClassHandle(
        rti1516::VariableLengthData const& encodedValue) const override;
    rti1516::ObjectInstanceHandle decodeObjectInstanceHandle(
        rti1516::VariableLengthData const& encodedValue) const override;
};

}
}
