// Federation executions: create, destroy, join and resign. The join is where
// the Java callback object enters the library: it makes the federate
// ambassador that receives every callback of the joined federate.

#include <memory>
#include <mutex>
#include <string>

#include "FederateAmbassador.h"
#include "core.h"
#include "kelvoran/enumerations.h"
#include "service_clauses.h"

namespace {

using TimeFactoryClause = Internal<rti1516::CouldNotCreateLogicalTimeFactory>;

using CreateClauses = ClauseList<Same<rti1516::FederationExecutionAlreadyExists>, Same<rti1516::CouldNotOpenFDD>,
                                 Same<rti1516::ErrorReadingFDD>, TimeFactoryClause, Same<rti1516::RTIinternalError>>;

using DestroyClauses = ClauseList<Same<rti1516::FederatesCurrentlyJoined>,
                                  Same<rti1516::FederationExecutionDoesNotExist>, Same<rti1516::RTIinternalError>>;

using JoinFederationClauses =
    ClauseList<Same<rti1516::FederateAlreadyExecutionMember>, Same<rti1516::FederationExecutionDoesNotExist>,
               Same<rti1516::SaveInProgress>, Same<rti1516::RestoreInProgress>, TimeFactoryClause,
               Same<rti1516::RTIinternalError>>;

using ResignClauses = ClauseList<Same<rti1516::OwnershipAcquisitionPending>, Same<rti1516::FederateOwnsAttributes>,
                                 Same<rti1516::FederateNotExecutionMember>, Same<rti1516::RTIinternalError>>;

// The Java int as the RTI's resign action, unchanged. An int the type cannot
// hold (converting it would be undefined) raises RTIinternalError
// "ResignAction: resign action <n> is no value of ResignAction" instead.
rti1516::ResignAction toResignAction(jint action) {
    return toEnumeration(action, rti1516::NO_ACTION, "ResignAction", "resign action", "ResignAction");
}

}  // namespace

// The RTI always receives an empty logical-time implementation name: the Java
// method has no argument for it.
KELVORAN_NATIVE(void, createFederationExecution)(JNIEnv* env, jobject self, jstring federationName,
                                                 jstring fddPath) {
    lifeCycleNative<CreateClauses>(env, self, "createFederationExecution", [&](ObjectState&, rti1516::RTIambassador& rti) {
        requireNonNull(env, federationName, "federationName");
        requireNonNull(env, fddPath, "fddPath");
        JavaStringWrapper name(env, federationName);
        if (!name.valid) return;
        JavaStringWrapper fdd(env, fddPath);
        if (!fdd.valid) return;
        rti.createFederationExecution(name.c_str(), fdd.c_str(), std::wstring());
    });
}

KELVORAN_NATIVE(void, destroyFederationExecution)(JNIEnv* env, jobject self, jstring federationName) {
    lifeCycleNative<DestroyClauses>(env, self, "destroyFederationExecution", [&](ObjectState&, rti1516::RTIambassador& rti) {
        requireNonNull(env, federationName, "federationName");
        JavaStringWrapper name(env, federationName);
        if (!name.valid) return;
        rti.destroyFederationExecution(name.c_str());
    });
}

// Checks the callback object, makes the federate ambassador on the record's
// RTI ambassador and joins with it (joinWith); returns the RTI's encoding of
// the new federate handle. Every failure returns null with its Java exception
// pending. A callback object that lacks a callback method leaves the VM's
// NoSuchMethodError pending; nothing is made and the RTI is not called.
KELVORAN_NATIVE(jbyteArray, joinFederationExecution)(JNIEnv* env, jobject self, jstring federateType,
                                                     jstring federationName, jobject callbacks) {
    return guard<JoinFederationClauses>(jbyteArray{}, [&]() -> jbyteArray {
        ObjectState& state = requireObjectState<ObjectState>(env, self);
        requireAmbassadors(state);
        requireNonNull(env, federateType, "federateType");
        requireNonNull(env, federationName, "federationName");
        requireNonNull(env, callbacks, "callbacks");
        JavaStringWrapper type(env, federateType);
        if (!type.valid) throw JavaExceptionPending{};
        JavaStringWrapper federation(env, federationName);
        if (!federation.valid) throw JavaExceptionPending{};
        if (!MyFederateAmbassador::canBind(env, callbacks)) throw JavaExceptionPending{};
        const LifeCycleTurn turn(state, "joinFederationExecution");
        return encodeResult(joinWith(
            state, [&](rti1516::RTIambassador& rti) { return new MyFederateAmbassador(env, callbacks, &rti); },
            [&](rti1516::RTIambassador& rti, MyFederateAmbassador& federate) {
                return rti.joinFederationExecution(type.c_str(), federation.c_str(), federate);
            }));
    });
}

// The Java int reaches the RTI as the resign action unchanged: the RTI
// rejects a number that names no action (resignWith).
KELVORAN_NATIVE(void, resignFederationExecution)(JNIEnv* env, jobject self, jint resignAction) {
    guard<ResignClauses>([&] {
        ObjectState& state = requireObjectState<ObjectState>(env, self);
        requireAmbassadors(state);
        const rti1516::ResignAction action = toResignAction(resignAction);
        const LifeCycleTurn turn(state, "resignFederationExecution");
        resignWith<rti1516::FederateNotExecutionMember>(
            state, [&](rti1516::RTIambassador& rti) { rti.resignFederationExecution(action); });
    });
}
