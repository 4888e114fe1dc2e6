// An HLA 1.3 RTI ambassador is not safe for concurrent use: while one thread
// is inside a call of the adapter's RTI ambassador, another thread's call of
// any native of the adapter waits before it reaches the RTI. The stand-in
// runs a hook of the test while the first call is inside (whileInside); from
// there another thread calls a native of the same adapter, and the hook
// waits until that call has returned or has had ample time to: a call that
// got in beside the first is recorded by the stand-in (leftovers) and comes
// before it in the call log.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include <standin13/Control.h>

#include "fixture.h"

namespace {

const char* const kJoin = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/Object;)I";
// How long the hook waits for the other thread's call once that thread is
// about to make it: far longer than the call takes when nothing holds it.
constexpr auto kAmpleTime = std::chrono::milliseconds(500);

// A native call of the adapter, made on whichever thread runs it.
struct NativeCall {
    const char* service;  // the RTI service it reaches, as the stand-in logs it
    std::function<void(JNIEnv*, jobject)> make;
};

// A native of the adapter that looks up a handle by name; it reaches the RTI
// service of its own name.
NativeCall lookup(const char* native, const char* name) {
    return {native, [native, name](JNIEnv* env, jobject adapter) {
                jclass cls = env->GetObjectClass(adapter);
                env->CallIntMethod(adapter, env->GetMethodID(cls, native, "(Ljava/lang/String;)I"),
                                   env->NewStringUTF(name));
                env->DeleteLocalRef(cls);
            }};
}

NativeCall tickCall() {
    return {"tick", [](JNIEnv* env, jobject adapter) {
                jclass cls = env->GetObjectClass(adapter);
                env->CallVoidMethod(adapter, env->GetMethodID(cls, "tick", "(DD)V"), 0.0, 0.0);
                env->DeleteLocalRef(cls);
            }};
}

struct Row {
    const char* name;
    NativeCall inside;  // made on the test's thread; the hook runs while it is inside the RTI
    NativeCall other;   // made on another thread from the hook
};

void PrintTo(const Row& row, std::ostream* out) { *out << row.name; }

const Row kRows[] = {
    {"TickBesideAService", lookup("getObjectClassHandle", "HLAobjectRoot.Car"), tickCall()},
    {"ServiceBesideAService", lookup("getObjectClassHandle", "HLAobjectRoot.Car"),
     lookup("getInteractionClassHandle", "HLAinteractionRoot.Message")},
    {"ServiceBesideTick", tickCall(), lookup("getObjectClassHandle", "HLAobjectRoot.Car")},
};

class OneCallAtATime : public Hla13Test, public ::testing::WithParamInterface<Row> {
protected:
    void SetUp() override {
        Hla13Test::SetUp();
        if (HasFatalFailure()) return;
        standin13::reset();
        kt::callVoid(kelvoran, "connect", "()V");
        kt::callVoid(kelvoran, "createFederationExecution", "(Ljava/lang/String;Ljava/lang/String;)V",
                     kt::str("Calls"), kt::str("test.fed"));
        JNIEnv* env = kt::env();
        jclass cls = env->GetObjectClass(kelvoran);
        env->CallIntMethod(kelvoran, env->GetMethodID(cls, "joinFederationExecution", kJoin), kt::str("one"),
                           kt::str("Calls"), kt::newObject("kelvoran/test/hla13/RecordingCallbacks"));
        ASSERT_FALSE(kt::takeException().has_value());
    }
};

TEST_P(OneCallAtATime, AnotherThreadsCallWaitsOutsideTheRti) {
    const Row& row = GetParam();
    JNIEnv* env = kt::env();
    JavaVM* vm = nullptr;
    ASSERT_EQ(env->GetJavaVM(&vm), JNI_OK);
    jobject adapter = env->NewGlobalRef(kelvoran);

    std::mutex mutex;
    std::condition_variable changed;
    bool calling = false, returned = false;
    std::string otherThrew;
    std::thread other;
    bool returnedWhileInside = true;
    standin13::whileInside(row.inside.service, [&] {
        other = std::thread([&] {
            JNIEnv* otherEnv = nullptr;
            vm->AttachCurrentThread(reinterpret_cast<void**>(&otherEnv), nullptr);
            {
                std::lock_guard<std::mutex> lock(mutex);
                calling = true;
            }
            changed.notify_all();
            row.other.make(otherEnv, adapter);
            if (otherEnv->ExceptionCheck()) {
                otherEnv->ExceptionDescribe();
                otherThrew = "a Java exception";
            }
            vm->DetachCurrentThread();
            {
                std::lock_guard<std::mutex> lock(mutex);
                returned = true;
            }
            changed.notify_all();
        });
        std::unique_lock<std::mutex> lock(mutex);
        changed.wait(lock, [&] { return calling; });
        returnedWhileInside = changed.wait_for(lock, kAmpleTime, [&] { return returned; });
    });
    const std::size_t before = standin13::calls().size();
    row.inside.make(env, kelvoran);
    EXPECT_NO_JAVA_EXCEPTION();
    if (other.joinable()) other.join();
    env->DeleteGlobalRef(adapter);

    EXPECT_FALSE(returnedWhileInside) << row.other.service << " returned while " << row.inside.service
                                      << " was inside the RTI";
    EXPECT_EQ(otherThrew, "");
    std::vector<std::string> order;
    const auto calls = standin13::calls();
    for (std::size_t i = before; i < calls.size(); ++i) order.push_back(calls[i].service);
    EXPECT_EQ(order, (std::vector<std::string>{row.inside.service, row.other.service}));
    EXPECT_EQ(standin13::leftovers(), "");
}

INSTANTIATE_TEST_SUITE_P(Rows, OneCallAtATime, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<Row>& row) { return std::string(row.param.name); });

}  // namespace
