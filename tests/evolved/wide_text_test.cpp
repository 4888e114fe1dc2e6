// Java text reaches the RTI as characters: each byte of its modified UTF-8
// form one wide character, 0x80 to 0xFF as U+FF80 to U+FFFF also where
// wchar_t is 32 bits wide (never a negative number, which is no character),
// and what the RTI hands back with those characters reaches Java as the same
// bytes (bed/wide_text.h).

#include <string>
#include <vector>

#include "fixture.h"
#include "wide_text.h"

namespace {

class WideText : public AdapterTest, public ::testing::WithParamInterface<kt::WideTextCase> {
protected:
    void SetUp() override {
        AdapterTest::SetUp();
        if (HasFatalFailure()) return;
        connect();
        kt::callVoid(kelvoran, "createFederationExecution",
                     "(Ljava/lang/String;[Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V", kt::str("Text"),
                     kt::strings({"fom.xml"}), kt::str(""), kt::str(""));
        kt::callObject(kelvoran, "joinFederationExecution",
                       "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;[Ljava/lang/String;)[B", kt::str("t"),
                       kt::str("t"), kt::str("Text"), kt::strings({}));
        EXPECT_NO_JAVA_EXCEPTION();
        kt::drain(recorder);
    }
};

// A synchronization point's label: received by the RTI, and handed back by
// it in synchronizationPointRegistrationSucceeded.
TEST_P(WideText, LabelsCrossAsCharactersAndComeBackAsTheSameBytes) {
    kt::expectLabelCrossesAndComesBack(kelvoran, recorder, GetParam().java, [] {
        std::vector<std::wstring> labels;
        for (const auto& call : standin1516e::calls("registerFederationSynchronizationPoint"))
            labels.push_back(call.args.at(0));
        return labels;
    });
}

INSTANTIATE_TEST_SUITE_P(Cases, WideText, ::testing::ValuesIn(kt::wideTextCases()), kt::wideTextCaseName);

}  // namespace
