// Time management.
#include "Ambassador.h"

#include "Time.h"

namespace standin1516e
{
namespace detail
{
using namespace rti1516e;
namespace model = standin::model;

// valueOf fails for a time not of the supported implementation. That is reported as
// InvalidLogicalTime rather than passing a value through.
double timeValue(LogicalTime const& time)
{
    double value;
    if (!valueOf(time, value))
        throw InvalidLogicalTime(L"the time is not of " + std::wstring(TimeImplementationName));
    return value;
}

// The interval counterpart of timeValue, reporting InvalidLookahead instead.
double lookaheadValue(LogicalTimeInterval const& lookahead)
{
    double value;
    if (!valueOf(lookahead, value))
        throw InvalidLookahead(L"the lookahead is not an interval of " + std::wstring(TimeImplementationName));
    return value;
}

void Ambassador::enableTimeRegulation(LogicalTimeInterval const& theLookahead)
{
    if (bare())
        return;
    ServiceCall call(*this, "enableTimeRegulation", Needs::Membership, rendered(theLookahead));
    // The ServiceCall is built before the lookahead is converted. A foreign interval therefore
    // throws InvalidLookahead only after the membership checks have passed.
    model::enableTimeRegulation(call, lookaheadValue(theLookahead));
}

void Ambassador::disableTimeRegulation()
{
    if (bare())
        return;
    ServiceCall call(*this, "disableTimeRegulation", Needs::Membership, rendered());
    model::disableTimeRegulation(call);
}

void Ambassador::enableTimeConstrained()
{
    if (bare())
        return;
    ServiceCall call(*this, "enableTimeConstrained", Needs::Membership, rendered());
    // Like every time service here, it returns at once when bare() holds.
    model::enableTimeConstrained(call);
}

void Ambassador::disableTimeConstrained()
{
    if (bare())
        return;
    ServiceCall call(*this, "disableTimeConstrained", Needs::Membership, rendered());
    model::disableTimeConstrained(call);
}

void Ambassador::timeAdvanceRequest(LogicalTime const& theTime)
{
    if (bare())
        return;
    ServiceCall call(*this, "timeAdvanceRequest", Needs::Membership, rendered(theTime));
    // The time is converted to a double, and a foreign time type throws here before the model is
    // asked.
    model::timeAdvanceRequest(call, timeValue(theTime));
}

void Ambassador::timeAdvanceRequestAvailable(LogicalTime const& theTime)
{
    if (bare())
        return;
    ServiceCall call(*this, "timeAdvanceRequestAvailable", Needs::Membership, rendered(theTime));
    // The same conversion and error as timeAdvanceRequest.
    model::timeAdvanceRequestAvailable(call, timeValue(theTime));
}

void Ambassador::nextMessageRequest(LogicalTime const& theTime)
{
    if (bare())
        return;
    ServiceCall call(*this, "nextMessageRequest", Needs::Membership, rendered(theTime));
    // The same conversion and error as timeAdvanceRequest.
    model::nextMessageRequest(call, timeValue(theTime));
}

void Ambassador::nextMessageRequestAvailable(LogicalTime const& theTime)
{
    if (bare())
        return;
    ServiceCall call(*this, "nextMessageRequestAvailable", Needs::Membership, rendered(theTime));
    model::nextMessageRequestAvailable(call, timeValue(theTime));
}

void Ambassador::flushQueueRequest(LogicalTime const& theTime)
{
    if (bare())
        return;
    ServiceCall call(*this, "flushQueueRequest", Needs::Membership, rendered(theTime));
    // The same conversion and error as timeAdvanceRequest.
    model::flushQueueRequest(call, timeValue(theTime));
}

void Ambassador::enableAsynchronousDelivery()
{
    if (bare())
        return;
    ServiceCall call(*this, "enableAsynchronousDelivery", Needs::Membership, rendered());
    // Takes no time value, so no conversion is needed.
    model::enableAsynchronousDelivery(call);
}

void Ambassador::disableAsynchronousDelivery()
{
    if (bare())
        return;
    ServiceCall call(*this, "disableAsynchronousDelivery", Needs::Membership, rendered());
    model::disableAsynchronousDelivery(call);
}

bool Ambassador::queryGALT(LogicalTime& theTime)
{
    // Returns false when bare or when the model gives no GALT. In both cases theTime is left as it
    // was, and it is written only on true.
    if (bare())
        return false;
    ServiceCall call(*this, "queryGALT", Needs::Membership, rendered(theTime));
    double galt;
    if (!model::queryGALT(call, galt))
        return false;
    assign(theTime, galt);
    return true;
}

void Ambassador::queryLogicalTime(LogicalTime& theTime)
{
    if (bare())
        return;
    ServiceCall call(*this, "queryLogicalTime", Needs::Membership, rendered(theTime));
    // The model's double is written into the caller's time object.
    assign(theTime, model::queryLogicalTime(call));
}

void Ambassador::modifyLookahead(LogicalTimeInterval const& theLookahead)
{
    if (bare())
        return;
    ServiceCall call(*this, "modifyLookahead", Needs::Membership, rendered(theLookahead));
    // Conversion errors are the same as for enableTimeRegulation.
    model::modifyLookahead(call, lookaheadValue(theLookahead));
}

void Ambassador::queryLookahead(LogicalTimeInterval& interval)
{
    if (bare())
        return;
    ServiceCall call(*this, "queryLookahead", Needs::Membership, rendered(interval));
    // The model's lookahead double is written into the caller's interval.
    assign(interval, model::queryLookahead(call));
}

void Ambassador::changeAttributeOrderType(ObjectInstanceHandle theObject, AttributeHandleSet const& theAttributes,
                                          OrderType theType)
{
    if (bare())
        return;
    ServiceCall call(*this, "changeAttributeOrderType", Needs::Membership,
                     rendered(theObject, theAttributes, theType));
    // The RTI order type is converted by orderOf, and the handles by idOf and idsOf.
    model::changeAttributeOrderType(call, idOf(theObject), idsOf(theAttributes), orderOf(theType));
}

void Ambassador::changeInteractionOrderType(InteractionClassHandle theClass, OrderType theType)
{
    if (bare())
        return;
    ServiceCall call(*this, "changeInteractionOrderType", Needs::Membership, rendered(theClass, theType));
    // The same order conversion for a whole interaction class.
    model::changeInteractionOrderType(call, idOf(theClass), orderOf(theType));
}
}
}
