// The DLC stand-in's RTI ambassador as a federate meets it: services on the
// shared federation model in rti1516 types, callbacks through the
// interface's overloads, and the test-control functions.
#include "recorder.h"

#include <RTI/RTI1516.h>

#include <standin1516/Control.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

using namespace rti1516;
using recording::Recorder;
using Lines = std::vector<std::wstring>;

namespace
{
// Builds rti1516 data from a brace list of bytes, e.g. bytes({0x41}) for the one-byte value used
// in updates.
VariableLengthData bytes(std::vector<unsigned char> const& values)
{
    return standin1516::data(values);
}

// Each test starts after standin1516::reset, with two ambassadors made by the same factory; both
// creations show up in the call log, as the call-log test sees two createRTIambassador entries.
class DlcStandin : public testing::Test
{
protected:
    void SetUp() override
    {
        standin1516::reset();
        std::vector<std::wstring> args;
        alpha = factory.createRTIambassador(args);
        beta = factory.createRTIambassador(args);
    }

    // alpha creates the federation and joins first, so alpha's join answers federate handle 1.
    void joinBoth()
    {
        alpha->createFederationExecution(L"Fed", L"fed.xml");
        alpha->joinFederationExecution(L"alpha-type", L"Fed", alphaCallbacks);
        beta->joinFederationExecution(L"beta-type", L"Fed", betaCallbacks);
    }

    // Delivers what is queued with zero wait, then takes the recorder's lines, leaving it empty so
    // the next evoke is compared only with what came after.
    static Lines evoke(RTIambassador& rti, Recorder& callbacks)
    {
        rti.evokeMultipleCallbacks(0.0, 0.0);
        return callbacks.take();
    }

    // The simple name of an rti1516 exception's class, from its type.
    static bool isNamed(Exception const& e, std::string const& name)
    {
        // Relies on the type name carrying the class name after its length, as GCC and Clang's
        // mangled names do: "NameNotFound" is searched for as "12NameNotFound".
        return std::string(typeid(e).name()).find(std::to_string(name.size()) + name) != std::string::npos;
    }

    RTIambassadorFactory factory;
    std::unique_ptr<RTIambassador> alpha;
    std::unique_ptr<RTIambassador> beta;
    Recorder alphaCallbacks;
    Recorder betaCallbacks;
};
}

// Before a join, services throw FederateNotExecutionMember and ambassador 0 (alpha, the first one
// made) holds no federate ambassador; the join supplies one.
TEST_F(DlcStandin, ServicesWaitForTheJoinThatBringsTheFederateAmbassador) {
    EXPECT_THROW(alpha->publishInteractionClass(standin1516::interactionClassHandle(2)), FederateNotExecutionMember);
    EXPECT_THROW(alpha->getObjectClassHandle(L"Car"), FederateNotExecutionMember);
    EXPECT_THROW(alpha->evokeMultipleCallbacks(0.0, 0.0), FederateNotExecutionMember);
    EXPECT_EQ(standin1516::federateAmbassador(0), nullptr);

    alpha->createFederationExecution(L"Fed", L"fed.xml");
    EXPECT_EQ(alpha->joinFederationExecution(L"type", L"Fed", alphaCallbacks), standin1516::federateHandle(1));
    EXPECT_EQ(standin1516::federateAmbassador(0), &alphaCallbacks);
    standin1516::queueCallback([](FederateAmbassador& fa) { fa.federationSaved(); }, 0);
    EXPECT_EQ(evoke(*alpha, alphaCallbacks), Lines{L"federationSaved()"});
}

// reset does not destroy or uncount ambassadors that are still alive; only destroying beta lowers
// the count, by one.
TEST_F(DlcStandin, AmbassadorsAreCountedWhileTheyLive) {
    int const live = standin1516::liveAmbassadors();
    beta.reset();
    EXPECT_EQ(standin1516::liveAmbassadors(), live - 1);
    standin1516::reset();
    EXPECT_EQ(standin1516::liveAmbassadors(), live - 1);
}

// A second join by the same ambassador is refused and leaves the recorder of the first join in
// place.
TEST_F(DlcStandin, RefusedJoinKeepsTheFederateAmbassadorOfTheEarlierJoin) {
    alpha->createFederationExecution(L"Fed", L"fed.xml");
    alpha->joinFederationExecution(L"type", L"Fed", alphaCallbacks);
    Recorder other;
    EXPECT_THROW(alpha->joinFederationExecution(L"type", L"Fed", other), FederateAlreadyExecutionMember);
    EXPECT_EQ(standin1516::federateAmbassador(0), &alphaCallbacks);

    // The resign drops what was still queued for the federate, and an evoke
    // is refused until a new join brings another federate ambassador, which
    // gets only what comes after its join.
    standin1516::queueCallback([](FederateAmbassador& fa) { fa.federationSaved(); }, 0);
    alpha->resignFederationExecution(NO_ACTION);
    EXPECT_EQ(standin1516::pendingCallbacks(0), 0);
    EXPECT_THROW(alpha->evokeMultipleCallbacks(0.0, 0.0), FederateNotExecutionMember);
    alpha->joinFederationExecution(L"type", L"Fed", other);
    EXPECT_EQ(standin1516::federateAmbassador(0), &other);
    standin1516::queueCallback([](FederateAmbassador& fa) { fa.federationRestored(); }, 0);
    EXPECT_EQ(evoke(*alpha, other), Lines{L"federationRestored()"});
    // alphaCallbacks was never evoked again, so it got nothing, not even the callback queued
    // before the resign.
    EXPECT_TRUE(alphaCallbacks.take().empty());
}

// beta subscribes only Name, so its reflections carry Attribute(2) alone, while the call log shows
// both attributes alpha sent.
TEST_F(DlcStandin, UpdatesInteractionsAndDeletionsReachTheSubscriber) {
    joinBoth();
    auto car = standin1516::objectClassHandle(2);
    auto name = standin1516::attributeHandle(2);
    auto speed = standin1516::attributeHandle(3);
    auto message = standin1516::interactionClassHandle(2);
    alpha->publishObjectClassAttributes(car, {name, speed});
    alpha->publishInteractionClass(message);
    beta->subscribeObjectClassAttributes(car, {name});
    beta->subscribeInteractionClass(message);

    ObjectInstanceHandle herbie = alpha->registerObjectInstance(car);
    EXPECT_EQ(evoke(*beta, betaCallbacks), Lines{L"discover(ObjectInstance(1),ObjectClass(2),HLAobject1)"});

    alpha->updateAttributeValues(herbie, {{name, bytes({0x41})}, {speed, bytes({0x42})}}, bytes({7}));
    auto time = standin1516::makeTime(5.0);
    // The timed update answers retraction handle 1, and its reflect line carries the 5 of the time
    // after the empty tag.
    EXPECT_EQ(alpha->updateAttributeValues(herbie, {{name, bytes({0x43})}}, bytes({}), *time),
              standin1516::messageRetractionHandle(1));
    alpha->sendInteraction(message, {{standin1516::parameterHandle(1), bytes({0x68, 0x69})}}, bytes({1}));
    alpha->deleteObjectInstance(herbie, bytes({9}));
    // The sender regulates no time: the timed update arrives in receive order.
    EXPECT_EQ(evoke(*beta, betaCallbacks), (Lines{
                                               L"reflect(ObjectInstance(1),{Attribute(2)=41},07,0,0)",
                                               L"reflect(ObjectInstance(1),{Attribute(2)=43},,0,0,5,0)",
                                               L"receive(InteractionClass(2),{Parameter(1)=68 69},01,0,0)",
                                               L"remove(ObjectInstance(1),09,0)",
                                           }));
    // alpha subscribes to nothing, so none of its own sends come back to it.
    EXPECT_EQ(alphaCallbacks.take(), Lines{});
    // The call log keeps each argument as text: handles by kind and number, byte values in hex, so
    // bytes({7}) reads "07".
    EXPECT_EQ(standin1516::calls("updateAttributeValues").front().args,
              (std::vector<std::wstring>{L"ObjectInstance(1)", L"{Attribute(2)=41,Attribute(3)=42}", L"07"}));
}

TEST_F(DlcStandin, SynchronizationSaveAndRestoreRunThroughBothFederates) {
    joinBoth();
    alpha->registerFederationSynchronizationPoint(L"Ready", bytes({1}));
    // As registrant, alpha hears its registration succeed before the announcement.
    EXPECT_EQ(evoke(*alpha, alphaCallbacks), (Lines{L"registrationSucceeded(Ready)", L"announce(Ready,01)"}));
    alpha->synchronizationPointAchieved(L"Ready");
    beta->synchronizationPointAchieved(L"Ready");
    EXPECT_EQ(evoke(*beta, betaCallbacks), (Lines{L"announce(Ready,01)", L"federationSynchronized(Ready)"}));

    alpha->requestFederationSave(L"S1");
    // Both federates must begin and complete the save before federationSaved is delivered.
    for (RTIambassador* rti : {alpha.get(), beta.get()}) {
        rti->federateSaveBegun();
        rti->federateSaveComplete();
    }
    EXPECT_EQ(evoke(*beta, betaCallbacks), (Lines{L"initiateFederateSave(S1)", L"federationSaved()"}));

    alpha->requestFederationRestore(L"S1");
    alpha->federateRestoreComplete();
    beta->federateRestoreNotComplete();
    // Clears the recorder so the next check holds only what this evoke delivers.
    alphaCallbacks.take();
    // alpha has not been evoked since the announcement, so this one delivers everything queued for
    // it since: the synchronization, the save, then the restore; federationNotRestored follows
    // because beta reported its restore not complete.
    EXPECT_EQ(evoke(*alpha, alphaCallbacks),
              (Lines{L"federationSynchronized(Ready)", L"initiateFederateSave(S1)", L"federationSaved()",
                     L"restoreSucceeded(S1)", L"federationRestoreBegun()", L"initiateFederateRestore(S1,Federate(1))",
                     L"federationNotRestored(1)"}));
    alpha->requestFederationRestore(L"never saved");
    // A label that was never saved makes the restore request fail.
    EXPECT_EQ(evoke(*alpha, alphaCallbacks), Lines{L"restoreFailed(never saved)"});
}

TEST_F(DlcStandin, OwnershipMovesAndIsReported) {
    joinBoth();
    auto car = standin1516::objectClassHandle(2);
    auto name = standin1516::attributeHandle(2);
    alpha->publishObjectClassAttributes(car, {name});
    beta->publishObjectClassAttributes(car, {name});
    beta->subscribeObjectClassAttributes(car, {name});
    ObjectInstanceHandle herbie = alpha->registerObjectInstance(car);
    evoke(*beta, betaCallbacks);

    // The query is answered with alpha, Federate(1), as owner, which is reported before the
    // acquisition; the acquisition's tag is empty, as the line ends in a comma.
    beta->queryAttributeOwnership(herbie, name);
    alpha->unconditionalAttributeOwnershipDivestiture(herbie, {name});
    beta->attributeOwnershipAcquisitionIfAvailable(herbie, {name});
    EXPECT_EQ(evoke(*beta, betaCallbacks), (Lines{L"inform(ObjectInstance(1),Attribute(2),Federate(1))",
                                                  L"acquisitionNotification(ObjectInstance(1),{Attribute(2)},)"}));
    // Only the acquiring federate owns the attribute now.
    EXPECT_TRUE(beta->isAttributeOwnedByFederate(herbie, name));
    EXPECT_FALSE(alpha->isAttributeOwnedByFederate(herbie, name));
}

// Answers come from the federation's FOM: Car is class 2 with the full name HLAobjectRoot.Car,
// Speed is attribute 3, and parameter 2 of interaction 2 is Sender.
TEST_F(DlcStandin, LookupsAndDecodesAnswerFromTheFomDictionary) {
    joinBoth();
    ObjectClassHandle car = alpha->getObjectClassHandle(L"Car");
    EXPECT_EQ(car, standin1516::objectClassHandle(2));
    EXPECT_EQ(alpha->getObjectClassName(car), L"HLAobjectRoot.Car");
    EXPECT_EQ(alpha->getAttributeHandle(car, L"Speed"), standin1516::attributeHandle(3));
    EXPECT_EQ(alpha->getParameterName(standin1516::interactionClassHandle(2), standin1516::parameterHandle(2)),
              L"Sender");
    EXPECT_EQ(alpha->decodeObjectClassHandle(car.encode()), car);
    EXPECT_THROW(alpha->getObjectClassHandle(L"Plane"), NameNotFound);
    EXPECT_THROW(alpha->getObjectClassName(ObjectClassHandle()), InvalidObjectClassHandle);
    EXPECT_THROW(alpha->getObjectInstanceName(standin1516::objectInstanceHandle(7)), ObjectInstanceNotKnown);
    // A class handle's encoding is refused when decoded as an object instance handle.
    EXPECT_THROW(alpha->decodeObjectInstanceHandle(car.encode()), CouldNotDecode);
}

// Each case scripts one exception for a service, checks its class and text, checks which
// ambassador the log names, and calls again to see that the script was used once.
TEST_F(DlcStandin, ScriptedExceptionsReachTheCallerWithTheirText) {
    joinBoth();
    struct Case
    {
        std::string service;
        std::string exception;
        std::function<void()> call;
    };
    // The empty name gives the HLAfloat64Time factory.
    std::unique_ptr<LogicalTimeFactory> times = LogicalTimeFactoryFactory::makeLogicalTimeFactory(L"");
    std::vector<Case> const cases = {
        {"getObjectClassHandle", "NameNotFound", [&] { alpha->getObjectClassHandle(L"Car"); }},
        {"createFederationExecution", "ErrorReadingFDD", [&] { alpha->createFederationExecution(L"F2", L"fed.xml"); }},
        {"evokeMultipleCallbacks", "RTIinternalError", [&] { alpha->evokeMultipleCallbacks(0.0, 0.0); }},
        {"decodeFederateHandle", "CouldNotDecode",
         [&] { alpha->decodeFederateHandle(standin1516::federateHandle(1).encode()); }},
        {"makeLogicalTime", "InternalError", [&] { times->makeLogicalTime(); }},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.service);
        standin1516::throwOn(c.service, c.exception, L"scripted");
        try {
            c.call();
            ADD_FAILURE() << "no exception";
        } catch (Exception const& e) {
            EXPECT_TRUE(isNamed(e, c.exception)) << typeid(e).name();
            EXPECT_EQ(e.what(), L"scripted");
        }
        // The time factory belongs to no ambassador, so its calls are logged with -1; alpha's are
        // logged with 0.
        EXPECT_EQ(standin1516::calls(c.service).back().ambassador, c.service == "makeLogicalTime" ? -1 : 0);
        EXPECT_NO_THROW(c.call()) << "the script is used up";
    }
    standin1516::throwBadAllocOn("getObjectClassName");
    EXPECT_THROW(alpha->getObjectClassName(standin1516::objectClassHandle(2)), std::bad_alloc);
    standin1516::throwStdExceptionOn("getObjectClassName");
    EXPECT_THROW(alpha->getObjectClassName(standin1516::objectClassHandle(2)), std::runtime_error);
    EXPECT_THROW(standin1516::throwOn("getObjectClassName", "NotConnected", L""), std::invalid_argument);
}

TEST_F(DlcStandin, AnswersOfEvokeAndUnencodableResultsAreScripted) {
    // Only the join's result becomes unencodable: the handle stays valid and says so in its text,
    // but encode throws CouldNotEncode.
    standin1516::unencodableResults("joinFederationExecution");
    alpha->createFederationExecution(L"Fed", L"fed.xml");
    FederateHandle joined = alpha->joinFederationExecution(L"type", L"Fed", alphaCallbacks);
    EXPECT_TRUE(joined.isValid());
    EXPECT_EQ(joined.toString(), L"Federate(1,unencodable)");
    EXPECT_THROW(joined.encode(), CouldNotEncode);
    alpha->publishObjectClassAttributes(standin1516::objectClassHandle(2), {});
    EXPECT_EQ(alpha->getObjectInstanceName(alpha->registerObjectInstance(standin1516::objectClassHandle(2))),
              L"HLAobject1") << "the model goes on as usual";

    // The next two evokes answer true and false as scripted; after that, evoke answers on its own,
    // and it still delivers both queued callbacks before answering false.
    standin1516::answerEvoke({true, false});
    EXPECT_TRUE(alpha->evokeMultipleCallbacks(0.0, 0.0));
    EXPECT_FALSE(alpha->evokeMultipleCallbacks(0.0, 0.0));
    standin1516::queueCallback([](FederateAmbassador&) {}, 0);
    standin1516::queueCallback([](FederateAmbassador&) {}, 0);
    EXPECT_EQ(standin1516::pendingCallbacks(0), 2);
    EXPECT_FALSE(alpha->evokeMultipleCallbacks(0.0, 0.0));
    EXPECT_EQ(standin1516::pendingCallbacks(0), 0);
}

// Refusals that have no exception class of their own reach the caller as RTIinternalError, with
// the missing exception's name at the start of the text.
TEST_F(DlcStandin, RefusalsThisInterfaceHasNoExceptionForBecomeInternalErrors) {
    joinBoth();
    try {
        alpha->resignFederationExecution(static_cast<ResignAction>(7));
        ADD_FAILURE() << "no exception";
    } catch (RTIinternalError const& e) {
        EXPECT_EQ(e.what(), L"InvalidResignAction: no resign action 7");
    }
    std::wstring fromWithin;
    // An evoke from inside a callback that is being delivered is refused the same way.
    standin1516::queueCallback([&](FederateAmbassador&) {
        try {
            alpha->evokeMultipleCallbacks(0.0, 0.0);
        } catch (RTIinternalError const& e) {
            fromWithin = e.what();
        }
    }, 0);
    alpha->evokeMultipleCallbacks(0.0, 0.0);
    EXPECT_EQ(fromWithin, L"CallNotAllowedFromWithinCallback: evokeMultipleCallbacks is not allowed while "
                          L"callbacks are delivered");
}

// After acceptNestedEvokes(true) an evoke from inside a callback delivers the
// next callbacks there; back in the callback, the ambassador delivers still.
TEST_F(DlcStandin, NestedEvokesDeliverInsideTheCallbackWhenAccepted) {
    joinBoth();
    // With nested evokes accepted, the evoke inside the outer callback delivers the inner callback
    // before the outer one goes on; once they are refused again, the next nested evoke throws.
    standin1516::acceptNestedEvokes(true);
    std::vector<std::string> seen;
    std::wstring afterNested;
    standin1516::queueCallback([&](FederateAmbassador&) {
        seen.push_back("outer");
        alpha->evokeMultipleCallbacks(0.0, 0.0);
        seen.push_back("outer again");
        standin1516::acceptNestedEvokes(false);
        try {
            alpha->evokeMultipleCallbacks(0.0, 0.0);
        } catch (RTIinternalError const& e) {
            afterNested = e.what();
        }
    }, 0);
    standin1516::queueCallback([&](FederateAmbassador&) { seen.push_back("inner"); }, 0);
    // Both callbacks were delivered, one of them in the nested evoke, so the outer evoke finds
    // nothing left and answers false.
    EXPECT_FALSE(alpha->evokeMultipleCallbacks(0.0, 0.0));
    EXPECT_EQ(seen, (std::vector<std::string>{"outer", "inner", "outer again"}));
    EXPECT_EQ(afterNested, L"CallNotAllowedFromWithinCallback: evokeMultipleCallbacks is not allowed while "
                           L"callbacks are delivered");
    EXPECT_EQ(standin1516::pendingCallbacks(0), 0);
}

// Factory and time calls belong to no ambassador and log -1; the unknown name HLAinteger64Time is
// logged even though it yields null, and an empty argument list is logged as "[]".
TEST_F(DlcStandin, CallLogShowsFactoriesAndTimeOperations) {
    auto times = LogicalTimeFactoryFactory::makeLogicalTimeFactory(L"");
    times->makeLogicalTimeInterval();
    EXPECT_EQ(LogicalTimeFactoryFactory::makeLogicalTimeFactory(L"HLAinteger64Time"), nullptr);
    std::vector<std::pair<std::string, std::vector<std::wstring>>> logged;
    for (standin1516::Call const& call : standin1516::calls()) {
        EXPECT_EQ(call.ambassador, -1) << call.service;
        logged.emplace_back(call.service, call.args);
    }
    EXPECT_EQ(logged, (std::vector<std::pair<std::string, std::vector<std::wstring>>>{
                          {"createRTIambassador", {L"[]"}},
                          {"createRTIambassador", {L"[]"}},
                          {"makeLogicalTimeFactory", {L""}},
                          {"makeLogicalTimeInterval", {}},
                          {"makeLogicalTimeFactory", {L"HLAinteger64Time"}},
                      }));
}

// In bare mode a join needs no federation, any name gets a valid handle, an update to an
// unregistered instance is accepted, and callbacks are still delivered; nothing more is logged
// after SetUp's two creations.
TEST_F(DlcStandin, BareModeAnswersWithoutModelOrLogAndStillDelivers) {
    standin1516::setBare(true);
    EXPECT_EQ(alpha->joinFederationExecution(L"type", L"Nowhere", alphaCallbacks), standin1516::federateHandle(1));
    EXPECT_TRUE(alpha->getObjectClassHandle(L"Anything").isValid());
    alpha->updateAttributeValues(standin1516::objectInstanceHandle(1), {}, bytes({}));
    standin1516::queueCallback([](FederateAmbassador& fa) { fa.federationSaved(); }, 0);
    EXPECT_EQ(evoke(*alpha, alphaCallbacks), Lines{L"federationSaved()"});
    EXPECT_EQ(standin1516::calls().size(), 2u) << "only the two ambassadors made before bare mode";
}

// With the release checks on, an RTI ambassador calls the federate
// ambassadors it holds (turnInteractionsOff): those of its last join and of a
// join refused since when a join is tried, and its last join's as it goes;
// with them off, none.
TEST_F(DlcStandin, ReleaseChecksCallTheFederateAmbassadorsTheRtiHolds) {
    alpha->createFederationExecution(L"Fed", L"fed.xml");
    // The number of turnInteractionsOff calls a federate ambassador received.
    auto const touches = [](Recorder& callbacks) {
        int count = 0;
        for (std::wstring const& line : callbacks.take())
            count += line.rfind(L"turnInteractionsOff", 0) == 0 ? 1 : 0;
        return count;
    };
    // Runs the same join, resign, refused join and join sequence with the checks off and then on,
    // so every expected count is touched times a fixed number.
    for (bool const on : {false, true})
    {
        SCOPED_TRACE(on);
        standin1516::setReleaseChecks(on);
        int const touched = on ? 1 : 0;
        Recorder joined, refused, later;
        std::vector<std::wstring> args;
        std::unique_ptr<RTIambassador> rti = factory.createRTIambassador(args);
        rti->joinFederationExecution(L"type", L"Fed", joined);
        rti->resignFederationExecution(NO_ACTION);
        EXPECT_THROW(rti->joinFederationExecution(L"type", L"Missing", refused), FederationExecutionDoesNotExist);
        rti->joinFederationExecution(L"type", L"Fed", later);
        // The joined one at both later joins, the refused one at the last.
        EXPECT_EQ(touches(joined), 2 * touched);
        EXPECT_EQ(touches(refused), touched);
        EXPECT_EQ(touches(later), 0);
        // Destroying the ambassador touches only the federate ambassador of its last join.
        rti.reset();
        EXPECT_EQ(touches(later), touched);
        EXPECT_EQ(touches(joined), 0);
        EXPECT_EQ(touches(refused), 0);
    }
    // Leaves the release checks off for the tests that follow.
    standin1516::setReleaseChecks(false);
}
