// Raising Java exceptions from native code.
//
// Every Java exception of the library goes through throwJavaException, which
// finds "krelvo/orvane/api/exceptions/<name>" and throws it with the message.
// A new exception always replaces one that is already pending. Text that is
// not valid modified UTF-8 reaches Java one character per byte.
#pragma once

#include <string>

#include <jni.h>

#include "kelvoran/known_classes.h"

// Thrown inside the library (never out of it) once a Java exception has been
// raised and the native must stop: the native guard returns its failure value.
struct JavaExceptionPending {};

void throwJavaException(std::string name, std::string message);
void throwInternalJavaException(std::string message);
void throwInternalJavaException(std::string name, std::string message);

// RTIinternalError for a wait refused for closing a cycle of adapters
// (kelvoran/wait_cycles.h), its message after kLibrary.waitCycleName.
void throwWaitCycle(const char* message);

// Called inside a catch block of a native: the C++ exception being handled
// as the Java exception it becomes. JavaExceptionPending leaves the pending
// one; a wait refused for closing a cycle (WaitCycle) raises throwWaitCycle;
// std::bad_alloc OutOfMemoryError; any other C++ exception RTIinternalError.
// When raising fails itself (no memory left for the message),
// OutOfMemoryError.
void throwCaughtException() noexcept;

// The library's exception for a record that holds no RTI ambassador yet
// (kLibrary.notConnectedException and its message).
void throwNotConnected();

// java.lang.NullPointerException naming the Java parameter that was null.
void throwNullArgument(JNIEnv* env, const char* parameter);
// java.lang.IllegalArgumentException naming the Java parameter that was NaN.
void throwNaNArgument(JNIEnv* env, const char* parameter);
// java.lang.OutOfMemoryError, for std::bad_alloc inside a native and for data
// that no Java array or string can hold.
void throwOutOfMemory(JNIEnv* env, const char* message = "native memory exhausted in the RTI adapter");

// Raises NullPointerException and stops the native when `ref` is null.
inline void requireNonNull(JNIEnv* env, jobject ref, const char* parameter) {
    if (ref == nullptr) {
        throwNullArgument(env, parameter);
        throw JavaExceptionPending{};
    }
}

// The type that every element of an Object[] argument must have. Arrays
// declared Object[] in Java can hold anything, and JNI must never see an
// element of the wrong type. An array that is itself an array of the type
// (a String[] passed for an Object[]) holds nothing else, since the VM
// checks every store into it: then one check of the array stands for all its
// elements.
class ElementType {
public:
    // `type` is String or ByteArray; `javaType` and `parameter` name the type
    // and the Java parameter in the error message.
    ElementType(JNIEnv* env, jobjectArray array, KnownClass type, const char* javaType, const char* parameter)
        : env_(env), array_(array), type_(type), javaType_(javaType), parameter_(parameter) {}

    // Whether `element` (not null), element `index` of the array, is an
    // instance of the type. When it is not, RTIinternalError "element
    // <index> of <parameter> is not a <javaType>" is pending; when a class
    // cannot be found, the VM's error is.
    bool fits(jobject element, jsize index);

private:
    JNIEnv* env_;
    jobjectArray array_;
    KnownClass type_;
    const char* javaType_;
    const char* parameter_;
    bool wholeArray_ = false;  // the array is an array of the type
    jclass class_ = nullptr;   // the library's global reference, once asked for
};
