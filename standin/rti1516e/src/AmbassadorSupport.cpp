// Support services: name and handle lookups, handle decoding, the time
// factory, and the delivery of queued callbacks.
#include "Ambassador.h"

#include "Time.h"

namespace standin1516e
{
namespace detail
{
using namespace rti1516e;
namespace model = standin::model;

namespace
{
// Both paths decode the handle the same way. When bare() holds, the handle is returned directly
// with no call. Otherwise a membership call is made for the named service and the handle goes back
// through answer. The decoders below differ only in handle type and service name.
template <class Handle>
Handle decode(Ambassador const& ambassador, char const* service, VariableLengthData const& encodedValue)
{
    if (bare())
        return decodeHandle<Handle>(encodedValue);
    ServiceCall call(ambassador, service, Needs::Membership, rendered(encodedValue));
    return answer(call, decodeHandle<Handle>(encodedValue));
}
}

std::wstring Ambassador::getFederateName(FederateHandle theHandle)
{
    // When bare, the fixed BareName is returned for any handle.
    if (bare())
        return BareName;
    ServiceCall call(*this, "getFederateName", Needs::Membership, rendered(theHandle));
    return model::getFederateName(call, idOf(theHandle));
}

bool Ambassador::evokeMultipleCallbacks(double approximateMinimumTimeInSeconds,
                                        double approximateMaximumTimeInSeconds)
{
    // Needs::Nothing, so evoking is possible before joining.
    ServiceCall call(*this, "evokeMultipleCallbacks", Needs::Nothing,
                     rendered(approximateMinimumTimeInSeconds, approximateMaximumTimeInSeconds));
    // The callbacks' times are of the joined federation's implementation.
    TimeKind kind = TimeKind::Float64;
    // The time kind changes from Float64 only when the federate is joined and its federation is
    // still in the model's table. An unjoined or orphaned record keeps Float64.
    auto federation = call.s.federations.find(call.record->federation);
    if (call.record->joined() && federation != call.s.federations.end())
        timeKindOf(federation->second.timeImplementation, kind);
    // delivering lives until the function returns, so the kind it was given covers every callback
    // evokeCallbacks delivers.
    DeliveringKind delivering(kind);
    return model::evokeCallbacks(call);
}

std::unique_ptr<LogicalTimeFactory> Ambassador::getTimeFactory() const
{
    // Float64 is the kind when bare. Otherwise it comes from the federation's time implementation,
    // and membership is needed.
    TimeKind kind = TimeKind::Float64;
    if (!bare())
    {
        ServiceCall call(*this, "getTimeFactory", Needs::Membership, rendered());
        timeKindOf(call.federation->timeImplementation, kind);
    }
    // The factory is given the ambassador's id and the chosen kind.
    return std::unique_ptr<LogicalTimeFactory>(new TimeFactory64(id, kind));
}

FederateHandle Ambassador::decodeFederateHandle(VariableLengthData const& encodedValue) const
{
    // Each decoder forwards its own service name, used in the call it builds.
    return decode<FederateHandle>(*this, "decodeFederateHandle", encodedValue);
}

ObjectClassHandle Ambassador::decodeObjectClassHandle(VariableLengthData const& encodedValue) const
{
    return decode<ObjectClassHandle>(*this, "decodeObjectClassHandle", encodedValue);
}

InteractionClassHandle Ambassador::decodeInteractionClassHandle(VariableLengthData const& encodedValue) const
{
    return decode<InteractionClassHandle>(*this, "decodeInteractionClassHandle", encodedValue);
}

ObjectInstanceHandle Ambassador::decodeObjectInstanceHandle(VariableLengthData const& encodedValue) const
{
    return decode<ObjectInstanceHandle>(*this, "decodeObjectInstanceHandle", encodedValue);
}

AttributeHandle Ambassador::decodeAttributeHandle(VariableLengthData const& encodedValue) const
{
    return decode<AttributeHandle>(*this, "decodeAttributeHandle", encodedValue);
}

ParameterHandle Ambassador::decodeParameterHandle(VariableLengthData const& encodedValue) const
{
    return decode<ParameterHandle>(*this, "decodeParameterHandle", encodedValue);
}

MessageRetractionHandle Ambassador::decodeMessageRetractionHandle(VariableLengthData const& encodedValue) const
{
    return decode<MessageRetractionHandle>(*this, "decodeMessageRetractionHandle", encodedValue);
}
}
}
