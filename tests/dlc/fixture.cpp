#include "fixture.h"

void DlcTest::SetUp() {
    BedTest::SetUp();
    if (HasFatalFailure()) return;
    // Reset before initInstance, so the log holds only this case's calls.
    standin1516::reset();
    kelvoran = kt::newKelvoran();
    kt::callVoid(kelvoran, "initInstance", "()V");
    EXPECT_NO_JAVA_EXCEPTION();
}

void DlcTest::connect(jobject adapter) {
    kt::callVoid(adapter, "connect", "()V");
    EXPECT_NO_JAVA_EXCEPTION();
}

void DlcTest::connectAndJoin() {
    connect();
    standin1516::joinDirectly(L"Test", federate);
}

std::vector<std::string> DlcTest::services() {
    std::vector<std::string> names;
    for (const auto& call : standin1516::calls()) names.push_back(call.service);
    return names;
}

std::vector<std::wstring> DlcTest::argsOf(const std::string& service) {
    auto calls = standin1516::calls(service);
    EXPECT_EQ(calls.size(), 1u) << service;
    // A count other than one fails the expectation; no calls give an empty list, several give the
    // first's arguments.
    return calls.empty() ? std::vector<std::wstring>{} : calls.front().args;
}

std::string narrow(const std::wstring& text) {
    std::string out;
    // Keeps only each character's low byte: 0x41 and 0x141 both become 'A'.
    for (wchar_t c : text) out.push_back(static_cast<char>(c & 0xFF));
    return out;
}

jbyteArray handleArg(const rti1516::VariableLengthData& encoded) { return kt::bytes(standin1516::bytes(encoded)); }
