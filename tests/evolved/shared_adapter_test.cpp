// One adapter of the HLA Evolved library shared by Java threads, in the
// patterns of a program with a background ticking thread (rows of
// bed/shared_adapter.h): what the RTI cannot take from two threads at once
// (two evokes, a life-cycle call beside an evoke) takes turns, so the
// stand-in records no such call (its leftovers), every callback reaches Java
// once and in order, and no thread sees an exception. Every evoke stays a
// moment inside the stand-in, as a real RTI's waits for callbacks, so that
// calls that do not take turns meet it there.

#include <string>
#include <vector>

#include "fixture.h"
#include "shared_adapter.h"

namespace {

constexpr double kStay = 0.001;

class SharedEvolvedAdapter : public AdapterTest,
                             public kt::SharedAdapterRows,
                             public ::testing::WithParamInterface<kt::SharedRow> {
public:
    SharedEvolvedAdapter()
        : kt::SharedAdapterRows({"kelvoran/test/SharedAdapter", "Lkrelvo/orvane/impl/hla1516eCpp/Kelvoran;",
                                 static_cast<jint>(rti1516e::NO_ACTION)}) {}

protected:
    void SetUp() override {
        AdapterTest::SetUp();
        if (HasFatalFailure()) return;
        standin1516e::setEvokeStay(kStay);
    }

    jobject connectedAdapter(jobject callbacks) {
        jobject k = kt::newKelvoran();
        kt::callVoid(k, "initInstance", "()V");
        kt::callVoid(k, "connect", "(Ljava/lang/Object;[Ljava/lang/String;Ljava/lang/String;)V", callbacks,
                     kt::strings({}), kt::str(""));
        EXPECT_NO_JAVA_EXCEPTION();
        return k;
    }
    void create(jobject k) {
        kt::callVoid(k, "createFederationExecution",
                     "(Ljava/lang/String;[Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
                     kt::str("Threads"), kt::strings({"fom.xml"}), kt::str(""), kt::str(""));
        EXPECT_NO_JAVA_EXCEPTION();
    }
    void join(jobject k, const char* name) {
        kt::callObject(k, "joinFederationExecution",
                       "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;[Ljava/lang/String;)[B", kt::str(name),
                       kt::str("shared"), kt::str("Threads"), kt::strings({}));
        EXPECT_NO_JAVA_EXCEPTION();
    }

    // The fixture's adapter receives, with its recorder; the sender, a second
    // adapter, is connected with its own and ticks once, so that neither
    // recorder holds anything when the row starts.
    Stream stream() override {
        Stream s;
        connect();
        create(kelvoran);
        join(kelvoran, "receiver");
        s.receiver = kelvoran;
        s.recorder = recorder;
        s.senderRecorder = kt::newObject("kelvoran/test/RecordingCallbacks");
        s.sender = connectedAdapter(s.senderRecorder);
        join(s.sender, "sender");
        publishAndRegister(s);
        tick(s.sender);
        kt::drain(recorder);
        kt::drain(s.senderRecorder);
        return s;
    }

    // A new adapter connected with the callbacks, which it keeps across joins.
    jobject cycledAdapter(jobject announced) override {
        jobject cycled = connectedAdapter(announced);
        create(cycled);
        return cycled;
    }

    jobject joinedCycling(jobject& callbacks) override {
        JNIEnv* env = kt::env();
        jclass cycling = env->FindClass("kelvoran/test/SharedAdapter$Cycling");
        EXPECT_NE(cycling, nullptr);
        if (cycling == nullptr) return nullptr;
        jmethodID make = env->GetMethodID(cycling, "<init>", "(Ljava/lang/String;II)V");
        EXPECT_NE(make, nullptr);
        if (make == nullptr) return nullptr;
        callbacks =
            env->NewObject(cycling, make, kt::str("Threads"), static_cast<jint>(rti1516e::NO_ACTION), kCycles);
        jobject cycled = connectedAdapter(callbacks);
        kt::callVoid(callbacks, "cycle", "(Lkrelvo/orvane/impl/hla1516eCpp/Kelvoran;)V", cycled);
        create(cycled);
        join(cycled, "cycling 0");
        return cycled;
    }

    // The RTI refuses a resign from a callback; the turn let it be asked.
    void checkCycling(jobject callbacks) override {
        JNIEnv* env = kt::env();
        jclass cycling = env->GetObjectClass(callbacks);
        EXPECT_EQ(env->CallIntMethod(callbacks, env->GetMethodID(cycling, "refused", "()I")), kCycles - 1);
        env->DeleteLocalRef(cycling);
    }
};

TEST_P(SharedEvolvedAdapter, TakesTurnsAndLosesNothing) {
    runRow(GetParam());
    EXPECT_EQ(standin1516e::leftovers(), "");
}

INSTANTIATE_TEST_SUITE_P(Rows, SharedEvolvedAdapter, ::testing::ValuesIn(kt::kSharedRows),
                         [](const ::testing::TestParamInfo<kt::SharedRow>& row) { return kt::rowName(row.param); });

}  // namespace
