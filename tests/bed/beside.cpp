#include "beside.h"

#include <algorithm>
#include <condition_variable>
#include <cstdarg>
#include <cstddef>
#include <future>
#include <memory>
#include <mutex>
#include <thread>

#include <gtest/gtest.h>

#include "jvm.h"

namespace kt {

// The exception is cleared before toString is called, because JNI calls must not be made while an
// exception is pending. If toString itself throws, that exception is cleared as well and the
// result is "(no text)".
std::string takeThrown(JNIEnv* env) {
    jthrowable thrown = env->ExceptionOccurred();
    if (thrown == nullptr) return "";
    env->ExceptionClear();
    jclass cls = env->GetObjectClass(thrown);
    auto text = static_cast<jstring>(
        env->CallObjectMethod(thrown, env->GetMethodID(cls, "toString", "()Ljava/lang/String;")));
    std::string result = "(no text)";
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
    } else if (text != nullptr) {
        const char* chars = env->GetStringUTFChars(text, nullptr);
        result = chars;
        env->ReleaseStringUTFChars(text, chars);
    }
    return result;
}

Beside callBeside(WhileInside whileInside, const std::string& service, const std::function<void()>& inside,
                  const std::function<void(JNIEnv*)>& other, std::chrono::milliseconds ample,
                  const std::function<void()>& meanwhile) {
    JavaVM* vm = nullptr;  // the one VM, whichever thread calls
    jsize vms = 0;
    // Only the first created VM is taken; any thread can attach to it.
    JNI_GetCreatedJavaVMs(&vm, 1, &vms);
    std::mutex mutex;
    std::condition_variable changed;
    bool calling = false, returned = false;
    Beside result;
    std::thread thread;
    // The hook runs on the first call's thread while that call is inside the RTI. The locals it
    // captures by reference stay alive because inside() and the join both happen before return.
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
            // The exception is read before detaching, because a pending exception belongs to that
            // thread's environment.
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
        // Waiting for `calling` first makes the `ample` bound start when the thread is about to
        // call, not when it is created.
        changed.wait(lock, [&] { return calling; });
        // The predicate's value is returned: after 500 ms without a return this is false.
        result.returnedWhileInside = changed.wait_for(lock, ample, [&] { return returned; });
        // The lock is released so that the other thread can still record its return while
        // `meanwhile` runs.
        lock.unlock();
        if (meanwhile) meanwhile();
    });
    inside();
    // If the hook never ran, no thread was started and `hooked` stays false.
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

NativeCall resigning(jint action) {
    return {"resignFederationExecution", [action](JNIEnv* env, jobject adapter) {
                callVoidOn(env, adapter, "resignFederationExecution", "(I)V", action);
            }};
}

// `make` is copied out first, so the new lambda holds its own copy and does not wrap itself.
NativeCall refusalCleared(NativeCall call) {
    const std::function<void(JNIEnv*, jobject)> make = call.make;
    call.make = [make](JNIEnv* env, jobject adapter) {
        make(env, adapter);
        env->ExceptionClear();
    };
    return call;
}

NativeCall refusedDestroyOf(const char* federation) {
    return {"destroyFederationExecution", [federation](JNIEnv* env, jobject adapter) {
                callVoidOn(env, adapter, "destroyFederationExecution", "(Ljava/lang/String;)V",
                           env->NewStringUTF(federation));
                env->ExceptionClear();
            }};
}

NativeCall refusedInitInstance() {
    return {nullptr,
            [](JNIEnv* env, jobject adapter) {
                callVoidOn(env, adapter, "initInstance", "()V");
                env->ExceptionClear();
            },
            "initInstance"};
}

void expectWaitsOrRunsBeside(WhileInside whileInside, const std::function<std::vector<std::string>()>& log,
                             jobject adapter, const NativeCall& inside, const NativeCall& other, bool waits,
                             const NativeCall& meanwhile) {
    JNIEnv* testEnv = env();
    JavaVM* vm = nullptr;
    testEnv->GetJavaVM(&vm);
    const std::string otherName = other.service != nullptr ? other.service : other.native;
    // The log size is taken here so that only services logged during this case are compared.
    const std::size_t before = log().size();
    // The calls' thread holds copies of what it uses and the promise of its
    // result: one left behind by a case that failed its bound uses nothing
    // of the case's.
    struct Calls {
        Beside beside;
        std::string insideThrew;
    };
    // The promise is shared with the detached thread, so it survives if this case gives up first.
    auto done = std::make_shared<std::promise<Calls>>();
    std::future<Calls> finished = done->get_future();
    // A global reference is needed because local references are valid only on their own thread.
    const jobject shared = testEnv->NewGlobalRef(adapter);  // left behind with a thread that never ends
    // When waiting is expected, a timeout of 500 ms is what shows the wait. A call that should run
    // beside it gets 20 s to return.
    const std::chrono::milliseconds ample = waits ? std::chrono::milliseconds(500) : std::chrono::seconds(20);
    // Capturing by value copies the three NativeCalls, so a thread left behind touches nothing of
    // this case's frame.
    std::thread([=] {
        JNIEnv* insideEnv = nullptr;
        vm->AttachCurrentThread(reinterpret_cast<void**>(&insideEnv), nullptr);
        Calls calls;
        calls.beside = callBeside(
            whileInside, inside.service,
            [&] {
                inside.make(insideEnv, shared);
                calls.insideThrew = takeThrown(insideEnv);
            },
            [&](JNIEnv* otherEnv) { other.make(otherEnv, shared); }, ample,
            meanwhile.make ? std::function<void()>([&] { meanwhile.make(insideEnv, shared); })
                           : std::function<void()>());
        vm->DetachCurrentThread();
        done->set_value(calls);
    }).detach();
    // On timeout the global reference is not deleted, because the thread that was left behind may
    // still use it.
    if (finished.wait_for(std::chrono::seconds(60)) != std::future_status::ready) {
        ADD_FAILURE() << inside.service << " and " << otherName
                      << (meanwhile.make ? std::string(" (and ") + meanwhile.native + " from inside)" : "")
                      << " have not all returned after a minute: they wait for each other";
        return;
    }
    const Calls calls = finished.get();
    testEnv->DeleteGlobalRef(shared);
    const Beside& beside = calls.beside;

    EXPECT_TRUE(beside.hooked);
    EXPECT_EQ(calls.insideThrew, "");
    EXPECT_EQ(beside.returnedWhileInside, !waits)
        << otherName << (waits ? " returned while " : " waited while ") << inside.service << " was inside the RTI";
    EXPECT_EQ(beside.threw, "");
    const std::vector<std::string> services = log();
    // The min keeps the start within range: a `before` of 5 against a log of 3 gives an empty
    // order.
    const auto from = static_cast<std::ptrdiff_t>(std::min(before, services.size()));
    const std::vector<std::string> order(services.begin() + from, services.end());
    std::vector<std::string> expected = {inside.service};
    // For example, with inside evokeMultipleCallbacks and other getObjectClassHandle, waits gives
    // {evokeMultipleCallbacks, getObjectClassHandle}; running beside gives the reverse. A call
    // with a null service adds nothing to the expected order.
    if (other.service != nullptr) expected.insert(waits ? expected.end() : expected.begin(), other.service);
    EXPECT_EQ(order, expected);
}

}  // namespace kt
