// Object management: reserving object instance names. Whether a reservation
// succeeded reaches Java later, through the reservation callbacks inside tick.

#include "core.h"
#include "service_clauses.h"

namespace {

using ReserveNameClauses = MemberServiceClauses<Same<rti1516::IllegalName>>;

}  // namespace

KELVORAN_NATIVE(void, reserveObjectInstanceName)(JNIEnv* env, jobject self, jstring objectInstanceName) {
    serviceNative<ReserveNameClauses>(env, self, [&](rti1516::RTIambassador& rti) {
        requireNonNull(env, objectInstanceName, "objectInstanceName");
        JavaStringWrapper name(env, objectInstanceName);
        if (!name.valid) return;
        rti.reserveObjectInstanceName(name.c_str());
    });
}
