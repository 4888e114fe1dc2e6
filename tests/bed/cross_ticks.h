// Two adapters of one library in one JVM, each ticked by its own thread,
// whose callbacks call each other (each library's CrossTicks on
// kelvoran.test.CrossTicksDriver): both threads are inside a reflection
// callback at once, each holding its adapter's turn (HLA 1.3: its delivery
// turn), and each makes the row's call of the other adapter. Where that call
// waits for the turn the other thread holds, the wait that closes the cycle
// is refused with the library's exception naming it; the other thread's call
// goes on once the refused callback has returned, and every reflection
// reaches Java. The Java side bounds every thread; a library that waits for
// ever shows as "thread i still ticking".
#pragma once

#include <algorithm>
#include <cstdarg>
#include <ostream>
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

// How a library's refusal names the turns of the cycle.
struct CrossTurns {
    const char* exception;  // "RTIinternalError"
    const char* prefix;     // what the message starts with before the cycle ("" or "ConcurrentAccessAttempted: ")
    const char* turn;       // "turn" or "delivery turn"
    const char* held;       // the call its holders are in: "tick" or "a callback of tick"
};

// One row: the call each callback makes of the other adapter, and what the
// callbacks' lines say.
struct CrossCall {
    const char* call;     // the adapter's method, as the refusal names the call that waits
    bool refused;         // one of the two waits closes a cycle and is refused; otherwise neither waits
    const char* outcome;  // what the call that goes on gives: "returned" or "<exception>: <message>"
};

inline void PrintTo(const CrossCall& row, std::ostream* out) { *out << row.call; }

// The row's name in the case's name.
inline std::string crossCallName(const ::testing::TestParamInfo<CrossCall>& info) { return info.param.call; }

// Calls the static `run` of `use` with `signature` and the arguments (the
// library's own first, then the row's call, count and seconds) and checks its
// lines: the two callbacks' calls (the refused one first, naming two
// adapters; without a refusal, both give the outcome), then every reflection
// received by both.
inline void expectCrossCalls(const CrossTurns& turns, const CrossCall& row, const char* use, const char* signature,
                             ...) {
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
    std::vector<std::string> lines = renderAll(result);

    const std::string all = ::testing::PrintToString(lines);
    ASSERT_EQ(lines.size(), 4u) << all;
    const std::string call = row.call;
    auto line = [&](const std::string& from, const std::string& to) {
        return "callback of adapter " + from + " calling " + call + " of adapter " + to + ": " + row.outcome;
    };
    if (row.refused) {
        const std::string turn = turns.turn;
        const std::regex refused("callback of adapter ([01]) calling " + call + " of adapter ([01]): " +
                                 turns.exception + ": " + turns.prefix + call +
                                 " of adapter #([0-9]+) would wait for the thread that holds its " + turn + " \\(in " +
                                 turns.held + "\\), which waits in " + call + " for the " + turn +
                                 " of adapter #([0-9]+), which this thread holds \\(in " + turns.held +
                                 "\\): a callback that ticks another adapter while that adapter's thread ticks "
                                 "back would wait for ever");
        std::smatch named;
        ASSERT_TRUE(std::regex_match(lines[0], named, refused)) << all;
        EXPECT_NE(named[1], named[2]) << all;
        EXPECT_NE(named[3], named[4]) << all;
        EXPECT_EQ(lines[1], line(named[2], named[1])) << all;
    } else {
        // Neither waits for the other: their lines come in either order.
        std::sort(lines.begin(), lines.begin() + 2);
        EXPECT_EQ(lines[0], line("0", "1")) << all;
        EXPECT_EQ(lines[1], line("1", "0")) << all;
    }
    const std::string received = " received " + std::to_string(kCrossUpdates + 1);
    EXPECT_EQ(lines[2], "adapter 0" + received) << all;
    EXPECT_EQ(lines[3], "adapter 1" + received) << all;
}

}  // namespace kt
