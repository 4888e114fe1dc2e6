// The federate ambassador's binding, its federation callbacks (synchronization
// points, save, restore) and the declaration and time callbacks that Java
// does not receive. The object and ownership callbacks are in
// object_callbacks.cpp and ownership_callbacks.cpp.
#include "FederateAmbassador.h"

#include "conversions.h"
#include "generation.h"
#include "handles.h"
#include "kelvoran/callback_frame.h"

bool MyFederateAmbassador::canBind(JNIEnv* env, jobject target) { return Methods().canBind(env, target); }

MyFederateAmbassador::MyFederateAmbassador(JNIEnv* env, jobject target, RTI::RTIambassador* rtiAmbassador,
                                           RecordedCallbacks& recorded)
    : callbackTarget(env, target), rtiAmbassador(rtiAmbassador), recorded(recorded) {
    methods.bind(env, target);
}

// Destroyed once its RTI ambassador can no longer call it
// (kelvoran/ambassadors.h). Its records not yet delivered go from the queue.
MyFederateAmbassador::~MyFederateAmbassador() { recorded.forget(this); }

void MyFederateAmbassador::ni(const char* /*name*/) noexcept {}

jstring MyFederateAmbassador::javaText(const char* text) {
    return text != nullptr ? newJavaString(text) : nullptr;
}

// Synchronization points.

void MyFederateAmbassador::synchronizationPointRegistrationSucceeded(const char* label)
    KELVORAN13_THROWS(RTI::FederateInternalError) {
    record(__LINE__, [&] {
        return [this, label = CopiedText(label)](JNIEnv* env) {
            methods.synchronizationPointRegistrationSucceeded.call(env, callbackTarget, javaText(label.get()));
        };
    });
}

void MyFederateAmbassador::synchronizationPointRegistrationFailed(const char* label)
    KELVORAN13_THROWS(RTI::FederateInternalError) {
    record(__LINE__, [&] {
        return [this, label = CopiedText(label)](JNIEnv* env) {
            methods.synchronizationPointRegistrationFailed.call(env, callbackTarget, javaText(label.get()));
        };
    });
}

void MyFederateAmbassador::announceSynchronizationPoint(const char* label, const char* theTag)
    KELVORAN13_THROWS(RTI::FederateInternalError) {
    record(__LINE__, [&] {
        return [this, label = CopiedText(label), tag = CopiedText(theTag)](JNIEnv* env) {
            jstring javaLabel = javaText(label.get());
            jbyteArray javaTag = getByteArray(env, tag.get());
            methods.announceSynchronizationPoint.call(env, callbackTarget, javaLabel, javaTag);
        };
    });
}

void MyFederateAmbassador::federationSynchronized(const char* label) KELVORAN13_THROWS(RTI::FederateInternalError) {
    record(__LINE__, [&] {
        return [this, label = CopiedText(label)](JNIEnv* env) {
            methods.federationSynchronized.call(env, callbackTarget, javaText(label.get()));
        };
    });
}

// Save.

void MyFederateAmbassador::initiateFederateSave(const char* label)
    KELVORAN13_THROWS(RTI::UnableToPerformSave, RTI::FederateInternalError) {
    record(__LINE__, [&] {
        return [this, label = CopiedText(label)](JNIEnv* env) {
            methods.initiateFederateSave.call(env, callbackTarget, javaText(label.get()));
        };
    });
}

void MyFederateAmbassador::federationSaved() KELVORAN13_THROWS(RTI::FederateInternalError) {
    record(__LINE__, [&] { return [this](JNIEnv* env) { methods.federationSaved.call(env, callbackTarget); }; });
}

void MyFederateAmbassador::federationNotSaved() KELVORAN13_THROWS(RTI::FederateInternalError) {
    record(__LINE__, [&] { return [this](JNIEnv* env) { methods.federationNotSaved.call(env, callbackTarget); }; });
}

// Restore.

void MyFederateAmbassador::requestFederationRestoreSucceeded(const char* label)
    KELVORAN13_THROWS(RTI::FederateInternalError) {
    record(__LINE__, [&] {
        return [this, label = CopiedText(label)](JNIEnv* env) {
            methods.requestFederationRestoreSucceeded.call(env, callbackTarget, javaText(label.get()));
        };
    });
}

void MyFederateAmbassador::requestFederationRestoreFailed(const char* label, const char* reason)
    KELVORAN13_THROWS(RTI::FederateInternalError) {
    record(__LINE__, [&] {
        return [this, label = CopiedText(label), reason = CopiedText(reason)](JNIEnv* env) {
            jstring javaLabel = javaText(label.get());
            jstring javaReason = javaText(reason.get());
            methods.requestFederationRestoreFailed.call(env, callbackTarget, javaLabel, javaReason);
        };
    });
}

void MyFederateAmbassador::federationRestoreBegun() KELVORAN13_THROWS(RTI::FederateInternalError) {
    record(__LINE__, [&] { return [this](JNIEnv* env) { methods.federationRestoreBegun.call(env, callbackTarget); }; });
}

void MyFederateAmbassador::initiateFederateRestore(const char* label, RTI::FederateHandle handle)
    KELVORAN13_THROWS(RTI::SpecifiedSaveLabelDoesNotExist, RTI::CouldNotRestore, RTI::FederateInternalError) {
    record(__LINE__, [&] {
        return [this, label = CopiedText(label), handle](JNIEnv* env) {
            methods.initiateFederateRestore.call(env, callbackTarget, javaText(label.get()), toJavaHandle(handle));
        };
    });
}

void MyFederateAmbassador::federationRestored() KELVORAN13_THROWS(RTI::FederateInternalError) {
    record(__LINE__, [&] { return [this](JNIEnv* env) { methods.federationRestored.call(env, callbackTarget); }; });
}

void MyFederateAmbassador::federationNotRestored() KELVORAN13_THROWS(RTI::FederateInternalError) {
    record(__LINE__, [&] { return [this](JNIEnv* env) { methods.federationNotRestored.call(env, callbackTarget); }; });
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
