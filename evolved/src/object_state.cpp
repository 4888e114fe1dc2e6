#include "object_state.h"

#include <iostream>

#include "java_exceptions.h"

// The `_statePtr` field of the object's class; 0 with the VM's
// NoSuchFieldError pending when the class has none.
static jfieldID statePtrField(JNIEnv* env, jobject object) {
    jclass cls = env->GetObjectClass(object);
    jfieldID field = env->GetFieldID(cls, "_statePtr", "J");
    env->DeleteLocalRef(cls);
    return field;
}

static void reportMissingField(const char* who) {
    std::cerr << "RTI Driver KelvoranEvolved: " << who << " failed to get _statePtr!\n" << std::endl;
}

ObjectState* getObjectState(JNIEnv* env, jobject object) {
    jfieldID field = statePtrField(env, object);
    if (field == nullptr) {
        reportMissingField("getObjectState");
        return nullptr;
    }
    return reinterpret_cast<ObjectState*>(static_cast<intptr_t>(env->GetLongField(object, field)));
}

ObjectState& requireObjectState(JNIEnv* env, jobject object) {
    ObjectState* state = getObjectState(env, object);
    if (state == nullptr) {
        // A missing field has left the VM's NoSuchFieldError pending; a field holding 0 has not.
        if (!env->ExceptionCheck()) {
            throwInternalJavaException("The adapter has no native state: initInstance has not been called");
        }
        throw JavaExceptionPending{};
    }
    return *state;
}

void throwNotConnected(const ObjectState& state) {
    throwJavaException("NotConnected", state.rtiAmbassador == nullptr
                                           ? "The adapter is not connected: connect has not been called"
                                           : "The adapter is not connected: it has been disconnected, or its "
                                             "last connect did not succeed");
}

rti1516e::RTIambassador& requireRtiAmbassador(ObjectState& state) {
    if (state.rtiAmbassador == nullptr) {
        throwNotConnected(state);
        throw JavaExceptionPending{};
    }
    return *state.rtiAmbassador;
}

rti1516e::RTIambassador& requireRtiAmbassador(JNIEnv* env, jobject object) {
    return requireRtiAmbassador(requireObjectState(env, object));
}

extern "C" JNIEXPORT void JNICALL Java_krelvo_orvane_impl_hla1516eCpp_Kelvoran_initInstance(JNIEnv* env,
                                                                                          jobject object) {
    jfieldID field = statePtrField(env, object);
    if (field == nullptr) {
        reportMissingField("initInstance");
        return;
    }
    auto* state = new (std::nothrow) ObjectState();
    if (state == nullptr) {
        throwOutOfMemory(env);
        return;
    }
    env->SetLongField(object, field, static_cast<jlong>(reinterpret_cast<intptr_t>(state)));
}
