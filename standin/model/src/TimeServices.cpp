// Time management. Enabling time regulation completes, as in a distributed
// RTI, only once every other federate joined at the request has ticked since
// (answerRegulationRequests). A constrained federate is granted a time once no
// regulating federate can still send it a message with an earlier timestamp:
// the requested time must not pass the lowest (logical time or pending
// request, plus lookahead) of the other regulating federates.
#include <model/Services.h>

#include "Model.h"

#include <algorithm>

namespace standin
{
namespace model STANDIN_HIDDEN
{
namespace
{
// Every time service is refused while a save or a restore is under way.
void timeServiceChecks(ServiceCall const& call)
{
    call.notSaving();
    call.notRestoring();
}

// Advance::None means no grant is awaited, and any other advance kind is refused as
// InTimeAdvancingState.
void notAdvancing(ServiceCall const& call)
{
    if (call.federate->advance != Advance::None)
        refuse("InTimeAdvancingState", L"the federate is waiting for a time advance grant");
}

void requireRegulating(ServiceCall const& call)
{
    if (!call.federate->regulating)
        refuse("TimeRegulationIsNotEnabled", L"the federate is not time-regulating");
}

// Zero is accepted and only a negative lookahead is refused. The value is returned so
// modifyLookahead can assign it inline.
double checkedLookahead(double lookahead)
{
    if (lookahead < 0.0)
        refuse("InvalidLookahead", L"the lookahead is negative");
    return lookahead;
}

void regulationNotPending(ServiceCall const& call)
{
    if (call.federate->regulationPending)
        refuse("RequestForTimeRegulationPending",
               L"time regulation is being enabled: wait for timeRegulationEnabled");
}

void constrainedNotPending(ServiceCall const& call)
{
    if (call.federate->constrainedPending)
        refuse("RequestForTimeConstrainedPending",
               L"time constrained is being enabled: wait for timeConstrainedEnabled");
}

// The enabling callback, which ends the pending state when it is delivered.
Event enabled(ServiceCall const& call, bool Federate::*pending, Event event)
{
    // The delivery change captures the handle and the member pointer, not the federate. It finds
    // the federate again by handle, so a federate no longer in the federation is skipped.
    call.federate->*pending = true;
    Id handle = call.federate->handle;
    return changingOnDelivery(
        call.federation->name,
        [handle, pending](Federation& federation) {
            auto federate = federation.federates.find(handle);
            if (federate != federation.federates.end())
                federate->second.*pending = false;
        },
        std::move(event));
}

// Shared by all five advance requests. The request is refused while another advance, regulation or
// constrained enabling is pending. It is then recorded, receive-order messages are released, and
// grantAdvances checks the whole federation, so the grant may be queued at once or later.
void requestAdvance(ServiceCall& call, double requested, Advance advance)
{
    timeServiceChecks(call);
    notAdvancing(call);
    regulationNotPending(call);
    constrainedNotPending(call);
    // Equal times are accepted: at logical time 10, a request for 10 passes and 9.5 is refused.
    if (requested < call.federate->time)
        refuse("LogicalTimeAlreadyPassed", L"the requested time lies before the federate's logical time");
    call.federate->advance = advance;
    call.federate->requested = requested;
    releaseReceiveOrder(call.s, *call.federate);
    grantAdvances(call.s, *call.federation);
}
}

void enableTimeRegulation(ServiceCall& call, double lookahead)
{
    timeServiceChecks(call);
    Federate& federate = *call.federate;
    regulationNotPending(call);
    if (federate.regulating)
        refuse("TimeRegulationAlreadyEnabled", L"the federate is time-regulating already");
    notAdvancing(call);
    checkedLookahead(lookahead);

    // A new regulator must not send into the past of a constrained federate.
    for (auto const& entry : call.federation->federates)
        if (entry.first != federate.handle && entry.second.constrained)
            federate.time = std::max(federate.time, entry.second.time - lookahead);
    // Example: with lookahead 2, a constrained federate at 10 and its own time 5, the loop raised
    // its time to 8. Its earliest message, at 8 + 2, then does not precede 10.
    federate.regulating = true;
    federate.lookahead = lookahead;
    double time = federate.time;
    // time is captured by value, so the callback reports the time as set here. The confirmation is
    // replied at once or held in regulationConfirmation until each other federate present now,
    // gathered into regulationAwaits, has ticked.
    Event confirmation = enabled(call, &Federate::regulationPending,
                                 [time](Listener& listener) { listener.timeRegulationEnabled(time); });
    for (auto const& entry : call.federation->federates)
        if (entry.first != federate.handle)
            federate.regulationAwaits.insert(entry.first);
    // Alone in the federation, the federate gets it at its next tick.
    if (federate.regulationAwaits.empty())
        call.reply(std::move(confirmation));
    else
        federate.regulationConfirmation = std::move(confirmation);
}

// This federate no longer bounds the grants of constrained federates, so grantAdvances checks the
// federation again.
void disableTimeRegulation(ServiceCall& call)
{
    timeServiceChecks(call);
    requireRegulating(call);
    call.federate->regulating = false;
    grantAdvances(call.s, *call.federation);
}

// Unlike regulation, the constrained confirmation is replied immediately. The pending flag still
// refuses advances until that callback is delivered.
void enableTimeConstrained(ServiceCall& call)
{
    timeServiceChecks(call);
    constrainedNotPending(call);
    if (call.federate->constrained)
        refuse("TimeConstrainedAlreadyEnabled", L"the federate is time-constrained already");
    notAdvancing(call);
    call.federate->constrained = true;
    double time = call.federate->time;
    call.reply(enabled(call, &Federate::constrainedPending,
                       [time](Listener& listener) { listener.timeConstrainedEnabled(time); }));
}

void disableTimeConstrained(ServiceCall& call)
{
    timeServiceChecks(call);
    Federate& federate = *call.federate;
    if (!federate.constrained)
        refuse("TimeConstrainedIsNotEnabled", L"the federate is not time-constrained");
    // Every message held back for time order is posted right away, then held is emptied. Grants
    // are checked afterwards, because this federate no longer waits for them.
    federate.constrained = false;
    for (auto& message : federate.held)
        post(call.s, federate, std::move(message.second));
    federate.held.clear();
    releaseReceiveOrder(call.s, federate);
    grantAdvances(call.s, *call.federation);
}

void timeAdvanceRequest(ServiceCall& call, double time)
{
    requestAdvance(call, time, Advance::TimeAdvance);
}

// The Available variants record the same Advance kinds as their plain counterparts, so the model
// treats them alike.
void timeAdvanceRequestAvailable(ServiceCall& call, double time)
{
    requestAdvance(call, time, Advance::TimeAdvance);
}

void nextMessageRequest(ServiceCall& call, double time)
{
    requestAdvance(call, time, Advance::NextMessage);
}

void nextMessageRequestAvailable(ServiceCall& call, double time)
{
    requestAdvance(call, time, Advance::NextMessage);
}

void flushQueueRequest(ServiceCall& call, double time)
{
    requestAdvance(call, time, Advance::Flush);
}

// Enabling releases the held receive-order messages at once. Disabling releases nothing.
void enableAsynchronousDelivery(ServiceCall& call)
{
    timeServiceChecks(call);
    if (call.federate->asynchronous)
        refuse("AsynchronousDeliveryAlreadyEnabled", L"asynchronous delivery is enabled already");
    call.federate->asynchronous = true;
    releaseReceiveOrder(call.s, *call.federate);
}

void disableAsynchronousDelivery(ServiceCall& call)
{
    timeServiceChecks(call);
    if (!call.federate->asynchronous)
        refuse("AsynchronousDeliveryAlreadyDisabled", L"asynchronous delivery is disabled already");
    call.federate->asynchronous = false;
}

// The result is galtOf's answer, which the caller checks before relying on galt.
bool queryGALT(ServiceCall& call, double& galt)
{
    timeServiceChecks(call);
    return galtOf(*call.federation, call.federate->handle, galt);
}

double queryLogicalTime(ServiceCall& call)
{
    timeServiceChecks(call);
    return call.federate->time;
}

// Requires regulation and no pending advance. Others' grants depend on this lookahead, so
// grantAdvances runs again.
void modifyLookahead(ServiceCall& call, double lookahead)
{
    timeServiceChecks(call);
    requireRegulating(call);
    notAdvancing(call);
    call.federate->lookahead = checkedLookahead(lookahead);
    grantAdvances(call.s, *call.federation);
}

double queryLookahead(ServiceCall& call)
{
    timeServiceChecks(call);
    requireRegulating(call);
    return call.federate->lookahead;
}

// All attributes are checked for definition and ownership before any order changes, so a refusal
// leaves every order as it was.
void changeAttributeOrderType(ServiceCall& call, Id handle, IdSet const& attributes, Order order)
{
    timeServiceChecks(call);
    Instance& instance = call.knownInstance(handle);
    call.attributesDefined(call.knownClass(instance), attributes);
    for (Id attribute : attributes)
        if (ownerOf(instance, attribute) != call.federate->handle)
            refuseAttributeNotOwned(call.s, attribute, instance);
    for (Id attribute : attributes)
        instance.order[attribute] = order;
}

// Refused as InteractionClassNotDefined, not as InvalidInteractionClassHandle as in the support
// lookups. The order changes only for classes this federate publishes.
void changeInteractionOrderType(ServiceCall& call, Id interactionClass, Order order)
{
    timeServiceChecks(call);
    if (!call.s.fom.interactions.hasClass(interactionClass))
        refuse("InteractionClassNotDefined",
               L"the interaction class " + interactionClassText(call.s, interactionClass) + L" is not defined");
    if (call.federate->publishedInteractions.count(interactionClass) == 0)
        refuseInteractionClassNotPublished(call.s, interactionClass);
    call.federate->interactionOrder[interactionClass] = order;
}
}
}
