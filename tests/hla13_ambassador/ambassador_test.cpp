// The HLA 1.3 federate ambassador driven the way the RTI drives it inside
// tick: each RTI callback called on the ambassador, the Java callback object
// watched through what it recorded, ni through a derived ambassador, and the
// diagnostic lines through the standard error stream.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include <RTI.hh>
#include <fedtime.hh>
#include <standin13/Control.h>

#include "harness.h"
#include "lookup_double.h"

namespace {

using Lines = std::vector<std::string>;
using Pairs = std::vector<std::pair<RTI::Handle, std::string>>;

// Object 7 has class 3 in the default table, so every lookup made for it succeeds; it appears as 7
// in the expected Java lines.
constexpr RTI::ObjectHandle kObject = 7;
constexpr RTI::ObjectClassHandle kClass = 3;
constexpr RTI::InteractionClassHandle kInteraction = 9;
// Object 8 is absent from the table's classes, so getObjectClass(8) fails with ObjectNotKnown "no
// object 8", the first and only lookup that case makes.
constexpr RTI::ObjectHandle kUnknownObject = 8;
// No class defines attribute 99, so with object 7 the class lookup succeeds and the name lookup
// fails with "no attribute 99 in class 3".
constexpr RTI::AttributeHandle kUndefinedAttribute = 99;
// Handles whose 32 bits reach Java as a negative int.
constexpr RTI::ULong kLargeHandle = 4000000000u;  // -294967296
// 0xffffffff crosses as -1, and 4000000000 crosses as 4000000000 - 4294967296 = -294967296, the
// int with the same 32 bits.
constexpr RTI::ULong kAllOnes = 0xffffffffu;      // -1

// The default table: classes map an object to its class, attributes map an {attribute, class} pair
// to a name, parameters map a {parameter, interaction} pair to a name; a lookup outside these
// fails as the lookup tests expect.
lookups::Table defaultTable() {
    lookups::Table table;
    // The all-ones object has a class with only its top bit set, so the lookups carry both
    // unsigned values, e.g. getAttributeName(4294967295,2147483648).
    table.classes = {{kObject, kClass}, {kAllOnes, 0x80000000u}};
    table.attributes = {{{1, kClass}, "position"},
                        {{2, kClass}, "velocity"},
                        {{3, kClass}, "\xc3\xa9t\xff"},
                        {{kAllOnes, 0x80000000u}, "edge"}};
    // Interaction 9 defines parameters 1 and 2 only; parameter 5 is left out for the failed
    // parameter lookup.
    table.parameters = {{{1, kInteraction}, "p1"}, {{2, kInteraction}, "p2"}};
    return table;
}

// A received attribute value set, with the order and transport type that the
// RTI gives a received set.
std::unique_ptr<RTI::AttributeHandleValuePairSet> attributeValues(const Pairs& pairs, RTI::OrderType order = 1,
                                                                  RTI::TransportType transport = 2) {
    // The set is sized to the pairs, and each value is added with its explicit length, so zero
    // bytes inside a value are kept, e.g. "a\0b\x80" adds four bytes.
    std::unique_ptr<RTI::AttributeHandleValuePairSet> set(
        RTI::AttributeSetFactory::create(static_cast<RTI::ULong>(pairs.size())));
    for (const auto& pair : pairs) set->add(pair.first, pair.second.data(), static_cast<RTI::ULong>(pair.second.size()));
    // Without this received context a set cannot report its order type, and the callback then
    // writes an InvalidHandleValuePairSetContext line instead of calling Java; the defaults 1 and
    // 2 appear as "1, 2" after the tag in the Java lines.
    standin13::setReceivedContext(*set, order, transport);
    return set;
}

// Same as attributeValues, for interaction parameters; the plain receiveInteraction case passes
// order 2 and transport 1 and sees "2, 1".
std::unique_ptr<RTI::ParameterHandleValuePairSet> parameterValues(const Pairs& pairs, RTI::OrderType order = 1,
                                                                  RTI::TransportType transport = 2) {
    std::unique_ptr<RTI::ParameterHandleValuePairSet> set(
        RTI::ParameterSetFactory::create(static_cast<RTI::ULong>(pairs.size())));
    for (const auto& pair : pairs) set->add(pair.first, pair.second.data(), static_cast<RTI::ULong>(pair.second.size()));
    standin13::setReceivedContext(*set, order, transport);
    return set;
}

// A handle set carries no values and no received context; it is added in the given order, which
// the Java name arrays keep, e.g. {2, 1} gives {"velocity","position"}.
std::unique_ptr<RTI::AttributeHandleSet> attributes(const std::vector<RTI::AttributeHandle>& handles) {
    std::unique_ptr<RTI::AttributeHandleSet> set(
        RTI::AttributeHandleSetFactory::create(static_cast<RTI::ULong>(handles.size())));
    for (RTI::AttributeHandle handle : handles) set->add(handle);
    return set;
}

// None of the expected Java lines shows the time or the retraction: the timed overloads produce
// the same line as the plain ones, ending in null.
const RTIfedTime kTime(1.5);
const RTI::EventRetractionHandle kRetraction{11, 12};

// Each test gets a fresh recorder, an ambassador bound to it, and the default lookup table;
// TearDown fails the test on any leftover JVM output or pending Java exception.
class Ambassador : public ::testing::Test {
protected:
    // takeVmOutput at the end discards anything printed while setting up, so the empty check in
    // TearDown covers only the test body.
    void SetUp() override {
        recorder = h::newObject("kelvoran/test/hla13/RecordingCallbacks");
        ambassador = std::make_unique<h::WatchedAmbassador>(h::env(), recorder, &rti);
        lookups::set(defaultTable());
        h::takeVmOutput();
    }
    // gtest evaluates the streamed message only when the assertion fails, so thrown->className is
    // read only when an exception is present; the ambassador is destroyed before the recorder's
    // global reference is deleted.
    void TearDown() override {
        EXPECT_EQ(h::takeVmOutput(), "");
        auto thrown = h::takeException();
        EXPECT_FALSE(thrown.has_value()) << thrown->className << ": " << thrown->message;
        ambassador.reset();
        h::env()->DeleteGlobalRef(recorder);
    }

    // Each call returns the lines recorded since the previous one, which lets a loop compare only
    // the current case's calls.
    Lines javaLines() { return h::drain(recorder); }

    // The ambassador is given this RTI ambassador's address; the failing-lookup cases check that
    // nothing reaches it.
    RTI::RTIambassador rti;
    jobject recorder = nullptr;
    std::unique_ptr<h::WatchedAmbassador> ambassador;
};

// Every callback of the interface: the Java call it makes, with its exact
// arguments, or the text it hands ni.
struct CallbackCase {
    const char* name;
    std::function<void(MyFederateAmbassador&)> call;
    // The exact lines the recorder must hold afterwards; a tag crosses as its bytes in hex, e.g.
    // "tg" as [74 67].
    Lines java;
    // The exact entries ambassador->ignored must hold; in every case exactly one of java and
    // ignored is non-empty.
    Lines ignored;
};

// Built once and shared; the table covers plain and timed overloads separately, and
// attributeIsNotOwned and attributeOwnedByRTI both land on informAttributeOwnership with owner -1,
// differing only in the boolean (false versus true).
const std::vector<CallbackCase>& everyCallback() {
    static const std::vector<CallbackCase> cases = {
        {"synchronizationPointRegistrationSucceeded",
         [](MyFederateAmbassador& a) { a.synchronizationPointRegistrationSucceeded("L1"); },
         {"synchronizationPointRegistrationSucceeded(\"L1\")"}, {}},
        {"synchronizationPointRegistrationFailed",
         [](MyFederateAmbassador& a) { a.synchronizationPointRegistrationFailed("L2"); },
         {"synchronizationPointRegistrationFailed(\"L2\")"}, {}},
        {"announceSynchronizationPoint", [](MyFederateAmbassador& a) { a.announceSynchronizationPoint("L3", "tg"); },
         {"announceSynchronizationPoint(\"L3\", [74 67])"}, {}},
        {"federationSynchronized", [](MyFederateAmbassador& a) { a.federationSynchronized("L4"); },
         {"federationSynchronized(\"L4\")"}, {}},
        {"initiateFederateSave", [](MyFederateAmbassador& a) { a.initiateFederateSave("S1"); },
         {"initiateFederateSave(\"S1\")"}, {}},
        {"federationSaved", [](MyFederateAmbassador& a) { a.federationSaved(); }, {"federationSaved()"}, {}},
        {"federationNotSaved", [](MyFederateAmbassador& a) { a.federationNotSaved(); }, {"federationNotSaved()"}, {}},
        {"requestFederationRestoreSucceeded",
         [](MyFederateAmbassador& a) { a.requestFederationRestoreSucceeded("R1"); },
         {"requestFederationRestoreSucceeded(\"R1\")"}, {}},
        {"requestFederationRestoreFailed",
         [](MyFederateAmbassador& a) { a.requestFederationRestoreFailed("R2", "no such save"); },
         {"requestFederationRestoreFailed(\"R2\", \"no such save\")"}, {}},
        {"federationRestoreBegun", [](MyFederateAmbassador& a) { a.federationRestoreBegun(); },
         {"federationRestoreBegun()"}, {}},
        {"initiateFederateRestore", [](MyFederateAmbassador& a) { a.initiateFederateRestore("R3", kLargeHandle); },
         {"initiateFederateRestore(\"R3\", -294967296)"}, {}},
        {"federationRestored", [](MyFederateAmbassador& a) { a.federationRestored(); }, {"federationRestored()"}, {}},
        {"federationNotRestored", [](MyFederateAmbassador& a) { a.federationNotRestored(); },
         {"federationNotRestored()"}, {}},
        {"startRegistrationForObjectClass", [](MyFederateAmbassador& a) { a.startRegistrationForObjectClass(kClass); },
         {}, {"startRegistrationForObjectClass"}},
        {"stopRegistrationForObjectClass", [](MyFederateAmbassador& a) { a.stopRegistrationForObjectClass(kClass); },
         {}, {"stopRegistrationForObjectClass"}},
        {"turnInteractionsOn", [](MyFederateAmbassador& a) { a.turnInteractionsOn(kInteraction); }, {},
         {"turnInteractionsOn"}},
        {"turnInteractionsOff", [](MyFederateAmbassador& a) { a.turnInteractionsOff(kInteraction); }, {},
         {"turnInteractionsOff"}},
        {"discoverObjectInstance",
         [](MyFederateAmbassador& a) { a.discoverObjectInstance(kObject, kClass, "Tank 1"); },
         {"discoverObjectInstance(7, 3, \"Tank 1\")"}, {}},
        {"reflectAttributeValues with time",
         [](MyFederateAmbassador& a) {
             // Timed overload with the default order 1 and transport 2; the empty value "" still
             // crosses as an empty string.
             a.reflectAttributeValues(kObject, *attributeValues({{1, "ab"}, {2, ""}}), kTime, "tg", kRetraction);
         },
         {"reflectAttributeValues(7, {\"position\",\"velocity\"}, {\"ab\",\"\"}, [74 67], 1, 2, null)"}, {}},
        {"reflectAttributeValues",
         [](MyFederateAmbassador& a) {
             // The pairs are given as 2 then 1, and the Java arrays keep that order, as they do
             // the order 2 and transport 1.
             a.reflectAttributeValues(kObject, *attributeValues({{2, "v"}, {1, "p"}}, 2, 1), "tg");
         },
         {"reflectAttributeValues(7, {\"velocity\",\"position\"}, {\"v\",\"p\"}, [74 67], 2, 1, null)"}, {}},
        {"receiveInteraction with time",
         [](MyFederateAmbassador& a) {
             // Timed receiveInteraction; parameter names come from the parameter table, e.g. 1
             // becomes "p1".
             a.receiveInteraction(kInteraction, *parameterValues({{1, "x"}, {2, "yz"}}), kTime, "tg", kRetraction);
         },
         {"receiveInteraction(9, {\"p1\",\"p2\"}, {\"x\",\"yz\"}, [74 67], 1, 2, null)"}, {}},
        {"receiveInteraction",
         [](MyFederateAmbassador& a) { a.receiveInteraction(kInteraction, *parameterValues({{2, "q"}}, 2, 1), "t"); },
         {"receiveInteraction(9, {\"p2\"}, {\"q\"}, [74], 2, 1, null)"}, {}},
        {"removeObjectInstance with time",
         [](MyFederateAmbassador& a) { a.removeObjectInstance(kObject, kTime, "tg", kRetraction); },
         {"removeObjectInstance(7, [74 67], null)"}, {}},
        {"removeObjectInstance", [](MyFederateAmbassador& a) { a.removeObjectInstance(kLargeHandle, "t"); },
         {"removeObjectInstance(-294967296, [74], null)"}, {}},
        {"attributesInScope", [](MyFederateAmbassador& a) { a.attributesInScope(kObject, *attributes({1})); }, {},
         {"attributesInScope"}},
        {"attributesOutOfScope", [](MyFederateAmbassador& a) { a.attributesOutOfScope(kObject, *attributes({1})); },
         {}, {"attributesOutOfScope"}},
        {"provideAttributeValueUpdate",
         [](MyFederateAmbassador& a) { a.provideAttributeValueUpdate(kObject, *attributes({1, 2})); },
         {"provideAttributeValueUpdate(7, {\"position\",\"velocity\"})"}, {}},
        {"turnUpdatesOnForObjectInstance",
         [](MyFederateAmbassador& a) { a.turnUpdatesOnForObjectInstance(kObject, *attributes({1})); }, {},
         {"turnUpdatesOnForObjectInstance"}},
        {"turnUpdatesOffForObjectInstance",
         [](MyFederateAmbassador& a) { a.turnUpdatesOffForObjectInstance(kObject, *attributes({1})); }, {},
         {"turnUpdatesOffForObjectInstance"}},
        {"requestAttributeOwnershipAssumption",
         [](MyFederateAmbassador& a) { a.requestAttributeOwnershipAssumption(kObject, *attributes({2}), "tg"); },
         {"requestAttributeOwnershipAssumption(7, {\"velocity\"}, [74 67])"}, {}},
        {"attributeOwnershipDivestitureNotification",
         [](MyFederateAmbassador& a) { a.attributeOwnershipDivestitureNotification(kObject, *attributes({1})); }, {},
         {"void attributeOwnershipDivestitureNotification"}},
        {"attributeOwnershipAcquisitionNotification",
         [](MyFederateAmbassador& a) { a.attributeOwnershipAcquisitionNotification(kObject, *attributes({1})); },
         {"attributeOwnershipAcquisitionNotification(7, {\"position\"}, null)"}, {}},
        {"attributeOwnershipUnavailable",
         [](MyFederateAmbassador& a) { a.attributeOwnershipUnavailable(kObject, *attributes({2, 1})); },
         {"attributeOwnershipUnavailable(7, {\"velocity\",\"position\"})"}, {}},
        {"requestAttributeOwnershipRelease",
         [](MyFederateAmbassador& a) { a.requestAttributeOwnershipRelease(kObject, *attributes({1, 2}), "tg"); },
         {"requestAttributeOwnershipRelease(7, {\"position\",\"velocity\"}, [74 67])"}, {}},
        {"confirmAttributeOwnershipAcquisitionCancellation",
         [](MyFederateAmbassador& a) {
             // This callback makes no Java call; it is expected only in ignored, under its own
             // name.
             a.confirmAttributeOwnershipAcquisitionCancellation(kObject, *attributes({1}));
         },
         {}, {"confirmAttributeOwnershipAcquisitionCancellation"}},
        {"informAttributeOwnership",
         [](MyFederateAmbassador& a) { a.informAttributeOwnership(kObject, 1, kLargeHandle); },
         {"informAttributeOwnership(7, \"position\", false, -294967296)"}, {}},
        {"attributeIsNotOwned", [](MyFederateAmbassador& a) { a.attributeIsNotOwned(kObject, 2); },
         {"informAttributeOwnership(7, \"velocity\", false, -1)"}, {}},
        {"attributeOwnedByRTI", [](MyFederateAmbassador& a) { a.attributeOwnedByRTI(kObject, 1); },
         {"informAttributeOwnership(7, \"position\", true, -1)"}, {}},
        {"timeRegulationEnabled", [](MyFederateAmbassador& a) { a.timeRegulationEnabled(kTime); }, {},
         {"timeRegulationEnabled"}},
        {"timeConstrainedEnabled", [](MyFederateAmbassador& a) { a.timeConstrainedEnabled(kTime); }, {},
         {"timeConstrainedEnabled"}},
        {"timeAdvanceGrant", [](MyFederateAmbassador& a) { a.timeAdvanceGrant(kTime); }, {}, {"timeAdvanceGrant"}},
        {"requestRetraction", [](MyFederateAmbassador& a) { a.requestRetraction(kRetraction); }, {},
         {"requestRetraction"}},
    };
    // The vector is static, so the lambdas and expected lines are built once for the whole test
    // program.
    return cases;
}

// Runs every case against the one fixture ambassador, checking its Java lines, its ignored
// entries, and that no diagnostic line appears.
TEST_F(Ambassador, EveryCallbackReachesItsJavaMethodOrNi) {
    // Guards the table: the count must change together with the entries, so a removed or
    // duplicated case does not pass silently.
    ASSERT_EQ(everyCallback().size(), 42u);  // the interface's callbacks
    for (const CallbackCase& c : everyCallback()) {
        SCOPED_TRACE(c.name);
        h::CerrCapture cerr;
        // The call goes through a MyFederateAmbassador reference, the type every case lambda
        // takes.
        c.call(*ambassador);
        EXPECT_EQ(javaLines(), c.java);
        EXPECT_EQ(ambassador->ignored, c.ignored);
        // A well-formed callback writes nothing to the standard error stream.
        EXPECT_EQ(cerr.take(), "");
        // Cleared so the next case compares only its own ignored entries.
        ambassador->ignored.clear();
    }
}

// A derived ambassador that replaces a plain overload receives the timed one too.
TEST_F(Ambassador, TimedOverloadsGoThroughTheObjectsOwnTable) {
    // The using-declarations bring the base's other overloads into scope; without them the three
    // overrides below would hide the timed overloads, and the calls at the end would not compile
    // against this type.
    struct Counting : h::WatchedAmbassador {
        using WatchedAmbassador::WatchedAmbassador;
        using MyFederateAmbassador::reflectAttributeValues;
        using MyFederateAmbassador::receiveInteraction;
        using MyFederateAmbassador::removeObjectInstance;
        // override requires the plain overloads to be virtual in the base, so a timed call that
        // forwards to the plain one reaches this override.
        void reflectAttributeValues(RTI::ObjectHandle, const RTI::AttributeHandleValuePairSet&, const char*) override {
            seen.push_back("reflect");
        }
        void receiveInteraction(RTI::InteractionClassHandle, const RTI::ParameterHandleValuePairSet&,
                                const char*) override {
            seen.push_back("receive");
        }
        void removeObjectInstance(RTI::ObjectHandle, const char*) override { seen.push_back("remove"); }
        Lines seen;
    } counting(h::env(), recorder, &rti);
    // Each timed call is expected to record the override's word, showing that the timed overloads
    // dispatch to the plain ones through the object itself.
    counting.reflectAttributeValues(kObject, *attributeValues({{1, "a"}}), kTime, "t", kRetraction);
    counting.receiveInteraction(kInteraction, *parameterValues({{1, "a"}}), kTime, "t", kRetraction);
    counting.removeObjectInstance(kObject, kTime, "t", kRetraction);
    EXPECT_EQ(counting.seen, (Lines{"reflect", "receive", "remove"}));
    // The overrides do not call Java, so the recorder stays empty.
    EXPECT_EQ(javaLines(), Lines{});
}

// Empty value sets reach Java as empty arrays with order and transport -1, even though
// attributeValues gave them the context 1 and 2.
TEST_F(Ambassador, EmptySetsReachJavaAsEmptyArrays) {
    // A one-byte tag "t" crosses as [74].
    ambassador->reflectAttributeValues(kObject, *attributeValues({}), "t");
    // A null tag crosses as null, not as an empty array.
    ambassador->receiveInteraction(kInteraction, *parameterValues({}), nullptr);
    ambassador->provideAttributeValueUpdate(kObject, *attributes({}));
    ambassador->attributeOwnershipUnavailable(kObject, *attributes({}));
    EXPECT_EQ(javaLines(), (Lines{"reflectAttributeValues(7, {}, {}, [74], -1, -1, null)",
                                  "receiveInteraction(9, {}, {}, null, -1, -1, null)",
                                  "provideAttributeValueUpdate(7, {})", "attributeOwnershipUnavailable(7, {})"}));
}

// Values keep every byte, zero bytes inside included; names and values cross
// one character per byte, sign-extended; tags up to their terminating zero.
TEST_F(Ambassador, BytesCrossOneCharacterPerByte) {
    // Built with an explicit length, since a literal holding \x00 would otherwise stop the string
    // at the zero.
    const std::string zeroAndHigh("\x00\xff", 2);
    // The literal is split after \x00 so that the escape ends there; written as one literal, the
    // hex escape would also take the b.
    const std::string inner("a\x00" "b\x80", 4);
    ambassador->reflectAttributeValues(kObject, *attributeValues({{1, zeroAndHigh}, {3, inner}}), "\x80\x01");
    // An empty, non-null tag crosses as an empty array [].
    ambassador->receiveInteraction(kInteraction, *parameterValues({{1, zeroAndHigh}}), "");
    ambassador->provideAttributeValueUpdate(kObject, *attributes({3}));
    // A null tag for removeObjectInstance crosses as null.
    ambassador->removeObjectInstance(kObject, nullptr);
    ambassador->announceSynchronizationPoint("\xff", nullptr);
    EXPECT_EQ(javaLines(),
              (Lines{"reflectAttributeValues(7, {\"position\",\"\\uffc3\\uffa9t\\uffff\"}, "
                     "{\"\\u0000\\uffff\",\"a\\u0000b\\uff80\"}, [80 01], 1, 2, null)",
                     "receiveInteraction(9, {\"p1\"}, {\"\\u0000\\uffff\"}, [], 1, 2, null)",
                     "provideAttributeValueUpdate(7, {\"\\uffc3\\uffa9t\\uffff\"})",
                     "removeObjectInstance(7, null, null)", "announceSynchronizationPoint(\"\\uffff\", null)"}));
}

// Handles cross as the int of the same 32 bits, for the lookups too.
TEST_F(Ambassador, HandlesOfAllOnesAndNoOwner) {
    // Object, attribute, and owner all 0xffffffff: Java sees -1 for object and owner, and the name
    // lookup uses class 0x80000000 from the table.
    ambassador->informAttributeOwnership(kAllOnes, kAllOnes, kAllOnes);
    // attributeIsNotOwned also reports owner -1, so in Java this line is identical to the one
    // before.
    ambassador->attributeIsNotOwned(kAllOnes, kAllOnes);
    // discoverObjectInstance makes no lookup: the calls list holds only the four from the two
    // ownership callbacks.
    ambassador->discoverObjectInstance(kAllOnes, kLargeHandle, "");
    EXPECT_EQ(javaLines(), (Lines{"informAttributeOwnership(-1, \"edge\", false, -1)",
                                  "informAttributeOwnership(-1, \"edge\", false, -1)",
                                  "discoverObjectInstance(-1, -294967296, \"\")"}));
    // The lookups receive the unsigned values, 4294967295 and 2147483648, not the Java ints.
    EXPECT_EQ(lookups::calls(), (Lines{"getObjectClass(4294967295)", "getAttributeName(4294967295,2147483648)",
                                       "getObjectClass(4294967295)", "getAttributeName(4294967295,2147483648)"}));
}

// A lookup that throws: one diagnostic line with the lookup's number, the
// exception's name and its reason; no Java call; nothing reaches the RTI.
struct LookupCase {
    // The callback's name, shown through SCOPED_TRACE.
    const char* name;
    // Calls the callback with the given object and a middle attribute handle.
    std::function<void(MyFederateAmbassador&, RTI::ObjectHandle, RTI::AttributeHandle)> call;
    int classLine;      // the number when the instance's class is unknown
    // The number expected in the diagnostic line when the middle handle is undefined.
    int attributeLine;  // the number when the second attribute is undefined
};

// In each set-carrying case the handle under test sits between attributes 1 and 2, so a failure
// shows that the lookup of 2 after it is never made.
const std::vector<LookupCase>& everyLookup() {
    using A = MyFederateAmbassador;
    // Static like everyCallback; the number pairs are only compared with the diagnostic text.
    static const std::vector<LookupCase> cases = {
        {"reflectAttributeValues",
         [](A& a, RTI::ObjectHandle o, RTI::AttributeHandle h) {
             // Three pairs with the handle under test in the middle.
             a.reflectAttributeValues(o, *attributeValues({{1, "a"}, {h, "b"}, {2, "c"}}), "t");
         },
         376, 385},
        {"provideAttributeValueUpdate",
         [](A& a, RTI::ObjectHandle o, RTI::AttributeHandle h) { a.provideAttributeValueUpdate(o, *attributes({1, h, 2})); },
         442, 447},
        {"requestAttributeOwnershipRelease",
         [](A& a, RTI::ObjectHandle o, RTI::AttributeHandle h) {
             a.requestAttributeOwnershipRelease(o, *attributes({1, h, 2}), "t");
         },
         533, 538},
        {"attributeOwnershipAcquisitionNotification",
         [](A& a, RTI::ObjectHandle o, RTI::AttributeHandle h) {
             a.attributeOwnershipAcquisitionNotification(o, *attributes({1, h, 2}));
         },
         569, 574},
        {"requestAttributeOwnershipAssumption",
         [](A& a, RTI::ObjectHandle o, RTI::AttributeHandle h) {
             a.requestAttributeOwnershipAssumption(o, *attributes({1, h, 2}), "t");
         },
         603, 608},
        {"attributeOwnershipUnavailable",
         [](A& a, RTI::ObjectHandle o, RTI::AttributeHandle h) { a.attributeOwnershipUnavailable(o, *attributes({1, h, 2})); },
         639, 644},
        {"informAttributeOwnership",
         [](A& a, RTI::ObjectHandle o, RTI::AttributeHandle h) { a.informAttributeOwnership(o, h, 5); }, 666, 669},
        {"attributeIsNotOwned", [](A& a, RTI::ObjectHandle o, RTI::AttributeHandle h) { a.attributeIsNotOwned(o, h); },
         685, 688},
        {"attributeOwnedByRTI", [](A& a, RTI::ObjectHandle o, RTI::AttributeHandle h) { a.attributeOwnedByRTI(o, h); },
         704, 707},
    };
    return cases;
}

// Each case runs twice: once with an unknown object, once with a known object and an undefined
// attribute.
TEST_F(Ambassador, FailedLookupsWriteTheirLineAndDropTheCallback) {
    for (const LookupCase& c : everyLookup()) {
        SCOPED_TRACE(c.name);
        h::CerrCapture cerr;
        // The table is installed again before each call so the lookups start from the default
        // state.
        lookups::set(defaultTable());
        // Object 8 with the valid attribute 2: the class lookup fails first, so no attribute name
        // is ever looked up.
        c.call(*ambassador, kUnknownObject, 2);
        // Format: fixed prefix, the case's number in parentheses, " : ", the exception name, and
        // its reason in quotes, ending in a newline.
        EXPECT_EQ(cerr.take(), "Internal Exception in FederateAmbassador callback (" + std::to_string(c.classLine) +
                                   ") : ObjectNotKnown \"no object 8\"\n");
        EXPECT_EQ(lookups::calls(), Lines{"getObjectClass(8)"});
        lookups::set(defaultTable());
        // Object 7 with attribute 99: the class is found, then the name lookup for 99 fails.
        c.call(*ambassador, kObject, kUndefinedAttribute);
        EXPECT_EQ(cerr.take(), "Internal Exception in FederateAmbassador callback (" +
                                   std::to_string(c.attributeLine) +
                                   ") : AttributeNotDefined \"no attribute 99 in class 3\"\n");
        // The lookups stop at the one that failed.
        EXPECT_EQ(lookups::calls().back(), "getAttributeName(99,3)");
        // Neither failing call may reach Java.
        EXPECT_EQ(javaLines(), Lines{});
    }
}

// Parameter lookups go in set order: 1 succeeds, 5 fails, and 2 is never looked up; interactions
// need no class lookup.
TEST_F(Ambassador, FailedParameterLookupWritesItsLine) {
    h::CerrCapture cerr;
    // The undefined parameter 5 sits between the two valid ones.
    ambassador->receiveInteraction(kInteraction, *parameterValues({{1, "a"}, {5, "b"}, {2, "c"}}), "t");
    EXPECT_EQ(cerr.take(),
              "Internal Exception in FederateAmbassador callback (483) : InteractionParameterNotDefined "
              "\"no parameter 5 in interaction 9\"\n");
    // Exactly two lookups, proving the loop stops at the failure.
    EXPECT_EQ(lookups::calls(), (Lines{"getParameterName(1,9)", "getParameterName(5,9)"}));
    EXPECT_EQ(javaLines(), Lines{});
}

// A set that the RTI did not give the context of a received set cannot say
// its order type: the callback reports it instead of letting it reach the RTI.
TEST_F(Ambassador, ASetWithoutOrderTypeIsReported) {
    // Made straight from the factory, with no received context set on it.
    std::unique_ptr<RTI::AttributeHandleValuePairSet> set(RTI::AttributeSetFactory::create(1));
    set->add(1, "a", 1);
    h::CerrCapture cerr;
    ambassador->reflectAttributeValues(kObject, *set, "t");
    const std::string line = cerr.take();
    EXPECT_EQ(line.rfind("Internal Exception in FederateAmbassador callback (", 0), 0u) << line;
    // Only the prefix and the exception name are checked; the number and reason text are left
    // open.
    EXPECT_NE(line.find(") : InvalidHandleValuePairSetContext \""), std::string::npos) << line;
    EXPECT_EQ(javaLines(), Lines{});
}

// Many callbacks in one tick, large sets among them: every one reaches Java
// in order, and the local references stay within each callback's frame
// (-Xcheck:jni reports an overflow, which TearDown would see).
TEST_F(Ambassador, ManyCallbacksInOneTick) {
    // Adds attributes 100 to 1099 of class 3, named "a100" to "a1099", for the two large sets.
    lookups::Table table = defaultTable();
    Pairs many;
    std::vector<RTI::AttributeHandle> handles;
    for (RTI::AttributeHandle a = 100; a < 1100; ++a) {
        table.attributes[{a, kClass}] = "a" + std::to_string(a);
        many.push_back({a, std::to_string(a)});
        handles.push_back(a);
    }
    lookups::set(table);
    // The large sets are built before the loop and passed only after it.
    auto bigValues = attributeValues(many);
    auto bigSet = attributes(handles);
    Lines expected;
    // 200 rounds of three callbacks each; timeAdvanceGrant goes to ignored, so each round adds two
    // Java lines.
    for (int round = 0; round < 200; ++round) {
        ambassador->reflectAttributeValues(kObject, *attributeValues({{1, std::to_string(round)}}), "t");
        ambassador->federationSaved();
        ambassador->timeAdvanceGrant(kTime);
        expected.push_back("reflectAttributeValues(7, {\"position\"}, {\"" + std::to_string(round) +
                           "\"}, [74], 1, 2, null)");
        expected.push_back("federationSaved()");
    }
    ambassador->reflectAttributeValues(kObject, *bigValues, "t");
    ambassador->provideAttributeValueUpdate(kObject, *bigSet);
    const Lines lines = javaLines();
    // 200 rounds times 2 lines, plus the two large-set calls: 402 lines.
    ASSERT_EQ(lines.size(), expected.size() + 2);
    // The cast to long gives the iterator offset a signed type.
    EXPECT_EQ(Lines(lines.begin(), lines.begin() + static_cast<long>(expected.size())), expected);
    // Only the start and the end of the 1000-name array are checked, and the values begin with
    // "100".
    EXPECT_EQ(lines[expected.size()].rfind("reflectAttributeValues(7, {\"a100\",\"a101\",", 0), 0u);
    EXPECT_NE(lines[expected.size()].find("\"a1099\"}, {\"100\","), std::string::npos);
    EXPECT_EQ(lines.back().rfind("provideAttributeValueUpdate(7, {\"a100\",", 0), 0u);
    // One ignored entry per timeAdvanceGrant.
    EXPECT_EQ(ambassador->ignored.size(), 200u);
}

// A Java callback that throws does not stop the tick: the later callbacks
// still reach Java, and the newest Java exception is the one pending when the
// tick returns.
TEST_F(Ambassador, ThrowingJavaCallbacksNewestWins) {
    // From here the recorder's federationSaved throws IllegalStateException "first".
    h::throwFrom(recorder, "federationSaved", "first");
    ambassador->federationSaved();
    // These later calls still reach Java after the exception, as the final line list shows.
    ambassador->reflectAttributeValues(kObject, *attributeValues({{1, "a"}}), "t");
    ambassador->attributeOwnedByRTI(kObject, 1);
    auto thrown = h::takeException();
    ASSERT_TRUE(thrown.has_value());
    EXPECT_EQ(thrown->className, "java.lang.IllegalStateException");
    EXPECT_EQ(thrown->message, "first");

    // federationRestored now throws "second"; the exception pending after this round must be the
    // newest one.
    h::throwFrom(recorder, "federationRestored", "second");
    ambassador->federationSaved();
    ambassador->federationRestored();
    // timeAdvanceGrant goes to ignored, so it adds no Java line.
    ambassador->timeAdvanceGrant(kTime);
    ambassador->discoverObjectInstance(kObject, kClass, "x");
    thrown = h::takeException();
    ASSERT_TRUE(thrown.has_value());
    EXPECT_EQ(thrown->message, "second");
    // A throwing callback still has its line recorded, e.g. both federationSaved() entries appear.
    EXPECT_EQ(javaLines(), (Lines{"federationSaved()", "reflectAttributeValues(7, {\"position\"}, {\"a\"}, [74], 1, 2, null)",
                                  "informAttributeOwnership(7, \"position\", true, -1)", "federationSaved()",
                                  "federationRestored()", "discoverObjectInstance(7, 3, \"x\")"}));
}

// A failed lookup after a throwing Java callback keeps the earlier exception.
TEST_F(Ambassador, FailedLookupKeepsTheEarlierJavaException) {
    // federationSaved throws "kept" before the failing lookup.
    h::throwFrom(recorder, "federationSaved", "kept");
    ambassador->federationSaved();
    h::CerrCapture cerr;
    // Unknown object 8: a diagnostic line is written and Java is not called.
    ambassador->provideAttributeValueUpdate(kUnknownObject, *attributes({1}));
    EXPECT_NE(cerr.take(), "");
    auto thrown = h::takeException();
    ASSERT_TRUE(thrown.has_value());
    // The diagnostic path leaves the earlier Java exception pending instead of replacing it.
    EXPECT_EQ(thrown->message, "kept");
    EXPECT_EQ(javaLines(), Lines{"federationSaved()"});
}

// canBind returns false and leaves a NoSuchMethodError pending that names the missing method.
TEST(Binding, ACallbackObjectMissingAMethodCannotBeBound) {
    JNIEnv* env = h::env();
    jobject missing = h::newObject("kelvoran/test/hla13/MissingOneCallback");
    EXPECT_FALSE(MyFederateAmbassador::canBind(env, missing));
    auto thrown = h::takeException();
    ASSERT_TRUE(thrown.has_value());
    EXPECT_EQ(thrown->className, "java.lang.NoSuchMethodError");
    EXPECT_NE(thrown->message.find("informAttributeOwnership"), std::string::npos) << thrown->message;

    // Both classes provide every method, so binding succeeds with no pending exception.
    for (const char* complete : {"kelvoran/test/hla13/RecordingCallbacks", "kelvoran/hla13/NullCallbacks"}) {
        SCOPED_TRACE(complete);
        jobject target = h::newObject(complete);
        EXPECT_TRUE(MyFederateAmbassador::canBind(env, target));
        EXPECT_FALSE(h::takeException().has_value());
        env->DeleteGlobalRef(target);
    }
    // The other libraries' callback objects lack this library's signatures.
    jobject other = h::newObject("kelvoran/test/RecordingCallbacks");
    // An object from another library's callback set fails to bind with the same error.
    EXPECT_FALSE(MyFederateAmbassador::canBind(env, other));
    EXPECT_EQ(h::takeException()->className, "java.lang.NoSuchMethodError");
    env->DeleteGlobalRef(other);
    // The test's objects are global references, deleted here since no fixture TearDown runs for
    // this test.
    env->DeleteGlobalRef(missing);
    // Binding checks, failed or not, must print nothing from the JVM.
    EXPECT_EQ(h::takeVmOutput(), "");
}

}  // namespace
