/*
 * Writes the callback diagnostic line to the standard error stream, either with an RTI exception's
 * name and reason or with a plain text alone.
 */
#include "generation.h"

#include <iostream>

void Hla13Rti::callbackDiagnostic(int line, const Exception& e) {
    std::cerr << "Internal Exception in FederateAmbassador callback (" << line << ") : " << name(e) << " \""
              << text(e) << "\"" << std::endl;
}

void Hla13Rti::callbackDiagnostic(int line, const char* text) {
    std::cerr << "Internal Exception in FederateAmbassador callback (" << line << ") : \"" << text << "\""
              << std::endl;
}
