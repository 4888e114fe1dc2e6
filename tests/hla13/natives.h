// The natives of the HLA 1.3 adapter class, from the checked list
// java/natives-hla13.txt, and ways to call them as Java does and as a
// mismatched Java class would reach the exported functions.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include <jni.h>

namespace h13 {

struct Native {
    std::string name;
    std::string signature;
    // The JNI type letter of each parameter ('L' for every reference,
    // '[' for arrays) and of the result.
    std::vector<std::string> parameters;  // e.g. "I", "Ljava/lang/String;", "[[B"
    char result;

    bool returnsHandle() const { return result == 'I'; }
};

// Test names and messages show a native by its name.
inline void PrintTo(const Native& native, std::ostream* out) { *out << native.name; }

// Every native of the class, in the list's order.
const std::vector<Native>& allNatives();
// Those the library exports now.
std::vector<Native> implementedNatives();

// Starts the test VM, which loads the library under test (the bed's kAdapter).
void loadLibrary();
// Its exported native <name> (null when it has none); JNI_OnLoad for "".
void* nativeSymbol(const std::string& name);

// Ordinary arguments for the native's parameters (ints 1, doubles 0, false,
// non-null references of the declared types).
std::vector<jvalue> ordinaryArguments(const Native& native);

// What a native returned.
struct Result {
    jvalue value{};
    bool isFailureValue(char result) const;
};

// Calls the native through the Java method on `adapter`.
Result callThroughJava(jobject adapter, const Native& native, const std::vector<jvalue>& arguments);
// Calls the exported function directly with `self` as the adapter object,
// whatever its class (x86-64 only).
Result callExported(jobject self, const Native& native, const std::vector<jvalue>& arguments);
bool canCallExported();

// The names of the Java method's parameters, from the compiled class.
std::vector<std::string> parameterNames(const Native& native);

}  // namespace h13
