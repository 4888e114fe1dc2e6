/*
 * Writes the diagnostic line of a callback that could not reach Java to the standard error stream,
 * either naming an RTI exception with its reason or quoting plain text alone.
 */
#include "callback_line.h"

#include <iostream>

namespace {

const char* orEmpty(const char* text) { return text != nullptr ? text : ""; }

}  // namespace

void Hla13CallbackLine::callbackDiagnostic(int line, const Exception& e) {
    std::cerr << "Internal Exception in FederateAmbassador callback (" << line << ") : " << orEmpty(e._name) << " \""
              << orEmpty(e._reason) << "\"" << std::endl;
}

void Hla13CallbackLine::callbackDiagnostic(int line, const char* text) {
    std::cerr << "Internal Exception in FederateAmbassador callback (" << line << ") : \"" << orEmpty(text) << "\""
              << std::endl;
}
