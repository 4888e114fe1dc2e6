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
const wchar_t* const BareName = L"bare";

template <class Handle>
Handle decode(Ambassador const& ambassador, char const* service, VariableLengthData const& encodedValue)
{
    if (bare())
        return decodeHandle<Handle>(encodedValue);
    ServiceCall call(ambassador, service, Needs::Membership, rendered(encodedValue));
    return answer(call, decodeHandle<Handle>(encodedValue));
}
}

ObjectClassHandle Ambassador::getObjectClassHandle(std::wstring const& theName)
{
    if (bare())
        return handleOf<ObjectClassHandle>(model::bareHandleValue(theName));
    ServiceCall call(*this, "getObjectClassHandle", Needs::Membership, rendered(theName));
    return handleOf<ObjectClassHandle>(model::getObjectClassHandle(call, theName));
}

std::wstring Ambassador::getObjectClassName(ObjectClassHandle theHandle)
{
    if (bare())
        return BareName;
    ServiceCall call(*this, "getObjectClassName", Needs::Membership, rendered(theHandle));
    return model::getObjectClassName(call, idOf(theHandle));
}

ObjectClassHandle Ambassador::getKnownObjectClassHandle(ObjectInstanceHandle theObject)
{
    if (bare())
        return handleOf<ObjectClassHandle>(1);
    ServiceCall call(*this, "getKnownObjectClassHandle", Needs::Membership, rendered(theObject));
    return handleOf<ObjectClassHandle>(model::getKnownObjectClassHandle(call, idOf(theObject)));
}

std::wstring Ambassador::getObjectInstanceName(ObjectInstanceHandle theHandle)
{
    if (bare())
        return BareName;
    ServiceCall call(*this, "getObjectInstanceName", Needs::Membership, rendered(theHandle));
    return model::getObjectInstanceName(call, idOf(theHandle));
}

AttributeHandle Ambassador::getAttributeHandle(ObjectClassHandle whichClass, std::wstring const& theAttributeName)
{
    if (bare())
        return handleOf<AttributeHandle>(model::bareHandleValue(theAttributeName));
    ServiceCall call(*this, "getAttributeHandle", Needs::Membership, rendered(whichClass, theAttributeName));
    return handleOf<AttributeHandle>(model::getAttributeHandle(call, idOf(whichClass), theAttributeName));
}

std::wstring Ambassador::getAttributeName(ObjectClassHandle whichClass, AttributeHandle theHandle)
{
    if (bare())
        return BareName;
    ServiceCall call(*this, "getAttributeName", Needs::Membership, rendered(whichClass, theHandle));
    return model::getAttributeName(call, idOf(whichClass), idOf(theHandle));
}

InteractionClassHandle Ambassador::getInteractionClassHandle(std::wstring const& theName)
{
    if (bare())
        return handleOf<InteractionClassHandle>(model::bareHandleValue(theName));
    ServiceCall call(*this, "getInteractionClassHandle", Needs::Membership, rendered(theName));
    return handleOf<InteractionClassHandle>(model::getInteractionClassHandle(call, theName));
}

std::wstring Ambassador::getInteractionClassName(InteractionClassHandle theHandle)
{
    if (bare())
        return BareName;
    ServiceCall call(*this, "getInteractionClassName", Needs::Membership, rendered(theHandle));
    return model::getInteractionClassName(call, idOf(theHandle));
}

ParameterHandle Ambassador::getParameterHandle(InteractionClassHandle whichClass, std::wstring const& theName)
{
    if (bare())
        return handleOf<ParameterHandle>(model::bareHandleValue(theName));
    ServiceCall call(*this, "getParameterHandle", Needs::Membership, rendered(whichClass, theName));
    return handleOf<ParameterHandle>(model::getParameterHandle(call, idOf(whichClass), theName));
}

std::wstring Ambassador::getParameterName(InteractionClassHandle whichClass, ParameterHandle theHandle)
{
    if (bare())
        return BareName;
    ServiceCall call(*this, "getParameterName", Needs::Membership, rendered(whichClass, theHandle));
    return model::getParameterName(call, idOf(whichClass), idOf(theHandle));
}

std::wstring Ambassador::getFederateName(FederateHandle theHandle)
{
    if (bare())
        return BareName;
    ServiceCall call(*this, "getFederateName", Needs::Membership, rendered(theHandle));
    return model::getFederateName(call, idOf(theHandle));
}

bool Ambassador::evokeMultipleCallbacks(double approximateMinimumTimeInSeconds,
                                        double approximateMaximumTimeInSeconds)
{
    ServiceCall call(*this, "evokeMultipleCallbacks", Needs::Nothing,
                     rendered(approximateMinimumTimeInSeconds, approximateMaximumTimeInSeconds));
    return model::evokeCallbacks(call);
}

std::unique_ptr<LogicalTimeFactory> Ambassador::getTimeFactory() const
{
    if (!bare())
        ServiceCall call(*this, "getTimeFactory", Needs::Membership, rendered());
    return std::unique_ptr<LogicalTimeFactory>(new Float64TimeFactory(id));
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
