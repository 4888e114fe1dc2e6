// Java text reaches the RTI as characters: each byte of its modified UTF-8
// form one wide character, 0x80 to 0xFF as U+FF80 to U+FFFF also where
// wchar_t is 32 bits wide (never a negative number, which is no character),
// and what the RTI hands back with those characters reaches Java as the same
// bytes (bed/wide_text.h).

#include <cctype>
#include <string>
#include <vector>

#include "fixture.h"
#include "wide_text.h"

namespace {

class WideText : public DlcTest, public ::testing::WithParamInterface<kt::WideTextCase> {
protected:
    void SetUp() override {
        DlcTest::SetUp();
        if (HasFatalFailure()) return;
        connect();
        kt::callVoid(kelvoran, "createFederationExecution", "(Ljava/lang/String;Ljava/lang/String;)V",
                     kt::str("Text"), kt::str("fom.xml"));
        recorder = kt::newObject("kelvoran/test/dlc/RecordingCallbacks");
        kt::callObject(kelvoran, "joinFederationExecution", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/Object;)[B",
                       kt::str("t"), kt::str("Text"), recorder);
        EXPECT_NO_JAVA_EXCEPTION();
    }

    jobject recorder = nullptr;
};

// A synchronization point's label: received by the RTI, and handed back by
// it in synchronizationPointRegistrationSucceeded.
TEST_P(WideText, LabelsCrossAsCharactersAndComeBackAsTheSameBytes) {
    const std::u16string& java = GetParam().java;
    kt::callVoid(kelvoran, "registerFederationSynchronizationPoint0", "(Ljava/lang/String;[[B[B)V", kt::str16(java),
                 nullptr, kt::bytes({}));
    EXPECT_NO_JAVA_EXCEPTION();
    const auto calls = standin1516::calls("registerFederationSynchronizationPoint");
    ASSERT_EQ(calls.size(), 1u);
    const std::wstring received = calls[0].args.at(0);
    EXPECT_TRUE(kt::onlyByteCharacters(received));
    EXPECT_EQ(received, kt::rtiText(java));
    kt::callVoid(kelvoran, "tick", "(DD)V", 0.0, 0.0);
    EXPECT_NO_JAVA_EXCEPTION();
    const std::vector<std::string> lines = kt::drain(recorder);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], "synchronizationPointRegistrationSucceeded(" + kt::rendered(java) + ")");
}

INSTANTIATE_TEST_SUITE_P(Cases, WideText, ::testing::ValuesIn(kt::wideTextCases()),
                         [](const ::testing::TestParamInfo<kt::WideTextCase>& c) {
                             std::string name;
                             for (const char ch : std::string(c.param.name))
                                 name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                             return name;
                         });

}  // namespace
