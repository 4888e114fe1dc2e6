// Object management: registration and deletion of object instances. A null
// time chooses the deletion's form without time; the retraction handle of
// the timed form does not reach Java; tags and times end at their first zero
// byte.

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
using DeleteClauses = ObjectServiceClauses<Same<RTI::ObjectNotKnown>,
                                           Same<RTI::DeletePrivilegeNotHeld>,
                                           Same<RTI::InvalidFederationTime>>;

}  // namespace

KELVORAN_NATIVE(void, localDeleteObjectInstance)(JNIEnv* env, jobject self, jint objectInstance) {
    serviceNative<LocalDeleteClauses>(
        env, self, [&](RTI::RTIambassador& rti) { rti.localDeleteObjectInstance(toHandle(objectInstance)); });
}

// A null name registers an instance that the RTI names.
KELVORAN_NATIVE(jint, registerObjectInstance)(JNIEnv* env, jobject self, jint objectClass,
                                              jstring objectInstanceName) {
    return recordNative<RegisterClauses>(
        env, self, kNoHandle, [&](ObjectState& state, RTI::RTIambassador& rti) -> jint {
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

KELVORAN_NATIVE(void, deleteObjectInstance)(JNIEnv* env, jobject self, jint objectInstance, jbyteArray tag,
                                            jbyteArray time) {
    serviceNative<DeleteClauses>(env, self, [&](RTI::RTIambassador& rti) {
        withTagAndTime(env, tag, time, [&](const char* userTag, const auto&... when) {
            rti.deleteObjectInstance(toHandle(objectInstance), when..., userTag);
        });
    });
}
