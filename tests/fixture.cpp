#include "fixture.h"

void AdapterTest::SetUp() {
    // Every local reference made during the test lands in this frame, and TearDown's PopLocalFrame
    // releases all of them together.
    ASSERT_EQ(kt::env()->PushLocalFrame(1024), 0);
    kt::takeVmOutput();
    standin1516e::reset();
    kelvoran = kt::newKelvoran();
    kt::callVoid(kelvoran, "initInstance", "()V");
    recorder = kt::newObject("kelvoran/test/RecordingCallbacks");
    EXPECT_NO_JAVA_EXCEPTION();
}

void AdapterTest::TearDown() {
    EXPECT_NO_JAVA_EXCEPTION();
    kt::env()->PopLocalFrame(nullptr);
    // Any "WARNING" in the VM's output fails the test, even when every assertion passed.
    const std::string output = kt::takeVmOutput();
    EXPECT_EQ(output.find("WARNING"), std::string::npos) << "the JVM reported JNI misuse:\n" << output;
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
    // A service must be called exactly once; with no call an empty list comes back, and with
    // several only the first call's arguments do.
    EXPECT_EQ(calls.size(), 1u) << service;
    return calls.empty() ? std::vector<std::wstring>{} : calls.front().args;
}
