// Ownership management: divestiture and acquisition of attributes of one
// object instance, and the queries about who owns one attribute. The RTI's
// answers to the negotiated services come later as ownership callbacks.

#include "core.h"
#include "instance_attributes.h"
#include "kelvoran/value_frames.h"

namespace {

using rti1516::RTIambassador;

using AcquisitionClauses = OwnershipClauses<Same<rti1516::AttributeNotPublished>,
                                            Same<rti1516::ObjectClassNotPublished>,
                                            Same<rti1516::FederateOwnsAttributes>>;
using DivestitureClauses = OwnershipClauses<Same<rti1516::AttributeNotOwned>>;
// Note the order of the two "not published" clauses, the reverse of the above.
using AcquisitionIfAvailableClauses =
    OwnershipClauses<Same<rti1516::AttributeAlreadyBeingAcquired>, Same<rti1516::ObjectClassNotPublished>,
                     Same<rti1516::AttributeNotPublished>, Same<rti1516::FederateOwnsAttributes>>;

using TransferService = void (RTIambassador::*)(rti1516::ObjectInstanceHandle, rti1516::AttributeHandleSet const&);

// A transfer service that takes the instance and the set of named attributes.
template <class Clauses>
void transfer(JNIEnv* env, jobject self, jbyteArray objectInstance, jobjectArray attributeNames,
              TransferService service) {
    serviceNative<Clauses>(env, self, [&](RTIambassador& rti) {
        const InstanceAttributes target = toInstanceAttributes(env, rti, objectInstance, attributeNames);
        (rti.*service)(target.instance, target.attributes);
    });
}

}  // namespace

KELVORAN_NATIVE(void, unconditionalAttributeOwnershipDivestiture0)(JNIEnv* env, jobject self,
                                                                   jbyteArray objectInstance,
                                                                   jobjectArray attributeNames) {
    transfer<DivestitureClauses>(env, self, objectInstance, attributeNames,
                                 &RTIambassador::unconditionalAttributeOwnershipDivestiture);
}

// Divests the named attributes that another federate wants and returns the
// names of those the RTI divested, in handle order (an empty array for none).
// A failed name lookup afterwards is reported although the divestiture took place.
KELVORAN_NATIVE(jobjectArray, attributeOwnershipDivestitureIfWanted0)(JNIEnv* env, jobject self,
                                                                      jbyteArray objectInstance,
                                                                      jobjectArray attributeNames) {
    return serviceNative<DivestitureClauses>(env, self, jobjectArray{}, [&](RTIambassador& rti) {
        const InstanceAttributes target = toInstanceAttributes(env, rti, objectInstance, attributeNames);
        rti1516::AttributeHandleSet divested;
        rti.attributeOwnershipDivestitureIfWanted(target.instance, target.attributes, divested);
        return toNameArray(env, divested, [&](const rti1516::AttributeHandle& attribute) {
            return rti.getAttributeName(target.objectClass, attribute);
        });
    });
}

// The RTI receives the tag with one zero byte appended.
KELVORAN_NATIVE(void, attributeOwnershipAcquisition0)(JNIEnv* env, jobject self, jbyteArray objectInstance,
                                                      jobjectArray attributeNames, jbyteArray tag) {
    serviceNative<AcquisitionClauses>(env, self, [&](RTIambassador& rti) {
        requireNonNull(env, tag, "tag");
        const InstanceAttributes target = toInstanceAttributes(env, rti, objectInstance, attributeNames);
        JavaTagWrapper copy(env, tag);
        if (!copy.valid) return;
        rti.attributeOwnershipAcquisition(target.instance, target.attributes, copy.c_data());
    });
}

KELVORAN_NATIVE(void, attributeOwnershipAcquisitionIfAvailable0)(JNIEnv* env, jobject self,
                                                                 jbyteArray objectInstance,
                                                                 jobjectArray attributeNames) {
    transfer<AcquisitionIfAvailableClauses>(env, self, objectInstance, attributeNames,
                                            &RTIambassador::attributeOwnershipAcquisitionIfAvailable);
}

// The RTI answers later through informAttributeOwnership or one of its siblings.
KELVORAN_NATIVE(void, queryAttributeOwnership)(JNIEnv* env, jobject self, jbyteArray objectInstance,
                                               jstring attributeName) {
    serviceNative<AttributeQueryClauses>(env, self, [&](RTIambassador& rti) {
        const InstanceAttribute target = toInstanceAttribute(env, rti, objectInstance, attributeName);
        rti.queryAttributeOwnership(target.instance, target.attribute);
    });
}

// True only when the RTI answered that the federate owns the attribute.
KELVORAN_NATIVE(jboolean, isAttributeOwnedByFederate)(JNIEnv* env, jobject self, jbyteArray objectInstance,
                                                      jstring attributeName) {
    return serviceNative<AttributeQueryClauses>(env, self, jboolean{JNI_FALSE}, [&](RTIambassador& rti) {
        const InstanceAttribute target = toInstanceAttribute(env, rti, objectInstance, attributeName);
        return rti.isAttributeOwnedByFederate(target.instance, target.attribute) ? jboolean{JNI_TRUE}
                                                                                  : jboolean{JNI_FALSE};
    });
}
