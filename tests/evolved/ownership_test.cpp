// The ownership natives: divestiture, acquisition, release denial,
// cancellation and the ownership queries, between two adapters in one
// federation execution of the stand-in RTI.

#include <cstring>

#include "federates.h"
#include "fixture.h"

namespace {

const char* const kNamesSig = "([B[Ljava/lang/String;)V";
const char* const kNamesBooleanSig = "([B[Ljava/lang/String;)Z";
const char* const kDivestIfWantedSig = "([B[Ljava/lang/String;)[Ljava/lang/String;";
const char* const kAcquireSig = "([B[Ljava/lang/String;[B)V";
const char* const kOneNameSig = "([BLjava/lang/String;)Z";

// The adapter's federate ("owner") registers a Car and owns its attributes;
// a second adapter ("acquirer") subscribes to and publishes the class, so it
// knows the instance and may acquire its attributes.
class Ownership : public AdapterTest {
protected:
    void SetUp() override {
        AdapterTest::SetUp();
        connectAndJoin();
        const auto car = standin1516e::defineObjectClass(L"HLAobjectRoot.Car", {});
        rti1516e::RTIambassador& owner = standin1516e::rtiAmbassador(0);
        rti1516e::AttributeHandleSet attributes;
        for (const wchar_t* name : {L"Name", L"Speed", L"Position"}) {
            attributes.insert(owner.getAttributeHandle(car, name));
        }
        owner.publishObjectClassAttributes(car, attributes);
        instanceHandle = owner.registerObjectInstance(car);
        ownerHandle = standin1516e::federateHandle(1);  // the first federate to join since reset

        acquirer = kt::joinAnotherFederate(L"acquirer");
        rti1516e::RTIambassador& other = standin1516e::rtiAmbassador(1);
        other.subscribeObjectClassAttributes(car, attributes);
        other.publishObjectClassAttributes(car, attributes);
        kt::callVoid(acquirer.adapter, "tick", "(DD)V", 0.0, 1.0);
        kt::drain(acquirer.recorder);
        ASSERT_FALSE(::testing::Test::HasFailure());
    }

    jbyteArray instance() const { return handleArg(instanceHandle.encode()); }
    std::string renderedInstance() const { return kt::rendered(standin1516e::bytes(instanceHandle.encode())); }

    jboolean owns(jobject adapter, const char* attribute) {
        return kt::callBoolean(adapter, "isAttributeOwnedByFederate", kOneNameSig, instance(), kt::str(attribute));
    }

    rti1516e::ObjectInstanceHandle instanceHandle;
    rti1516e::FederateHandle ownerHandle;
    kt::Federate acquirer;
};

// Only the attributes another federate wants are divested; their names come
// back in handle order whatever the order asked, and an empty array when the
// RTI divested none.
TEST_F(Ownership, DivestitureIfWantedReturnsTheDivestedNamesInHandleOrder) {
    kt::callVoid(acquirer.adapter, "attributeOwnershipAcquisition0", kAcquireSig, instance(),
                 kt::strings({"Position", "Name"}), kt::bytes({}));
    EXPECT_NO_JAVA_EXCEPTION();

    auto divested = static_cast<jobjectArray>(kt::callObject(kelvoran, "attributeOwnershipDivestitureIfWanted0",
                                                             kDivestIfWantedSig, instance(),
                                                             kt::strings({"Speed", "Position", "Name"})));
    EXPECT_NO_JAVA_EXCEPTION();
    ASSERT_NE(divested, nullptr);
    EXPECT_EQ(kt::renderAll(divested), (std::vector<std::string>{"Name", "Position"}));

    auto none = static_cast<jobjectArray>(kt::callObject(kelvoran, "attributeOwnershipDivestitureIfWanted0",
                                                         kDivestIfWantedSig, instance(), kt::strings({"Speed"})));
    EXPECT_NO_JAVA_EXCEPTION();
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(kt::env()->GetArrayLength(none), 0);

    EXPECT_TRUE(owns(kelvoran, "Speed"));
    EXPECT_FALSE(owns(kelvoran, "Name"));
    EXPECT_TRUE(owns(acquirer.adapter, "Name"));
    EXPECT_NO_JAVA_EXCEPTION();
    kt::callVoid(acquirer.adapter, "tick", "(DD)V", 0.0, 1.0);
    EXPECT_EQ(kt::drainOnly(acquirer.recorder, "attributeOwnershipAcquisitionNotification"),
              std::vector<std::string>{"attributeOwnershipAcquisitionNotification(" + renderedInstance() +
                                       ", {\"Name\",\"Position\"}, [00])"});
}

// A name lookup that fails after the divestiture still reaches Java: the
// caller learns of the failure although the attributes are gone.
TEST_F(Ownership, DivestitureIfWantedReportsAFailedNameLookup) {
    kt::callVoid(acquirer.adapter, "attributeOwnershipAcquisition0", kAcquireSig, instance(), kt::strings({"Name"}),
                 kt::bytes({}));
    standin1516e::throwOn("getAttributeName", "AttributeNotDefined", L"no such name");
    EXPECT_EQ(kt::callObject(kelvoran, "attributeOwnershipDivestitureIfWanted0", kDivestIfWantedSig, instance(),
                             kt::strings({"Name"})),
              nullptr);
    EXPECT_JAVA_EXCEPTION("AttributeNotDefined", "no such name");
    EXPECT_FALSE(owns(kelvoran, "Name"));
    EXPECT_NO_JAVA_EXCEPTION();
}

// The RTI receives the tag's bytes followed by one zero byte.
TEST_F(Ownership, AcquisitionTagGetsOneTrailingZeroByte) {
    struct Case {
        std::vector<std::uint8_t> tag;
        const wchar_t* received;
    };
    for (const Case& c : {Case{{}, L"00"}, Case{{1, 2, 3}, L"01 02 03 00"}, Case{{0}, L"00 00"},
                          Case{{0xff, 0x41}, L"ff 41 00"}}) {
        SCOPED_TRACE(kt::rendered(std::vector<unsigned char>(c.tag.begin(), c.tag.end())));
        kt::callVoid(acquirer.adapter, "attributeOwnershipAcquisition0", kAcquireSig, instance(),
                     kt::strings({"Speed"}), kt::bytes(c.tag));
        EXPECT_NO_JAVA_EXCEPTION();
        EXPECT_EQ(standin1516e::calls("attributeOwnershipAcquisition").back().args.at(2), c.received);
    }
}

// isAttributeOwnedByFederate answers as the RTI does; queryAttributeOwnership
// answers later, through informAttributeOwnership.
TEST_F(Ownership, QueriesFollowTheOwnership) {
    EXPECT_TRUE(owns(kelvoran, "Speed"));
    EXPECT_FALSE(owns(acquirer.adapter, "Speed"));
    EXPECT_NO_JAVA_EXCEPTION();

    kt::callVoid(kelvoran, "unconditionalAttributeOwnershipDivestiture0", kNamesSig, instance(),
                 kt::strings({"Speed"}));
    EXPECT_NO_JAVA_EXCEPTION();
    EXPECT_FALSE(owns(kelvoran, "Speed"));

    for (const char* attribute : {"Name", "Speed"}) {
        kt::callVoid(acquirer.adapter, "queryAttributeOwnership", "([BLjava/lang/String;)V", instance(),
                     kt::str(attribute));
        EXPECT_NO_JAVA_EXCEPTION();
    }
    kt::callVoid(acquirer.adapter, "tick", "(DD)V", 0.0, 1.0);
    const std::string owner = kt::rendered(standin1516e::bytes(ownerHandle.encode()));
    EXPECT_EQ(kt::drainOnly(acquirer.recorder, "informAttributeOwnership"),
              (std::vector<std::string>{"informAttributeOwnership(" + renderedInstance() + ", \"Name\", false, " +
                                            owner + ")",
                                        "informAttributeOwnership(" + renderedInstance() + ", \"Speed\", false, null)"}));

    // The unowned attribute is free to take.
    kt::callVoid(acquirer.adapter, "attributeOwnershipAcquisitionIfAvailable0", kNamesSig, instance(),
                 kt::strings({"Speed"}));
    EXPECT_NO_JAVA_EXCEPTION();
    EXPECT_TRUE(owns(acquirer.adapter, "Speed"));
    EXPECT_NO_JAVA_EXCEPTION();
}

// Release denial and cancellation return true when the RTI accepted them,
// false with the RTI's exception otherwise.
TEST_F(Ownership, ReleaseDenialAndCancellationTellWhetherTheRtiAccepted) {
    kt::callVoid(acquirer.adapter, "attributeOwnershipAcquisition0", kAcquireSig, instance(), kt::strings({"Speed"}),
                 kt::bytes({}));
    EXPECT_TRUE(kt::callBoolean(kelvoran, "attributeOwnershipReleaseDenied0", kNamesBooleanSig, instance(),
                                kt::strings({"Speed"})));
    EXPECT_NO_JAVA_EXCEPTION();
    EXPECT_TRUE(kt::callBoolean(acquirer.adapter, "cancelAttributeOwnershipAcquisition0", kNamesBooleanSig,
                                instance(), kt::strings({"Speed"})));
    EXPECT_NO_JAVA_EXCEPTION();

    EXPECT_FALSE(kt::callBoolean(acquirer.adapter, "cancelAttributeOwnershipAcquisition0", kNamesBooleanSig,
                                 instance(), kt::strings({"Speed"})));
    EXPECT_JAVA_EXCEPTION("AttributeAcquisitionWasNotRequested", nullptr);
    EXPECT_FALSE(kt::callBoolean(acquirer.adapter, "attributeOwnershipReleaseDenied0", kNamesBooleanSig, instance(),
                                 kt::strings({"Speed"})));
    EXPECT_JAVA_EXCEPTION("AttributeNotOwned", nullptr);

    kt::callVoid(acquirer.adapter, "tick", "(DD)V", 0.0, 1.0);
    EXPECT_EQ(kt::drainOnly(acquirer.recorder, "confirmAttributeOwnershipAcquisitionCancellation"),
              std::vector<std::string>{"confirmAttributeOwnershipAcquisitionCancellation(" + renderedInstance() +
                                       ", {\"Speed\"})"});
}

using AttributeNames = AdapterTest;

// Every native that takes attribute names reads them in order and stops at
// the first it cannot use, before its service: a null element raises
// RTIinternalError "Failed to allocate array: ...", an unknown name NameNotFound.
TEST_F(AttributeNames, TheFirstBadNameStopsTheNative) {
    connectAndJoin();
    standin1516e::knownInstance(standin1516e::defineObjectClass(L"HLAobjectRoot.Car", {}), L"car");
    struct Case {
        jobjectArray names;
        const char* javaClass;
        const char* message;
        std::size_t lookups;
    };
    for (const char* name : {"changeAttributeOrderType0", "unconditionalAttributeOwnershipDivestiture0",
                             "attributeOwnershipDivestitureIfWanted0", "attributeOwnershipAcquisition0",
                             "attributeOwnershipAcquisitionIfAvailable0", "attributeOwnershipReleaseDenied0",
                             "cancelAttributeOwnershipAcquisition0"}) {
        const NativeSpec& native = kt::nativeNamed(name);
        const std::string service = std::string(name, std::strlen(name) - 1);  // without the trailing 0
        for (const Case& c : {Case{kt::strings({"Speed", nullptr, "Name"}), "RTIinternalError",
                                   "Failed to allocate array: element 1 of attributeNames is null", 1},
                              Case{kt::strings({"Speed", "Nope", "Name"}), "NameNotFound", nullptr, 2}}) {
            SCOPED_TRACE(std::string(name) + " " + c.javaClass);
            const std::size_t lookups = standin1516e::calls("getAttributeHandle").size();
            std::vector<jvalue> arguments = native.arguments();
            arguments[1] = objectArg(c.names);
            EXPECT_EQ(kt::resultOf(kelvoran, native, arguments), kt::failureValue(native));
            EXPECT_JAVA_EXCEPTION(c.javaClass, c.message);
            EXPECT_EQ(standin1516e::calls("getAttributeHandle").size(), lookups + c.lookups);
            EXPECT_TRUE(standin1516e::calls(service).empty());
        }
    }
}

}  // namespace
