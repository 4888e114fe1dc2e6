// The federate ambassador's binding, its federation callbacks (synchronization
// points, save, restore) and the declaration and time callbacks that Java
// does not receive. The object and ownership callbacks are in
// object_callbacks.cpp.
#include "FederateAmbassador.h"

#include "conversions.h"
#include "generation.h"
#include "handles.h"
#include "kelvoran/callback_frame.h"

// The Java callback methods in the order in which they are bound.
const CallbackMethod<MyFederateAmbassador> MyFederateAmbassador::kBindings[23] = {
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

bool MyFederateAmbassador::canBind(JNIEnv* env, jobject target) { return canBindCallbacks(env, target, kBindings); }

MyFederateAmbassador::MyFederateAmbassador(JNIEnv* env, jobject target, RTI::RTIambassador* rtiAmbassador)
    : callbackTarget(env, target), rtiAmbassador(rtiAmbassador) {
    bindCallbacks(env, target, *this, kBindings);
}

// Destroyed only with a pair that no federate is joined through any longer;
// the callback object may then go too, as callbackTarget lets it.
MyFederateAmbassador::~MyFederateAmbassador() = default;

void MyFederateAmbassador::ni(const char* /*name*/) noexcept {}

jstring MyFederateAmbassador::javaText(const char* text) {
    return text != nullptr ? newJavaString(text) : nullptr;
}

// Synchronization points.

void MyFederateAmbassador::synchronizationPointRegistrationSucceeded(const char* label)
    KELVORAN13_THROWS(RTI::FederateInternalError) {
    deliverCallback<Hla13Rti>(__LINE__, [&](JNIEnv* env) {
        callbackTarget.callVoid(env, synchronizationPointRegistrationSucceeded_methodID, javaText(label));
    });
}

void MyFederateAmbassador::synchronizationPointRegistrationFailed(const char* label)
    KELVORAN13_THROWS(RTI::FederateInternalError) {
    deliverCallback<Hla13Rti>(__LINE__, [&](JNIEnv* env) {
        callbackTarget.callVoid(env, synchronizationPointRegistrationFailed_methodID, javaText(label));
    });
}

void MyFederateAmbassador::announceSynchronizationPoint(const char* label, const char* theTag)
    KELVORAN13_THROWS(RTI::FederateInternalError) {
    deliverCallback<Hla13Rti>(__LINE__, [&](JNIEnv* env) {
        jstring javaLabel = javaText(label);
        jbyteArray tag = getByteArray(env, theTag);
        callbackTarget.callVoid(env, announceSynchronizationPoint_methodID, javaLabel, tag);
    });
}

void MyFederateAmbassador::federationSynchronized(const char* label) KELVORAN13_THROWS(RTI::FederateInternalError) {
    deliverCallback<Hla13Rti>(__LINE__, [&](JNIEnv* env) {
        callbackTarget.callVoid(env, federationSynchronized_methodID, javaText(label));
    });
}

// Save.

void MyFederateAmbassador::initiateFederateSave(const char* label)
    KELVORAN13_THROWS(RTI::UnableToPerformSave, RTI::FederateInternalError) {
    deliverCallback<Hla13Rti>(
        __LINE__, [&](JNIEnv* env) { callbackTarget.callVoid(env, initiateFederateSave_methodID, javaText(label)); });
}

void MyFederateAmbassador::federationSaved() KELVORAN13_THROWS(RTI::FederateInternalError) {
    deliverCallback<Hla13Rti>(__LINE__, [&](JNIEnv* env) { callbackTarget.callVoid(env, federationSaved_methodID); });
}

void MyFederateAmbassador::federationNotSaved() KELVORAN13_THROWS(RTI::FederateInternalError) {
    deliverCallback<Hla13Rti>(__LINE__,
                              [&](JNIEnv* env) { callbackTarget.callVoid(env, federationNotSaved_methodID); });
}

// Restore.

void MyFederateAmbassador::requestFederationRestoreSucceeded(const char* label)
    KELVORAN13_THROWS(RTI::FederateInternalError) {
    deliverCallback<Hla13Rti>(__LINE__, [&](JNIEnv* env) {
        callbackTarget.callVoid(env, requestFederationRestoreSucceeded_methodID, javaText(label));
    });
}

void MyFederateAmbassador::requestFederationRestoreFailed(const char* label, const char* reason)
    KELVORAN13_THROWS(RTI::FederateInternalError) {
    deliverCallback<Hla13Rti>(__LINE__, [&](JNIEnv* env) {
        jstring javaLabel = javaText(label);
        jstring javaReason = javaText(reason);
        callbackTarget.callVoid(env, requestFederationRestoreFailed_methodID, javaLabel, javaReason);
    });
}

void MyFederateAmbassador::federationRestoreBegun() KELVORAN13_THROWS(RTI::FederateInternalError) {
    deliverCallback<Hla13Rti>(__LINE__,
                              [&](JNIEnv* env) { callbackTarget.callVoid(env, federationRestoreBegun_methodID); });
}

void MyFederateAmbassador::initiateFederateRestore(const char* label, RTI::FederateHandle handle)
    KELVORAN13_THROWS(RTI::SpecifiedSaveLabelDoesNotExist, RTI::CouldNotRestore, RTI::FederateInternalError) {
    deliverCallback<Hla13Rti>(__LINE__, [&](JNIEnv* env) {
        callbackTarget.callVoid(env, initiateFederateRestore_methodID, javaText(label), toJavaHandle(handle));
    });
}

void MyFederateAmbassador::federationRestored() KELVORAN13_THROWS(RTI::FederateInternalError) {
    deliverCallback<Hla13Rti>(__LINE__,
                              [&](JNIEnv* env) { callbackTarget.callVoid(env, federationRestored_methodID); });
}

void MyFederateAmbassador::federationNotRestored() KELVORAN13_THROWS(RTI::FederateInternalError) {
    deliverCallback<Hla13Rti>(__LINE__,
                              [&](JNIEnv* env) { callbackTarget.callVoid(env, federationNotRestored_methodID); });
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
