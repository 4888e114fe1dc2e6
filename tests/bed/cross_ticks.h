// Two adapters of one library in one JVM, each ticked by its own thread,
// whose callbacks tick each other (each library's CrossTicks on
// kelvoran.test.CrossTicksDriver): both threads are inside a reflection
// callback at once, each holding its adapter's turn (HLA 1.3: its delivery
// turn), and each ticks the other adapter. The wait that closes the cycle
// is refused with the library's exception naming it; the other thread goes
// on, and every reflection reaches Java. The Java side bounds every thread;
// a library that waits for ever shows as "thread i still ticking".
#pragma once

#include <cstdarg>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <jni.h>

#include "jvm.h"

namespace kt {

// Updates of each adapter before the threads start, and each thread's bound.
constexpr int kCrossUpdates = 50;
constexpr jint kCrossSeconds = 20;

// What a library's refusal says, as a regular expression of the whole line
// that CrossTicksDriver writes for it.
struct CrossRefusal {
    const char* exception;  // "RTIinternalError"
    const char* prefix;     // what the message starts with before the cycle ("" or "ConcurrentAccessAttempted: ")
    const char* turn;       // "turn" or "delivery turn"
    const char* held;       // the call its holders are in: "tick" or "a callback of tick"
};

// Calls the static `run` of `use` with `signature` and the arguments (the
// library's own first, then count and seconds) and checks its lines: the one
// refusal, naming two adapters, then every reflection received by both.
inline void expectCrossTicksRefusedOnce(const CrossRefusal& refusal, const char* use, const char* signature, ...) {
    JNIEnv* e = env();
    jclass cls = e->FindClass(use);
    ASSERT_NE(cls, nullptr) << use;
    jmethodID run = e->GetStaticMethodID(cls, "run", signature);
    ASSERT_NE(run, nullptr) << signature;
    va_list arguments;
    va_start(arguments, signature);
    auto result = static_cast<jobjectArray>(e->CallStaticObjectMethodV(cls, run, arguments));
    va_end(arguments);
    EXPECT_NO_JAVA_EXCEPTION();
    ASSERT_NE(result, nullptr);
    const std::vector<std::string> lines = renderAll(result);

    const std::string turn = refusal.turn;
    const std::regex refused("callback of adapter ([01]) ticking adapter ([01]): " + std::string(refusal.exception) +
                             ": " + refusal.prefix + "tick of adapter #([0-9]+) would wait for the thread that holds "
                             "its " + turn + " \\(in " + refusal.held + "\\), which waits in tick for the " + turn +
                             " of adapter #([0-9]+), which this thread holds \\(in " + refusal.held +
                             "\\): a callback that ticks another adapter while that adapter's thread ticks back "
                             "would wait for ever");
    const std::string all = ::testing::PrintToString(lines);
    ASSERT_EQ(lines.size(), 3u) << all;
    std::smatch named;
    ASSERT_TRUE(std::regex_match(lines[0], named, refused)) << all;
    EXPECT_NE(named[1], named[2]) << all;
    EXPECT_NE(named[3], named[4]) << all;
    const std::string received = " received " + std::to_string(kCrossUpdates + 1);
    EXPECT_EQ(lines[1], "adapter 0" + received) << all;
    EXPECT_EQ(lines[2], "adapter 1" + received) << all;
}

}  // namespace kt
