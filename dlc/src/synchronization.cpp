// Federation synchronization points: register one, report one achieved.

#include "core.h"
#include "service_clauses.h"

namespace {

using RegisterSynchronizationPointClauses = MemberServiceClauses<>;
using SynchronizationPointAchievedClauses =
    MemberServiceClauses<Same<rti1516::SynchronizationPointLabelNotAnnounced>>;

}  // namespace

// A null federates array registers the point for the whole federation; any
// array, an empty one included, registers it for the federate handles its
// elements encode, each once (a null element raises RTIinternalError before
// the RTI is asked). The RTI receives the tag with one trailing zero byte.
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
            const auto set = decodeHandleSet<rti1516::FederateHandleSet>(
                env, federates, "federates",
                [&](jbyteArray element) { return decodeFederateHandle(env, &rti, element); });
            rti.registerFederationSynchronizationPoint(text.c_str(), userTag.c_data(), set);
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
