// The test-control functions of the RTI ambassador: the model's control
// operations in this interface's types.
#include "Layer.h"

#include <standin13/Control.h>

#include <model/Control.h>

#include <algorithm>
#include <stdexcept>

namespace standin13
{
using namespace layer;
namespace model = standin::model;

namespace
{
// Turns the model's log entries into this interface's Call records. The ambassador number and
// service pass unchanged, and each wide argument is narrowed back byte for byte, so "4294967295"
// or "{2=41 00 ff}" reads the same as the model logged it.
std::vector<Call> converted(const std::vector<model::LoggedCall>& logged)
{
    std::vector<Call> calls;
    calls.reserve(logged.size());
    for (const auto& call : logged)
    {
        std::vector<std::string> args;
        for (const auto& arg : call.args)
            args.push_back(narrow(arg));
        calls.push_back(Call{call.ambassador, call.service, args});
    }
    return calls;
}

// Widens each attribute or parameter name for the model and keeps the caller's order.
std::vector<std::wstring> widened(const std::vector<std::string>& texts)
{
    std::vector<std::wstring> wide;
    for (const auto& text : texts)
        wide.push_back(widen(text));
    return wide;
}
}

// The model's reset does not reach the handle answers that this layer keeps for answerHandles, so
// they are cleared here as well. Without this, answers scripted in one test would answer the next
// test's lookups.
void reset()
{
    model::reset();
    clearHandleAnswers();
}

// A reset followed by the model's forgetDropped. The tests call this before they rebuild both
// ambassadors for each row of a table.
void startAfresh()
{
    reset();
    model::forgetDropped();
}

std::vector<Call> calls()
{
    return converted(model::calls());
}

std::vector<Call> calls(const std::string& service)
{
    return converted(model::calls(service));
}

int ambassadorCount()
{
    return model::ambassadorCount();
}

// Answers null while the ambassador has no listener, as before its join. Otherwise it answers the
// federate ambassador held by the Callbacks that the join made.
RTI::FederateAmbassador* federateAmbassador(int ambassador)
{
    std::shared_ptr<model::Listener> listener = model::listener(ambassador);
    // Every listener of this library is the Callbacks that a join made.
    return listener ? &static_cast<Callbacks&>(*listener).federateAmbassador : nullptr;
}

RTI::RTIambassador& rtiAmbassador(int ambassador)
{
    // Every client of this library's model is the private part of one of its ambassadors.
    return static_cast<RTIambPrivateRefs&>(model::client(ambassador)).ambassador;
}

int liveAmbassadors()
{
    return model::liveClients();
}

// The name is checked against exceptionNames before anything is scripted. An unknown name throws
// std::invalid_argument and leaves the service's scripts as they were. The reason is widened for
// the model, and times goes to the model with the script.
void throwOn(const std::string& service, const std::string& exceptionName, const std::string& reason, int times)
{
    const std::vector<std::string>& names = exceptionNames();
    if (std::find(names.begin(), names.end(), exceptionName) == names.end())
        throw std::invalid_argument("no RTI exception named " + exceptionName);
    model::addScript(service, model::Script{model::Script::Rti, exceptionName, widen(reason), times});
}

// A script of this kind carries neither an exception name nor a reason, so both stay empty.
void throwBadAllocOn(const std::string& service, int times)
{
    model::addScript(service, model::Script{model::Script::BadAlloc, "", L"", times});
}

void throwStdExceptionOn(const std::string& service, int times)
{
    model::addScript(service, model::Script{model::Script::StdException, "", L"", times});
}

void answerTick(std::vector<bool> answers)
{
    model::answerEvoke(std::move(answers));
}

void answerHandles(const std::string& service, std::vector<RTI::ULong> handles)
{
    scriptHandleAnswers(service, handles);
}

// The model queues callbacks for any Listener. The wrapper recovers the federate ambassador from
// the Callbacks that the join made, so the test's callback runs on it when that ambassador's tick
// delivers the callback.
void queueCallback(std::function<void(RTI::FederateAmbassador&)> callback, int ambassador)
{
    model::queueCallback(
        [callback](model::Listener& listener) { callback(static_cast<Callbacks&>(listener).federateAmbassador); },
        ambassador);
}

int pendingCallbacks(int ambassador)
{
    return model::pendingCallbacks(ambassador);
}

std::string leftovers()
{
    return model::leftovers();
}

void whileInside(const std::string& service, std::function<void()> hook)
{
    model::whileInside(service, std::move(hook));
}

// The names are widened for the model, and handleOf cuts the class number the model answers to 32
// bits.
RTI::ObjectClassHandle defineObjectClass(const std::string& name, const std::vector<std::string>& attributes)
{
    return handleOf(model::defineObjectClass(widen(name), widened(attributes)));
}

RTI::InteractionClassHandle defineInteractionClass(const std::string& name,
                                                   const std::vector<std::string>& parameters)
{
    return handleOf(model::defineInteractionClass(widen(name), widened(parameters)));
}

// Joins without any service call of an RTI ambassador. The model gets a fresh Callbacks around the
// given federate ambassador, as the listener for that ambassador number.
RTI::FederateHandle joinDirectly(const std::string& federation, RTI::FederateAmbassador& federateAmbassador,
                                 int ambassador, const std::string& federateName)
{
    return handleOf(model::joinDirectly(widen(federation), widen(federateName), ambassador,
                                        std::make_shared<Callbacks>(federateAmbassador)));
}

RTI::ObjectHandle knownInstance(RTI::ObjectClassHandle objectClass, const std::string& name, int ambassador)
{
    return handleOf(model::knownInstance(idOf(objectClass), widen(name), ambassador));
}

void nextInstanceHandle(RTI::ObjectHandle handle)
{
    model::nextInstanceNumber(idOf(handle));
}

void setBare(bool bare)
{
    model::setBare(bare);
}

void setReleaseChecks(bool on)
{
    model::setReleaseChecks(on);
}
}
