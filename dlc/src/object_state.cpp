#include "object_state.h"

#include "kelvoran/java_exceptions.h"
#include "kelvoran/state_records.h"

rti1516::RTIambassador& requireRtiAmbassador(const PairInUse& pair) {
    rti1516::RTIambassador* rti = pair.rtiAmbassador();
    if (rti == nullptr) {
        throwNotConnected();
        throw JavaExceptionPending{};
    }
    return *rti;
}

void replaceAmbassadors(ObjectState& state, rti1516::RTIambassador* rti) {
    const ObjectState::Pair old{state.rtiAmbassador.load(), state.federateAmbassador.load(),
                                state.destroyFederateAmbassador};
    if (old.rtiAmbassador != nullptr || old.federateAmbassador != nullptr) {
        state.replaced.push_back(old);  // before any change: it may throw
    }
    state.rtiAmbassador.store(rti);
    state.federateAmbassador.store(nullptr);
    state.destroyFederateAmbassador = nullptr;
    if (state.users.load() != 0) return;
    for (const ObjectState::Pair& pair : state.replaced) {
        // The RTI ambassador may still refer to the federate ambassador: it goes first.
        delete pair.rtiAmbassador;
        if (pair.federateAmbassador != nullptr && pair.destroyFederateAmbassador != nullptr) {
            pair.destroyFederateAmbassador(pair.federateAmbassador);  // releases the callback object
        }
    }
    state.replaced.clear();
}

extern "C" JNIEXPORT void JNICALL Java_krelvo_orvane_impl_hlaDlcCpp_Kelvoran_initInstance(JNIEnv* env,
                                                                                        jobject object) {
    initInstance<ObjectState>(env, object);
}
