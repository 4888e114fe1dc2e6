// The byte copies that keep short arrays in a buffer of their own, inside the
// copy object (kelvoran/wrappers.h), at every length around that buffer's
// size and with the zero bytes a tag or a text adds. A copy that needs more
// room than the buffer has must go to the heap: one that stayed in the buffer
// would write its last bytes over the object's next member, which the
// address sanitizer cannot see (no guard bytes lie between the members of one
// object). So the copies are checked here: their bytes whole, and the room
// they take inside the object never more than the largest copy of an array
// alone that the object keeps inside it.

#include <cstdint>
#include <string>
#include <vector>

#include "bed_test.h"
#include "jvm.h"
#include "kelvoran/wrappers.h"

namespace {

using StackBuffers = BedTest;

bool inside(const ByteRegionCopy& copy) {
    const auto begin = reinterpret_cast<std::uintptr_t>(&copy);
    const auto data = reinterpret_cast<std::uintptr_t>(copy.data());
    return data >= begin && data < begin + sizeof copy;
}

std::vector<std::uint8_t> valuesOf(jsize length) {
    std::vector<std::uint8_t> values(static_cast<std::size_t>(length));
    for (std::size_t i = 0; i < values.size(); ++i) values[i] = static_cast<std::uint8_t>(i % 251 + 1);
    return values;
}

TEST_F(StackBuffers, ByteCopiesThatNeedMoreRoomThanTheBufferGoToTheHeap) {
    JNIEnv* env = kt::env();
    const jsize most = 600;
    // The room the buffer offers: the largest array, without added zeros,
    // that the copy keeps inside the object.
    std::size_t room = 0;
    for (jsize length = 0; length <= most; ++length) {
        jbyteArray array = kt::bytes(valuesOf(length));
        ByteRegionCopy copy;
        copy.copy(env, array);
        if (inside(copy)) room = static_cast<std::size_t>(length);
        env->DeleteLocalRef(array);
    }
    ASSERT_GT(room, 0u) << "no copy is kept inside the object";
    ASSERT_LT(room, static_cast<std::size_t>(most));
    for (const std::size_t zeros : {0u, 1u, 2u}) {
        for (jsize length = 0; length <= static_cast<jsize>(room) + 3; ++length) {
            SCOPED_TRACE(std::to_string(length) + " bytes and " + std::to_string(zeros) + " zeros");
            jbyteArray array = kt::bytes(valuesOf(length));
            ByteRegionCopy copy;
            copy.copy(env, array, zeros);
            ASSERT_EQ(copy.size(), static_cast<std::size_t>(length) + zeros);
            if (inside(copy)) {
                EXPECT_LE(copy.size(), room) << "the copy runs past the buffer";
            }
            std::vector<std::uint8_t> expected = valuesOf(length);
            expected.resize(expected.size() + zeros, 0);
            const auto* bytes = reinterpret_cast<const std::uint8_t*>(copy.data());
            EXPECT_EQ(std::vector<std::uint8_t>(bytes, bytes + copy.size()), expected);
            env->DeleteLocalRef(array);
        }
    }
}

}  // namespace
