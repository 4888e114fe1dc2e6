// Conversions that go through the RTI: attribute and parameter names to
// handles, and Java time bytes to the RTI's logical times. They run inside a
// native's guard; the RTI's exceptions pass to the native's clauses, and a
// failed copy stops the native (JavaExceptionPending) before any RTI call.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <jni.h>

#include <RTI/RTI1516.h>

#include "java_exceptions.h"
#include "wrappers.h"

// Calls visit(index, element) for each element of a Java object array in
// order. A null element raises RTIinternalError "Failed to allocate array" and
// stops the native. Each element's local reference is deleted after use.
template <class Element, class Visit>
void forEachElement(JNIEnv* env, jobjectArray array, Visit&& visit) {
    const jsize count = env->GetArrayLength(array);
    for (jsize i = 0; i < count; ++i) {
        auto element = static_cast<Element>(env->GetObjectArrayElement(array, i));
        if (element == nullptr) {
            if (!env->ExceptionCheck()) throwInternalJavaException("Failed to allocate array");
            throw JavaExceptionPending{};
        }
        struct Release {
            JNIEnv* env;
            jobject ref;
            ~Release() { env->DeleteLocalRef(ref); }
        } release{env, element};
        visit(i, element);
    }
}

// Calls visit(index, name) for each element of a Java String[] in order, with
// the element's wide-string copy, which is valid only during the visit. A null
// element raises RTIinternalError "Failed to allocate array" and stops the
// native; so does a failed copy, and an element that is not a String.
template <class Visit>
void forEachString(JNIEnv* env, jobjectArray strings, Visit&& visit) {
    requireNonNull(env, strings, "names");
    ElementType stringType(env, "java/lang/String", "String", "names");
    std::wstring copy;  // every element is copied into this one buffer in turn
    forEachElement<jstring>(env, strings, [&](jsize i, jstring element) {
        if (!stringType.fits(element, i)) throw JavaExceptionPending{};
        if (!copyJavaString(env, element, copy)) throw JavaExceptionPending{};
        visit(i, static_cast<const std::wstring&>(copy));
    });
}

// Every element of a Java String[] as a wide string, in order.
std::vector<std::wstring> toWStringVector(JNIEnv* env, jobjectArray strings);

// Attribute names of `objectClass` to the set of their handles (each once).
rti1516e::AttributeHandleSet toAttributeHandleSet(JNIEnv* env, rti1516e::RTIambassador& rti,
                                                  rti1516e::ObjectClassHandle objectClass, jobjectArray names);

// A logical time (or interval) decoded through a time factory obtained anew
// for this call. Both are released together when the native leaves.
struct DecodedTime {
    std::unique_ptr<rti1516e::LogicalTimeFactory> factory;
    std::unique_ptr<rti1516e::LogicalTime> time;
};
struct DecodedInterval {
    std::unique_ptr<rti1516e::LogicalTimeFactory> factory;
    std::unique_ptr<rti1516e::LogicalTimeInterval> interval;
};

DecodedTime toLogicalTime(JNIEnv* env, rti1516e::RTIambassador& rti, jbyteArray bytes);
DecodedInterval toLogicalTimeInterval(JNIEnv* env, rti1516e::RTIambassador& rti, jbyteArray bytes);
