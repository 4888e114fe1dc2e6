// Federation save and restore: the requests, and the federate's answers to
// the RTI's save and restore callbacks.

#include "core.h"
#include "federation_clauses.h"

namespace {

// The two internal clauses serve the decoding of the save time.
using RequestSaveClauses = JoinClauses<ClauseList<Internal<rti1516e::CouldNotDecode>,
                                                  Internal<rti1516e::InternalError>,
                                                  Same<rti1516e::LogicalTimeAlreadyPassed>,
                                                  Same<rti1516e::InvalidLogicalTime>,
                                                  Same<rti1516e::FederateUnableToUseTime>>,
                                       MemberClauses>::type;

using RequestRestoreClauses = MemberClauses;

// The federate's answers differ only in what stands between membership and
// connection: the save or restore state the RTI demands.
template <class... StateClauses>
using AnswerClauses = typename JoinClauses<ClauseList<Same<rti1516e::FederateNotExecutionMember>, StateClauses...>,
                                           ConnectionClauses>::type;

using SaveBegunClauses = AnswerClauses<Same<rti1516e::SaveNotInitiated>, Same<rti1516e::RestoreInProgress>>;
using SaveResultClauses = AnswerClauses<Same<rti1516e::FederateHasNotBegunSave>, Same<rti1516e::RestoreInProgress>>;
using RestoreResultClauses = AnswerClauses<Same<rti1516e::SaveInProgress>, Same<rti1516e::RestoreNotRequested>>;

}  // namespace

// A null time asks for a save without a time, and no time factory is made.
// A time is decoded through a factory of its own, released with the time when
// the native leaves.
KELVORAN_NATIVE(void, requestFederationSave)(JNIEnv* env, jobject self, jstring label, jbyteArray time) {
    serviceNative<RequestSaveClauses>(env, self, [&](rti1516e::RTIambassador& rti) {
        requireNonNull(env, label, "label");
        JavaStringWrapper text(env, label);
        if (!text.valid) return;
        if (time == nullptr) {
            rti.requestFederationSave(text.c_str());
            return;
        }
        const DecodedTime saveTime = toLogicalTime(env, rti, time);
        rti.requestFederationSave(text.c_str(), *saveTime.time);
    });
}

KELVORAN_NATIVE(void, requestFederationRestore)(JNIEnv* env, jobject self, jstring label) {
    serviceNative<RequestRestoreClauses>(env, self, [&](rti1516e::RTIambassador& rti) {
        requireNonNull(env, label, "label");
        JavaStringWrapper text(env, label);
        if (!text.valid) return;
        rti.requestFederationRestore(text.c_str());
    });
}

KELVORAN_NATIVE(void, federateSaveBegun)(JNIEnv* env, jobject self) {
    callService<SaveBegunClauses, &rti1516e::RTIambassador::federateSaveBegun>(env, self);
}

KELVORAN_NATIVE(void, federateSaveComplete)(JNIEnv* env, jobject self) {
    callService<SaveResultClauses, &rti1516e::RTIambassador::federateSaveComplete>(env, self);
}

KELVORAN_NATIVE(void, federateSaveNotComplete)(JNIEnv* env, jobject self) {
    callService<SaveResultClauses, &rti1516e::RTIambassador::federateSaveNotComplete>(env, self);
}

KELVORAN_NATIVE(void, federateRestoreComplete)(JNIEnv* env, jobject self) {
    callService<RestoreResultClauses, &rti1516e::RTIambassador::federateRestoreComplete>(env, self);
}

KELVORAN_NATIVE(void, federateRestoreNotComplete)(JNIEnv* env, jobject self) {
    callService<RestoreResultClauses, &rti1516e::RTIambassador::federateRestoreNotComplete>(env, self);
}
