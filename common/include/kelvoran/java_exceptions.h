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

// The library's exception for a record that holds no RTI ambassador yet
// (kLibrary.notConnectedException and its message).
void throwNotConnected();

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

// The type that every element of an Object[] argument must have. Arrays
// declared Object[] in Java can hold anything, and JNI must never see an
// element of the wrong type.
class ElementType {
public:
    // `javaType` and `array` name the type and the parameter in the error message.
    ElementType(JNIEnv* env, KnownClass type, const char* javaType, const char* array)
        : env_(env), type_(type), javaType_(javaType), array_(array) {}

    // Whether `element` (not null) is an instance of the class. When it is
    // not, RTIinternalError "element <index> of <array> is not a <javaType>"
    // is pending; when the class cannot be found, the VM's error is.
    bool fits(jobject element, jsize index);

private:
    JNIEnv* env_;
    KnownClass type_;
    const char* javaType_;
    const char* array_;
    jclass class_ = nullptr;  // the library's global reference, once asked for
};
