// An HLA 1.3 RTI ambassador is not safe for concurrent use: while one thread
// is inside a call of the adapter's RTI ambassador, another thread's call of
// any native of the adapter waits before it reaches the RTI (bed/beside.h:
// the other thread calls from the stand-in's hook inside the first call). A
// call that got in beside the first is recorded by the stand-in (leftovers)
// and comes before it in the call log.

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <standin13/Control.h>

#include "beside.h"
#include "fixture.h"

namespace {

const char* const kJoin = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/Object;)I";

// A native of the adapter that looks up a handle by name; it reaches the RTI
// service of its own name.
kt::NativeCall lookup(const char* native, const char* name) {
    return {native, [native, name](JNIEnv* env, jobject adapter) {
                jclass cls = env->GetObjectClass(adapter);
                env->CallIntMethod(adapter, env->GetMethodID(cls, native, "(Ljava/lang/String;)I"),
                                   env->NewStringUTF(name));
                env->DeleteLocalRef(cls);
            }};
}

kt::NativeCall tickCall() {
    return {"tick", [](JNIEnv* env, jobject adapter) {
                jclass cls = env->GetObjectClass(adapter);
                env->CallVoidMethod(adapter, env->GetMethodID(cls, "tick", "(DD)V"), 0.0, 0.0);
                env->DeleteLocalRef(cls);
            }};
}

struct Row {
    const char* name;
    kt::NativeCall inside;  // made on the test's thread; the hook runs while it is inside the RTI
    kt::NativeCall other;   // made on another thread from the hook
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
    kt::expectWaitsOrRunsBeside(standin13::whileInside, kt::servicesOf([] { return standin13::calls(); }), kelvoran,
                                row.inside, row.other, true);
    EXPECT_EQ(standin13::leftovers(), "");
}

INSTANTIATE_TEST_SUITE_P(Rows, OneCallAtATime, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<Row>& row) { return std::string(row.param.name); });

}  // namespace
