// Exception translation: the clause forms, exceptionNameMap, and what no
// clause lists.

#include <cstring>
#include <new>
#include <stdexcept>
#include <string>

#include "core.h"
#include "in_process.h"

namespace {

using Exceptions = InProcessTest;

// Throws the stand-in's RTI exception of that name inside the guard of Clauses.
template <class Clauses>
void raise(const char* name, const char* reason) {
    guard<Clauses>([&] { standin13::throwException(name, reason); });
}

TEST_F(Exceptions, ExceptionNameMapHoldsTheEightPairsInOrder) {
    const ExceptionNamePair expected[] = {
        {"CouldNotOpenFED", "CouldNotOpenFDD"},
        {"ErrorReadingFED", "ErrorReadingFDD"},
        {"FederateLoggingServiceCalls", "FederateServiceInvocationsAreBeingReportedViaMOM"},
        {"FederationTimeAlreadyPassed", "LogicalTimeAlreadyPassed"},
        {"InvalidFederationTime", "InvalidLogicalTime"},
        {"ObjectAlreadyRegistered", "ObjectInstanceNameInUse"},
        {"ObjectNotKnown", "ObjectInstanceNotKnown"},
        {"SynchronizationPointLabelWasNotAnnounced", "SynchronizationPointLabelNotAnnounced"},
    };
    ASSERT_EQ(sizeof exceptionNameMap / sizeof exceptionNameMap[0], 8u);
    for (int i = 0; i < 8; ++i) {
        EXPECT_STREQ(exceptionNameMap[i].rtiName, expected[i].rtiName);
        EXPECT_STREQ(exceptionNameMap[i].javaName, expected[i].javaName);
    }
}

// Each renamed exception, caught by a same-name clause, reaches Java under
// its Java name with its reason as the message.
using RenamedClauses =
    ClauseList<Same<RTI::CouldNotOpenFED>, Same<RTI::ErrorReadingFED>, Same<RTI::FederateLoggingServiceCalls>,
               Same<RTI::FederationTimeAlreadyPassed>, Same<RTI::InvalidFederationTime>,
               Same<RTI::ObjectAlreadyRegistered>, Same<RTI::ObjectNotKnown>,
               Same<RTI::SynchronizationPointLabelWasNotAnnounced>>;

TEST_F(Exceptions, EachRenamedExceptionReachesJavaUnderItsJavaName) {
    for (const ExceptionNamePair& pair : exceptionNameMap) {
        SCOPED_TRACE(pair.rtiName);
        const std::string reason = std::string("reason of ") + pair.rtiName;
        raise<RenamedClauses>(pair.rtiName, reason.c_str());
        EXPECT_JAVA_EXCEPTION(pair.javaName, reason.c_str());
    }
}

// The map is searched by the whole name, case-sensitively.
TEST_F(Exceptions, OnlyTheExactRtiNameIsRenamed) {
    struct Case {
        const char* name;
        const char* java;
    } cases[] = {
        {"ObjectNotKnown", "ObjectInstanceNotKnown"},
        {"ObjectNotKnownX", "ObjectNotKnownX"},
        {"objectNotKnown", "objectNotKnown"},
        {"ObjectNot", "ObjectNot"},
        {"ObjectClassNotKnown", "ObjectClassNotKnown"},
        {"RTIinternalError", "RTIinternalError"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_STREQ(javaExceptionName(c.name), c.java) << c.name;
}

using FormClauses = ClauseList<Same<RTI::FederateNotExecutionMember>, Internal<RTI::InvalidResignAction>,
                               Ignored<RTI::ObjectClassNotSubscribed>, Same<RTI::RTIinternalError>>;

TEST_F(Exceptions, ClauseFormsRaiseWhatTheirKindSays) {
    struct Case {
        const char* name;
        const char* reason;
        const char* java;     // null: nothing raised
        const char* message;
    } cases[] = {
        {"FederateNotExecutionMember", "not joined", "FederateNotExecutionMember", "not joined"},
        {"RTIinternalError", "broken", "RTIinternalError", "broken"},
        {"InvalidResignAction", "M", "RTIinternalError", "InvalidResignAction: M"},
        {"ObjectClassNotSubscribed", "already", nullptr, nullptr},
        // Empty reasons: an empty message, or the name and ": " alone.
        {"FederateNotExecutionMember", "", "FederateNotExecutionMember", ""},
        {"InvalidResignAction", "", "RTIinternalError", "InvalidResignAction: "},
        // A null reason reads as an empty one.
        {"FederateNotExecutionMember", nullptr, "FederateNotExecutionMember", ""},
        {"InvalidResignAction", nullptr, "RTIinternalError", "InvalidResignAction: "},
        // Any other RTI exception is reported as internal, with its name;
        // ConcurrentAccessAttempted is never a same-name exception.
        {"ConcurrentAccessAttempted", "busy", "RTIinternalError", "ConcurrentAccessAttempted: busy"},
        {"ObjectNotKnown", "gone", "RTIinternalError", "ObjectNotKnown: gone"},
        {"FederateInternalError", "", "RTIinternalError", "FederateInternalError: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        raise<FormClauses>(c.name, c.reason);
        if (c.java == nullptr) {
            EXPECT_NO_JAVA_EXCEPTION();
        } else {
            EXPECT_JAVA_EXCEPTION(c.java, c.message);
        }
    }
}

// The first clause that matches handles the exception: a same-name clause
// for a type listed after an internal one does not see it.
TEST_F(Exceptions, FirstMatchingClauseWins) {
    raise<ClauseList<Internal<RTI::ObjectNotKnown>, Same<RTI::ObjectNotKnown>>>("ObjectNotKnown", "r");
    EXPECT_JAVA_EXCEPTION("RTIinternalError", "ObjectNotKnown: r");
    raise<ClauseList<Same<RTI::ObjectNotKnown>, Internal<RTI::ObjectNotKnown>>>("ObjectNotKnown", "r");
    EXPECT_JAVA_EXCEPTION("ObjectInstanceNotKnown", "r");
}

TEST_F(Exceptions, WhatIsNoRtiExceptionNeverEscapes) {
    guard<FormClauses>([] { throw std::bad_alloc(); });
    EXPECT_JAVA_EXCEPTION("java.lang.OutOfMemoryError", "native memory exhausted in the RTI adapter");
    guard<FormClauses>([] { throw std::runtime_error("odd"); });
    EXPECT_JAVA_EXCEPTION("RTIinternalError", "C++ exception: odd");
    guard<FormClauses>([] { throw 42; });
    EXPECT_JAVA_EXCEPTION("RTIinternalError", "unknown C++ exception");
}

// A failure value comes back after a caught exception.
TEST_F(Exceptions, NativeReturnsItsFailureValue) {
    EXPECT_EQ(guard<FormClauses>(kNoHandle, []() -> jint { standin13::throwException("RTIinternalError", "x"); }),
              -1);
    EXPECT_JAVA_EXCEPTION("RTIinternalError", "x");
    EXPECT_EQ(guard<FormClauses>(kNoHandle, [] { return toJavaHandle(RTI::ULong{0xFFFFFFFEu}); }), -2);
}

// The newest exception wins: one raised while another is pending replaces it.
TEST_F(Exceptions, NewestExceptionReplacesAPendingOne) {
    jclass error = kt::env()->FindClass("java/lang/IllegalStateException");
    kt::env()->ThrowNew(error, "from a callback");
    raise<FormClauses>("ObjectNotKnown", "later");
    EXPECT_JAVA_EXCEPTION("RTIinternalError", "ObjectNotKnown: later");
}

TEST_F(Exceptions, CallbackDiagnosticLinesNameTheExceptionAndQuoteItsReason) {
    testing::internal::CaptureStderr();
    try {
        standin13::throwException("ObjectNotKnown", "no such object");
    } catch (const RTI::Exception& e) {
        Hla13Rti::callbackDiagnostic(123, e);
    }
    Hla13Rti::callbackDiagnostic(77, "std::bad_alloc");
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Internal Exception in FederateAmbassador callback (123) : ObjectNotKnown \"no such object\"\n"
              "Internal Exception in FederateAmbassador callback (77) : \"std::bad_alloc\"\n");
}

}  // namespace
