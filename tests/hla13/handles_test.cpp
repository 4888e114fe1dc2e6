// Handles cross as Java ints through their 32 bits, both ways.

#include <cstdint>

#include <gtest/gtest.h>

#include "handles.h"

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

TEST(Handles, FailureValueIsMinusOne) { EXPECT_EQ(kNoHandle, -1); }

}  // namespace
