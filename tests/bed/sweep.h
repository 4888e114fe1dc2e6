// The bad-input sweep's table machinery, shared by the libraries' sweeps:
// a table gives each native's parameters one letter each, a library's
// variantsOf gives each letter its bad inputs, and every pair becomes one
// parameterized test case.
#pragma once

#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <jni.h>

namespace sweep {

// One replacement for an argument of some kind.
struct Variant {
    std::string what;
    std::function<jvalue()> value;
    bool mustRaise;           // false: the input is valid as such (an empty name, tag or list)
    bool rtiDecides = false;  // the native's own service is what refuses it (a name or handle to look up)
};

struct Case {
    std::string native;
    int parameter;  // index among all of the native's parameters
    Variant variant;
};

inline void PrintTo(const Case& c, std::ostream* out) {
    *out << c.native << " parameter " << c.parameter << ": " << c.variant.what;
}

// "<native>_<parameter>_<what>" with every other character an underscore.
std::string caseName(const ::testing::TestParamInfo<Case>& info);

// Every variant of every letter of every row. `positions(native)` gives the
// parameter indices that the row's letters stand for, in order (all of them,
// or the reference parameters only); `keep` may leave out a variant.
std::vector<Case> cases(const std::map<std::string, std::string>& kinds,
                        const std::function<std::vector<int>(const std::string& native)>& positions,
                        const std::function<std::vector<Variant>(char kind)>& variantsOf,
                        const std::function<bool(const std::string& native, int parameter, const Variant&)>& keep =
                            nullptr);

// Whether a thrown Java class is what the adapters raise for bad input: an
// exception class of the adapters' API or NullPointerException.
bool isAdapterException(const std::string& className);

// Keeps what the natives write to the standard error stream out of the test
// output while it lives, also when an assertion leaves the test early.
struct QuietStderr {
    QuietStderr() { ::testing::internal::CaptureStderr(); }
    ~QuietStderr() { ::testing::internal::GetCapturedStderr(); }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;
};

// Whether null is a documented choice for the Java parameter of that name of
// the native (the same in every library): no federates (every federate
// synchronizes), no time (the service's form without one), no instance name
// (the RTI names the instance).
bool nullIsAChoice(const std::string& native, const std::string& parameter);

// jvalue helpers.
jvalue ref(jobject object);
jvalue integer(jint value);

}  // namespace sweep
