// While one thread is inside the RTI's evokeMultipleCallbacks (its tick),
// another thread's tick and life-cycle calls of the same adapter wait before
// they reach the RTI, and its other services run beside the evoke
// (bed/beside.h: the other thread calls from the stand-in's hook inside the
// evoke). A call that got in beside the evoke where the RTI cannot take it
// is recorded by the stand-in (leftovers).

#include <cstdarg>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "beside.h"
#include "fixture.h"

namespace {

struct Row {
    const char* name;
    const char* service;  // the RTI service the other thread's native reaches
    bool waits;           // whether it waits for the evoke
    std::function<void(JNIEnv*, jobject)> call;
};

void PrintTo(const Row& row, std::ostream* out) { *out << row.name; }

const char* const kCreate = "(Ljava/lang/String;[Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";

void callVoid(JNIEnv* env, jobject adapter, const char* method, const char* signature, ...) {
    jclass cls = env->GetObjectClass(adapter);
    va_list arguments;
    va_start(arguments, signature);
    env->CallVoidMethodV(adapter, env->GetMethodID(cls, method, signature), arguments);
    va_end(arguments);
    env->DeleteLocalRef(cls);
}

const Row kRows[] = {
    {"Tick", "evokeMultipleCallbacks", true,
     [](JNIEnv* env, jobject k) { callVoid(env, k, "tick", "(DD)V", 0.0, 0.0); }},
    {"Resign", "resignFederationExecution", true,
     [](JNIEnv* env, jobject k) {
         callVoid(env, k, "resignFederationExecution", "(I)V", static_cast<jint>(rti1516e::NO_ACTION));
     }},
    {"Create", "createFederationExecutionWithMIM", true,
     [](JNIEnv* env, jobject k) {
         jclass string = env->FindClass("java/lang/String");
         jobjectArray modules = env->NewObjectArray(1, string, env->NewStringUTF("fom.xml"));
         callVoid(env, k, "createFederationExecution", kCreate, env->NewStringUTF("Other"), modules,
                  env->NewStringUTF(""), env->NewStringUTF(""));
     }},
    {"Disconnect", "disconnect", true,
     [](JNIEnv* env, jobject k) {
         // Refused: the federate is joined. What matters is when the RTI is asked.
         callVoid(env, k, "disconnect", "()V");
         env->ExceptionClear();
     }},
    {"ServiceRunsBeside", "getObjectClassHandle", false,
     [](JNIEnv* env, jobject k) {
         jclass cls = env->GetObjectClass(k);
         env->CallObjectMethod(k, env->GetMethodID(cls, "getObjectClassHandle", "(Ljava/lang/String;)[B"),
                               env->NewStringUTF("HLAobjectRoot.Car"));
         env->DeleteLocalRef(cls);
     }},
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
    JNIEnv* env = kt::env();
    jobject adapter = env->NewGlobalRef(kelvoran);
    const std::size_t before = standin1516e::calls().size();
    const kt::Beside beside = kt::callBeside(
        standin1516e::whileInside, "evokeMultipleCallbacks", [&] { kt::callVoid(kelvoran, "tick", "(DD)V", 0.0, 0.0); },
        [&](JNIEnv* otherEnv) { row.call(otherEnv, adapter); });
    EXPECT_NO_JAVA_EXCEPTION();
    env->DeleteGlobalRef(adapter);

    EXPECT_TRUE(beside.hooked);
    EXPECT_EQ(beside.returnedWhileInside, !row.waits);
    EXPECT_EQ(beside.threw, "");
    std::vector<std::string> order;
    const auto calls = standin1516e::calls();
    for (std::size_t i = before; i < calls.size(); ++i) order.push_back(calls[i].service);
    const std::vector<std::string> evokeFirst = {"evokeMultipleCallbacks", row.service};
    const std::vector<std::string> otherFirst = {row.service, "evokeMultipleCallbacks"};
    EXPECT_EQ(order, row.waits ? evokeFirst : otherFirst);
    EXPECT_EQ(standin1516e::leftovers(), "");
}

INSTANTIATE_TEST_SUITE_P(Rows, EvokeTurns, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<Row>& row) { return std::string(row.param.name); });

}  // namespace
