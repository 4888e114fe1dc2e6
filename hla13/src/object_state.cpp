#include "object_state.h"

#include "kelvoran/java_exceptions.h"
#include "kelvoran/state_records.h"

RTI::RTIambassador& requireRtiAmbassador(const PairInUse& pair) {
    RTI::RTIambassador* rti = pair.rtiAmbassador();
    if (rti == nullptr) {
        throwNotConnected();
        throw JavaExceptionPending{};
    }
    return *rti;
}

// The interface lets an RTI ambassador's destructor throw; a pair that is
// being dropped has nothing left to report to.
static void destroyPair(const ObjectState::Pair& pair) noexcept {
    try {
        // The RTI ambassador may still refer to the federate ambassador: it goes first.
        delete pair.rtiAmbassador;
    } catch (...) {
    }
    if (pair.federateAmbassador != nullptr && pair.destroyFederateAmbassador != nullptr) {
        pair.destroyFederateAmbassador(pair.federateAmbassador);  // releases the callback object
    }
}

void replaceAmbassadors(ObjectState& state, RTI::RTIambassador* rti) {
    const ObjectState::Pair old{state.rtiAmbassador.load(), state.federateAmbassador.load(),
                                state.destroyFederateAmbassador};
    if (old.rtiAmbassador != nullptr || old.federateAmbassador != nullptr) {
        state.replaced.push_back(old);  // before any change: it may throw
    }
    state.rtiAmbassador.store(rti);
    state.federateAmbassador.store(nullptr);
    state.destroyFederateAmbassador = nullptr;
    if (state.users.load() != 0) return;
    for (const ObjectState::Pair& pair : state.replaced) destroyPair(pair);
    state.replaced.clear();
}

extern "C" JNIEXPORT void JNICALL Java_krelvo_orvane_impl_hlaNgCpp_Kelvoran_initInstance(JNIEnv* env,
                                                                                        jobject object) {
    initInstance<ObjectState>(env, object);
}
