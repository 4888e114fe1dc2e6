// The HLA Evolved RTI as the shared layer sees it: the exception base class
// and its text, the exception of a handle's encode(), and the callback
// diagnostic line (kelvoran/clauses.h, handle_codec.h, callback_frame.h).
#pragma once

#include <string>

#include <RTI/RTI1516.h>

#include "kelvoran/callback_frame.h"
#include "kelvoran/text.h"

struct EvolvedRti {
    using Exception = rti1516e::Exception;
    using CouldNotEncode = rti1516e::CouldNotEncode;
    // An invalid handle crosses as null without a diagnostic line.
    static constexpr bool kInvalidHandleLine = false;

    // what() is a wide string, narrowed byte-wise.
    static std::string text(const Exception& e) { return toString(e.what()); }

    // "Internal Exception in FederateAmbassador callback. (<line>) : "<text>""
    // on the standard error stream; `line` is the line in the library's
    // sources of the statement that failed.
    static void callbackDiagnostic(int line, const char* text);
    static void callbackDiagnostic(int line, const Exception& e) { callbackDiagnostic(line, text(e).c_str()); }
    // The numbers of the line when a callback's body throws an RTI exception,
    // another standard exception or anything else: those this library has
    // always written.
    static CallbackFrameLines callbackFrameLines() { return {31, 33, 35}; }
};
