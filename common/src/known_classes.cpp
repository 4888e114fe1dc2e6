#include "kelvoran/known_classes.h"

#include <atomic>

namespace {

struct Slot {
    const char* name;
    std::atomic<jclass> global;
};

Slot slots[] = {{"java/lang/String", {nullptr}},
                {"[B", {nullptr}},
                {"[Ljava/lang/String;", {nullptr}},
                {"[[B", {nullptr}},
                {"java/lang/StackOverflowError", {nullptr}}};

}  // namespace

jclass knownClass(JNIEnv* env, KnownClass which) {
    Slot& slot = slots[static_cast<int>(which)];
    jclass found = slot.global.load(std::memory_order_acquire);
    if (found != nullptr) return found;
    jclass local = env->FindClass(slot.name);
    if (local == nullptr) return nullptr;  // the VM's error is pending
    auto global = static_cast<jclass>(env->NewGlobalRef(local));
    env->DeleteLocalRef(local);
    if (global == nullptr) return nullptr;  // OutOfMemoryError is pending
    // Two threads may get here at once: one reference is kept, the other
    // given back.
    jclass expected = nullptr;
    if (!slot.global.compare_exchange_strong(expected, global, std::memory_order_acq_rel)) {
        env->DeleteGlobalRef(global);
        return expected;
    }
    return global;
}
