// Federation save and restore: the requests, and the federate's answers to
// the RTI's save and restore callbacks.

#include "core.h"
#include "service_clauses.h"

namespace {

using RequestSaveClauses = MemberServiceClauses<Same<rti1516::LogicalTimeAlreadyPassed>,
                                                Same<rti1516::InvalidLogicalTime>,
                                                Same<rti1516::FederateUnableToUseTime>>;
using RequestRestoreClauses = MemberServiceClauses<>;

using SaveBegunClauses = AnswerClauses<Same<rti1516::SaveNotInitiated>, Same<rti1516::RestoreInProgress>>;
using SaveResultClauses = AnswerClauses<Same<rti1516::FederateHasNotBegunSave>, Same<rti1516::RestoreInProgress>>;
using RestoreResultClauses = AnswerClauses<Same<rti1516::SaveInProgress>, Same<rti1516::RestoreNotRequested>>;

}  // namespace

// A null time asks for a save without a time, and no time factory is made.
// A time is decoded through a factory of its own, released with the time when
// the native leaves.
KELVORAN_NATIVE(void, requestFederationSave)(JNIEnv* env, jobject self, jstring label, jbyteArray time) {
    serviceNative<RequestSaveClauses>(env, self, [&](rti1516::RTIambassador& rti) {
        requireNonNull(env, label, "label");
        JavaStringWrapper text(env, label);
        if (!text.valid) return;
        if (time == nullptr) {
            rti.requestFederationSave(text.c_str());
            return;
        }
        const LogicalTimeHolder saveTime = toLogicalTime(env, time, "time");
        rti.requestFederationSave(text.c_str(), *saveTime.time);
    });
}

KELVORAN_NATIVE(void, requestFederationRestore)(JNIEnv* env, jobject self, jstring label) {
    serviceNative<RequestRestoreClauses>(env, self, [&](rti1516::RTIambassador& rti) {
        requireNonNull(env, label, "label");
        JavaStringWrapper text(env, label);
        if (!text.valid) return;
        rti.requestFederationRestore(text.c_str());
    });
}

KELVORAN_NATIVE(void, federateSaveBegun)(JNIEnv* env, jobject self) {
    callService<SaveBegunClauses, &rti1516::RTIambassador::federateSaveBegun>(env, self);
}

KELVORAN_NATIVE(void, federateSaveComplete)(JNIEnv* env, jobject self) {
    callService<SaveResultClauses, &rti1516::RTIambassador::federateSaveComplete>(env, self);
}

KELVORAN_NATIVE(void, federateSaveNotComplete)(JNIEnv* env, jobject self) {
    callService<SaveResultClauses, &rti1516::RTIambassador::federateSaveNotComplete>(env, self);
}

KELVORAN_NATIVE(void, federateRestoreComplete)(JNIEnv* env, jobject self) {
    callService<RestoreResultClauses, &rti1516::RTIambassador::federateRestoreComplete>(env, self);
}

KELVORAN_NATIVE(void, federateRestoreNotComplete)(JNIEnv* env, jobject self) {
    callService<RestoreResultClauses, &rti1516::RTIambassador::federateRestoreNotComplete>(env, self);
}
