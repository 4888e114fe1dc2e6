// The stand-ins' refusal texts as Java reads them (tests/evolved, tests/dlc,
// tests/hla13: refusal_texts_test.cpp): a row, the check of a table of rows,
// and the rows whose calls and texts are the same in the three libraries,
// made with each library's calls.
#pragma once

#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "jvm.h"

namespace kt {

struct RefusalRow {
    const char* what;
    std::function<void()> call;
    const char* exception;  // the Java exception's simple name
    const char* text;       // its message
};

// Makes each row's call, expecting its exception with its text.
inline void expectRefusals(const std::vector<RefusalRow>& rows) {
    for (const RefusalRow& row : rows) {
        SCOPED_TRACE(row.what);
        row.call();
        EXPECT_JAVA_EXCEPTION(row.exception, row.text);
    }
}

// A library's calls on a federate joined to a federation of the Cars object
// model, publishing Car's Name and nothing else, with the instance "Herbie"
// of Car registered, and the object class HLAobjectRoot.Plane defined.
struct NamingCalls {
    std::function<void(const char* attribute)> update;    // an update of Herbie's `attribute`
    std::function<void(const char* parameter)> send;      // a Message interaction with `parameter`
    std::function<void()> registerPlane;                  // a registration of an HLAobjectRoot.Plane instance
};

// Classes, attributes, parameters and instances named as the federate names
// them, never by handle.
inline std::vector<RefusalRow> namingRefusals(const NamingCalls& calls) {
    return {
        {"an update of an attribute not published", [calls] { calls.update("Speed"); }, "AttributeNotOwned",
         "the federate does not own the attribute Speed of the object instance Herbie"},
        {"an attribute the class lacks", [calls] { calls.update("Colour"); }, "NameNotFound",
         "no attribute named Colour in the object class HLAobjectRoot.Car"},
        {"a registration of a class not published", calls.registerPlane, "ObjectClassNotPublished",
         "the federate does not publish the object class HLAobjectRoot.Plane"},
        {"an interaction not published", [calls] { calls.send("Text"); }, "InteractionClassNotPublished",
         "the federate does not publish the interaction class HLAinteractionRoot.Message"},
        {"a parameter the class lacks", [calls] { calls.send("Volume"); }, "NameNotFound",
         "no parameter named Volume in the interaction class HLAinteractionRoot.Message"},
    };
}

// A resign of the federate joined through `adapter` with an action that is a
// value of the type but names none (7), refused by the RTI.
inline RefusalRow unnamedResignActionRefusal(jobject adapter) {
    return {"a resign action that names none",
            [adapter] { callVoid(adapter, "resignFederationExecution", "(I)V", jint{7}); }, "RTIinternalError",
            "InvalidResignAction: no resign action 7"};
}

// A 1516 library's update of Herbie with a time of nine bytes
// (`updateWithTime`), named CouldNotDecode as in HLA Evolved.
inline RefusalRow nineByteTimeRefusal(const std::function<void(jbyteArray time)>& updateWithTime) {
    return {"a time of nine bytes", [updateWithTime] { updateWithTime(bytes({0x10, 0, 0, 0, 0, 0, 0, 0, 0})); },
            "RTIinternalError",
            "CouldNotDecode: expected 8 bytes for the logical time (HLAfloat64Time: the IEEE 754 double, big-endian), "
            "got 9"};
}

}  // namespace kt
