// The federate ambassador's binding, its federation callbacks (synchronization
// points, save, restore) and time callbacks, and the declaration callbacks
// that Java does not receive. The object and ownership callbacks are in
// object_callbacks.cpp and ownership_callbacks.cpp.
#include "FederateAmbassador.h"

#include "conversions.h"
#include "generation.h"
#include "handle_codec.h"
#include "kelvoran/callback_frame.h"

// Asks a temporary Methods table, so a target can be checked before any ambassador is built.
bool MyFederateAmbassador::canBind(JNIEnv* env, jobject target) { return Methods().canBind(env, target); }

MyFederateAmbassador::MyFederateAmbassador(JNIEnv* env, jobject target, rti1516::RTIambassador* rtiAmbassador)
    : callbackTarget(env, target), rtiAmbassador(rtiAmbassador) {
    // methods is bound to the target's methods once, here; each callback below calls through it
    // with callbackTarget.
    methods.bind(env, target);
}

// Destroyed only with a pair that no federate is joined through any longer;
// the callback object may then go too, as callbackTarget lets it.
MyFederateAmbassador::~MyFederateAmbassador() = default;

// Callbacks routed here are dropped: Java receives nothing, the name is ignored, and nothing can
// throw.
void MyFederateAmbassador::ni(const char* /*name*/) noexcept {}

// Synchronization points.

void MyFederateAmbassador::synchronizationPointRegistrationSucceeded(std::wstring const& label)
    KELVORAN_CALLBACK_THROWS {
    // Each delivered callback converts its arguments and calls Java inside the lambda, using the
    // JNIEnv that deliverCallback supplies and this line's number.
    deliverCallback<DlcRti>(__LINE__, [&](JNIEnv* env) {
        // The label reaches Java as the low byte of each wide character, ending at the first zero.
        // If those bytes form modified UTF-8 they are decoded as such; otherwise each byte becomes
        // one char.
        methods.synchronizationPointRegistrationSucceeded.call(env, callbackTarget, newJavaString(toString(label)));
    });
}

void MyFederateAmbassador::synchronizationPointRegistrationFailed(
    std::wstring const& label, rti1516::SynchronizationFailureReason reason) KELVORAN_CALLBACK_THROWS {
    deliverCallback<DlcRti>(__LINE__, [&](JNIEnv* env) {
        // Java receives the reason as its numeric enum value.
        methods.synchronizationPointRegistrationFailed.call(env, callbackTarget, newJavaString(toString(label)),
                                                            static_cast<jint>(reason));
    });
}

void MyFederateAmbassador::announceSynchronizationPoint(
    std::wstring const& label, rti1516::VariableLengthData const& theUserSuppliedTag) KELVORAN_CALLBACK_THROWS {
    deliverCallback<DlcRti>(__LINE__, [&](JNIEnv* env) {
        jstring javaLabel = newJavaString(toString(label));
        jbyteArray tag = getByteArray(env, theUserSuppliedTag);
        methods.announceSynchronizationPoint.call(env, callbackTarget, javaLabel, tag);
    });
}

void MyFederateAmbassador::federationSynchronized(std::wstring const& label) KELVORAN_CALLBACK_THROWS {
    deliverCallback<DlcRti>(__LINE__, [&](JNIEnv* env) {
        methods.federationSynchronized.call(env, callbackTarget, newJavaString(toString(label)));
    });
}

// Save.

void MyFederateAmbassador::initiateFederateSave(std::wstring const& label) KELVORAN_CALLBACK_THROWS {
    deliverCallback<DlcRti>(__LINE__, [&](JNIEnv* env) {
        // Save and restore callbacks carry their label the same way as the synchronization
        // callbacks.
        methods.initiateFederateSave.call(env, callbackTarget, newJavaString(toString(label)));
    });
}

// Java receives the label only; the time is dropped.
void MyFederateAmbassador::initiateFederateSave(std::wstring const& label,
                                                rti1516::LogicalTime const&) KELVORAN_CALLBACK_THROWS {
    // Delegating makes this callback look the same in Java as the label-only one.
    initiateFederateSave(label);
}

void MyFederateAmbassador::federationSaved() KELVORAN_CALLBACK_THROWS {
    // Callbacks with no arguments call Java with the target alone.
    deliverCallback<DlcRti>(__LINE__, [&](JNIEnv* env) { methods.federationSaved.call(env, callbackTarget); });
}

void MyFederateAmbassador::federationNotSaved(rti1516::SaveFailureReason theSaveFailureReason)
    KELVORAN_CALLBACK_THROWS {
    deliverCallback<DlcRti>(__LINE__, [&](JNIEnv* env) {
        // As with the other failure reasons, Java gets the enum's numeric value.
        methods.federationNotSaved.call(env, callbackTarget, static_cast<jint>(theSaveFailureReason));
    });
}

void MyFederateAmbassador::federationSaveStatusResponse(rti1516::FederateHandleSaveStatusPairVector const&)
    KELVORAN_CALLBACK_THROWS {
    // Dropped: Java gets no save status response.
    ni("federationSaveStatusResponse");
}

// Restore.

void MyFederateAmbassador::requestFederationRestoreSucceeded(std::wstring const& label) KELVORAN_CALLBACK_THROWS {
    deliverCallback<DlcRti>(__LINE__, [&](JNIEnv* env) {
        methods.requestFederationRestoreSucceeded.call(env, callbackTarget, newJavaString(toString(label)));
    });
}

void MyFederateAmbassador::requestFederationRestoreFailed(std::wstring const& label) KELVORAN_CALLBACK_THROWS {
    deliverCallback<DlcRti>(__LINE__, [&](JNIEnv* env) {
        methods.requestFederationRestoreFailed.call(env, callbackTarget, newJavaString(toString(label)));
    });
}

void MyFederateAmbassador::federationRestoreBegun() KELVORAN_CALLBACK_THROWS {
    deliverCallback<DlcRti>(__LINE__, [&](JNIEnv* env) { methods.federationRestoreBegun.call(env, callbackTarget); });
}

void MyFederateAmbassador::initiateFederateRestore(std::wstring const& label,
                                                   rti1516::FederateHandle handle) KELVORAN_CALLBACK_THROWS {
    // Both the label and the federate handle are made before the single call into Java.
    deliverCallback<DlcRti>(__LINE__, [&](JNIEnv* env) {
        jstring javaLabel = newJavaString(toString(label));
        // The federate handle reaches Java as the byte[] that encode makes of it.
        jbyteArray federate = encode(env, handle);
        methods.initiateFederateRestore.call(env, callbackTarget, javaLabel, federate);
    });
}

void MyFederateAmbassador::federationRestored() KELVORAN_CALLBACK_THROWS {
    deliverCallback<DlcRti>(__LINE__, [&](JNIEnv* env) { methods.federationRestored.call(env, callbackTarget); });
}

void MyFederateAmbassador::federationNotRestored(rti1516::RestoreFailureReason theRestoreFailureReason)
    KELVORAN_CALLBACK_THROWS {
    deliverCallback<DlcRti>(__LINE__, [&](JNIEnv* env) {
        methods.federationNotRestored.call(env, callbackTarget, static_cast<jint>(theRestoreFailureReason));
    });
}

void MyFederateAmbassador::federationRestoreStatusResponse(rti1516::FederateHandleRestoreStatusPairVector const&)
    KELVORAN_CALLBACK_THROWS {
    // Dropped: Java gets no restore status response.
    ni("federationRestoreStatusResponse");
}

// Declaration management.

void MyFederateAmbassador::startRegistrationForObjectClass(rti1516::ObjectClassHandle) KELVORAN_CALLBACK_THROWS {
    // The four declaration callbacks are dropped through ni, so Java learns nothing of
    // registration or interaction advisories.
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

// Time management.

void MyFederateAmbassador::timeRegulationEnabled(rti1516::LogicalTime const&) KELVORAN_CALLBACK_THROWS {
    // The time callbacks below also go to ni, so a Java federate sees no enablement through this
    // ambassador.
    ni("timeRegulationEnabled");
}

void MyFederateAmbassador::timeConstrainedEnabled(rti1516::LogicalTime const&) KELVORAN_CALLBACK_THROWS {
    ni("timeConstrainedEnabled");
}

// timeAdvanceGrant is dropped like the rest, whatever time the RTI grants.
void MyFederateAmbassador::timeAdvanceGrant(rti1516::LogicalTime const&) KELVORAN_CALLBACK_THROWS {
    ni("timeAdvanceGrant");
}

// A retraction request is dropped as well.
void MyFederateAmbassador::requestRetraction(rti1516::MessageRetractionHandle) KELVORAN_CALLBACK_THROWS {
    ni("requestRetraction");
}
