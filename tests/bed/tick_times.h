// The times that tick takes, as a table whose rows are the same in the three
// libraries (tests/evolved, tests/dlc: lifecycle_test.cpp; tests/hla13:
// tick_connect_test.cpp): an ordinary time, zero, negative and infinite
// times reach the RTI's evoke as they are, in their order; a NaN, which an
// RTI may take for a wait that never ends, is refused before the RTI is
// asked, with IllegalArgumentException naming the first Java parameter
// that holds one.
#pragma once

#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "jvm.h"

namespace kt {

struct TickTimesRow {
    const char* what;
    double minimum;
    double maximum;
    std::vector<std::string> rendered;  // the two times as the stand-in logs them
    const char* refusal;  // the IllegalArgumentException's message; null: the RTI gets both times
};

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

const TickTimesRow kTickTimesRows[] = {
    {"ordinary", 0.1, 2.75, {"0.1", "2.75"}, nullptr},
    {"zero", 0.0, 0.0, {"0", "0"}, nullptr},
    {"negative", -1.0, -0.5, {"-1", "-0.5"}, nullptr},
    {"minimum above maximum", 2.0, 1.0, {"2", "1"}, nullptr},
    {"infinite maximum", 0.0, kInfinity, {"0", "inf"}, nullptr},
    {"infinite minimum", kInfinity, kInfinity, {"inf", "inf"}, nullptr},
    {"negative infinity", -kInfinity, -kInfinity, {"-inf", "-inf"}, nullptr},
    {"NaN minimum", kNaN, 0.0, {}, "minimumSeconds must not be NaN"},
    {"NaN maximum", 0.0, kNaN, {}, "maximumSeconds must not be NaN"},
    {"NaN maximum, infinite minimum", kInfinity, kNaN, {}, "maximumSeconds must not be NaN"},
    {"both NaN", kNaN, kNaN, {}, "minimumSeconds must not be NaN"},
};

// The two times of each of a stand-in's logged evokes, as text.
template <class Calls>
std::vector<std::vector<std::string>> timesOf(const Calls& calls) {
    std::vector<std::vector<std::string>> times;
    for (const auto& call : calls) {
        times.emplace_back();
        for (const auto& rendered : call.args) times.back().emplace_back(rendered.begin(), rendered.end());
    }
    return times;
}

// Ticks `adapter` with each row's times. `evokes()` gives the arguments of
// every evoke the RTI received so far, as text; a row the RTI gets must add
// one evoke with its two times, a refused one none. The RTI answers that no
// callbacks are pending.
template <class Evokes>
void expectTickTimes(jobject adapter, Evokes&& evokes) {
    for (const TickTimesRow& row : kTickTimesRows) {
        SCOPED_TRACE(row.what);
        const auto before = evokes();
        callVoid(adapter, "tick", "(DD)V", row.minimum, row.maximum);
        const auto after = evokes();
        if (row.refusal != nullptr) {
            EXPECT_JAVA_EXCEPTION("java.lang.IllegalArgumentException", row.refusal);
            EXPECT_EQ(after.size(), before.size());
            continue;
        }
        EXPECT_NO_JAVA_EXCEPTION();
        ASSERT_EQ(after.size(), before.size() + 1);
        EXPECT_EQ(after.back(), row.rendered);
    }
}

}  // namespace kt
