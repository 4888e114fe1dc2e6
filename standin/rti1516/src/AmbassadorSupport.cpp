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
const wchar_t* const BareName = L"bare";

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

ObjectClassHandle Ambassador::getObjectClassHandle(std::wstring const& theName)
{
    if (bare())
        return handleOf<ObjectClassHandle>(model::bareHandleValue(theName));
    ServiceCall call(*this, "getObjectClassHandle", Needs::Membership, rendered(theName));
    return handleOf<ObjectClassHandle>(model::getObjectClassHandle(call, theName));
}

std::wstring Ambassador::getObjectClassName(ObjectClassHandle theClass)
{
    if (bare())
        return BareName;
    ServiceCall call(*this, "getObjectClassName", Needs::Membership, rendered(theClass));
    return model::getObjectClassName(call, idOf(theClass));
}

AttributeHandle Ambassador::getAttributeHandle(ObjectClassHandle whichClass, std::wstring const& theAttributeName)
{
    if (bare())
        return handleOf<AttributeHandle>(model::bareHandleValue(theAttributeName));
    ServiceCall call(*this, "getAttributeHandle", Needs::Membership, rendered(whichClass, theAttributeName));
    return handleOf<AttributeHandle>(model::getAttributeHandle(call, idOf(whichClass), theAttributeName));
}

std::wstring Ambassador::getAttributeName(ObjectClassHandle whichClass, AttributeHandle theAttribute)
{
    if (bare())
        return BareName;
    ServiceCall call(*this, "getAttributeName", Needs::Membership, rendered(whichClass, theAttribute));
    return model::getAttributeName(call, idOf(whichClass), idOf(theAttribute));
}

InteractionClassHandle Ambassador::getInteractionClassHandle(std::wstring const& theName)
{
    if (bare())
        return handleOf<InteractionClassHandle>(model::bareHandleValue(theName));
    ServiceCall call(*this, "getInteractionClassHandle", Needs::Membership, rendered(theName));
    return handleOf<InteractionClassHandle>(model::getInteractionClassHandle(call, theName));
}

std::wstring Ambassador::getInteractionClassName(InteractionClassHandle theInteraction)
{
    if (bare())
        return BareName;
    ServiceCall call(*this, "getInteractionClassName", Needs::Membership, rendered(theInteraction));
    return model::getInteractionClassName(call, idOf(theInteraction));
}

ParameterHandle Ambassador::getParameterHandle(InteractionClassHandle whichClass, std::wstring const& theParameterName)
{
    if (bare())
        return handleOf<ParameterHandle>(model::bareHandleValue(theParameterName));
    ServiceCall call(*this, "getParameterHandle", Needs::Membership, rendered(whichClass, theParameterName));
    return handleOf<ParameterHandle>(model::getParameterHandle(call, idOf(whichClass), theParameterName));
}

std::wstring Ambassador::getParameterName(InteractionClassHandle whichClass, ParameterHandle theParameter)
{
    if (bare())
        return BareName;
    ServiceCall call(*this, "getParameterName", Needs::Membership, rendered(whichClass, theParameter));
    return model::getParameterName(call, idOf(whichClass), idOf(theParameter));
}

std::wstring Ambassador::getObjectInstanceName(ObjectInstanceHandle theObject)
{
    if (bare())
        return BareName;
    ServiceCall call(*this, "getObjectInstanceName", Needs::Membership, rendered(theObject));
    return model::getObjectInstanceName(call, idOf(theObject));
}

ObjectClassHandle Ambassador::getKnownObjectClassHandle(ObjectInstanceHandle theObject)
{
    if (bare())
        return handleOf<ObjectClassHandle>(1);
    ServiceCall call(*this, "getKnownObjectClassHandle", Needs::Membership, rendered(theObject));
    return handleOf<ObjectClassHandle>(model::getKnownObjectClassHandle(call, idOf(theObject)));
}

// Callbacks go to the federate ambassador of the last successful join, also
// after a resign; before any join there is none to deliver to.
bool Ambassador::evokeMultipleCallbacks(double approximateMinimumTimeInSeconds,
                                        double approximateMaximumTimeInSeconds)
{
    ServiceCall call(*this, "evokeMultipleCallbacks", Needs::Nothing,
                     rendered(approximateMinimumTimeInSeconds, approximateMaximumTimeInSeconds));
    if (!call.record->listener)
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
