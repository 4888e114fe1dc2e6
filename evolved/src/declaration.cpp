// Declaration management: publication and subscription of object classes (by
// attribute names) and of interaction classes. What is published or
// subscribed lives in the RTI alone.

#include "core.h"
#include "object_clauses.h"

namespace {

using ObjectClassAttributesClauses =
    AttributeServiceClauses<Same<rti1516e::ObjectClassNotDefined>, Same<rti1516e::AttributeNotDefined>>;
using UnpublishAttributesClauses = AttributeServiceClauses<Same<rti1516e::OwnershipAcquisitionPending>,
                                                           Same<rti1516e::ObjectClassNotDefined>,
                                                           Same<rti1516e::AttributeNotDefined>>;
using SubscriptionAttributesClauses = AttributeServiceClauses<Same<rti1516e::ObjectClassNotDefined>,
                                                              Same<rti1516e::AttributeNotDefined>,
                                                              Same<rti1516e::InvalidUpdateRateDesignator>>;
using UnpublishObjectClassClauses = MemberServiceClauses<Internal<rti1516e::CouldNotDecode>,
                                                         Same<rti1516e::ObjectClassNotDefined>,
                                                         Same<rti1516e::OwnershipAcquisitionPending>>;
using UnsubscribeObjectClassClauses =
    MemberServiceClauses<Internal<rti1516e::CouldNotDecode>, Same<rti1516e::ObjectClassNotDefined>>;
using InteractionClassClauses =
    MemberServiceClauses<Internal<rti1516e::CouldNotDecode>, Same<rti1516e::InteractionClassNotDefined>>;
using SubscribeInteractionClassClauses =
    MemberServiceClauses<Internal<rti1516e::CouldNotDecode>, Same<rti1516e::InteractionClassNotDefined>,
                         Same<rti1516e::FederateServiceInvocationsAreBeingReportedViaMOM>>;

// Decodes the class, resolves the attribute names against it (every name is
// looked up before the service) and calls service(rti, class, attributes).
template <class Clauses, class Service>
void withClassAttributes(JNIEnv* env, jobject self, jbyteArray objectClass, jobjectArray attributeNames,
                         Service service) {
    // The lambda captures by reference, so env, the arrays and service are used only while
    // serviceNative runs it with the federate's RTIambassador; Clauses is the catch list this body
    // runs under.
    serviceNative<Clauses>(env, self, [&](rti1516e::RTIambassador& rti) {
        // A null objectClass is reported before a null attributeNames, and both are reported
        // before any decoding or name lookup reaches the RTI.
        requireNonNull(env, objectClass, "objectClass");
        requireNonNull(env, attributeNames, "attributeNames");
        // The class is decoded first because the attribute names are resolved against this handle
        // and are not looked up on their own.
        const rti1516e::ObjectClassHandle cls = decodeObjectClassHandle(env, &rti, objectClass);
        // The handle set is a temporary bound to service's const reference and lives until service
        // returns; if resolving any name throws, service is never called.
        service(rti, cls, toAttributeHandleSet(env, rti, cls, attributeNames));
    });
}

// Same frame for services that take only an object class handle. Both lists used with it contain
// Internal<CouldNotDecode>, so a CouldNotDecode surfaces as RTIinternalError "CouldNotDecode:
// text" and not as a Java exception of its own name.
template <class Clauses, class Service>
void withObjectClass(JNIEnv* env, jobject self, jbyteArray objectClass, Service service) {
    serviceNative<Clauses>(env, self, [&](rti1516e::RTIambassador& rti) {
        requireNonNull(env, objectClass, "objectClass");
        service(rti, decodeObjectClassHandle(env, &rti, objectClass));
    });
}

// Interaction-class counterpart of withObjectClass; every clause list it is given in this file
// also contains Internal<CouldNotDecode>.
template <class Clauses, class Service>
void withInteractionClass(JNIEnv* env, jobject self, jbyteArray interactionClass, Service service) {
    serviceNative<Clauses>(env, self, [&](rti1516e::RTIambassador& rti) {
        requireNonNull(env, interactionClass, "interactionClass");
        service(rti, decodeInteractionClassHandle(env, &rti, interactionClass));
    });
}

// The RTI's `active` argument: Java passes `passive`.
bool activeOf(jboolean passive) { return getBoolean(passive == JNI_FALSE); }

}  // namespace

// Attribute names reach the RTI only as handles resolved by withClassAttributes, so
// publishObjectClassAttributes receives the whole set in one call.
KELVORAN_NATIVE(void, publishObjectClass0)(JNIEnv* env, jobject self, jbyteArray objectClass,
                                           jobjectArray attributeNames) {
    withClassAttributes<ObjectClassAttributesClauses>(
        env, self, objectClass, attributeNames,
        [](rti1516e::RTIambassador& rti, rti1516e::ObjectClassHandle cls, const rti1516e::AttributeHandleSet& set) {
            rti.publishObjectClassAttributes(cls, set);
        });
}

// Withdraws the whole class with no attribute list; its clauses add OwnershipAcquisitionPending
// beside ObjectClassNotDefined.
KELVORAN_NATIVE(void, unpublishObjectClass)(JNIEnv* env, jobject self, jbyteArray objectClass) {
    withObjectClass<UnpublishObjectClassClauses>(
        env, self, objectClass,
        [](rti1516e::RTIambassador& rti, rti1516e::ObjectClassHandle cls) { rti.unpublishObjectClass(cls); });
}

// Differs from publishObjectClass0 only in the service and in a clause list that also catches
// OwnershipAcquisitionPending, which is raised as the Java exception of that name.
KELVORAN_NATIVE(void, unpublishObjectClassAttributes0)(JNIEnv* env, jobject self, jbyteArray objectClass,
                                                       jobjectArray attributeNames) {
    withClassAttributes<UnpublishAttributesClauses>(
        env, self, objectClass, attributeNames,
        [](rti1516e::RTIambassador& rti, rti1516e::ObjectClassHandle cls, const rti1516e::AttributeHandleSet& set) {
            rti.unpublishObjectClassAttributes(cls, set);
        });
}

// passive is captured by value and inverted by activeOf: a Java passive of JNI_FALSE makes the
// test true before getBoolean, and JNI_TRUE makes it false.
KELVORAN_NATIVE(void, subscribeObjectClassAttributes0)(JNIEnv* env, jobject self, jbyteArray objectClass,
                                                       jobjectArray attributeNames, jboolean passive) {
    withClassAttributes<SubscriptionAttributesClauses>(
        env, self, objectClass, attributeNames,
        [passive](rti1516e::RTIambassador& rti, rti1516e::ObjectClassHandle cls,
                  const rti1516e::AttributeHandleSet& set) {
            rti.subscribeObjectClassAttributes(cls, set, activeOf(passive), std::wstring());
        });
}

// Drops the subscription to the whole class; unlike unpublishObjectClass, its list has no
// OwnershipAcquisitionPending clause.
KELVORAN_NATIVE(void, unsubscribeObjectClass)(JNIEnv* env, jobject self, jbyteArray objectClass) {
    withObjectClass<UnsubscribeObjectClassClauses>(
        env, self, objectClass,
        [](rti1516e::RTIambassador& rti, rti1516e::ObjectClassHandle cls) { rti.unsubscribeObjectClass(cls); });
}

// Shares SubscriptionAttributesClauses with the subscribe native, including its
// InvalidUpdateRateDesignator clause, and takes no passive flag.
KELVORAN_NATIVE(void, unsubscribeObjectClassAttributes0)(JNIEnv* env, jobject self, jbyteArray objectClass,
                                                         jobjectArray attributeNames) {
    withClassAttributes<SubscriptionAttributesClauses>(
        env, self, objectClass, attributeNames,
        [](rti1516e::RTIambassador& rti, rti1516e::ObjectClassHandle cls, const rti1516e::AttributeHandleSet& set) {
            rti.unsubscribeObjectClassAttributes(cls, set);
        });
}

// Publish, unpublish and unsubscribe of an interaction class share InteractionClassClauses, so
// editing that list changes all three natives.
KELVORAN_NATIVE(void, publishInteractionClass)(JNIEnv* env, jobject self, jbyteArray interactionClass) {
    withInteractionClass<InteractionClassClauses>(
        env, self, interactionClass,
        [](rti1516e::RTIambassador& rti, rti1516e::InteractionClassHandle cls) { rti.publishInteractionClass(cls); });
}

KELVORAN_NATIVE(void, unpublishInteractionClass)(JNIEnv* env, jobject self, jbyteArray interactionClass) {
    withInteractionClass<InteractionClassClauses>(
        env, self, interactionClass,
        [](rti1516e::RTIambassador& rti, rti1516e::InteractionClassHandle cls) { rti.unpublishInteractionClass(cls); });
}

// Uses the same passive-to-active inversion as subscribeObjectClassAttributes0; its list adds
// FederateServiceInvocationsAreBeingReportedViaMOM, which is raised under that simple name in
// Java.
KELVORAN_NATIVE(void, subscribeInteractionClass)(JNIEnv* env, jobject self, jbyteArray interactionClass,
                                                 jboolean passive) {
    withInteractionClass<SubscribeInteractionClassClauses>(
        env, self, interactionClass, [passive](rti1516e::RTIambassador& rti, rti1516e::InteractionClassHandle cls) {
            rti.subscribeInteractionClass(cls, activeOf(passive));
        });
}

KELVORAN_NATIVE(void, unsubscribeInteractionClass)(JNIEnv* env, jobject self, jbyteArray interactionClass) {
    withInteractionClass<InteractionClassClauses>(
        env, self, interactionClass,
        [](rti1516e::RTIambassador& rti, rti1516e::InteractionClassHandle cls) { rti.unsubscribeInteractionClass(cls); });
}
