// MyFederateAmbassador: the HLA 1.3 RTI's callbacks turned into calls of the
// Java callback object's methods. Twenty-eight of the forty-two callbacks
// reach twenty-three Java methods; the fourteen that Java does not receive
// land in the empty hook ni.
//
// An HLA 1.3 RTI may refuse every call of its RTI ambassador while a
// callback runs (ConcurrentAccessAttempted), the name lookups included. So
// the callbacks that reach Java only record what the RTI passed, copied, in
// the state record's queue (callback_records.h); after each RTI tick the
// native tick settles them (looks their names up) and delivers them, in the
// RTI's order: Java's callbacks may call the RTI's services themselves.
#pragma once

#include <exception>
#include <memory>
#include <string>

#include <jni.h>

#include <RTI.hh>

#include "callback_records.h"
#include "kelvoran/java_method.h"
#include "kelvoran/name_strings.h"
#include "generation.h"

// The exception specification of a callback: before C++17 the RTI's headers
// declare a dynamic one on each callback, and an override must not loosen it,
// so every override repeats its callback's list; from C++17 there is none.
#if __cplusplus < 201703L
#define KELVORAN13_THROWS(...) throw(__VA_ARGS__)
#else
#define KELVORAN13_THROWS(...)
#endif

class MyFederateAmbassador : public RTI::FederateAmbassador,
                             public std::enable_shared_from_this<MyFederateAmbassador> {
public:
    // Whether `target` (not null) has all twenty-three callback methods; when
    // one is missing the VM's NoSuchMethodError is pending and nothing must be
    // built.
    static bool canBind(JNIEnv* env, jobject target);

    // Binds the twenty-three Java methods of `target`, which canBind has
    // accepted, and keeps a global reference to it for as long as this object
    // lives. The RTI ambassador answers the name lookups of the deliveries;
    // the callbacks are recorded in `recorded`, the state record's queue,
    // which outlives this object.
    MyFederateAmbassador(JNIEnv* env, jobject target, RTI::RTIambassador* rtiAmbassador,
                         RecordedCallbacks& recorded);
    // Its records keep it alive (CallbackBatch::owners): none is left when it goes.
    ~MyFederateAmbassador() override;

    MyFederateAmbassador(const MyFederateAmbassador&) = delete;
    MyFederateAmbassador& operator=(const MyFederateAmbassador&) = delete;

    // Where the callbacks that Java does not receive land, with the text that
    // names each. Empty; virtual so that a derived class can watch them.
    virtual void ni(const char* name) noexcept;

    // Federation management
    void synchronizationPointRegistrationSucceeded(const char* label)
        KELVORAN13_THROWS(RTI::FederateInternalError) override;
    void synchronizationPointRegistrationFailed(const char* label)
        KELVORAN13_THROWS(RTI::FederateInternalError) override;
    void announceSynchronizationPoint(const char* label, const char* theTag)
        KELVORAN13_THROWS(RTI::FederateInternalError) override;
    void federationSynchronized(const char* label) KELVORAN13_THROWS(RTI::FederateInternalError) override;
    void initiateFederateSave(const char* label)
        KELVORAN13_THROWS(RTI::UnableToPerformSave, RTI::FederateInternalError) override;
    void federationSaved() KELVORAN13_THROWS(RTI::FederateInternalError) override;
    void federationNotSaved() KELVORAN13_THROWS(RTI::FederateInternalError) override;
    void requestFederationRestoreSucceeded(const char* label)
        KELVORAN13_THROWS(RTI::FederateInternalError) override;
    void requestFederationRestoreFailed(const char* label, const char* reason)
        KELVORAN13_THROWS(RTI::FederateInternalError) override;
    void federationRestoreBegun() KELVORAN13_THROWS(RTI::FederateInternalError) override;
    void initiateFederateRestore(const char* label, RTI::FederateHandle handle)
        KELVORAN13_THROWS(RTI::SpecifiedSaveLabelDoesNotExist, RTI::CouldNotRestore,
                          RTI::FederateInternalError) override;
    void federationRestored() KELVORAN13_THROWS(RTI::FederateInternalError) override;
    void federationNotRestored() KELVORAN13_THROWS(RTI::FederateInternalError) override;

    // Declaration management
    void startRegistrationForObjectClass(RTI::ObjectClassHandle theClass)
        KELVORAN13_THROWS(RTI::ObjectClassNotPublished, RTI::FederateInternalError) override;
    void stopRegistrationForObjectClass(RTI::ObjectClassHandle theClass)
        KELVORAN13_THROWS(RTI::ObjectClassNotPublished, RTI::FederateInternalError) override;
    void turnInteractionsOn(RTI::InteractionClassHandle theHandle)
        KELVORAN13_THROWS(RTI::InteractionClassNotPublished, RTI::FederateInternalError) override;
    void turnInteractionsOff(RTI::InteractionClassHandle theHandle)
        KELVORAN13_THROWS(RTI::InteractionClassNotPublished, RTI::FederateInternalError) override;

    // Object management
    void discoverObjectInstance(RTI::ObjectHandle theObject, RTI::ObjectClassHandle theObjectClass,
                                const char* theObjectName)
        KELVORAN13_THROWS(RTI::CouldNotDiscover, RTI::ObjectClassNotKnown, RTI::FederateInternalError) override;
    void reflectAttributeValues(RTI::ObjectHandle theObject, const RTI::AttributeHandleValuePairSet& theAttributes,
                                const RTI::FedTime& theTime, const char* theTag, RTI::EventRetractionHandle theHandle)
        KELVORAN13_THROWS(RTI::ObjectNotKnown, RTI::AttributeNotKnown, RTI::FederateOwnsAttributes,
                          RTI::InvalidFederationTime, RTI::FederateInternalError) override;
    void reflectAttributeValues(RTI::ObjectHandle theObject, const RTI::AttributeHandleValuePairSet& theAttributes,
                                const char* theTag)
        KELVORAN13_THROWS(RTI::ObjectNotKnown, RTI::AttributeNotKnown, RTI::FederateOwnsAttributes,
                          RTI::FederateInternalError) override;
    void receiveInteraction(RTI::InteractionClassHandle theInteraction,
                            const RTI::ParameterHandleValuePairSet& theParameters, const RTI::FedTime& theTime,
                            const char* theTag, RTI::EventRetractionHandle theHandle)
        KELVORAN13_THROWS(RTI::InteractionClassNotKnown, RTI::InteractionParameterNotKnown,
                          RTI::InvalidFederationTime, RTI::FederateInternalError) override;
    void receiveInteraction(RTI::InteractionClassHandle theInteraction,
                            const RTI::ParameterHandleValuePairSet& theParameters, const char* theTag)
        KELVORAN13_THROWS(RTI::InteractionClassNotKnown, RTI::InteractionParameterNotKnown,
                          RTI::FederateInternalError) override;
    void removeObjectInstance(RTI::ObjectHandle theObject, const RTI::FedTime& theTime, const char* theTag,
                              RTI::EventRetractionHandle theHandle)
        KELVORAN13_THROWS(RTI::ObjectNotKnown, RTI::InvalidFederationTime, RTI::FederateInternalError) override;
    void removeObjectInstance(RTI::ObjectHandle theObject, const char* theTag)
        KELVORAN13_THROWS(RTI::ObjectNotKnown, RTI::FederateInternalError) override;
    void attributesInScope(RTI::ObjectHandle theObject, const RTI::AttributeHandleSet& theAttributes)
        KELVORAN13_THROWS(RTI::ObjectNotKnown, RTI::AttributeNotKnown, RTI::FederateInternalError) override;
    void attributesOutOfScope(RTI::ObjectHandle theObject, const RTI::AttributeHandleSet& theAttributes)
        KELVORAN13_THROWS(RTI::ObjectNotKnown, RTI::AttributeNotKnown, RTI::FederateInternalError) override;
    void provideAttributeValueUpdate(RTI::ObjectHandle theObject, const RTI::AttributeHandleSet& theAttributes)
        KELVORAN13_THROWS(RTI::ObjectNotKnown, RTI::AttributeNotKnown, RTI::AttributeNotOwned,
                          RTI::FederateInternalError) override;
    void turnUpdatesOnForObjectInstance(RTI::ObjectHandle theObject, const RTI::AttributeHandleSet& theAttributes)
        KELVORAN13_THROWS(RTI::ObjectNotKnown, RTI::AttributeNotOwned, RTI::FederateInternalError) override;
    void turnUpdatesOffForObjectInstance(RTI::ObjectHandle theObject, const RTI::AttributeHandleSet& theAttributes)
        KELVORAN13_THROWS(RTI::ObjectNotKnown, RTI::AttributeNotOwned, RTI::FederateInternalError) override;

    // Ownership management
    void requestAttributeOwnershipAssumption(RTI::ObjectHandle theObject,
                                             const RTI::AttributeHandleSet& offeredAttributes, const char* theTag)
        KELVORAN13_THROWS(RTI::ObjectNotKnown, RTI::AttributeNotKnown, RTI::AttributeAlreadyOwned,
                          RTI::AttributeNotPublished, RTI::FederateInternalError) override;
    void attributeOwnershipDivestitureNotification(RTI::ObjectHandle theObject,
                                                   const RTI::AttributeHandleSet& releasedAttributes)
        KELVORAN13_THROWS(RTI::ObjectNotKnown, RTI::AttributeNotKnown, RTI::AttributeNotOwned,
                          RTI::AttributeDivestitureWasNotRequested, RTI::FederateInternalError) override;
    void attributeOwnershipAcquisitionNotification(RTI::ObjectHandle theObject,
                                                   const RTI::AttributeHandleSet& securedAttributes)
        KELVORAN13_THROWS(RTI::ObjectNotKnown, RTI::AttributeNotKnown, RTI::AttributeAcquisitionWasNotRequested,
                          RTI::AttributeAlreadyOwned, RTI::AttributeNotPublished,
                          RTI::FederateInternalError) override;
    void attributeOwnershipUnavailable(RTI::ObjectHandle theObject, const RTI::AttributeHandleSet& theAttributes)
        KELVORAN13_THROWS(RTI::ObjectNotKnown, RTI::AttributeNotKnown, RTI::AttributeNotDefined,
                          RTI::AttributeAlreadyOwned, RTI::AttributeAcquisitionWasNotRequested,
                          RTI::FederateInternalError) override;
    void requestAttributeOwnershipRelease(RTI::ObjectHandle theObject,
                                          const RTI::AttributeHandleSet& candidateAttributes, const char* theTag)
        KELVORAN13_THROWS(RTI::ObjectNotKnown, RTI::AttributeNotKnown, RTI::AttributeNotOwned,
                          RTI::FederateInternalError) override;
    void confirmAttributeOwnershipAcquisitionCancellation(RTI::ObjectHandle theObject,
                                                          const RTI::AttributeHandleSet& theAttributes)
        KELVORAN13_THROWS(RTI::ObjectNotKnown, RTI::AttributeNotKnown, RTI::AttributeNotDefined,
                          RTI::AttributeAlreadyOwned, RTI::AttributeAcquisitionWasNotCanceled,
                          RTI::FederateInternalError) override;
    void informAttributeOwnership(RTI::ObjectHandle theObject, RTI::AttributeHandle theAttribute,
                                  RTI::FederateHandle theOwner)
        KELVORAN13_THROWS(RTI::ObjectNotKnown, RTI::AttributeNotKnown, RTI::FederateInternalError) override;
    void attributeIsNotOwned(RTI::ObjectHandle theObject, RTI::AttributeHandle theAttribute)
        KELVORAN13_THROWS(RTI::ObjectNotKnown, RTI::AttributeNotKnown, RTI::FederateInternalError) override;
    void attributeOwnedByRTI(RTI::ObjectHandle theObject, RTI::AttributeHandle theAttribute)
        KELVORAN13_THROWS(RTI::ObjectNotKnown, RTI::AttributeNotKnown, RTI::FederateInternalError) override;

    // Time management: Java receives none of these.
    void timeRegulationEnabled(const RTI::FedTime& theFederateTime)
        KELVORAN13_THROWS(RTI::InvalidFederationTime, RTI::EnableTimeRegulationWasNotPending,
                          RTI::FederateInternalError) override;
    void timeConstrainedEnabled(const RTI::FedTime& theFederateTime)
        KELVORAN13_THROWS(RTI::InvalidFederationTime, RTI::EnableTimeConstrainedWasNotPending,
                          RTI::FederateInternalError) override;
    void timeAdvanceGrant(const RTI::FedTime& theTime)
        KELVORAN13_THROWS(RTI::InvalidFederationTime, RTI::TimeAdvanceWasNotInProgress,
                          RTI::FederationTimeAlreadyPassed, RTI::FederateInternalError) override;
    void requestRetraction(RTI::EventRetractionHandle theHandle)
        KELVORAN13_THROWS(RTI::EventNotKnown, RTI::FederateInternalError) override;

    // The names of a record made during the RTI's tick, looked up through
    // this ambassador's RTI ambassador once that tick has returned, under the
    // record's lock on calls into the RTI: the instance's class as the RTI
    // gives it now, or the class kept from its discovery when the RTI no
    // longer knows the instance; each name once per settling (`cache`). A
    // failed lookup writes the callback diagnostic line with the record's
    // lookup number and marks the record dropped.
    // A record whose RTI ambassador is not `ticked`, the one whose tick
    // settles it (an RTI ambassador replaced since it called outside its
    // tick), is dropped with the line: nothing says that one still answers.
    struct SettleCache;
    void settle(CallbackRecord& record, CallbackBatch& batch, SettleCache& cache, RTI::RTIambassador& ticked) noexcept;

private:
    // Records one callback that `deliver` hands to Java: make(record, batch)
    // fills in what the RTI passed. Nothing escapes to the RTI: whatever make()
    // throws (the RTI's own exception from reading a set, or no memory) is
    // reported with the callback diagnostic line carrying `line`, and the
    // callback is not recorded.
    template <class Make>
    void record(int line, DeliverRecord deliver, Make&& make) noexcept;
    // The five callbacks that hand Java an instance and the names of an
    // attribute set; `lines` the numbers of their failed class and name lookups.
    // The payload of the attribute-set callbacks: the tag the RTI passed, if any.
    struct SetTag {
        TextSpan tag;
    };
    struct LookupLines {
        int classLookup;
        int attributeLookup;
    };
    void attributeSetCallback(int frameLine, const LookupLines& lines, DeliverRecord deliver,
                              RTI::ObjectHandle theObject, const RTI::AttributeHandleSet& theAttributes,
                              const char* theTag) noexcept;
    // The three callbacks that reach Java's informAttributeOwnership.
    void ownershipInformation(int frameLine, const LookupLines& lines, RTI::ObjectHandle theObject,
                              RTI::AttributeHandle theAttribute, jboolean ownedByRti, RTI::FederateHandle owner,
                              bool hasOwner) noexcept;
    // The Java method of reflections and interactions.
    using ValuesMethod = JavaMethod<void(jint, StringArray, StringArray, jbyteArray, jint, jint, jbyteArray)>;
    // Delivers a reflection or an interaction to Java's `method`, with the
    // tag, order and transport type of its payload.
    void deliverValues(JNIEnv* env, const CallbackRecord& record, const CallbackBatch& batch,
                       const ValuesMethod& method, const char* tag, jint orderType, jint transportType);
    // The names of a record's attribute set as a Java String[]; null when it
    // cannot be made.
    jobjectArray namesOf(JNIEnv* env, const CallbackRecord& record, const CallbackBatch& batch);
    // The class of a record's instance, as settle finds it.
    bool classOf(CallbackRecord& record, SettleCache& cache, RTI::ObjectClassHandle& objectClass);

    // A label, reason or instance name the RTI gave, as a Java string; null
    // for a null text.
    static jstring javaText(const char* text);

    CallbackTarget callbackTarget;
    // The Java strings of the names that reflections, interactions and
    // attribute sets deliver (see NameStrings).
    NameStrings<std::string> nameStrings;
    RTI::RTIambassador* rtiAmbassador;
    RecordedCallbacks& recorded;

    // The Java callback methods, bound in this order.
    struct Methods : JavaMethods {
        JavaMethod<void(jstring)> synchronizationPointRegistrationSucceeded{
            *this, "synchronizationPointRegistrationSucceeded"};
        JavaMethod<void(jstring)> synchronizationPointRegistrationFailed{*this,
                                                                         "synchronizationPointRegistrationFailed"};
        JavaMethod<void(jstring, jbyteArray)> announceSynchronizationPoint{*this, "announceSynchronizationPoint"};
        JavaMethod<void(jstring)> federationSynchronized{*this, "federationSynchronized"};
        JavaMethod<void(jstring)> initiateFederateSave{*this, "initiateFederateSave"};
        JavaMethod<void()> federationSaved{*this, "federationSaved"};
        JavaMethod<void()> federationNotSaved{*this, "federationNotSaved"};
        JavaMethod<void(jstring)> requestFederationRestoreSucceeded{*this, "requestFederationRestoreSucceeded"};
        JavaMethod<void(jstring, jstring)> requestFederationRestoreFailed{*this, "requestFederationRestoreFailed"};
        JavaMethod<void()> federationRestoreBegun{*this, "federationRestoreBegun"};
        JavaMethod<void(jstring, jint)> initiateFederateRestore{*this, "initiateFederateRestore"};
        JavaMethod<void()> federationRestored{*this, "federationRestored"};
        JavaMethod<void()> federationNotRestored{*this, "federationNotRestored"};
        JavaMethod<void(jint, jint, jstring)> discoverObjectInstance{*this, "discoverObjectInstance"};
        ValuesMethod reflectAttributeValues{*this, "reflectAttributeValues"};
        JavaMethod<void(jint, jbyteArray, jbyteArray)> removeObjectInstance{*this, "removeObjectInstance"};
        JavaMethod<void(jint, StringArray)> provideAttributeValueUpdate{*this, "provideAttributeValueUpdate"};
        ValuesMethod receiveInteraction{*this, "receiveInteraction"};
        JavaMethod<void(jint, StringArray, jbyteArray)> requestAttributeOwnershipRelease{
            *this, "requestAttributeOwnershipRelease"};
        JavaMethod<void(jint, StringArray, jbyteArray)> attributeOwnershipAcquisitionNotification{
            *this, "attributeOwnershipAcquisitionNotification"};
        JavaMethod<void(jint, StringArray, jbyteArray)> requestAttributeOwnershipAssumption{
            *this, "requestAttributeOwnershipAssumption"};
        JavaMethod<void(jint, StringArray)> attributeOwnershipUnavailable{*this, "attributeOwnershipUnavailable"};
        JavaMethod<void(jint, jstring, jboolean, jint)> informAttributeOwnership{*this, "informAttributeOwnership"};
    };
    Methods methods;
};

template <class Make>
void MyFederateAmbassador::record(int line, DeliverRecord deliver, Make&& make) noexcept {
    try {
        try {
            recorded.record([&](CallbackBatch& batch) {
                if (batch.owners.empty() || batch.owners.back().get() != this) {
                    batch.owners.push_back(shared_from_this());
                }
                batch.add([&](CallbackBatch& into) {
                    CallbackRecord made{};
                    made.owner = this;
                    made.line = line;
                    made.deliver = deliver;
                    make(made, into);
                    return made;
                });
            });
        } catch (const RTI::Exception& e) {
            Hla13Rti::callbackDiagnostic(line, e);
        } catch (const std::exception& e) {
            Hla13Rti::callbackDiagnostic(line, e.what());
        } catch (...) {
            Hla13Rti::callbackDiagnostic(line, "unknown exception");
        }
    } catch (...) {
        // No memory left even for the diagnostic line.
    }
}
