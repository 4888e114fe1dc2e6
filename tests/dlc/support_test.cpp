// The support natives: names to handles and back, their clause tables, the
// handle codec, and the diagnostic lines (none from a native).

#include <functional>
#include <string>
#include <vector>

#include "fixture.h"

namespace {

using Support = DlcTest;
using Diagnostics = DlcTest;

jbyteArray getObjectClassHandle(jobject adapter, jstring name) {
    return static_cast<jbyteArray>(kt::callObject(adapter, "getObjectClassHandle", "(Ljava/lang/String;)[B", name));
}

jstring getObjectClassName(jobject adapter, jbyteArray handle) {
    return static_cast<jstring>(kt::callObject(adapter, "getObjectClassName", "([B)Ljava/lang/String;", handle));
}

// One support native with its RTI service: how it is called and which RTI
// service it asks.
struct SupportNative {
    const char* name;
    const char* service;
    std::function<jobject(jobject)> call;
};

const std::vector<SupportNative>& supportNatives() {
    static const std::vector<SupportNative> natives = {
        {"getObjectClassHandle", "getObjectClassHandle",
         [](jobject a) { return kt::callObject(a, "getObjectClassHandle", "(Ljava/lang/String;)[B", kt::str("Car")); }},
        {"getInteractionClassHandle", "getInteractionClassHandle",
         [](jobject a) {
             return kt::callObject(a, "getInteractionClassHandle", "(Ljava/lang/String;)[B", kt::str("Message"));
         }},
        {"getObjectClassName", "getObjectClassName",
         [](jobject a) {
             return kt::callObject(a, "getObjectClassName", "([B)Ljava/lang/String;",
                                   handleArg(standin1516::objectClassHandle(2).encode()));
         }},
        {"getInteractionClassName", "getInteractionClassName",
         [](jobject a) {
             return kt::callObject(a, "getInteractionClassName", "([B)Ljava/lang/String;",
                                   handleArg(standin1516::interactionClassHandle(2).encode()));
         }},
        {"getObjectInstanceName", "getObjectInstanceName",
         [](jobject a) {
             return kt::callObject(a, "getObjectInstanceName", "([B)Ljava/lang/String;",
                                   handleArg(standin1516::objectInstanceHandle(1).encode()));
         }},
    };
    return natives;
}

const SupportNative& supportNative(const std::string& name) {
    for (const SupportNative& native : supportNatives()) {
        if (name == native.name) return native;
    }
    throw std::out_of_range(name);
}

// Each native's clause list, in order, and what a caught exception becomes;
// the last rows of each native are exceptions off its list.
struct ClauseCase {
    const char* native;
    const char* thrown;
    const char* javaClass;
    const char* messagePrefix;  // before the RTI's text
};

const ClauseCase kClauses[] = {
    {"getObjectClassHandle", "NameNotFound", "NameNotFound", ""},
    {"getObjectClassHandle", "FederateNotExecutionMember", "FederateNotExecutionMember", ""},
    {"getObjectClassHandle", "RTIinternalError", "RTIinternalError", ""},
    {"getObjectClassHandle", "SaveInProgress", "RTIinternalError", ""},
    {"getInteractionClassHandle", "NameNotFound", "NameNotFound", ""},
    {"getInteractionClassHandle", "FederateNotExecutionMember", "FederateNotExecutionMember", ""},
    {"getInteractionClassHandle", "RTIinternalError", "RTIinternalError", ""},
    {"getInteractionClassHandle", "InvalidInteractionClassHandle", "RTIinternalError", ""},
    {"getObjectClassName", "InvalidObjectClassHandle", "RTIinternalError", "ObjectClassNotDefined: "},
    {"getObjectClassName", "FederateNotExecutionMember", "FederateNotExecutionMember", ""},
    {"getObjectClassName", "RTIinternalError", "RTIinternalError", ""},
    {"getObjectClassName", "ObjectClassNotDefined", "RTIinternalError", ""},
    {"getInteractionClassName", "InvalidInteractionClassHandle", "RTIinternalError", "InteractionClassNotDefined: "},
    {"getInteractionClassName", "FederateNotExecutionMember", "FederateNotExecutionMember", ""},
    {"getInteractionClassName", "RTIinternalError", "RTIinternalError", ""},
    {"getInteractionClassName", "InteractionClassNotDefined", "RTIinternalError", ""},
    {"getObjectInstanceName", "ObjectInstanceNotKnown", "ObjectInstanceNotKnown", ""},
    {"getObjectInstanceName", "FederateNotExecutionMember", "FederateNotExecutionMember", ""},
    {"getObjectInstanceName", "RTIinternalError", "RTIinternalError", ""},
    {"getObjectInstanceName", "CouldNotDecode", "RTIinternalError", ""},
};

// A caught exception raises its Java exception with the RTI's text and
// returns null; no native writes a line.
TEST_F(Support, ClauseTable) {
    for (const ClauseCase& c : kClauses) {
        SCOPED_TRACE(std::string(c.native) + " / " + c.thrown);
        standin1516::reset();
        kelvoran = kt::newKelvoran();
        kt::callVoid(kelvoran, "initInstance", "()V");
        connectAndJoin();
        const SupportNative& native = supportNative(c.native);
        standin1516::throwOn(native.service, c.thrown, L"the RTI's text");
        testing::internal::CaptureStderr();
        EXPECT_EQ(native.call(kelvoran), nullptr);
        const std::string errors = testing::internal::GetCapturedStderr();
        EXPECT_JAVA_EXCEPTION(c.javaClass, (std::string(c.messagePrefix) + "the RTI's text").c_str());
        EXPECT_EQ(errors, "");
        EXPECT_EQ(standin1516::calls(native.service).size(), 1u);
    }
}

TEST_F(Support, BadAllocAndOtherCppExceptions) {
    connectAndJoin();
    for (const SupportNative& native : supportNatives()) {
        SCOPED_TRACE(native.name);
        standin1516::throwBadAllocOn(native.service);
        testing::internal::CaptureStderr();
        EXPECT_EQ(native.call(kelvoran), nullptr);
        const std::string afterBadAlloc = testing::internal::GetCapturedStderr();
        EXPECT_JAVA_EXCEPTION("java.lang.OutOfMemoryError", nullptr);
        standin1516::throwStdExceptionOn(native.service);
        testing::internal::CaptureStderr();
        EXPECT_EQ(native.call(kelvoran), nullptr);
        const std::string afterStd = testing::internal::GetCapturedStderr();
        EXPECT_JAVA_EXCEPTION("RTIinternalError", "C++ exception: *");
        EXPECT_EQ(afterBadAlloc, "");
        EXPECT_EQ(afterStd, "");
    }
}

// A known name gives exactly the bytes of the handle's encode(), which give
// the name back; nothing is printed.
TEST_F(Support, HandlesAndNamesRoundTrip) {
    connectAndJoin();
    testing::internal::CaptureStderr();
    jbyteArray car = getObjectClassHandle(kelvoran, kt::str("HLAobjectRoot.Car"));
    EXPECT_NO_JAVA_EXCEPTION();
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(kt::toBytes(car), standin1516::bytes(standin1516::objectClassHandle(2).encode()));
    EXPECT_EQ(kt::render(getObjectClassName(kelvoran, car)), "HLAobjectRoot.Car");
    auto message = static_cast<jbyteArray>(
        kt::callObject(kelvoran, "getInteractionClassHandle", "(Ljava/lang/String;)[B", kt::str("Message")));
    EXPECT_EQ(kt::toBytes(message), standin1516::bytes(standin1516::interactionClassHandle(2).encode()));
    EXPECT_EQ(kt::render(static_cast<jstring>(
                  kt::callObject(kelvoran, "getInteractionClassName", "([B)Ljava/lang/String;", message))),
              "HLAinteractionRoot.Message");
    const auto instance = standin1516::knownInstance(standin1516::objectClassHandle(2), L"car-1");
    EXPECT_EQ(kt::render(static_cast<jstring>(kt::callObject(kelvoran, "getObjectInstanceName",
                                                             "([B)Ljava/lang/String;", handleArg(instance.encode())))),
              "car-1");
    EXPECT_NO_JAVA_EXCEPTION();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    // The handle bytes reach the RTI's decoder unchanged.
    EXPECT_EQ(standin1516::calls("decodeObjectClassHandle").at(0).args,
              std::vector<std::wstring>{L"02 00 00 00 00 00 00 00 02"});
}

// A native that returns a handle and fails before the RTI gave it one has no
// handle to encode: it returns null with its Java exception and writes no
// callback line, whichever way it fails (the four handle natives, each by a
// refusal of the RTI, and by a failed copy or check of its own).
TEST_F(Diagnostics, FailedHandleNativesWriteNothing) {
    const char* join = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/Object;)[B";
    const char* reg = "([BLjava/lang/String;)[B";
    struct Case {
        const char* what;
        const char* javaClass;
        std::function<jobject(jobject)> call;
    };
    const std::vector<Case> cases = {
        {"unknown class name", "NameNotFound",
         [](jobject a) { return getObjectClassHandle(a, kt::str("NoSuchClass")); }},
        {"unknown interaction name", "NameNotFound",
         [](jobject a) {
             return kt::callObject(a, "getInteractionClassHandle", "(Ljava/lang/String;)[B", kt::str("NoSuch"));
         }},
        {"join while joined", "FederateAlreadyExecutionMember",
         [&](jobject a) {
             return kt::callObject(a, "joinFederationExecution", join, kt::str("again"), kt::str("Test"),
                                   kt::newObject("kelvoran/test/dlc/RecordingCallbacks"));
         }},
        {"join with an incomplete callback object", "java.lang.NoSuchMethodError",
         [&](jobject a) {
             return kt::callObject(a, "joinFederationExecution", join, kt::str("again"), kt::str("Test"),
                                   kt::newObject("java/lang/Object"));
         }},
        {"register with a name not reserved", "ObjectInstanceNameNotReserved",
         [&](jobject a) {
             return kt::callObject(a, "registerObjectInstance", reg,
                                   getObjectClassHandle(a, kt::str("HLAobjectRoot.Car")), kt::str("car1"));
         }},
        {"register with class bytes the RTI cannot decode", "RTIinternalError",
         [&](jobject a) { return kt::callObject(a, "registerObjectInstance", reg, kt::bytes({1, 2, 3}), nullptr); }},
    };
    connectAndJoin();
    kt::callVoid(kelvoran, "publishObjectClass0", "([B[Ljava/lang/Object;)V",
                 getObjectClassHandle(kelvoran, kt::str("HLAobjectRoot.Car")), kt::strings({"Name"}));
    EXPECT_NO_JAVA_EXCEPTION();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing::internal::CaptureStderr();
        EXPECT_EQ(c.call(kelvoran), nullptr);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        EXPECT_JAVA_EXCEPTION(c.javaClass, nullptr);
    }
}

// A handle the RTI gave but that cannot be encoded: RTIinternalError
// "CouldNotEncode: ", since the lookup succeeded, and no line.
TEST_F(Diagnostics, UnencodableResultRaisesCouldNotEncode) {
    connectAndJoin();
    struct Case {
        const char* native;
        std::string text;
    };
    const std::vector<Case> cases = {
        {"getObjectClassHandle", encodeFailureText(standin1516::objectClassHandle(standin1516::UNENCODABLE | 2))},
        {"getInteractionClassHandle", encodeFailureText(standin1516::interactionClassHandle(standin1516::UNENCODABLE | 2))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.native);
        standin1516::unencodableResults(c.native);
        testing::internal::CaptureStderr();
        EXPECT_EQ(supportNative(c.native).call(kelvoran), nullptr);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        EXPECT_JAVA_EXCEPTION("RTIinternalError", ("CouldNotEncode: " + c.text).c_str());
    }
}

// Bytes the RTI cannot decode: CouldNotDecode is on none of the three
// lists and reaches Java as RTIinternalError with its text.
TEST_F(Support, UndecodableHandleBytes) {
    connectAndJoin();
    for (const char* native : {"getObjectClassName", "getInteractionClassName", "getObjectInstanceName"}) {
        SCOPED_TRACE(native);
        kt::callObject(kelvoran, native, "([B)Ljava/lang/String;", kt::bytes({1, 2, 3}));
        EXPECT_JAVA_EXCEPTION("RTIinternalError", nullptr);
    }
    EXPECT_EQ(standin1516::calls("getObjectClassName").size(), 0u);
    EXPECT_EQ(standin1516::calls("decodeObjectClassHandle").at(0).args, std::vector<std::wstring>{L"01 02 03"});
}

// Names reach the RTI as the bytes of their modified UTF-8 form, each a wide
// character: 0x80 to 0xFF as U+FF80 to U+FFFF.
TEST_F(Support, NamesReachTheRtiByteWise) {
    connectAndJoin();
    getObjectClassHandle(kelvoran, kt::str16(u"A\u00e9\u20ac"));
    EXPECT_JAVA_EXCEPTION("NameNotFound", nullptr);
    const std::wstring expected = {L'A', L'\xffc3', L'\xffa9', L'\xffe2', L'\xff82', L'\xffac'};
    EXPECT_EQ(argsOf("getObjectClassHandle"), std::vector<std::wstring>{expected});
}

// Names come back with the low byte of each wide character; bytes that are
// not modified UTF-8 reach Java one character per byte, sign-extended.
TEST_F(Support, NamesComeBackNarrowed) {
    connectAndJoin();
    const auto cls = standin1516::defineObjectClass(L"HLAobjectRoot.A\u00e9\u20ac", {});
    EXPECT_EQ(kt::render(getObjectClassName(kelvoran, handleArg(cls.encode()))), "HLAobjectRoot.A\\uffe9\\uffac");
    EXPECT_NO_JAVA_EXCEPTION();
}

// A Java exception class missing from the class path: the native returns
// with the VM's NoClassDefFoundError pending and prints nothing of its own
// (run with a jar that lacks NameNotFound).
TEST_F(Diagnostics, MissingJavaExceptionClassPrintsNothing) {
    jclass present = kt::env()->FindClass("krelvo/orvane/api/exceptions/NameNotFound");
    if (present != nullptr) {
        kt::env()->DeleteLocalRef(present);
        GTEST_SKIP() << "runs with the jar that lacks NameNotFound";
    }
    kt::env()->ExceptionClear();
    connectAndJoin();
    testing::internal::CaptureStderr();
    EXPECT_EQ(getObjectClassHandle(kelvoran, kt::str("NoSuchClass")), nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_JAVA_EXCEPTION("java.lang.NoClassDefFoundError", nullptr);
}

}  // namespace
