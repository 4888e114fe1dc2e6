#include "kelvoran/state_records.h"

#include <cstdint>
#include <iostream>
#include <mutex>
#include <unordered_set>

#include "kelvoran/library.h"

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
std::unordered_set<const void*>& registry() {
    static auto* records = new std::unordered_set<const void*>;
    return *records;
}
thread_local const void* lastFound = nullptr;

// Whether `record` (not null) is a record that initInstance made.
bool isRecord(const void* record) {
    if (record == lastFound) return true;
    {
        std::lock_guard<std::mutex> lock(registryLock());
        if (registry().count(record) == 0) return false;
    }
    lastFound = record;
    return true;
}

// The value as an address, as bind stored it; null when it is none (on
// 32-bit builds, a value that is not a sign-extended address).
void* asAddress(jlong value) {
    auto* record = reinterpret_cast<void*>(static_cast<intptr_t>(value));
    return static_cast<jlong>(reinterpret_cast<intptr_t>(record)) == value ? record : nullptr;
}

// Writes "RTI Driver <name>: <who> failed to get _statePtr!" and its line
// end(s) to the standard error stream.
void reportMissingStateField(const char* who) {
    std::cerr << "RTI Driver " << kLibrary.name << ": " << who << " failed to get _statePtr!\n";
    if (kLibrary.emptyLineAfterFieldLine) std::cerr << '\n';
    std::cerr.flush();
}

}  // namespace

namespace records {

jfieldID stateField(JNIEnv* env, jobject object, const char* who) {
    // The class's local reference is left to the native's frame, which frees
    // it as the native returns: one reference, in every native, once.
    jfieldID field = env->GetFieldID(env->GetObjectClass(object), "_statePtr", "J");
    if (field == nullptr) reportMissingStateField(who);
    return field;
}

bool add(const void* record) noexcept {
    try {
        std::lock_guard<std::mutex> lock(registryLock());
        registry().insert(record);
        return true;
    } catch (...) {
        return false;
    }
}

void* find(JNIEnv* env, jobject object, jfieldID field) {
    void* record = asAddress(env->GetLongField(object, field));
    return record != nullptr && isRecord(record) ? record : nullptr;
}

void bind(JNIEnv* env, jobject object, jfieldID field, const void* record) {
    env->SetLongField(object, field, static_cast<jlong>(reinterpret_cast<intptr_t>(record)));
}

void* require(JNIEnv* env, jobject object) {
    jfieldID field = stateField(env, object, "getObjectState");
    if (field == nullptr) throw JavaExceptionPending{};
    const jlong value = env->GetLongField(object, field);
    if (value == 0) {
        throwInternalJavaException(kLibrary.noRecordMessage);
        throw JavaExceptionPending{};
    }
    void* record = asAddress(value);
    if (record == nullptr || !isRecord(record)) {
        throwInternalJavaException(kLibrary.foreignRecordMessage);
        throw JavaExceptionPending{};
    }
    return record;
}

}  // namespace records
