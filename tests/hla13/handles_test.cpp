// Handles cross as Java ints through their 32 bits, both ways.

#include <cstdint>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "handles.h"
#include "in_process.h"

namespace {

struct HandleCase {
    jint java;
    std::uint32_t rti;
};

const HandleCase kHandles[] = {
    {0, 0u},
    {1, 1u},
    {0x7FFFFFFF, 0x7FFFFFFFu},
    {-1, 0xFFFFFFFFu},
    {-2, 0xFFFFFFFEu},
    {INT32_MIN, 0x80000000u},
    {-123456789, 0xF8A432EBu},
};

TEST(Handles, EveryJavaIntNamesOneHandleAndComesBack) {
    for (const HandleCase& c : kHandles) {
        SCOPED_TRACE(c.java);
        EXPECT_EQ(toHandle(c.java), RTI::ULong{c.rti});
        EXPECT_EQ(toJavaHandle(RTI::ULong{c.rti}), c.java);
        EXPECT_EQ(toJavaHandle(toHandle(c.java)), c.java);
    }
}

// Where the RTI's unsigned type is 64 bits wide, -1 still names the handle
// 2^32 - 1 (not 2^64 - 1), and that handle still comes back as -1.
TEST(Handles, RoundTripHoldsForAWiderUnsignedType) {
    for (const HandleCase& c : kHandles) {
        SCOPED_TRACE(c.java);
        EXPECT_EQ(toHandle<std::uint64_t>(c.java), std::uint64_t{c.rti});
        EXPECT_EQ(toJavaHandle(std::uint64_t{c.rti}), c.java);
    }
}

// Where the RTI's unsigned type is 64 bits wide, a handle above 2^32 - 1 has
// no Java int: cut to its low bits it would name another handle. A native
// that got one from the RTI writes the diagnostic line and raises
// RTIinternalError "CouldNotEncode: ..." (the service succeeded); a callback
// is told by std::range_error, which its frame reports.
using WideHandles = InProcessTest;

TEST_F(WideHandles, HaveNoJavaInt) {
    for (const std::uint64_t handle : {std::uint64_t{0x100000000u}, std::uint64_t{0x100000005u}, ~std::uint64_t{0}}) {
        SCOPED_TRACE(handle);
        EXPECT_THROW(toJavaHandle(handle), std::range_error);
        const std::string text = "handle " + std::to_string(handle) + " does not fit in 32 bits";
        testing::internal::CaptureStderr();
        EXPECT_THROW(handleResult(handle, "ObjectHandle"), JavaExceptionPending);
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  "Internal Exception in FederateAmbassador callback. Failed to encode ObjectHandle: \"" + text +
                      "\"\n");
        EXPECT_JAVA_EXCEPTION("RTIinternalError", ("CouldNotEncode: " + text).c_str());
    }
    testing::internal::CaptureStderr();
    EXPECT_EQ(handleResult(std::uint64_t{0xFFFFFFFFu}, "ObjectHandle"), -1);
    EXPECT_EQ(handleResult(RTI::ULong{7}, "ObjectHandle"), 7);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST(Handles, FailureValueIsMinusOne) { EXPECT_EQ(kNoHandle, -1); }

}  // namespace
