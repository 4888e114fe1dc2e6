// The fixture of the DLC library's tests: a fresh stand-in DLC RTI and a
// Kelvoran adapter object of the DLC library with its native state, in the
// test bed's frame (BedTest).
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <standin1516/Control.h>

#include "bed_test.h"
#include "jvm.h"
#include "native_table.h"
#include "recorder.h"

class DlcTest : public BedTest {
protected:
    void SetUp() override;

    // connect() on `adapter`, expecting success.
    void connect(jobject adapter);
    void connect() { connect(kelvoran); }
    // connect(), then join the stand-in's federation execution "Test"
    // directly (not through the join native) with a C++ federate
    // ambassador, for tests about other services.
    void connectAndJoin();

    // The service names the stand-in recorded, in order.
    static std::vector<std::string> services();
    // The arguments of the only recorded call of `service`.
    static std::vector<std::wstring> argsOf(const std::string& service);

    jobject kelvoran = nullptr;  // initInstance has run
    recording::Recorder federate;
};

// The byte-wise narrowing of a stand-in text, as Java sees 7-bit text.
std::string narrow(const std::wstring& text);

// The text of the CouldNotEncode that encoding a stand-in handle raises (one
// with the UNENCODABLE bit).
template <class Handle>
std::string encodeFailureText(const Handle& handle) {
    try {
        handle.encode();
    } catch (const rti1516::CouldNotEncode& e) {
        return narrow(e.what());
    }
    ADD_FAILURE() << "the handle encodes";
    return "";
}

// Java bytes of a stand-in handle.
jbyteArray handleArg(const rti1516::VariableLengthData& encoded);

// The invalid-handle line of the handle type `word`, with its line end.
inline std::string invalidHandleLine(const std::string& word) {
    return "Internal Exception in FederateAmbassador callback. Failed to encode " + word + ", invalid handle\n";
}
