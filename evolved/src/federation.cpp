// Federation executions: create, destroy, join and resign.

#include <vector>

#include "core.h"
#include "federation_clauses.h"

namespace {

using CreateClauses = JoinClauses<ClauseList<Same<rti1516e::FederationExecutionAlreadyExists>,
                                             Same<rti1516e::CouldNotOpenFDD>,
                                             Same<rti1516e::ErrorReadingFDD>,
                                             InconsistentFddClause,
                                             Mapped<rti1516e::DesignatorIsHLAstandardMIM, javaname::ErrorReadingFDD>,
                                             Mapped<rti1516e::ErrorReadingMIM, javaname::ErrorReadingFDD>,
                                             Mapped<rti1516e::CouldNotOpenMIM, javaname::CouldNotOpenFDD>,
                                             TimeFactoryClause>,
                                  ConnectionClauses>::type;

using DestroyClauses = JoinClauses<ClauseList<Same<rti1516e::FederatesCurrentlyJoined>,
                                              Same<rti1516e::FederationExecutionDoesNotExist>>,
                                   ConnectionClauses>::type;

using JoinFederationClauses = JoinClauses<ClauseList<Same<rti1516e::FederateNameAlreadyInUse>,
                                                     Same<rti1516e::FederateAlreadyExecutionMember>,
                                                     Same<rti1516e::FederationExecutionDoesNotExist>,
                                                     Same<rti1516e::SaveInProgress>,
                                                     Same<rti1516e::RestoreInProgress>,
                                                     Same<rti1516e::ErrorReadingFDD>,
                                                     Same<rti1516e::CouldNotOpenFDD>,
                                                     InconsistentFddClause,
                                                     TimeFactoryClause,
                                                     Internal<rti1516e::CallNotAllowedFromWithinCallback>>,
                                          ConnectionClauses>::type;

using ResignClauses = JoinClauses<ClauseList<Same<rti1516e::OwnershipAcquisitionPending>,
                                             Same<rti1516e::FederateOwnsAttributes>,
                                             Same<rti1516e::FederateNotExecutionMember>,
                                             Internal<rti1516e::InvalidResignAction>,
                                             Internal<rti1516e::CallNotAllowedFromWithinCallback>>,
                                  ConnectionClauses>::type;

// The Java int as the RTI's resign action (see toEnumeration for the ints
// that the type cannot hold).
rti1516e::ResignAction toResignAction(jint action) {
    return toEnumeration(action, rti1516e::NO_ACTION, ExceptionName<rti1516e::InvalidResignAction>::value(),
                         "resign action", "ResignAction");
}

}  // namespace

// Always the creation service with a MIM: an empty MIM designator and an empty
// time implementation name reach the RTI as empty strings.
KELVORAN_NATIVE(void, createFederationExecution)(JNIEnv* env, jobject self, jstring federationName,
                                                 jobjectArray fomModules, jstring mimModule,
                                                 jstring logicalTimeImplementationName) {
    lifeCycleNative<CreateClauses>(env, self, "createFederationExecution", [&](ObjectState&, rti1516e::RTIambassador& rti) {
        requireNonNull(env, federationName, "federationName");
        requireNonNull(env, fomModules, "fomModules");
        requireNonNull(env, mimModule, "mimModule");
        requireNonNull(env, logicalTimeImplementationName, "logicalTimeImplementationName");
        JavaStringWrapper name(env, federationName);
        if (!name.valid) return;
        const std::vector<std::wstring> modules = toWStringVector(env, fomModules, "fomModules");
        JavaStringWrapper mim(env, mimModule);
        if (!mim.valid) return;
        JavaStringWrapper timeImplementation(env, logicalTimeImplementationName);
        if (!timeImplementation.valid) return;
        rti.createFederationExecutionWithMIM(name.c_str(), modules, mim.c_str(), timeImplementation.c_str());
    });
}

KELVORAN_NATIVE(void, destroyFederationExecution)(JNIEnv* env, jobject self, jstring federationName) {
    lifeCycleNative<DestroyClauses>(env, self, "destroyFederationExecution", [&](ObjectState&, rti1516e::RTIambassador& rti) {
        requireNonNull(env, federationName, "federationName");
        JavaStringWrapper name(env, federationName);
        if (!name.valid) return;
        rti.destroyFederationExecution(name.c_str());
    });
}

// Joins under the given federate name (the overload with a name, an empty one
// included) and returns the RTI's encoding of the new federate handle; null
// after any failure. The callbacks of the federation reach Java through the
// federate ambassador that connect gave the RTI.
KELVORAN_NATIVE(jbyteArray, joinFederationExecution)(JNIEnv* env, jobject self, jstring federateName,
                                                     jstring federateType, jstring federationName,
                                                     jobjectArray additionalFomModules) {
    return lifeCycleNative<JoinFederationClauses>(
        env, self, "joinFederationExecution", jbyteArray{}, [&](ObjectState&, rti1516e::RTIambassador& rti) {
        requireNonNull(env, federateName, "federateName");
        requireNonNull(env, federateType, "federateType");
        requireNonNull(env, federationName, "federationName");
        requireNonNull(env, additionalFomModules, "additionalFomModules");
        JavaStringWrapper name(env, federateName);
        if (!name.valid) return jbyteArray{};
        JavaStringWrapper type(env, federateType);
        if (!type.valid) return jbyteArray{};
        JavaStringWrapper federation(env, federationName);
        if (!federation.valid) return jbyteArray{};
        const std::vector<std::wstring> modules = toWStringVector(env, additionalFomModules, "additionalFomModules");
        // The federate has joined once the service returns: a handle that
        // cannot be encoded is reported, not hidden behind a null.
        return encodeResult(rti.joinFederationExecution(name.c_str(), type.c_str(), federation.c_str(), modules));
    });
}

// The Java int goes to the RTI as the resign action without a test of its
// own: the RTI rejects a number that names no action (see toResignAction for
// the ints that the type cannot hold).
KELVORAN_NATIVE(void, resignFederationExecution)(JNIEnv* env, jobject self, jint resignAction) {
    lifeCycleNative<ResignClauses>(env, self, "resignFederationExecution", [&](ObjectState&, rti1516e::RTIambassador& rti) {
        const rti1516e::ResignAction action = toResignAction(resignAction);
        rti.resignFederationExecution(action);
    });
}
