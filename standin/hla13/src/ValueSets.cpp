// The attribute and parameter value-pair sets and their factories: pairs in
// the order added, values copied byte for byte, at most as many pairs as the
// count given to create.
#include "Detail.h"

#include <standin13/Control.h>

#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

namespace standin13
{
namespace
{
// What both kinds of value-pair set have in common; the kinds differ only in
// how they answer for their delivery context.
template <class Base>
class PairSet : public Base, private detail::CountedSet
{
public:
    // capacity is the count given to create, and add refuses any pair beyond it. A set made with 0
    // therefore takes no pair at all.
    explicit PairSet(RTI::ULong capacity) : _capacity(capacity) {}

    RTI::ULong size() const override { return static_cast<RTI::ULong>(_pairs.size()); }

    RTI::Handle getHandle(RTI::ULong i) const override { return at(i).handle; }

    RTI::ULong getValueLength(RTI::ULong i) const override
    {
        return static_cast<RTI::ULong>(at(i).value.size());
    }

    // Copies the value's bytes without looking at the buffer, so buff must hold at least
    // getValueLength(i) bytes. A bad index throws from at before anything is written.
    void getValue(RTI::ULong i, char* buff, RTI::ULong& valueLength) const override
    {
        const std::string& value = at(i).value;
        std::memcpy(buff, value.data(), value.size());
        valueLength = static_cast<RTI::ULong>(value.size());
    }

    // Hands out the set's own bytes, not a copy. The pointer is good only until the set is changed
    // or destroyed.
    char* getValuePointer(RTI::ULong i, RTI::ULong& valueLength) const override
    {
        const std::string& value = at(i).value;
        valueLength = static_cast<RTI::ULong>(value.size());
        return const_cast<char*>(value.data());
    }

    // A null buff counts as an empty value only when valueLength is 0. The value is copied with
    // its length, so zero bytes inside it stay. add does not check for a handle already in the
    // set, so a second pair with the same handle is appended.
    void add(RTI::Handle h, const char* buff, RTI::ULong valueLength) override
    {
        if (buff == nullptr && valueLength != 0)
            throw RTI::ValueLengthExceeded("no bytes for a value of non-zero length");
        if (_pairs.size() >= _capacity)
            throw RTI::ValueCountExceeded("the set already holds the count given to create");
        _pairs.push_back(Pair{h, std::string(buff != nullptr ? buff : "", valueLength)});
    }

    // Drops every pair with the handle and keeps the others in order: pairs {2,3,2} less 2 leave
    // {3}. The swap comes after the check, so a handle with no pair throws and leaves the set
    // unchanged.
    void remove(RTI::Handle h) override
    {
        std::vector<Pair> kept;
        for (const Pair& pair : _pairs)
            if (pair.handle != h)
                kept.push_back(pair);
        if (kept.size() == _pairs.size())
            throw RTI::ArrayIndexOutOfBounds("the handle is not in the set");
        _pairs.swap(kept);
    }

    // Appends the source's pair at index i and moves i on to the next pair.
    void moveFrom(const Base& source, RTI::ULong& i) override
    {
        RTI::ULong length = 0;
        RTI::Handle h = source.getHandle(i);
        // Reads the source through its pointer, so no buffer of a guessed size is needed. If add
        // refuses the pair because this set is full, the throw comes before the increment and i
        // stays where it was.
        const char* bytes = source.getValuePointer(i, length);
        add(h, bytes, length);
        ++i;
    }

    // Clears only the pairs. The capacity stays, so the set takes as many pairs again.
    void empty() override { _pairs.clear(); }

    // Iteration is by index: it starts at 0, stays valid while below the size, and each next adds
    // one.
    RTI::ULong start() const override { return 0; }
    RTI::ULong valid(RTI::ULong i) const override { return i < _pairs.size() ? 1 : 0; }
    RTI::ULong next(RTI::ULong i) const override { return i + 1; }

    // Marks the set as received and keeps one order and one transport for all its pairs. Until
    // this is called, the context getters throw InvalidHandleValuePairSetContext.
    void setContext(RTI::OrderType order, RTI::TransportType transport)
    {
        _received = true;
        _order = order;
        _transport = transport;
    }

protected:
    void requireContext() const
    {
        if (!_received)
            throw RTI::InvalidHandleValuePairSetContext("the set was not received from the RTI");
    }

    RTI::OrderType _order = 0;
    RTI::TransportType _transport = 0;

private:
    struct Pair
    {
        RTI::Handle handle;
        std::string value;
    };

    const Pair& at(RTI::ULong i) const
    {
        if (i >= _pairs.size())
            throw RTI::ArrayIndexOutOfBounds("index beyond the end of the set");
        return _pairs[i];
    }

    RTI::ULong _capacity;
    std::vector<Pair> _pairs;
    bool _received = false;
};

class AttributeValueSet final : public PairSet<RTI::AttributeHandleValuePairSet>
{
public:
    using PairSet::PairSet;

    // Every index answers the same transport, the one setReceivedContext stored. The index is only
    // checked against the size.
    RTI::TransportType getTransportType(RTI::ULong i) const override
    {
        requireContext();
        if (i >= size())
            throw RTI::InvalidHandleValuePairSetContext("index beyond the end of the set");
        return _transport;
    }

    RTI::OrderType getOrderType(RTI::ULong i) const override
    {
        requireContext();
        if (i >= size())
            throw RTI::ArrayIndexOutOfBounds("index beyond the end of the set");
        return _order;
    }

    RTI::Region* getRegion(RTI::ULong) const override
    {
        throw RTI::InvalidHandleValuePairSetContext("the stand-in has no regions");
    }
};

class ParameterValueSet final : public PairSet<RTI::ParameterHandleValuePairSet>
{
public:
    using PairSet::PairSet;

    // A parameter set has a single context for the whole set, so these getters take no index.
    RTI::TransportType getTransportType() const override
    {
        requireContext();
        return _transport;
    }

    RTI::OrderType getOrderType() const override
    {
        requireContext();
        return _order;
    }

    RTI::Region* getRegion() const override
    {
        throw RTI::InvalidHandleValuePairSetContext("the stand-in has no regions");
    }
};

template <class Impl, class Base>
Impl& own(Base& set)
{
    Impl* impl = dynamic_cast<Impl*>(&set);
    if (impl == nullptr)
        throw std::invalid_argument("the set was not made by the stand-in's factory");
    return *impl;
}
}

// Gives a set the order and transport that a received set reports. A set from another factory
// throws std::invalid_argument.
void setReceivedContext(RTI::AttributeHandleValuePairSet& set, RTI::OrderType order,
                        RTI::TransportType transport)
{
    own<AttributeValueSet>(set).setContext(order, transport);
}

void setReceivedContext(RTI::ParameterHandleValuePairSet& set, RTI::OrderType order,
                        RTI::TransportType transport)
{
    own<ParameterValueSet>(set).setContext(order, transport);
}
}

RTI::AttributeHandleValuePairSet* standin13::detail::newAttributeValueSet(RTI::ULong count)
{
    return make<AttributeValueSet>(count);
}

RTI::ParameterHandleValuePairSet* standin13::detail::newParameterValueSet(RTI::ULong count)
{
    return make<ParameterValueSet>(count);
}

// Each create first passes the call as text to the factory hook, for example
// "AttributeSetFactory::create(3)". It then makes a set with that capacity.
RTI::AttributeHandleValuePairSet* RTI::AttributeSetFactory::create(ULong count)
{
    standin13::detail::callFactoryHook("AttributeSetFactory::create(" + std::to_string(count) +
                                       ")");
    return standin13::detail::make<standin13::AttributeValueSet>(count);
}

RTI::ParameterHandleValuePairSet* RTI::ParameterSetFactory::create(ULong count)
{
    standin13::detail::callFactoryHook("ParameterSetFactory::create(" + std::to_string(count) +
                                       ")");
    return standin13::detail::make<standin13::ParameterValueSet>(count);
}
