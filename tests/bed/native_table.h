// Natives as table rows, for the tests that treat many natives alike (state
// and connection checks, null arguments, exceptions off the lists): each
// library's tests make their own table of these.
#pragma once

#include <cstdint>
#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include <jni.h>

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

// Argument helpers for the tables.
jvalue objectArg(jobject object);
jvalue doubleArg(double value);
jvalue intArg(int value);
jvalue booleanArg(bool value);

// Calls the native through the Java adapter object; the result is discarded.
void callNative(jobject adapter, const NativeSpec& native, const std::vector<jvalue>& arguments);

// Whether parameter `index` of a JNI method signature is a reference type.
std::vector<bool> referenceParameters(const char* signature);

// The first letter of each parameter type of a JNI signature ('I' for int,
// 'L' or '[' for references, ...).
std::string parameterTypes(const char* signature);

// The names of the native's parameters in the adapter class under test (the
// jar keeps them).
std::vector<std::string> javaParameterNames(const NativeSpec& native);

// The `_statePtr` field of the adapter class under test.
jfieldID statePtrField();

// An adapter object whose `_statePtr` holds `value`, as reflection could write it.
jobject adapterHolding(jlong value);

// Adapter objects whose `_statePtr` holds something initInstance did not make.
struct ForeignStatePtr {
    const char* what;
    std::function<jobject(jobject)> adapter;  // given an adapter that initInstance has bound
};
// Such objects: one of `shadowingClass`, a subclass of the adapter class that
// declares a `_statePtr` of its own, and adapters holding other values.
std::vector<ForeignStatePtr> foreignStatePtrs(const char* shadowingClass);
