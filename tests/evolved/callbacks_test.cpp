// The federate ambassador: which callbacks reach which Java method with which
// arguments, which reach nothing, and how Java exceptions and long ticks fare.

#include "callbacks.h"
#include "jni_references.h"
#include "no_environment.h"

#include <algorithm>

namespace {

using namespace rti1516e;

struct Forwarded {
    const char* callback;
    Delivery delivery;
    std::string javaCall;  // the line the recording object writes
};

using Callbacks = CallbackTest;

// Every one of the forty forwarded overloads, delivered alone in a tick of its
// own: the Java method it reaches, its arguments, and nothing on stderr.
TEST_F(Callbacks, EveryForwardedCallbackReachesItsJavaMethod) {
    const FederateHandle producer = standin1516e::federateHandle(7);
    const ObjectClassHandle carClass = standin1516e::objectClassHandle(2);
    const InteractionClassHandle message = standin1516e::interactionClassHandle(2);
    const MessageRetractionHandle retraction = standin1516e::messageRetractionHandle(3);
    const VariableLengthData tag = standin1516e::data({0x01, 0x00, 0xFF});
    const std::shared_ptr<LogicalTime> time = standin1516e::makeTime(2.5);
    const AttributeHandleValueMap attributes{{standin1516e::attributeHandle(3), standin1516e::data({0x41})},
                                             {standin1516e::attributeHandle(2), standin1516e::data({})}};
    const ParameterHandleValueMap parameters{{standin1516e::parameterHandle(2), standin1516e::data({0x68, 0x69})},
                                             {standin1516e::parameterHandle(1), standin1516e::data({})}};
    const AttributeHandleSet set{standin1516e::attributeHandle(4), standin1516e::attributeHandle(2)};
    const AttributeHandle speed = standin1516e::attributeHandle(3);

    const std::string I = hexOf(car), C = hexOf(carClass), M = hexOf(message), F = hexOf(producer);
    const std::string T = kt::rendered(standin1516e::timeBytes(2.5)), G = hex(tag);
    const std::string reflected = I + ", {\"Name\",\"Speed\"}, {\"\",\"A\"}, " + G;
    const std::string interaction = M + ", {\"Text\",\"Sender\"}, {\"\",\"hi\"}, " + G;
    const std::string setNames = I + ", {\"Name\",\"Position\"}";
    const ObjectInstanceHandle instance = car;

    // Orders and transportation types differ between the rows so that a swap shows.
    const std::vector<Forwarded> table = {
        {"connectionLost", [](FederateAmbassador& fa) { fa.connectionLost(L"cable cut"); },
         "connectionLost(\"cable cut\")"},
        {"synchronizationPointRegistrationSucceeded",
         [](FederateAmbassador& fa) { fa.synchronizationPointRegistrationSucceeded(L"ready"); },
         "synchronizationPointRegistrationSucceeded(\"ready\")"},
        {"synchronizationPointRegistrationFailed",
         [](FederateAmbassador& fa) {
             fa.synchronizationPointRegistrationFailed(L"ready", SYNCHRONIZATION_SET_MEMBER_NOT_JOINED);
         },
         "synchronizationPointRegistrationFailed(\"ready\", 1)"},
        {"announceSynchronizationPoint",
         [&](FederateAmbassador& fa) { fa.announceSynchronizationPoint(L"ready", tag); },
         "announceSynchronizationPoint(\"ready\", " + G + ")"},
        {"federationSynchronized",
         [&](FederateAmbassador& fa) {
             fa.federationSynchronized(L"ready", {producer, self});
         },
         "federationSynchronized(\"ready\")"},
        {"initiateFederateSave(label)", [](FederateAmbassador& fa) { fa.initiateFederateSave(L"s1"); },
         "initiateFederateSave(\"s1\", null)"},
        {"initiateFederateSave(label, time)", [&](FederateAmbassador& fa) { fa.initiateFederateSave(L"s1", *time); },
         "initiateFederateSave(\"s1\", " + T + ")"},
        {"federationSaved", [](FederateAmbassador& fa) { fa.federationSaved(); }, "federationSaved()"},
        {"federationNotSaved", [](FederateAmbassador& fa) { fa.federationNotSaved(SAVE_ABORTED); },
         "federationNotSaved(5)"},
        {"requestFederationRestoreSucceeded",
         [](FederateAmbassador& fa) { fa.requestFederationRestoreSucceeded(L"s1"); },
         "requestFederationRestoreSucceeded(\"s1\")"},
        {"requestFederationRestoreFailed", [](FederateAmbassador& fa) { fa.requestFederationRestoreFailed(L"s1"); },
         "requestFederationRestoreFailed(\"s1\")"},
        {"federationRestoreBegun", [](FederateAmbassador& fa) { fa.federationRestoreBegun(); },
         "federationRestoreBegun()"},
        {"initiateFederateRestore",
         [&](FederateAmbassador& fa) { fa.initiateFederateRestore(L"s1", L"old-self", producer); },
         "initiateFederateRestore(\"s1\", " + F + ", \"old-self\")"},
        {"federationRestored", [](FederateAmbassador& fa) { fa.federationRestored(); }, "federationRestored()"},
        {"federationNotRestored", [](FederateAmbassador& fa) { fa.federationNotRestored(RESTORE_ABORTED); },
         "federationNotRestored(4)"},
        {"objectInstanceNameReservationSucceeded",
         [](FederateAmbassador& fa) { fa.objectInstanceNameReservationSucceeded(L"car-9"); },
         "objectInstanceNameReservationSucceeded(\"car-9\")"},
        {"objectInstanceNameReservationFailed",
         [](FederateAmbassador& fa) { fa.objectInstanceNameReservationFailed(L"car-9"); },
         "objectInstanceNameReservationFailed(\"car-9\")"},
        {"discoverObjectInstance(3)",
         [&](FederateAmbassador& fa) { fa.discoverObjectInstance(instance, carClass, L"car-1"); },
         "discoverObjectInstance(" + I + ", " + C + ", \"car-1\", null)"},
        {"discoverObjectInstance(4)",
         [&](FederateAmbassador& fa) { fa.discoverObjectInstance(instance, carClass, L"car-1", producer); },
         "discoverObjectInstance(" + I + ", " + C + ", \"car-1\", " + F + ")"},
        {"reflectAttributeValues",
         [&](FederateAmbassador& fa) {
             fa.reflectAttributeValues(instance, attributes, tag, RECEIVE, BEST_EFFORT,
                                       SupplementalReflectInfo(producer));
         },
         "reflectAttributeValues(" + reflected + ", 1, 2, null, -1, " + F + ")"},
        {"reflectAttributeValues(time)",
         [&](FederateAmbassador& fa) {
             fa.reflectAttributeValues(instance, attributes, tag, TIMESTAMP, RELIABLE, *time, RECEIVE,
                                       SupplementalReflectInfo());
         },
         "reflectAttributeValues(" + reflected + ", 2, 1, " + T + ", 1, null)"},
        {"reflectAttributeValues(time, retraction)",
         [&](FederateAmbassador& fa) {
             fa.reflectAttributeValues(instance, attributes, tag, TIMESTAMP, RELIABLE, *time, RECEIVE, retraction,
                                       SupplementalReflectInfo());
         },
         "reflectAttributeValues(" + reflected + ", 2, 1, " + T + ", 1, null)"},
        {"receiveInteraction",
         [&](FederateAmbassador& fa) {
             fa.receiveInteraction(message, parameters, tag, RECEIVE, BEST_EFFORT, SupplementalReceiveInfo());
         },
         "receiveInteraction(" + interaction + ", 1, 2, null, -1, null)"},
        {"receiveInteraction(time)",
         [&](FederateAmbassador& fa) {
             fa.receiveInteraction(message, parameters, tag, TIMESTAMP, RELIABLE, *time, RECEIVE,
                                   SupplementalReceiveInfo(producer));
         },
         "receiveInteraction(" + interaction + ", 2, 1, " + T + ", 1, " + F + ")"},
        {"receiveInteraction(time, retraction)",
         [&](FederateAmbassador& fa) {
             fa.receiveInteraction(message, parameters, tag, TIMESTAMP, RELIABLE, *time, RECEIVE, retraction,
                                   SupplementalReceiveInfo(producer));
         },
         "receiveInteraction(" + interaction + ", 2, 1, " + T + ", 1, " + F + ")"},
        {"removeObjectInstance",
         [&](FederateAmbassador& fa) {
             fa.removeObjectInstance(instance, tag, RECEIVE, SupplementalRemoveInfo(producer));
         },
         "removeObjectInstance(" + I + ", " + G + ", 1, null, -1, " + F + ")"},
        {"removeObjectInstance(time)",
         [&](FederateAmbassador& fa) {
             fa.removeObjectInstance(instance, tag, TIMESTAMP, *time, RECEIVE, SupplementalRemoveInfo());
         },
         "removeObjectInstance(" + I + ", " + G + ", 2, " + T + ", 1, null)"},
        {"removeObjectInstance(time, retraction)",
         [&](FederateAmbassador& fa) {
             fa.removeObjectInstance(instance, tag, TIMESTAMP, *time, RECEIVE, retraction, SupplementalRemoveInfo());
         },
         "removeObjectInstance(" + I + ", " + G + ", 2, " + T + ", 1, null)"},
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
        {"confirmAttributeOwnershipAcquisitionCancellation",
         [&](FederateAmbassador& fa) { fa.confirmAttributeOwnershipAcquisitionCancellation(instance, set); },
         "confirmAttributeOwnershipAcquisitionCancellation(" + setNames + ")"},
        {"informAttributeOwnership",
         [&](FederateAmbassador& fa) { fa.informAttributeOwnership(instance, speed, producer); },
         "informAttributeOwnership(" + I + ", \"Speed\", false, " + F + ")"},
        {"attributeIsNotOwned", [&](FederateAmbassador& fa) { fa.attributeIsNotOwned(instance, speed); },
         "informAttributeOwnership(" + I + ", \"Speed\", false, null)"},
        {"attributeIsOwnedByRTI", [&](FederateAmbassador& fa) { fa.attributeIsOwnedByRTI(instance, speed); },
         "informAttributeOwnership(" + I + ", \"Speed\", true, null)"},
        {"timeRegulationEnabled", [&](FederateAmbassador& fa) { fa.timeRegulationEnabled(*time); },
         "timeRegulationEnabled(" + T + ")"},
        {"timeConstrainedEnabled", [&](FederateAmbassador& fa) { fa.timeConstrainedEnabled(*time); },
         "timeConstrainedEnabled(" + T + ")"},
        {"timeAdvanceGrant", [&](FederateAmbassador& fa) { fa.timeAdvanceGrant(*time); },
         "timeAdvanceGrant(" + T + ")"},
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

    // All of them, many times over, in one tick: none keeps a local reference
    // (-Xcheck:jni would warn, see TearDown) and each arrives every time.
    const int rounds = 25;
    standin1516e::queueCallback([&](FederateAmbassador& fa) {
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

// The twenty callbacks Java does not receive: no Java call, no line on
// stderr and no question to the RTI.
TEST_F(Callbacks, CallbacksJavaDoesNotReceiveDoNothing) {
    const ObjectInstanceHandle instance = car;
    const ObjectClassHandle carClass = standin1516e::objectClassHandle(2);
    const InteractionClassHandle message = standin1516e::interactionClassHandle(2);
    const AttributeHandleSet set{standin1516e::attributeHandle(2)};
    const FederateHandle other = standin1516e::federateHandle(7);

    const std::vector<std::pair<const char*, Delivery>> table = {
        {"reportFederationExecutions",
         [](FederateAmbassador& fa) {
             fa.reportFederationExecutions({FederationExecutionInformation(L"Test", L"HLAfloat64Time")});
         }},
        {"federationSaveStatusResponse",
         [&](FederateAmbassador& fa) {
             fa.federationSaveStatusResponse({{other, FEDERATE_SAVING}});
         }},
        {"federationRestoreStatusResponse",
         [&](FederateAmbassador& fa) {
             fa.federationRestoreStatusResponse({FederateRestoreStatus(other, other, FEDERATE_RESTORING)});
         }},
        {"startRegistrationForObjectClass",
         [&](FederateAmbassador& fa) { fa.startRegistrationForObjectClass(carClass); }},
        {"stopRegistrationForObjectClass",
         [&](FederateAmbassador& fa) { fa.stopRegistrationForObjectClass(carClass); }},
        {"turnInteractionsOn", [&](FederateAmbassador& fa) { fa.turnInteractionsOn(message); }},
        {"turnInteractionsOff", [&](FederateAmbassador& fa) { fa.turnInteractionsOff(message); }},
        {"multipleObjectInstanceNameReservationSucceeded",
         [](FederateAmbassador& fa) {
             fa.multipleObjectInstanceNameReservationSucceeded({L"a", L"b"});
         }},
        {"multipleObjectInstanceNameReservationFailed",
         [](FederateAmbassador& fa) {
             fa.multipleObjectInstanceNameReservationFailed({L"a", L"b"});
         }},
        {"attributesInScope", [&](FederateAmbassador& fa) { fa.attributesInScope(instance, set); }},
        {"attributesOutOfScope", [&](FederateAmbassador& fa) { fa.attributesOutOfScope(instance, set); }},
        {"turnUpdatesOnForObjectInstance(2)",
         [&](FederateAmbassador& fa) { fa.turnUpdatesOnForObjectInstance(instance, set); }},
        {"turnUpdatesOnForObjectInstance(3)",
         [&](FederateAmbassador& fa) { fa.turnUpdatesOnForObjectInstance(instance, set, L"fast"); }},
        {"turnUpdatesOffForObjectInstance",
         [&](FederateAmbassador& fa) { fa.turnUpdatesOffForObjectInstance(instance, set); }},
        {"confirmAttributeTransportationTypeChange",
         [&](FederateAmbassador& fa) { fa.confirmAttributeTransportationTypeChange(instance, set, BEST_EFFORT); }},
        {"reportAttributeTransportationType",
         [&](FederateAmbassador& fa) {
             fa.reportAttributeTransportationType(instance, standin1516e::attributeHandle(2), RELIABLE);
         }},
        {"confirmInteractionTransportationTypeChange",
         [&](FederateAmbassador& fa) { fa.confirmInteractionTransportationTypeChange(message, BEST_EFFORT); }},
        {"reportInteractionTransportationType",
         [&](FederateAmbassador& fa) { fa.reportInteractionTransportationType(other, message, RELIABLE); }},
        {"requestDivestitureConfirmation",
         [&](FederateAmbassador& fa) { fa.requestDivestitureConfirmation(instance, set); }},
        {"requestRetraction",
         [](FederateAmbassador& fa) { fa.requestRetraction(standin1516e::messageRetractionHandle(1)); }},
    };
    ASSERT_EQ(table.size(), 20u);

    for (const auto& [name, delivery] : table) {
        SCOPED_TRACE(name);
        const std::size_t before = standin1516e::calls().size();
        testing::internal::CaptureStderr();
        deliver(delivery);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        EXPECT_NO_JAVA_EXCEPTION();
        EXPECT_EQ(received(), std::vector<std::string>{});
        const std::vector<std::string> all = services();
        EXPECT_EQ(std::vector<std::string>(all.begin() + before, all.end()),
                  std::vector<std::string>{"evokeMultipleCallbacks"});
    }
}

// RecordingCallbacks has its thirty methods from three classes of its
// hierarchy; a callback of each level arrives.
TEST_F(Callbacks, MethodsInheritedFromSuperclassesAreBound) {
    const std::shared_ptr<LogicalTime> time = standin1516e::makeTime(1);
    deliver(
        {[](FederateAmbassador& fa) { fa.federationSaved(); },  // base class
         [&](FederateAmbassador& fa) { fa.attributeIsOwnedByRTI(car, standin1516e::attributeHandle(2)); },  // middle
         [&](FederateAmbassador& fa) { fa.timeAdvanceGrant(*time); }});                                     // own class
    EXPECT_NO_JAVA_EXCEPTION();
    EXPECT_EQ(received(), (std::vector<std::string>{
                              "federationSaved()",
                              "informAttributeOwnership(" + hexOf(car) + ", \"Name\", true, null)",
                              "timeAdvanceGrant(" + kt::rendered(standin1516e::timeBytes(1)) + ")",
                          }));
}

// Sets and maps of every size around the batches in which a callback holds
// the local references of its strings (64 references: 32 entries of a map,
// one name and one value each, or 64 of a set), and far beyond: every name
// and value arrives in its place, and the references stay bounded, or
// -Xcheck:jni reports the frame overrun (see TearDown).
TEST_F(Callbacks, SetsAndMapsOfEverySizeArriveWhole) {
    const int most = 200;
    std::vector<std::wstring> attributeNames, parameterNames;
    for (int i = 0; i < most; ++i) {
        attributeNames.push_back(L"A" + std::to_wstring(i));
        parameterNames.push_back(L"P" + std::to_wstring(i));
    }
    standin1516e::defineObjectClass(L"HLAobjectRoot.Car", attributeNames);  // Attribute(5) ...
    const InteractionClassHandle message =
        standin1516e::defineInteractionClass(L"HLAinteractionRoot.Message", parameterNames);  // Parameter(3) ...
    const std::string I = hexOf(car), M = hexOf(message);
    const std::string orders = std::to_string(static_cast<int>(RECEIVE)) + ", " +
                               std::to_string(static_cast<int>(RELIABLE)) + ", null, -1, null)";
    for (int count : {31, 32, 33, 63, 64, 65, 129, most}) {
        AttributeHandleSet set;
        AttributeHandleValueMap attributes;
        ParameterHandleValueMap parameters;
        std::string names, parameterList, values;
        for (int i = 0; i < count; ++i) {
            const std::string digits = std::to_string(i);
            const VariableLengthData value = standin1516e::data({digits.begin(), digits.end()});
            set.insert(standin1516e::attributeHandle(5 + i));
            attributes[standin1516e::attributeHandle(5 + i)] = value;
            parameters[standin1516e::parameterHandle(3 + i)] = value;
            names += std::string(i > 0 ? "," : "") + "\"A" + digits + "\"";
            parameterList += std::string(i > 0 ? "," : "") + "\"P" + digits + "\"";
            values += std::string(i > 0 ? "," : "") + "\"" + digits + "\"";
        }
        const std::vector<std::pair<Delivery, std::string>> table = {
            {[&](FederateAmbassador& fa) { fa.provideAttributeValueUpdate(car, set, {}); },
             "provideAttributeValueUpdate(" + I + ", {" + names + "}, [])"},
            {[&](FederateAmbassador& fa) { fa.requestAttributeOwnershipAssumption(car, set, {}); },
             "requestAttributeOwnershipAssumption(" + I + ", {" + names + "}, [])"},
            {[&](FederateAmbassador& fa) { fa.attributeOwnershipAcquisitionNotification(car, set, {}); },
             "attributeOwnershipAcquisitionNotification(" + I + ", {" + names + "}, [])"},
            {[&](FederateAmbassador& fa) { fa.requestAttributeOwnershipRelease(car, set, {}); },
             "requestAttributeOwnershipRelease(" + I + ", {" + names + "}, [])"},
            {[&](FederateAmbassador& fa) { fa.attributeOwnershipUnavailable(car, set); },
             "attributeOwnershipUnavailable(" + I + ", {" + names + "})"},
            {[&](FederateAmbassador& fa) { fa.confirmAttributeOwnershipAcquisitionCancellation(car, set); },
             "confirmAttributeOwnershipAcquisitionCancellation(" + I + ", {" + names + "})"},
            {[&](FederateAmbassador& fa) {
                 fa.reflectAttributeValues(car, attributes, {}, RECEIVE, RELIABLE, SupplementalReflectInfo());
             },
             "reflectAttributeValues(" + I + ", {" + names + "}, {" + values + "}, [], " + orders},
            {[&](FederateAmbassador& fa) {
                 fa.receiveInteraction(message, parameters, {}, RECEIVE, RELIABLE, SupplementalReceiveInfo());
             },
             "receiveInteraction(" + M + ", {" + parameterList + "}, {" + values + "}, [], " + orders},
        };
        for (const auto& [delivery, javaCall] : table) {
            SCOPED_TRACE(javaCall.substr(0, javaCall.find('(')) + " of " + std::to_string(count));
            // Twice in one tick: the second finds the references of the first given back.
            deliver({delivery, delivery});
            EXPECT_NO_JAVA_EXCEPTION();
            EXPECT_EQ(received(), (std::vector<std::string>{javaCall, javaCall}));
        }
    }
}

// The library keeps the Java strings of the names it delivers, up to a
// bound (1024 texts): more distinct names than that still arrive whole, also
// when the same map comes again and some of its names have kept strings and
// some have not.
TEST_F(Callbacks, NamesPastTheKeptStringsArriveWhole) {
    const int count = 1100;
    std::vector<std::wstring> attributeNames;
    for (int i = 0; i < count; ++i) attributeNames.push_back(L"Attribute" + std::to_wstring(i));
    standin1516e::defineObjectClass(L"HLAobjectRoot.Car", attributeNames);  // Attribute(5) ...
    AttributeHandleValueMap all, few;
    std::string names, values, fewNames, fewValues;
    for (int i = 0; i < count; ++i) {
        const std::string digits = std::to_string(i);
        all[standin1516e::attributeHandle(5 + i)] = standin1516e::data({digits.begin(), digits.end()});
        names += std::string(i > 0 ? "," : "") + "\"Attribute" + digits + "\"";
        values += std::string(i > 0 ? "," : "") + "\"" + digits + "\"";
    }
    for (int i : {0, 1050, 1099}) {
        const std::string digits = std::to_string(i);
        few[standin1516e::attributeHandle(5 + i)] = standin1516e::data({digits.begin(), digits.end()});
        fewNames += std::string(fewNames.empty() ? "" : ",") + "\"Attribute" + digits + "\"";
        fewValues += std::string(fewValues.empty() ? "" : ",") + "\"" + digits + "\"";
    }
    const std::string I = hexOf(car);
    const std::string tail = std::string("[], ") + std::to_string(static_cast<int>(RECEIVE)) + ", " +
                             std::to_string(static_cast<int>(RELIABLE)) + ", null, -1, null)";
    auto reflect = [&](const AttributeHandleValueMap& map) {
        return [&map, this](FederateAmbassador& fa) {
            fa.reflectAttributeValues(car, map, {}, RECEIVE, RELIABLE, SupplementalReflectInfo());
        };
    };
    deliver({reflect(all), reflect(all), reflect(few)});
    EXPECT_NO_JAVA_EXCEPTION();
    const std::string whole = "reflectAttributeValues(" + I + ", {" + names + "}, {" + values + "}, " + tail;
    EXPECT_EQ(received(), (std::vector<std::string>{whole, whole,
                                                    "reflectAttributeValues(" + I + ", {" + fewNames + "}, {" +
                                                        fewValues + "}, " + tail}));
}

// The kept strings are held while their ambassador is: once per name however
// often it is delivered, and given back with the ambassador when a connect
// replaces it. Counted as the global references to strings of those names,
// which no other work in the process moves.
TEST_F(Callbacks, KeptNameStringsGoWithTheirAmbassador) {
    JavaVM* vm = nullptr;
    ASSERT_EQ(kt::env()->GetJavaVM(&vm), JNI_OK);
    const JniReferenceCounter counter(vm);
    ASSERT_TRUE(counter.ready());
    AttributeHandleValueMap none, three;
    for (int i : {2, 3, 4}) three[standin1516e::attributeHandle(i)] = standin1516e::data({1});  // Name, Speed, Position
    auto reflect = [&](const AttributeHandleValueMap& map) {
        return [&map, this](FederateAmbassador& fa) {
            fa.reflectAttributeValues(car, map, {}, RECEIVE, RELIABLE, SupplementalReflectInfo());
        };
    };
    deliver(reflect(none));  // what the library holds for every callback, held from here on
    received();
    // Earlier tests' references that the VM lets go of on its own time go now.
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
    kt::callVoid(kelvoran, "disconnect", "()V");
    EXPECT_NO_JAVA_EXCEPTION();
    connect();  // replaces the disconnected pair, and its callback object by the same one
    EXPECT_EQ(counter.globalsToStrings(kt::env(), names), before) << "the old ambassador's strings are still held";
}

// A name lookup that fails in a later batch of strings, whose local frame is
// open: the callback is dropped with its one line, the frames are given back,
// and the next callback of the tick arrives.
TEST_F(Callbacks, FailedLookupInALaterBatchDropsOnlyItsCallback) {
    std::vector<std::wstring> attributeNames;
    for (int i = 0; i < 100; ++i) attributeNames.push_back(L"A" + std::to_wstring(i));
    standin1516e::defineObjectClass(L"HLAobjectRoot.Car", attributeNames);  // Attribute(5) ... (104)
    AttributeHandleSet set;
    AttributeHandleValueMap attributes;
    for (int i = 0; i < 100; ++i) {
        set.insert(standin1516e::attributeHandle(5 + i));
        attributes[standin1516e::attributeHandle(5 + i)] = standin1516e::data({0x41});
    }
    const std::vector<Delivery> callbacks = {
        [&](FederateAmbassador& fa) {
            fa.reflectAttributeValues(car, attributes, {}, RECEIVE, RELIABLE, SupplementalReflectInfo());
        },
        [&](FederateAmbassador& fa) { fa.provideAttributeValueUpdate(car, set, {}); },
    };
    for (const Delivery& callback : callbacks) {
        const int nameLookup = nameLookupNumber(callback);
        ASSERT_GT(nameLookup, 0);
        attributes[standin1516e::attributeHandle(200)] = standin1516e::data({0x41});
        set.insert(standin1516e::attributeHandle(200));  // no attribute of the car: the 101st lookup fails
        const std::size_t before = standin1516e::calls("getAttributeName").size();
        testing::internal::CaptureStderr();
        deliver({callback, [](FederateAmbassador& fa) { fa.federationSaved(); }});
        const std::string errors = testing::internal::GetCapturedStderr();
        EXPECT_EQ(lookupDiagnosticNumber(
                      errors, "the attribute Attribute(200) is not defined for the object class HLAobjectRoot.Car"),
                  nameLookup)
            << errors;
        EXPECT_NO_JAVA_EXCEPTION();
        EXPECT_EQ(received(), std::vector<std::string>{"federationSaved()"});
        EXPECT_EQ(standin1516e::calls("getAttributeName").size() - before, 101u);
        attributes.erase(standin1516e::attributeHandle(200));
        set.erase(standin1516e::attributeHandle(200));
    }
}

// A callback that reaches the library on a thread the VM has never seen: the
// thread is attached as a normal thread, not as a daemon, and stays attached.
TEST_F(Callbacks, ThreadTheVmDoesNotKnowIsAttachedAsANormalThread) {
    FederateAmbassador* federate = standin1516e::federateAmbassador();
    ASSERT_NE(federate, nullptr);
    const kt::ForeignThreadRun run = kt::runOnForeignThread([&] { federate->federationSaved(); });
    EXPECT_EQ(run.before, "detached");
    EXPECT_EQ(run.after, "normal");
    EXPECT_EQ(received(), std::vector<std::string>{"federationSaved()"});
}

// A copy of the library that a host opened itself and drives through its
// exported natives knows no VM (bed/no_environment.h), so no thread has a JNI
// environment for its callbacks. Each callback, whether the copy's tick
// evokes it or a host thread the VM has never seen hands it over, writes
// its diagnostic line and nothing else: nothing reaches Java, nothing is
// raised, the thread stays unknown to the VM. The same callback through the
// library the VM loaded still reaches Java.
TEST_F(Callbacks, CallbackOfACopyThatKnowsNoVmWritesItsLine) {
    const int loaded = standin1516e::ambassadorCount() - 1;  // the fixture's, through the library the VM loaded
    jobject copied = kt::newKelvoran();
    kt::callCopiedNative<void>("initInstance", copied);
    kt::callCopiedNative<void>("connect", copied, recorder, kt::strings({}), kt::str(""));
    EXPECT_NO_JAVA_EXCEPTION();
    const int ambassador = standin1516e::ambassadorCount() - 1;
    standin1516e::joinDirectly(L"Test", L"copy", ambassador);
    FederateAmbassador* federate = standin1516e::federateAmbassador(ambassador);
    ASSERT_NE(federate, nullptr);
    const VariableLengthData tag = standin1516e::data({0x01});
    const std::shared_ptr<LogicalTime> time = standin1516e::makeTime(2.5);
    const AttributeHandleValueMap values{{standin1516e::attributeHandle(3), standin1516e::data({0x41})}};
    const Delivery saved = [](FederateAmbassador& fa) { fa.federationSaved(); };
    const Delivery announced = [&](FederateAmbassador& fa) { fa.announceSynchronizationPoint(L"ready", tag); };
    const Delivery reflected = [&](FederateAmbassador& fa) {
        fa.reflectAttributeValues(car, values, tag, RECEIVE, RELIABLE, SupplementalReflectInfo(self));
    };
    const Delivery granted = [&](FederateAmbassador& fa) { fa.timeAdvanceGrant(*time); };
    struct Row {
        const char* name;
        bool foreignThread;  // handed over on a new thread; else queued and evoked by one tick of the copy
        std::vector<Delivery> deliveries;
    };
    const std::vector<Row> table = {
        {"federationSaved", false, {saved}},
        {"announceSynchronizationPoint", false, {announced}},
        {"reflectAttributeValues", false, {reflected}},
        {"timeAdvanceGrant", false, {granted}},
        {"four in one tick", false, {reflected, saved, granted, announced}},
        {"on a thread the VM has never seen", true, {saved, reflected}},
    };
    for (const Row& row : table) {
        SCOPED_TRACE(row.name);
        testing::internal::CaptureStderr();
        if (row.foreignThread) {
            const kt::ForeignThreadRun run = kt::runOnForeignThread([&] {
                for (const Delivery& delivery : row.deliveries) delivery(*federate);
            });
            EXPECT_EQ(run.before, "detached");
            EXPECT_EQ(run.after, "detached");
        } else {
            for (const Delivery& delivery : row.deliveries) standin1516e::queueCallback(delivery, ambassador);
            kt::callCopiedNative<void>("tick", copied, 0.0, 0.0);
            EXPECT_EQ(standin1516e::pendingCallbacks(ambassador), 0);
        }
        EXPECT_EQ(kt::diagnosticNumbers(testing::internal::GetCapturedStderr(),
                                        "Internal Exception in FederateAmbassador callback. (", kt::kNoEnvironmentTail),
                  std::vector<int>(row.deliveries.size(), 35));
        EXPECT_NO_JAVA_EXCEPTION();
        EXPECT_EQ(received(), std::vector<std::string>{});
    }
    standin1516e::queueCallback(saved, loaded);
    testing::internal::CaptureStderr();
    tick();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(received(), std::vector<std::string>{"federationSaved()"});
}

// A host that destroys its VM while the RTI still holds the federate
// ambassador: the library knows the VM, but it can no longer attach the
// thread, so a callback handed over then finds no JNI environment. It writes
// its diagnostic line and returns (in a process of its own, whose VM goes).
TEST_F(Callbacks, CallbackAfterTheVmIsDestroyedWritesItsLine) {
    FederateAmbassador* federate = standin1516e::federateAmbassador();
    ASSERT_NE(federate, nullptr);
    kt::expectLineAfterTheVmIsDestroyed([&] { federate->federationSaved(); },
                                        "Internal Exception in FederateAmbassador callback. (", 35);
}

using JavaExceptions = CallbackTest;

// A Java callback that throws does not stop the tick: later callbacks, those
// that look names up and those whose Java call fails included, still arrive,
// the RTI is asked again for more, and the exception reaches the caller.
TEST_F(JavaExceptions, ReachTheCallerOfTickAfterLaterCallbacksRan) {
    const std::shared_ptr<LogicalTime> time = standin1516e::makeTime(3);
    const AttributeHandleValueMap values{{standin1516e::attributeHandle(3), standin1516e::data({0x41})}};
    kt::callVoid(recorder, "throwFrom", "(Ljava/lang/String;Ljava/lang/String;)V", kt::str("reflectAttributeValues"),
                 kt::str("from Java"));
    standin1516e::answerEvoke({true, false});
    testing::internal::CaptureStderr();
    deliver({
        [&](FederateAmbassador& fa) {
            fa.reflectAttributeValues(car, values, VariableLengthData(), TIMESTAMP, RELIABLE, *time, TIMESTAMP,
                                      SupplementalReflectInfo());
        },
        [&](FederateAmbassador& fa) { fa.provideAttributeValueUpdate(car, {standin1516e::attributeHandle(2)}, {}); },
        // A lookup that fails while the exception waits: its line, no Java call.
        [&](FederateAmbassador& fa) {
            fa.attributeIsNotOwned(standin1516e::objectInstanceHandle(99), standin1516e::attributeHandle(2));
        },
        [](FederateAmbassador& fa) { fa.federationSaved(); },
    });
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
    EXPECT_JAVA_EXCEPTION("java.lang.IllegalStateException", "from Java");
    EXPECT_EQ(standin1516e::calls("evokeMultipleCallbacks").size(), 2u);
    const std::string I = hexOf(car);
    EXPECT_EQ(received(), (std::vector<std::string>{
                              "reflectAttributeValues(" + I + ", {\"Speed\"}, {\"A\"}, [], 2, 1, " +
                                  kt::rendered(standin1516e::timeBytes(3)) + ", 2, null)",
                              "provideAttributeValueUpdate(" + I + ", {\"Name\"}, [])",
                              "federationSaved()",
                          }));
}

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

// A callback's Java exception is pending when the RTI's evoke throws in the
// same tick: the exception that tick raises for it replaces the callback's.
TEST_F(JavaExceptions, AnExceptionOfTickReplacesTheCallbacksPendingOne) {
    struct Case {
        const char* rtiException;  // "bad_alloc" for std::bad_alloc
        const char* javaClass;
        const char* message;
    };
    for (const Case& c : {Case{"FederateNotExecutionMember", "FederateNotExecutionMember", "after the callback"},
                          Case{"CallNotAllowedFromWithinCallback", "RTIinternalError",
                               "CallNotAllowedFromWithinCallback: after the callback"},
                          Case{"NameNotFound", "RTIinternalError", "after the callback"},
                          Case{"bad_alloc", "java.lang.OutOfMemoryError", nullptr}}) {
        SCOPED_TRACE(c.rtiException);
        kt::callVoid(recorder, "throwFrom", "(Ljava/lang/String;Ljava/lang/String;)V", kt::str("federationSaved"),
                     kt::str("from Java"));
        const std::size_t evokes = standin1516e::calls("evokeMultipleCallbacks").size();
        standin1516e::answerEvoke({true});
        // The first evoke delivers the callback, which throws in Java; the second throws.
        standin1516e::queueCallback([&](FederateAmbassador& fa) {
            if (std::string(c.rtiException) == "bad_alloc") {
                standin1516e::throwBadAllocOn("evokeMultipleCallbacks");
            } else {
                standin1516e::throwOn("evokeMultipleCallbacks", c.rtiException, L"after the callback");
            }
            fa.federationSaved();
        });
        tick();
        EXPECT_JAVA_EXCEPTION(c.javaClass, c.message);
        EXPECT_EQ(standin1516e::calls("evokeMultipleCallbacks").size(), evokes + 2);
        EXPECT_EQ(received(), std::vector<std::string>{"federationSaved()"});
    }
}

// Each callback that finds a Java exception pending sets it aside and raises
// it again: a thousand of them in one tick keep no reference to it.
TEST_F(JavaExceptions, ManyThrowingCallbacksInOneTickKeepNoReferences) {
    kt::callVoid(recorder, "throwFrom", "(Ljava/lang/String;Ljava/lang/String;)V", kt::str("federationSaved"),
                 kt::str("saved"));
    const int count = 1000;
    standin1516e::queueCallback([&](FederateAmbassador& fa) {
        for (int i = 0; i < count; ++i) {
            fa.federationSaved();
            fa.federationRestoreBegun();
        }
    });
    tick();
    EXPECT_JAVA_EXCEPTION("java.lang.IllegalStateException", "saved");
    EXPECT_EQ(received().size(), static_cast<std::size_t>(2 * count));
}

// All callbacks of one tick run inside one native call: a reference that a
// callback kept would pile up and -Xcheck:jni would warn (see TearDown).
TEST_F(Callbacks, TenThousandReflectionsInOneTickKeepNoLocalReferences) {
    const AttributeHandleValueMap values{{standin1516e::attributeHandle(2), standin1516e::data({0x6E})},
                                         {standin1516e::attributeHandle(3), standin1516e::data({0x41, 0x42})}};
    const std::shared_ptr<LogicalTime> time = standin1516e::makeTime(4);
    const int count = 10000;
    standin1516e::queueCallback([&](FederateAmbassador& fa) {
        for (int i = 0; i < count; ++i) {
            fa.reflectAttributeValues(car, values, standin1516e::data({0x07}), TIMESTAMP, RELIABLE, *time, TIMESTAMP,
                                      standin1516e::messageRetractionHandle(i + 1), SupplementalReflectInfo(self));
        }
    });
    tick();
    EXPECT_NO_JAVA_EXCEPTION();
    const std::vector<std::string> lines = received();
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(count));
    EXPECT_EQ(lines.back(), lines.front());
    EXPECT_EQ(lines.front(), "reflectAttributeValues(" + hexOf(car) +
                                 ", {\"Name\",\"Speed\"}, {\"n\",\"AB\"}, [07], 2, 1, " +
                                 kt::rendered(standin1516e::timeBytes(4)) + ", 2, " + hexOf(self) + ")");
}

}  // namespace
