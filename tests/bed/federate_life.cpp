/*
 * Runs three federate-life checks against the steps a test program supplies. Global references to
 * the recorder's class are counted through a JniReferenceCounter built on the current JavaVM. Two
 * of the checks call the adapter from the CopySpy's atCopy hook, so initInstance, joins and
 * resigns happen while another native of the adapter is still running. Once that native returns,
 * they check the live RTI ambassadors.
 */
#include "federate_life.h"

#include <gtest/gtest.h>

#include "jni_spy.h"
#include "jvm.h"

namespace kt {

namespace {

JavaVM* javaVm() {
    JavaVM* vm = nullptr;
    env()->GetJavaVM(&vm);
    return vm;
}

}  // namespace

long heldCallbacks(const JniReferenceCounter& counter, const FederateLifeSteps& steps) {
    JNIEnv* e = env();
    // A fresh recorder is made only for its class. Both local references are dropped, so repeated
    // counts do not fill the frame.
    jobject any = steps.recorder();
    jclass recording = e->GetObjectClass(any);
    const long held = counter.count(recording).global;
    e->DeleteLocalRef(recording);
    e->DeleteLocalRef(any);
    return held;
}

void checkRefusedJoinsKeepOnlyTheLast(const FederateLifeSteps& steps) {
    const JniReferenceCounter counter(javaVm());
    ASSERT_TRUE(counter.ready());
    const long before = heldCallbacks(counter, steps);
    for (int attempt = 0; attempt < 20; ++attempt) {
        // Each refused join runs in a 16-slot frame popped right after it, so only the global
        // references the library keeps remain. After twenty attempts exactly one more global
        // reference than before must remain, not twenty.
        ASSERT_EQ(env()->PushLocalFrame(16), 0);
        steps.refusedJoin(steps.recorder());
        env()->PopLocalFrame(nullptr);
    }
    EXPECT_EQ(heldCallbacks(counter, steps) - before, 1);
    steps.joinOrFail(steps.recorder());
    EXPECT_EQ(heldCallbacks(counter, steps) - before, 1);
    steps.resign();
}

void checkInitInstanceDuringANative(const FederateLifeSteps& steps) {
    const JniReferenceCounter counter(javaVm());
    ASSERT_TRUE(counter.ready());
    const long before = heldCallbacks(counter, steps);
    const int liveAmbassadors = steps.liveAmbassadors();
    // A global reference: the nested call runs inside the native's own frame.
    jobject adapter = env()->NewGlobalRef(steps.adapter);
    for (int cycle = 0; cycle < 3; ++cycle) {
        SCOPED_TRACE(cycle);
        if (cycle > 0) steps.connect();
        steps.joinOrFail(steps.recorder());
        steps.resign();
        {
            CopySpy spy;
            spy.atCopy = [&](const CopySpy::Copy&) {
                callVoid(adapter, "initInstance", "()V");
                EXPECT_NO_JAVA_EXCEPTION();
            };
            steps.copyingNative();
        }
        takeException();  // the resigned federate's lookup may be refused
        // The callback count must return to the one taken before the loop.
        EXPECT_EQ(heldCallbacks(counter, steps), before);
        // Every cycle compares against the count taken once before the loop, so each cycle must
        // end one below it, as the first did.
        EXPECT_EQ(steps.liveAmbassadors(), liveAmbassadors - 1);
    }
    env()->DeleteGlobalRef(adapter);
}

void checkFederateAmbassadorsOutliveTheirRtiAmbassador(const FederateLifeSteps& steps) {
    jobject adapter = steps.adapter;
    for (const bool accepted : {true, false}) {
        SCOPED_TRACE(accepted ? "a join accepted and resigned" : "a join refused");
        const int liveAmbassadors = steps.liveAmbassadors();
        {
            CopySpy spy;
            bool done = false;  // the nested natives copy strings too
            spy.atCopy = [&](const CopySpy::Copy&) {
                // done is set before the nested calls, so the copies they make reach the hook and
                // return at once.
                if (done) return;
                done = true;
                if (accepted) {
                    steps.joinOrFail(steps.recorder());
                    steps.resign();
                } else {
                    steps.refusedJoin(steps.recorder());
                }
                callVoid(adapter, "initInstance", "()V");
                EXPECT_NO_JAVA_EXCEPTION();
            };
            steps.copyingNative();
            EXPECT_TRUE(done);
        }
        takeException();  // the native's lookup may be refused
        EXPECT_EQ(steps.liveAmbassadors(), liveAmbassadors - 1);
        // Connects again after each pass, the last one too, leaving the adapter connected for the
        // caller.
        steps.connect();
    }
}

}  // namespace kt
