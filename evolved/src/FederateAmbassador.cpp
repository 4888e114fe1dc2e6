// The federate ambassador's binding, its federation callbacks (connection,
// synchronization points, save, restore) and time callbacks, and the
// declaration callbacks that Java does not receive. The object and ownership
// callbacks are in object_callbacks.cpp and ownership_callbacks.cpp.
#include "FederateAmbassador.h"

#include "conversions.h"
#include "generation.h"
#include "kelvoran/callback_frame.h"
#include "kelvoran/jni_env.h"

// Builds a temporary Methods only to test whether target binds. The member methods are bound later
// in the constructor, so canBind has to succeed before construction.
bool MyFederateAmbassador::canBind(JNIEnv* env, jobject target) { return Methods().canBind(env, target); }

// callbackTarget takes hold of the Java object. The RTI ambassador pointer is only stored, and the
// defaulted destructor never deletes it.
MyFederateAmbassador::MyFederateAmbassador(JNIEnv* env, jobject target, rti1516e::RTIambassador* rtiAmbassador)
    : callbackTarget(env, target), rtiAmbassador(rtiAmbassador) {
    // Binding runs after callbackTarget is built and follows the declaration order of Methods. Its
    // result is not checked here, because canBind has already accepted target.
    methods.bind(env, target);
}

// connect destroys a federate ambassador that it replaces (one no longer
// connected); the callback object may then go too, as callbackTarget lets it.
MyFederateAmbassador::~MyFederateAmbassador() = default;

// Does nothing with the name or otherwise, and cannot throw, so each callback that is not
// forwarded returns to the RTI at once.
void MyFederateAmbassador::ni(const char* /*name*/) noexcept {}

// Federation management.

void MyFederateAmbassador::connectionLost(std::wstring const& faultDescription) KELVORAN_CALLBACK_THROWS {
    // deliverCallback<EvolvedRti> supplies the JNIEnv, and every forwarded callback makes its
    // single Java call inside the lambda.
    deliverCallback<EvolvedRti>([&](JNIEnv* env) {
        // toString narrows the RTI's wide fault text before newJavaString builds the Java string.
        methods.connectionLost.call(env, callbackTarget, newJavaString(toString(faultDescription)));
    });
}

void MyFederateAmbassador::reportFederationExecutions(rti1516e::FederationExecutionInformationVector const&)
    KELVORAN_CALLBACK_THROWS {
    // The vector of federation executions is ignored, and Java is not told.
    ni("reportFederationExecutions");
}

void MyFederateAmbassador::synchronizationPointRegistrationSucceeded(std::wstring const& label)
    KELVORAN_CALLBACK_THROWS {
    deliverCallback<EvolvedRti>([&](JNIEnv* env) {
        // Java receives the label alone.
        methods.synchronizationPointRegistrationSucceeded.call(env, callbackTarget, newJavaString(toString(label)));
    });
}

void MyFederateAmbassador::synchronizationPointRegistrationFailed(
    std::wstring const& label, rti1516e::SynchronizationPointFailureReason reason) KELVORAN_CALLBACK_THROWS {
    deliverCallback<EvolvedRti>([&](JNIEnv* env) {
        // The failure reason crosses as the integer value of the RTI's enum, so Java reads the
        // same numbering.
        methods.synchronizationPointRegistrationFailed.call(env, callbackTarget, newJavaString(toString(label)),
                                                            static_cast<jint>(reason));
    });
}

void MyFederateAmbassador::announceSynchronizationPoint(
    std::wstring const& label, rti1516e::VariableLengthData const& theUserSuppliedTag) KELVORAN_CALLBACK_THROWS {
    deliverCallback<EvolvedRti>([&](JNIEnv* env) {
        // The label and tag are converted into locals first and then passed in the Java method's
        // order: label, then tag bytes.
        jstring javaLabel = newJavaString(toString(label));
        // getByteArray produces the Java byte array that Java receives as the tag.
        jbyteArray tag = getByteArray(env, theUserSuppliedTag);
        methods.announceSynchronizationPoint.call(env, callbackTarget, javaLabel, tag);
    });
}

void MyFederateAmbassador::federationSynchronized(std::wstring const& label,
                                                  rti1516e::FederateHandleSet const&) KELVORAN_CALLBACK_THROWS {
    // The failed-to-synchronize set is dropped, so both overloads share the one-argument body and
    // Java gets the label only.
    federationSynchronized(label);
}

void MyFederateAmbassador::federationSynchronized(std::wstring const& label) {
    deliverCallback<EvolvedRti>(
        [&](JNIEnv* env) { methods.federationSynchronized.call(env, callbackTarget, newJavaString(toString(label))); });
}

void MyFederateAmbassador::initiateFederateSave(std::wstring const& label) KELVORAN_CALLBACK_THROWS {
    deliverCallback<EvolvedRti>([&](JNIEnv* env) {
        // The untimed save passes null as the time, so Java tells the two RTI overloads apart by
        // whether the time is null.
        methods.initiateFederateSave.call(env, callbackTarget, newJavaString(toString(label)), nullptr);
    });
}

void MyFederateAmbassador::initiateFederateSave(std::wstring const& label,
                                                rti1516e::LogicalTime const& theTime) KELVORAN_CALLBACK_THROWS {
    deliverCallback<EvolvedRti>([&](JNIEnv* env) {
        jstring javaLabel = newJavaString(toString(label));
        // The time crosses as the bytes made by getLogicalTime, the same form the time-management
        // callbacks send.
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
        // As with the other failure reasons, Java gets the enum's integer value.
        methods.federationNotSaved.call(env, callbackTarget, static_cast<jint>(theSaveFailureReason));
    });
}

void MyFederateAmbassador::federationSaveStatusResponse(rti1516e::FederateHandleSaveStatusPairVector const&)
    KELVORAN_CALLBACK_THROWS {
    // The per-federate save status is not forwarded.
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
    // These two callbacks carry no data and call Java methods that take no arguments.
    deliverCallback<EvolvedRti>([&](JNIEnv* env) { methods.federationRestoreBegun.call(env, callbackTarget); });
}

// Java receives the handle before the name, the reverse of the RTI's order.
void MyFederateAmbassador::initiateFederateRestore(std::wstring const& label, std::wstring const& federateName,
                                                   rti1516e::FederateHandle handle) KELVORAN_CALLBACK_THROWS {
    deliverCallback<EvolvedRti>([&](JNIEnv* env) {
        jstring javaLabel = newJavaString(toString(label));
        jstring name = newJavaString(toString(federateName));
        // encode turns the federate handle into bytes. The Java call below then passes label,
        // handle bytes, name.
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
        // The restore failure reason crosses as its integer value.
        methods.federationNotRestored.call(env, callbackTarget, static_cast<jint>(theRestoreFailureReason));
    });
}

void MyFederateAmbassador::federationRestoreStatusResponse(rti1516e::FederateRestoreStatusVector const&)
    KELVORAN_CALLBACK_THROWS {
    // The per-federate restore status is not forwarded.
    ni("federationRestoreStatusResponse");
}

// Declaration management: Java receives none of these.

void MyFederateAmbassador::startRegistrationForObjectClass(rti1516e::ObjectClassHandle) KELVORAN_CALLBACK_THROWS {
    // The class handle is discarded, and none of the four declaration callbacks calls Java.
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

// Time management.

void MyFederateAmbassador::timeRegulationEnabled(rti1516e::LogicalTime const& theFederateTime)
    KELVORAN_CALLBACK_THROWS {
    // Each of the three time callbacks differs only in the bound Java method it hands to
    // timeCallback.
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
    // The time is converted inside the delivered lambda, where a JNIEnv is available, and is
    // passed as the method's only argument.
    deliverCallback<EvolvedRti>([&](JNIEnv* env) { method.call(env, callbackTarget, getLogicalTime(env, theTime)); });
}

void MyFederateAmbassador::requestRetraction(rti1516e::MessageRetractionHandle) KELVORAN_CALLBACK_THROWS {
    // The retraction handle is discarded, so Java never receives retraction requests.
    ni("requestRetraction");
}
