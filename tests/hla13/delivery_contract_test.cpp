// What tick promises a Java program about its callbacks, row by row over the
// ways programs tick: every callback reaches Java on the thread whose tick
// got it from the RTI, before that tick returns (a tick nested too deep
// leaves its callbacks to its thread's deepest tick that delivers); in the
// RTI's order; never two running at once (a callback inside its own nested
// tick waits); none lost or delivered twice.
//
// The callback object (kelvoran.test.hla13.DeliveryProbe) reports each
// delivery to the native `delivered`, registered here, which notes the
// thread and the ticks running on it and then does what the row asks
// (tick again, wait, throw). The RTI's side is watched the same way: each
// callback is queued in the stand-in as a function that notes the thread and
// the tick the RTI hands it to, then calls the federate ambassador.
//
// Each row runs on a Java thread of its own under a bound (finishesInTime):
// a row that deadlocks fails by its name, leaving its threads behind.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <future>
#include <iostream>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include <time.h>

#include <RTI.hh>
#include <standin13/Control.h>

#include "beside.h"
#include "fixture.h"
#include "kelvoran/recorded_callbacks.h"
#include "received_sets.h"

namespace {

using namespace received;

constexpr RTI::ObjectClassHandle kCar = 2;
constexpr RTI::AttributeHandle kSpeed = 3;
const char kJoin[] = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/Object;)I";

#if defined(__SANITIZE_ADDRESS__)
constexpr int kTickingRecords = 10000;
constexpr int kSent = 4000;
#else
constexpr int kTickingRecords = 100000;
constexpr int kSent = 20000;
#endif
constexpr int kChain = 2000;

// How long a row may take: far longer than any takes, in the sanitizer
// build on a loaded machine too; and how long a row waits for one of its
// threads to reach a step (shorter, so that the step's failure comes first).
constexpr std::chrono::seconds kBound(120);
constexpr std::chrono::seconds kStep(30);

// A flag one thread sets and another waits for.
class Gate {
public:
    void open() {
        std::lock_guard<std::mutex> lock(mutex_);
        open_ = true;
        opened_.notify_all();
    }
    bool waitFor(std::chrono::milliseconds limit) {
        std::unique_lock<std::mutex> lock(mutex_);
        return opened_.wait_for(lock, limit, [this] { return open_; });
    }
    void wait() {
        std::unique_lock<std::mutex> lock(mutex_);
        opened_.wait(lock, [this] { return open_; });
    }

private:
    std::mutex mutex_;
    std::condition_variable opened_;
    bool open_ = false;
};

// What one row saw.
struct Seen {
    struct Got {
        std::thread::id thread;
        long tick;  // the tick that must deliver it
    };
    struct Ran {
        std::thread::id thread;
        bool inItsTick;
        int times;
    };
    std::mutex mutex;
    std::unordered_map<std::string, Got> got;
    std::unordered_map<std::string, Ran> ran;
    std::vector<std::string> gotOrder;
    std::vector<std::string> ranOrder;
    std::atomic<int> running{0};
    std::atomic<int> overlaps{0};
    // What a callback does after it is noted (on its delivering thread).
    std::function<void(JNIEnv*, const std::string&)> act;
};

Seen* seen = nullptr;
jobject receiver = nullptr;  // global reference to the adapter under test
jmethodID tickMethod = nullptr;
std::atomic<long> tickSerials{0};
thread_local std::vector<long> runningTicks;  // this thread's ticks, outermost first

// The tick that must deliver what the RTI hands this thread now: its
// innermost tick that still delivers.
long deliveringTick() {
    if (runningTicks.empty()) return -1;
    const std::size_t depth = std::min<std::size_t>(runningTicks.size(), kDeliveringDepth);
    return runningTicks[depth - 1];
}

// The adapter's tick, as Java calls it, noted as running on this thread.
void tickAs(JNIEnv* env) {
    runningTicks.push_back(++tickSerials);
    env->CallVoidMethod(receiver, tickMethod, 0.0, 0.0);
    env->ExceptionCheck();  // what it raised stays pending for the caller
    runningTicks.pop_back();
}

void noteStart() {
    if (seen->running.fetch_add(1) != 0) ++seen->overlaps;
}

// A tick from inside a callback: the callback waits meanwhile.
void tickInside(JNIEnv* env) {
    seen->running.fetch_sub(1);
    tickAs(env);
    noteStart();
}

void JNICALL delivered(JNIEnv* env, jclass, jstring label) {
    const char* chars = env->GetStringUTFChars(label, nullptr);
    if (chars == nullptr) return;
    const std::string text(chars);
    env->ReleaseStringUTFChars(label, chars);
    noteStart();
    {
        std::lock_guard<std::mutex> lock(seen->mutex);
        Seen::Ran& ran = seen->ran[text];
        ++ran.times;
        ran.thread = std::this_thread::get_id();
        const auto got = seen->got.find(text);
        ran.inItsTick = got != seen->got.end() &&
                        std::find(runningTicks.begin(), runningTicks.end(), got->second.tick) != runningTicks.end();
        seen->ranOrder.push_back(text);
    }
    if (seen->act) seen->act(env, text);
    seen->running.fetch_sub(1);
}

// The message of the Java exception pending on this thread, cleared; empty
// when none is.
std::string takeMessage(JNIEnv* env) {
    jthrowable thrown = env->ExceptionOccurred();
    if (thrown == nullptr) return "";
    env->ExceptionClear();
    jclass throwable = env->FindClass("java/lang/Throwable");
    jmethodID getMessage = env->GetMethodID(throwable, "getMessage", "()Ljava/lang/String;");
    auto message = static_cast<jstring>(env->CallObjectMethod(thrown, getMessage));
    if (env->ExceptionCheck()) env->ExceptionClear();
    std::string text = "(no message)";
    if (message != nullptr) {
        const char* chars = env->GetStringUTFChars(message, nullptr);
        text = chars;
        env->ReleaseStringUTFChars(message, chars);
    }
    env->DeleteLocalRef(throwable);
    env->DeleteLocalRef(thrown);
    return text;
}

void raise(JNIEnv* env, const std::string& message) {
    jclass runtime = env->FindClass("java/lang/RuntimeException");
    env->ThrowNew(runtime, message.c_str());
    env->DeleteLocalRef(runtime);
}

// The row being run, which failures on its threads name.
std::string rowRunning;

JavaVM* javaVm = nullptr;

// A Java thread running body(env), attached for its length.
std::thread javaThread(std::function<void(JNIEnv*)> body) {
    JavaVM* vm = javaVm;
    return std::thread([vm, body, row = rowRunning] {
        SCOPED_TRACE(row);
        JNIEnv* env = nullptr;
        if (vm->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) != JNI_OK) return;
        body(env);
        if (env->ExceptionCheck()) env->ExceptionClear();
        vm->DetachCurrentThread();
    });
}

// Runs body(env) on a Java thread of its own; false when it has not returned
// within kBound. Such a thread (stuck in the adapter) is left behind, with
// what it uses: the caller gives up the adapter and leaks what it lent.
bool finishesInTime(std::function<void(JNIEnv*)> body) {
    auto done = std::make_shared<std::promise<void>>();
    std::future<void> finished = done->get_future();
    javaThread([body, done](JNIEnv* env) {
        body(env);
        done->set_value();
    }).detach();
    return finished.wait_for(kBound) == std::future_status::ready;
}

class DeliveryContract : public Hla13Test {
protected:
    void SetUp() override {
        Hla13Test::SetUp();
        standin13::reset();
        JNIEnv* env = kt::env();
        env->GetJavaVM(&javaVm);
        jclass probe = env->FindClass("kelvoran/test/hla13/DeliveryProbe");
        ASSERT_NE(probe, nullptr);
        JNINativeMethod method{const_cast<char*>("delivered"), const_cast<char*>("(Ljava/lang/String;)V"),
                               reinterpret_cast<void*>(&delivered)};
        ASSERT_EQ(env->RegisterNatives(probe, &method, 1), 0);
        env->DeleteLocalRef(probe);
        receiver = env->NewGlobalRef(kelvoran);
        jclass adapter = env->GetObjectClass(kelvoran);
        tickMethod = env->GetMethodID(adapter, "tick", "(DD)V");
        env->DeleteLocalRef(adapter);
        kt::callVoid(kelvoran, "connect", "()V");
        kt::callVoid(kelvoran, "createFederationExecution", "(Ljava/lang/String;Ljava/lang/String;)V",
                     kt::str("Delivery"), kt::str("test.fed"));
        ASSERT_FALSE(kt::takeException().has_value());
        ASSERT_EQ(join(env), "");
    }
    void TearDown() override {
        standin13::reset();
        kt::env()->DeleteGlobalRef(receiver);
        receiver = nullptr;
        Hla13Test::TearDown();
    }

public:
    // Joins the connected adapter to the federation with a DeliveryProbe, on
    // the thread of `env`; returns the message of what that raised.
    std::string join(JNIEnv* env) {
        jclass cls = env->GetObjectClass(receiver);
        jmethodID method = env->GetMethodID(cls, "joinFederationExecution", kJoin);
        env->DeleteLocalRef(cls);
        jclass probe = env->FindClass("kelvoran/test/hla13/DeliveryProbe");
        jobject callbacks = env->NewObject(probe, env->GetMethodID(probe, "<init>", "()V"));
        env->DeleteLocalRef(probe);
        jstring federate = env->NewStringUTF("probed");
        jstring federation = env->NewStringUTF("Delivery");
        env->CallIntMethod(receiver, method, federate, federation, callbacks);
        env->DeleteLocalRef(federate);
        env->DeleteLocalRef(federation);
        env->DeleteLocalRef(callbacks);
        number_ = standin13::ambassadorCount() - 1;
        instance_ = standin13::knownInstance(kCar, "Tank " + std::to_string(number_), number_);
        return takeMessage(env);
    }

    // Queues a callback for the adapter's federate ambassador that carries
    // `label`: a synchronization point's label, or every third one a
    // reflection's value (whose names the strict RTI answers only outside
    // its callbacks and for a joined federate).
    void queue(const std::string& label) const { queue(label, std::hash<std::string>()(label) % 3 == 0); }
    void queue(const std::string& label, bool reflection) const {
        const RTI::ObjectHandle instance = instance_;
        standin13::queueCallback(
            [label, reflection, instance](RTI::FederateAmbassador& federate) {
                {
                    std::lock_guard<std::mutex> lock(seen->mutex);
                    seen->got[label] = Seen::Got{std::this_thread::get_id(), deliveringTick()};
                    seen->gotOrder.push_back(label);
                }
                if (reflection) {
                    federate.reflectAttributeValues(instance, *attributeValues({{kSpeed, label}}), "t");
                } else {
                    federate.synchronizationPointRegistrationSucceeded(label.c_str());
                }
            },
            number_);
    }
    // Queues hook() to run inside the RTI's tick that hands out the
    // callbacks queued before it, on that tick's thread.
    void queueHook(std::function<void()> hook) const {
        standin13::queueCallback([hook](RTI::FederateAmbassador&) { hook(); }, number_);
    }
    int pending() const { return standin13::pendingCallbacks(number_); }

protected:
    RTI::ObjectHandle instance_ = 0;
    int number_ = -1;
};

// Each row's check: every callback the RTI handed out ran once, on the
// thread whose tick got it and while that tick ran, in the RTI's order, and
// never two at once.
void expectTheContract(Seen& s, std::size_t count) {
    EXPECT_EQ(s.gotOrder.size(), count) << "callbacks the RTI handed out";
    EXPECT_EQ(s.ranOrder.size(), s.gotOrder.size()) << "callbacks that reached Java";
    int reported = 0;
    for (const std::string& label : s.gotOrder) {
        const auto ran = s.ran.find(label);
        if (ran == s.ran.end()) {
            if (reported++ < 3) ADD_FAILURE() << label << " never reached Java";
            continue;
        }
        if (ran->second.times != 1 && reported++ < 3) ADD_FAILURE() << label << " ran " << ran->second.times << " times";
        if (ran->second.thread != s.got[label].thread && reported++ < 3) {
            ADD_FAILURE() << label << " ran on another thread than the tick that got it";
        }
        if (!ran->second.inItsTick && reported++ < 3) {
            ADD_FAILURE() << label << " ran after the tick that got it had returned";
        }
    }
    if (s.ranOrder != s.gotOrder) {
        std::size_t i = 0;
        while (i < s.ranOrder.size() && i < s.gotOrder.size() && s.ranOrder[i] == s.gotOrder[i]) ++i;
        ADD_FAILURE() << "callback " << i << " broke the RTI's order: "
                      << (i < s.ranOrder.size() ? s.ranOrder[i] : "none") << " in place of "
                      << (i < s.gotOrder.size() ? s.gotOrder[i] : "none");
    }
    EXPECT_EQ(s.overlaps.load(), 0) << "callbacks that began while another ran";
}

std::string numbered(const char* prefix, int i) { return prefix + std::to_string(i); }

struct Row {
    const char* name;
    // Runs the row; returns how many callbacks the RTI was to hand out.
    std::function<std::size_t(JNIEnv*)> run;
};

TEST_F(DeliveryContract, EveryWayOfTickingKeepsTheContract) {
    DeliveryContract& f = *this;
    const std::vector<Row> rows = {
        {"one thread",
         [&](JNIEnv* env) -> std::size_t {
             for (int i = 0; i < 10; ++i) f.queue(numbered("a", i));
             tickAs(env);
             EXPECT_EQ(takeMessage(env), "");
             return 10;
         }},
        {"a nested tick: the rest of its thread's earlier records, then its own",
         [&](JNIEnv* env) -> std::size_t {
             for (int i = 0; i < 5; ++i) f.queue(numbered("a", i));
             seen->act = [&](JNIEnv* env, const std::string& label) {
                 if (label != "a1") return;
                 f.queue("b0");
                 f.queue("b1");
                 tickInside(env);
             };
             tickAs(env);
             EXPECT_EQ(takeMessage(env), "");
             return 7;
         }},
        {"a wait loop inside a callback ends",
         [&](JNIEnv* env) -> std::size_t {
             f.queue("a0");
             bool ended = false;
             std::atomic<bool> arrived{false};
             seen->act = [&](JNIEnv* env, const std::string& label) {
                 if (label == "done") arrived = true;
                 if (label != "a0") return;
                 std::thread sender([&] {
                     for (int i = 0; i < 200; ++i) {
                         f.queue(numbered("s", i));
                         if (i % 20 == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
                     }
                     f.queue("done");
                 });
                 for (int tries = 0; !arrived && tries < 100000; ++tries) tickInside(env);
                 ended = arrived;
                 sender.join();
             };
             tickAs(env);
             EXPECT_EQ(takeMessage(env), "");
             if (f.pending() != 0) tickAs(env);
             EXPECT_TRUE(ended) << "the wait loop inside the callback never saw the later callback";
             return 202;
         }},
        {"two ticking threads",
         [&](JNIEnv* env) -> std::size_t {
             f.queue("a0");
             Gate start;
             Gate returned;
             std::string thrownOnB = "not ticked";
             std::thread b = javaThread([&](JNIEnv* env) {
                 start.wait();
                 tickAs(env);
                 thrownOnB = takeMessage(env);
                 returned.open();
             });
             Gate bInside;
             seen->act = [&](JNIEnv*, const std::string& label) {
                 if (label != "a0") return;
                 f.queue("b0");
                 f.queue("b1");
                 f.queueHook([&] { bInside.open(); });
                 start.open();
                 EXPECT_TRUE(bInside.waitFor(kStep)) << "B's tick never got its callbacks";
                 // Only a tick that leaves b0 returns meanwhile.
                 EXPECT_FALSE(returned.waitFor(std::chrono::milliseconds(300))) << "B's tick returned while a0 ran";
             };
             tickAs(env);
             EXPECT_EQ(takeMessage(env), "");
             b.join();
             EXPECT_EQ(thrownOnB, "");
             return 3;
         }},
        {"two ticking threads and a third sending",
         [&](JNIEnv* env) -> std::size_t {
             std::atomic<bool> sent{false};
             std::string thrown;
             std::mutex thrownMutex;
             auto ticking = [&](JNIEnv* env) {
                 while (!sent) {
                     tickAs(env);
                     const std::string message = takeMessage(env);
                     if (!message.empty()) {
                         std::lock_guard<std::mutex> lock(thrownMutex);
                         thrown += message + "; ";
                     }
                 }
             };
             // Some callbacks take a while, as Java's do, so that ticks meet.
             seen->act = [](JNIEnv*, const std::string& label) {
                 if (std::stoi(label.substr(1)) % 50 == 0) std::this_thread::sleep_for(std::chrono::microseconds(100));
             };
             std::thread first = javaThread(ticking);
             std::thread second = javaThread(ticking);
             std::thread sender([&] {
                 for (int i = 0; i < kSent; ++i) {
                     f.queue(numbered("s", i));
                     if (i % 16 == 0) std::this_thread::sleep_for(std::chrono::microseconds(20));
                 }
                 sent = true;
             });
             sender.join();
             first.join();
             second.join();
             while (f.pending() != 0) tickAs(env);
             EXPECT_EQ(takeMessage(env), "");
             EXPECT_EQ(thrown, "");
             return kSent;
         }},
        {"a callback that throws while another thread waits",
         [&](JNIEnv* env) -> std::size_t {
             f.queue("a0");
             Gate start;
             Gate returned;
             std::string thrownOnB = "not ticked";
             std::thread b = javaThread([&](JNIEnv* env) {
                 start.wait();
                 tickAs(env);
                 thrownOnB = takeMessage(env);
                 returned.open();
             });
             Gate bInside;
             seen->act = [&](JNIEnv* env, const std::string& label) {
                 if (label == "a0") {
                     f.queue("b0");
                     f.queue("b1");
                     f.queueHook([&] { bInside.open(); });
                     start.open();
                     EXPECT_TRUE(bInside.waitFor(kStep)) << "B's tick never got its callbacks";
                     EXPECT_FALSE(returned.waitFor(std::chrono::milliseconds(300))) << "B's tick returned while a0 ran";
                     raise(env, "a0 failed");
                 } else if (label == "b0") {
                     raise(env, "b0 failed");
                 }
             };
             tickAs(env);
             EXPECT_EQ(takeMessage(env), "a0 failed");
             b.join();
             EXPECT_EQ(thrownOnB, "b0 failed");
             return 3;
         }},
        {"a nested tick while another thread waits: that thread's callback runs, then the nesting one resumes",
         [&](JNIEnv* env) -> std::size_t {
             f.queue("a0");
             Gate bInside;
             Gate bStarted;
             Gate aResumed;
             std::thread b;
             std::string thrownOnB = "not ticked";
             seen->act = [&](JNIEnv* env, const std::string& label) {
                 if (label == "a0") {
                     f.queue("b0");
                     f.queue("b1");
                     f.queueHook([&] { bInside.open(); });
                     b = javaThread([&](JNIEnv* env) {
                         tickAs(env);
                         thrownOnB = takeMessage(env);
                     });
                     ASSERT_TRUE(bInside.waitFor(kStep)) << "B's tick never got its callbacks";
                     // A's nested tick (the next to reach the RTI) lets b0,
                     // next in order, start on B, and returns into a0 only
                     // once b0 has returned.
                     standin13::whileInside("tick", [&] {
                         EXPECT_TRUE(bStarted.waitFor(kStep)) << "b0 did not start while A's callback ticked";
                     });
                     tickInside(env);
                     aResumed.open();
                 } else if (label == "b0") {
                     bStarted.open();
                     EXPECT_FALSE(aResumed.waitFor(std::chrono::milliseconds(300))) << "a0 resumed while b0 ran";
                 }
             };
             tickAs(env);
             EXPECT_EQ(takeMessage(env), "");
             if (b.joinable()) b.join();
             EXPECT_EQ(thrownOnB, "");
             return 3;
         }},
        {"every one of many records ticks",
         [&](JNIEnv* env) -> std::size_t {
             for (int i = 0; i < kTickingRecords; ++i) f.queue(numbered("t", i));
             seen->act = [](JNIEnv* env, const std::string&) { tickInside(env); };
             tickAs(env);
             EXPECT_EQ(takeMessage(env), "");
             return kTickingRecords;
         }},
        {"each record queues the next and ticks, past the depth that delivers",
         [&](JNIEnv* env) -> std::size_t {
             f.queue("c0");
             seen->act = [&](JNIEnv* env, const std::string& label) {
                 const int i = std::stoi(label.substr(1));
                 if (i + 1 < kChain) f.queue(numbered("c", i + 1));
                 tickInside(env);
             };
             tickAs(env);
             EXPECT_EQ(takeMessage(env), "");
             return kChain;
         }},
        {"initInstance while another thread's tick is inside the RTI: that tick delivers its callbacks",
         [&](JNIEnv* env) -> std::size_t {
             kt::callVoidOn(env, receiver, "resignFederationExecution", "(I)V", jint{RTI::NO_ACTION});
             EXPECT_EQ(takeMessage(env), "");
             // Callbacks without names: the RTI answers no lookup for a
             // resigned federate.
             f.queue("b0", false);
             Gate bInside;
             Gate released;
             f.queueHook([&] {
                 bInside.open();
                 EXPECT_TRUE(released.waitFor(kStep)) << "initInstance waited for B's tick";
             });
             f.queue("b1", false);
             std::string thrownOnB = "not ticked";
             std::thread b = javaThread([&](JNIEnv* env) {
                 tickAs(env);
                 thrownOnB = takeMessage(env);
             });
             EXPECT_TRUE(bInside.waitFor(kStep)) << "B's tick never reached the RTI";
             kt::callVoidOn(env, receiver, "initInstance", "()V");
             EXPECT_EQ(takeMessage(env), "");
             released.open();
             b.join();
             EXPECT_EQ(thrownOnB, "");
             // Joined again, as the fixture left it, for the rows after.
             kt::callVoidOn(env, receiver, "connect", "()V");
             EXPECT_EQ(takeMessage(env), "");
             EXPECT_EQ(f.join(env), "");
             return 2;
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        rowRunning = row.name;
        std::unique_ptr<Seen> s(new Seen);
        seen = s.get();
        std::size_t count = 0;
        if (!finishesInTime([run = row.run, &count](JNIEnv* env) { count = run(env); })) {
            ADD_FAILURE() << "the row did not finish within " << kBound.count() << " s";
            s.release();  // left to the row's threads
            return;
        }
        EXPECT_EQ(f.pending(), 0);
        expectTheContract(*s, count);
    }
    rowRunning.clear();
    seen = nullptr;
}

}  // namespace

namespace {

// A service called from one thread while another loops over tick(1, 2) with
// callbacks coming: the lock on RTI calls is taken in arrival order, so the
// service waits at most about one RTI tick and its settling, never for the
// ticking thread's loop. Prints the waits it measured (the stand-in's tick
// ignores the times and returns at once; a real RTI's tick may take up to
// its maximum, which the service then waits for).
TEST_F(DeliveryContract, AServiceBesideATickLoopWaitsForOneTickAtMost) {
    std::unique_ptr<Seen> s(new Seen);
    seen = s.get();
    constexpr int kCalls = 5000;
    std::vector<double> waits;
    waits.reserve(kCalls);
    const bool finished = finishesInTime([&](JNIEnv* env) {
        std::atomic<bool> stop{false};
        std::thread ticker = javaThread([&](JNIEnv* env) {
            while (!stop) {
                runningTicks.push_back(++tickSerials);
                env->CallVoidMethod(receiver, tickMethod, 1.0, 2.0);
                if (env->ExceptionCheck()) env->ExceptionClear();
                runningTicks.pop_back();
            }
        });
        std::thread sender([&] {
            for (int i = 0; !stop; ++i) {
                if (pending() < 100) queue(numbered("s", i));
                std::this_thread::sleep_for(std::chrono::microseconds(10));
            }
        });
        jclass cls = env->GetObjectClass(receiver);
        jmethodID service = env->GetMethodID(cls, "getObjectClassHandle", "(Ljava/lang/String;)I");
        env->DeleteLocalRef(cls);
        jstring name = env->NewStringUTF("HLAobjectRoot.Car");
        for (int i = 0; i < kCalls; ++i) {
            const auto begin = std::chrono::steady_clock::now();
            const jint handle = env->CallIntMethod(receiver, service, name);
            waits.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - begin).count());
            const std::string thrown = takeMessage(env);
            if (!thrown.empty() || handle != static_cast<jint>(kCar)) {
                ADD_FAILURE() << "call " << i << " answered " << handle << ", raised \"" << thrown << "\"";
                break;
            }
        }
        env->DeleteLocalRef(name);
        stop = true;
        sender.join();
        ticker.join();
        while (pending() != 0) tickAs(env);
        takeMessage(env);
    });
    if (!finished) {
        ADD_FAILURE() << "the case did not finish within " << kBound.count() << " s";
        s.release();  // left to its threads
        return;
    }
    std::sort(waits.begin(), waits.end());
    const double p50 = waits[waits.size() / 2];
    const double p99 = waits[waits.size() * 99 / 100];
    std::cout << "service beside a tick(1, 2) loop: " << waits.size() << " calls, p50 " << p50 << " us, p99 " << p99
              << " us, max " << waits.back() << " us, " << s->ranOrder.size() << " callbacks delivered meanwhile\n";
    EXPECT_LT(waits.back(), 2e6) << "a service waited two seconds beside the tick loop";
    seen = nullptr;
}

// Callbacks got by ticks nested deeper than the depth that delivers wait for
// the tick at that depth, which delivers them once the callback that ticked
// returns: in time that grows with their number, not with its square. A
// callback at that depth ticks n times, each tick getting one callback; the
// best of five deliveries of 20,000 (from that callback's return to the
// outermost tick's) takes about ten times the best of five of 2,000 (a
// hundred times when each callback's delivery looks through those left).
// The times are the delivering thread's processor time, which other work
// on the machine does not stretch.
TEST_F(DeliveryContract, CallbacksOfTicksNestedTooDeepAreDeliveredInLinearTime) {
    DeliveryContract& f = *this;
    auto threadSeconds = [] {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
    };
    // One run of n; the seconds its delivery took.
    auto run = [&f, threadSeconds](JNIEnv* env, int n) {
        f.queue("d1");
        double ticked = 0;
        seen->act = [&f, &ticked, threadSeconds, n](JNIEnv* env, const std::string& label) {
            if (label[0] != 'd') return;
            const unsigned depth = static_cast<unsigned>(std::stoul(label.substr(1)));
            if (depth < kDeliveringDepth) {
                f.queue(numbered("d", static_cast<int>(depth) + 1));
                tickInside(env);
                return;
            }
            for (int i = 0; i < n; ++i) {
                f.queue(numbered("k", i));
                tickInside(env);
            }
            ticked = threadSeconds();
        };
        tickAs(env);
        const double seconds = threadSeconds() - ticked;
        EXPECT_EQ(takeMessage(env), "");
        return seconds;
    };
    const int sizes[] = {2000, 20000};
    double best[] = {1e9, 1e9};
    for (int round = 0; round < 5; ++round) {
        for (int k = 0; k < 2; ++k) {
            SCOPED_TRACE(std::to_string(sizes[k]) + " callbacks");
            std::unique_ptr<Seen> s(new Seen);
            seen = s.get();
            double seconds = 0;
            if (!finishesInTime([&](JNIEnv* env) { seconds = run(env, sizes[k]); })) {
                ADD_FAILURE() << "the run did not finish within " << kBound.count() << " s";
                s.release();  // left to its thread
                return;
            }
            EXPECT_EQ(f.pending(), 0);
            expectTheContract(*s, static_cast<std::size_t>(sizes[k]) + kDeliveringDepth);
            best[k] = std::min(best[k], seconds);
        }
    }
    seen = nullptr;
    const double ratio = best[1] / best[0];
    std::cout << "delivery of the callbacks of ticks nested too deep, best of 5 in processor time: " << sizes[0] << " in " << best[0] * 1e3 << " ms, "
              << sizes[1] << " in " << best[1] * 1e3 << " ms, ratio " << ratio << "\n";
    EXPECT_LT(ratio, 30) << "delivery grows faster than the number of callbacks";
}

}  // namespace
