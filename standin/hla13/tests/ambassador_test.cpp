// The HLA 1.3 stand-in's RTI ambassador as a federate meets it: services on
// the shared federation model in this interface's types, callbacks through
// tick in the interface's overloads, and the test-control functions.
#include "recorder.h"

#include "../../model/tests/entering_beside.h"

#include <RTI.hh>
#include <fedtime.hh>

#include <standin13/Control.h>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

using recording::Recorder;
using Lines = std::vector<std::string>;
using Args = std::vector<std::string>;

namespace
{
// Makes a set through the interface's own factory with room for exactly the handles given. The
// unique_ptr frees each temporary set at the end of the full expression that uses it.
std::unique_ptr<RTI::AttributeHandleSet> attributes(std::vector<RTI::ULong> const& handles)
{
    std::unique_ptr<RTI::AttributeHandleSet> set(
        RTI::AttributeHandleSetFactory::create(static_cast<RTI::ULong>(handles.size())));
    for (RTI::ULong handle : handles)
        set->add(handle);
    return set;
}

// Each value goes in with its size, so a value holding a zero byte keeps all its bytes.
std::unique_ptr<RTI::AttributeHandleValuePairSet> attributeValues(
    std::vector<std::pair<RTI::ULong, std::string>> const& pairs)
{
    std::unique_ptr<RTI::AttributeHandleValuePairSet> set(
        RTI::AttributeSetFactory::create(static_cast<RTI::ULong>(pairs.size())));
    for (auto const& pair : pairs)
        set->add(pair.first, pair.second.data(), static_cast<RTI::ULong>(pair.second.size()));
    return set;
}

std::unique_ptr<RTI::ParameterHandleValuePairSet> parameterValues(
    std::vector<std::pair<RTI::ULong, std::string>> const& pairs)
{
    std::unique_ptr<RTI::ParameterHandleValuePairSet> set(
        RTI::ParameterSetFactory::create(static_cast<RTI::ULong>(pairs.size())));
    for (auto const& pair : pairs)
        set->add(pair.first, pair.second.data(), static_cast<RTI::ULong>(pair.second.size()));
    return set;
}

// These are the class handles the model answers. ObjectRoot and InteractionRoot answer 1, as
// ClassNamesAreRootedAsInAFedFile checks, and Car and Message answer 2.
const RTI::ObjectClassHandle Car = 2;
// These are the attribute and parameter handles that the lookups test reads back by name.
const RTI::AttributeHandle Name = 2;
const RTI::AttributeHandle Speed = 3;
const RTI::InteractionClassHandle Message = 2;
const RTI::ParameterHandle Text = 1;

class Hla13Standin : public testing::Test
{
protected:
    // Resets before making the ambassadors, so their two constructor calls are the first entries
    // of the log. Alpha becomes ambassador 0 and beta ambassador 1.
    void SetUp() override
    {
        standin13::reset();
        alpha = std::make_unique<RTI::RTIambassador>();
        beta = std::make_unique<RTI::RTIambassador>();
    }

    // Resets again so that no script, queued callback or join outlives the test.
    void TearDown() override { standin13::reset(); }

    // Alpha creates and joins first, so alpha is federate 1 and beta is federate 2. The expected
    // lines below use these numbers.
    void joinBoth()
    {
        alpha->createFederationExecution("Fed", "fed.fed");
        alpha->joinFederationExecution("alpha", "Fed", &alphaCallbacks);
        beta->joinFederationExecution("beta", "Fed", &betaCallbacks);
    }

    // Ticks until nothing is pending and takes what arrived.
    static Lines ticked(RTI::RTIambassador& rti, Recorder& callbacks)
    {
        // tick(0.0, 0.0) answers RTI_TRUE while it delivered something, so the loop ends after the
        // first tick that finds nothing.
        while (rti.tick(0.0, 0.0) == RTI::RTI_TRUE)
        {
        }
        return callbacks.take();
    }

    std::unique_ptr<RTI::RTIambassador> alpha;
    std::unique_ptr<RTI::RTIambassador> beta;
    Recorder alphaCallbacks;
    Recorder betaCallbacks;
};
}

TEST_F(Hla13Standin, ServicesWaitForTheJoinThatBringsTheFederateAmbassador) {
    EXPECT_THROW(alpha->publishInteractionClass(Message), RTI::FederateNotExecutionMember);
    EXPECT_THROW(alpha->getObjectClassHandle("Car"), RTI::FederateNotExecutionMember);
    // Nothing to deliver to before a join: tick answers RTI_FALSE.
    EXPECT_EQ(alpha->tick(), RTI::RTI_FALSE);
    // With no join there is no listener, so the control function answers null.
    EXPECT_EQ(standin13::federateAmbassador(0), nullptr);

    alpha->createFederationExecution("Fed", "fed.fed");
    // The first federate to join gets handle 1.
    EXPECT_EQ(alpha->joinFederationExecution("alpha", "Fed", &alphaCallbacks), 1u);
    EXPECT_EQ(standin13::federateAmbassador(0), &alphaCallbacks);
    EXPECT_EQ(&standin13::rtiAmbassador(0), alpha.get());
    // Ambassador 0 is alpha. The queued callback waits until alpha ticks.
    standin13::queueCallback([](RTI::FederateAmbassador& fa) { fa.federationSaved(); }, 0);
    EXPECT_EQ(standin13::pendingCallbacks(0), 1);
    EXPECT_EQ(ticked(*alpha, alphaCallbacks), Lines{"federationSaved()"});

    // A join is refused when the ambassador has already joined, when only the federate name is
    // taken, when the federate ambassador is null, and when the federation does not exist.
    EXPECT_THROW(alpha->joinFederationExecution("again", "Fed", &alphaCallbacks),
                 RTI::FederateAlreadyExecutionMember);
    EXPECT_THROW(beta->joinFederationExecution("alpha", "Fed", &betaCallbacks), RTI::FederateAlreadyExecutionMember);
    EXPECT_THROW(beta->joinFederationExecution("beta", "Fed", nullptr), RTI::RTIinternalError);
    EXPECT_THROW(beta->joinFederationExecution("beta", "Other", &betaCallbacks),
                 RTI::FederationExecutionDoesNotExist);
}

TEST_F(Hla13Standin, AmbassadorsAreCountedWhileTheyLive) {
    int const live = standin13::liveAmbassadors();
    alpha->tick();
    beta.reset();
    EXPECT_EQ(standin13::liveAmbassadors(), live - 1);
    // The log holds the two constructor calls from SetUp under the class name. The tick and the
    // destruction add no entry of that name.
    EXPECT_EQ(standin13::calls("RTIambassador").size(), 2u);
}

TEST_F(Hla13Standin, UpdatesInteractionsAndDeletionsReachTheSubscriber) {
    joinBoth();
    alpha->publishObjectClass(Car, *attributes({Name, Speed}));
    alpha->publishInteractionClass(Message);
    beta->subscribeObjectClassAttributes(Car, *attributes({Name}), RTI::RTI_TRUE);
    beta->subscribeInteractionClass(Message);

    // The first instance gets handle 1. Beta discovers it as instance 1 of class 2, under its
    // name.
    RTI::ObjectHandle herbie = alpha->registerObjectInstance(Car, "Herbie");
    EXPECT_EQ(herbie, 1u);
    EXPECT_EQ(ticked(*beta, betaCallbacks), Lines{"discover(1,2,Herbie)"});

    // Value bytes with a zero and a high byte arrive as sent.
    alpha->updateAttributeValues(herbie, *attributeValues({{Name, std::string("A\0\xff", 3)}, {Speed, "B"}}), "t1");
    // The timed update returns a retraction handle whose sending federate is alpha, federate 1.
    RTI::EventRetractionHandle sent =
        alpha->updateAttributeValues(herbie, *attributeValues({{Name, "C"}}), RTIfedTime(5.0), "t2");
    EXPECT_EQ(sent.sendingFederate, 1u);
    alpha->sendInteraction(Message, *parameterValues({{Text, "hi"}}), "t3");
    alpha->deleteObjectInstance(herbie, "t4");
    // The sender regulates no time: the timed update arrives in receive order.
    EXPECT_EQ(ticked(*beta, betaCallbacks), (Lines{
                                                "reflect(1,{2=41 00 ff} order 1 transport 1,t1)",
                                                "reflect(1,{2=43} order 1 transport 1,t2,5,0/1)",
                                                "receive(2,{1=68 69} order 1 transport 1,t3)",
                                                "remove(1,t4)",
                                            }));
    // The sender gets nothing back for its own updates, interaction or deletion.
    EXPECT_EQ(alphaCallbacks.take(), Lines{});
    // Only the sets the test made are left.
    EXPECT_EQ(standin13::liveSets(), 0);

    // The log keeps what the caller sent, before any subscription filter. The first update shows
    // both attributes, and the timed one shows the time 5 ahead of its tag.
    auto updates = standin13::calls("updateAttributeValues");
    ASSERT_EQ(updates.size(), 2u);
    EXPECT_EQ(updates[0].ambassador, 0);
    EXPECT_EQ(updates[0].args, (Args{"1", "{2=41 00 ff,3=42}", "t1"}));
    EXPECT_EQ(updates[1].args, (Args{"1", "{2=43}", "5", "t2"}));
    // The Boolean argument RTI_TRUE is logged as "true".
    EXPECT_EQ(standin13::calls("subscribeObjectClassAttributes").front().args, (Args{"2", "{2}", "true"}));
}

TEST_F(Hla13Standin, SynchronizationSaveAndRestoreRunThroughBothFederates) {
    joinBoth();
    alpha->registerFederationSynchronizationPoint("Ready", "tag");
    // The registering federate gets the success first, then the announcement that each joined
    // federate receives.
    EXPECT_EQ(ticked(*alpha, alphaCallbacks), (Lines{"registrationSucceeded(Ready)", "announce(Ready,tag)"}));
    EXPECT_EQ(ticked(*beta, betaCallbacks), Lines{"announce(Ready,tag)"});
    alpha->synchronizationPointAchieved("Ready");
    beta->synchronizationPointAchieved("Ready");
    // Once both federates have achieved the point, each is told that the federation is
    // synchronized.
    EXPECT_EQ(ticked(*alpha, alphaCallbacks), Lines{"synchronized(Ready)"});
    EXPECT_EQ(ticked(*beta, betaCallbacks), Lines{"synchronized(Ready)"});
    // A label that nobody announced is refused.
    EXPECT_THROW(alpha->synchronizationPointAchieved("Never"), RTI::SynchronizationPointLabelWasNotAnnounced);

    // This save has no time. Beta is told to start it at once.
    alpha->requestFederationSave("S1");
    EXPECT_EQ(ticked(*beta, betaCallbacks), Lines{"initiateSave(S1)"});
    for (RTI::RTIambassador* rti : {alpha.get(), beta.get()})
    {
        rti->federateSaveBegun();
        rti->federateSaveComplete();
    }
    // Alpha's initiateSave waited until now because alpha was not ticked after the request.
    // federationSaved follows once both federates have begun and completed.
    EXPECT_EQ(ticked(*alpha, alphaCallbacks), (Lines{"initiateSave(S1)", "federationSaved()"}));
    // With the save over, a further federateSaveBegun has no save to belong to.
    EXPECT_THROW(alpha->federateSaveBegun(), RTI::SaveNotInitiated);

    alpha->requestFederationRestore("Unknown");
    // An unknown label fails, and the reason appears in the callback's text.
    EXPECT_EQ(ticked(*alpha, alphaCallbacks), Lines{"restoreFailed(Unknown,no save of that label)"});
    alpha->requestFederationRestore("S1");
    // Only the first and last lines are pinned: the request's success comes first, and the last
    // line tells alpha, federate 1, to restore.
    Lines restoring = ticked(*alpha, alphaCallbacks);
    ASSERT_FALSE(restoring.empty());
    EXPECT_EQ(restoring.front(), "restoreSucceeded(S1)");
    EXPECT_EQ(restoring.back(), "initiateRestore(S1,1)");
}

TEST_F(Hla13Standin, ScriptedFailuresReachTheCallerWithNameAndReason) {
    joinBoth();
    // Scripted with no count, the failure answers one call only, as the next lookup shows.
    standin13::throwOn("getObjectClassHandle", "NameNotFound", "no such class");
    try
    {
        alpha->getObjectClassHandle("Car");
        FAIL() << "no exception";
    }
    catch (RTI::NameNotFound const& e)
    {
        // The exception carries the scripted name and reason in its public fields.
        EXPECT_STREQ(e._name, "NameNotFound");
        EXPECT_STREQ(e._reason, "no such class");
    }
    // Used up: the next call answers.
    EXPECT_EQ(alpha->getObjectClassHandle("Car"), Car);

    // A call that a script fails is still logged with its arguments.
    standin13::throwOn("tick", "ConcurrentAccessAttempted", "busy");
    EXPECT_THROW(alpha->tick(0.1, 0.2), RTI::ConcurrentAccessAttempted);
    EXPECT_EQ(standin13::calls("tick").back().args, (Args{"0.1", "0.2"}));
    standin13::throwBadAllocOn("publishInteractionClass");
    EXPECT_THROW(alpha->publishInteractionClass(Message), std::bad_alloc);
    standin13::throwStdExceptionOn("resignFederationExecution");
    EXPECT_THROW(alpha->resignFederationExecution(RTI::NO_ACTION), std::runtime_error);
    // An exception name that this interface lacks is refused when scripting.
    EXPECT_THROW(standin13::throwOn("tick", "NoSuchException", "x"), std::invalid_argument);

    // The constructor is scripted under the name of its class and makes nothing.
    int const live = standin13::liveAmbassadors();
    standin13::throwOn("RTIambassador", "RTIinternalError", "cannot start");
    try
    {
        RTI::RTIambassador failing;
        FAIL() << "no exception";
    }
    catch (RTI::RTIinternalError const& e)
    {
        EXPECT_STREQ(e._reason, "cannot start");
    }
    // The failing constructor leaves the count of live ambassadors as it was.
    EXPECT_EQ(standin13::liveAmbassadors(), live);
}

TEST_F(Hla13Standin, RefusalsUseTheNamesOfThisInterface) {
    joinBoth();
    alpha->publishObjectClass(Car, *attributes({Name}));
    // Herbie exists so that a second registration under its name is refused.
    alpha->registerObjectInstance(Car, "Herbie");

    struct Case
    {
        const char* name;
        std::function<void()> call;
    };
    // Each case reaches a refusal, and the exception's _name must be this interface's name for it.
    // Instance 99 is one alpha does not know. ResignAction 7 lies outside the enumeration's range.
    // 0xffffffffu names no class.
    std::vector<Case> cases = {
        {"ObjectNotKnown", [&] { alpha->deleteObjectInstance(99, ""); }},
        {"ObjectAlreadyRegistered", [&] { alpha->registerObjectInstance(Car, "Herbie"); }},
        {"ObjectClassNotDefined", [&] { alpha->publishObjectClass(0xffffffffu, *attributes({})); }},
        {"InteractionClassNotPublished", [&] { alpha->sendInteraction(Message, *parameterValues({}), ""); }},
        {"InvalidResignAction", [&] { alpha->resignFederationExecution(static_cast<RTI::ResignAction>(7)); }},
        {"NameNotFound", [&] { alpha->getAttributeHandle("Colour", Car); }},
        {"ObjectNotKnown", [&] { alpha->getObjectInstanceHandle("Nobody"); }},
        {"FederatesCurrentlyJoined", [&] { alpha->destroyFederationExecution("Fed"); }},
    };
    for (auto const& c : cases)
    {
        try
        {
            c.call();
            ADD_FAILURE() << c.name << ": no exception";
        }
        catch (RTI::Exception const& e)
        {
            EXPECT_STREQ(e._name, c.name);
        }
    }
    // Handles that do not fit an int are logged as the unsigned numbers they are.
    EXPECT_EQ(standin13::calls("publishObjectClass").back().args, (Args{"4294967295", "{}"}));
}

TEST_F(Hla13Standin, TickAnswersAsScriptedThenWhetherCallbacksArePending) {
    joinBoth();
    // Three scripted answers, one per tick, whatever is pending.
    standin13::answerTick({true, true, false});
    EXPECT_EQ(alpha->tick(1.0, 2.0), RTI::RTI_TRUE);
    EXPECT_EQ(alpha->tick(1.0, 2.0), RTI::RTI_TRUE);
    EXPECT_EQ(alpha->tick(1.0, 2.0), RTI::RTI_FALSE);
    // Each tick is logged, including those answered by the script.
    EXPECT_EQ(standin13::calls("tick").size(), 3u);
    // With the script used up, tick answers whether callbacks are pending, and none are.
    EXPECT_EQ(alpha->tick(), RTI::RTI_FALSE);
    // tick() without arguments logs no arguments, unlike tick(1.0, 2.0).
    EXPECT_EQ(standin13::calls("tick").back().args, Args{});
}

TEST_F(Hla13Standin, LookupsAnswerHandlesAndNewNames) {
    joinBoth();
    ASSERT_TRUE(standin13::textsCounted());  // this program links the release hook
    const long liveAtStart = standin13::liveTexts();
    // The lookup also takes the name under the model's own root.
    EXPECT_EQ(alpha->getObjectClassHandle("HLAobjectRoot.Car"), Car);
    EXPECT_EQ(alpha->getAttributeHandle("Speed", Car), Speed);
    EXPECT_EQ(alpha->getInteractionClassHandle("Message"), Message);
    EXPECT_EQ(alpha->getParameterHandle("Text", Message), Text);
    // Each name is a new text that the caller owns and frees with delete[].
    std::unique_ptr<char[]> name(alpha->getAttributeName(Speed, Car));
    EXPECT_STREQ(name.get(), "Speed");
    std::unique_ptr<char[]> again(alpha->getAttributeName(Speed, Car));
    EXPECT_STREQ(again.get(), "Speed");
    EXPECT_NE(again.get(), name.get());
    // Two texts have been handed out since the start; freeing again leaves one.
    EXPECT_EQ(standin13::liveTexts(), liveAtStart + 2);
    again.reset();
    EXPECT_EQ(standin13::liveTexts(), liveAtStart + 1);
    std::unique_ptr<char[]> className(alpha->getObjectClassName(Car));
    // Class names come back rooted as a FED file roots them.
    EXPECT_STREQ(className.get(), "ObjectRoot.Car");
    std::unique_ptr<char[]> interactionName(alpha->getInteractionClassName(Message));
    EXPECT_STREQ(interactionName.get(), "InteractionRoot.Message");
    std::unique_ptr<char[]> parameterName(alpha->getParameterName(Text, Message));
    EXPECT_STREQ(parameterName.get(), "Text");
    EXPECT_EQ(standin13::calls("getAttributeHandle").front().args, (Args{"Speed", "2"}));

    // Makes an instance known to beta, ambassador 1, directly and without any registration.
    RTI::ObjectHandle known = standin13::knownInstance(Car, "Known", 1);
    EXPECT_EQ(beta->getObjectInstanceHandle("Known"), known);
    std::unique_ptr<char[]> instanceName(beta->getObjectInstanceName(known));
    EXPECT_STREQ(instanceName.get(), "Known");
    EXPECT_EQ(beta->getObjectClass(known), Car);
    // Five texts are live now: name, className, interactionName, parameterName and instanceName,
    // since again was freed.
    EXPECT_EQ(standin13::liveTexts(), liveAtStart + 5);
    // A refused lookup hands nothing over.
    EXPECT_THROW(alpha->getAttributeName(99, Car), RTI::AttributeNotDefined);
    EXPECT_EQ(standin13::liveTexts(), liveAtStart + 5);
    name.reset();
    className.reset();
    interactionName.reset();
    parameterName.reset();
    instanceName.reset();
    EXPECT_EQ(standin13::liveTexts(), liveAtStart);
    // Arrays of the program that are no texts are not counted.
    std::unique_ptr<char[]> other(new char[8]);
    other.reset();
    EXPECT_EQ(standin13::liveTexts(), liveAtStart);

    // Scripted answers come back in order and as full 32-bit numbers, even 0xffffffff and
    // 0x80000000. Once they are used up, the model answers again.
    standin13::answerHandles("getObjectClassHandle", {0xffffffffu, 0x80000000u});
    EXPECT_EQ(alpha->getObjectClassHandle("Car"), 0xffffffffu);
    EXPECT_EQ(alpha->getObjectClassHandle("Car"), 0x80000000u);
    EXPECT_EQ(alpha->getObjectClassHandle("Car"), Car);
}

// While an RTI ambassador runs a federate-ambassador callback, every service
// of that ambassador is concurrent access, logged first; another
// ambassador's services are not; after the callback the services work again.
// Class names are an HLA 1.3 FED file's, rooted at ObjectRoot and
// InteractionRoot: the names the stand-in answers, and the names it looks up,
// which leave out the root or give the model's own (as OpenRTI takes them).
TEST_F(Hla13Standin, ClassNamesAreRootedAsInAFedFile) {
    joinBoth();
    const struct {
        const char* name;
        RTI::ObjectClassHandle objectClass;  // 0: NameNotFound
    } objectClasses[] = {
        {"ObjectRoot.Car", Car}, {"Car", Car}, {"HLAobjectRoot.Car", Car}, {"ObjectRoot", 1},
        {"ObjectRootCar", 0},    {"InteractionRoot.Car", 0},
    };
    // "ObjectRootCar" lacks the dot after the root, and "InteractionRoot.Car" names the wrong
    // root, so both are unknown.
    for (const auto& row : objectClasses) {
        SCOPED_TRACE(row.name);
        if (row.objectClass == 0) {
            EXPECT_THROW(alpha->getObjectClassHandle(row.name), RTI::NameNotFound);
        } else {
            EXPECT_EQ(alpha->getObjectClassHandle(row.name), row.objectClass);
        }
    }
    // Interaction classes accept the FED file's root and the model's root, but not the object
    // root.
    EXPECT_EQ(alpha->getInteractionClassHandle("InteractionRoot.Message"), Message);
    EXPECT_EQ(alpha->getInteractionClassHandle("HLAinteractionRoot.Message"), Message);
    EXPECT_THROW(alpha->getInteractionClassHandle("ObjectRoot.Message"), RTI::NameNotFound);
    // Each lookup hands over a new text, which each row's unique_ptr frees at the end of the test.
    const struct {
        std::unique_ptr<char[]> name;
        const char* expected;
    } names[] = {
        {std::unique_ptr<char[]>(alpha->getObjectClassName(1)), "ObjectRoot"},
        {std::unique_ptr<char[]>(alpha->getObjectClassName(Car)), "ObjectRoot.Car"},
        {std::unique_ptr<char[]>(alpha->getInteractionClassName(1)), "InteractionRoot"},
        {std::unique_ptr<char[]>(alpha->getInteractionClassName(Message)), "InteractionRoot.Message"},
    };
    for (const auto& row : names)
        EXPECT_STREQ(row.name.get(), row.expected);
    // A class the model defines under its root reads under the FED file's.
    const RTI::ObjectClassHandle tank = standin13::defineObjectClass("HLAobjectRoot.Car.Tank", {});
    std::unique_ptr<char[]> tankName(alpha->getObjectClassName(tank));
    EXPECT_STREQ(tankName.get(), "ObjectRoot.Car.Tank");
    // The rooted name read back looks up the same class.
    EXPECT_EQ(alpha->getObjectClassHandle(tankName.get()), tank);
}

TEST_F(Hla13Standin, ServicesFromInsideACallbackAreConcurrentAccess) {
    joinBoth();
    // An instance that alpha knows without registering it, for the instance lookups below.
    RTI::ObjectHandle known = standin13::knownInstance(Car, "Known", 0);
    struct ServiceCase
    {
        const char* service;
        std::function<void()> call;
    };
    // One service of each kind. The lookups that hand out texts are wrapped in delete[], so any
    // text that did come back would be freed.
    const std::vector<ServiceCase> cases = {
        {"tick", [&] { alpha->tick(); }},
        {"getObjectClass", [&] { alpha->getObjectClass(known); }},
        {"getObjectClassHandle", [&] { alpha->getObjectClassHandle("Car"); }},
        {"getAttributeName", [&] { delete[] alpha->getAttributeName(Speed, Car); }},
        {"getParameterName", [&] { delete[] alpha->getParameterName(Text, Message); }},
        {"getObjectClassName", [&] { delete[] alpha->getObjectClassName(Car); }},
        {"getInteractionClassName", [&] { delete[] alpha->getInteractionClassName(Message); }},
        {"getObjectInstanceName", [&] { delete[] alpha->getObjectInstanceName(known); }},
        {"publishObjectClass", [&] { alpha->publishObjectClass(Car, *attributes({Speed})); }},
        {"updateAttributeValues", [&] { alpha->updateAttributeValues(known, *attributeValues({{Speed, "1"}}), "t"); }},
        {"attributeOwnershipReleaseResponse",
         [&] { delete alpha->attributeOwnershipReleaseResponse(known, *attributes({Speed})); }},
        {"resignFederationExecution", [&] { alpha->resignFederationExecution(RTI::NO_ACTION); }},
    };
    std::vector<std::string> refused;
    bool otherAnswered = false;
    const long liveAtStart = standin13::liveTexts();
    // Runs inside alpha's tick, so each alpha service below is called from a callback.
    standin13::queueCallback(
        [&](RTI::FederateAmbassador&) {
            for (auto const& c : cases)
            {
                try
                {
                    c.call();
                    ADD_FAILURE() << c.service << ": not refused";
                }
                catch (RTI::ConcurrentAccessAttempted const& e)
                {
                    // The reason names the callback as the cause.
                    EXPECT_NE(std::string(e._reason).find("callback"), std::string::npos) << e._reason;
                    refused.push_back(c.service);
                }
                // The refused call is still logged, as the latest entry.
                EXPECT_EQ(standin13::calls().back().service, c.service);
            }
            // Beta is another ambassador, so its lookup answers even inside alpha's callback.
            std::unique_ptr<char[]> name(beta->getAttributeName(Speed, Car));
            otherAnswered = name != nullptr && std::strcmp(name.get(), "Speed") == 0;
        },
        0);
    alpha->tick();
    ASSERT_EQ(refused.size(), cases.size());
    EXPECT_TRUE(otherAnswered);
    // No refused lookup handed out a text.
    EXPECT_EQ(standin13::liveTexts(), liveAtStart);
    // After the callback returns, alpha serves again. The refused resign left it joined, so
    // getObjectClass still answers.
    std::unique_ptr<char[]> name(alpha->getAttributeName(Speed, Car));
    EXPECT_STREQ(name.get(), "Speed");
    EXPECT_EQ(alpha->getObjectClass(known), Car);
}

TEST_F(Hla13Standin, OwnershipTransfersThroughReleaseResponse) {
    joinBoth();
    alpha->publishObjectClass(Car, *attributes({Name, Speed}));
    beta->publishObjectClass(Car, *attributes({Name, Speed}));
    beta->subscribeObjectClassAttributes(Car, *attributes({Name, Speed}));
    // Registered without a name. Beta's discovery is ticked away unchecked.
    RTI::ObjectHandle herbie = alpha->registerObjectInstance(Car);
    ticked(*beta, betaCallbacks);

    // Beta asks for Speed alone, so alpha's release request names only attribute 3.
    beta->attributeOwnershipAcquisition(herbie, *attributes({Speed}), "please");
    EXPECT_EQ(ticked(*alpha, alphaCallbacks), Lines{"releaseRequest(1,{3},please)"});
    // Alpha offers Name and Speed, but the response hands back only what was asked for: {3}.
    std::unique_ptr<RTI::AttributeHandleSet> released(
        alpha->attributeOwnershipReleaseResponse(herbie, *attributes({Name, Speed})));
    EXPECT_EQ(standin13::render(*released), "{3}");
    // Freed before liveSets is checked at the end.
    released.reset();
    EXPECT_EQ(ticked(*beta, betaCallbacks), Lines{"acquired(1,{3})"});
    EXPECT_EQ(beta->isAttributeOwnedByFederate(herbie, Speed), RTI::RTI_TRUE);
    EXPECT_EQ(alpha->isAttributeOwnedByFederate(herbie, Speed), RTI::RTI_FALSE);
    alpha->queryAttributeOwnership(herbie, Speed);
    // Instance 1, attribute 3, owner 2, which is beta.
    EXPECT_EQ(ticked(*alpha, alphaCallbacks), Lines{"owner(1,3,2)"});
    EXPECT_EQ(standin13::liveSets(), 0);
}

TEST_F(Hla13Standin, BareModeAnswersWithoutTheModel) {
    // Bare calls leave the log as it was, and this count is compared at the end.
    std::size_t const logged = standin13::calls().size();
    standin13::setBare(true);
    // The bare answers here are 1 for a join, "bare" for any class name and 1 for a registration,
    // even though the federation does not exist.
    EXPECT_EQ(alpha->joinFederationExecution("x", "Nowhere", &alphaCallbacks), 1u);
    EXPECT_STREQ(std::unique_ptr<char[]>(alpha->getObjectClassName(7)).get(), "bare");
    EXPECT_EQ(alpha->registerObjectInstance(Car), 1u);
    // Queued callbacks are still delivered by tick in bare mode.
    standin13::queueCallback([](RTI::FederateAmbassador& fa) { fa.federationRestored(); }, 0);
    EXPECT_EQ(ticked(*alpha, alphaCallbacks), Lines{"federationRestored()"});
    // Bare mode is turned off before the log is compared, so nothing after this test runs bare.
    standin13::setBare(false);
    EXPECT_EQ(standin13::calls().size(), logged);
}

// With the release checks on, an RTI ambassador calls the federate
// ambassadors it holds (turnInteractionsOff): those of its last join and of a
// join refused since when a join is tried, and its last join's as it goes;
// with them off, none.
TEST_F(Hla13Standin, ReleaseChecksCallTheFederateAmbassadorsTheRtiHolds) {
    // One federation serves both passes; each pass makes its own ambassador.
    alpha->createFederationExecution("Fed", "fed.fed");
    for (bool const on : {false, true})
    {
        SCOPED_TRACE(on);
        standin13::setReleaseChecks(on);
        // The line a touched federate ambassador records; with the checks off, nothing is
        // expected.
        Lines const touched = on ? Lines{"interactionsOff(1)"} : Lines{};
        Recorder joined, refused, later;
        auto rti = std::make_unique<RTI::RTIambassador>();
        rti->joinFederationExecution("joined", "Fed", &joined);
        rti->resignFederationExecution(RTI::NO_ACTION);
        // The refused join still leaves its federate ambassador with the RTI ambassador, so the
        // next join touches it.
        EXPECT_THROW(rti->joinFederationExecution("refused", "Missing", &refused), RTI::FederationExecutionDoesNotExist);
        rti->joinFederationExecution("later", "Fed", &later);
        // The joined one at both later joins, the refused one at the last.
        EXPECT_EQ(joined.take().size(), 2 * touched.size());
        EXPECT_EQ(refused.take(), touched);
        EXPECT_EQ(later.take(), Lines{});
        // Destroying the ambassador touches only the last join's federate ambassador.
        rti.reset();
        EXPECT_EQ(later.take(), touched);
        EXPECT_EQ(joined.take(), Lines{});
        EXPECT_EQ(refused.take(), Lines{});
    }
    // Turns the checks off again so no later test gets the extra callbacks.
    standin13::setReleaseChecks(false);
}

// An RTI ambassador takes no call while another thread is inside any call of
// it: the stand-in records each such call (leftovers()); another
// ambassador's call is no such call. Each row's second call enters while the
// first is inside (entering_beside.h).
TEST_F(Hla13Standin, ACallBesideAnotherThreadsCallIsRecorded) {
    struct Row
    {
        const char* inside;    // a service of alpha
        const char* entering;  // a service of alpha, or beta's
        bool recorded;
    };
    // The calls the rows combine, keyed by the names the rows use. Beta's tick is the only call on
    // another ambassador.
    std::map<std::string, std::function<void()>> const calls = {
        {"tick", [&] { alpha->tick(); }},
        {"getObjectClassHandle", [&] { alpha->getObjectClassHandle("Car"); }},
        {"getInteractionClassHandle", [&] { alpha->getInteractionClassHandle("Message"); }},
        {"resignFederationExecution", [&] { alpha->resignFederationExecution(RTI::NO_ACTION); }},
        {"beta's tick", [&] { beta->tick(); }},
    };
    for (Row const& row : {Row{"tick", "getObjectClassHandle", true}, Row{"getObjectClassHandle", "tick", true},
                           Row{"getObjectClassHandle", "getInteractionClassHandle", true},
                           Row{"tick", "resignFederationExecution", true}, Row{"tick", "beta's tick", false}})
    {
        SCOPED_TRACE(std::string(row.entering) + " beside " + row.inside);
        // Each row starts from a fresh model with new, joined ambassadors, since a row may leave
        // alpha resigned.
        standin13::startAfresh();
        alpha = std::make_unique<RTI::RTIambassador>();
        beta = std::make_unique<RTI::RTIambassador>();
        joinBoth();
        // The first call runs, and while it is inside, the second is made from another thread. The
        // assertion fails if the two calls did not return.
        ASSERT_TRUE(beside::enterBeside(standin13::whileInside, row.inside, calls.at(row.inside),
                                          calls.at(row.entering)))
            << "the calls did not return";
        // A call beside another call on alpha is recorded in the form beside::recorded gives.
        // Beta's call beside alpha's records nothing.
        EXPECT_EQ(standin13::leftovers(), row.recorded ? beside::recorded(row.entering, row.inside) : "");
    }
    // Leaves a fresh model for TearDown and the tests that follow.
    standin13::startAfresh();
}
