// Attributes of one object instance, named from Java. Java names the instance
// by its handle bytes and the attributes by name; the names are looked up in
// the class that the federate knows the instance as. Templated on the
// generation's handle types; the library supplies how handle bytes are
// decoded and how names become an attribute handle set.
#pragma once

#include <jni.h>

#include "kelvoran/java_exceptions.h"
#include "kelvoran/wrappers.h"

template <class ObjectInstanceHandle, class ObjectClassHandle, class AttributeHandleSet>
struct BasicInstanceAttributes {
    ObjectInstanceHandle instance;
    ObjectClassHandle objectClass;  // the class the federate knows the instance as
    AttributeHandleSet attributes;  // each named attribute once, in handle order
};

template <class ObjectInstanceHandle, class AttributeHandle>
struct BasicInstanceAttribute {
    ObjectInstanceHandle instance;
    AttributeHandle attribute;
};

// Checks both Java arguments for null before anything reaches the RTI, then
// gives the instance that decode(objectInstance) decodes, and asks the RTI
// once for the class the federate knows it as (also for an empty names
// array); then toAttributeSet(objectClass, attributeNames) looks each name up
// in that class, in array order.
template <class Result, class Rti, class Decode, class ToAttributeSet>
Result toInstanceAttributes(JNIEnv* env, Rti& rti, jbyteArray objectInstance, jobjectArray attributeNames,
                            Decode&& decode, ToAttributeSet&& toAttributeSet) {
    requireNonNull(env, objectInstance, "objectInstance");
    requireNonNull(env, attributeNames, "attributeNames");
    Result result;
    result.instance = decode(objectInstance);
    result.objectClass = rti.getKnownObjectClassHandle(result.instance);
    result.attributes = toAttributeSet(result.objectClass, attributeNames);
    return result;
}

// The same for one attribute name. The class is asked before the name is
// copied, so a failed class lookup leaves the name unread.
template <class Result, class Rti, class Decode>
Result toInstanceAttribute(JNIEnv* env, Rti& rti, jbyteArray objectInstance, jstring attributeName, Decode&& decode) {
    requireNonNull(env, objectInstance, "objectInstance");
    requireNonNull(env, attributeName, "attributeName");
    Result result;
    result.instance = decode(objectInstance);
    const auto objectClass = rti.getKnownObjectClassHandle(result.instance);
    JavaStringWrapper name(env, attributeName);
    if (!name.valid) throw JavaExceptionPending{};
    result.attribute = rti.getAttributeHandle(objectClass, name.c_str());
    return result;
}
