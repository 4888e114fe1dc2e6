#include "fixture.h"

void AdapterTest::SetUp() {
    BedTest::SetUp();
    // A fatal failure in the base setup leaves no usable JVM state, so the rest is skipped.
    if (HasFatalFailure()) return;
    standin1516e::reset();
    kelvoran = kt::newKelvoran();
    kt::callVoid(kelvoran, "initInstance", "()V");
    recorder = kt::newObject("kelvoran/test/RecordingCallbacks");
    EXPECT_NO_JAVA_EXCEPTION();
}

void AdapterTest::connect(jobject adapter) {
    kt::callVoid(adapter, "connect", "(Ljava/lang/Object;[Ljava/lang/String;Ljava/lang/String;)V", recorder,
                 kt::strings({}), kt::str(""));
    EXPECT_NO_JAVA_EXCEPTION();
}

void AdapterTest::connectAndJoin() {
    connect();
    standin1516e::joinDirectly(L"Test", L"tester");
}

std::vector<std::string> AdapterTest::services() {
    std::vector<std::string> names;
    for (const auto& call : standin1516e::calls()) names.push_back(call.service);
    return names;
}

std::vector<std::wstring> AdapterTest::argsOf(const std::string& service) {
    auto calls = standin1516e::calls(service);
    EXPECT_EQ(calls.size(), 1u) << service;
    // When no call was logged, the count check has already failed, and an empty list avoids
    // calling front() on nothing.
    return calls.empty() ? std::vector<std::wstring>{} : calls.front().args;
}
