// The RTI's received sets as the ranges that the shared name fillers of the
// callback frame walk (fillNames, fillNamesAndValues): the HLA 1.3 sets are
// read by index, the fillers walk entries in order.
#pragma once

#include <cstddef>

#include <RTI.hh>

namespace detail {

// The bytes of one value as getValuePointer gives them: the set keeps them.
struct ValueBytes {
    const char* bytes;
    RTI::ULong length;
    const char* data() const { return bytes; }
    RTI::ULong size() const { return length; }
};

// One pair of a value-pair set: its handle and its value.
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

struct ReadHandle {
    static RTI::Handle at(const RTI::AttributeHandleSet& set, RTI::ULong i) { return set.getHandle(i); }
};

struct ReadPair {
    template <class Set>
    static HandleValue at(const Set& set, RTI::ULong i) {
        RTI::ULong length = 0;
        const char* bytes = set.getValuePointer(i, length);
        return HandleValue{set.getHandle(i), ValueBytes{bytes, length}};
    }
};

}  // namespace detail

// The handles of an attribute handle set in the set's order.
inline detail::IndexRange<RTI::AttributeHandleSet, RTI::Handle, detail::ReadHandle> handlesOf(
    const RTI::AttributeHandleSet& set) {
    return detail::IndexRange<RTI::AttributeHandleSet, RTI::Handle, detail::ReadHandle>(set);
}

// The pairs of a value-pair set in the set's order, each value's bytes as the
// set holds them, zero bytes included.
template <class Set>
detail::IndexRange<Set, detail::HandleValue, detail::ReadPair> pairsOf(const Set& set) {
    return detail::IndexRange<Set, detail::HandleValue, detail::ReadPair>(set);
}
