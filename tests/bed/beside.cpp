#include "beside.h"

#include <condition_variable>
#include <mutex>
#include <thread>

#include "jvm.h"

namespace kt {

namespace {

// The pending Java exception of `env` as its toString, cleared; empty when none.
std::string takeThrown(JNIEnv* env) {
    jthrowable thrown = env->ExceptionOccurred();
    if (thrown == nullptr) return "";
    env->ExceptionClear();
    jclass cls = env->GetObjectClass(thrown);
    auto text = static_cast<jstring>(
        env->CallObjectMethod(thrown, env->GetMethodID(cls, "toString", "()Ljava/lang/String;")));
    std::string result = "(no text)";
    if (text != nullptr) {
        const char* chars = env->GetStringUTFChars(text, nullptr);
        result = chars;
        env->ReleaseStringUTFChars(text, chars);
    }
    env->ExceptionClear();
    return result;
}

}  // namespace

Beside callBeside(WhileInside whileInside, const std::string& service, const std::function<void()>& inside,
                  const std::function<void(JNIEnv*)>& other, std::chrono::milliseconds ample) {
    JavaVM* vm = nullptr;
    env()->GetJavaVM(&vm);
    std::mutex mutex;
    std::condition_variable changed;
    bool calling = false, returned = false;
    Beside result;
    std::thread thread;
    whileInside(service, [&] {
        result.hooked = true;
        thread = std::thread([&] {
            JNIEnv* otherEnv = nullptr;
            vm->AttachCurrentThread(reinterpret_cast<void**>(&otherEnv), nullptr);
            {
                std::lock_guard<std::mutex> lock(mutex);
                calling = true;
            }
            changed.notify_all();
            other(otherEnv);
            const std::string threw = takeThrown(otherEnv);
            vm->DetachCurrentThread();
            {
                std::lock_guard<std::mutex> lock(mutex);
                result.threw = threw;
                returned = true;
            }
            changed.notify_all();
        });
        std::unique_lock<std::mutex> lock(mutex);
        changed.wait(lock, [&] { return calling; });
        result.returnedWhileInside = changed.wait_for(lock, ample, [&] { return returned; });
    });
    inside();
    if (thread.joinable()) thread.join();
    return result;
}

}  // namespace kt
