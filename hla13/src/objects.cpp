// Object management: registration, updates, interactions, deletion and
// requests for attribute value updates. Attributes and parameters cross by
// name; values are byte[] paired with the names by index and reach the RTI
// whole, zero bytes included; tags and times end at their first zero byte.
// A null time chooses the service's form without time; the retraction handle
// of a timed form does not reach Java.

#include <memory>

#include "core.h"
#include "service_clauses.h"
#include "tag_and_time.h"

namespace {

using RegisterClauses = ObjectServiceClauses<Same<RTI::ObjectClassNotDefined>,
                                             Same<RTI::ObjectClassNotPublished>,
                                             Same<RTI::ObjectAlreadyRegistered>>;
using LocalDeleteClauses = ObjectServiceClauses<Same<RTI::OwnershipAcquisitionPending>,
                                                Same<RTI::FederateOwnsAttributes>,
                                                Same<RTI::ObjectNotKnown>>;
// The attribute and parameter lookups raise NameNotFound for a name the
// class does not have; it reaches Java under its own name.
using UpdateClauses = ObjectServiceClauses<Same<RTI::NameNotFound>,
                                           Same<RTI::ObjectNotKnown>,
                                           Same<RTI::AttributeNotDefined>,
                                           Same<RTI::AttributeNotOwned>,
                                           Same<RTI::InvalidFederationTime>>;
using SendClauses = ObjectServiceClauses<Same<RTI::NameNotFound>,
                                         Same<RTI::InteractionClassNotDefined>,
                                         Same<RTI::InteractionClassNotPublished>,
                                         Same<RTI::InteractionParameterNotDefined>,
                                         Same<RTI::InvalidFederationTime>>;
using DeleteClauses = ObjectServiceClauses<Same<RTI::ObjectNotKnown>,
                                           Same<RTI::DeletePrivilegeNotHeld>,
                                           Same<RTI::InvalidFederationTime>>;
using RequestUpdateClauses = ObjectServiceClauses<Internal<RTI::ObjectClassNotDefined>,
                                                  Same<RTI::NameNotFound>,
                                                  Same<RTI::ObjectNotKnown>,
                                                  Same<RTI::AttributeNotDefined>>;

}  // namespace

KELVORAN_NATIVE(void, localDeleteObjectInstance)(JNIEnv* env, jobject self, jint objectInstance) {
    serviceNative<LocalDeleteClauses>(
        env, self, [&](RTI::RTIambassador& rti) { rti.localDeleteObjectInstance(toHandle(objectInstance)); });
}

// A null name registers an instance that the RTI names.
KELVORAN_NATIVE(jint, registerObjectInstance)(JNIEnv* env, jobject self, jint objectClass,
                                              jstring objectInstanceName) {
    return guard<RegisterClauses>(kNoHandle, [&]() -> jint {
        const PairInUse pair(requireObjectState<ObjectState>(env, self));
        ObjectState& state = pair.state();
        const std::lock_guard<std::recursive_mutex> serialised(state.rtiCalls);
        RTI::RTIambassador& rti = requireRtiAmbassador(pair);
        const RTI::ObjectClassHandle cls = toHandle(objectClass);
        RTI::ObjectHandle instance = 0;
        if (objectInstanceName == nullptr) {
            instance = rti.registerObjectInstance(cls);
        } else {
            NarrowStringWrapper name(env, objectInstanceName, "objectInstanceName");
            if (!name.valid) return kNoHandle;
            instance = rti.registerObjectInstance(cls, name.c_str());
        }
        // A handle the RTI reuses names the federate's own instance now.
        state.recorded.known.forget(instance);
        return handleResult(instance, "ObjectHandle");
    });
}

KELVORAN_NATIVE(void, updateAttributeValues0)(JNIEnv* env, jobject self, jint objectInstance,
                                              jobjectArray attributeNames, jobjectArray values, jbyteArray tag,
                                              jbyteArray time) {
    serviceNative<UpdateClauses>(env, self, [&](RTI::RTIambassador& rti) {
        const jsize count = requireArrayLength(env, attributeNames, "attributeNames");
        requireNonNull(env, values, "values");
        requireNonNull(env, tag, "tag");  // before the RTI is asked anything
        const RTI::ObjectHandle instance = toHandle(objectInstance);
        const RTI::ObjectClassHandle cls = rti.getObjectClass(instance);
        ValueCopies copies(env, values, count, ValueCopies::Declared::ByteArrays);  // kept until after the service
        const auto set = toAttributeHandleValuePairSet(
            env, attributeNames, "attributeNames", copies,
            [&](const char* name) { return rti.getAttributeHandle(name, cls); });
        withTagAndTime(env, tag, time, [&](const char* userTag, const auto&... when) {
            rti.updateAttributeValues(instance, *set, when..., userTag);
        });
    });
}

KELVORAN_NATIVE(void, sendInteraction0)(JNIEnv* env, jobject self, jint interactionClass,
                                        jobjectArray parameterNames, jobjectArray values, jbyteArray tag,
                                        jbyteArray time) {
    serviceNative<SendClauses>(env, self, [&](RTI::RTIambassador& rti) {
        const jsize count = requireArrayLength(env, parameterNames, "parameterNames");
        requireNonNull(env, values, "values");
        requireNonNull(env, tag, "tag");  // before the RTI is asked anything
        const RTI::InteractionClassHandle cls = toHandle(interactionClass);
        ValueCopies copies(env, values, count, ValueCopies::Declared::ByteArrays);  // kept until after the service
        const auto set = toParameterHandleValuePairSet(
            env, parameterNames, "parameterNames", copies,
            [&](const char* name) { return rti.getParameterHandle(name, cls); });
        withTagAndTime(env, tag, time, [&](const char* userTag, const auto&... when) {
            rti.sendInteraction(cls, *set, when..., userTag);
        });
    });
}

KELVORAN_NATIVE(void, deleteObjectInstance)(JNIEnv* env, jobject self, jint objectInstance, jbyteArray tag,
                                            jbyteArray time) {
    serviceNative<DeleteClauses>(env, self, [&](RTI::RTIambassador& rti) {
        withTagAndTime(env, tag, time, [&](const char* userTag, const auto&... when) {
            rti.deleteObjectInstance(toHandle(objectInstance), when..., userTag);
        });
    });
}

KELVORAN_NATIVE(void, requestObjectAttributeValueUpdate0)(JNIEnv* env, jobject self, jint objectInstance,
                                                          jobjectArray attributeNames) {
    serviceNative<RequestUpdateClauses>(env, self, [&](RTI::RTIambassador& rti) {
        requireNonNull(env, attributeNames, "attributeNames");
        const RTI::ObjectHandle instance = toHandle(objectInstance);
        const RTI::ObjectClassHandle cls = rti.getObjectClass(instance);
        const auto attributes = toAttributeHandleSet(
            env, attributeNames, "attributeNames", [&](const char* name) { return rti.getAttributeHandle(name, cls); });
        rti.requestObjectAttributeValueUpdate(instance, *attributes);
    });
}
