// The workers of the DLC federate ambassador: empty sets and maps, failed
// name lookups with their exact diagnostic lines, values of every byte, and
// handles that are invalid or cannot be encoded.

#include "callbacks.h"

namespace {

using namespace rti1516;

using CallbackValues = DlcCallbackTest;

// The line of a handle whose encoding fails, with the RTI's text.
template <class Handle>
std::string unencodableLine(const char* word, const Handle& handle) {
    // The expected text is exact down to the trailing newline, so any extra output on stderr fails
    // the comparison.
    return std::string("Internal Exception in FederateAmbassador callback. Failed to encode ") + word + ": \"" +
           encodeFailureText(handle) + "\"\n";
}

// Empty sets and maps reach Java as empty arrays, never null, after the class
// lookup has been made.
TEST_F(CallbackValues, EmptySetsAndMapsGiveEmptyArrays) {
    const InteractionClassHandle message = standin1516::interactionClassHandle(2);
    // The instance as the recorder renders it, reused in each object callback's expected line.
    const std::string I = hexOf(car);
    // Each row pairs a delivery with the one line the recorder must get for it.
    const std::vector<std::pair<Delivery, std::string>> table = {
        {[&](FederateAmbassador& fa) { fa.reflectAttributeValues(car, {}, {}, RECEIVE, RELIABLE); },
         "reflectAttributeValues(" + I + ", {}, {}, [], 0, 0, null, -1)"},
        {[&](FederateAmbassador& fa) { fa.receiveInteraction(message, {}, {}, RECEIVE, RELIABLE); },
         "receiveInteraction(" + hexOf(message) + ", {}, {}, [], 0, 0, null, -1)"},
        {[&](FederateAmbassador& fa) { fa.provideAttributeValueUpdate(car, {}, {}); },
         "provideAttributeValueUpdate(" + I + ", {}, [])"},
        {[&](FederateAmbassador& fa) { fa.requestAttributeOwnershipAssumption(car, {}, {}); },
         "requestAttributeOwnershipAssumption(" + I + ", {}, [])"},
        {[&](FederateAmbassador& fa) { fa.attributeOwnershipAcquisitionNotification(car, {}, {}); },
         "attributeOwnershipAcquisitionNotification(" + I + ", {}, [])"},
        {[&](FederateAmbassador& fa) { fa.attributeOwnershipUnavailable(car, {}); },
         "attributeOwnershipUnavailable(" + I + ", {})"},
        {[&](FederateAmbassador& fa) { fa.requestAttributeOwnershipRelease(car, {}, {}); },
         "requestAttributeOwnershipRelease(" + I + ", {}, [])"},
        {[](FederateAmbassador& fa) { fa.announceSynchronizationPoint(L"", {}); },
         "announceSynchronizationPoint(\"\", [])"},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.second);
        // Counted before each delivery so that the difference belongs to this row alone.
        const std::size_t lookups = standin1516::calls("getKnownObjectClassHandle").size();
        deliver(row.first);
        EXPECT_NO_JAVA_EXCEPTION();
        EXPECT_EQ(received(), std::vector<std::string>{row.second});
        // Lines starting with "receive" or "announce" concern no object instance and must make no
        // class lookup; every other row must make exactly one. For example,
        // "provideAttributeValueUpdate(...)" matches neither prefix, so it expects one.
        const bool objectCallback = row.second.compare(0, 7, "receive") != 0 && row.second.compare(0, 8, "announce") != 0;
        EXPECT_EQ(standin1516::calls("getKnownObjectClassHandle").size() - lookups, objectCallback ? 1u : 0u);
    }

    // The class lookup comes first even when nothing is to be named: an
    // instance the RTI does not know writes the class lookup's line.
    standin1516::throwOn("getKnownObjectClassHandle", "ObjectInstanceNotKnown", L"no such instance");
    // Captured around the delivery alone, so the comparison sees exactly the line this callback
    // writes.
    testing::internal::CaptureStderr();
    deliver([](FederateAmbassador& fa) {
        // Empty maps here still need the class lookup, so the failing lookup is reached even with
        // nothing to name.
        fa.reflectAttributeValues(standin1516::objectInstanceHandle(99), {}, {}, RECEIVE, RELIABLE);
    });
    EXPECT_EQ(testing::internal::GetCapturedStderr(), callbackLine(402, "no such instance"));
    // No recorded line means the callback made no Java call after the failed lookup.
    EXPECT_EQ(received(), std::vector<std::string>{});
}

// Every lookup site writes exactly its own line, "Internal Exception in
// FederateAmbassador callback. (N) : \"text\"", with its fixed number, and
// the callback makes no Java call; the next callback of the tick arrives.
TEST_F(CallbackValues, FailedLookupsWriteTheirExactLines) {
    const ObjectInstanceHandle instance = car;
    const AttributeHandleValueMap attributes{{standin1516::attributeHandle(2), standin1516::data({0x41})}};
    const ParameterHandleValueMap parameters{{standin1516::parameterHandle(1), standin1516::data({0x41})}};
    const InteractionClassHandle message = standin1516::interactionClassHandle(2);
    const AttributeHandleSet set{standin1516::attributeHandle(2)};
    const AttributeHandle name = standin1516::attributeHandle(2);
    // Held outside the lambdas, which take it by reference and dereference it when the table is
    // delivered.
    const std::unique_ptr<LogicalTime> time = standin1516::makeTime(1);
    const auto retraction = standin1516::messageRetractionHandle(1);
    const RegionHandleSet regions;

    // One row per failing lookup: the callback, which service throws, and the fixed number its
    // line must carry.
    struct Site {
        const char* callback;
        const char* service;  // the lookup made to fail
        int number;
        Delivery delivery;
    };
    const char* const cls = "getKnownObjectClassHandle";
    const char* const attr = "getAttributeName";
    const char* const param = "getParameterName";
    std::vector<Site> table;
    // The four reflect forms share the same two lookup sites.
    const std::vector<std::pair<const char*, Delivery>> reflects = {
        {"reflect", [&](FederateAmbassador& fa) { fa.reflectAttributeValues(instance, attributes, {}, RECEIVE, RELIABLE); }},
        {"reflect(regions)",
         [&](FederateAmbassador& fa) { fa.reflectAttributeValues(instance, attributes, {}, RECEIVE, RELIABLE, regions); }},
        {"reflect(time)",
         [&](FederateAmbassador& fa) {
             fa.reflectAttributeValues(instance, attributes, {}, RECEIVE, RELIABLE, *time, RECEIVE);
         }},
        {"reflect(time, retraction, regions)",
         [&](FederateAmbassador& fa) {
             fa.reflectAttributeValues(instance, attributes, {}, RECEIVE, RELIABLE, *time, RECEIVE, retraction,
                                       regions);
         }},
    };
    // Each reflect form gives two rows: a failed class lookup writes 402 and a failed attribute
    // name lookup 412, whichever form carries the call.
    for (const auto& r : reflects) {
        table.push_back({r.first, cls, 402, r.second});
        table.push_back({r.first, attr, 412, r.second});
    }
    // receiveInteraction names parameters only, so its sole site is the parameter name lookup.
    table.push_back({"receive", param, 559, [&](FederateAmbassador& fa) {
                         fa.receiveInteraction(message, parameters, {}, RECEIVE, RELIABLE);
                     }});
    table.push_back({"receive(time, retraction)", param, 559, [&](FederateAmbassador& fa) {
                         fa.receiveInteraction(message, parameters, {}, RECEIVE, RELIABLE, *time, RECEIVE, retraction);
                     }});
    const Delivery provide = [&](FederateAmbassador& fa) { fa.provideAttributeValueUpdate(instance, set, {}); };
    table.push_back({"provide", cls, 509, provide});
    table.push_back({"provide", attr, 515, provide});
    // Each tuple is the callback, the number for a failed class lookup, the number for a failed
    // attribute name lookup, and the delivery.
    const std::vector<std::tuple<const char*, int, int, Delivery>> ownership = {
        {"requestAttributeOwnershipAssumption", 699, 705,
         [&](FederateAmbassador& fa) { fa.requestAttributeOwnershipAssumption(instance, set, {}); }},
        {"attributeOwnershipAcquisitionNotification", 661, 667,
         [&](FederateAmbassador& fa) { fa.attributeOwnershipAcquisitionNotification(instance, set, {}); }},
        {"attributeOwnershipUnavailable", 736, 742,
         [&](FederateAmbassador& fa) { fa.attributeOwnershipUnavailable(instance, set); }},
        {"requestAttributeOwnershipRelease", 623, 629,
         [&](FederateAmbassador& fa) { fa.requestAttributeOwnershipRelease(instance, set, {}); }},
        {"informAttributeOwnership", 764, 767,
         [&](FederateAmbassador& fa) { fa.informAttributeOwnership(instance, name, standin1516::federateHandle(1)); }},
        {"attributeIsNotOwned", 783, 786, [&](FederateAmbassador& fa) { fa.attributeIsNotOwned(instance, name); }},
        {"attributeIsOwnedByRTI", 802, 805, [&](FederateAmbassador& fa) { fa.attributeIsOwnedByRTI(instance, name); }},
    };
    for (const auto& o : ownership) {
        table.push_back({std::get<0>(o), cls, std::get<1>(o), std::get<3>(o)});
        table.push_back({std::get<0>(o), attr, std::get<2>(o), std::get<3>(o)});
    }

    for (const Site& row : table) {
        SCOPED_TRACE(std::string(row.callback) + " / " + row.service);
        // The RTIinternalError text set here is the text the expected line quotes.
        standin1516::throwOn(row.service, "RTIinternalError", L"looked up in vain");
        testing::internal::CaptureStderr();
        // federationSaved comes after the failing callback in the same delivery; its arrival shows
        // the tick goes on past the dropped callback.
        deliver({row.delivery, [](FederateAmbassador& fa) { fa.federationSaved(); }});
        EXPECT_EQ(testing::internal::GetCapturedStderr(), callbackLine(row.number, "looked up in vain"));
        EXPECT_NO_JAVA_EXCEPTION();
        // Only federationSaved reaches Java, so the failing callback made no Java call at all.
        EXPECT_EQ(received(), std::vector<std::string>{"federationSaved()"});
    }
}

// A name that cannot be found as the second of three (the attribute or
// parameter belongs to another class): the RTI's text in the line of the
// name lookup, once, after exactly two name lookups, and no Java call.
TEST_F(CallbackValues, FailureOnTheSecondOfThreeNamesDropsTheWholeCallback) {
    // With these classes defined, the second of the three attributes below is not Car's, so its
    // name lookup fails.
    standin1516::defineObjectClass(L"HLAobjectRoot.Plane", {L"Wing"});  // Attribute(5)
    standin1516::defineObjectClass(L"HLAobjectRoot.Car", {L"Colour"});  // Attribute(6)
    AttributeHandleValueMap attributes;
    AttributeHandleSet set;
    for (long long attribute : {4, 5, 6}) {
        attributes[standin1516::attributeHandle(attribute)] = standin1516::data({0x41});
        set.insert(standin1516::attributeHandle(attribute));
    }
    std::string attributeText;
    // Asks the RTI directly for the failing name to learn the exact exception text the callback's
    // line must quote.
    try {
        standin1516::rtiAmbassador().getAttributeName(standin1516::objectClassHandle(2), standin1516::attributeHandle(5));
    } catch (const rti1516::Exception& e) {
        attributeText = narrow(e.what());
    }
    // A lookup that does not throw would leave the text empty, and every row below would compare
    // against nothing.
    ASSERT_FALSE(attributeText.empty());

    // Each row is the callback, the fixed number of its attribute name site, and the delivery.
    const std::vector<std::tuple<const char*, int, Delivery>> table = {
        {"reflect", 412, [&](FederateAmbassador& fa) { fa.reflectAttributeValues(car, attributes, {}, RECEIVE, RELIABLE); }},
        {"provide", 515, [&](FederateAmbassador& fa) { fa.provideAttributeValueUpdate(car, set, {}); }},
        {"requestAttributeOwnershipRelease", 629,
         [&](FederateAmbassador& fa) { fa.requestAttributeOwnershipRelease(car, set, {}); }},
        {"attributeOwnershipUnavailable", 742,
         [&](FederateAmbassador& fa) { fa.attributeOwnershipUnavailable(car, set); }},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(std::get<0>(row));
        const std::size_t before = standin1516::calls("getAttributeName").size();
        testing::internal::CaptureStderr();
        deliver(std::get<2>(row));
        EXPECT_EQ(testing::internal::GetCapturedStderr(), callbackLine(std::get<1>(row), attributeText));
        EXPECT_NO_JAVA_EXCEPTION();
        EXPECT_EQ(received(), std::vector<std::string>{});
        // Two name lookups: the first succeeds and the second throws, after which the third is
        // never asked and the whole callback is dropped.
        EXPECT_EQ(standin1516::calls("getAttributeName").size() - before, 2u);
    }
}

// Values of every byte arrive as one char each, 0x80 to 0xFF sign-extended;
// a value of length zero as an empty string; names and values of one entry
// share an index.
TEST_F(CallbackValues, ValuesArriveOneCharPerByte) {
    std::vector<unsigned char> all;
    // All 256 byte values, in order, as one value.
    for (int b = 0; b < 256; ++b) all.push_back(static_cast<unsigned char>(b));
    std::string expected = "\"";
    for (int b = 0; b < 256; ++b) {
        const int c = b < 0x80 ? b : 0xFF00 | b;
        if (c == '"' || c == '\\') {
            expected += std::string("\\") + static_cast<char>(c);
        } else if (c >= 0x20 && c < 0x7F) {
            expected += static_cast<char>(c);
        } else {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", c);
            expected += escape;
        }
    }
    expected += "\"";
    // Three lengths, 256, one and zero, checked in one map; the expected line lists the values in
    // the same order as the names "Name","Speed","Position".
    const AttributeHandleValueMap attributes{{standin1516::attributeHandle(4), standin1516::data({})},
                                             {standin1516::attributeHandle(2), standin1516::data(all)},
                                             {standin1516::attributeHandle(3), standin1516::data({0x00})}};
    const ParameterHandleValueMap parameters{{standin1516::parameterHandle(1), standin1516::data(all)}};
    const InteractionClassHandle message = standin1516::interactionClassHandle(2);
    // The tag of all 256 bytes arrives as a byte array and is rendered by kt::rendered, apart from
    // the attribute values.
    deliver({[&](FederateAmbassador& fa) { fa.reflectAttributeValues(car, attributes, standin1516::data(all), RECEIVE, RELIABLE); },
             [&](FederateAmbassador& fa) { fa.receiveInteraction(message, parameters, {}, RECEIVE, RELIABLE); }});
    EXPECT_NO_JAVA_EXCEPTION();
    EXPECT_EQ(received(),
              (std::vector<std::string>{
                  "reflectAttributeValues(" + hexOf(car) + ", {\"Name\",\"Speed\",\"Position\"}, {" + expected +
                      ",\"\\u0000\",\"\"}, " + kt::rendered(all) + ", 0, 0, null, -1)",
                  "receiveInteraction(" + hexOf(message) + ", {\"Text\"}, {" + expected + "}, [], 0, 0, null, -1)",
              }));
}

// Invalid handles and handles that cannot be encoded arrive as null, after
// the lines of the codec; the owner's lines come before the instance's.
TEST_F(CallbackValues, HandlesThatCannotBeEncodedArriveAsNull) {
    // A default-constructed handle is the invalid one, which the codec reports with
    // invalidHandleLine.
    const FederateHandle invalidFederate;
    // Or-ing in UNENCODABLE gives a handle whose encoding fails with the text that unencodableLine
    // quotes.
    const ObjectClassHandle unencodableClass = standin1516::objectClassHandle(standin1516::UNENCODABLE | 2);
    const FederateHandle unencodableOwner = standin1516::federateHandle(standin1516::UNENCODABLE | 3);
    const InteractionClassHandle invalidMessage;
    const std::string I = hexOf(car);

    // errors is the exact stderr of the delivery, and javaCall is the one line Java must still
    // receive, with null where the handle could not be given.
    struct Case {
        const char* name;
        Delivery delivery;
        std::string errors;
        std::string javaCall;
    };
    const std::vector<Case> table = {
        {"initiateFederateRestore, invalid federate",
         [&](FederateAmbassador& fa) { fa.initiateFederateRestore(L"s1", invalidFederate); },
         invalidHandleLine("FederateHandle"), "initiateFederateRestore(\"s1\", null)"},
        {"discoverObjectInstance, unencodable class",
         [&](FederateAmbassador& fa) { fa.discoverObjectInstance(car, unencodableClass, L"car-1"); },
         unencodableLine("ObjectClassHandle", unencodableClass), "discoverObjectInstance(" + I + ", null, \"car-1\")"},
        {"receiveInteraction, invalid class",
         [&](FederateAmbassador& fa) { fa.receiveInteraction(invalidMessage, {}, {}, RECEIVE, RELIABLE); },
         invalidHandleLine("InteractionClassHandle"), "receiveInteraction(null, {}, {}, [], 0, 0, null, -1)"},
        {"informAttributeOwnership, unencodable owner",
         [&](FederateAmbassador& fa) {
             fa.informAttributeOwnership(car, standin1516::attributeHandle(3), unencodableOwner);
         },
         unencodableLine("FederateHandle", unencodableOwner), "informAttributeOwnership(" + I + ", \"Speed\", false, null)"},
    };
    for (const Case& row : table) {
        SCOPED_TRACE(row.name);
        testing::internal::CaptureStderr();
        deliver(row.delivery);
        // Read right after the delivery, so only the codec's lines are compared and none from the
        // checks that follow.
        const std::string errors = testing::internal::GetCapturedStderr();
        EXPECT_EQ(errors, row.errors);
        EXPECT_NO_JAVA_EXCEPTION();
        EXPECT_EQ(received(), std::vector<std::string>{row.javaCall});
    }
}

}  // namespace
