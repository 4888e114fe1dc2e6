// The fixture every adapter test uses: a fresh stand-in RTI, a Kelvoran
// adapter object with its native state, and a recording callback object.
// Each test runs in its own local frame and fails if the JVM reported JNI
// misuse while it ran (BedTest).
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <standin1516e/Control.h>

#include "bed_test.h"
#include "jvm.h"

// The text of the CouldNotEncode that encoding a stand-in handle raises (one
// with the UNENCODABLE bit), as 7-bit text.
template <class Handle>
std::string encodeFailureText(const Handle& handle) {
    try {
        handle.encode();
    } catch (const rti1516e::CouldNotEncode& e) {
        const std::wstring text = e.what();
        return std::string(text.begin(), text.end());
    }
    ADD_FAILURE() << "the handle encodes";
    return "";
}

class AdapterTest : public BedTest {
protected:
    void SetUp() override;

    // connect(recorder, {}, "") on `adapter`, expecting success.
    void connect(jobject adapter);
    void connect() { connect(kelvoran); }
    // connect(), then join the stand-in's federation execution "Test" directly
    // (not through the join native), for tests about other services.
    void connectAndJoin();

    // The service names the stand-in recorded, in order.
    static std::vector<std::string> services();
    // The arguments of the only recorded call of `service`.
    static std::vector<std::wstring> argsOf(const std::string& service);

    jobject kelvoran = nullptr;  // initInstance has run
    jobject recorder = nullptr;  // kelvoran.test.RecordingCallbacks
};
