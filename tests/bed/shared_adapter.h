// The rows of the tests of one DLC or HLA Evolved adapter shared by Java
// threads (tests/dlc, tests/evolved: shared_adapter_test.cpp), each run by
// the library's kelvoran.test[.dlc].SharedAdapter, and the check of what
// reached Java: every expected callback once, in order.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace kt {

enum class SharedRow {
    TwoTickers,            // two threads tick while a third sends updates to the adapter
    TickWhileCycling,      // one thread ticks while another joins, registers a point, resigns, again
    TickWhileServices,     // one thread ticks while others send to it and through it
    CallbacksCycleTicking  // two threads tick; a callback resigns and joins (HLA Evolved: is refused) on its
                           // ticking thread, and registers the next point
};

inline const char* rowName(SharedRow row) {
    switch (row) {
        case SharedRow::TwoTickers: return "TwoTickers";
        case SharedRow::TickWhileCycling: return "TickWhileCycling";
        case SharedRow::TickWhileServices: return "TickWhileServices";
        case SharedRow::CallbacksCycleTicking: return "CallbacksCycleTicking";
    }
    return "?";
}

inline void PrintTo(SharedRow row, std::ostream* out) { *out << rowName(row); }

inline const SharedRow kSharedRows[] = {SharedRow::TwoTickers, SharedRow::TickWhileCycling,
                                        SharedRow::TickWhileServices, SharedRow::CallbacksCycleTicking};

// Expects `lines` to be exactly `count` lines, line i starting with `method`
// and holding `token(i)`; reports the first that does not.
template <class Token>
void expectEachOnceInOrder(const std::vector<std::string>& lines, const std::string& method, int count,
                           Token&& token) {
    EXPECT_EQ(lines.size(), static_cast<std::size_t>(count)) << method;
    for (std::size_t i = 0; i < lines.size() && i < static_cast<std::size_t>(count); ++i) {
        const std::string expected = token(static_cast<int>(i));
        if (lines[i].rfind(method + "(", 0) != 0 || lines[i].find(expected) == std::string::npos) {
            ADD_FAILURE() << method << " " << i << " (holding " << expected << ") reached Java as " << lines[i];
            return;
        }
    }
}

// The lines of the synchronization points "p0" ... "p<count-1>" registered
// with the tag {1} and announced one after another: registration succeeded,
// then announced (with the tag's added zero byte).
inline std::vector<std::string> pointLines(int count) {
    std::vector<std::string> lines;
    for (int i = 0; i < count; ++i) {
        const std::string label = "\"p" + std::to_string(i) + "\"";
        lines.push_back("synchronizationPointRegistrationSucceeded(" + label + ")");
        lines.push_back("announceSynchronizationPoint(" + label + ", [01 00])");
    }
    return lines;
}

}  // namespace kt
