#include "FederateAmbassador.h"

#include <cstdarg>
#include <new>

#include "conversions.h"
#include "generation.h"
#include "handle_codec.h"
#include "kelvoran/callback_frame.h"
#include "kelvoran/jni_env.h"

namespace {

// Runs one lookup through the RTI ambassador. On an RTI exception writes the
// diagnostic line carrying `line` (the caller's __LINE__) and returns false.
template <class Lookup>
bool lookup(int line, Lookup&& run) {
    try {
        run();
        return true;
    } catch (const rti1516e::Exception& e) {
        EvolvedRti::callbackDiagnostic(line, e);
        return false;
    }
}

// The received order handed to Java by the overloads without a time.
constexpr jint kNoReceivedOrder = -1;

// Fills `names` and `values` from a handle-value map in the map's order:
// values[i] holds the bytes of entry i, one character per byte, and names[i]
// the name that nameOf gives for its handle. False when a lookup failed (the
// diagnostic line is written) or a string could not be made.
template <class Map, class NameOf>
bool fillNamesAndValues(JNIEnv* env, const Map& map, jobjectArray names, jobjectArray values, NameOf&& nameOf) {
    jsize i = 0;
    for (const auto& entry : map) {
        jstring value = getString(env, static_cast<const char*>(entry.second.data()), entry.second.size());
        std::string nameBytes;
        if (!nameOf(entry.first, nameBytes)) return false;
        jstring name = getString(env, nameBytes.data(), nameBytes.size());
        if (name == nullptr || value == nullptr) return false;
        env->SetObjectArrayElement(values, i, value);
        env->SetObjectArrayElement(names, i, name);
        env->DeleteLocalRef(value);
        env->DeleteLocalRef(name);
        ++i;
    }
    return true;
}

jbyteArray producer(bool hasProducingFederate, const rti1516e::FederateHandle& producingFederate) {
    return hasProducingFederate ? encode(producingFederate) : nullptr;
}

}  // namespace

struct MyFederateAmbassador::Binding {
    const char* name;
    const char* signature;
    jmethodID MyFederateAmbassador::*id;
};

// The Java callback methods in the order in which they are bound.
const MyFederateAmbassador::Binding MyFederateAmbassador::kBindings[] = {
    {"connectionLost", "(Ljava/lang/String;)V", &MyFederateAmbassador::connectionLost_methodID},
    {"synchronizationPointRegistrationSucceeded", "(Ljava/lang/String;)V",
     &MyFederateAmbassador::synchronizationPointRegistrationSucceeded_methodID},
    {"synchronizationPointRegistrationFailed", "(Ljava/lang/String;I)V",
     &MyFederateAmbassador::synchronizationPointRegistrationFailed_methodID},
    {"announceSynchronizationPoint", "(Ljava/lang/String;[B)V",
     &MyFederateAmbassador::announceSynchronizationPoint_methodID},
    {"federationSynchronized", "(Ljava/lang/String;)V", &MyFederateAmbassador::federationSynchronized_methodID},
    {"initiateFederateSave", "(Ljava/lang/String;[B)V", &MyFederateAmbassador::initiateFederateSave_methodID},
    {"federationSaved", "()V", &MyFederateAmbassador::federationSaved_methodID},
    {"federationNotSaved", "(I)V", &MyFederateAmbassador::federationNotSaved_methodID},
    {"requestFederationRestoreSucceeded", "(Ljava/lang/String;)V",
     &MyFederateAmbassador::requestFederationRestoreSucceeded_methodID},
    {"requestFederationRestoreFailed", "(Ljava/lang/String;)V",
     &MyFederateAmbassador::requestFederationRestoreFailed_methodID},
    {"federationRestoreBegun", "()V", &MyFederateAmbassador::federationRestoreBegun_methodID},
    {"initiateFederateRestore", "(Ljava/lang/String;[BLjava/lang/String;)V",
     &MyFederateAmbassador::initiateFederateRestore_methodID},
    {"federationRestored", "()V", &MyFederateAmbassador::federationRestored_methodID},
    {"federationNotRestored", "(I)V", &MyFederateAmbassador::federationNotRestored_methodID},
    {"objectInstanceNameReservationSucceeded", "(Ljava/lang/String;)V",
     &MyFederateAmbassador::objectInstanceNameReservationSucceeded_methodID},
    {"objectInstanceNameReservationFailed", "(Ljava/lang/String;)V",
     &MyFederateAmbassador::objectInstanceNameReservationFailed_methodID},
    {"discoverObjectInstance", "([B[BLjava/lang/String;[B)V", &MyFederateAmbassador::discoverObjectInstance_methodID},
    {"reflectAttributeValues", "([B[Ljava/lang/String;[Ljava/lang/String;[BII[BI[B)V",
     &MyFederateAmbassador::reflectAttributeValues_methodID},
    {"removeObjectInstance", "([B[BI[BI[B)V", &MyFederateAmbassador::removeObjectInstance_methodID},
    {"provideAttributeValueUpdate", "([B[Ljava/lang/String;[B)V",
     &MyFederateAmbassador::provideAttributeValueUpdate_methodID},
    {"receiveInteraction", "([B[Ljava/lang/String;[Ljava/lang/String;[BII[BI[B)V",
     &MyFederateAmbassador::receiveInteraction_methodID},
    {"requestAttributeOwnershipRelease", "([B[Ljava/lang/String;[B)V",
     &MyFederateAmbassador::requestAttributeOwnershipRelease_methodID},
    {"attributeOwnershipAcquisitionNotification", "([B[Ljava/lang/String;[B)V",
     &MyFederateAmbassador::attributeOwnershipAcquisitionNotification_methodID},
    {"requestAttributeOwnershipAssumption", "([B[Ljava/lang/String;[B)V",
     &MyFederateAmbassador::requestAttributeOwnershipAssumption_methodID},
    {"attributeOwnershipUnavailable", "([B[Ljava/lang/String;)V",
     &MyFederateAmbassador::attributeOwnershipUnavailable_methodID},
    {"confirmAttributeOwnershipAcquisitionCancellation", "([B[Ljava/lang/String;)V",
     &MyFederateAmbassador::confirmAttributeOwnershipAcquisitionCancellation_methodID},
    {"informAttributeOwnership", "([BLjava/lang/String;Z[B)V",
     &MyFederateAmbassador::informAttributeOwnership_methodID},
    {"timeRegulationEnabled", "([B)V", &MyFederateAmbassador::timeRegulationEnabled_methodID},
    {"timeConstrainedEnabled", "([B)V", &MyFederateAmbassador::timeConstrainedEnabled_methodID},
    {"timeAdvanceGrant", "([B)V", &MyFederateAmbassador::timeAdvanceGrant_methodID},
};

bool MyFederateAmbassador::canBind(JNIEnv* env, jobject target) {
    jclass cls = env->GetObjectClass(target);
    bool complete = true;
    for (const Binding& binding : kBindings) {
        if (env->GetMethodID(cls, binding.name, binding.signature) == nullptr) {
            complete = false;  // NoSuchMethodError is pending
            break;
        }
    }
    env->DeleteLocalRef(cls);
    return complete;
}

MyFederateAmbassador::MyFederateAmbassador(JNIEnv* env, jobject target, rti1516e::RTIambassador* rtiAmbassador)
    : callbackTarget(env->NewGlobalRef(target)), rtiAmbassador(rtiAmbassador) {
    // Without the reference no callback could reach Java.
    if (callbackTarget == nullptr) throw std::bad_alloc();
    jclass cls = env->GetObjectClass(target);
    for (const Binding& binding : kBindings) this->*binding.id = env->GetMethodID(cls, binding.name, binding.signature);
    env->DeleteLocalRef(cls);
}

// connect destroys a federate ambassador that it replaces (one no longer
// connected); the callback object may then go too.
MyFederateAmbassador::~MyFederateAmbassador() {
    JNIEnv* env = getThisTreadsEnv();
    if (env != nullptr) env->DeleteGlobalRef(callbackTarget);
}

void MyFederateAmbassador::ni(const char* /*name*/) noexcept {}

// A Java exception pending here comes from a conversion of this callback that
// failed (deliverCallback has set aside any earlier one): JNI allows no call then, and
// Java must not receive the callback with an argument missing.
void MyFederateAmbassador::callJava(JNIEnv* env, jmethodID method, ...) {
    if (env->ExceptionCheck()) return;
    va_list args;
    va_start(args, method);
    env->CallVoidMethodV(callbackTarget, method, args);
    va_end(args);
}

// Federation management.

void MyFederateAmbassador::connectionLost(std::wstring const& faultDescription) KELVORAN_CALLBACK_THROWS {
    deliverCallback<EvolvedRti>([&](JNIEnv* env) {
        callJava(env, connectionLost_methodID, newJavaString(toString(faultDescription)));
    });
}

void MyFederateAmbassador::reportFederationExecutions(rti1516e::FederationExecutionInformationVector const&)
    KELVORAN_CALLBACK_THROWS {
    ni("reportFederationExecutions");
}

void MyFederateAmbassador::synchronizationPointRegistrationSucceeded(std::wstring const& label)
    KELVORAN_CALLBACK_THROWS {
    deliverCallback<EvolvedRti>([&](JNIEnv* env) {
        callJava(env, synchronizationPointRegistrationSucceeded_methodID, newJavaString(toString(label)));
    });
}

void MyFederateAmbassador::synchronizationPointRegistrationFailed(
    std::wstring const& label, rti1516e::SynchronizationPointFailureReason reason) KELVORAN_CALLBACK_THROWS {
    deliverCallback<EvolvedRti>([&](JNIEnv* env) {
        callJava(env, synchronizationPointRegistrationFailed_methodID, newJavaString(toString(label)),
                 static_cast<jint>(reason));
    });
}

void MyFederateAmbassador::announceSynchronizationPoint(
    std::wstring const& label, rti1516e::VariableLengthData const& theUserSuppliedTag) KELVORAN_CALLBACK_THROWS {
    deliverCallback<EvolvedRti>([&](JNIEnv* env) {
        jstring javaLabel = newJavaString(toString(label));
        jbyteArray tag = getByteArray(theUserSuppliedTag);
        callJava(env, announceSynchronizationPoint_methodID, javaLabel, tag);
    });
}

void MyFederateAmbassador::federationSynchronized(std::wstring const& label,
                                                  rti1516e::FederateHandleSet const&) KELVORAN_CALLBACK_THROWS {
    federationSynchronized(label);
}

void MyFederateAmbassador::federationSynchronized(std::wstring const& label) {
    deliverCallback<EvolvedRti>([&](JNIEnv* env) {
        callJava(env, federationSynchronized_methodID, newJavaString(toString(label)));
    });
}

void MyFederateAmbassador::initiateFederateSave(std::wstring const& label) KELVORAN_CALLBACK_THROWS {
    deliverCallback<EvolvedRti>([&](JNIEnv* env) {
        callJava(env, initiateFederateSave_methodID, newJavaString(toString(label)), nullptr);
    });
}

void MyFederateAmbassador::initiateFederateSave(std::wstring const& label,
                                                rti1516e::LogicalTime const& theTime) KELVORAN_CALLBACK_THROWS {
    deliverCallback<EvolvedRti>([&](JNIEnv* env) {
        jstring javaLabel = newJavaString(toString(label));
        jbyteArray time = getLogicalTime(theTime);
        callJava(env, initiateFederateSave_methodID, javaLabel, time);
    });
}

void MyFederateAmbassador::federationSaved() KELVORAN_CALLBACK_THROWS {
    deliverCallback<EvolvedRti>([&](JNIEnv* env) { callJava(env, federationSaved_methodID); });
}

void MyFederateAmbassador::federationNotSaved(rti1516e::SaveFailureReason theSaveFailureReason)
    KELVORAN_CALLBACK_THROWS {
    deliverCallback<EvolvedRti>([&](JNIEnv* env) {
        callJava(env, federationNotSaved_methodID, static_cast<jint>(theSaveFailureReason));
    });
}

void MyFederateAmbassador::federationSaveStatusResponse(rti1516e::FederateHandleSaveStatusPairVector const&)
    KELVORAN_CALLBACK_THROWS {
    ni("federationSaveStatusResponse");
}

void MyFederateAmbassador::requestFederationRestoreSucceeded(std::wstring const& label) KELVORAN_CALLBACK_THROWS {
    deliverCallback<EvolvedRti>([&](JNIEnv* env) {
        callJava(env, requestFederationRestoreSucceeded_methodID, newJavaString(toString(label)));
    });
}

void MyFederateAmbassador::requestFederationRestoreFailed(std::wstring const& label) KELVORAN_CALLBACK_THROWS {
    deliverCallback<EvolvedRti>([&](JNIEnv* env) {
        callJava(env, requestFederationRestoreFailed_methodID, newJavaString(toString(label)));
    });
}

void MyFederateAmbassador::federationRestoreBegun() KELVORAN_CALLBACK_THROWS {
    deliverCallback<EvolvedRti>([&](JNIEnv* env) { callJava(env, federationRestoreBegun_methodID); });
}

// Java receives the handle before the name, the reverse of the RTI's order.
void MyFederateAmbassador::initiateFederateRestore(std::wstring const& label, std::wstring const& federateName,
                                                   rti1516e::FederateHandle handle) KELVORAN_CALLBACK_THROWS {
    deliverCallback<EvolvedRti>([&](JNIEnv* env) {
        jstring javaLabel = newJavaString(toString(label));
        jstring name = newJavaString(toString(federateName));
        jbyteArray federate = encode(handle);
        callJava(env, initiateFederateRestore_methodID, javaLabel, federate, name);
    });
}

void MyFederateAmbassador::federationRestored() KELVORAN_CALLBACK_THROWS {
    deliverCallback<EvolvedRti>([&](JNIEnv* env) { callJava(env, federationRestored_methodID); });
}

void MyFederateAmbassador::federationNotRestored(rti1516e::RestoreFailureReason theRestoreFailureReason)
    KELVORAN_CALLBACK_THROWS {
    deliverCallback<EvolvedRti>([&](JNIEnv* env) {
        callJava(env, federationNotRestored_methodID, static_cast<jint>(theRestoreFailureReason));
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
        callJava(env, objectInstanceNameReservationSucceeded_methodID,
                 newJavaString(toString(theObjectInstanceName)));
    });
}

void MyFederateAmbassador::objectInstanceNameReservationFailed(std::wstring const& theObjectInstanceName)
    KELVORAN_CALLBACK_THROWS {
    deliverCallback<EvolvedRti>([&](JNIEnv* env) {
        callJava(env, objectInstanceNameReservationFailed_methodID, newJavaString(toString(theObjectInstanceName)));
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

void MyFederateAmbassador::discoverObjectInstance(
    rti1516e::ObjectInstanceHandle theObject, rti1516e::ObjectClassHandle theObjectClass,
    std::wstring const& theObjectInstanceName) KELVORAN_CALLBACK_THROWS {
    discoverObjectInstance(theObject, theObjectClass, theObjectInstanceName, rti1516e::FederateHandle());
}

void MyFederateAmbassador::discoverObjectInstance(
    rti1516e::ObjectInstanceHandle theObject, rti1516e::ObjectClassHandle theObjectClass,
    std::wstring const& theObjectInstanceName,
    rti1516e::FederateHandle producingFederate) KELVORAN_CALLBACK_THROWS {
    deliverCallback<EvolvedRti>([&](JNIEnv* env) {
        jstring name = newJavaString(toString(theObjectInstanceName));
        jbyteArray federate = encode(producingFederate);
        jbyteArray objectClass = encode(theObjectClass);
        jbyteArray instance = encode(theObject);
        callJava(env, discoverObjectInstance_methodID, instance, objectClass, name, federate);
    });
}

void MyFederateAmbassador::reflectAttributeValues(
    rti1516e::ObjectInstanceHandle theObject, rti1516e::AttributeHandleValueMap const& theAttributeValues,
    rti1516e::VariableLengthData const& theUserSuppliedTag, rti1516e::OrderType sentOrder,
    rti1516e::TransportationType theType,
    rti1516e::SupplementalReflectInfo theReflectInfo) KELVORAN_CALLBACK_THROWS {
    deliverCallback<EvolvedRti>([&](JNIEnv*) {
        reflectAttributeValues0(theObject, theAttributeValues, theUserSuppliedTag, sentOrder, theType, nullptr,
                                kNoReceivedOrder, theReflectInfo);
    });
}

void MyFederateAmbassador::reflectAttributeValues(
    rti1516e::ObjectInstanceHandle theObject, rti1516e::AttributeHandleValueMap const& theAttributeValues,
    rti1516e::VariableLengthData const& theUserSuppliedTag, rti1516e::OrderType sentOrder,
    rti1516e::TransportationType theType, rti1516e::LogicalTime const& theTime, rti1516e::OrderType receivedOrder,
    rti1516e::SupplementalReflectInfo theReflectInfo) KELVORAN_CALLBACK_THROWS {
    deliverCallback<EvolvedRti>([&](JNIEnv* env) {
        jbyteArray time = getLogicalTime(theTime);
        reflectAttributeValues0(theObject, theAttributeValues, theUserSuppliedTag, sentOrder, theType, time,
                                receivedOrder, theReflectInfo);
        env->DeleteLocalRef(time);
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

void MyFederateAmbassador::reflectAttributeValues0(rti1516e::ObjectInstanceHandle theObject,
                                                   rti1516e::AttributeHandleValueMap const& theAttributeValues,
                                                   rti1516e::VariableLengthData const& theUserSuppliedTag,
                                                   rti1516e::OrderType sentOrder, rti1516e::TransportationType theType,
                                                   jbyteArray theTime, jint receivedOrder,
                                                   rti1516e::SupplementalReflectInfo theReflectInfo) {
    JNIEnv* env = getThisTreadsEnv();
    const auto count = static_cast<jint>(theAttributeValues.size());
    jobjectArray names = nullptr;
    jobjectArray values = nullptr;
    if (!getStringArrays(count, names, values)) return;
    rti1516e::ObjectClassHandle objectClass;
    if (!lookup(__LINE__, [&] { objectClass = rtiAmbassador->getKnownObjectClassHandle(theObject); })) return;
    auto attributeName = [&](const rti1516e::AttributeHandle& attribute, std::string& name) {
        return lookup(__LINE__, [&] { name = toString(rtiAmbassador->getAttributeName(objectClass, attribute)); });
    };
    if (!fillNamesAndValues(env, theAttributeValues, names, values, attributeName)) return;
    jbyteArray tag = getByteArray(theUserSuppliedTag);
    jbyteArray federate = producer(theReflectInfo.hasProducingFederate, theReflectInfo.producingFederate);
    jbyteArray instance = encode(theObject);
    callJava(env, reflectAttributeValues_methodID, instance, names, values, tag, static_cast<jint>(sentOrder),
             static_cast<jint>(theType), theTime, receivedOrder, federate);
}

void MyFederateAmbassador::receiveInteraction(
    rti1516e::InteractionClassHandle theInteraction, rti1516e::ParameterHandleValueMap const& theParameterValues,
    rti1516e::VariableLengthData const& theUserSuppliedTag, rti1516e::OrderType sentOrder,
    rti1516e::TransportationType theType,
    rti1516e::SupplementalReceiveInfo theReceiveInfo) KELVORAN_CALLBACK_THROWS {
    deliverCallback<EvolvedRti>([&](JNIEnv*) {
        receiveInteraction0(theInteraction, theParameterValues, theUserSuppliedTag, sentOrder, theType, nullptr,
                            kNoReceivedOrder, theReceiveInfo);
    });
}

void MyFederateAmbassador::receiveInteraction(
    rti1516e::InteractionClassHandle theInteraction, rti1516e::ParameterHandleValueMap const& theParameterValues,
    rti1516e::VariableLengthData const& theUserSuppliedTag, rti1516e::OrderType sentOrder,
    rti1516e::TransportationType theType, rti1516e::LogicalTime const& theTime, rti1516e::OrderType receivedOrder,
    rti1516e::SupplementalReceiveInfo theReceiveInfo) KELVORAN_CALLBACK_THROWS {
    deliverCallback<EvolvedRti>([&](JNIEnv* env) {
        jbyteArray time = getLogicalTime(theTime);
        receiveInteraction0(theInteraction, theParameterValues, theUserSuppliedTag, sentOrder, theType, time,
                            receivedOrder, theReceiveInfo);
        env->DeleteLocalRef(time);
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

void MyFederateAmbassador::receiveInteraction0(rti1516e::InteractionClassHandle theInteraction,
                                               rti1516e::ParameterHandleValueMap const& theParameterValues,
                                               rti1516e::VariableLengthData const& theUserSuppliedTag,
                                               rti1516e::OrderType sentOrder, rti1516e::TransportationType theType,
                                               jbyteArray theTime, jint receivedOrder,
                                               rti1516e::SupplementalReceiveInfo theReceiveInfo) {
    JNIEnv* env = getThisTreadsEnv();
    const auto count = static_cast<jint>(theParameterValues.size());
    jobjectArray names = nullptr;
    jobjectArray values = nullptr;
    if (!getStringArrays(count, names, values)) return;
    auto parameterName = [&](const rti1516e::ParameterHandle& parameter, std::string& name) {
        return lookup(__LINE__, [&] { name = toString(rtiAmbassador->getParameterName(theInteraction, parameter)); });
    };
    if (!fillNamesAndValues(env, theParameterValues, names, values, parameterName)) return;
    jbyteArray tag = getByteArray(theUserSuppliedTag);
    jbyteArray federate = producer(theReceiveInfo.hasProducingFederate, theReceiveInfo.producingFederate);
    jbyteArray interaction = encode(theInteraction);
    callJava(env, receiveInteraction_methodID, interaction, names, values, tag, static_cast<jint>(sentOrder),
             static_cast<jint>(theType), theTime, receivedOrder, federate);
}

void MyFederateAmbassador::removeObjectInstance(
    rti1516e::ObjectInstanceHandle theObject, rti1516e::VariableLengthData const& theUserSuppliedTag,
    rti1516e::OrderType sentOrder, rti1516e::SupplementalRemoveInfo theRemoveInfo) KELVORAN_CALLBACK_THROWS {
    deliverCallback<EvolvedRti>([&](JNIEnv*) {
        removeObjectInstance0(theObject, theUserSuppliedTag, sentOrder, nullptr, kNoReceivedOrder, theRemoveInfo);
    });
}

void MyFederateAmbassador::removeObjectInstance(
    rti1516e::ObjectInstanceHandle theObject, rti1516e::VariableLengthData const& theUserSuppliedTag,
    rti1516e::OrderType sentOrder, rti1516e::LogicalTime const& theTime, rti1516e::OrderType receivedOrder,
    rti1516e::SupplementalRemoveInfo theRemoveInfo) KELVORAN_CALLBACK_THROWS {
    deliverCallback<EvolvedRti>([&](JNIEnv* env) {
        jbyteArray time = getLogicalTime(theTime);
        removeObjectInstance0(theObject, theUserSuppliedTag, sentOrder, time, receivedOrder, theRemoveInfo);
        env->DeleteLocalRef(time);
    });
}

void MyFederateAmbassador::removeObjectInstance(
    rti1516e::ObjectInstanceHandle theObject, rti1516e::VariableLengthData const& theUserSuppliedTag,
    rti1516e::OrderType sentOrder, rti1516e::LogicalTime const& theTime, rti1516e::OrderType receivedOrder,
    rti1516e::MessageRetractionHandle, rti1516e::SupplementalRemoveInfo theRemoveInfo) KELVORAN_CALLBACK_THROWS {
    removeObjectInstance(theObject, theUserSuppliedTag, sentOrder, theTime, receivedOrder, theRemoveInfo);
}

void MyFederateAmbassador::removeObjectInstance0(rti1516e::ObjectInstanceHandle theObject,
                                                 rti1516e::VariableLengthData const& theUserSuppliedTag,
                                                 rti1516e::OrderType sentOrder, jbyteArray theTime,
                                                 jint receivedOrder, rti1516e::SupplementalRemoveInfo theRemoveInfo) {
    JNIEnv* env = getThisTreadsEnv();
    jbyteArray tag = getByteArray(theUserSuppliedTag);
    jbyteArray federate = producer(theRemoveInfo.hasProducingFederate, theRemoveInfo.producingFederate);
    jbyteArray instance = encode(theObject);
    callJava(env, removeObjectInstance_methodID, instance, tag, static_cast<jint>(sentOrder), theTime, receivedOrder,
             federate);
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
    attributeSetCallback(provideAttributeValueUpdate_methodID, theObject, theAttributes, &theUserSuppliedTag);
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
                                                             rti1516e::TransportationType)
    KELVORAN_CALLBACK_THROWS {
    ni("reportAttributeTransportationType");
}

void MyFederateAmbassador::confirmInteractionTransportationTypeChange(
    rti1516e::InteractionClassHandle, rti1516e::TransportationType) KELVORAN_CALLBACK_THROWS {
    ni("confirmInteractionTransportationTypeChange");
}

void MyFederateAmbassador::reportInteractionTransportationType(
    rti1516e::FederateHandle, rti1516e::InteractionClassHandle,
    rti1516e::TransportationType) KELVORAN_CALLBACK_THROWS {
    ni("reportInteractionTransportationType");
}

// Ownership management.

void MyFederateAmbassador::requestAttributeOwnershipAssumption(
    rti1516e::ObjectInstanceHandle theObject, rti1516e::AttributeHandleSet const& offeredAttributes,
    rti1516e::VariableLengthData const& theUserSuppliedTag) KELVORAN_CALLBACK_THROWS {
    attributeSetCallback(requestAttributeOwnershipAssumption_methodID, theObject, offeredAttributes,
                         &theUserSuppliedTag);
}

void MyFederateAmbassador::requestDivestitureConfirmation(
    rti1516e::ObjectInstanceHandle, rti1516e::AttributeHandleSet const&) KELVORAN_CALLBACK_THROWS {
    ni("requestDivestitureConfirmation");
}

void MyFederateAmbassador::attributeOwnershipAcquisitionNotification(
    rti1516e::ObjectInstanceHandle theObject, rti1516e::AttributeHandleSet const& securedAttributes,
    rti1516e::VariableLengthData const& theUserSuppliedTag) KELVORAN_CALLBACK_THROWS {
    attributeSetCallback(attributeOwnershipAcquisitionNotification_methodID, theObject, securedAttributes,
                         &theUserSuppliedTag);
}

void MyFederateAmbassador::attributeOwnershipUnavailable(rti1516e::ObjectInstanceHandle theObject,
                                                         rti1516e::AttributeHandleSet const& theAttributes)
    KELVORAN_CALLBACK_THROWS {
    attributeSetCallback(attributeOwnershipUnavailable_methodID, theObject, theAttributes, nullptr);
}

void MyFederateAmbassador::requestAttributeOwnershipRelease(
    rti1516e::ObjectInstanceHandle theObject, rti1516e::AttributeHandleSet const& candidateAttributes,
    rti1516e::VariableLengthData const& theUserSuppliedTag) KELVORAN_CALLBACK_THROWS {
    attributeSetCallback(requestAttributeOwnershipRelease_methodID, theObject, candidateAttributes,
                         &theUserSuppliedTag);
}

void MyFederateAmbassador::confirmAttributeOwnershipAcquisitionCancellation(
    rti1516e::ObjectInstanceHandle theObject,
    rti1516e::AttributeHandleSet const& theAttributes) KELVORAN_CALLBACK_THROWS {
    attributeSetCallback(confirmAttributeOwnershipAcquisitionCancellation_methodID, theObject, theAttributes, nullptr);
}

// The six attribute-set callbacks: instance bytes, the names of the set in
// the set's order, and the tag where the callback has one.
void MyFederateAmbassador::attributeSetCallback(jmethodID method, rti1516e::ObjectInstanceHandle theObject,
                                                rti1516e::AttributeHandleSet const& theAttributes,
                                                rti1516e::VariableLengthData const* theUserSuppliedTag) {
    deliverCallback<EvolvedRti>([&](JNIEnv* env) {
        jobjectArray names = getStringArray(static_cast<jint>(theAttributes.size()));
        if (names == nullptr) return;
        rti1516e::ObjectClassHandle objectClass;
        if (!lookup(__LINE__, [&] { objectClass = rtiAmbassador->getKnownObjectClassHandle(theObject); })) return;
        jsize i = 0;
        for (const rti1516e::AttributeHandle& attribute : theAttributes) {
            std::string name;
            if (!lookup(__LINE__, [&] { name = toString(rtiAmbassador->getAttributeName(objectClass, attribute)); })) {
                return;
            }
            jstring javaName = getString(name);
            if (javaName == nullptr) return;
            env->SetObjectArrayElement(names, i++, javaName);
            env->DeleteLocalRef(javaName);
        }
        jbyteArray instance = encode(theObject);
        if (theUserSuppliedTag != nullptr) {
            jbyteArray tag = getByteArray(*theUserSuppliedTag);
            callJava(env, method, instance, names, tag);
        } else {
            callJava(env, method, instance, names);
        }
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
        if (!lookup(__LINE__, [&] { objectClass = rtiAmbassador->getKnownObjectClassHandle(theObject); })) return;
        std::string name;
        if (!lookup(__LINE__, [&] { name = toString(rtiAmbassador->getAttributeName(objectClass, theAttribute)); })) {
            return;
        }
        jstring javaName = getString(name);
        if (javaName == nullptr) return;
        jbyteArray ownerBytes = owner != nullptr ? encode(*owner) : nullptr;
        jbyteArray instance = encode(theObject);
        callJava(env, informAttributeOwnership_methodID, instance, javaName, ownedByRti, ownerBytes);
    });
}

// Time management.

void MyFederateAmbassador::timeRegulationEnabled(rti1516e::LogicalTime const& theFederateTime)
    KELVORAN_CALLBACK_THROWS {
    timeCallback(timeRegulationEnabled_methodID, theFederateTime);
}

void MyFederateAmbassador::timeConstrainedEnabled(rti1516e::LogicalTime const& theFederateTime)
    KELVORAN_CALLBACK_THROWS {
    timeCallback(timeConstrainedEnabled_methodID, theFederateTime);
}

void MyFederateAmbassador::timeAdvanceGrant(rti1516e::LogicalTime const& theTime) KELVORAN_CALLBACK_THROWS {
    timeCallback(timeAdvanceGrant_methodID, theTime);
}

void MyFederateAmbassador::timeCallback(jmethodID method, rti1516e::LogicalTime const& theTime) {
    deliverCallback<EvolvedRti>([&](JNIEnv* env) { callJava(env, method, getLogicalTime(theTime)); });
}

void MyFederateAmbassador::requestRetraction(rti1516e::MessageRetractionHandle) KELVORAN_CALLBACK_THROWS {
    ni("requestRetraction");
}
