// Federation synchronization points: register one, report one achieved.

#include "core.h"
#include "service_clauses.h"

namespace {

using RegisterSynchronizationPointClauses = MemberServiceClauses<>;
using SynchronizationPointAchievedClauses =
    MemberServiceClauses<Same<rti1516::SynchronizationPointLabelNotAnnounced>>;

// The federate handles that the elements of a Java byte[][] encode, each once,
// decoded in array order. A null element raises RTIinternalError "Failed to
// allocate array: element <index> of federates is null" and stops the native
// before the RTI is asked to register.
rti1516::FederateHandleSet toFederateHandleSet(JNIEnv* env, rti1516::RTIambassador& rti, jobjectArray federates) {
    rti1516::FederateHandleSet handles;
    forEachElement<jbyteArray>(env, federates, "federates", [&](jsize, jbyteArray element) {
        handles.insert(decodeFederateHandle(env, &rti, element));
    });
    return handles;
}

}  // namespace

// A null federates array registers the point for the whole federation; any
// array, an empty one included, registers it for the set it gives. The RTI
// receives the tag with one trailing zero byte.
KELVORAN_NATIVE(void, registerFederationSynchronizationPoint0)(JNIEnv* env, jobject self, jstring label,
                                                               jobjectArray federates, jbyteArray tag) {
    serviceNative<RegisterSynchronizationPointClauses>(env, self, [&](rti1516::RTIambassador& rti) {
        requireNonNull(env, label, "label");
        requireNonNull(env, tag, "tag");
        JavaStringWrapper text(env, label);
        if (!text.valid) return;
        JavaTagWrapper userTag(env, tag);
        if (!userTag.valid) return;
        if (federates == nullptr) {
            rti.registerFederationSynchronizationPoint(text.c_str(), userTag.c_data());
        } else {
            rti.registerFederationSynchronizationPoint(text.c_str(), userTag.c_data(),
                                                       toFederateHandleSet(env, rti, federates));
        }
    });
}

KELVORAN_NATIVE(void, synchronizationPointAchieved)(JNIEnv* env, jobject self, jstring label) {
    serviceNative<SynchronizationPointAchievedClauses>(env, self, [&](rti1516::RTIambassador& rti) {
        requireNonNull(env, label, "label");
        JavaStringWrapper text(env, label);
        if (!text.valid) return;
        rti.synchronizationPointAchieved(text.c_str());
    });
}
