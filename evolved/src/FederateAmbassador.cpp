#include "FederateAmbassador.h"

#include "conversions.h"
#include "generation.h"
#include "handle_codec.h"
#include "kelvoran/callback_binding.h"
#include "kelvoran/callback_frame.h"
#include "kelvoran/jni_env.h"

namespace {

// The numbers of the callback diagnostic line of a failed lookup, one for
// each lookup site.
enum LookupLine : int {
    kReflectClassLookup = 388,
    kReflectAttributeLookup = 390,
    kReceiveParameterLookup = 445,
    kAttributeSetClassLookup = 597,
    kAttributeSetAttributeLookup = 601,
    kOwnershipClassLookup = 641,
    kOwnershipAttributeLookup = 643,
};

template <class Lookup>
bool lookup(int line, Lookup&& run) {
    return callbackLookup<EvolvedRti>(line, run);
}

// The received order handed to Java by the overloads without a time.
constexpr jint kNoReceivedOrder = -1;

jbyteArray producer(JNIEnv* env, bool hasProducingFederate, const rti1516e::FederateHandle& producingFederate) {
    return hasProducingFederate ? encode(env, producingFederate) : nullptr;
}

}  // namespace

bool MyFederateAmbassador::canBind(JNIEnv* env, jobject target) { return Methods().canBind(env, target); }

MyFederateAmbassador::MyFederateAmbassador(JNIEnv* env, jobject target, rti1516e::RTIambassador* rtiAmbassador)
    : callbackTarget(env, target), rtiAmbassador(rtiAmbassador) {
    methods.bind(env, target);
}

// connect destroys a federate ambassador that it replaces (one no longer
// connected); the callback object may then go too, as callbackTarget lets it.
MyFederateAmbassador::~MyFederateAmbassador() = default;

void MyFederateAmbassador::ni(const char* /*name*/) noexcept {}

// Federation management.

void MyFederateAmbassador::connectionLost(std::wstring const& faultDescription) KELVORAN_CALLBACK_THROWS {
    deliverCallback<EvolvedRti>([&](JNIEnv* env) {
        methods.connectionLost.call(env, callbackTarget, newJavaString(toString(faultDescription)));
    });
}

void MyFederateAmbassador::reportFederationExecutions(rti1516e::FederationExecutionInformationVector const&)
    KELVORAN_CALLBACK_THROWS {
    ni("reportFederationExecutions");
}

void MyFederateAmbassador::synchronizationPointRegistrationSucceeded(std::wstring const& label)
    KELVORAN_CALLBACK_THROWS {
    deliverCallback<EvolvedRti>([&](JNIEnv* env) {
        methods.synchronizationPointRegistrationSucceeded.call(env, callbackTarget, newJavaString(toString(label)));
    });
}

void MyFederateAmbassador::synchronizationPointRegistrationFailed(
    std::wstring const& label, rti1516e::SynchronizationPointFailureReason reason) KELVORAN_CALLBACK_THROWS {
    deliverCallback<EvolvedRti>([&](JNIEnv* env) {
        methods.synchronizationPointRegistrationFailed.call(env, callbackTarget, newJavaString(toString(label)),
                                                            static_cast<jint>(reason));
    });
}

void MyFederateAmbassador::announceSynchronizationPoint(
    std::wstring const& label, rti1516e::VariableLengthData const& theUserSuppliedTag) KELVORAN_CALLBACK_THROWS {
    deliverCallback<EvolvedRti>([&](JNIEnv* env) {
        jstring javaLabel = newJavaString(toString(label));
        jbyteArray tag = getByteArray(env, theUserSuppliedTag);
        methods.announceSynchronizationPoint.call(env, callbackTarget, javaLabel, tag);
    });
}

void MyFederateAmbassador::federationSynchronized(std::wstring const& label,
                                                  rti1516e::FederateHandleSet const&) KELVORAN_CALLBACK_THROWS {
    federationSynchronized(label);
}

void MyFederateAmbassador::federationSynchronized(std::wstring const& label) {
    deliverCallback<EvolvedRti>(
        [&](JNIEnv* env) { methods.federationSynchronized.call(env, callbackTarget, newJavaString(toString(label))); });
}

void MyFederateAmbassador::initiateFederateSave(std::wstring const& label) KELVORAN_CALLBACK_THROWS {
    deliverCallback<EvolvedRti>([&](JNIEnv* env) {
        methods.initiateFederateSave.call(env, callbackTarget, newJavaString(toString(label)), nullptr);
    });
}

void MyFederateAmbassador::initiateFederateSave(std::wstring const& label,
                                                rti1516e::LogicalTime const& theTime) KELVORAN_CALLBACK_THROWS {
    deliverCallback<EvolvedRti>([&](JNIEnv* env) {
        jstring javaLabel = newJavaString(toString(label));
        jbyteArray time = getLogicalTime(env, theTime);
        methods.initiateFederateSave.call(env, callbackTarget, javaLabel, time);
    });
}

void MyFederateAmbassador::federationSaved() KELVORAN_CALLBACK_THROWS {
    deliverCallback<EvolvedRti>([&](JNIEnv* env) { methods.federationSaved.call(env, callbackTarget); });
}

void MyFederateAmbassador::federationNotSaved(rti1516e::SaveFailureReason theSaveFailureReason)
    KELVORAN_CALLBACK_THROWS {
    deliverCallback<EvolvedRti>([&](JNIEnv* env) {
        methods.federationNotSaved.call(env, callbackTarget, static_cast<jint>(theSaveFailureReason));
    });
}

void MyFederateAmbassador::federationSaveStatusResponse(rti1516e::FederateHandleSaveStatusPairVector const&)
    KELVORAN_CALLBACK_THROWS {
    ni("federationSaveStatusResponse");
}

void MyFederateAmbassador::requestFederationRestoreSucceeded(std::wstring const& label) KELVORAN_CALLBACK_THROWS {
    deliverCallback<EvolvedRti>([&](JNIEnv* env) {
        methods.requestFederationRestoreSucceeded.call(env, callbackTarget, newJavaString(toString(label)));
    });
}

void MyFederateAmbassador::requestFederationRestoreFailed(std::wstring const& label) KELVORAN_CALLBACK_THROWS {
    deliverCallback<EvolvedRti>([&](JNIEnv* env) {
        methods.requestFederationRestoreFailed.call(env, callbackTarget, newJavaString(toString(label)));
    });
}

void MyFederateAmbassador::federationRestoreBegun() KELVORAN_CALLBACK_THROWS {
    deliverCallback<EvolvedRti>([&](JNIEnv* env) { methods.federationRestoreBegun.call(env, callbackTarget); });
}

// Java receives the handle before the name, the reverse of the RTI's order.
void MyFederateAmbassador::initiateFederateRestore(std::wstring const& label, std::wstring const& federateName,
                                                   rti1516e::FederateHandle handle) KELVORAN_CALLBACK_THROWS {
    deliverCallback<EvolvedRti>([&](JNIEnv* env) {
        jstring javaLabel = newJavaString(toString(label));
        jstring name = newJavaString(toString(federateName));
        jbyteArray federate = encode(env, handle);
        methods.initiateFederateRestore.call(env, callbackTarget, javaLabel, federate, name);
    });
}

void MyFederateAmbassador::federationRestored() KELVORAN_CALLBACK_THROWS {
    deliverCallback<EvolvedRti>([&](JNIEnv* env) { methods.federationRestored.call(env, callbackTarget); });
}

void MyFederateAmbassador::federationNotRestored(rti1516e::RestoreFailureReason theRestoreFailureReason)
    KELVORAN_CALLBACK_THROWS {
    deliverCallback<EvolvedRti>([&](JNIEnv* env) {
        methods.federationNotRestored.call(env, callbackTarget, static_cast<jint>(theRestoreFailureReason));
    });
}

void MyFederateAmbassador::federationRestoreStatusResponse(rti1516e::FederateRestoreStatusVector const&)
    KELVORAN_CALLBACK_THROWS {
    ni("federationRestoreStatusResponse");
}

// Declaration management: Java receives none of these.

void MyFederateAmbassador::startRegistrationForObjectClass(rti1516e::ObjectClassHandle) KELVORAN_CALLBACK_THROWS {
    ni("startRegistrationForObjectClass");
}

void MyFederateAmbassador::stopRegistrationForObjectClass(rti1516e::ObjectClassHandle) KELVORAN_CALLBACK_THROWS {
    ni("stopRegistrationForObjectClass");
}

void MyFederateAmbassador::turnInteractionsOn(rti1516e::InteractionClassHandle) KELVORAN_CALLBACK_THROWS {
    ni("turnInteractionsOn");
}

void MyFederateAmbassador::turnInteractionsOff(rti1516e::InteractionClassHandle) KELVORAN_CALLBACK_THROWS {
    ni("turnInteractionsOff");
}

// Object management.

void MyFederateAmbassador::objectInstanceNameReservationSucceeded(std::wstring const& theObjectInstanceName)
    KELVORAN_CALLBACK_THROWS {
    deliverCallback<EvolvedRti>([&](JNIEnv* env) {
        methods.objectInstanceNameReservationSucceeded.call(env, callbackTarget,
                                                            newJavaString(toString(theObjectInstanceName)));
    });
}

void MyFederateAmbassador::objectInstanceNameReservationFailed(std::wstring const& theObjectInstanceName)
    KELVORAN_CALLBACK_THROWS {
    deliverCallback<EvolvedRti>([&](JNIEnv* env) {
        methods.objectInstanceNameReservationFailed.call(env, callbackTarget,
                                                         newJavaString(toString(theObjectInstanceName)));
    });
}

void MyFederateAmbassador::multipleObjectInstanceNameReservationSucceeded(std::set<std::wstring> const&)
    KELVORAN_CALLBACK_THROWS {
    ni("multipleObjectInstanceNameReservationSucceeded");
}

void MyFederateAmbassador::multipleObjectInstanceNameReservationFailed(std::set<std::wstring> const&)
    KELVORAN_CALLBACK_THROWS {
    ni("multipleObjectInstanceNameReservationFailed");
}

void MyFederateAmbassador::discoverObjectInstance(rti1516e::ObjectInstanceHandle theObject,
                                                  rti1516e::ObjectClassHandle theObjectClass,
                                                  std::wstring const& theObjectInstanceName) KELVORAN_CALLBACK_THROWS {
    discoverObjectInstance(theObject, theObjectClass, theObjectInstanceName, rti1516e::FederateHandle());
}

void MyFederateAmbassador::discoverObjectInstance(rti1516e::ObjectInstanceHandle theObject,
                                                  rti1516e::ObjectClassHandle theObjectClass,
                                                  std::wstring const& theObjectInstanceName,
                                                  rti1516e::FederateHandle producingFederate) KELVORAN_CALLBACK_THROWS {
    deliverCallback<EvolvedRti>([&](JNIEnv* env) {
        jstring name = newJavaString(toString(theObjectInstanceName));
        jbyteArray federate = encode(env, producingFederate);
        jbyteArray objectClass = encode(env, theObjectClass);
        jbyteArray instance = encode(env, theObject);
        methods.discoverObjectInstance.call(env, callbackTarget, instance, objectClass, name, federate);
    });
}

void MyFederateAmbassador::reflectAttributeValues(
    rti1516e::ObjectInstanceHandle theObject, rti1516e::AttributeHandleValueMap const& theAttributeValues,
    rti1516e::VariableLengthData const& theUserSuppliedTag, rti1516e::OrderType sentOrder,
    rti1516e::TransportationType theType, rti1516e::SupplementalReflectInfo theReflectInfo) KELVORAN_CALLBACK_THROWS {
    deliverCallback<EvolvedRti>([&](JNIEnv* env) {
        reflectAttributeValues0(env, theObject, theAttributeValues, theUserSuppliedTag, sentOrder, theType, nullptr,
                                kNoReceivedOrder, theReflectInfo);
    });
}

void MyFederateAmbassador::reflectAttributeValues(
    rti1516e::ObjectInstanceHandle theObject, rti1516e::AttributeHandleValueMap const& theAttributeValues,
    rti1516e::VariableLengthData const& theUserSuppliedTag, rti1516e::OrderType sentOrder,
    rti1516e::TransportationType theType, rti1516e::LogicalTime const& theTime, rti1516e::OrderType receivedOrder,
    rti1516e::SupplementalReflectInfo theReflectInfo) KELVORAN_CALLBACK_THROWS {
    deliverCallback<EvolvedRti>([&](JNIEnv* env) {
        jbyteArray time = getLogicalTime(env, theTime);
        reflectAttributeValues0(env, theObject, theAttributeValues, theUserSuppliedTag, sentOrder, theType, time,
                                receivedOrder, theReflectInfo);
    });
}

void MyFederateAmbassador::reflectAttributeValues(
    rti1516e::ObjectInstanceHandle theObject, rti1516e::AttributeHandleValueMap const& theAttributeValues,
    rti1516e::VariableLengthData const& theUserSuppliedTag, rti1516e::OrderType sentOrder,
    rti1516e::TransportationType theType, rti1516e::LogicalTime const& theTime, rti1516e::OrderType receivedOrder,
    rti1516e::MessageRetractionHandle, rti1516e::SupplementalReflectInfo theReflectInfo) KELVORAN_CALLBACK_THROWS {
    reflectAttributeValues(theObject, theAttributeValues, theUserSuppliedTag, sentOrder, theType, theTime,
                           receivedOrder, theReflectInfo);
}

void MyFederateAmbassador::reflectAttributeValues0(JNIEnv* env, rti1516e::ObjectInstanceHandle theObject,
                                                   rti1516e::AttributeHandleValueMap const& theAttributeValues,
                                                   rti1516e::VariableLengthData const& theUserSuppliedTag,
                                                   rti1516e::OrderType sentOrder, rti1516e::TransportationType theType,
                                                   jbyteArray theTime, jint receivedOrder,
                                                   rti1516e::SupplementalReflectInfo theReflectInfo) {
    jobjectArray names = nullptr;
    jobjectArray values = nullptr;
    if (!getStringArrays(env, static_cast<jint>(theAttributeValues.size()), names, values)) return;
    rti1516e::ObjectClassHandle objectClass;
    if (!lookup(kReflectClassLookup, [&] { objectClass = rtiAmbassador->getKnownObjectClassHandle(theObject); })) {
        return;
    }
    auto attributeName = [&](const rti1516e::AttributeHandle& attribute, std::wstring& name) {
        return lookup(kReflectAttributeLookup, [&] { name = rtiAmbassador->getAttributeName(objectClass, attribute); });
    };
    if (!fillNamesAndValues<std::wstring>(env, theAttributeValues, names, values, nameStrings, attributeName)) return;
    jbyteArray tag = getByteArray(env, theUserSuppliedTag);
    jbyteArray federate = producer(env, theReflectInfo.hasProducingFederate, theReflectInfo.producingFederate);
    jbyteArray instance = encode(env, theObject);
    methods.reflectAttributeValues.call(env, callbackTarget, instance, names, values, tag, static_cast<jint>(sentOrder),
                                        static_cast<jint>(theType), theTime, receivedOrder, federate);
}

void MyFederateAmbassador::receiveInteraction(
    rti1516e::InteractionClassHandle theInteraction, rti1516e::ParameterHandleValueMap const& theParameterValues,
    rti1516e::VariableLengthData const& theUserSuppliedTag, rti1516e::OrderType sentOrder,
    rti1516e::TransportationType theType, rti1516e::SupplementalReceiveInfo theReceiveInfo) KELVORAN_CALLBACK_THROWS {
    deliverCallback<EvolvedRti>([&](JNIEnv* env) {
        receiveInteraction0(env, theInteraction, theParameterValues, theUserSuppliedTag, sentOrder, theType, nullptr,
                            kNoReceivedOrder, theReceiveInfo);
    });
}

void MyFederateAmbassador::receiveInteraction(
    rti1516e::InteractionClassHandle theInteraction, rti1516e::ParameterHandleValueMap const& theParameterValues,
    rti1516e::VariableLengthData const& theUserSuppliedTag, rti1516e::OrderType sentOrder,
    rti1516e::TransportationType theType, rti1516e::LogicalTime const& theTime, rti1516e::OrderType receivedOrder,
    rti1516e::SupplementalReceiveInfo theReceiveInfo) KELVORAN_CALLBACK_THROWS {
    deliverCallback<EvolvedRti>([&](JNIEnv* env) {
        jbyteArray time = getLogicalTime(env, theTime);
        receiveInteraction0(env, theInteraction, theParameterValues, theUserSuppliedTag, sentOrder, theType, time,
                            receivedOrder, theReceiveInfo);
    });
}

void MyFederateAmbassador::receiveInteraction(
    rti1516e::InteractionClassHandle theInteraction, rti1516e::ParameterHandleValueMap const& theParameterValues,
    rti1516e::VariableLengthData const& theUserSuppliedTag, rti1516e::OrderType sentOrder,
    rti1516e::TransportationType theType, rti1516e::LogicalTime const& theTime, rti1516e::OrderType receivedOrder,
    rti1516e::MessageRetractionHandle, rti1516e::SupplementalReceiveInfo theReceiveInfo) KELVORAN_CALLBACK_THROWS {
    receiveInteraction(theInteraction, theParameterValues, theUserSuppliedTag, sentOrder, theType, theTime,
                       receivedOrder, theReceiveInfo);
}

void MyFederateAmbassador::receiveInteraction0(JNIEnv* env, rti1516e::InteractionClassHandle theInteraction,
                                               rti1516e::ParameterHandleValueMap const& theParameterValues,
                                               rti1516e::VariableLengthData const& theUserSuppliedTag,
                                               rti1516e::OrderType sentOrder, rti1516e::TransportationType theType,
                                               jbyteArray theTime, jint receivedOrder,
                                               rti1516e::SupplementalReceiveInfo theReceiveInfo) {
    jobjectArray names = nullptr;
    jobjectArray values = nullptr;
    if (!getStringArrays(env, static_cast<jint>(theParameterValues.size()), names, values)) return;
    auto parameterName = [&](const rti1516e::ParameterHandle& parameter, std::wstring& name) {
        return lookup(kReceiveParameterLookup,
                      [&] { name = rtiAmbassador->getParameterName(theInteraction, parameter); });
    };
    if (!fillNamesAndValues<std::wstring>(env, theParameterValues, names, values, nameStrings, parameterName)) return;
    jbyteArray tag = getByteArray(env, theUserSuppliedTag);
    jbyteArray federate = producer(env, theReceiveInfo.hasProducingFederate, theReceiveInfo.producingFederate);
    jbyteArray interaction = encode(env, theInteraction);
    methods.receiveInteraction.call(env, callbackTarget, interaction, names, values, tag, static_cast<jint>(sentOrder),
                                    static_cast<jint>(theType), theTime, receivedOrder, federate);
}

void MyFederateAmbassador::removeObjectInstance(
    rti1516e::ObjectInstanceHandle theObject, rti1516e::VariableLengthData const& theUserSuppliedTag,
    rti1516e::OrderType sentOrder, rti1516e::SupplementalRemoveInfo theRemoveInfo) KELVORAN_CALLBACK_THROWS {
    deliverCallback<EvolvedRti>([&](JNIEnv* env) {
        removeObjectInstance0(env, theObject, theUserSuppliedTag, sentOrder, nullptr, kNoReceivedOrder, theRemoveInfo);
    });
}

void MyFederateAmbassador::removeObjectInstance(
    rti1516e::ObjectInstanceHandle theObject, rti1516e::VariableLengthData const& theUserSuppliedTag,
    rti1516e::OrderType sentOrder, rti1516e::LogicalTime const& theTime, rti1516e::OrderType receivedOrder,
    rti1516e::SupplementalRemoveInfo theRemoveInfo) KELVORAN_CALLBACK_THROWS {
    deliverCallback<EvolvedRti>([&](JNIEnv* env) {
        jbyteArray time = getLogicalTime(env, theTime);
        removeObjectInstance0(env, theObject, theUserSuppliedTag, sentOrder, time, receivedOrder, theRemoveInfo);
    });
}

void MyFederateAmbassador::removeObjectInstance(
    rti1516e::ObjectInstanceHandle theObject, rti1516e::VariableLengthData const& theUserSuppliedTag,
    rti1516e::OrderType sentOrder, rti1516e::LogicalTime const& theTime, rti1516e::OrderType receivedOrder,
    rti1516e::MessageRetractionHandle, rti1516e::SupplementalRemoveInfo theRemoveInfo) KELVORAN_CALLBACK_THROWS {
    removeObjectInstance(theObject, theUserSuppliedTag, sentOrder, theTime, receivedOrder, theRemoveInfo);
}

void MyFederateAmbassador::removeObjectInstance0(JNIEnv* env, rti1516e::ObjectInstanceHandle theObject,
                                                 rti1516e::VariableLengthData const& theUserSuppliedTag,
                                                 rti1516e::OrderType sentOrder, jbyteArray theTime, jint receivedOrder,
                                                 rti1516e::SupplementalRemoveInfo theRemoveInfo) {
    jbyteArray tag = getByteArray(env, theUserSuppliedTag);
    jbyteArray federate = producer(env, theRemoveInfo.hasProducingFederate, theRemoveInfo.producingFederate);
    jbyteArray instance = encode(env, theObject);
    methods.removeObjectInstance.call(env, callbackTarget, instance, tag, static_cast<jint>(sentOrder), theTime,
                                      receivedOrder, federate);
}

void MyFederateAmbassador::attributesInScope(rti1516e::ObjectInstanceHandle,
                                             rti1516e::AttributeHandleSet const&) KELVORAN_CALLBACK_THROWS {
    ni("attributesInScope");
}

void MyFederateAmbassador::attributesOutOfScope(rti1516e::ObjectInstanceHandle,
                                                rti1516e::AttributeHandleSet const&) KELVORAN_CALLBACK_THROWS {
    ni("attributesOutOfScope");
}

void MyFederateAmbassador::provideAttributeValueUpdate(
    rti1516e::ObjectInstanceHandle theObject, rti1516e::AttributeHandleSet const& theAttributes,
    rti1516e::VariableLengthData const& theUserSuppliedTag) KELVORAN_CALLBACK_THROWS {
    attributeSetCallback(methods.provideAttributeValueUpdate, theObject, theAttributes, theUserSuppliedTag);
}

void MyFederateAmbassador::turnUpdatesOnForObjectInstance(
    rti1516e::ObjectInstanceHandle, rti1516e::AttributeHandleSet const&) KELVORAN_CALLBACK_THROWS {
    ni("turnUpdatesOnForObjectInstance");
}

void MyFederateAmbassador::turnUpdatesOnForObjectInstance(rti1516e::ObjectInstanceHandle,
                                                          rti1516e::AttributeHandleSet const&,
                                                          std::wstring const&) KELVORAN_CALLBACK_THROWS {
    ni("turnUpdatesOnForObjectInstance");
}

void MyFederateAmbassador::turnUpdatesOffForObjectInstance(
    rti1516e::ObjectInstanceHandle, rti1516e::AttributeHandleSet const&) KELVORAN_CALLBACK_THROWS {
    ni("turnUpdatesOffForObjectInstance");
}

void MyFederateAmbassador::confirmAttributeTransportationTypeChange(
    rti1516e::ObjectInstanceHandle, rti1516e::AttributeHandleSet,
    rti1516e::TransportationType) KELVORAN_CALLBACK_THROWS {
    ni("confirmAttributeTransportationTypeChange");
}

void MyFederateAmbassador::reportAttributeTransportationType(rti1516e::ObjectInstanceHandle, rti1516e::AttributeHandle,
                                                             rti1516e::TransportationType) KELVORAN_CALLBACK_THROWS {
    ni("reportAttributeTransportationType");
}

void MyFederateAmbassador::confirmInteractionTransportationTypeChange(
    rti1516e::InteractionClassHandle, rti1516e::TransportationType) KELVORAN_CALLBACK_THROWS {
    ni("confirmInteractionTransportationTypeChange");
}

void MyFederateAmbassador::reportInteractionTransportationType(rti1516e::FederateHandle,
                                                               rti1516e::InteractionClassHandle,
                                                               rti1516e::TransportationType) KELVORAN_CALLBACK_THROWS {
    ni("reportInteractionTransportationType");
}

// Ownership management.

void MyFederateAmbassador::requestAttributeOwnershipAssumption(
    rti1516e::ObjectInstanceHandle theObject, rti1516e::AttributeHandleSet const& offeredAttributes,
    rti1516e::VariableLengthData const& theUserSuppliedTag) KELVORAN_CALLBACK_THROWS {
    attributeSetCallback(methods.requestAttributeOwnershipAssumption, theObject, offeredAttributes, theUserSuppliedTag);
}

void MyFederateAmbassador::requestDivestitureConfirmation(
    rti1516e::ObjectInstanceHandle, rti1516e::AttributeHandleSet const&) KELVORAN_CALLBACK_THROWS {
    ni("requestDivestitureConfirmation");
}

void MyFederateAmbassador::attributeOwnershipAcquisitionNotification(
    rti1516e::ObjectInstanceHandle theObject, rti1516e::AttributeHandleSet const& securedAttributes,
    rti1516e::VariableLengthData const& theUserSuppliedTag) KELVORAN_CALLBACK_THROWS {
    attributeSetCallback(methods.attributeOwnershipAcquisitionNotification, theObject, securedAttributes,
                         theUserSuppliedTag);
}

void MyFederateAmbassador::attributeOwnershipUnavailable(rti1516e::ObjectInstanceHandle theObject,
                                                         rti1516e::AttributeHandleSet const& theAttributes)
    KELVORAN_CALLBACK_THROWS {
    attributeSetCallback(methods.attributeOwnershipUnavailable, theObject, theAttributes);
}

void MyFederateAmbassador::requestAttributeOwnershipRelease(
    rti1516e::ObjectInstanceHandle theObject, rti1516e::AttributeHandleSet const& candidateAttributes,
    rti1516e::VariableLengthData const& theUserSuppliedTag) KELVORAN_CALLBACK_THROWS {
    attributeSetCallback(methods.requestAttributeOwnershipRelease, theObject, candidateAttributes, theUserSuppliedTag);
}

void MyFederateAmbassador::confirmAttributeOwnershipAcquisitionCancellation(
    rti1516e::ObjectInstanceHandle theObject,
    rti1516e::AttributeHandleSet const& theAttributes) KELVORAN_CALLBACK_THROWS {
    attributeSetCallback(methods.confirmAttributeOwnershipAcquisitionCancellation, theObject, theAttributes);
}

// The six attribute-set callbacks: instance bytes, the names of the set in
// the set's order, and the tag where the callback has one.
template <class Method, class... Tag>
void MyFederateAmbassador::attributeSetCallback(const Method& method, rti1516e::ObjectInstanceHandle theObject,
                                                rti1516e::AttributeHandleSet const& theAttributes,
                                                Tag const&... theUserSuppliedTag) {
    deliverCallback<EvolvedRti>([&](JNIEnv* env) {
        jobjectArray names = getStringArray(env, static_cast<jint>(theAttributes.size()));
        if (names == nullptr) return;
        rti1516e::ObjectClassHandle objectClass;
        if (!lookup(kAttributeSetClassLookup,
                    [&] { objectClass = rtiAmbassador->getKnownObjectClassHandle(theObject); }))
            return;
        auto attributeName = [&](const rti1516e::AttributeHandle& attribute, std::wstring& name) {
            return lookup(kAttributeSetAttributeLookup,
                          [&] { name = rtiAmbassador->getAttributeName(objectClass, attribute); });
        };
        if (!fillNames<std::wstring>(env, theAttributes, names, nameStrings, attributeName)) return;
        jbyteArray instance = encode(env, theObject);
        method.call(env, callbackTarget, instance, names, getByteArray(env, theUserSuppliedTag)...);
    });
}

void MyFederateAmbassador::informAttributeOwnership(rti1516e::ObjectInstanceHandle theObject,
                                                    rti1516e::AttributeHandle theAttribute,
                                                    rti1516e::FederateHandle theOwner) KELVORAN_CALLBACK_THROWS {
    ownershipInformation(theObject, theAttribute, JNI_FALSE, &theOwner);
}

void MyFederateAmbassador::attributeIsNotOwned(rti1516e::ObjectInstanceHandle theObject,
                                               rti1516e::AttributeHandle theAttribute) KELVORAN_CALLBACK_THROWS {
    ownershipInformation(theObject, theAttribute, JNI_FALSE, nullptr);
}

void MyFederateAmbassador::attributeIsOwnedByRTI(rti1516e::ObjectInstanceHandle theObject,
                                                 rti1516e::AttributeHandle theAttribute) KELVORAN_CALLBACK_THROWS {
    ownershipInformation(theObject, theAttribute, JNI_TRUE, nullptr);
}

// The three ownership-information callbacks all reach Java's informAttributeOwnership.
void MyFederateAmbassador::ownershipInformation(rti1516e::ObjectInstanceHandle theObject,
                                                rti1516e::AttributeHandle theAttribute, jboolean ownedByRti,
                                                rti1516e::FederateHandle const* owner) {
    deliverCallback<EvolvedRti>([&](JNIEnv* env) {
        rti1516e::ObjectClassHandle objectClass;
        if (!lookup(kOwnershipClassLookup, [&] { objectClass = rtiAmbassador->getKnownObjectClassHandle(theObject); }))
            return;
        std::wstring name;
        if (!lookup(kOwnershipAttributeLookup,
                    [&] { name = rtiAmbassador->getAttributeName(objectClass, theAttribute); })) {
            return;
        }
        jstring javaName = newNameString(env, name);
        if (javaName == nullptr) return;
        jbyteArray ownerBytes = owner != nullptr ? encode(env, *owner) : nullptr;
        jbyteArray instance = encode(env, theObject);
        methods.informAttributeOwnership.call(env, callbackTarget, instance, javaName, ownedByRti, ownerBytes);
    });
}

// Time management.

void MyFederateAmbassador::timeRegulationEnabled(rti1516e::LogicalTime const& theFederateTime)
    KELVORAN_CALLBACK_THROWS {
    timeCallback(methods.timeRegulationEnabled, theFederateTime);
}

void MyFederateAmbassador::timeConstrainedEnabled(rti1516e::LogicalTime const& theFederateTime)
    KELVORAN_CALLBACK_THROWS {
    timeCallback(methods.timeConstrainedEnabled, theFederateTime);
}

void MyFederateAmbassador::timeAdvanceGrant(rti1516e::LogicalTime const& theTime) KELVORAN_CALLBACK_THROWS {
    timeCallback(methods.timeAdvanceGrant, theTime);
}

void MyFederateAmbassador::timeCallback(const JavaMethod<void(jbyteArray)>& method,
                                        rti1516e::LogicalTime const& theTime) {
    deliverCallback<EvolvedRti>([&](JNIEnv* env) { method.call(env, callbackTarget, getLogicalTime(env, theTime)); });
}

void MyFederateAmbassador::requestRetraction(rti1516e::MessageRetractionHandle) KELVORAN_CALLBACK_THROWS {
    ni("requestRetraction");
}
