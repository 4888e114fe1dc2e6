// What a strict RTI refuses, the stand-in refuses too: through the natives,
// each refusal reaches Java as the standard's exception, and the federate
// that waits as the standard asks gets through.
#include "federates.h"
#include "fixture.h"

namespace {

// Five arguments in order: federation name, FOM module paths, MIM path and time type name.
const char* const kCreateSig = "(Ljava/lang/String;[Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";
// The join's last argument holds additional module paths; the native returns a byte array, and
// that array is null when the join is refused.
const char* const kJoinSig = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;[Ljava/lang/String;)[B";
// Handle bytes, names, values, tag and time.
const char* const kUpdateSig = "([B[Ljava/lang/Object;[Ljava/lang/Object;[B[B)V";

// One tick, passing 0.0 and 0.1 as its two bounds; queued callbacks reach the adapter's recorder
// during it.
void tick(jobject adapter) { kt::callVoid(adapter, "tick", "(DD)V", 0.0, 0.1); }

// Handle bytes of "Car", looked up on each call.
jbyteArray car(jobject adapter) {
    return static_cast<jbyteArray>(
        kt::callObject(adapter, "getObjectClassHandle", "(Ljava/lang/String;)[B", kt::str("Car")));
}

// Publishes Car with the given attribute names and checks that Java saw no exception.
void publish(jobject adapter, std::initializer_list<kt::OptString> attributes) {
    kt::callVoid(adapter, "publishObjectClass0", "([B[Ljava/lang/Object;)V", car(adapter), kt::strings(attributes));
    EXPECT_NO_JAVA_EXCEPTION();
}

// A null name calls the native with a null string, which registers an instance without a name. The
// result is null when the registration is refused.
jbyteArray registered(jobject adapter, const char* name) {
    return static_cast<jbyteArray>(kt::callObject(adapter, "registerObjectInstance", "([BLjava/lang/String;)[B",
                                                  car(adapter), name == nullptr ? nullptr : kt::str(name)));
}

// Untimed update: one value holding the byte 1, an empty tag and null time bytes.
void update(jobject adapter, jbyteArray instance, const char* attribute) {
    kt::callVoid(adapter, "updateAttributeValues0", kUpdateSig, instance, kt::strings({attribute}),
                 kt::byteArrays({{1}}), kt::bytes({}), nullptr);
}

// The time is passed as bytes in the form standin1516e::timeBytes gives.
void advanceTo(jobject adapter, double time) {
    kt::callVoid(adapter, "timeAdvanceRequest", "([B)V", kt::bytes(standin1516e::timeBytes(time)));
}

class StrictRti : public AdapterTest {};

// The stand-in model's refusals (its own tests hold their table) reach Java
// through the natives with the library's exception classes; a federate that
// waits for its reservation's callback gets through. (Modules that cannot be
// opened: below.)
TEST_F(StrictRti, TheModelsRefusalsReachJava) {
    // The only attribute published is Name. Updating Speed is therefore refused as
    // AttributeNotOwned, while Name goes through.
    connectAndJoin();
    publish(kelvoran, {"Name"});
    jbyteArray instance = registered(kelvoran, nullptr);
    ASSERT_NE(instance, nullptr);
    update(kelvoran, instance, "Speed");
    EXPECT_JAVA_EXCEPTION("AttributeNotOwned", nullptr);
    update(kelvoran, instance, "Name");
    EXPECT_NO_JAVA_EXCEPTION();

    // The reservation call itself succeeds, but its callback is still queued. Registering "Herbie"
    // before the next tick is refused with ObjectInstanceNameNotReserved, and once the tick has
    // delivered the callback it succeeds.
    kt::callVoid(kelvoran, "reserveObjectInstanceName", "(Ljava/lang/String;)V", kt::str("Herbie"));
    EXPECT_NO_JAVA_EXCEPTION();
    EXPECT_EQ(registered(kelvoran, "Herbie"), nullptr);
    EXPECT_JAVA_EXCEPTION("ObjectInstanceNameNotReserved", nullptr);
    tick(kelvoran);
    EXPECT_EQ(kt::drain(recorder), std::vector<std::string>{"objectInstanceNameReservationSucceeded(\"Herbie\")"});
    EXPECT_NE(registered(kelvoran, "Herbie"), nullptr);
    EXPECT_NO_JAVA_EXCEPTION();
}

// A time advance waits until each switch that is being enabled has its callback.
TEST_F(StrictRti, TimeAdvanceWaitsForTheEnablingCallbacks) {
    connectAndJoin();
    struct Case {
        const char* native;
        const char* refusal;
    };
    // The logical time reached so far. In the first case the advance to 1.0 is refused and then
    // granted at 1.0; in the second the advance to 2.0 is refused and then granted at 2.0.
    double time = 0.0;
    for (const Case& c : {Case{"enableTimeRegulation", "RequestForTimeRegulationPending"},
                          Case{"enableTimeConstrained", "RequestForTimeConstrainedPending"}}) {
        SCOPED_TRACE(c.native);
        // Regulation takes a lookahead, here an interval of 1.0; constrained takes no argument.
        if (std::string(c.native) == "enableTimeRegulation") {
            EXPECT_TRUE(kt::callBoolean(kelvoran, c.native, "([B)Z", kt::bytes(standin1516e::intervalBytes(1.0))));
        } else {
            EXPECT_TRUE(kt::callBoolean(kelvoran, c.native, "()Z"));
        }
        // The enabling callback has not been delivered yet, so the advance is refused with the
        // pending exception.
        advanceTo(kelvoran, time + 1.0);
        EXPECT_JAVA_EXCEPTION(c.refusal, nullptr);
        // Delivers the enabling callback; only after this may the federate ask to advance.
        tick(kelvoran);
        advanceTo(kelvoran, ++time);
        EXPECT_NO_JAVA_EXCEPTION();
        tick(kelvoran);
        // Any other callbacks are left in the recorder. The check is on the grant alone, exactly
        // one, at the time just requested.
        EXPECT_EQ(kt::drainOnly(recorder, "timeAdvanceGrant"),
                  std::vector<std::string>{"timeAdvanceGrant(" + kt::rendered(standin1516e::timeBytes(time)) + ")"});
    }
}

// Untimed updates and deletions reach a constrained federate while it
// advances, or at once with asynchronous delivery enabled.
TEST_F(StrictRti, ReceiveOrderReachesAConstrainedFederateOnlyWhileItAdvances) {
    connectAndJoin();
    kt::Federate sender = kt::joinAnotherFederate(L"sender");
    kt::callVoid(kelvoran, "subscribeObjectClassAttributes0", "([B[Ljava/lang/Object;Z)V", car(kelvoran),
                 kt::strings({"Name"}), JNI_FALSE);
    // The tick and drain clear the constrained-enabled callback, so the checks below see only what
    // the sender causes.
    EXPECT_TRUE(kt::callBoolean(kelvoran, "enableTimeConstrained", "()Z"));
    tick(kelvoran);
    kt::drain(recorder);
    publish(sender.adapter, {"Name"});

    jbyteArray first = registered(sender.adapter, nullptr);
    update(sender.adapter, first, "Name");
    // An untimed deletion right after the untimed update, both before the receiver advances.
    kt::callVoid(sender.adapter, "deleteObjectInstance", "([B[B[B)V", first, kt::bytes({}), nullptr);
    EXPECT_NO_JAVA_EXCEPTION();
    // Discovery comes at once. The reflection, however, is held back because the constrained
    // federate is not advancing.
    tick(kelvoran);
    EXPECT_EQ(kt::drainOnly(recorder, "discoverObjectInstance").size(), 1u);
    EXPECT_TRUE(kt::drainOnly(recorder, "reflectAttributeValues").empty());

    // Once the receiver advances, the held reflection and removal arrive in the order sent, and
    // both come ahead of the grant.
    advanceTo(kelvoran, 1.0);
    tick(kelvoran);
    std::vector<std::string> names;
    // Strips each recorded line down to its callback name, the text before "(".
    for (const std::string& line : kt::drain(recorder)) names.push_back(line.substr(0, line.find('(')));
    EXPECT_EQ(names, (std::vector<std::string>{"reflectAttributeValues", "removeObjectInstance", "timeAdvanceGrant"}));

    // With asynchronous delivery the second instance's update arrives on a plain tick, with no
    // advance.
    EXPECT_TRUE(kt::callBoolean(kelvoran, "enableAsynchronousDelivery", "()Z"));
    jbyteArray second = registered(sender.adapter, nullptr);
    update(sender.adapter, second, "Name");
    tick(kelvoran);
    EXPECT_EQ(kt::drainOnly(recorder, "reflectAttributeValues").size(), 1u);
    EXPECT_NO_JAVA_EXCEPTION();
}

// A FOM or MIM module that cannot be opened: CouldNotOpenFDD (a MIM's
// CouldNotOpenMIM reaches Java under that name), at creation and at a join
// with additional modules.
TEST_F(StrictRti, ModulesThatCannotBeOpenedAreRefused) {
    // Connected only. Each case creates its own federation, since a refused or successful creation
    // must not collide with an earlier name.
    connect();
    struct Case {
        const char* what;
        std::vector<std::string> modules;
        const char* mim;
        std::vector<std::string> joinModules;
        const char* refusal;
    };
    // Even the missing MIM is expected under CouldNotOpenFDD. The last case checks that modules
    // which open pass both at creation and at the join.
    const Case cases[] = {
        {"missing FOM module", {"Cars.xml", "missing.xml"}, "", {}, "CouldNotOpenFDD"},
        {"missing MIM", {"Cars.xml"}, "missing-mim.xml", {}, "CouldNotOpenFDD"},
        {"missing module at the join", {"Cars.xml"}, "", {"missing.xml"}, "CouldNotOpenFDD"},
        {"modules that open", {"Cars.xml"}, "MIM.xml", {"Cars.xml"}, nullptr},
    };
    int federation = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Federation names run "F1", "F2", and so on.
        const std::string name = "F" + std::to_string(++federation);
        kt::callVoid(kelvoran, "createFederationExecution", kCreateSig, kt::str(name.c_str()), kt::stringArray(c.modules),
                     kt::str(c.mim), kt::str(""));
        // Without join modules the creation is the step under test: a refusal is expected there,
        // or none for a case whose refusal is null. The message pattern ends in a wildcard after
        // "cannot open ".
        if (c.joinModules.empty()) {
            EXPECT_JAVA_EXCEPTION(c.refusal, c.refusal == nullptr ? nullptr : "cannot open *");
            continue;
        }
        EXPECT_NO_JAVA_EXCEPTION();
        jobject handle = kt::callObject(kelvoran, "joinFederationExecution", kJoinSig, kt::str("Alpha"),
                                        kt::str("Type"), kt::str(name.c_str()), kt::stringArray(c.joinModules));
        EXPECT_JAVA_EXCEPTION(c.refusal, c.refusal == nullptr ? nullptr : "cannot open *");
        // The join returns a handle exactly when it is not refused.
        EXPECT_EQ(handle == nullptr, c.refusal != nullptr);
    }
}

}  // namespace
