// Walking the elements of Java object arrays inside a native.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include <jni.h>

#include "kelvoran/java_exceptions.h"
#include "kelvoran/wrappers.h"

// RTIinternalError "Failed to allocate array: element <index> of <parameter>
// is null" (or "could not be fetched", when the VM has raised an error of its
// own, which this one replaces), and the native stops.
[[noreturn]] void nullElement(JNIEnv* env, const char* parameter, jsize index);

// How many elements of an array a walk leaves to the native's own frame: up
// to this many, the elements' local references (and one more per element
// that a visit may make, such as the value copied beside a name) stay until
// the VM frees them all as the native returns, after one call that makes room
// for them; the elements of a longer array are deleted one by one after use.
// So an array of any length holds a bounded number of references.
constexpr jsize kHeldElements = 32;

// Whether the elements of an array of `count` elements are held (see
// kHeldElements); when they are, makes room for them in the native's frame.
// Room the VM refuses leaves OutOfMemoryError pending and stops the native.
bool holdElements(JNIEnv* env, jsize count);

// An element's local reference, deleted on every way out of its use unless
// the native's frame holds it.
struct ElementReference {
    JNIEnv* env;
    jobject ref;
    bool held;
    ~ElementReference() {
        if (!held) env->DeleteLocalRef(ref);
    }
};

// Calls visit(index, element) for each of the first `count` elements of the
// Java object array that the Java parameter `parameter` holds, in order (the
// caller has read the array's length, `count` or more). A null element
// raises RTIinternalError (see nullElement) and stops the native. Each
// element's local reference is held or deleted after use (see kHeldElements).
template <class Element, class Visit>
void forEachElement(JNIEnv* env, jobjectArray array, jsize count, const char* parameter, Visit&& visit) {
    const bool held = holdElements(env, count);
    for (jsize i = 0; i < count; ++i) {
        auto element = static_cast<Element>(env->GetObjectArrayElement(array, i));
        if (element == nullptr) nullElement(env, parameter, i);
        const ElementReference release{env, element, held};
        visit(i, element);
    }
}

// The same for every element of the array.
template <class Element, class Visit>
void forEachElement(JNIEnv* env, jobjectArray array, const char* parameter, Visit&& visit) {
    forEachElement<Element>(env, array, env->GetArrayLength(array), parameter, std::forward<Visit>(visit));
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

// The wide string that a native copies names into, one after the other (see
// forEachString). Its storage stays with the thread between natives, so a
// name costs an allocation only when it is longer than any before it on that
// thread (storage beyond a few KiB is given back after each use). A use that
// begins while another is under way on the same thread gets a string of its own.
class NameBuffer {
public:
    NameBuffer();
    ~NameBuffer();
    NameBuffer(const NameBuffer&) = delete;
    NameBuffer& operator=(const NameBuffer&) = delete;

    std::wstring& text() { return *text_; }

private:
    std::wstring own_;
    std::wstring* text_;
    bool* threadInUse_ = nullptr;  // the thread's mark of its string in use, when text_ is that string
};

// Calls visit(index, name) for each of the first `count` elements of the
// Java String[] (not null, its length read by the caller) that the Java
// parameter `parameter` holds, in order, with the element's wide-string copy,
// which is valid only during the visit. A null element raises
// RTIinternalError "Failed to allocate array: ..." (see nullElement) and an
// element that is not a String "element <index> of <parameter> is not a
// String"; each stops the native.
template <class Visit>
void forEachString(JNIEnv* env, jobjectArray strings, jsize count, const char* parameter, Visit&& visit) {
    ElementType stringType(env, strings, KnownClass::String, "String", parameter);
    NameBuffer buffer;  // every element is copied into this one string in turn
    std::wstring& copy = buffer.text();
    forEachElement<jstring>(env, strings, count, parameter, [&](jsize i, jstring element) {
        if (!stringType.fits(element, i)) throw JavaExceptionPending{};
        copyJavaString(env, element, copy);
        visit(i, static_cast<const std::wstring&>(copy));
    });
}

// The same for every element; a null array raises NullPointerException and
// stops the native.
template <class Visit>
void forEachString(JNIEnv* env, jobjectArray strings, const char* parameter, Visit&& visit) {
    requireNonNull(env, strings, parameter);
    forEachString(env, strings, env->GetArrayLength(strings), parameter, std::forward<Visit>(visit));
}

// Every element of the Java String[] parameter `parameter` as a wide string, in order.
std::vector<std::wstring> toWStringVector(JNIEnv* env, jobjectArray strings, const char* parameter);
