// The stand-in's value types, through the standard interface and the control
// header: exceptions by name, the four sets and their factories, times and
// their text form, the factory hook and the live-object counters.
#include <standin13/Control.h>

#include <RTI.hh>
#include <fedtime.hh>

#include <cmath>
#include <cstring>
#include <iostream>
#include <limits>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{
// Counts the failed checks; main returns 1 when it is above zero.
int failures = 0;

// A failed check is only counted and printed, so every later check still runs.
void check(bool ok, const std::string& what)
{
    if (!ok)
    {
        ++failures;
        std::cerr << "FAILED: " << what << "\n";
    }
}

// The simple name of the RTI exception that f throws, "" when it throws none.
template <class F>
std::string thrownBy(F f)
{
    try
    {
        f();
    }
    catch (const RTI::Exception& e)
    {
        // Only RTI::Exception is caught here; any other exception leaves thrownBy.
        return e._name;
    }
    return "";
}

void exceptionsByName()
{
    const std::vector<std::string>& names = standin13::exceptionNames();
    // The list must hold exactly 79 names, starting with ArrayIndexOutOfBounds and ending with
    // ValueLengthExceeded.
    check(names.size() == 79 && names.front() == "ArrayIndexOutOfBounds" &&
              names.back() == "ValueLengthExceeded",
          "the 79 exceptions in the interface's order");
    for (const std::string& name : names)
    {
        try
        {
            // throwException must throw, so reaching the next line counts as a failure.
            standin13::throwException(name, "why");
            check(false, name + " is thrown");
        }
        catch (const RTI::Exception& e)
        {
            check(std::string(e._name) == name, name + " names itself");
            check(e._reason != nullptr && std::string(e._reason) == "why", name + " keeps its reason");
        }
    }
    try
    {
        // Catching by the exact type ObjectNotKnown also checks that a null reason picks the named
        // class.
        standin13::throwException("ObjectNotKnown", nullptr);
    }
    catch (const RTI::ObjectNotKnown& e)
    {
        check(e._reason == nullptr, "a null reason stays null");
    }
    bool unknown = false;
    try
    {
        // A name that is not on the list gives std::invalid_argument rather than an RTI exception.
        standin13::throwException("ObjectNotKnownX", "why");
    }
    catch (const std::invalid_argument&)
    {
        unknown = true;
    }
    check(unknown, "an unknown name is refused");
}

void exceptionCopies()
{
    std::string reason = "first";
    RTI::NameNotFound original(reason.c_str());
    // The caller's buffer is changed after construction, so the check below passes only if the
    // exception copied the reason instead of keeping the pointer.
    reason[0] = 'F';
    check(std::strcmp(original._reason, "first") == 0, "the reason is copied on construction");

    RTI::NameNotFound copy(original);
    check(copy._reason != original._reason && std::strcmp(copy._reason, "first") == 0 &&
              std::strcmp(copy._name, "NameNotFound") == 0,
          "a copy owns its own reason");

    RTI::RTIinternalError assigned("second");
    // Assigning through a base reference must still copy both the serial, 7, and the reason,
    // "third".
    static_cast<RTI::Exception&>(assigned) = RTI::RTIinternalError(7, "third");
    check(assigned._serial == 7 && std::strcmp(assigned._reason, "third") == 0,
          "assignment takes serial and reason");

    std::ostringstream out;
    // The reference form and the pointer form of operator<< must both print "name: reason".
    out << original << "|" << static_cast<const RTI::Exception*>(&copy);
    check(out.str() == "NameNotFound: first|NameNotFound: first", "output: " + out.str());
}

// Runs one script on either handle set made with count 2. The two kinds differ only in the
// exception names for overflow and for removing a non-member, which are passed in as `overflow`
// and `notMember`.
template <class Set>
void handleSet(Set* raw, const std::string& kind, const std::string& overflow,
               const std::string& notMember)
{
    std::unique_ptr<Set> set(raw);
    set->add(5);
    // 4000000000 does not fit a signed int but does fit RTI::ULong, so it shows that the full
    // unsigned range is stored and rendered.
    set->add(4000000000u);
    // Adding 5 a second time leaves the size at 2, which fills the count-2 set.
    set->add(5);
    check(set->size() == 2 && set->getHandle(0) == 5 && set->getHandle(1) == 4000000000u,
          kind + ": members in the order added, no duplicates");
    check(standin13::render(*set) == "{5,4000000000}", kind + ": render " + standin13::render(*set));
    check(set->isMember(5) == RTI::RTI_TRUE && set->isMember(6) == RTI::RTI_FALSE,
          kind + ": isMember");
    check(thrownBy([&] { set->add(6); }) == overflow, kind + ": no more than the count");
    check(thrownBy([&] { set->getHandle(2); }) == "ArrayIndexOutOfBounds", kind + ": getHandle");
    check(thrownBy([&] { set->remove(6); }) == notMember, kind + ": remove a non-member");
    // Removing 5 frees one place, and 6 is then added after 4000000000, as the render shows.
    set->remove(5);
    set->add(6);
    check(standin13::render(*set) == "{4000000000,6}", kind + ": remove frees a place");
    set->empty();
    check(set->size() == 0, kind + ": empty");
}

void handleSets()
{
    handleSet(RTI::AttributeHandleSetFactory::create(2), "attribute handle set",
              "ArrayIndexOutOfBounds", "AttributeNotDefined");
    handleSet(RTI::FederateHandleSetFactory::create(2), "federate handle set",
              "ValueCountExceeded", "ArrayIndexOutOfBounds");

    // With count 0 the set is empty and has no room at all, so even its first add throws.
    std::unique_ptr<RTI::AttributeHandleSet> none(RTI::AttributeHandleSetFactory::create(0));
    check(none->isEmpty() == RTI::RTI_TRUE, "an attribute set of count 0 is empty");
    check(thrownBy([&] { none->add(1); }) == "ArrayIndexOutOfBounds", "and takes nothing");
}

template <class Set>
void valueSet(Set* raw, const std::string& kind)
{
    std::unique_ptr<Set> set(raw);
    // The bytes hold a zero and 0xff, so lengths must come from the count and not from a
    // terminating zero.
    const char bytes[] = {'\0', 'A', '\xff'};
    set->add(3, bytes, 3);
    set->add(4, nullptr, 0);
    // Handle 3 again adds a third pair instead of replacing the first: value sets keep repeated
    // handles, which handle sets do not.
    set->add(3, "x", 1);
    check(set->size() == 3, kind + ": every pair is kept");

    // Starts at 99 so that the check shows getValuePointer wrote the length.
    RTI::ULong length = 99;
    char* value = set->getValuePointer(0, length);
    check(length == 3 && std::memcmp(value, bytes, 3) == 0,
          kind + ": zero and high bytes round-trip");
    value = set->getValuePointer(1, length);
    // An empty value still gives a non-null pointer, with a length of 0.
    check(value != nullptr && length == 0, kind + ": an empty value");
    char copy[8] = {};
    set->getValue(0, copy, length);
    check(length == 3 && std::memcmp(copy, bytes, 3) == 0 && set->getValueLength(0) == 3,
          kind + ": getValue");
    // Each value renders as hex bytes, so "x" appears as 78 and the empty value as nothing after
    // "4=".
    check(standin13::render(*set) == "{3=00 41 ff,4=,3=78}", kind + ": " + standin13::render(*set));

    // The set was made with count 3 and already holds three pairs.
    check(thrownBy([&] { set->add(5, "y", 1); }) == "ValueCountExceeded", kind + ": count");
    check(thrownBy([&] { set->getValuePointer(3, length); }) == "ArrayIndexOutOfBounds",
          kind + ": getValuePointer past the end");
    // Handle 9 is in no pair, and this set reports that as ArrayIndexOutOfBounds.
    check(thrownBy([&] { set->remove(9); }) == "ArrayIndexOutOfBounds", kind + ": remove");
    set->remove(3);
    check(standin13::render(*set) == "{4=}", kind + ": remove takes every pair of the handle");
}

void valueSets()
{
    valueSet(RTI::AttributeSetFactory::create(3), "attribute value set");
    valueSet(RTI::ParameterSetFactory::create(3), "parameter value set");

    std::unique_ptr<RTI::AttributeHandleValuePairSet> attributes(
        RTI::AttributeSetFactory::create(2));
    attributes->add(2, "a", 1);
    check(thrownBy([&] { attributes->getOrderType(0); }) == "InvalidHandleValuePairSetContext" &&
              thrownBy([&] { attributes->getTransportType(0); }) ==
                  "InvalidHandleValuePairSetContext",
          "a set the federate made has no delivery context");
    // Gives the set order type 2 and transport type 1, as a set received from the RTI carries.
    standin13::setReceivedContext(*attributes, 2, 1);
    check(attributes->getOrderType(0) == 2 && attributes->getTransportType(0) == 1,
          "a received attribute set answers its context");
    check(thrownBy([&] { attributes->getOrderType(1); }) == "ArrayIndexOutOfBounds",
          "getOrderType past the end");

    std::unique_ptr<RTI::ParameterHandleValuePairSet> parameters(
        RTI::ParameterSetFactory::create(1));
    check(thrownBy([&] { parameters->getOrderType(); }) == "InvalidHandleValuePairSetContext",
          "parameter set without context");
    standin13::setReceivedContext(*parameters, 1, 2);
    check(parameters->getOrderType() == 1 && parameters->getTransportType() == 2,
          "a received parameter set answers its context, also when empty");
    check(thrownBy([&] { parameters->getRegion(); }) == "InvalidHandleValuePairSetContext",
          "no regions");

    // moveFrom copies the pair at `index` (handle 2, value "a", which is 61) and moves `index` on
    // to 1.
    std::unique_ptr<RTI::AttributeHandleValuePairSet> moved(RTI::AttributeSetFactory::create(1));
    RTI::ULong index = 0;
    moved->moveFrom(*attributes, index);
    check(index == 1 && standin13::render(*moved) == "{2=61}", "moveFrom copies one pair");
}

void timeText()
{
    struct Case
    {
        const char* text;
        bool valid;
        double value;
    };
    const double inf = std::numeric_limits<double>::infinity();
    // The accepted texts include "inf" and an exponent. The rejected ones are empty, non-numeric,
    // trailing text, a leading space, a plus sign, "nan" and a decimal comma.
    const Case cases[] = {
        {"1.5", true, 1.5},   {"0", true, 0},      {"-2", true, -2},       {"1e3", true, 1000},
        {"inf", true, inf},   {"30", true, 30},    {"", false, 0},         {"abc", false, 0},
        {"1.5x", false, 0},   {" 1", false, 0},    {"+1", false, 0},       {"nan", false, 0},
        {"1,5", false, 0},
    };
    for (const Case& c : cases)
    {
        std::unique_ptr<RTI::FedTime> time(RTI::FedTimeFactory::decode(c.text));
        check((time != nullptr) == c.valid, std::string("decode \"") + c.text + "\"");
        // The value is compared only for texts that decoded, so a wrong decode failure is reported
        // just once.
        if (time && c.valid)
            check(standin13::timeValue(*time) == c.value, std::string("value of ") + c.text);
    }
    check(RTI::FedTimeFactory::decode(nullptr) == nullptr, "decode of null");

    // Every value must come back exactly after encode and decode, including the smallest denormal
    // and infinity.
    for (double value : {0.1, 30.0, 1e300, -0.5, std::numeric_limits<double>::denorm_min(), inf})
    {
        RTIfedTime time(value);
        // The buffer is sized by encodedLength alone, so that length must already count the
        // terminating zero.
        std::vector<char> bytes(static_cast<std::size_t>(time.encodedLength()));
        time.encode(bytes.data());
        check(bytes.back() == '\0' && std::strlen(bytes.data()) + 1 == bytes.size(),
              "encodedLength counts the terminating zero");
        check(std::string(bytes.data()) == standin13::encodeTime(value), "encodeTime");
        std::unique_ptr<RTI::FedTime> back(RTI::FedTimeFactory::decode(bytes.data()));
        check(back && standin13::timeValue(*back) == value,
              "round trip of " + standin13::encodeTime(value));
    }
    // encodeTime must give the shortest text that reads back to the value, for example "0.1" for
    // 0.1 and "30" for 30.0.
    check(standin13::encodeTime(0.1) == "0.1" && standin13::encodeTime(30) == "30",
          "shortest text: " + standin13::encodeTime(0.1) + " " + standin13::encodeTime(30));
}

// Adds nothing to RTIfedTime; converting a default-constructed one must keep the value 0.
class OtherTime : public RTIfedTime
{
};

// Implements every FedTime member without being an RTIfedTime, so operations that need an
// RTIfedTime value have to refuse it.
class ForeignTime : public RTI::FedTime
{
public:
    void setZero() override {}
    RTI::Boolean isZero() override { return RTI::RTI_TRUE; }
    void setEpsilon() override {}
    void setPositiveInfinity() override {}
    RTI::Boolean isPositiveInfinity() override { return RTI::RTI_FALSE; }
    FedTime& operator+=(const FedTime&) override { return *this; }
    FedTime& operator-=(const FedTime&) override { return *this; }
    RTI::Boolean operator<=(const FedTime&) const override { return RTI::RTI_TRUE; }
    RTI::Boolean operator<(const FedTime&) const override { return RTI::RTI_FALSE; }
    RTI::Boolean operator>=(const FedTime&) const override { return RTI::RTI_TRUE; }
    RTI::Boolean operator>(const FedTime&) const override { return RTI::RTI_FALSE; }
    RTI::Boolean operator==(const FedTime&) const override { return RTI::RTI_TRUE; }
    FedTime& operator=(const FedTime&) override { return *this; }
    int encodedLength() const override { return 2; }
    void encode(char* buff) const override { std::strcpy(buff, "0"); }
    int getPrintableLength() const override { return 2; }
    void getPrintableString(char* buff) override { std::strcpy(buff, "0"); }
};

void timeOperations()
{
    std::unique_ptr<RTI::FedTime> zero(RTI::FedTimeFactory::makeZero());
    check(zero->isZero() == RTI::RTI_TRUE, "makeZero");
    RTIfedTime one(1.0), two(2.0);
    check((one < two) == RTI::RTI_TRUE && (two > one) == RTI::RTI_TRUE &&
              (one <= one) == RTI::RTI_TRUE && (one >= two) == RTI::RTI_FALSE &&
              (one == RTIfedTime(1.0)) == RTI::RTI_TRUE && (one != two) == RTI::RTI_TRUE,
          "comparisons");
    check(standin13::timeValue(one + two) == 3 && standin13::timeValue(one - two) == -1 &&
              standin13::timeValue(two * two) == 4 && standin13::timeValue(one / two) == 0.5,
          "arithmetic");
    RTIfedTime sum(1.0);
    sum += two;
    sum -= one;
    check(standin13::timeValue(sum) == 2, "+= and -=");
    RTIfedTime epsilon;
    epsilon.setEpsilon();
    check((epsilon > *zero) == RTI::RTI_TRUE, "epsilon is above zero");
    RTIfedTime infinite;
    infinite.setPositiveInfinity();
    check(infinite.isPositiveInfinity() == RTI::RTI_TRUE && (infinite > two) == RTI::RTI_TRUE,
          "positive infinity");
    // Infinity minus infinity is not a number, and that result is thrown as InvalidFederationTime.
    check(thrownBy([&] { (void)(infinite - infinite); }) == "InvalidFederationTime",
          "a result that is not a number");
    check(standin13::timeValue(RTIfedTime(OtherTime())) == 0, "a derived RTIfedTime is ours");

    ForeignTime foreign;
    check(thrownBy([&] { (void)(one < foreign); }) == "InvalidFederationTime",
          "a foreign time cannot be compared");
    check(thrownBy([&] { RTIfedTime copy(foreign); }) == "InvalidFederationTime",
          "nor converted");

    std::ostringstream out;
    out << static_cast<const RTI::FedTime&>(RTIfedTime(2.25));
    check(out.str() == "2.25" && standin13::render(two) == "2", "printable form: " + out.str());
}

void factoryHook()
{
    std::vector<std::string> calls;
    standin13::setFactoryHook([&](const std::string& call) { calls.push_back(call); });
    // Each result is deleted at once; only the hook's record of the calls is checked.
    delete RTI::AttributeHandleSetFactory::create(3);
    delete RTI::FederateHandleSetFactory::create(0);
    delete RTI::AttributeSetFactory::create(2);
    delete RTI::ParameterSetFactory::create(1);
    delete RTI::FedTimeFactory::makeZero();
    // The record shows the quote and the control byte escaped, as "1\x22\x01".
    delete RTI::FedTimeFactory::decode("1\"\x01");
    delete RTI::FedTimeFactory::decode(nullptr);
    const std::vector<std::string> expected = {
        "AttributeHandleSetFactory::create(3)", "FederateHandleSetFactory::create(0)",
        "AttributeSetFactory::create(2)",       "ParameterSetFactory::create(1)",
        "FedTimeFactory::makeZero()",           "FedTimeFactory::decode(\"1\\x22\\x01\")",
        "FedTimeFactory::decode(null)",
    };
    check(calls == expected, "the hook sees every factory call");
    if (calls != expected)
        for (const std::string& call : calls)
            std::cerr << "  " << call << "\n";

    // The counts are read before the throwing hook is set, so the check after it compares against
    // them and not against zero.
    long sets = standin13::liveSets();
    long times = standin13::liveTimes();
    standin13::setFactoryHook([](const std::string&) { throw RTI::MemoryExhausted("scripted"); });
    // The hook's MemoryExhausted must leave the factory unchanged, and the counters show that no
    // set or time was made.
    check(thrownBy([] { RTI::AttributeSetFactory::create(1); }) == "MemoryExhausted" &&
              thrownBy([] { RTI::FedTimeFactory::decode("1"); }) == "MemoryExhausted",
          "what the hook throws leaves the factory");
    check(standin13::liveSets() == sets && standin13::liveTimes() == times,
          "and nothing is made");
    // Setting a null hook removes it, so decode works again.
    standin13::setFactoryHook(nullptr);
    std::unique_ptr<RTI::FedTime> made(RTI::FedTimeFactory::decode("1"));
    check(made != nullptr, "an empty hook is removed");
}
}

int main()
{
    exceptionsByName();
    exceptionCopies();
    handleSets();
    valueSets();
    timeText();
    timeOperations();
    factoryHook();
    // Every set and time the checks made was freed through unique_ptr or delete, so both counters
    // must be back at 0.
    check(standin13::liveSets() == 0, "every set was freed");
    check(standin13::liveTimes() == 0, "every time was freed");
    if (failures == 0)
        std::cout << "all value-type checks passed\n";
    return failures == 0 ? 0 : 1;
}
