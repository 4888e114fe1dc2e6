// The federate ambassador's ownership callbacks, recorded as the object
// callbacks are (object_callbacks.cpp); attributes reach Java as their names.
#include "FederateAmbassador.h"

#include "conversions.h"
#include "diagnostic_lines.h"
#include "handles.h"
#include "kelvoran/callback_frame.h"

namespace {

// The owner handed to Java when no federate owns the attribute.
constexpr jint kNoOwner = -1;

// The payload of the three callbacks that reach informAttributeOwnership.
struct Ownership {
    // Meaningful only when hasOwner is set. The unowned and RTI-owned callbacks store 0 here,
    // which delivery never hands to Java.
    RTI::FederateHandle owner;
    bool hasOwner;  // `owner` names the attribute's owner
    // JNI_TRUE only for attributeOwnedByRTI, passed through to Java unchanged.
    jboolean ownedByRti;
};

}  // namespace

// The RTI calls this during its tick. Nothing reaches Java now: attributeSetCallback records the
// instance, the attribute set and the tag in the record's batch. The captureless lambda later
// delivers that record, given the ambassador, the JNIEnv, the record and its batch.
void MyFederateAmbassador::requestAttributeOwnershipAssumption(RTI::ObjectHandle theObject,
                                                               const RTI::AttributeHandleSet& offeredAttributes,
                                                               const char* theTag)
    KELVORAN13_THROWS(RTI::ObjectNotKnown, RTI::AttributeNotKnown, RTI::AttributeAlreadyOwned,
                      RTI::AttributeNotPublished, RTI::FederateInternalError) {
    attributeSetCallback(__LINE__, {kAssumptionClassLookup, kAssumptionAttributeLookup},
                         [](MyFederateAmbassador& self, JNIEnv* env,
                            const CallbackRecord& r, const CallbackBatch& batch) {
            // The handle is converted to Java's form only at delivery, inside the callback frame.
            const jint instance = toJavaHandle(r.handle);
            jobjectArray names = self.namesOf(env, r, batch);
            // If the names cannot be built, the Java method is not called for this record.
            if (names == nullptr) return;
            // The tag kept at recording time is read back from the batch as a SetTag payload and
            // handed to Java as a byte array.
            self.methods.requestAttributeOwnershipAssumption.call(env, self.callbackTarget, instance, names,
                                                 getByteArray(env, batch.text(batch.payloadOf<SetTag>(r).tag)));
        },
                         theObject, offeredAttributes, theTag);
}

void MyFederateAmbassador::attributeOwnershipDivestitureNotification(RTI::ObjectHandle, const RTI::AttributeHandleSet&)
    KELVORAN13_THROWS(RTI::ObjectNotKnown, RTI::AttributeNotKnown, RTI::AttributeNotOwned,
                      RTI::AttributeDivestitureWasNotRequested, RTI::FederateInternalError) {
    ni("void attributeOwnershipDivestitureNotification");
}

void MyFederateAmbassador::attributeOwnershipAcquisitionNotification(RTI::ObjectHandle theObject,
                                                                     const RTI::AttributeHandleSet& securedAttributes)
    KELVORAN13_THROWS(RTI::ObjectNotKnown, RTI::AttributeNotKnown, RTI::AttributeAcquisitionWasNotRequested,
                      RTI::AttributeAlreadyOwned, RTI::AttributeNotPublished, RTI::FederateInternalError) {
    // The RTI gives this notification no tag; Java's tag is null.
    attributeSetCallback(__LINE__, {kAcquisitionClassLookup, kAcquisitionAttributeLookup},
                         [](MyFederateAmbassador& self, JNIEnv* env,
                            const CallbackRecord& r, const CallbackBatch& batch) {
            // The delivery follows the same path as requestAttributeOwnershipAssumption, but the
            // Java call gets null in place of a tag.
            const jint instance = toJavaHandle(r.handle);
            jobjectArray names = self.namesOf(env, r, batch);
            if (names == nullptr) return;
            self.methods.attributeOwnershipAcquisitionNotification.call(env, self.callbackTarget,
                                                                        instance, names, nullptr);
        },
                         theObject, securedAttributes, nullptr);
}

void MyFederateAmbassador::attributeOwnershipUnavailable(RTI::ObjectHandle theObject,
                                                         const RTI::AttributeHandleSet& theAttributes)
    KELVORAN13_THROWS(RTI::ObjectNotKnown, RTI::AttributeNotKnown, RTI::AttributeNotDefined, RTI::AttributeAlreadyOwned,
                      RTI::AttributeAcquisitionWasNotRequested, RTI::FederateInternalError) {
    // No tag is recorded (nullptr), and the Java method takes none.
    attributeSetCallback(__LINE__, {kUnavailableClassLookup, kUnavailableAttributeLookup},
                         [](MyFederateAmbassador& self, JNIEnv* env,
                            const CallbackRecord& r, const CallbackBatch& batch) {
            const jint instance = toJavaHandle(r.handle);
            jobjectArray names = self.namesOf(env, r, batch);
            if (names == nullptr) return;
            self.methods.attributeOwnershipUnavailable.call(env, self.callbackTarget, instance, names);
        },
                         theObject, theAttributes, nullptr);
}

void MyFederateAmbassador::requestAttributeOwnershipRelease(RTI::ObjectHandle theObject,
                                                            const RTI::AttributeHandleSet& candidateAttributes,
                                                            const char* theTag)
    KELVORAN13_THROWS(RTI::ObjectNotKnown, RTI::AttributeNotKnown, RTI::AttributeNotOwned, RTI::FederateInternalError) {
    // Recorded and delivered just as requestAttributeOwnershipAssumption is, with the RTI's tag
    // kept in the batch for delivery.
    attributeSetCallback(__LINE__, {kReleaseClassLookup, kReleaseAttributeLookup},
                         [](MyFederateAmbassador& self, JNIEnv* env,
                            const CallbackRecord& r, const CallbackBatch& batch) {
            const jint instance = toJavaHandle(r.handle);
            jobjectArray names = self.namesOf(env, r, batch);
            if (names == nullptr) return;
            self.methods.requestAttributeOwnershipRelease.call(env, self.callbackTarget, instance, names,
                                                 getByteArray(env, batch.text(batch.payloadOf<SetTag>(r).tag)));
        },
                         theObject, candidateAttributes, theTag);
}

void MyFederateAmbassador::confirmAttributeOwnershipAcquisitionCancellation(RTI::ObjectHandle,
                                                                            const RTI::AttributeHandleSet&)
    KELVORAN13_THROWS(RTI::ObjectNotKnown, RTI::AttributeNotKnown, RTI::AttributeNotDefined, RTI::AttributeAlreadyOwned,
                      RTI::AttributeAcquisitionWasNotCanceled, RTI::FederateInternalError) {
    ni("confirmAttributeOwnershipAcquisitionCancellation");
}

void MyFederateAmbassador::informAttributeOwnership(RTI::ObjectHandle theObject, RTI::AttributeHandle theAttribute,
                                                    RTI::FederateHandle theOwner)
    KELVORAN13_THROWS(RTI::ObjectNotKnown, RTI::AttributeNotKnown, RTI::FederateInternalError) {
    // Only this callback sets hasOwner, so only here does the RTI's federate handle reach Java.
    ownershipInformation(__LINE__, {kOwnerClassLookup, kOwnerAttributeLookup}, theObject, theAttribute, JNI_FALSE,
                         theOwner, true);
}

void MyFederateAmbassador::attributeIsNotOwned(RTI::ObjectHandle theObject, RTI::AttributeHandle theAttribute)
    KELVORAN13_THROWS(RTI::ObjectNotKnown, RTI::AttributeNotKnown, RTI::FederateInternalError) {
    // Records no owner and no RTI ownership; delivery turns this into owner kNoOwner (-1).
    ownershipInformation(__LINE__, {kNotOwnedClassLookup, kNotOwnedAttributeLookup}, theObject, theAttribute, JNI_FALSE,
                         0, false);
}

void MyFederateAmbassador::attributeOwnedByRTI(RTI::ObjectHandle theObject, RTI::AttributeHandle theAttribute)
    KELVORAN13_THROWS(RTI::ObjectNotKnown, RTI::AttributeNotKnown, RTI::FederateInternalError) {
    // The RTI, not a federate, owns the attribute: ownedByRti is JNI_TRUE, and Java again gets
    // kNoOwner.
    ownershipInformation(__LINE__, {kOwnedByRtiClassLookup, kOwnedByRtiAttributeLookup}, theObject, theAttribute,
                         JNI_TRUE, 0, false);
}

// The owner stays the RTI's handle until the delivery converts it, inside
// the callback frame.
void MyFederateAmbassador::ownershipInformation(int frameLine, const LookupLines& lines, RTI::ObjectHandle theObject,
                                                RTI::AttributeHandle theAttribute, jboolean ownedByRti,
                                                RTI::FederateHandle owner, bool hasOwner) noexcept {
    // Captureless, so it can be stored in the record and run later; everything it needs comes from
    // the record and its batch.
    const DeliverRecord deliver = [](MyFederateAmbassador& self, JNIEnv* env, const CallbackRecord& r,
                                     const CallbackBatch& batch) {
        const jint instance = toJavaHandle(r.handle);
        const Ownership payload = batch.payloadOf<Ownership>(r);
        // Example: informAttributeOwnership with owner 7 delivers toJavaHandle(7).
        // attributeIsNotOwned and attributeOwnedByRTI have hasOwner false, so they deliver -1
        // whatever `owner` holds.
        const jint owner = payload.hasOwner ? toJavaHandle(payload.owner) : kNoOwner;
        // The record's single entry holds the attribute; its name becomes the Java string. A null
        // result skips the Java call.
        jstring javaName = newNameString(env, batch.entriesOf(r)->name);
        if (javaName == nullptr) return;
        self.methods.informAttributeOwnership.call(env, self.callbackTarget, instance, javaName, payload.ownedByRti,
                                                   owner);
    };
    // The lambda fills the new record and appends its payload and entry to the batch that the
    // native tick later delivers.
    record(frameLine, deliver, [&](CallbackRecord& made, CallbackBatch& batch) {
        made.handle = theObject;
        // Looked up from recorded.known while the RTI's callback runs, not at delivery.
        made.known = recorded.known.find(theObject);
        // The lookup lines come from the caller's LookupLines, so each of the three callbacks
        // keeps its own pair.
        made.classLine = lines.classLookup;
        made.nameLine = lines.attributeLookup;
        batch.keep(Ownership{owner, hasOwner, ownedByRti}, made);
        // `first` is the batch's entry count before the push, so it indexes the entry appended
        // next. For example, with 5 entries already held, first is 5 and the attribute lands at
        // index 5.
        made.first = static_cast<std::uint32_t>(batch.entries.size());
        made.count = 1;
        // One entry, `count` 1, holding the attribute handle; delivery reads it through
        // batch.entriesOf(r).
        batch.entries.push_back(RecordEntry{theAttribute, 0, 0, nullptr});
    });
}
