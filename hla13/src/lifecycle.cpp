// The life-cycle natives: connect and tick (initInstance: object_state.cpp).

#include "core.h"

namespace {

// What the ambassador's constructor raises: its RTIinternalError as it is,
// anything else as RTIinternalError naming it (see ClauseList).
using ConnectClauses = ClauseList<Same<RTI::RTIinternalError>>;

using TickClauses = ClauseList<Internal<RTI::SpecifiedSaveLabelDoesNotExist>,
                               Internal<RTI::ConcurrentAccessAttempted>,
                               Same<RTI::RTIinternalError>>;

}  // namespace

// Constructs a new RTI ambassador and stores it in the record. The federate
// ambassador comes later, from joinFederationExecution. While a federate is
// joined through the record's RTI ambassador, a new one would strand it:
// connect raises FederateAlreadyExecutionMember and changes nothing. An RTI
// ambassador that no federate is joined through is replaced and destroyed,
// with the federate ambassador of an earlier join and its callback object's
// global reference.
KELVORAN_NATIVE(void, connect)(JNIEnv* env, jobject self) {
    guard<ConnectClauses>([&] {
        connectRtiAmbassador(requireObjectState<ObjectState>(env, self), [] { return new RTI::RTIambassador(); });
    });
}

// Ticks the RTI until it reports that no callbacks are pending, reading the
// record's RTI ambassador anew for each call. During the RTI's tick the
// federate ambassador only records the callbacks; after each RTI tick, still
// holding the record's calls into the RTI, their names are looked up
// (settled), and then they are delivered to Java in the RTI's order, also
// when the RTI's tick threw after recording some (its exception is raised
// after them, and replaces a Java exception they left). One thread at a time
// delivers: a tick that finds a delivery running (another thread's, or its
// own caller's when a Java callback ticks) leaves its records to that
// delivery, behind the records before them. A Java exception raised by a
// callback does not stop the delivery of the later ones; the newest reaches
// the caller when tick returns. A caught exception ends the loop.
KELVORAN_NATIVE(void, tick)(JNIEnv* env, jobject self, jdouble minimum, jdouble maximum) {
    guard<TickClauses>([&] {
        const PairInUse pair(requireObjectState<ObjectState>(env, self));
        ObjectState& state = pair.state();
        RTI::Boolean pending = RTI::RTI_FALSE;
        do {
            try {
                const std::lock_guard<std::recursive_mutex> serialised(state.rtiCalls);
                try {
                    // No JNI here but raising the missing ambassador's error, which
                    // replaces a Java exception that a callback may have left pending.
                    pending = requireRtiAmbassador(pair).tick(minimum, maximum);
                } catch (...) {
                    settleRecorded(state.recorded);
                    throw;
                }
                settleRecorded(state.recorded);
            } catch (...) {
                deliverRecorded(state.recorded);
                throw;
            }
            deliverRecorded(state.recorded);
        } while (pending != RTI::RTI_FALSE);
    });
}
