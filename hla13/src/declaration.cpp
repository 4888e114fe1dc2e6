// Declaration management: publishing and subscribing object classes (by
// attribute names) and interaction classes. The subscriptions take the Java
// flag negated: false subscribes actively.

#include <memory>

#include "core.h"
#include "service_clauses.h"

namespace {

using PublishObjectClauses = ObjectServiceClauses<Same<RTI::NameNotFound>,
                                                  Same<RTI::ObjectClassNotDefined>,
                                                  Same<RTI::AttributeNotDefined>,
                                                  Same<RTI::OwnershipAcquisitionPending>>;
using UnpublishObjectClauses = ObjectServiceClauses<Same<RTI::ObjectClassNotDefined>,
                                                    Same<RTI::ObjectClassNotPublished>,
                                                    Same<RTI::OwnershipAcquisitionPending>>;
using PublishInteractionClauses = ObjectServiceClauses<Same<RTI::InteractionClassNotDefined>>;
using UnpublishInteractionClauses =
    ObjectServiceClauses<Same<RTI::InteractionClassNotDefined>, Same<RTI::InteractionClassNotPublished>>;
using SubscribeObjectClauses = ObjectServiceClauses<Same<RTI::NameNotFound>,
                                                    Same<RTI::ObjectClassNotDefined>,
                                                    Same<RTI::AttributeNotDefined>>;
using UnsubscribeObjectClauses =
    ObjectServiceClauses<Same<RTI::ObjectClassNotDefined>, Ignored<RTI::ObjectClassNotSubscribed>>;
using SubscribeInteractionClauses = ClauseList<Same<RTI::InteractionClassNotDefined>,
                                               Same<RTI::FederateNotExecutionMember>,
                                               Internal<RTI::ConcurrentAccessAttempted>,
                                               Same<RTI::FederateLoggingServiceCalls>,
                                               Same<RTI::SaveInProgress>,
                                               Same<RTI::RestoreInProgress>,
                                               Same<RTI::RTIinternalError>>;
using UnsubscribeInteractionClauses =
    ObjectServiceClauses<Same<RTI::InteractionClassNotDefined>, Ignored<RTI::InteractionClassNotSubscribed>>;

// The named attributes of the object class `cls`.
std::unique_ptr<RTI::AttributeHandleSet> attributesOf(JNIEnv* env, RTI::RTIambassador& rti, RTI::ObjectClassHandle cls,
                                                      jobjectArray attributeNames) {
    // Each Java name becomes a handle through getAttributeHandle within the class `cls`. A
    // NameNotFound from these lookups meets the NameNotFound clause of the publish and subscribe
    // lists, so Java sees it under its own exception name.
    return toAttributeHandleSet(env, attributeNames, "attributeNames",
                                [&](const char* name) { return rti.getAttributeHandle(name, cls); });
}

// The RTI's `active` for the Java flag, which says passive.
RTI::Boolean active(jboolean passive) { return getBoolean(passive == JNI_FALSE ? JNI_TRUE : JNI_FALSE); }

}  // namespace

// Publishes only the named attributes of the class; the handle set is built anew from the Java
// array on each call.
KELVORAN_NATIVE(void, publishObjectClass0)(JNIEnv* env, jobject self, jint objectClass, jobjectArray attributeNames) {
    serviceNative<PublishObjectClauses>(env, self, [&](RTI::RTIambassador& rti) {
        const RTI::ObjectClassHandle cls = toHandle(objectClass);
        // The names are resolved inside the native's frame, so a failed lookup goes through the
        // same clause list as the publish itself, and the RTI is never asked to publish.
        const auto attributes = attributesOf(env, rti, cls, attributeNames);
        // The set stays owned by the unique_ptr until the lambda ends, so it outlasts the RTI call
        // and is freed even when that call throws.
        rti.publishObjectClass(cls, *attributes);
    });
}

KELVORAN_NATIVE(void, unpublishObjectClass)(JNIEnv* env, jobject self, jint objectClass) {
    serviceNative<UnpublishObjectClauses>(
        env, self, [&](RTI::RTIambassador& rti) { rti.unpublishObjectClass(toHandle(objectClass)); });
}

KELVORAN_NATIVE(void, publishInteractionClass)(JNIEnv* env, jobject self, jint interactionClass) {
    serviceNative<PublishInteractionClauses>(
        env, self, [&](RTI::RTIambassador& rti) { rti.publishInteractionClass(toHandle(interactionClass)); });
}

// Unlike unsubscribing, a class that is not published is an error here:
// InteractionClassNotPublished reaches Java under its own exception name.
KELVORAN_NATIVE(void, unpublishInteractionClass)(JNIEnv* env, jobject self, jint interactionClass) {
    serviceNative<UnpublishInteractionClauses>(
        env, self, [&](RTI::RTIambassador& rti) { rti.unpublishInteractionClass(toHandle(interactionClass)); });
}

KELVORAN_NATIVE(void, subscribeObjectClassAttributes0)(JNIEnv* env, jobject self, jint objectClass,
                                                       jobjectArray attributeNames, jboolean passive) {
    serviceNative<SubscribeObjectClauses>(env, self, [&](RTI::RTIambassador& rti) {
        const RTI::ObjectClassHandle cls = toHandle(objectClass);
        const auto attributes = attributesOf(env, rti, cls, attributeNames);
        // Java's flag says passive: false gives RTI_TRUE, an active subscription, and any other
        // jboolean value, 1 or otherwise, gives RTI_FALSE, a passive one.
        rti.subscribeObjectClassAttributes(cls, *attributes, active(passive));
    });
}

// Unsubscribing a class that is not subscribed is no error.
KELVORAN_NATIVE(void, unsubscribeObjectClass)(JNIEnv* env, jobject self, jint objectClass) {
    // Only ObjectClassNotSubscribed is ignored; ObjectClassNotDefined is still raised to Java
    // under its own name, and any other RTI exception becomes RTIinternalError.
    serviceNative<UnsubscribeObjectClauses>(
        env, self, [&](RTI::RTIambassador& rti) { rti.unsubscribeObjectClass(toHandle(objectClass)); });
}

KELVORAN_NATIVE(void, subscribeInteractionClass)(JNIEnv* env, jobject self, jint interactionClass,
                                                 jboolean passive) {
    // Its list is spelled out with ClauseList instead of ObjectServiceClauses. Among its clauses,
    // only ConcurrentAccessAttempted becomes an RTIinternalError that names it; the others keep
    // their own Java exception names, and any RTI exception outside the list becomes
    // RTIinternalError through AnyOtherRtiException.
    serviceNative<SubscribeInteractionClauses>(env, self, [&](RTI::RTIambassador& rti) {
        rti.subscribeInteractionClass(toHandle(interactionClass), active(passive));
    });
}

// Unsubscribing a class that is not subscribed is no error.
KELVORAN_NATIVE(void, unsubscribeInteractionClass)(JNIEnv* env, jobject self, jint interactionClass) {
    // InteractionClassNotSubscribed ends the native as after success, while
    // InteractionClassNotDefined is raised to Java.
    serviceNative<UnsubscribeInteractionClauses>(
        env, self, [&](RTI::RTIambassador& rti) { rti.unsubscribeInteractionClass(toHandle(interactionClass)); });
}
