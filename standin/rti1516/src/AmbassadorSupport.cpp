// Support services: name and handle lookups, handle decoding, and the
// delivery of queued callbacks.
#include "Ambassador.h"

#include "Generation.h"

namespace standin1516
{
namespace detail
{
using namespace rti1516;
namespace model = standin::model;

namespace
{
// Decoding needs no membership: this interface lists no exception for it
// but the one of bytes that hold no such handle.
template <class Handle>
Handle decode(Ambassador const& ambassador, char const* service, VariableLengthData const& encodedValue)
{
    if (bare())
        return decodeHandle<Handle>(encodedValue);
    ServiceCall call(ambassador, service, Needs::Nothing, rendered(encodedValue));
    Handle handle = decodeHandle<Handle>(encodedValue);
    return handleOf<Handle>(call.answer(idOf(handle)));
}
}

// Callbacks go to the federate ambassador of the join while the federate is
// joined: before the join and after the resign there is no federate to
// deliver to (bare mode has no federates: there the last join's federate
// ambassador takes them).
bool Ambassador::evokeMultipleCallbacks(double approximateMinimumTimeInSeconds,
                                        double approximateMaximumTimeInSeconds)
{
    ServiceCall call(*this, "evokeMultipleCallbacks", Needs::Nothing,
                     rendered(approximateMinimumTimeInSeconds, approximateMaximumTimeInSeconds));
    if (!call.record->listener || !(bare() || call.record->joined()))
        throw FederateNotExecutionMember(L"the federate has not joined a federation execution");
    return model::evokeCallbacks(call);
}

FederateHandle Ambassador::decodeFederateHandle(VariableLengthData const& encodedValue) const
{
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
}
}
