// The JNI reference counter of the soak run sees what it claims to: local and
// global references held on purpose, between native calls and inside a tick,
// where the soak run looks for references that callbacks keep.

#include <vector>

#include "fixture.h"
#include "jni_references.h"

namespace {

JavaVM* javaVm() {
    JavaVM* vm = nullptr;
    EXPECT_EQ(kt::env()->GetJavaVM(&vm), JNI_OK);
    return vm;
}

// `count` distinct strings held as local references of the current frame,
// which must have room for them.
std::vector<jobject> holdLocals(JNIEnv* env, int count) {
    std::vector<jobject> held;
    for (int i = 0; i < count; ++i) held.push_back(env->NewStringUTF(std::to_string(i).c_str()));
    return held;
}

using JniReferenceCounting = AdapterTest;

TEST_F(JniReferenceCounting, SeesReferencesHeldAndLetGo) {
    const JniReferenceCounter counter(javaVm());
    ASSERT_TRUE(counter.ready());
    JNIEnv* env = kt::env();
    // Global references of the strings only: the VM's own come and go.
    jclass string = env->FindClass("java/lang/String");
    ASSERT_EQ(env->PushLocalFrame(600), 0);
    const JniReferenceCount before = counter.count();
    const long globalsBefore = counter.count(string).global;

    const std::vector<jobject> locals = holdLocals(env, 500);
    std::vector<jobject> globals;
    for (int i = 0; i < 3; ++i) globals.push_back(env->NewGlobalRef(locals[static_cast<std::size_t>(i)]));
    const JniReferenceCount held = counter.count();
    EXPECT_EQ(held.local - before.local, 500);
    EXPECT_EQ(counter.count(string).global - globalsBefore, 3);

    for (jobject global : globals) env->DeleteGlobalRef(global);
    EXPECT_EQ(counter.count(string).global, globalsBefore);
    env->PopLocalFrame(nullptr);
    EXPECT_EQ(counter.count().local, before.local);
    env->DeleteLocalRef(string);
}

// The soak run counts inside tick, from a callback the RTI delivers: a leak
// there, here made on purpose, shows.
TEST_F(JniReferenceCounting, SeesReferencesLeftInsideATick) {
    const JniReferenceCounter counter(javaVm());
    ASSERT_TRUE(counter.ready());
    connect();
    JniReferenceCount first, afterLeak;
    standin1516e::queueCallback([&](rti1516e::FederateAmbassador&) {
        JNIEnv* env = kt::env();
        first = counter.count();
        ASSERT_EQ(env->EnsureLocalCapacity(600), 0);
        holdLocals(env, 500);  // left to the native frame of tick, as a leaking callback would
        afterLeak = counter.count();
    });
    kt::callVoid(kelvoran, "tick", "(DD)V", 0.0, 0.0);
    EXPECT_NO_JAVA_EXCEPTION();
    EXPECT_EQ(afterLeak.local - first.local, 500);
}

}  // namespace
