// The Java side of a federate ambassador: the callback object, held by a
// global reference, and the Java methods its callbacks call, bound once from
// a table of names and JNI signatures.
#pragma once

#include <cstdarg>
#include <cstddef>
#include <new>

#include <jni.h>

#include "kelvoran/jni_env.h"

// One Java callback method: its name, its JNI signature and the field of the
// federate ambassador `Ambassador` that holds its method identifier.
template <class Ambassador>
struct CallbackMethod {
    const char* name;
    const char* signature;
    jmethodID Ambassador::*id;
};

// Replaces the VM's pending NoSuchMethodError about a callback method that
// the class of `target` lacks by one that a Java programmer can act on: it
// names the class, the method with its JNI signature and its Java
// declaration, and the library's callbacks class to extend. When that text
// cannot be made, the VM's error (or an OutOfMemoryError) stays pending.
void throwMissingCallback(JNIEnv* env, jobject target, const char* name, const char* signature);

// Whether the class of `target` (not null) has every method of the table.
// When one is missing a NoSuchMethodError naming it is pending (see
// throwMissingCallback), and the caller must build nothing.
template <class Ambassador, std::size_t N>
bool canBindCallbacks(JNIEnv* env, jobject target, const CallbackMethod<Ambassador> (&methods)[N]) {
    jclass cls = env->GetObjectClass(target);
    if (cls == nullptr) return false;
    bool complete = true;
    for (const CallbackMethod<Ambassador>& method : methods) {
        if (env->GetMethodID(cls, method.name, method.signature) == nullptr) {
            complete = false;
            throwMissingCallback(env, target, method.name, method.signature);
            break;
        }
    }
    env->DeleteLocalRef(cls);
    return complete;
}

// Binds every method of the table into its field of `ambassador`; the table
// has passed canBindCallbacks for this class.
template <class Ambassador, std::size_t N>
void bindCallbacks(JNIEnv* env, jobject target, Ambassador& ambassador,
                   const CallbackMethod<Ambassador> (&methods)[N]) {
    jclass cls = env->GetObjectClass(target);
    for (const CallbackMethod<Ambassador>& method : methods) {
        ambassador.*method.id = env->GetMethodID(cls, method.name, method.signature);
    }
    env->DeleteLocalRef(cls);
}

// The Java callback object, kept alive by a global reference for as long as
// this object lives (its federate ambassador's life: kelvoran/ambassadors.h).
class CallbackTarget {
public:
    // Throws std::bad_alloc when the VM cannot make the global reference:
    // without it no callback could reach Java.
    CallbackTarget(JNIEnv* env, jobject target) : target_(env->NewGlobalRef(target)) {
        if (target_ == nullptr) throw std::bad_alloc();
    }
    ~CallbackTarget() {
        JNIEnv* env = getThisTreadsEnv();
        if (env != nullptr) env->DeleteGlobalRef(target_);
    }
    CallbackTarget(const CallbackTarget&) = delete;
    CallbackTarget& operator=(const CallbackTarget&) = delete;

    jobject get() const { return target_; }

    // Calls the void Java method with the arguments that follow, unless a
    // Java exception is pending: inside the callback frame that can only come
    // from a conversion of this callback that failed, JNI allows no call then,
    // and Java must not receive the callback with an argument missing.
    void callVoid(JNIEnv* env, jmethodID method, ...) const {
        if (env->ExceptionCheck()) return;
        va_list args;
        va_start(args, method);
        env->CallVoidMethodV(target_, method, args);
        va_end(args);
    }

private:
    jobject target_;
};
