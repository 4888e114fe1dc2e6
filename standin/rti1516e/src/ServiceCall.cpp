// The frame shared by the services, and helpers they share.
#include "Ambassador.h"

#include "Time.h"

namespace standin1516e
{
namespace detail
{
using namespace rti1516e;

// Gives the ambassador a fresh id and a default record when its epoch differs from the state's or
// its record is gone; otherwise it returns the existing record. The id and epoch are written
// through the const reference.
AmbassadorRecord& enroll(State& s, Ambassador const& ambassador)
{
    if (ambassador.epoch != s.epoch || s.ambassadors.count(ambassador.id) == 0)
    {
        ambassador.id = s.nextAmbassador++;
        ambassador.epoch = s.epoch;
        s.ambassadors[ambassador.id] = AmbassadorRecord();
        // Services are const only where the interface says so; the record is
        // erased when the ambassador is destroyed, so the pointer never dangles.
        s.ambassadors[ambassador.id].rtiAmbassador = const_cast<Ambassador*>(&ambassador);
    }
    return s.ambassadors[ambassador.id];
}

void ServiceCall::begin(Ambassador const& ambassador, Needs needs, std::vector<std::wstring> args)
{
    record = &enroll(s, ambassador);
    id = ambassador.id;
    // Logging comes before every check, so rejected calls are logged too, and a scripted failure
    // throws before any check.
    if (!bare())
        detail::record(s, id, name, std::move(args));

    // The checks grow with needs. Nothing stops here. Connection requires a connection. Anything
    // else also requires a joined federate, and then sets federation and federate.
    if (needs == Needs::Nothing)
        return;
    if (!record->connected)
        throw NotConnected(L"the RTI ambassador is not connected");
    if (needs == Needs::Connection)
        return;
    if (!record->joined())
        throw FederateNotExecutionMember(L"the federate has not joined a federation execution");
    federation = &s.federations.at(record->federation);
    federate = &federation->federates.at(record->federate);
}

void ServiceCall::notSaving() const
{
    if (federation->saving)
        throw SaveInProgress(L"the federation execution " + federation->name + L" is saving");
}

void ServiceCall::notRestoring() const
{
    if (federation->restoring)
        throw RestoreInProgress(L"the federation execution " + federation->name + L" is restoring");
}

Instance& ServiceCall::knownInstance(ObjectInstanceHandle const& handle) const
{
    Id instance = idOf(handle);
    auto found = federation->instances.find(instance);
    // An instance that exists but that this federate does not know, including one whose removal
    // notice is pending, is rejected; leavingInstance looks those up.
    if (found == federation->instances.end() || federate->known.count(instance) == 0)
        throw ObjectInstanceNotKnown(L"the object instance " + handle.toString() + L" is not known");
    return found->second;
}

Federate::Leaving const* ServiceCall::leavingInstance(ObjectInstanceHandle const& handle) const
{
    // Gives nullptr when the instance is not awaiting a removal notice.
    auto found = federate->leaving.find(idOf(handle));
    return found == federate->leaving.end() ? nullptr : &found->second;
}

void ServiceCall::attributesDefined(Id objectClass, AttributeHandleSet const& attributes) const
{
    // The first attribute that the class lacks throws; an empty set passes.
    for (auto const& attribute : attributes)
        if (!s.fom.objects.hasMember(objectClass, idOf(attribute)))
            throw AttributeNotDefined(L"the attribute " + attribute.toString() + L" is not defined for " +
                                      s.fom.objects.classes.at(objectClass).name);
}

double ServiceCall::timeValue(LogicalTime const& time)
{
    double value;
    // Only this library's Time64 values pass.
    if (!valueOf(time, value))
        throw InvalidLogicalTime(L"the time is not of " + std::wstring(TimeImplementationName));
    return value;
}

Id objectClassOf(State const& s, ObjectClassHandle const& handle)
{
    Id cls = idOf(handle);
    // Gives -1 for a handle whose id is not a class of the FOM.
    return s.fom.objects.hasClass(cls) ? cls : -1;
}

Id interactionClassOf(State const& s, InteractionClassHandle const& handle)
{
    Id cls = idOf(handle);
    return s.fom.interactions.hasClass(cls) ? cls : -1;
}

std::set<Id> idsOf(AttributeHandleSet const& attributes)
{
    std::set<Id> ids;
    for (auto const& attribute : attributes)
        ids.insert(idOf(attribute));
    return ids;
}

AttributeHandleSet handlesOf(std::set<Id> const& attributes)
{
    AttributeHandleSet handles;
    for (Id attribute : attributes)
        handles.insert(makeHandle<AttributeHandle>(attribute));
    return handles;
}

std::int64_t bareHandleValue(std::wstring const& name)
{
    // Each character is XORed into a 32-bit hash, which is then multiplied, wrapping modulo 2^32.
    // Masking the top bit keeps the result in 0..2^31-1. Equal names give equal values; different
    // names may collide.
    std::uint32_t hash = 2166136261u;
    for (wchar_t c : name)
        hash = (hash ^ static_cast<std::uint32_t>(c)) * 16777619u;
    return static_cast<std::int64_t>(hash & 0x7fffffffu);
}
}
}
