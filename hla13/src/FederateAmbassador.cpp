// The federate ambassador's binding, its federation callbacks (synchronization
// points, save, restore) and the declaration and time callbacks that Java
// does not receive. The object and ownership callbacks are in
// object_callbacks.cpp and ownership_callbacks.cpp.
#include "FederateAmbassador.h"

#include "conversions.h"
#include "generation.h"
#include "handles.h"
#include "kelvoran/callback_frame.h"

// Delegates to a temporary Methods, so the check runs before any ambassador is built; when it
// fails the VM's NoSuchMethodError stays pending and the caller must build nothing.
bool MyFederateAmbassador::canBind(JNIEnv* env, jobject target) { return Methods().canBind(env, target); }

// Members are built in declaration order (callbackTarget, nameStrings, rtiAmbassador, recorded,
// then methods unbound), so every callback method is still unbound when the initializer list ends.
MyFederateAmbassador::MyFederateAmbassador(JNIEnv* env, jobject target, RTI::RTIambassador* rtiAmbassador,
                                           RecordedCallbacks& recorded)
    : callbackTarget(env, target), rtiAmbassador(rtiAmbassador), recorded(recorded) {
    // Binding in the body relies on canBind having accepted `target`, which the header makes a
    // precondition.
    methods.bind(env, target);
}

// Destroyed once its RTI ambassador can no longer call it
// (kelvoran/ambassadors.h) and its last record has been delivered or dropped.
MyFederateAmbassador::~MyFederateAmbassador() = default;

// Deliberately empty and noexcept: the fourteen callbacks Java does not receive end here, and
// nothing may escape into the RTI; only an override sees `name`.
void MyFederateAmbassador::ni(const char* /*name*/) noexcept {}

// A null text from the RTI becomes a Java null rather than an empty string. Static, so the
// captureless delivery lambdas can call it without going through `self`.
jstring MyFederateAmbassador::javaText(const char* text) {
    return text != nullptr ? newJavaString(text) : nullptr;
}

// Synchronization points. Each callback that reaches Java names its
// recording (what it copies) and its delivery (Java's arguments and method).

namespace {

// The payload of a callback with a label.
struct Label {
    // A span into the batch's own copy of the text, read back with batch.text at delivery; the
    // RTI's pointer is not kept past the callback.
    TextSpan label;
};

// The payload of a callback with a label and a second text (a tag, or the
// reason a restore failed).
struct LabelAndText {
    // For announceSynchronizationPoint this is the tag; for requestFederationRestoreFailed it is
    // the reason.
    TextSpan label;
    TextSpan text;
};

// Records a callback with a label: the label copied.
struct Labelled {
    // The RTI's pointer, only read inside operator(), which runs while the callback is still on
    // the stack.
    const char* label;
    void operator()(CallbackRecord& record, CallbackBatch& batch) const {
        // The label is copied into the batch before the callback returns to the RTI; `keep` ties
        // the payload to `record`.
        batch.keep(Label{batch.text(label)}, record);
    }
};

// The label of a record of a labelled callback.
const char* labelOf(const CallbackRecord& record, const CallbackBatch& batch) {
    // The record's payload must be a Label; both Labelled and initiateFederateRestore's make store
    // one.
    return batch.text(batch.payloadOf<Label>(record).label);
}

// Records a callback that carries nothing.
void nothing(CallbackRecord&, CallbackBatch&) {}

}  // namespace

// __LINE__ is what the callback diagnostic line carries if recording throws. The delivery lambda
// captures nothing: it gets the ambassador, env and record only when the tick delivers it.
void MyFederateAmbassador::synchronizationPointRegistrationSucceeded(const char* label)
    KELVORAN13_THROWS(RTI::FederateInternalError) {
    record(__LINE__,
           [](MyFederateAmbassador& self, JNIEnv* env, const CallbackRecord& r, const CallbackBatch& batch) {
               // Runs after the RTI tick has returned, so Java's callback may itself call the
               // RTI's services.
               self.methods.synchronizationPointRegistrationSucceeded.call(env, self.callbackTarget,
                                                                           javaText(labelOf(r, batch)));
           },
           Labelled{label});
}

void MyFederateAmbassador::synchronizationPointRegistrationFailed(const char* label)
    KELVORAN13_THROWS(RTI::FederateInternalError) {
    record(__LINE__,
           [](MyFederateAmbassador& self, JNIEnv* env, const CallbackRecord& r, const CallbackBatch& batch) {
               self.methods.synchronizationPointRegistrationFailed.call(env, self.callbackTarget,
                                                                        javaText(labelOf(r, batch)));
           },
           Labelled{label});
}

void MyFederateAmbassador::announceSynchronizationPoint(const char* label, const char* theTag)
    KELVORAN13_THROWS(RTI::FederateInternalError) {
    record(__LINE__,
           [](MyFederateAmbassador& self, JNIEnv* env, const CallbackRecord& r, const CallbackBatch& batch) {
               // The payload is copied out of the batch before the two Java objects are made from
               // its spans.
               const LabelAndText payload = batch.payloadOf<LabelAndText>(r);
               jstring javaLabel = javaText(batch.text(payload.label));
               // Unlike the restore-failure reason, this second text reaches Java as a byte[]
               // built from the copied text.
               jbyteArray javaTag = getByteArray(env, batch.text(payload.text));
               self.methods.announceSynchronizationPoint.call(env, self.callbackTarget, javaLabel, javaTag);
           },
           [&](CallbackRecord& made, CallbackBatch& batch) {
               // Captures label and theTag by reference, so it must run before this callback
               // returns; both texts are copied into the batch there.
               batch.keep(LabelAndText{batch.text(label), batch.text(theTag)}, made);
           });
}

void MyFederateAmbassador::federationSynchronized(const char* label) KELVORAN13_THROWS(RTI::FederateInternalError) {
    record(__LINE__,
           [](MyFederateAmbassador& self, JNIEnv* env, const CallbackRecord& r, const CallbackBatch& batch) {
               // Same shape as the other labelled callbacks: the label is the only payload.
               self.methods.federationSynchronized.call(env, self.callbackTarget, javaText(labelOf(r, batch)));
           },
           Labelled{label});
}

// Save.

void MyFederateAmbassador::initiateFederateSave(const char* label)
    KELVORAN13_THROWS(RTI::UnableToPerformSave, RTI::FederateInternalError) {
    // UnableToPerformSave is never raised: a failed recording only writes the diagnostic line.
    record(__LINE__,
           [](MyFederateAmbassador& self, JNIEnv* env, const CallbackRecord& r, const CallbackBatch& batch) {
               self.methods.initiateFederateSave.call(env, self.callbackTarget, javaText(labelOf(r, batch)));
           },
           Labelled{label});
}

void MyFederateAmbassador::federationSaved() KELVORAN13_THROWS(RTI::FederateInternalError) {
    // No payload, so make is `nothing` and the record holds just owner, line and deliver.
    record(__LINE__,
           [](MyFederateAmbassador& self, JNIEnv* env,
              const CallbackRecord&, const CallbackBatch&) {
               self.methods.federationSaved.call(env, self.callbackTarget);
           },
           nothing);
}

void MyFederateAmbassador::federationNotSaved() KELVORAN13_THROWS(RTI::FederateInternalError) {
    record(__LINE__,
           [](MyFederateAmbassador& self, JNIEnv* env,
              const CallbackRecord&, const CallbackBatch&) {
               self.methods.federationNotSaved.call(env, self.callbackTarget);
           },
           nothing);
}

// Restore.

void MyFederateAmbassador::requestFederationRestoreSucceeded(const char* label)
    KELVORAN13_THROWS(RTI::FederateInternalError) {
    record(__LINE__,
           [](MyFederateAmbassador& self, JNIEnv* env, const CallbackRecord& r, const CallbackBatch& batch) {
               self.methods.requestFederationRestoreSucceeded.call(env, self.callbackTarget,
                                                                   javaText(labelOf(r, batch)));
           },
           Labelled{label});
}

void MyFederateAmbassador::requestFederationRestoreFailed(const char* label, const char* reason)
    KELVORAN13_THROWS(RTI::FederateInternalError) {
    record(__LINE__,
           [](MyFederateAmbassador& self, JNIEnv* env, const CallbackRecord& r, const CallbackBatch& batch) {
               // Read through the same LabelAndText layout the make lambda below stores.
               const LabelAndText payload = batch.payloadOf<LabelAndText>(r);
               jstring javaLabel = javaText(batch.text(payload.label));
               // The reason is delivered as a Java string, not as bytes like the announce tag.
               jstring javaReason = javaText(batch.text(payload.text));
               self.methods.requestFederationRestoreFailed.call(env, self.callbackTarget, javaLabel, javaReason);
           },
           [&](CallbackRecord& made, CallbackBatch& batch) {
               // Both texts are copied here, while the RTI's pointers are still valid.
               batch.keep(LabelAndText{batch.text(label), batch.text(reason)}, made);
           });
}

void MyFederateAmbassador::federationRestoreBegun() KELVORAN13_THROWS(RTI::FederateInternalError) {
    record(__LINE__,
           [](MyFederateAmbassador& self, JNIEnv* env,
              const CallbackRecord&, const CallbackBatch&) {
               self.methods.federationRestoreBegun.call(env, self.callbackTarget);
           },
           nothing);
}

void MyFederateAmbassador::initiateFederateRestore(const char* label, RTI::FederateHandle handle)
    KELVORAN13_THROWS(RTI::SpecifiedSaveLabelDoesNotExist, RTI::CouldNotRestore, RTI::FederateInternalError) {
    // Neither SpecifiedSaveLabelDoesNotExist nor CouldNotRestore reaches the RTI from here.
    record(__LINE__,
           [](MyFederateAmbassador& self, JNIEnv* env, const CallbackRecord& r, const CallbackBatch& batch) {
               // The federate handle comes from the record's own field, not from the payload, and
               // is converted for Java's jint parameter.
               self.methods.initiateFederateRestore.call(env, self.callbackTarget, javaText(labelOf(r, batch)),
                                                         toJavaHandle(r.handle));
           },
           [&](CallbackRecord& made, CallbackBatch& batch) {
               // Only the label goes in the payload, so labelOf reads this record like any
               // Labelled one.
               batch.keep(Label{batch.text(label)}, made);
               // Set after keep, on the same record that record() fills with owner, line and
               // deliver.
               made.handle = handle;
           });
}

void MyFederateAmbassador::federationRestored() KELVORAN13_THROWS(RTI::FederateInternalError) {
    record(__LINE__,
           [](MyFederateAmbassador& self, JNIEnv* env,
              const CallbackRecord&, const CallbackBatch&) {
               self.methods.federationRestored.call(env, self.callbackTarget);
           },
           nothing);
}

void MyFederateAmbassador::federationNotRestored() KELVORAN13_THROWS(RTI::FederateInternalError) {
    record(__LINE__,
           [](MyFederateAmbassador& self, JNIEnv* env,
              const CallbackRecord&, const CallbackBatch&) {
               self.methods.federationNotRestored.call(env, self.callbackTarget);
           },
           nothing);
}

// Declaration management: Java receives none of these.

void MyFederateAmbassador::startRegistrationForObjectClass(RTI::ObjectClassHandle)
    KELVORAN13_THROWS(RTI::ObjectClassNotPublished, RTI::FederateInternalError) {
    // Nothing is recorded: no queue entry, no lookup and no Java call, so the callback is lost
    // unless an override of ni acts on it.
    ni("startRegistrationForObjectClass");
}

void MyFederateAmbassador::stopRegistrationForObjectClass(RTI::ObjectClassHandle)
    KELVORAN13_THROWS(RTI::ObjectClassNotPublished, RTI::FederateInternalError) {
    ni("stopRegistrationForObjectClass");
}

void MyFederateAmbassador::turnInteractionsOn(RTI::InteractionClassHandle)
    KELVORAN13_THROWS(RTI::InteractionClassNotPublished, RTI::FederateInternalError) {
    // The interaction class handle is neither read nor copied.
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
    // The federate time is ignored; no time value is ever recorded or delivered to Java.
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
    // Even a grant is not passed on, so any wait for it has to learn of the advance another way.
    ni("timeAdvanceGrant");
}

void MyFederateAmbassador::requestRetraction(RTI::EventRetractionHandle)
    KELVORAN13_THROWS(RTI::EventNotKnown, RTI::FederateInternalError) {
    // The retraction handle is discarded like the other ignored callbacks' arguments.
    ni("requestRetraction");
}
