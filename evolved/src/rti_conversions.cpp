/*
 * Turns Java arguments into RTI values by asking the RTI. Attribute names become a handle set, and
 * time or interval bytes are copied out of Java and decoded through a time factory fetched from
 * the RTI on each call. The factory travels with the decoded value, so a caller keeps both alive
 * together.
 */
#include "rti_conversions.h"

rti1516e::AttributeHandleSet toAttributeHandleSet(JNIEnv* env, rti1516e::RTIambassador& rti,
                                                  rti1516e::ObjectClassHandle objectClass,
                                                  jobjectArray attributeNames) {
    rti1516e::AttributeHandleSet handles;
    // The set absorbs repeats, so the names "a", "b", "a" yield two handles. An unknown name makes
    // getAttributeHandle throw, and that exception goes to the native's clauses.
    forEachString(env, attributeNames, "attributeNames",
                  [&](jsize, const std::wstring& name) { handles.insert(rti.getAttributeHandle(objectClass, name)); });
    return handles;
}

// A new factory from the RTI, owned by the caller whatever owning pointer the
// RTI's interface hands it in.
static std::unique_ptr<rti1516e::LogicalTimeFactory> newTimeFactory(rti1516e::RTIambassador& rti) {
    auto factory = rti.getTimeFactory();
    return std::unique_ptr<rti1516e::LogicalTimeFactory>(factory.release());
}

DecodedTime toLogicalTime(JNIEnv* env, rti1516e::RTIambassador& rti, jbyteArray bytes) {
    requireNonNull(env, bytes, "time");
    JavaByteArrayWrapper copy(env, bytes);
    if (!copy.valid) throw JavaExceptionPending{};
    DecodedTime decoded;
    decoded.factory = newTimeFactory(rti);
    auto time = decoded.factory->decodeLogicalTime(copy.c_data());
    // The factory is declared before the time in DecodedTime, so the time is destroyed first,
    // before the factory that made it.
    decoded.time.reset(time.release());
    return decoded;
}

DecodedInterval toLogicalTimeInterval(JNIEnv* env, rti1516e::RTIambassador& rti, jbyteArray bytes) {
    requireNonNull(env, bytes, "interval");
    JavaByteArrayWrapper copy(env, bytes);
    if (!copy.valid) throw JavaExceptionPending{};
    DecodedInterval decoded;
    decoded.factory = newTimeFactory(rti);
    auto interval = decoded.factory->decodeLogicalTimeInterval(copy.c_data());
    decoded.interval.reset(interval.release());
    return decoded;
}
