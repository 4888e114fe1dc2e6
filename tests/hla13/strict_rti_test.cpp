// The library against an RTI that refuses every call of its RTI ambassador
// from inside a federate-ambassador callback and hands over each name as a
// new text that the caller frees (the stand-in's way): federates made
// through the library's natives, callbacks queued in the stand-in for the
// library's own federate ambassador or made by another federate, delivered by
// the library's tick. Every test ends with the stand-in's count of live texts
// back where it started.
#include <cstdarg>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <RTI.hh>
#include <fedtime.hh>
#include <standin13/Control.h>

#include "fixture.h"
#include "received_sets.h"

namespace {

using Lines = std::vector<std::string>;
using namespace received;

// The stand-in's model: HLAobjectRoot.Car (class 2) with Name = 2, Speed = 3,
// Position = 4; HLAinteractionRoot.Message (class 2) with Text = 1, Sender = 2.
constexpr RTI::ObjectClassHandle kCar = 2;
constexpr RTI::AttributeHandle kName = 2;
constexpr RTI::AttributeHandle kSpeed = 3;
constexpr RTI::AttributeHandle kPosition = 4;
constexpr RTI::InteractionClassHandle kMessage = 2;
constexpr RTI::AttributeHandle kUndefined = 99;

// Counts of the long tests, smaller under the sanitizers.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kNestedRecords = 10000;
constexpr int kConcurrentUpdates = 2000;
#else
constexpr int kNestedRecords = 100000;
constexpr int kConcurrentUpdates = 20000;
#endif

const char kJoin[] = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/Object;)I";
const char kNamesAndValues[] = "(I[Ljava/lang/String;[[B[B[B)V";

jint callInt(jobject target, const char* method, const char* signature, ...) {
    JNIEnv* env = kt::env();
    jclass cls = env->GetObjectClass(target);
    jmethodID id = env->GetMethodID(cls, method, signature);
    env->DeleteLocalRef(cls);
    va_list args;
    va_start(args, signature);
    const jint result = env->CallIntMethodV(target, id, args);
    va_end(args);
    return result;
}

using Callback = std::function<void(RTI::FederateAmbassador&)>;

class StrictRti : public Hla13Test {
protected:
    void SetUp() override {
        Hla13Test::SetUp();
        standin13::reset();
        ASSERT_TRUE(standin13::textsCounted()) << "the test program does not link the stand-in's release hook";
        textsAtStart_ = standin13::liveTexts();
        callbacks = kt::newObject("kelvoran/test/hla13/ReentrantCallbacks");
        join(kelvoran, callbacks, "strict");
        if (HasFatalFailure()) return;
        number_ = standin13::ambassadorCount() - 1;
        instance = standin13::knownInstance(kCar, "Tank 1", number_);
        kt::takeVmOutput();
    }
    void TearDown() override {
        standin13::reset();
        EXPECT_EQ(standin13::liveTexts(), textsAtStart_) << "texts the RTI handed over were not freed";
        Hla13Test::TearDown();
    }

    // Connects `adapter` and joins it to the federation "Strict" (created by
    // the first join) with `target` as its callback object.
    static void join(jobject adapter, jobject target, const char* name) {
        kt::callVoid(adapter, "connect", "()V");
        ASSERT_FALSE(kt::takeException().has_value());
        kt::callVoid(adapter, "createFederationExecution", "(Ljava/lang/String;Ljava/lang/String;)V",
                     kt::str("Strict"), kt::str("strict.fed"));
        kt::takeException();  // FederationExecutionAlreadyExists for every join but the first
        callInt(adapter, "joinFederationExecution", kJoin, kt::str(name), kt::str("Strict"), target);
        ASSERT_FALSE(kt::takeException().has_value());
    }

    // A second adapter, joined as "peer" with `peerCallbacks`.
    static jobject joinPeer(jobject peerCallbacks) {
        jobject peer = newAdapter();
        kt::callVoid(peer, "initInstance", "()V");
        join(peer, peerCallbacks, "peer");
        return peer;
    }

    // `peer` publishes Car's Speed, which the library's federate subscribes
    // to, and registers the instance Herbie: its handle.
    jint peerRegistersHerbie(jobject peer) const {
        jobjectArray speed = kt::strings({"Speed"});
        kt::callVoid(peer, "publishObjectClass0", "(I[Ljava/lang/String;)V", static_cast<jint>(kCar), speed);
        kt::callVoid(kelvoran, "subscribeObjectClassAttributes0", "(I[Ljava/lang/String;Z)V",
                     static_cast<jint>(kCar), speed, JNI_FALSE);
        const jint herbie = callInt(peer, "registerObjectInstance", "(ILjava/lang/String;)I",
                                    static_cast<jint>(kCar), kt::str("Herbie"));
        EXPECT_NO_JAVA_EXCEPTION();
        return herbie;
    }

    // Queues a callback for the library's federate ambassador.
    void queue(Callback call) const { standin13::queueCallback(std::move(call), number_); }
    static void tick(jobject adapter) { kt::callVoid(adapter, "tick", "(DD)V", 0.0, 0.0); }
    void tick() const { tick(kelvoran); }
    void answer() const {
        kt::callVoid(callbacks, "answerThrough", "(Lkrelvo/orvane/impl/hlaNgCpp/Kelvoran;)V", kelvoran);
    }
    Lines javaLines() const { return kt::drain(callbacks); }
    // The library's RTI ambassador, for lookups the test itself makes.
    RTI::RTIambassador& ownRti() const { return standin13::rtiAmbassador(number_); }
    // Makes the callback object call `method` of the adapter from inside its callbacks.
    void callFromCallbacks(const char* method) const {
        kt::callVoid(callbacks, method, "(Lkrelvo/orvane/impl/hlaNgCpp/Kelvoran;)V", kelvoran);
    }
    // The callbacks that began while another one ran.
    jint overlaps() const { return callInt(callbacks, "overlaps", "()I"); }

    jobject callbacks = nullptr;
    RTI::ObjectHandle instance = 0;

private:
    long textsAtStart_ = 0;
    int number_ = -1;
};

const RTIfedTime kTime(2.5);
const RTI::EventRetractionHandle kRetraction{3, 4};

// Every callback that carries names reaches Java with them, mixed with
// others, in the order the RTI made them; the lookups are made once the RTI's
// tick has returned, so the strict RTI answers them and no line is written.
TEST_F(StrictRti, NamedCallbacksReachJavaInTheRtisOrder) {
    const RTI::ObjectHandle o = instance;
    const std::vector<std::pair<Callback, std::string>> cases = {
        {[](RTI::FederateAmbassador& a) { a.federationSaved(); }, "federationSaved()"},
        {[o](RTI::FederateAmbassador& a) {
             a.reflectAttributeValues(o, *attributeValues({{kSpeed, "fast"}, {kName, "x"}}), "tg");
         },
         "reflectAttributeValues(" + std::to_string(o) + ", {\"Speed\",\"Name\"}, {\"fast\",\"x\"}, [74 67], 1, 2, null)"},
        {[](RTI::FederateAmbassador& a) { a.timeAdvanceGrant(kTime); }, ""},
        {[](RTI::FederateAmbassador& a) {
             a.receiveInteraction(kMessage, *parameterValues({{2, "me"}, {1, "hi"}}), kTime, "t", kRetraction);
         },
         "receiveInteraction(2, {\"Sender\",\"Text\"}, {\"me\",\"hi\"}, [74], 1, 2, null)"},
        {[o](RTI::FederateAmbassador& a) { a.provideAttributeValueUpdate(o, *attributes({kPosition, kSpeed})); },
         "provideAttributeValueUpdate(" + std::to_string(o) + ", {\"Position\",\"Speed\"})"},
        {[](RTI::FederateAmbassador& a) { a.synchronizationPointRegistrationSucceeded("L"); },
         "synchronizationPointRegistrationSucceeded(\"L\")"},
        {[o](RTI::FederateAmbassador& a) { a.requestAttributeOwnershipRelease(o, *attributes({kSpeed}), "r"); },
         "requestAttributeOwnershipRelease(" + std::to_string(o) + ", {\"Speed\"}, [72])"},
        {[o](RTI::FederateAmbassador& a) { a.attributeOwnershipAcquisitionNotification(o, *attributes({kName})); },
         "attributeOwnershipAcquisitionNotification(" + std::to_string(o) + ", {\"Name\"}, null)"},
        {[o](RTI::FederateAmbassador& a) {
             a.requestAttributeOwnershipAssumption(o, *attributes({kPosition}), "s");
         },
         "requestAttributeOwnershipAssumption(" + std::to_string(o) + ", {\"Position\"}, [73])"},
        {[o](RTI::FederateAmbassador& a) { a.attributeOwnershipUnavailable(o, *attributes({kSpeed, kName})); },
         "attributeOwnershipUnavailable(" + std::to_string(o) + ", {\"Speed\",\"Name\"})"},
        {[o](RTI::FederateAmbassador& a) { a.informAttributeOwnership(o, kSpeed, 7); },
         "informAttributeOwnership(" + std::to_string(o) + ", \"Speed\", false, 7)"},
        {[o](RTI::FederateAmbassador& a) { a.attributeIsNotOwned(o, kName); },
         "informAttributeOwnership(" + std::to_string(o) + ", \"Name\", false, -1)"},
        {[o](RTI::FederateAmbassador& a) { a.attributeOwnedByRTI(o, kPosition); },
         "informAttributeOwnership(" + std::to_string(o) + ", \"Position\", true, -1)"},
        {[o](RTI::FederateAmbassador& a) { a.removeObjectInstance(o, "bye"); },
         "removeObjectInstance(" + std::to_string(o) + ", [62 79 65], null)"},
    };
    Lines expected;
    for (const auto& c : cases) {
        queue(c.first);
        if (!c.second.empty()) expected.push_back(c.second);
    }
    CerrCapture cerr;
    tick();
    EXPECT_NO_JAVA_EXCEPTION();
    EXPECT_EQ(cerr.take(), "");
    EXPECT_EQ(javaLines(), expected);
}

// Java's callbacks answer with service calls, which the strict RTI accepts
// outside its tick: an update from provideAttributeValueUpdate, a release
// from requestAttributeOwnershipRelease that another federate then acquires.
TEST_F(StrictRti, JavaCallbacksAnswerWithServiceCalls) {
    jobject peerCallbacks = kt::newObject("kelvoran/test/hla13/RecordingCallbacks");
    const jobject peer = joinPeer(peerCallbacks);
    if (HasFatalFailure()) return;
    jobjectArray speed = kt::strings({"Speed"});
    for (jobject adapter : {kelvoran, peer}) {
        kt::callVoid(adapter, "publishObjectClass0", "(I[Ljava/lang/String;)V", static_cast<jint>(kCar), speed);
        EXPECT_NO_JAVA_EXCEPTION();
    }
    kt::callVoid(peer, "subscribeObjectClassAttributes0", "(I[Ljava/lang/String;Z)V", static_cast<jint>(kCar), speed,
                 JNI_FALSE);
    const jint herbie = callInt(kelvoran, "registerObjectInstance", "(ILjava/lang/String;)I",
                                static_cast<jint>(kCar), kt::str("Herbie"));
    EXPECT_NO_JAVA_EXCEPTION();
    tick(peer);
    EXPECT_EQ(kt::drain(peerCallbacks).back(), "discoverObjectInstance(" + std::to_string(herbie) + ", 2, \"Herbie\")");
    answer();

    queue([herbie](RTI::FederateAmbassador& a) {
        a.provideAttributeValueUpdate(static_cast<RTI::ObjectHandle>(herbie), *attributes({kSpeed}));
    });
    tick();
    EXPECT_NO_JAVA_EXCEPTION();
    EXPECT_EQ(javaLines(), (Lines{"provideAttributeValueUpdate(" + std::to_string(herbie) + ", {\"Speed\"})",
                                  "updated()"}));
    ASSERT_EQ(standin13::calls("updateAttributeValues").size(), 1u);
    EXPECT_EQ(standin13::calls("updateAttributeValues").front().args[1], "{3=00}");
    tick(peer);
    EXPECT_EQ(kt::drain(peerCallbacks),
              Lines{"reflectAttributeValues(" + std::to_string(herbie) + ", {\"Speed\"}, {\"\\u0000\"}, [01], 1, 1, null)"});

    kt::callVoid(peer, "attributeOwnershipAcquisition0", "(I[Ljava/lang/String;[B)V", herbie, speed,
                 kt::bytes({0x61}));
    EXPECT_NO_JAVA_EXCEPTION();
    tick();
    EXPECT_NO_JAVA_EXCEPTION();
    EXPECT_EQ(javaLines(), (Lines{"requestAttributeOwnershipRelease(" + std::to_string(herbie) + ", {\"Speed\"}, [61])",
                                  "released({\"Speed\"})"}));
    tick(peer);
    EXPECT_EQ(kt::drain(peerCallbacks),
              Lines{"attributeOwnershipAcquisitionNotification(" + std::to_string(herbie) + ", {\"Speed\"}, null)"});
}

// Another federate's registration, update and deletion, delivered by one
// tick: the reflection still reaches Java with its names, though the RTI has
// forgotten the instance by the time the names are looked up (the class its
// discovery named serves).
TEST_F(StrictRti, AReflectionBeforeItsInstancesRemovalKeepsItsNames) {
    jobject peerCallbacks = kt::newObject("kelvoran/test/hla13/RecordingCallbacks");
    const jobject peer = joinPeer(peerCallbacks);
    if (HasFatalFailure()) return;
    jobjectArray speed = kt::strings({"Speed"});
    const jint herbie = peerRegistersHerbie(peer);
    kt::callVoid(peer, "updateAttributeValues0", "(I[Ljava/lang/String;[[B[B[B)V", herbie, speed,
                 kt::byteArrays({{0x58}}), kt::bytes({0x61}), nullptr);
    kt::callVoid(peer, "deleteObjectInstance", "(I[B[B)V", herbie, kt::bytes({0x62}), nullptr);
    EXPECT_NO_JAVA_EXCEPTION();
    kt::takeVmOutput();
    tick();
    EXPECT_NO_JAVA_EXCEPTION();
    const std::string h = std::to_string(herbie);
    EXPECT_EQ(javaLines(), (Lines{"discoverObjectInstance(" + h + ", 2, \"Herbie\")",
                                  "reflectAttributeValues(" + h + ", {\"Speed\"}, {\"X\"}, [61], 1, 1, null)",
                                  "removeObjectInstance(" + h + ", [62], null)"}));
    EXPECT_EQ(kt::takeVmOutput(), "");
}

// A Java callback that ticks again: the nested tick ticks the RTI and
// delivers the rest of the outer tick's records, in the RTI's order, before
// it returns into the callback.
TEST_F(StrictRti, ANestedTickKeepsTheOrder) {
    answer();
    const RTI::ObjectHandle o = instance;
    queue([](RTI::FederateAmbassador& a) { a.federationSaved(); });
    queue([o](RTI::FederateAmbassador& a) { a.reflectAttributeValues(o, *attributeValues({{kSpeed, "1"}}), "t"); });
    queue([](RTI::FederateAmbassador& a) { a.federationRestored(); });
    tick();
    EXPECT_NO_JAVA_EXCEPTION();
    EXPECT_EQ(javaLines(), (Lines{"federationSaved()",
                                  "reflectAttributeValues(" + std::to_string(o) + ", {\"Speed\"}, {\"1\"}, [74], 1, 2, null)",
                                  "federationRestored()", "ticked()"}));
    EXPECT_EQ(standin13::calls("tick").size(), 2u);
}

// A Java callback that throws stops neither the callbacks recorded after it
// nor their lookups; the newest Java exception reaches tick's caller.
TEST_F(StrictRti, AThrowingCallbackDoesNotStopTheLaterOnes) {
    kt::callVoid(callbacks, "throwFrom", "(Ljava/lang/String;Ljava/lang/String;)V", kt::str("reflectAttributeValues"),
                 kt::str("reflect failed"));
    const RTI::ObjectHandle o = instance;
    queue([o](RTI::FederateAmbassador& a) { a.reflectAttributeValues(o, *attributeValues({{kSpeed, "1"}}), "t"); });
    queue([](RTI::FederateAmbassador& a) { a.receiveInteraction(kMessage, *parameterValues({{1, "t"}}), "t"); });
    queue([o](RTI::FederateAmbassador& a) { a.attributeIsNotOwned(o, kSpeed); });
    tick();
    EXPECT_JAVA_EXCEPTION("java.lang.IllegalStateException", "reflect failed");
    EXPECT_EQ(javaLines(),
              (Lines{"reflectAttributeValues(" + std::to_string(o) + ", {\"Speed\"}, {\"1\"}, [74], 1, 2, null)",
                     "receiveInteraction(2, {\"Text\"}, {\"t\"}, [74], 1, 2, null)",
                     "informAttributeOwnership(" + std::to_string(o) + ", \"Speed\", false, -1)"}));
}

// When the RTI's tick throws after it made some callbacks, those still reach
// Java, and then the RTI's exception, the newest, reaches tick's caller.
TEST_F(StrictRti, CallbacksBeforeTheRtisExceptionAreDelivered) {
    kt::callVoid(callbacks, "throwFrom", "(Ljava/lang/String;Ljava/lang/String;)V", kt::str("federationSaved"),
                 kt::str("older"));
    queue([](RTI::FederateAmbassador& a) { a.federationSaved(); });
    queue([](RTI::FederateAmbassador& a) { a.federationRestored(); });
    queue([](RTI::FederateAmbassador&) { throw RTI::RTIinternalError("the RTI lost its connection"); });
    queue([](RTI::FederateAmbassador& a) { a.federationNotRestored(); });
    tick();
    EXPECT_JAVA_EXCEPTION("RTIinternalError", "the RTI lost its connection");
    EXPECT_EQ(javaLines(), (Lines{"federationSaved()", "federationRestored()"}));
    // The callback after the failure is the RTI's still: the next tick delivers it.
    tick();
    EXPECT_NO_JAVA_EXCEPTION();
    EXPECT_EQ(javaLines(), (Lines{"federationNotRestored()"}));
}

// Lookups that fail part-way through a callback: the diagnostic line with the
// lookup's number, no Java call, and the names looked up before it freed
// (TearDown counts the texts).
TEST_F(StrictRti, FailuresPartWayFreeTheNamesLookedUpBefore) {
    const RTI::ObjectHandle o = instance;
    struct PartWay {
        Callback call;
        int line;
    };
    const std::vector<PartWay> cases = {
        {[o](RTI::FederateAmbassador& a) {
             a.reflectAttributeValues(o, *attributeValues({{kSpeed, "1"}, {kName, "2"}, {kUndefined, "3"}}), "t");
         },
         385},
        {[](RTI::FederateAmbassador& a) {
             a.receiveInteraction(kMessage, *parameterValues({{1, "a"}, {2, "b"}, {7, "c"}}), "t");
         },
         483},
        {[o](RTI::FederateAmbassador& a) { a.provideAttributeValueUpdate(o, *attributes({kSpeed, kUndefined})); }, 447},
        {[o](RTI::FederateAmbassador& a) {
             a.requestAttributeOwnershipRelease(o, *attributes({kName, kSpeed, kUndefined}), "t");
         },
         538},
        {[o](RTI::FederateAmbassador& a) {
             a.attributeOwnershipAcquisitionNotification(o, *attributes({kName, kUndefined}));
         },
         574},
        {[o](RTI::FederateAmbassador& a) {
             a.requestAttributeOwnershipAssumption(o, *attributes({kName, kUndefined}), "t");
         },
         608},
        {[o](RTI::FederateAmbassador& a) { a.attributeOwnershipUnavailable(o, *attributes({kName, kUndefined})); },
         644},
    };
    for (const PartWay& c : cases) {
        SCOPED_TRACE(c.line);
        const long before = standin13::liveTexts();
        CerrCapture cerr;
        queue(c.call);
        tick();
        const std::string line = cerr.take();
        EXPECT_EQ(line.rfind("Internal Exception in FederateAmbassador callback (" + std::to_string(c.line) + ") : ", 0),
                  0u)
            << line;
        EXPECT_EQ(javaLines(), Lines{});
        EXPECT_EQ(standin13::liveTexts(), before);
    }
}

// Ten thousand reflections and ten thousand interactions of one RTI tick: all
// reach Java with their names, however often the names are looked up, and
// every text is freed.
TEST_F(StrictRti, ManyReflectionsAndInteractionsLeaveNoText) {
    const RTI::ObjectHandle o = instance;
    auto reflected = attributeValues({{kSpeed, "1"}, {kPosition, "2"}});
    auto received = parameterValues({{1, "a"}, {2, "b"}});
    constexpr int kCount = 10000;
    for (int i = 0; i < kCount; ++i) {
        queue([o, reflected](RTI::FederateAmbassador& a) { a.reflectAttributeValues(o, *reflected, "t"); });
        queue([received](RTI::FederateAmbassador& a) { a.receiveInteraction(kMessage, *received, "t"); });
    }
    const long before = standin13::liveTexts();
    tick();
    EXPECT_NO_JAVA_EXCEPTION();
    const Lines lines = javaLines();
    ASSERT_EQ(lines.size(), 2u * kCount);
    EXPECT_NE(lines[0].find("{\"Speed\",\"Position\"}, {\"1\",\"2\"}"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("{\"Text\",\"Sender\"}, {\"a\",\"b\"}"), std::string::npos) << lines[1];
    for (std::size_t i = 2; i < lines.size(); ++i) {
        if (lines[i] != lines[i % 2]) {
            ADD_FAILURE() << "callback " << i << ": " << lines[i];
            break;
        }
    }
    EXPECT_EQ(standin13::liveTexts(), before);
}

// The natives that hand Java a name the RTI looked up free its text, also
// when the Java side's use of it fails and when the RTI refuses.
TEST_F(StrictRti, NameNativesFreeTheRtisTexts) {
    const long before = standin13::liveTexts();
    jobject name = kt::callObject(kelvoran, "getObjectClassName", "(I)Ljava/lang/String;", static_cast<jint>(kCar));
    EXPECT_EQ(kt::render(static_cast<jstring>(name)), "ObjectRoot.Car");
    name = kt::callObject(kelvoran, "getInteractionClassName", "(I)Ljava/lang/String;", static_cast<jint>(kMessage));
    EXPECT_EQ(kt::render(static_cast<jstring>(name)), "InteractionRoot.Message");
    name = kt::callObject(kelvoran, "getObjectInstanceName", "(I)Ljava/lang/String;", static_cast<jint>(instance));
    EXPECT_EQ(kt::render(static_cast<jstring>(name)), "Tank 1");
    EXPECT_NO_JAVA_EXCEPTION();
    EXPECT_EQ(standin13::calls("getObjectInstanceName").size(), 1u);
    EXPECT_EQ(standin13::liveTexts(), before);
    kt::callObject(kelvoran, "getObjectClassName", "(I)Ljava/lang/String;", static_cast<jint>(77));
    EXPECT_JAVA_EXCEPTION("ObjectClassNotDefined", nullptr);
    EXPECT_EQ(standin13::liveTexts(), before);
}

// Every delivery of one RTI tick's many records ticks again: each nested
// tick ticks the RTI and delivers the next record, down to the deepest
// level that delivers; deeper ticks only tick the RTI, so the stack does not
// grow with the records and each reaches Java once, in the RTI's order, one
// at a time.
TEST_F(StrictRti, ATickFromEveryDeliveryDropsNothing) {
    callFromCallbacks("tickFrom");
    for (int i = 0; i < kNestedRecords; ++i) {
        queue([i](RTI::FederateAmbassador& a) {
            a.synchronizationPointRegistrationSucceeded(std::to_string(i).c_str());
        });
    }
    tick();
    EXPECT_NO_JAVA_EXCEPTION();
    const Lines lines = javaLines();
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(kNestedRecords));
    for (int i = 0; i < kNestedRecords; ++i) {
        const std::string expected = "synchronizationPointRegistrationSucceeded(\"" + std::to_string(i) + "\")";
        if (lines[static_cast<std::size_t>(i)] != expected) {
            ADD_FAILURE() << "record " << i << " reached Java as " << lines[static_cast<std::size_t>(i)];
            break;
        }
    }
    EXPECT_EQ(overlaps(), 0);
    EXPECT_EQ(standin13::calls("tick").size(), static_cast<std::size_t>(kNestedRecords) + 1);
}

// Two Java threads tick the adapter while a third sends through another
// one, as Java programs commonly do: every reflection reaches Java once, in
// the order sent, with its names (the strict RTI refuses a lookup made while
// another thread is inside its tick), and never two callbacks at once.
TEST_F(StrictRti, TwoTickingThreadsAndASenderLoseNothing) {
    jobject peerCallbacks = kt::newObject("kelvoran/test/hla13/RecordingCallbacks");
    const jobject peer = joinPeer(peerCallbacks);
    if (HasFatalFailure()) return;
    const jint herbie = peerRegistersHerbie(peer);
    tick();
    javaLines();

    CerrCapture cerr;
    JNIEnv* env = kt::env();
    jclass use = env->FindClass("kelvoran/test/hla13/ConcurrentUse");
    ASSERT_NE(use, nullptr);
    jmethodID run = env->GetStaticMethodID(
        use, "run",
        "(Lkrelvo/orvane/impl/hlaNgCpp/Kelvoran;Lkrelvo/orvane/impl/hlaNgCpp/Kelvoran;ILjava/lang/String;I)"
        "[Ljava/lang/String;");
    auto thrown = static_cast<jobjectArray>(
        env->CallStaticObjectMethod(use, run, kelvoran, peer, herbie, kt::str("Speed"), kConcurrentUpdates));
    EXPECT_NO_JAVA_EXCEPTION();
    EXPECT_EQ(kt::renderAll(thrown), Lines{});
    tick();  // what the RTI queued after the tickers stopped
    EXPECT_NO_JAVA_EXCEPTION();
    EXPECT_EQ(cerr.take(), "");
    const Lines lines = javaLines();
    EXPECT_EQ(lines.size(), static_cast<std::size_t>(kConcurrentUpdates));
    const std::string h = std::to_string(herbie);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string expected =
            "reflectAttributeValues(" + h + ", {\"Speed\"}, {\"" + std::to_string(i) + "\"}, [01], 1, 1, null)";
        if (lines[i] != expected) {
            ADD_FAILURE() << "reflection " << i << " reached Java as " << lines[i];
            break;
        }
    }
    EXPECT_EQ(overlaps(), 0);
}

// The names of a callback on an instance are those of the class the RTI
// gives the instance now, whatever class a discovery named. The RTI reuses the handle of an instance the
// federate discovered (it sent no removal) for the federate's own instance
// of another class: its names come from that class. A handle that the
// federate registers anew, or one discovered before a resign, no longer
// keeps the class of that discovery: once the RTI forgets the instance, a
// callback on it fails its class lookup instead of reaching Java with the
// old class's names.
TEST_F(StrictRti, NamesBelongToTheInstancesCurrentClass) {
    const RTI::ObjectClassHandle ship = standin13::defineObjectClass("HLAobjectRoot.Ship", {"Hull", "Mast"});
    const RTI::AttributeHandle hull = ownRti().getAttributeHandle("Hull", ship);
    const RTI::AttributeHandle mast = ownRti().getAttributeHandle("Mast", ship);
    constexpr RTI::ObjectHandle kReused = 60;
    constexpr RTI::ObjectHandle kBeforeResign = 61;
    queue([](RTI::FederateAmbassador& a) { a.discoverObjectInstance(kReused, kCar, "Elsewhere"); });
    queue([](RTI::FederateAmbassador& a) { a.discoverObjectInstance(kBeforeResign, kCar, "Gone"); });
    // A discovery that named another class than the RTI gives now.
    const RTI::ObjectHandle o = instance;
    queue([o, ship](RTI::FederateAmbassador& a) { a.discoverObjectInstance(o, ship, "Tank 1"); });
    queue([o](RTI::FederateAmbassador& a) { a.provideAttributeValueUpdate(o, *attributes({kSpeed})); });
    tick();
    const Lines discovered = javaLines();
    ASSERT_EQ(discovered.size(), 4u);
    EXPECT_EQ(discovered.back(), "provideAttributeValueUpdate(" + std::to_string(o) + ", {\"Speed\"})");

    kt::callVoid(kelvoran, "publishObjectClass0", "(I[Ljava/lang/String;)V", static_cast<jint>(ship),
                 kt::strings({"Hull", "Mast"}));
    standin13::nextInstanceHandle(kReused);
    const jint own = callInt(kelvoran, "registerObjectInstance", "(ILjava/lang/String;)I", static_cast<jint>(ship),
                             kt::str("Own"));
    EXPECT_NO_JAVA_EXCEPTION();
    ASSERT_EQ(own, static_cast<jint>(kReused));
    queue([=](RTI::FederateAmbassador& a) { a.provideAttributeValueUpdate(kReused, *attributes({hull, mast})); });
    tick();
    EXPECT_EQ(javaLines(), Lines{"provideAttributeValueUpdate(60, {\"Hull\",\"Mast\"})"});

    kt::callVoid(kelvoran, "deleteObjectInstance", "(I[B[B)V", own, kt::bytes({0x64}), nullptr);
    EXPECT_NO_JAVA_EXCEPTION();
    const auto unknownToTheRti = [&](RTI::ObjectHandle unknown) {
        SCOPED_TRACE(unknown);
        CerrCapture cerr;
        queue([unknown](RTI::FederateAmbassador& a) { a.provideAttributeValueUpdate(unknown, *attributes({kSpeed})); });
        tick();
        const std::string line = cerr.take();
        EXPECT_EQ(line.rfind("Internal Exception in FederateAmbassador callback (442) : ObjectNotKnown \"", 0), 0u)
            << line;
        EXPECT_EQ(javaLines(), Lines{});
    };
    unknownToTheRti(kReused);
    kt::callVoid(kelvoran, "resignFederationExecution", "(I)V", jint{RTI::NO_ACTION});
    callInt(kelvoran, "joinFederationExecution", kJoin, kt::str("strict"), kt::str("Strict"), callbacks);
    EXPECT_NO_JAVA_EXCEPTION();
    unknownToTheRti(kBeforeResign);
}

// A Java callback that resigns: the records the RTI made before the resign,
// in the same tick, still reach Java, every kind alike, with their names,
// since they were settled when that tick returned.
TEST_F(StrictRti, RecordsAfterAResignInsideADeliveryReachJava) {
    callFromCallbacks("resignFrom");
    const RTI::ObjectHandle o = instance;
    queue([o](RTI::FederateAmbassador& a) { a.reflectAttributeValues(o, *attributeValues({{kSpeed, "1"}}), "t"); });
    queue([](RTI::FederateAmbassador& a) { a.federationSaved(); });
    queue([o](RTI::FederateAmbassador& a) { a.reflectAttributeValues(o, *attributeValues({{kName, "2"}}), "t"); });
    queue([o](RTI::FederateAmbassador& a) { a.provideAttributeValueUpdate(o, *attributes({kPosition})); });
    queue([](RTI::FederateAmbassador& a) { a.receiveInteraction(kMessage, *parameterValues({{1, "hi"}}), "t"); });
    queue([o](RTI::FederateAmbassador& a) { a.informAttributeOwnership(o, kSpeed, 7); });
    queue([](RTI::FederateAmbassador& a) { a.federationRestored(); });
    CerrCapture cerr;
    tick();
    EXPECT_NO_JAVA_EXCEPTION();
    EXPECT_EQ(cerr.take(), "");
    const std::string h = std::to_string(o);
    EXPECT_EQ(javaLines(), (Lines{"reflectAttributeValues(" + h + ", {\"Speed\"}, {\"1\"}, [74], 1, 2, null)",
                                  "federationSaved()", "resigned()",
                                  "reflectAttributeValues(" + h + ", {\"Name\"}, {\"2\"}, [74], 1, 2, null)",
                                  "provideAttributeValueUpdate(" + h + ", {\"Position\"})",
                                  "receiveInteraction(2, {\"Text\"}, {\"hi\"}, [74], 1, 2, null)",
                                  "informAttributeOwnership(" + h + ", \"Speed\", false, 7)", "federationRestored()"}));
}

}  // namespace

namespace {

// An attribute set that the RTI hands over and that cannot be read: its size
// says two, and reading a handle throws.
class UnreadableSet : public RTI::AttributeHandleSet {
public:
    RTI::ULong size() const override { return 2; }
    RTI::AttributeHandle getHandle(RTI::ULong) const override {
        throw RTI::ArrayIndexOutOfBounds("unreadable");
    }
    void add(RTI::AttributeHandle) override {}
    void remove(RTI::AttributeHandle) override {}
    void empty() override {}
    RTI::Boolean isEmpty() const override { return RTI::RTI_FALSE; }
    RTI::Boolean isMember(RTI::AttributeHandle) const override { return RTI::RTI_FALSE; }
};

}  // namespace

// Each callback that hands Java an attribute set writes the callback
// diagnostic line with a number of its own when its set cannot be read, and
// calls no Java: five callbacks, five numbers.
TEST_F(StrictRti, EachAttributeSetCallbackWritesItsOwnLineForAnUnreadableSet) {
    const RTI::ObjectHandle o = instance;
    const std::vector<std::pair<const char*, Callback>> cases = {
        {"provideAttributeValueUpdate",
         [o](RTI::FederateAmbassador& a) { a.provideAttributeValueUpdate(o, UnreadableSet()); }},
        {"requestAttributeOwnershipRelease",
         [o](RTI::FederateAmbassador& a) { a.requestAttributeOwnershipRelease(o, UnreadableSet(), "t"); }},
        {"attributeOwnershipAcquisitionNotification",
         [o](RTI::FederateAmbassador& a) { a.attributeOwnershipAcquisitionNotification(o, UnreadableSet()); }},
        {"requestAttributeOwnershipAssumption",
         [o](RTI::FederateAmbassador& a) { a.requestAttributeOwnershipAssumption(o, UnreadableSet(), "t"); }},
        {"attributeOwnershipUnavailable",
         [o](RTI::FederateAmbassador& a) { a.attributeOwnershipUnavailable(o, UnreadableSet()); }},
    };
    const std::string head = "Internal Exception in FederateAmbassador callback (";
    std::map<std::string, std::string> callbackOfNumber;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        CerrCapture cerr;
        queue(c.second);
        tick();
        const std::string line = cerr.take();
        EXPECT_EQ(line.rfind(head, 0), 0u) << line;
        const std::size_t close = line.find(") : ArrayIndexOutOfBounds \"unreadable\"\n");
        ASSERT_NE(close, std::string::npos) << line;
        const std::string number = line.substr(head.size(), close - head.size());
        EXPECT_EQ(number.find_first_not_of("0123456789"), std::string::npos) << line;
        const auto earlier = callbackOfNumber.emplace(number, c.first);
        EXPECT_TRUE(earlier.second) << c.first << " writes the number of " << earlier.first->second << ": " << line;
        EXPECT_EQ(javaLines(), Lines{});
    }
}
