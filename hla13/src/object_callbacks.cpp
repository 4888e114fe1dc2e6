// The federate ambassador's object callbacks: discovery, reflections,
// interactions, removals, update requests, and the object callbacks Java
// does not receive. Each
// callback that reaches Java is recorded with copies of what the RTI passed;
// its delivery, after the RTI's tick, asks the RTI for the names that Java
// receives in place of the attribute and parameter handles. A lookup that
// throws drops the callback with the callback diagnostic line.
#include "FederateAmbassador.h"

#include <limits>

#include "callback_sets.h"
#include "conversions.h"
#include "diagnostic_lines.h"
#include "generation.h"
#include "handles.h"
#include "kelvoran/callback_frame.h"
#include "rti_text.h"

namespace {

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
    attributeSetCallback(__LINE__, {kProvideClassLookup, kProvideAttributeLookup}, methods.provideAttributeValueUpdate, theObject, theAttributes, NoTag{});
}

void MyFederateAmbassador::turnUpdatesOnForObjectInstance(RTI::ObjectHandle, const RTI::AttributeHandleSet&)
    KELVORAN13_THROWS(RTI::ObjectNotKnown, RTI::AttributeNotOwned, RTI::FederateInternalError) {
    ni("turnUpdatesOnForObjectInstance");
}

void MyFederateAmbassador::turnUpdatesOffForObjectInstance(RTI::ObjectHandle, const RTI::AttributeHandleSet&)
    KELVORAN13_THROWS(RTI::ObjectNotKnown, RTI::AttributeNotOwned, RTI::FederateInternalError) {
    ni("turnUpdatesOffForObjectInstance");
}
