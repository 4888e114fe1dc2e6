// Support services: name and handle lookups, and the delivery of queued
// callbacks.
#include <model/Services.h>

#include "Model.h"

#include <chrono>
#include <thread>

namespace standin
{
namespace model STANDIN_HIDDEN
{
namespace
{
// Checks a class handle against the FOM's object classes and returns it unchanged, so a caller can
// validate inline, as getObjectClassName does before indexing classes with at().
Id lookupObjectClass(ServiceCall const& call, Id cls)
{
    if (!call.s.fom.objects.hasClass(cls))
        refuse("InvalidObjectClassHandle",
               L"the object class handle " + objectClassText(call.s, cls) + L" is not defined");
    return cls;
}

// The interaction-class counterpart of lookupObjectClass. An undefined handle is refused as
// InvalidInteractionClassHandle, not as NameNotFound.
Id lookupInteractionClass(ServiceCall const& call, Id cls)
{
    if (!call.s.fom.interactions.hasClass(cls))
        refuse("InvalidInteractionClassHandle",
               L"the interaction class handle " + interactionClassText(call.s, cls) + L" is not defined");
    return cls;
}
}

Id getObjectClassHandle(ServiceCall& call, std::wstring const& name)
{
    Id cls = call.s.fom.objects.findClass(name);
    // findClass reports an unknown name with a negative id, so any negative result is refused as
    // NameNotFound.
    if (cls < 0)
        refuse("NameNotFound", L"no object class named " + name);
    return call.answer(cls);
}

std::wstring getObjectClassName(ServiceCall& call, Id objectClass)
{
    return call.s.fom.objects.classes.at(lookupObjectClass(call, objectClass)).name;
}

Id getKnownObjectClassHandle(ServiceCall& call, Id instance)
{
    // An instance that is being left is checked first and answers with the class recorded for it.
    // Only other instances go through knownInstance and knownClass.
    if (Federate::Leaving const* leaving = call.leavingInstance(instance))
        return call.answer(leaving->objectClass);
    return call.answer(call.knownClass(call.knownInstance(instance)));
}

std::wstring getObjectInstanceName(ServiceCall& call, Id instance)
{
    if (Federate::Leaving const* leaving = call.leavingInstance(instance))
        return leaving->name;
    return call.knownInstance(instance).name;
}

Id getAttributeHandle(ServiceCall& call, Id objectClass, std::wstring const& name)
{
    // The class is validated first, so an undefined class is refused as InvalidObjectClassHandle
    // before any member search. A negative member id means the class has no attribute of that
    // name.
    Id attribute = call.s.fom.objects.findMember(lookupObjectClass(call, objectClass), name);
    if (attribute < 0)
        refuse("NameNotFound",
               L"no attribute named " + name + L" in the object class " + objectClassText(call.s, objectClass));
    return call.answer(attribute);
}

std::wstring getAttributeName(ServiceCall& call, Id objectClass, Id attribute)
{
    Id cls = lookupObjectClass(call, objectClass);
    // A negative handle is refused as invalid outright. A non-negative handle that cls lacks is
    // refused as not defined, so members.at is reached only for members of cls.
    if (attribute < 0)
        refuse("InvalidAttributeHandle", L"the attribute handle is invalid");
    if (!call.s.fom.objects.hasMember(cls, attribute))
        refuseAttributeNotDefined(call.s, attribute, cls);
    return call.s.fom.objects.members.at(attribute).name;
}

Id getInteractionClassHandle(ServiceCall& call, std::wstring const& name)
{
    Id cls = call.s.fom.interactions.findClass(name);
    if (cls < 0)
        refuse("NameNotFound", L"no interaction class named " + name);
    return call.answer(cls);
}

std::wstring getInteractionClassName(ServiceCall& call, Id interactionClass)
{
    return call.s.fom.interactions.classes.at(lookupInteractionClass(call, interactionClass)).name;
}

Id getParameterHandle(ServiceCall& call, Id interactionClass, std::wstring const& name)
{
    Id parameter = call.s.fom.interactions.findMember(lookupInteractionClass(call, interactionClass), name);
    if (parameter < 0)
        refuse("NameNotFound",
               L"no parameter named " + name + L" in the interaction class " +
                   interactionClassText(call.s, interactionClass));
    return call.answer(parameter);
}

std::wstring getParameterName(ServiceCall& call, Id interactionClass, Id parameter)
{
    Id cls = lookupInteractionClass(call, interactionClass);
    // Same order as getAttributeName: the class first, then the sign of the handle, then whether
    // the class has it.
    if (parameter < 0)
        refuse("InvalidParameterHandle", L"the parameter handle is invalid");
    if (!call.s.fom.interactions.hasMember(cls, parameter))
        refuseParameterNotDefined(call.s, parameter, cls);
    return call.s.fom.interactions.members.at(parameter).name;
}

std::wstring getFederateName(ServiceCall& call, Id federate)
{
    // A negative handle is refused before the map lookup. A non-negative handle that is absent
    // from this federation's federates map is refused as FederateHandleNotKnown.
    if (federate < 0)
        refuse("InvalidFederateHandle", L"the federate handle is invalid");
    auto found = call.federation->federates.find(federate);
    if (found == call.federation->federates.end())
        refuse("FederateHandleNotKnown", L"no federate " + federateText(federate) + L" has joined");
    return found->second.name;
}

// Delivers this ambassador's queued callbacks to its listener and returns whether callbacks
// remain. Outside bare mode, a value queued in evokeAnswers is returned in its place.
bool evokeCallbacks(ServiceCall& call)
{
    // Inside a callback of this ambassador: nested, when accepted.
    const bool outer = call.record->inCallback;
    // A call from inside one of this ambassador's callbacks is refused unless nested evokes are
    // accepted. The service name, a narrow C string, is widened char by char for the message.
    if (outer && !nestedEvokesAccepted())
        refuse("CallNotAllowedFromWithinCallback",
               std::wstring(call.name, call.name + std::char_traits<char>::length(call.name)) +
                   L" is not allowed while callbacks are delivered");
    call.requireConnection();
    // A joined federate first answers the regulation requests waiting on its tick (skipped in bare
    // mode). This is what lets another federate's enableTimeRegulation complete.
    if (call.record->joined() && !bare())
    {
        auto federation = call.s.federations.find(call.record->federation);
        if (federation != call.s.federations.end())
            answerRegulationRequests(call.s, federation->second, call.record->federate);
    }

    // The listener and id are copied out because the lock is dropped while each callback runs. The
    // loop therefore looks the ambassador up again by id after every callback.
    std::shared_ptr<Listener> listener = call.record->listener;
    int me = call.id;
    State& s = call.s;
    call.record->inCallback = true;

    // Puts the delivery flag back however delivery ends, a throwing callback
    // included: a nested evoke returns into the callback that made it.
    struct Delivering
    {
        State& s;
        std::unique_lock<std::mutex>& lock;
        int id;
        bool outer;
        // If a callback threw while the lock was released, the lock is taken again before the flag
        // is restored. A nested evoke thus leaves inCallback true for the callback that made it.
        ~Delivering()
        {
            if (!lock.owns_lock())
                lock.lock();
            auto found = s.ambassadors.find(id);
            if (found != s.ambassadors.end())
                found->second.inCallback = outer;
        }
    } delivering{s, call.lock, me, outer};

    // Each event is popped under the lock, and the lock is released only while it runs, so
    // callbacks may call into the model. Events queued during delivery go out in the same evoke.
    // With no listener, nothing is delivered.
    while (listener)
    {
        auto found = s.ambassadors.find(me);
        if (found == s.ambassadors.end() || found->second.queue.empty())
            break;
        Event event = std::move(found->second.queue.front());
        found->second.queue.pop_front();
        call.lock.unlock();
        event(*listener);
        call.lock.lock();
    }
    // A configured stay keeps the evoke inside the ambassador with the lock released, so a call
    // from another thread can enter meanwhile. Bare mode skips it.
    const double stay = evokeStay();
    if (stay > 0.0 && !bare())
    {
        call.lock.unlock();
        std::this_thread::sleep_for(std::chrono::duration<double>(stay));
        call.lock.lock();
    }

    // Queued evokeAnswers take precedence, one per evoke in queue order. Otherwise the answer is
    // whether callbacks are still queued, and false if the ambassador is gone.
    if (!bare() && !s.evokeAnswers.empty())
    {
        bool answer = s.evokeAnswers.front();
        s.evokeAnswers.pop_front();
        return answer;
    }
    auto found = s.ambassadors.find(me);
    return found != s.ambassadors.end() && !found->second.queue.empty();
}
}
}
