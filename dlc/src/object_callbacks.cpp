// The federate ambassador's object callbacks: name reservation, discovery,
// reflections, interactions, removals, update requests, and the object
// callbacks Java does not receive. Attribute and parameter handles reach Java as their
// names, looked up through the RTI; a failed lookup drops the callback with
// the callback diagnostic line.
#include "FederateAmbassador.h"

#include "conversions.h"
#include "diagnostic_lines.h"
#include "generation.h"
#include "handle_codec.h"
#include "kelvoran/callback_frame.h"

namespace {

// The received order handed to Java by the overloads without a time.
constexpr jint kNoReceivedOrder = -1;

}  // namespace

// Object instance name reservation.

void MyFederateAmbassador::objectInstanceNameReservationSucceeded(std::wstring const& theObjectInstanceName)
    KELVORAN_CALLBACK_THROWS {
    // deliverCallback receives this line number and a lambda that takes the JNIEnv. The reserved
    // name is converted with toString and passed to Java as a new string.
    deliverCallback<DlcRti>(__LINE__, [&](JNIEnv* env) {
        methods.objectInstanceNameReservationSucceeded.call(env, callbackTarget,
                                                            newJavaString(toString(theObjectInstanceName)));
    });
}

// The failure counterpart of the method above, with its own line number and its own Java method.
void MyFederateAmbassador::objectInstanceNameReservationFailed(std::wstring const& theObjectInstanceName)
    KELVORAN_CALLBACK_THROWS {
    deliverCallback<DlcRti>(__LINE__, [&](JNIEnv* env) {
        methods.objectInstanceNameReservationFailed.call(env, callbackTarget,
                                                         newJavaString(toString(theObjectInstanceName)));
    });
}

// Asks the RTI for the class the federate knows the instance as and writes it to objectClass. The
// result is callbackLookup's: on false, `line` identifies the lookup, and objectClass keeps the
// value the caller gave it.
bool MyFederateAmbassador::classOf(int line, rti1516::ObjectInstanceHandle const& theObject,
                                   rti1516::ObjectClassHandle& objectClass) {
    return callbackLookup<DlcRti>(line, [&] { objectClass = rtiAmbassador->getKnownObjectClassHandle(theObject); });
}

// The same pattern for one attribute name, looked up in objectClass; name is written only if the
// RTI returns one.
bool MyFederateAmbassador::attributeName(int line, rti1516::ObjectClassHandle const& objectClass,
                                         rti1516::AttributeHandle const& attribute, std::wstring& name) {
    return callbackLookup<DlcRti>(line, [&] { name = rtiAmbassador->getAttributeName(objectClass, attribute); });
}

void MyFederateAmbassador::discoverObjectInstance(rti1516::ObjectInstanceHandle theObject,
                                                  rti1516::ObjectClassHandle theObjectClass,
                                                  std::wstring const& theObjectInstanceName) KELVORAN_CALLBACK_THROWS {
    // The name string is made first and the two handles after, but Java receives them in the order
    // instance, class, name. An invalid handle reaches Java as null.
    deliverCallback<DlcRti>(__LINE__, [&](JNIEnv* env) {
        jstring name = newJavaString(toString(theObjectInstanceName));
        jbyteArray objectClass = encode(env, theObjectClass);
        jbyteArray instance = encode(env, theObject);
        methods.discoverObjectInstance.call(env, callbackTarget, instance, objectClass, name);
    });
}

// Reflections: every overload reaches reflectAttributeValues0; regions and
// retraction handles are dropped.

void MyFederateAmbassador::reflectAttributeValues(rti1516::ObjectInstanceHandle theObject,
                                                  rti1516::AttributeHandleValueMap const& theAttributeValues,
                                                  rti1516::VariableLengthData const& theUserSuppliedTag,
                                                  rti1516::OrderType sentOrder,
                                                  rti1516::TransportationType theType) KELVORAN_CALLBACK_THROWS {
    // Without a time, Java gets a null time and kNoReceivedOrder as the received order.
    deliverCallback<DlcRti>(__LINE__, [&](JNIEnv* env) {
        reflectAttributeValues0(env, theObject, theAttributeValues, theUserSuppliedTag, sentOrder, theType, nullptr,
                                kNoReceivedOrder);
    });
}

// The region set is ignored and the call goes to the overload above. That overload's own
// deliverCallback wraps the delivery, so the line number given is that overload's, not this one's.
void MyFederateAmbassador::reflectAttributeValues(
    rti1516::ObjectInstanceHandle theObject, rti1516::AttributeHandleValueMap const& theAttributeValues,
    rti1516::VariableLengthData const& theUserSuppliedTag, rti1516::OrderType sentOrder,
    rti1516::TransportationType theType, rti1516::RegionHandleSet const&) KELVORAN_CALLBACK_THROWS {
    reflectAttributeValues(theObject, theAttributeValues, theUserSuppliedTag, sentOrder, theType);
}

void MyFederateAmbassador::reflectAttributeValues(
    rti1516::ObjectInstanceHandle theObject, rti1516::AttributeHandleValueMap const& theAttributeValues,
    rti1516::VariableLengthData const& theUserSuppliedTag, rti1516::OrderType sentOrder,
    rti1516::TransportationType theType, rti1516::LogicalTime const& theTime,
    rti1516::OrderType receivedOrder) KELVORAN_CALLBACK_THROWS {
    // The time is turned into Java bytes before reflectAttributeValues0 runs, so it is made even
    // when a failed lookup later drops the callback.
    deliverCallback<DlcRti>(__LINE__, [&](JNIEnv* env) {
        jbyteArray time = getLogicalTime(env, theTime);
        // In this overload Java gets the RTI's receivedOrder cast to jint instead of -1.
        reflectAttributeValues0(env, theObject, theAttributeValues, theUserSuppliedTag, sentOrder, theType, time,
                                static_cast<jint>(receivedOrder));
    });
}

// The regions are dropped; the timed overload without regions does the delivering.
void MyFederateAmbassador::reflectAttributeValues(
    rti1516::ObjectInstanceHandle theObject, rti1516::AttributeHandleValueMap const& theAttributeValues,
    rti1516::VariableLengthData const& theUserSuppliedTag, rti1516::OrderType sentOrder,
    rti1516::TransportationType theType, rti1516::LogicalTime const& theTime, rti1516::OrderType receivedOrder,
    rti1516::RegionHandleSet const&) KELVORAN_CALLBACK_THROWS {
    reflectAttributeValues(theObject, theAttributeValues, theUserSuppliedTag, sentOrder, theType, theTime,
                           receivedOrder);
}

// The retraction handle is dropped, and the call joins the timed overload, as the region variants
// do.
void MyFederateAmbassador::reflectAttributeValues(
    rti1516::ObjectInstanceHandle theObject, rti1516::AttributeHandleValueMap const& theAttributeValues,
    rti1516::VariableLengthData const& theUserSuppliedTag, rti1516::OrderType sentOrder,
    rti1516::TransportationType theType, rti1516::LogicalTime const& theTime, rti1516::OrderType receivedOrder,
    rti1516::MessageRetractionHandle) KELVORAN_CALLBACK_THROWS {
    reflectAttributeValues(theObject, theAttributeValues, theUserSuppliedTag, sentOrder, theType, theTime,
                           receivedOrder);
}

// Both the retraction handle and the regions are dropped before forwarding.
void MyFederateAmbassador::reflectAttributeValues(
    rti1516::ObjectInstanceHandle theObject, rti1516::AttributeHandleValueMap const& theAttributeValues,
    rti1516::VariableLengthData const& theUserSuppliedTag, rti1516::OrderType sentOrder,
    rti1516::TransportationType theType, rti1516::LogicalTime const& theTime, rti1516::OrderType receivedOrder,
    rti1516::MessageRetractionHandle, rti1516::RegionHandleSet const&) KELVORAN_CALLBACK_THROWS {
    reflectAttributeValues(theObject, theAttributeValues, theUserSuppliedTag, sentOrder, theType, theTime,
                           receivedOrder);
}

// Builds two Java string arrays sized to the map, resolves the instance's class, then fills in
// each attribute's name and value. Any failed step returns, and Java is not called. The tag and
// instance bytes are made only after every name has resolved.
void MyFederateAmbassador::reflectAttributeValues0(JNIEnv* env, rti1516::ObjectInstanceHandle const& theObject,
                                                   rti1516::AttributeHandleValueMap const& theAttributeValues,
                                                   rti1516::VariableLengthData const& theUserSuppliedTag,
                                                   rti1516::OrderType sentOrder, rti1516::TransportationType theType,
                                                   jbyteArray theTime, jint receivedOrder) {
    jobjectArray names = nullptr;
    jobjectArray values = nullptr;
    // The arrays come first and are sized from theAttributeValues.size(); for example, three
    // reflected attributes give two arrays of length three. A false result drops the callback.
    if (!getStringArrays(env, static_cast<int>(theAttributeValues.size()), names, values)) return;
    rti1516::ObjectClassHandle objectClass;
    // There is one class lookup for the whole callback, under kReflectClassLookup; every attribute
    // name is then looked up against this class.
    if (!classOf(kReflectClassLookup, theObject, objectClass)) return;
    // nameOf binds the class and kReflectAttributeLookup, so fillNamesAndValues can look names up
    // without knowing either.
    auto nameOf = [&](const rti1516::AttributeHandle& attribute, std::wstring& name) {
        return attributeName(kReflectAttributeLookup, objectClass, attribute, name);
    };
    // A false result from fillNamesAndValues drops the whole callback: Java receives none of the
    // attributes, not even those whose names were found.
    if (!fillNamesAndValues<std::wstring>(env, theAttributeValues, names, values, nameStrings, nameOf)) return;
    // The tag and instance are encoded only here, once every lookup has succeeded.
    jbyteArray tag = getByteArray(env, theUserSuppliedTag);
    jbyteArray instance = encode(env, theObject);
    // sentOrder and theType reach Java as their enumeration values cast to jint.
    methods.reflectAttributeValues.call(env, callbackTarget, instance, names, values, tag, static_cast<jint>(sentOrder),
                                        static_cast<jint>(theType), theTime, receivedOrder);
}

// Interactions: every overload reaches receiveInteraction0.

void MyFederateAmbassador::receiveInteraction(rti1516::InteractionClassHandle theInteraction,
                                              rti1516::ParameterHandleValueMap const& theParameterValues,
                                              rti1516::VariableLengthData const& theUserSuppliedTag,
                                              rti1516::OrderType sentOrder,
                                              rti1516::TransportationType theType) KELVORAN_CALLBACK_THROWS {
    // As for reflections, the untimed form passes a null time and kNoReceivedOrder.
    deliverCallback<DlcRti>(__LINE__, [&](JNIEnv* env) {
        receiveInteraction0(env, theInteraction, theParameterValues, theUserSuppliedTag, sentOrder, theType, nullptr,
                            kNoReceivedOrder);
    });
}

// The regions are ignored; the untimed overload delivers, so the line number given is its own.
void MyFederateAmbassador::receiveInteraction(
    rti1516::InteractionClassHandle theInteraction, rti1516::ParameterHandleValueMap const& theParameterValues,
    rti1516::VariableLengthData const& theUserSuppliedTag, rti1516::OrderType sentOrder,
    rti1516::TransportationType theType, rti1516::RegionHandleSet const&) KELVORAN_CALLBACK_THROWS {
    receiveInteraction(theInteraction, theParameterValues, theUserSuppliedTag, sentOrder, theType);
}

void MyFederateAmbassador::receiveInteraction(
    rti1516::InteractionClassHandle theInteraction, rti1516::ParameterHandleValueMap const& theParameterValues,
    rti1516::VariableLengthData const& theUserSuppliedTag, rti1516::OrderType sentOrder,
    rti1516::TransportationType theType, rti1516::LogicalTime const& theTime,
    rti1516::OrderType receivedOrder) KELVORAN_CALLBACK_THROWS {
    // In the timed form, the time bytes are made here, before any parameter lookup.
    deliverCallback<DlcRti>(__LINE__, [&](JNIEnv* env) {
        jbyteArray time = getLogicalTime(env, theTime);
        receiveInteraction0(env, theInteraction, theParameterValues, theUserSuppliedTag, sentOrder, theType, time,
                            static_cast<jint>(receivedOrder));
    });
}

void MyFederateAmbassador::receiveInteraction(
    rti1516::InteractionClassHandle theInteraction, rti1516::ParameterHandleValueMap const& theParameterValues,
    rti1516::VariableLengthData const& theUserSuppliedTag, rti1516::OrderType sentOrder,
    rti1516::TransportationType theType, rti1516::LogicalTime const& theTime, rti1516::OrderType receivedOrder,
    rti1516::RegionHandleSet const&) KELVORAN_CALLBACK_THROWS {
    receiveInteraction(theInteraction, theParameterValues, theUserSuppliedTag, sentOrder, theType, theTime,
                       receivedOrder);
}

void MyFederateAmbassador::receiveInteraction(
    rti1516::InteractionClassHandle theInteraction, rti1516::ParameterHandleValueMap const& theParameterValues,
    rti1516::VariableLengthData const& theUserSuppliedTag, rti1516::OrderType sentOrder,
    rti1516::TransportationType theType, rti1516::LogicalTime const& theTime, rti1516::OrderType receivedOrder,
    rti1516::MessageRetractionHandle) KELVORAN_CALLBACK_THROWS {
    receiveInteraction(theInteraction, theParameterValues, theUserSuppliedTag, sentOrder, theType, theTime,
                       receivedOrder);
}

void MyFederateAmbassador::receiveInteraction(
    rti1516::InteractionClassHandle theInteraction, rti1516::ParameterHandleValueMap const& theParameterValues,
    rti1516::VariableLengthData const& theUserSuppliedTag, rti1516::OrderType sentOrder,
    rti1516::TransportationType theType, rti1516::LogicalTime const& theTime, rti1516::OrderType receivedOrder,
    rti1516::MessageRetractionHandle, rti1516::RegionHandleSet const&) KELVORAN_CALLBACK_THROWS {
    receiveInteraction(theInteraction, theParameterValues, theUserSuppliedTag, sentOrder, theType, theTime,
                       receivedOrder);
}

// The same flow as reflectAttributeValues0 but with no class lookup: the interaction class handle
// is already given, so parameter names are looked up directly against theInteraction.
void MyFederateAmbassador::receiveInteraction0(JNIEnv* env, rti1516::InteractionClassHandle const& theInteraction,
                                               rti1516::ParameterHandleValueMap const& theParameterValues,
                                               rti1516::VariableLengthData const& theUserSuppliedTag,
                                               rti1516::OrderType sentOrder, rti1516::TransportationType theType,
                                               jbyteArray theTime, jint receivedOrder) {
    jobjectArray names = nullptr;
    jobjectArray values = nullptr;
    // Two arrays of the parameter map's size are made; a false result drops the callback before
    // any name lookup.
    if (!getStringArrays(env, static_cast<int>(theParameterValues.size()), names, values)) return;
    // Each parameter name is looked up against theInteraction through callbackLookup, and a
    // failure is identified by kReceiveParameterLookup.
    auto nameOf = [&](const rti1516::ParameterHandle& parameter, std::wstring& name) {
        return callbackLookup<DlcRti>(kReceiveParameterLookup,
                                      [&] { name = rtiAmbassador->getParameterName(theInteraction, parameter); });
    };
    if (!fillNamesAndValues<std::wstring>(env, theParameterValues, names, values, nameStrings, nameOf)) return;
    jbyteArray tag = getByteArray(env, theUserSuppliedTag);
    // The interaction class is encoded after the names, so a dropped callback encodes nothing.
    jbyteArray interaction = encode(env, theInteraction);
    methods.receiveInteraction.call(env, callbackTarget, interaction, names, values, tag, static_cast<jint>(sentOrder),
                                    static_cast<jint>(theType), theTime, receivedOrder);
}

// Removals: every overload reaches removeObjectInstance0.

void MyFederateAmbassador::removeObjectInstance(rti1516::ObjectInstanceHandle theObject,
                                                rti1516::VariableLengthData const& theUserSuppliedTag,
                                                rti1516::OrderType sentOrder) KELVORAN_CALLBACK_THROWS {
    // The untimed removal passes a null time and kNoReceivedOrder.
    deliverCallback<DlcRti>(__LINE__, [&](JNIEnv* env) {
        removeObjectInstance0(env, theObject, theUserSuppliedTag, sentOrder, nullptr, kNoReceivedOrder);
    });
}

void MyFederateAmbassador::removeObjectInstance(rti1516::ObjectInstanceHandle theObject,
                                                rti1516::VariableLengthData const& theUserSuppliedTag,
                                                rti1516::OrderType sentOrder, rti1516::LogicalTime const& theTime,
                                                rti1516::OrderType receivedOrder) KELVORAN_CALLBACK_THROWS {
    // The time bytes are made before removeObjectInstance0, which passes them on to Java as they
    // are.
    deliverCallback<DlcRti>(__LINE__, [&](JNIEnv* env) {
        jbyteArray time = getLogicalTime(env, theTime);
        removeObjectInstance0(env, theObject, theUserSuppliedTag, sentOrder, time, static_cast<jint>(receivedOrder));
    });
}

// The retraction handle is dropped; the timed overload delivers.
void MyFederateAmbassador::removeObjectInstance(rti1516::ObjectInstanceHandle theObject,
                                                rti1516::VariableLengthData const& theUserSuppliedTag,
                                                rti1516::OrderType sentOrder, rti1516::LogicalTime const& theTime,
                                                rti1516::OrderType receivedOrder,
                                                rti1516::MessageRetractionHandle) KELVORAN_CALLBACK_THROWS {
    removeObjectInstance(theObject, theUserSuppliedTag, sentOrder, theTime, receivedOrder);
}

// Removal needs no name lookup, so there is no early return here: the tag and instance are
// encoded, then Java is called.
void MyFederateAmbassador::removeObjectInstance0(JNIEnv* env, rti1516::ObjectInstanceHandle const& theObject,
                                                 rti1516::VariableLengthData const& theUserSuppliedTag,
                                                 rti1516::OrderType sentOrder, jbyteArray theTime,
                                                 jint receivedOrder) {
    jbyteArray tag = getByteArray(env, theUserSuppliedTag);
    jbyteArray instance = encode(env, theObject);
    methods.removeObjectInstance.call(env, callbackTarget, instance, tag, static_cast<jint>(sentOrder), theTime,
                                      receivedOrder);
}

void MyFederateAmbassador::provideAttributeValueUpdate(
    rti1516::ObjectInstanceHandle theObject, rti1516::AttributeHandleSet const& theAttributes,
    rti1516::VariableLengthData const& theUserSuppliedTag) KELVORAN_CALLBACK_THROWS {
    // attributeSetCallback receives this line, the pair of lookup line numbers for the class and
    // for each attribute name, the Java method, and the RTI's arguments.
    attributeSetCallback(__LINE__, {kProvideClassLookup, kProvideAttributeLookup}, methods.provideAttributeValueUpdate,
                         theObject, theAttributes, theUserSuppliedTag);
}

// This callback and the three below read none of their arguments; each hands ni only its own name.
void MyFederateAmbassador::attributesInScope(rti1516::ObjectInstanceHandle,
                                             rti1516::AttributeHandleSet const&) KELVORAN_CALLBACK_THROWS {
    ni("attributesInScope");
}

void MyFederateAmbassador::attributesOutOfScope(rti1516::ObjectInstanceHandle,
                                                rti1516::AttributeHandleSet const&) KELVORAN_CALLBACK_THROWS {
    ni("attributesOutOfScope");
}

void MyFederateAmbassador::turnUpdatesOnForObjectInstance(rti1516::ObjectInstanceHandle,
                                                          rti1516::AttributeHandleSet const&)
    KELVORAN_CALLBACK_THROWS {
    ni("turnUpdatesOnForObjectInstance");
}

void MyFederateAmbassador::turnUpdatesOffForObjectInstance(rti1516::ObjectInstanceHandle,
                                                           rti1516::AttributeHandleSet const&)
    KELVORAN_CALLBACK_THROWS {
    ni("turnUpdatesOffForObjectInstance");
}
