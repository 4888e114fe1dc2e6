// Time management. A constrained federate is granted a time once no
// regulating federate can still send it a message with an earlier timestamp:
// the requested time must not pass the lowest (logical time or pending
// request, plus lookahead) of the other regulating federates.
#include "Ambassador.h"

#include "Time.h"

#include <algorithm>

namespace standin1516e
{
namespace detail
{
using namespace rti1516e;

namespace
{
void timeServiceChecks(ServiceCall const& call)
{
    call.notSaving();
    call.notRestoring();
}

// Neither order-type service lists InvalidOrderType: a number that names no
// order type is refused as an internal error.
void requireOrderType(OrderType type)
{
    if (type != RECEIVE && type != TIMESTAMP)
        throw RTIinternalError(L"no order type " + std::to_wstring(static_cast<int>(type)));
}

void notAdvancing(ServiceCall const& call)
{
    if (call.federate->advance != Advance::None)
        throw InTimeAdvancingState(L"the federate is waiting for a time advance grant");
}

double lookaheadValue(LogicalTimeInterval const& lookahead)
{
    double value;
    if (!valueOf(lookahead, value))
        throw InvalidLookahead(L"the lookahead is not an interval of " + std::wstring(TimeImplementationName));
    if (value < 0.0)
        throw InvalidLookahead(L"the lookahead is negative");
    return value;
}

void requestAdvance(ServiceCall& call, LogicalTime const& time, Advance advance)
{
    double requested = ServiceCall::timeValue(time);
    timeServiceChecks(call);
    notAdvancing(call);
    if (requested < call.federate->time)
        throw LogicalTimeAlreadyPassed(L"the requested time lies before the federate's logical time");
    call.federate->advance = advance;
    call.federate->requested = requested;
    grantAdvances(call.s, *call.federation);
}
}

void Ambassador::enableTimeRegulation(LogicalTimeInterval const& theLookahead)
{
    if (bare())
        return;
    ServiceCall call(*this, "enableTimeRegulation", Needs::Membership, theLookahead);
    timeServiceChecks(call);
    Federate& federate = *call.federate;
    if (federate.regulating)
        throw TimeRegulationAlreadyEnabled(L"the federate is time-regulating already");
    notAdvancing(call);
    double lookahead = lookaheadValue(theLookahead);

    // A new regulator must not send into the past of a constrained federate.
    for (auto const& entry : call.federation->federates)
        if (entry.first != federate.handle && entry.second.constrained)
            federate.time = std::max(federate.time, entry.second.time - lookahead);
    federate.regulating = true;
    federate.lookahead = lookahead;
    double time = federate.time;
    call.reply([time](FederateAmbassador& fa) {
        Float64Time enabled(time);
        fa.timeRegulationEnabled(enabled);
    });
}

void Ambassador::disableTimeRegulation()
{
    if (bare())
        return;
    ServiceCall call(*this, "disableTimeRegulation", Needs::Membership);
    timeServiceChecks(call);
    if (!call.federate->regulating)
        throw TimeRegulationIsNotEnabled(L"the federate is not time-regulating");
    call.federate->regulating = false;
    grantAdvances(call.s, *call.federation);
}

void Ambassador::enableTimeConstrained()
{
    if (bare())
        return;
    ServiceCall call(*this, "enableTimeConstrained", Needs::Membership);
    timeServiceChecks(call);
    if (call.federate->constrained)
        throw TimeConstrainedAlreadyEnabled(L"the federate is time-constrained already");
    notAdvancing(call);
    call.federate->constrained = true;
    double time = call.federate->time;
    call.reply([time](FederateAmbassador& fa) {
        Float64Time enabled(time);
        fa.timeConstrainedEnabled(enabled);
    });
}

void Ambassador::disableTimeConstrained()
{
    if (bare())
        return;
    ServiceCall call(*this, "disableTimeConstrained", Needs::Membership);
    timeServiceChecks(call);
    Federate& federate = *call.federate;
    if (!federate.constrained)
        throw TimeConstrainedIsNotEnabled(L"the federate is not time-constrained");
    federate.constrained = false;
    for (auto& message : federate.held)
        post(call.s, federate, std::move(message.second));
    federate.held.clear();
    grantAdvances(call.s, *call.federation);
}

void Ambassador::timeAdvanceRequest(LogicalTime const& theTime)
{
    if (bare())
        return;
    ServiceCall call(*this, "timeAdvanceRequest", Needs::Membership, theTime);
    requestAdvance(call, theTime, Advance::TimeAdvance);
}

void Ambassador::timeAdvanceRequestAvailable(LogicalTime const& theTime)
{
    if (bare())
        return;
    ServiceCall call(*this, "timeAdvanceRequestAvailable", Needs::Membership, theTime);
    requestAdvance(call, theTime, Advance::TimeAdvance);
}

void Ambassador::nextMessageRequest(LogicalTime const& theTime)
{
    if (bare())
        return;
    ServiceCall call(*this, "nextMessageRequest", Needs::Membership, theTime);
    requestAdvance(call, theTime, Advance::NextMessage);
}

void Ambassador::nextMessageRequestAvailable(LogicalTime const& theTime)
{
    if (bare())
        return;
    ServiceCall call(*this, "nextMessageRequestAvailable", Needs::Membership, theTime);
    requestAdvance(call, theTime, Advance::NextMessage);
}

void Ambassador::flushQueueRequest(LogicalTime const& theTime)
{
    if (bare())
        return;
    ServiceCall call(*this, "flushQueueRequest", Needs::Membership, theTime);
    requestAdvance(call, theTime, Advance::Flush);
}

void Ambassador::enableAsynchronousDelivery()
{
    if (bare())
        return;
    ServiceCall call(*this, "enableAsynchronousDelivery", Needs::Membership);
    timeServiceChecks(call);
    if (call.federate->asynchronous)
        throw AsynchronousDeliveryAlreadyEnabled(L"asynchronous delivery is enabled already");
    call.federate->asynchronous = true;
}

void Ambassador::disableAsynchronousDelivery()
{
    if (bare())
        return;
    ServiceCall call(*this, "disableAsynchronousDelivery", Needs::Membership);
    timeServiceChecks(call);
    if (!call.federate->asynchronous)
        throw AsynchronousDeliveryAlreadyDisabled(L"asynchronous delivery is disabled already");
    call.federate->asynchronous = false;
}

bool Ambassador::queryGALT(LogicalTime& theTime)
{
    if (bare())
        return false;
    ServiceCall call(*this, "queryGALT", Needs::Membership, theTime);
    timeServiceChecks(call);
    double galt;
    if (!galtOf(*call.federation, call.federate->handle, galt))
        return false;
    assign(theTime, galt);
    return true;
}

void Ambassador::queryLogicalTime(LogicalTime& theTime)
{
    if (bare())
        return;
    ServiceCall call(*this, "queryLogicalTime", Needs::Membership, theTime);
    timeServiceChecks(call);
    assign(theTime, call.federate->time);
}

void Ambassador::modifyLookahead(LogicalTimeInterval const& theLookahead)
{
    if (bare())
        return;
    ServiceCall call(*this, "modifyLookahead", Needs::Membership, theLookahead);
    timeServiceChecks(call);
    if (!call.federate->regulating)
        throw TimeRegulationIsNotEnabled(L"the federate is not time-regulating");
    notAdvancing(call);
    call.federate->lookahead = lookaheadValue(theLookahead);
    grantAdvances(call.s, *call.federation);
}

void Ambassador::queryLookahead(LogicalTimeInterval& interval)
{
    if (bare())
        return;
    ServiceCall call(*this, "queryLookahead", Needs::Membership, interval);
    timeServiceChecks(call);
    if (!call.federate->regulating)
        throw TimeRegulationIsNotEnabled(L"the federate is not time-regulating");
    assign(interval, call.federate->lookahead);
}

void Ambassador::changeAttributeOrderType(ObjectInstanceHandle theObject, AttributeHandleSet const& theAttributes,
                                          OrderType theType)
{
    if (bare())
        return;
    ServiceCall call(*this, "changeAttributeOrderType", Needs::Membership, theObject, theAttributes, theType);
    timeServiceChecks(call);
    requireOrderType(theType);
    Instance& instance = call.knownInstance(theObject);
    call.attributesDefined(call.knownClass(instance), theAttributes);
    for (auto const& attribute : theAttributes)
        if (ownerOf(instance, idOf(attribute)) != call.federate->handle)
            throw AttributeNotOwned(L"the federate does not own the attribute " + attribute.toString());
    for (auto const& attribute : theAttributes)
        instance.order[idOf(attribute)] = theType;
}

void Ambassador::changeInteractionOrderType(InteractionClassHandle theClass, OrderType theType)
{
    if (bare())
        return;
    ServiceCall call(*this, "changeInteractionOrderType", Needs::Membership, theClass, theType);
    timeServiceChecks(call);
    requireOrderType(theType);
    Id cls = interactionClassOf(call.s, theClass);
    if (cls < 0)
        throw InteractionClassNotDefined(L"the interaction class " + theClass.toString() + L" is not defined");
    if (call.federate->publishedInteractions.count(cls) == 0)
        throw InteractionClassNotPublished(L"the federate does not publish " + theClass.toString());
    call.federate->interactionOrder[cls] = theType;
}
}
}
