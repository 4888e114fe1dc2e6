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
// ambassador and joins with it (joinWith); returns the federate handle's
// bits, -1 after any failure. A callback object that lacks a callback method
// leaves the VM's NoSuchMethodError pending and changes nothing.
KELVORAN_NATIVE(jint, joinFederationExecution)(JNIEnv* env, jobject self, jstring federateName,
                                               jstring federationName, jobject callbacks) {
    return guard<JoinFederationClauses>(kNoHandle, [&]() -> jint {
        ObjectState& state = requireObjectState<ObjectState>(env, self);
        requireAmbassadors(state);
        NarrowStringWrapper name(env, federateName, "federateName");
        if (!name.valid) return kNoHandle;
        NarrowStringWrapper federation(env, federationName, "federationName");
        if (!federation.valid) return kNoHandle;
        requireNonNull(env, callbacks, "callbacks");
        RTI::FederateHandle handle;
        {
            const auto serialised = lockRtiCalls(state, "joinFederationExecution");
            handle = joinWith(
                state,
                [&](RTI::RTIambassador& rti) {
                    if (!MyFederateAmbassador::canBind(env, callbacks)) throw JavaExceptionPending{};
                    return new MyFederateAmbassador(env, callbacks, &rti, state.recorded);
                },
                [&](RTI::RTIambassador& rti, MyFederateAmbassador& federate) {
                    return rti.joinFederationExecution(name.c_str(), federation.c_str(), &federate);
                });
        }
        return handleResult(handle, "FederateHandle");
    });
}

// The Java int reaches the RTI as the resign action unchanged; the RTI
// refuses a number that names no action (the ints that the enumeration
// cannot hold are refused the same way before the call: toEnumeration).
// After the RTI's resign, or its FederateNotExecutionMember, the classes
// kept from the discoveries are forgotten. Records the RTI made before the
// resign were settled after its tick, so those still to be delivered reach
// Java with their names.
KELVORAN_NATIVE(void, resignFederationExecution)(JNIEnv* env, jobject self, jint resignAction) {
    guard<ResignClauses>([&] {
        ObjectState& state = requireObjectState<ObjectState>(env, self);
        requireAmbassadors(state);
        const RTI::ResignAction action = toEnumeration(resignAction, RTI::NO_ACTION, "InvalidResignAction",
                                                       "resign action", "ResignAction");
        const auto serialised = lockRtiCalls(state, "resignFederationExecution");
        resignWith<RTI::FederateNotExecutionMember>(state, [&](RTI::RTIambassador& rti) {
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
