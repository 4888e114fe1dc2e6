// A service and another thread's life-cycle call of the same adapter take
// turns: while connect, disconnect, create, destroy, join or resign is inside
// the RTI, another thread's service waits before it reaches the RTI, and
// while a service is inside, another thread's join or resign waits
// (bed/beside.h: the other thread calls from the stand-in's hook inside the
// first call). A pair that got in at once is recorded by the stand-in
// (leftovers), which the test bed fails the case for.

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "beside.h"
#include "fixture.h"

namespace {

const char* const kCreate = "(Ljava/lang/String;[Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";
const char* const kJoin = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;[Ljava/lang/String;)[B";

// How far the adapter has come before the row's calls.
enum class Before { Initialised, Connected, Created, Joined };

struct Row {
    const char* name;
    Before before;
    kt::NativeCall inside;  // on one thread
    kt::NativeCall other;   // on another, while `inside` is inside the RTI: it waits
};

void PrintTo(const Row& row, std::ostream* out) { *out << row.name; }

const kt::NativeCall kConnect = {"connect", [](JNIEnv* env, jobject k) {
                                     jclass callbacks = env->FindClass("kelvoran/test/RecordingCallbacks");
                                     jobject recorder =
                                         env->NewObject(callbacks, env->GetMethodID(callbacks, "<init>", "()V"));
                                     kt::callVoidOn(env, k, "connect",
                                                    "(Ljava/lang/Object;[Ljava/lang/String;Ljava/lang/String;)V",
                                                    recorder,
                                                    env->NewObjectArray(0, env->FindClass("java/lang/String"), nullptr),
                                                    env->NewStringUTF(""));
                                 }};

const kt::NativeCall kDisconnect = {"disconnect",
                                    [](JNIEnv* env, jobject k) { kt::callVoidOn(env, k, "disconnect", "()V"); }};

const kt::NativeCall kCreateGate = {"createFederationExecutionWithMIM", [](JNIEnv* env, jobject k) {
                                        jobjectArray modules = env->NewObjectArray(
                                            1, env->FindClass("java/lang/String"), env->NewStringUTF("fom.xml"));
                                        kt::callVoidOn(env, k, "createFederationExecution", kCreate,
                                                       env->NewStringUTF("Gate"), modules, env->NewStringUTF(""),
                                                       env->NewStringUTF(""));
                                    }};

const kt::NativeCall kDestroyGate = {"destroyFederationExecution", [](JNIEnv* env, jobject k) {
                                         kt::callVoidOn(env, k, "destroyFederationExecution",
                                                        "(Ljava/lang/String;)V", env->NewStringUTF("Gate"));
                                     }};

const kt::NativeCall kJoinGate = {"joinFederationExecution", [](JNIEnv* env, jobject k) {
                                      jclass cls = env->GetObjectClass(k);
                                      env->CallObjectMethod(k, env->GetMethodID(cls, "joinFederationExecution", kJoin),
                                                            env->NewStringUTF("g"), env->NewStringUTF("g"),
                                                            env->NewStringUTF("Gate"),
                                                            env->NewObjectArray(0, env->FindClass("java/lang/String"),
                                                                                nullptr));
                                      env->DeleteLocalRef(cls);
                                  }};

const kt::NativeCall kResign = kt::resigning(static_cast<jint>(rti1516e::NO_ACTION));
const kt::NativeCall kLookup = kt::objectClassHandleOf("HLAobjectRoot.Car");
// Where the federate is not joined (yet, or any more): FederateNotExecutionMember or NotConnected.
const kt::NativeCall kRefusedLookup = kt::refusalCleared(kLookup);

const Row kRows[] = {
    {"AServiceWaitsForConnect", Before::Initialised, kConnect, kRefusedLookup},
    {"AServiceWaitsForDisconnect", Before::Connected, kDisconnect, kRefusedLookup},
    {"AServiceWaitsForCreate", Before::Connected, kCreateGate, kRefusedLookup},
    {"AServiceWaitsForDestroy", Before::Created, kDestroyGate, kRefusedLookup},
    {"AServiceWaitsForJoin", Before::Created, kJoinGate, kLookup},
    {"AServiceWaitsForResign", Before::Joined, kResign, kRefusedLookup},
    {"JoinWaitsForAService", Before::Created, kRefusedLookup, kJoinGate},
    {"ResignWaitsForAService", Before::Joined, kLookup, kResign},
};

class ServiceGate : public AdapterTest, public ::testing::WithParamInterface<Row> {
protected:
    void SetUp() override {
        AdapterTest::SetUp();
        if (HasFatalFailure()) return;
        const Before before = GetParam().before;
        if (before == Before::Initialised) return;
        connect();
        if (before == Before::Connected) return;
        kt::callVoid(kelvoran, "createFederationExecution", kCreate, kt::str("Gate"), kt::strings({"fom.xml"}),
                     kt::str(""), kt::str(""));
        if (before == Before::Joined)
            kt::callObject(kelvoran, "joinFederationExecution", kJoin, kt::str("g"), kt::str("g"), kt::str("Gate"),
                           kt::strings({}));
        EXPECT_NO_JAVA_EXCEPTION();
    }
};

// The services the stand-in logged but the factory's, which connect calls
// before it reaches the RTI ambassador's connect.
std::vector<std::string> ambassadorServices() {
    std::vector<std::string> services = kt::servicesOf([] { return standin1516e::calls(); })();
    services.erase(std::remove(services.begin(), services.end(), "createRTIambassador"), services.end());
    return services;
}

TEST_P(ServiceGate, AnotherThreadsCallWaits) {
    const Row& row = GetParam();
    kt::expectWaitsOrRunsBeside(standin1516e::whileInside, ambassadorServices, kelvoran, row.inside, row.other,
                                true);
    EXPECT_EQ(standin1516e::leftovers(), "");
}

INSTANTIATE_TEST_SUITE_P(Rows, ServiceGate, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<Row>& row) { return std::string(row.param.name); });

}  // namespace
