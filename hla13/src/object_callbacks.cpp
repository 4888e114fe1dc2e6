// The federate ambassador's object callbacks: discovery, reflections,
// interactions, removals, update requests, and the object callbacks Java
// does not receive. Each callback that reaches Java is recorded with copies
// of what the RTI passed, beside its delivery; settling is in
// callback_delivery.cpp.
#include "FederateAmbassador.h"

#include "conversions.h"
#include "diagnostic_lines.h"
#include "handles.h"

namespace {

// The payload of a reflection or an interaction: its tag, and its set's
// order and transport type (which the RTI's set answers only during the
// callback).
struct Received {
    // Refers to the batch's copy of the RTI's tag (batch.text), so delivery reads it back with
    // batch.text after the callback has returned.
    TextSpan tag;
    // Taken with getFirstOrderType while the set is live and already a jint, so delivery forwards
    // it unchanged. transportType is taken the same way.
    jint orderType;
    jint transportType;
};

// What a reflection or an interaction hands Java besides its names: its
// handle, the pairs of its set and its payload.
template <class Set>
void receivedValues(CallbackRecord& made, CallbackBatch& batch, RTI::ULong handle, const Set& set,
                    const char* theTag) {
    // The record's handle is the instance for a reflection and the interaction class for an
    // interaction.
    made.handle = handle;
    batch.keep(Received{batch.text(theTag), getFirstOrderType(set), getFirstTransportType(set)}, made);
    // Copies the set's handle-value pairs into the batch under this record.
    batch.pairsOf(set, made);
}

// The payload of a discovery.
struct Discovery {
    TextSpan name;
    // The class the RTI gave, which delivery passes to Java as the second int through
    // toJavaHandle.
    RTI::ObjectClassHandle objectClass;
};

// The payload of a removal.
struct Removal {
    TextSpan tag;
};

}  // namespace

void MyFederateAmbassador::discoverObjectInstance(RTI::ObjectHandle theObject, RTI::ObjectClassHandle theObjectClass,
                                                  const char* theObjectName)
    KELVORAN13_THROWS(RTI::CouldNotDiscover, RTI::ObjectClassNotKnown, RTI::FederateInternalError) {
    // record takes three things: this statement's __LINE__ for its diagnostic line; a capture-free
    // deliver lambda that rebuilds the Java call from the record and batch alone; and a capturing
    // maker that copies the RTI's arguments into the record and batch.
    record(__LINE__,
           [](MyFederateAmbassador& self, JNIEnv* env, const CallbackRecord& r, const CallbackBatch& batch) {
               const Discovery payload = batch.payloadOf<Discovery>(r);
               jstring javaName = javaText(batch.text(payload.name));
               // toJavaHandle throws std::range_error for a handle above 2^32 - 1. Then the call
               // does not reach Java, and the failure is reported with the diagnostic line
               // instead.
               self.methods.discoverObjectInstance.call(env, self.callbackTarget, toJavaHandle(r.handle),
                                                        toJavaHandle(payload.objectClass), javaName);
           },
           [&](CallbackRecord& made, CallbackBatch& batch) {
               made.handle = theObject;
               batch.keep(Discovery{batch.text(theObjectName), theObjectClass}, made);
               // Noted when recorded, not when delivered. A reflection recorded later in the same
               // tick therefore finds the class through recorded.known, even though this discovery
               // has not yet reached Java.
               recorded.known.discovered(theObject, theObjectClass);
           });
}

// Reflections: the timed overload reaches the plain one through the object's
// own table, without its time and retraction handle; Java's time is null.

void MyFederateAmbassador::reflectAttributeValues(RTI::ObjectHandle theObject,
                                                  const RTI::AttributeHandleValuePairSet& theAttributes,
                                                  const RTI::FedTime&, const char* theTag, RTI::EventRetractionHandle)
    KELVORAN13_THROWS(RTI::ObjectNotKnown, RTI::AttributeNotKnown, RTI::FederateOwnsAttributes,
                      RTI::InvalidFederationTime, RTI::FederateInternalError) {
    reflectAttributeValues(theObject, theAttributes, theTag);
}

void MyFederateAmbassador::reflectAttributeValues(RTI::ObjectHandle theObject,
                                                  const RTI::AttributeHandleValuePairSet& theAttributes,
                                                  const char* theTag)
    KELVORAN13_THROWS(RTI::ObjectNotKnown, RTI::AttributeNotKnown, RTI::FederateOwnsAttributes,
                      RTI::FederateInternalError) {
    record(__LINE__,
           [](MyFederateAmbassador& self, JNIEnv* env, const CallbackRecord& r, const CallbackBatch& batch) {
               const Received payload = batch.payloadOf<Received>(r);
               // deliverValues gets the tag text and both types from the payload; the handle and
               // the pairs come from r and batch.
               self.deliverValues(env, r, batch, self.methods.reflectAttributeValues, batch.text(payload.tag),
                                  payload.orderType, payload.transportType);
           },
           [&](CallbackRecord& made, CallbackBatch& batch) {
               // Looked up when recorded, because a removal recorded later in the same tick
               // forgets the instance before this record is delivered.
               made.known = recorded.known.find(theObject);
               // These are the diagnostic_lines.h numbers reported when settling cannot name the
               // instance's class or one of its attributes.
               made.classLine = kReflectClassLookup;
               made.nameLine = kReflectAttributeLookup;
               receivedValues(made, batch, theObject, theAttributes, theTag);
           });
}

// Interactions, the same way.

void MyFederateAmbassador::receiveInteraction(RTI::InteractionClassHandle theInteraction,
                                              const RTI::ParameterHandleValuePairSet& theParameters,
                                              const RTI::FedTime&, const char* theTag, RTI::EventRetractionHandle)
    KELVORAN13_THROWS(RTI::InteractionClassNotKnown, RTI::InteractionParameterNotKnown, RTI::InvalidFederationTime,
                      RTI::FederateInternalError) {
    receiveInteraction(theInteraction, theParameters, theTag);
}

void MyFederateAmbassador::receiveInteraction(RTI::InteractionClassHandle theInteraction,
                                              const RTI::ParameterHandleValuePairSet& theParameters,
                                              const char* theTag)
    KELVORAN13_THROWS(RTI::InteractionClassNotKnown, RTI::InteractionParameterNotKnown,
                      RTI::FederateInternalError) {
    record(__LINE__,
           [](MyFederateAmbassador& self, JNIEnv* env, const CallbackRecord& r, const CallbackBatch& batch) {
               const Received payload = batch.payloadOf<Received>(r);
               self.deliverValues(env, r, batch, self.methods.receiveInteraction, batch.text(payload.tag),
                                  payload.orderType, payload.transportType);
           },
           [&](CallbackRecord& made, CallbackBatch& batch) {
               // Interactions have no instance, so known and classLine are not set here; only the
               // parameter lookup gets a diagnostic number.
               made.nameLine = kReceiveParameterLookup;
               made.parameters = true;
               receivedValues(made, batch, theInteraction, theParameters, theTag);
           });
}

// Removals: Java's time is null.

void MyFederateAmbassador::removeObjectInstance(RTI::ObjectHandle theObject, const RTI::FedTime&, const char* theTag,
                                                RTI::EventRetractionHandle)
    KELVORAN13_THROWS(RTI::ObjectNotKnown, RTI::InvalidFederationTime, RTI::FederateInternalError) {
    removeObjectInstance(theObject, theTag);
}

// The records before this one took the instance's class already.
void MyFederateAmbassador::removeObjectInstance(RTI::ObjectHandle theObject, const char* theTag)
    KELVORAN13_THROWS(RTI::ObjectNotKnown, RTI::FederateInternalError) {
    record(__LINE__,
           [](MyFederateAmbassador& self, JNIEnv* env, const CallbackRecord& r, const CallbackBatch& batch) {
               // The tag reaches Java as a byte array built from the batch's copy.
               self.methods.removeObjectInstance.call(env, self.callbackTarget, toJavaHandle(r.handle),
                                                      getByteArray(env, batch.text(batch.payloadOf<Removal>(r).tag)),
                                                      nullptr);
           },
           [&](CallbackRecord& made, CallbackBatch& batch) {
               made.handle = theObject;
               batch.keep(Removal{batch.text(theTag)}, made);
               // Forgotten when recorded. A reflection recorded after this removal in the same
               // tick no longer finds the instance, while earlier records already hold its class
               // in made.known.
               recorded.known.forget(theObject);
           });
}

// No record is made, so Java never receives this callback. The same holds for the other callbacks
// here whose body only calls ni.
void MyFederateAmbassador::attributesInScope(RTI::ObjectHandle, const RTI::AttributeHandleSet&)
    KELVORAN13_THROWS(RTI::ObjectNotKnown, RTI::AttributeNotKnown, RTI::FederateInternalError) {
    ni("attributesInScope");
}

void MyFederateAmbassador::attributesOutOfScope(RTI::ObjectHandle, const RTI::AttributeHandleSet&)
    KELVORAN13_THROWS(RTI::ObjectNotKnown, RTI::AttributeNotKnown, RTI::FederateInternalError) {
    ni("attributesOutOfScope");
}

void MyFederateAmbassador::provideAttributeValueUpdate(RTI::ObjectHandle theObject,
                                                       const RTI::AttributeHandleSet& theAttributes)
    KELVORAN13_THROWS(RTI::ObjectNotKnown, RTI::AttributeNotKnown, RTI::AttributeNotOwned,
                      RTI::FederateInternalError) {
    // Takes the shared attribute-set path with its own pair of lookup numbers. This callback has
    // no tag, so it passes nullptr.
    attributeSetCallback(
        __LINE__, {kProvideClassLookup, kProvideAttributeLookup},
        [](MyFederateAmbassador& self, JNIEnv* env, const CallbackRecord& r, const CallbackBatch& batch) {
            const jint instance = toJavaHandle(r.handle);
            jobjectArray names = self.namesOf(env, r, batch);
            // On a null array the Java method is not called.
            if (names == nullptr) return;
            self.methods.provideAttributeValueUpdate.call(env, self.callbackTarget, instance, names);
        },
        theObject, theAttributes, nullptr);
}

void MyFederateAmbassador::turnUpdatesOnForObjectInstance(RTI::ObjectHandle, const RTI::AttributeHandleSet&)
    KELVORAN13_THROWS(RTI::ObjectNotKnown, RTI::AttributeNotOwned, RTI::FederateInternalError) {
    ni("turnUpdatesOnForObjectInstance");
}

void MyFederateAmbassador::turnUpdatesOffForObjectInstance(RTI::ObjectHandle, const RTI::AttributeHandleSet&)
    KELVORAN13_THROWS(RTI::ObjectNotKnown, RTI::AttributeNotOwned, RTI::FederateInternalError) {
    ni("turnUpdatesOffForObjectInstance");
}

// Declared noexcept, so an exception escaping record here calls std::terminate instead of reaching
// the RTI. frameLine is the calling callback's __LINE__.
void MyFederateAmbassador::attributeSetCallback(int frameLine, const LookupLines& lines, DeliverRecord deliver,
                                                RTI::ObjectHandle theObject,
                                                const RTI::AttributeHandleSet& theAttributes,
                                                const char* theTag) noexcept {
    record(frameLine, deliver, [&](CallbackRecord& made, CallbackBatch& batch) {
        made.handle = theObject;
        // As for reflections, the class is looked up when recorded, before a later removal in the
        // same tick can forget the instance.
        made.known = recorded.known.find(theObject);
        made.classLine = lines.classLookup;
        made.nameLine = lines.attributeLookup;
        // Keeps the tag's span in a SetTag payload, where delivery reads it back.
        batch.keep(SetTag{batch.text(theTag)}, made);
        // Copies the attribute handles into the batch under this record; settling looks up their
        // names and uses nameLine when one cannot be named.
        batch.handlesOf(theAttributes, made);
    });
}
