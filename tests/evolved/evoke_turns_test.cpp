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

const char* const kCreate = "(Ljava/lang/String;[Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";
const char* const kJoin = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;[Ljava/lang/String;)[B";

// The call's Java exception, expected and cleared: what matters is when it returns.
void refused(JNIEnv* env) { env->ExceptionClear(); }

// connect, refused: the adapter is connected and joined.
void connectAgain(JNIEnv* env, jobject k) {
    jclass callbacks = env->FindClass("kelvoran/test/RecordingCallbacks");
    jobject recorder = env->NewObject(callbacks, env->GetMethodID(callbacks, "<init>", "()V"));
    kt::callVoidOn(env, k, "connect", "(Ljava/lang/Object;[Ljava/lang/String;Ljava/lang/String;)V", recorder,
                   env->NewObjectArray(0, env->FindClass("java/lang/String"), nullptr), env->NewStringUTF(""));
    refused(env);
}

const kt::NativeCall kConnectAgain = {nullptr, connectAgain, "connect"};

const Row kRows[] = {
    {"Tick", true, kt::evokingTick()},
    {"Connect", true, kConnectAgain},
    {"Disconnect",
     true,
     {"disconnect",
      [](JNIEnv* env, jobject k) {
          kt::callVoidOn(env, k, "disconnect", "()V");  // refused: the federate is joined
          refused(env);
      }}},
    {"Create",
     true,
     {"createFederationExecutionWithMIM",
      [](JNIEnv* env, jobject k) {
          jclass string = env->FindClass("java/lang/String");
          jobjectArray modules = env->NewObjectArray(1, string, env->NewStringUTF("fom.xml"));
          kt::callVoidOn(env, k, "createFederationExecution", kCreate, env->NewStringUTF("Other"), modules,
                         env->NewStringUTF(""), env->NewStringUTF(""));
      }}},
    {"Destroy", true, kt::refusedDestroyOf("Turns")},
    {"Join",
     true,
     {"joinFederationExecution",
      [](JNIEnv* env, jobject k) {
          jclass cls = env->GetObjectClass(k);
          env->CallObjectMethod(k, env->GetMethodID(cls, "joinFederationExecution", kJoin), env->NewStringUTF("u"),
                                env->NewStringUTF("t"), env->NewStringUTF("Turns"),
                                env->NewObjectArray(0, env->FindClass("java/lang/String"), nullptr));
          refused(env);  // joined already
      }}},
    {"Resign", true, kt::resigning(static_cast<jint>(rti1516e::NO_ACTION))},
    {"InitInstance", true, kt::refusedInitInstance()},
    {"ServiceRunsBeside", false, kt::objectClassHandleOf("HLAobjectRoot.Car")},
};

class EvokeTurns : public AdapterTest, public ::testing::WithParamInterface<Row> {
protected:
    void SetUp() override {
        AdapterTest::SetUp();
        if (HasFatalFailure()) return;
        connect();
        kt::callVoid(kelvoran, "createFederationExecution", kCreate, kt::str("Turns"), kt::strings({"fom.xml"}),
                     kt::str(""), kt::str(""));
        kt::callObject(kelvoran, "joinFederationExecution", kJoin, kt::str("t"), kt::str("t"), kt::str("Turns"),
                       kt::strings({}));
        EXPECT_NO_JAVA_EXCEPTION();
    }
};

TEST_P(EvokeTurns, AnotherThreadsCallWaitsOrRunsBeside) {
    const Row& row = GetParam();
    kt::expectWaitsOrRunsBeside(standin1516e::whileInside, kt::servicesOf([] { return standin1516e::calls(); }),
                                kelvoran, kt::evokingTick(), row.call, row.waits, kConnectAgain);
    EXPECT_EQ(standin1516e::leftovers(), "");
}

INSTANTIATE_TEST_SUITE_P(Rows, EvokeTurns, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<Row>& row) { return std::string(row.param.name); });

}  // namespace
