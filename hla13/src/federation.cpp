// Federation executions: create, destroy, join and resign. The join is where
// the Java callback object enters: it makes the federate ambassador.

#include <memory>
#include <mutex>

#include "FederateAmbassador.h"
#include "core.h"
#include "kelvoran/enumerations.h"

namespace {

using CreateClauses = ClauseList<Same<RTI::FederationExecutionAlreadyExists>,
                                 Same<RTI::CouldNotOpenFED>,
                                 Same<RTI::ErrorReadingFED>,
                                 Internal<RTI::ConcurrentAccessAttempted>,
                                 Same<RTI::RTIinternalError>>;

using DestroyClauses = ClauseList<Same<RTI::FederatesCurrentlyJoined>,
                                  Same<RTI::FederationExecutionDoesNotExist>,
                                  Internal<RTI::ConcurrentAccessAttempted>,
                                  Same<RTI::RTIinternalError>>;

using JoinFederationClauses = ClauseList<Same<RTI::FederateAlreadyExecutionMember>,
                                         Same<RTI::FederationExecutionDoesNotExist>,
                                         Internal<RTI::CouldNotOpenFED>,
                                         Internal<RTI::ErrorReadingFED>,
                                         Internal<RTI::ConcurrentAccessAttempted>,
                                         Same<RTI::SaveInProgress>,
                                         Same<RTI::RestoreInProgress>,
                                         Same<RTI::RTIinternalError>>;

using ResignClauses = ClauseList<Same<RTI::FederateOwnsAttributes>,
                                 Same<RTI::FederateNotExecutionMember>,
                                 Internal<RTI::InvalidResignAction>,
                                 Internal<RTI::ConcurrentAccessAttempted>,
                                 Same<RTI::RTIinternalError>>;

void destroyFederateAmbassador(MyFederateAmbassador* ambassador) { delete ambassador; }

// With the record's `connection` held and no federate joined: makes
// `ambassador` the record's federate ambassador. The one it replaces was made
// by an earlier join that the RTI refused, or by one whose federate has
// resigned; no federate is joined through it, so it goes, and with it the
// global reference to its callback object; at once when no other native
// runs on the record, else with the next pair that connect replaces.
void replaceFederateAmbassador(ObjectState& state, std::unique_ptr<MyFederateAmbassador> ambassador) {
    MyFederateAmbassador* old = state.federateAmbassador.load();
    const bool alone = state.users.load() == 1;  // this native only
    if (old != nullptr && !alone) {
        state.replaced.push_back(ObjectState::Pair{nullptr, old, state.destroyFederateAmbassador});
    }
    state.federateAmbassador.store(ambassador.release());
    state.destroyFederateAmbassador = &destroyFederateAmbassador;
    if (old != nullptr && alone) destroyFederateAmbassador(old);
}

}  // namespace

KELVORAN_NATIVE(void, createFederationExecution)(JNIEnv* env, jobject self, jstring federationName,
                                                 jstring fedDesignator) {
    serviceNative<CreateClauses>(env, self, [&](RTI::RTIambassador& rti) {
        NarrowStringWrapper name(env, federationName, "federationName");
        if (!name.valid) return;
        NarrowStringWrapper fed(env, fedDesignator, "fedDesignator");
        if (!fed.valid) return;
        rti.createFederationExecution(name.c_str(), fed.c_str());
    });
}

KELVORAN_NATIVE(void, destroyFederationExecution)(JNIEnv* env, jobject self, jstring federationName) {
    serviceNative<DestroyClauses>(env, self, [&](RTI::RTIambassador& rti) {
        NarrowStringWrapper name(env, federationName, "federationName");
        if (!name.valid) return;
        rti.destroyFederationExecution(name.c_str());
    });
}

// Makes the federate ambassador on the callback object and the record's RTI
// ambassador, stores it in the record and joins with it; returns the
// federate handle's bits, -1 after any failure. A callback object that lacks
// a callback method leaves the VM's NoSuchMethodError pending and changes
// nothing. When the RTI refuses the join, the new ambassador stays in the
// record until the next join replaces it. While a federate is joined through
// the record, a join would strand it: it raises FederateAlreadyExecutionMember
// and changes nothing.
KELVORAN_NATIVE(jint, joinFederationExecution)(JNIEnv* env, jobject self, jstring federateName,
                                               jstring federationName, jobject callbacks) {
    return guard<JoinFederationClauses>(kNoHandle, [&]() -> jint {
        const PairInUse pair(requireObjectState<ObjectState>(env, self));
        requireRtiAmbassador(pair);
        NarrowStringWrapper name(env, federateName, "federateName");
        if (!name.valid) return kNoHandle;
        NarrowStringWrapper federation(env, federationName, "federationName");
        if (!federation.valid) return kNoHandle;
        requireNonNull(env, callbacks, "callbacks");

        ObjectState& state = pair.state();
        // One join, resign or connect at a time per record.
        std::lock_guard<std::mutex> lock(state.connection);
        if (state.joined) {
            throwJavaException("FederateAlreadyExecutionMember",
                               "The adapter's federate is joined already: resign it before joining again");
            return kNoHandle;
        }
        RTI::RTIambassador& rti = requireRtiAmbassador(pair);  // the one connect left, under the lock
        if (!MyFederateAmbassador::canBind(env, callbacks)) return kNoHandle;
        replaceFederateAmbassador(state, std::unique_ptr<MyFederateAmbassador>(
                                             new MyFederateAmbassador(env, callbacks, &rti, state.recorded)));
        const RTI::FederateHandle handle =
            rti.joinFederationExecution(name.c_str(), federation.c_str(), state.federateAmbassador.load());
        state.joined = true;
        return toJavaHandle(handle);
    });
}

// The Java int reaches the RTI as the resign action unchanged; the RTI
// refuses a number that names no action (the ints that the enumeration
// cannot hold are refused the same way before the call: toEnumeration).
KELVORAN_NATIVE(void, resignFederationExecution)(JNIEnv* env, jobject self, jint resignAction) {
    guard<ResignClauses>([&] {
        const PairInUse pair(requireObjectState<ObjectState>(env, self));
        RTI::RTIambassador& rti = requireRtiAmbassador(pair);
        const RTI::ResignAction action = toEnumeration(resignAction, RTI::NO_ACTION, "InvalidResignAction",
                                                       "resign action", "ResignAction");
        std::lock_guard<std::mutex> lock(pair.state().connection);
        rti.resignFederationExecution(action);
        pair.state().joined = false;
    });
}
