// The records of the HLA 1.3 federate ambassador's callbacks: one record per
// callback that reaches Java (a common part, and a payload of the callback's
// own type), with what the RTI passed copied into storage that the batch
// shares (texts, handles and values, the names settled for it), and the
// queue they pass through (kelvoran/recorded_callbacks.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include <jni.h>

#include <RTI.hh>

#include "kelvoran/ambassadors.h"
#include "kelvoran/recorded_callbacks.h"
#include "rti_text.h"

class MyFederateAmbassador;

class CallbackBatch;
struct CallbackRecord;

// A record's delivery: Java's arguments from the record, then its Java
// method, through the federate ambassador that recorded it. Each callback
// names its own, beside its recording.
using DeliverRecord = void (*)(MyFederateAmbassador& owner, JNIEnv* env, const CallbackRecord& record,
                               const CallbackBatch& batch);

// The class that an instance's discovery named (found), taken when a later
// callback on it is recorded.
struct KeptClass {
    bool found;
    RTI::ObjectClassHandle objectClass;
};

// A text in the batch's bytes; `length` -1 stands for a null text.
struct TextSpan {
    std::uint32_t begin;
    std::int32_t length;
};

// What every record has: who delivers it and how, its handle, and what
// settling needs for the names it carries. What else a callback hands Java
// is the record's payload, a type of the callback's own (defined beside its
// recording and its delivery), kept in the batch's bytes.
struct CallbackRecord {
    MyFederateAmbassador* owner;  // the federate ambassador that recorded it and delivers it
    DeliverRecord deliver;
    int line;       // its callback diagnostic line's number
    int classLine;  // the numbers of its failed class and name lookups
    int nameLine;
    bool parameters;  // its entries' names are an interaction's parameters
    bool dropped;     // its settling failed (and wrote its line)
    RTI::ULong handle;  // the instance, interaction class or federate
    KeptClass known;
    std::uint32_t payload;  // where its payload lies in the batch's bytes
    // Its handles (and values) in the batch's entries, in the set's order.
    std::uint32_t first;
    std::uint32_t count;
};

// One handle of a record, its value's bytes (if any) and, once settled, its name.
struct RecordEntry {
    RTI::Handle handle;
    std::uint32_t valueBegin;
    std::uint32_t valueLength;
    const char* name;
};

// Records in the RTI's order and what they refer to. Each record keeps its
// federate ambassador alive (`owners`, one entry for each run of records of
// one ambassador) until its batch is cleared, in whatever batch it sits.
// Offsets into the batch are 32 bits wide: a record that would pass them is
// refused (std::length_error) instead of wrapping.
class CallbackBatch {
public:
    bool empty() const { return records.empty(); }
    std::size_t size() const { return records.size(); }
    void clear() noexcept {
        records.clear();
        entries.clear();
        bytes.clear();
        texts.clear();
        owners.clear();
    }
    // clear, keeping the storage of each part that about as many records
    // again (or a modest reserve) would use and freeing any more: a steady
    // flow reuses its storage, a burst's goes back once a tick carries fewer.
    void reuse() noexcept;
    // Reports each record, which will not reach Java for `reason`, with its
    // callback diagnostic line.
    void dropAll(const char* reason) const noexcept;

    // Appending one record: make(*this) appends its data and returns it; a
    // throw leaves the batch as it was.
    template <class Make>
    void add(Make&& make);

    TextSpan text(const char* text);
    // The record's payload: a trivially copyable value of the callback's own type.
    template <class Payload>
    void keep(const Payload& payload, CallbackRecord& record);
    template <class Payload>
    Payload payloadOf(const CallbackRecord& record) const {
        Payload payload;
        std::memcpy(&payload, bytes.data() + record.payload, sizeof payload);
        return payload;
    }
    const char* text(const TextSpan& span) const {
        return span.length < 0 ? nullptr : bytes.data() + span.begin;
    }
    // The handles of a set as the record's entries.
    template <class Set>
    void handlesOf(const Set& set, CallbackRecord& record);
    // The pairs of a value set as the record's entries.
    template <class Set>
    void pairsOf(const Set& set, CallbackRecord& record);

    const RecordEntry* entriesOf(const CallbackRecord& record) const { return entries.data() + record.first; }
    const char* valueOf(const RecordEntry& entry) const { return bytes.data() + entry.valueBegin; }

    std::vector<CallbackRecord> records;
    std::vector<RecordEntry> entries;
    std::string bytes;          // texts (each with its terminating zero) and values
    std::vector<RtiText> texts;  // the names the RTI handed over, freed with the batch
    std::vector<std::shared_ptr<MyFederateAmbassador>> owners;
};

// An offset or length into a batch as its records keep it; std::length_error
// past 32 bits.
std::uint32_t batchOffset(std::size_t offset);

template <class Make>
void CallbackBatch::add(Make&& make) {
    const std::size_t entryCount = entries.size();
    const std::size_t byteCount = bytes.size();
    try {
        CallbackRecord record = make(*this);
        records.push_back(record);
    } catch (...) {
        entries.resize(entryCount);
        bytes.resize(byteCount);
        throw;
    }
}

template <class Payload>
void CallbackBatch::keep(const Payload& payload, CallbackRecord& record) {
    static_assert(std::is_trivially_copyable<Payload>::value, "a payload is copied as bytes");
    record.payload = batchOffset(bytes.size());
    batchOffset(bytes.size() + sizeof payload);
    bytes.append(reinterpret_cast<const char*>(&payload), sizeof payload);
}

template <class Set>
void CallbackBatch::handlesOf(const Set& set, CallbackRecord& record) {
    const RTI::ULong count = set.size();
    record.first = batchOffset(entries.size());
    record.count = batchOffset(count);
    batchOffset(entries.size() + count);
    for (RTI::ULong i = 0; i < count; ++i) entries.push_back(RecordEntry{set.getHandle(i), 0, 0, nullptr});
}

template <class Set>
void CallbackBatch::pairsOf(const Set& set, CallbackRecord& record) {
    const RTI::ULong count = set.size();
    record.first = batchOffset(entries.size());
    record.count = batchOffset(count);
    batchOffset(entries.size() + count);
    for (RTI::ULong i = 0; i < count; ++i) {
        RTI::ULong length = 0;
        const char* value = set.getValuePointer(i, length);
        const std::uint32_t begin = batchOffset(bytes.size());
        const std::uint32_t checkedLength = batchOffset(length);
        batchOffset(bytes.size() + length);
        if (length > 0) bytes.append(value, length);
        entries.push_back(RecordEntry{set.getHandle(i), begin, checkedLength, nullptr});
    }
}

// The classes of the instances discovered through the record's federate
// ambassadors and not removed, registered anew or resigned from since;
// callbacks may come on any thread.
class KnownClasses {
public:
    void discovered(RTI::ObjectHandle instance, RTI::ObjectClassHandle objectClass);
    void forget(RTI::ObjectHandle instance);
    void clear() noexcept;
    KeptClass find(RTI::ObjectHandle instance);

private:
    std::mutex mutex_;
    std::unordered_map<RTI::ObjectHandle, RTI::ObjectClassHandle> classes_;
};

// The state record's queue of records, with the classes its records keep.
struct RecordedCallbacks : RecordQueue<CallbackBatch> {
    explicit RecordedCallbacks(unsigned adapter) noexcept : RecordQueue<CallbackBatch>(adapter) {}

    KnownClasses known;

    // initInstance drops the record's recording (RecordQueue::release: the
    // callbacks no tick got write their diagnostic line) and the classes kept.
    void release() noexcept;
};

// After an RTI tick of `rti`, with the record's calls into the RTI held:
// settles the records made since the last settling (see
// MyFederateAmbassador::settle) and queues them as the calling thread's.
void settleRecorded(RecordedCallbacks& recorded, RTI::RTIambassador& rti) noexcept;

// Delivers the calling thread's settled records to Java (RecordQueue::deliver);
// throws WaitCycle when its wait for the delivery turn would close a cycle.
void deliverRecorded(RecordedCallbacks& recorded, const RecordedCallbacks::Tick& tick);
