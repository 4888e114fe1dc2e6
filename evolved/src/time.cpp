// Time management: switching time regulation, time constraint and
// asynchronous delivery, time advance requests, lookahead and GALT.
//
// Times and intervals cross as the RTI's own encoding and are decoded through
// a time factory obtained anew for each call; the factory and everything it
// made are released before the native returns. A switch to the state that
// already holds, and a new lookahead while not regulating, are no error to
// Java: the native returns false and raises nothing.

#include "core.h"

namespace {

using rti1516e::RTIambassador;

// The clauses every time-management native ends with.
using TimeTail = ClauseList<Same<rti1516e::SaveInProgress>, Same<rti1516e::RestoreInProgress>,
                            Same<rti1516e::FederateNotExecutionMember>, Same<rti1516e::NotConnected>,
                            Same<rti1516e::RTIinternalError>>;

template <class... Head>
using TimeClauses = typename JoinClauses<ClauseList<Head...>, TimeTail>::type;

using EnableTimeRegulationClauses =
    TimeClauses<Ignored<rti1516e::TimeRegulationAlreadyEnabled>, Internal<rti1516e::CouldNotDecode>,
                Internal<rti1516e::InternalError>, Same<rti1516e::InvalidLookahead>,
                Same<rti1516e::InTimeAdvancingState>, Same<rti1516e::RequestForTimeRegulationPending>>;
using DisableTimeRegulationClauses = TimeClauses<Ignored<rti1516e::TimeRegulationIsNotEnabled>>;
using EnableTimeConstrainedClauses =
    TimeClauses<Ignored<rti1516e::TimeConstrainedAlreadyEnabled>, Same<rti1516e::InTimeAdvancingState>,
                Same<rti1516e::RequestForTimeConstrainedPending>>;
using DisableTimeConstrainedClauses = TimeClauses<Ignored<rti1516e::TimeConstrainedIsNotEnabled>>;
using EnableAsynchronousDeliveryClauses = TimeClauses<Ignored<rti1516e::AsynchronousDeliveryAlreadyEnabled>>;
using DisableAsynchronousDeliveryClauses = TimeClauses<Ignored<rti1516e::AsynchronousDeliveryAlreadyDisabled>>;
using TimeAdvanceClauses =
    TimeClauses<Internal<rti1516e::CouldNotDecode>, Internal<rti1516e::InternalError>,
                Same<rti1516e::InvalidLogicalTime>, Same<rti1516e::LogicalTimeAlreadyPassed>,
                Same<rti1516e::InTimeAdvancingState>, Same<rti1516e::RequestForTimeRegulationPending>,
                Same<rti1516e::RequestForTimeConstrainedPending>>;
using ModifyLookaheadClauses =
    TimeClauses<Ignored<rti1516e::TimeRegulationIsNotEnabled>, Internal<rti1516e::CouldNotDecode>,
                Internal<rti1516e::InternalError>, Same<rti1516e::InvalidLookahead>,
                Same<rti1516e::InTimeAdvancingState>>;
using QueryGaltClauses = TimeTail;

// Runs `body`; true when it returned, false when it ended on a caught
// exception (ignored or raised in Java) or a failed conversion.
template <class Clauses, class Body>
jboolean accepted(JNIEnv* env, jobject self, Body&& body) {
    return serviceNative<Clauses>(env, self, jboolean{JNI_FALSE}, [&](RTIambassador& rti) {
        body(rti);
        return jboolean{JNI_TRUE};
    });
}

// A switch without arguments.
template <class Clauses>
jboolean switchNative(JNIEnv* env, jobject self, void (RTIambassador::*service)()) {
    return accepted<Clauses>(env, self, [&](RTIambassador& rti) { (rti.*service)(); });
}

// A service that takes the lookahead interval.
template <class Clauses>
jboolean lookaheadNative(JNIEnv* env, jobject self, jbyteArray lookahead,
                         void (RTIambassador::*service)(rti1516e::LogicalTimeInterval const&)) {
    return accepted<Clauses>(env, self, [&](RTIambassador& rti) {
        requireNonNull(env, lookahead, "lookahead");
        DecodedInterval decoded = toLogicalTimeInterval(env, rti, lookahead);
        (rti.*service)(*decoded.interval);
    });
}

// A request to advance to a time; the RTI grants it later through
// timeAdvanceGrant. Java learns of a refusal only by the exception.
void timeAdvanceNative(JNIEnv* env, jobject self, jbyteArray time,
                       void (RTIambassador::*service)(rti1516e::LogicalTime const&)) {
    accepted<TimeAdvanceClauses>(env, self, [&](RTIambassador& rti) {
        requireNonNull(env, time, "time");
        DecodedTime decoded = toLogicalTime(env, rti, time);
        (rti.*service)(*decoded.time);
    });
}

}  // namespace

KELVORAN_NATIVE(jboolean, enableTimeRegulation)(JNIEnv* env, jobject self, jbyteArray lookahead) {
    return lookaheadNative<EnableTimeRegulationClauses>(env, self, lookahead, &RTIambassador::enableTimeRegulation);
}

KELVORAN_NATIVE(jboolean, disableTimeRegulation)(JNIEnv* env, jobject self) {
    return switchNative<DisableTimeRegulationClauses>(env, self, &RTIambassador::disableTimeRegulation);
}

KELVORAN_NATIVE(jboolean, enableTimeConstrained)(JNIEnv* env, jobject self) {
    return switchNative<EnableTimeConstrainedClauses>(env, self, &RTIambassador::enableTimeConstrained);
}

KELVORAN_NATIVE(jboolean, disableTimeConstrained)(JNIEnv* env, jobject self) {
    return switchNative<DisableTimeConstrainedClauses>(env, self, &RTIambassador::disableTimeConstrained);
}

KELVORAN_NATIVE(jboolean, enableAsynchronousDelivery)(JNIEnv* env, jobject self) {
    return switchNative<EnableAsynchronousDeliveryClauses>(env, self, &RTIambassador::enableAsynchronousDelivery);
}

KELVORAN_NATIVE(jboolean, disableAsynchronousDelivery)(JNIEnv* env, jobject self) {
    return switchNative<DisableAsynchronousDeliveryClauses>(env, self, &RTIambassador::disableAsynchronousDelivery);
}

KELVORAN_NATIVE(void, timeAdvanceRequest)(JNIEnv* env, jobject self, jbyteArray time) {
    timeAdvanceNative(env, self, time, &RTIambassador::timeAdvanceRequest);
}

KELVORAN_NATIVE(void, timeAdvanceRequestAvailable)(JNIEnv* env, jobject self, jbyteArray time) {
    timeAdvanceNative(env, self, time, &RTIambassador::timeAdvanceRequestAvailable);
}

KELVORAN_NATIVE(void, nextMessageRequestAvailable)(JNIEnv* env, jobject self, jbyteArray time) {
    timeAdvanceNative(env, self, time, &RTIambassador::nextMessageRequestAvailable);
}

KELVORAN_NATIVE(jboolean, modifyLookahead)(JNIEnv* env, jobject self, jbyteArray lookahead) {
    return lookaheadNative<ModifyLookaheadClauses>(env, self, lookahead, &RTIambassador::modifyLookahead);
}

// The RTI fills an initial time with GALT; its encoding goes to Java, the same
// bytes the time advance natives take. Null with nothing pending when the RTI
// has no GALT to report.
KELVORAN_NATIVE(jbyteArray, queryGALT)(JNIEnv* env, jobject self) {
    return serviceNative<QueryGaltClauses>(env, self, jbyteArray{}, [](RTIambassador& rti) -> jbyteArray {
        auto factory = rti.getTimeFactory();
        auto galt = factory->makeInitial();  // released before the factory
        if (!rti.queryGALT(*galt)) return nullptr;
        return getLogicalTime(*galt);
    });
}
