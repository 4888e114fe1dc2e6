/*
 * Builds the context each service runs inside: the constructor takes the state's mutex, enrolls
 * the calling ambassador, logs the call and runs any script for it, then applies the connection or
 * membership checks the service asks for. requireMembership fills in the federation and federate
 * pointers that notSaving, notRestoring and knownInstance dereference, so those checks need a call
 * made with Needs::Membership.
 */
#include <model/ServiceCall.h>

#include "Model.h"

namespace standin
{
namespace model STANDIN_HIDDEN
{
ServiceCall::ServiceCall(Client const& client, char const* service, Needs needs, std::vector<std::wstring> args)
    : entry(client, service), s(state()), lock(s.mutex), name(service)
{
    // enroll gives the client a fresh id when it is new or its epoch is stale, so the id is read
    // back from the client afterwards.
    record = &enroll(s, client);
    id = client.id;
    if (!bare())
        model::record(s, id, name, std::move(args));

    // Checked after the log and the scripts, as every other refusal.
    if (client.callsFromCallbacks == Client::CallsFromCallbacks::Refused && record->inCallback && !bare())
        refuse("CallNotAllowedFromWithinCallback",
               std::wstring(name, name + std::char_traits<char>::length(name)) +
                   L" is refused: the RTI ambassador is inside a federate-ambassador callback");
    if (needs == Needs::Connection)
        requireConnection();
    else if (needs == Needs::Membership)
        requireMembership();
}

void ServiceCall::requireConnection() const
{
    if (!record->connected)
        refuse("NotConnected", L"the RTI ambassador is not connected");
}

void ServiceCall::requireMembership()
{
    requireConnection();
    if (!record->joined())
        refuse("FederateNotExecutionMember", L"the federate has not joined a federation execution");
    federation = &s.federations.at(record->federation);
    federate = &federation->federates.at(record->federate);
}

void ServiceCall::notInCallback() const
{
    if (record->inCallback)
        refuse("CallNotAllowedFromWithinCallback", L"the call is not allowed while callbacks are delivered");
}

void ServiceCall::notSaving() const
{
    if (federation->saving)
        refuse("SaveInProgress", L"the federation execution " + federation->name + L" is saving");
}

void ServiceCall::notRestoring() const
{
    if (federation->restoring)
        refuse("RestoreInProgress", L"the federation execution " + federation->name + L" is restoring");
}

Id ServiceCall::answer(Id handle)
{
    // takeUnencodable runs first, so it uses up one count even when the handle is negative and
    // comes back unchanged; for example, a count of 2 for this service flags the next two answers
    // with UnencodableBit.
    if (takeUnencodable(s, name) && handle >= 0)
        return handle | UnencodableBit;
    return handle;
}

Instance& ServiceCall::knownInstance(Id instance) const
{
    auto found = federation->instances.find(instance);
    // An instance that exists in the federation but is not in the caller's known set is refused
    // the same way as a missing one.
    if (found == federation->instances.end() || federate->known.count(instance) == 0)
        refuse("ObjectInstanceNotKnown",
               L"the object instance " + handleText(Kind::ObjectInstance, instance) + L" is not known");
    return found->second;
}

Federate::Leaving const* ServiceCall::leavingInstance(Id instance) const
{
    auto found = federate->leaving.find(instance);
    return found == federate->leaving.end() ? nullptr : &found->second;
}

void ServiceCall::attributesDefined(Id objectClass, IdSet const& attributes) const
{
    for (Id attribute : attributes)
        if (!s.fom.objects.hasMember(objectClass, attribute))
            refuseAttributeNotDefined(s, attribute, objectClass);
}
}
}
