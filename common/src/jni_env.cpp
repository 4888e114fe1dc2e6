#include "kelvoran/jni_env.h"

#define KELVORAN_EXPORT extern "C" JNIEXPORT

JavaVM* jvm = nullptr;

static constexpr jint kJniVersion = 0x10002;  // JNI 1.2

KELVORAN_EXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
    jvm = vm;
    return kJniVersion;
}

JNIEnv* getThisTreadsEnv() {
    JNIEnv* env = nullptr;
    if (jvm == nullptr) return nullptr;
    if (jvm->GetEnv(reinterpret_cast<void**>(&env), kJniVersion) == JNI_EDETACHED) {
        jvm->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr);
    }
    return env;
}
