// Federation synchronization points: register one, report one achieved.

#include "core.h"
#include "federation_clauses.h"

namespace {

// The two internal clauses serve the federate set: bytes the RTI cannot decode
// and a handle it rejects are the adapter's fault, not the Java caller's.
using RegisterSynchronizationPointClauses = JoinClauses<ClauseList<Internal<rti1516e::InvalidFederateHandle>,
                                                                   Internal<rti1516e::CouldNotDecode>>,
                                                        MemberClauses>::type;

using SynchronizationPointAchievedClauses =
    JoinClauses<ClauseList<Same<rti1516e::SynchronizationPointLabelNotAnnounced>>, MemberClauses>::type;

}  // namespace

// A null federates array registers the point for the whole federation; any
// array, an empty one included, registers it for the federate handles its
// elements encode, each once (a null element raises RTIinternalError before
// the RTI is asked). The RTI receives the tag with one trailing zero byte.
KELVORAN_NATIVE(void, registerFederationSynchronizationPoint0)(JNIEnv* env, jobject self, jstring label,
                                                               jobjectArray federates, jbyteArray tag) {
    serviceNative<RegisterSynchronizationPointClauses>(env, self, [&](rti1516e::RTIambassador& rti) {
        requireNonNull(env, label, "label");
        requireNonNull(env, tag, "tag");
        JavaStringWrapper text(env, label);
        if (!text.valid) return;
        JavaTagWrapper userTag(env, tag);
        if (!userTag.valid) return;
        if (federates == nullptr) {
            rti.registerFederationSynchronizationPoint(text.c_str(), userTag.c_data());
        } else {
            const auto set = decodeHandleSet<rti1516e::FederateHandleSet>(
                env, federates, "federates",
                [&](jbyteArray element) { return decodeFederateHandle(env, &rti, element); });
            rti.registerFederationSynchronizationPoint(text.c_str(), userTag.c_data(), set);
        }
    });
}

// The Java side has no way to report a failed synchronization: the RTI always
// hears that the point was achieved successfully.
KELVORAN_NATIVE(void, synchronizationPointAchieved)(JNIEnv* env, jobject self, jstring label) {
    serviceNative<SynchronizationPointAchievedClauses>(env, self, [&](rti1516e::RTIambassador& rti) {
        requireNonNull(env, label, "label");
        JavaStringWrapper text(env, label);
        if (!text.valid) return;
        rti.synchronizationPointAchieved(text.c_str(), true);
    });
}
