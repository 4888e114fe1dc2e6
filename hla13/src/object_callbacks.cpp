// The federate ambassador's object and ownership callbacks: discovery,
// reflections, interactions, removals, update requests and the ownership
// notifications, and the object callbacks Java does not receive. Attribute
// and parameter handles reach Java as their names, asked of the RTI; a lookup
// that throws drops the callback with the callback diagnostic line.
#include "FederateAmbassador.h"

#include <cstring>
#include <limits>

#include "callback_line.h"
#include "callback_values.h"
#include "kelvoran/callback_frame.h"
#include "kelvoran/java_values.h"

namespace {

// The numbers of the callback diagnostic line of the lookups here.
constexpr int kReflectClassLookup = 376;
constexpr int kReflectAttributeLookup = 385;
constexpr int kProvideLookups[] = {442, 447};
constexpr int kReceiveParameterLookup = 483;
constexpr int kReleaseLookups[] = {533, 538};
constexpr int kAcquisitionLookups[] = {569, 574};
constexpr int kAssumptionLookups[] = {603, 608};
constexpr int kUnavailableLookups[] = {639, 644};
constexpr int kInformLookups[] = {666, 669};
constexpr int kNotOwnedLookups[] = {685, 688};
constexpr int kOwnedByRtiLookups[] = {704, 707};
// The owner handed to Java when no federate owns the attribute.
constexpr jint kNoOwner = -1;

// Runs one request to the RTI inside a callback. On an RTI exception writes
// the callback diagnostic line with `line` and gives false.
template <class Request>
bool protectedRequest(int line, Request&& run) {
    try {
        run();
        return true;
    } catch (const RTI::Exception& e) {
        Hla13CallbackLine::callbackDiagnostic(line, e);
        return false;
    }
}

// The size of a set as the length of Java arrays; false, after the
// diagnostic line with `line`, when no Java array can be that long.
bool arrayLength(int line, RTI::ULong size, jsize& length) {
    if (size > static_cast<RTI::ULong>(std::numeric_limits<jsize>::max())) {
        Hla13CallbackLine::callbackDiagnostic(line, "set too large for a Java array");
        return false;
    }
    length = static_cast<jsize>(size);
    return true;
}

// A name the RTI gave, one character per byte; null for a null name.
jstring nameString(JNIEnv* env, const char* name) {
    return name != nullptr ? getString(env, name, std::strlen(name)) : nullptr;
}

// The order and transport type of a received value set, read from its first
// pair: -1 for an empty set.
jint firstOrderType(const RTI::AttributeHandleValuePairSet& set) {
    return set.size() == 0 ? -1 : static_cast<jint>(set.getOrderType(0));
}
jint firstTransportType(const RTI::AttributeHandleValuePairSet& set) {
    return set.size() == 0 ? -1 : static_cast<jint>(set.getTransportType(0));
}
jint firstOrderType(const RTI::ParameterHandleValuePairSet& set) {
    return set.size() == 0 ? -1 : static_cast<jint>(set.getOrderType());
}
jint firstTransportType(const RTI::ParameterHandleValuePairSet& set) {
    return set.size() == 0 ? -1 : static_cast<jint>(set.getTransportType());
}

// Fills `names` and `values` from a value-pair set in the set's order:
// values[i] holds the bytes of pair i as the set holds them, zero bytes
// included, one character per byte; names[i] the name that
// nameOf(handle, name) gives for its handle. For each pair the value string
// is made first, then the name asked for. False when a lookup failed (nameOf
// has written its line) or a string could not be made. Each element's local
// reference is given back once it is in its array.
template <class Set, class NameOf>
bool fillNamesAndValues(JNIEnv* env, const Set& set, jsize count, jobjectArray names, jobjectArray values,
                        NameOf&& nameOf) {
    for (jsize i = 0; i < count; ++i) {
        const auto index = static_cast<RTI::ULong>(i);
        RTI::ULong length = 0;
        const char* bytes = set.getValuePointer(index, length);
        jstring value = getString(env, bytes, length);
        const char* name = nullptr;
        if (!nameOf(set.getHandle(index), name)) return false;
        jstring javaName = nameString(env, name);
        if (javaName == nullptr || value == nullptr) return false;
        env->SetObjectArrayElement(values, i, value);
        env->SetObjectArrayElement(names, i, javaName);
        env->DeleteLocalRef(value);
        env->DeleteLocalRef(javaName);
    }
    return true;
}

}  // namespace

bool MyFederateAmbassador::classOf(int line, RTI::ObjectHandle theObject, RTI::ObjectClassHandle& objectClass) {
    return protectedRequest(line, [&] { objectClass = rtiAmbassador->getObjectClass(theObject); });
}

// The RTI keeps the text it returns; the library never frees it.
bool MyFederateAmbassador::attributeName(int line, RTI::AttributeHandle theAttribute,
                                         RTI::ObjectClassHandle objectClass, const char*& name) {
    return protectedRequest(line, [&] { name = rtiAmbassador->getAttributeName(theAttribute, objectClass); });
}

void MyFederateAmbassador::discoverObjectInstance(RTI::ObjectHandle theObject, RTI::ObjectClassHandle theObjectClass,
                                                  const char* theObjectName)
    KELVORAN13_THROWS(RTI::CouldNotDiscover, RTI::ObjectClassNotKnown, RTI::FederateInternalError) {
    deliverCallback<Hla13CallbackLine>([&](JNIEnv* env) {
        jstring name = javaText(theObjectName);
        callJava(env, discoverObjectInstance_methodID, javaHandle(theObject), javaHandle(theObjectClass), name);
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
    deliverCallback<Hla13CallbackLine>([&](JNIEnv* env) {
        jsize count = 0;
        if (!arrayLength(__LINE__, theAttributes.size(), count)) return;
        jobjectArray names = nullptr;
        jobjectArray values = nullptr;
        if (!getStringArrays(count, names, values)) return;
        RTI::ObjectClassHandle objectClass = 0;
        if (!classOf(kReflectClassLookup, theObject, objectClass)) return;
        auto nameOf = [&](RTI::AttributeHandle attribute, const char*& name) {
            return attributeName(kReflectAttributeLookup, attribute, objectClass, name);
        };
        if (!fillNamesAndValues(env, theAttributes, count, names, values, nameOf)) return;
        jbyteArray tag = tagBytes(theTag);
        jint orderType = -1;
        jint transportType = -1;
        if (!protectedRequest(__LINE__, [&] {
                orderType = firstOrderType(theAttributes);
                transportType = firstTransportType(theAttributes);
            })) {
            return;
        }
        callJava(env, reflectAttributeValues_methodID, javaHandle(theObject), names, values, tag, orderType,
                 transportType, nullptr);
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
    deliverCallback<Hla13CallbackLine>([&](JNIEnv* env) {
        jsize count = 0;
        if (!arrayLength(__LINE__, theParameters.size(), count)) return;
        jobjectArray names = nullptr;
        jobjectArray values = nullptr;
        if (!getStringArrays(count, names, values)) return;
        auto nameOf = [&](RTI::ParameterHandle parameter, const char*& name) {
            return protectedRequest(kReceiveParameterLookup,
                                    [&] { name = rtiAmbassador->getParameterName(parameter, theInteraction); });
        };
        if (!fillNamesAndValues(env, theParameters, count, names, values, nameOf)) return;
        jbyteArray tag = tagBytes(theTag);
        jint orderType = -1;
        jint transportType = -1;
        if (!protectedRequest(__LINE__, [&] {
                orderType = firstOrderType(theParameters);
                transportType = firstTransportType(theParameters);
            })) {
            return;
        }
        callJava(env, receiveInteraction_methodID, javaHandle(theInteraction), names, values, tag, orderType,
                 transportType, nullptr);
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
    deliverCallback<Hla13CallbackLine>([&](JNIEnv* env) {
        callJava(env, removeObjectInstance_methodID, javaHandle(theObject), tagBytes(theTag), nullptr);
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
    attributeSetCallback({kProvideLookups[0], kProvideLookups[1]}, provideAttributeValueUpdate_methodID, theObject,
                         theAttributes, false, nullptr);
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
    attributeSetCallback({kAssumptionLookups[0], kAssumptionLookups[1]}, requestAttributeOwnershipAssumption_methodID,
                         theObject, offeredAttributes, true, theTag);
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
    attributeSetCallback({kAcquisitionLookups[0], kAcquisitionLookups[1]},
                         attributeOwnershipAcquisitionNotification_methodID, theObject, securedAttributes, true,
                         nullptr);
}

void MyFederateAmbassador::attributeOwnershipUnavailable(RTI::ObjectHandle theObject,
                                                         const RTI::AttributeHandleSet& theAttributes)
    KELVORAN13_THROWS(RTI::ObjectNotKnown, RTI::AttributeNotKnown, RTI::AttributeNotDefined,
                      RTI::AttributeAlreadyOwned, RTI::AttributeAcquisitionWasNotRequested,
                      RTI::FederateInternalError) {
    attributeSetCallback({kUnavailableLookups[0], kUnavailableLookups[1]}, attributeOwnershipUnavailable_methodID,
                         theObject, theAttributes, false, nullptr);
}

void MyFederateAmbassador::requestAttributeOwnershipRelease(RTI::ObjectHandle theObject,
                                                            const RTI::AttributeHandleSet& candidateAttributes,
                                                            const char* theTag)
    KELVORAN13_THROWS(RTI::ObjectNotKnown, RTI::AttributeNotKnown, RTI::AttributeNotOwned,
                      RTI::FederateInternalError) {
    attributeSetCallback({kReleaseLookups[0], kReleaseLookups[1]}, requestAttributeOwnershipRelease_methodID,
                         theObject, candidateAttributes, true, theTag);
}

void MyFederateAmbassador::confirmAttributeOwnershipAcquisitionCancellation(RTI::ObjectHandle,
                                                                            const RTI::AttributeHandleSet&)
    KELVORAN13_THROWS(RTI::ObjectNotKnown, RTI::AttributeNotKnown, RTI::AttributeNotDefined,
                      RTI::AttributeAlreadyOwned, RTI::AttributeAcquisitionWasNotCanceled,
                      RTI::FederateInternalError) {
    ni("confirmAttributeOwnershipAcquisitionCancellation");
}

void MyFederateAmbassador::attributeSetCallback(const LookupLines& lines, jmethodID method,
                                                RTI::ObjectHandle theObject,
                                                const RTI::AttributeHandleSet& theAttributes, bool withTag,
                                                const char* theTag) {
    deliverCallback<Hla13CallbackLine>([&](JNIEnv* env) {
        jsize count = 0;
        if (!arrayLength(__LINE__, theAttributes.size(), count)) return;
        jobjectArray names = getStringArray(count);
        if (names == nullptr) return;
        RTI::ObjectClassHandle objectClass = 0;
        if (!classOf(lines.objectClass, theObject, objectClass)) return;
        for (jsize i = 0; i < count; ++i) {
            const char* name = nullptr;
            if (!attributeName(lines.attributeName, theAttributes.getHandle(static_cast<RTI::ULong>(i)), objectClass,
                               name)) {
                return;
            }
            jstring javaName = nameString(env, name);
            if (javaName == nullptr) return;
            env->SetObjectArrayElement(names, i, javaName);
            env->DeleteLocalRef(javaName);
        }
        if (withTag) {
            callJava(env, method, javaHandle(theObject), names, tagBytes(theTag));
        } else {
            callJava(env, method, javaHandle(theObject), names);
        }
    });
}

void MyFederateAmbassador::informAttributeOwnership(RTI::ObjectHandle theObject, RTI::AttributeHandle theAttribute,
                                                    RTI::FederateHandle theOwner)
    KELVORAN13_THROWS(RTI::ObjectNotKnown, RTI::AttributeNotKnown, RTI::FederateInternalError) {
    ownershipInformation({kInformLookups[0], kInformLookups[1]}, theObject, theAttribute, JNI_FALSE,
                         javaHandle(theOwner));
}

void MyFederateAmbassador::attributeIsNotOwned(RTI::ObjectHandle theObject, RTI::AttributeHandle theAttribute)
    KELVORAN13_THROWS(RTI::ObjectNotKnown, RTI::AttributeNotKnown, RTI::FederateInternalError) {
    ownershipInformation({kNotOwnedLookups[0], kNotOwnedLookups[1]}, theObject, theAttribute, JNI_FALSE, kNoOwner);
}

void MyFederateAmbassador::attributeOwnedByRTI(RTI::ObjectHandle theObject, RTI::AttributeHandle theAttribute)
    KELVORAN13_THROWS(RTI::ObjectNotKnown, RTI::AttributeNotKnown, RTI::FederateInternalError) {
    ownershipInformation({kOwnedByRtiLookups[0], kOwnedByRtiLookups[1]}, theObject, theAttribute, JNI_TRUE,
                         kNoOwner);
}

void MyFederateAmbassador::ownershipInformation(const LookupLines& lines, RTI::ObjectHandle theObject,
                                                RTI::AttributeHandle theAttribute, jboolean ownedByRti, jint owner) {
    deliverCallback<Hla13CallbackLine>([&](JNIEnv* env) {
        RTI::ObjectClassHandle objectClass = 0;
        if (!classOf(lines.objectClass, theObject, objectClass)) return;
        const char* name = nullptr;
        if (!attributeName(lines.attributeName, theAttribute, objectClass, name)) return;
        jstring javaName = nameString(env, name);
        if (javaName == nullptr) return;
        callJava(env, informAttributeOwnership_methodID, javaHandle(theObject), javaName, ownedByRti, owner);
    });
}
