// Federation management: creating, joining, resigning and destroying
// federation executions, synchronization points, save and restore, seen
// through what the stand-in RTI receives and what Java gets back.

#include <algorithm>
#include <string>
#include <vector>

#include "federates.h"
#include "fixture.h"
#include "natives.h"

namespace {

const char* const kConnectSig = "(Ljava/lang/Object;[Ljava/lang/String;Ljava/lang/String;)V";
const char* const kCreateSig = "(Ljava/lang/String;[Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";
const char* const kJoinSig = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;[Ljava/lang/String;)[B";
// Arguments are the label, the synchronization set as an array of encoded federate handles (null
// registers for the whole federation), and the tag bytes.
const char* const kRegisterSig = "(Ljava/lang/String;[[B[B)V";
const char* const kLabelSig = "(Ljava/lang/String;)V";
// Arguments are the save label and an encoded logical time; a null time requests an untimed save.
const char* const kSaveSig = "(Ljava/lang/String;[B)V";

// A wide string holding each byte as the adapter widens them: 0x80 to 0xFF
// as U+FF80 to U+FFFF.
std::wstring widened(std::initializer_list<unsigned char> bytes) {
    std::wstring text;
    // Bytes below 0x80 pass through unchanged; higher ones get 0xFF00 added, so 0xC3 becomes
    // U+FFC3 and 0xA9 becomes U+FFA9.
    for (unsigned char b : bytes) text.push_back(static_cast<wchar_t>(b < 0x80 ? b : 0xFF00u | b));
    return text;
}

std::vector<std::uint8_t> federateBytes(long long value) {
    return standin1516e::bytes(standin1516e::federateHandle(value).encode());
}

// Builds on AdapterTest's `kelvoran`, `recorder` and connect. Its helpers fix the arguments the
// tests do not vary, so each call differs only in adapter, names or action.
class Federation : public AdapterTest {
protected:
    // Creates with no FOM modules, an empty MIM and an empty time implementation. Callers that
    // need other values call the native directly.
    void create(jobject adapter, const char* federation = "Fed") {
        kt::callVoid(adapter, "createFederationExecution", kCreateSig, kt::str(federation), kt::strings({}),
                     kt::str(""), kt::str(""));
    }
    // Returns the encoded federate handle, or null when the native failed and left a Java
    // exception pending. The federate type is always "Type", as the recorded join arguments
    // expect.
    jbyteArray join(jobject adapter, const char* federate, const char* federation = "Fed") {
        return static_cast<jbyteArray>(kt::callObject(adapter, "joinFederationExecution", kJoinSig, kt::str(federate),
                                                      kt::str("Type"), kt::str(federation), kt::strings({})));
    }
    // The action goes to Java as a plain int, so values outside the enum reach the native
    // unchanged; ResignActionReachesTheRtiUnchanged relies on this.
    void resign(jobject adapter, int action = rti1516e::NO_ACTION) {
        kt::callVoid(adapter, "resignFederationExecution", "(I)V", action);
    }
    // Both double arguments are zero. Tests call this to have queued callbacks delivered to the
    // recorders before draining them.
    void tick(jobject adapter) { kt::callVoid(adapter, "tick", "(DD)V", 0.0, 0.0); }

    // A fresh stand-in, and a fresh `kelvoran` connected and joined to "Fed"
    // as "Alpha" (federate handle 1).
    void joinAlpha() {
        standin1516e::reset();
        kelvoran = kt::newKelvoran();
        // initInstance comes before connect on each new adapter, in the same order
        // connectAnotherFederate uses.
        kt::callVoid(kelvoran, "initInstance", "()V");
        connect();
        create(kelvoran);
        EXPECT_NE(join(kelvoran, "Alpha"), nullptr);
        EXPECT_NO_JAVA_EXCEPTION();
        // Discards whatever the recorder holds so far, so later drains show only the callbacks the
        // test itself caused.
        kt::drain(recorder);
    }
};

// ---------------------------------------------------------------------------
// Catch clauses

struct Clause {
    std::string native;
    std::string rtiException;
    std::string javaClass;
    bool internal;        // message "Name: text" instead of the text alone
    std::string service;  // where the stand-in throws
};

// The RTI service that each native calls.
std::string serviceOf(const std::string& native) {
    if (native == "createFederationExecution") return "createFederationExecutionWithMIM";
    // The Java native carries a trailing 0 that the RTI service name lacks.
    if (native == "registerFederationSynchronizationPoint0") return "registerFederationSynchronizationPoint";
    return native;
}

// Builds the rows in the order the test calls them. `same` expects the Java class named like the
// RTI exception. `mapped` expects a different Java class. `internal` expects RTIinternalError with
// the message prefixed by the RTI name, optionally thrown from a decode service rather than from
// the native's own service.
std::vector<Clause> clauseTable() {
    std::vector<Clause> rows;
    // Adds one row per exception name; each throws from the native's own service.
    auto same = [&](const char* native, std::initializer_list<const char*> names) {
        for (const char* name : names) rows.push_back({native, name, name, false, serviceOf(native)});
    };
    auto mapped = [&](const char* native, const char* name, const char* javaClass) {
        rows.push_back({native, name, javaClass, false, serviceOf(native)});
    };
    // An empty service falls back to the native's own service.
    auto internal = [&](const char* native, const char* name, std::string service = "") {
        rows.push_back({native, name, "RTIinternalError", true, service.empty() ? serviceOf(native) : service});
    };
    // Every native here also gets rows for these two exceptions.
    const std::initializer_list<const char*> connection = {"NotConnected", "RTIinternalError"};

    same("createFederationExecution", {"FederationExecutionAlreadyExists", "CouldNotOpenFDD", "ErrorReadingFDD"});
    // RTI exceptions without a Java class of their own are expected as a related class. For
    // example, InconsistentFDD arrives as ErrorReadingFDD with the message unchanged.
    mapped("createFederationExecution", "InconsistentFDD", "ErrorReadingFDD");
    mapped("createFederationExecution", "DesignatorIsHLAstandardMIM", "ErrorReadingFDD");
    mapped("createFederationExecution", "ErrorReadingMIM", "ErrorReadingFDD");
    mapped("createFederationExecution", "CouldNotOpenMIM", "CouldNotOpenFDD");
    mapped("createFederationExecution", "CouldNotCreateLogicalTimeFactory", "InvalidLogicalTimeFactory");
    same("createFederationExecution", connection);

    same("destroyFederationExecution", {"FederatesCurrentlyJoined", "FederationExecutionDoesNotExist"});
    same("destroyFederationExecution", connection);

    same("joinFederationExecution", {"FederateNameAlreadyInUse", "FederateAlreadyExecutionMember",
                                     "FederationExecutionDoesNotExist", "SaveInProgress", "RestoreInProgress",
                                     "ErrorReadingFDD", "CouldNotOpenFDD"});
    mapped("joinFederationExecution", "InconsistentFDD", "ErrorReadingFDD");
    mapped("joinFederationExecution", "CouldNotCreateLogicalTimeFactory", "InvalidLogicalTimeFactory");
    // A join refused from within a callback surfaces as "CallNotAllowedFromWithinCallback: why" in
    // an RTIinternalError.
    internal("joinFederationExecution", "CallNotAllowedFromWithinCallback");
    same("joinFederationExecution", connection);

    same("resignFederationExecution",
         {"OwnershipAcquisitionPending", "FederateOwnsAttributes", "FederateNotExecutionMember"});
    internal("resignFederationExecution", "InvalidResignAction");
    internal("resignFederationExecution", "CallNotAllowedFromWithinCallback");
    same("resignFederationExecution", connection);

    const std::initializer_list<const char*> member = {"FederateNotExecutionMember", "SaveInProgress",
                                                       "RestoreInProgress", "NotConnected", "RTIinternalError"};
    internal("registerFederationSynchronizationPoint0", "InvalidFederateHandle");
    internal("registerFederationSynchronizationPoint0", "CouldNotDecode", "decodeFederateHandle");
    same("registerFederationSynchronizationPoint0", member);

    same("synchronizationPointAchieved", {"SynchronizationPointLabelNotAnnounced"});
    same("synchronizationPointAchieved", member);

    // Both failures come from decoding the save's time, before requestFederationSave itself.
    internal("requestFederationSave", "CouldNotDecode", "decodeLogicalTime");
    internal("requestFederationSave", "InternalError", "decodeLogicalTime");
    same("requestFederationSave", {"LogicalTimeAlreadyPassed", "InvalidLogicalTime", "FederateUnableToUseTime"});
    same("requestFederationSave", member);

    same("requestFederationRestore", member);

    same("federateSaveBegun", {"FederateNotExecutionMember", "SaveNotInitiated", "RestoreInProgress"});
    // Both natives share one list of expected exceptions.
    for (const char* native : {"federateSaveComplete", "federateSaveNotComplete"}) {
        same(native, {"FederateNotExecutionMember", "FederateHasNotBegunSave", "RestoreInProgress"});
    }
    for (const char* native : {"federateRestoreComplete", "federateRestoreNotComplete"}) {
        same(native, {"FederateNotExecutionMember", "SaveInProgress", "RestoreNotRequested"});
    }
    // The connection rows for these five natives are added last, after their specific rows.
    for (const char* native : {"federateSaveBegun", "federateSaveComplete", "federateSaveNotComplete",
                               "federateRestoreComplete", "federateRestoreNotComplete"}) {
        same(native, connection);
    }
    return rows;
}

const NativeSpec& nativeNamed(const std::string& name) {
    // Built once on first use and reused by every later lookup.
    static const std::vector<NativeSpec> natives = federationNatives();
    auto found = std::find_if(natives.begin(), natives.end(), [&](const NativeSpec& n) { return n.name == name; });
    // An unknown name throws and ends the test, so a misspelt native in the table cannot pass
    // unnoticed.
    if (found == natives.end()) throw std::invalid_argument("no native " + name);
    return *found;
}

TEST_F(Federation, EveryClauseRaisesItsJavaException) {
    joinAlpha();
    const std::vector<Clause> rows = clauseTable();
    // Every native of the group has its rows.
    for (const NativeSpec& native : federationNatives()) {
        // A native with no rows in the table fails here, named by the streamed message.
        EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [&](const Clause& c) { return c.native == native.name; }))
            << native.name;
    }
    for (const Clause& c : rows) {
        SCOPED_TRACE(c.native + " / " + c.rtiException);
        // Counting before the call makes the check after it independent of calls made by earlier
        // rows on this same adapter.
        const std::size_t before = standin1516e::calls(c.service).size();
        standin1516e::throwOn(c.service, c.rtiException, L"why");
        const NativeSpec& native = nativeNamed(c.native);
        callNative(kelvoran, native, native.arguments());
        // For example, the internal row for InvalidResignAction expects "InvalidResignAction:
        // why"; the other rows expect "why" alone.
        const std::string message = c.internal ? c.rtiException + ": why" : "why";
        EXPECT_JAVA_EXCEPTION(c.javaClass.c_str(), message.c_str());
        // Exactly one more call reached the scripted service, so the native called it once and did
        // not retry after the exception.
        EXPECT_EQ(standin1516e::calls(c.service).size(), before + 1);
    }
}

// ---------------------------------------------------------------------------
// Creating and destroying

TEST_F(Federation, CreateHandsTheRtiItsArgumentsAsReceived) {
    connect();
    struct Case {
        std::u16string name;
        jobjectArray modules;
        const char* mim;
        const char* timeImplementation;
        std::vector<std::wstring> rti;
    };
    // The third case holds characters above ASCII. The RTI sees the UTF-8 bytes of the name and
    // module widened one by one, so the single accented character becomes two wide characters.
    const Case cases[] = {
        {u"InOrder", kt::strings({"c.xml", "a.xml", "b.xml"}), "", "", {L"InOrder", L"[c.xml,a.xml,b.xml]", L"", L""}},
        {u"NoModules", kt::strings({}), "MIM.xml", "HLAfloat64Time",
         {L"NoModules", L"[]", L"MIM.xml", L"HLAfloat64Time"}},
        {u"Caf\u00e9", kt::strings({"\xc3\xa9.xml"}), "", "",
         {L"Caf" + widened({0xC3, 0xA9}), L"[" + widened({0xC3, 0xA9}) + L".xml]", L"", L""}},
    };
    for (const Case& c : cases) {
        kt::callVoid(kelvoran, "createFederationExecution", kCreateSig, kt::str16(c.name), c.modules,
                     kt::str(c.mim), kt::str(c.timeImplementation));
        EXPECT_NO_JAVA_EXCEPTION();
        // The recorded arguments are the name, the modules joined as "[a,b]" in the order given,
        // the MIM and the time implementation.
        EXPECT_EQ(standin1516e::calls("createFederationExecutionWithMIM").back().args, c.rti);
    }
    // Never the overloads without a MIM.
    EXPECT_TRUE(standin1516e::calls("createFederationExecution").empty());
}

TEST_F(Federation, NullModuleElementStopsBeforeTheRti) {
    connect();
    const std::size_t before = standin1516e::calls().size();
    // The null sits at index 2, which the expected messages name.
    jobject modules = kt::strings({"a.xml", "b.xml", nullptr, "d.xml"});
    kt::callVoid(kelvoran, "createFederationExecution", kCreateSig, kt::str("Fed"), modules, kt::str(""), kt::str(""));
    EXPECT_JAVA_EXCEPTION("RTIinternalError", "Failed to allocate array: element 2 of fomModules is null");
    // The same array, passed as the join's additional modules, is refused the same way and under
    // its own parameter name.
    jobject handle = kt::callObject(kelvoran, "joinFederationExecution", kJoinSig, kt::str("Alpha"), kt::str("Type"),
                                    kt::str("Fed"), modules);
    EXPECT_JAVA_EXCEPTION("RTIinternalError", "Failed to allocate array: element 2 of additionalFomModules is null");
    EXPECT_EQ(handle, nullptr);
    EXPECT_EQ(standin1516e::calls().size(), before);
}

TEST_F(Federation, DestroyWaitsUntilNoFederateIsJoined) {
    joinAlpha();
    // Alpha is still joined, so the first destroy is refused.
    kt::callVoid(kelvoran, "destroyFederationExecution", kLabelSig, kt::str("Fed"));
    EXPECT_JAVA_EXCEPTION("FederatesCurrentlyJoined", "federates are joined to Fed");
    resign(kelvoran);
    kt::callVoid(kelvoran, "destroyFederationExecution", kLabelSig, kt::str("Fed"));
    EXPECT_NO_JAVA_EXCEPTION();
    // A third destroy finds the execution already gone.
    kt::callVoid(kelvoran, "destroyFederationExecution", kLabelSig, kt::str("Fed"));
    EXPECT_JAVA_EXCEPTION("FederationExecutionDoesNotExist", "no federation execution Fed");
}

// ---------------------------------------------------------------------------
// Joining and resigning

TEST_F(Federation, JoinAlwaysNamesTheFederate) {
    connect();
    create(kelvoran);
    struct Case {
        const char* name;
        jobjectArray modules;
        std::vector<std::wstring> rti;
    };
    const Case cases[] = {
        {"", kt::strings({}), {L"", L"Type", L"Fed", L"[]"}},
        {"Alpha", kt::strings({"y.xml", "x.xml"}), {L"Alpha", L"Type", L"Fed", L"[y.xml,x.xml]"}},
    };
    // Each case resigns after joining, so the next join on the same adapter is allowed.
    for (const Case& c : cases) {
        jobject handle = kt::callObject(kelvoran, "joinFederationExecution", kJoinSig, kt::str(c.name),
                                        kt::str("Type"), kt::str("Fed"), c.modules);
        EXPECT_NO_JAVA_EXCEPTION();
        EXPECT_NE(handle, nullptr);
        EXPECT_EQ(standin1516e::calls("joinFederationExecution").back().args, c.rti);
        resign(kelvoran);
        EXPECT_NO_JAVA_EXCEPTION();
    }
}

TEST_F(Federation, JoinReturnsTheBytesOfTheNewFederate) {
    joinAlpha();
    resign(kelvoran);
    jbyteArray handle = join(kelvoran, "Alpha");
    EXPECT_NO_JAVA_EXCEPTION();
    ASSERT_NE(handle, nullptr);
    // The returned bytes are a handle that the adapter can decode again, here to look up the
    // federate's name.
    auto name = static_cast<jstring>(kt::callObject(kelvoran, "getFederateName", "([B)Ljava/lang/String;", handle));
    EXPECT_NO_JAVA_EXCEPTION();
    EXPECT_EQ(kt::render(name), "Alpha");
    EXPECT_EQ(kt::toBytes(handle), federateBytes(2));
}

TEST_F(Federation, FailedJoinReturnsNull) {
    connect();
    EXPECT_EQ(join(kelvoran, "Alpha", "Nowhere"), nullptr);
    EXPECT_JAVA_EXCEPTION("FederationExecutionDoesNotExist", "no federation execution Nowhere");
    create(kelvoran);
    ASSERT_NE(join(kelvoran, "Alpha"), nullptr);
    // Joining again while already joined returns null with the exception pending.
    EXPECT_EQ(join(kelvoran, "Alpha"), nullptr);
    EXPECT_JAVA_EXCEPTION("FederateAlreadyExecutionMember", "the federate has joined Fed already");
}

TEST_F(Federation, JoinResignAndJoinAgainOnOneAdapter) {
    joinAlpha();
    resign(kelvoran);
    EXPECT_NO_JAVA_EXCEPTION();
    ASSERT_NE(join(kelvoran, "Alpha"), nullptr);
    EXPECT_NO_JAVA_EXCEPTION();
    // The same RTI ambassador throughout, and callbacks still reach the
    // recorder through the federate ambassador that connect made.
    EXPECT_EQ(standin1516e::ambassadorCount(), 1);
    EXPECT_EQ(standin1516e::calls("connect").size(), 1u);
    // Apart from creating the ambassador, every recorded call carries ambassador index 0, the only
    // one.
    for (const auto& call : standin1516e::calls()) {
        if (call.service != "createRTIambassador") {
            EXPECT_EQ(call.ambassador, 0) << call.service;
        }
    }
    // Whole-federation registration with an empty tag. The announcement renders the tag as [00]
    // because a zero byte is appended.
    kt::callVoid(kelvoran, "registerFederationSynchronizationPoint0", kRegisterSig, kt::str("Again"), nullptr,
                 kt::bytes({}));
    tick(kelvoran);
    EXPECT_NO_JAVA_EXCEPTION();
    EXPECT_EQ(kt::drain(recorder), (std::vector<std::string>{"synchronizationPointRegistrationSucceeded(\"Again\")",
                                                             "announceSynchronizationPoint(\"Again\", [00])"}));
}

TEST_F(Federation, UnencodableFederateHandleIsReportedAfterTheJoin) {
    connect();
    create(kelvoran);
    standin1516e::unencodableResults("joinFederationExecution");
    // The adapter reports the encoding failure on stderr as well as in the Java exception, so
    // stderr is captured to compare.
    testing::internal::CaptureStderr();
    EXPECT_EQ(join(kelvoran, "Alpha"), nullptr);
    const std::string text =
        "Federate handle " + std::to_string(standin1516e::UNENCODABLE | 1) + " is marked as not encodable";
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Internal Exception in FederateAmbassador callback. Failed to encode FederateHandle: \"" + text + "\"\n");
    EXPECT_JAVA_EXCEPTION("RTIinternalError", ("CouldNotEncode: " + text).c_str());
    // The federate did join.
    resign(kelvoran);
    EXPECT_NO_JAVA_EXCEPTION();
}

TEST_F(Federation, ResignActionReachesTheRtiUnchanged) {
    joinAlpha();
    // Covers every action from UNCONDITIONALLY_DIVEST_ATTRIBUTES through NO_ACTION. Each resign is
    // followed by a rejoin, so the next resign has a federate to act on.
    for (int action = rti1516e::UNCONDITIONALLY_DIVEST_ATTRIBUTES; action <= rti1516e::NO_ACTION; ++action) {
        resign(kelvoran, action);
        EXPECT_NO_JAVA_EXCEPTION();
        EXPECT_EQ(standin1516e::calls("resignFederationExecution").back().args,
                  std::vector<std::wstring>{std::to_wstring(action)});
        ASSERT_NE(join(kelvoran, "Alpha"), nullptr);
    }
    // 6 and 7 name no action but are values of the type: the RTI rejects them.
    for (int action : {6, 7}) {
        resign(kelvoran, action);
        const std::string message = "InvalidResignAction: no resign action " + std::to_string(action);
        EXPECT_JAVA_EXCEPTION("RTIinternalError", message.c_str());
        EXPECT_EQ(standin1516e::calls("resignFederationExecution").back().args,
                  std::vector<std::wstring>{std::to_wstring(action)});
    }
    // Ints the type cannot hold are refused the same way, before the RTI.
    const std::size_t resigns = standin1516e::calls("resignFederationExecution").size();
    for (int action : {-1, 8, 42}) {
        resign(kelvoran, action);
        const std::string message =
            "InvalidResignAction: resign action " + std::to_string(action) + " is no value of ResignAction";
        EXPECT_JAVA_EXCEPTION("RTIinternalError", message.c_str());
    }
    // None of the out-of-range resigns added a recorded call.
    EXPECT_EQ(standin1516e::calls("resignFederationExecution").size(), resigns);
}

// ---------------------------------------------------------------------------
// Synchronization points

TEST_F(Federation, FederatesArrayChoosesTheRegistration) {
    joinAlpha();
    struct Case {
        const char* label;
        jobjectArray federates;
        std::vector<std::wstring> rti;
    };
    const Case cases[] = {
        {"Whole", nullptr, {L"Whole", L"00"}},
        {"EmptySet", kt::byteArrays({}), {L"EmptySet", L"00", L"{}"}},
        {"Twice", kt::byteArrays({federateBytes(1), federateBytes(1)}), {L"Twice", L"00", L"{Federate(1)}"}},
    };
    for (const Case& c : cases) {
        kt::callVoid(kelvoran, "registerFederationSynchronizationPoint0", kRegisterSig, kt::str(c.label), c.federates,
                     kt::bytes({}));
        EXPECT_NO_JAVA_EXCEPTION();
        EXPECT_EQ(standin1516e::calls("registerFederationSynchronizationPoint").back().args, c.rti) << c.label;
    }
}

TEST_F(Federation, TagReachesTheRtiWithATrailingZero) {
    joinAlpha();
    struct Case {
        std::vector<std::uint8_t> tag;
        std::wstring rti;
    };
    // The zero is appended even when the tag already ends in one: {ff, 00} reaches the RTI as "ff
    // 00 00".
    const Case cases[] = {{{}, L"00"}, {{0x01, 0x02, 0x03}, L"01 02 03 00"}, {{0xff, 0x00}, L"ff 00 00"}};
    int n = 0;
    for (const Case& c : cases) {
        // Each case registers its own label: Tag0, Tag1 and Tag2.
        const std::string label = "Tag" + std::to_string(n++);
        kt::callVoid(kelvoran, "registerFederationSynchronizationPoint0", kRegisterSig, kt::str(label.c_str()),
                     nullptr, kt::bytes(c.tag));
        EXPECT_NO_JAVA_EXCEPTION();
        EXPECT_EQ(standin1516e::calls("registerFederationSynchronizationPoint").back().args.at(1), c.rti);
    }
}

TEST_F(Federation, BadFederateElementStopsTheRegistration) {
    struct Case {
        std::vector<std::vector<std::uint8_t>> elements;  // an empty element stands for null
        const char* javaClass;
        const char* message;
        bool registrationCalled;  // and rejected by the RTI
    };
    const Case cases[] = {
        {{federateBytes(1), federateBytes(1), {}}, "RTIinternalError",
         "Failed to allocate array: element 2 of federates is null", false},
        {{federateBytes(1), {0x01, 0x02, 0x03}}, "RTIinternalError", "CouldNotDecode: *", false},
        {{federateBytes(-1)}, "RTIinternalError",
         "InvalidFederateHandle: the synchronization set holds an invalid federate handle", true},
    };
    for (const Case& c : cases) {
        // Each case resets and joins afresh, so the registration count below starts at zero.
        joinAlpha();
        JNIEnv* env = kt::env();
        // Elements start as null; only the non-empty ones are filled in below.
        jobjectArray federates = env->NewObjectArray(static_cast<jsize>(c.elements.size()), env->FindClass("[B"), nullptr);
        for (std::size_t i = 0; i < c.elements.size(); ++i) {
            if (!c.elements[i].empty()) env->SetObjectArrayElement(federates, static_cast<jsize>(i), kt::bytes(c.elements[i]));
        }
        kt::callVoid(kelvoran, "registerFederationSynchronizationPoint0", kRegisterSig, kt::str("Bad"), federates,
                     kt::bytes({}));
        EXPECT_JAVA_EXCEPTION(c.javaClass, c.message);
        // A null element and undecodable bytes stop the native before the RTI. Handle -1 decodes,
        // reaches the RTI and is rejected there.
        EXPECT_EQ(standin1516e::calls("registerFederationSynchronizationPoint").size(), c.registrationCalled ? 1u : 0u);
        tick(kelvoran);
        // No registration callback follows any of these failures.
        EXPECT_TRUE(kt::drain(recorder).empty());
    }
}

TEST_F(Federation, AchievedAlwaysReportsSuccess) {
    joinAlpha();
    kt::callVoid(kelvoran, "registerFederationSynchronizationPoint0", kRegisterSig, kt::str("Ready"), nullptr,
                 kt::bytes({}));
    tick(kelvoran);
    kt::drain(recorder);
    kt::callVoid(kelvoran, "synchronizationPointAchieved", kLabelSig, kt::str("Ready"));
    EXPECT_NO_JAVA_EXCEPTION();
    // The adapter passes "true" as the success flag; the native has no way to report failure.
    EXPECT_EQ(argsOf("synchronizationPointAchieved"), (std::vector<std::wstring>{L"Ready", L"true"}));
    // Once achieved, the point no longer awaits this federate, so a second call is refused.
    kt::callVoid(kelvoran, "synchronizationPointAchieved", kLabelSig, kt::str("Ready"));
    EXPECT_JAVA_EXCEPTION("SynchronizationPointLabelNotAnnounced", "no synchronization point Ready awaits this federate");
}

// ---------------------------------------------------------------------------
// Save

TEST_F(Federation, SaveLeavesNoFactoryOrTimeAlive) {
    struct Case {
        const char* what;
        jbyteArray time;
        const char* rejection;  // scripted on requestFederationSave, or null
        const char* javaClass;  // null: success
        const char* message;
        std::vector<std::wstring> rti;  // the save request, empty when none
    };
    // Baselines taken once, before any case; every case must come back to them.
    const int factories = standin1516e::liveFactories();
    const int times = standin1516e::liveTimes();
    const Case cases[] = {
        {"untimed", nullptr, nullptr, nullptr, nullptr, {L"Snap"}},
        {"timed", kt::bytes(standin1516e::timeBytes(2.5)), nullptr, nullptr, nullptr, {L"Snap", L"2.5"}},
        {"undecodable", kt::bytes({0x10, 0x00}), nullptr, "RTIinternalError", "CouldNotDecode: *", {}},
        {"rejected", kt::bytes(standin1516e::timeBytes(2.5)), "LogicalTimeAlreadyPassed", "LogicalTimeAlreadyPassed",
         "why", {L"Snap", L"2.5"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        joinAlpha();
        // Only the rejected case scripts the RTI to throw.
        if (c.rejection != nullptr) standin1516e::throwOn("requestFederationSave", c.rejection, L"why");
        kt::callVoid(kelvoran, "requestFederationSave", kSaveSig, kt::str("Snap"), c.time);
        // A null class and message expect no pending exception.
        EXPECT_JAVA_EXCEPTION(c.javaClass, c.message);
        const auto saves = standin1516e::calls("requestFederationSave");
        if (c.rti.empty()) {
            EXPECT_TRUE(saves.empty());
        } else {
            ASSERT_EQ(saves.size(), 1u);
            EXPECT_EQ(saves.front().args, c.rti);
        }
        // A null time never reaches the time factory.
        if (c.time == nullptr) {
            EXPECT_TRUE(standin1516e::calls("getTimeFactory").empty());
        }
        // Every factory and time the native created is released, on the failure paths as well as
        // on success.
        EXPECT_EQ(standin1516e::liveFactories(), factories);
        EXPECT_EQ(standin1516e::liveTimes(), times);
    }
}

// ---------------------------------------------------------------------------
// Two federates in one federation execution, end to end through the
// stand-in's federation model and tick.

class TwoFederates : public Federation {
protected:
    void SetUp() override {
        Federation::SetUp();
        // Alpha is the fixture's own adapter and recorder. Bravo is a second adapter with a
        // recorder of its own.
        alpha = kelvoran;
        alphaRecorder = recorder;
        bravo = kt::newKelvoran();
        kt::callVoid(bravo, "initInstance", "()V");
        bravoRecorder = kt::newObject("kelvoran/test/RecordingCallbacks");
        connect(alpha);
        kt::callVoid(bravo, "connect", kConnectSig, bravoRecorder, kt::strings({}), kt::str(""));
        create(alpha);
        // Alpha joins before Bravo, so they get handles 1 and 2, which the restore test expects.
        alphaHandle = join(alpha, "Alpha");
        bravoHandle = join(bravo, "Bravo");
        EXPECT_NO_JAVA_EXCEPTION();
    }

    // Ticks both adapters and returns what each recorder saw.
    std::pair<std::vector<std::string>, std::vector<std::string>> tickBoth() {
        // Alpha is ticked first, then Bravo, and then both recorders are drained.
        tick(alpha);
        tick(bravo);
        EXPECT_NO_JAVA_EXCEPTION();
        return {kt::drain(alphaRecorder), kt::drain(bravoRecorder)};
    }

    void onBoth(const char* native) {
        for (jobject adapter : {alpha, bravo}) {
            // Calls a no-argument native on Alpha and then on Bravo, checking after each that no
            // exception is pending.
            kt::callVoid(adapter, native, "()V");
            EXPECT_NO_JAVA_EXCEPTION();
        }
    }

    using Lines = std::vector<std::string>;
    jobject alpha = nullptr, bravo = nullptr;
    jobject alphaRecorder = nullptr, bravoRecorder = nullptr;
    jbyteArray alphaHandle = nullptr, bravoHandle = nullptr;
};

TEST_F(TwoFederates, SynchronizeSaveResignAndDestroy) {
    ASSERT_NE(alphaHandle, nullptr);
    ASSERT_NE(bravoHandle, nullptr);
    EXPECT_NE(kt::toBytes(alphaHandle), kt::toBytes(bravoHandle));

    // Registering with tag 0x2a. Both federates are announced with the tag plus the appended zero,
    // and only the registering federate gets the success callback.
    kt::callVoid(alpha, "registerFederationSynchronizationPoint0", kRegisterSig, kt::str("Ready"), nullptr,
                 kt::bytes({0x2a}));
    EXPECT_EQ(tickBoth(), std::make_pair(Lines{"synchronizationPointRegistrationSucceeded(\"Ready\")",
                                               "announceSynchronizationPoint(\"Ready\", [2a 00])"},
                                         Lines{"announceSynchronizationPoint(\"Ready\", [2a 00])"}));

    kt::callVoid(alpha, "synchronizationPointAchieved", kLabelSig, kt::str("Ready"));
    // With only Alpha achieved, neither federate hears anything yet; both are told once Bravo has
    // achieved as well.
    EXPECT_EQ(tickBoth(), std::make_pair(Lines{}, Lines{}));
    kt::callVoid(bravo, "synchronizationPointAchieved", kLabelSig, kt::str("Ready"));
    EXPECT_EQ(tickBoth(), std::make_pair(Lines{"federationSynchronized(\"Ready\")"},
                                         Lines{"federationSynchronized(\"Ready\")"}));

    // Bravo's untimed save reaches both federates, each with a null time.
    kt::callVoid(bravo, "requestFederationSave", kSaveSig, kt::str("Snap"), nullptr);
    EXPECT_EQ(tickBoth(), std::make_pair(Lines{"initiateFederateSave(\"Snap\", null)"},
                                         Lines{"initiateFederateSave(\"Snap\", null)"}));
    onBoth("federateSaveBegun");
    onBoth("federateSaveComplete");
    EXPECT_EQ(tickBoth(), std::make_pair(Lines{"federationSaved()"}, Lines{"federationSaved()"}));

    resign(alpha);
    kt::callVoid(alpha, "destroyFederationExecution", kLabelSig, kt::str("Fed"));
    // Bravo is still joined, so Alpha's destroy is refused until Bravo resigns.
    EXPECT_JAVA_EXCEPTION("FederatesCurrentlyJoined", "federates are joined to Fed");
    resign(bravo);
    kt::callVoid(alpha, "destroyFederationExecution", kLabelSig, kt::str("Fed"));
    EXPECT_NO_JAVA_EXCEPTION();
    EXPECT_EQ(standin1516e::calls("resignFederationExecution").size(), 2u);
}

TEST_F(TwoFederates, TimedSaveThenRestore) {
    const std::vector<std::uint8_t> time = standin1516e::timeBytes(5.0);
    kt::callVoid(alpha, "requestFederationSave", kSaveSig, kt::str("Snap"), kt::bytes(time));
    const std::string initiated = "initiateFederateSave(\"Snap\", " + kt::rendered(time) + ")";
    EXPECT_EQ(tickBoth(), std::make_pair(Lines{initiated}, Lines{initiated}));
    onBoth("federateSaveBegun");
    kt::callVoid(alpha, "federateSaveComplete", "()V");
    kt::callVoid(bravo, "federateSaveNotComplete", "()V");
    // One federate not completing its save makes the save fail for both.
    EXPECT_EQ(tickBoth(), std::make_pair(Lines{"federationNotSaved(1)"}, Lines{"federationNotSaved(1)"}));

    kt::callVoid(alpha, "requestFederationRestore", kLabelSig, kt::str("Snap"));
    // No save named Snap has succeeded yet, so the restore fails, and only the requester is told.
    EXPECT_EQ(tickBoth(), std::make_pair(Lines{"requestFederationRestoreFailed(\"Snap\")"}, Lines{}));

    // An untimed save that both federates complete, so that Snap can be restored next.
    kt::callVoid(alpha, "requestFederationSave", kSaveSig, kt::str("Snap"), nullptr);
    tickBoth();
    onBoth("federateSaveBegun");
    onBoth("federateSaveComplete");
    tickBoth();

    kt::callVoid(alpha, "requestFederationRestore", kLabelSig, kt::str("Snap"));
    // Each federate receives its own handle and name in initiateFederateRestore. Only Alpha, the
    // requester, gets the success callback.
    EXPECT_EQ(tickBoth(),
              std::make_pair(Lines{"requestFederationRestoreSucceeded(\"Snap\")", "federationRestoreBegun()",
                                   "initiateFederateRestore(\"Snap\", " + kt::rendered(federateBytes(1)) + ", \"Alpha\")"},
                             Lines{"federationRestoreBegun()",
                                   "initiateFederateRestore(\"Snap\", " + kt::rendered(federateBytes(2)) + ", \"Bravo\")"}));
    kt::callVoid(alpha, "federateRestoreComplete", "()V");
    kt::callVoid(bravo, "federateRestoreComplete", "()V");
    EXPECT_NO_JAVA_EXCEPTION();
    // The restore ends for both only after both federates have completed it.
    EXPECT_EQ(tickBoth(), std::make_pair(Lines{"federationRestored()"}, Lines{"federationRestored()"}));
}

}  // namespace
