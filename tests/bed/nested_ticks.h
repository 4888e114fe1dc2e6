// Ticks nested in callbacks on an RTI that evokes from inside its own
// callbacks (the DLC and HLA Evolved stand-ins after acceptNestedEvokes, as
// a real DLC RTI may), and callbacks that find too little stack left to
// enter Java (tests/dlc, tests/evolved: nested_ticks_test.cpp; tests/hla13:
// tick_connect_test.cpp). The callback object is the library's recording
// one (java/test); in the nesting check its federationSaved, after
// recording, ticks the adapter through a TickChain (Recorder.afterCall).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "jvm.h"

namespace kt {

// How deep ticks nest in callbacks of one adapter, as README says.
constexpr unsigned kDeliveringDepth = 16;

// What the shared checks need of one library.
struct NestingLibrary {
    const char* adapterType;           // its adapter class as a type signature ("L.../Kelvoran;")
    std::function<void()> queueSaved;  // queues one federationSaved in the stand-in
    std::function<int()> pending;      // the callbacks the stand-in still holds
};

// kelvoran.test.Ticks.of(adapter): a Runnable that ticks it (0, 0).
inline jobject tickOf(const NestingLibrary& library, jobject adapter) {
    jclass ticks = env()->FindClass("kelvoran/test/Ticks");
    if (ticks == nullptr) return nullptr;
    const std::string signature = std::string("(") + library.adapterType + ")Ljava/lang/Runnable;";
    jobject tick = env()->CallStaticObjectMethod(ticks, env()->GetStaticMethodID(ticks, "of", signature.c_str()), adapter);
    env()->DeleteLocalRef(ticks);
    return env()->ExceptionCheck() ? nullptr : tick;
}

// The message of RTIinternalError from a tick nested too deep.
inline std::string tooDeepMessage() {
    return "tick nested more than " + std::to_string(kDeliveringDepth) +
           " deep in callbacks of the adapter evokes no callbacks: they stay with the RTI for a tick less deep";
}

// Queues `count` federationSaved callbacks, each of which ticks `adapter`
// from inside, and ticks once. The ticks nest no deeper than the bound:
// every callback reaches Java (the deepest ones, whose own ticks were
// refused, in the evoke of the deepest tick allowed), and each refused tick
// raised RTIinternalError naming the bound, which `catching` callbacks
// note and the others let out, so that it reaches the outer tick's caller.
inline void expectBoundedNesting(const NestingLibrary& library, jobject adapter, jobject callbacks, bool catching,
                                 int count) {
    jobject tick = tickOf(library, adapter);
    ASSERT_NE(tick, nullptr);
    jclass chainClass = env()->FindClass("kelvoran/test/TickChain");
    ASSERT_NE(chainClass, nullptr);
    jobject chain = env()->NewObject(chainClass, env()->GetMethodID(chainClass, "<init>", "(Ljava/lang/Runnable;Z)V"),
                                     tick, static_cast<jboolean>(catching));
    ASSERT_NE(chain, nullptr);
    callVoid(callbacks, "afterCall", "(Ljava/lang/String;Ljava/lang/Runnable;)V", str("federationSaved"), chain);
    EXPECT_NO_JAVA_EXCEPTION();
    for (int i = 0; i < count; ++i) library.queueSaved();
    callVoid(adapter, "tick", "(DD)V", 0.0, 0.0);
    const std::string refusal = "krelvo.orvane.api.exceptions.RTIinternalError: " + tooDeepMessage();
    if (catching) {
        EXPECT_NO_JAVA_EXCEPTION();
    } else {
        EXPECT_JAVA_EXCEPTION("RTIinternalError", tooDeepMessage().c_str());
    }
    EXPECT_EQ(drain(callbacks), std::vector<std::string>(count, "federationSaved()"));
    EXPECT_EQ(library.pending(), 0);
    jmethodID deepestMethod = env()->GetMethodID(chainClass, "deepest", "()I");
    env()->DeleteLocalRef(chainClass);
    const jint deepest = env()->CallIntMethod(chain, deepestMethod);
    EXPECT_NO_JAVA_EXCEPTION();
    EXPECT_EQ(deepest, static_cast<jint>(kDeliveringDepth));
    std::vector<std::string> refusals =
        renderAll(static_cast<jobjectArray>(callObject(chain, "refusals", "()[Ljava/lang/String;")));
    const std::size_t refused = count - (kDeliveringDepth - 1);  // from the callback at the bound on
    EXPECT_EQ(refusals, catching ? std::vector<std::string>(refused, refusal) : std::vector<std::string>{});
}

// Queues `count` federationSaved callbacks (which do not tick) and ticks the
// adapter on a thread whose stack is nearly used up (FullStack): the
// callbacks that found too little stack to enter Java each wrote the
// callback diagnostic line, so every callback either reached Java or has its
// line, and at least one could not enter. `line` is the diagnostic line's
// form up to its text ("Internal Exception in FederateAmbassador callback.
// (").
inline void expectNoSilentLossNearTheStackEnd(const NestingLibrary& library, jobject adapter, jobject callbacks,
                                              const std::string& line, int count) {
    for (int i = 0; i < count; ++i) library.queueSaved();
    jobject tick = tickOf(library, adapter);
    ASSERT_NE(tick, nullptr);
    jclass cls = env()->FindClass("kelvoran/test/FullStack");
    ASSERT_NE(cls, nullptr);
    jmethodID climb = env()->GetStaticMethodID(cls, "tickNearTheEnd", "(Ljava/lang/Runnable;J)I");
    ASSERT_NE(climb, nullptr);
    testing::internal::CaptureStderr();
    const jint ticks = env()->CallStaticIntMethod(cls, climb, tick, static_cast<jlong>(60000));
    const std::string written = testing::internal::GetCapturedStderr();
    env()->DeleteLocalRef(cls);
    EXPECT_NO_JAVA_EXCEPTION();
    ASSERT_GT(ticks, 0) << "the ticking thread did not finish within a minute";
    EXPECT_EQ(library.pending(), 0);
    const std::size_t delivered = drain(callbacks).size();
    std::size_t lines = 0;
    for (std::size_t at = written.find(line); at != std::string::npos; at = written.find(line, at + 1)) {
        const std::size_t end = written.find('\n', at);
        const std::string text = written.substr(at, end - at);
        EXPECT_NE(text.find("reach"), std::string::npos) << text;
        ++lines;
    }
    EXPECT_GT(lines, 0u) << written;
    EXPECT_GE(delivered + lines, static_cast<std::size_t>(count)) << written;
}

}  // namespace kt
