// Callbacks recorded while the RTI's tick runs and delivered to Java after it
// returns. An RTI may refuse every call of its RTI ambassador while one of
// its federate-ambassador callbacks runs (the name lookups included), so a
// federate ambassador that needs the RTI to build Java's arguments only
// records what the RTI passed, with copies of it; the native tick then
// delivers the records, in the order the RTI made the callbacks, outside the
// RTI's tick, where the lookups and Java's own service calls are allowed.
//
// The queue belongs to the state record (which lives until the process ends);
// each federate ambassador records into its record's queue and, when it is
// destroyed, takes its records out of it. Callbacks may come on any thread:
// the queue has its own lock, which is never held while a record is made or
// delivered.
#pragma once

#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <string>
#include <utility>

#include <jni.h>

#include "kelvoran/callback_frame.h"

// A C string the RTI passed (a label, a name, a tag), copied for a record,
// since the RTI's text lives only for the callback; a null text stays null.
class CopiedText {
public:
    explicit CopiedText(const char* text) : present_(text != nullptr), text_(text != nullptr ? text : "") {}
    const char* get() const { return present_ ? text_.c_str() : nullptr; }

private:
    bool present_;
    std::string text_;
};

class RecordedCallbacks {
public:
    // One recorded callback: the federate ambassador that recorded it, the
    // number its callback diagnostic line carries when its delivery throws,
    // and the delivery itself (it makes Java's arguments and calls Java).
    struct Entry {
        const void* owner = nullptr;
        int line = 0;
        std::function<void(JNIEnv*)> deliver;
    };

    RecordedCallbacks() = default;
    RecordedCallbacks(const RecordedCallbacks&) = delete;
    RecordedCallbacks& operator=(const RecordedCallbacks&) = delete;

    void push(Entry entry) {
        std::lock_guard<std::mutex> lock(mutex_);
        entries_.push_back(std::move(entry));
    }

    // Takes the front record into `entry`; false when there is none.
    bool pop(Entry& entry) {
        std::lock_guard<std::mutex> lock(mutex_);
        if (entries_.empty()) return false;
        entry = std::move(entries_.front());
        entries_.pop_front();
        return true;
    }

    // Drops every record of `owner`, which is going away.
    void forget(const void* owner) noexcept {
        std::lock_guard<std::mutex> lock(mutex_);
        for (auto it = entries_.begin(); it != entries_.end();) {
            it = it->owner == owner ? entries_.erase(it) : it + 1;
        }
    }

    std::size_t size() {
        std::lock_guard<std::mutex> lock(mutex_);
        return entries_.size();
    }

private:
    std::mutex mutex_;
    std::deque<Entry> entries_;
};

// Records one callback of `owner`: make() copies what the RTI passed and
// returns the delivery. Nothing escapes to the RTI: whatever make() throws
// (the RTI's own exception from reading a set, or no memory) is reported with
// the generation's callback diagnostic line carrying `line`, and the callback
// is dropped.
template <class Generation, class Make>
void recordCallback(RecordedCallbacks& queue, const void* owner, int line, Make&& make) noexcept {
    try {
        try {
            queue.push(RecordedCallbacks::Entry{owner, line, make()});
        } catch (const typename Generation::Exception& e) {
            Generation::callbackDiagnostic(line, e);
        } catch (const std::exception& e) {
            Generation::callbackDiagnostic(line, e.what());
        } catch (...) {
            Generation::callbackDiagnostic(line, "unknown exception");
        }
    } catch (...) {
        // No memory left even for the diagnostic line.
    }
}

// Delivers the records, front first, one at a time, each in the callback
// frame (deliverCallback: its own local frame, a Java exception of an earlier
// one kept aside and raised again unless a newer one replaced it). A Java
// callback may tick again: that nested tick appends behind and takes from
// the same queue, so the order stays the RTI's.
template <class Generation>
void deliverRecorded(RecordedCallbacks& queue) {
    RecordedCallbacks::Entry entry;
    while (queue.pop(entry)) {
        deliverCallback<Generation>(entry.line, entry.deliver);
        entry.deliver = nullptr;  // what it held goes now, not with the next record
    }
}
