// Support services: name and handle lookups, handle decoding, the time
// factory, and the delivery of queued callbacks.
#include "Ambassador.h"

#include "Time.h"

namespace standin1516e
{
namespace detail
{
using namespace rti1516e;

namespace
{
const wchar_t* const BareName = L"bare";

Id lookupObjectClass(ServiceCall const& call, ObjectClassHandle const& handle)
{
    Id cls = objectClassOf(call.s, handle);
    if (cls < 0)
        throw InvalidObjectClassHandle(L"the object class handle " + handle.toString() + L" is not defined");
    return cls;
}

Id lookupInteractionClass(ServiceCall const& call, InteractionClassHandle const& handle)
{
    Id cls = interactionClassOf(call.s, handle);
    if (cls < 0)
        throw InvalidInteractionClassHandle(L"the interaction class handle " + handle.toString() +
                                            L" is not defined");
    return cls;
}

template <class Handle>
Handle decode(Ambassador const& ambassador, char const* service, VariableLengthData const& encodedValue)
{
    if (bare())
        return decodeHandle<Handle>(encodedValue);
    ServiceCall call(ambassador, service, Needs::Membership, encodedValue);
    return call.answer(decodeHandle<Handle>(encodedValue));
}
}

ObjectClassHandle Ambassador::getObjectClassHandle(std::wstring const& theName)
{
    if (bare())
        return makeHandle<ObjectClassHandle>(bareHandleValue(theName));
    ServiceCall call(*this, "getObjectClassHandle", Needs::Membership, theName);
    Id cls = call.s.fom.objects.findClass(theName);
    if (cls < 0)
        throw NameNotFound(L"no object class named " + theName);
    return call.answer(makeHandle<ObjectClassHandle>(cls));
}

std::wstring Ambassador::getObjectClassName(ObjectClassHandle theHandle)
{
    if (bare())
        return BareName;
    ServiceCall call(*this, "getObjectClassName", Needs::Membership, theHandle);
    return call.s.fom.objects.classes.at(lookupObjectClass(call, theHandle)).name;
}

ObjectClassHandle Ambassador::getKnownObjectClassHandle(ObjectInstanceHandle theObject)
{
    if (bare())
        return makeHandle<ObjectClassHandle>(1);
    ServiceCall call(*this, "getKnownObjectClassHandle", Needs::Membership, theObject);
    if (Federate::Leaving const* leaving = call.leavingInstance(theObject))
        return call.answer(makeHandle<ObjectClassHandle>(leaving->objectClass));
    Instance& instance = call.knownInstance(theObject);
    return call.answer(makeHandle<ObjectClassHandle>(call.knownClass(instance)));
}

std::wstring Ambassador::getObjectInstanceName(ObjectInstanceHandle theHandle)
{
    if (bare())
        return BareName;
    ServiceCall call(*this, "getObjectInstanceName", Needs::Membership, theHandle);
    if (Federate::Leaving const* leaving = call.leavingInstance(theHandle))
        return leaving->name;
    return call.knownInstance(theHandle).name;
}

AttributeHandle Ambassador::getAttributeHandle(ObjectClassHandle whichClass, std::wstring const& theAttributeName)
{
    if (bare())
        return makeHandle<AttributeHandle>(bareHandleValue(theAttributeName));
    ServiceCall call(*this, "getAttributeHandle", Needs::Membership, whichClass, theAttributeName);
    Id attribute = call.s.fom.objects.findMember(lookupObjectClass(call, whichClass), theAttributeName);
    if (attribute < 0)
        throw NameNotFound(L"no attribute named " + theAttributeName + L" in " + whichClass.toString());
    return call.answer(makeHandle<AttributeHandle>(attribute));
}

std::wstring Ambassador::getAttributeName(ObjectClassHandle whichClass, AttributeHandle theHandle)
{
    if (bare())
        return BareName;
    ServiceCall call(*this, "getAttributeName", Needs::Membership, whichClass, theHandle);
    Id cls = lookupObjectClass(call, whichClass);
    if (!theHandle.isValid())
        throw InvalidAttributeHandle(L"the attribute handle is invalid");
    if (!call.s.fom.objects.hasMember(cls, idOf(theHandle)))
        throw AttributeNotDefined(L"the attribute " + theHandle.toString() + L" is not defined for " +
                                  whichClass.toString());
    return call.s.fom.objects.members.at(idOf(theHandle)).name;
}

InteractionClassHandle Ambassador::getInteractionClassHandle(std::wstring const& theName)
{
    if (bare())
        return makeHandle<InteractionClassHandle>(bareHandleValue(theName));
    ServiceCall call(*this, "getInteractionClassHandle", Needs::Membership, theName);
    Id cls = call.s.fom.interactions.findClass(theName);
    if (cls < 0)
        throw NameNotFound(L"no interaction class named " + theName);
    return call.answer(makeHandle<InteractionClassHandle>(cls));
}

std::wstring Ambassador::getInteractionClassName(InteractionClassHandle theHandle)
{
    if (bare())
        return BareName;
    ServiceCall call(*this, "getInteractionClassName", Needs::Membership, theHandle);
    return call.s.fom.interactions.classes.at(lookupInteractionClass(call, theHandle)).name;
}

ParameterHandle Ambassador::getParameterHandle(InteractionClassHandle whichClass, std::wstring const& theName)
{
    if (bare())
        return makeHandle<ParameterHandle>(bareHandleValue(theName));
    ServiceCall call(*this, "getParameterHandle", Needs::Membership, whichClass, theName);
    Id parameter = call.s.fom.interactions.findMember(lookupInteractionClass(call, whichClass), theName);
    if (parameter < 0)
        throw NameNotFound(L"no parameter named " + theName + L" in " + whichClass.toString());
    return call.answer(makeHandle<ParameterHandle>(parameter));
}

std::wstring Ambassador::getParameterName(InteractionClassHandle whichClass, ParameterHandle theHandle)
{
    if (bare())
        return BareName;
    ServiceCall call(*this, "getParameterName", Needs::Membership, whichClass, theHandle);
    Id cls = lookupInteractionClass(call, whichClass);
    if (!theHandle.isValid())
        throw InvalidParameterHandle(L"the parameter handle is invalid");
    if (!call.s.fom.interactions.hasMember(cls, idOf(theHandle)))
        throw InteractionParameterNotDefined(L"the parameter " + theHandle.toString() + L" is not defined for " +
                                             whichClass.toString());
    return call.s.fom.interactions.members.at(idOf(theHandle)).name;
}

std::wstring Ambassador::getFederateName(FederateHandle theHandle)
{
    if (bare())
        return BareName;
    ServiceCall call(*this, "getFederateName", Needs::Membership, theHandle);
    if (!theHandle.isValid())
        throw InvalidFederateHandle(L"the federate handle is invalid");
    auto found = call.federation->federates.find(idOf(theHandle));
    if (found == call.federation->federates.end())
        throw FederateHandleNotKnown(L"no federate " + theHandle.toString() + L" has joined");
    return found->second.name;
}

bool Ambassador::evokeMultipleCallbacks(double approximateMinimumTimeInSeconds,
                                        double approximateMaximumTimeInSeconds)
{
    ServiceCall call(*this, "evokeMultipleCallbacks", Needs::Nothing, approximateMinimumTimeInSeconds,
                     approximateMaximumTimeInSeconds);
    if (call.record->inCallback)
        throw CallNotAllowedFromWithinCallback(L"evokeMultipleCallbacks is not allowed while callbacks are delivered");
    if (!call.record->connected)
        throw NotConnected(L"the RTI ambassador is not connected");

    FederateAmbassador* federateAmbassador = call.record->federateAmbassador;
    int me = call.id;
    State& s = call.s;
    call.record->inCallback = true;

    // Clears the delivery flag however delivery ends, a throwing callback included.
    struct Delivering
    {
        State& s;
        std::unique_lock<std::mutex>& lock;
        int id;
        ~Delivering()
        {
            if (!lock.owns_lock())
                lock.lock();
            auto found = s.ambassadors.find(id);
            if (found != s.ambassadors.end())
                found->second.inCallback = false;
        }
    } delivering{s, call.lock, me};

    for (;;)
    {
        auto found = s.ambassadors.find(me);
        if (found == s.ambassadors.end() || found->second.queue.empty())
            break;
        Callback callback = std::move(found->second.queue.front());
        found->second.queue.pop_front();
        call.lock.unlock();
        callback(*federateAmbassador);
        call.lock.lock();
    }

    if (!bare() && !s.evokeAnswers.empty())
    {
        bool answer = s.evokeAnswers.front();
        s.evokeAnswers.pop_front();
        return answer;
    }
    auto found = s.ambassadors.find(me);
    return found != s.ambassadors.end() && !found->second.queue.empty();
}

std::unique_ptr<LogicalTimeFactory> Ambassador::getTimeFactory() const
{
    if (!bare())
        ServiceCall call(*this, "getTimeFactory", Needs::Membership);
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
