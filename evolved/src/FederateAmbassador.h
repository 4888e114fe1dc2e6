// MyFederateAmbassador: the RTI's callbacks turned into calls of the Java
// callback object's methods. Forty callbacks are forwarded to thirty Java
// methods; the twenty that Java does not receive land in the empty hook ni.
#pragma once

#include <set>
#include <string>

#include <jni.h>

#include "kelvoran/callback_binding.h"
#include "kelvoran/name_strings.h"

#include <RTI/RTI1516.h>

// The exception specification of every callback of the RTI's federate
// ambassador. Before C++17 the RTI's headers declare throw (FederateInternalError)
// on each callback, and an override with a looser one does not compile; from
// C++17 they declare none. Same switch as theirs.
#if __cplusplus < 201703L
#define KELVORAN_CALLBACK_THROWS throw(rti1516e::FederateInternalError)
#else
#define KELVORAN_CALLBACK_THROWS
#endif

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
    void ni(const char* name) noexcept;

    void connectionLost(std::wstring const& faultDescription) KELVORAN_CALLBACK_THROWS override;
    void reportFederationExecutions(rti1516e::FederationExecutionInformationVector const&
                                        theFederationExecutionInformationList) KELVORAN_CALLBACK_THROWS override;
    void synchronizationPointRegistrationSucceeded(std::wstring const& label) KELVORAN_CALLBACK_THROWS override;
    void synchronizationPointRegistrationFailed(std::wstring const& label,
                                                rti1516e::SynchronizationPointFailureReason reason)
        KELVORAN_CALLBACK_THROWS override;
    void announceSynchronizationPoint(std::wstring const& label, rti1516e::VariableLengthData const& theUserSuppliedTag)
        KELVORAN_CALLBACK_THROWS override;
    void federationSynchronized(std::wstring const& label, rti1516e::FederateHandleSet const& failedToSyncSet)
        KELVORAN_CALLBACK_THROWS override;
    void initiateFederateSave(std::wstring const& label) KELVORAN_CALLBACK_THROWS override;
    void initiateFederateSave(std::wstring const& label,
                              rti1516e::LogicalTime const& theTime) KELVORAN_CALLBACK_THROWS override;
    void federationSaved() KELVORAN_CALLBACK_THROWS override;
    void federationNotSaved(rti1516e::SaveFailureReason theSaveFailureReason) KELVORAN_CALLBACK_THROWS override;
    void federationSaveStatusResponse(rti1516e::FederateHandleSaveStatusPairVector const& theFederateStatusVector)
        KELVORAN_CALLBACK_THROWS override;
    void requestFederationRestoreSucceeded(std::wstring const& label) KELVORAN_CALLBACK_THROWS override;
    void requestFederationRestoreFailed(std::wstring const& label) KELVORAN_CALLBACK_THROWS override;
    void federationRestoreBegun() KELVORAN_CALLBACK_THROWS override;
    void initiateFederateRestore(std::wstring const& label, std::wstring const& federateName,
                                 rti1516e::FederateHandle handle) KELVORAN_CALLBACK_THROWS override;
    void federationRestored() KELVORAN_CALLBACK_THROWS override;
    void federationNotRestored(rti1516e::RestoreFailureReason theRestoreFailureReason)
        KELVORAN_CALLBACK_THROWS override;
    void federationRestoreStatusResponse(rti1516e::FederateRestoreStatusVector const& theFederateRestoreStatusVector)
        KELVORAN_CALLBACK_THROWS override;
    void startRegistrationForObjectClass(rti1516e::ObjectClassHandle theClass) KELVORAN_CALLBACK_THROWS override;
    void stopRegistrationForObjectClass(rti1516e::ObjectClassHandle theClass) KELVORAN_CALLBACK_THROWS override;
    void turnInteractionsOn(rti1516e::InteractionClassHandle theHandle) KELVORAN_CALLBACK_THROWS override;
    void turnInteractionsOff(rti1516e::InteractionClassHandle theHandle) KELVORAN_CALLBACK_THROWS override;
    void objectInstanceNameReservationSucceeded(std::wstring const& theObjectInstanceName)
        KELVORAN_CALLBACK_THROWS override;
    void objectInstanceNameReservationFailed(std::wstring const& theObjectInstanceName)
        KELVORAN_CALLBACK_THROWS override;
    void multipleObjectInstanceNameReservationSucceeded(std::set<std::wstring> const& theObjectInstanceNames)
        KELVORAN_CALLBACK_THROWS override;
    void multipleObjectInstanceNameReservationFailed(std::set<std::wstring> const& theObjectInstanceNames)
        KELVORAN_CALLBACK_THROWS override;
    void discoverObjectInstance(rti1516e::ObjectInstanceHandle theObject, rti1516e::ObjectClassHandle theObjectClass,
                                std::wstring const& theObjectInstanceName) KELVORAN_CALLBACK_THROWS override;
    void discoverObjectInstance(rti1516e::ObjectInstanceHandle theObject, rti1516e::ObjectClassHandle theObjectClass,
                                std::wstring const& theObjectInstanceName,
                                rti1516e::FederateHandle producingFederate) KELVORAN_CALLBACK_THROWS override;
    void reflectAttributeValues(rti1516e::ObjectInstanceHandle theObject,
                                rti1516e::AttributeHandleValueMap const& theAttributeValues,
                                rti1516e::VariableLengthData const& theUserSuppliedTag, rti1516e::OrderType sentOrder,
                                rti1516e::TransportationType theType,
                                rti1516e::SupplementalReflectInfo theReflectInfo) KELVORAN_CALLBACK_THROWS override;
    void reflectAttributeValues(rti1516e::ObjectInstanceHandle theObject,
                                rti1516e::AttributeHandleValueMap const& theAttributeValues,
                                rti1516e::VariableLengthData const& theUserSuppliedTag, rti1516e::OrderType sentOrder,
                                rti1516e::TransportationType theType, rti1516e::LogicalTime const& theTime,
                                rti1516e::OrderType receivedOrder,
                                rti1516e::SupplementalReflectInfo theReflectInfo) KELVORAN_CALLBACK_THROWS override;
    void reflectAttributeValues(rti1516e::ObjectInstanceHandle theObject,
                                rti1516e::AttributeHandleValueMap const& theAttributeValues,
                                rti1516e::VariableLengthData const& theUserSuppliedTag, rti1516e::OrderType sentOrder,
                                rti1516e::TransportationType theType, rti1516e::LogicalTime const& theTime,
                                rti1516e::OrderType receivedOrder, rti1516e::MessageRetractionHandle theHandle,
                                rti1516e::SupplementalReflectInfo theReflectInfo) KELVORAN_CALLBACK_THROWS override;
    void receiveInteraction(rti1516e::InteractionClassHandle theInteraction,
                            rti1516e::ParameterHandleValueMap const& theParameterValues,
                            rti1516e::VariableLengthData const& theUserSuppliedTag, rti1516e::OrderType sentOrder,
                            rti1516e::TransportationType theType,
                            rti1516e::SupplementalReceiveInfo theReceiveInfo) KELVORAN_CALLBACK_THROWS override;
    void receiveInteraction(rti1516e::InteractionClassHandle theInteraction,
                            rti1516e::ParameterHandleValueMap const& theParameterValues,
                            rti1516e::VariableLengthData const& theUserSuppliedTag, rti1516e::OrderType sentOrder,
                            rti1516e::TransportationType theType, rti1516e::LogicalTime const& theTime,
                            rti1516e::OrderType receivedOrder,
                            rti1516e::SupplementalReceiveInfo theReceiveInfo) KELVORAN_CALLBACK_THROWS override;
    void receiveInteraction(rti1516e::InteractionClassHandle theInteraction,
                            rti1516e::ParameterHandleValueMap const& theParameterValues,
                            rti1516e::VariableLengthData const& theUserSuppliedTag, rti1516e::OrderType sentOrder,
                            rti1516e::TransportationType theType, rti1516e::LogicalTime const& theTime,
                            rti1516e::OrderType receivedOrder, rti1516e::MessageRetractionHandle theHandle,
                            rti1516e::SupplementalReceiveInfo theReceiveInfo) KELVORAN_CALLBACK_THROWS override;
    void removeObjectInstance(rti1516e::ObjectInstanceHandle theObject,
                              rti1516e::VariableLengthData const& theUserSuppliedTag, rti1516e::OrderType sentOrder,
                              rti1516e::SupplementalRemoveInfo theRemoveInfo) KELVORAN_CALLBACK_THROWS override;
    void removeObjectInstance(rti1516e::ObjectInstanceHandle theObject,
                              rti1516e::VariableLengthData const& theUserSuppliedTag, rti1516e::OrderType sentOrder,
                              rti1516e::LogicalTime const& theTime, rti1516e::OrderType receivedOrder,
                              rti1516e::SupplementalRemoveInfo theRemoveInfo) KELVORAN_CALLBACK_THROWS override;
    void removeObjectInstance(rti1516e::ObjectInstanceHandle theObject,
                              rti1516e::VariableLengthData const& theUserSuppliedTag, rti1516e::OrderType sentOrder,
                              rti1516e::LogicalTime const& theTime, rti1516e::OrderType receivedOrder,
                              rti1516e::MessageRetractionHandle theHandle,
                              rti1516e::SupplementalRemoveInfo theRemoveInfo) KELVORAN_CALLBACK_THROWS override;
    void attributesInScope(rti1516e::ObjectInstanceHandle theObject,
                           rti1516e::AttributeHandleSet const& theAttributes) KELVORAN_CALLBACK_THROWS override;
    void attributesOutOfScope(rti1516e::ObjectInstanceHandle theObject,
                              rti1516e::AttributeHandleSet const& theAttributes) KELVORAN_CALLBACK_THROWS override;
    void provideAttributeValueUpdate(
        rti1516e::ObjectInstanceHandle theObject, rti1516e::AttributeHandleSet const& theAttributes,
        rti1516e::VariableLengthData const& theUserSuppliedTag) KELVORAN_CALLBACK_THROWS override;
    void turnUpdatesOnForObjectInstance(rti1516e::ObjectInstanceHandle theObject,
                                        rti1516e::AttributeHandleSet const& theAttributes)
        KELVORAN_CALLBACK_THROWS override;
    void turnUpdatesOnForObjectInstance(rti1516e::ObjectInstanceHandle theObject,
                                        rti1516e::AttributeHandleSet const& theAttributes,
                                        std::wstring const& updateRateDesignator) KELVORAN_CALLBACK_THROWS override;
    void turnUpdatesOffForObjectInstance(rti1516e::ObjectInstanceHandle theObject,
                                         rti1516e::AttributeHandleSet const& theAttributes)
        KELVORAN_CALLBACK_THROWS override;
    void confirmAttributeTransportationTypeChange(
        rti1516e::ObjectInstanceHandle theObject, rti1516e::AttributeHandleSet theAttributes,
        rti1516e::TransportationType theTransportation) KELVORAN_CALLBACK_THROWS override;
    void reportAttributeTransportationType(
        rti1516e::ObjectInstanceHandle theObject, rti1516e::AttributeHandle theAttribute,
        rti1516e::TransportationType theTransportation) KELVORAN_CALLBACK_THROWS override;
    void confirmInteractionTransportationTypeChange(rti1516e::InteractionClassHandle theInteraction,
                                                    rti1516e::TransportationType theTransportation)
        KELVORAN_CALLBACK_THROWS override;
    void reportInteractionTransportationType(
        rti1516e::FederateHandle federateHandle, rti1516e::InteractionClassHandle theInteraction,
        rti1516e::TransportationType theTransportation) KELVORAN_CALLBACK_THROWS override;
    void requestAttributeOwnershipAssumption(
        rti1516e::ObjectInstanceHandle theObject, rti1516e::AttributeHandleSet const& offeredAttributes,
        rti1516e::VariableLengthData const& theUserSuppliedTag) KELVORAN_CALLBACK_THROWS override;
    void requestDivestitureConfirmation(rti1516e::ObjectInstanceHandle theObject,
                                        rti1516e::AttributeHandleSet const& releasedAttributes)
        KELVORAN_CALLBACK_THROWS override;
    void attributeOwnershipAcquisitionNotification(
        rti1516e::ObjectInstanceHandle theObject, rti1516e::AttributeHandleSet const& securedAttributes,
        rti1516e::VariableLengthData const& theUserSuppliedTag) KELVORAN_CALLBACK_THROWS override;
    void attributeOwnershipUnavailable(rti1516e::ObjectInstanceHandle theObject,
                                       rti1516e::AttributeHandleSet const& theAttributes)
        KELVORAN_CALLBACK_THROWS override;
    void requestAttributeOwnershipRelease(
        rti1516e::ObjectInstanceHandle theObject, rti1516e::AttributeHandleSet const& candidateAttributes,
        rti1516e::VariableLengthData const& theUserSuppliedTag) KELVORAN_CALLBACK_THROWS override;
    void confirmAttributeOwnershipAcquisitionCancellation(rti1516e::ObjectInstanceHandle theObject,
                                                          rti1516e::AttributeHandleSet const& theAttributes)
        KELVORAN_CALLBACK_THROWS override;
    void informAttributeOwnership(rti1516e::ObjectInstanceHandle theObject, rti1516e::AttributeHandle theAttribute,
                                  rti1516e::FederateHandle theOwner) KELVORAN_CALLBACK_THROWS override;
    void attributeIsNotOwned(rti1516e::ObjectInstanceHandle theObject,
                             rti1516e::AttributeHandle theAttribute) KELVORAN_CALLBACK_THROWS override;
    void attributeIsOwnedByRTI(rti1516e::ObjectInstanceHandle theObject,
                               rti1516e::AttributeHandle theAttribute) KELVORAN_CALLBACK_THROWS override;
    void timeRegulationEnabled(rti1516e::LogicalTime const& theFederateTime) KELVORAN_CALLBACK_THROWS override;
    void timeConstrainedEnabled(rti1516e::LogicalTime const& theFederateTime) KELVORAN_CALLBACK_THROWS override;
    void timeAdvanceGrant(rti1516e::LogicalTime const& theTime) KELVORAN_CALLBACK_THROWS override;
    void requestRetraction(rti1516e::MessageRetractionHandle theHandle) KELVORAN_CALLBACK_THROWS override;

    // The bodies that overloads share; the RTI does not see them. The received
    // order is -1 for the overloads without a time.
    void federationSynchronized(std::wstring const& label);
    void reflectAttributeValues0(JNIEnv* env, rti1516e::ObjectInstanceHandle theObject,
                                 rti1516e::AttributeHandleValueMap const& theAttributeValues,
                                 rti1516e::VariableLengthData const& theUserSuppliedTag, rti1516e::OrderType sentOrder,
                                 rti1516e::TransportationType theType, jbyteArray theTime,
                                 jint receivedOrder, rti1516e::SupplementalReflectInfo theReflectInfo);
    void receiveInteraction0(JNIEnv* env, rti1516e::InteractionClassHandle theInteraction,
                             rti1516e::ParameterHandleValueMap const& theParameterValues,
                             rti1516e::VariableLengthData const& theUserSuppliedTag, rti1516e::OrderType sentOrder,
                             rti1516e::TransportationType theType, jbyteArray theTime,
                             jint receivedOrder, rti1516e::SupplementalReceiveInfo theReceiveInfo);
    void removeObjectInstance0(JNIEnv* env, rti1516e::ObjectInstanceHandle theObject,
                               rti1516e::VariableLengthData const& theUserSuppliedTag, rti1516e::OrderType sentOrder,
                               jbyteArray theTime, jint receivedOrder,
                               rti1516e::SupplementalRemoveInfo theRemoveInfo);

private:
    // The thirty Java callback methods: names, signatures, fields.
    static const CallbackMethod<MyFederateAmbassador> kBindings[30];

    // The shared bodies of the attribute-set and ownership-information callbacks.
    void attributeSetCallback(jmethodID method, rti1516e::ObjectInstanceHandle theObject,
                              rti1516e::AttributeHandleSet const& theAttributes,
                              rti1516e::VariableLengthData const* theUserSuppliedTag);
    void ownershipInformation(rti1516e::ObjectInstanceHandle theObject, rti1516e::AttributeHandle theAttribute,
                              jboolean ownedByRti, rti1516e::FederateHandle const* owner);
    void timeCallback(jmethodID method, rti1516e::LogicalTime const& theTime);

    CallbackTarget callbackTarget;
    // The Java strings of the names that reflections, interactions and
    // attribute sets deliver (see NameStrings).
    NameStrings<std::wstring> nameStrings;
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
