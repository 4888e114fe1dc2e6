// The batch's storage and the kept classes (callback_records.h).
#include "callback_records.h"

#include <algorithm>
#include <cstring>

TextSpan CallbackBatch::text(const char* text) {
    if (text == nullptr) return TextSpan{0, -1};
    const std::size_t length = std::strlen(text);
    const auto begin = static_cast<std::uint32_t>(bytes.size());
    bytes.append(text, length + 1);  // with its terminating zero
    return TextSpan{begin, static_cast<std::int32_t>(length)};
}

void CallbackBatch::append(CallbackBatch&& later) {
    const auto entryBase = static_cast<std::uint32_t>(entries.size());
    const auto byteBase = static_cast<std::uint32_t>(bytes.size());
    records.reserve(records.size() + later.records.size());
    entries.reserve(entries.size() + later.entries.size());
    bytes.reserve(bytes.size() + later.bytes.size());
    texts.reserve(texts.size() + later.texts.size());
    holders.reserve(holders.size() + later.holders.size());
    for (RecordEntry entry : later.entries) {
        entry.valueBegin += byteBase;
        entries.push_back(entry);
    }
    bytes.append(later.bytes);
    for (RtiText& text : later.texts) texts.push_back(std::move(text));  // the names' addresses stay
    for (HeldAmbassadors& held : later.holders) holders.push_back(std::move(held));
    for (CallbackRecord record : later.records) {
        record.first += entryBase;
        if (record.text.length >= 0) record.text.begin += byteBase;
        if (record.otherText.length >= 0) record.otherText.begin += byteBase;
        records.push_back(record);
    }
    later.clear();
}

// Their entries and bytes stay until the batch is cleared.
void CallbackBatch::forget(const void* owner) {
    records.erase(std::remove_if(records.begin(), records.end(),
                                 [owner](const CallbackRecord& record) { return record.owner == owner; }),
                  records.end());
}

void KnownClasses::discovered(RTI::ObjectHandle instance, RTI::ObjectClassHandle objectClass) {
    std::lock_guard<std::mutex> lock(mutex_);
    classes_[instance] = objectClass;
}

void KnownClasses::forget(RTI::ObjectHandle instance) {
    std::lock_guard<std::mutex> lock(mutex_);
    classes_.erase(instance);
}

void KnownClasses::clear() {
    std::lock_guard<std::mutex> lock(mutex_);
    classes_.clear();
}

KeptClass KnownClasses::find(RTI::ObjectHandle instance) {
    std::lock_guard<std::mutex> lock(mutex_);
    const auto known = classes_.find(instance);
    return known != classes_.end() ? KeptClass{true, known->second} : KeptClass{false, 0};
}
