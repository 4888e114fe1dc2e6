/*
 * Implements the federation model's shared steps, which run with the state's mutex held:
 * discovering and removing instances, granting time advances, completing synchronization points,
 * saves and restores, and dropping federates. No federate is called directly. Each notice becomes
 * a callback queued on the receiver's ambassador record, or, when it is timestamp ordered to a
 * constrained receiver, parked in that receiver's time-ordered held map until grantAdvances
 * releases it. lowerBound turns a federate's pending request into the earliest time it may still
 * send, and galtOf takes the minimum of that over the other regulating federates.
 */
#include "Model.h"

#include "Codec.h"
#include "Time.h"

#include <algorithm>
#include <limits>

namespace standin1516e
{
namespace detail
{
using namespace rti1516e;

namespace
{
const double Infinity = std::numeric_limits<double>::infinity();

// The class a federate discovers an instance as: the instance's class or
// its nearest superclass to whose attributes the federate subscribes.
Id discoveredClass(State const& s, Federate const& federate, Id objectClass)
{
    // Climbs parent links until it reaches a negative id; a subscription entry with an empty
    // attribute set does not count. Example: an instance of class C, where C has no subscribed
    // attributes but its parent B does, is discovered as B.
    for (Id cls = objectClass; cls >= 0; cls = s.fom.objects.classes.at(cls).parent)
    {
        auto found = federate.subscribed.find(cls);
        if (found != federate.subscribed.end() && !found->second.empty())
            return cls;
    }
    return -1;
}

// A federate's promise: no timestamp-ordered message earlier than this.
double lowerBound(Federate const& federate)
{
    // Example: at time 5 with lookahead 1, a next-message request to 10 with a message held at 7
    // gives min(10, 7) + 1 = 8; a plain request to 10 gives 11.
    switch (federate.advance)
    {
    case Advance::TimeAdvance:
    case Advance::Flush:
        return federate.requested + federate.lookahead;
    case Advance::NextMessage:
        return std::min(federate.requested, federate.held.empty() ? Infinity : federate.held.begin()->first) +
               federate.lookahead;
    case Advance::None:
        break;
    }
    return federate.time + federate.lookahead;
}
}

void post(State& s, Federate const& federate, Callback callback)
{
    // A federate whose ambassador has no record gets nothing, and the callback is dropped.
    auto found = s.ambassadors.find(federate.ambassador);
    if (found != s.ambassadors.end())
        found->second.queue.push_back(std::move(callback));
}

void postToAll(State& s, Federation const& federation, Callback const& callback)
{
    for (auto const& entry : federation.federates)
        post(s, entry.second, callback);
}

void deliver(State& s, Federate& receiver, bool heldUntilGranted, double time, Callback callback)
{
    // held is keyed by time, so held.begin() elsewhere yields the earliest parked message.
    if (heldUntilGranted)
        receiver.held.emplace(time, std::move(callback));
    else
        post(s, receiver, std::move(callback));
}

OrderType receivedOrder(Federate const& receiver, Timing const& timing)
{
    // Example: a timestamp-ordered message reaches an unconstrained federate in receive order; a
    // receive-order message always stays in receive order.
    return timing.sent == TIMESTAMP && receiver.constrained ? TIMESTAMP : RECEIVE;
}

void discoverInstances(State& s, Federation& federation)
{
    for (auto& federateEntry : federation.federates)
    {
        Federate& federate = federateEntry.second;
        for (auto const& instanceEntry : federation.instances)
        {
            Instance const& instance = instanceEntry.second;
            if (federate.known.count(instance.handle) != 0)
                continue;
            Id cls = discoveredClass(s, federate, instance.objectClass);
            if (cls < 0)
                continue;
            // The discovered class is remembered so that removeInstance can keep it in the leaving
            // entry.
            federate.known[instance.handle] = cls;
            ObjectInstanceHandle handle = makeHandle<ObjectInstanceHandle>(instance.handle);
            ObjectClassHandle classHandle = makeHandle<ObjectClassHandle>(cls);
            std::wstring name = instance.name;
            FederateHandle producer = makeHandle<FederateHandle>(instance.registrar);
            post(s, federate, [handle, classHandle, name, producer](FederateAmbassador& fa) {
                fa.discoverObjectInstance(handle, classHandle, name, producer);
            });
        }
    }
}

void removeInstance(State& s, Federation& federation, Id instance, Id remover, VariableLengthData const& tag,
                    Timing const& timing)
{
    ObjectInstanceHandle handle = makeHandle<ObjectInstanceHandle>(instance);
    SupplementalRemoveInfo info{makeHandle<FederateHandle>(remover)};
    // The name is read now because the instance is erased after the loop.
    std::wstring const name = federation.instances.at(instance).name;
    for (auto& entry : federation.federates)
    {
        Federate& receiver = entry.second;
        auto known = receiver.known.find(instance);
        if (known == receiver.known.end())
            continue;
        Id knownClass = known->second;
        // Erasing known makes ServiceCall::knownInstance reject the instance at once, while the
        // leaving entry below still gives its class and name until the notice arrives.
        receiver.known.erase(known);
        if (receiver.handle == remover)
            continue;
        receiver.leaving[instance] = Federate::Leaving{knownClass, name};
        OrderType received = receivedOrder(receiver, timing);
        Callback callback;
        // Untimed removals carry no time. Timed ones carry the time, and only timestamp-sent ones
        // also carry a retraction handle and the receiver's order.
        if (!timing.timed)
            callback = [handle, tag, info](FederateAmbassador& fa) {
                fa.removeObjectInstance(handle, tag, RECEIVE, info);
            };
        else if (timing.sent == TIMESTAMP)
            callback = [handle, tag, timing, received, info](FederateAmbassador& fa) {
                Float64Time time(timing.time);
                fa.removeObjectInstance(handle, tag, TIMESTAMP, time, received,
                                        makeHandle<MessageRetractionHandle>(timing.retraction), info);
            };
        else
            callback = [handle, tag, timing, info](FederateAmbassador& fa) {
                Float64Time time(timing.time);
                fa.removeObjectInstance(handle, tag, RECEIVE, time, RECEIVE, info);
            };
        // The receiver forgets the instance when it is told of the removal.
        callback = [federationName = federation.name, receiverHandle = receiver.handle, instance,
                    remove = std::move(callback)](FederateAmbassador& fa) {
            {
                // The wrapper looks the federation and the federate up again by name and handle,
                // since either may be gone when it runs. It locks the state's mutex itself, so it
                // must be run without that mutex held.
                State& shared = state();
                std::lock_guard<std::mutex> lock(shared.mutex);
                auto found = shared.federations.find(federationName);
                if (found != shared.federations.end())
                {
                    auto federate = found->second.federates.find(receiverHandle);
                    if (federate != found->second.federates.end())
                        federate->second.leaving.erase(instance);
                }
            }
            remove(fa);
        };
        // The notice is parked at the removal's time only when the receiver gets it in timestamp
        // order.
        deliver(s, receiver, received == TIMESTAMP, timing.time, std::move(callback));
    }
    federation.instances.erase(instance);
}

double earliestSendTime(Federate const& federate)
{
    return lowerBound(federate);
}

bool galtOf(Federation const& federation, Id federate, double& galt)
{
    // Example: other federates regulating with bounds 12 and 8, plus one that is not regulating,
    // give galt 8 and true; with no other regulating federate, galt stays infinite and the result
    // is false.
    bool bounded = false;
    galt = Infinity;
    for (auto const& entry : federation.federates)
    {
        Federate const& other = entry.second;
        if (other.handle == federate || !other.regulating)
            continue;
        galt = std::min(galt, lowerBound(other));
        bounded = true;
    }
    return bounded;
}

void grantAdvances(State& s, Federation& federation)
{
    // Each grant sets a federate's advance to None and moves its time, which changes the bounds
    // the others are granted against. Passes therefore repeat until one grants nothing; every
    // granting pass leaves one fewer pending request, so the loop ends.
    for (bool granted = true; granted;)
    {
        granted = false;
        for (auto& entry : federation.federates)
        {
            Federate& federate = entry.second;
            if (federate.advance == Advance::None)
                continue;

            double galt = Infinity;
            bool bounded = federate.constrained && galtOf(federation, federate.handle, galt);
            double earliest = federate.held.empty() ? Infinity : federate.held.begin()->first;

            // A request other than a flush waits while the grant exceeds GALT. Example: a
            // next-message request to 10 with a message held at 7 and GALT 9 is granted 7; with
            // GALT 6 it stays pending for a later call.
            double grant = federate.requested;
            if (federate.advance == Advance::NextMessage)
                grant = std::min(grant, earliest);
            // A flush is never deferred: it gets the least of its request, GALT and the earliest
            // held time, but never less than its current time. Example: time 4, request 10, GALT 6
            // and a message held at 8 give 6.
            if (federate.advance == Advance::Flush)
                grant = std::max(federate.time, std::min({grant, galt, earliest}));
            else if (bounded && grant > galt)
                continue;

            // A flush releases every held message, even those past the grant; other grants release
            // those at or before it. Example: messages held at 5, 7 and 9 with a grant of 7
            // release 5 and 7.
            auto last = federate.advance == Advance::Flush ? federate.held.end() : federate.held.upper_bound(grant);
            for (auto message = federate.held.begin(); message != last; ++message)
                post(s, federate, std::move(message->second));
            federate.held.erase(federate.held.begin(), last);

            federate.time = grant;
            federate.advance = Advance::None;
            // The grant is queued after the released messages, so the federate receives those
            // first.
            post(s, federate, [grant](FederateAmbassador& fa) {
                Float64Time time(grant);
                fa.timeAdvanceGrant(time);
            });
            granted = true;
        }
    }
}

void checkSynchronization(State& s, Federation& federation)
{
    for (auto point = federation.syncPoints.begin(); point != federation.syncPoints.end();)
    {
        if (!point->second.waiting.empty())
        {
            ++point;
            continue;
        }
        // The label and the failed set are copied into the callback because the point is erased
        // below.
        std::wstring label = point->first;
        FederateHandleSet failed;
        for (Id federate : point->second.failed)
            failed.insert(makeHandle<FederateHandle>(federate));
        for (Id member : point->second.members)
        {
            auto found = federation.federates.find(member);
            if (found != federation.federates.end())
                post(s, found->second, [label, failed](FederateAmbassador& fa) {
                    fa.federationSynchronized(label, failed);
                });
        }
        point = federation.syncPoints.erase(point);
    }
}

void checkSave(State& s, Federation& federation)
{
    if (!federation.saving)
        return;
    bool failed = false;
    for (auto const& entry : federation.federates)
    {
        // Returns while any federate has not reported; a reported failure from any federate makes
        // the whole save fail.
        if (entry.second.saveStatus != FEDERATE_WAITING_FOR_FEDERATION_TO_SAVE)
            return;
        failed = failed || entry.second.saveFailed;
    }
    if (failed)
        postToAll(s, federation, [](FederateAmbassador& fa) {
            fa.federationNotSaved(FEDERATE_REPORTED_FAILURE_DURING_SAVE);
        });
    else
    {
        postToAll(s, federation, [](FederateAmbassador& fa) { fa.federationSaved(); });
        federation.savedLabels.insert(federation.saveLabel);
    }
    federation.saving = false;
    for (auto& entry : federation.federates)
        entry.second.saveStatus = NO_SAVE_IN_PROGRESS;
}

void checkRestore(State& s, Federation& federation)
{
    if (!federation.restoring)
        return;
    bool failed = false;
    for (auto const& entry : federation.federates)
    {
        if (entry.second.restoreStatus != FEDERATE_WAITING_FOR_FEDERATION_TO_RESTORE)
            return;
        failed = failed || entry.second.restoreFailed;
    }
    if (failed)
        postToAll(s, federation, [](FederateAmbassador& fa) {
            fa.federationNotRestored(FEDERATE_REPORTED_FAILURE_DURING_RESTORE);
        });
    else
        postToAll(s, federation, [](FederateAmbassador& fa) { fa.federationRestored(); });
    federation.restoring = false;
    for (auto& entry : federation.federates)
        entry.second.restoreStatus = NO_RESTORE_IN_PROGRESS;
}

void dropFederate(State& s, Federation& federation, Id federate)
{
    for (auto& entry : federation.instances)
    {
        for (auto& owner : entry.second.owner)
            if (owner.second == federate)
                owner.second = -1;
        for (auto& waiting : entry.second.acquiring)
            waiting.second.erase(federate);
    }
    for (auto name = federation.reservedNames.begin(); name != federation.reservedNames.end();)
        name = name->second == federate ? federation.reservedNames.erase(name) : std::next(name);
    for (auto& point : federation.syncPoints)
    {
        point.second.members.erase(federate);
        point.second.waiting.erase(federate);
    }
    federation.federates.erase(federate);

    checkSynchronization(s, federation);
    checkSave(s, federation);
    checkRestore(s, federation);
    if (federation.federates.empty())
        federation.saving = federation.restoring = false;
    // The dropped federate's bound no longer limits the others' GALT, so pending advances may now
    // be granted.
    grantAdvances(s, federation);
}

Id ownerOf(Instance const& instance, Id attribute)
{
    auto found = instance.owner.find(attribute);
    return found == instance.owner.end() ? -1 : found->second;
}

OrderType orderOf(Instance const& instance, Id attribute)
{
    auto found = instance.order.find(attribute);
    return found == instance.order.end() ? TIMESTAMP : found->second;
}

Id privilegeToDelete(State const& s)
{
    // Gives -1 when the FOM has no HLAobjectRoot; otherwise it gives whatever findMember returns
    // for the attribute name.
    Id root = s.fom.objects.findClass(L"HLAobjectRoot");
    return root < 0 ? -1 : s.fom.objects.findMember(root, L"HLAprivilegeToDeleteObject");
}
}
}
