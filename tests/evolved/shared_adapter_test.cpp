// One adapter of the HLA Evolved library shared by Java threads, in the
// patterns of a program with a background ticking thread (rows of
// bed/shared_adapter.h): what the RTI cannot take from two threads at once
// (two evokes, a life-cycle call beside an evoke) takes turns, so the
// stand-in records no such call (its leftovers), every callback reaches Java
// once and in order, and no thread sees an exception. Every evoke stays a
// moment inside the stand-in, as a real RTI's waits for callbacks, so that
// calls that do not take turns meet it there.

#include <cstdarg>
#include <string>
#include <vector>

#include "fixture.h"
#include "shared_adapter.h"

namespace {

constexpr int kCount = 200;  // updates, and interactions, of a row
constexpr int kCycles = 20;  // join/resign cycles of a row
constexpr double kStay = 0.001;
constexpr const char* kUse = "kelvoran/test/SharedAdapter";
constexpr const char* kAdapterType = "Lkrelvo/orvane/impl/hla1516eCpp/Kelvoran;";

class SharedEvolvedAdapter : public AdapterTest, public ::testing::WithParamInterface<kt::SharedRow> {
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

    // The receiving adapter (the fixture's, with its recorder) joined, and a
    // sender joined, publishing Car's Speed and subscribing Message, whose Car
    // instance the receiver has discovered.
    struct Stream {
        jobject sender = nullptr, senderRecorder = nullptr;
        jbyteArray instance = nullptr, message = nullptr;
    };
    Stream stream() {
        Stream s;
        connect();
        create(kelvoran);
        join(kelvoran, "receiver");
        s.senderRecorder = kt::newObject("kelvoran/test/RecordingCallbacks");
        s.sender = connectedAdapter(s.senderRecorder);
        join(s.sender, "sender");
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
        tick(s.sender);
        kt::drain(recorder);
        kt::drain(s.senderRecorder);
        return s;
    }
};

std::string valueOf(int i) { return "{\"" + std::to_string(i) + "\"}"; }

TEST_P(SharedEvolvedAdapter, TakesTurnsAndLosesNothing) {
    const std::string adapterType = kAdapterType;
    switch (GetParam()) {
        case kt::SharedRow::TwoTickers: {
            const Stream s = stream();
            EXPECT_EQ(run("twoTickers", "(" + adapterType + adapterType + "[BLjava/lang/String;I)", kelvoran,
                          s.sender, s.instance, kt::str("Speed"), kCount),
                      std::vector<std::string>{});
            tick(kelvoran);
            kt::expectEachOnceInOrder(kt::drain(recorder), "reflectAttributeValues", kCount, valueOf);
            break;
        }
        case kt::SharedRow::TickWhileCycling: {
            jobject callbacks = kt::newObject("kelvoran/test/SharedAdapter$Announced");
            jobject cycled = connectedAdapter(callbacks);
            create(cycled);
            EXPECT_EQ(run("tickWhileCycling",
                          "(" + adapterType + "Ljava/lang/String;Lkelvoran/test/SharedAdapter$Announced;II)", cycled,
                          kt::str("Threads"), callbacks, static_cast<jint>(rti1516e::NO_ACTION), kCycles),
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
            kt::expectEachOnceInOrder(kt::drain(recorder), "reflectAttributeValues", kCount, valueOf);
            kt::expectEachOnceInOrder(kt::drain(s.senderRecorder), "receiveInteraction", kCount, valueOf);
            break;
        }
        case kt::SharedRow::CallbacksCycleTicking: {
            JNIEnv* env = kt::env();
            jclass cycling = env->FindClass("kelvoran/test/SharedAdapter$Cycling");
            ASSERT_NE(cycling, nullptr);
            jmethodID make = env->GetMethodID(cycling, "<init>", "(Ljava/lang/String;II)V");
            ASSERT_NE(make, nullptr);
            jobject callbacks =
                env->NewObject(cycling, make, kt::str("Threads"), static_cast<jint>(rti1516e::NO_ACTION), kCycles);
            jobject cycled = connectedAdapter(callbacks);
            kt::callVoid(callbacks, "cycle", ("(" + adapterType + ")V").c_str(), cycled);
            create(cycled);
            join(cycled, "cycling 0");
            kt::callVoid(cycled, "registerFederationSynchronizationPoint0", "(Ljava/lang/String;[[B[B)V",
                         kt::str("p0"), nullptr, kt::bytes({1}));
            EXPECT_NO_JAVA_EXCEPTION();
            EXPECT_EQ(run("tickWhileCallbacksCycle", "(" + adapterType + "Lkelvoran/test/SharedAdapter$Cycling;I)",
                          cycled, callbacks, kCycles),
                      std::vector<std::string>{});
            EXPECT_EQ(kt::drain(callbacks), kt::pointLines(kCycles));
            // The RTI refuses a resign from a callback; the turn let it be asked.
            EXPECT_EQ(env->CallIntMethod(callbacks, env->GetMethodID(cycling, "refused", "()I")), kCycles - 1);
            break;
        }
    }
    EXPECT_EQ(standin1516e::leftovers(), "");
}

INSTANTIATE_TEST_SUITE_P(Rows, SharedEvolvedAdapter, ::testing::ValuesIn(kt::kSharedRows),
                         [](const ::testing::TestParamInfo<kt::SharedRow>& row) { return kt::rowName(row.param); });

}  // namespace
