/*
 * Writes the callback diagnostic line to standard error and flushes it.
 */
#include "generation.h"

#include <iostream>

void EvolvedRti::callbackDiagnostic(int line, const char* text) {
    std::cerr << "Internal Exception in FederateAmbassador callback. (" << line << ") : \"" << text << "\""
              << std::endl;
}
