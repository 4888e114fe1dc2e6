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

// Constructs a new RTI ambassador and makes it the record's
// (connectRtiAmbassador). The federate ambassador comes later, from
// joinFederationExecution.
KELVORAN_NATIVE(void, connect)(JNIEnv* env, jobject self) {
    guard<ConnectClauses>([&] {
        connectRtiAmbassador(requireObjectState<ObjectState>(env, self), [] { return new RTI::RTIambassador(); });
    });
}

// Ticks the RTI until it reports that no callbacks are pending, through the
// RTI ambassador it started with, and while that is still the record's. An
// RTI ambassador through which no federate ever joined is not ticked: the RTI
// has no callbacks for it. During the RTI's tick the federate ambassador only
// records the callbacks; after each RTI tick, still holding the record's
// calls into the RTI, their names are looked up (settled), and then they are
// delivered to Java in the RTI's order, also when the RTI's tick threw after
// recording some (its exception is raised after them, and replaces a Java
// exception they left). One thread at a time delivers: a tick that finds a
// delivery running (another thread's, or its own caller's when a Java
// callback ticks) leaves its records to that delivery, behind the records
// before them. A Java exception raised by a callback does not stop the
// delivery of the later ones; the newest reaches the caller when tick
// returns. A caught exception ends the loop.
KELVORAN_NATIVE(void, tick)(JNIEnv* env, jobject self, jdouble minimum, jdouble maximum) {
    guard<TickClauses>([&] {
        ObjectState& state = requireObjectState<ObjectState>(env, self);
        const ObjectState::Held held = requireAmbassadors(state);
        if (held->federate() == nullptr) return;
        RTI::Boolean pending = RTI::RTI_FALSE;
        do {
            try {
                const auto serialised = lockRtiCalls(state);
                try {
                    pending = held->rti().tick(minimum, maximum);
                } catch (...) {
                    settleRecorded(state.recorded, held);
                    throw;
                }
                settleRecorded(state.recorded, held);
            } catch (...) {
                deliverRecorded(state.recorded);
                throw;
            }
            deliverRecorded(state.recorded);
        } while (pending != RTI::RTI_FALSE && state.current() == held);
    });
}
