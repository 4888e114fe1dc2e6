/*
 * Raises Java exceptions from native code: library exceptions by simple name from one package,
 * java.lang errors by class path, and C++ exceptions caught in a native, which
 * throwCaughtException translates. The public raisers first clear any exception already pending,
 * so the last one raised is the one Java sees. ElementType checks that the elements of an array
 * argument belong to the class a native expects, and raises RTIinternalError when one does not.
 */
#include "kelvoran/java_exceptions.h"

#include <iostream>
#include <limits>
#include <new>

#include "kelvoran/jni_env.h"
#include "kelvoran/library.h"
#include "kelvoran/text.h"
#include "kelvoran/wait_cycles.h"

static const char kExceptionPackage[] = "krelvo/orvane/api/exceptions/";

// Throws `cls` with `message`, which ends at its first zero byte as it would in
// ThrowNew. Text that is not valid modified UTF-8 is handed over one character
// per byte through the (String) constructor instead of through ThrowNew.
static void throwWithMessage(JNIEnv* env, jclass cls, const std::string& message) {
    const std::string text(message.c_str());
    if (isModifiedUtf8(text)) {
        env->ThrowNew(cls, text.c_str());
        return;
    }
    jmethodID constructor = env->GetMethodID(cls, "<init>", "(Ljava/lang/String;)V");
    if (constructor == nullptr) return;  // NoSuchMethodError is pending
    if (text.size() > static_cast<std::size_t>(std::numeric_limits<jsize>::max())) {
        throwOutOfMemory(env, "data too large for a Java array or string");
        return;
    }
    // Each byte becomes one Java char, so the message keeps its length in bytes.
    jstring javaText = newBytewiseString(env, text.data(), static_cast<jsize>(text.size()));
    if (javaText == nullptr) return;  // OutOfMemoryError is pending
    jobject exception = env->NewObject(cls, constructor, javaText);
    env->DeleteLocalRef(javaText);
    if (exception == nullptr) return;
    env->Throw(static_cast<jthrowable>(exception));
    env->DeleteLocalRef(exception);
}

void throwJavaException(std::string name, std::string message) {
    JNIEnv* env = getThisTreadsEnv();
    if (env == nullptr) return;
    if (env->ExceptionCheck()) env->ExceptionClear();  // the newest exception wins
    const std::string path = kExceptionPackage + name;
    jclass cls = env->FindClass(path.c_str());
    if (cls == nullptr) {
        // The missing class is reported on standard error only when the library is set to do so.
        if (kLibrary.reportMissingExceptionClass) {
            std::cerr << "RTI Driver " << kLibrary.name << ": throwJavaException failed to find Java exception '"
                      << path << "'" << std::endl;
        }
        return;  // the VM's class-lookup error stays pending
    }
    throwWithMessage(env, cls, message);
    env->DeleteLocalRef(cls);
}

// Library errors that have no name of their own are raised as RTIinternalError.
void throwInternalJavaException(std::string message) { throwJavaException("RTIinternalError", std::move(message)); }

void throwInternalJavaException(std::string name, std::string message) {
    // The name becomes a prefix of the message, as in "name: message", while the class stays
    // RTIinternalError.
    throwInternalJavaException(name + ": " + message);
}

static void throwJavaLang(JNIEnv* env, const char* className, const char* message) {
    if (env->ExceptionCheck()) env->ExceptionClear();
    jclass cls = env->FindClass(className);
    if (cls == nullptr) return;
    env->ThrowNew(cls, message);
    env->DeleteLocalRef(cls);
}

void throwWaitCycle(const char* message) {
    // A library with no name for the wait-cycle error raises its message alone.
    if (kLibrary.waitCycleName != nullptr) {
        throwInternalJavaException(kLibrary.waitCycleName, message);
    } else {
        throwInternalJavaException(message);
    }
}

// Must be called inside a catch handler, where the bare throw rethrows what is being handled.
// JavaExceptionPending maps to nothing, because a Java exception is already set.
void throwCaughtException() noexcept {
    try {
        try {
            throw;
        } catch (const JavaExceptionPending&) {
        } catch (const WaitCycle& e) {
            throwWaitCycle(e.what());
        } catch (const std::bad_alloc&) {
            throwOutOfMemory(getThisTreadsEnv());
        } catch (const std::exception& e) {
            throwInternalJavaException(std::string("C++ exception: ") + e.what());
        } catch (...) {
            throwInternalJavaException("unknown C++ exception");
        }
    } catch (...) {
        // Raising the translation can itself throw, for example when building the message runs out
        // of memory. OutOfMemoryError, whose message needs no allocation, is raised in that case.
        throwOutOfMemory(getThisTreadsEnv());
    }
}

void throwNotConnected() { throwJavaException(kLibrary.notConnectedException, kLibrary.notConnectedMessage); }

void throwNullArgument(JNIEnv* env, const char* parameter) {
    const std::string message = std::string(parameter) + " must not be null";
    throwJavaLang(env, "java/lang/NullPointerException", message.c_str());
}

void throwNaNArgument(JNIEnv* env, const char* parameter) {
    const std::string message = std::string(parameter) + " must not be NaN";
    throwJavaLang(env, "java/lang/IllegalArgumentException", message.c_str());
}

void throwOutOfMemory(JNIEnv* env, const char* message) {
    // No allocation on this path: the message is a literal.
    throwJavaLang(env, "java/lang/OutOfMemoryError", message);
}

bool ElementType::fits(jobject element, jsize index) {
    // A Java array whose runtime class is String[] or byte[][] can hold nothing else, so one
    // positive check of the array answers for every element.
    if (wholeArray_) return true;
    if (class_ == nullptr) {
        // The first element: first the array itself.
        jclass arrayClass =
            knownClass(env_, type_ == KnownClass::String ? KnownClass::StringArray : KnownClass::ByteArrayArray);
        if (arrayClass == nullptr) return false;  // the VM's error is pending
        // Example: an Object[] that holds byte[]s fails this check, so class_ is set and each
        // element is tested on its own.
        if (env_->IsInstanceOf(array_, arrayClass) == JNI_TRUE) {
            wholeArray_ = true;
            return true;
        }
        class_ = knownClass(env_, type_);
        if (class_ == nullptr) return false;
    }
    if (env_->IsInstanceOf(element, class_) == JNI_TRUE) return true;
    // An element of the wrong class is raised as RTIinternalError naming its index and the
    // parameter.
    throwInternalJavaException("element " + std::to_string(index) + " of " + parameter_ + " is not a " + javaType_);
    return false;
}
