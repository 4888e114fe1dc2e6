// The life-cycle natives: connect, disconnect and tick.

#include <memory>

#include "FederateAmbassador.h"
#include "core.h"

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

// Creates a new RTI ambassador and a federate ambassador bound to `callbacks`,
// stores both in the record and connects with the evoked callback model. The
// argument strings are only checked: the RTI never receives them.
KELVORAN_NATIVE(void, connect)(JNIEnv* env, jobject self, jobject callbacks, jobjectArray arguments,
                               jstring localSettingsDesignator) {
    guard<ConnectClauses>([&] {
        ObjectState& state = requireObjectState(env, self);
        requireNonNull(env, callbacks, "callbacks");
        requireNonNull(env, arguments, "arguments");
        requireNonNull(env, localSettingsDesignator, "localSettingsDesignator");
        // A callback object that lacks a method must not reach the RTI.
        if (!MyFederateAmbassador::canBind(env, callbacks)) throw JavaExceptionPending{};
        forEachString(env, arguments, [](jsize, const std::wstring&) {});
        JavaStringWrapper designator(env, localSettingsDesignator);
        if (!designator.valid) return;

        // The factory serves only to create the ambassador; both ambassadors are
        // made before either is stored, so the record never pairs a federate
        // ambassador with another RTI ambassador.
        std::unique_ptr<rti1516e::RTIambassador> rti;
        {
            rti1516e::RTIambassadorFactory factory;
            auto created = factory.createRTIambassador();
            rti.reset(created.release());
        }
        auto federate = std::make_unique<MyFederateAmbassador>(env, callbacks, rti.get());
        state.rtiAmbassador = rti.release();
        state.federateAmbassador = federate.release();
        state.connected = false;

        state.rtiAmbassador->connect(*state.federateAmbassador, rti1516e::HLA_EVOKED, designator.c_str());
        state.connected = true;
    });
}

KELVORAN_NATIVE(void, disconnect)(JNIEnv* env, jobject self) {
    guard<DisconnectClauses>([&] {
        ObjectState& state = requireObjectState(env, self);
        requireRtiAmbassador(state).disconnect();
        state.connected = false;
    });
}

// Evokes callbacks until the RTI reports that none are pending. A Java
// exception raised by a callback does not end the loop; it reaches the caller
// when tick returns. An ambassador that is not connected is not asked (the
// standard gives evokeMultipleCallbacks no NotConnected to report it with).
KELVORAN_NATIVE(void, tick)(JNIEnv* env, jobject self, jdouble minimum, jdouble maximum) {
    guard<TickClauses>([&] {
        ObjectState& state = requireObjectState(env, self);
        bool pending = false;
        do {
            // No JNI here but raising NotConnected, which replaces a Java exception
            // that a callback may have left pending.
            if (state.rtiAmbassador == nullptr || !state.connected) {
                throwNotConnected(state);
                return;
            }
            pending = state.rtiAmbassador->evokeMultipleCallbacks(minimum, maximum);
        } while (pending);
    });
}
