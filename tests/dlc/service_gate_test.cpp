// A service and another thread's life-cycle call of the same adapter take
// turns: while create, destroy, join or resign is inside the RTI, another
// thread's service waits before it reaches the RTI, and while a service is
// inside, another thread's join or resign waits (bed/beside.h: the other
// thread calls from the stand-in's hook inside the first call). A pair that
// got in at once is recorded by the stand-in (leftovers), which the test bed
// fails the case for.

#include <ostream>
#include <string>

#include "beside.h"
#include "fixture.h"

namespace {

const char* const kCreate = "(Ljava/lang/String;Ljava/lang/String;)V";
const char* const kJoin = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/Object;)[B";

// How far the adapter has come before the row's calls.
enum class Before { Connected, Created, Joined };

struct Row {
    const char* name;
    Before before;
    kt::NativeCall inside;  // on one thread
    kt::NativeCall other;   // on another, while `inside` is inside the RTI: it waits
};

void PrintTo(const Row& row, std::ostream* out) { *out << row.name; }

const kt::NativeCall kCreateGate = {"createFederationExecution", [](JNIEnv* env, jobject k) {
                                        kt::callVoidOn(env, k, "createFederationExecution", kCreate,
                                                       env->NewStringUTF("Gate"), env->NewStringUTF("fom.xml"));
                                    }};

const kt::NativeCall kDestroyGate = {"destroyFederationExecution", [](JNIEnv* env, jobject k) {
                                         kt::callVoidOn(env, k, "destroyFederationExecution",
                                                        "(Ljava/lang/String;)V", env->NewStringUTF("Gate"));
                                     }};

const kt::NativeCall kJoinGate = {"joinFederationExecution", [](JNIEnv* env, jobject k) {
                                      jclass cls = env->GetObjectClass(k);
                                      jclass callbacks = env->FindClass("kelvoran/test/dlc/RecordingCallbacks");
                                      env->CallObjectMethod(
                                          k, env->GetMethodID(cls, "joinFederationExecution", kJoin),
                                          env->NewStringUTF("g"), env->NewStringUTF("Gate"),
                                          env->NewObject(callbacks, env->GetMethodID(callbacks, "<init>", "()V")));
                                      env->DeleteLocalRef(cls);
                                  }};

const kt::NativeCall kResign = kt::resigning(static_cast<jint>(rti1516::NO_ACTION));
const kt::NativeCall kLookup = kt::objectClassHandleOf("HLAobjectRoot.Car");
// Where the federate is not joined (yet, or any more): FederateNotExecutionMember.
const kt::NativeCall kRefusedLookup = kt::refusalCleared(kLookup);

const Row kRows[] = {
    {"AServiceWaitsForCreate", Before::Connected, kCreateGate, kRefusedLookup},
    {"AServiceWaitsForDestroy", Before::Created, kDestroyGate, kRefusedLookup},
    {"AServiceWaitsForJoin", Before::Created, kJoinGate, kLookup},
    {"AServiceWaitsForResign", Before::Joined, kResign, kRefusedLookup},
    {"JoinWaitsForAService", Before::Created, kRefusedLookup, kJoinGate},
    {"ResignWaitsForAService", Before::Joined, kLookup, kResign},
};

class ServiceGate : public DlcTest, public ::testing::WithParamInterface<Row> {
protected:
    void SetUp() override {
        DlcTest::SetUp();
        if (HasFatalFailure()) return;
        connect();
        const Before before = GetParam().before;
        if (before == Before::Connected) return;
        kt::callVoid(kelvoran, "createFederationExecution", kCreate, kt::str("Gate"), kt::str("fom.xml"));
        if (before == Before::Joined)
            kt::callObject(kelvoran, "joinFederationExecution", kJoin, kt::str("g"), kt::str("Gate"),
                           kt::newObject("kelvoran/test/dlc/RecordingCallbacks"));
        EXPECT_NO_JAVA_EXCEPTION();
    }
};

TEST_P(ServiceGate, AnotherThreadsCallWaits) {
    const Row& row = GetParam();
    kt::expectWaitsOrRunsBeside(standin1516::whileInside, kt::servicesOf([] { return standin1516::calls(); }),
                                kelvoran, row.inside, row.other, true);
    EXPECT_EQ(standin1516::leftovers(), "");
}

INSTANTIATE_TEST_SUITE_P(Rows, ServiceGate, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<Row>& row) { return std::string(row.param.name); });

}  // namespace
