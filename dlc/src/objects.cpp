// Object management: registering object instances (with or without a name)
// and deleting them, for the whole federation or only locally.

#include "core.h"
#include "service_clauses.h"
#include "tag_and_time.h"

namespace {

using RegisterClauses =
    MemberServiceClauses<Same<rti1516::ObjectClassNotDefined>, Same<rti1516::ObjectClassNotPublished>,
                         Same<rti1516::ObjectInstanceNameNotReserved>, Same<rti1516::ObjectInstanceNameInUse>>;
using DeleteClauses =
    MemberServiceClauses<Same<rti1516::ObjectInstanceNotKnown>, Same<rti1516::DeletePrivilegeNotHeld>>;
using LocalDeleteClauses =
    MemberServiceClauses<Same<rti1516::OwnershipAcquisitionPending>, Same<rti1516::FederateOwnsAttributes>,
                         Same<rti1516::ObjectInstanceNotKnown>>;

}  // namespace

// A null name registers without a name; any string, the empty one included,
// registers with that name. Returns the new instance's handle bytes; every
// failure returns null with its Java exception pending and writes nothing.
KELVORAN_NATIVE(jbyteArray, registerObjectInstance)(JNIEnv* env, jobject self, jbyteArray objectClass,
                                                    jstring objectInstanceName) {
    return handleNative<RegisterClauses, rti1516::ObjectInstanceHandle>(
        env, self, [&](rti1516::RTIambassador& rti) {
            requireNonNull(env, objectClass, "objectClass");
            const rti1516::ObjectClassHandle cls = decodeObjectClassHandle(env, &rti, objectClass);
            if (objectInstanceName == nullptr) return rti.registerObjectInstance(cls);
            JavaStringWrapper name(env, objectInstanceName);
            if (!name.valid) throw JavaExceptionPending{};
            return rti.registerObjectInstance(cls, name.c_str());
        });
}

// A null time deletes without a time; the retraction handle of the timed
// deletion does not reach Java. The tag is copied before the time is read.
KELVORAN_NATIVE(void, deleteObjectInstance)(JNIEnv* env, jobject self, jbyteArray objectInstance, jbyteArray tag,
                                            jbyteArray time) {
    serviceNative<DeleteClauses>(env, self, [&](rti1516::RTIambassador& rti) {
        requireNonNull(env, objectInstance, "objectInstance");
        requireNonNull(env, tag, "tag");
        const rti1516::ObjectInstanceHandle instance = decodeObjectInstanceHandle(env, &rti, objectInstance);
        withTagAndTime(env, tag, time, [&](const rti1516::VariableLengthData& userTag, const auto&... when) {
            rti.deleteObjectInstance(instance, userTag, when...);
        });
    });
}

KELVORAN_NATIVE(void, localDeleteObjectInstance)(JNIEnv* env, jobject self, jbyteArray objectInstance) {
    serviceNative<LocalDeleteClauses>(env, self, [&](rti1516::RTIambassador& rti) {
        requireNonNull(env, objectInstance, "objectInstance");
        rti.localDeleteObjectInstance(decodeObjectInstanceHandle(env, &rti, objectInstance));
    });
}
