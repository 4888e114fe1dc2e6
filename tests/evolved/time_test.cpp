// The time management and order-type natives, and the clause table of every
// time and ownership native, seen through what Java receives and what the
// stand-in RTI records.

#include "federates.h"
#include "fixture.h"

namespace {

// How a clause reports an RTI exception to Java.
enum class Form {
    Same,      // the Java exception of the same name, with the RTI's text
    Internal,  // RTIinternalError "<name>: <text>"
    Ignored,   // nothing raised; the native returns its failure value
    Unlisted   // no clause: RTIinternalError with the RTI's text
};

struct Clause {
    const char* exception;
    Form form = Form::Same;
    const char* thrower = nullptr;  // the call that throws; null: the native's service
};

Clause same(const char* exception, const char* thrower = nullptr) { return {exception, Form::Same, thrower}; }
Clause internal(const char* exception, const char* thrower) { return {exception, Form::Internal, thrower}; }
Clause ignored(const char* exception) { return {exception, Form::Ignored}; }

std::vector<Clause> operator+(std::vector<Clause> head, const std::vector<Clause>& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

const std::vector<Clause> kTimeTail = {same("SaveInProgress"), same("RestoreInProgress"),
                                       same("FederateNotExecutionMember"), same("NotConnected"),
                                       same("RTIinternalError")};

std::vector<Clause> decodeFailures(const char* decoder) {
    return {internal("CouldNotDecode", decoder), internal("InternalError", decoder)};
}

// The clauses of the natives that name attributes of an instance, with the
// service's own in the middle.
std::vector<Clause> instanceAttributeClauses(const std::vector<Clause>& own) {
    return std::vector<Clause>{internal("CouldNotDecode", "decodeObjectInstanceHandle"),
                               same("NameNotFound", "getAttributeHandle"),
                               internal("InvalidObjectClassHandle", "getAttributeHandle")} +
           own + std::vector<Clause>{same("AttributeNotDefined"), same("ObjectInstanceNotKnown")} + kTimeTail;
}

struct ClauseRow {
    const char* native;
    const char* service;  // the RTI service the native calls
    std::vector<Clause> clauses;
};

std::ostream& operator<<(std::ostream& out, const ClauseRow& row) { return out << row.native; }

const std::vector<Clause> kTimeAdvanceClauses =
    decodeFailures("decodeLogicalTime") +
    std::vector<Clause>{same("InvalidLogicalTime"), same("LogicalTimeAlreadyPassed"), same("InTimeAdvancingState"),
                        same("RequestForTimeRegulationPending"), same("RequestForTimeConstrainedPending")} +
    kTimeTail;

const std::vector<ClauseRow> kClauseTable = {
    {"enableTimeRegulation", "enableTimeRegulation",
     std::vector<Clause>{ignored("TimeRegulationAlreadyEnabled")} + decodeFailures("decodeLogicalTimeInterval") +
         std::vector<Clause>{same("InvalidLookahead"), same("InTimeAdvancingState"),
                             same("RequestForTimeRegulationPending")} +
         kTimeTail},
    {"disableTimeRegulation", "disableTimeRegulation",
     std::vector<Clause>{ignored("TimeRegulationIsNotEnabled")} + kTimeTail},
    {"enableTimeConstrained", "enableTimeConstrained",
     std::vector<Clause>{ignored("TimeConstrainedAlreadyEnabled"), same("InTimeAdvancingState"),
                         same("RequestForTimeConstrainedPending")} +
         kTimeTail},
    {"disableTimeConstrained", "disableTimeConstrained",
     std::vector<Clause>{ignored("TimeConstrainedIsNotEnabled")} + kTimeTail},
    {"enableAsynchronousDelivery", "enableAsynchronousDelivery",
     std::vector<Clause>{ignored("AsynchronousDeliveryAlreadyEnabled")} + kTimeTail},
    {"disableAsynchronousDelivery", "disableAsynchronousDelivery",
     std::vector<Clause>{ignored("AsynchronousDeliveryAlreadyDisabled")} + kTimeTail},
    {"timeAdvanceRequest", "timeAdvanceRequest", kTimeAdvanceClauses},
    {"timeAdvanceRequestAvailable", "timeAdvanceRequestAvailable", kTimeAdvanceClauses},
    {"nextMessageRequestAvailable", "nextMessageRequestAvailable", kTimeAdvanceClauses},
    {"modifyLookahead", "modifyLookahead",
     std::vector<Clause>{ignored("TimeRegulationIsNotEnabled")} + decodeFailures("decodeLogicalTimeInterval") +
         std::vector<Clause>{same("InvalidLookahead"), same("InTimeAdvancingState")} + kTimeTail},
    // The factory's failure to make the initial time has no clause of its own.
    {"queryGALT", "queryGALT", kTimeTail + std::vector<Clause>{{"InternalError", Form::Unlisted, "makeInitial"}}},
    {"changeAttributeOrderType0", "changeAttributeOrderType", instanceAttributeClauses({same("AttributeNotOwned")})},
    {"changeInteractionOrderType", "changeInteractionOrderType",
     {internal("CouldNotDecode", "decodeInteractionClassHandle"), same("InteractionClassNotPublished"),
      same("InteractionClassNotDefined"), same("FederateNotExecutionMember"), same("SaveInProgress"),
      same("RestoreInProgress"), same("NotConnected"), same("RTIinternalError")}},
    {"unconditionalAttributeOwnershipDivestiture0", "unconditionalAttributeOwnershipDivestiture",
     instanceAttributeClauses({same("AttributeNotOwned")})},
    {"attributeOwnershipDivestitureIfWanted0", "attributeOwnershipDivestitureIfWanted",
     instanceAttributeClauses({same("AttributeNotOwned")})},
    {"attributeOwnershipAcquisition0", "attributeOwnershipAcquisition",
     instanceAttributeClauses(
         {same("AttributeNotPublished"), same("ObjectClassNotPublished"), same("FederateOwnsAttributes")})},
    {"attributeOwnershipAcquisitionIfAvailable0", "attributeOwnershipAcquisitionIfAvailable",
     instanceAttributeClauses({same("AttributeAlreadyBeingAcquired"), same("ObjectClassNotPublished"),
                               same("AttributeNotPublished"), same("FederateOwnsAttributes")})},
    {"attributeOwnershipReleaseDenied0", "attributeOwnershipReleaseDenied",
     instanceAttributeClauses({same("AttributeNotOwned")})},
    {"cancelAttributeOwnershipAcquisition0", "cancelAttributeOwnershipAcquisition",
     instanceAttributeClauses({same("AttributeAcquisitionWasNotRequested"), same("AttributeAlreadyOwned")})},
    // The queries have no clause for a class handle that the name lookup refuses.
    {"queryAttributeOwnership", "queryAttributeOwnership",
     std::vector<Clause>{internal("CouldNotDecode", "decodeObjectInstanceHandle"),
                         same("NameNotFound", "getAttributeHandle"), same("AttributeNotDefined"),
                         same("ObjectInstanceNotKnown"),
                         {"InvalidObjectClassHandle", Form::Unlisted, "getAttributeHandle"}} +
         kTimeTail},
    {"isAttributeOwnedByFederate", "isAttributeOwnedByFederate",
     std::vector<Clause>{internal("CouldNotDecode", "decodeObjectInstanceHandle"),
                         same("NameNotFound", "getAttributeHandle"), same("AttributeNotDefined"),
                         same("ObjectInstanceNotKnown"),
                         {"InvalidObjectClassHandle", Form::Unlisted, "getAttributeHandle"}} +
         kTimeTail},
};

class OwnershipAndTimeClauses : public AdapterTest, public ::testing::WithParamInterface<ClauseRow> {};

// Each RTI exception, thrown where the clause expects it, reaches Java in the
// clause's form; the native returns its failure value, a failure before the
// service leaves the service uncalled, and no time object outlives the call.
TEST_P(OwnershipAndTimeClauses, EachClauseReportsAsListed) {
    const ClauseRow& row = GetParam();
    const NativeSpec& native = kt::nativeNamed(row.native);
    connectAndJoin();
    // Instance 1, which the ordinary arguments name.
    standin1516e::knownInstance(standin1516e::defineObjectClass(L"HLAobjectRoot.Car", {}), L"car");

    for (const Clause& clause : row.clauses) {
        SCOPED_TRACE(std::string(clause.exception) + " from " + (clause.thrower ? clause.thrower : row.service));
        standin1516e::throwOn(clause.thrower ? clause.thrower : row.service, clause.exception, L"boom");
        const std::size_t serviceCalls = standin1516e::calls(row.service).size();

        EXPECT_EQ(kt::resultOf(kelvoran, native, native.arguments()), kt::failureValue(native));

        switch (clause.form) {
            case Form::Same:
                EXPECT_JAVA_EXCEPTION(clause.exception, "boom");
                break;
            case Form::Internal:
                EXPECT_JAVA_EXCEPTION("RTIinternalError", (std::string(clause.exception) + ": boom").c_str());
                break;
            case Form::Ignored:
                EXPECT_NO_JAVA_EXCEPTION();
                break;
            case Form::Unlisted:
                EXPECT_JAVA_EXCEPTION("RTIinternalError", "boom");
                break;
        }
        EXPECT_EQ(standin1516e::calls(row.service).size(), serviceCalls + (clause.thrower ? 0 : 1));
        EXPECT_TRUE(kt::noTimeObjectsAlive());
    }
}

INSTANTIATE_TEST_SUITE_P(Table, OwnershipAndTimeClauses, ::testing::ValuesIn(kClauseTable),
                         [](const ::testing::TestParamInfo<ClauseRow>& info) { return std::string(info.param.native); });

class TimeNatives : public AdapterTest {
protected:
    // Connects this adapter and another, and joins both, as "alpha" and
    // "beta", to a new federation execution "Clock" through the natives.
    kt::Federate joinClockFederation(const char* timeImplementation = "") {
        connect();
        kt::Federate other = kt::connectAnotherFederate();
        kt::callVoid(kelvoran, "createFederationExecution",
                     "(Ljava/lang/String;[Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V", kt::str("Clock"),
                     kt::strings({}), kt::str(""), kt::str(timeImplementation));
        for (jobject adapter : {kelvoran, other.adapter}) {
            kt::callObject(adapter, "joinFederationExecution",
                           "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;[Ljava/lang/String;)[B",
                           kt::str(adapter == kelvoran ? "alpha" : "beta"), kt::str("Type"), kt::str("Clock"),
                           kt::strings({}));
            EXPECT_NO_JAVA_EXCEPTION();
        }
        return other;
    }
};

jbyteArray timeArg(double value) { return kt::bytes(standin1516e::timeBytes(value)); }
jbyteArray intervalArg(double value) { return kt::bytes(standin1516e::intervalBytes(value)); }

jboolean switchOn(jobject adapter, const char* native) { return kt::callBoolean(adapter, native, "()Z"); }

// A switch that asks for the state that already holds returns false and
// raises nothing; a switch the RTI accepts returns true.
TEST_F(TimeNatives, SwitchesTellWhetherTheRtiAccepted) {
    connectAndJoin();
    struct Step {
        const char* native;
        bool accepted;
    };
    for (const Step& step : {Step{"disableTimeRegulation", false}, Step{"enableTimeRegulation", true},
                             Step{"enableTimeRegulation", false}, Step{"disableTimeRegulation", true},
                             Step{"modifyLookahead", false}, Step{"disableTimeConstrained", false},
                             Step{"enableTimeConstrained", true}, Step{"enableTimeConstrained", false},
                             Step{"disableTimeConstrained", true}, Step{"disableAsynchronousDelivery", false},
                             Step{"enableAsynchronousDelivery", true}, Step{"enableAsynchronousDelivery", false},
                             Step{"disableAsynchronousDelivery", true}}) {
        SCOPED_TRACE(step.native);
        const std::string native = step.native;
        const jboolean result = native == "enableTimeRegulation" || native == "modifyLookahead"
                                    ? kt::callBoolean(kelvoran, step.native, "([B)Z", intervalArg(1.0))
                                    : switchOn(kelvoran, step.native);
        EXPECT_NO_JAVA_EXCEPTION();
        EXPECT_EQ(result, step.accepted ? JNI_TRUE : JNI_FALSE);
        // An enabling completes with its callback.
        if (step.accepted && native.compare(0, 6, "enable") == 0) kt::callVoid(kelvoran, "tick", "(DD)V", 0.0, 1.0);
    }
    EXPECT_TRUE(kt::noTimeObjectsAlive());
}

// The request returns true at once; the confirmation arrives inside tick.
TEST_F(TimeNatives, EnablingIsConfirmedLaterThroughCallbacks) {
    connectAndJoin();
    EXPECT_TRUE(kt::callBoolean(kelvoran, "enableTimeRegulation", "([B)Z", intervalArg(2.5)));
    EXPECT_TRUE(switchOn(kelvoran, "enableTimeConstrained"));
    EXPECT_NO_JAVA_EXCEPTION();
    EXPECT_EQ(argsOf("enableTimeRegulation"), std::vector<std::wstring>{L"2.5"});
    EXPECT_TRUE(kt::drain(recorder).empty());

    kt::callVoid(kelvoran, "tick", "(DD)V", 0.0, 1.0);
    const std::string initial = kt::rendered(standin1516e::timeBytes(0.0));
    EXPECT_EQ(kt::drain(recorder), (std::vector<std::string>{"timeRegulationEnabled(" + initial + ")",
                                                             "timeConstrainedEnabled(" + initial + ")"}));
}

// Each time or interval goes through a factory obtained for that call alone,
// and the service receives what the bytes encode.
TEST_F(TimeNatives, BytesAreDecodedThroughANewFactoryOnEachCall) {
    connectAndJoin();
    struct Case {
        const char* native;
        std::vector<unsigned char> bytes;
        const char* decoder;
        const wchar_t* received;
    };
    const Case cases[] = {
        {"enableTimeRegulation", standin1516e::intervalBytes(1.5), "decodeLogicalTimeInterval", L"1.5"},
        {"modifyLookahead", standin1516e::intervalBytes(0.25), "decodeLogicalTimeInterval", L"0.25"},
        {"timeAdvanceRequest", standin1516e::timeBytes(2.0), "decodeLogicalTime", L"2"},
        {"timeAdvanceRequestAvailable", standin1516e::timeBytes(3.5), "decodeLogicalTime", L"3.5"},
        {"nextMessageRequestAvailable", standin1516e::timeBytes(4.0), "decodeLogicalTime", L"4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.native);
        const std::size_t mark = standin1516e::calls().size();
        kt::resultOf(kelvoran, kt::nativeNamed(c.native), {objectArg(kt::bytes(c.bytes))});
        EXPECT_NO_JAVA_EXCEPTION();
        const auto calls = standin1516e::calls();
        ASSERT_EQ(calls.size(), mark + 3);
        EXPECT_EQ(calls[mark].service, "getTimeFactory");
        EXPECT_EQ(calls[mark + 1].service, c.decoder);
        EXPECT_EQ(calls[mark + 2].service, c.native);
        EXPECT_EQ(calls[mark + 2].args, std::vector<std::wstring>{c.received});
        EXPECT_TRUE(kt::noTimeObjectsAlive());
        // Time regulation is enabled once its callback has arrived.
        if (std::string(c.native) == "enableTimeRegulation") kt::callVoid(kelvoran, "tick", "(DD)V", 0.0, 1.0);
    }
    // Alone in the federation, every request was granted.
    kt::callVoid(kelvoran, "tick", "(DD)V", 0.0, 1.0);
    std::vector<std::string> grants;
    for (double t : {2.0, 3.5, 4.0}) grants.push_back("timeAdvanceGrant(" + kt::rendered(standin1516e::timeBytes(t)) + ")");
    EXPECT_EQ(kt::drainOnly(recorder, "timeAdvanceGrant"), grants);
}

// Bytes that the factory cannot decode: RTIinternalError "CouldNotDecode: ...",
// no service call, nothing left alive.
TEST_F(TimeNatives, BadEncodingGivesInternalErrorAndNoServiceCall) {
    connectAndJoin();
    // Empty, too short, nine bytes (a tag byte before the double), not a number.
    std::vector<unsigned char> tagged = standin1516e::timeBytes(1.0);
    tagged.insert(tagged.begin(), 0x10);
    const std::vector<std::vector<unsigned char>> badBytes = {
        {}, {1, 2, 3}, tagged, {0x7f, 0xf8, 0, 0, 0, 0, 0, 0}};
    for (const char* native : {"enableTimeRegulation", "modifyLookahead", "timeAdvanceRequest",
                               "timeAdvanceRequestAvailable", "nextMessageRequestAvailable"}) {
        for (const auto& bytes : badBytes) {
            SCOPED_TRACE(std::string(native) + " " + kt::rendered(bytes));
            const NativeSpec& spec = kt::nativeNamed(native);
            EXPECT_EQ(kt::resultOf(kelvoran, spec, {objectArg(kt::bytes(bytes))}), kt::failureValue(spec));
            EXPECT_JAVA_EXCEPTION("RTIinternalError", "CouldNotDecode: *");
            EXPECT_TRUE(standin1516e::calls(native).empty());
            EXPECT_TRUE(kt::noTimeObjectsAlive());
        }
    }
}

// The RTI's own refusals, from its federation model, reach Java by name.
TEST_F(TimeNatives, RefusedRequestsRaiseTheRtiException) {
    connectAndJoin();
    EXPECT_FALSE(kt::callBoolean(kelvoran, "enableTimeRegulation", "([B)Z", intervalArg(-1.0)));
    EXPECT_JAVA_EXCEPTION("InvalidLookahead", nullptr);

    kt::callVoid(kelvoran, "timeAdvanceRequest", "([B)V", timeArg(5.0));
    EXPECT_NO_JAVA_EXCEPTION();
    kt::callVoid(kelvoran, "timeAdvanceRequest", "([B)V", timeArg(4.0));
    EXPECT_JAVA_EXCEPTION("LogicalTimeAlreadyPassed", nullptr);
    EXPECT_TRUE(kt::noTimeObjectsAlive());
}

// A time-regulation request completes as a distributed RTI completes it:
// only after the other federate joined has ticked since. Until then the
// requester's ticks deliver nothing and a time advance is refused.
TEST_F(TimeNatives, RegulationCompletesOnlyOnceTheOtherFederateTicked) {
    kt::Federate other = joinClockFederation();
    EXPECT_TRUE(kt::callBoolean(kelvoran, "enableTimeRegulation", "([B)Z", intervalArg(1.0)));
    for (int i = 0; i < 3; ++i) kt::callVoid(kelvoran, "tick", "(DD)V", 0.0, 1.0);
    EXPECT_NO_JAVA_EXCEPTION();
    EXPECT_TRUE(kt::drain(recorder).empty()) << "enabled while the other federate never ticked";
    kt::callVoid(kelvoran, "timeAdvanceRequest", "([B)V", timeArg(1.0));
    EXPECT_JAVA_EXCEPTION("RequestForTimeRegulationPending", nullptr);

    kt::callVoid(other.adapter, "tick", "(DD)V", 0.0, 1.0);
    kt::callVoid(kelvoran, "tick", "(DD)V", 0.0, 1.0);
    EXPECT_NO_JAVA_EXCEPTION();
    EXPECT_EQ(kt::drain(recorder),
              std::vector<std::string>{"timeRegulationEnabled(" + kt::rendered(standin1516e::timeBytes(0.0)) + ")"});
    EXPECT_TRUE(kt::drain(other.recorder).empty());
    kt::callVoid(kelvoran, "timeAdvanceRequest", "([B)V", timeArg(1.0));
    EXPECT_NO_JAVA_EXCEPTION();
}

TEST_F(TimeNatives, QueryGaltIsNullWithNothingPendingWhenTheRtiHasNone) {
    connectAndJoin();
    const std::size_t mark = standin1516e::calls().size();
    EXPECT_EQ(kt::callObject(kelvoran, "queryGALT", "()[B"), nullptr);
    EXPECT_NO_JAVA_EXCEPTION();
    std::vector<std::string> services;
    for (const auto& call : standin1516e::calls()) services.push_back(call.service);
    EXPECT_EQ(std::vector<std::string>(services.begin() + static_cast<long>(mark), services.end()),
              (std::vector<std::string>{"getTimeFactory", "makeInitial", "queryGALT"}));
    EXPECT_TRUE(kt::noTimeObjectsAlive());
}

// With another federate regulating, GALT is its logical time plus its
// lookahead; the bytes go back unchanged into a time advance request, which
// the RTI grants.
TEST_F(TimeNatives, QueryGaltBytesAreAcceptedByTimeAdvanceRequest) {
    connectAndJoin();
    kt::Federate other = kt::joinAnotherFederate(L"other");
    EXPECT_TRUE(kt::callBoolean(other.adapter, "enableTimeRegulation", "([B)Z", intervalArg(2.0)));
    EXPECT_TRUE(switchOn(kelvoran, "enableTimeConstrained"));
    kt::callVoid(other.adapter, "tick", "(DD)V", 0.0, 1.0);
    kt::callVoid(kelvoran, "tick", "(DD)V", 0.0, 1.0);

    auto galt = static_cast<jbyteArray>(kt::callObject(kelvoran, "queryGALT", "()[B"));
    EXPECT_NO_JAVA_EXCEPTION();
    ASSERT_NE(galt, nullptr);
    EXPECT_EQ(kt::toBytes(galt), standin1516e::timeBytes(2.0));
    EXPECT_TRUE(kt::noTimeObjectsAlive());

    kt::callVoid(kelvoran, "timeAdvanceRequest", "([B)V", galt);
    EXPECT_NO_JAVA_EXCEPTION();
    EXPECT_EQ(argsOf("timeAdvanceRequest"), std::vector<std::wstring>{L"2"});
    kt::callVoid(kelvoran, "tick", "(DD)V", 0.0, 1.0);
    EXPECT_EQ(kt::drainOnly(recorder, "timeAdvanceGrant"),
              std::vector<std::string>{"timeAdvanceGrant(" + kt::rendered(standin1516e::timeBytes(2.0)) + ")"});
}

// Two adapters that joined one federation execution through the federation
// natives, both regulating and constrained, advance together: neither is
// granted a time the other could still send before.
TEST_F(TimeNatives, TwoFederatesAdvanceTogether) {
    kt::Federate other = joinClockFederation();
    for (jobject adapter : {kelvoran, other.adapter}) {
        EXPECT_TRUE(kt::callBoolean(adapter, "enableTimeRegulation", "([B)Z", intervalArg(1.0)));
        EXPECT_TRUE(switchOn(adapter, "enableTimeConstrained"));
        EXPECT_NO_JAVA_EXCEPTION();
    }
    // Each one's regulation completes once the other has ticked since its request.
    for (int round = 0; round < 2; ++round) {
        for (jobject adapter : {kelvoran, other.adapter}) kt::callVoid(adapter, "tick", "(DD)V", 0.0, 1.0);
    }
    EXPECT_NO_JAVA_EXCEPTION();
    const std::string initial = kt::rendered(standin1516e::timeBytes(0.0));
    for (jobject callbacks : {recorder, other.recorder}) {
        EXPECT_EQ(kt::drain(callbacks), (std::vector<std::string>{"timeConstrainedEnabled(" + initial + ")",
                                                                   "timeRegulationEnabled(" + initial + ")"}));
    }

    const std::string grant = "timeAdvanceGrant(" + kt::rendered(standin1516e::timeBytes(5.0)) + ")";
    kt::callVoid(kelvoran, "timeAdvanceRequest", "([B)V", timeArg(5.0));
    kt::callVoid(kelvoran, "tick", "(DD)V", 0.0, 1.0);
    EXPECT_NO_JAVA_EXCEPTION();
    EXPECT_TRUE(kt::drain(recorder).empty()) << "granted while the other federate could still send at 1";

    kt::callVoid(other.adapter, "timeAdvanceRequest", "([B)V", timeArg(5.0));
    for (jobject adapter : {kelvoran, other.adapter}) kt::callVoid(adapter, "tick", "(DD)V", 0.0, 1.0);
    EXPECT_NO_JAVA_EXCEPTION();
    EXPECT_EQ(kt::drain(recorder), std::vector<std::string>{grant});
    EXPECT_EQ(kt::drain(other.recorder), std::vector<std::string>{grant});

    // Each now bounds the other at its new time plus lookahead.
    auto galt = static_cast<jbyteArray>(kt::callObject(kelvoran, "queryGALT", "()[B"));
    ASSERT_NE(galt, nullptr);
    EXPECT_EQ(kt::toBytes(galt), standin1516e::timeBytes(6.0));
}

// Two regulating and constrained federates: a timestamped update of one
// reaches the other with its time and timestamp order, at the grant that
// reaches that time and not before.
TEST_F(TimeNatives, TimestampedUpdateArrivesWithItsTimeAtTheGrant) {
    kt::Federate other = joinClockFederation();
    for (jobject adapter : {kelvoran, other.adapter}) {
        EXPECT_TRUE(kt::callBoolean(adapter, "enableTimeRegulation", "([B)Z", intervalArg(1.0)));
        EXPECT_TRUE(switchOn(adapter, "enableTimeConstrained"));
        EXPECT_NO_JAVA_EXCEPTION();
    }
    auto car = static_cast<jbyteArray>(
        kt::callObject(kelvoran, "getObjectClassHandle", "(Ljava/lang/String;)[B", kt::str("HLAobjectRoot.Car")));
    kt::callVoid(kelvoran, "publishObjectClass0", "([B[Ljava/lang/Object;)V", car, kt::strings({"Speed"}));
    kt::callVoid(other.adapter, "subscribeObjectClassAttributes0", "([B[Ljava/lang/Object;Z)V", car,
                 kt::strings({"Speed"}), JNI_FALSE);
    auto instance = static_cast<jbyteArray>(
        kt::callObject(kelvoran, "registerObjectInstance", "([BLjava/lang/String;)[B", car, nullptr));
    EXPECT_NO_JAVA_EXCEPTION();
    // Two rounds: each one's regulation completes once the other has ticked.
    for (int round = 0; round < 2; ++round) {
        for (jobject adapter : {kelvoran, other.adapter}) kt::callVoid(adapter, "tick", "(DD)V", 0.0, 1.0);
    }
    kt::drain(recorder);
    kt::drain(other.recorder);

    kt::callVoid(kelvoran, "updateAttributeValues0", "([B[Ljava/lang/Object;[Ljava/lang/Object;[B[B)V", instance,
                 kt::strings({"Speed"}), kt::byteArrays({{0x58}}), kt::bytes({7}), timeArg(2.0));
    EXPECT_NO_JAVA_EXCEPTION();
    kt::callVoid(other.adapter, "tick", "(DD)V", 0.0, 1.0);
    EXPECT_TRUE(kt::drain(other.recorder).empty()) << "delivered before the grant";

    for (jobject adapter : {kelvoran, other.adapter}) {
        kt::callVoid(adapter, "timeAdvanceRequest", "([B)V", timeArg(2.0));
    }
    for (jobject adapter : {kelvoran, other.adapter}) kt::callVoid(adapter, "tick", "(DD)V", 0.0, 1.0);
    EXPECT_NO_JAVA_EXCEPTION();
    const std::string time = kt::rendered(standin1516e::timeBytes(2.0));
    const auto lines = kt::drain(other.recorder);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].rfind("reflectAttributeValues(" + kt::rendered(kt::toBytes(instance)) + ", {\"Speed\"}, {\"X\"}, [07 00], 2, 1, " +
                                 time + ", 2, ",
                             0),
              0u)
        << lines[0];
    EXPECT_EQ(lines[1], "timeAdvanceGrant(" + time + ")");
}

using OrderTypes = AdapterTest;

// The Java int reaches the RTI as the OrderType of the same number, in the
// standard's numbering: RECEIVE 1, TIMESTAMP 2.
TEST_F(OrderTypes, InteractionOrderTypePassesAsItsNumber) {
    connectAndJoin();
    const auto message = standin1516e::defineInteractionClass(L"HLAinteractionRoot.Message", {});
    standin1516e::rtiAmbassador().publishInteractionClass(message);
    static_assert(rti1516e::RECEIVE == 1 && rti1516e::TIMESTAMP == 2, "the standard numbers order types from 1");
    for (jint type : {2, 1}) {
        kt::callVoid(kelvoran, "changeInteractionOrderType", "([BI)V", handleArg(message.encode()), type);
        EXPECT_NO_JAVA_EXCEPTION();
        EXPECT_EQ(standin1516e::calls("changeInteractionOrderType").back().args,
                  (std::vector<std::wstring>{message.toString(), std::to_wstring(type)}));
    }
}

// The standard numbers RECEIVE 1 and TIMESTAMP 2, so OrderType holds 0 to 3
// (the smallest bit-field of its enumerators): other ints cannot be converted
// to it and are refused before the RTI.
TEST_F(OrderTypes, IntsThatOrderTypeCannotHoldAreRefused) {
    connectAndJoin();
    standin1516e::knownInstance(standin1516e::defineObjectClass(L"HLAobjectRoot.Car", {}), L"car");
    for (const char* name : {"changeAttributeOrderType0", "changeInteractionOrderType"}) {
        const NativeSpec& native = kt::nativeNamed(name);
        for (jint type : {-1, 4, 42}) {
            SCOPED_TRACE(std::string(name) + " " + std::to_string(type));
            std::vector<jvalue> arguments = native.arguments();
            arguments.back() = intArg(type);
            const std::size_t mark = standin1516e::calls().size();
            kt::resultOf(kelvoran, native, arguments);
            const std::string message = "InvalidOrderType: order type " + std::to_string(type) + " is no value of OrderType";
            EXPECT_JAVA_EXCEPTION("RTIinternalError", message.c_str());
            EXPECT_EQ(standin1516e::calls().size(), mark);
        }
    }
}

// 0 and 3 name no order type but OrderType can hold them: they reach the RTI
// unchanged, and the RTI's refusal reaches Java.
TEST_F(OrderTypes, HeldIntsThatNameNoOrderTypeReachTheRti) {
    connectAndJoin();
    const auto message = standin1516e::defineInteractionClass(L"HLAinteractionRoot.Message", {});
    standin1516e::rtiAmbassador().publishInteractionClass(message);
    for (jint type : {0, 3}) {
        SCOPED_TRACE(type);
        kt::callVoid(kelvoran, "changeInteractionOrderType", "([BI)V", handleArg(message.encode()), type);
        const std::string text = "no order type " + std::to_string(type);
        EXPECT_JAVA_EXCEPTION("RTIinternalError", text.c_str());
        EXPECT_EQ(standin1516e::calls("changeInteractionOrderType").back().args,
                  (std::vector<std::wstring>{message.toString(), std::to_wstring(type)}));
    }
}

// The names are looked up in the class the federate knows the instance as,
// the class asked for once; the set holds each attribute once, in handle order.
TEST_F(OrderTypes, AttributeOrderTypeResolvesNamesThroughTheInstanceClass) {
    const auto truck = standin1516e::defineObjectClass(L"HLAobjectRoot.Car.Truck", {L"Load"});
    connectAndJoin();
    rti1516e::RTIambassador& rti = standin1516e::rtiAmbassador();
    const auto load = rti.getAttributeHandle(truck, L"Load");
    const auto speed = rti.getAttributeHandle(truck, L"Speed");
    rti.publishObjectClassAttributes(truck, {load, speed});
    const auto instance = rti.registerObjectInstance(truck);

    struct Case {
        jobjectArray names;
        std::vector<std::wstring> lookedUp;
        rti1516e::OrderType type;
        std::wstring set;
    };
    const Case cases[] = {
        {kt::strings({"Load", "Speed", "Load"}), {L"Load", L"Speed", L"Load"}, rti1516e::RECEIVE,
         L"{" + speed.toString() + L"," + load.toString() + L"}"},
        {kt::strings({}), {}, rti1516e::TIMESTAMP, L"{}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        const std::size_t mark = standin1516e::calls().size();
        kt::callVoid(kelvoran, "changeAttributeOrderType0", "([B[Ljava/lang/String;I)V", handleArg(instance.encode()),
                     c.names, static_cast<jint>(c.type));
        EXPECT_NO_JAVA_EXCEPTION();

        const auto all = standin1516e::calls();
        const std::vector<standin1516e::Call> calls(all.begin() + static_cast<long>(mark), all.end());
        ASSERT_EQ(calls.size(), 3 + c.lookedUp.size());
        EXPECT_EQ(calls[0].service, "decodeObjectInstanceHandle");
        EXPECT_EQ(calls[1].service, "getKnownObjectClassHandle");
        EXPECT_EQ(calls[1].args, std::vector<std::wstring>{instance.toString()});
        for (std::size_t i = 0; i < c.lookedUp.size(); ++i) {
            EXPECT_EQ(calls[2 + i].service, "getAttributeHandle");
            EXPECT_EQ(calls[2 + i].args, (std::vector<std::wstring>{truck.toString(), c.lookedUp[i]}));
        }
        EXPECT_EQ(calls.back().service, "changeAttributeOrderType");
        EXPECT_EQ(calls.back().args, (std::vector<std::wstring>{instance.toString(), c.set,
                                                                std::to_wstring(static_cast<int>(c.type))}));
    }
}

}  // namespace

// HLAinteger64Time: a time and an interval are the 64-bit integer's eight
// bytes, big-endian, both ways; another length is refused with the length
// expected.
TEST_F(TimeNatives, Integer64TimesCrossAsBigEndianIntegers) {
    kt::Federate other = joinClockFederation("HLAinteger64Time");
    const auto integer = [](std::int64_t value) {
        std::vector<std::uint8_t> bytes;
        for (int shift = 56; shift >= 0; shift -= 8) bytes.push_back(static_cast<std::uint8_t>(value >> shift));
        return bytes;
    };
    EXPECT_TRUE(kt::callBoolean(other.adapter, "enableTimeRegulation", "([B)Z", kt::bytes(integer(2))));
    EXPECT_TRUE(switchOn(kelvoran, "enableTimeConstrained"));
    kt::callVoid(other.adapter, "tick", "(DD)V", 0.0, 1.0);
    kt::callVoid(kelvoran, "tick", "(DD)V", 0.0, 1.0);
    EXPECT_EQ(kt::drain(recorder), std::vector<std::string>{"timeConstrainedEnabled(" + kt::rendered(integer(0)) + ")"});
    EXPECT_EQ(kt::toBytes(static_cast<jbyteArray>(kt::callObject(kelvoran, "queryGALT", "()[B"))), integer(2));

    kt::callVoid(kelvoran, "timeAdvanceRequest", "([B)V", kt::bytes(integer(2)));
    EXPECT_NO_JAVA_EXCEPTION();
    EXPECT_EQ(argsOf("timeAdvanceRequest"), std::vector<std::wstring>{L"2"});
    kt::callVoid(kelvoran, "tick", "(DD)V", 0.0, 1.0);
    EXPECT_EQ(kt::drain(recorder), std::vector<std::string>{"timeAdvanceGrant(" + kt::rendered(integer(2)) + ")"});

    kt::callVoid(kelvoran, "timeAdvanceRequest", "([B)V", kt::bytes({0, 0, 3}));
    EXPECT_JAVA_EXCEPTION("RTIinternalError",
                          "CouldNotDecode: expected 8 bytes for the logical time (HLAinteger64Time: the 64-bit "
                          "integer, big-endian), got 3");
    EXPECT_TRUE(kt::noTimeObjectsAlive());

    // Nine bytes, the integer's eight first or last, as a time and as an
    // interval: refused, not read as the eight.
    std::vector<std::uint8_t> trailing = integer(3);
    trailing.push_back(0);
    std::vector<std::uint8_t> leading = integer(3);
    leading.insert(leading.begin(), 0);
    for (const char* native : {"timeAdvanceRequest", "modifyLookahead"}) {
        for (const auto& bytes : {trailing, leading}) {
            SCOPED_TRACE(std::string(native) + " " + kt::rendered(bytes));
            const NativeSpec& spec = kt::nativeNamed(native);
            const std::size_t calls = standin1516e::calls(native).size();
            EXPECT_EQ(kt::resultOf(kelvoran, spec, {objectArg(kt::bytes(bytes))}), kt::failureValue(spec));
            EXPECT_JAVA_EXCEPTION("RTIinternalError", "CouldNotDecode: expected 8 bytes for the logical time*");
            EXPECT_EQ(standin1516e::calls(native).size(), calls);
            EXPECT_TRUE(kt::noTimeObjectsAlive());
        }
    }
}
