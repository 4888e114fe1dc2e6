// Declaration management natives (and, in the clause table, every
// declaration- and object-management native): clauses, attribute-name
// resolution and the subscription flags.

#include "fixture.h"
#include "natives.h"

namespace {

// Java arguments of a native with the names array (always parameter 1) replaced.
std::vector<jvalue> withNames(const NativeSpec& native, jobjectArray names) {
    // native.arguments is called for each use, so every caller gets its own vector and can replace
    // element 1 without touching the spec the table holds.
    std::vector<jvalue> arguments = native.arguments();
    // Index 1 is the names array for every native this file passes here, stored in the jvalue's
    // object member.
    arguments[1].l = names;
    return arguments;
}

// A Java Object[] holding a String and then a byte[].
jobjectArray stringThenBytes() {
    JNIEnv* env = kt::env();
    // With Object as the element class, one array can hold both a String and a byte[], which a
    // String[] could not.
    jclass objectClass = env->FindClass("java/lang/Object");
    jobjectArray array = env->NewObjectArray(2, objectClass, nullptr);
    env->SetObjectArrayElement(array, 0, kt::str("Name"));
    // Element 1 is the byte[]; the names cases below expect element 0 to be resolved (one lookup)
    // and element 1 to be refused as not a String.
    env->SetObjectArrayElement(array, 1, kt::bytes({1}));
    return array;
}

// ---------------------------------------------------------------------------
// One table of the catch clauses of all declaration- and object-management
// natives: the service that throws, the RTI exception, and the form of the
// clause, which decides the Java exception and its message.

enum class Form { Same, Internal, Ignored };

struct Clause {
    const char* service;
    const char* exception;
    Form form;
};

struct NativeClauses {
    const char* native;
    std::vector<Clause> clauses;
};

// Lets gtest print a table row by its native's name.
std::ostream& operator<<(std::ostream& out, const NativeClauses& c) { return out << c.native; }

// The clauses every member service ends with, thrown by the native's service.
std::vector<Clause> withTail(const char* service, std::vector<Clause> clauses) {
    // Each of these five is thrown by the native's own service and must come out as the Java
    // exception of the same name; they go after the native's specific clauses, appended to the
    // vector taken by value.
    for (const char* exception :
         {"FederateNotExecutionMember", "SaveInProgress", "RestoreInProgress", "NotConnected", "RTIinternalError"}) {
        clauses.push_back({service, exception, Form::Same});
    }
    return clauses;
}

// Decoding the class bytes and resolving attribute names, before `service`.
std::vector<Clause> attributeNames(const char* service, std::vector<Clause> rest) {
    // The three resolution clauses come first, then `rest`, then the five tail clauses;
    // publishObjectClass0, for example, gets 3 + 2 + 5 = 10 clauses. NameNotFound keeps its own
    // Java name, the other two surface as RTIinternalError.
    std::vector<Clause> clauses{{"getAttributeHandle", "InvalidObjectClassHandle", Form::Internal},
                                {"decodeObjectClassHandle", "CouldNotDecode", Form::Internal},
                                {"getAttributeHandle", "NameNotFound", Form::Same}};
    clauses.insert(clauses.end(), rest.begin(), rest.end());
    return withTail(service, clauses);
}

// Decoding, the service's InteractionClassNotDefined, any `more`, then the tail: seven clauses, or
// eight for subscribeInteractionClass with its one extra exception.
std::vector<Clause> interactionClass(const char* service, std::vector<const char*> more = {}) {
    std::vector<Clause> clauses{{"decodeInteractionClassHandle", "CouldNotDecode", Form::Internal},
                                {service, "InteractionClassNotDefined", Form::Same}};
    for (const char* exception : more) clauses.push_back({service, exception, Form::Same});
    return withTail(service, clauses);
}

// Time decoding, for the natives with an optional time (their last argument).
const std::vector<Clause> kTimeDecoding{{"decodeLogicalTime", "CouldNotDecode", Form::Internal},
                                        {"decodeLogicalTime", "InternalError", Form::Internal}};

// Concatenation of two clause lists; `a` is taken by value, so the caller's list is left as it
// was.
std::vector<Clause> join(std::vector<Clause> a, const std::vector<Clause>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Each row names a native as serviceNative knows it, and its clauses are checked in order against
// one joined federate. deleteObjectInstance, for one, has 4 own + 2 time-decoding + 5 tail = 11
// clauses.
const std::vector<NativeClauses> kClauseTable{
    {"publishObjectClass0",
     attributeNames("publishObjectClassAttributes", {{"publishObjectClassAttributes", "ObjectClassNotDefined", Form::Same},
                                                     {"publishObjectClassAttributes", "AttributeNotDefined", Form::Same}})},
    {"unpublishObjectClass",
     withTail("unpublishObjectClass", {{"decodeObjectClassHandle", "CouldNotDecode", Form::Internal},
                                       {"unpublishObjectClass", "ObjectClassNotDefined", Form::Same},
                                       {"unpublishObjectClass", "OwnershipAcquisitionPending", Form::Same}})},
    {"unpublishObjectClassAttributes0",
     attributeNames("unpublishObjectClassAttributes",
                    {{"unpublishObjectClassAttributes", "OwnershipAcquisitionPending", Form::Same},
                     {"unpublishObjectClassAttributes", "ObjectClassNotDefined", Form::Same},
                     {"unpublishObjectClassAttributes", "AttributeNotDefined", Form::Same}})},
    {"subscribeObjectClassAttributes0",
     attributeNames("subscribeObjectClassAttributes",
                    {{"subscribeObjectClassAttributes", "ObjectClassNotDefined", Form::Same},
                     {"subscribeObjectClassAttributes", "AttributeNotDefined", Form::Same},
                     {"subscribeObjectClassAttributes", "InvalidUpdateRateDesignator", Form::Same}})},
    {"unsubscribeObjectClass",
     withTail("unsubscribeObjectClass", {{"decodeObjectClassHandle", "CouldNotDecode", Form::Internal},
                                         {"unsubscribeObjectClass", "ObjectClassNotDefined", Form::Same}})},
    {"unsubscribeObjectClassAttributes0",
     attributeNames("unsubscribeObjectClassAttributes",
                    {{"unsubscribeObjectClassAttributes", "ObjectClassNotDefined", Form::Same},
                     {"unsubscribeObjectClassAttributes", "AttributeNotDefined", Form::Same},
                     {"unsubscribeObjectClassAttributes", "InvalidUpdateRateDesignator", Form::Same}})},
    {"publishInteractionClass", interactionClass("publishInteractionClass")},
    {"unpublishInteractionClass", interactionClass("unpublishInteractionClass")},
    {"subscribeInteractionClass",
     interactionClass("subscribeInteractionClass", {"FederateServiceInvocationsAreBeingReportedViaMOM"})},
    {"unsubscribeInteractionClass", interactionClass("unsubscribeInteractionClass")},
    {"reserveObjectInstanceName",
     withTail("reserveObjectInstanceName", {{"reserveObjectInstanceName", "IllegalName", Form::Same}})},
    {"releaseObjectInstanceName",
     withTail("releaseObjectInstanceName",
              {{"releaseObjectInstanceName", "ObjectInstanceNameNotReserved", Form::Ignored}})},
    {"registerObjectInstance",
     withTail("registerObjectInstance", {{"decodeObjectClassHandle", "CouldNotDecode", Form::Internal},
                                         {"registerObjectInstance", "ObjectClassNotDefined", Form::Same},
                                         {"registerObjectInstance", "ObjectClassNotPublished", Form::Same},
                                         {"registerObjectInstance", "ObjectInstanceNameNotReserved", Form::Same},
                                         {"registerObjectInstance", "ObjectInstanceNameInUse", Form::Same}})},
    {"deleteObjectInstance",
     withTail("deleteObjectInstance", join({{"deleteObjectInstance", "InvalidLogicalTime", Form::Same},
                                            {"decodeObjectInstanceHandle", "CouldNotDecode", Form::Internal},
                                            {"deleteObjectInstance", "ObjectInstanceNotKnown", Form::Same},
                                            {"deleteObjectInstance", "DeletePrivilegeNotHeld", Form::Same}},
                                           kTimeDecoding))},
    {"localDeleteObjectInstance",
     withTail("localDeleteObjectInstance", {{"decodeObjectInstanceHandle", "CouldNotDecode", Form::Internal},
                                            {"localDeleteObjectInstance", "OwnershipAcquisitionPending", Form::Same},
                                            {"localDeleteObjectInstance", "FederateOwnsAttributes", Form::Same},
                                            {"localDeleteObjectInstance", "ObjectInstanceNotKnown", Form::Same}})},
    {"updateAttributeValues0",
     withTail("updateAttributeValues", join({{"updateAttributeValues", "InvalidLogicalTime", Form::Same},
                                             {"getAttributeHandle", "NameNotFound", Form::Same},
                                             {"getAttributeHandle", "InvalidObjectClassHandle", Form::Internal},
                                             {"decodeObjectInstanceHandle", "CouldNotDecode", Form::Internal},
                                             {"getKnownObjectClassHandle", "ObjectInstanceNotKnown", Form::Same},
                                             {"updateAttributeValues", "ObjectInstanceNotKnown", Form::Same},
                                             {"updateAttributeValues", "AttributeNotDefined", Form::Same},
                                             {"updateAttributeValues", "AttributeNotOwned", Form::Same}},
                                            kTimeDecoding))},
    {"sendInteraction0",
     withTail("sendInteraction", join({{"sendInteraction", "InvalidLogicalTime", Form::Same},
                                       {"getParameterHandle", "NameNotFound", Form::Same},
                                       {"getParameterHandle", "InvalidInteractionClassHandle", Form::Internal},
                                       {"decodeInteractionClassHandle", "CouldNotDecode", Form::Internal},
                                       {"sendInteraction", "InteractionClassNotDefined", Form::Same},
                                       {"sendInteraction", "InteractionClassNotPublished", Form::Same},
                                       {"sendInteraction", "InteractionParameterNotDefined", Form::Same}},
                                      kTimeDecoding))},
    {"requestObjectAttributeValueUpdate0",
     withTail("requestAttributeValueUpdate", {{"decodeObjectInstanceHandle", "CouldNotDecode", Form::Internal},
                                              {"getAttributeHandle", "NameNotFound", Form::Same},
                                              {"getAttributeHandle", "InvalidObjectClassHandle", Form::Internal},
                                              {"getKnownObjectClassHandle", "ObjectInstanceNotKnown", Form::Same},
                                              {"requestAttributeValueUpdate", "ObjectInstanceNotKnown", Form::Same},
                                              {"requestAttributeValueUpdate", "AttributeNotDefined", Form::Same}})},
};

// Parameterised by one table row, so each native gets its own test.
class ObjectServiceClauses : public AdapterTest, public ::testing::WithParamInterface<NativeClauses> {};

TEST_P(ObjectServiceClauses, RtiExceptionBecomesJavaException) {
    // Joining first lets each clause's native get past the membership state and reach the service
    // the clause names.
    connectAndJoin();
    standin1516e::knownInstance(standin1516e::objectClassHandle(2), L"Car1");  // the tables' instance 1
    const NativeSpec& native = serviceNative(GetParam().native);
    // All clauses of a row run on the same federate with no reset in between, so each clause arms
    // its own throw and counts calls from its own starting point.
    for (const Clause& clause : GetParam().clauses) {
        SCOPED_TRACE(std::string(clause.service) + " throws " + clause.exception);
        // Fresh ordinary arguments per clause, since the time case below alters the last one.
        std::vector<jvalue> arguments = native.arguments();
        // Only for the time-decoding clauses is the last argument replaced with the encoded bytes
        // of time 1.0, giving the native a time to decode so that it reaches decodeLogicalTime.
        if (std::string(clause.service) == "decodeLogicalTime") {
            arguments.back().l = kt::bytes(standin1516e::timeBytes(1.0));
        }
        // Counting the service's calls beforehand shows whether the native got as far as the
        // throwing service rather than failing earlier for another reason.
        const std::size_t before = standin1516e::calls(clause.service).size();
        // The message L"why" is what each form's expected Java message is built from.
        standin1516e::throwOn(clause.service, clause.exception, L"why");
        // Stderr is captured so the check below fails if the native prints anything while handling
        // the exception.
        testing::internal::CaptureStderr();
        callNative(kelvoran, native, arguments);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        // ASSERT ends the whole test here, so clauses after one whose service was not reached are
        // not run.
        ASSERT_GT(standin1516e::calls(clause.service).size(), before) << "the native did not reach the service";
        switch (clause.form) {
            // Same: the Java exception carries the RTI exception's name and its message unchanged.
            case Form::Same:
                EXPECT_JAVA_EXCEPTION(clause.exception, "why");
                break;
            // Internal: the exception becomes RTIinternalError with the RTI name prefixed;
            // CouldNotDecode thrown with "why" gives "CouldNotDecode: why".
            case Form::Internal:
                EXPECT_JAVA_EXCEPTION("RTIinternalError", (std::string(clause.exception) + ": why").c_str());
                break;
            // Ignored: the native must raise no Java exception, as the table expects of
            // releaseObjectInstanceName with ObjectInstanceNameNotReserved.
            case Form::Ignored:
                EXPECT_NO_JAVA_EXCEPTION();
                break;
        }
    }
}

// Each row's test name is its native's name, which holds only letters and digits as gtest needs.
INSTANTIATE_TEST_SUITE_P(Table, ObjectServiceClauses, ::testing::ValuesIn(kClauseTable),
                         [](const ::testing::TestParamInfo<NativeClauses>& info) { return info.param.native; });

// ---------------------------------------------------------------------------
// Attribute-name resolution, the same for every native that takes names of
// attributes of one class.

struct NamesNative {
    // The native's name as looked up by serviceNative.
    const char* native;
    const char* decode;   // the service that decodes the class or instance bytes
    const char* service;  // its second argument is the attribute set
};

std::ostream& operator<<(std::ostream& out, const NamesNative& n) { return out << n.native; }

// The calls of `service` logged after the first `mark` calls.
std::vector<standin1516e::Call> callsAfter(std::size_t mark, const std::string& service) {
    std::vector<standin1516e::Call> found;
    // auto without a reference keeps a copy of the log, so the loop walks a fixed snapshot.
    const auto calls = standin1516e::calls();
    for (std::size_t i = mark; i < calls.size(); ++i) {
        if (calls[i].service == service) found.push_back(calls[i]);
    }
    return found;
}

class AttributeNames : public AdapterTest, public ::testing::WithParamInterface<NamesNative> {
protected:
    // Every case starts from a joined federate that knows instance Car1 of class 2, so the
    // natives' ordinary class or instance bytes can be decoded.
    void SetUp() override {
        AdapterTest::SetUp();
        connectAndJoin();
        standin1516e::knownInstance(standin1516e::objectClassHandle(2), L"Car1");
    }
    // Calls the native with `names`; what follows looks at this call's log alone.
    void call(jobjectArray names) {
        // Taking the mark before each call limits lookups(), calls() and attributeSet() to this
        // call, so one test can call several times in a row.
        mark_ = standin1516e::calls().size();
        callNative(kelvoran, serviceNative(GetParam().native), withNames(serviceNative(GetParam().native), names));
    }
    std::size_t calls(const char* service) const { return callsAfter(mark_, service).size(); }
    std::size_t lookups() const { return calls("getAttributeHandle"); }
    // Reads the second argument of the service's only call after the mark; the sentinel text makes
    // an equality check fail readably when the service ran zero or several times.
    std::wstring attributeSet() const {
        const auto found = callsAfter(mark_, GetParam().service);
        return found.size() == 1 ? found.front().args.at(1) : L"(not called once)";
    }

private:
    std::size_t mark_ = 0;
};

// Empty names still decode the class or instance once and reach the service with the set "{}",
// with no name lookup at all.
TEST_P(AttributeNames, EmptyNamesStillDecodeAndSendAnEmptySet) {
    call(kt::strings({}));
    EXPECT_NO_JAVA_EXCEPTION();
    EXPECT_EQ(calls(GetParam().decode), 1u);
    EXPECT_EQ(lookups(), 0u);
    EXPECT_EQ(attributeSet(), L"{}");
}

// Each name is looked up, the repeat too (three lookups), yet the set holds two handles because
// the duplicate resolves to one already present.
TEST_P(AttributeNames, RepeatedNameGivesOneHandle) {
    call(kt::strings({"Speed", "Name", "Speed"}));
    EXPECT_NO_JAVA_EXCEPTION();
    EXPECT_EQ(lookups(), 3u);
    EXPECT_EQ(attributeSet(), L"{Attribute(2),Attribute(3)}");
}

// Resolution stops at the first bad element, and the service itself is never reached.
TEST_P(AttributeNames, BadElementStopsBeforeTheService) {
    struct Case {
        jobjectArray names;
        const char* javaClass;
        const char* message;
        std::size_t lookups;
    };
    // Lookup counts: a null at index 2 after two good names leaves 2; "Nope" at index 1 is looked
    // up and throws, so 2; the byte[] at index 1 leaves only "Name", so 1.
    const Case cases[] = {
        {kt::strings({"Name", "Speed", nullptr, "Position"}), "RTIinternalError",
         "Failed to allocate array: element 2 of attributeNames is null", 2},
        {kt::strings({"Name", "Nope", "Speed"}), "NameNotFound", nullptr, 2},
        {stringThenBytes(), "RTIinternalError", "element 1 of attributeNames is not a String", 1},
    };
    // call() resets the mark, so each case's counts cover only its own call.
    for (const Case& c : cases) {
        call(c.names);
        EXPECT_JAVA_EXCEPTION(c.javaClass, c.message);
        EXPECT_EQ(lookups(), c.lookups) << c.javaClass;
        EXPECT_EQ(calls(GetParam().service), 0u) << c.javaClass;
    }
}

// The four class natives decode class bytes; requestObjectAttributeValueUpdate0 decodes instance
// bytes and then calls requestAttributeValueUpdate.
INSTANTIATE_TEST_SUITE_P(
    Natives, AttributeNames,
    ::testing::Values(NamesNative{"publishObjectClass0", "decodeObjectClassHandle", "publishObjectClassAttributes"},
                      NamesNative{"unpublishObjectClassAttributes0", "decodeObjectClassHandle",
                                  "unpublishObjectClassAttributes"},
                      NamesNative{"subscribeObjectClassAttributes0", "decodeObjectClassHandle",
                                  "subscribeObjectClassAttributes"},
                      NamesNative{"unsubscribeObjectClassAttributes0", "decodeObjectClassHandle",
                                  "unsubscribeObjectClassAttributes"},
                      NamesNative{"requestObjectAttributeValueUpdate0", "decodeObjectInstanceHandle",
                                  "requestAttributeValueUpdate"}),
    [](const ::testing::TestParamInfo<NamesNative>& info) { return info.param.native; });

// ---------------------------------------------------------------------------

using Subscriptions = AdapterTest;

// Java passes `passive`; the RTI receives `active`, its negation, and object
// class subscriptions an empty update rate designator.
TEST_F(Subscriptions, ActiveIsTheNegationOfPassive) {
    connectAndJoin();
    // false runs first, then true; passive true, for example, must reach the RTI as active
    // "false".
    for (bool passive : {false, true}) {
        const std::wstring active = passive ? L"false" : L"true";
        // One mark per pass covers both calls; each service is called once after it, as the two
        // calls go to different services.
        const std::size_t mark = standin1516e::calls().size();

        const NativeSpec& objects = serviceNative("subscribeObjectClassAttributes0");
        std::vector<jvalue> arguments = objects.arguments();
        // Passive is parameter 2 of the object native and parameter 1 of the interaction native.
        arguments[2] = booleanArg(passive);
        callNative(kelvoran, objects, arguments);
        EXPECT_NO_JAVA_EXCEPTION();
        const auto objectCalls = callsAfter(mark, "subscribeObjectClassAttributes");
        ASSERT_EQ(objectCalls.size(), 1u);
        // Class 2, the attribute set {Attribute(3)} from the ordinary names, the negated flag, and
        // an empty update rate designator as fourth argument.
        EXPECT_EQ(objectCalls.front().args,
                  (std::vector<std::wstring>{L"ObjectClass(2)", L"{Attribute(3)}", active, L""}));

        const NativeSpec& interactions = serviceNative("subscribeInteractionClass");
        // The vector is reused but refilled from the interaction native's own ordinary arguments.
        arguments = interactions.arguments();
        arguments[1] = booleanArg(passive);
        callNative(kelvoran, interactions, arguments);
        EXPECT_NO_JAVA_EXCEPTION();
        const auto interactionCalls = callsAfter(mark, "subscribeInteractionClass");
        ASSERT_EQ(interactionCalls.size(), 1u);
        // Interaction subscriptions pass only the class and active, with no designator.
        EXPECT_EQ(interactionCalls.front().args, (std::vector<std::wstring>{L"InteractionClass(2)", active}));
    }
}

}  // namespace
