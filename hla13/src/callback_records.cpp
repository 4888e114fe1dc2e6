// The batch's storage and the kept classes (callback_records.h).
#include "callback_records.h"

#include <cstring>
#include <limits>
#include <stdexcept>

#include "generation.h"

namespace {

// The storage each part of a batch keeps after its delivery beyond twice
// what it used (about what one tick of a few hundred small reflections uses).
constexpr std::size_t kReservedRecords = 1024;
constexpr std::size_t kReservedEntries = 4096;
constexpr std::size_t kReservedBytes = 64 * 1024;
constexpr std::size_t kReservedTexts = 256;

// Frees the storage when its capacity passes twice the size just used plus the reserve, and
// otherwise only clears it. With 100 records used, a capacity of 2000 exceeds 200 + 1024 and is
// freed, while 1200 is kept. Swapping with a fresh container is what gives the capacity back,
// since clear keeps it.
template <class Storage>
void reuseStorage(Storage& storage, std::size_t reserve) noexcept {
    if (storage.capacity() > 2 * storage.size() + reserve) {
        Storage().swap(storage);
    } else {
        storage.clear();
    }
}

}  // namespace

std::uint32_t batchOffset(std::size_t offset) {
    if (offset > std::numeric_limits<std::uint32_t>::max()) {
        throw std::length_error("the callback's data would pass 4 GiB in one batch");
    }
    return static_cast<std::uint32_t>(offset);
}

TextSpan CallbackBatch::text(const char* text) {
    // A null text is kept as length -1 and takes no bytes, so text(span) gives null back for it.
    if (text == nullptr) return TextSpan{0, -1};
    const std::size_t length = std::strlen(text);
    const std::uint32_t begin = batchOffset(bytes.size());
    if (length > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
        throw std::length_error("the callback's text is longer than 2 GiB");
    }
    // Checks that the text's end, with its zero, also fits in 32 bits before anything is appended,
    // so a refused text leaves the bytes as they were.
    batchOffset(bytes.size() + length + 1);
    bytes.append(text, length + 1);  // with its terminating zero
    return TextSpan{begin, static_cast<std::int32_t>(length)};
}

void CallbackBatch::reuse() noexcept {
    reuseStorage(records, kReservedRecords);
    reuseStorage(entries, kReservedEntries);
    reuseStorage(bytes, kReservedBytes);
    reuseStorage(texts, kReservedTexts);
    reuseStorage(owners, kReservedTexts);
}

void CallbackBatch::dropAll(const char* reason) const noexcept {
    for (const CallbackRecord& record : records) {
        // A failing diagnostic is swallowed, so this noexcept report goes on to every other record
        // instead of ending the program.
        try {
            Hla13Rti::callbackDiagnostic(record.line, reason);
        } catch (...) {}
    }
}

void RecordedCallbacks::release() noexcept {
    RecordQueue<CallbackBatch>::release([](const CallbackBatch& batch) {
        batch.dropAll("initInstance let the adapter's record go before a tick got it");
    });
    known.clear();
}

void KnownClasses::discovered(RTI::ObjectHandle instance, RTI::ObjectClassHandle objectClass) {
    std::lock_guard<std::mutex> lock(mutex_);
    classes_[instance] = objectClass;
}

void KnownClasses::forget(RTI::ObjectHandle instance) {
    std::lock_guard<std::mutex> lock(mutex_);
    classes_.erase(instance);
}

void KnownClasses::clear() noexcept {
    // The map is swapped into a local declared before the lock, so the lock is released first and
    // the old entries are freed outside it.
    std::unordered_map<RTI::ObjectHandle, RTI::ObjectClassHandle> dropped;
    std::lock_guard<std::mutex> lock(mutex_);
    classes_.swap(dropped);
}

KeptClass KnownClasses::find(RTI::ObjectHandle instance) {
    std::lock_guard<std::mutex> lock(mutex_);
    const auto known = classes_.find(instance);
    return known != classes_.end() ? KeptClass{true, known->second} : KeptClass{false, 0};
}
