// A settled record's entries as the ranges that the shared name fillers of
// the callback frame walk (fillNames, fillNamesAndValues), in the set's
// order: each entry's settled name stands where the fillers pass a handle
// to nameOf, which settledName answers with the name itself; a set's size
// as the length of Java arrays.
#pragma once

#include <cstdint>
#include <limits>

#include <jni.h>

#include <RTI.hh>

#include "callback_records.h"
#include "generation.h"

// The bytes of one value in the batch.
struct SettledValue {
    const char* bytes;
    std::uint32_t length;
    const char* data() const { return bytes; }
    std::uint32_t size() const { return length; }
};

// One entry of a reflection or interaction: its name and its value.
struct SettledPair {
    const char* first;
    SettledValue second;
};

inline SettledPair pairOf(const CallbackBatch& batch, const RecordEntry& entry) {
    return SettledPair{entry.name, SettledValue{batch.valueOf(entry), entry.valueLength}};
}

inline const char* nameOf(const CallbackBatch&, const RecordEntry& entry) { return entry.name; }

// Walks the entries of one record; read gives the element of an entry.
template <class Element, Element (*read)(const CallbackBatch&, const RecordEntry&)>
class EntryRange {
public:
    class Iterator {
    public:
        Iterator(const CallbackBatch& batch, const RecordEntry* entry) : batch_(&batch), entry_(entry) {}
        Element operator*() const { return read(*batch_, *entry_); }
        Iterator& operator++() {
            ++entry_;
            return *this;
        }
        bool operator!=(const Iterator& other) const { return entry_ != other.entry_; }

    private:
        const CallbackBatch* batch_;
        const RecordEntry* entry_;
    };

    EntryRange(const CallbackBatch& batch, const CallbackRecord& record)
        : batch_(batch), first_(batch.entriesOf(record)), count_(record.count) {}
    Iterator begin() const { return Iterator(batch_, first_); }
    Iterator end() const { return Iterator(batch_, first_ + count_); }

private:
    const CallbackBatch& batch_;
    const RecordEntry* first_;
    std::uint32_t count_;
};

using SettledEntries = EntryRange<SettledPair, pairOf>;
using SettledNames = EntryRange<const char*, nameOf>;

// The settled name is the "handle" the fillers pass on.
inline bool settledName(const char* settled, const char*& name) {
    name = settled;
    return true;
}

// The size of a set as the length of Java arrays; false, after the callback
// diagnostic line with `line`, when no Java array can be that long.
inline bool arrayLength(int line, RTI::ULong size, int& length) {
    if (size > static_cast<RTI::ULong>(std::numeric_limits<jsize>::max())) {
        Hla13Rti::callbackDiagnostic(line, "set too large for a Java array");
        return false;
    }
    length = static_cast<int>(size);
    return true;
}
