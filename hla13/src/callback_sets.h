// The RTI's received sets, copied for a recorded callback, as the ranges that
// the shared name fillers of the callback frame walk (fillNames,
// fillNamesAndValues): the fillers walk entries in order; a set's size as
// the length of Java arrays.
#pragma once

#include <cstddef>
#include <limits>
#include <string>
#include <vector>

#include <jni.h>

#include <RTI.hh>

#include "generation.h"

namespace detail {

// The bytes of one value; the copied set keeps them.
struct ValueBytes {
    const char* bytes;
    RTI::ULong length;
    const char* data() const { return bytes; }
    RTI::ULong size() const { return length; }
};

// One pair of a copied set: its handle and its value.
struct HandleValue {
    RTI::Handle first;
    ValueBytes second;
};

// Walks the indices 0 .. size-1 of a set; Read gives the element at an index.
template <class Set, class Element, class Read>
class IndexRange {
public:
    class Iterator {
    public:
        Iterator(const Set& set, RTI::ULong index) : set_(&set), index_(index) {}
        Element operator*() const { return Read::at(*set_, index_); }
        Iterator& operator++() {
            ++index_;
            return *this;
        }
        bool operator!=(const Iterator& other) const { return index_ != other.index_; }

    private:
        const Set* set_;
        RTI::ULong index_;
    };

    explicit IndexRange(const Set& set) : set_(set) {}
    Iterator begin() const { return Iterator(set_, 0); }
    Iterator end() const { return Iterator(set_, set_.size()); }

private:
    const Set& set_;
};

}  // namespace detail

// A received value-pair set copied for a recorded callback (the set lives
// only for the callback): its handles in the set's order and the bytes of its
// values one after another, zero bytes included.
class CopiedPairs {
public:
    // Two allocations whatever the set's size: the handles with the ends of
    // their values, and the values' bytes.
    template <class Set>
    explicit CopiedPairs(const Set& set) {
        const RTI::ULong count = set.size();
        std::size_t total = 0;
        for (RTI::ULong i = 0; i < count; ++i) {
            RTI::ULong length = 0;
            set.getValuePointer(i, length);
            total += length;
        }
        handles_.reserve(count);
        bytes_.reserve(total);
        for (RTI::ULong i = 0; i < count; ++i) {
            RTI::ULong length = 0;
            const char* bytes = set.getValuePointer(i, length);
            if (length > 0) bytes_.append(bytes, length);
            handles_.push_back(Entry{set.getHandle(i), bytes_.size()});
        }
    }

    RTI::ULong size() const { return static_cast<RTI::ULong>(handles_.size()); }
    detail::HandleValue at(RTI::ULong i) const {
        const std::size_t begin = i == 0 ? 0 : handles_[i - 1].end;
        return detail::HandleValue{handles_[i].handle,
                                   detail::ValueBytes{bytes_.data() + begin,
                                                      static_cast<RTI::ULong>(handles_[i].end - begin)}};
    }

private:
    struct Entry {
        RTI::Handle handle;
        std::size_t end;  // where its value ends in bytes_
    };
    std::vector<Entry> handles_;
    std::string bytes_;
};

namespace detail {
struct ReadCopied {
    static HandleValue at(const CopiedPairs& pairs, RTI::ULong i) { return pairs.at(i); }
};
}  // namespace detail

// The handles of an attribute handle set, copied in the set's order.
inline std::vector<RTI::Handle> copiedHandles(const RTI::AttributeHandleSet& set) {
    std::vector<RTI::Handle> handles;
    handles.reserve(set.size());
    for (RTI::ULong i = 0; i < set.size(); ++i) handles.push_back(set.getHandle(i));
    return handles;
}

// The pairs of a copied set, in its order.
inline detail::IndexRange<CopiedPairs, detail::HandleValue, detail::ReadCopied> pairsOf(const CopiedPairs& pairs) {
    return detail::IndexRange<CopiedPairs, detail::HandleValue, detail::ReadCopied>(pairs);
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
