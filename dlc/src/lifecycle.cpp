// The life-cycle natives: connect and tick (initInstance: object_state.cpp).

#include <string>
#include <vector>

#include "core.h"

namespace {

// connect lists no RTI exception: what the factory raises reaches Java
// through the guard's own reports.
using ConnectClauses = ClauseList<>;

using TickClauses = ClauseList<Same<rti1516::FederateNotExecutionMember>, Same<rti1516::RTIinternalError>>;

}  // namespace

// Creates a new RTI ambassador through a factory made for this call and
// makes it the record's (connectRtiAmbassador). The federate ambassador comes
// later, from joinFederationExecution.
KELVORAN_NATIVE(void, connect)(JNIEnv* env, jobject self) {
    guard<ConnectClauses>([&] {
        ObjectState& state = requireObjectState<ObjectState>(env, self);
        const auto turn = takeTurn(state, "connect");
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
// caller when tick returns.
KELVORAN_NATIVE(void, tick)(JNIEnv* env, jobject self, jdouble minimum, jdouble maximum) {
    guard<TickClauses>([&] {
        ObjectState& state = requireObjectState<ObjectState>(env, self);
        const ObjectState::Held held = requireAmbassadors(state);
        bool pending = false;
        do {
            const auto turn = takeTurn(state, "tick");
            pending = held->rti().evokeMultipleCallbacks(minimum, maximum);
        } while (pending && state.current() == held);
    });
}
