// Ownership management: acquiring and divesting the named attributes of an
// object instance, and asking who owns one. Names are looked up in the
// instance's class.

#include <memory>
#include <string>

#include "core.h"
#include "service_clauses.h"

namespace {

using AcquisitionClauses = OwnershipClauses<Same<RTI::NameNotFound>,
                                            Same<RTI::AttributeNotPublished>,
                                            Same<RTI::ObjectClassNotPublished>,
                                            Same<RTI::FederateOwnsAttributes>,
                                            Same<RTI::AttributeNotDefined>,
                                            Same<RTI::ObjectNotKnown>>;
using DivestitureClauses = OwnershipClauses<Same<RTI::NameNotFound>,
                                            Same<RTI::AttributeNotOwned>,
                                            Same<RTI::AttributeNotDefined>,
                                            Same<RTI::ObjectNotKnown>>;
using AcquisitionIfAvailableClauses = OwnershipClauses<Same<RTI::NameNotFound>,
                                                       Same<RTI::AttributeAlreadyBeingAcquired>,
                                                       Same<RTI::ObjectClassNotPublished>,
                                                       Same<RTI::AttributeNotPublished>,
                                                       Same<RTI::FederateOwnsAttributes>,
                                                       Same<RTI::AttributeNotDefined>,
                                                       Same<RTI::ObjectNotKnown>>;
using QueryClauses =
    OwnershipClauses<Same<RTI::NameNotFound>, Same<RTI::AttributeNotDefined>, Same<RTI::ObjectNotKnown>>;

// The named attributes of one object instance, looked up in its class.
struct InstanceAttributes {
    // The RTI's instance handle, converted from Java's jint by toHandle.
    RTI::ObjectHandle instance;
    // The class that getObjectClass gave for the instance, kept so
    // attributeOwnershipDivestitureIfWanted0 can turn released handles back into names with
    // getAttributeName.
    RTI::ObjectClassHandle cls;
    // Owned here, so the set from the factory is freed on every way out of the native, throws
    // included.
    std::unique_ptr<RTI::AttributeHandleSet> attributes;
};

// Steps run in a fixed order: the null check on the names, then getObjectClass, then one
// getAttributeHandle per name. A null array therefore stops the native before any RTI call.
// ObjectNotKnown from the class lookup and NameNotFound from a name lookup pass to the calling
// native's clauses.
InstanceAttributes toInstanceAttributes(JNIEnv* env, RTI::RTIambassador& rti, jint objectInstance,
                                        jobjectArray attributeNames) {
    requireNonNull(env, attributeNames, "attributeNames");
    InstanceAttributes named;
    named.instance = toHandle(objectInstance);
    named.cls = rti.getObjectClass(named.instance);
    // The lookup lambda reads this local copy rather than `named`, whose `attributes` member is
    // still being assigned when the lambda runs.
    const RTI::ObjectClassHandle cls = named.cls;
    named.attributes = toAttributeHandleSet(env, attributeNames, "attributeNames",
                                            [&](const char* name) { return rti.getAttributeHandle(name, cls); });
    return named;
}

// The instance and the handle of its one named attribute.
struct InstanceAttribute {
    RTI::ObjectHandle instance;
    RTI::AttributeHandle attribute;
};

// Uses the same order as toInstanceAttributes for a single name: the null check, then
// getObjectClass, then the name copy, then getAttributeHandle in that class.
InstanceAttribute toInstanceAttribute(JNIEnv* env, RTI::RTIambassador& rti, jint objectInstance,
                                      jstring attributeName) {
    requireNonNull(env, attributeName, "attributeName");  // before the class lookup
    const RTI::ObjectHandle instance = toHandle(objectInstance);
    const RTI::ObjectClassHandle cls = rti.getObjectClass(instance);
    NarrowStringWrapper name(env, attributeName, "attributeName");
    // A failed copy has already left a Java exception pending; throwing JavaExceptionPending stops
    // the native before the attribute lookup or the service.
    if (!name.valid) throw JavaExceptionPending{};
    return InstanceAttribute{instance, rti.getAttributeHandle(name.c_str(), cls)};
}

}  // namespace

KELVORAN_NATIVE(void, attributeOwnershipAcquisition0)(JNIEnv* env, jobject self, jint objectInstance,
                                                      jobjectArray attributeNames, jbyteArray tag) {
    serviceNative<AcquisitionClauses>(env, self, [&](RTI::RTIambassador& rti) {
        // A null tag is reported before any RTI lookup, so it cannot be masked by ObjectNotKnown
        // or NameNotFound.
        requireNonNull(env, tag, "tag");  // before the lookups
        const InstanceAttributes named = toInstanceAttributes(env, rti, objectInstance, attributeNames);
        JavaByteArrayWrapper userTag(env, tag, "tag");
        // The failed copy left a Java exception pending, so returning here skips the service.
        if (!userTag.valid) return;
        // The RTI takes the tag as a C string, so the tag ends at its first zero byte.
        rti.attributeOwnershipAcquisition(named.instance, *named.attributes, userTag.c_data());
    });
}

// Releases those of the named attributes that another federate wants and
// returns their names; null after any failure.
KELVORAN_NATIVE(jobjectArray, attributeOwnershipDivestitureIfWanted0)(JNIEnv* env, jobject self,
                                                                      jint objectInstance,
                                                                      jobjectArray attributeNames) {
    // jobjectArray{} is null, the value Java gets when a clause or a pending exception ends the
    // native.
    return serviceNative<DivestitureClauses>(env, self, jobjectArray{}, [&](RTI::RTIambassador& rti) -> jobjectArray {
        const InstanceAttributes named = toInstanceAttributes(env, rti, objectInstance, attributeNames);
        // The RTI's returned set becomes the caller's; holding it in a unique_ptr frees it on
        // every path. A null set counts as empty, which yields a zero-length array.
        const std::unique_ptr<RTI::AttributeHandleSet> released(
            rti.attributeOwnershipReleaseResponse(named.instance, *named.attributes));
        const RTI::ULong count = released ? released->size() : 0;
        // Java arrays are indexed by a signed 32-bit jsize. A count of 0x80000000 would turn
        // negative in the casts below, so it is refused first.
        if (count > 0x7fffffffu) {
            throwOutOfMemory(env, "data too large for a Java array or string");
            return nullptr;
        }
        // A null array means the allocation failed with a Java exception pending.
        jobjectArray result = createStringArray(static_cast<int>(count));
        if (result == nullptr) throw JavaExceptionPending{};
        for (RTI::ULong j = 0; j < count; ++j) {
            // Each released handle is named in the instance's class. A null name from the RTI
            // becomes an empty string rather than a null element.
            const char* name = rti.getAttributeName(released->getHandle(j), named.cls);
            jstring text = createString(name != nullptr ? name : "");
            if (text == nullptr) {
                // The half-filled array is never returned, so its local reference is dropped
                // before the native stops.
                env->DeleteLocalRef(result);
                throw JavaExceptionPending{};
            }
            env->SetObjectArrayElement(result, static_cast<jsize>(j), text);
            // Each element's local reference is dropped once it is stored, so a large release
            // cannot exhaust the frame's local reference capacity.
            env->DeleteLocalRef(text);
        }
        return result;
    });
}

// The named attributes are given up at once without waiting for an acquirer; any name that fails
// its lookup stops the native before the RTI call.
KELVORAN_NATIVE(void, unconditionalAttributeOwnershipDivestiture0)(JNIEnv* env, jobject self, jint objectInstance,
                                                                   jobjectArray attributeNames) {
    serviceNative<DivestitureClauses>(env, self, [&](RTI::RTIambassador& rti) {
        const InstanceAttributes named = toInstanceAttributes(env, rti, objectInstance, attributeNames);
        rti.unconditionalAttributeOwnershipDivestiture(named.instance, *named.attributes);
    });
}

// Like attributeOwnershipAcquisition0, but without a tag, and with the extra
// AttributeAlreadyBeingAcquired clause.
KELVORAN_NATIVE(void, attributeOwnershipAcquisitionIfAvailable0)(JNIEnv* env, jobject self, jint objectInstance,
                                                                 jobjectArray attributeNames) {
    serviceNative<AcquisitionIfAvailableClauses>(env, self, [&](RTI::RTIambassador& rti) {
        const InstanceAttributes named = toInstanceAttributes(env, rti, objectInstance, attributeNames);
        rti.attributeOwnershipAcquisitionIfAvailable(named.instance, *named.attributes);
    });
}

// The owner's answer arrives as a callback during tick.
KELVORAN_NATIVE(void, queryAttributeOwnership)(JNIEnv* env, jobject self, jint objectInstance,
                                               jstring attributeName) {
    // Only the request is made here; the native returns nothing.
    serviceNative<QueryClauses>(env, self, [&](RTI::RTIambassador& rti) {
        const InstanceAttribute named = toInstanceAttribute(env, rti, objectInstance, attributeName);
        rti.queryAttributeOwnership(named.instance, named.attribute);
    });
}

// True when the RTI answers anything but RTI_FALSE; false after any failure.
KELVORAN_NATIVE(jboolean, isAttributeOwnedByFederate)(JNIEnv* env, jobject self, jint objectInstance,
                                                      jstring attributeName) {
    return serviceNative<QueryClauses>(env, self, jboolean{JNI_FALSE}, [&](RTI::RTIambassador& rti) -> jboolean {
        const InstanceAttribute named = toInstanceAttribute(env, rti, objectInstance, attributeName);
        // Compares against RTI_FALSE rather than RTI_TRUE, so any other value the RTI returns
        // still reads as owned.
        return rti.isAttributeOwnedByFederate(named.instance, named.attribute) != RTI::RTI_FALSE ? JNI_TRUE
                                                                                                  : JNI_FALSE;
    });
}
