// The DLC RTI as the shared layer sees it: the exception base class and its
// text, the exception of a handle's encode(), whether an invalid handle gets
// a diagnostic line, and the callback diagnostic line (kelvoran/clauses.h,
// handle_codec.h, callback_frame.h).
#pragma once

#include <string>

#include <RTI/RTI1516.h>

#include "kelvoran/text.h"

struct DlcRti {
    using Exception = rti1516::Exception;
    using CouldNotEncode = rti1516::CouldNotEncode;
    // Encoding an invalid handle in a callback writes "Internal Exception in
    // FederateAmbassador callback. Failed to encode <Word>, invalid handle".
    static constexpr bool kInvalidHandleLine = true;

    // what() is a wide string, narrowed byte-wise.
    static std::string text(const Exception& e) { return toString(e.what()); }

    // "Internal Exception in FederateAmbassador callback. (<line>) : "<text>""
    // on the standard error stream; `line` is the line in the library's
    // sources of the statement that failed.
    static void callbackDiagnostic(int line, const char* text);
    static void callbackDiagnostic(int line, const Exception& e) { callbackDiagnostic(line, text(e).c_str()); }
};
