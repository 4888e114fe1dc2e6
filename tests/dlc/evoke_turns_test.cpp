// While one thread is inside the RTI's evokeMultipleCallbacks (its tick),
// another thread's tick and life-cycle calls of the same adapter wait before
// they reach the RTI (or, refused by the library, before they return), and
// its other services run beside the evoke (bed/beside.h: the other thread
// calls from the stand-in's hook inside the evoke). While the other call
// waits, the ticking thread connects from inside the evoke, as a callback
// may: that takes the record's connection lock, which the waiting call must
// not hold (the turn comes first). A call that got in beside the evoke where
// the RTI cannot take it is recorded by the stand-in (leftovers).

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "beside.h"
#include "fixture.h"

namespace {

struct Row {
    const char* name;
    bool waits;           // whether it waits for the evoke
    kt::NativeCall call;  // made on another thread while the evoke is inside the RTI
};

void PrintTo(const Row& row, std::ostream* out) { *out << row.name; }

const char* const kJoin = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/Object;)[B";

// The call's Java exception, expected and cleared: what matters is when it returns.
void refused(JNIEnv* env) { env->ExceptionClear(); }

// connect, refused: the adapter's federate is joined.
const kt::NativeCall kConnectAgain = {nullptr,
                                      [](JNIEnv* env, jobject k) {
                                          kt::callVoidOn(env, k, "connect", "()V");
                                          refused(env);
                                      },
                                      "connect"};

const Row kRows[] = {
    {"Tick", true, kt::evokingTick()},
    {"Connect", true, kConnectAgain},
    {"Create",
     true,
     {"createFederationExecution",
      [](JNIEnv* env, jobject k) {
          kt::callVoidOn(env, k, "createFederationExecution", "(Ljava/lang/String;Ljava/lang/String;)V",
                         env->NewStringUTF("Other"), env->NewStringUTF("fom.xml"));
      }}},
    {"Destroy", true, kt::refusedDestroyOf("Turns")},
    {"Join",
     true,
     {nullptr,
      [](JNIEnv* env, jobject k) {
          jclass cls = env->GetObjectClass(k);
          jclass callbacks = env->FindClass("kelvoran/test/dlc/RecordingCallbacks");
          env->CallObjectMethod(k, env->GetMethodID(cls, "joinFederationExecution", kJoin), env->NewStringUTF("u"),
                                env->NewStringUTF("Turns"),
                                env->NewObject(callbacks, env->GetMethodID(callbacks, "<init>", "()V")));
          refused(env);  // joined already
      },
      "joinFederationExecution"}},
    {"Resign", true, kt::resigning(static_cast<jint>(rti1516::NO_ACTION))},
    {"InitInstance", true, kt::refusedInitInstance()},
    {"ServiceRunsBeside", false, kt::objectClassHandleOf("HLAobjectRoot.Car")},
};

class EvokeTurns : public DlcTest, public ::testing::WithParamInterface<Row> {
protected:
    void SetUp() override {
        DlcTest::SetUp();
        if (HasFatalFailure()) return;
        connect();
        kt::callVoid(kelvoran, "createFederationExecution", "(Ljava/lang/String;Ljava/lang/String;)V",
                     kt::str("Turns"), kt::str("fom.xml"));
        kt::callObject(kelvoran, "joinFederationExecution", kJoin, kt::str("t"), kt::str("Turns"),
                       kt::newObject("kelvoran/test/dlc/RecordingCallbacks"));
        EXPECT_NO_JAVA_EXCEPTION();
    }
};

TEST_P(EvokeTurns, AnotherThreadsCallWaitsOrRunsBeside) {
    const Row& row = GetParam();
    kt::expectWaitsOrRunsBeside(standin1516::whileInside, kt::servicesOf([] { return standin1516::calls(); }), kelvoran,
                                kt::evokingTick(), row.call, row.waits, kConnectAgain);
    EXPECT_EQ(standin1516::leftovers(), "");
}

INSTANTIATE_TEST_SUITE_P(Rows, EvokeTurns, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<Row>& row) { return std::string(row.param.name); });

}  // namespace
