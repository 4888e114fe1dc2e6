#include "beside.h"

#include <algorithm>
#include <condition_variable>
#include <cstdarg>
#include <cstddef>
#include <mutex>
#include <thread>

#include <gtest/gtest.h>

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

void callVoidOn(JNIEnv* env, jobject adapter, const char* method, const char* signature, ...) {
    jclass cls = env->GetObjectClass(adapter);
    va_list arguments;
    va_start(arguments, signature);
    env->CallVoidMethodV(adapter, env->GetMethodID(cls, method, signature), arguments);
    va_end(arguments);
    env->DeleteLocalRef(cls);
}

NativeCall evokingTick() {
    return {"evokeMultipleCallbacks",
            [](JNIEnv* env, jobject adapter) { callVoidOn(env, adapter, "tick", "(DD)V", 0.0, 0.0); }};
}

NativeCall objectClassHandleOf(const char* name) {
    return {"getObjectClassHandle", [name](JNIEnv* env, jobject adapter) {
                jclass cls = env->GetObjectClass(adapter);
                env->CallObjectMethod(adapter, env->GetMethodID(cls, "getObjectClassHandle", "(Ljava/lang/String;)[B"),
                                      env->NewStringUTF(name));
                env->DeleteLocalRef(cls);
            }};
}

void expectWaitsOrRunsBeside(WhileInside whileInside, const std::function<std::vector<std::string>()>& log,
                             jobject adapter, const NativeCall& inside, const NativeCall& other, bool waits) {
    JNIEnv* testEnv = env();
    jobject shared = testEnv->NewGlobalRef(adapter);
    const std::size_t before = log().size();
    const Beside beside = callBeside(
        whileInside, inside.service, [&] { inside.make(testEnv, adapter); },
        [&](JNIEnv* otherEnv) { other.make(otherEnv, shared); });
    EXPECT_NO_JAVA_EXCEPTION();
    testEnv->DeleteGlobalRef(shared);

    EXPECT_TRUE(beside.hooked);
    EXPECT_EQ(beside.returnedWhileInside, !waits)
        << other.service << (waits ? " returned while " : " waited while ") << inside.service
        << " was inside the RTI";
    EXPECT_EQ(beside.threw, "");
    const std::vector<std::string> services = log();
    const auto from = static_cast<std::ptrdiff_t>(std::min(before, services.size()));
    const std::vector<std::string> order(services.begin() + from, services.end());
    const std::vector<std::string> insideFirst = {inside.service, other.service};
    const std::vector<std::string> otherFirst = {other.service, inside.service};
    EXPECT_EQ(order, waits ? insideFirst : otherFirst);
}

}  // namespace kt
