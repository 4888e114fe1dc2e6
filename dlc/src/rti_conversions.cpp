/*
 * Converts Java arguments into RTI values. Each name in a Java array becomes an attribute handle
 * looked up in the given object class. Java time bytes are copied and then decoded into a logical
 * time.
 */
#include "rti_conversions.h"

#include "kelvoran/arrays.h"
#include "wrappers.h"

rti1516::AttributeHandleSet toAttributeHandleSet(JNIEnv* env, rti1516::RTIambassador& rti,
                                                 const rti1516::ObjectClassHandle& objectClass, jobjectArray names,
                                                 const char* parameter) {
    rti1516::AttributeHandleSet handles;
    // The index argument is ignored. Inserting into a set drops a repeated handle, and any RTI
    // exception from the lookup leaves this function unhandled.
    forEachString(env, names, parameter,
                  [&](jsize, const std::wstring& name) { handles.insert(rti.getAttributeHandle(objectClass, name)); });
    return handles;
}

LogicalTimeHolder toLogicalTime(JNIEnv* env, jbyteArray bytes, const char* parameter) {
    requireNonNull(env, bytes, parameter);
    JavaByteArrayWrapper copy(env, bytes);
    // A failed copy leaves its Java exception pending. Throwing stops the native before any bytes
    // are decoded.
    if (!copy.valid) throw JavaExceptionPending{};
    return decodeLogicalTime(copy.c_data());
}
