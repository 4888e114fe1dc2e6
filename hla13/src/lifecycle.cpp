// The life-cycle natives: connect and tick (initInstance: object_state.cpp).

#include "core.h"
#include "kelvoran/standin_rti.h"
#include "kelvoran/tick_bounds.h"

namespace {

// What the ambassador's constructor raises: its RTIinternalError as it is,
// anything else as RTIinternalError naming it (see ClauseList).
using ConnectClauses = ClauseList<Same<RTI::RTIinternalError>>;

using TickClauses = ClauseList<Internal<RTI::SpecifiedSaveLabelDoesNotExist>,
                               Internal<RTI::ConcurrentAccessAttempted>,
                               Same<RTI::RTIinternalError>>;

}  // namespace

// Refuses an RTI library that is not the stand-in the library was built
// against, if it was (requireStandinRti), before any RTI call. Then constructs
// a new RTI ambassador and makes it the record's
// (connectRtiAmbassador). The federate ambassador comes later, from
// joinFederationExecution.
KELVORAN_NATIVE(void, connect)(JNIEnv* env, jobject self) {
    guard<ConnectClauses>([&] {
        if (!requireStandinRti()) return;
        connectRtiAmbassador(requireObjectState<ObjectState>(env, self), [] { return new RTI::RTIambassador(); });
    });
}

// Ticks the RTI until it reports that no callbacks are pending, through the
// RTI ambassador it started with, and while that is still the record's. An
// RTI ambassador through which no federate ever joined is not ticked: the RTI
// has no callbacks for it. During the RTI's tick the federate ambassador only
// records the callbacks; after each RTI tick, still holding the record's
// calls into the RTI, their names are looked up (settled) and they are
// queued as this thread's; then this thread delivers them to Java, in the
// RTI's order, one callback of the adapter running at a time
// (kelvoran/recorded_callbacks.h), also when the RTI's tick threw after
// recording some (its exception is raised after them, and replaces a Java
// exception they left). A tick from inside a callback delivers too: the rest
// of its thread's earlier records first, then its own. A Java exception
// raised by a callback does not stop the delivery of the later ones; the
// newest reaches the caller when tick returns. A caught exception ends the
// loop. A NaN time is refused before the RTI is asked (kelvoran/tick_bounds.h).
KELVORAN_NATIVE(void, tick)(JNIEnv* env, jobject self, jdouble minimum, jdouble maximum) {
    guard<TickClauses>([&] {
        ObjectState& state = requireObjectState<ObjectState>(env, self);
        const ObjectState::Held held = requireAmbassadors(state);
        requireWaitableTimes(env, minimum, maximum);
        const RecordedCallbacks::Tick tick(state.recorded);
        if (held->federate() == nullptr) {
            deliverRecorded(state.recorded, tick);  // what this thread's outer ticks left
            return;
        }
        RTI::Boolean pending = RTI::RTI_FALSE;
        do {
            try {
                const auto serialised = lockRtiCalls(state, "tick");
                try {
                    pending = held->rti().tick(minimum, maximum);
                } catch (...) {
                    settleRecorded(state.recorded, held->rti());
                    throw;
                }
                settleRecorded(state.recorded, held->rti());
            } catch (...) {
                deliverRecorded(state.recorded, tick);
                throw;
            }
            deliverRecorded(state.recorded, tick);
        } while (pending != RTI::RTI_FALSE && state.current() == held);
    });
}
