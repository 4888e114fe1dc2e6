// One adapter of the DLC library shared by Java threads, in the patterns of a
// program with a background ticking thread (rows of bed/shared_adapter.h):
// what the RTI cannot take from two threads at once (two evokes, a life-cycle
// call beside an evoke) takes turns, so the stand-in records no such call
// (its leftovers), every callback reaches Java once and in order, and no
// thread sees an exception. Every evoke stays a moment inside the stand-in,
// as a real RTI's waits for callbacks, so that calls that do not take turns
// meet it there.

#include <cstdarg>
#include <string>
#include <vector>

#include "fixture.h"
#include "shared_adapter.h"

namespace {

constexpr int kCount = 200;   // updates, and interactions, of a row
constexpr int kCycles = 20;   // join/resign cycles of a row
constexpr double kStay = 0.001;
constexpr const char* kUse = "kelvoran/test/dlc/SharedAdapter";
constexpr const char* kAdapterType = "Lkrelvo/orvane/impl/hlaDlcCpp/Kelvoran;";

class SharedDlcAdapter : public DlcTest, public ::testing::WithParamInterface<kt::SharedRow> {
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
    jbyteArray handle(jobject k, const char* method, const char* name) {
        auto h = static_cast<jbyteArray>(kt::callObject(k, method, "(Ljava/lang/String;)[B", kt::str(name)));
        EXPECT_NO_JAVA_EXCEPTION();
        return h;
    }
    void tick(jobject k) {
        kt::callVoid(k, "tick", "(DD)V", 0.0, 0.0);
        EXPECT_NO_JAVA_EXCEPTION();
    }

    // Calls SharedAdapter.<method>(signature arguments...) and returns what its threads threw.
    std::vector<std::string> run(const char* method, const std::string& signature, ...) {
        JNIEnv* env = kt::env();
        jclass use = env->FindClass(kUse);
        EXPECT_NE(use, nullptr);
        if (use == nullptr) return {"no class"};
        jmethodID id = env->GetStaticMethodID(use, method, (signature + "[Ljava/lang/String;").c_str());
        EXPECT_NE(id, nullptr) << method;
        if (id == nullptr) return {"no method"};
        va_list arguments;
        va_start(arguments, signature);
        auto thrown = static_cast<jobjectArray>(env->CallStaticObjectMethodV(use, id, arguments));
        va_end(arguments);
        EXPECT_NO_JAVA_EXCEPTION();
        return kt::renderAll(thrown);
    }

    // The receiving adapter (the fixture's) joined with `recorder`, and a
    // sender joined, publishing Car's Speed and Message, whose Car instance
    // the receiver has discovered.
    struct Stream {
        jobject recorder = nullptr, sender = nullptr, senderRecorder = nullptr;
        jbyteArray instance = nullptr, message = nullptr;
    };
    Stream stream() {
        Stream s;
        s.recorder = kt::newObject("kelvoran/test/dlc/RecordingCallbacks");
        s.senderRecorder = kt::newObject("kelvoran/test/dlc/RecordingCallbacks");
        join(kelvoran, s.recorder);
        s.sender = connectedAdapter();
        join(s.sender, s.senderRecorder);
        jbyteArray car = handle(kelvoran, "getObjectClassHandle", "HLAobjectRoot.Car");
        s.message = handle(kelvoran, "getInteractionClassHandle", "HLAinteractionRoot.Message");
        jobjectArray speed = kt::strings({"Speed"});
        kt::callVoid(s.sender, "publishObjectClass0", "([B[Ljava/lang/Object;)V", car, speed);
        kt::callVoid(kelvoran, "subscribeObjectClassAttributes0", "([B[Ljava/lang/Object;Z)V", car, speed, JNI_FALSE);
        kt::callVoid(kelvoran, "publishInteractionClass", "([B)V", s.message);
        kt::callVoid(s.sender, "subscribeInteractionClass", "([BZ)V", s.message, JNI_FALSE);
        EXPECT_NO_JAVA_EXCEPTION();
        s.instance = static_cast<jbyteArray>(
            kt::callObject(s.sender, "registerObjectInstance", "([BLjava/lang/String;)[B", car, nullptr));
        EXPECT_NO_JAVA_EXCEPTION();
        tick(kelvoran);
        kt::drain(s.recorder);
        return s;
    }
};

std::string valueOf(int i) { return "{\"" + std::to_string(i) + "\"}"; }

TEST_P(SharedDlcAdapter, TakesTurnsAndLosesNothing) {
    const std::string adapterType = kAdapterType;
    switch (GetParam()) {
        case kt::SharedRow::TwoTickers: {
            const Stream s = stream();
            EXPECT_EQ(run("twoTickers", "(" + adapterType + adapterType + "[BLjava/lang/String;I)", kelvoran,
                          s.sender, s.instance, kt::str("Speed"), kCount),
                      std::vector<std::string>{});
            tick(kelvoran);
            kt::expectEachOnceInOrder(kt::drain(s.recorder), "reflectAttributeValues", kCount, valueOf);
            break;
        }
        case kt::SharedRow::TickWhileCycling: {
            jobject callbacks = kt::newObject("kelvoran/test/dlc/SharedAdapter$Announced");
            EXPECT_EQ(run("tickWhileCycling",
                          "(" + adapterType + "Ljava/lang/String;Lkelvoran/test/dlc/SharedAdapter$Announced;II)",
                          kelvoran, kt::str("Threads"), callbacks, static_cast<jint>(rti1516::NO_ACTION), kCycles),
                      std::vector<std::string>{});
            EXPECT_EQ(kt::drain(callbacks), kt::pointLines(kCycles));
            break;
        }
        case kt::SharedRow::TickWhileServices: {
            const Stream s = stream();
            EXPECT_EQ(run("tickWhileServices",
                          "(" + adapterType + adapterType + "[BLjava/lang/String;[BLjava/lang/String;I)", kelvoran,
                          s.sender, s.instance, kt::str("Speed"), s.message, kt::str("Text"), kCount),
                      std::vector<std::string>{});
            tick(kelvoran);
            tick(s.sender);
            kt::expectEachOnceInOrder(kt::drain(s.recorder), "reflectAttributeValues", kCount, valueOf);
            kt::expectEachOnceInOrder(kt::drain(s.senderRecorder), "receiveInteraction", kCount, valueOf);
            break;
        }
        case kt::SharedRow::CallbacksCycleTicking: {
            JNIEnv* env = kt::env();
            jclass cycling = env->FindClass("kelvoran/test/dlc/SharedAdapter$Cycling");
            ASSERT_NE(cycling, nullptr);
            jmethodID make =
                env->GetMethodID(cycling, "<init>", ("(" + adapterType + "Ljava/lang/String;II)V").c_str());
            ASSERT_NE(make, nullptr);
            jobject callbacks = env->NewObject(cycling, make, kelvoran, kt::str("Threads"),
                                               static_cast<jint>(rti1516::NO_ACTION), kCycles);
            join(kelvoran, callbacks);
            kt::callVoid(kelvoran, "registerFederationSynchronizationPoint0", "(Ljava/lang/String;[[B[B)V",
                         kt::str("p0"), nullptr, kt::bytes({1}));
            EXPECT_NO_JAVA_EXCEPTION();
            EXPECT_EQ(run("tickWhileCallbacksCycle",
                          "(" + adapterType + "Lkelvoran/test/dlc/SharedAdapter$Cycling;I)", kelvoran, callbacks,
                          kCycles),
                      std::vector<std::string>{});
            EXPECT_EQ(kt::drain(callbacks), kt::pointLines(kCycles));
            break;
        }
    }
    EXPECT_EQ(standin1516::leftovers(), "");
}

INSTANTIATE_TEST_SUITE_P(Rows, SharedDlcAdapter, ::testing::ValuesIn(kt::kSharedRows),
                         [](const ::testing::TestParamInfo<kt::SharedRow>& row) { return kt::rowName(row.param); });

}  // namespace
