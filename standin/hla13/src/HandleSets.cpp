// The attribute and federate handle sets and their factories: members in the
// order added, at most as many as the count given to create.
#include "Detail.h"

#include <RTI.hh>

#include <algorithm>
#include <string>
#include <vector>

namespace standin13
{
namespace
{
// One implementation for both kinds of handle set; they differ in what
// adding past the capacity and removing a non-member throw.
template <class Base, class Handle, class Overflow, class NotMember>
class HandleSet : public Base, private detail::CountedSet
{
public:
    // The capacity is the count passed to create; the set starts with no members.
    explicit HandleSet(RTI::ULong capacity) : _capacity(capacity) {}

    RTI::ULong size() const override { return static_cast<RTI::ULong>(_members.size()); }

    // Index 0 is the earliest-added handle that is still in the set.
    Handle getHandle(RTI::ULong i) const override
    {
        if (i >= _members.size())
            throw RTI::ArrayIndexOutOfBounds("index beyond the end of the set");
        return _members[i];
    }

    // A handle that is already present is ignored before the capacity check, so re-adding a member
    // of a full set does not throw. With capacity 2 holding {4,9}, add(4) does nothing and add(5)
    // throws Overflow.
    void add(Handle h) override
    {
        if (contains(h))
            return;
        if (_members.size() >= _capacity)
            throw Overflow("the set already holds the count given to create");
        _members.push_back(h);
    }

    void remove(Handle h) override
    {
        auto found = std::find(_members.begin(), _members.end(), h);
        if (found == _members.end())
            throw NotMember("the handle is not in the set");
        // Erasing keeps the other members in order, so each index after the removed one shifts
        // down by one.
        _members.erase(found);
    }

    // Clearing keeps the capacity, so the set can fill up again to the same count.
    void empty() override { _members.clear(); }

    RTI::Boolean isMember(Handle h) const override
    {
        return contains(h) ? RTI::RTI_TRUE : RTI::RTI_FALSE;
    }

protected:
    bool contains(Handle h) const
    {
        return std::find(_members.begin(), _members.end(), h) != _members.end();
    }

private:
    RTI::ULong _capacity;
    std::vector<Handle> _members;
};

// Attribute sets throw ArrayIndexOutOfBounds when full and AttributeNotDefined for a missing
// handle. Federate sets, below, throw ValueCountExceeded and ArrayIndexOutOfBounds instead.
class AttributeHandleSetImpl final
    : public HandleSet<RTI::AttributeHandleSet, RTI::AttributeHandle, RTI::ArrayIndexOutOfBounds,
                       RTI::AttributeNotDefined>
{
public:
    using HandleSet::HandleSet;

    RTI::Boolean isEmpty() const override { return size() == 0 ? RTI::RTI_TRUE : RTI::RTI_FALSE; }
};

using FederateHandleSetImpl = HandleSet<RTI::FederateHandleSet, RTI::FederateHandle,
                                        RTI::ValueCountExceeded, RTI::ArrayIndexOutOfBounds>;
}
}

RTI::AttributeHandleSet* standin13::detail::newAttributeHandleSet(RTI::ULong count)
{
    // Makes the same set as create does, but without running the factory hook.
    return make<AttributeHandleSetImpl>(count);
}

RTI::AttributeHandleSet* RTI::AttributeHandleSetFactory::create(ULong count)
{
    // The hook sees the call first, as in "AttributeHandleSetFactory::create(3)". If the hook
    // throws, no set is made.
    standin13::detail::callFactoryHook("AttributeHandleSetFactory::create(" +
                                       std::to_string(count) + ")");
    return standin13::detail::make<standin13::AttributeHandleSetImpl>(count);
}

RTI::FederateHandleSet* RTI::FederateHandleSetFactory::create(ULong count)
{
    standin13::detail::callFactoryHook("FederateHandleSetFactory::create(" +
                                       std::to_string(count) + ")");
    return standin13::detail::make<standin13::FederateHandleSetImpl>(count);
}
