// The fixture every adapter test uses: a fresh stand-in RTI, a Kelvoran
// adapter object with its native state, and a recording callback object.
// Each test runs in its own local frame and fails if the JVM reported JNI
// misuse while it ran (BedTest).
#pragma once

#include <cstdint>
#include <cwchar>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <standin1516e/Control.h>

#include "bed_test.h"
#include "jvm.h"

// Bytes of a given length, none equal to its neighbour, so that a byte lost,
// doubled or shifted shows; `seed` varies them from one value to the next.
inline std::vector<std::uint8_t> pattern(std::size_t length, int seed = 7) {
    std::vector<std::uint8_t> bytes(length);
    for (std::size_t i = 0; i < length; ++i) bytes[i] = static_cast<std::uint8_t>(i * 131 + seed);
    return bytes;
}

// Bytes as the stand-in's call log shows a VariableLengthData: "07 8a ...".
inline std::wstring logged(const std::vector<std::uint8_t>& bytes) {
    std::wstring text;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        wchar_t pair[4];
        std::swprintf(pair, 4, L"%02x", bytes[i]);
        text += (i > 0 ? L" " : L"") + std::wstring(pair);
    }
    return text;
}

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
