/*
 * Argument checks for tick calls that raise a Java exception and then throw JavaExceptionPending
 * to unwind the native: a NaN wait time, or a nesting depth at which callbacks are not delivered.
 */
#include "kelvoran/tick_bounds.h"

#include <cmath>
#include <string>

#include "kelvoran/java_exceptions.h"

void requireWaitableTimes(JNIEnv* env, jdouble minimum, jdouble maximum) {
    // When both are NaN, only minimumSeconds is named.
    const char* nan = std::isnan(minimum) ? "minimumSeconds" : std::isnan(maximum) ? "maximumSeconds" : nullptr;
    if (nan == nullptr) return;
    throwNaNArgument(env, nan);
    throw JavaExceptionPending{};
}

void requireEvokingDepth(const TickNesting& nesting) {
    if (nesting.delivers()) return;
    throwInternalJavaException("tick nested more than " + std::to_string(kDeliveringDepth) +
                               " deep in callbacks of the adapter evokes no callbacks: they stay with the RTI "
                               "for a tick less deep");
    throw JavaExceptionPending{};
}
