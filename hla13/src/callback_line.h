// The HLA 1.3 RTI as the callback frame sees it (kelvoran/callback_frame.h):
// the root of its exceptions and the diagnostic line of a callback that
// could not reach Java.
#pragma once

#include <RTI.hh>

struct Hla13CallbackLine {
    using Exception = RTI::Exception;

    // "Internal Exception in FederateAmbassador callback (<line>) : <name> "<reason>""
    // on the standard error stream, ended with a line end; `line` is the line
    // in the library's sources of the statement that failed. A null name or
    // reason is written as empty text.
    static void callbackDiagnostic(int line, const Exception& e);
    // The same line for a failure that is not an RTI exception: its text alone
    // in double quotes.
    static void callbackDiagnostic(int line, const char* text);
};
