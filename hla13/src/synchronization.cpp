// Synchronization points.

#include <memory>

#include "core.h"
#include "service_clauses.h"

namespace {

using RegisterSyncClauses = MemberClauses<>;
using AchievedClauses = MemberClauses<Same<RTI::SynchronizationPointLabelWasNotAnnounced>>;

}  // namespace

// A null federates array registers the point with the whole federation; an
// array, even an empty one, with exactly the federates it holds.
KELVORAN_NATIVE(void, registerFederationSynchronizationPoint0)(JNIEnv* env, jobject self, jstring label,
                                                               jintArray federates, jbyteArray tag) {
    serviceNative<RegisterSyncClauses>(env, self, [&](RTI::RTIambassador& rti) {
        // The label is checked before the tag, so when both are null only "label" is named, and
        // the RTI is never called.
        NarrowStringWrapper text(env, label, "label");
        if (!text.valid) return;
        JavaByteArrayWrapper userTag(env, tag, "tag");
        if (!userTag.valid) return;
        // A null array is told apart from an empty one only here: an empty array still goes on to
        // build a set of count 0 and calls the overload that takes a set.
        if (federates == nullptr) {
            rti.registerFederationSynchronizationPoint(text.c_str(), userTag.c_data());
            return;
        }
        JavaIntArrayWrapper handles(env, federates, "federates");
        if (!handles.valid) return;
        // The factory hands out a raw set, and the unique_ptr frees it after the call or when add
        // or the RTI throws. Its count is the array's length, so for three handles the set is made
        // with count 3.
        std::unique_ptr<RTI::FederateHandleSet> set(
            RTI::FederateHandleSetFactory::create(static_cast<RTI::ULong>(handles.size())));
        // A factory that returns no set is reported as RTIinternalError, so it takes the same path
        // as the RTI's own internal errors.
        if (!set) throw RTI::RTIinternalError("The RTI's federate handle set factory gave no set");
        for (std::size_t i = 0; i < handles.size(); ++i) set->add(toHandle(handles.c_data()[i]));
        rti.registerFederationSynchronizationPoint(text.c_str(), userTag.c_data(), *set);
    });
}

KELVORAN_NATIVE(void, synchronizationPointAchieved)(JNIEnv* env, jobject self, jstring label) {
    serviceNative<AchievedClauses>(env, self, [&](RTI::RTIambassador& rti) {
        NarrowStringWrapper text(env, label, "label");
        if (!text.valid) return;
        rti.synchronizationPointAchieved(text.c_str());
    });
}
