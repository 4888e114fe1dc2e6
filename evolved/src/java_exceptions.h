// Raising Java exceptions from native code.
//
// Every Java exception of the library goes through throwJavaException, which
// finds "krelvo/orvane/api/exceptions/<name>" and throws it with the message.
// A new exception always replaces one that is already pending.
#pragma once

#include <string>

#include <jni.h>

// Thrown inside the library (never out of it) once a Java exception has been
// raised and the native must stop: the native guard returns its failure value.
struct JavaExceptionPending {};

void throwJavaException(std::string name, std::string message);
void throwInternalJavaException(std::string message);
void throwInternalJavaException(std::string name, std::string message);

// java.lang.NullPointerException naming the Java parameter that was null.
void throwNullArgument(JNIEnv* env, const char* parameter);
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

// Whether `element` is an instance of `className` (JNI form, e.g.
// "java/lang/String"). When it is not, RTIinternalError "element <index> of
// <array> is not a <javaType>" is pending. Arrays declared Object[]
// in Java can hold anything, and JNI must never see an element of the wrong type.
bool checkElementType(JNIEnv* env, jobject element, const char* className, const char* javaType, const char* array,
                      jsize index);
