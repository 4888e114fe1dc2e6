// MyFederateAmbassador: the RTI's callbacks turned into calls of the Java
// callback object's methods. Forty callbacks are forwarded to thirty Java
// methods; the twenty that Java does not receive land in the empty hook ni.
#pragma once

#include <set>
#include <string>

#include <jni.h>

#include "conversions.h"
#include "diagnostic_lines.h"
#include "generation.h"
#include "handle_codec.h"
#include "kelvoran/callback_frame.h"
#include "kelvoran/java_method.h"
#include "kelvoran/name_strings.h"

#include <RTI/RTI1516.h>

// The exception specification of every callback of the RTI's federate
// ambassador. Before C++17 the RTI's headers declare throw (FederateInternalError)
// on each callback, and an override with a looser one does not compile; from
// C++17 they declare none. Same switch as theirs.
#if __cplusplus < 201703L
#define KELVORAN_CALLBACK_THROWS throw(rti1516e::FederateInternalError)
#else
#define KELVORAN_CALLBACK_THROWS
#endif

// Each forwarded callback converts its RTI arguments into Java values and calls the matching bound
// method on callbackTarget inside deliverCallback. Overloads that the RTI tells apart by time,
// received order or retraction handle share one Java method. The shared bodies take the time
// already as bytes, with -1 as the received order for the untimed forms. Handles cross as bytes
// made by encode, and attribute handles become names looked up through rtiAmbassador.
class MyFederateAmbassador : public rti1516e::FederateAmbassador {
public:
    // Whether `target` (not null) has all thirty callback methods; when one is
    // missing the VM's NoSuchMethodError is pending and nothing must be built.
    static bool canBind(JNIEnv* env, jobject target);

    // Binds the thirty Java methods of `target`, which canBind has accepted,
    // and keeps a global reference to it for as long as this object lives.
    MyFederateAmbassador(JNIEnv* env, jobject target, rti1516e::RTIambassador* rtiAmbassador);
    // Destruction ends callbackTarget's hold on the Java object. The rtiAmbassador pointer is left
    // as it is.
    ~MyFederateAmbassador() override;

    // Neither copyable nor assignable, so each instance keeps sole hold of its one Java target
    // reference and its bound methods.
    MyFederateAmbassador(const MyFederateAmbassador&) = delete;
    MyFederateAmbassador& operator=(const MyFederateAmbassador&) = delete;

    // Where the callbacks that Java does not receive land.
    void ni(const char* name) noexcept;

    // Java receives the fault text as a string.
    void connectionLost(std::wstring const& faultDescription) KELVORAN_CALLBACK_THROWS override;
    // Ignored, and Java is not told.
    void reportFederationExecutions(rti1516e::FederationExecutionInformationVector const&
                                        theFederationExecutionInformationList) KELVORAN_CALLBACK_THROWS override;
    // The label goes to Java as a string, as in the other synchronization-point callbacks.
    void synchronizationPointRegistrationSucceeded(std::wstring const& label) KELVORAN_CALLBACK_THROWS override;
    // The reason reaches Java as a jint.
    void synchronizationPointRegistrationFailed(std::wstring const& label,
                                                rti1516e::SynchronizationPointFailureReason reason)
        KELVORAN_CALLBACK_THROWS override;
    // Java receives the label and the tag as bytes.
    void announceSynchronizationPoint(std::wstring const& label, rti1516e::VariableLengthData const& theUserSuppliedTag)
        KELVORAN_CALLBACK_THROWS override;
    // The failed set is not forwarded. This overload hands the label to the one-argument body.
    void federationSynchronized(std::wstring const& label, rti1516e::FederateHandleSet const& failedToSyncSet)
        KELVORAN_CALLBACK_THROWS override;
    // Both initiateFederateSave overloads reach the one Java method, and this untimed form passes
    // a null time.
    void initiateFederateSave(std::wstring const& label) KELVORAN_CALLBACK_THROWS override;
    void initiateFederateSave(std::wstring const& label,
                              rti1516e::LogicalTime const& theTime) KELVORAN_CALLBACK_THROWS override;
    // The save and restore outcomes without data map onto Java methods that take no arguments.
    void federationSaved() KELVORAN_CALLBACK_THROWS override;
    void federationNotSaved(rti1516e::SaveFailureReason theSaveFailureReason) KELVORAN_CALLBACK_THROWS override;
    // Ignored, and Java is not told.
    void federationSaveStatusResponse(rti1516e::FederateHandleSaveStatusPairVector const& theFederateStatusVector)
        KELVORAN_CALLBACK_THROWS override;
    void requestFederationRestoreSucceeded(std::wstring const& label) KELVORAN_CALLBACK_THROWS override;
    void requestFederationRestoreFailed(std::wstring const& label) KELVORAN_CALLBACK_THROWS override;
    void federationRestoreBegun() KELVORAN_CALLBACK_THROWS override;
    // Java's argument order is label, handle bytes, name, which reverses the RTI's name and
    // handle.
    void initiateFederateRestore(std::wstring const& label, std::wstring const& federateName,
                                 rti1516e::FederateHandle handle) KELVORAN_CALLBACK_THROWS override;
    void federationRestored() KELVORAN_CALLBACK_THROWS override;
    void federationNotRestored(rti1516e::RestoreFailureReason theRestoreFailureReason)
        KELVORAN_CALLBACK_THROWS override;
    // Ignored, like the save status response.
    void federationRestoreStatusResponse(rti1516e::FederateRestoreStatusVector const& theFederateRestoreStatusVector)
        KELVORAN_CALLBACK_THROWS override;
    // This callback and the three after it carry class handles that are dropped in ni.
    void startRegistrationForObjectClass(rti1516e::ObjectClassHandle theClass) KELVORAN_CALLBACK_THROWS override;
    void stopRegistrationForObjectClass(rti1516e::ObjectClassHandle theClass) KELVORAN_CALLBACK_THROWS override;
    void turnInteractionsOn(rti1516e::InteractionClassHandle theHandle) KELVORAN_CALLBACK_THROWS override;
    void turnInteractionsOff(rti1516e::InteractionClassHandle theHandle) KELVORAN_CALLBACK_THROWS override;
    // The two single-name reservation callbacks have Java methods that take one string.
    void objectInstanceNameReservationSucceeded(std::wstring const& theObjectInstanceName)
        KELVORAN_CALLBACK_THROWS override;
    void objectInstanceNameReservationFailed(std::wstring const& theObjectInstanceName)
        KELVORAN_CALLBACK_THROWS override;
    // No Java method is bound for either of the multiple-name reservation forms.
    void multipleObjectInstanceNameReservationSucceeded(std::set<std::wstring> const& theObjectInstanceNames)
        KELVORAN_CALLBACK_THROWS override;
    void multipleObjectInstanceNameReservationFailed(std::set<std::wstring> const& theObjectInstanceNames)
        KELVORAN_CALLBACK_THROWS override;
    // Both discoverObjectInstance overloads are bound to the same four-argument Java method.
    void discoverObjectInstance(rti1516e::ObjectInstanceHandle theObject, rti1516e::ObjectClassHandle theObjectClass,
                                std::wstring const& theObjectInstanceName) KELVORAN_CALLBACK_THROWS override;
    void discoverObjectInstance(rti1516e::ObjectInstanceHandle theObject, rti1516e::ObjectClassHandle theObjectClass,
                                std::wstring const& theObjectInstanceName,
                                rti1516e::FederateHandle producingFederate) KELVORAN_CALLBACK_THROWS override;
    // The three reflect forms share reflectAttributeValues0 and one Java method. This form has no
    // time.
    void reflectAttributeValues(rti1516e::ObjectInstanceHandle theObject,
                                rti1516e::AttributeHandleValueMap const& theAttributeValues,
                                rti1516e::VariableLengthData const& theUserSuppliedTag, rti1516e::OrderType sentOrder,
                                rti1516e::TransportationType theType,
                                rti1516e::SupplementalReflectInfo theReflectInfo) KELVORAN_CALLBACK_THROWS override;
    // The timed form converts the time to bytes and passes its received order as a jint.
    void reflectAttributeValues(rti1516e::ObjectInstanceHandle theObject,
                                rti1516e::AttributeHandleValueMap const& theAttributeValues,
                                rti1516e::VariableLengthData const& theUserSuppliedTag, rti1516e::OrderType sentOrder,
                                rti1516e::TransportationType theType, rti1516e::LogicalTime const& theTime,
                                rti1516e::OrderType receivedOrder,
                                rti1516e::SupplementalReflectInfo theReflectInfo) KELVORAN_CALLBACK_THROWS override;
    // reflectAttributeValues0 has no retraction parameter, so this form's retraction handle goes
    // no further.
    void reflectAttributeValues(rti1516e::ObjectInstanceHandle theObject,
                                rti1516e::AttributeHandleValueMap const& theAttributeValues,
                                rti1516e::VariableLengthData const& theUserSuppliedTag, rti1516e::OrderType sentOrder,
                                rti1516e::TransportationType theType, rti1516e::LogicalTime const& theTime,
                                rti1516e::OrderType receivedOrder, rti1516e::MessageRetractionHandle theHandle,
                                rti1516e::SupplementalReflectInfo theReflectInfo) KELVORAN_CALLBACK_THROWS override;
    // Like reflectAttributeValues, the three forms funnel into receiveInteraction0.
    void receiveInteraction(rti1516e::InteractionClassHandle theInteraction,
                            rti1516e::ParameterHandleValueMap const& theParameterValues,
                            rti1516e::VariableLengthData const& theUserSuppliedTag, rti1516e::OrderType sentOrder,
                            rti1516e::TransportationType theType,
                            rti1516e::SupplementalReceiveInfo theReceiveInfo) KELVORAN_CALLBACK_THROWS override;
    void receiveInteraction(rti1516e::InteractionClassHandle theInteraction,
                            rti1516e::ParameterHandleValueMap const& theParameterValues,
                            rti1516e::VariableLengthData const& theUserSuppliedTag, rti1516e::OrderType sentOrder,
                            rti1516e::TransportationType theType, rti1516e::LogicalTime const& theTime,
                            rti1516e::OrderType receivedOrder,
                            rti1516e::SupplementalReceiveInfo theReceiveInfo) KELVORAN_CALLBACK_THROWS override;
    // The retraction handle is dropped before the shared body.
    void receiveInteraction(rti1516e::InteractionClassHandle theInteraction,
                            rti1516e::ParameterHandleValueMap const& theParameterValues,
                            rti1516e::VariableLengthData const& theUserSuppliedTag, rti1516e::OrderType sentOrder,
                            rti1516e::TransportationType theType, rti1516e::LogicalTime const& theTime,
                            rti1516e::OrderType receivedOrder, rti1516e::MessageRetractionHandle theHandle,
                            rti1516e::SupplementalReceiveInfo theReceiveInfo) KELVORAN_CALLBACK_THROWS override;
    // The three removal forms share removeObjectInstance0, with the untimed one passing -1 as the
    // received order.
    void removeObjectInstance(rti1516e::ObjectInstanceHandle theObject,
                              rti1516e::VariableLengthData const& theUserSuppliedTag, rti1516e::OrderType sentOrder,
                              rti1516e::SupplementalRemoveInfo theRemoveInfo) KELVORAN_CALLBACK_THROWS override;
    void removeObjectInstance(rti1516e::ObjectInstanceHandle theObject,
                              rti1516e::VariableLengthData const& theUserSuppliedTag, rti1516e::OrderType sentOrder,
                              rti1516e::LogicalTime const& theTime, rti1516e::OrderType receivedOrder,
                              rti1516e::SupplementalRemoveInfo theRemoveInfo) KELVORAN_CALLBACK_THROWS override;
    void removeObjectInstance(rti1516e::ObjectInstanceHandle theObject,
                              rti1516e::VariableLengthData const& theUserSuppliedTag, rti1516e::OrderType sentOrder,
                              rti1516e::LogicalTime const& theTime, rti1516e::OrderType receivedOrder,
                              rti1516e::MessageRetractionHandle theHandle,
                              rti1516e::SupplementalRemoveInfo theRemoveInfo) KELVORAN_CALLBACK_THROWS override;
    // No Java method is bound for changes of scope.
    void attributesInScope(rti1516e::ObjectInstanceHandle theObject,
                           rti1516e::AttributeHandleSet const& theAttributes) KELVORAN_CALLBACK_THROWS override;
    void attributesOutOfScope(rti1516e::ObjectInstanceHandle theObject,
                              rti1516e::AttributeHandleSet const& theAttributes) KELVORAN_CALLBACK_THROWS override;
    // An attribute-set callback with a tag: Java receives instance bytes, attribute names and tag
    // bytes.
    void provideAttributeValueUpdate(
        rti1516e::ObjectInstanceHandle theObject, rti1516e::AttributeHandleSet const& theAttributes,
        rti1516e::VariableLengthData const& theUserSuppliedTag) KELVORAN_CALLBACK_THROWS override;
    // No Java method is bound for the turn-updates callbacks or the transportation-type callbacks
    // that follow.
    void turnUpdatesOnForObjectInstance(rti1516e::ObjectInstanceHandle theObject,
                                        rti1516e::AttributeHandleSet const& theAttributes)
        KELVORAN_CALLBACK_THROWS override;
    void turnUpdatesOnForObjectInstance(rti1516e::ObjectInstanceHandle theObject,
                                        rti1516e::AttributeHandleSet const& theAttributes,
                                        std::wstring const& updateRateDesignator) KELVORAN_CALLBACK_THROWS override;
    void turnUpdatesOffForObjectInstance(rti1516e::ObjectInstanceHandle theObject,
                                         rti1516e::AttributeHandleSet const& theAttributes)
        KELVORAN_CALLBACK_THROWS override;
    void confirmAttributeTransportationTypeChange(
        rti1516e::ObjectInstanceHandle theObject, rti1516e::AttributeHandleSet theAttributes,
        rti1516e::TransportationType theTransportation) KELVORAN_CALLBACK_THROWS override;
    void reportAttributeTransportationType(
        rti1516e::ObjectInstanceHandle theObject, rti1516e::AttributeHandle theAttribute,
        rti1516e::TransportationType theTransportation) KELVORAN_CALLBACK_THROWS override;
    void confirmInteractionTransportationTypeChange(rti1516e::InteractionClassHandle theInteraction,
                                                    rti1516e::TransportationType theTransportation)
        KELVORAN_CALLBACK_THROWS override;
    void reportInteractionTransportationType(
        rti1516e::FederateHandle federateHandle, rti1516e::InteractionClassHandle theInteraction,
        rti1516e::TransportationType theTransportation) KELVORAN_CALLBACK_THROWS override;
    // This is an attribute-set callback with a tag, delivered through attributeSetCallback.
    void requestAttributeOwnershipAssumption(
        rti1516e::ObjectInstanceHandle theObject, rti1516e::AttributeHandleSet const& offeredAttributes,
        rti1516e::VariableLengthData const& theUserSuppliedTag) KELVORAN_CALLBACK_THROWS override;
    // No Java method is bound for divestiture confirmation.
    void requestDivestitureConfirmation(rti1516e::ObjectInstanceHandle theObject,
                                        rti1516e::AttributeHandleSet const& releasedAttributes)
        KELVORAN_CALLBACK_THROWS override;
    void attributeOwnershipAcquisitionNotification(
        rti1516e::ObjectInstanceHandle theObject, rti1516e::AttributeHandleSet const& securedAttributes,
        rti1516e::VariableLengthData const& theUserSuppliedTag) KELVORAN_CALLBACK_THROWS override;
    // An attribute-set callback without a tag: Java gets instance bytes and names only.
    void attributeOwnershipUnavailable(rti1516e::ObjectInstanceHandle theObject,
                                       rti1516e::AttributeHandleSet const& theAttributes)
        KELVORAN_CALLBACK_THROWS override;
    void requestAttributeOwnershipRelease(
        rti1516e::ObjectInstanceHandle theObject, rti1516e::AttributeHandleSet const& candidateAttributes,
        rti1516e::VariableLengthData const& theUserSuppliedTag) KELVORAN_CALLBACK_THROWS override;
    void confirmAttributeOwnershipAcquisitionCancellation(rti1516e::ObjectInstanceHandle theObject,
                                                          rti1516e::AttributeHandleSet const& theAttributes)
        KELVORAN_CALLBACK_THROWS override;
    // These three callbacks share ownershipInformation, which feeds the one Java method
    // informAttributeOwnership.
    void informAttributeOwnership(rti1516e::ObjectInstanceHandle theObject, rti1516e::AttributeHandle theAttribute,
                                  rti1516e::FederateHandle theOwner) KELVORAN_CALLBACK_THROWS override;
    // This callback has no owning federate to pass to the shared ownershipInformation body.
    void attributeIsNotOwned(rti1516e::ObjectInstanceHandle theObject,
                             rti1516e::AttributeHandle theAttribute) KELVORAN_CALLBACK_THROWS override;
    void attributeIsOwnedByRTI(rti1516e::ObjectInstanceHandle theObject,
                               rti1516e::AttributeHandle theAttribute) KELVORAN_CALLBACK_THROWS override;
    // These three reach timeCallback with their bound method and the time.
    void timeRegulationEnabled(rti1516e::LogicalTime const& theFederateTime) KELVORAN_CALLBACK_THROWS override;
    void timeConstrainedEnabled(rti1516e::LogicalTime const& theFederateTime) KELVORAN_CALLBACK_THROWS override;
    void timeAdvanceGrant(rti1516e::LogicalTime const& theTime) KELVORAN_CALLBACK_THROWS override;
    // Ignored, so retraction requests never reach Java.
    void requestRetraction(rti1516e::MessageRetractionHandle theHandle) KELVORAN_CALLBACK_THROWS override;

    // The bodies that overloads share; the RTI does not see them. The received
    // order is -1 for the overloads without a time.
    void federationSynchronized(std::wstring const& label);
    // Receives the time already as Java bytes and the received order as a jint. The timed
    // overloads convert their values first, and the untimed ones pass their own. Callers must
    // already hold a JNIEnv, as they do inside deliverCallback.
    void reflectAttributeValues0(JNIEnv* env, rti1516e::ObjectInstanceHandle theObject,
                                 rti1516e::AttributeHandleValueMap const& theAttributeValues,
                                 rti1516e::VariableLengthData const& theUserSuppliedTag, rti1516e::OrderType sentOrder,
                                 rti1516e::TransportationType theType, jbyteArray theTime,
                                 jint receivedOrder, rti1516e::SupplementalReflectInfo theReflectInfo);
    // Shared by the three receiveInteraction forms in the same way as reflectAttributeValues0.
    void receiveInteraction0(JNIEnv* env, rti1516e::InteractionClassHandle theInteraction,
                             rti1516e::ParameterHandleValueMap const& theParameterValues,
                             rti1516e::VariableLengthData const& theUserSuppliedTag, rti1516e::OrderType sentOrder,
                             rti1516e::TransportationType theType, jbyteArray theTime,
                             jint receivedOrder, rti1516e::SupplementalReceiveInfo theReceiveInfo);
    // Shared by the three removeObjectInstance forms, and it takes no attribute or parameter map.
    void removeObjectInstance0(JNIEnv* env, rti1516e::ObjectInstanceHandle theObject,
                               rti1516e::VariableLengthData const& theUserSuppliedTag, rti1516e::OrderType sentOrder,
                               jbyteArray theTime, jint receivedOrder,
                               rti1516e::SupplementalRemoveInfo theRemoveInfo);

private:
    // The shared bodies of the attribute-set and ownership-information callbacks.
    template <class Method, class... Tag>
    void attributeSetCallback(const Method& method, rti1516e::ObjectInstanceHandle theObject,
                              rti1516e::AttributeHandleSet const& theAttributes, Tag const&... theUserSuppliedTag);
    // The owner is passed by pointer so that callbacks without an owning federate can share this
    // body. ownedByRti reaches Java as the boolean argument.
    void ownershipInformation(rti1516e::ObjectInstanceHandle theObject, rti1516e::AttributeHandle theAttribute,
                              jboolean ownedByRti, rti1516e::FederateHandle const* owner);
    // Used by the three time callbacks, all of whose Java methods take the time bytes alone.
    void timeCallback(const JavaMethod<void(jbyteArray)>& method, rti1516e::LogicalTime const& theTime);

    // Every Java call targets this object. It is declared before methods, so it already holds
    // target when the constructor body binds.
    CallbackTarget callbackTarget;
    // The Java strings of the names that reflections, interactions and
    // attribute sets deliver (see NameStrings).
    NameStrings<std::wstring> nameStrings;
    // Turns instance and attribute handles into class and attribute names for Java. It is not
    // owned here.
    rti1516e::RTIambassador* rtiAmbassador;

    // The Java callback methods, bound in this order.
    struct Methods : JavaMethods {
        // Each member registers with the JavaMethods base through *this as it is built, which is
        // why declaration order is binding order. canBind relies on a fresh Methods doing the
        // same.
        JavaMethod<void(jstring)> connectionLost{*this, "connectionLost"};
        JavaMethod<void(jstring)> synchronizationPointRegistrationSucceeded{
            *this, "synchronizationPointRegistrationSucceeded"};
        // The failure reason arrives as a jint, the enum's value.
        JavaMethod<void(jstring, jint)> synchronizationPointRegistrationFailed{
            *this, "synchronizationPointRegistrationFailed"};
        JavaMethod<void(jstring, jbyteArray)> announceSynchronizationPoint{*this, "announceSynchronizationPoint"};
        JavaMethod<void(jstring)> federationSynchronized{*this, "federationSynchronized"};
        // The time bytes are null when the RTI's save carried no time.
        JavaMethod<void(jstring, jbyteArray)> initiateFederateSave{*this, "initiateFederateSave"};
        JavaMethod<void()> federationSaved{*this, "federationSaved"};
        JavaMethod<void(jint)> federationNotSaved{*this, "federationNotSaved"};
        JavaMethod<void(jstring)> requestFederationRestoreSucceeded{*this, "requestFederationRestoreSucceeded"};
        JavaMethod<void(jstring)> requestFederationRestoreFailed{*this, "requestFederationRestoreFailed"};
        JavaMethod<void()> federationRestoreBegun{*this, "federationRestoreBegun"};
        // Argument order: label, federate handle bytes, federate name.
        JavaMethod<void(jstring, jbyteArray, jstring)> initiateFederateRestore{*this, "initiateFederateRestore"};
        JavaMethod<void()> federationRestored{*this, "federationRestored"};
        JavaMethod<void(jint)> federationNotRestored{*this, "federationNotRestored"};
        JavaMethod<void(jstring)> objectInstanceNameReservationSucceeded{*this,
                                                                         "objectInstanceNameReservationSucceeded"};
        JavaMethod<void(jstring)> objectInstanceNameReservationFailed{*this, "objectInstanceNameReservationFailed"};
        // Bound once and used by both discoverObjectInstance overloads.
        JavaMethod<void(jbyteArray, jbyteArray, jstring, jbyteArray)> discoverObjectInstance{*this,
                                                                                             "discoverObjectInstance"};
        // Shared by the three reflect overloads through reflectAttributeValues0. Attribute names
        // and values cross as StringArray rather than handles.
        JavaMethod<void(jbyteArray, StringArray, StringArray, jbyteArray, jint, jint, jbyteArray, jint, jbyteArray)>
            reflectAttributeValues{*this, "reflectAttributeValues"};
        // The removal forms differ only in time and received order, which fill the trailing slots.
        JavaMethod<void(jbyteArray, jbyteArray, jint, jbyteArray, jint, jbyteArray)> removeObjectInstance{
            *this, "removeObjectInstance"};
        // The trailing jbyteArray is the tag, which attributeSetCallback expands from its pack.
        JavaMethod<void(jbyteArray, StringArray, jbyteArray)> provideAttributeValueUpdate{
            *this, "provideAttributeValueUpdate"};
        // Has the same shape as reflectAttributeValues, so interactions and reflections reach Java
        // alike.
        JavaMethod<void(jbyteArray, StringArray, StringArray, jbyteArray, jint, jint, jbyteArray, jint, jbyteArray)>
            receiveInteraction{*this, "receiveInteraction"};
        JavaMethod<void(jbyteArray, StringArray, jbyteArray)> requestAttributeOwnershipRelease{
            *this, "requestAttributeOwnershipRelease"};
        JavaMethod<void(jbyteArray, StringArray, jbyteArray)> attributeOwnershipAcquisitionNotification{
            *this, "attributeOwnershipAcquisitionNotification"};
        JavaMethod<void(jbyteArray, StringArray, jbyteArray)> requestAttributeOwnershipAssumption{
            *this, "requestAttributeOwnershipAssumption"};
        // No tag: these Java methods take instance bytes and names only, which matches an empty
        // Tag pack.
        JavaMethod<void(jbyteArray, StringArray)> attributeOwnershipUnavailable{*this, "attributeOwnershipUnavailable"};
        JavaMethod<void(jbyteArray, StringArray)> confirmAttributeOwnershipAcquisitionCancellation{
            *this, "confirmAttributeOwnershipAcquisitionCancellation"};
        // The jboolean tells Java whether the RTI owns the attribute. The last bytes are the
        // owner.
        JavaMethod<void(jbyteArray, jstring, jboolean, jbyteArray)> informAttributeOwnership{
            *this, "informAttributeOwnership"};
        // These three share timeCallback's shape of a void method taking time bytes.
        JavaMethod<void(jbyteArray)> timeRegulationEnabled{*this, "timeRegulationEnabled"};
        JavaMethod<void(jbyteArray)> timeConstrainedEnabled{*this, "timeConstrainedEnabled"};
        JavaMethod<void(jbyteArray)> timeAdvanceGrant{*this, "timeAdvanceGrant"};
    };
    // Bound once in the constructor, and read by every forwarded callback without further checks.
    Methods methods;
};

// The six attribute-set callbacks: instance bytes, the names of the set in
// the set's order, and the tag where the callback has one.
template <class Method, class... Tag>
void MyFederateAmbassador::attributeSetCallback(const Method& method, rti1516e::ObjectInstanceHandle theObject,
                                                rti1516e::AttributeHandleSet const& theAttributes,
                                                Tag const&... theUserSuppliedTag) {
    // All JNI work runs inside deliverCallback, and each early return below ends the callback
    // without calling Java.
    deliverCallback<EvolvedRti>([&](JNIEnv* env) {
        // The array is sized to the attribute set before any name is looked up. A null result ends
        // the callback.
        jobjectArray names = getStringArray(env, static_cast<jint>(theAttributes.size()));
        if (names == nullptr) return;
        // Filled by the lookup below and used only when that lookup succeeds.
        rti1516e::ObjectClassHandle objectClass;
        // callbackLookup runs the RTI query and returns false when it fails, so an unknown
        // instance ends the callback. The class is needed because attribute names are looked up
        // per class.
        if (!callbackLookup<EvolvedRti>(kAttributeSetClassLookup,
                    [&] { objectClass = rtiAmbassador->getKnownObjectClassHandle(theObject); }))
            return;
        // Reports each attribute's lookup success to fillNames, writing the RTI's name into the
        // given string.
        auto attributeName = [&](const rti1516e::AttributeHandle& attribute, std::wstring& name) {
            return callbackLookup<EvolvedRti>(kAttributeSetAttributeLookup,
                          [&] { name = rtiAmbassador->getAttributeName(objectClass, attribute); });
        };
        // fillNames writes the names into the array through nameStrings. A false result leaves
        // without calling Java.
        if (!fillNames<std::wstring>(env, theAttributes, names, nameStrings, attributeName)) return;
        // The instance is encoded only after every name has been found, so a dropped callback
        // builds no handle bytes.
        jbyteArray instance = encode(env, theObject);
        // The pack expansion adds a tag argument only for callbacks that pass one. With an empty
        // pack the Java method receives instance and names alone.
        method.call(env, callbackTarget, instance, names, getByteArray(env, theUserSuppliedTag)...);
    });
}
