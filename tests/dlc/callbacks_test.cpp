// The DLC federate ambassador through tick: which callbacks reach which Java
// method with which arguments, which land in the empty hook, how Java
// exceptions fare, and a callback object that lacks a method.

#include "callbacks.h"

#include <algorithm>

#include "jni_references.h"
#include "no_environment.h"

namespace {

using namespace rti1516;

struct Forwarded {
    const char* callback;
    Delivery delivery;
    std::string javaCall;  // the line the recording object writes
};

using Callbacks = DlcCallbackTest;

// Every one of the forty forwarded callbacks, overloads included, delivered
// alone in a tick of its own: the Java method it reaches, its exact arguments,
// and nothing on stderr. Orders and transportation types differ between the
// untimed and timed rows, and the sent order from the received one, so that a
// swap or a dropped argument shows.
TEST_F(Callbacks, EveryForwardedCallbackReachesItsJavaMethod) {
    const FederateHandle producer = standin1516::federateHandle(7);
    const ObjectClassHandle carClass = standin1516::objectClassHandle(2);
    const InteractionClassHandle message = standin1516::interactionClassHandle(2);
    const MessageRetractionHandle retraction = standin1516::messageRetractionHandle(3);
    const RegionHandleSet regions;
    const VariableLengthData tag = standin1516::data({0x01, 0x00, 0xFF});
    const std::unique_ptr<LogicalTime> time = standin1516::makeTime(2.5);
    // Values with every kind of byte: zero, 7-bit, and 0x80 to 0xFF, which
    // arrive sign-extended as one char each.
    const AttributeHandleValueMap attributes{
        {standin1516::attributeHandle(3), standin1516::data({0x41, 0x00, 0x80, 0xFF})},
        {standin1516::attributeHandle(2), standin1516::data({})}};
    const ParameterHandleValueMap parameters{{standin1516::parameterHandle(2), standin1516::data({0x68, 0x69})},
                                             {standin1516::parameterHandle(1), standin1516::data({0x7F, 0x80})}};
    const AttributeHandleSet set{standin1516::attributeHandle(4), standin1516::attributeHandle(2)};
    const AttributeHandle speed = standin1516::attributeHandle(3);
    const ObjectInstanceHandle instance = car;

    const std::string I = hexOf(car), C = hexOf(carClass), M = hexOf(message), F = hexOf(producer);
    const std::string T = kt::rendered(standin1516::timeBytes(2.5)), G = hex(tag);
    const std::string reflected = I + ", {\"Name\",\"Speed\"}, {\"\",\"A\\u0000\\uff80\\uffff\"}, " + G;
    const std::string interaction = M + ", {\"Text\",\"Sender\"}, {\"\\u007f\\uff80\",\"hi\"}, " + G;
    const std::string setNames = I + ", {\"Name\",\"Position\"}";
    const std::string untimed = ", 0, 1, null, -1)";  // RECEIVE, BEST_EFFORT, no time
    const std::string timed = ", 1, 0, " + T + ", 0)";  // TIMESTAMP, RELIABLE, the time, RECEIVE

    const std::vector<Forwarded> table = {
        {"synchronizationPointRegistrationSucceeded",
         [](FederateAmbassador& fa) { fa.synchronizationPointRegistrationSucceeded(L"ready"); },
         "synchronizationPointRegistrationSucceeded(\"ready\")"},
        {"synchronizationPointRegistrationFailed",
         [](FederateAmbassador& fa) {
             fa.synchronizationPointRegistrationFailed(L"ready", SYNCHRONIZATION_SET_MEMBER_NOT_JOINED);
         },
         "synchronizationPointRegistrationFailed(\"ready\", 1)"},
        {"announceSynchronizationPoint", [&](FederateAmbassador& fa) { fa.announceSynchronizationPoint(L"ready", tag); },
         "announceSynchronizationPoint(\"ready\", " + G + ")"},
        {"federationSynchronized", [](FederateAmbassador& fa) { fa.federationSynchronized(L"ready"); },
         "federationSynchronized(\"ready\")"},
        {"initiateFederateSave(label)", [](FederateAmbassador& fa) { fa.initiateFederateSave(L"s1"); },
         "initiateFederateSave(\"s1\")"},
        {"initiateFederateSave(label, time)", [&](FederateAmbassador& fa) { fa.initiateFederateSave(L"s1", *time); },
         "initiateFederateSave(\"s1\")"},
        {"federationSaved", [](FederateAmbassador& fa) { fa.federationSaved(); }, "federationSaved()"},
        {"federationNotSaved", [](FederateAmbassador& fa) { fa.federationNotSaved(SAVE_TIME_CANNOT_BE_HONORED); },
         "federationNotSaved(4)"},
        {"requestFederationRestoreSucceeded",
         [](FederateAmbassador& fa) { fa.requestFederationRestoreSucceeded(L"s1"); },
         "requestFederationRestoreSucceeded(\"s1\")"},
        {"requestFederationRestoreFailed", [](FederateAmbassador& fa) { fa.requestFederationRestoreFailed(L"s2"); },
         "requestFederationRestoreFailed(\"s2\")"},
        {"federationRestoreBegun", [](FederateAmbassador& fa) { fa.federationRestoreBegun(); },
         "federationRestoreBegun()"},
        {"initiateFederateRestore", [&](FederateAmbassador& fa) { fa.initiateFederateRestore(L"s1", producer); },
         "initiateFederateRestore(\"s1\", " + F + ")"},
        {"federationRestored", [](FederateAmbassador& fa) { fa.federationRestored(); }, "federationRestored()"},
        {"federationNotRestored",
         [](FederateAmbassador& fa) { fa.federationNotRestored(RTI_DETECTED_FAILURE_DURING_RESTORE); },
         "federationNotRestored(3)"},
        {"objectInstanceNameReservationSucceeded",
         [](FederateAmbassador& fa) { fa.objectInstanceNameReservationSucceeded(L"car-9"); },
         "objectInstanceNameReservationSucceeded(\"car-9\")"},
        {"objectInstanceNameReservationFailed",
         [](FederateAmbassador& fa) { fa.objectInstanceNameReservationFailed(L"car-8"); },
         "objectInstanceNameReservationFailed(\"car-8\")"},
        {"discoverObjectInstance",
         [&](FederateAmbassador& fa) { fa.discoverObjectInstance(instance, carClass, L"car-1"); },
         "discoverObjectInstance(" + I + ", " + C + ", \"car-1\")"},
        {"reflectAttributeValues",
         [&](FederateAmbassador& fa) { fa.reflectAttributeValues(instance, attributes, tag, RECEIVE, BEST_EFFORT); },
         "reflectAttributeValues(" + reflected + untimed},
        {"reflectAttributeValues(regions)",
         [&](FederateAmbassador& fa) {
             fa.reflectAttributeValues(instance, attributes, tag, RECEIVE, BEST_EFFORT, regions);
         },
         "reflectAttributeValues(" + reflected + untimed},
        {"reflectAttributeValues(time)",
         [&](FederateAmbassador& fa) {
             fa.reflectAttributeValues(instance, attributes, tag, TIMESTAMP, RELIABLE, *time, RECEIVE);
         },
         "reflectAttributeValues(" + reflected + timed},
        {"reflectAttributeValues(time, regions)",
         [&](FederateAmbassador& fa) {
             fa.reflectAttributeValues(instance, attributes, tag, TIMESTAMP, RELIABLE, *time, RECEIVE, regions);
         },
         "reflectAttributeValues(" + reflected + timed},
        {"reflectAttributeValues(time, retraction)",
         [&](FederateAmbassador& fa) {
             fa.reflectAttributeValues(instance, attributes, tag, TIMESTAMP, RELIABLE, *time, RECEIVE, retraction);
         },
         "reflectAttributeValues(" + reflected + timed},
        {"reflectAttributeValues(time, retraction, regions)",
         [&](FederateAmbassador& fa) {
             fa.reflectAttributeValues(instance, attributes, tag, TIMESTAMP, RELIABLE, *time, RECEIVE, retraction,
                                       regions);
         },
         "reflectAttributeValues(" + reflected + timed},
        {"receiveInteraction",
         [&](FederateAmbassador& fa) { fa.receiveInteraction(message, parameters, tag, RECEIVE, BEST_EFFORT); },
         "receiveInteraction(" + interaction + untimed},
        {"receiveInteraction(regions)",
         [&](FederateAmbassador& fa) {
             fa.receiveInteraction(message, parameters, tag, RECEIVE, BEST_EFFORT, regions);
         },
         "receiveInteraction(" + interaction + untimed},
        {"receiveInteraction(time)",
         [&](FederateAmbassador& fa) {
             fa.receiveInteraction(message, parameters, tag, TIMESTAMP, RELIABLE, *time, RECEIVE);
         },
         "receiveInteraction(" + interaction + timed},
        {"receiveInteraction(time, regions)",
         [&](FederateAmbassador& fa) {
             fa.receiveInteraction(message, parameters, tag, TIMESTAMP, RELIABLE, *time, RECEIVE, regions);
         },
         "receiveInteraction(" + interaction + timed},
        {"receiveInteraction(time, retraction)",
         [&](FederateAmbassador& fa) {
             fa.receiveInteraction(message, parameters, tag, TIMESTAMP, RELIABLE, *time, RECEIVE, retraction);
         },
         "receiveInteraction(" + interaction + timed},
        {"receiveInteraction(time, retraction, regions)",
         [&](FederateAmbassador& fa) {
             fa.receiveInteraction(message, parameters, tag, TIMESTAMP, RELIABLE, *time, RECEIVE, retraction,
                                   regions);
         },
         "receiveInteraction(" + interaction + timed},
        {"removeObjectInstance", [&](FederateAmbassador& fa) { fa.removeObjectInstance(instance, tag, RECEIVE); },
         "removeObjectInstance(" + I + ", " + G + ", 0, null, -1)"},
        {"removeObjectInstance(time)",
         [&](FederateAmbassador& fa) { fa.removeObjectInstance(instance, tag, TIMESTAMP, *time, RECEIVE); },
         "removeObjectInstance(" + I + ", " + G + ", 1, " + T + ", 0)"},
        {"removeObjectInstance(time, retraction)",
         [&](FederateAmbassador& fa) {
             fa.removeObjectInstance(instance, tag, TIMESTAMP, *time, RECEIVE, retraction);
         },
         "removeObjectInstance(" + I + ", " + G + ", 1, " + T + ", 0)"},
        {"provideAttributeValueUpdate",
         [&](FederateAmbassador& fa) { fa.provideAttributeValueUpdate(instance, set, tag); },
         "provideAttributeValueUpdate(" + setNames + ", " + G + ")"},
        {"requestAttributeOwnershipAssumption",
         [&](FederateAmbassador& fa) { fa.requestAttributeOwnershipAssumption(instance, set, tag); },
         "requestAttributeOwnershipAssumption(" + setNames + ", " + G + ")"},
        {"attributeOwnershipAcquisitionNotification",
         [&](FederateAmbassador& fa) { fa.attributeOwnershipAcquisitionNotification(instance, set, tag); },
         "attributeOwnershipAcquisitionNotification(" + setNames + ", " + G + ")"},
        {"attributeOwnershipUnavailable",
         [&](FederateAmbassador& fa) { fa.attributeOwnershipUnavailable(instance, set); },
         "attributeOwnershipUnavailable(" + setNames + ")"},
        {"requestAttributeOwnershipRelease",
         [&](FederateAmbassador& fa) { fa.requestAttributeOwnershipRelease(instance, set, tag); },
         "requestAttributeOwnershipRelease(" + setNames + ", " + G + ")"},
        {"informAttributeOwnership",
         [&](FederateAmbassador& fa) { fa.informAttributeOwnership(instance, speed, producer); },
         "informAttributeOwnership(" + I + ", \"Speed\", false, " + F + ")"},
        {"attributeIsNotOwned", [&](FederateAmbassador& fa) { fa.attributeIsNotOwned(instance, speed); },
         "informAttributeOwnership(" + I + ", \"Speed\", false, null)"},
        {"attributeIsOwnedByRTI", [&](FederateAmbassador& fa) { fa.attributeIsOwnedByRTI(instance, speed); },
         "informAttributeOwnership(" + I + ", \"Speed\", true, null)"},
    };
    ASSERT_EQ(table.size(), 40u);

    for (const Forwarded& row : table) {
        SCOPED_TRACE(row.callback);
        testing::internal::CaptureStderr();
        deliver(row.delivery);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        EXPECT_NO_JAVA_EXCEPTION();
        EXPECT_EQ(received(), std::vector<std::string>{row.javaCall});
    }

    // All of them, many times over, in one tick: each arrives every time, in
    // order, and none keeps a local reference (-Xcheck:jni would warn, see
    // TearDown).
    const int rounds = 25;
    standin1516::queueCallback([&](FederateAmbassador& fa) {
        for (int round = 0; round < rounds; ++round) {
            for (const Forwarded& row : table) row.delivery(fa);
        }
    });
    tick();
    EXPECT_NO_JAVA_EXCEPTION();
    const std::vector<std::string> lines = received();
    ASSERT_EQ(lines.size(), rounds * table.size());
    for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i], table[i % table.size()].javaCall);
}

// The sixteen callbacks Java does not receive land in the empty hook: no Java
// call, no line on stderr, no question to the RTI. Their arguments are ones
// that would show if anything touched them: an instance the RTI does not
// know and handles that cannot be encoded.
TEST_F(Callbacks, CallbacksJavaDoesNotReceiveReachTheHookOnly) {
    const ObjectInstanceHandle unknown = standin1516::objectInstanceHandle(99);
    const ObjectClassHandle unencodableClass = standin1516::objectClassHandle(standin1516::UNENCODABLE | 2);
    const InteractionClassHandle unencodableMessage =
        standin1516::interactionClassHandle(standin1516::UNENCODABLE | 2);
    const AttributeHandleSet set{standin1516::attributeHandle(50)};
    const FederateHandle other = standin1516::federateHandle(standin1516::UNENCODABLE | 7);
    const std::unique_ptr<LogicalTime> time = standin1516::makeTime(1);

    const std::vector<std::pair<const char*, Delivery>> table = {
        {"federationSaveStatusResponse",
         [&](FederateAmbassador& fa) { fa.federationSaveStatusResponse({{other, FEDERATE_SAVING}}); }},
        {"federationRestoreStatusResponse",
         [&](FederateAmbassador& fa) { fa.federationRestoreStatusResponse({{other, FEDERATE_RESTORING}}); }},
        {"startRegistrationForObjectClass",
         [&](FederateAmbassador& fa) { fa.startRegistrationForObjectClass(unencodableClass); }},
        {"stopRegistrationForObjectClass",
         [&](FederateAmbassador& fa) { fa.stopRegistrationForObjectClass(unencodableClass); }},
        {"turnInteractionsOn", [&](FederateAmbassador& fa) { fa.turnInteractionsOn(unencodableMessage); }},
        {"turnInteractionsOff", [&](FederateAmbassador& fa) { fa.turnInteractionsOff(unencodableMessage); }},
        {"attributesInScope", [&](FederateAmbassador& fa) { fa.attributesInScope(unknown, set); }},
        {"attributesOutOfScope", [&](FederateAmbassador& fa) { fa.attributesOutOfScope(unknown, set); }},
        {"turnUpdatesOnForObjectInstance",
         [&](FederateAmbassador& fa) { fa.turnUpdatesOnForObjectInstance(unknown, set); }},
        {"turnUpdatesOffForObjectInstance",
         [&](FederateAmbassador& fa) { fa.turnUpdatesOffForObjectInstance(unknown, set); }},
        {"requestDivestitureConfirmation",
         [&](FederateAmbassador& fa) { fa.requestDivestitureConfirmation(unknown, set); }},
        {"confirmAttributeOwnershipAcquisitionCancellation",
         [&](FederateAmbassador& fa) { fa.confirmAttributeOwnershipAcquisitionCancellation(unknown, set); }},
        {"timeRegulationEnabled", [&](FederateAmbassador& fa) { fa.timeRegulationEnabled(*time); }},
        {"timeConstrainedEnabled", [&](FederateAmbassador& fa) { fa.timeConstrainedEnabled(*time); }},
        {"timeAdvanceGrant", [&](FederateAmbassador& fa) { fa.timeAdvanceGrant(*time); }},
        {"requestRetraction",
         [](FederateAmbassador& fa) { fa.requestRetraction(standin1516::messageRetractionHandle(1)); }},
    };
    ASSERT_EQ(table.size(), 16u);

    for (const auto& row : table) {
        SCOPED_TRACE(row.first);
        const std::size_t before = standin1516::calls().size();
        testing::internal::CaptureStderr();
        deliver(row.second);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        EXPECT_NO_JAVA_EXCEPTION();
        EXPECT_EQ(received(), std::vector<std::string>{});
        const std::vector<std::string> all = services();
        EXPECT_EQ(std::vector<std::string>(all.begin() + before, all.end()),
                  std::vector<std::string>{"evokeMultipleCallbacks"});
    }
}

// RecordingCallbacks has its twenty-five methods from two classes of its
// hierarchy; a callback of each level arrives.
TEST_F(Callbacks, MethodsInheritedFromSuperclassesAreBound) {
    deliver({[](FederateAmbassador& fa) { fa.federationSaved(); },
             [&](FederateAmbassador& fa) { fa.attributeIsOwnedByRTI(car, standin1516::attributeHandle(2)); }});
    EXPECT_NO_JAVA_EXCEPTION();
    EXPECT_EQ(received(), (std::vector<std::string>{
                              "federationSaved()",
                              "informAttributeOwnership(" + hexOf(car) + ", \"Name\", true, null)",
                          }));
}

// A callback object without one of the twenty-five methods: the join raises
// NoSuchMethodError naming the class, the method and the class to extend,
// writes nothing to the standard error stream, makes nothing and asks the RTI
// nothing; a later join with a complete object works.
using Join = DlcTest;

TEST_F(Join, CallbackObjectMissingOneMethodIsRefused) {
    jobject adapter = kelvoran;
    connect();
    kt::callVoid(adapter, "createFederationExecution", "(Ljava/lang/String;Ljava/lang/String;)V", kt::str("Test"),
                 kt::str("fom.xml"));
    EXPECT_NO_JAVA_EXCEPTION();
    const char* join = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/Object;)[B";
    const std::size_t before = standin1516::calls().size();
    testing::internal::CaptureStderr();
    EXPECT_EQ(kt::callObject(adapter, "joinFederationExecution", join, kt::str("tester"), kt::str("Test"),
                             kt::newObject("kelvoran/test/dlc/MissingOneCallback")),
              nullptr);
    const auto thrown = kt::takeException();
    ASSERT_TRUE(thrown.has_value());
    EXPECT_EQ(thrown->className, "java.lang.NoSuchMethodError");
    EXPECT_EQ(thrown->message,
              "The callback object's class kelvoran.test.dlc.MissingOneCallback lacks the callback method "
              "informAttributeOwnership([BLjava/lang/String;Z[B)V (in Java: void informAttributeOwnership(byte[], "
              "String, boolean, byte[])). Extend kelvoran.dlc.NullCallbacks, which has every callback method, and "
              "override the ones you need");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(standin1516::calls().size(), before) << "the RTI was asked";
    EXPECT_EQ(standin1516::federateAmbassador(), nullptr);

    jobject recorder = kt::newObject("kelvoran/test/dlc/RecordingCallbacks");
    EXPECT_NE(kt::callObject(adapter, "joinFederationExecution", join, kt::str("tester"), kt::str("Test"), recorder),
              nullptr);
    EXPECT_NO_JAVA_EXCEPTION();
    standin1516::queueCallback([](FederateAmbassador& fa) { fa.federationSaved(); });
    kt::callVoid(adapter, "tick", "(DD)V", 0.0, 0.0);
    EXPECT_NO_JAVA_EXCEPTION();
    EXPECT_EQ(kt::drain(recorder), std::vector<std::string>{"federationSaved()"});
}

// Two adapter objects that join: each federate ambassador forwards only to
// its own callback object.
TEST_F(Callbacks, EachJoinForwardsToItsOwnCallbackObject) {
    jobject other = kt::newKelvoran();
    kt::callVoid(other, "initInstance", "()V");
    connect(other);
    jobject otherRecorder = kt::newObject("kelvoran/test/dlc/RecordingCallbacks");
    ASSERT_NE(kt::callObject(other, "joinFederationExecution",
                             "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/Object;)[B", kt::str("other"),
                             kt::str("Test"), otherRecorder),
              nullptr);
    standin1516::queueCallback([](FederateAmbassador& fa) { fa.federationSynchronized(L"second"); }, 1);
    standin1516::queueCallback([](FederateAmbassador& fa) { fa.federationSynchronized(L"first"); }, 0);
    kt::callVoid(other, "tick", "(DD)V", 0.0, 0.0);
    tick();
    EXPECT_NO_JAVA_EXCEPTION();
    EXPECT_EQ(received(), std::vector<std::string>{"federationSynchronized(\"first\")"});
    EXPECT_EQ(kt::drain(otherRecorder), std::vector<std::string>{"federationSynchronized(\"second\")"});
}

using JavaExceptions = DlcCallbackTest;

// A Java callback that throws does not stop the tick: later callbacks, those
// that look names up included, still arrive, the RTI is asked again, and the
// exception reaches the caller of tick.
TEST_F(JavaExceptions, ReachTheCallerOfTickAfterLaterCallbacksRan) {
    const std::unique_ptr<LogicalTime> time = standin1516::makeTime(3);
    const AttributeHandleValueMap values{{standin1516::attributeHandle(3), standin1516::data({0x41})}};
    kt::callVoid(recorder, "throwFrom", "(Ljava/lang/String;Ljava/lang/String;)V", kt::str("reflectAttributeValues"),
                 kt::str("from Java"));
    standin1516::answerEvoke({true, false});
    testing::internal::CaptureStderr();
    deliver({
        [&](FederateAmbassador& fa) {
            fa.reflectAttributeValues(car, values, VariableLengthData(), TIMESTAMP, RELIABLE, *time, TIMESTAMP);
        },
        [&](FederateAmbassador& fa) { fa.provideAttributeValueUpdate(car, {standin1516::attributeHandle(2)}, {}); },
        // A lookup that fails while the exception waits: its line, no Java call.
        [&](FederateAmbassador& fa) {
            fa.attributeIsNotOwned(standin1516::objectInstanceHandle(99), standin1516::attributeHandle(2));
        },
        [](FederateAmbassador& fa) { fa.federationSaved(); },
    });
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
    EXPECT_EQ(errors.rfind("Internal Exception in FederateAmbassador callback. (783) : \"", 0), 0u) << errors;
    EXPECT_JAVA_EXCEPTION("java.lang.IllegalStateException", "from Java");
    EXPECT_EQ(standin1516::calls("evokeMultipleCallbacks").size(), 2u);
    const std::string I = hexOf(car);
    EXPECT_EQ(received(), (std::vector<std::string>{
                              "reflectAttributeValues(" + I + ", {\"Speed\"}, {\"A\"}, [], 1, 0, " +
                                  kt::rendered(standin1516::timeBytes(3)) + ", 1)",
                              "provideAttributeValueUpdate(" + I + ", {\"Name\"}, [])",
                              "federationSaved()",
                          }));
}

// Of several exceptions thrown in one tick the newest reaches the caller.
TEST_F(JavaExceptions, TheNewestReachesTheCaller) {
    for (const char* method : {"federationSaved", "federationRestored"}) {
        kt::callVoid(recorder, "throwFrom", "(Ljava/lang/String;Ljava/lang/String;)V", kt::str(method),
                     kt::str(method));
    }
    deliver({[](FederateAmbassador& fa) { fa.federationSaved(); },
             [](FederateAmbassador& fa) { fa.federationRestored(); },
             [](FederateAmbassador& fa) { fa.federationRestoreBegun(); }});
    EXPECT_JAVA_EXCEPTION("java.lang.IllegalStateException", "federationRestored");
    EXPECT_EQ(received(),
              (std::vector<std::string>{"federationSaved()", "federationRestored()", "federationRestoreBegun()"}));
}

// A thousand throwing callbacks in one tick keep no reference to the
// exceptions they set aside, and every callback still arrives.
TEST_F(JavaExceptions, ManyThrowingCallbacksInOneTickKeepNoReferences) {
    kt::callVoid(recorder, "throwFrom", "(Ljava/lang/String;Ljava/lang/String;)V", kt::str("federationSaved"),
                 kt::str("saved"));
    const int count = 1000;
    standin1516::queueCallback([&](FederateAmbassador& fa) {
        for (int i = 0; i < count; ++i) {
            fa.federationSaved();
            fa.federationRestoreBegun();
        }
    });
    tick();
    EXPECT_JAVA_EXCEPTION("java.lang.IllegalStateException", "saved");
    EXPECT_EQ(received().size(), static_cast<std::size_t>(2 * count));
}

// Ten thousand timestamped reflections in one native tick: a reference kept
// by a callback would pile up and -Xcheck:jni would warn (see TearDown).
TEST_F(Callbacks, TenThousandReflectionsInOneTickKeepNoLocalReferences) {
    const AttributeHandleValueMap values{{standin1516::attributeHandle(2), standin1516::data({0x6E})},
                                         {standin1516::attributeHandle(3), standin1516::data({0x41, 0x42})}};
    const std::unique_ptr<LogicalTime> time = standin1516::makeTime(4);
    const int count = 10000;
    standin1516::queueCallback([&](FederateAmbassador& fa) {
        for (int i = 0; i < count; ++i) {
            fa.reflectAttributeValues(car, values, standin1516::data({0x07}), TIMESTAMP, RELIABLE, *time, TIMESTAMP,
                                      standin1516::messageRetractionHandle(i + 1));
        }
    });
    tick();
    EXPECT_NO_JAVA_EXCEPTION();
    const std::vector<std::string> lines = received();
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(count));
    EXPECT_EQ(lines.back(), lines.front());
    EXPECT_EQ(lines.front(), "reflectAttributeValues(" + hexOf(car) + ", {\"Name\",\"Speed\"}, {\"n\",\"AB\"}, [07], 1, 0, " +
                                 kt::rendered(standin1516::timeBytes(4)) + ", 1)");
}

// A map and a set whose strings take several of the batches in which a
// callback holds their local references: every name and value arrives in its
// place, and -Xcheck:jni sees no frame overrun (see TearDown).
TEST_F(Callbacks, LargeMapsAndSetsArriveWhole) {
    const int count = 150;
    std::vector<std::wstring> attributeNames, parameterNames;
    for (int i = 0; i < count; ++i) {
        attributeNames.push_back(L"A" + std::to_wstring(i));
        parameterNames.push_back(L"P" + std::to_wstring(i));
    }
    standin1516::defineObjectClass(L"HLAobjectRoot.Car", attributeNames);  // Attribute(5) ...
    const InteractionClassHandle message =
        standin1516::defineInteractionClass(L"HLAinteractionRoot.Message", parameterNames);  // Parameter(3) ...
    AttributeHandleSet set;
    AttributeHandleValueMap attributes;
    ParameterHandleValueMap parameters;
    std::string names, parameterList, values;
    for (int i = 0; i < count; ++i) {
        const std::string digits = std::to_string(i);
        const VariableLengthData value = standin1516::data({digits.begin(), digits.end()});
        set.insert(standin1516::attributeHandle(5 + i));
        attributes[standin1516::attributeHandle(5 + i)] = value;
        parameters[standin1516::parameterHandle(3 + i)] = value;
        names += std::string(i > 0 ? "," : "") + "\"A" + digits + "\"";
        parameterList += std::string(i > 0 ? "," : "") + "\"P" + digits + "\"";
        values += std::string(i > 0 ? "," : "") + "\"" + digits + "\"";
    }
    const std::string I = hexOf(car);
    deliver({[&](FederateAmbassador& fa) { fa.reflectAttributeValues(car, attributes, {}, RECEIVE, RELIABLE); },
             [&](FederateAmbassador& fa) { fa.receiveInteraction(message, parameters, {}, RECEIVE, RELIABLE); },
             [&](FederateAmbassador& fa) { fa.provideAttributeValueUpdate(car, set, {}); },
             [&](FederateAmbassador& fa) { fa.attributeOwnershipUnavailable(car, set); }});
    EXPECT_NO_JAVA_EXCEPTION();
    EXPECT_EQ(received(),
              (std::vector<std::string>{
                  "reflectAttributeValues(" + I + ", {" + names + "}, {" + values + "}, [], 0, 0, null, -1)",
                  "receiveInteraction(" + hexOf(message) + ", {" + parameterList + "}, {" + values +
                      "}, [], 0, 0, null, -1)",
                  "provideAttributeValueUpdate(" + I + ", {" + names + "}, [])",
                  "attributeOwnershipUnavailable(" + I + ", {" + names + "})",
              }));
}

// Text beyond 7 bits from the RTI: each wide character keeps its low byte;
// labels and instance names that are then valid modified UTF-8 reach Java
// decoded, any other bytes one character each, sign-extended; attribute and
// parameter names are always one character per byte.
TEST_F(Callbacks, TextBeyondSevenBitsReachesJavaBytewise) {
    standin1516::defineObjectClass(L"HLAobjectRoot.Car", {L"Gr\u00f6\u00dfe"});  // Attribute(5)
    const AttributeHandleValueMap values{{standin1516::attributeHandle(5), standin1516::data({0x31})}};
    const struct {
        std::wstring text;
        std::string java;
    } texts[] = {
        {L"caf\u00e9", "caf\\uffe9"},                     // the byte E9 alone is no UTF-8
        {L"\u00c3\u00a9t\u00c3", "\\uffc3\\uffa9t\\uffc3"},  // a sequence cut short
        {L"\u00c3\u00a9t\u00c3\u00a9", "\\u00e9t\\u00e9"},  // valid: decoded
        {L"\u20ac\u0141", "\\uffacA"},                     // low bytes AC (alone) and 41
    };
    for (const auto& t : texts) {
        SCOPED_TRACE(t.java);
        const std::wstring label = t.text;
        deliver({[&](FederateAmbassador& fa) { fa.announceSynchronizationPoint(label, standin1516::data({})); },
                 [&](FederateAmbassador& fa) { fa.federationSynchronized(label); },
                 [&](FederateAmbassador& fa) { fa.discoverObjectInstance(car, standin1516::objectClassHandle(2), label); }});
        EXPECT_NO_JAVA_EXCEPTION();
        EXPECT_EQ(received(), (std::vector<std::string>{
                                  "announceSynchronizationPoint(\"" + t.java + "\", [])",
                                  "federationSynchronized(\"" + t.java + "\")",
                                  "discoverObjectInstance(" + hexOf(car) + ", " +
                                      hexOf(standin1516::objectClassHandle(2)) + ", \"" + t.java + "\")",
                              }));
    }
    deliver([&](FederateAmbassador& fa) { fa.reflectAttributeValues(car, values, {}, RECEIVE, RELIABLE); });
    EXPECT_EQ(received(), std::vector<std::string>{"reflectAttributeValues(" + hexOf(car) +
                                                   ", {\"Gr\\ufff6\\uffdfe\"}, {\"1\"}, [], 0, 0, null, -1)"});
}

// A callback that reaches the library on a thread the VM has never seen: the
// thread is attached (as a normal thread) and the callback reaches Java.
TEST_F(Callbacks, ThreadTheVmDoesNotKnowIsAttached) {
    FederateAmbassador* federate = standin1516::federateAmbassador();
    ASSERT_NE(federate, nullptr);
    const kt::ForeignThreadRun run = kt::runOnForeignThread([&] {
        federate->federationSynchronized(L"elsewhere");
        federate->reflectAttributeValues(car, {{standin1516::attributeHandle(3), standin1516::data({0x32})}}, {},
                                         RECEIVE, RELIABLE);
    });
    EXPECT_EQ(run.before, "detached");
    EXPECT_EQ(run.after, "normal");
    EXPECT_EQ(received(), (std::vector<std::string>{"federationSynchronized(\"elsewhere\")",
                                                    "reflectAttributeValues(" + hexOf(car) +
                                                        ", {\"Speed\"}, {\"2\"}, [], 0, 0, null, -1)"}));
}

// A host that destroys its VM while the RTI still holds the federate
// ambassador: a callback handed over then finds no JNI environment and
// writes its diagnostic line (bed/no_environment.h).
TEST_F(Callbacks, CallbackAfterTheVmIsDestroyedWritesItsLine) {
    FederateAmbassador* federate = standin1516::federateAmbassador();
    ASSERT_NE(federate, nullptr);
    kt::expectLineAfterTheVmIsDestroyed([&] { federate->federationSaved(); },
                                        "Internal Exception in FederateAmbassador callback. (", 0);
}

// A reflection of 300 values and names, in several batches of local
// references, followed by another callback in the same tick: once the
// reflection has returned, the tick's native holds no more local references
// than before it (every batch's frame is given back).
TEST_F(Callbacks, LocalReferencesOfALargeReflectionAreGoneBeforeTheNextCallback) {
    JavaVM* vm = nullptr;
    ASSERT_EQ(kt::env()->GetJavaVM(&vm), JNI_OK);
    const JniReferenceCounter counter(vm);
    ASSERT_TRUE(counter.ready());
    const int count = 150;
    std::vector<std::wstring> names;
    for (int i = 0; i < count; ++i) names.push_back(L"A" + std::to_wstring(i));
    standin1516::defineObjectClass(L"HLAobjectRoot.Car", names);  // Attribute(5) ...
    AttributeHandleValueMap values;
    for (int i = 0; i < count; ++i) values[standin1516::attributeHandle(5 + i)] = standin1516::data({0x30});
    long before = -1, after = -1;
    deliver({[&](FederateAmbassador&) { before = counter.count().local; },
             [&](FederateAmbassador& fa) { fa.reflectAttributeValues(car, values, {}, RECEIVE, RELIABLE); },
             [&](FederateAmbassador&) { after = counter.count().local; },
             [&](FederateAmbassador& fa) { fa.federationSaved(); }});
    EXPECT_NO_JAVA_EXCEPTION();
    ASSERT_GE(before, 0);
    EXPECT_EQ(after, before) << "local references left behind by the reflection";
    const std::vector<std::string> lines = received();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1], "federationSaved()");
}

// The Java strings that the federate ambassador keeps for names are held
// while it is: once per name however often delivered, and given back with
// the ambassador when connect replaces the resigned federate's pair; the
// join after it holds the same references as the first join did.
// Counted as the global references to strings of those names, which no
// other work in the process moves.
TEST_F(Callbacks, KeptNameStringsGoWithTheirAmbassador) {
    JavaVM* vm = nullptr;
    ASSERT_EQ(kt::env()->GetJavaVM(&vm), JNI_OK);
    const JniReferenceCounter counter(vm);
    ASSERT_TRUE(counter.ready());
    AttributeHandleValueMap none, three;
    for (int i : {2, 3, 4}) three[standin1516::attributeHandle(i)] = standin1516::data({1});  // Name, Speed, Position
    auto reflect = [&](const AttributeHandleValueMap& map) {
        return [&map, this](FederateAmbassador& fa) { fa.reflectAttributeValues(car, map, {}, RECEIVE, RELIABLE); };
    };
    deliver(reflect(none));  // what the library holds for every callback, held from here on
    received();
    kt::collectGarbage();
    EXPECT_NO_JAVA_EXCEPTION();
    const std::set<std::string> names = {"Name", "Speed", "Position"};
    const long before = counter.globalsToStrings(kt::env(), names);
    ASSERT_GE(before, 0);
    deliver({reflect(three), reflect(three), reflect(three)});
    EXPECT_NO_JAVA_EXCEPTION();
    EXPECT_EQ(received().size(), 3u);
    EXPECT_EQ(counter.globalsToStrings(kt::env(), names) - before, 3) << "one kept string per name";

    kt::callVoid(kelvoran, "resignFederationExecution", "(I)V", static_cast<jint>(NO_ACTION));
    EXPECT_NO_JAVA_EXCEPTION();
    connect();
    ASSERT_NE(kt::callObject(kelvoran, "joinFederationExecution",
                             "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/Object;)[B", kt::str("again"),
                             kt::str("Test"), recorder),
              nullptr);
    EXPECT_NO_JAVA_EXCEPTION();
    EXPECT_EQ(counter.globalsToStrings(kt::env(), names), before) << "the old ambassador's strings are still held";
}

}  // namespace
