// The federate ambassador's object and ownership callbacks: discovery,
// reflections, interactions, removals, update requests and the ownership
// notifications, and the object callbacks Java does not receive. Each
// callback that reaches Java is recorded with copies of what the RTI passed;
// its delivery, after the RTI's tick, asks the RTI for the names that Java
// receives in place of the attribute and parameter handles. A lookup that
// throws drops the callback with the callback diagnostic line.
#include "FederateAmbassador.h"

#include <limits>

#include "callback_sets.h"
#include "conversions.h"
#include "generation.h"
#include "handles.h"
#include "kelvoran/callback_frame.h"
#include "rti_text.h"

namespace {

// The numbers of the callback diagnostic line of the lookups here.
constexpr int kReflectClassLookup = 376;
constexpr int kReflectAttributeLookup = 385;
constexpr int kReceiveParameterLookup = 483;
// The owner handed to Java when no federate owns the attribute.
constexpr jint kNoOwner = -1;

// The size of a set as the length of Java arrays; false, after the callback
// diagnostic line with `line`, when no Java array can be that long.
bool arrayLength(int line, RTI::ULong size, int& length) {
    if (size > static_cast<RTI::ULong>(std::numeric_limits<jsize>::max())) {
        Hla13Rti::callbackDiagnostic(line, "set too large for a Java array");
        return false;
    }
    length = static_cast<int>(size);
    return true;
}

// What a reflection or an interaction hands Java besides its handle, copied
// when the RTI makes the callback: the pairs of its set, its tag, and the
// set's order and transport type (which the RTI's set answers only then).
struct ReceivedValues {
    template <class Set>
    ReceivedValues(const Set& set, const char* theTag)
        : pairs(set), tag(theTag), orderType(getFirstOrderType(set)), transportType(getFirstTransportType(set)) {}
    CopiedPairs pairs;
    CopiedText tag;
    jint orderType;
    jint transportType;
};

// Delivers a reflection or an interaction: makes the names and values
// arrays, runs ready() (false: stop without calling Java), fills the arrays
// in the set's order, each name through nameOf, and calls Java's `method`
// with (handle, names, values, tag, order type, transport type, null).
template <class Method, class Ready, class NameOf>
void deliverValues(JNIEnv* env, const CallbackTarget& target, NameStrings<std::string>& kept, const Method& method,
                   jint handle, const ReceivedValues& received, Ready&& ready, NameOf&& nameOf) {
    int count = 0;
    if (!arrayLength(__LINE__, received.pairs.size(), count)) return;
    jobjectArray names = nullptr;
    jobjectArray values = nullptr;
    if (!getStringArrays(env, count, names, values)) return;
    if (!ready()) return;
    if (!fillNamesAndValues<const char*>(env, pairsOf(received.pairs), names, values, kept, nameOf)) return;
    jbyteArray tag = getByteArray(env, received.tag.get());
    method.call(env, target, handle, names, values, tag, received.orderType, received.transportType, nullptr);
}

// Java's call of an attribute-set callback, by what it hands Java as the
// tag: nothing, the RTI's tag, or null.
template <class Method>
void callWithTag(const Method& method, JNIEnv* env, const CallbackTarget& target, jint object, jobjectArray names,
                 NoTag) {
    method.call(env, target, object, names);
}
template <class Method>
void callWithTag(const Method& method, JNIEnv* env, const CallbackTarget& target, jint object, jobjectArray names,
                 const CopiedText& tag) {
    method.call(env, target, object, names, getByteArray(env, tag.get()));
}
template <class Method>
void callWithTag(const Method& method, JNIEnv* env, const CallbackTarget& target, jint object, jobjectArray names,
                 std::nullptr_t) {
    method.call(env, target, object, names, nullptr);
}

}  // namespace

MyFederateAmbassador::KnownClass MyFederateAmbassador::knownClass(RTI::ObjectHandle theObject) {
    std::lock_guard<std::mutex> lock(knownClassesLock);
    const auto known = knownClasses.find(theObject);
    return known != knownClasses.end() ? KnownClass{true, known->second} : KnownClass{false, 0};
}

bool MyFederateAmbassador::classOf(int line, RTI::ObjectHandle theObject, const KnownClass& known,
                                   RTI::ObjectClassHandle& objectClass) {
    if (known.found) {
        objectClass = known.objectClass;
        return true;
    }
    return callbackLookup<Hla13Rti>(line, [&] { objectClass = rtiAmbassador->getObjectClass(theObject); });
}

// A null name is no text that a Java string could stand for. The RTI's text
// is the caller's: `name` frees it.
bool MyFederateAmbassador::attributeName(int line, RTI::AttributeHandle theAttribute,
                                         RTI::ObjectClassHandle objectClass, RtiText& name) {
    name = nullptr;
    if (!callbackLookup<Hla13Rti>(line, [&] { name = rtiAmbassador->getAttributeName(theAttribute, objectClass); })) {
        return false;
    }
    return name.get() != nullptr;
}

void MyFederateAmbassador::discoverObjectInstance(RTI::ObjectHandle theObject, RTI::ObjectClassHandle theObjectClass,
                                                  const char* theObjectName)
    KELVORAN13_THROWS(RTI::CouldNotDiscover, RTI::ObjectClassNotKnown, RTI::FederateInternalError) {
    record(__LINE__, [&] {
        {
            std::lock_guard<std::mutex> lock(knownClassesLock);
            knownClasses[theObject] = theObjectClass;
        }
        return [this, theObject, theObjectClass, name = CopiedText(theObjectName)](JNIEnv* env) {
            jstring javaName = javaText(name.get());
            methods.discoverObjectInstance.call(env, callbackTarget, toJavaHandle(theObject),
                                                toJavaHandle(theObjectClass), javaName);
        };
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
    record(__LINE__, [&] {
        return [this, theObject, known = knownClass(theObject),
                received = ReceivedValues(theAttributes, theTag)](JNIEnv* env) {
            RTI::ObjectClassHandle objectClass = 0;
            RtiText held;  // the name just looked up, until the next
            deliverValues(
                env, callbackTarget, nameStrings, methods.reflectAttributeValues, toJavaHandle(theObject), received,
                [&] { return classOf(kReflectClassLookup, theObject, known, objectClass); },
                [&](RTI::AttributeHandle attribute, const char*& name) {
                    const bool found = attributeName(kReflectAttributeLookup, attribute, objectClass, held);
                    name = held.get();
                    return found;
                });
        };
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
    record(__LINE__, [&] {
        return [this, theInteraction, received = ReceivedValues(theParameters, theTag)](JNIEnv* env) {
            RtiText held;  // the name just looked up, until the next
            deliverValues(env, callbackTarget, nameStrings, methods.receiveInteraction, toJavaHandle(theInteraction),
                          received, [] { return true; },
                          [&](RTI::ParameterHandle parameter, const char*& name) {
                              held = nullptr;
                              const bool looked = callbackLookup<Hla13Rti>(kReceiveParameterLookup, [&] {
                                  held = rtiAmbassador->getParameterName(parameter, theInteraction);
                              });
                              name = held.get();
                              return looked && name != nullptr;  // no text, as attributeName
                          });
        };
    });
}

// Removals: Java's time is null.

void MyFederateAmbassador::removeObjectInstance(RTI::ObjectHandle theObject, const RTI::FedTime&, const char* theTag,
                                                RTI::EventRetractionHandle)
    KELVORAN13_THROWS(RTI::ObjectNotKnown, RTI::InvalidFederationTime, RTI::FederateInternalError) {
    removeObjectInstance(theObject, theTag);
}

void MyFederateAmbassador::removeObjectInstance(RTI::ObjectHandle theObject, const char* theTag)
    KELVORAN13_THROWS(RTI::ObjectNotKnown, RTI::FederateInternalError) {
    record(__LINE__, [&] {
        {
            std::lock_guard<std::mutex> lock(knownClassesLock);
            knownClasses.erase(theObject);  // the records before this one took it already
        }
        return [this, theObject, tag = CopiedText(theTag)](JNIEnv* env) {
            methods.removeObjectInstance.call(env, callbackTarget, toJavaHandle(theObject),
                                              getByteArray(env, tag.get()), nullptr);
        };
    });
}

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
    attributeSetCallback(__LINE__, {442, 447}, methods.provideAttributeValueUpdate, theObject, theAttributes, NoTag{});
}

void MyFederateAmbassador::turnUpdatesOnForObjectInstance(RTI::ObjectHandle, const RTI::AttributeHandleSet&)
    KELVORAN13_THROWS(RTI::ObjectNotKnown, RTI::AttributeNotOwned, RTI::FederateInternalError) {
    ni("turnUpdatesOnForObjectInstance");
}

void MyFederateAmbassador::turnUpdatesOffForObjectInstance(RTI::ObjectHandle, const RTI::AttributeHandleSet&)
    KELVORAN13_THROWS(RTI::ObjectNotKnown, RTI::AttributeNotOwned, RTI::FederateInternalError) {
    ni("turnUpdatesOffForObjectInstance");
}

// Ownership management.

void MyFederateAmbassador::requestAttributeOwnershipAssumption(RTI::ObjectHandle theObject,
                                                               const RTI::AttributeHandleSet& offeredAttributes,
                                                               const char* theTag)
    KELVORAN13_THROWS(RTI::ObjectNotKnown, RTI::AttributeNotKnown, RTI::AttributeAlreadyOwned,
                      RTI::AttributeNotPublished, RTI::FederateInternalError) {
    attributeSetCallback(__LINE__, {603, 608}, methods.requestAttributeOwnershipAssumption, theObject,
                         offeredAttributes, CopiedText(theTag));
}

void MyFederateAmbassador::attributeOwnershipDivestitureNotification(RTI::ObjectHandle, const RTI::AttributeHandleSet&)
    KELVORAN13_THROWS(RTI::ObjectNotKnown, RTI::AttributeNotKnown, RTI::AttributeNotOwned,
                      RTI::AttributeDivestitureWasNotRequested, RTI::FederateInternalError) {
    ni("void attributeOwnershipDivestitureNotification");
}

// The RTI gives this notification no tag; Java's tag is null.
void MyFederateAmbassador::attributeOwnershipAcquisitionNotification(RTI::ObjectHandle theObject,
                                                                     const RTI::AttributeHandleSet& securedAttributes)
    KELVORAN13_THROWS(RTI::ObjectNotKnown, RTI::AttributeNotKnown, RTI::AttributeAcquisitionWasNotRequested,
                      RTI::AttributeAlreadyOwned, RTI::AttributeNotPublished, RTI::FederateInternalError) {
    attributeSetCallback(__LINE__, {569, 574}, methods.attributeOwnershipAcquisitionNotification, theObject,
                         securedAttributes, nullptr);
}

void MyFederateAmbassador::attributeOwnershipUnavailable(RTI::ObjectHandle theObject,
                                                         const RTI::AttributeHandleSet& theAttributes)
    KELVORAN13_THROWS(RTI::ObjectNotKnown, RTI::AttributeNotKnown, RTI::AttributeNotDefined,
                      RTI::AttributeAlreadyOwned, RTI::AttributeAcquisitionWasNotRequested,
                      RTI::FederateInternalError) {
    attributeSetCallback(__LINE__, {639, 644}, methods.attributeOwnershipUnavailable, theObject, theAttributes,
                         NoTag{});
}

void MyFederateAmbassador::requestAttributeOwnershipRelease(RTI::ObjectHandle theObject,
                                                            const RTI::AttributeHandleSet& candidateAttributes,
                                                            const char* theTag)
    KELVORAN13_THROWS(RTI::ObjectNotKnown, RTI::AttributeNotKnown, RTI::AttributeNotOwned,
                      RTI::FederateInternalError) {
    attributeSetCallback(__LINE__, {533, 538}, methods.requestAttributeOwnershipRelease, theObject, candidateAttributes,
                         CopiedText(theTag));
}

void MyFederateAmbassador::confirmAttributeOwnershipAcquisitionCancellation(RTI::ObjectHandle,
                                                                            const RTI::AttributeHandleSet&)
    KELVORAN13_THROWS(RTI::ObjectNotKnown, RTI::AttributeNotKnown, RTI::AttributeNotDefined,
                      RTI::AttributeAlreadyOwned, RTI::AttributeAcquisitionWasNotCanceled,
                      RTI::FederateInternalError) {
    ni("confirmAttributeOwnershipAcquisitionCancellation");
}

template <class Method, class Tag>
void MyFederateAmbassador::attributeSetCallback(int frameLine, const LookupLines& lines, const Method& method,
                                                RTI::ObjectHandle theObject,
                                                const RTI::AttributeHandleSet& theAttributes, Tag tag) {
    record(frameLine, [&] {
        return [this, frameLine, lines, method = &method, theObject, known = knownClass(theObject),
                handles = copiedHandles(theAttributes), tag](JNIEnv* env) {
            int count = 0;
            if (!arrayLength(frameLine, static_cast<RTI::ULong>(handles.size()), count)) return;
            jobjectArray names = getStringArray(env, count);
            if (names == nullptr) return;
            RTI::ObjectClassHandle objectClass = 0;
            if (!classOf(lines.classLookup, theObject, known, objectClass)) return;
            RtiText held;  // the name just looked up, until the next
            auto nameOf = [&](RTI::AttributeHandle attribute, const char*& name) {
                const bool found = attributeName(lines.attributeLookup, attribute, objectClass, held);
                name = held.get();
                return found;
            };
            if (!fillNames<const char*>(env, handles, names, nameStrings, nameOf)) return;
            callWithTag(*method, env, callbackTarget, toJavaHandle(theObject), names, tag);
        };
    });
}

void MyFederateAmbassador::informAttributeOwnership(RTI::ObjectHandle theObject, RTI::AttributeHandle theAttribute,
                                                    RTI::FederateHandle theOwner)
    KELVORAN13_THROWS(RTI::ObjectNotKnown, RTI::AttributeNotKnown, RTI::FederateInternalError) {
    ownershipInformation(__LINE__, {666, 669}, theObject, theAttribute, JNI_FALSE,
                         toJavaHandle(theOwner));
}

void MyFederateAmbassador::attributeIsNotOwned(RTI::ObjectHandle theObject, RTI::AttributeHandle theAttribute)
    KELVORAN13_THROWS(RTI::ObjectNotKnown, RTI::AttributeNotKnown, RTI::FederateInternalError) {
    ownershipInformation(__LINE__, {685, 688}, theObject, theAttribute, JNI_FALSE, kNoOwner);
}

void MyFederateAmbassador::attributeOwnedByRTI(RTI::ObjectHandle theObject, RTI::AttributeHandle theAttribute)
    KELVORAN13_THROWS(RTI::ObjectNotKnown, RTI::AttributeNotKnown, RTI::FederateInternalError) {
    ownershipInformation(__LINE__, {704, 707}, theObject, theAttribute, JNI_TRUE,
                         kNoOwner);
}

void MyFederateAmbassador::ownershipInformation(int frameLine, const LookupLines& lines, RTI::ObjectHandle theObject,
                                                RTI::AttributeHandle theAttribute, jboolean ownedByRti, jint owner) {
    record(frameLine, [&] {
        return [this, lines, theObject, known = knownClass(theObject), theAttribute, ownedByRti,
                owner](JNIEnv* env) {
            RTI::ObjectClassHandle objectClass = 0;
            if (!classOf(lines.classLookup, theObject, known, objectClass)) return;
            RtiText name;
            if (!attributeName(lines.attributeLookup, theAttribute, objectClass, name)) return;
            jstring javaName = newNameString(env, name.get());
            if (javaName == nullptr) return;
            methods.informAttributeOwnership.call(env, callbackTarget, toJavaHandle(theObject), javaName, ownedByRti,
                                                  owner);
        };
    });
}
