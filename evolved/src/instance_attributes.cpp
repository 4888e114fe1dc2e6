/*
 * Instantiates the shared instance-attribute templates with the HLA Evolved types. The instance is
 * decoded through handle_codec, and a names array is resolved with toAttributeHandleSet against
 * the class that the template obtained from the RTI.
 */
#include "instance_attributes.h"

#include "handle_codec.h"
#include "rti_conversions.h"

InstanceAttributes toInstanceAttributes(JNIEnv* env, rti1516e::RTIambassador& rti, jbyteArray objectInstance,
                                        jobjectArray attributeNames) {
    return toInstanceAttributes<InstanceAttributes>(
        env, rti, objectInstance, attributeNames,
        [&](jbyteArray bytes) { return decodeObjectInstanceHandle(env, &rti, bytes); },
        [&](rti1516e::ObjectClassHandle objectClass, jobjectArray names) {
            // Receives the class the template already asked for, so each name is looked up in the
            // same class. A lookup failure throws to the native's clauses.
            return toAttributeHandleSet(env, rti, objectClass, names);
        });
}

InstanceAttribute toInstanceAttribute(JNIEnv* env, rti1516e::RTIambassador& rti, jbyteArray objectInstance,
                                      jstring attributeName) {
    return toInstanceAttribute<InstanceAttribute>(
        env, rti, objectInstance, attributeName,
        [&](jbyteArray bytes) { return decodeObjectInstanceHandle(env, &rti, bytes); });
}
