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
// ambassador and joins with it; returns the federate handle's bits, -1 after
// any failure. A callback object that lacks a callback method leaves the
// VM's NoSuchMethodError pending and changes nothing. While a federate is
// joined through the record, a join would strand it: it raises
// FederateAlreadyExecutionMember and changes nothing. The federate
// ambassadors the RTI ambassador was given before live as joinWith says: a
// refused join keeps the record's one, which the RTI may still call.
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
        if (refuseReplacing(state, "joining again")) return kNoHandle;
        RTI::RTIambassador& rti = requireRtiAmbassador(pair);  // the one connect left, under the lock
        if (!MyFederateAmbassador::canBind(env, callbacks)) return kNoHandle;
        const RTI::FederateHandle handle =
            joinWith(state, new MyFederateAmbassador(env, callbacks, &rti, state.recorded), &destroyFederateAmbassador,
                     [&](MyFederateAmbassador& federate) {
                         const std::lock_guard<std::recursive_mutex> serialised(state.rtiCalls);
                         return rti.joinFederationExecution(name.c_str(), federation.c_str(), &federate);
                     });
        return handleResult(handle, "FederateHandle");
    });
}

// The Java int reaches the RTI as the resign action unchanged; the RTI
// refuses a number that names no action (the ints that the enumeration
// cannot hold are refused the same way before the call: toEnumeration).
// After the RTI's resign, or its FederateNotExecutionMember, no federate is
// joined through the record, and the classes kept from its discoveries are
// forgotten. Records the RTI made before the resign were settled after its
// tick, so those still to be delivered reach Java with their names.
KELVORAN_NATIVE(void, resignFederationExecution)(JNIEnv* env, jobject self, jint resignAction) {
    guard<ResignClauses>([&] {
        const PairInUse pair(requireObjectState<ObjectState>(env, self));
        requireRtiAmbassador(pair);
        const RTI::ResignAction action = toEnumeration(resignAction, RTI::NO_ACTION, "InvalidResignAction",
                                                       "resign action", "ResignAction");
        ObjectState& state = pair.state();
        resignWith<RTI::FederateNotExecutionMember>(pair, [&](RTI::RTIambassador& rti) {
            const std::lock_guard<std::recursive_mutex> serialised(state.rtiCalls);
            try {
                rti.resignFederationExecution(action);
            } catch (const RTI::FederateNotExecutionMember&) {
                state.recorded.known.clear();
                throw;
            }
            state.recorded.known.clear();
        });
    });
}
