// The service natives of the DLC library: their clause tables, the overload
// each chooses, what reaches the RTI, and two federates exchanging data
// through the library.

#include <algorithm>
#include <climits>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "services.h"

namespace {

using Services = JoinedDlcTest;

// The RTI service each native calls.
std::string serviceOf(const std::string& native) {
    if (native == "publishObjectClass0") return "publishObjectClassAttributes";
    if (native == "requestObjectAttributeValueUpdate0") return "requestAttributeValueUpdate";
    if (native == "registerFederationSynchronizationPoint0") return "registerFederationSynchronizationPoint";
    if (native.back() == '0') return native.substr(0, native.size() - 1);
    return native;
}

struct Row {
    std::string native;
    std::vector<std::string> clauses;  // in order; "!Name" marks an internal clause
};

const std::vector<std::string> kMember = {"FederateNotExecutionMember", "SaveInProgress", "RestoreInProgress",
                                          "RTIinternalError"};
const std::vector<std::string> kOwnershipTail = {"AttributeNotDefined", "ObjectInstanceNotKnown", "SaveInProgress",
                                                 "RestoreInProgress", "FederateNotExecutionMember",
                                                 "RTIinternalError"};

std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The clause table of every service native of these groups.
const std::vector<Row>& clauseTable() {
    static const std::vector<Row> rows = {
        {"createFederationExecution",
         {"FederationExecutionAlreadyExists", "CouldNotOpenFDD", "ErrorReadingFDD", "!CouldNotCreateLogicalTimeFactory",
          "RTIinternalError"}},
        {"destroyFederationExecution", {"FederatesCurrentlyJoined", "FederationExecutionDoesNotExist", "RTIinternalError"}},
        {"joinFederationExecution",
         {"FederateAlreadyExecutionMember", "FederationExecutionDoesNotExist", "SaveInProgress", "RestoreInProgress",
          "!CouldNotCreateLogicalTimeFactory", "RTIinternalError"}},
        {"resignFederationExecution",
         {"OwnershipAcquisitionPending", "FederateOwnsAttributes", "FederateNotExecutionMember", "RTIinternalError"}},
        {"registerFederationSynchronizationPoint0", kMember},
        {"synchronizationPointAchieved", std::vector<std::string>{"SynchronizationPointLabelNotAnnounced"} + kMember},
        {"requestFederationSave",
         std::vector<std::string>{"LogicalTimeAlreadyPassed", "InvalidLogicalTime", "FederateUnableToUseTime"} +
             kMember},
        {"federateSaveBegun", {"FederateNotExecutionMember", "SaveNotInitiated", "RestoreInProgress", "RTIinternalError"}},
        {"federateSaveComplete",
         {"FederateNotExecutionMember", "FederateHasNotBegunSave", "RestoreInProgress", "RTIinternalError"}},
        {"federateSaveNotComplete",
         {"FederateNotExecutionMember", "FederateHasNotBegunSave", "RestoreInProgress", "RTIinternalError"}},
        {"requestFederationRestore", kMember},
        {"federateRestoreComplete",
         {"FederateNotExecutionMember", "SaveInProgress", "RestoreNotRequested", "RTIinternalError"}},
        {"federateRestoreNotComplete",
         {"FederateNotExecutionMember", "SaveInProgress", "RestoreNotRequested", "RTIinternalError"}},
        {"publishObjectClass0",
         std::vector<std::string>{"!InvalidObjectClassHandle", "NameNotFound", "ObjectClassNotDefined",
                                  "AttributeNotDefined"} +
             kMember},
        {"unpublishObjectClassAttributes0",
         std::vector<std::string>{"!InvalidObjectClassHandle", "NameNotFound", "OwnershipAcquisitionPending",
                                  "ObjectClassNotDefined", "AttributeNotDefined"} +
             kMember},
        {"subscribeObjectClassAttributes0",
         std::vector<std::string>{"NameNotFound", "!InvalidObjectClassHandle", "ObjectClassNotDefined",
                                  "AttributeNotDefined"} +
             kMember},
        {"unsubscribeObjectClassAttributes0",
         std::vector<std::string>{"NameNotFound", "!InvalidObjectClassHandle", "ObjectClassNotDefined",
                                  "AttributeNotDefined"} +
             kMember},
        {"unpublishObjectClass",
         std::vector<std::string>{"ObjectClassNotDefined", "OwnershipAcquisitionPending"} + kMember},
        {"unsubscribeObjectClass", std::vector<std::string>{"ObjectClassNotDefined"} + kMember},
        {"publishInteractionClass", std::vector<std::string>{"InteractionClassNotDefined"} + kMember},
        {"unpublishInteractionClass", std::vector<std::string>{"InteractionClassNotDefined"} + kMember},
        {"subscribeInteractionClass",
         std::vector<std::string>{"InteractionClassNotDefined", "FederateServiceInvocationsAreBeingReportedViaMOM"} +
             kMember},
        {"unsubscribeInteractionClass", std::vector<std::string>{"InteractionClassNotDefined"} + kMember},
        {"localDeleteObjectInstance",
         std::vector<std::string>{"OwnershipAcquisitionPending", "FederateOwnsAttributes", "ObjectInstanceNotKnown"} +
             kMember},
        {"reserveObjectInstanceName", std::vector<std::string>{"IllegalName"} + kMember},
        {"registerObjectInstance",
         std::vector<std::string>{"ObjectClassNotDefined", "ObjectClassNotPublished", "ObjectInstanceNameNotReserved",
                                  "ObjectInstanceNameInUse"} +
             kMember},
        {"updateAttributeValues0",
         std::vector<std::string>{"NameNotFound", "!InvalidObjectClassHandle", "ObjectInstanceNotKnown",
                                  "AttributeNotDefined", "AttributeNotOwned"} +
             kMember},
        {"sendInteraction0",
         std::vector<std::string>{"NameNotFound", "!InvalidInteractionClassHandle", "InteractionClassNotDefined",
                                  "InteractionClassNotPublished", "InteractionParameterNotDefined"} +
             kMember},
        {"deleteObjectInstance", std::vector<std::string>{"ObjectInstanceNotKnown", "DeletePrivilegeNotHeld"} + kMember},
        {"requestObjectAttributeValueUpdate0",
         std::vector<std::string>{"NameNotFound", "!InvalidObjectClassHandle", "ObjectInstanceNotKnown",
                                  "AttributeNotDefined"} +
             kMember},
        {"attributeOwnershipAcquisition0",
         std::vector<std::string>{"!CouldNotDecode", "NameNotFound", "!InvalidObjectClassHandle",
                                  "AttributeNotPublished", "ObjectClassNotPublished", "FederateOwnsAttributes"} +
             kOwnershipTail},
        {"attributeOwnershipDivestitureIfWanted0",
         std::vector<std::string>{"!CouldNotDecode", "NameNotFound", "!InvalidObjectClassHandle", "AttributeNotOwned"} +
             kOwnershipTail},
        {"unconditionalAttributeOwnershipDivestiture0",
         std::vector<std::string>{"!CouldNotDecode", "NameNotFound", "!InvalidObjectClassHandle", "AttributeNotOwned"} +
             kOwnershipTail},
        {"attributeOwnershipAcquisitionIfAvailable0",
         std::vector<std::string>{"!CouldNotDecode", "NameNotFound", "!InvalidObjectClassHandle",
                                  "AttributeAlreadyBeingAcquired", "ObjectClassNotPublished", "AttributeNotPublished",
                                  "FederateOwnsAttributes"} +
             kOwnershipTail},
        {"queryAttributeOwnership", std::vector<std::string>{"!CouldNotDecode", "NameNotFound"} + kOwnershipTail},
        {"isAttributeOwnedByFederate", std::vector<std::string>{"!CouldNotDecode", "NameNotFound"} + kOwnershipTail},
    };
    return rows;
}

// Every exception a clause of any native names, to find the ones a native lacks.
std::vector<std::string> everyClauseException() {
    std::vector<std::string> all;
    for (const Row& row : clauseTable()) {
        for (std::string name : row.clauses) {
            if (name[0] == '!') name = name.substr(1);
            if (std::find(all.begin(), all.end(), name) == all.end()) all.push_back(name);
        }
    }
    return all;
}

bool lists(const Row& row, const std::string& name) {
    return std::find(row.clauses.begin(), row.clauses.end(), name) != row.clauses.end() ||
           std::find(row.clauses.begin(), row.clauses.end(), "!" + name) != row.clauses.end();
}

TEST_F(Services, EveryClauseRaisesItsJavaException) {
    testing::internal::CaptureStderr();
    for (const Row& row : clauseTable()) {
        for (const std::string& clause : row.clauses) {
            const bool internal = clause[0] == '!';
            const std::string name = internal ? clause.substr(1) : clause;
            SCOPED_TRACE(row.native + " / " + name);
            const std::string service = serviceOf(row.native);
            const std::size_t before = standin1516::calls(service).size();
            standin1516::throwOn(service, name, L"why");
            call(row.native);
            const std::string text = internal ? name + ": why" : "why";
            EXPECT_JAVA_EXCEPTION(internal ? "RTIinternalError" : name.c_str(), text.c_str());
            EXPECT_EQ(standin1516::calls(service).size(), before + 1);
        }
    }
    testing::internal::GetCapturedStderr();
}

// An RTI exception off a native's list, std::bad_alloc and another C++
// exception never escape: RTIinternalError with the text, OutOfMemoryError,
// RTIinternalError.
TEST_F(Services, WhatNoClauseNamesStaysInTheNative) {
    testing::internal::CaptureStderr();
    const std::vector<std::string> all = everyClauseException();
    for (const Row& row : clauseTable()) {
        SCOPED_TRACE(row.native);
        const std::string service = serviceOf(row.native);
        const auto unlisted = std::find_if(all.begin(), all.end(), [&](const std::string& n) { return !lists(row, n); });
        ASSERT_NE(unlisted, all.end());
        standin1516::throwOn(service, *unlisted, L"off the list");
        call(row.native);
        EXPECT_JAVA_EXCEPTION("RTIinternalError", nullptr);
        standin1516::throwBadAllocOn(service);
        call(row.native);
        EXPECT_JAVA_EXCEPTION("java.lang.OutOfMemoryError", nullptr);
        standin1516::throwStdExceptionOn(service);
        call(row.native);
        EXPECT_JAVA_EXCEPTION("RTIinternalError", nullptr);
    }
    testing::internal::GetCapturedStderr();
}

// The decoder that the first handle bytes of a native go through.
std::string decoderOf(const std::string& native) {
    if (native.find("Interaction") != std::string::npos) return "decodeInteractionClassHandle";
    if (native.find("ObjectClass") != std::string::npos || native == "registerObjectInstance")
        return "decodeObjectClassHandle";
    return "decodeObjectInstanceHandle";
}

// Only the ownership natives report bytes the RTI cannot decode by name; for
// the others it is an exception off their list, reported with its text.
TEST_F(Services, OnlyTheOwnershipNativesNameCouldNotDecode) {
    testing::internal::CaptureStderr();
    int withHandle = 0;
    for (const Row& row : clauseTable()) {
        if (std::string(spec(row.native).signature).rfind("([B", 0) != 0) continue;
        ++withHandle;
        SCOPED_TRACE(row.native);
        const bool listed = lists(row, "CouldNotDecode");
        EXPECT_EQ(listed, row.native.find("Ownership") != std::string::npos || row.native == "isAttributeOwnedByFederate");
        standin1516::throwOn(decoderOf(row.native), "CouldNotDecode", L"bad bytes");
        const std::size_t before = standin1516::calls(serviceOf(row.native)).size();
        call(row.native);
        EXPECT_JAVA_EXCEPTION("RTIinternalError", listed ? "CouldNotDecode: bad bytes" : "*bad bytes");
        EXPECT_EQ(standin1516::calls(serviceOf(row.native)).size(), before);
    }
    EXPECT_EQ(withHandle, 22);  // the declaration, object and ownership natives with handle bytes
    testing::internal::GetCapturedStderr();
}

}  // namespace

namespace {

// The last call of `service`, its arguments as the stand-in rendered them.
std::vector<std::wstring> lastArgs(const std::string& service) {
    const auto calls = standin1516::calls(service);
    return calls.empty() ? std::vector<std::wstring>{L"(not called)"} : calls.back().args;
}

// The federates' handle bytes as a byte[][].
jobjectArray federatesOf(std::initializer_list<long long> values) {
    jclass bytesClass = kt::env()->FindClass("[B");
    jobjectArray array = kt::env()->NewObjectArray(static_cast<jsize>(values.size()), bytesClass, nullptr);
    jsize i = 0;
    for (long long value : values) {
        kt::env()->SetObjectArrayElement(array, i++, handleArg(standin1516::federateHandle(value).encode()));
    }
    return array;
}

jbyteArray timeArg(double value) { return kt::bytes(standin1516::timeBytes(value)); }

// The federates array chooses the overload: null registers the point with the
// whole federation, an array (an empty one too) with exactly its federates,
// in a set that holds each handle's bits. The tag reaches the RTI with its
// added zero byte in every form.
TEST_F(Services, SynchronizationPointFederatesChooseTheOverload) {
    const jbyteArray tag = kt::bytes({0x41, 0x42});
    const struct {
        const char* what;
        jobject federates;
        std::vector<std::wstring> args;
    } cases[] = {
        {"null", nullptr, {L"a", L"41 42 00"}},
        {"empty", federatesOf({}), {L"b", L"41 42 00", L"{}"}},
        {"two", federatesOf({5, 3}), {L"c", L"41 42 00", L"{Federate(3),Federate(5)}"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        call("registerFederationSynchronizationPoint0",
             {objectArg(kt::str(narrow(c.args[0]).c_str())), objectArg(c.federates), objectArg(tag)});
        EXPECT_NO_JAVA_EXCEPTION();
        EXPECT_EQ(lastArgs("registerFederationSynchronizationPoint"), c.args);
    }
}

// A time chooses the timed overload, decoded from its bytes; tags keep their
// added zero byte, also where the service has no time. (The arguments are
// logged as the RTI received them; the model refuses to delete the instance
// it knows without owning, which does not matter here.)
TEST_F(Services, TimesChooseTheTimedOverloadsAndTagsEndWithTheirZero) {
    const std::wstring I = instance.toString(), T = L"99 00";
    call("publishInteractionClass", {objectArg(messageArg())});
    call("sendInteraction0", {objectArg(messageArg()), objectArg(kt::strings({"Text"})), objectArg(kt::byteArrays({{1}})),
                              objectArg(kt::bytes({0x99})), objectArg(timeArg(2.5))});
    EXPECT_NO_JAVA_EXCEPTION();
    EXPECT_EQ(lastArgs("sendInteraction"),
              (std::vector<std::wstring>{message.toString(), L"{Parameter(1)=01}", T, L"2.5"}));
    call("requestObjectAttributeValueUpdate0",
         {objectArg(instanceArg()), objectArg(kt::strings({"Speed"})), objectArg(kt::bytes({0x99}))});
    EXPECT_NO_JAVA_EXCEPTION();
    EXPECT_EQ(lastArgs("requestAttributeValueUpdate"), (std::vector<std::wstring>{I, L"{Attribute(3)}", T}));
    call("deleteObjectInstance", {objectArg(instanceArg()), objectArg(kt::bytes({0x99})), objectArg(timeArg(3))});
    kt::takeException();
    EXPECT_EQ(lastArgs("deleteObjectInstance"), (std::vector<std::wstring>{I, T, L"3"}));
    call("deleteObjectInstance", {objectArg(instanceArg()), objectArg(kt::bytes({})), objectArg(nullptr)});
    kt::takeException();
    EXPECT_EQ(lastArgs("deleteObjectInstance"), (std::vector<std::wstring>{I, L"00"}));
    call("requestFederationSave", {objectArg(kt::str("s")), objectArg(timeArg(7))});
    EXPECT_NO_JAVA_EXCEPTION();
    EXPECT_EQ(lastArgs("requestFederationSave"), (std::vector<std::wstring>{L"s", L"7"}));
}

// A name given twice is one handle: a set holds it once, and a map pairs it
// with the value of its last occurrence.
TEST_F(Services, RepeatedNamesAreOneHandle) {
    call("publishObjectClass0", {objectArg(carArg()), objectArg(kt::strings({"Speed", "Name", "Speed"}))});
    EXPECT_NO_JAVA_EXCEPTION();
    EXPECT_EQ(lastArgs("publishObjectClassAttributes"),
              (std::vector<std::wstring>{car.toString(), L"{Attribute(2),Attribute(3)}"}));
    call("updateAttributeValues0", {objectArg(instanceArg()), objectArg(kt::strings({"Speed", "Name", "Speed"})),
                                    objectArg(kt::byteArrays({{1}, {2}, {3}})), objectArg(kt::bytes({})),
                                    objectArg(nullptr)});
    EXPECT_JAVA_EXCEPTION("AttributeNotOwned", nullptr);  // car1 is known, not owned: the map reached the RTI
    EXPECT_EQ(lastArgs("updateAttributeValues"),
              (std::vector<std::wstring>{instance.toString(), L"{Attribute(2)=02,Attribute(3)=03}", L"00"}));
}

// The RTI's divestiture may release nothing: an empty array, not null.
TEST_F(Services, DivestitureIfWantedOfNothingWantedIsAnEmptyArray) {
    call("publishObjectClass0", {objectArg(carArg()), objectArg(kt::strings({"Name", "Speed"}))});
    auto handle = static_cast<jbyteArray>(kt::callObject(kelvoran, "registerObjectInstance", "([BLjava/lang/String;)[B",
                                                         carArg(), nullptr));
    EXPECT_NO_JAVA_EXCEPTION();
    ASSERT_NE(handle, nullptr);
    auto released = static_cast<jobjectArray>(kt::callObject(kelvoran, "attributeOwnershipDivestitureIfWanted0",
                                                             "([B[Ljava/lang/String;)[Ljava/lang/String;", handle,
                                                             kt::strings({"Name", "Speed"})));
    EXPECT_NO_JAVA_EXCEPTION();
    ASSERT_NE(released, nullptr);
    EXPECT_EQ(kt::env()->GetArrayLength(released), 0);
}

// A service that succeeded with a handle that cannot be encoded:
// RTIinternalError "CouldNotEncode: " with the text and no diagnostic line,
// so the caller learns that the federate joined or the instance exists (and
// the federate is joined: it can resign).
TEST_F(Services, SucceededServiceWithAnUnencodableHandleRaisesCouldNotEncode) {
    call("publishObjectClass0", {objectArg(carArg()), objectArg(kt::strings({"Name"}))});
    EXPECT_NO_JAVA_EXCEPTION();
    standin1516::unencodableResults("registerObjectInstance");
    const std::string instanceText =
        encodeFailureText(standin1516::objectInstanceHandle(standin1516::UNENCODABLE | 2));
    testing::internal::CaptureStderr();
    EXPECT_EQ(kt::callObject(kelvoran, "registerObjectInstance", "([BLjava/lang/String;)[B", carArg(), nullptr),
              nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_JAVA_EXCEPTION("RTIinternalError", ("CouldNotEncode: " + instanceText).c_str());
    EXPECT_EQ(standin1516::calls("registerObjectInstance").size(), 1u);

    jobject second = kt::newKelvoran();
    kt::callVoid(second, "initInstance", "()V");
    connect(second);
    standin1516::unencodableResults("joinFederationExecution");
    const std::string federateText = encodeFailureText(standin1516::federateHandle(standin1516::UNENCODABLE | 2));
    testing::internal::CaptureStderr();
    EXPECT_EQ(kt::callObject(second, "joinFederationExecution",
                             "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/Object;)[B", kt::str("second"),
                             kt::str("Test"), kt::newObject("kelvoran/test/dlc/RecordingCallbacks")),
              nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_JAVA_EXCEPTION("RTIinternalError", ("CouldNotEncode: " + federateText).c_str());
    kt::callVoid(second, "resignFederationExecution", "(I)V", static_cast<jint>(rti1516::NO_ACTION));
    EXPECT_NO_JAVA_EXCEPTION();
}

// A resign action is passed unchanged while ResignAction can hold it (the
// RTI refuses a number that names no action); an int it cannot hold,
// negative or beyond its bits, is refused before the RTI is asked.
TEST_F(Services, ResignActionsTheEnumerationCannotHoldAreRefusedBeforeTheRti) {
    for (const jint action : {-1, INT_MIN, 8, INT_MAX}) {
        SCOPED_TRACE(action);
        call("resignFederationExecution", {intArg(action)});
        EXPECT_JAVA_EXCEPTION("RTIinternalError", ("ResignAction: resign action " + std::to_string(action) +
                                                   " is no value of ResignAction")
                                                      .c_str());
    }
    EXPECT_TRUE(standin1516::calls("resignFederationExecution").empty());
    call("resignFederationExecution", {intArg(7)});
    EXPECT_JAVA_EXCEPTION("RTIinternalError", "InvalidResignAction: *");
    EXPECT_EQ(lastArgs("resignFederationExecution"), std::vector<std::wstring>{L"7"});
}

}  // namespace
