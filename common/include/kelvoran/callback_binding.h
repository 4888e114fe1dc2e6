// The Java side of a federate ambassador: the callback object, held by a
// global reference, and the error that names a callback method its class
// lacks (the methods themselves: kelvoran/java_method.h).
#pragma once

#include <new>

#include <jni.h>

#include "kelvoran/jni_env.h"

// Replaces the VM's pending NoSuchMethodError about a callback method that
// the class of `target` lacks by one that a Java programmer can act on: it
// names the class, the method with its JNI signature and its Java
// declaration, and the library's callbacks class to extend. When that text
// cannot be made, the VM's error (or an OutOfMemoryError) stays pending.
void throwMissingCallback(JNIEnv* env, jobject target, const char* name, const char* signature);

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

private:
    jobject target_;
};
