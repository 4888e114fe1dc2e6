// The test-control functions.
#include <standin1516e/Control.h>

#include "Codec.h"
#include "Exceptions.h"
#include "State.h"
#include "Time.h"

#include <stdexcept>

namespace standin1516e
{
using namespace detail;

namespace
{
// With the mutex held: the number of an ambassador, -1 meaning the latest.
int resolve(State const& s, int ambassador)
{
    int id = ambassador < 0 ? s.nextAmbassador - 1 : ambassador;
    if (s.ambassadors.count(id) == 0)
        throw std::out_of_range("no RTI ambassador " + std::to_string(ambassador) + " since the last reset");
    return id;
}

void addScript(std::string const& service, Script script)
{
    if (script.remaining <= 0)
        return;
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.scripts[service].push_back(std::move(script));
}

std::vector<unsigned char> encoded(rti1516e::VariableLengthData const& data)
{
    return bytes(data);
}
}

void reset()
{
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.log.clear();
    s.scripts.clear();
    s.unencodable.clear();
    s.evokeAnswers.clear();
    s.ambassadors.clear();
    s.nextAmbassador = 0;
    ++s.epoch;
    s.fom.loadBuiltIn();
    s.federations.clear();
    s.nextFederate = 1;
    s.nextInstance = 1;
    s.nextRetraction = 1;
    bareMode = false;
}

std::vector<Call> calls()
{
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.log;
}

std::vector<Call> calls(std::string const& service)
{
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    std::vector<Call> selected;
    for (auto const& call : s.log)
        if (call.service == service)
            selected.push_back(call);
    return selected;
}

int ambassadorCount()
{
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.nextAmbassador;
}

rti1516e::FederateAmbassador* federateAmbassador(int ambassador)
{
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    AmbassadorRecord const& record = s.ambassadors.at(resolve(s, ambassador));
    return record.connected ? record.federateAmbassador : nullptr;
}

rti1516e::RTIambassador& rtiAmbassador(int ambassador)
{
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    return *s.ambassadors.at(resolve(s, ambassador)).rtiAmbassador;
}

void throwOn(std::string const& service, std::string const& exceptionName, std::wstring const& text, int times)
{
    if (!isExceptionName(exceptionName))
        throw std::invalid_argument("no rti1516e exception named " + exceptionName);
    addScript(service, Script{Script::Rti, exceptionName, text, times});
}

void throwBadAllocOn(std::string const& service, int times)
{
    addScript(service, Script{Script::BadAlloc, "", L"", times});
}

void throwStdExceptionOn(std::string const& service, int times)
{
    addScript(service, Script{Script::StdException, "", L"", times});
}

void answerEvoke(std::vector<bool> answers)
{
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.evokeAnswers.assign(answers.begin(), answers.end());
}

void unencodableResults(std::string const& service, int times)
{
    if (times <= 0)
        return;
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.unencodable[service] += times;
}

void queueCallback(std::function<void(rti1516e::FederateAmbassador&)> callback, int ambassador)
{
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.ambassadors.at(resolve(s, ambassador)).queue.push_back(std::move(callback));
}

int pendingCallbacks(int ambassador)
{
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    return static_cast<int>(s.ambassadors.at(resolve(s, ambassador)).queue.size());
}

rti1516e::FederateHandle federateHandle(long long value) { return makeHandle<rti1516e::FederateHandle>(value); }
rti1516e::ObjectClassHandle objectClassHandle(long long value)
{
    return makeHandle<rti1516e::ObjectClassHandle>(value);
}
rti1516e::InteractionClassHandle interactionClassHandle(long long value)
{
    return makeHandle<rti1516e::InteractionClassHandle>(value);
}
rti1516e::ObjectInstanceHandle objectInstanceHandle(long long value)
{
    return makeHandle<rti1516e::ObjectInstanceHandle>(value);
}
rti1516e::AttributeHandle attributeHandle(long long value) { return makeHandle<rti1516e::AttributeHandle>(value); }
rti1516e::ParameterHandle parameterHandle(long long value) { return makeHandle<rti1516e::ParameterHandle>(value); }
rti1516e::MessageRetractionHandle messageRetractionHandle(long long value)
{
    return makeHandle<rti1516e::MessageRetractionHandle>(value);
}

std::vector<unsigned char> bytes(rti1516e::VariableLengthData const& data)
{
    auto first = static_cast<unsigned char const*>(data.data());
    return first == nullptr ? std::vector<unsigned char>() : std::vector<unsigned char>(first, first + data.size());
}

rti1516e::VariableLengthData data(std::vector<unsigned char> const& bytes)
{
    return rti1516e::VariableLengthData(bytes.data(), bytes.size());
}

std::unique_ptr<rti1516e::LogicalTime> makeTime(double value)
{
    return std::unique_ptr<rti1516e::LogicalTime>(new Float64Time(value));
}

std::unique_ptr<rti1516e::LogicalTimeInterval> makeInterval(double value)
{
    return std::unique_ptr<rti1516e::LogicalTimeInterval>(new Float64Interval(value));
}

std::vector<unsigned char> timeBytes(double value)
{
    return encoded(Float64Time(value).encode());
}

std::vector<unsigned char> intervalBytes(double value)
{
    return encoded(Float64Interval(value).encode());
}

int liveAmbassadors() { return liveAmbassadorCount.load(); }
int liveFactories() { return liveFactoryCount(); }
int liveTimes() { return liveTimeCount(); }
int liveIntervals() { return liveIntervalCount(); }

rti1516e::ObjectClassHandle defineObjectClass(std::wstring const& name, std::vector<std::wstring> const& attributes)
{
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    return makeHandle<rti1516e::ObjectClassHandle>(s.fom.objects.define(name, attributes));
}

rti1516e::InteractionClassHandle defineInteractionClass(std::wstring const& name,
                                                        std::vector<std::wstring> const& parameters)
{
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    return makeHandle<rti1516e::InteractionClassHandle>(s.fom.interactions.define(name, parameters));
}

rti1516e::FederateHandle joinDirectly(std::wstring const& federation, std::wstring const& federateName, int ambassador)
{
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    AmbassadorRecord& record = s.ambassadors.at(resolve(s, ambassador));
    if (!record.connected || record.joined())
        throw std::logic_error("joinDirectly needs a connected ambassador that has not joined");
    Federation& execution = s.federations[federation];
    execution.name = federation;
    Id handle = s.nextFederate++;
    Federate& federate = execution.federates[handle];
    federate.handle = handle;
    federate.name = federateName;
    federate.type = L"test";
    federate.ambassador = resolve(s, ambassador);
    record.federation = federation;
    record.federate = handle;
    return makeHandle<rti1516e::FederateHandle>(handle);
}

rti1516e::ObjectInstanceHandle knownInstance(rti1516e::ObjectClassHandle const& objectClass, std::wstring const& name,
                                             int ambassador)
{
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    AmbassadorRecord& record = s.ambassadors.at(resolve(s, ambassador));
    if (!record.joined())
        throw std::logic_error("knownInstance needs a joined ambassador");
    Federation& federation = s.federations.at(record.federation);
    Id handle = s.nextInstance++;
    Instance& instance = federation.instances[handle];
    instance.handle = handle;
    instance.objectClass = handleValue(objectClass);
    instance.name = name;
    instance.registrar = record.federate;
    federation.federates.at(record.federate).known[handle] = instance.objectClass;
    return makeHandle<rti1516e::ObjectInstanceHandle>(handle);
}

void setBare(bool bare)
{
    bareMode = bare;
}
}
