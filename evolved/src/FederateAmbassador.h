// MyFederateAmbassador: the RTI's callbacks turned into calls of the Java
// callback object's methods. Forty callbacks are forwarded to thirty Java
// methods; the twenty that Java does not receive land in the empty hook ni.
#pragma once

#include <set>
#include <string>

#include <jni.h>

#include <RTI/RTI1516.h>

class MyFederateAmbassador : public rti1516e::FederateAmbassador {
public:
    // Whether `target` (not null) has all thirty callback methods; when one is
    // missing the VM's NoSuchMethodError is pending and nothing must be built.
    static bool canBind(JNIEnv* env, jobject target);

    // Binds the thirty Java methods of `target`, which canBind has accepted,
    // and keeps a global reference to it for as long as this object lives.
    MyFederateAmbassador(JNIEnv* env, jobject target, rti1516e::RTIambassador* rtiAmbassador);
    ~MyFederateAmbassador() override;

    MyFederateAmbassador(const MyFederateAmbassador&) = delete;
    MyFederateAmbassador& operator=(const MyFederateAmbassador&) = delete;

    // Where the callbacks that Java does not receive land.
    void ni(const std::string& name);

    void connectionLost(std::wstring const& faultDescription) override;
    void reportFederationExecutions(
        rti1516e::FederationExecutionInformationVector const& theFederationExecutionInformationList) override;
    void synchronizationPointRegistrationSucceeded(std::wstring const& label) override;
    void synchronizationPointRegistrationFailed(std::wstring const& label,
                                                rti1516e::SynchronizationPointFailureReason reason) override;
    void announceSynchronizationPoint(std::wstring const& label,
                                      rti1516e::VariableLengthData const& theUserSuppliedTag) override;
    void federationSynchronized(std::wstring const& label, rti1516e::FederateHandleSet const& failedToSyncSet) override;
    void initiateFederateSave(std::wstring const& label) override;
    void initiateFederateSave(std::wstring const& label, rti1516e::LogicalTime const& theTime) override;
    void federationSaved() override;
    void federationNotSaved(rti1516e::SaveFailureReason theSaveFailureReason) override;
    void federationSaveStatusResponse(
        rti1516e::FederateHandleSaveStatusPairVector const& theFederateStatusVector) override;
    void requestFederationRestoreSucceeded(std::wstring const& label) override;
    void requestFederationRestoreFailed(std::wstring const& label) override;
    void federationRestoreBegun() override;
    void initiateFederateRestore(std::wstring const& label, std::wstring const& federateName,
                                 rti1516e::FederateHandle handle) override;
    void federationRestored() override;
    void federationNotRestored(rti1516e::RestoreFailureReason theRestoreFailureReason) override;
    void federationRestoreStatusResponse(
        rti1516e::FederateRestoreStatusVector const& theFederateRestoreStatusVector) override;
    void startRegistrationForObjectClass(rti1516e::ObjectClassHandle theClass) override;
    void stopRegistrationForObjectClass(rti1516e::ObjectClassHandle theClass) override;
    void turnInteractionsOn(rti1516e::InteractionClassHandle theHandle) override;
    void turnInteractionsOff(rti1516e::InteractionClassHandle theHandle) override;
    void objectInstanceNameReservationSucceeded(std::wstring const& theObjectInstanceName) override;
    void objectInstanceNameReservationFailed(std::wstring const& theObjectInstanceName) override;
    void multipleObjectInstanceNameReservationSucceeded(std::set<std::wstring> const& theObjectInstanceNames) override;
    void multipleObjectInstanceNameReservationFailed(std::set<std::wstring> const& theObjectInstanceNames) override;
    void discoverObjectInstance(rti1516e::ObjectInstanceHandle theObject, rti1516e::ObjectClassHandle theObjectClass,
                                std::wstring const& theObjectInstanceName) override;
    void discoverObjectInstance(rti1516e::ObjectInstanceHandle theObject, rti1516e::ObjectClassHandle theObjectClass,
                                std::wstring const& theObjectInstanceName,
                                rti1516e::FederateHandle producingFederate) override;
    void reflectAttributeValues(rti1516e::ObjectInstanceHandle theObject,
                                rti1516e::AttributeHandleValueMap const& theAttributeValues,
                                rti1516e::VariableLengthData const& theUserSuppliedTag, rti1516e::OrderType sentOrder,
                                rti1516e::TransportationType theType,
                                rti1516e::SupplementalReflectInfo theReflectInfo) override;
    void reflectAttributeValues(rti1516e::ObjectInstanceHandle theObject,
                                rti1516e::AttributeHandleValueMap const& theAttributeValues,
                                rti1516e::VariableLengthData const& theUserSuppliedTag, rti1516e::OrderType sentOrder,
                                rti1516e::TransportationType theType, rti1516e::LogicalTime const& theTime,
                                rti1516e::OrderType receivedOrder,
                                rti1516e::SupplementalReflectInfo theReflectInfo) override;
    void reflectAttributeValues(rti1516e::ObjectInstanceHandle theObject,
                                rti1516e::AttributeHandleValueMap const& theAttributeValues,
                                rti1516e::VariableLengthData const& theUserSuppliedTag, rti1516e::OrderType sentOrder,
                                rti1516e::TransportationType theType, rti1516e::LogicalTime const& theTime,
                                rti1516e::OrderType receivedOrder, rti1516e::MessageRetractionHandle theHandle,
                                rti1516e::SupplementalReflectInfo theReflectInfo) override;
    void receiveInteraction(rti1516e::InteractionClassHandle theInteraction,
                            rti1516e::ParameterHandleValueMap const& theParameterValues,
                            rti1516e::VariableLengthData const& theUserSuppliedTag, rti1516e::OrderType sentOrder,
                            rti1516e::TransportationType theType,
                            rti1516e::SupplementalReceiveInfo theReceiveInfo) override;
    void receiveInteraction(rti1516e::InteractionClassHandle theInteraction,
                            rti1516e::ParameterHandleValueMap const& theParameterValues,
                            rti1516e::VariableLengthData const& theUserSuppliedTag, rti1516e::OrderType sentOrder,
                            rti1516e::TransportationType theType, rti1516e::LogicalTime const& theTime,
                            rti1516e::OrderType receivedOrder,
                            rti1516e::SupplementalReceiveInfo theReceiveInfo) override;
    void receiveInteraction(rti1516e::InteractionClassHandle theInteraction,
                            rti1516e::ParameterHandleValueMap const& theParameterValues,
                            rti1516e::VariableLengthData const& theUserSuppliedTag, rti1516e::OrderType sentOrder,
                            rti1516e::TransportationType theType, rti1516e::LogicalTime const& theTime,
                            rti1516e::OrderType receivedOrder, rti1516e::MessageRetractionHandle theHandle,
                            rti1516e::SupplementalReceiveInfo theReceiveInfo) override;
    void removeObjectInstance(rti1516e::ObjectInstanceHandle theObject,
                              rti1516e::VariableLengthData const& theUserSuppliedTag, rti1516e::OrderType sentOrder,
                              rti1516e::SupplementalRemoveInfo theRemoveInfo) override;
    void removeObjectInstance(rti1516e::ObjectInstanceHandle theObject,
                              rti1516e::VariableLengthData const& theUserSuppliedTag, rti1516e::OrderType sentOrder,
                              rti1516e::LogicalTime const& theTime, rti1516e::OrderType receivedOrder,
                              rti1516e::SupplementalRemoveInfo theRemoveInfo) override;
    void removeObjectInstance(rti1516e::ObjectInstanceHandle theObject,
                              rti1516e::VariableLengthData const& theUserSuppliedTag, rti1516e::OrderType sentOrder,
                              rti1516e::LogicalTime const& theTime, rti1516e::OrderType receivedOrder,
                              rti1516e::MessageRetractionHandle theHandle,
                              rti1516e::SupplementalRemoveInfo theRemoveInfo) override;
    void attributesInScope(rti1516e::ObjectInstanceHandle theObject,
                           rti1516e::AttributeHandleSet const& theAttributes) override;
    void attributesOutOfScope(rti1516e::ObjectInstanceHandle theObject,
                              rti1516e::AttributeHandleSet const& theAttributes) override;
    void provideAttributeValueUpdate(rti1516e::ObjectInstanceHandle theObject,
                                     rti1516e::AttributeHandleSet const& theAttributes,
                                     rti1516e::VariableLengthData const& theUserSuppliedTag) override;
    void turnUpdatesOnForObjectInstance(rti1516e::ObjectInstanceHandle theObject,
                                        rti1516e::AttributeHandleSet const& theAttributes) override;
    void turnUpdatesOnForObjectInstance(rti1516e::ObjectInstanceHandle theObject,
                                        rti1516e::AttributeHandleSet const& theAttributes,
                                        std::wstring const& updateRateDesignator) override;
    void turnUpdatesOffForObjectInstance(rti1516e::ObjectInstanceHandle theObject,
                                         rti1516e::AttributeHandleSet const& theAttributes) override;
    void confirmAttributeTransportationTypeChange(rti1516e::ObjectInstanceHandle theObject,
                                                  rti1516e::AttributeHandleSet theAttributes,
                                                  rti1516e::TransportationType theTransportation) override;
    void reportAttributeTransportationType(rti1516e::ObjectInstanceHandle theObject,
                                           rti1516e::AttributeHandle theAttribute,
                                           rti1516e::TransportationType theTransportation) override;
    void confirmInteractionTransportationTypeChange(rti1516e::InteractionClassHandle theInteraction,
                                                    rti1516e::TransportationType theTransportation) override;
    void reportInteractionTransportationType(rti1516e::FederateHandle federateHandle,
                                             rti1516e::InteractionClassHandle theInteraction,
                                             rti1516e::TransportationType theTransportation) override;
    void requestAttributeOwnershipAssumption(rti1516e::ObjectInstanceHandle theObject,
                                             rti1516e::AttributeHandleSet const& offeredAttributes,
                                             rti1516e::VariableLengthData const& theUserSuppliedTag) override;
    void requestDivestitureConfirmation(rti1516e::ObjectInstanceHandle theObject,
                                        rti1516e::AttributeHandleSet const& releasedAttributes) override;
    void attributeOwnershipAcquisitionNotification(rti1516e::ObjectInstanceHandle theObject,
                                                   rti1516e::AttributeHandleSet const& securedAttributes,
                                                   rti1516e::VariableLengthData const& theUserSuppliedTag) override;
    void attributeOwnershipUnavailable(rti1516e::ObjectInstanceHandle theObject,
                                       rti1516e::AttributeHandleSet const& theAttributes) override;
    void requestAttributeOwnershipRelease(rti1516e::ObjectInstanceHandle theObject,
                                          rti1516e::AttributeHandleSet const& candidateAttributes,
                                          rti1516e::VariableLengthData const& theUserSuppliedTag) override;
    void confirmAttributeOwnershipAcquisitionCancellation(rti1516e::ObjectInstanceHandle theObject,
                                                          rti1516e::AttributeHandleSet const& theAttributes) override;
    void informAttributeOwnership(rti1516e::ObjectInstanceHandle theObject, rti1516e::AttributeHandle theAttribute,
                                  rti1516e::FederateHandle theOwner) override;
    void attributeIsNotOwned(rti1516e::ObjectInstanceHandle theObject, rti1516e::AttributeHandle theAttribute) override;
    void attributeIsOwnedByRTI(rti1516e::ObjectInstanceHandle theObject,
                               rti1516e::AttributeHandle theAttribute) override;
    void timeRegulationEnabled(rti1516e::LogicalTime const& theFederateTime) override;
    void timeConstrainedEnabled(rti1516e::LogicalTime const& theFederateTime) override;
    void timeAdvanceGrant(rti1516e::LogicalTime const& theTime) override;
    void requestRetraction(rti1516e::MessageRetractionHandle theHandle) override;

    // The bodies that overloads share; the RTI does not see them. The received
    // order is -1 for the overloads without a time.
    void federationSynchronized(std::wstring const& label);
    void reflectAttributeValues0(rti1516e::ObjectInstanceHandle theObject,
                                 rti1516e::AttributeHandleValueMap const& theAttributeValues,
                                 rti1516e::VariableLengthData const& theUserSuppliedTag, rti1516e::OrderType sentOrder,
                                 rti1516e::TransportationType theType, jbyteArray theTime,
                                 jint receivedOrder, rti1516e::SupplementalReflectInfo theReflectInfo);
    void receiveInteraction0(rti1516e::InteractionClassHandle theInteraction,
                             rti1516e::ParameterHandleValueMap const& theParameterValues,
                             rti1516e::VariableLengthData const& theUserSuppliedTag, rti1516e::OrderType sentOrder,
                             rti1516e::TransportationType theType, jbyteArray theTime,
                             jint receivedOrder, rti1516e::SupplementalReceiveInfo theReceiveInfo);
    void removeObjectInstance0(rti1516e::ObjectInstanceHandle theObject,
                               rti1516e::VariableLengthData const& theUserSuppliedTag, rti1516e::OrderType sentOrder,
                               jbyteArray theTime, jint receivedOrder,
                               rti1516e::SupplementalRemoveInfo theRemoveInfo);

private:
    struct Binding;
    static const Binding kBindings[];

    // Runs `body` with the callback's JNI environment inside one local frame,
    // keeping a Java exception of an earlier callback and catching everything.
    template <class Body>
    void deliver(Body&& body) noexcept;
    // Calls the Java callback method with the arguments that follow, unless a
    // conversion of this callback failed and left its Java exception pending.
    void callJava(JNIEnv* env, jmethodID method, ...);
    // The shared bodies of the attribute-set and ownership-information callbacks.
    void attributeSetCallback(jmethodID method, rti1516e::ObjectInstanceHandle theObject,
                              rti1516e::AttributeHandleSet const& theAttributes,
                              rti1516e::VariableLengthData const* theUserSuppliedTag);
    void ownershipInformation(rti1516e::ObjectInstanceHandle theObject, rti1516e::AttributeHandle theAttribute,
                              jboolean ownedByRti, rti1516e::FederateHandle const* owner);
    void timeCallback(jmethodID method, rti1516e::LogicalTime const& theTime);

    jobject callbackTarget;
    rti1516e::RTIambassador* rtiAmbassador;

    jmethodID connectionLost_methodID = nullptr;
    jmethodID synchronizationPointRegistrationSucceeded_methodID = nullptr;
    jmethodID synchronizationPointRegistrationFailed_methodID = nullptr;
    jmethodID announceSynchronizationPoint_methodID = nullptr;
    jmethodID federationSynchronized_methodID = nullptr;
    jmethodID initiateFederateSave_methodID = nullptr;
    jmethodID federationSaved_methodID = nullptr;
    jmethodID federationNotSaved_methodID = nullptr;
    jmethodID requestFederationRestoreSucceeded_methodID = nullptr;
    jmethodID requestFederationRestoreFailed_methodID = nullptr;
    jmethodID federationRestoreBegun_methodID = nullptr;
    jmethodID initiateFederateRestore_methodID = nullptr;
    jmethodID federationRestored_methodID = nullptr;
    jmethodID federationNotRestored_methodID = nullptr;
    jmethodID objectInstanceNameReservationSucceeded_methodID = nullptr;
    jmethodID objectInstanceNameReservationFailed_methodID = nullptr;
    jmethodID discoverObjectInstance_methodID = nullptr;
    jmethodID reflectAttributeValues_methodID = nullptr;
    jmethodID removeObjectInstance_methodID = nullptr;
    jmethodID provideAttributeValueUpdate_methodID = nullptr;
    jmethodID receiveInteraction_methodID = nullptr;
    jmethodID requestAttributeOwnershipRelease_methodID = nullptr;
    jmethodID attributeOwnershipAcquisitionNotification_methodID = nullptr;
    jmethodID requestAttributeOwnershipAssumption_methodID = nullptr;
    jmethodID attributeOwnershipUnavailable_methodID = nullptr;
    jmethodID confirmAttributeOwnershipAcquisitionCancellation_methodID = nullptr;
    jmethodID informAttributeOwnership_methodID = nullptr;
    jmethodID timeRegulationEnabled_methodID = nullptr;
    jmethodID timeConstrainedEnabled_methodID = nullptr;
    jmethodID timeAdvanceGrant_methodID = nullptr;
};
