/*
 * Writes the callback diagnostic line to standard error and defines DlcRti's constant.
 */
#include "generation.h"

#include <iostream>

// A namespace-scope definition, which an odr-used constexpr static member needs before C++17.
constexpr bool DlcRti::kInvalidHandleLine;

void DlcRti::callbackDiagnostic(int line, const char* text) {
    std::cerr << "Internal Exception in FederateAmbassador callback. (" << line << ") : \"" << text << "\""
              << std::endl;
}
