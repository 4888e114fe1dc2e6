// One table of the adapter's natives, for the tests that treat them all alike
// (state and connection checks, null arguments, exceptions off the lists).
#pragma once

#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include <jni.h>

#include <RTI/RTI1516.h>

struct NativeSpec {
    const char* name;
    const char* signature;
    // Ordinary arguments, good enough to reach the RTI on a connected adapter.
    std::function<std::vector<jvalue>()> arguments;
    // Reference parameters (by index) for which null is a documented choice.
    std::set<int> nullable = {};
    // What each parameter is, one letter per parameter, for the bad-input
    // sweep (filled in by serviceNatives from one table): h handle bytes,
    // H array of handle bytes, t time, i interval, n attribute names,
    // p parameter names, a one attribute name, v values, m module paths,
    // s other string, g tag, - anything else.
    const char* kinds = "";
};

// Test names show a native by its name.
inline void PrintTo(const NativeSpec& native, std::ostream* out) { *out << native.name; }

// Every native but initInstance and connect, which the tests treat apart:
// the tables of each service group, in one list.
const std::vector<NativeSpec>& serviceNatives();

// The native of that name from serviceNatives(); fails the test when there is none.
const NativeSpec& serviceNative(const std::string& name);

// The tables of the service groups (natives_<group>.cpp).
std::vector<NativeSpec> lifecycleAndSupportNatives();
std::vector<NativeSpec> federationNatives();
std::vector<NativeSpec> declarationNatives();
std::vector<NativeSpec> objectNatives();
std::vector<NativeSpec> timeNatives();
std::vector<NativeSpec> ownershipNatives();

// Argument helpers for the tables.
jvalue objectArg(jobject object);
jvalue doubleArg(double value);
jvalue intArg(int value);
jvalue booleanArg(bool value);
// Java bytes of a stand-in handle or time.
jbyteArray handleArg(const rti1516e::VariableLengthData& encoded);

// Calls the native through the Java adapter object; the result is discarded.
void callNative(jobject adapter, const NativeSpec& native, const std::vector<jvalue>& arguments);

// Whether parameter `index` of a JNI method signature is a reference type.
std::vector<bool> referenceParameters(const char* signature);
