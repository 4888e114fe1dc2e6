/*
 * Builds a joined federate for the C++ drivers by calling the adapter class's own Java methods
 * through JNI, in a fixed order: constructor, initInstance, connect, then joinFederationExecution.
 * After each step, require ends the process at the first null result or pending exception, so the
 * caller only ever gets back a connected, joined adapter as a local reference.
 */
#include "joined_adapter.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Fails when ok is false or when a call left an exception pending, so the void calls pass true and
// are judged by the exception check alone.
void require(JNIEnv* env, bool ok, const char* what) {
    if (ok && !env->ExceptionCheck()) return;
    if (env->ExceptionCheck()) env->ExceptionDescribe();
    std::fprintf(stderr, "joining a federate through the natives: %s failed\n", what);
    std::exit(1);
}

}  // namespace

jobject joinedAdapter(JNIEnv* env, const char* adapterClass, const char* joinSignature, const char* federateType,
                      const char* federation, jobject callbacks) {
    jclass cls = env->FindClass(adapterClass);
    require(env, cls != nullptr, adapterClass);
    jmethodID constructor = env->GetMethodID(cls, "<init>", "()V");
    require(env, constructor != nullptr, "the constructor");
    jobject adapter = env->NewObject(cls, constructor);
    require(env, adapter != nullptr, adapterClass);
    env->CallVoidMethod(adapter, env->GetMethodID(cls, "initInstance", "()V"));
    require(env, true, "initInstance");
    env->CallVoidMethod(adapter, env->GetMethodID(cls, "connect", "()V"));
    require(env, true, "connect");
    jmethodID join = env->GetMethodID(cls, "joinFederationExecution", joinSignature);
    require(env, join != nullptr, "joinFederationExecution");
    jstring type = env->NewStringUTF(federateType);
    jstring name = env->NewStringUTF(federation);
    // The return type is read from the last ')': ")I" takes the int call, anything else (the "[B"
    // form) the object call, whose returned handle is dropped at once.
    const char* returned = std::strrchr(joinSignature, ')');
    if (returned != nullptr && std::strcmp(returned, ")I") == 0) {
        env->CallIntMethod(adapter, join, type, name, callbacks);
    } else {
        env->DeleteLocalRef(env->CallObjectMethod(adapter, join, type, name, callbacks));
    }
    require(env, true, "joinFederationExecution");
    env->DeleteLocalRef(type);
    env->DeleteLocalRef(name);
    env->DeleteLocalRef(cls);
    return adapter;
}
