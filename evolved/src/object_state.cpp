#include "object_state.h"

#include <cstdint>
#include <iostream>
#include <mutex>
#include <new>
#include <unordered_set>

#include "java_exceptions.h"

namespace {

// Every record that initInstance has made. Records are never freed (they live
// until the process ends), so a value once found here stays a record, and
// each thread remembers the last value it found: the natives of one adapter
// object on one thread, the update path among them, pass the check without
// taking the lock. Both the set and its lock outlive the library's static
// destructors, since natives may still run while the process ends.
std::mutex& registryLock() {
    static std::mutex* lock = new std::mutex;
    return *lock;
}
std::unordered_set<const ObjectState*>& registry() {
    static auto* records = new std::unordered_set<const ObjectState*>;
    return *records;
}
thread_local const ObjectState* lastFound = nullptr;

// Records `state` as made by initInstance; std::bad_alloc when the set cannot grow.
void registerRecord(const ObjectState* state) {
    std::lock_guard<std::mutex> lock(registryLock());
    registry().insert(state);
}

// Whether `state` (not null) is a record that initInstance made.
bool isRecord(const ObjectState* state) {
    if (state == lastFound) return true;
    {
        std::lock_guard<std::mutex> lock(registryLock());
        if (registry().count(state) == 0) return false;
    }
    lastFound = state;
    return true;
}

}  // namespace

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

// What the object's `_statePtr` holds: false, with the diagnostic line written
// and the VM's NoSuchFieldError pending, when its class has no such field.
static bool readStatePtr(JNIEnv* env, jobject object, jlong& value) {
    jfieldID field = statePtrField(env, object);
    if (field == nullptr) {
        reportMissingField("getObjectState");
        return false;
    }
    value = env->GetLongField(object, field);
    return true;
}

// The value as an address, as initInstance stored it; null when it is none
// (on 32-bit builds, a value that is not a sign-extended address).
static ObjectState* asAddress(jlong value) {
    auto* state = reinterpret_cast<ObjectState*>(static_cast<intptr_t>(value));
    return static_cast<jlong>(reinterpret_cast<intptr_t>(state)) == value ? state : nullptr;
}

// The record that a non-zero value names, or null.
static ObjectState* asRecord(jlong value) {
    ObjectState* state = asAddress(value);
    return state != nullptr && isRecord(state) ? state : nullptr;
}

ObjectState* getObjectState(JNIEnv* env, jobject object) {
    jlong value = 0;
    if (!readStatePtr(env, object, value) || value == 0) return nullptr;
    return asRecord(value);
}

ObjectState& requireObjectState(JNIEnv* env, jobject object) {
    jlong value = 0;
    if (!readStatePtr(env, object, value)) throw JavaExceptionPending{};
    if (value == 0) {
        throwInternalJavaException("The adapter has no native state: initInstance has not been called");
        throw JavaExceptionPending{};
    }
    ObjectState* state = asRecord(value);
    if (state == nullptr) {
        throwInternalJavaException(
            "The adapter has no native state: _statePtr holds a value that initInstance did not make");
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

rti1516e::RTIambassador& requireRtiAmbassador(const PairInUse& pair) {
    rti1516e::RTIambassador* rti = pair.rtiAmbassador();
    if (rti == nullptr) {
        throwNotConnected(pair.state());
        throw JavaExceptionPending{};
    }
    return *rti;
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
    try {
        registerRecord(state);
    } catch (...) {
        delete state;
        throwOutOfMemory(env);
        return;
    }
    env->SetLongField(object, field, static_cast<jlong>(reinterpret_cast<intptr_t>(state)));
}
