// The test-control functions: the model's control operations in this
// interface's types. Loading the library also makes the time factories log
// their operations.
#include <standin1516/Control.h>

#include "Ambassador.h"
#include "Generation.h"
#include "Exceptions.h"
#include "Time.h"

#include <model/Control.h>

#include <stdexcept>

namespace standin1516
{
using namespace detail;
namespace model = standin::model;

namespace
{
// Copies each logged call's ambassador, service and arguments into this interface's Call. The
// log's order is kept, and an empty log gives an empty vector.
std::vector<Call> converted(std::vector<model::LoggedCall> const& logged)
{
    std::vector<Call> calls;
    calls.reserve(logged.size());
    for (auto const& call : logged)
        calls.push_back(Call{call.ambassador, call.service, call.args});
    return calls;
}

// Time-factory operations belong to no ambassador, so they are recorded under ambassador -1. In
// bare mode nothing is recorded.
void logTimeFactoryCall(char const* operation, std::vector<std::wstring> const& arguments)
{
    if (!model::bare())
        model::recordUnlocked(-1, operation, arguments);
}

// Initializing this constant during static initialization installs the logger into
// timeFactoryCall, which is how loading the library turns logging on. The comma operator makes the
// stored value true.
bool const timeFactoryCallsLogged = (timeFactoryCall = &logTimeFactoryCall, true);
}

void reset()
{
    model::reset();
}

// Runs everything reset does and then model::forgetDropped, which reset alone does not call.
void startAfresh()
{
    reset();
    model::forgetDropped();
}

std::vector<Call> calls()
{
    return converted(model::calls());
}

std::vector<Call> calls(std::string const& service)
{
    return converted(model::calls(service));
}

int ambassadorCount()
{
    return model::ambassadorCount();
}

// Returns null when the model has no listener for that ambassador.
rti1516::FederateAmbassador* federateAmbassador(int ambassador)
{
    std::shared_ptr<model::Listener> listener = model::listener(ambassador);
    // Every listener of this library is the Callbacks that a join made.
    return listener ? &static_cast<Callbacks&>(*listener).federateAmbassador : nullptr;
}

rti1516::RTIambassador& rtiAmbassador(int ambassador)
{
    // Every client of this library's model is one of its Ambassadors.
    return static_cast<Ambassador&>(model::client(ambassador));
}

// The name is checked here, so an unknown exception name throws std::invalid_argument when the
// script is set up rather than when the scripted service runs. The value of times is passed to the
// script unchanged.
void throwOn(std::string const& service, std::string const& exceptionName, std::wstring const& text, int times)
{
    if (!isExceptionName(exceptionName))
        throw std::invalid_argument("no rti1516 exception named " + exceptionName);
    model::addScript(service, model::Script{model::Script::Rti, exceptionName, text, times});
}

// Only the script kind chooses what is thrown, so the name and text stay empty.
void throwBadAllocOn(std::string const& service, int times)
{
    model::addScript(service, model::Script{model::Script::BadAlloc, "", L"", times});
}

void throwStdExceptionOn(std::string const& service, int times)
{
    model::addScript(service, model::Script{model::Script::StdException, "", L"", times});
}

void answerEvoke(std::vector<bool> answers)
{
    model::answerEvoke(std::move(answers));
}

void unencodableResults(std::string const& service, int times)
{
    model::unencodableResults(service, times);
}

// The wrapper casts the model's listener to Callbacks and hands the callback its federate
// ambassador. The callback is captured by copy, so it lives on after this call returns.
void queueCallback(std::function<void(rti1516::FederateAmbassador&)> callback, int ambassador)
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

void setEvokeStay(double seconds)
{
    model::setEvokeStay(seconds);
}

void acceptNestedEvokes(bool accept)
{
    model::acceptNestedEvokes(accept);
}

int liveAmbassadors()
{
    return model::liveClients();
}

rti1516::ObjectClassHandle defineObjectClass(std::wstring const& name, std::vector<std::wstring> const& attributes)
{
    return handleOf<rti1516::ObjectClassHandle>(model::defineObjectClass(name, attributes));
}

rti1516::InteractionClassHandle defineInteractionClass(std::wstring const& name,
                                                       std::vector<std::wstring> const& parameters)
{
    return handleOf<rti1516::InteractionClassHandle>(model::defineInteractionClass(name, parameters));
}

// Attaches a new Callbacks for federateAmbassador, which must outlive it. The model's federate id
// is returned as this interface's handle.
rti1516::FederateHandle joinDirectly(std::wstring const& federation, rti1516::FederateAmbassador& federateAmbassador,
                                     int ambassador)
{
    return handleOf<rti1516::FederateHandle>(
        model::joinDirectly(federation, L"", ambassador, std::make_shared<Callbacks>(federateAmbassador)));
}

rti1516::ObjectInstanceHandle knownInstance(rti1516::ObjectClassHandle const& objectClass, std::wstring const& name,
                                            int ambassador)
{
    return handleOf<rti1516::ObjectInstanceHandle>(model::knownInstance(idOf(objectClass), name, ambassador));
}

// In bare mode the ambassador services return before making their model call, and time-factory
// operations are not logged.
void setBare(bool bare)
{
    model::setBare(bare);
}

void setReleaseChecks(bool on)
{
    model::setReleaseChecks(on);
}
}
