// What the callbacks make of the RTI's values, names, handles and times, and
// what they do when a lookup or an encoding fails.

#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>

#include "callbacks.h"

namespace {

using namespace rti1516e;

// A time of another implementation whose encoding fails, with an RTI
// exception or with a plain C++ one.
class UnencodableTime : public LogicalTime {
public:
    // The flag picks which of the two failures every encoding attempt raises, so one type covers
    // the RTI-exception path and the plain C++ path.
    explicit UnencodableTime(bool rtiException) : rtiException_(rtiException) {}

    // The message each failure carries, returned so the test can look for exactly that text in the
    // diagnostic line on stderr.
    std::string text() const { return rtiException_ ? "time beyond range" : "no encoder"; }

    // Both encode overloads end in fail(), which is [[noreturn]], so they compile without a return
    // statement.
    VariableLengthData encode() const override { fail(); }
    size_t encode(void*, size_t) const override { fail(); }
    // A fixed nonzero length is reported even though encoding always throws, so a caller that
    // sizes a buffer first still goes on to call encode and meets the failure there.
    size_t encodedLength() const override { return 8; }
    // The remaining overrides only satisfy the abstract interface: they keep no state, and the
    // comparisons answer as if every time were equal to every other.
    void setInitial() override {}
    bool isInitial() const override { return false; }
    void setFinal() override {}
    bool isFinal() const override { return false; }
    LogicalTime& operator=(LogicalTime const&) override { return *this; }
    LogicalTime& operator+=(LogicalTimeInterval const&) override { return *this; }
    LogicalTime& operator-=(LogicalTimeInterval const&) override { return *this; }
    bool operator>(LogicalTime const&) const override { return false; }
    bool operator<(LogicalTime const&) const override { return false; }
    bool operator==(LogicalTime const&) const override { return true; }
    bool operator>=(LogicalTime const&) const override { return true; }
    bool operator<=(LogicalTime const&) const override { return true; }
    void decode(VariableLengthData const&) override {}
    void decode(void*, size_t) override {}
    std::wstring toString() const override { return L"unencodable"; }
    std::wstring implementationName() const override { return L"unencodable"; }

private:
    // Throws CouldNotEncode for the RTI case and std::runtime_error otherwise. The texts match
    // text(), so the expected diagnostic follows from the flag alone.
    [[noreturn]] void fail() const {
        if (rtiException_) throw CouldNotEncode(L"time beyond range");
        throw std::runtime_error("no encoder");
    }
    // Set once in the constructor; it is the only state the class holds.
    bool rtiException_;
};

using CallbackValues = CallbackTest;

// Values arrive one character per byte, sign-extended; names in the order of
// the handles whatever order the map was filled in, each beside its value.
TEST_F(CallbackValues, ValuesArriveByteWiseBesideTheirNames) {
    // Filled from the highest handle down, so the expected order (Name, Speed, Position, which are
    // handles 2, 3, 4) can only come from the adapter sorting by handle and not from insertion
    // order.
    AttributeHandleValueMap attributes;
    attributes[standin1516e::attributeHandle(4)] = standin1516e::data({0x00, 0x41, 0xFF});
    attributes[standin1516e::attributeHandle(3)] = standin1516e::data({0x80, 0x7F});
    // An empty value must arrive as the empty string "", not as null.
    attributes[standin1516e::attributeHandle(2)] = standin1516e::data({});
    ParameterHandleValueMap parameters;
    parameters[standin1516e::parameterHandle(2)] = standin1516e::data({0x00, 0x41, 0xFF});
    parameters[standin1516e::parameterHandle(1)] = standin1516e::data({});
    const InteractionClassHandle message = standin1516e::interactionClassHandle(2);
    // Both callbacks are handed to deliver together, and received() is expected to list their Java
    // calls in delivery order.
    deliver({[&](FederateAmbassador& fa) {
                 fa.reflectAttributeValues(car, attributes, {}, RECEIVE, RELIABLE, SupplementalReflectInfo());
             },
             [&](FederateAmbassador& fa) {
                 fa.receiveInteraction(message, parameters, {}, RECEIVE, RELIABLE, SupplementalReceiveInfo());
             }});
    EXPECT_NO_JAVA_EXCEPTION();
    // After the two maps comes the tag, which is empty here and shows as []. The 1, 1 are the
    // RECEIVE and RELIABLE orderings, and the trailing null, -1, null stand for the supplemental
    // info that these calls leave out.
    EXPECT_EQ(
        received(),
        (std::vector<std::string>{
            "reflectAttributeValues(" + hexOf(car) +
                R"(, {"Name","Speed","Position"}, {"","\uff80\u007f","\u0000A\uffff"}, [], 1, 1, null, -1, null))",
            "receiveInteraction(" + hexOf(message) +
                R"(, {"Text","Sender"}, {"","\u0000A\uffff"}, [], 1, 1, null, -1, null))",
        }));
}

// Names keep the low byte of each character, sign-extended: U+00E9 arrives as
// U+FFE9 and U+0141 as the letter A, in every callback that carries names.
TEST_F(CallbackValues, NamesArriveThroughTheirLowBytes) {
    const ObjectClassHandle carClass =
        standin1516e::defineObjectClass(L"HLAobjectRoot.Car", {L"Caf\u00e9", L"\u0141ap"});
    const InteractionClassHandle message =
        standin1516e::defineInteractionClass(L"HLAinteractionRoot.Message", {L"Na\u00efve"});
    // The test assumes the two new attributes receive handles 5 and 6, in the order they were
    // listed.
    const AttributeHandle cafe = standin1516e::attributeHandle(5), lap = standin1516e::attributeHandle(6);
    // Guards the assumption that the redefinition kept Car at class handle 2, the class the
    // fixture's car belongs to.
    ASSERT_EQ(carClass, standin1516e::objectClassHandle(2));
    const AttributeHandleValueMap attributes{{cafe, standin1516e::data({0x31})}, {lap, standin1516e::data({0x32})}};
    const ParameterHandleValueMap parameters{{standin1516e::parameterHandle(3), standin1516e::data({0x33})}};
    deliver({[&](FederateAmbassador& fa) {
                 fa.reflectAttributeValues(car, attributes, {}, RECEIVE, RELIABLE, SupplementalReflectInfo());
             },
             [&](FederateAmbassador& fa) {
                 fa.receiveInteraction(message, parameters, {}, RECEIVE, RELIABLE, SupplementalReceiveInfo());
             },
             [&](FederateAmbassador& fa) {
                 fa.attributeOwnershipUnavailable(car, {lap, cafe});
             },
             [&](FederateAmbassador& fa) { fa.attributeIsNotOwned(car, cafe); }});
    EXPECT_NO_JAVA_EXCEPTION();
    const std::string I = hexOf(car);
    EXPECT_EQ(received(),
              (std::vector<std::string>{
                  "reflectAttributeValues(" + I + R"(, {"Caf\uffe9","Aap"}, {"1","2"}, [], 1, 1, null, -1, null))",
                  "receiveInteraction(" + hexOf(message) + R"(, {"Na\uffefve"}, {"3"}, [], 1, 1, null, -1, null))",
                  "attributeOwnershipUnavailable(" + I + R"(, {"Caf\uffe9","Aap"}))",
                  "informAttributeOwnership(" + I + R"(, "Caf\uffe9", false, null))",
              }));
}

// Empty sets and maps give empty arrays, never null; the class is still looked up.
TEST_F(CallbackValues, EmptySetsAndMapsGiveEmptyArrays) {
    // An interaction class with no parameters still resolves to its own handle in the expected
    // Java call.
    const InteractionClassHandle message = standin1516e::interactionClassHandle(2);
    // An empty attribute map, an empty tag and an empty set: all three are expected to arrive as
    // empty arrays rather than null.
    deliver({[&](FederateAmbassador& fa) {
                 fa.reflectAttributeValues(car, {}, {}, RECEIVE, RELIABLE, SupplementalReflectInfo());
             },
             [&](FederateAmbassador& fa) {
                 fa.receiveInteraction(message, {}, {}, RECEIVE, RELIABLE, SupplementalReceiveInfo());
             },
             [&](FederateAmbassador& fa) { fa.provideAttributeValueUpdate(car, {}, {}); }});
    EXPECT_NO_JAVA_EXCEPTION();
    const std::string I = hexOf(car);
    EXPECT_EQ(received(), (std::vector<std::string>{
                              "reflectAttributeValues(" + I + ", {}, {}, [], 1, 1, null, -1, null)",
                              "receiveInteraction(" + hexOf(message) + ", {}, {}, [], 1, 1, null, -1, null)",
                              "provideAttributeValueUpdate(" + I + ", {}, [])",
                          }));
    // The expected count is 2: reflectAttributeValues and provideAttributeValueUpdate each look up
    // the instance's class once even with nothing to name, while receiveInteraction needs no such
    // lookup.
    EXPECT_EQ(standin1516e::calls("getKnownObjectClassHandle").size(), 2u);
}

// Labels, reasons' texts and instance names keep the low byte of each
// character and go through modified UTF-8 where the bytes are valid: two
// wide characters holding the bytes C3 A9 arrive as U+00E9; a lone E9 is no
// valid text and arrives byte-wise, as U+FFE9.
TEST_F(CallbackValues, TextArrivesThroughItsLowBytes) {
    // Only the low bytes C3 A9 count. The upper bits set here show that the adapter drops them
    // before reading the bytes as modified UTF-8.
    const std::wstring utf8 = {static_cast<wchar_t>(0xFFC3), static_cast<wchar_t>(0xFFA9)};
    // The four deliveries cover a valid two-byte sequence, a lone 0xE9, a character whose low byte
    // is plain ASCII, and valid UTF-8 after an ASCII prefix.
    deliver({[&](FederateAmbassador& fa) { fa.connectionLost(L"caf" + utf8); },
             [](FederateAmbassador& fa) { fa.synchronizationPointRegistrationSucceeded(L"caf\u00e9"); },
             [](FederateAmbassador& fa) { fa.objectInstanceNameReservationSucceeded(L"\u0141ab"); },
             [&](FederateAmbassador& fa) {
                 fa.discoverObjectInstance(car, standin1516e::objectClassHandle(2), L"plain-" + utf8);
             }});
    EXPECT_NO_JAVA_EXCEPTION();
    EXPECT_EQ(received(), (std::vector<std::string>{
                              R"(connectionLost("caf\u00e9"))",
                              R"(synchronizationPointRegistrationSucceeded("caf\uffe9"))",
                              R"(objectInstanceNameReservationSucceeded("Aab"))",
                              "discoverObjectInstance(" + hexOf(car) + ", " +
                                  hexOf(standin1516e::objectClassHandle(2)) + R"(, "plain-\u00e9", null))",
                          }));
}

// One row per failure to provoke: the site that must report the failure, the RTI service that is
// made to throw, the exception type to throw, and the callback delivery that reaches that site.
struct FailingLookup {
    const char* site;     // the lookup statement: its body and kind
    const char* service;  // the RTI service that fails
    const char* exception;
    // Several rows share one Delivery object, because each callback is delivered once per site it
    // passes through.
    Delivery delivery;
};

// Every lookup site writes one line carrying its own line number and drops
// the callback. A class lookup stands before the name lookup of its body, so
// its number is smaller; callbacks that share a body share its numbers.
TEST_F(CallbackValues, FailedLookupsWriteOneLineWithTheirSiteNumber) {
    // A copy of the fixture's instance, so the lambdas below capture one local by reference.
    const ObjectInstanceHandle instance = car;
    const AttributeHandleValueMap attributes{{standin1516e::attributeHandle(2), standin1516e::data({0x41})}};
    const ParameterHandleValueMap parameters{{standin1516e::parameterHandle(1), standin1516e::data({0x41})}};
    const InteractionClassHandle message = standin1516e::interactionClassHandle(2);
    const AttributeHandleSet set{standin1516e::attributeHandle(2)};
    const AttributeHandle name = standin1516e::attributeHandle(2);
    // Shared by the timed overloads; the shared_ptr keeps the time alive for as long as the
    // lambdas use it.
    const std::shared_ptr<LogicalTime> time = standin1516e::makeTime(1);
    const auto retraction = standin1516e::messageRetractionHandle(1);

    // These are the three reflectAttributeValues overloads: without a time, with a time, and with
    // a time and a retraction handle. The test expects them to share one body, and with it one
    // pair of site numbers.
    const Delivery reflect = [&](FederateAmbassador& fa) {
        fa.reflectAttributeValues(instance, attributes, {}, RECEIVE, RELIABLE, SupplementalReflectInfo());
    };
    const Delivery reflectTimed = [&](FederateAmbassador& fa) {
        fa.reflectAttributeValues(instance, attributes, {}, RECEIVE, RELIABLE, *time, RECEIVE,
                                  SupplementalReflectInfo());
    };
    const Delivery reflectRetraction = [&](FederateAmbassador& fa) {
        fa.reflectAttributeValues(instance, attributes, {}, RECEIVE, RELIABLE, *time, RECEIVE, retraction,
                                  SupplementalReflectInfo());
    };
    // Callbacks that carry an attribute set: each looks up the instance's class and then one name
    // per attribute.
    const std::vector<std::pair<std::string, Delivery>> attributeSets = {
        {"provideAttributeValueUpdate",
         [&](FederateAmbassador& fa) { fa.provideAttributeValueUpdate(instance, set, {}); }},
        {"requestAttributeOwnershipAssumption",
         [&](FederateAmbassador& fa) { fa.requestAttributeOwnershipAssumption(instance, set, {}); }},
        {"attributeOwnershipAcquisitionNotification",
         [&](FederateAmbassador& fa) { fa.attributeOwnershipAcquisitionNotification(instance, set, {}); }},
        {"requestAttributeOwnershipRelease",
         [&](FederateAmbassador& fa) { fa.requestAttributeOwnershipRelease(instance, set, {}); }},
        {"attributeOwnershipUnavailable",
         [&](FederateAmbassador& fa) { fa.attributeOwnershipUnavailable(instance, set); }},
        {"confirmAttributeOwnershipAcquisitionCancellation",
         [&](FederateAmbassador& fa) { fa.confirmAttributeOwnershipAcquisitionCancellation(instance, set); }},
    };
    // Callbacks that carry a single attribute handle instead of a set.
    const std::vector<std::pair<std::string, Delivery>> ownership = {
        {"informAttributeOwnership",
         [&](FederateAmbassador& fa) { fa.informAttributeOwnership(instance, name, standin1516e::federateHandle(1)); }},
        {"attributeIsNotOwned", [&](FederateAmbassador& fa) { fa.attributeIsNotOwned(instance, name); }},
        {"attributeIsOwnedByRTI", [&](FederateAmbassador& fa) { fa.attributeIsOwnedByRTI(instance, name); }},
    };

    // 6 reflect rows, 2 interaction rows, 12 attribute-set rows and 6 ownership rows, which
    // together cover 7 distinct site labels.
    std::vector<FailingLookup> table;
    for (const Delivery& d : {reflect, reflectTimed, reflectRetraction}) {
        table.push_back({"reflect class", "getKnownObjectClassHandle", "ObjectInstanceNotKnown", d});
        table.push_back({"reflect name", "getAttributeName", "AttributeNotDefined", d});
    }
    // Only the name lookup is provoked for interactions, because the class handle comes with the
    // callback and needs no class lookup.
    table.push_back(
        {"interaction name", "getParameterName", "InteractionParameterNotDefined", [&](FederateAmbassador& fa) {
             fa.receiveInteraction(message, parameters, {}, RECEIVE, RELIABLE, SupplementalReceiveInfo());
         }});
    table.push_back(
        {"interaction name", "getParameterName", "InteractionParameterNotDefined", [&](FederateAmbassador& fa) {
             fa.receiveInteraction(message, parameters, {}, RECEIVE, RELIABLE, *time, RECEIVE, retraction,
                                   SupplementalReceiveInfo());
         }});
    // Every callback in attributeSets is tried once with its class lookup failing and once with
    // its name lookup failing.
    for (const auto& callback : attributeSets) {
        table.push_back(
            {"attribute set class", "getKnownObjectClassHandle", "ObjectInstanceNotKnown", callback.second});
        table.push_back({"attribute set name", "getAttributeName", "AttributeNotDefined", callback.second});
    }
    for (const auto& callback : ownership) {
        table.push_back({"ownership class", "getKnownObjectClassHandle", "ObjectInstanceNotKnown", callback.second});
        table.push_back({"ownership name", "getAttributeName", "AttributeNotDefined", callback.second});
    }

    // Keyed by site label; the first row of each label records the number that the later rows must
    // repeat.
    std::map<std::string, int> numbers;  // site -> its number
    for (const FailingLookup& row : table) {
        SCOPED_TRACE(std::string(row.site) + " / " + row.service);
        standin1516e::throwOn(row.service, row.exception, L"looked up in vain");
        // stderr is captured around the delivery alone, so the only line expected is the one that
        // this row provokes.
        testing::internal::CaptureStderr();
        deliver(row.delivery);
        const std::string errors = testing::internal::GetCapturedStderr();
        EXPECT_NO_JAVA_EXCEPTION();
        // Nothing reaches Java: the failing lookup drops the whole callback instead of passing a
        // partial or null value on.
        EXPECT_EQ(received(), std::vector<std::string>{});
        const int number = lookupDiagnosticNumber(errors, "looked up in vain");
        EXPECT_GT(number, 0) << errors;
        // emplace leaves an existing entry untouched, so known.first->second holds the number from
        // the first row with this label.
        auto known = numbers.emplace(row.site, number);
        EXPECT_EQ(known.first->second, number) << "callbacks of one body print one number per site";
    }
    // There must be 7 labels. A mislabelled row would show up here as a wrong count.
    ASSERT_EQ(numbers.size(), 7u);
    // Within one body, the class lookup comes before the name lookup, so its number is the smaller
    // one.
    EXPECT_LT(numbers["reflect class"], numbers["reflect name"]);
    EXPECT_LT(numbers["attribute set class"], numbers["attribute set name"]);
    EXPECT_LT(numbers["ownership class"], numbers["ownership name"]);
    // Collecting the numbers into a set finds any two sites that report the same number.
    std::set<int> distinct;
    for (const auto& site : numbers) distinct.insert(site.second);
    EXPECT_EQ(distinct.size(), numbers.size()) << "every lookup site has its own number";
}

// A lookup that fails with something other than an RTI exception is caught
// as well: one diagnostic line, no Java call, nothing thrown to the RTI.
TEST_F(CallbackValues, OtherFailuresOfLookupsStayInTheCallback) {
    // The values are one byte each, so the only thing that fails is the scripted lookup.
    const AttributeHandleValueMap attributes{{standin1516e::attributeHandle(2), standin1516e::data({0x41})}};
    const ParameterHandleValueMap parameters{{standin1516e::parameterHandle(1), standin1516e::data({0x41})}};
    const InteractionClassHandle message = standin1516e::interactionClassHandle(2);
    const std::vector<std::pair<std::string, Delivery>> callbacks = {
        {"getKnownObjectClassHandle",
         [&](FederateAmbassador& fa) {
             fa.reflectAttributeValues(car, attributes, {}, RECEIVE, RELIABLE, SupplementalReflectInfo());
         }},
        {"getAttributeName",
         [&](FederateAmbassador& fa) { fa.attributeIsOwnedByRTI(car, standin1516e::attributeHandle(2)); }},
        {"getParameterName",
         [&](FederateAmbassador& fa) {
             fa.receiveInteraction(message, parameters, {}, RECEIVE, RELIABLE, SupplementalReceiveInfo());
         }},
    };
    // Each of the three lookup services is made to fail once with std::bad_alloc and once with a
    // std::runtime_error.
    for (const auto& [service, delivery] : callbacks) {
        for (bool badAlloc : {true, false}) {
            SCOPED_TRACE(service + (badAlloc ? " / bad_alloc" : " / runtime_error"));
            if (badAlloc) {
                // Unlike throwOn, these helpers take no exception type or text, so the expected
                // message below comes from the exception itself.
                standin1516e::throwBadAllocOn(service);
            } else {
                standin1516e::throwStdExceptionOn(service);
            }
            testing::internal::CaptureStderr();
            // federationSaved follows the failing callback in the same deliver call. Its arrival
            // shows that the failure was caught inside the callback and nothing propagated out of
            // the tick.
            deliver({delivery, [](FederateAmbassador& fa) { fa.federationSaved(); }});
            const std::string errors = testing::internal::GetCapturedStderr();
            EXPECT_NO_JAVA_EXCEPTION();
            EXPECT_EQ(received(), std::vector<std::string>{"federationSaved()"});
            // bad_alloc's what() text depends on the library, so it is taken at run time rather
            // than written out.
            const std::string text = badAlloc ? std::bad_alloc().what() : "scripted failure of " + service;
            EXPECT_GT(lookupDiagnosticNumber(errors, text), 0) << errors;
        }
    }
}

// The third name of five cannot be found (the attribute belongs to another
// class): one line, with the number of the name lookup, and no Java call.
TEST_F(CallbackValues, FailureOnTheThirdOfFiveNamesDropsTheWholeCallback) {
    // Defined first, so the Plane's single attribute, Wing, takes handle 5.
    standin1516e::defineObjectClass(L"HLAobjectRoot.Plane", {L"Wing"});             // Attribute(5)
    // Car is redefined with two attributes, handles 6 and 7. Together with Car's handles 3 and 4,
    // this leaves handle 5 as the one that belongs to Plane.
    standin1516e::defineObjectClass(L"HLAobjectRoot.Car", {L"Colour", L"Weight"});  // Attribute(6), (7)
    AttributeHandleValueMap attributes;
    AttributeHandleSet set;
    // Handles 3 through 7 in ascending order, so the foreign handle 5 is the third of five names
    // that are looked up.
    for (long long attribute = 3; attribute <= 7; ++attribute) {
        attributes[standin1516e::attributeHandle(attribute)] = standin1516e::data({0x41});
        set.insert(standin1516e::attributeHandle(attribute));
    }
    const std::string text = "the attribute Wing is not defined for the object class HLAobjectRoot.Car";
    const std::vector<Delivery> callbacks = {
        [&](FederateAmbassador& fa) {
            fa.reflectAttributeValues(car, attributes, {}, RECEIVE, RELIABLE, SupplementalReflectInfo());
        },
        [&](FederateAmbassador& fa) { fa.provideAttributeValueUpdate(car, set, {}); },
    };
    for (const Delivery& callback : callbacks) {
        // The expected site number for this callback's name lookup, taken before the failing
        // delivery is measured.
        const int nameLookup = nameLookupNumber(callback);

        // A running total of getAttributeName calls, read before and after so that only this
        // delivery's lookups are counted.
        const std::size_t before = standin1516e::calls("getAttributeName").size();
        testing::internal::CaptureStderr();
        deliver(callback);
        const std::string errors = testing::internal::GetCapturedStderr();
        EXPECT_NO_JAVA_EXCEPTION();
        EXPECT_EQ(received(), std::vector<std::string>{});
        EXPECT_GT(nameLookup, 0);
        EXPECT_EQ(lookupDiagnosticNumber(errors, text), nameLookup) << errors;
        // Exactly 3 lookups: handles 3 and 4 succeed and 5 fails, and the lookups stop there
        // without going on to 6 and 7.
        EXPECT_EQ(standin1516e::calls("getAttributeName").size() - before, 3u);
    }
}

// A time whose encoding fails: the callback writes its line and is dropped,
// nothing is thrown to the RTI, and the next callback of the tick arrives.
TEST_F(CallbackValues, TimeThatCannotBeEncodedDropsTheCallback) {
    const AttributeHandleValueMap attributes{{standin1516e::attributeHandle(2), standin1516e::data({0x41})}};
    const ParameterHandleValueMap parameters{{standin1516e::parameterHandle(1), standin1516e::data({0x41})}};
    const InteractionClassHandle message = standin1516e::interactionClassHandle(2);
    const auto retraction = standin1516e::messageRetractionHandle(1);
    // The whole table runs once for an RTI exception and once for a plain C++ exception raised
    // from the time's encode.
    for (bool rtiException : {true, false}) {
        // The lambdas below capture this object by reference, so it must stay alive until its own
        // pass of the loop is finished.
        const UnencodableTime time(rtiException);
        // Ten callbacks that carry a logical time, each of which must encode it before it calls
        // Java.
        const std::vector<std::pair<const char*, Delivery>> table = {
            {"initiateFederateSave", [&](FederateAmbassador& fa) { fa.initiateFederateSave(L"s", time); }},
            {"reflectAttributeValues(time)",
             [&](FederateAmbassador& fa) {
                 fa.reflectAttributeValues(car, attributes, {}, TIMESTAMP, RELIABLE, time, TIMESTAMP,
                                           SupplementalReflectInfo());
             }},
            {"reflectAttributeValues(time, retraction)",
             [&](FederateAmbassador& fa) {
                 fa.reflectAttributeValues(car, attributes, {}, TIMESTAMP, RELIABLE, time, TIMESTAMP, retraction,
                                           SupplementalReflectInfo());
             }},
            {"receiveInteraction(time)",
             [&](FederateAmbassador& fa) {
                 fa.receiveInteraction(message, parameters, {}, TIMESTAMP, RELIABLE, time, TIMESTAMP,
                                       SupplementalReceiveInfo());
             }},
            {"receiveInteraction(time, retraction)",
             [&](FederateAmbassador& fa) {
                 fa.receiveInteraction(message, parameters, {}, TIMESTAMP, RELIABLE, time, TIMESTAMP, retraction,
                                       SupplementalReceiveInfo());
             }},
            {"removeObjectInstance(time)",
             [&](FederateAmbassador& fa) {
                 fa.removeObjectInstance(car, {}, TIMESTAMP, time, TIMESTAMP, SupplementalRemoveInfo());
             }},
            {"removeObjectInstance(time, retraction)",
             [&](FederateAmbassador& fa) {
                 fa.removeObjectInstance(car, {}, TIMESTAMP, time, TIMESTAMP, retraction, SupplementalRemoveInfo());
             }},
            {"timeRegulationEnabled", [&](FederateAmbassador& fa) { fa.timeRegulationEnabled(time); }},
            {"timeConstrainedEnabled", [&](FederateAmbassador& fa) { fa.timeConstrainedEnabled(time); }},
            {"timeAdvanceGrant", [&](FederateAmbassador& fa) { fa.timeAdvanceGrant(time); }},
        };
        for (const auto& [name, delivery] : table) {
            SCOPED_TRACE(std::string(name) + (rtiException ? " / RTI exception" : " / C++ exception"));
            testing::internal::CaptureStderr();
            // As before, federationSaved follows the failing callback, and its arrival shows that
            // the drop did not abort the tick.
            deliver({delivery, [](FederateAmbassador& fa) { fa.federationSaved(); }});
            const std::string errors = testing::internal::GetCapturedStderr();
            EXPECT_NO_JAVA_EXCEPTION();
            // Expects a positive site number in the line that carries the time's failure text.
            EXPECT_GT(lookupDiagnosticNumber(errors, time.text()), 0) << errors;
            EXPECT_EQ(received(), std::vector<std::string>{"federationSaved()"});
        }
    }
}

// The heap the VM may grow to, in bytes.
std::size_t maxJavaHeap() {
    // Calls Runtime.getRuntime().maxMemory() through JNI. The local references it creates are
    // deleted because this runs outside any Java frame that would free them.
    JNIEnv* env = kt::env();
    jclass runtimeClass = env->FindClass("java/lang/Runtime");
    jmethodID getRuntime = env->GetStaticMethodID(runtimeClass, "getRuntime", "()Ljava/lang/Runtime;");
    // Expected to succeed; a failure is recorded by the EXPECT that follows rather than thrown.
    jobject runtime = env->CallStaticObjectMethod(runtimeClass, getRuntime);
    EXPECT_FALSE(env->ExceptionCheck());
    const jlong max = env->CallLongMethod(runtime, env->GetMethodID(runtimeClass, "maxMemory", "()J"));
    EXPECT_FALSE(env->ExceptionCheck());
    env->DeleteLocalRef(runtime);
    env->DeleteLocalRef(runtimeClass);
    return static_cast<std::size_t>(max);
}

// A tag or a value larger than the Java heap: the VM cannot make its array or
// string and its OutOfMemoryError is pending. The callback then makes no
// further JNI call and does not call Java (which would get the callback with a
// null in place of the data) but writes its diagnostic line; the error
// reaches the caller of tick, and the next callback still arrives.
TEST_F(CallbackValues, DataJavaCannotHoldDropsTheCallback) {
    // Run with a small heap, so that no gigabytes must be filled first.
    const std::size_t heap = maxJavaHeap();
    // Above 64 MiB the test is skipped, because its buffer is one MiB more than the heap limit and
    // has to be allocated and zeroed in native memory.
    if (heap > (64u << 20)) GTEST_SKIP() << "needs a small Java heap (KELVORAN_TEST_MAX_HEAP)";
    // One MiB past the heap limit, so no array or string of this length can be made: a heap of 64
    // MiB gives 65 MiB.
    const std::size_t size = heap + (1u << 20);
    // calloc gives zeroed bytes; the unique_ptr frees them with std::free.
    std::unique_ptr<void, decltype(&std::free)> zeros(std::calloc(size, 1), &std::free);
    ASSERT_NE(zeros, nullptr);
    // Used both as a tag and as an attribute value, so each path that converts data to Java meets
    // the oversized size.
    const VariableLengthData tag(zeros.get(), size);
    zeros.reset();
    const AttributeHandleValueMap attributes{{standin1516e::attributeHandle(2), standin1516e::data({0x41})}};
    const ParameterHandleValueMap parameters{{standin1516e::parameterHandle(1), standin1516e::data({0x41})}};
    // Attribute 2 is small and attribute 3 is oversized, so the callback fails partway through
    // converting the values.
    const AttributeHandleValueMap hugeValue{{standin1516e::attributeHandle(2), standin1516e::data({0x41})},
                                            {standin1516e::attributeHandle(3), tag}};
    const InteractionClassHandle message = standin1516e::interactionClassHandle(2);
    const AttributeHandleSet set{standin1516e::attributeHandle(2)};
    // Each row passes the oversized data through a different callback that carries a tag or a
    // value.
    const std::vector<std::pair<const char*, Delivery>> table = {
        {"announceSynchronizationPoint", [&](FederateAmbassador& fa) { fa.announceSynchronizationPoint(L"p", tag); }},
        {"reflectAttributeValues",
         [&](FederateAmbassador& fa) {
             fa.reflectAttributeValues(car, attributes, tag, RECEIVE, RELIABLE, SupplementalReflectInfo(self));
         }},
        {"receiveInteraction",
         [&](FederateAmbassador& fa) {
             fa.receiveInteraction(message, parameters, tag, RECEIVE, RELIABLE, SupplementalReceiveInfo(self));
         }},
        {"reflectAttributeValues, value",
         [&](FederateAmbassador& fa) {
             fa.reflectAttributeValues(car, hugeValue, {}, RECEIVE, RELIABLE, SupplementalReflectInfo(self));
         }},
        {"removeObjectInstance",
         [&](FederateAmbassador& fa) { fa.removeObjectInstance(car, tag, RECEIVE, SupplementalRemoveInfo(self)); }},
        {"provideAttributeValueUpdate", [&](FederateAmbassador& fa) { fa.provideAttributeValueUpdate(car, set, tag); }},
        {"requestAttributeOwnershipRelease",
         [&](FederateAmbassador& fa) { fa.requestAttributeOwnershipRelease(car, set, tag); }},
    };
    for (const auto& [name, delivery] : table) {
        SCOPED_TRACE(name);
        testing::internal::CaptureStderr();
        // The exact stderr line and the pending OutOfMemoryError show that the callback stopped at
        // the failed allocation and never called Java.
        deliver({delivery, [](FederateAmbassador& fa) { fa.federationSaved(); }});
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  "Internal Exception in FederateAmbassador callback. (35) : \"the callback did not reach Java: a "
                  "Java exception was raised on its way in\"\n");
        // The OutOfMemoryError is expected to be pending after the tick, and this check also
        // consumes it so that the next row starts clean.
        EXPECT_JAVA_EXCEPTION("java.lang.OutOfMemoryError", nullptr);
        EXPECT_EQ(received(), std::vector<std::string>{"federationSaved()"});
    }
}

// Invalid handles reach Java as null, without a line on stderr.
TEST_F(CallbackValues, InvalidHandlesArriveAsNull) {
    // A default-constructed handle is the invalid handle of the RTI standard; it should reach Java
    // as null with nothing written to stderr.
    const FederateHandle none;
    const std::string I = hexOf(car);
    // Each row pairs a delivery with the exact Java call line expected from it.
    const std::vector<std::pair<Delivery, std::string>> table = {
        {[&](FederateAmbassador& fa) {
             // Both the instance handle and the class handle are invalid here, and each arrives as
             // null; the name passes through unchanged.
             fa.discoverObjectInstance(ObjectInstanceHandle(), ObjectClassHandle(), L"ghost", none);
         },
         R"(discoverObjectInstance(null, null, "ghost", null))"},
        {[&](FederateAmbassador& fa) { fa.initiateFederateRestore(L"s", L"who", none); },
         R"(initiateFederateRestore("s", null, "who"))"},
        {[&](FederateAmbassador& fa) { fa.informAttributeOwnership(car, standin1516e::attributeHandle(3), none); },
         "informAttributeOwnership(" + I + R"(, "Speed", false, null))"},
        {[&](FederateAmbassador& fa) {
             fa.reflectAttributeValues(car, {}, {}, RECEIVE, RELIABLE, SupplementalReflectInfo(none));
         },
         "reflectAttributeValues(" + I + ", {}, {}, [], 1, 1, null, -1, null)"},
        {[&](FederateAmbassador& fa) {
             fa.receiveInteraction(InteractionClassHandle(), {}, {}, RECEIVE, RELIABLE, SupplementalReceiveInfo(none));
         },
         "receiveInteraction(null, {}, {}, [], 1, 1, null, -1, null)"},
        {[&](FederateAmbassador& fa) { fa.removeObjectInstance(car, {}, RECEIVE, SupplementalRemoveInfo(none)); },
         "removeObjectInstance(" + I + ", [], 1, null, -1, null)"},
    };
    // After each delivery, stderr must be empty, no Java exception may be pending, and exactly one
    // call must arrive.
    for (const auto& [delivery, javaCall] : table) {
        SCOPED_TRACE(javaCall);
        testing::internal::CaptureStderr();
        deliver(delivery);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        EXPECT_NO_JAVA_EXCEPTION();
        EXPECT_EQ(received(), std::vector<std::string>{javaCall});
    }
}

// A handle the RTI cannot encode: one line naming its type, and the Java
// method is still called, with null in its place.
TEST_F(CallbackValues, UnencodableHandlesArriveAsNullWithOneLine) {
    const auto instance = standin1516e::objectInstanceHandle(standin1516e::UNENCODABLE | 5);
    const auto objectClass = standin1516e::objectClassHandle(standin1516e::UNENCODABLE | 2);
    const auto federate = standin1516e::federateHandle(standin1516e::UNENCODABLE | 1);
    const auto interaction = standin1516e::interactionClassHandle(standin1516e::UNENCODABLE | 2);
    const auto goodInstance = standin1516e::objectInstanceHandle(5);
    const auto goodClass = standin1516e::objectClassHandle(2);
    // Each expected line is this prefix, then the handle's type, then the failure text in quotes.
    const std::string prefix = "Internal Exception in FederateAmbassador callback. Failed to encode ";
    struct Case {
        Delivery delivery;
        std::string diagnostic;
        std::string javaCall;
    };
    // One bad handle per row. The other handles in the same call must still arrive encoded, which
    // shows that only the failing one is replaced with null.
    const std::vector<Case> table = {
        {[&](FederateAmbassador& fa) { fa.discoverObjectInstance(instance, goodClass, L"c"); },
         prefix + "ObjectInstanceHandle: \"" + encodeFailureText(instance) + "\"\n",
         "discoverObjectInstance(null, " + hexOf(goodClass) + ", \"c\", null)"},
        {[&](FederateAmbassador& fa) { fa.discoverObjectInstance(goodInstance, objectClass, L"c"); },
         prefix + "ObjectClassHandle: \"" + encodeFailureText(objectClass) + "\"\n",
         "discoverObjectInstance(" + hexOf(goodInstance) + ", null, \"c\", null)"},
        {[&](FederateAmbassador& fa) { fa.discoverObjectInstance(goodInstance, goodClass, L"c", federate); },
         prefix + "FederateHandle: \"" + encodeFailureText(federate) + "\"\n",
         "discoverObjectInstance(" + hexOf(goodInstance) + ", " + hexOf(goodClass) + ", \"c\", null)"},
        {[&](FederateAmbassador& fa) {
             fa.receiveInteraction(interaction, {}, {}, RECEIVE, RELIABLE, SupplementalReceiveInfo());
         },
         prefix + "InteractionClassHandle: \"" + encodeFailureText(interaction) + "\"\n",
         "receiveInteraction(null, {}, {}, [], 1, 1, null, -1, null)"},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.javaCall);
        testing::internal::CaptureStderr();
        deliver(c.delivery);
        // Exactly one line per bad handle; a second line or a missing line would fail this
        // comparison.
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.diagnostic);
        EXPECT_NO_JAVA_EXCEPTION();
        EXPECT_EQ(received(), std::vector<std::string>{c.javaCall});
    }
}

// Handles whose encoding is longer than the library keeps on its stack
// arrive whole, each byte in its place.
TEST_F(CallbackValues, LongHandleEncodingsArriveWhole) {
    // LONG_ENCODING makes these handles encode to LONG_ENCODED_LENGTH bytes instead of the short
    // form.
    const auto instance = standin1516e::objectInstanceHandle(standin1516e::LONG_ENCODING | 5);
    const auto federate = standin1516e::federateHandle(standin1516e::LONG_ENCODING | 1);
    const auto interaction = standin1516e::interactionClassHandle(standin1516e::LONG_ENCODING | 2);
    const auto goodClass = standin1516e::objectClassHandle(2);
    const std::vector<unsigned char> bytes = standin1516e::bytes(federate.encode());
    ASSERT_EQ(bytes.size(), standin1516e::LONG_ENCODED_LENGTH);
    // The last byte holds its own index, masked to eight bits, so a copy that is cut short or
    // shifted would differ in hexOf.
    EXPECT_EQ(bytes.back(), static_cast<unsigned char>((standin1516e::LONG_ENCODED_LENGTH - 1) & 0xFF));
    // Covers long handles as an instance, a federate and an interaction class, and a federate
    // passed in the supplemental info.
    const std::vector<std::pair<Delivery, std::string>> table = {
        {[&](FederateAmbassador& fa) { fa.discoverObjectInstance(instance, goodClass, L"c", federate); },
         "discoverObjectInstance(" + hexOf(instance) + ", " + hexOf(goodClass) + ", \"c\", " + hexOf(federate) + ")"},
        {[&](FederateAmbassador& fa) {
             fa.reflectAttributeValues(car, {}, {}, RECEIVE, RELIABLE, SupplementalReflectInfo(federate));
         },
         "reflectAttributeValues(" + hexOf(car) + ", {}, {}, [], 1, 1, null, -1, " + hexOf(federate) + ")"},
        {[&](FederateAmbassador& fa) {
             fa.receiveInteraction(interaction, {}, {}, RECEIVE, RELIABLE, SupplementalReceiveInfo());
         },
         "receiveInteraction(" + hexOf(interaction) + ", {}, {}, [], 1, 1, null, -1, null)"},
    };
    for (const auto& [delivery, javaCall] : table) {
        SCOPED_TRACE(javaCall.substr(0, javaCall.find('(')));
        testing::internal::CaptureStderr();
        deliver(delivery);
        // A long encoding is no failure, so nothing may appear on stderr.
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        EXPECT_NO_JAVA_EXCEPTION();
        EXPECT_EQ(received(), std::vector<std::string>{javaCall});
    }
}

}  // namespace
