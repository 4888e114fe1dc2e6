#include "instance_attributes.h"

#include "handle_codec.h"
#include "java_exceptions.h"
#include "rti_conversions.h"
#include "wrappers.h"

InstanceAttributes toInstanceAttributes(JNIEnv* env, rti1516e::RTIambassador& rti, jbyteArray objectInstance,
                                        jobjectArray attributeNames) {
    requireNonNull(env, objectInstance, "objectInstance");
    requireNonNull(env, attributeNames, "attributeNames");
    InstanceAttributes target;
    target.instance = decodeObjectInstanceHandle(env, &rti, objectInstance);
    target.objectClass = rti.getKnownObjectClassHandle(target.instance);
    target.attributes = toAttributeHandleSet(env, rti, target.objectClass, attributeNames);
    return target;
}

InstanceAttribute toInstanceAttribute(JNIEnv* env, rti1516e::RTIambassador& rti, jbyteArray objectInstance,
                                      jstring attributeName) {
    requireNonNull(env, objectInstance, "objectInstance");
    requireNonNull(env, attributeName, "attributeName");
    InstanceAttribute target;
    target.instance = decodeObjectInstanceHandle(env, &rti, objectInstance);
    const rti1516e::ObjectClassHandle objectClass = rti.getKnownObjectClassHandle(target.instance);
    JavaStringWrapper name(env, attributeName);
    if (!name.valid) throw JavaExceptionPending{};
    target.attribute = rti.getAttributeHandle(objectClass, name.c_str());
    return target;
}
