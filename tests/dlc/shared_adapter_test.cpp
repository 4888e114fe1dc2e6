// One adapter of the DLC library shared by Java threads, in the patterns of a
// program with a background ticking thread (rows of bed/shared_adapter.h):
// what the RTI cannot take from two threads at once (two evokes, a life-cycle
// call beside an evoke) takes turns, so the stand-in records no such call
// (its leftovers), every callback reaches Java once and in order, and no
// thread sees an exception. Every evoke stays a moment inside the stand-in,
// as a real RTI's waits for callbacks, so that calls that do not take turns
// meet it there.

#include <string>
#include <vector>

#include "fixture.h"
#include "shared_adapter.h"

namespace {

constexpr double kStay = 0.001;

class SharedDlcAdapter : public DlcTest,
                         public kt::SharedAdapterRows,
                         public ::testing::WithParamInterface<kt::SharedRow> {
public:
    SharedDlcAdapter()
        : kt::SharedAdapterRows({"kelvoran/test/dlc/SharedAdapter", "Lkrelvo/orvane/impl/hlaDlcCpp/Kelvoran;",
                                 static_cast<jint>(rti1516::NO_ACTION)}) {}

protected:
    void SetUp() override {
        DlcTest::SetUp();
        if (HasFatalFailure()) return;
        standin1516::setEvokeStay(kStay);
        connect();
        kt::callVoid(kelvoran, "createFederationExecution", "(Ljava/lang/String;Ljava/lang/String;)V",
                     kt::str("Threads"), kt::str("fom.xml"));
        EXPECT_NO_JAVA_EXCEPTION();
    }

    jobject connectedAdapter() {
        jobject k = kt::newKelvoran();
        kt::callVoid(k, "initInstance", "()V");
        connect(k);
        return k;
    }
    void join(jobject k, jobject callbacks) {
        kt::callObject(k, "joinFederationExecution", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/Object;)[B",
                       kt::str("shared"), kt::str("Threads"), callbacks);
        EXPECT_NO_JAVA_EXCEPTION();
    }

    // The fixture's adapter receives, joined with a new recorder; the sender,
    // a second adapter, is joined with its own.
    Stream stream() override {
        Stream s;
        s.receiver = kelvoran;
        s.recorder = kt::newObject("kelvoran/test/dlc/RecordingCallbacks");
        s.senderRecorder = kt::newObject("kelvoran/test/dlc/RecordingCallbacks");
        join(kelvoran, s.recorder);
        s.sender = connectedAdapter();
        join(s.sender, s.senderRecorder);
        publishAndRegister(s);
        kt::drain(s.recorder);
        return s;
    }

    // The fixture's adapter, connected; each join gives it the callbacks.
    jobject cycledAdapter(jobject /*announced*/) override { return kelvoran; }

    jobject joinedCycling(jobject& callbacks) override {
        JNIEnv* env = kt::env();
        jclass cycling = env->FindClass("kelvoran/test/dlc/SharedAdapter$Cycling");
        EXPECT_NE(cycling, nullptr);
        if (cycling == nullptr) return nullptr;
        jmethodID make =
            env->GetMethodID(cycling, "<init>", "(Lkrelvo/orvane/impl/hlaDlcCpp/Kelvoran;Ljava/lang/String;II)V");
        EXPECT_NE(make, nullptr);
        if (make == nullptr) return nullptr;
        callbacks = env->NewObject(cycling, make, kelvoran, kt::str("Threads"), static_cast<jint>(rti1516::NO_ACTION),
                                   kCycles);
        join(kelvoran, callbacks);
        return kelvoran;
    }
};

TEST_P(SharedDlcAdapter, TakesTurnsAndLosesNothing) {
    runRow(GetParam());
    EXPECT_EQ(standin1516::leftovers(), "");
}

INSTANTIATE_TEST_SUITE_P(Rows, SharedDlcAdapter, ::testing::ValuesIn(kt::kSharedRows),
                         [](const ::testing::TestParamInfo<kt::SharedRow>& row) { return kt::rowName(row.param); });

}  // namespace
