// Java ints as values of the RTI's enumerations (resign actions, order types).
//
// The int reaches the RTI unchanged, and the RTI refuses a number that names
// no value. But an enumeration without a fixed underlying type holds only the
// values of the smallest bit-field that fits its enumerators (0 to 7 for
// enumerators 0 to 5), and converting any other int to it is undefined
// behaviour; such an int is refused here instead, in the same form.
#pragma once

#include <string>

#include <jni.h>

#include "kelvoran/java_exceptions.h"

// The greatest value an enumeration with non-negative enumerators can hold.
template <class Enum>
constexpr jint greatestEnumerationValue(Enum greatestEnumerator) {
    jint bits = static_cast<jint>(greatestEnumerator);
    for (int shift = 1; shift < 32; shift *= 2) bits |= bits >> shift;
    return bits;
}

// `value` as an Enum, unchanged. An int the type cannot hold raises
// RTIinternalError "<invalidName>: <noun> <value> is no value of <typeName>"
// and stops the native before the RTI is called.
template <class Enum>
Enum toEnumeration(jint value, Enum greatestEnumerator, const char* invalidName, const char* noun,
                   const char* typeName) {
    if (value < 0 || value > greatestEnumerationValue(greatestEnumerator)) {
        throwInternalJavaException(invalidName,
                                   std::string(noun) + " " + std::to_string(value) + " is no value of " + typeName);
        throw JavaExceptionPending{};
    }
    return static_cast<Enum>(value);
}
