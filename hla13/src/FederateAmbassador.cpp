// The federate ambassador's binding, its federation callbacks (synchronization
// points, save, restore) and the declaration and time callbacks that Java
// does not receive. The object and ownership callbacks are in
// object_callbacks.cpp.
#include "FederateAmbassador.h"

#include <cstdarg>
#include <new>

#include "callback_line.h"
#include "callback_values.h"
#include "kelvoran/callback_frame.h"
#include "kelvoran/jni_env.h"

struct MyFederateAmbassador::Binding {
    const char* name;
    const char* signature;
    jmethodID MyFederateAmbassador::*id;
};

// The Java callback methods in the order in which they are bound.
const MyFederateAmbassador::Binding MyFederateAmbassador::kBindings[] = {
    {"synchronizationPointRegistrationSucceeded", "(Ljava/lang/String;)V",
     &MyFederateAmbassador::synchronizationPointRegistrationSucceeded_methodID},
    {"synchronizationPointRegistrationFailed", "(Ljava/lang/String;)V",
     &MyFederateAmbassador::synchronizationPointRegistrationFailed_methodID},
    {"announceSynchronizationPoint", "(Ljava/lang/String;[B)V",
     &MyFederateAmbassador::announceSynchronizationPoint_methodID},
    {"federationSynchronized", "(Ljava/lang/String;)V", &MyFederateAmbassador::federationSynchronized_methodID},
    {"initiateFederateSave", "(Ljava/lang/String;)V", &MyFederateAmbassador::initiateFederateSave_methodID},
    {"federationSaved", "()V", &MyFederateAmbassador::federationSaved_methodID},
    {"federationNotSaved", "()V", &MyFederateAmbassador::federationNotSaved_methodID},
    {"requestFederationRestoreSucceeded", "(Ljava/lang/String;)V",
     &MyFederateAmbassador::requestFederationRestoreSucceeded_methodID},
    {"requestFederationRestoreFailed", "(Ljava/lang/String;Ljava/lang/String;)V",
     &MyFederateAmbassador::requestFederationRestoreFailed_methodID},
    {"federationRestoreBegun", "()V", &MyFederateAmbassador::federationRestoreBegun_methodID},
    {"initiateFederateRestore", "(Ljava/lang/String;I)V", &MyFederateAmbassador::initiateFederateRestore_methodID},
    {"federationRestored", "()V", &MyFederateAmbassador::federationRestored_methodID},
    {"federationNotRestored", "()V", &MyFederateAmbassador::federationNotRestored_methodID},
    {"discoverObjectInstance", "(IILjava/lang/String;)V", &MyFederateAmbassador::discoverObjectInstance_methodID},
    {"reflectAttributeValues", "(I[Ljava/lang/String;[Ljava/lang/String;[BII[B)V",
     &MyFederateAmbassador::reflectAttributeValues_methodID},
    {"removeObjectInstance", "(I[B[B)V", &MyFederateAmbassador::removeObjectInstance_methodID},
    {"provideAttributeValueUpdate", "(I[Ljava/lang/String;)V",
     &MyFederateAmbassador::provideAttributeValueUpdate_methodID},
    {"receiveInteraction", "(I[Ljava/lang/String;[Ljava/lang/String;[BII[B)V",
     &MyFederateAmbassador::receiveInteraction_methodID},
    {"requestAttributeOwnershipRelease", "(I[Ljava/lang/String;[B)V",
     &MyFederateAmbassador::requestAttributeOwnershipRelease_methodID},
    {"attributeOwnershipAcquisitionNotification", "(I[Ljava/lang/String;[B)V",
     &MyFederateAmbassador::attributeOwnershipAcquisitionNotification_methodID},
    {"requestAttributeOwnershipAssumption", "(I[Ljava/lang/String;[B)V",
     &MyFederateAmbassador::requestAttributeOwnershipAssumption_methodID},
    {"attributeOwnershipUnavailable", "(I[Ljava/lang/String;)V",
     &MyFederateAmbassador::attributeOwnershipUnavailable_methodID},
    {"informAttributeOwnership", "(ILjava/lang/String;ZI)V", &MyFederateAmbassador::informAttributeOwnership_methodID},
};

bool MyFederateAmbassador::canBind(JNIEnv* env, jobject target) {
    jclass cls = env->GetObjectClass(target);
    if (cls == nullptr) return false;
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

MyFederateAmbassador::MyFederateAmbassador(JNIEnv* env, jobject target, RTI::RTIambassador* rtiAmbassador)
    : callbackTarget(env->NewGlobalRef(target)), rtiAmbassador(rtiAmbassador) {
    // Without the reference no callback could reach Java.
    if (callbackTarget == nullptr) throw std::bad_alloc();
    jclass cls = env->GetObjectClass(target);
    for (const Binding& binding : kBindings) this->*binding.id = env->GetMethodID(cls, binding.name, binding.signature);
    env->DeleteLocalRef(cls);
}

// Destroyed only with a pair that no federate is joined through any longer;
// the callback object may then go too.
MyFederateAmbassador::~MyFederateAmbassador() {
    JNIEnv* env = getThisTreadsEnv();
    if (env != nullptr) env->DeleteGlobalRef(callbackTarget);
}

void MyFederateAmbassador::ni(const char* /*name*/) noexcept {}

// A Java exception pending here comes from a conversion of this callback that
// failed (deliverCallback has set aside any earlier one): JNI allows no call
// then, and Java must not receive the callback with an argument missing.
// What the Java method throws stays pending for the caller of tick; the check
// after the call only marks it as seen, so whatever JNI use follows inside
// the RTI's tick is not taken for a call that ignored it.
void MyFederateAmbassador::callJava(JNIEnv* env, jmethodID method, ...) {
    if (env->ExceptionCheck()) return;
    va_list args;
    va_start(args, method);
    env->CallVoidMethodV(callbackTarget, method, args);
    va_end(args);
    env->ExceptionCheck();
}

void MyFederateAmbassador::labelCallback(jmethodID method, const char* label) {
    deliverCallback<Hla13CallbackLine>([&](JNIEnv* env) { callJava(env, method, javaText(label)); });
}

// Synchronization points.

void MyFederateAmbassador::synchronizationPointRegistrationSucceeded(const char* label)
    KELVORAN13_THROWS(RTI::FederateInternalError) {
    labelCallback(synchronizationPointRegistrationSucceeded_methodID, label);
}

void MyFederateAmbassador::synchronizationPointRegistrationFailed(const char* label)
    KELVORAN13_THROWS(RTI::FederateInternalError) {
    labelCallback(synchronizationPointRegistrationFailed_methodID, label);
}

void MyFederateAmbassador::announceSynchronizationPoint(const char* label, const char* theTag)
    KELVORAN13_THROWS(RTI::FederateInternalError) {
    deliverCallback<Hla13CallbackLine>([&](JNIEnv* env) {
        jstring javaLabel = javaText(label);
        jbyteArray tag = tagBytes(theTag);
        callJava(env, announceSynchronizationPoint_methodID, javaLabel, tag);
    });
}

void MyFederateAmbassador::federationSynchronized(const char* label) KELVORAN13_THROWS(RTI::FederateInternalError) {
    labelCallback(federationSynchronized_methodID, label);
}

// Save.

void MyFederateAmbassador::initiateFederateSave(const char* label)
    KELVORAN13_THROWS(RTI::UnableToPerformSave, RTI::FederateInternalError) {
    labelCallback(initiateFederateSave_methodID, label);
}

void MyFederateAmbassador::federationSaved() KELVORAN13_THROWS(RTI::FederateInternalError) {
    deliverCallback<Hla13CallbackLine>([&](JNIEnv* env) { callJava(env, federationSaved_methodID); });
}

void MyFederateAmbassador::federationNotSaved() KELVORAN13_THROWS(RTI::FederateInternalError) {
    deliverCallback<Hla13CallbackLine>([&](JNIEnv* env) { callJava(env, federationNotSaved_methodID); });
}

// Restore.

void MyFederateAmbassador::requestFederationRestoreSucceeded(const char* label)
    KELVORAN13_THROWS(RTI::FederateInternalError) {
    labelCallback(requestFederationRestoreSucceeded_methodID, label);
}

void MyFederateAmbassador::requestFederationRestoreFailed(const char* label, const char* reason)
    KELVORAN13_THROWS(RTI::FederateInternalError) {
    deliverCallback<Hla13CallbackLine>([&](JNIEnv* env) {
        jstring javaLabel = javaText(label);
        jstring javaReason = javaText(reason);
        callJava(env, requestFederationRestoreFailed_methodID, javaLabel, javaReason);
    });
}

void MyFederateAmbassador::federationRestoreBegun() KELVORAN13_THROWS(RTI::FederateInternalError) {
    deliverCallback<Hla13CallbackLine>([&](JNIEnv* env) { callJava(env, federationRestoreBegun_methodID); });
}

void MyFederateAmbassador::initiateFederateRestore(const char* label, RTI::FederateHandle handle)
    KELVORAN13_THROWS(RTI::SpecifiedSaveLabelDoesNotExist, RTI::CouldNotRestore, RTI::FederateInternalError) {
    deliverCallback<Hla13CallbackLine>([&](JNIEnv* env) {
        callJava(env, initiateFederateRestore_methodID, javaText(label), javaHandle(handle));
    });
}

void MyFederateAmbassador::federationRestored() KELVORAN13_THROWS(RTI::FederateInternalError) {
    deliverCallback<Hla13CallbackLine>([&](JNIEnv* env) { callJava(env, federationRestored_methodID); });
}

void MyFederateAmbassador::federationNotRestored() KELVORAN13_THROWS(RTI::FederateInternalError) {
    deliverCallback<Hla13CallbackLine>([&](JNIEnv* env) { callJava(env, federationNotRestored_methodID); });
}

// Declaration management: Java receives none of these.

void MyFederateAmbassador::startRegistrationForObjectClass(RTI::ObjectClassHandle)
    KELVORAN13_THROWS(RTI::ObjectClassNotPublished, RTI::FederateInternalError) {
    ni("startRegistrationForObjectClass");
}

void MyFederateAmbassador::stopRegistrationForObjectClass(RTI::ObjectClassHandle)
    KELVORAN13_THROWS(RTI::ObjectClassNotPublished, RTI::FederateInternalError) {
    ni("stopRegistrationForObjectClass");
}

void MyFederateAmbassador::turnInteractionsOn(RTI::InteractionClassHandle)
    KELVORAN13_THROWS(RTI::InteractionClassNotPublished, RTI::FederateInternalError) {
    ni("turnInteractionsOn");
}

void MyFederateAmbassador::turnInteractionsOff(RTI::InteractionClassHandle)
    KELVORAN13_THROWS(RTI::InteractionClassNotPublished, RTI::FederateInternalError) {
    ni("turnInteractionsOff");
}

// Time management: Java receives none of these.

void MyFederateAmbassador::timeRegulationEnabled(const RTI::FedTime&)
    KELVORAN13_THROWS(RTI::InvalidFederationTime, RTI::EnableTimeRegulationWasNotPending,
                      RTI::FederateInternalError) {
    ni("timeRegulationEnabled");
}

void MyFederateAmbassador::timeConstrainedEnabled(const RTI::FedTime&)
    KELVORAN13_THROWS(RTI::InvalidFederationTime, RTI::EnableTimeConstrainedWasNotPending,
                      RTI::FederateInternalError) {
    ni("timeConstrainedEnabled");
}

void MyFederateAmbassador::timeAdvanceGrant(const RTI::FedTime&)
    KELVORAN13_THROWS(RTI::InvalidFederationTime, RTI::TimeAdvanceWasNotInProgress,
                      RTI::FederationTimeAlreadyPassed, RTI::FederateInternalError) {
    ni("timeAdvanceGrant");
}

void MyFederateAmbassador::requestRetraction(RTI::EventRetractionHandle)
    KELVORAN13_THROWS(RTI::EventNotKnown, RTI::FederateInternalError) {
    ni("requestRetraction");
}
