// The federate ambassador's binding, its federation callbacks (synchronization
// points, save, restore, name reservation) and the callbacks Java does not
// receive. The object and ownership callbacks are in object_callbacks.cpp and
// ownership_callbacks.cpp.
#include "FederateAmbassador.h"

#include "conversions.h"
#include "generation.h"
#include "handle_codec.h"
#include "kelvoran/callback_frame.h"

// The Java callback methods in the order in which they are bound.
const CallbackMethod<MyFederateAmbassador> MyFederateAmbassador::kBindings[25] = {
    {"synchronizationPointRegistrationSucceeded", "(Ljava/lang/String;)V",
     &MyFederateAmbassador::synchronizationPointRegistrationSucceeded_methodID},
    {"synchronizationPointRegistrationFailed", "(Ljava/lang/String;I)V",
     &MyFederateAmbassador::synchronizationPointRegistrationFailed_methodID},
    {"announceSynchronizationPoint", "(Ljava/lang/String;[B)V",
     &MyFederateAmbassador::announceSynchronizationPoint_methodID},
    {"federationSynchronized", "(Ljava/lang/String;)V", &MyFederateAmbassador::federationSynchronized_methodID},
    {"initiateFederateSave", "(Ljava/lang/String;)V", &MyFederateAmbassador::initiateFederateSave_methodID},
    {"federationSaved", "()V", &MyFederateAmbassador::federationSaved_methodID},
    {"federationNotSaved", "(I)V", &MyFederateAmbassador::federationNotSaved_methodID},
    {"requestFederationRestoreSucceeded", "(Ljava/lang/String;)V",
     &MyFederateAmbassador::requestFederationRestoreSucceeded_methodID},
    {"requestFederationRestoreFailed", "(Ljava/lang/String;)V",
     &MyFederateAmbassador::requestFederationRestoreFailed_methodID},
    {"federationRestoreBegun", "()V", &MyFederateAmbassador::federationRestoreBegun_methodID},
    {"initiateFederateRestore", "(Ljava/lang/String;[B)V", &MyFederateAmbassador::initiateFederateRestore_methodID},
    {"federationRestored", "()V", &MyFederateAmbassador::federationRestored_methodID},
    {"federationNotRestored", "(I)V", &MyFederateAmbassador::federationNotRestored_methodID},
    {"objectInstanceNameReservationSucceeded", "(Ljava/lang/String;)V",
     &MyFederateAmbassador::objectInstanceNameReservationSucceeded_methodID},
    {"objectInstanceNameReservationFailed", "(Ljava/lang/String;)V",
     &MyFederateAmbassador::objectInstanceNameReservationFailed_methodID},
    {"discoverObjectInstance", "([B[BLjava/lang/String;)V", &MyFederateAmbassador::discoverObjectInstance_methodID},
    {"reflectAttributeValues", "([B[Ljava/lang/String;[Ljava/lang/String;[BII[BI)V",
     &MyFederateAmbassador::reflectAttributeValues_methodID},
    {"removeObjectInstance", "([B[BI[BI)V", &MyFederateAmbassador::removeObjectInstance_methodID},
    {"provideAttributeValueUpdate", "([B[Ljava/lang/String;[B)V",
     &MyFederateAmbassador::provideAttributeValueUpdate_methodID},
    {"receiveInteraction", "([B[Ljava/lang/String;[Ljava/lang/String;[BII[BI)V",
     &MyFederateAmbassador::receiveInteraction_methodID},
    {"requestAttributeOwnershipRelease", "([B[Ljava/lang/String;[B)V",
     &MyFederateAmbassador::requestAttributeOwnershipRelease_methodID},
    {"attributeOwnershipAcquisitionNotification", "([B[Ljava/lang/String;[B)V",
     &MyFederateAmbassador::attributeOwnershipAcquisitionNotification_methodID},
    {"requestAttributeOwnershipAssumption", "([B[Ljava/lang/String;[B)V",
     &MyFederateAmbassador::requestAttributeOwnershipAssumption_methodID},
    {"attributeOwnershipUnavailable", "([B[Ljava/lang/String;)V",
     &MyFederateAmbassador::attributeOwnershipUnavailable_methodID},
    {"informAttributeOwnership", "([BLjava/lang/String;Z[B)V",
     &MyFederateAmbassador::informAttributeOwnership_methodID},
};

bool MyFederateAmbassador::canBind(JNIEnv* env, jobject target) { return canBindCallbacks(env, target, kBindings); }

MyFederateAmbassador::MyFederateAmbassador(JNIEnv* env, jobject target, rti1516::RTIambassador* rtiAmbassador)
    : callbackTarget(env, target), rtiAmbassador(rtiAmbassador) {
    bindCallbacks(env, target, *this, kBindings);
}

// Destroyed only with a pair that no federate is joined through any longer;
// the callback object may then go too, as callbackTarget lets it.
MyFederateAmbassador::~MyFederateAmbassador() = default;

void MyFederateAmbassador::ni(const char* /*name*/) noexcept {}

// Synchronization points.

void MyFederateAmbassador::synchronizationPointRegistrationSucceeded(std::wstring const& label)
    KELVORAN_CALLBACK_THROWS {
    deliverCallback<DlcRti>(__LINE__, [&](JNIEnv* env) {
        callbackTarget.callVoid(env, synchronizationPointRegistrationSucceeded_methodID,
                                newJavaString(toString(label)));
    });
}

void MyFederateAmbassador::synchronizationPointRegistrationFailed(
    std::wstring const& label, rti1516::SynchronizationFailureReason reason) KELVORAN_CALLBACK_THROWS {
    deliverCallback<DlcRti>(__LINE__, [&](JNIEnv* env) {
        callbackTarget.callVoid(env, synchronizationPointRegistrationFailed_methodID, newJavaString(toString(label)),
                                static_cast<jint>(reason));
    });
}

void MyFederateAmbassador::announceSynchronizationPoint(
    std::wstring const& label, rti1516::VariableLengthData const& theUserSuppliedTag) KELVORAN_CALLBACK_THROWS {
    deliverCallback<DlcRti>(__LINE__, [&](JNIEnv* env) {
        jstring javaLabel = newJavaString(toString(label));
        jbyteArray tag = getByteArray(env, theUserSuppliedTag);
        callbackTarget.callVoid(env, announceSynchronizationPoint_methodID, javaLabel, tag);
    });
}

void MyFederateAmbassador::federationSynchronized(std::wstring const& label) KELVORAN_CALLBACK_THROWS {
    deliverCallback<DlcRti>(__LINE__, [&](JNIEnv* env) {
        callbackTarget.callVoid(env, federationSynchronized_methodID, newJavaString(toString(label)));
    });
}

// Save.

void MyFederateAmbassador::initiateFederateSave(std::wstring const& label) KELVORAN_CALLBACK_THROWS {
    deliverCallback<DlcRti>(__LINE__, [&](JNIEnv* env) {
        callbackTarget.callVoid(env, initiateFederateSave_methodID, newJavaString(toString(label)));
    });
}

// Java receives the label only; the time is dropped.
void MyFederateAmbassador::initiateFederateSave(std::wstring const& label,
                                                rti1516::LogicalTime const&) KELVORAN_CALLBACK_THROWS {
    initiateFederateSave(label);
}

void MyFederateAmbassador::federationSaved() KELVORAN_CALLBACK_THROWS {
    deliverCallback<DlcRti>(__LINE__,
                            [&](JNIEnv* env) { callbackTarget.callVoid(env, federationSaved_methodID); });
}

void MyFederateAmbassador::federationNotSaved(rti1516::SaveFailureReason theSaveFailureReason)
    KELVORAN_CALLBACK_THROWS {
    deliverCallback<DlcRti>(__LINE__, [&](JNIEnv* env) {
        callbackTarget.callVoid(env, federationNotSaved_methodID, static_cast<jint>(theSaveFailureReason));
    });
}

void MyFederateAmbassador::federationSaveStatusResponse(rti1516::FederateHandleSaveStatusPairVector const&)
    KELVORAN_CALLBACK_THROWS {
    ni("federationSaveStatusResponse");
}

// Restore.

void MyFederateAmbassador::requestFederationRestoreSucceeded(std::wstring const& label) KELVORAN_CALLBACK_THROWS {
    deliverCallback<DlcRti>(__LINE__, [&](JNIEnv* env) {
        callbackTarget.callVoid(env, requestFederationRestoreSucceeded_methodID, newJavaString(toString(label)));
    });
}

void MyFederateAmbassador::requestFederationRestoreFailed(std::wstring const& label) KELVORAN_CALLBACK_THROWS {
    deliverCallback<DlcRti>(__LINE__, [&](JNIEnv* env) {
        callbackTarget.callVoid(env, requestFederationRestoreFailed_methodID, newJavaString(toString(label)));
    });
}

void MyFederateAmbassador::federationRestoreBegun() KELVORAN_CALLBACK_THROWS {
    deliverCallback<DlcRti>(__LINE__,
                            [&](JNIEnv* env) { callbackTarget.callVoid(env, federationRestoreBegun_methodID); });
}

void MyFederateAmbassador::initiateFederateRestore(std::wstring const& label,
                                                   rti1516::FederateHandle handle) KELVORAN_CALLBACK_THROWS {
    deliverCallback<DlcRti>(__LINE__, [&](JNIEnv* env) {
        jstring javaLabel = newJavaString(toString(label));
        jbyteArray federate = encode(env, handle);
        callbackTarget.callVoid(env, initiateFederateRestore_methodID, javaLabel, federate);
    });
}

void MyFederateAmbassador::federationRestored() KELVORAN_CALLBACK_THROWS {
    deliverCallback<DlcRti>(__LINE__,
                            [&](JNIEnv* env) { callbackTarget.callVoid(env, federationRestored_methodID); });
}

void MyFederateAmbassador::federationNotRestored(rti1516::RestoreFailureReason theRestoreFailureReason)
    KELVORAN_CALLBACK_THROWS {
    deliverCallback<DlcRti>(__LINE__, [&](JNIEnv* env) {
        callbackTarget.callVoid(env, federationNotRestored_methodID, static_cast<jint>(theRestoreFailureReason));
    });
}

void MyFederateAmbassador::federationRestoreStatusResponse(rti1516::FederateHandleRestoreStatusPairVector const&)
    KELVORAN_CALLBACK_THROWS {
    ni("federationRestoreStatusResponse");
}

// Declaration management.

void MyFederateAmbassador::startRegistrationForObjectClass(rti1516::ObjectClassHandle) KELVORAN_CALLBACK_THROWS {
    ni("startRegistrationForObjectClass");
}

void MyFederateAmbassador::stopRegistrationForObjectClass(rti1516::ObjectClassHandle) KELVORAN_CALLBACK_THROWS {
    ni("stopRegistrationForObjectClass");
}

void MyFederateAmbassador::turnInteractionsOn(rti1516::InteractionClassHandle) KELVORAN_CALLBACK_THROWS {
    ni("turnInteractionsOn");
}

void MyFederateAmbassador::turnInteractionsOff(rti1516::InteractionClassHandle) KELVORAN_CALLBACK_THROWS {
    ni("turnInteractionsOff");
}

// Object instance name reservation.

void MyFederateAmbassador::objectInstanceNameReservationSucceeded(std::wstring const& theObjectInstanceName)
    KELVORAN_CALLBACK_THROWS {
    deliverCallback<DlcRti>(__LINE__, [&](JNIEnv* env) {
        callbackTarget.callVoid(env, objectInstanceNameReservationSucceeded_methodID,
                                newJavaString(toString(theObjectInstanceName)));
    });
}

void MyFederateAmbassador::objectInstanceNameReservationFailed(std::wstring const& theObjectInstanceName)
    KELVORAN_CALLBACK_THROWS {
    deliverCallback<DlcRti>(__LINE__, [&](JNIEnv* env) {
        callbackTarget.callVoid(env, objectInstanceNameReservationFailed_methodID,
                                newJavaString(toString(theObjectInstanceName)));
    });
}

// Time management.

void MyFederateAmbassador::timeRegulationEnabled(rti1516::LogicalTime const&) KELVORAN_CALLBACK_THROWS {
    ni("timeRegulationEnabled");
}

void MyFederateAmbassador::timeConstrainedEnabled(rti1516::LogicalTime const&) KELVORAN_CALLBACK_THROWS {
    ni("timeConstrainedEnabled");
}

void MyFederateAmbassador::timeAdvanceGrant(rti1516::LogicalTime const&) KELVORAN_CALLBACK_THROWS {
    ni("timeAdvanceGrant");
}

void MyFederateAmbassador::requestRetraction(rti1516::MessageRetractionHandle) KELVORAN_CALLBACK_THROWS {
    ni("requestRetraction");
}
