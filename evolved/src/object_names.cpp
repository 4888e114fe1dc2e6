// Object management: reserving and releasing object instance names, one at a
// time. Whether a reservation succeeded reaches Java later, through the
// reservation callbacks inside tick.

#include "core.h"
#include "object_clauses.h"

namespace {

using ReserveNameClauses = MemberServiceClauses<Same<rti1516e::IllegalName>>;
// Releasing a name that is not reserved is no error for the caller.
using ReleaseNameClauses = MemberServiceClauses<Ignored<rti1516e::ObjectInstanceNameNotReserved>>;

template <class Clauses, class Service>
void withInstanceName(JNIEnv* env, jobject self, jstring objectInstanceName, Service service) {
    serviceNative<Clauses>(env, self, [&](rti1516e::RTIambassador& rti) {
        requireNonNull(env, objectInstanceName, "objectInstanceName");
        JavaStringWrapper name(env, objectInstanceName);
        if (!name.valid) return;
        service(rti, name.c_str());
    });
}

}  // namespace

KELVORAN_NATIVE(void, reserveObjectInstanceName)(JNIEnv* env, jobject self, jstring objectInstanceName) {
    withInstanceName<ReserveNameClauses>(env, self, objectInstanceName,
                                         [](rti1516e::RTIambassador& rti, const std::wstring& name) {
                                             rti.reserveObjectInstanceName(name);
                                         });
}

KELVORAN_NATIVE(void, releaseObjectInstanceName)(JNIEnv* env, jobject self, jstring objectInstanceName) {
    withInstanceName<ReleaseNameClauses>(env, self, objectInstanceName,
                                         [](rti1516e::RTIambassador& rti, const std::wstring& name) {
                                             rti.releaseObjectInstanceName(name);
                                         });
}
