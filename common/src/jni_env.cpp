#include "kelvoran/jni_env.h"

#define KELVORAN_EXPORT extern "C" JNIEXPORT

JavaVM* jvm = nullptr;

static constexpr jint kJniVersion = 0x10002;  // JNI 1.2

KELVORAN_EXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
    jvm = vm;
    return kJniVersion;
}

// Null when JNI_OnLoad never ran or the VM attaches no thread (it has been
// destroyed). The return codes decide: what a failed attach leaves in `env`
// is not specified.
JNIEnv* getThisTreadsEnv() {
    if (jvm == nullptr) return nullptr;
    JNIEnv* env = nullptr;
    const jint known = jvm->GetEnv(reinterpret_cast<void**>(&env), kJniVersion);
    if (known == JNI_OK) return env;
    if (known != JNI_EDETACHED) return nullptr;
    if (jvm->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) != JNI_OK) return nullptr;
    return env;
}
