// Ownership management: divestiture, acquisition, release denial and
// cancellation of attributes of one object instance, and the queries about
// who owns one attribute.

#include "core.h"
#include "instance_attributes.h"
#include "kelvoran/value_frames.h"

namespace {

using rti1516e::RTIambassador;

using AcquisitionClauses =
    InstanceAttributeClauses<Same<rti1516e::AttributeNotPublished>, Same<rti1516e::ObjectClassNotPublished>,
                             Same<rti1516e::FederateOwnsAttributes>>;
using AcquisitionIfAvailableClauses =
    InstanceAttributeClauses<Same<rti1516e::AttributeAlreadyBeingAcquired>, Same<rti1516e::ObjectClassNotPublished>,
                             Same<rti1516e::AttributeNotPublished>, Same<rti1516e::FederateOwnsAttributes>>;
using CancelAcquisitionClauses =
    InstanceAttributeClauses<Same<rti1516e::AttributeAcquisitionWasNotRequested>,
                             Same<rti1516e::AttributeAlreadyOwned>>;

// The queries name one attribute; they have no clause for a refused class handle.
using AttributeQueryClauses =
    ClauseList<Internal<rti1516e::CouldNotDecode>, Same<rti1516e::NameNotFound>, Same<rti1516e::AttributeNotDefined>,
               Same<rti1516e::ObjectInstanceNotKnown>, Same<rti1516e::SaveInProgress>,
               Same<rti1516e::RestoreInProgress>, Same<rti1516e::FederateNotExecutionMember>,
               Same<rti1516e::NotConnected>, Same<rti1516e::RTIinternalError>>;

using TransferService = void (RTIambassador::*)(rti1516e::ObjectInstanceHandle,
                                                rti1516e::AttributeHandleSet const&);

// A transfer service that takes the instance and the set of named attributes;
// true when the RTI accepted (the void natives ignore the answer).
template <class Clauses>
jboolean transfer(JNIEnv* env, jobject self, jbyteArray objectInstance, jobjectArray attributeNames,
                  TransferService service) {
    return serviceNative<Clauses>(env, self, jboolean{JNI_FALSE}, [&](RTIambassador& rti) {
        const InstanceAttributes target = toInstanceAttributes(env, rti, objectInstance, attributeNames);
        (rti.*service)(target.instance, target.attributes);
        return jboolean{JNI_TRUE};
    });
}

// The names of attributes of `objectClass` as a Java String[], in the set's
// (handle) order, each name one Java character per byte.
jobjectArray toNameArray(JNIEnv* env, RTIambassador& rti, rti1516e::ObjectClassHandle objectClass,
                         const rti1516e::AttributeHandleSet& attributes) {
    return toNameArray(env, attributes, [&](const rti1516e::AttributeHandle& attribute) {
        return rti.getAttributeName(objectClass, attribute);
    });
}

}  // namespace

KELVORAN_NATIVE(void, unconditionalAttributeOwnershipDivestiture0)(JNIEnv* env, jobject self,
                                                                   jbyteArray objectInstance,
                                                                   jobjectArray attributeNames) {
    transfer<OwnedAttributeClauses>(env, self, objectInstance, attributeNames,
                                    &RTIambassador::unconditionalAttributeOwnershipDivestiture);
}

// Divests the named attributes that another federate wants and returns the
// names of those the RTI divested, in handle order (an empty array for none).
// A failed name lookup afterwards is reported although the divestiture took place.
KELVORAN_NATIVE(jobjectArray, attributeOwnershipDivestitureIfWanted0)(JNIEnv* env, jobject self,
                                                                      jbyteArray objectInstance,
                                                                      jobjectArray attributeNames) {
    return serviceNative<OwnedAttributeClauses>(env, self, jobjectArray{}, [&](RTIambassador& rti) {
        const InstanceAttributes target = toInstanceAttributes(env, rti, objectInstance, attributeNames);
        rti1516e::AttributeHandleSet divested;
        rti.attributeOwnershipDivestitureIfWanted(target.instance, target.attributes, divested);
        return toNameArray(env, rti, target.objectClass, divested);
    });
}

// The RTI receives the tag with one zero byte appended.
KELVORAN_NATIVE(void, attributeOwnershipAcquisition0)(JNIEnv* env, jobject self, jbyteArray objectInstance,
                                                      jobjectArray attributeNames, jbyteArray tag) {
    serviceNative<AcquisitionClauses>(env, self, [&](RTIambassador& rti) {
        requireNonNull(env, tag, "tag");
        const InstanceAttributes target = toInstanceAttributes(env, rti, objectInstance, attributeNames);
        JavaTagWrapper copy(env, tag);
        if (!copy.valid) throw JavaExceptionPending{};
        rti.attributeOwnershipAcquisition(target.instance, target.attributes, copy.c_data());
    });
}

KELVORAN_NATIVE(void, attributeOwnershipAcquisitionIfAvailable0)(JNIEnv* env, jobject self,
                                                                 jbyteArray objectInstance,
                                                                 jobjectArray attributeNames) {
    transfer<AcquisitionIfAvailableClauses>(env, self, objectInstance, attributeNames,
                                            &RTIambassador::attributeOwnershipAcquisitionIfAvailable);
}

KELVORAN_NATIVE(jboolean, attributeOwnershipReleaseDenied0)(JNIEnv* env, jobject self, jbyteArray objectInstance,
                                                            jobjectArray attributeNames) {
    return transfer<OwnedAttributeClauses>(env, self, objectInstance, attributeNames,
                                           &RTIambassador::attributeOwnershipReleaseDenied);
}

KELVORAN_NATIVE(jboolean, cancelAttributeOwnershipAcquisition0)(JNIEnv* env, jobject self,
                                                                jbyteArray objectInstance,
                                                                jobjectArray attributeNames) {
    return transfer<CancelAcquisitionClauses>(env, self, objectInstance, attributeNames,
                                              &RTIambassador::cancelAttributeOwnershipAcquisition);
}

// The RTI answers later through informAttributeOwnership or one of its siblings.
KELVORAN_NATIVE(void, queryAttributeOwnership)(JNIEnv* env, jobject self, jbyteArray objectInstance,
                                               jstring attributeName) {
    serviceNative<AttributeQueryClauses>(env, self, [&](RTIambassador& rti) {
        const InstanceAttribute target = toInstanceAttribute(env, rti, objectInstance, attributeName);
        rti.queryAttributeOwnership(target.instance, target.attribute);
    });
}

KELVORAN_NATIVE(jboolean, isAttributeOwnedByFederate)(JNIEnv* env, jobject self, jbyteArray objectInstance,
                                                      jstring attributeName) {
    return serviceNative<AttributeQueryClauses>(env, self, jboolean{JNI_FALSE}, [&](RTIambassador& rti) {
        const InstanceAttribute target = toInstanceAttribute(env, rti, objectInstance, attributeName);
        return rti.isAttributeOwnedByFederate(target.instance, target.attribute) ? jboolean{JNI_TRUE}
                                                                                  : jboolean{JNI_FALSE};
    });
}
