// Object management: registering object instances (with or without a name)
// and deleting them, for the whole federation or only locally.

#include "core.h"
#include "object_clauses.h"
#include "tag_and_time.h"

namespace {

using RegisterClauses = MemberServiceClauses<Internal<rti1516e::CouldNotDecode>,
                                             Same<rti1516e::ObjectClassNotDefined>,
                                             Same<rti1516e::ObjectClassNotPublished>,
                                             Same<rti1516e::ObjectInstanceNameNotReserved>,
                                             Same<rti1516e::ObjectInstanceNameInUse>>;
using DeleteClauses = MemberServiceClauses<Same<rti1516e::InvalidLogicalTime>,
                                           Internal<rti1516e::CouldNotDecode>,
                                           Internal<rti1516e::InternalError>,
                                           Same<rti1516e::ObjectInstanceNotKnown>,
                                           Same<rti1516e::DeletePrivilegeNotHeld>>;
using LocalDeleteClauses = MemberServiceClauses<Internal<rti1516e::CouldNotDecode>,
                                                Same<rti1516e::OwnershipAcquisitionPending>,
                                                Same<rti1516e::FederateOwnsAttributes>,
                                                Same<rti1516e::ObjectInstanceNotKnown>>;

}  // namespace

// A null name registers without a name; any string, the empty one included,
// registers with that name. Returns the new instance's handle bytes.
KELVORAN_NATIVE(jbyteArray, registerObjectInstance)(JNIEnv* env, jobject self, jbyteArray objectClass,
                                                    jstring objectInstanceName) {
    return serviceNative<RegisterClauses>(env, self, jbyteArray{}, [&](rti1516e::RTIambassador& rti) {
        requireNonNull(env, objectClass, "objectClass");
        const rti1516e::ObjectClassHandle cls = decodeObjectClassHandle(env, &rti, objectClass);
        if (objectInstanceName == nullptr) return encodeResult(rti.registerObjectInstance(cls));
        JavaStringWrapper name(env, objectInstanceName);
        if (!name.valid) return jbyteArray{};
        return encodeResult(rti.registerObjectInstance(cls, name.c_str()));
    });
}

// A null time deletes without a time; the retraction handle of the timed
// deletion does not reach Java.
KELVORAN_NATIVE(void, deleteObjectInstance)(JNIEnv* env, jobject self, jbyteArray objectInstance, jbyteArray tag,
                                            jbyteArray time) {
    serviceNative<DeleteClauses>(env, self, [&](rti1516e::RTIambassador& rti) {
        requireNonNull(env, objectInstance, "objectInstance");
        requireNonNull(env, tag, "tag");
        const rti1516e::ObjectInstanceHandle instance = decodeObjectInstanceHandle(env, &rti, objectInstance);
        withTagAndTime(env, rti, tag, time, [&](const rti1516e::VariableLengthData& userTag, const auto&... when) {
            rti.deleteObjectInstance(instance, userTag, when...);
        });
    });
}

KELVORAN_NATIVE(void, localDeleteObjectInstance)(JNIEnv* env, jobject self, jbyteArray objectInstance) {
    serviceNative<LocalDeleteClauses>(env, self, [&](rti1516e::RTIambassador& rti) {
        requireNonNull(env, objectInstance, "objectInstance");
        rti.localDeleteObjectInstance(decodeObjectInstanceHandle(env, &rti, objectInstance));
    });
}
