// The life-cycle natives: connect, disconnect and tick.

#include <memory>

#include "FederateAmbassador.h"
#include "core.h"
#include "kelvoran/standin_rti.h"
#include "kelvoran/tick_bounds.h"

namespace {

using ConnectClauses = ClauseList<Same<rti1516e::ConnectionFailed>,
                                  Mapped<rti1516e::InvalidLocalSettingsDesignator, javaname::InvalidSettings>,
                                  Same<rti1516e::AlreadyConnected>,
                                  Internal<rti1516e::CallNotAllowedFromWithinCallback>,
                                  Internal<rti1516e::UnsupportedCallbackModel>,
                                  Same<rti1516e::RTIinternalError>>;

using DisconnectClauses = ClauseList<Same<rti1516e::FederateIsExecutionMember>,
                                     Internal<rti1516e::CallNotAllowedFromWithinCallback>,
                                     Same<rti1516e::RTIinternalError>>;

using TickClauses = ClauseList<Same<rti1516e::FederateNotExecutionMember>,
                               Internal<rti1516e::CallNotAllowedFromWithinCallback>,
                               Same<rti1516e::NotConnected>,
                               Same<rti1516e::RTIinternalError>>;

}  // namespace

// Refuses an RTI library that is not the stand-in the library was built
// against, if it was (requireStandinRti), before any RTI call. Then creates a
// new RTI ambassador and a federate ambassador bound to `callbacks`,
// makes them the record's and connects with the evoked callback model. The
// argument strings are only checked: the RTI never receives them. While the
// record's RTI ambassador is connected, a new connect would strand the
// federate behind it: it raises AlreadyConnected and changes nothing.
KELVORAN_NATIVE(void, connect)(JNIEnv* env, jobject self, jobject callbacks, jobjectArray arguments,
                               jstring localSettingsDesignator) {
    guard<ConnectClauses>([&] {
        if (!requireStandinRti()) return;
        ObjectState& state = requireObjectState<ObjectState>(env, self);
        requireNonNull(env, callbacks, "callbacks");
        requireNonNull(env, arguments, "arguments");
        requireNonNull(env, localSettingsDesignator, "localSettingsDesignator");
        // A callback object that lacks a method must not reach the RTI.
        if (!MyFederateAmbassador::canBind(env, callbacks)) throw JavaExceptionPending{};
        forEachString(env, arguments, "arguments", [](jsize, const std::wstring&) {});
        JavaStringWrapper designator(env, localSettingsDesignator);
        if (!designator.valid) return;

        const LifeCycleTurn turn(state, "connect");
        std::unique_lock<std::mutex> lock(state.connection);
        if (state.current() && state.current()->engaged()) {
            throwJavaException("AlreadyConnected", "The adapter is connected already: disconnect it first");
            return;
        }
        ObjectState::Ambassadors::OwnedRti rti;
        {
            rti1516e::RTIambassadorFactory factory;  // serves only to create the ambassador
            rti.reset(factory.createRTIambassador().release());
        }
        auto federate = std::make_shared<MyFederateAmbassador>(env, callbacks, rti.get());
        const auto held = std::make_shared<const ObjectState::Ambassadors>(std::move(rti), federate);
        state.store(lock, held, false);
        held->rti().connect(*federate, rti1516e::HLA_EVOKED, designator.c_str());
        state.store(lock, held, true);
    });
}

KELVORAN_NATIVE(void, disconnect)(JNIEnv* env, jobject self) {
    guard<DisconnectClauses>([&] {
        ObjectState& state = requireObjectState<ObjectState>(env, self);
        const LifeCycleTurn turn(state, "disconnect");
        std::unique_lock<std::mutex> lock(state.connection);
        const ObjectState::Held held = requireAmbassadors(state);
        held->rti().disconnect();
        state.store(lock, held, false);
    });
}

// Evokes callbacks until the RTI reports that none are pending, through the
// RTI ambassador it started with, and while that is still the record's. Each
// evoke takes the record's turn: a tick of another thread waits for it. A
// Java exception raised by a callback does not end the loop; it reaches the
// caller when tick returns. An ambassador that is not connected is not asked
// (the standard gives evokeMultipleCallbacks no NotConnected to report it
// with). A NaN time, and a tick nested too deep in the adapter's callbacks,
// are refused before the RTI is asked (kelvoran/tick_bounds.h).
KELVORAN_NATIVE(void, tick)(JNIEnv* env, jobject self, jdouble minimum, jdouble maximum) {
    guard<TickClauses>([&] {
        ObjectState& state = requireObjectState<ObjectState>(env, self);
        const ObjectState::Held held = state.current();
        requireWaitableTimes(env, minimum, maximum);
        const TickNesting nesting(&state);
        requireEvokingDepth(nesting);
        bool pending = false;
        do {
            const auto turn = takeTurn(state, "tick");
            // No JNI here but raising NotConnected, which replaces a Java exception
            // that a callback may have left pending.
            if (!held || !held->engaged()) {
                throwNotConnected(held);
                return;
            }
            pending = held->rti().evokeMultipleCallbacks(minimum, maximum);
        } while (pending && state.current() == held);
    });
}
