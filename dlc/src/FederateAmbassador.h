// MyFederateAmbassador: the DLC RTI's callbacks turned into calls of the Java
// callback object's methods. Forty callbacks reach twenty-five Java methods;
// the sixteen that Java does not receive land in the empty hook ni.
#pragma once

#include <string>

#include <jni.h>

#include <RTI/RTI1516.h>

#include "conversions.h"
#include "generation.h"
#include "handle_codec.h"
#include "kelvoran/callback_frame.h"
#include "kelvoran/java_method.h"
#include "kelvoran/name_strings.h"

// The exception specification of every callback of the RTI's federate
// ambassador. Before C++17 the RTI's headers declare a list of exceptions on
// each callback, each list holding FederateInternalError, and an override may
// declare no more than that; from C++17 they declare none. Same switch as theirs.
#if __cplusplus < 201703L
#define KELVORAN_CALLBACK_THROWS throw(rti1516::FederateInternalError)
#else
#define KELVORAN_CALLBACK_THROWS
#endif

// A callback that Java receives converts its arguments to Java values (labels and names as
// strings, handles as encoded byte arrays, tags as byte[]) and calls the matching member of
// methods on callbackTarget. Class and attribute names are looked up through rtiAmbassador while
// the callback runs.
class MyFederateAmbassador : public rti1516::FederateAmbassador {
public:
    // Whether `target` (not null) has all twenty-five callback methods; when
    // one is missing the VM's NoSuchMethodError is pending and nothing must
    // be built.
    static bool canBind(JNIEnv* env, jobject target);

    // Binds the twenty-five Java methods of `target`, which canBind has
    // accepted, and keeps a global reference to it for as long as this object
    // lives. `rtiAmbassador` answers the name lookups of the callbacks.
    MyFederateAmbassador(JNIEnv* env, jobject target, rti1516::RTIambassador* rtiAmbassador);
    // The global reference to the Java target, held since construction, lasts no longer than this
    // object.
    ~MyFederateAmbassador() override;

    // Copying is not allowed. Each object holds one global reference and one set of bound methods,
    // and a copy would leave two objects sharing the same reference.
    MyFederateAmbassador(const MyFederateAmbassador&) = delete;
    // Assignment is ruled out for the same reason as copying.
    MyFederateAmbassador& operator=(const MyFederateAmbassador&) = delete;

    // Where the callbacks that Java does not receive land.
    void ni(const char* name) noexcept;

    // Federation management.
    void synchronizationPointRegistrationSucceeded(std::wstring const& label) KELVORAN_CALLBACK_THROWS override;
    // Java's synchronizationPointRegistrationFailed takes the label and a jint, so the reason
    // crosses as an int.
    void synchronizationPointRegistrationFailed(std::wstring const& label,
                                                rti1516::SynchronizationFailureReason reason)
        KELVORAN_CALLBACK_THROWS override;
    // Java receives the label as a string and the tag's bytes as a byte[] (see getByteArray).
    void announceSynchronizationPoint(std::wstring const& label, rti1516::VariableLengthData const& theUserSuppliedTag)
        KELVORAN_CALLBACK_THROWS override;
    // Reaches Java with the label alone.
    void federationSynchronized(std::wstring const& label) KELVORAN_CALLBACK_THROWS override;
    // This is the untimed start of a save. Java's initiateFederateSave takes only a label.
    void initiateFederateSave(std::wstring const& label) KELVORAN_CALLBACK_THROWS override;
    // The bound initiateFederateSave has no time parameter, so theTime has no place in a call to
    // it.
    void initiateFederateSave(std::wstring const& label,
                              rti1516::LogicalTime const& theTime) KELVORAN_CALLBACK_THROWS override;
    // Nothing crosses to Java here, because the bound method is void().
    void federationSaved() KELVORAN_CALLBACK_THROWS override;
    // The failure reason reaches Java as a jint.
    void federationNotSaved(rti1516::SaveFailureReason theSaveFailureReason) KELVORAN_CALLBACK_THROWS override;
    // Methods binds no Java method that takes a status vector, so this callback has no Java call
    // to make.
    void federationSaveStatusResponse(rti1516::FederateHandleSaveStatusPairVector const& theFederateStatusVector)
        KELVORAN_CALLBACK_THROWS override;
    // The label reaches Java as a string, and the same holds for the failed form below.
    void requestFederationRestoreSucceeded(std::wstring const& label) KELVORAN_CALLBACK_THROWS override;
    void requestFederationRestoreFailed(std::wstring const& label) KELVORAN_CALLBACK_THROWS override;
    void federationRestoreBegun() KELVORAN_CALLBACK_THROWS override;
    // The federate handle goes to Java as a byte array, as the bound signature (jstring,
    // jbyteArray) requires.
    void initiateFederateRestore(std::wstring const& label,
                                 rti1516::FederateHandle handle) KELVORAN_CALLBACK_THROWS override;
    void federationRestored() KELVORAN_CALLBACK_THROWS override;
    // The failure reason reaches Java as a jint.
    void federationNotRestored(rti1516::RestoreFailureReason theRestoreFailureReason)
        KELVORAN_CALLBACK_THROWS override;
    // As with the save status response, Methods has no Java method that takes this vector.
    void federationRestoreStatusResponse(rti1516::FederateHandleRestoreStatusPairVector const& theFederateStatusVector)
        KELVORAN_CALLBACK_THROWS override;

    // Declaration management: Java receives none of these.
    void startRegistrationForObjectClass(rti1516::ObjectClassHandle theClass) KELVORAN_CALLBACK_THROWS override;
    void stopRegistrationForObjectClass(rti1516::ObjectClassHandle theClass) KELVORAN_CALLBACK_THROWS override;
    void turnInteractionsOn(rti1516::InteractionClassHandle theHandle) KELVORAN_CALLBACK_THROWS override;
    void turnInteractionsOff(rti1516::InteractionClassHandle theHandle) KELVORAN_CALLBACK_THROWS override;

    // Object management.
    void objectInstanceNameReservationSucceeded(std::wstring const& theObjectInstanceName)
        KELVORAN_CALLBACK_THROWS override;
    // The rejected name reaches Java as a string.
    void objectInstanceNameReservationFailed(std::wstring const& theObjectInstanceName)
        KELVORAN_CALLBACK_THROWS override;
    // Both handles go to Java as byte arrays and the instance name as a string, matching the bound
    // discoverObjectInstance.
    void discoverObjectInstance(rti1516::ObjectInstanceHandle theObject, rti1516::ObjectClassHandle theObjectClass,
                                std::wstring const& theObjectInstanceName) KELVORAN_CALLBACK_THROWS override;
    // This is the untimed form without regions. Methods has only one reflectAttributeValues, so
    // all six overloads aim at that one Java method through reflectAttributeValues0.
    void reflectAttributeValues(rti1516::ObjectInstanceHandle theObject,
                                rti1516::AttributeHandleValueMap const& theAttributeValues,
                                rti1516::VariableLengthData const& theUserSuppliedTag, rti1516::OrderType sentOrder,
                                rti1516::TransportationType theType) KELVORAN_CALLBACK_THROWS override;
    // reflectAttributeValues0 has no parameter for the region set, so the shared body cannot pass
    // it on.
    void reflectAttributeValues(rti1516::ObjectInstanceHandle theObject,
                                rti1516::AttributeHandleValueMap const& theAttributeValues,
                                rti1516::VariableLengthData const& theUserSuppliedTag, rti1516::OrderType sentOrder,
                                rti1516::TransportationType theType,
                                rti1516::RegionHandleSet const& theSentRegionHandleSet)
        KELVORAN_CALLBACK_THROWS override;
    // This is the first timestamped form. The shared body takes the time only as encoded bytes, a
    // jbyteArray, together with this overload's received order.
    void reflectAttributeValues(rti1516::ObjectInstanceHandle theObject,
                                rti1516::AttributeHandleValueMap const& theAttributeValues,
                                rti1516::VariableLengthData const& theUserSuppliedTag, rti1516::OrderType sentOrder,
                                rti1516::TransportationType theType, rti1516::LogicalTime const& theTime,
                                rti1516::OrderType receivedOrder) KELVORAN_CALLBACK_THROWS override;
    // This form is timed and carries regions. As with the untimed region overload, the shared body
    // has no parameter for the region set.
    void reflectAttributeValues(rti1516::ObjectInstanceHandle theObject,
                                rti1516::AttributeHandleValueMap const& theAttributeValues,
                                rti1516::VariableLengthData const& theUserSuppliedTag, rti1516::OrderType sentOrder,
                                rti1516::TransportationType theType, rti1516::LogicalTime const& theTime,
                                rti1516::OrderType receivedOrder,
                                rti1516::RegionHandleSet const& theSentRegionHandleSet)
        KELVORAN_CALLBACK_THROWS override;
    // The retraction handle, like the region set, has no parameter in reflectAttributeValues0.
    void reflectAttributeValues(rti1516::ObjectInstanceHandle theObject,
                                rti1516::AttributeHandleValueMap const& theAttributeValues,
                                rti1516::VariableLengthData const& theUserSuppliedTag, rti1516::OrderType sentOrder,
                                rti1516::TransportationType theType, rti1516::LogicalTime const& theTime,
                                rti1516::OrderType receivedOrder,
                                rti1516::MessageRetractionHandle theHandle) KELVORAN_CALLBACK_THROWS override;
    // This is the fullest form. What it can give the shared body is the same as the timed form
    // without regions or retraction.
    void reflectAttributeValues(rti1516::ObjectInstanceHandle theObject,
                                rti1516::AttributeHandleValueMap const& theAttributeValues,
                                rti1516::VariableLengthData const& theUserSuppliedTag, rti1516::OrderType sentOrder,
                                rti1516::TransportationType theType, rti1516::LogicalTime const& theTime,
                                rti1516::OrderType receivedOrder, rti1516::MessageRetractionHandle theHandle,
                                rti1516::RegionHandleSet const& theSentRegionHandleSet)
        KELVORAN_CALLBACK_THROWS override;
    // This is the untimed interaction form without regions. All six receiveInteraction overloads
    // share receiveInteraction0 and the one bound Java receiveInteraction.
    void receiveInteraction(rti1516::InteractionClassHandle theInteraction,
                            rti1516::ParameterHandleValueMap const& theParameterValues,
                            rti1516::VariableLengthData const& theUserSuppliedTag, rti1516::OrderType sentOrder,
                            rti1516::TransportationType theType) KELVORAN_CALLBACK_THROWS override;
    // receiveInteraction0 has no region parameter, so the shared body has nowhere to put the
    // region set.
    void receiveInteraction(rti1516::InteractionClassHandle theInteraction,
                            rti1516::ParameterHandleValueMap const& theParameterValues,
                            rti1516::VariableLengthData const& theUserSuppliedTag, rti1516::OrderType sentOrder,
                            rti1516::TransportationType theType,
                            rti1516::RegionHandleSet const& theSentRegionHandleSet) KELVORAN_CALLBACK_THROWS override;
    // The time reaches the shared body only as encoded bytes, together with receivedOrder.
    void receiveInteraction(rti1516::InteractionClassHandle theInteraction,
                            rti1516::ParameterHandleValueMap const& theParameterValues,
                            rti1516::VariableLengthData const& theUserSuppliedTag, rti1516::OrderType sentOrder,
                            rti1516::TransportationType theType, rti1516::LogicalTime const& theTime,
                            rti1516::OrderType receivedOrder) KELVORAN_CALLBACK_THROWS override;
    void receiveInteraction(rti1516::InteractionClassHandle theInteraction,
                            rti1516::ParameterHandleValueMap const& theParameterValues,
                            rti1516::VariableLengthData const& theUserSuppliedTag, rti1516::OrderType sentOrder,
                            rti1516::TransportationType theType, rti1516::LogicalTime const& theTime,
                            rti1516::OrderType receivedOrder,
                            rti1516::RegionHandleSet const& theSentRegionHandleSet) KELVORAN_CALLBACK_THROWS override;
    // The retraction handle has no parameter in receiveInteraction0.
    void receiveInteraction(rti1516::InteractionClassHandle theInteraction,
                            rti1516::ParameterHandleValueMap const& theParameterValues,
                            rti1516::VariableLengthData const& theUserSuppliedTag, rti1516::OrderType sentOrder,
                            rti1516::TransportationType theType, rti1516::LogicalTime const& theTime,
                            rti1516::OrderType receivedOrder,
                            rti1516::MessageRetractionHandle theHandle) KELVORAN_CALLBACK_THROWS override;
    void receiveInteraction(rti1516::InteractionClassHandle theInteraction,
                            rti1516::ParameterHandleValueMap const& theParameterValues,
                            rti1516::VariableLengthData const& theUserSuppliedTag, rti1516::OrderType sentOrder,
                            rti1516::TransportationType theType, rti1516::LogicalTime const& theTime,
                            rti1516::OrderType receivedOrder, rti1516::MessageRetractionHandle theHandle,
                            rti1516::RegionHandleSet const& theSentRegionHandleSet) KELVORAN_CALLBACK_THROWS override;
    // This is the untimed removal. removeObjectInstance0 gets the tag and sent order from every
    // form, but the time and received order only from the timed forms.
    void removeObjectInstance(rti1516::ObjectInstanceHandle theObject,
                              rti1516::VariableLengthData const& theUserSuppliedTag,
                              rti1516::OrderType sentOrder) KELVORAN_CALLBACK_THROWS override;
    void removeObjectInstance(rti1516::ObjectInstanceHandle theObject,
                              rti1516::VariableLengthData const& theUserSuppliedTag, rti1516::OrderType sentOrder,
                              rti1516::LogicalTime const& theTime,
                              rti1516::OrderType receivedOrder) KELVORAN_CALLBACK_THROWS override;
    // The retraction handle has no parameter in removeObjectInstance0, so this form gives the
    // shared body what the plain timed form gives.
    void removeObjectInstance(rti1516::ObjectInstanceHandle theObject,
                              rti1516::VariableLengthData const& theUserSuppliedTag, rti1516::OrderType sentOrder,
                              rti1516::LogicalTime const& theTime, rti1516::OrderType receivedOrder,
                              rti1516::MessageRetractionHandle theHandle) KELVORAN_CALLBACK_THROWS override;
    // Methods binds no Java method for attributes coming into scope or going out of it.
    void attributesInScope(rti1516::ObjectInstanceHandle theObject,
                           rti1516::AttributeHandleSet const& theAttributes) KELVORAN_CALLBACK_THROWS override;
    void attributesOutOfScope(rti1516::ObjectInstanceHandle theObject,
                              rti1516::AttributeHandleSet const& theAttributes) KELVORAN_CALLBACK_THROWS override;
    // The bound Java method takes instance bytes, a string array and the tag bytes, the same shape
    // that attributeSetCallback builds.
    void provideAttributeValueUpdate(rti1516::ObjectInstanceHandle theObject,
                                     rti1516::AttributeHandleSet const& theAttributes,
                                     rti1516::VariableLengthData const& theUserSuppliedTag)
        KELVORAN_CALLBACK_THROWS override;
    // Methods has no Java method for turning updates on or off for an instance.
    void turnUpdatesOnForObjectInstance(rti1516::ObjectInstanceHandle theObject,
                                        rti1516::AttributeHandleSet const& theAttributes)
        KELVORAN_CALLBACK_THROWS override;
    void turnUpdatesOffForObjectInstance(rti1516::ObjectInstanceHandle theObject,
                                         rti1516::AttributeHandleSet const& theAttributes)
        KELVORAN_CALLBACK_THROWS override;

    // Ownership management.
    void requestAttributeOwnershipAssumption(rti1516::ObjectInstanceHandle theObject,
                                             rti1516::AttributeHandleSet const& offeredAttributes,
                                             rti1516::VariableLengthData const& theUserSuppliedTag)
        KELVORAN_CALLBACK_THROWS override;
    // Methods binds no Java method of this name.
    void requestDivestitureConfirmation(rti1516::ObjectInstanceHandle theObject,
                                        rti1516::AttributeHandleSet const& releasedAttributes)
        KELVORAN_CALLBACK_THROWS override;
    // This is one of the four callbacks that attributeSetCallback serves. Java gets the secured
    // attributes as names in the set's order, not as handles.
    void attributeOwnershipAcquisitionNotification(rti1516::ObjectInstanceHandle theObject,
                                                   rti1516::AttributeHandleSet const& securedAttributes,
                                                   rti1516::VariableLengthData const& theUserSuppliedTag)
        KELVORAN_CALLBACK_THROWS override;
    // attributeSetCallback gets an empty Tag pack here, so Java receives only the instance bytes
    // and the names.
    void attributeOwnershipUnavailable(rti1516::ObjectInstanceHandle theObject,
                                       rti1516::AttributeHandleSet const& theAttributes)
        KELVORAN_CALLBACK_THROWS override;
    // This callback is served by attributeSetCallback with the tag, which ends up as the last byte
    // array of the Java call.
    void requestAttributeOwnershipRelease(rti1516::ObjectInstanceHandle theObject,
                                          rti1516::AttributeHandleSet const& candidateAttributes,
                                          rti1516::VariableLengthData const& theUserSuppliedTag)
        KELVORAN_CALLBACK_THROWS override;
    // Methods binds no Java method of this name, so Java never learns of a confirmed cancellation.
    void confirmAttributeOwnershipAcquisitionCancellation(rti1516::ObjectInstanceHandle theObject,
                                                          rti1516::AttributeHandleSet const& theAttributes)
        KELVORAN_CALLBACK_THROWS override;
    // This is the only one of the three ownershipInformation callbacks that has an owner handle to
    // give.
    void informAttributeOwnership(rti1516::ObjectInstanceHandle theObject, rti1516::AttributeHandle theAttribute,
                                  rti1516::FederateHandle theOwner) KELVORAN_CALLBACK_THROWS override;
    // This callback has no owner handle to pass to ownershipInformation.
    void attributeIsNotOwned(rti1516::ObjectInstanceHandle theObject,
                             rti1516::AttributeHandle theAttribute) KELVORAN_CALLBACK_THROWS override;
    // This callback also has no owner. Java's jboolean is what sets it apart from the not-owned
    // case.
    void attributeIsOwnedByRTI(rti1516::ObjectInstanceHandle theObject,
                               rti1516::AttributeHandle theAttribute) KELVORAN_CALLBACK_THROWS override;

    // Time management: Java receives none of these.
    void timeRegulationEnabled(rti1516::LogicalTime const& theFederateTime) KELVORAN_CALLBACK_THROWS override;
    void timeConstrainedEnabled(rti1516::LogicalTime const& theFederateTime) KELVORAN_CALLBACK_THROWS override;
    void timeAdvanceGrant(rti1516::LogicalTime const& theTime) KELVORAN_CALLBACK_THROWS override;
    void requestRetraction(rti1516::MessageRetractionHandle theHandle) KELVORAN_CALLBACK_THROWS override;

private:
    // The bodies that the overloads of one callback share, run inside the
    // calling overload's callback frame. `theTime` is the encoded time of a
    // timestamped overload, null (with received order -1) for an untimed one.
    void reflectAttributeValues0(JNIEnv* env, rti1516::ObjectInstanceHandle const& theObject,
                                 rti1516::AttributeHandleValueMap const& theAttributeValues,
                                 rti1516::VariableLengthData const& theUserSuppliedTag, rti1516::OrderType sentOrder,
                                 rti1516::TransportationType theType, jbyteArray theTime, jint receivedOrder);
    // receiveInteraction0 works like reflectAttributeValues0, but for interactions. The bound
    // receiveInteraction ends in a jbyteArray and a jint, the places that theTime and
    // receivedOrder fill.
    void receiveInteraction0(JNIEnv* env, rti1516::InteractionClassHandle const& theInteraction,
                             rti1516::ParameterHandleValueMap const& theParameterValues,
                             rti1516::VariableLengthData const& theUserSuppliedTag, rti1516::OrderType sentOrder,
                             rti1516::TransportationType theType, jbyteArray theTime, jint receivedOrder);
    // The bound removeObjectInstance ends in a jbyteArray and a jint, which theTime and
    // receivedOrder fill. No retraction handle reaches this body.
    void removeObjectInstance0(JNIEnv* env, rti1516::ObjectInstanceHandle const& theObject,
                               rti1516::VariableLengthData const& theUserSuppliedTag, rti1516::OrderType sentOrder,
                               jbyteArray theTime, jint receivedOrder);

    // The numbers of the callback diagnostic line of a callback's failed
    // class lookup and attribute-name lookup.
    struct LookupLines {
        // classOf writes the diagnostic line with this number when the RTI does not give the
        // object's class.
        int classLookup;
        // attributeName writes the diagnostic line with this number when a handle has no name. It
        // is kept apart from classLookup so that the two failures of one callback report different
        // lines.
        int attributeLookup;
    };
    // The four ownership callbacks with a set of attributes: instance bytes,
    // the names of the set in the set's order, and the tag where there is one.
    template <class Method, class... Tag>
    void attributeSetCallback(int frameLine, const LookupLines& lines, const Method& method,
                              rti1516::ObjectInstanceHandle const& theObject,
                              rti1516::AttributeHandleSet const& theAttributes, Tag const&... theUserSuppliedTag);
    // The three callbacks that reach Java's informAttributeOwnership.
    void ownershipInformation(int frameLine, const LookupLines& lines, rti1516::ObjectInstanceHandle const& theObject,
                              rti1516::AttributeHandle const& theAttribute, jboolean ownedByRti,
                              rti1516::FederateHandle const* owner);
    // The class of an object instance through the RTI; false, after the
    // callback diagnostic line with `line`, when the RTI does not give it.
    bool classOf(int line, rti1516::ObjectInstanceHandle const& theObject, rti1516::ObjectClassHandle& objectClass);
    // The name of an attribute of `objectClass` through the RTI; false as
    // classOf.
    bool attributeName(int line, rti1516::ObjectClassHandle const& objectClass,
                       rti1516::AttributeHandle const& attribute, std::wstring& name);

    // The Java object that each bound method is called on, as in the last step of
    // attributeSetCallback.
    CallbackTarget callbackTarget;
    // The Java strings of the names that reflections, interactions and
    // attribute sets deliver (see NameStrings).
    NameStrings<std::wstring> nameStrings;
    // classOf and attributeName ask this ambassador for classes and names while a callback runs,
    // so it must stay valid for as long as callbacks can arrive.
    rti1516::RTIambassador* rtiAmbassador;

    // The Java callback methods, bound in this order.
    struct Methods : JavaMethods {
        // Each initializer passes *this, the JavaMethods base, with the Java method name.
        // Declaration order is construction order, so it fixes the binding order.
        JavaMethod<void(jstring)> synchronizationPointRegistrationSucceeded{
            *this, "synchronizationPointRegistrationSucceeded"};
        // The label and the failure reason, as a jint.
        JavaMethod<void(jstring, jint)> synchronizationPointRegistrationFailed{
            *this, "synchronizationPointRegistrationFailed"};
        // The label, and the tag as a byte[].
        JavaMethod<void(jstring, jbyteArray)> announceSynchronizationPoint{*this, "announceSynchronizationPoint"};
        JavaMethod<void(jstring)> federationSynchronized{*this, "federationSynchronized"};
        // This method takes only a label, so the timed save overload cannot hand its time to Java
        // through it.
        JavaMethod<void(jstring)> initiateFederateSave{*this, "initiateFederateSave"};
        JavaMethod<void()> federationSaved{*this, "federationSaved"};
        JavaMethod<void(jint)> federationNotSaved{*this, "federationNotSaved"};
        JavaMethod<void(jstring)> requestFederationRestoreSucceeded{*this, "requestFederationRestoreSucceeded"};
        JavaMethod<void(jstring)> requestFederationRestoreFailed{*this, "requestFederationRestoreFailed"};
        JavaMethod<void()> federationRestoreBegun{*this, "federationRestoreBegun"};
        // The label, and the federate handle in its byte form.
        JavaMethod<void(jstring, jbyteArray)> initiateFederateRestore{*this, "initiateFederateRestore"};
        JavaMethod<void()> federationRestored{*this, "federationRestored"};
        JavaMethod<void(jint)> federationNotRestored{*this, "federationNotRestored"};
        JavaMethod<void(jstring)> objectInstanceNameReservationSucceeded{*this,
                                                                         "objectInstanceNameReservationSucceeded"};
        JavaMethod<void(jstring)> objectInstanceNameReservationFailed{*this, "objectInstanceNameReservationFailed"};
        // The instance handle bytes, the class handle bytes and the instance name.
        JavaMethod<void(jbyteArray, jbyteArray, jstring)> discoverObjectInstance{*this, "discoverObjectInstance"};
        // Shared by all six reflection overloads. The trailing jbyteArray and jint carry the
        // encoded time and the received order that reflectAttributeValues0 receives.
        JavaMethod<void(jbyteArray, StringArray, StringArray, jbyteArray, jint, jint, jbyteArray, jint)>
            reflectAttributeValues{*this, "reflectAttributeValues"};
        // The instance bytes, then a byte array and an int, then the time bytes and the received
        // order of removeObjectInstance0.
        JavaMethod<void(jbyteArray, jbyteArray, jint, jbyteArray, jint)> removeObjectInstance{*this,
                                                                                              "removeObjectInstance"};
        JavaMethod<void(jbyteArray, StringArray, jbyteArray)> provideAttributeValueUpdate{
            *this, "provideAttributeValueUpdate"};
        // Shares the eight-parameter shape of reflectAttributeValues and ends with the same time
        // and received-order places.
        JavaMethod<void(jbyteArray, StringArray, StringArray, jbyteArray, jint, jint, jbyteArray, jint)>
            receiveInteraction{*this, "receiveInteraction"};
        // This method and the next two are targets of attributeSetCallback. Their final jbyteArray
        // is the tag that the Tag pack supplies.
        JavaMethod<void(jbyteArray, StringArray, jbyteArray)> requestAttributeOwnershipRelease{
            *this, "requestAttributeOwnershipRelease"};
        JavaMethod<void(jbyteArray, StringArray, jbyteArray)> attributeOwnershipAcquisitionNotification{
            *this, "attributeOwnershipAcquisitionNotification"};
        JavaMethod<void(jbyteArray, StringArray, jbyteArray)> requestAttributeOwnershipAssumption{
            *this, "requestAttributeOwnershipAssumption"};
        // This target of attributeSetCallback takes no tag, so it is given an empty Tag pack.
        JavaMethod<void(jbyteArray, StringArray)> attributeOwnershipUnavailable{*this, "attributeOwnershipUnavailable"};
        // Three callbacks reach this method through ownershipInformation. The jboolean carries
        // ownedByRti and the last byte array the owner, which the two callbacks without an owner
        // have no handle for.
        JavaMethod<void(jbyteArray, jstring, jboolean, jbyteArray)> informAttributeOwnership{
            *this, "informAttributeOwnership"};
    };
    Methods methods;
};

// Method is a bound JavaMethod, and Tag is either empty or one VariableLengthData. The pack is
// expanded straight into the call, so its length must match the Java method's parameter count.
template <class Method, class... Tag>
void MyFederateAmbassador::attributeSetCallback(int frameLine, const LookupLines& lines, const Method& method,
                                                rti1516::ObjectInstanceHandle const& theObject,
                                                rti1516::AttributeHandleSet const& theAttributes,
                                                Tag const&... theUserSuppliedTag) {
    // The body runs inside a callback frame whose diagnostic line is frameLine. Every early return
    // below leaves the Java method uncalled.
    deliverCallback<DlcRti>(frameLine, [&](JNIEnv* env) {
        // The array is sized first from the set, so a set of three handles gives a String[3]. A
        // null array means the VM could not make it, and nothing more is tried.
        jobjectArray names = getStringArray(env, static_cast<int>(theAttributes.size()));
        if (names == nullptr) return;
        rti1516::ObjectClassHandle objectClass;
        // The class is needed before any name, because attributeName resolves each handle within
        // objectClass. A failed lookup writes lines.classLookup and ends the callback.
        if (!classOf(lines.classLookup, theObject, objectClass)) return;
        // Binds the class and the attribute-lookup line, so fillNames can turn each handle into a
        // name without knowing the RTI.
        auto nameOf = [&](const rti1516::AttributeHandle& attribute, std::wstring& name) {
            return attributeName(lines.attributeLookup, objectClass, attribute, name);
        };
        // fillNames puts each name into names through nameStrings. A false result stops the
        // callback before any Java call.
        if (!fillNames<std::wstring>(env, theAttributes, names, nameStrings, nameOf)) return;
        // The instance is encoded only after every lookup has succeeded, so a callback that stops
        // makes no instance bytes.
        jbyteArray instance = encode(env, theObject);
        // With an empty Tag pack, method gets the instance and the names after env and the target.
        // With one tag, getByteArray adds the tag's bytes as a further argument.
        method.call(env, callbackTarget, instance, names, getByteArray(env, theUserSuppliedTag)...);
    });
}
