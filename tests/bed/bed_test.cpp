/*
 * Gives each test a fresh JNI local frame and fails it if it leaves a Java exception pending or
 * the VM printed a warning.
 */
#include "bed_test.h"

#include <string>

void BedTest::SetUp() {
    ASSERT_EQ(kt::env()->PushLocalFrame(1024), 0);
    // Drops VM output from earlier tests, so only this test's own warnings are counted.
    kt::takeVmOutput();
}

void BedTest::TearDown() {
    EXPECT_NO_JAVA_EXCEPTION();
    kt::env()->PopLocalFrame(nullptr);
    const std::string output = kt::takeVmOutput();
    EXPECT_EQ(output.find("WARNING"), std::string::npos) << "the JVM reported JNI misuse:\n" << output;
}
