// The memory of the recording: a burst of large reflections in one tick, then
// a few ticks of a small flow, then resign, initInstance, connect and join,
// again and again, leaves the C heap where it was: the batches give the
// burst's storage back once ticks carry fewer records, and initInstance drops
// the old record's recording.
#include <malloc.h>

#include <cstddef>
#include <stdexcept>
#include <string>

#include <RTI.hh>
#include <standin13/Control.h>

#include "callback_records.h"
#include "fixture.h"
#include "received_sets.h"

namespace {

using namespace received;

constexpr RTI::ObjectClassHandle kCar = 2;
constexpr RTI::AttributeHandle kSpeed = 3;
constexpr int kBurst = 5000;
constexpr std::size_t kValueBytes = 4000;  // 20 MB of values in one tick
constexpr long kSlack = 4L << 20;          // what the VM and the stand-in may allocate meanwhile
const char kJoin[] = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/Object;)I";

long heapInUse() {
    const struct mallinfo2 info = mallinfo2();
    return static_cast<long>(info.uordblks + info.hblkhd);
}

class RecordingStorage : public Hla13Test {
protected:
    void SetUp() override {
        Hla13Test::SetUp();
        standin13::reset();
    }
    void TearDown() override {
        standin13::reset();
        Hla13Test::TearDown();
    }

    // connect, create (once), join with callbacks that count reflections.
    void connectAndJoin(int cycle) {
        JNIEnv* env = kt::env();
        kt::callVoid(kelvoran, "connect", "()V");
        kt::callVoid(kelvoran, "createFederationExecution", "(Ljava/lang/String;Ljava/lang/String;)V",
                     kt::str("Storage"), kt::str("test.fed"));
        kt::takeException();  // FederationExecutionAlreadyExists after the first cycle
        jclass cls = env->GetObjectClass(kelvoran);
        jmethodID join = env->GetMethodID(cls, "joinFederationExecution", kJoin);
        env->DeleteLocalRef(cls);
        env->CallIntMethod(kelvoran, join, kt::str(("storage" + std::to_string(cycle)).c_str()), kt::str("Storage"),
                           kt::newObject("kelvoran/test/hla13/EmptyCallbacks"));
        EXPECT_NO_JAVA_EXCEPTION();
        instance_ = standin13::knownInstance(kCar, "Car " + std::to_string(cycle));
    }
    void burst(int count) {
        const auto values = attributeValues({{kSpeed, std::string(kValueBytes, 'v')}});
        const RTI::ObjectHandle instance = instance_;
        for (int i = 0; i < count; ++i) {
            standin13::queueCallback([values, instance](RTI::FederateAmbassador& federate) {
                federate.reflectAttributeValues(instance, *values, "t");
            });
        }
        kt::callVoid(kelvoran, "tick", "(DD)V", 0.0, 0.0);
        EXPECT_NO_JAVA_EXCEPTION();
    }
    void resignAndRebind() {
        kt::callVoid(kelvoran, "resignFederationExecution", "(I)V", jint{RTI::NO_ACTION});
        kt::callVoid(kelvoran, "initInstance", "()V");
        EXPECT_NO_JAVA_EXCEPTION();
    }

    RTI::ObjectHandle instance_ = 0;
};

TEST_F(RecordingStorage, BurstsAndInitInstanceCyclesGiveTheHeapBack) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's allocator keeps its own books";
#endif
    connectAndJoin(0);
    burst(kBurst);  // the VM's and the stand-in's first use of everything
    resignAndRebind();
    const long start = heapInUse();
    for (int cycle = 1; cycle <= 3; ++cycle) {
        SCOPED_TRACE(cycle);
        connectAndJoin(cycle);
        burst(kBurst);
        for (int tick = 0; tick < 3; ++tick) burst(1);
        EXPECT_LT(heapInUse() - start, kSlack) << "after the burst, a few ticks of a small flow";
        burst(kBurst);
        resignAndRebind();
        EXPECT_LT(heapInUse() - start, kSlack) << "after initInstance";
    }
}

// Offsets into a batch are 32 bits wide: one that would pass them refuses
// the record (which the federate ambassador reports with the callback's
// diagnostic line) instead of wrapping onto other records' bytes.
TEST(BatchOffsets, AnOffsetPastThirtyTwoBitsIsRefused) {
    EXPECT_EQ(batchOffset(0), 0u);
    EXPECT_EQ(batchOffset(0xffffffffu), 0xffffffffu);
    if (sizeof(std::size_t) > 4) {
        EXPECT_THROW(batchOffset(static_cast<std::size_t>(0xffffffffu) + 1), std::length_error);
    }
}

}  // namespace
