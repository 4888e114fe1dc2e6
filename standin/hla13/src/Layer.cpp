// Conversions, the call log's rendering, scripted handle answers, kept
// lookup texts and the model's refusals in this interface's exceptions.
#include "Layer.h"

#include <standin13/Control.h>

#include <cstring>
#include <deque>
#include <map>
#include <mutex>
#include <set>
#include <type_traits>

namespace standin13
{
namespace layer
{
namespace model = standin::model;

// Each byte becomes the code unit of the same value. It is taken as unsigned, so bytes above 0x7f
// do not turn negative: byte 0xe9 becomes unit 0xe9.
std::wstring widen(const std::string& text)
{
    std::wstring wide;
    wide.reserve(text.size());
    for (char c : text)
        wide += static_cast<wchar_t>(static_cast<unsigned char>(c));
    return wide;
}

// Reverses widen for units up to 0xff, and any larger unit becomes '?': "a" followed by unit
// 0x20ac gives "a?".
std::string narrow(const std::wstring& text)
{
    std::string narrowed;
    narrowed.reserve(text.size());
    for (wchar_t c : text)
        narrowed += static_cast<unsigned long>(c) <= 0xffu ? static_cast<char>(static_cast<unsigned char>(c)) : '?';
    return narrowed;
}

std::wstring textOf(const char* text)
{
    return text != nullptr ? widen(text) : std::wstring();
}

// Takes the tag's bytes up to its first NUL, without the terminator; a null tag gives no bytes.
Bytes tagOf(const char* tag)
{
    if (tag == nullptr)
        return Bytes();
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(tag);
    return Bytes(bytes, bytes + std::strlen(tag));
}

// Cuts at the first NUL byte, so the bytes 'a', 0, 'b' give "a".
std::string tagText(const Bytes& tag)
{
    std::string text(tag.begin(), tag.end());
    return text.substr(0, text.find('\0'));
}

namespace
{
template <class Set>
IdSet handleIds(const Set& set)
{
    IdSet ids;
    for (RTI::ULong i = 0; i < set.size(); ++i)
        ids.insert(idOf(set.getHandle(i)));
    return ids;
}

template <class Set>
Values pairValues(const Set& set)
{
    Values values;
    for (RTI::ULong i = 0; i < set.size(); ++i)
    {
        RTI::ULong length = 0;
        const char* bytes = set.getValuePointer(i, length);
        const unsigned char* begin = reinterpret_cast<const unsigned char*>(bytes);
        // A zero length gives an empty value without reading through the pointer.
        values[idOf(set.getHandle(i))] = length > 0 ? Bytes(begin, begin + length) : Bytes();
    }
    return values;
}
}

IdSet idsOf(const RTI::AttributeHandleSet& set)
{
    return handleIds(set);
}

IdSet idsOf(const RTI::FederateHandleSet& set)
{
    return handleIds(set);
}

Values valuesOf(const RTI::AttributeHandleValuePairSet& set)
{
    return pairValues(set);
}

Values valuesOf(const RTI::ParameterHandleValuePairSet& set)
{
    return pairValues(set);
}

// Reads through the function the time library registered. While no time library is loaded, every
// read throws InvalidFederationTime.
double timeOf(const RTI::FedTime& time)
{
    detail::TimeSupport support = detail::timeSupport();
    if (support.value == nullptr)
        throw RTI::InvalidFederationTime("no time library is loaded beside the RTI");
    return support.value(time);
}

std::unique_ptr<RTI::FedTime> makeTime(double value)
{
    detail::TimeSupport support = detail::timeSupport();
    // Without a time library the result is an empty pointer rather than a throw.
    return std::unique_ptr<RTI::FedTime>(support.make != nullptr ? support.make(value) : nullptr);
}

namespace
{
// Copies the enum's bytes into its underlying type, so the stored number is read even when it
// matches none of the enumerators.
template <class Enum>
int enumNumber(const Enum& value)
{
    typename std::underlying_type<Enum>::type number;
    std::memcpy(&number, &value, sizeof number);
    return static_cast<int>(number);
}
}

int numberOf(const RTI::ResignAction& action)
{
    return enumNumber(action);
}

int numberOf(const RTI::Boolean& flag)
{
    return enumNumber(flag);
}

// Maps the four resign actions one to one onto the model's actions.
model::ResignAction resignActionOf(const RTI::ResignAction& action)
{
    int number = numberOf(action);
    if (number == RTI::RELEASE_ATTRIBUTES)
        return model::ResignAction::UnconditionallyDivestAttributes;
    if (number == RTI::DELETE_OBJECTS)
        return model::ResignAction::DeleteObjects;
    if (number == RTI::DELETE_OBJECTS_AND_RELEASE_ATTRIBUTES)
        return model::ResignAction::DeleteObjectsThenDivest;
    if (number == RTI::NO_ACTION)
        return model::ResignAction::NoAction;
    // Any other number is refused as InvalidResignAction. refuse always throws, so nothing is
    // returned in this case.
    model::refuse("InvalidResignAction", L"no resign action " + std::to_wstring(number));
}

namespace
{
std::mutex answersMutex;
// Holds, for each service name, a queue of handles to answer instead of the model's; they are used
// first in, first out.
std::map<std::string, std::deque<RTI::ULong>> handleAnswers;
}

// Returns the next scripted handle for the service, or else the model's handle. With {7,8}
// scripted, three calls give 7, 8 and then handle.
Id answered(const char* service, Id handle)
{
    std::lock_guard<std::mutex> lock(answersMutex);
    auto found = handleAnswers.find(service);
    if (found == handleAnswers.end() || found->second.empty())
        return handle;
    RTI::ULong answer = found->second.front();
    found->second.pop_front();
    return idOf(answer);
}

void scriptHandleAnswers(const std::string& service, const std::vector<RTI::ULong>& answers)
{
    std::lock_guard<std::mutex> lock(answersMutex);
    // Replaces any answers still queued for the service rather than adding to them.
    handleAnswers[service].assign(answers.begin(), answers.end());
}

void clearHandleAnswers()
{
    std::lock_guard<std::mutex> lock(answersMutex);
    handleAnswers.clear();
}

// Makes a new[] copy that the caller frees with delete[]. When counting is on, the copy is
// registered, so liveTexts counts it until that delete[].
char* handedOutText(const std::string& text)
{
    char* copy = nullptr;
    try
    {
        copy = new char[text.size() + 1];
    }
    catch (const std::bad_alloc&)
    {
        throw RTI::MemoryExhausted("out of memory");
    }
    std::memcpy(copy, text.c_str(), text.size() + 1);
    // If the copy cannot be registered, it is freed before MemoryExhausted is thrown, so no text
    // is left uncounted.
    if (!detail::countHandedOut(copy))
    {
        delete[] copy;
        throw RTI::MemoryExhausted("out of memory");
    }
    return copy;
}

std::string render(const char* text)
{
    return text != nullptr ? std::string(text) : std::string("(null)");
}

std::string render(RTI::ULong handle)
{
    return std::to_string(handle);
}

std::string render(const RTI::Boolean& flag)
{
    int number = numberOf(flag);
    if (number == RTI::RTI_TRUE)
        return "true";
    if (number == RTI::RTI_FALSE)
        return "false";
    // A value other than RTI_TRUE or RTI_FALSE prints as its number.
    return std::to_string(number);
}

std::string render(const RTI::ResignAction& action)
{
    return std::to_string(numberOf(action));
}

std::string render(double value)
{
    return narrow(model::formatDouble(value));
}

// Through the time's own printable form, whatever its kind.
std::string render(const RTI::FedTime& time)
{
    int length = time.getPrintableLength();
    // Allocates one byte more than the reported length, and at least one, so the terminator fits
    // even when a time reports a length of zero or less.
    std::string text(static_cast<std::size_t>(length > 0 ? length : 0) + 1, '\0');
    const_cast<RTI::FedTime&>(time).getPrintableString(&text[0]);
    // Converting through c_str stops at the first NUL, which drops any padding left after the
    // text.
    return text.c_str();
}

std::string render(const RTI::AttributeHandleSet& set)
{
    // Qualified so that it reaches the set renderings of Control.cpp; unqualified lookup would
    // stop at this namespace's own overload.
    return standin13::render(set);
}

std::string render(const RTI::FederateHandleSet& set)
{
    return standin13::render(set);
}

std::string render(const RTI::AttributeHandleValuePairSet& set)
{
    return standin13::render(set);
}

std::string render(const RTI::ParameterHandleValuePairSet& set)
{
    return standin13::render(set);
}

std::string render(RTI::FederateAmbassador* federateAmbassador)
{
    // Only whether an ambassador was given is logged.
    return federateAmbassador != nullptr ? "FederateAmbassador" : "(null)";
}
}
}

// The model refuses a call with the exception of this interface that has
// the same simple name, or the one this interface has for the same refusal
// under another name; a refusal that this interface has no exception for
// becomes RTIinternalError with the model's name in front of the text.
namespace standin
{
namespace model STANDIN_HIDDEN
{
// For example, "InvalidLogicalTime" throws RTI::InvalidFederationTime, while an unknown "Foo" with
// text L"bad" throws RTIinternalError with the text "Foo: bad".
void refuse(std::string const& exception, std::wstring const& text)
{
    static const std::map<std::string, std::string> renamed = {
        {"ObjectInstanceNotKnown", "ObjectNotKnown"},
        {"ObjectInstanceNameInUse", "ObjectAlreadyRegistered"},
        {"SynchronizationPointLabelNotAnnounced", "SynchronizationPointLabelWasNotAnnounced"},
        {"LogicalTimeAlreadyPassed", "FederationTimeAlreadyPassed"},
        {"InvalidLogicalTime", "InvalidFederationTime"},
        {"CouldNotOpenFDD", "CouldNotOpenFED"},
        {"ErrorReadingFDD", "ErrorReadingFED"},
        {"FederateServiceInvocationsAreBeingReportedViaMOM", "FederateLoggingServiceCalls"},
        {"FederateNameAlreadyInUse", "FederateAlreadyExecutionMember"},
        {"CallNotAllowedFromWithinCallback", "ConcurrentAccessAttempted"},
        {"FederateHasNotBegunSave", "SaveNotInitiated"},
        {"SaveNotInProgress", "SaveNotInitiated"},
        {"RestoreNotInProgress", "RestoreNotRequested"},
        {"TimeRegulationIsNotEnabled", "TimeRegulationWasNotEnabled"},
        {"TimeConstrainedIsNotEnabled", "TimeConstrainedWasNotEnabled"},
        {"InTimeAdvancingState", "TimeAdvanceAlreadyInProgress"},
        {"InvalidObjectClassHandle", "ObjectClassNotDefined"},
        {"InvalidInteractionClassHandle", "InteractionClassNotDefined"},
        {"InvalidAttributeHandle", "AttributeNotDefined"},
        {"InvalidParameterHandle", "InteractionParameterNotDefined"},
    };
    // Characters of the model's text above 0xff become '?'.
    std::string reason = standin13::layer::narrow(text);
    const std::vector<std::string>& names = standin13::exceptionNames();
    // Searches the list linearly for an exact match only.
    auto known = [&names](const std::string& name) {
        for (const std::string& each : names)
            if (each == name)
                return true;
        return false;
    };
    // throwException throws, so a known name never reaches the lookup below.
    if (known(exception))
        standin13::throwException(exception, reason.c_str());
    auto other = renamed.find(exception);
    if (other != renamed.end())
        standin13::throwException(other->second, reason.c_str());
    throw RTI::RTIinternalError((exception + ": " + reason).c_str());
}
}
}
