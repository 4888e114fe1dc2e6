/*
 * Turns Java handle bytes and attribute names into RTI handles. knownInstance checks both
 * arguments, decodes the instance and asks the RTI for the instance's known class. The two public
 * functions then resolve either a name array or a single name against that class.
 */
#include "instance_attributes.h"

#include "handle_codec.h"
#include "kelvoran/java_exceptions.h"
#include "rti_conversions.h"
#include "wrappers.h"

namespace {

struct KnownInstance {
    rti1516::ObjectInstanceHandle instance;
    rti1516::ObjectClassHandle objectClass;
};

// Checks both Java arguments for null before anything reaches the RTI, then
// decodes the instance and asks once for the class the federate knows it as.
KnownInstance knownInstance(JNIEnv* env, rti1516::RTIambassador& rti, jbyteArray objectInstance, jobject names,
                            const char* namesParameter) {
    requireNonNull(env, objectInstance, "objectInstance");
    requireNonNull(env, names, namesParameter);
    KnownInstance known;
    known.instance = decodeObjectInstanceHandle(env, &rti, objectInstance);
    // There is one class lookup per call, even for an empty names array. If it fails, the call
    // ends before any name is looked up.
    known.objectClass = rti.getKnownObjectClassHandle(known.instance);
    return known;
}

}  // namespace

InstanceAttributes toInstanceAttributes(JNIEnv* env, rti1516::RTIambassador& rti, jbyteArray objectInstance,
                                        jobjectArray attributeNames) {
    const KnownInstance known = knownInstance(env, rti, objectInstance, attributeNames, "attributeNames");
    return {known.instance, known.objectClass,
            toAttributeHandleSet(env, rti, known.objectClass, attributeNames, "attributeNames")};
}

InstanceAttribute toInstanceAttribute(JNIEnv* env, rti1516::RTIambassador& rti, jbyteArray objectInstance,
                                      jstring attributeName) {
    const KnownInstance known = knownInstance(env, rti, objectInstance, attributeName, "attributeName");
    // The name is copied only after the class is known. A copy that fails ends the call with
    // JavaExceptionPending.
    JavaStringWrapper name(env, attributeName);
    if (!name.valid) throw JavaExceptionPending{};
    return {known.instance, rti.getAttributeHandle(known.objectClass, name.c_str())};
}
