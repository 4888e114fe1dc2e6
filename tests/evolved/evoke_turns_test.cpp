// While one thread is inside the RTI's evokeMultipleCallbacks (its tick),
// another thread's tick and life-cycle calls of the same adapter wait before
// they reach the RTI, and its other services run beside the evoke
// (bed/beside.h: the other thread calls from the stand-in's hook inside the
// evoke). A call that got in beside the evoke where the RTI cannot take it
// is recorded by the stand-in (leftovers).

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

const Row kRows[] = {
    {"Tick", true, kt::evokingTick()},
    {"Resign",
     true,
     {"resignFederationExecution",
      [](JNIEnv* env, jobject k) {
          kt::callVoidOn(env, k, "resignFederationExecution", "(I)V", static_cast<jint>(rti1516e::NO_ACTION));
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
    {"Disconnect",
     true,
     {"disconnect",
      [](JNIEnv* env, jobject k) {
          // Refused: the federate is joined. What matters is when the RTI is asked.
          kt::callVoidOn(env, k, "disconnect", "()V");
          env->ExceptionClear();
      }}},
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
        kt::callObject(kelvoran, "joinFederationExecution",
                       "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;[Ljava/lang/String;)[B", kt::str("t"),
                       kt::str("t"), kt::str("Turns"), kt::strings({}));
        EXPECT_NO_JAVA_EXCEPTION();
    }
};

TEST_P(EvokeTurns, AnotherThreadsCallWaitsOrRunsBeside) {
    const Row& row = GetParam();
    kt::expectWaitsOrRunsBeside(standin1516e::whileInside, kt::servicesOf([] { return standin1516e::calls(); }),
                                kelvoran, kt::evokingTick(), row.call, row.waits);
    EXPECT_EQ(standin1516e::leftovers(), "");
}

INSTANTIATE_TEST_SUITE_P(Rows, EvokeTurns, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<Row>& row) { return std::string(row.param.name); });

}  // namespace
