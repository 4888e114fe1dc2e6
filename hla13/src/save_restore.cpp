// Federation saves and restores.

#include <memory>

#include "core.h"
#include "service_clauses.h"

namespace {

using RequestSaveClauses =
    MemberClauses<Same<RTI::FederationTimeAlreadyPassed>, Same<RTI::InvalidFederationTime>>;
using SaveStepClauses = ClauseList<Same<RTI::FederateNotExecutionMember>,
                                   Same<RTI::SaveNotInitiated>,
                                   Same<RTI::RestoreInProgress>,
                                   Internal<RTI::ConcurrentAccessAttempted>,
                                   Same<RTI::RTIinternalError>>;
using RequestRestoreClauses = MemberClauses<>;
using RestoreStepClauses = ClauseList<Same<RTI::FederateNotExecutionMember>,
                                      Same<RTI::SaveInProgress>,
                                      Same<RTI::RestoreNotRequested>,
                                      Internal<RTI::ConcurrentAccessAttempted>,
                                      Same<RTI::RTIinternalError>>;

}  // namespace

// A null time asks for a save without a time.
KELVORAN_NATIVE(void, requestFederationSave)(JNIEnv* env, jobject self, jstring label, jbyteArray time) {
    // A null label has already raised NullPointerException inside the wrapper, so the lambda
    // returns before the RTI is called; the RTI's own exceptions, the time clauses first and then
    // the shared MemberClauses tail, are handled by serviceNative.
    serviceNative<RequestSaveClauses>(env, self, [&](RTI::RTIambassador& rti) {
        NarrowStringWrapper text(env, label, "label");
        if (!text.valid) return;
        // When toFedTime gives no time, as for a null `time`, the untimed overload is used. The
        // unique_ptr frees a decoded time after the call, also when the RTI throws.
        const std::unique_ptr<RTI::FedTime> when = toFedTime(env, time, "time");
        if (when) {
            rti.requestFederationSave(text.c_str(), *when);
        } else {
            rti.requestFederationSave(text.c_str());
        }
    });
}

KELVORAN_NATIVE(void, federateSaveBegun)(JNIEnv* env, jobject self) {
    // The save steps use SaveStepClauses rather than MemberClauses: SaveNotInitiated takes the
    // place of SaveInProgress, since these steps are only made during a save.
    callService<SaveStepClauses, &RTI::RTIambassador::federateSaveBegun>(env, self);
}

KELVORAN_NATIVE(void, federateSaveComplete)(JNIEnv* env, jobject self) {
    callService<SaveStepClauses, &RTI::RTIambassador::federateSaveComplete>(env, self);
}

KELVORAN_NATIVE(void, federateSaveNotComplete)(JNIEnv* env, jobject self) {
    callService<SaveStepClauses, &RTI::RTIambassador::federateSaveNotComplete>(env, self);
}

KELVORAN_NATIVE(void, requestFederationRestore)(JNIEnv* env, jobject self, jstring label) {
    serviceNative<RequestRestoreClauses>(env, self, [&](RTI::RTIambassador& rti) {
        NarrowStringWrapper text(env, label, "label");
        if (!text.valid) return;
        // RequestRestoreClauses is MemberClauses with no head, so only the shared tail is caught
        // here.
        rti.requestFederationRestore(text.c_str());
    });
}

KELVORAN_NATIVE(void, federateRestoreComplete)(JNIEnv* env, jobject self) {
    // The restore steps use RestoreStepClauses, which keep SaveInProgress but put
    // RestoreNotRequested in place of RestoreInProgress.
    callService<RestoreStepClauses, &RTI::RTIambassador::federateRestoreComplete>(env, self);
}

KELVORAN_NATIVE(void, federateRestoreNotComplete)(JNIEnv* env, jobject self) {
    callService<RestoreStepClauses, &RTI::RTIambassador::federateRestoreNotComplete>(env, self);
}
