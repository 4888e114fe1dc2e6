// A record queue of plain numbers, for the tests that drive its ticks by
// hand: each tick's RTI part records one number and settles it as the
// calling thread's.
#pragma once

#include <cstddef>
#include <mutex>
#include <vector>

#include "kelvoran/recorded_callbacks.h"

struct Numbers {
    std::vector<int> records;
    bool empty() const { return records.empty(); }
    std::size_t size() const { return records.size(); }
    void clear() noexcept { records.clear(); }
    void reuse() noexcept { records.clear(); }
};

using NumberQueue = RecordQueue<Numbers>;

// One tick's RTI part, under the caller's lock on calls into the RTI where
// it takes one.
inline void tickRti(NumberQueue& queue, int number) {
    queue.record([&](Numbers& batch) { batch.records.push_back(number); });
    queue.settle([](Numbers&) {}, [](Numbers&) {});
}

// tickRti under a lock that stands in for the record's lock on calls into
// the RTI, for ticks on several threads.
inline void tickRtiLocked(NumberQueue& queue, int number) {
    static std::mutex rtiCalls;
    std::lock_guard<std::mutex> lock(rtiCalls);
    tickRti(queue, number);
}
