// The federate ambassador as the RTI drives it: each test queues RTI
// callbacks in the stand-in and lets the library's tick native deliver them
// to a federate ambassador joined on the adapter's own RTI ambassador. The
// Java callback object is watched through what it recorded, ni through a
// derived ambassador, the name lookups through the stand-in's call log and
// the diagnostic lines through the standard error stream.
#include <gtest/gtest.h>
#include <standin13/Control.h>

#include <RTI.hh>
#include <algorithm>
#include <cstdint>
#include <fedtime.hh>
#include <functional>
#include <iostream>
#include <memory>
#include <mutex>
#include <set>
#include <sstream>
#include <thread>
#include <string>
#include <utility>
#include <vector>

#include "FederateAmbassador.h"
#include "fixture.h"
#include "kelvoran/jni_env.h"
#include "object_state.h"
#include "received_sets.h"

namespace {

using Lines = std::vector<std::string>;
using namespace received;

// The stand-in's model: HLAobjectRoot.Car (class 2) with
// HLAprivilegeToDeleteObject = 1, Name = 2, Speed = 3, Position = 4; the
// interaction HLAinteractionRoot.Message (class 2) with Text = 1, Sender = 2.
constexpr RTI::ObjectClassHandle kClass = 2;
// Attribute handles in class 2, which the model resolves to the names "Position" and "Speed" in
// the expected Java lines.
constexpr RTI::AttributeHandle kPosition = 4;
constexpr RTI::AttributeHandle kSpeed = 3;
constexpr RTI::InteractionClassHandle kInteraction = 2;
// The first instance the federate knows after a reset.
constexpr RTI::ObjectHandle kObject = 1;
// An instance handle used where the lookup of the instance's class is meant to fail.
constexpr RTI::ObjectHandle kUnknownObject = 8;
// No attribute with this handle is defined in class 2, so its name lookup throws
// AttributeNotDefined.
constexpr RTI::AttributeHandle kUndefinedAttribute = 99;
// Handles whose 32 bits reach Java as a negative int.
constexpr RTI::ULong kLargeHandle = 4000000000u;  // -294967296
constexpr RTI::ULong kAllOnes = 0xffffffffu;      // -1

// The time and the retraction given to every timed callback; no expected Java line contains 1.5,
// 11 or 12.
const RTIfedTime kTime(1.5);
const RTI::EventRetractionHandle kRetraction{11, 12};

// The federate ambassador with ni watched: the texts it received, in order.
class WatchedAmbassador : public MyFederateAmbassador {
public:
    // Takes the same JNI environment, Java target, RTI ambassador and record of callbacks as the
    // base class.
    WatchedAmbassador(JNIEnv* env, jobject target, RTI::RTIambassador* rti, RecordedCallbacks& recorded)
        : MyFederateAmbassador(env, target, rti, recorded) {}
    // Overrides ni without calling the base version, so a test can compare these texts with a
    // case's ignored list.
    void ni(const char* name) noexcept override { ignored.push_back(name); }
    std::vector<std::string> ignored;
};

// Makes the recording object's method throw IllegalStateException(message).
void throwFrom(jobject recorder, const char* method, const char* message) {
    // The recording object throws only after it has recorded the call, so the expected lines still
    // include the throwing call.
    kt::callVoid(recorder, "throwFrom", "(Ljava/lang/String;Ljava/lang/String;)V", kt::str(method), kt::str(message));
    // Inside this void helper, ASSERT_FALSE returns only from the helper and not from the calling
    // test.
    ASSERT_FALSE(kt::env()->ExceptionCheck()) << "throwFrom failed";
}

using Callback = std::function<void(MyFederateAmbassador&)>;

class Ambassador : public Hla13Test {
protected:
    void SetUp() override {
        Hla13Test::SetUp();
        // The ambassador's sources are compiled into this executable: they
        // reach the VM through this copy of the shared layer.
        kt::env()->GetJavaVM(&jvm);
        standin13::reset();
        kt::callVoid(kelvoran, "connect", "()V");
        ASSERT_FALSE(kt::env()->ExceptionCheck());
        // The record sits behind the adapter's long field. It has a current connection only after
        // connect.
        ObjectState& state = recordOf(kelvoran);
        ASSERT_TRUE(state.current());
        // Borrowed from the record's current connection. It stays valid until TearDown clears that
        // connection.
        rti = &state.current()->rti();
        // This replaces the base fixture's recorder with the one whose methods have this library's
        // signatures.
        recorder = kt::newObject("kelvoran/test/hla13/RecordingCallbacks");
        rti->createFederationExecution("Ambassador", "ambassador.fed");
        // The record owns the watched ambassador, as it owns the join native's.
        joinWith(
            state,
            [&](RTI::RTIambassador& joining) {
                // Kept as a raw pointer for the tests to inspect. The record deletes it, and
                // TearDown or the last test sets it to null.
                return ambassador = new WatchedAmbassador(kt::env(), recorder, &joining, state.recorded);
            },
            [](RTI::RTIambassador& joining, MyFederateAmbassador& federate) {
                // The federate name "watched" and the federation made just above.
                return joining.joinFederationExecution("watched", "Ambassador", &federate);
            });
        ASSERT_EQ(standin13::knownInstance(kClass, "Tank 1"), kObject);
        // The number of getObjectClass calls made during setup.
        classes_ = standin13::calls("getObjectClass").size();
        // Discards the VM output from setup, so only the test's own output is checked in TearDown.
        kt::takeVmOutput();
    }
    void TearDown() override {
        // Every callback a test queued must have been delivered by a tick.
        EXPECT_EQ(standin13::pendingCallbacks(), 0);
        standin13::reset();  // the RTI forgets the ambassador before it goes
        ObjectState& state = recordOf(kelvoran);
        // The record's connection mutex is held while its current connection is cleared. This
        // drops the RTI ambassador and the federate ambassadors the record owns, before the base
        // TearDown pops the frame.
        std::unique_lock<std::mutex> lock(state.connection);
        state.store(lock, nullptr, false);
        Hla13Test::TearDown();
    }

    // The long field holds an ObjectState address. It is cast back without any check, so the
    // adapter must already have created its record.
    static ObjectState& recordOf(jobject adapter) {
        const jlong address = kt::env()->GetLongField(adapter, statePtrField());
        return *reinterpret_cast<ObjectState*>(static_cast<std::intptr_t>(address));
    }

    // Queues the callback in the stand-in; the next tick delivers it.
    static void queue(Callback call) {
        standin13::queueCallback(
            [call](RTI::FederateAmbassador& federate) { call(static_cast<MyFederateAmbassador&>(federate)); });
    }
    // The library's tick native, as Java calls it.
    void tick() { kt::callVoid(kelvoran, "tick", "(DD)V", 0.0, 0.0); }
    // Nothing reaches Java until tick runs, which calls the library's tick native with 0.0 and
    // 0.0.
    void deliver(Callback call) {
        queue(std::move(call));
        tick();
    }

    // Returns the lines the recorder has gathered and empties it, so each check sees only the
    // calls since the previous drain.
    Lines javaLines() { return kt::drain(recorder); }

    // The arguments of the RTI's lookups of one service since the last call.
    Lines lookups(const std::string& service) {
        // Each call becomes "service(arg,arg)". For example, args "4" and "2" give
        // "getAttributeName(4,2)".
        Lines seen;
        for (const standin13::Call& call : standin13::calls(service)) {
            std::string text;
            // A comma goes before each argument but the first.
            for (const std::string& arg : call.args) text += (text.empty() ? "" : ",") + arg;
            seen.push_back(call.service + "(" + text + ")");
        }
        return seen;
    }

    // Points into the record's connection; it stays valid for as long as that connection does.
    RTI::RTIambassador* rti = nullptr;
    jobject recorder = nullptr;
    WatchedAmbassador* ambassador = nullptr;  // owned by the adapter's record
    // Set once in SetUp.
    std::size_t classes_ = 0;
};

// Every callback of the interface: the Java call it makes, with its exact
// arguments, or the text it hands ni.
struct CallbackCase {
    // The label shown by SCOPED_TRACE when a case fails.
    const char* name;
    std::function<void(MyFederateAmbassador&)> call;
    // The exact lines Java must record, in order; empty when the callback goes to ni.
    Lines java;
    // The texts ni must receive; empty when the callback reaches Java.
    Lines ignored;
};

// Built once on first use. Tags appear in Java as hex bytes, so "tg" is [74 67].
// attributeIsNotOwned and attributeOwnedByRTI reach Java as informAttributeOwnership, with owner
// -1 and the flag false or true.
const std::vector<CallbackCase>& everyCallback() {
    static const std::vector<CallbackCase> cases = {
        {"synchronizationPointRegistrationSucceeded",
         [](MyFederateAmbassador& a) { a.synchronizationPointRegistrationSucceeded("L1"); },
         {"synchronizationPointRegistrationSucceeded(\"L1\")"},
         {}},
        {"synchronizationPointRegistrationFailed",
         [](MyFederateAmbassador& a) { a.synchronizationPointRegistrationFailed("L2"); },
         {"synchronizationPointRegistrationFailed(\"L2\")"},
         {}},
        {"announceSynchronizationPoint",
         [](MyFederateAmbassador& a) { a.announceSynchronizationPoint("L3", "tg"); },
         {"announceSynchronizationPoint(\"L3\", [74 67])"},
         {}},
        {"federationSynchronized",
         [](MyFederateAmbassador& a) { a.federationSynchronized("L4"); },
         {"federationSynchronized(\"L4\")"},
         {}},
        {"initiateFederateSave",
         [](MyFederateAmbassador& a) { a.initiateFederateSave("S1"); },
         {"initiateFederateSave(\"S1\")"},
         {}},
        {"federationSaved", [](MyFederateAmbassador& a) { a.federationSaved(); }, {"federationSaved()"}, {}},
        {"federationNotSaved", [](MyFederateAmbassador& a) { a.federationNotSaved(); }, {"federationNotSaved()"}, {}},
        {"requestFederationRestoreSucceeded",
         [](MyFederateAmbassador& a) { a.requestFederationRestoreSucceeded("R1"); },
         {"requestFederationRestoreSucceeded(\"R1\")"},
         {}},
        {"requestFederationRestoreFailed",
         [](MyFederateAmbassador& a) { a.requestFederationRestoreFailed("R2", "no such save"); },
         {"requestFederationRestoreFailed(\"R2\", \"no such save\")"},
         {}},
        {"federationRestoreBegun",
         [](MyFederateAmbassador& a) { a.federationRestoreBegun(); },
         {"federationRestoreBegun()"},
         {}},
        {"initiateFederateRestore",
         [](MyFederateAmbassador& a) { a.initiateFederateRestore("R3", kLargeHandle); },
         {"initiateFederateRestore(\"R3\", -294967296)"},
         {}},
        {"federationRestored", [](MyFederateAmbassador& a) { a.federationRestored(); }, {"federationRestored()"}, {}},
        {"federationNotRestored",
         [](MyFederateAmbassador& a) { a.federationNotRestored(); },
         {"federationNotRestored()"},
         {}},
        {"startRegistrationForObjectClass",
         [](MyFederateAmbassador& a) { a.startRegistrationForObjectClass(kClass); },
         {},
         {"startRegistrationForObjectClass"}},
        {"stopRegistrationForObjectClass",
         [](MyFederateAmbassador& a) { a.stopRegistrationForObjectClass(kClass); },
         {},
         {"stopRegistrationForObjectClass"}},
        {"turnInteractionsOn",
         [](MyFederateAmbassador& a) { a.turnInteractionsOn(kInteraction); },
         {},
         {"turnInteractionsOn"}},
        {"turnInteractionsOff",
         [](MyFederateAmbassador& a) { a.turnInteractionsOff(kInteraction); },
         {},
         {"turnInteractionsOff"}},
        {"discoverObjectInstance",
         [](MyFederateAmbassador& a) { a.discoverObjectInstance(kObject, kClass, "Tank 1"); },
         {"discoverObjectInstance(1, 2, \"Tank 1\")"},
         {}},
        {"reflectAttributeValues with time",
         [](MyFederateAmbassador& a) {
             // A value of "" reaches Java as an empty string. The set's context gives the trailing
             // 1, 2, while neither the time nor the retraction appears in the line.
             a.reflectAttributeValues(kObject, *attributeValues({{kPosition, "ab"}, {kSpeed, ""}}), kTime, "tg",
                                      kRetraction);
         },
         {"reflectAttributeValues(1, {\"Position\",\"Speed\"}, {\"ab\",\"\"}, [74 67], 1, 2, null)"},
         {}},
        {"reflectAttributeValues",
         [](MyFederateAmbassador& a) {
             // The set is built with the context numbers 2 and 1, so the line ends with 2, 1
             // instead of the default 1, 2. The names follow the set's order: Speed, then
             // Position.
             a.reflectAttributeValues(kObject, *attributeValues({{kSpeed, "v"}, {kPosition, "p"}}, 2, 1), "tg");
         },
         {"reflectAttributeValues(1, {\"Speed\",\"Position\"}, {\"v\",\"p\"}, [74 67], 2, 1, null)"},
         {}},
        {"receiveInteraction with time",
         [](MyFederateAmbassador& a) {
             // Parameters 1 and 2 of interaction 2 resolve to "Text" and "Sender".
             a.receiveInteraction(kInteraction, *parameterValues({{1, "x"}, {2, "yz"}}), kTime, "tg", kRetraction);
         },
         {"receiveInteraction(2, {\"Text\",\"Sender\"}, {\"x\",\"yz\"}, [74 67], 1, 2, null)"},
         {}},
        {"receiveInteraction",
         [](MyFederateAmbassador& a) {
             // The one-byte tag "t" reaches Java as [74].
             a.receiveInteraction(kInteraction, *parameterValues({{2, "q"}}, 2, 1), "t");
         },
         {"receiveInteraction(2, {\"Sender\"}, {\"q\"}, [74], 2, 1, null)"},
         {}},
        {"removeObjectInstance with time",
         [](MyFederateAmbassador& a) { a.removeObjectInstance(kObject, kTime, "tg", kRetraction); },
         {"removeObjectInstance(1, [74 67], null)"},
         {}},
        {"removeObjectInstance",
         [](MyFederateAmbassador& a) { a.removeObjectInstance(kLargeHandle, "t"); },
         {"removeObjectInstance(-294967296, [74], null)"},
         {}},
        {"attributesInScope",
         [](MyFederateAmbassador& a) { a.attributesInScope(kObject, *attributes({kPosition})); },
         {},
         {"attributesInScope"}},
        {"attributesOutOfScope",
         [](MyFederateAmbassador& a) { a.attributesOutOfScope(kObject, *attributes({kPosition})); },
         {},
         {"attributesOutOfScope"}},
        {"provideAttributeValueUpdate",
         [](MyFederateAmbassador& a) {
             // Both names, in the set's order, go to one Java call.
             a.provideAttributeValueUpdate(kObject, *attributes({kPosition, kSpeed}));
         },
         {"provideAttributeValueUpdate(1, {\"Position\",\"Speed\"})"},
         {}},
        {"turnUpdatesOnForObjectInstance",
         [](MyFederateAmbassador& a) { a.turnUpdatesOnForObjectInstance(kObject, *attributes({kPosition})); },
         {},
         {"turnUpdatesOnForObjectInstance"}},
        {"turnUpdatesOffForObjectInstance",
         [](MyFederateAmbassador& a) { a.turnUpdatesOffForObjectInstance(kObject, *attributes({kPosition})); },
         {},
         {"turnUpdatesOffForObjectInstance"}},
        {"requestAttributeOwnershipAssumption",
         [](MyFederateAmbassador& a) { a.requestAttributeOwnershipAssumption(kObject, *attributes({kSpeed}), "tg"); },
         {"requestAttributeOwnershipAssumption(1, {\"Speed\"}, [74 67])"},
         {}},
        {"attributeOwnershipDivestitureNotification",
         [](MyFederateAmbassador& a) {
             // Divestiture goes to ni; its expected text begins with "void ".
             a.attributeOwnershipDivestitureNotification(kObject, *attributes({kPosition}));
         },
         {},
         {"void attributeOwnershipDivestitureNotification"}},
        {"attributeOwnershipAcquisitionNotification",
         [](MyFederateAmbassador& a) {
             // The line ends with null, like reflectAttributeValues and receiveInteraction.
             a.attributeOwnershipAcquisitionNotification(kObject, *attributes({kPosition}));
         },
         {"attributeOwnershipAcquisitionNotification(1, {\"Position\"}, null)"},
         {}},
        {"attributeOwnershipUnavailable",
         [](MyFederateAmbassador& a) {
             // The order of the set is kept in the Java array: Speed, then Position.
             a.attributeOwnershipUnavailable(kObject, *attributes({kSpeed, kPosition}));
         },
         {"attributeOwnershipUnavailable(1, {\"Speed\",\"Position\"})"},
         {}},
        {"requestAttributeOwnershipRelease",
         [](MyFederateAmbassador& a) {
             // The tag "tg" crosses as the bytes [74 67] after the name array.
             a.requestAttributeOwnershipRelease(kObject, *attributes({kPosition, kSpeed}), "tg");
         },
         {"requestAttributeOwnershipRelease(1, {\"Position\",\"Speed\"}, [74 67])"},
         {}},
        {"confirmAttributeOwnershipAcquisitionCancellation",
         [](MyFederateAmbassador& a) {
             // Cancellation confirmation goes to ni and makes no Java call.
             a.confirmAttributeOwnershipAcquisitionCancellation(kObject, *attributes({kPosition}));
         },
         {},
         {"confirmAttributeOwnershipAcquisitionCancellation"}},
        {"informAttributeOwnership",
         [](MyFederateAmbassador& a) { a.informAttributeOwnership(kObject, kPosition, kLargeHandle); },
         {"informAttributeOwnership(1, \"Position\", false, -294967296)"},
         {}},
        {"attributeIsNotOwned",
         [](MyFederateAmbassador& a) { a.attributeIsNotOwned(kObject, kSpeed); },
         {"informAttributeOwnership(1, \"Speed\", false, -1)"},
         {}},
        {"attributeOwnedByRTI",
         [](MyFederateAmbassador& a) { a.attributeOwnedByRTI(kObject, kPosition); },
         {"informAttributeOwnership(1, \"Position\", true, -1)"},
         {}},
        {"timeRegulationEnabled",
         [](MyFederateAmbassador& a) { a.timeRegulationEnabled(kTime); },
         {},
         {"timeRegulationEnabled"}},
        {"timeConstrainedEnabled",
         [](MyFederateAmbassador& a) { a.timeConstrainedEnabled(kTime); },
         {},
         {"timeConstrainedEnabled"}},
        {"timeAdvanceGrant", [](MyFederateAmbassador& a) { a.timeAdvanceGrant(kTime); }, {}, {"timeAdvanceGrant"}},
        {"requestRetraction",
         [](MyFederateAmbassador& a) { a.requestRetraction(kRetraction); },
         {},
         {"requestRetraction"}},
    };
    // The table is shared by every test in the file: the ASSERT at its use pins its size to 42.
    return cases;
}

TEST_F(Ambassador, EveryCallbackReachesItsJavaMethodOrNi) {
    ASSERT_EQ(everyCallback().size(), 42u);  // the interface's callbacks
    for (const CallbackCase& c : everyCallback()) {
        SCOPED_TRACE(c.name);
        // Standard error is captured for one case at a time, and each case must write nothing to
        // it.
        CerrCapture cerr;
        deliver(c.call);
        EXPECT_NO_JAVA_EXCEPTION();
        EXPECT_EQ(javaLines(), c.java);
        EXPECT_EQ(ambassador->ignored, c.ignored);
        EXPECT_EQ(cerr.take(), "");
        // Cleared here, so the next case compares only its own ni texts.
        ambassador->ignored.clear();
    }
}

// A derived ambassador that replaces a plain overload receives the timed one too.
TEST_F(Ambassador, TimedOverloadsGoThroughTheObjectsOwnTable) {
    // Declaring an override of a name hides all the base overloads of that name. The using
    // declarations bring back the timed base overloads, which reach the plain ones through the
    // virtual table. Those calls land in the overrides below.
    struct Counting : WatchedAmbassador {
        using MyFederateAmbassador::receiveInteraction;
        using MyFederateAmbassador::reflectAttributeValues;
        using MyFederateAmbassador::removeObjectInstance;
        using WatchedAmbassador::WatchedAmbassador;
        void reflectAttributeValues(RTI::ObjectHandle, const RTI::AttributeHandleValuePairSet&, const char*) override {
            seen.push_back("reflect");
        }
        void receiveInteraction(RTI::InteractionClassHandle, const RTI::ParameterHandleValuePairSet&,
                                const char*) override {
            seen.push_back("receive");
        }
        void removeObjectInstance(RTI::ObjectHandle, const char*) override { seen.push_back("remove"); }
        Lines seen;
    } counting(kt::env(), recorder, rti, recordOf(kelvoran).recorded);
    counting.reflectAttributeValues(kObject, *attributeValues({{kPosition, "a"}}), kTime, "t", kRetraction);
    counting.receiveInteraction(kInteraction, *parameterValues({{1, "a"}}), kTime, "t", kRetraction);
    counting.removeObjectInstance(kObject, kTime, "t", kRetraction);
    EXPECT_EQ(counting.seen, (Lines{"reflect", "receive", "remove"}));
    // The overrides do not forward to Java, so nothing is recorded.
    EXPECT_EQ(javaLines(), Lines{});
}

TEST_F(Ambassador, EmptySetsReachJavaAsEmptyArrays) {
    // An empty set has no context, so it reports -1, -1 where a non-empty set reports 1, 2.
    queue([](MyFederateAmbassador& a) { a.reflectAttributeValues(kObject, *attributeValues({}), "t"); });
    // A null tag reaches Java as null, while "t" in the line above becomes [74].
    queue([](MyFederateAmbassador& a) { a.receiveInteraction(kInteraction, *parameterValues({}), nullptr); });
    queue([](MyFederateAmbassador& a) { a.provideAttributeValueUpdate(kObject, *attributes({})); });
    queue([](MyFederateAmbassador& a) { a.attributeOwnershipUnavailable(kObject, *attributes({})); });
    // One tick delivers all four queued callbacks, in the order they were queued.
    tick();
    EXPECT_EQ(javaLines(), (Lines{"reflectAttributeValues(1, {}, {}, [74], -1, -1, null)",
                                  "receiveInteraction(2, {}, {}, null, -1, -1, null)",
                                  "provideAttributeValueUpdate(1, {})", "attributeOwnershipUnavailable(1, {})"}));
}

// Values keep every byte, zero bytes inside included; names and values cross
// one character per byte, sign-extended; tags up to their terminating zero.
TEST_F(Ambassador, BytesCrossOneCharacterPerByte) {
    standin13::defineObjectClass("HLAobjectRoot.Car", {"\xc3\xa9t\xff"});
    const RTI::AttributeHandle odd = rti->getAttributeHandle("\xc3\xa9t\xff", kClass);
    // The explicit length 2 keeps the leading zero byte, which the literal alone would end at.
    const std::string zeroAndHigh("\x00\xff", 2);
    // The literal is split so that "b" is not read as part of the \x00 escape; the length 4 keeps
    // the inner zero.
    const std::string inner(
        "a\x00"
        "b\x80",
        4);
    queue([&](MyFederateAmbassador& a) {
        // The tag is given without a length, so it is read up to its terminating zero and reaches
        // Java as [80 01].
        a.reflectAttributeValues(kObject, *attributeValues({{kPosition, zeroAndHigh}, {odd, inner}}), "\x80\x01");
    });
    queue([&](MyFederateAmbassador& a) {
        // An empty tag reaches Java as [], while a null tag (below) is null.
        a.receiveInteraction(kInteraction, *parameterValues({{1, zeroAndHigh}}), "");
    });
    queue([&](MyFederateAmbassador& a) { a.provideAttributeValueUpdate(kObject, *attributes({odd})); });
    queue([](MyFederateAmbassador& a) { a.removeObjectInstance(kObject, nullptr); });
    queue([](MyFederateAmbassador& a) { a.announceSynchronizationPoint("\xff", nullptr); });
    tick();
    EXPECT_EQ(javaLines(),
              (Lines{"reflectAttributeValues(1, {\"Position\",\"\\uffc3\\uffa9t\\uffff\"}, "
                     "{\"\\u0000\\uffff\",\"a\\u0000b\\uff80\"}, [80 01], 1, 2, null)",
                     "receiveInteraction(2, {\"Text\"}, {\"\\u0000\\uffff\"}, [], 1, 2, null)",
                     "provideAttributeValueUpdate(1, {\"\\uffc3\\uffa9t\\uffff\"})",
                     "removeObjectInstance(1, null, null)", "announceSynchronizationPoint(\"\\uffff\", null)"}));
}

// Handles cross as the int of the same 32 bits, and reach the RTI's lookups
// with all their bits (however often each is asked); an owner of all ones is
// the -1 of no owner.
TEST_F(Ambassador, HandlesOfAllOnesAndNoOwner) {
    // An owner of all ones is reported as -1, the same as attributeIsNotOwned on the next line.
    queue([](MyFederateAmbassador& a) { a.informAttributeOwnership(kObject, kPosition, kAllOnes); });
    queue([](MyFederateAmbassador& a) { a.attributeIsNotOwned(kObject, kSpeed); });
    // Both handles cross as the int with the same 32 bits: 0xffffffff is -1 and 4000000000 is
    // -294967296.
    queue([](MyFederateAmbassador& a) { a.discoverObjectInstance(kAllOnes, kLargeHandle, ""); });
    queue([](MyFederateAmbassador& a) { a.removeObjectInstance(kAllOnes, "t"); });
    // Capture starts before the tick, which is where every diagnostic of the queued callbacks is
    // written.
    CerrCapture cerr;
    // The class lookup for instance 0xffffffff fails, so this callback makes no Java line and
    // writes the line checked at the end.
    queue([](MyFederateAmbassador& a) { a.attributeOwnedByRTI(kAllOnes, kPosition); });
    tick();
    EXPECT_EQ(javaLines(),
              (Lines{"informAttributeOwnership(1, \"Position\", false, -1)",
                     "informAttributeOwnership(1, \"Speed\", false, -1)",
                     "discoverObjectInstance(-1, -294967296, \"\")", "removeObjectInstance(-1, [74], null)"}));
    // Kept as a set, since a handle may be looked up more than once.
    const auto asked = [this](const std::string& service) {
        const Lines seen = lookups(service);
        return std::set<std::string>(seen.begin(), seen.end());
    };
    // The all-ones instance reaches the RTI unsigned, as 4294967295, not as -1.
    EXPECT_EQ(asked("getObjectClass"), (std::set<std::string>{"getObjectClass(1)", "getObjectClass(4294967295)"}));
    // The arguments are the attribute handle and class 2: 4 is Position and 3 is Speed.
    EXPECT_EQ(asked("getAttributeName"), (std::set<std::string>{"getAttributeName(4,2)", "getAttributeName(3,2)"}));
    // The instance of all ones is not known to the RTI.
    EXPECT_EQ(cerr.take().rfind("Internal Exception in FederateAmbassador callback (704) : ObjectNotKnown \"", 0), 0u);
}

// A lookup that throws: one diagnostic line with the lookup's number, the
// exception's name and its reason; no Java call; the lookups stop there.
struct LookupCase {
    const char* name;
    // Called with the instance and with the attribute that goes in the middle of three, or alone
    // when the callback takes one attribute.
    std::function<void(MyFederateAmbassador&, RTI::ObjectHandle, RTI::AttributeHandle)> call;
    int classLine;      // the number when the instance's class is not given
    int attributeLine;  // the number when the second attribute is undefined
};

const std::vector<LookupCase>& everyLookup() {
    using A = MyFederateAmbassador;
    using O = RTI::ObjectHandle;
    using H = RTI::AttributeHandle;
    // Each case puts h between Position and Speed, so a failing h shows that Position was looked
    // up and Speed never was.
    static const std::vector<LookupCase> cases = {
        {"reflectAttributeValues",
         [](A& a, O o, H h) {
             a.reflectAttributeValues(o, *attributeValues({{kPosition, "a"}, {h, "b"}, {kSpeed, "c"}}), "t");
         },
         376, 385},
        {"provideAttributeValueUpdate",
         [](A& a, O o, H h) {
             a.provideAttributeValueUpdate(o, *attributes({kPosition, h, kSpeed}));
         },
         442, 447},
        {"requestAttributeOwnershipRelease",
         [](A& a, O o, H h) {
             a.requestAttributeOwnershipRelease(o, *attributes({kPosition, h, kSpeed}), "t");
         },
         533, 538},
        {"attributeOwnershipAcquisitionNotification",
         [](A& a, O o, H h) {
             a.attributeOwnershipAcquisitionNotification(o, *attributes({kPosition, h, kSpeed}));
         },
         569, 574},
        {"requestAttributeOwnershipAssumption",
         [](A& a, O o, H h) {
             a.requestAttributeOwnershipAssumption(o, *attributes({kPosition, h, kSpeed}), "t");
         },
         603, 608},
        {"attributeOwnershipUnavailable",
         [](A& a, O o, H h) {
             a.attributeOwnershipUnavailable(o, *attributes({kPosition, h, kSpeed}));
         },
         639, 644},
        {"informAttributeOwnership", [](A& a, O o, H h) { a.informAttributeOwnership(o, h, 5); }, 666, 669},
        {"attributeIsNotOwned", [](A& a, O o, H h) { a.attributeIsNotOwned(o, h); }, 685, 688},
        {"attributeOwnedByRTI", [](A& a, O o, H h) { a.attributeOwnedByRTI(o, h); }, 704, 707},
    };
    return cases;
}

// Each case is run twice: once with the class lookup failing, and once with the second attribute's
// name lookup failing.
TEST_F(Ambassador, FailedLookupsWriteTheirLineAndDropTheCallback) {
    for (const LookupCase& c : everyLookup()) {
        SCOPED_TRACE(c.name);
        CerrCapture cerr;
        // getObjectClass is made to throw ObjectNotKnown with the reason "no object 8".
        standin13::throwOn("getObjectClass", "ObjectNotKnown", "no object 8");
        // The count before delivery, so the check below shows no name lookup followed the failed
        // class lookup.
        const std::size_t names = standin13::calls("getAttributeName").size();
        // Speed is a valid attribute, so only the instance lookup can fail.
        deliver([&](MyFederateAmbassador& a) { c.call(a, kUnknownObject, kSpeed); });
        EXPECT_EQ(cerr.take(), "Internal Exception in FederateAmbassador callback (" + std::to_string(c.classLine) +
                                   ") : ObjectNotKnown \"no object 8\"\n");
        // The failing lookup was for instance 8.
        EXPECT_EQ(lookups("getObjectClass").back(), "getObjectClass(8)");
        EXPECT_EQ(standin13::calls("getAttributeName").size(), names);

        // The known instance, with attribute 99 undefined in class 2.
        deliver([&](MyFederateAmbassador& a) { c.call(a, kObject, kUndefinedAttribute); });
        const std::string line = cerr.take();
        const std::string start = "Internal Exception in FederateAmbassador callback (" +
                                  std::to_string(c.attributeLine) + ") : AttributeNotDefined \"";
        EXPECT_EQ(line.rfind(start, 0), 0u) << line;
        // Exactly one line: the only newline is the final character.
        EXPECT_EQ(line.find('\n'), line.size() - 1) << line;
        // The lookups stop at the one that failed.
        EXPECT_EQ(lookups("getAttributeName").back(), "getAttributeName(99,2)");
        // Neither delivery made any Java call.
        EXPECT_EQ(javaLines(), Lines{});
        EXPECT_NO_JAVA_EXCEPTION();
    }
}

TEST_F(Ambassador, FailedParameterLookupWritesItsLine) {
    CerrCapture cerr;
    // getParameterName is made to throw, naming parameter 5 of interaction 2.
    standin13::throwOn("getParameterName", "InteractionParameterNotDefined", "no parameter 5 in interaction 2");
    deliver([](MyFederateAmbassador& a) {
        // Parameter 5 comes first, so its lookup fails before parameter 1 is asked.
        a.receiveInteraction(kInteraction, *parameterValues({{5, "a"}, {1, "b"}}), "t");
    });
    EXPECT_EQ(cerr.take(),
              "Internal Exception in FederateAmbassador callback (483) : InteractionParameterNotDefined "
              "\"no parameter 5 in interaction 2\"\n");
    // In the middle of the set: the model refuses an undefined parameter.
    deliver([](MyFederateAmbassador& a) {
        a.receiveInteraction(kInteraction, *parameterValues({{1, "a"}, {5, "b"}, {2, "c"}}), "t");
    });
    const std::string line = cerr.take();
    EXPECT_EQ(
        line.rfind("Internal Exception in FederateAmbassador callback (483) : InteractionParameterNotDefined \"", 0),
        0u)
        << line;
    // The first delivery asks only for 5. The second asks for 1, then for 5, and stops before 2.
    EXPECT_EQ(lookups("getParameterName"),
              (Lines{"getParameterName(5,2)", "getParameterName(1,2)", "getParameterName(5,2)"}));
    EXPECT_EQ(javaLines(), Lines{});
}

// A set that the RTI did not give the context of a received set cannot say
// its order type: the callback reports it instead of letting it reach the RTI.
TEST_F(Ambassador, ASetWithoutOrderTypeIsReported) {
    CerrCapture cerr;
    deliver([](MyFederateAmbassador& a) {
        // The set is made by the factory and not received from the RTI, so it has no order type to
        // report.
        std::unique_ptr<RTI::AttributeHandleValuePairSet> set(RTI::AttributeSetFactory::create(1));
        // Adds one byte, "a", for Position.
        set->add(kPosition, "a", 1);
        a.reflectAttributeValues(kObject, *set, "t");
    });
    const std::string line = cerr.take();
    EXPECT_EQ(line.rfind("Internal Exception in FederateAmbassador callback (", 0), 0u) << line;
    // The diagnostic names InvalidHandleValuePairSetContext.
    EXPECT_NE(line.find(") : InvalidHandleValuePairSetContext \""), std::string::npos) << line;
    EXPECT_EQ(javaLines(), Lines{});
}

// Many callbacks in one tick, large sets among them: every one reaches Java
// in order, and the local references stay within each callback's frame
// (-Xcheck:jni reports an overflow, which TearDown would see).
TEST_F(Ambassador, ManyCallbacksInOneTick) {
    std::vector<std::string> names;
    // 1000 names, "a100" to "a1099", all defined in class 2 beside the model's own attributes.
    for (int i = 100; i < 1100; ++i) names.push_back("a" + std::to_string(i));
    standin13::defineObjectClass("HLAobjectRoot.Car", names);
    Pairs many;
    std::vector<RTI::AttributeHandle> handles;
    for (int i = 100; i < 1100; ++i) {
        const RTI::AttributeHandle handle =
            rti->getAttributeHandle(names[static_cast<std::size_t>(i - 100)].c_str(), kClass);
        // Each value is its index as text, so a100 carries "100".
        many.push_back({handle, std::to_string(i)});
        handles.push_back(handle);
    }
    auto bigValues = attributeValues(many);
    auto bigSet = attributes(handles);
    Lines expected;
    // 200 rounds of three callbacks. timeAdvanceGrant goes to ni, so only two lines are expected
    // per round.
    for (int round = 0; round < 200; ++round) {
        queue([round](MyFederateAmbassador& a) {
            a.reflectAttributeValues(kObject, *attributeValues({{kPosition, std::to_string(round)}}), "t");
        });
        queue([](MyFederateAmbassador& a) { a.federationSaved(); });
        queue([](MyFederateAmbassador& a) { a.timeAdvanceGrant(kTime); });
        expected.push_back("reflectAttributeValues(1, {\"Position\"}, {\"" + std::to_string(round) +
                           "\"}, [74], 1, 2, null)");
        expected.push_back("federationSaved()");
    }
    queue([&](MyFederateAmbassador& a) { a.reflectAttributeValues(kObject, *bigValues, "t"); });
    queue([&](MyFederateAmbassador& a) { a.provideAttributeValueUpdate(kObject, *bigSet); });
    standin13::answerTick({false});  // one RTI tick delivers them all
    tick();
    // The library's tick made exactly one RTI tick, which delivered all 602 callbacks.
    EXPECT_EQ(standin13::calls("tick").size(), 1u);
    const Lines lines = javaLines();
    // The expected 400 lines, plus the two large callbacks queued last.
    ASSERT_EQ(lines.size(), expected.size() + 2);
    // The cast gives the iterator offset a signed type.
    EXPECT_EQ(Lines(lines.begin(), lines.begin() + static_cast<long>(expected.size())), expected);
    // The large set keeps its order in Java, from a100 through a1099, with values starting at
    // "100".
    EXPECT_EQ(lines[expected.size()].rfind("reflectAttributeValues(1, {\"a100\",\"a101\",", 0), 0u);
    EXPECT_NE(lines[expected.size()].find("\"a1099\"}, {\"100\","), std::string::npos);
    EXPECT_EQ(lines.back().rfind("provideAttributeValueUpdate(1, {\"a100\",", 0), 0u);
    // Each round's timeAdvanceGrant handed ni one text.
    EXPECT_EQ(ambassador->ignored.size(), 200u);
}

// A Java callback that throws does not stop the tick: the later callbacks
// still reach Java, and the newest Java exception is the one pending when the
// tick returns.
TEST_F(Ambassador, ThrowingJavaCallbacksNewestWins) {
    // federationSaved is set to throw "first" after it records.
    throwFrom(recorder, "federationSaved", "first");
    queue([](MyFederateAmbassador& a) { a.federationSaved(); });
    queue([](MyFederateAmbassador& a) {
        a.reflectAttributeValues(kObject, *attributeValues({{kPosition, "a"}}), "t");
    });
    queue([](MyFederateAmbassador& a) { a.attributeOwnedByRTI(kObject, kPosition); });
    // The throw does not stop the tick: the reflect and the attributeOwnedByRTI calls after it
    // still reach Java.
    tick();
    // Takes the exception pending after the tick, which clears it for the next tick.
    auto thrown = kt::takeException();
    ASSERT_TRUE(thrown.has_value());
    EXPECT_EQ(thrown->className, "java.lang.IllegalStateException");
    EXPECT_EQ(thrown->message, "first");

    // federationRestored now throws "second". This federationSaved call is recorded, and the
    // exception left pending names only "second".
    throwFrom(recorder, "federationRestored", "second");
    queue([](MyFederateAmbassador& a) { a.federationSaved(); });
    queue([](MyFederateAmbassador& a) { a.federationRestored(); });
    queue([](MyFederateAmbassador& a) { a.timeAdvanceGrant(kTime); });
    queue([](MyFederateAmbassador& a) { a.discoverObjectInstance(kObject, kClass, "x"); });
    // timeAdvanceGrant goes to ni, and discoverObjectInstance still reaches Java after the throw.
    tick();
    thrown = kt::takeException();
    ASSERT_TRUE(thrown.has_value());
    EXPECT_EQ(thrown->message, "second");
    // No drain since the first tick, so this holds the lines of both ticks.
    EXPECT_EQ(javaLines(),
              (Lines{"federationSaved()", "reflectAttributeValues(1, {\"Position\"}, {\"a\"}, [74], 1, 2, null)",
                     "informAttributeOwnership(1, \"Position\", true, -1)", "federationSaved()", "federationRestored()",
                     "discoverObjectInstance(1, 2, \"x\")"}));
}

// A failed lookup after a throwing Java callback keeps the earlier exception.
TEST_F(Ambassador, FailedLookupKeepsTheEarlierJavaException) {
    throwFrom(recorder, "federationSaved", "kept");
    CerrCapture cerr;
    queue([](MyFederateAmbassador& a) { a.federationSaved(); });
    // The class lookup of the unknown instance fails and writes a diagnostic after Java has
    // thrown.
    queue([](MyFederateAmbassador& a) { a.provideAttributeValueUpdate(kUnknownObject, *attributes({kPosition})); });
    tick();
    EXPECT_NE(cerr.take(), "");
    auto thrown = kt::takeException();
    ASSERT_TRUE(thrown.has_value());
    // The failed lookup leaves the Java exception it found pending.
    EXPECT_EQ(thrown->message, "kept");
    EXPECT_EQ(javaLines(), Lines{"federationSaved()"});
}

// A callback that comes while no tick runs (on another thread of the RTI,
// say) is recorded and waits for the next tick, which delivers it on the
// ticking thread. Records keep their federate ambassador alive: one that
// nothing else holds any more still delivers them, and goes once they are
// delivered.
TEST_F(Ambassador, RecordsWaitForTheNextTickAndKeepTheirAmbassador) {
    RecordedCallbacks& recorded = recordOf(kelvoran).recorded;
    // Outside any tick, and on another thread, the callback is only recorded.
    std::thread([&] {
        ambassador->reflectAttributeValues(kObject, *attributeValues({{kSpeed, "t"}}), "x");
    }).join();
    // Made on the test thread, but still outside a tick, so it is recorded as well.
    ambassador->federationSaved();
    EXPECT_EQ(javaLines(), Lines{});
    // One record for each of the two callbacks.
    EXPECT_EQ(recorded.size(), 2u);
    // The tick delivers both records, in the order they were made.
    tick();
    EXPECT_EQ(javaLines(), (Lines{"reflectAttributeValues(1, {\"Speed\"}, {\"t\"}, [78], 1, 2, null)",
                                  "federationSaved()"}));

    std::weak_ptr<WatchedAmbassador> watched;
    {
        // A second ambassador that only this shared_ptr holds. It records into the same list as
        // the watched one.
        auto gone = std::make_shared<WatchedAmbassador>(kt::env(), recorder, rti, recorded);
        watched = gone;
        gone->federationRestored();
        // Interleaved with the other ambassador's records, to show that order holds across
        // ambassadors.
        ambassador->federationNotSaved();
        gone->discoverObjectInstance(kObject, kClass, "x");
    }
    // Three records: two from the second ambassador and one from the watched one.
    EXPECT_EQ(recorded.size(), 3u);
    EXPECT_FALSE(watched.expired()) << "a federate ambassador went before its records";
    tick();
    // Delivered in the order they were made, whichever ambassador made them.
    EXPECT_EQ(javaLines(), (Lines{"federationRestored()", "federationNotSaved()", "discoverObjectInstance(1, 2, \"x\")"}));
    // The last delivered record was the last owner of the second ambassador.
    EXPECT_TRUE(watched.expired()) << "a federate ambassador outlived its last record";
}

// Callbacks that an RTI made for a resigned federate outside any tick, when
// initInstance lets the adapter's record go: no tick will come for them, so
// each writes its diagnostic line and goes, with the federate ambassador
// and the storage they held.
TEST_F(Ambassador, InitInstanceDropsTheCallbacksNoTickGotWithTheirLines) {
    RecordedCallbacks& recorded = recordOf(kelvoran).recorded;
    // NO_ACTION passed as the jint that the Java signature takes.
    kt::callVoid(kelvoran, "resignFederationExecution", "(I)V", jint{RTI::NO_ACTION});
    EXPECT_NO_JAVA_EXCEPTION();
    // After resigning, these two callbacks come outside any tick and are recorded.
    ambassador->federationSaved();
    ambassador->reflectAttributeValues(kObject, *attributeValues({{kSpeed, "t"}}), "x");
    ASSERT_EQ(recorded.size(), 2u);
    CerrCapture cerr;
    // initInstance lets the record go; each pending record writes one diagnostic line and is
    // dropped.
    kt::callVoid(kelvoran, "initInstance", "()V");
    EXPECT_NO_JAVA_EXCEPTION();
    EXPECT_EQ(recorded.size(), 0u);
    const std::string lines = cerr.take();
    const std::string dropped = "initInstance let the adapter's record go before a tick got it\"\n";
    // Two lines, one for each dropped record.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), '\n'), 2) << lines;
    EXPECT_EQ(lines.rfind("Internal Exception in FederateAmbassador callback (", 0), 0u) << lines;
    EXPECT_NE(lines.find(dropped), std::string::npos) << lines;
    EXPECT_EQ(javaLines(), Lines{});
    ambassador = nullptr;  // gone with its records and the record's ambassadors
    // An RTI ambassador again, for TearDown's look at the stand-in.
    kt::callVoid(kelvoran, "connect", "()V");
    kt::callVoid(kelvoran, "createFederationExecution", "(Ljava/lang/String;Ljava/lang/String;)V",
                 kt::str("Ambassador"), kt::str("ambassador.fed"));
    // Clears whatever exception creating the federation left pending, so TearDown's check does not
    // see it.
    kt::takeException();
}

using Binding = Hla13Test;

TEST_F(Binding, ACallbackObjectMissingAMethodCannotBeBound) {
    JNIEnv* env = kt::env();
    // A callback class that lacks informAttributeOwnership.
    jobject missing = kt::newObject("kelvoran/test/hla13/MissingOneCallback");
    // canBind returns false and leaves a NoSuchMethodError pending, whose message names the
    // missing method in both JNI and Java form.
    EXPECT_FALSE(MyFederateAmbassador::canBind(env, missing));
    auto thrown = kt::takeException();
    ASSERT_TRUE(thrown.has_value());
    EXPECT_EQ(thrown->className, "java.lang.NoSuchMethodError");
    EXPECT_EQ(thrown->message,
              "The callback object's class kelvoran.test.hla13.MissingOneCallback lacks the callback method "
              "informAttributeOwnership(ILjava/lang/String;ZI)V (in Java: void informAttributeOwnership(int, "
              "String, boolean, int)). Extend kelvoran.hla13.NullCallbacks, which has every callback method, and "
              "override the ones you need");

    // A class with every callback method binds and leaves no exception pending.
    for (const char* complete : {"kelvoran/test/hla13/RecordingCallbacks", "kelvoran/hla13/NullCallbacks"}) {
        SCOPED_TRACE(complete);
        jobject target = kt::newObject(complete);
        EXPECT_TRUE(MyFederateAmbassador::canBind(env, target));
        EXPECT_FALSE(kt::takeException().has_value());
    }
    // The other libraries' callback objects lack this library's signatures.
    jobject other = kt::newObject("kelvoran/test/RecordingCallbacks");
    // The other libraries' recorder has different signatures, so binding fails the same way.
    EXPECT_FALSE(MyFederateAmbassador::canBind(env, other));
    EXPECT_EQ(kt::takeException()->className, "java.lang.NoSuchMethodError");
}

}  // namespace
