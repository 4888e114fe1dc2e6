// Declaration management: publication and subscription of object classes (by
// attribute names) and of interaction classes. What is published or
// subscribed lives in the RTI alone.

#include "core.h"
#include "service_clauses.h"

namespace {

using PublishAttributesClauses = MemberServiceClauses<InvalidObjectClass, Same<rti1516::NameNotFound>,
                                                      Same<rti1516::ObjectClassNotDefined>,
                                                      Same<rti1516::AttributeNotDefined>>;
using UnpublishAttributesClauses =
    MemberServiceClauses<InvalidObjectClass, Same<rti1516::NameNotFound>, Same<rti1516::OwnershipAcquisitionPending>,
                         Same<rti1516::ObjectClassNotDefined>, Same<rti1516::AttributeNotDefined>>;
// The subscription natives look names up with the lookup's clause first.
using SubscriptionAttributesClauses =
    MemberServiceClauses<Same<rti1516::NameNotFound>, InvalidObjectClass, Same<rti1516::ObjectClassNotDefined>,
                         Same<rti1516::AttributeNotDefined>>;
using UnpublishObjectClassClauses =
    MemberServiceClauses<Same<rti1516::ObjectClassNotDefined>, Same<rti1516::OwnershipAcquisitionPending>>;
using UnsubscribeObjectClassClauses = MemberServiceClauses<Same<rti1516::ObjectClassNotDefined>>;
using InteractionClassClauses = MemberServiceClauses<Same<rti1516::InteractionClassNotDefined>>;
using SubscribeInteractionClassClauses =
    MemberServiceClauses<Same<rti1516::InteractionClassNotDefined>,
                         Same<rti1516::FederateServiceInvocationsAreBeingReportedViaMOM>>;

// Decodes the class, resolves the attribute names against it (every name is
// looked up before the service) and calls service(rti, class, attributes).
template <class Clauses, class Service>
void withClassAttributes(JNIEnv* env, jobject self, jbyteArray objectClass, jobjectArray attributeNames,
                         Service service) {
    // serviceNative<Clauses> hands the RTI ambassador to this lambda, and the checks, the decode
    // and the service all run inside it, under one clause list. Both null checks come first, so a
    // null array stops the native before the RTI decodes anything.
    serviceNative<Clauses>(env, self, [&](rti1516::RTIambassador& rti) {
        requireNonNull(env, objectClass, "objectClass");
        requireNonNull(env, attributeNames, "attributeNames");
        // The class is decoded before any name is read, because toAttributeHandleSet resolves the
        // names against this decoded class handle.
        const rti1516::ObjectClassHandle cls = decodeObjectClassHandle(env, &rti, objectClass);
        // toAttributeHandleSet is an argument, so it finishes before service starts. One unknown
        // name among several means the RTI service is never called, and no attribute of the array
        // is published or subscribed.
        service(rti, cls, toAttributeHandleSet(env, rti, cls, attributeNames, "attributeNames"));
    });
}

// The same shape as withClassAttributes without names: a null check, a decode through the supplied
// RTI ambassador, then the service with the decoded class.
template <class Clauses, class Service>
void withObjectClass(JNIEnv* env, jobject self, jbyteArray objectClass, Service service) {
    serviceNative<Clauses>(env, self, [&](rti1516::RTIambassador& rti) {
        requireNonNull(env, objectClass, "objectClass");
        service(rti, decodeObjectClassHandle(env, &rti, objectClass));
    });
}

// The interaction counterpart of withObjectClass; the decoded InteractionClassHandle goes straight
// to the service.
template <class Clauses, class Service>
void withInteractionClass(JNIEnv* env, jobject self, jbyteArray interactionClass, Service service) {
    serviceNative<Clauses>(env, self, [&](rti1516::RTIambassador& rti) {
        requireNonNull(env, interactionClass, "interactionClass");
        service(rti, decodeInteractionClassHandle(env, &rti, interactionClass));
    });
}

// The RTI's `active` argument: Java passes `passive`, so false subscribes actively.
bool activeOf(jboolean passive) { return getBoolean(passive == JNI_FALSE); }

using rti1516::AttributeHandleSet;
using rti1516::InteractionClassHandle;
using rti1516::ObjectClassHandle;
using rti1516::RTIambassador;

}  // namespace

// Publishes the named attributes of the class (the service that takes them).
KELVORAN_NATIVE(void, publishObjectClass0)(JNIEnv* env, jobject self, jbyteArray objectClass,
                                           jobjectArray attributeNames) {
    // PublishAttributesClauses lists InvalidObjectClass before NameNotFound, the reverse of the
    // order in the subscription natives' list.
    withClassAttributes<PublishAttributesClauses>(
        env, self, objectClass, attributeNames,
        [](RTIambassador& rti, ObjectClassHandle cls, const AttributeHandleSet& set) {
            rti.publishObjectClassAttributes(cls, set);
        });
}

KELVORAN_NATIVE(void, unpublishObjectClassAttributes0)(JNIEnv* env, jobject self, jbyteArray objectClass,
                                                       jobjectArray attributeNames) {
    // Besides the publish clauses, unpublishing lists OwnershipAcquisitionPending, placed between
    // NameNotFound and ObjectClassNotDefined.
    withClassAttributes<UnpublishAttributesClauses>(
        env, self, objectClass, attributeNames,
        [](RTIambassador& rti, ObjectClassHandle cls, const AttributeHandleSet& set) {
            rti.unpublishObjectClassAttributes(cls, set);
        });
}

KELVORAN_NATIVE(void, subscribeObjectClassAttributes0)(JNIEnv* env, jobject self, jbyteArray objectClass,
                                                       jobjectArray attributeNames, jboolean passive) {
    // passive is captured by value and becomes the RTI's active flag only inside the service. A
    // Java passive of false makes passive == JNI_FALSE true, which gives an active subscription; a
    // Java true gives a passive one.
    withClassAttributes<SubscriptionAttributesClauses>(
        env, self, objectClass, attributeNames,
        [passive](RTIambassador& rti, ObjectClassHandle cls, const AttributeHandleSet& set) {
            rti.subscribeObjectClassAttributes(cls, set, activeOf(passive));
        });
}

KELVORAN_NATIVE(void, unsubscribeObjectClassAttributes0)(JNIEnv* env, jobject self, jbyteArray objectClass,
                                                         jobjectArray attributeNames) {
    // Unsubscribing shares SubscriptionAttributesClauses with subscribing and needs no passive
    // flag.
    withClassAttributes<SubscriptionAttributesClauses>(
        env, self, objectClass, attributeNames,
        [](RTIambassador& rti, ObjectClassHandle cls, const AttributeHandleSet& set) {
            rti.unsubscribeObjectClassAttributes(cls, set);
        });
}

KELVORAN_NATIVE(void, unpublishObjectClass)(JNIEnv* env, jobject self, jbyteArray objectClass) {
    // Unpublishing a whole class takes no names; its clauses add OwnershipAcquisitionPending to
    // ObjectClassNotDefined.
    withObjectClass<UnpublishObjectClassClauses>(
        env, self, objectClass, [](RTIambassador& rti, ObjectClassHandle cls) { rti.unpublishObjectClass(cls); });
}

KELVORAN_NATIVE(void, unsubscribeObjectClass)(JNIEnv* env, jobject self, jbyteArray objectClass) {
    // Unsubscribing a whole class lists only ObjectClassNotDefined.
    withObjectClass<UnsubscribeObjectClassClauses>(
        env, self, objectClass, [](RTIambassador& rti, ObjectClassHandle cls) { rti.unsubscribeObjectClass(cls); });
}

KELVORAN_NATIVE(void, publishInteractionClass)(JNIEnv* env, jobject self, jbyteArray interactionClass) {
    // Publish, unpublish and unsubscribe of an interaction class share InteractionClassClauses;
    // only subscribeInteractionClass adds a clause.
    withInteractionClass<InteractionClassClauses>(
        env, self, interactionClass,
        [](RTIambassador& rti, InteractionClassHandle cls) { rti.publishInteractionClass(cls); });
}

KELVORAN_NATIVE(void, unpublishInteractionClass)(JNIEnv* env, jobject self, jbyteArray interactionClass) {
    withInteractionClass<InteractionClassClauses>(
        env, self, interactionClass,
        [](RTIambassador& rti, InteractionClassHandle cls) { rti.unpublishInteractionClass(cls); });
}

KELVORAN_NATIVE(void, subscribeInteractionClass)(JNIEnv* env, jobject self, jbyteArray interactionClass,
                                                 jboolean passive) {
    // Subscribing adds FederateServiceInvocationsAreBeingReportedViaMOM to the interaction clause.
    // It turns passive into the active flag with activeOf, exactly as
    // subscribeObjectClassAttributes0 does.
    withInteractionClass<SubscribeInteractionClassClauses>(
        env, self, interactionClass, [passive](RTIambassador& rti, InteractionClassHandle cls) {
            rti.subscribeInteractionClass(cls, activeOf(passive));
        });
}

KELVORAN_NATIVE(void, unsubscribeInteractionClass)(JNIEnv* env, jobject self, jbyteArray interactionClass) {
    withInteractionClass<InteractionClassClauses>(
        env, self, interactionClass,
        [](RTIambassador& rti, InteractionClassHandle cls) { rti.unsubscribeInteractionClass(cls); });
}
