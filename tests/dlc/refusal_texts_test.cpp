// The stand-in's refusals as Java reads them, in the texts of the HLA
// Evolved and HLA 1.3 stand-ins: classes, attributes, parameters and
// instances named as the federate names them, never by handle; an FDD of
// another interface generation refused by its root element; a time that
// cannot be decoded named CouldNotDecode, as in HLA Evolved.
#include <functional>
#include <string>

#include "fixture.h"

namespace {

const char* const kCreateSig = "(Ljava/lang/String;Ljava/lang/String;)V";
const char* const kJoinSig = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/Object;)[B";
const char* const kValuesSig = "([B[Ljava/lang/Object;[Ljava/lang/Object;[B[B)V";

class DlcRefusalTexts : public DlcTest {
protected:
    jbyteArray classHandle(const char* name) {
        return static_cast<jbyteArray>(
            kt::callObject(kelvoran, "getObjectClassHandle", "(Ljava/lang/String;)[B", kt::str(name)));
    }
    jbyteArray message() {
        return static_cast<jbyteArray>(kt::callObject(kelvoran, "getInteractionClassHandle",
                                                      "(Ljava/lang/String;)[B", kt::str("Message")));
    }
    void create(const char* federation, const char* fdd) {
        kt::callVoid(kelvoran, "createFederationExecution", kCreateSig, kt::str(federation), kt::str(fdd));
    }
    void update(const char* attribute, jbyteArray time) {
        kt::callVoid(kelvoran, "updateAttributeValues0", kValuesSig, herbie, kt::strings({attribute}),
                     kt::byteArrays({{1}}), kt::bytes({}), time);
    }
    void send(const char* parameter) {
        kt::callVoid(kelvoran, "sendInteraction0", kValuesSig, message(), kt::strings({parameter}),
                     kt::byteArrays({{1}}), kt::bytes({}), nullptr);
    }

    // Joined to "Texts" (Cars-1516.xml) through the natives, publishing
    // Car's Name and nothing else, with the instance "Herbie" registered.
    void joinTexts() {
        standin1516::defineObjectClass(L"HLAobjectRoot.Plane", {L"Wing"});
        callbacks = kt::newObject("kelvoran/test/dlc/RecordingCallbacks");
        connect();
        create("Texts", "Cars-1516.xml");
        EXPECT_NO_JAVA_EXCEPTION();
        kt::callObject(kelvoran, "joinFederationExecution", kJoinSig, kt::str("Type"), kt::str("Texts"), callbacks);
        EXPECT_NO_JAVA_EXCEPTION();
        kt::callVoid(kelvoran, "publishObjectClass0", "([B[Ljava/lang/Object;)V", classHandle("Car"),
                     kt::strings({"Name"}));
        kt::callVoid(kelvoran, "reserveObjectInstanceName", "(Ljava/lang/String;)V", kt::str("Herbie"));
        kt::callVoid(kelvoran, "tick", "(DD)V", 0.0, 0.1);
        herbie = static_cast<jbyteArray>(kt::callObject(kelvoran, "registerObjectInstance",
                                                        "([BLjava/lang/String;)[B", classHandle("Car"),
                                                        kt::str("Herbie")));
        EXPECT_NO_JAVA_EXCEPTION();
        ASSERT_NE(herbie, nullptr);
    }

    jobject callbacks = nullptr;
    jbyteArray herbie = nullptr;
};

TEST_F(DlcRefusalTexts, NameWhatTheFederateNamesAndRefuseFddsOfAnotherGeneration) {
    joinTexts();
    struct Row {
        const char* what;
        std::function<void()> call;
        const char* exception;
        const char* text;
    };
    const Row rows[] = {
        {"an update of an attribute not published", [&] { update("Speed", nullptr); }, "AttributeNotOwned",
         "the federate does not own the attribute Speed of the object instance Herbie"},
        {"an attribute the class lacks", [&] { update("Colour", nullptr); }, "NameNotFound",
         "no attribute named Colour in the object class HLAobjectRoot.Car"},
        {"a registration of a class not published",
         [&] {
             kt::callObject(kelvoran, "registerObjectInstance", "([BLjava/lang/String;)[B", classHandle("Plane"),
                            nullptr);
         },
         "ObjectClassNotPublished", "the federate does not publish the object class HLAobjectRoot.Plane"},
        {"an interaction not published", [&] { send("Text"); }, "InteractionClassNotPublished",
         "the federate does not publish the interaction class HLAinteractionRoot.Message"},
        {"a parameter the class lacks", [&] { send("Volume"); }, "NameNotFound",
         "no parameter named Volume in the interaction class HLAinteractionRoot.Message"},
        {"a time of nine bytes", [&] { update("Name", kt::bytes({0x10, 0, 0, 0, 0, 0, 0, 0, 0})); },
         "RTIinternalError",
         "CouldNotDecode: expected 8 bytes for the logical time (HLAfloat64Time: the IEEE 754 double, big-endian), "
         "got 9"},
        {"an HLA Evolved module as FDD", [&] { create("Other", "Cars.xml"); }, "ErrorReadingFDD",
         "the module Cars.xml is an HLA Evolved (IEEE 1516-2010) module, not an IEEE 1516-2000 FDD"},
        {"an HLA 1.3 FED file as FDD", [&] { create("Other", "Cars.fed"); }, "ErrorReadingFDD",
         "the module Cars.fed is an HLA 1.3 FED file, not an IEEE 1516-2000 FDD"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        row.call();
        EXPECT_JAVA_EXCEPTION(row.exception, row.text);
    }
    // An FDD of the interface's own form, and a file whose root the stand-in
    // does not recognise, are taken.
    create("Own", "Cars-1516.xml");
    EXPECT_NO_JAVA_EXCEPTION();
    create("Unread", "fdd.xml");
    EXPECT_NO_JAVA_EXCEPTION();
}

}  // namespace
