// The life-cycle natives: connect and tick (initInstance: object_state.cpp).

#include <string>
#include <vector>

#include "core.h"
#include "kelvoran/standin_rti.h"
#include "kelvoran/tick_bounds.h"

namespace {

// connect lists no RTI exception: what the factory raises reaches Java
// through the guard's own reports.
using ConnectClauses = ClauseList<>;

using TickClauses = ClauseList<Same<rti1516::FederateNotExecutionMember>, Same<rti1516::RTIinternalError>>;

}  // namespace

// Refuses an RTI library that is not the stand-in the library was built
// against, if it was (requireStandinRti), before any RTI call. Then creates a
// new RTI ambassador through a factory made for this call and
// makes it the record's (connectRtiAmbassador). The federate ambassador comes
// later, from joinFederationExecution.
KELVORAN_NATIVE(void, connect)(JNIEnv* env, jobject self) {
    guard<ConnectClauses>([&] {
        if (!requireStandinRti()) return;
        ObjectState& state = requireObjectState<ObjectState>(env, self);
        const LifeCycleTurn turn(state, "connect");
        connectRtiAmbassador(state, [] {
            rti1516::RTIambassadorFactory factory;
            std::vector<std::wstring> arguments;
            return factory.createRTIambassador(arguments).release();
        });
    });
}

// Evokes callbacks until the RTI reports that none are pending, through the
// RTI ambassador it started with, and while that is still the record's. Each
// evoke takes the record's turn: a tick of another thread waits for it. A
// Java exception raised by a callback does not end the loop; it reaches the
// caller when tick returns. A NaN time, and a tick nested too deep in the
// adapter's callbacks, are refused before the RTI is asked
// (kelvoran/tick_bounds.h).
KELVORAN_NATIVE(void, tick)(JNIEnv* env, jobject self, jdouble minimum, jdouble maximum) {
    guard<TickClauses>([&] {
        ObjectState& state = requireObjectState<ObjectState>(env, self);
        const ObjectState::Held held = requireAmbassadors(state);
        requireWaitableTimes(env, minimum, maximum);
        const TickNesting nesting(&state);
        requireEvokingDepth(nesting);
        bool pending = false;
        do {
            const auto turn = takeTurn(state, "tick");
            pending = held->rti().evokeMultipleCallbacks(minimum, maximum);
        } while (pending && state.current() == held);
    });
}
