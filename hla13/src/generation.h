// The HLA 1.3 RTI as the shared layer sees it: the exception base class and
// its two texts, and the callback diagnostic line (kelvoran/clauses.h,
// callback_frame.h).
#pragma once

#include <string>

#include <RTI.hh>

struct Hla13Rti {
    using Exception = RTI::Exception;

    // _reason, the text Java receives as the message; empty when the RTI gave none.
    static std::string text(const Exception& e) { return e._reason != nullptr ? e._reason : ""; }
    // _name, the exception's simple class name; "Exception" when the RTI gave none.
    static std::string name(const Exception& e) { return e._name != nullptr ? e._name : "Exception"; }

    // "Internal Exception in FederateAmbassador callback (<line>) : <name> "<reason>""
    // on the standard error stream; `line` is the line in the library's
    // sources of the statement that failed.
    static void callbackDiagnostic(int line, const Exception& e);
    // The same for a failure that is no RTI exception: its text in place of
    // the name and the reason, in double quotes.
    static void callbackDiagnostic(int line, const char* text);
};
