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

void destroyFederateAmbassador(MyFederateAmbassador* federate) { delete federate; }

}  // namespace

// Creates a new RTI ambassador and a federate ambassador bound to `callbacks`,
// stores both in the record and connects with the evoked callback model. The
// argument strings are only checked: the RTI never receives them. While the
// record's RTI ambassador is connected, a new connect would strand the
// federate behind it: it raises AlreadyConnected and changes nothing. A pair
// that is not connected (connect failed, or disconnect succeeded) is replaced
// and destroyed, with the global reference to its callback object.
KELVORAN_NATIVE(void, connect)(JNIEnv* env, jobject self, jobject callbacks, jobjectArray arguments,
                               jstring localSettingsDesignator) {
    guard<ConnectClauses>([&] {
        ObjectState& state = requireObjectState<ObjectState>(env, self);
        requireNonNull(env, callbacks, "callbacks");
        requireNonNull(env, arguments, "arguments");
        requireNonNull(env, localSettingsDesignator, "localSettingsDesignator");
        // A callback object that lacks a method must not reach the RTI.
        if (!MyFederateAmbassador::canBind(env, callbacks)) throw JavaExceptionPending{};
        forEachString(env, arguments, "arguments", [](jsize, const std::wstring&) {});
        JavaStringWrapper designator(env, localSettingsDesignator);
        if (!designator.valid) return;

        // One connect at a time per record, from the check to the RTI's answer.
        std::lock_guard<std::mutex> lock(state.connection);
        if (state.connected) {
            throwJavaException("AlreadyConnected", "The adapter is connected already: disconnect it first");
            return;
        }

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
        rti1516e::RTIambassador& connecting = *rti;
        MyFederateAmbassador& receiving = *federate;
        // Stores the new pair and destroys the ones it replaces, which are not
        // connected (kelvoran/ambassador_pair.h).
        replacePair(state, ObjectState::Pair{rti.get(), federate.get(), &destroyFederateAmbassador});
        rti.release();
        federate.release();

        connecting.connect(receiving, rti1516e::HLA_EVOKED, designator.c_str());
        state.connected = true;
    });
}

KELVORAN_NATIVE(void, disconnect)(JNIEnv* env, jobject self) {
    guard<DisconnectClauses>([&] {
        ObjectState& state = requireObjectState<ObjectState>(env, self);
        const PairInUse pair(state);
        rti1516e::RTIambassador& rti = requireRtiAmbassador(pair);
        rti.disconnect();
        std::lock_guard<std::mutex> lock(state.connection);
        // Another thread may have replaced a pair that was not connected meanwhile.
        if (state.rtiAmbassador.load() == &rti) state.connected = false;
    });
}

// Evokes callbacks until the RTI reports that none are pending. A Java
// exception raised by a callback does not end the loop; it reaches the caller
// when tick returns. An ambassador that is not connected is not asked (the
// standard gives evokeMultipleCallbacks no NotConnected to report it with).
KELVORAN_NATIVE(void, tick)(JNIEnv* env, jobject self, jdouble minimum, jdouble maximum) {
    guard<TickClauses>([&] {
        const PairInUse pair(requireObjectState<ObjectState>(env, self));
        bool pending = false;
        do {
            // No JNI here but raising NotConnected, which replaces a Java exception
            // that a callback may have left pending.
            rti1516e::RTIambassador* rti = pair.rtiAmbassador();
            if (rti == nullptr || !pair.state().connected) {
                throwNotConnected(pair.state());
                return;
            }
            pending = rti->evokeMultipleCallbacks(minimum, maximum);
        } while (pending);
    });
}
