// The federate ambassador's object callbacks: name reservation, discovery,
// reflections, interactions, removals, update requests, and the object
// callbacks Java does not receive. Attribute and parameter handles reach Java
// as their names, looked up through the RTI; a failed lookup drops the
// callback with the callback diagnostic line.
#include "FederateAmbassador.h"

#include "conversions.h"
#include "diagnostic_lines.h"
#include "generation.h"
#include "handle_codec.h"
#include "kelvoran/callback_frame.h"

namespace {

// The received order handed to Java by the overloads without a time.
constexpr jint kNoReceivedOrder = -1;

// Encodes the handle only when the supplemental info's flag marks a producing federate as present;
// otherwise the result is null. Even with the flag set, encode still turns an invalid handle into
// null.
jbyteArray producer(JNIEnv* env, bool hasProducingFederate, const rti1516e::FederateHandle& producingFederate) {
    return hasProducingFederate ? encode(env, producingFederate) : nullptr;
}

}  // namespace

// The wide instance name is narrowed by toString before newJavaString makes the Java string. The
// body runs inside deliverCallback<EvolvedRti>, which supplies the JNIEnv.
void MyFederateAmbassador::objectInstanceNameReservationSucceeded(std::wstring const& theObjectInstanceName)
    KELVORAN_CALLBACK_THROWS {
    deliverCallback<EvolvedRti>([&](JNIEnv* env) {
        methods.objectInstanceNameReservationSucceeded.call(env, callbackTarget,
                                                            newJavaString(toString(theObjectInstanceName)));
    });
}

// Mirrors the success callback: only the Java method called differs.
void MyFederateAmbassador::objectInstanceNameReservationFailed(std::wstring const& theObjectInstanceName)
    KELVORAN_CALLBACK_THROWS {
    deliverCallback<EvolvedRti>([&](JNIEnv* env) {
        methods.objectInstanceNameReservationFailed.call(env, callbackTarget,
                                                         newJavaString(toString(theObjectInstanceName)));
    });
}

// Sets of names from multiple-name reservations never reach Java. The set is unnamed and unused,
// and only the callback's own name is passed to ni.
void MyFederateAmbassador::multipleObjectInstanceNameReservationSucceeded(std::set<std::wstring> const&)
    KELVORAN_CALLBACK_THROWS {
    ni("multipleObjectInstanceNameReservationSucceeded");
}

void MyFederateAmbassador::multipleObjectInstanceNameReservationFailed(std::set<std::wstring> const&)
    KELVORAN_CALLBACK_THROWS {
    ni("multipleObjectInstanceNameReservationFailed");
}

void MyFederateAmbassador::discoverObjectInstance(rti1516e::ObjectInstanceHandle theObject,
                                                  rti1516e::ObjectClassHandle theObjectClass,
                                                  std::wstring const& theObjectInstanceName) KELVORAN_CALLBACK_THROWS {
    // Forwards a default-constructed FederateHandle, which is the invalid handle. Java therefore
    // receives null as the producing federate, just as with the four-argument form when no
    // producer is known.
    discoverObjectInstance(theObject, theObjectClass, theObjectInstanceName, rti1516e::FederateHandle());
}

void MyFederateAmbassador::discoverObjectInstance(rti1516e::ObjectInstanceHandle theObject,
                                                  rti1516e::ObjectClassHandle theObjectClass,
                                                  std::wstring const& theObjectInstanceName,
                                                  rti1516e::FederateHandle producingFederate) KELVORAN_CALLBACK_THROWS {
    deliverCallback<EvolvedRti>([&](JNIEnv* env) {
        // The arguments are built in the order name, federate, class, instance, but Java receives
        // them as instance, class, name, federate. The federate is encoded directly rather than
        // through producer, so it becomes null only when the handle is invalid or cannot be
        // encoded.
        jstring name = newJavaString(toString(theObjectInstanceName));
        jbyteArray federate = encode(env, producingFederate);
        jbyteArray objectClass = encode(env, theObjectClass);
        jbyteArray instance = encode(env, theObject);
        methods.discoverObjectInstance.call(env, callbackTarget, instance, objectClass, name, federate);
    });
}

// Overload without a time: the shared body gets a null time and kNoReceivedOrder (-1) in place of
// the received order, so Java can tell a receive-ordered reflection from a timed one.
void MyFederateAmbassador::reflectAttributeValues(
    rti1516e::ObjectInstanceHandle theObject, rti1516e::AttributeHandleValueMap const& theAttributeValues,
    rti1516e::VariableLengthData const& theUserSuppliedTag, rti1516e::OrderType sentOrder,
    rti1516e::TransportationType theType, rti1516e::SupplementalReflectInfo theReflectInfo) KELVORAN_CALLBACK_THROWS {
    deliverCallback<EvolvedRti>([&](JNIEnv* env) {
        reflectAttributeValues0(env, theObject, theAttributeValues, theUserSuppliedTag, sentOrder, theType, nullptr,
                                kNoReceivedOrder, theReflectInfo);
    });
}

void MyFederateAmbassador::reflectAttributeValues(
    rti1516e::ObjectInstanceHandle theObject, rti1516e::AttributeHandleValueMap const& theAttributeValues,
    rti1516e::VariableLengthData const& theUserSuppliedTag, rti1516e::OrderType sentOrder,
    rti1516e::TransportationType theType, rti1516e::LogicalTime const& theTime, rti1516e::OrderType receivedOrder,
    rti1516e::SupplementalReflectInfo theReflectInfo) KELVORAN_CALLBACK_THROWS {
    deliverCallback<EvolvedRti>([&](JNIEnv* env) {
        // The time becomes Java bytes inside the delivered body, before the shared body does its
        // name lookups. The received order is passed on as the RTI gave it.
        jbyteArray time = getLogicalTime(env, theTime);
        reflectAttributeValues0(env, theObject, theAttributeValues, theUserSuppliedTag, sentOrder, theType, time,
                                receivedOrder, theReflectInfo);
    });
}

void MyFederateAmbassador::reflectAttributeValues(
    rti1516e::ObjectInstanceHandle theObject, rti1516e::AttributeHandleValueMap const& theAttributeValues,
    rti1516e::VariableLengthData const& theUserSuppliedTag, rti1516e::OrderType sentOrder,
    rti1516e::TransportationType theType, rti1516e::LogicalTime const& theTime, rti1516e::OrderType receivedOrder,
    rti1516e::MessageRetractionHandle, rti1516e::SupplementalReflectInfo theReflectInfo) KELVORAN_CALLBACK_THROWS {
    // Drops the retraction handle and forwards to the timed overload. That overload runs its own
    // deliverCallback, so this one is not wrapped a second time.
    reflectAttributeValues(theObject, theAttributeValues, theUserSuppliedTag, sentOrder, theType, theTime,
                           receivedOrder, theReflectInfo);
}

// Shared body of the three reflect overloads, already inside a delivery. It creates the names and
// values arrays from the map's entry count and asks the RTI once for the instance's known class.
// It then names each attribute within that class while filling the arrays. Any failure returns
// before the Java method is called, so Java receives the reflection whole or not at all.
void MyFederateAmbassador::reflectAttributeValues0(JNIEnv* env, rti1516e::ObjectInstanceHandle theObject,
                                                   rti1516e::AttributeHandleValueMap const& theAttributeValues,
                                                   rti1516e::VariableLengthData const& theUserSuppliedTag,
                                                   rti1516e::OrderType sentOrder, rti1516e::TransportationType theType,
                                                   jbyteArray theTime, jint receivedOrder,
                                                   rti1516e::SupplementalReflectInfo theReflectInfo) {
    jobjectArray names = nullptr;
    jobjectArray values = nullptr;
    // The map size is handed over as a jint; a map of 3 entries asks for arrays for 3 entries. A
    // false result ends the callback with nothing delivered.
    if (!getStringArrays(env, static_cast<jint>(theAttributeValues.size()), names, values)) return;
    rti1516e::ObjectClassHandle objectClass;
    // getAttributeName needs the class as well as the attribute handle, so the class is found once
    // here instead of once per attribute. If this lookup fails, callbackLookup reports it under
    // kReflectClassLookup and the callback is dropped.
    if (!callbackLookup<EvolvedRti>(kReflectClassLookup, [&] { objectClass = rtiAmbassador->getKnownObjectClassHandle(theObject); })) {
        return;
    }
    // Captures objectClass by reference, so every attribute is named within the class found above.
    // Returns false when the RTI lookup fails, with the failure reported under
    // kReflectAttributeLookup.
    auto attributeName = [&](const rti1516e::AttributeHandle& attribute, std::wstring& name) {
        return callbackLookup<EvolvedRti>(kReflectAttributeLookup, [&] { name = rtiAmbassador->getAttributeName(objectClass, attribute); });
    };
    // nameStrings goes to the shared filler together with the lookup. A false result, from a
    // failed name lookup or a failed fill, ends the callback before Java is called.
    if (!fillNamesAndValues<std::wstring>(env, theAttributeValues, names, values, nameStrings, attributeName)) return;
    // The tag, producing federate and instance handle are created only after every name resolved,
    // so a dropped callback never makes them.
    jbyteArray tag = getByteArray(env, theUserSuppliedTag);
    jbyteArray federate = producer(env, theReflectInfo.hasProducingFederate, theReflectInfo.producingFederate);
    jbyteArray instance = encode(env, theObject);
    // Order and transportation types reach Java as the integer values of the RTI enumerations. The
    // received order is already a jint, and it is -1 when the callback carried no time.
    methods.reflectAttributeValues.call(env, callbackTarget, instance, names, values, tag, static_cast<jint>(sentOrder),
                                        static_cast<jint>(theType), theTime, receivedOrder, federate);
}

void MyFederateAmbassador::receiveInteraction(
    rti1516e::InteractionClassHandle theInteraction, rti1516e::ParameterHandleValueMap const& theParameterValues,
    rti1516e::VariableLengthData const& theUserSuppliedTag, rti1516e::OrderType sentOrder,
    rti1516e::TransportationType theType, rti1516e::SupplementalReceiveInfo theReceiveInfo) KELVORAN_CALLBACK_THROWS {
    deliverCallback<EvolvedRti>([&](JNIEnv* env) {
        // Like the reflection without a time: Java receives a null time and -1 as the received
        // order.
        receiveInteraction0(env, theInteraction, theParameterValues, theUserSuppliedTag, sentOrder, theType, nullptr,
                            kNoReceivedOrder, theReceiveInfo);
    });
}

void MyFederateAmbassador::receiveInteraction(
    rti1516e::InteractionClassHandle theInteraction, rti1516e::ParameterHandleValueMap const& theParameterValues,
    rti1516e::VariableLengthData const& theUserSuppliedTag, rti1516e::OrderType sentOrder,
    rti1516e::TransportationType theType, rti1516e::LogicalTime const& theTime, rti1516e::OrderType receivedOrder,
    rti1516e::SupplementalReceiveInfo theReceiveInfo) KELVORAN_CALLBACK_THROWS {
    deliverCallback<EvolvedRti>([&](JNIEnv* env) {
        // As with timed reflections, the time becomes Java bytes first and then the shared body
        // runs.
        jbyteArray time = getLogicalTime(env, theTime);
        receiveInteraction0(env, theInteraction, theParameterValues, theUserSuppliedTag, sentOrder, theType, time,
                            receivedOrder, theReceiveInfo);
    });
}

void MyFederateAmbassador::receiveInteraction(
    rti1516e::InteractionClassHandle theInteraction, rti1516e::ParameterHandleValueMap const& theParameterValues,
    rti1516e::VariableLengthData const& theUserSuppliedTag, rti1516e::OrderType sentOrder,
    rti1516e::TransportationType theType, rti1516e::LogicalTime const& theTime, rti1516e::OrderType receivedOrder,
    rti1516e::MessageRetractionHandle, rti1516e::SupplementalReceiveInfo theReceiveInfo) KELVORAN_CALLBACK_THROWS {
    // Drops the retraction handle; the forwarded call does its own delivery.
    receiveInteraction(theInteraction, theParameterValues, theUserSuppliedTag, sentOrder, theType, theTime,
                       receivedOrder, theReceiveInfo);
}

// Shared body of the interaction overloads. Unlike reflections it needs no class lookup: the
// interaction class arrives with the callback, and each parameter is named directly within it.
void MyFederateAmbassador::receiveInteraction0(JNIEnv* env, rti1516e::InteractionClassHandle theInteraction,
                                               rti1516e::ParameterHandleValueMap const& theParameterValues,
                                               rti1516e::VariableLengthData const& theUserSuppliedTag,
                                               rti1516e::OrderType sentOrder, rti1516e::TransportationType theType,
                                               jbyteArray theTime, jint receivedOrder,
                                               rti1516e::SupplementalReceiveInfo theReceiveInfo) {
    jobjectArray names = nullptr;
    jobjectArray values = nullptr;
    if (!getStringArrays(env, static_cast<jint>(theParameterValues.size()), names, values)) return;
    // A failed parameter-name lookup is reported under kReceiveParameterLookup. It also makes
    // fillNamesAndValues return false, which drops the whole interaction.
    auto parameterName = [&](const rti1516e::ParameterHandle& parameter, std::wstring& name) {
        return callbackLookup<EvolvedRti>(kReceiveParameterLookup,
                      [&] { name = rtiAmbassador->getParameterName(theInteraction, parameter); });
    };
    if (!fillNamesAndValues<std::wstring>(env, theParameterValues, names, values, nameStrings, parameterName)) return;
    jbyteArray tag = getByteArray(env, theUserSuppliedTag);
    // The producer is encoded only when the receive info marks one as present.
    jbyteArray federate = producer(env, theReceiveInfo.hasProducingFederate, theReceiveInfo.producingFederate);
    jbyteArray interaction = encode(env, theInteraction);
    methods.receiveInteraction.call(env, callbackTarget, interaction, names, values, tag, static_cast<jint>(sentOrder),
                                    static_cast<jint>(theType), theTime, receivedOrder, federate);
}

void MyFederateAmbassador::removeObjectInstance(
    rti1516e::ObjectInstanceHandle theObject, rti1516e::VariableLengthData const& theUserSuppliedTag,
    rti1516e::OrderType sentOrder, rti1516e::SupplementalRemoveInfo theRemoveInfo) KELVORAN_CALLBACK_THROWS {
    deliverCallback<EvolvedRti>([&](JNIEnv* env) {
        // No time: Java receives a null time and -1 as the received order, as with reflections.
        removeObjectInstance0(env, theObject, theUserSuppliedTag, sentOrder, nullptr, kNoReceivedOrder, theRemoveInfo);
    });
}

void MyFederateAmbassador::removeObjectInstance(
    rti1516e::ObjectInstanceHandle theObject, rti1516e::VariableLengthData const& theUserSuppliedTag,
    rti1516e::OrderType sentOrder, rti1516e::LogicalTime const& theTime, rti1516e::OrderType receivedOrder,
    rti1516e::SupplementalRemoveInfo theRemoveInfo) KELVORAN_CALLBACK_THROWS {
    deliverCallback<EvolvedRti>([&](JNIEnv* env) {
        // The time is converted inside the delivery before the shared body builds the other
        // arguments.
        jbyteArray time = getLogicalTime(env, theTime);
        removeObjectInstance0(env, theObject, theUserSuppliedTag, sentOrder, time, receivedOrder, theRemoveInfo);
    });
}

void MyFederateAmbassador::removeObjectInstance(
    rti1516e::ObjectInstanceHandle theObject, rti1516e::VariableLengthData const& theUserSuppliedTag,
    rti1516e::OrderType sentOrder, rti1516e::LogicalTime const& theTime, rti1516e::OrderType receivedOrder,
    rti1516e::MessageRetractionHandle, rti1516e::SupplementalRemoveInfo theRemoveInfo) KELVORAN_CALLBACK_THROWS {
    // Drops the retraction handle and forwards to the timed overload, which does its own delivery.
    removeObjectInstance(theObject, theUserSuppliedTag, sentOrder, theTime, receivedOrder, theRemoveInfo);
}

// Needs no RTI lookups, because a removal carries no attribute values. Only the tag, the producing
// federate and the instance are built before the Java call.
void MyFederateAmbassador::removeObjectInstance0(JNIEnv* env, rti1516e::ObjectInstanceHandle theObject,
                                                 rti1516e::VariableLengthData const& theUserSuppliedTag,
                                                 rti1516e::OrderType sentOrder, jbyteArray theTime, jint receivedOrder,
                                                 rti1516e::SupplementalRemoveInfo theRemoveInfo) {
    jbyteArray tag = getByteArray(env, theUserSuppliedTag);
    jbyteArray federate = producer(env, theRemoveInfo.hasProducingFederate, theRemoveInfo.producingFederate);
    jbyteArray instance = encode(env, theObject);
    methods.removeObjectInstance.call(env, callbackTarget, instance, tag, static_cast<jint>(sentOrder), theTime,
                                      receivedOrder, federate);
}

void MyFederateAmbassador::attributesInScope(rti1516e::ObjectInstanceHandle,
                                             rti1516e::AttributeHandleSet const&) KELVORAN_CALLBACK_THROWS {
    // Scope changes are not passed to Java. The arguments are unnamed and go unused, and only the
    // callback's name reaches ni.
    ni("attributesInScope");
}

void MyFederateAmbassador::attributesOutOfScope(rti1516e::ObjectInstanceHandle,
                                                rti1516e::AttributeHandleSet const&) KELVORAN_CALLBACK_THROWS {
    ni("attributesOutOfScope");
}

void MyFederateAmbassador::provideAttributeValueUpdate(
    rti1516e::ObjectInstanceHandle theObject, rti1516e::AttributeHandleSet const& theAttributes,
    rti1516e::VariableLengthData const& theUserSuppliedTag) KELVORAN_CALLBACK_THROWS {
    // Not wrapped in deliverCallback here. The Java method and the raw RTI arguments go straight
    // to the shared attributeSetCallback.
    attributeSetCallback(methods.provideAttributeValueUpdate, theObject, theAttributes, theUserSuppliedTag);
}

void MyFederateAmbassador::turnUpdatesOnForObjectInstance(
    rti1516e::ObjectInstanceHandle, rti1516e::AttributeHandleSet const&) KELVORAN_CALLBACK_THROWS {
    ni("turnUpdatesOnForObjectInstance");
}

void MyFederateAmbassador::turnUpdatesOnForObjectInstance(rti1516e::ObjectInstanceHandle,
                                                          rti1516e::AttributeHandleSet const&,
                                                          std::wstring const&) KELVORAN_CALLBACK_THROWS {
    // The overload with the extra string argument is handled exactly like the one without it: only
    // the same callback name is passed to ni.
    ni("turnUpdatesOnForObjectInstance");
}

void MyFederateAmbassador::turnUpdatesOffForObjectInstance(
    rti1516e::ObjectInstanceHandle, rti1516e::AttributeHandleSet const&) KELVORAN_CALLBACK_THROWS {
    ni("turnUpdatesOffForObjectInstance");
}

void MyFederateAmbassador::confirmAttributeTransportationTypeChange(
    rti1516e::ObjectInstanceHandle, rti1516e::AttributeHandleSet,
    rti1516e::TransportationType) KELVORAN_CALLBACK_THROWS {
    // The set arrives by value and, like the type, goes unused; the transportation-type callbacks
    // below likewise pass only their own names to ni.
    ni("confirmAttributeTransportationTypeChange");
}

void MyFederateAmbassador::reportAttributeTransportationType(rti1516e::ObjectInstanceHandle, rti1516e::AttributeHandle,
                                                             rti1516e::TransportationType) KELVORAN_CALLBACK_THROWS {
    ni("reportAttributeTransportationType");
}

void MyFederateAmbassador::confirmInteractionTransportationTypeChange(
    rti1516e::InteractionClassHandle, rti1516e::TransportationType) KELVORAN_CALLBACK_THROWS {
    ni("confirmInteractionTransportationTypeChange");
}

void MyFederateAmbassador::reportInteractionTransportationType(rti1516e::FederateHandle,
                                                               rti1516e::InteractionClassHandle,
                                                               rti1516e::TransportationType) KELVORAN_CALLBACK_THROWS {
    ni("reportInteractionTransportationType");
}
