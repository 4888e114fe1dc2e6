// Walking the elements of Java object arrays inside a native.
#pragma once

#include <string>
#include <vector>

#include <jni.h>

#include "kelvoran/java_exceptions.h"
#include "kelvoran/wrappers.h"

// RTIinternalError "Failed to allocate array: element <index> of <parameter>
// is null" (or "could not be fetched", when the VM has raised an error of its
// own, which this one replaces), and the native stops.
[[noreturn]] void nullElement(JNIEnv* env, const char* parameter, jsize index);

// Calls visit(index, element) for each element of the Java object array that
// the Java parameter `parameter` holds, in order. A null element raises
// RTIinternalError (see nullElement) and stops the native. Each element's
// local reference is deleted after use.
template <class Element, class Visit>
void forEachElement(JNIEnv* env, jobjectArray array, const char* parameter, Visit&& visit) {
    const jsize count = env->GetArrayLength(array);
    for (jsize i = 0; i < count; ++i) {
        auto element = static_cast<Element>(env->GetObjectArrayElement(array, i));
        if (element == nullptr) nullElement(env, parameter, i);
        struct Release {
            JNIEnv* env;
            jobject ref;
            ~Release() { env->DeleteLocalRef(ref); }
        } release{env, element};
        visit(i, element);
    }
}

// The handles that the elements of the Java byte[][] parameter `parameter`
// encode, each once, in the generation's handle set `Set`: decode(element)
// gives each, in array order. A null element raises RTIinternalError (see
// nullElement) and stops the native; what decode throws passes to the caller.
template <class Set, class Decode>
Set decodeHandleSet(JNIEnv* env, jobjectArray array, const char* parameter, Decode&& decode) {
    Set handles;
    forEachElement<jbyteArray>(env, array, parameter,
                               [&](jsize, jbyteArray element) { handles.insert(decode(element)); });
    return handles;
}

// Calls visit(index, name) for each element of the Java String[] that the Java
// parameter `parameter` holds, in order, with the element's wide-string copy,
// which is valid only during the visit. A null array raises
// NullPointerException, a null element RTIinternalError "Failed to allocate
// array: ..." (see nullElement), a failed copy "Failed to allocate string" and
// an element that is not a String "element <index> of <parameter> is not a
// String"; each stops the native.
template <class Visit>
void forEachString(JNIEnv* env, jobjectArray strings, const char* parameter, Visit&& visit) {
    requireNonNull(env, strings, parameter);
    ElementType stringType(env, KnownClass::String, "String", parameter);
    std::wstring copy;  // every element is copied into this one buffer in turn
    forEachElement<jstring>(env, strings, parameter, [&](jsize i, jstring element) {
        if (!stringType.fits(element, i)) throw JavaExceptionPending{};
        if (!copyJavaString(env, element, copy)) throw JavaExceptionPending{};
        visit(i, static_cast<const std::wstring&>(copy));
    });
}

// Every element of the Java String[] parameter `parameter` as a wide string, in order.
std::vector<std::wstring> toWStringVector(JNIEnv* env, jobjectArray strings, const char* parameter);
