// The test-control functions: the model's control operations in this
// interface's types.
#include <standin1516e/Control.h>

#include "Ambassador.h"
#include "Generation.h"
#include "Codec.h"
#include "Convert.h"
#include "Exceptions.h"
#include "Time.h"

#include <model/Control.h>

#include <stdexcept>

// These checks tie the public constants that tests pass in to the bits and length the handle codec
// tests, so a mismatch fails the build instead of leaving a test value that the encoder never
// recognises.
static_assert(standin1516e::UNENCODABLE == standin1516e::detail::UnencodableBit, "one unencodable bit");
static_assert(standin1516e::LONG_ENCODING == standin1516e::detail::LongEncodingBit, "one long-encoding bit");
static_assert(standin1516e::LONG_ENCODED_LENGTH == standin1516e::detail::LongEncodedLength, "one long length");

namespace standin1516e
{
using namespace detail;
namespace model = standin::model;

namespace
{
// Copies each logged call's ambassador, service and arguments into a public Call, keeping the
// log's order. An empty log gives an empty vector, and the reserve sizes the result once up front.
std::vector<Call> converted(std::vector<model::LoggedCall> const& logged)
{
    std::vector<Call> calls;
    calls.reserve(logged.size());
    for (auto const& call : logged)
        calls.push_back(Call{call.ambassador, call.service, call.args});
    return calls;
}
}

void reset()
{
    model::reset();
}

// Resets the model first and then has it forget what was dropped, so afterwards both the ordinary
// state and that record are clear.
void startAfresh()
{
    reset();
    model::forgetDropped();
}

std::vector<Call> calls()
{
    return converted(model::calls());
}

// Takes the same path as the unfiltered overload, but only for the calls that the model logged
// under the given service name.
std::vector<Call> calls(std::string const& service)
{
    return converted(model::calls(service));
}

int ambassadorCount()
{
    return model::ambassadorCount();
}

// When the model has no listener for that ambassador, this returns null. Otherwise it returns the
// address of a member of the listener; the local shared_ptr is released on return, so the pointer
// stays usable only while the model still holds that listener.
rti1516e::FederateAmbassador* federateAmbassador(int ambassador)
{
    std::shared_ptr<model::Listener> listener = model::listener(ambassador);
    // Every listener of this library is the Callbacks that connect made.
    return listener ? &static_cast<Callbacks&>(*listener).federateAmbassador : nullptr;
}

// Unlike federateAmbassador there is no null case: the reference comes straight from whatever
// model::client gives for that number.
rti1516e::RTIambassador& rtiAmbassador(int ambassador)
{
    // Every client of this library's model is one of its Ambassadors.
    return static_cast<Ambassador&>(model::client(ambassador));
}

// The name is checked here, against the same table that throwNamed uses, so a misspelt exception
// name fails at once with invalid_argument. Without the check it would fail later, when the
// scripted call runs. The script records the name and text, and a count of how many times it
// applies.
void throwOn(std::string const& service, std::string const& exceptionName, std::wstring const& text, int times)
{
    if (!isExceptionName(exceptionName))
        throw std::invalid_argument("no rti1516e exception named " + exceptionName);
    model::addScript(service, model::Script{model::Script::Rti, exceptionName, text, times});
}

// A bad_alloc script needs no exception name or text, so both are left empty; only the kind and
// the count matter.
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

// The model queues callbacks that take a Listener, so this lambda turns that listener into this
// library's Callbacks and hands the test its federate ambassador. The callback is captured by
// value, so the queued entry keeps its own copy after this call returns.
void queueCallback(std::function<void(rti1516e::FederateAmbassador&)> callback, int ambassador)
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

// Each of these builds a handle of its kind from a raw number through handleOf, the same
// conversion the ambassadors use for the model's ids.
rti1516e::FederateHandle federateHandle(long long value) { return handleOf<rti1516e::FederateHandle>(value); }
rti1516e::ObjectClassHandle objectClassHandle(long long value) { return handleOf<rti1516e::ObjectClassHandle>(value); }
rti1516e::InteractionClassHandle interactionClassHandle(long long value)
{
    return handleOf<rti1516e::InteractionClassHandle>(value);
}
rti1516e::ObjectInstanceHandle objectInstanceHandle(long long value)
{
    return handleOf<rti1516e::ObjectInstanceHandle>(value);
}
rti1516e::AttributeHandle attributeHandle(long long value) { return handleOf<rti1516e::AttributeHandle>(value); }
rti1516e::ParameterHandle parameterHandle(long long value) { return handleOf<rti1516e::ParameterHandle>(value); }
rti1516e::MessageRetractionHandle messageRetractionHandle(long long value)
{
    return handleOf<rti1516e::MessageRetractionHandle>(value);
}

// Gives tests the raw bytes of a VariableLengthData so they can compare them with the byte
// formats; data does the reverse.
std::vector<unsigned char> bytes(rti1516e::VariableLengthData const& data)
{
    return bytesOf(data);
}

rti1516e::VariableLengthData data(std::vector<unsigned char> const& bytes)
{
    return dataOf(bytes);
}

// The caller owns the returned time; makeInterval does the same for an Interval64.
std::unique_ptr<rti1516e::LogicalTime> makeTime(double value)
{
    return std::unique_ptr<rti1516e::LogicalTime>(new Time64(value));
}

std::unique_ptr<rti1516e::LogicalTimeInterval> makeInterval(double value)
{
    return std::unique_ptr<rti1516e::LogicalTimeInterval>(new Interval64(value));
}

std::vector<unsigned char> timeBytes(double value)
{
    return bytesOf(Time64(value).encode());
}

std::vector<unsigned char> intervalBytes(double value)
{
    return bytesOf(Interval64(value).encode());
}

// These counters let a test check that ambassadors, factories, times and intervals it made were
// destroyed again.
int liveAmbassadors() { return model::liveClients(); }
int liveFactories() { return liveFactoryCount(); }
int liveTimes() { return liveTimeCount(); }
int liveIntervals() { return liveIntervalCount(); }

// The model defines the class and returns its id, which is then given back as an object class
// handle; defineInteractionClass works the same way.
rti1516e::ObjectClassHandle defineObjectClass(std::wstring const& name, std::vector<std::wstring> const& attributes)
{
    return handleOf<rti1516e::ObjectClassHandle>(model::defineObjectClass(name, attributes));
}

rti1516e::InteractionClassHandle defineInteractionClass(std::wstring const& name,
                                                        std::vector<std::wstring> const& parameters)
{
    return handleOf<rti1516e::InteractionClassHandle>(model::defineInteractionClass(name, parameters));
}

rti1516e::FederateHandle joinDirectly(std::wstring const& federation, std::wstring const& federateName, int ambassador)
{
    return handleOf<rti1516e::FederateHandle>(model::joinDirectly(federation, federateName, ambassador));
}

rti1516e::ObjectInstanceHandle knownInstance(rti1516e::ObjectClassHandle const& objectClass, std::wstring const& name,
                                             int ambassador)
{
    // The class handle goes to the model as its id through idOf, and the id the model returns
    // comes back as an instance handle.
    return handleOf<rti1516e::ObjectInstanceHandle>(model::knownInstance(idOf(objectClass), name, ambassador));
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
