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

const Row kRows[] = {
    {"Tick", true, kt::evokingTick()},
    {"Resign",
     true,
     {"resignFederationExecution",
      [](JNIEnv* env, jobject k) {
          kt::callVoidOn(env, k, "resignFederationExecution", "(I)V", static_cast<jint>(rti1516::NO_ACTION));
      }}},
    {"Create",
     true,
     {"createFederationExecution",
      [](JNIEnv* env, jobject k) {
          kt::callVoidOn(env, k, "createFederationExecution", "(Ljava/lang/String;Ljava/lang/String;)V",
                         env->NewStringUTF("Other"), env->NewStringUTF("fom.xml"));
      }}},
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
        kt::callObject(kelvoran, "joinFederationExecution", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/Object;)[B",
                       kt::str("t"), kt::str("Turns"), kt::newObject("kelvoran/test/dlc/RecordingCallbacks"));
        EXPECT_NO_JAVA_EXCEPTION();
    }
};

TEST_P(EvokeTurns, AnotherThreadsCallWaitsOrRunsBeside) {
    const Row& row = GetParam();
    kt::expectWaitsOrRunsBeside(standin1516::whileInside, kt::servicesOf([] { return standin1516::calls(); }), kelvoran,
                                kt::evokingTick(), row.call, row.waits);
    EXPECT_EQ(standin1516::leftovers(), "");
}

INSTANTIATE_TEST_SUITE_P(Rows, EvokeTurns, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<Row>& row) { return std::string(row.param.name); });

}  // namespace
