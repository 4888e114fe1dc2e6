// The FOM dictionary: class trees of object and interaction classes.
#include <model/State.h>

#include <stdexcept>

namespace standin
{
namespace model STANDIN_HIDDEN
{
// Returns the handle of the class named exactly `name`, creating it when no class has that name.
// The first class defined in an empty table gets parent -1 and acts as the root. Each later class
// needs its parent, the part of the name before the last dot, to be defined already. Member names
// that the class already has, whether its own or inherited, are skipped, so defining a class again
// adds only the new names.
Id ClassTable::define(std::wstring const& name, std::vector<std::wstring> const& memberNames)
{
    Id cls = -1;
    for (auto const& entry : classes)
        if (entry.second.name == name)
            cls = entry.first;

    if (cls < 0)
    {
        Id parent = -1;
        if (!classes.empty())
        {
            auto dot = name.rfind(L'.');
            // Example: for "HLAobjectRoot.Car" the dot is at index 13, so the parent is
            // findClass("HLAobjectRoot"). A later name with no dot gets parent -1 and throws.
            parent = dot == std::wstring::npos ? -1 : findClass(name.substr(0, dot));
            if (parent < 0)
                throw std::invalid_argument("the parent of a new class must be defined first");
        }
        // Handles only grow, so the first class defined has the lowest handle. findClass relies on
        // this when it takes classes.begin() as the root.
        cls = nextClass++;
        classes[cls] = Class{name, parent, {}};
    }

    for (auto const& memberName : memberNames)
    {
        if (findMember(cls, memberName) >= 0)
            continue;
        Id member = nextMember++;
        members[member] = Member{memberName, cls};
        classes[cls].members.push_back(member);
    }
    return cls;
}

Id ClassTable::findClass(std::wstring const& name) const
{
    for (auto const& entry : classes)
        if (entry.second.name == name)
            return entry.first;
    // Names may leave out the root, as in "Car" for "HLAobjectRoot.Car".
    if (!classes.empty())
    {
        std::wstring const& root = classes.begin()->second.name;
        for (auto const& entry : classes)
            if (entry.second.name == root + L"." + name)
                return entry.first;
    }
    return -1;
}

bool ClassTable::isA(Id cls, Id ancestor) const
{
    // A class counts as its own ancestor. A handle missing from the table ends the walk with
    // false.
    for (Id current = cls; current >= 0;)
    {
        if (current == ancestor)
            return true;
        auto found = classes.find(current);
        current = found == classes.end() ? -1 : found->second.parent;
    }
    return false;
}

Id ClassTable::findMember(Id cls, std::wstring const& name) const
{
    for (Id member : allMembers(cls))
        if (members.at(member).name == name)
            return member;
    return -1;
}

bool ClassTable::hasMember(Id cls, Id member) const
{
    auto found = members.find(member);
    return found != members.end() && isA(cls, found->second.definingClass);
}

std::vector<Id> ClassTable::allMembers(Id cls) const
{
    std::vector<Id> result;
    for (Id current = cls; current >= 0;)
    {
        auto found = classes.find(current);
        if (found == classes.end())
            break;
        // Each ancestor's members are inserted at the front, so the root's come first. For Car the
        // result is HLAprivilegeToDeleteObject, Name, Speed, Position.
        result.insert(result.begin(), found->second.members.begin(), found->second.members.end());
        current = found->second.parent;
    }
    return result;
}

void Fom::loadBuiltIn()
{
    // Both tables are replaced, so loading again starts from a fresh table rather than adding to
    // the old one.
    objects = ClassTable();
    interactions = ClassTable();
    objects.define(L"HLAobjectRoot", {L"HLAprivilegeToDeleteObject"});
    objects.define(L"HLAobjectRoot.Car", {L"Name", L"Speed", L"Position"});
    interactions.define(L"HLAinteractionRoot", {});
    interactions.define(L"HLAinteractionRoot.Message", {L"Text", L"Sender"});
}
}
}
