// Frames that the service natives of the 1516 generations share: the tag and
// optional time that updates, interactions and deletions end with, the values
// of an update or interaction held until the RTI call returns (in the frame
// of a service native), and a set of attribute handles back to Java names.
// Each is templated on the generation's types; the varying step comes in as
// a lambda.
#pragma once

#include <cstddef>
#include <string>

#include <jni.h>

#include "kelvoran/arrays.h"
#include "kelvoran/java_exceptions.h"
#include "kelvoran/java_values.h"
#include "kelvoran/service_native.h"
#include "kelvoran/text.h"
#include "kelvoran/value_copies.h"

// Copies the tag (with its added zero byte, `Tag` being the generation's
// TagCopy) and calls send(tag) when `time` is null, send(tag, *decoded.time)
// otherwise, where decoded = decodeTime(time) holds the time and what made it:
// the caller's service overload without or with a time. A null tag, or a time
// that cannot be decoded, stops the native before the service; the time lives
// until send returns. The tag is copied before the time is looked at.
template <class Tag, class DecodeTime, class Send>
void withTagAndTime(JNIEnv* env, jbyteArray tag, jbyteArray time, DecodeTime&& decodeTime, Send&& send) {
    Tag userTag(env, tag);
    if (!userTag.valid) throw JavaExceptionPending{};
    if (time == nullptr) {
        send(userTag.c_data());
        return;
    }
    const auto decoded = decodeTime(time);
    send(userTag.c_data(), *decoded.time);
}

// The null checks of an update or interaction, then body(values) with the
// values copied as they are converted and kept until body, and so the RTI
// service, has returned, whichever way it returns. Only the first
// names.length values are ever read.
template <class Body>
void withValueCopies(JNIEnv* env, jbyteArray handle, const char* handleName, jobjectArray names,
                     const char* namesName, jobjectArray values, jbyteArray tag, Body&& body) {
    requireNonNull(env, handle, handleName);
    requireNonNull(env, names, namesName);
    requireNonNull(env, values, "values");
    requireNonNull(env, tag, "tag");
    ValueCopies copies(env, values, env->GetArrayLength(names), ValueCopies::Declared::Objects);
    body(copies);
}

// The frame of updates and interactions: the service native of `Clauses`
// with the null checks of withValueCopies, then body(rti, values) with the
// values kept until body (and so the service) has returned.
template <class Clauses, class Body>
void withValues(JNIEnv* env, jobject self, jbyteArray handle, const char* handleName, jobjectArray names,
                const char* namesName, jobjectArray values, jbyteArray tag, Body body) noexcept {
    serviceNative<Clauses>(env, self, [&](typename RecordOfClauses<Clauses>::Rti& rti) {
        withValueCopies(env, handle, handleName, names, namesName, values, tag,
                        [&](ValueCopies& copies) { body(rti, copies); });
    });
}

// Pairs names[j] with values[j]: handleOf(name) gives the handle, and its
// map entry refers to the value's copy in `values`, which outlives the map's
// use by the service (a repeated name keeps the value of its last
// occurrence). Each name is looked up before its value is copied. `names`
// is the array that `values` was made for (see withValueCopies), `namesName`
// its Java parameter.
template <class Map, class HandleOf>
Map toValueMap(JNIEnv* env, jobjectArray names, const char* namesName, ValueCopies& values, HandleOf&& handleOf) {
    Map map;
    forEachString(env, names, values.count(), namesName, [&](jsize index, const std::wstring& name) {
        const auto handle = handleOf(name);
        const ValueCopies::Bytes value = values.copy(index);
        map[handle].setDataPointer(value.data, static_cast<std::size_t>(value.length));
    });
    return map;
}

// The names of a set of attribute handles as a Java String[], in the set's
// order, nameOf(handle) giving each name as the RTI's wide string, each one
// Java character per low byte. A Java array or string the VM cannot make raises
// RTIinternalError "Failed to allocate array" / "Failed to allocate string"
// and stops the native.
template <class HandleSet, class NameOf>
jobjectArray toNameArray(JNIEnv* env, const HandleSet& handles, NameOf&& nameOf) {
    jobjectArray names = createStringArray(static_cast<int>(handles.size()));
    if (names == nullptr) {
        throwInternalJavaException("Failed to allocate array");
        throw JavaExceptionPending{};
    }
    jsize index = 0;
    for (const auto& handle : handles) {
        jstring name = newNameString(env, nameOf(handle));
        if (name == nullptr) {
            throwInternalJavaException("Failed to allocate string");
            throw JavaExceptionPending{};
        }
        env->SetObjectArrayElement(names, index++, name);
        env->DeleteLocalRef(name);
    }
    return names;
}
