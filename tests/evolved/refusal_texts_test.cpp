// The stand-in's refusals as Java reads them: classes, attributes, parameters
// and instances named as the federate names them ("HLAobjectRoot.Car",
// "Speed", "Herbie"), never by handle; a FOM module or MIM of another
// interface generation refused by its root element. The DLC and HLA 1.3
// tests hold the same rows with the same texts.
#include <string>
#include <vector>

#include "fixture.h"
#include "refusal_texts.h"

namespace {

// JNI signature of createFederationExecution: federation name, an array of FOM module paths, the
// MIM path and the time type name; returns nothing.
const char* const kCreateSig = "(Ljava/lang/String;[Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";
// JNI signature of joinFederationExecution: federate name, federate type, federation name and an
// array of additional modules; returns a byte array.
const char* const kJoinSig = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;[Ljava/lang/String;)[B";
// Shared JNI signature of updateAttributeValues0 and sendInteraction0: handle bytes, names,
// values, tag bytes and time bytes. The untimed calls here pass null as the time.
const char* const kValuesSig = "([B[Ljava/lang/Object;[Ljava/lang/Object;[B[B)V";

class RefusalTexts : public AdapterTest {
protected:
    // Looks the class up by the name given, on each call, and returns the handle bytes Java
    // receives.
    jbyteArray classHandle(const char* name) {
        return static_cast<jbyteArray>(
            kt::callObject(kelvoran, "getObjectClassHandle", "(Ljava/lang/String;)[B", kt::str(name)));
    }
    // Handle of the interaction class "Message", looked up anew on each call.
    jbyteArray message() {
        return static_cast<jbyteArray>(kt::callObject(kelvoran, "getInteractionClassHandle",
                                                      "(Ljava/lang/String;)[B", kt::str("Message")));
    }
    // Creates a federation with a single FOM module and HLAfloat64Time as its time type; the
    // callers pass "" where they give no MIM.
    void create(const char* federation, const char* fom, const char* mim) {
        kt::callVoid(kelvoran, "createFederationExecution", kCreateSig, kt::str(federation), kt::strings({fom}),
                     kt::str(mim), kt::str("HLAfloat64Time"));
    }
    // Updates Herbie's one attribute, named as a string, with the value byte 1 and an empty tag.
    // Herbie must already be registered by joinTexts.
    void update(const char* attribute, jbyteArray time) {
        kt::callVoid(kelvoran, "updateAttributeValues0", kValuesSig, herbie, kt::strings({attribute}),
                     kt::byteArrays({{1}}), kt::bytes({}), time);
    }
    // Sends Message with one parameter, named as a string, holding the byte 1, with an empty tag
    // and no time.
    void send(const char* parameter) {
        kt::callVoid(kelvoran, "sendInteraction0", kValuesSig, message(), kt::strings({parameter}),
                     kt::byteArrays({{1}}), kt::bytes({}), nullptr);
    }

    // Joined to "Texts" (Cars.xml) through the natives, publishing Car's
    // Name and nothing else, with the instance "Herbie" registered.
    void joinTexts() {
        // Defines Plane before connecting, so the registration row below finds a class that exists
        // but that this federate never publishes.
        standin1516e::defineObjectClass(L"HLAobjectRoot.Plane", {L"Wing"});
        connect();
        create("Texts", "Cars.xml", "");
        EXPECT_NO_JAVA_EXCEPTION();
        // Joins as "Sender" with no additional modules, which leaves `other` free to make the
        // join-time module row.
        kt::callObject(kelvoran, "joinFederationExecution", kJoinSig, kt::str("Sender"), kt::str("Type"),
                       kt::str("Texts"), kt::strings({}));
        EXPECT_NO_JAVA_EXCEPTION();
        // Only Name is published, so each other attribute of Car remains unpublished for the
        // update rows.
        kt::callVoid(kelvoran, "publishObjectClass0", "([B[Ljava/lang/Object;)V", classHandle("Car"),
                     kt::strings({"Name"}));
        kt::callVoid(kelvoran, "reserveObjectInstanceName", "(Ljava/lang/String;)V", kt::str("Herbie"));
        kt::callVoid(kelvoran, "tick", "(DD)V", 0.0, 0.1);
        herbie = static_cast<jbyteArray>(kt::callObject(kelvoran, "registerObjectInstance",
                                                        "([BLjava/lang/String;)[B", classHandle("Car"),
                                                        kt::str("Herbie")));
        EXPECT_NO_JAVA_EXCEPTION();
        // Every row that updates needs Herbie, so the case stops here if registration failed.
        ASSERT_NE(herbie, nullptr);
    }

    // Null until joinTexts registers Herbie.
    jbyteArray herbie = nullptr;
};

TEST_F(RefusalTexts, NameWhatTheFederateNamesAndRefuseModulesOfAnotherGeneration) {
    joinTexts();
    // A second adapter, initialised and connected but not joined. The join row below needs it
    // because `kelvoran` is already a member of "Texts".
    jobject other = kt::newKelvoran();
    kt::callVoid(other, "initInstance", "()V");
    connect(other);
    // The three actions give the naming rows an attribute update, a parameter send and a
    // registration of the unpublished Plane.
    std::vector<kt::RefusalRow> rows = kt::namingRefusals(
        {[&](const char* attribute) { update(attribute, nullptr); }, [&](const char* parameter) { send(parameter); },
         [&] {
             kt::callObject(kelvoran, "registerObjectInstance", "([BLjava/lang/String;)[B", classHandle("Plane"),
                            nullptr);
         }});
    // A nine-byte time given to an otherwise valid update of Name.
    rows.push_back(kt::nineByteTimeRefusal([&](jbyteArray time) { update("Name", time); }));
    // Each row refuses with ErrorReadingFDD, and its text names the module file together with the
    // form it was found to have.
    const std::vector<kt::RefusalRow> generations = {
        {"a DLC FDD as FOM module", [&] { create("Other", "Cars-1516.xml", ""); }, "ErrorReadingFDD",
         "the module Cars-1516.xml is an IEEE 1516-2000 FDD, not an HLA Evolved (IEEE 1516-2010) module"},
        {"an HLA 1.3 FED file as FOM module", [&] { create("Other", "Cars.fed", ""); }, "ErrorReadingFDD",
         "the module Cars.fed is an HLA 1.3 FED file, not an HLA Evolved (IEEE 1516-2010) module"},
        {"a DLC FDD as MIM", [&] { create("Other", "Cars.xml", "Cars-1516.xml"); }, "ErrorReadingFDD",
         "the module Cars-1516.xml is an IEEE 1516-2000 FDD, not an HLA Evolved (IEEE 1516-2010) module"},
        {"a DLC FDD as additional module at a join",
         [&] {
             kt::callObject(other, "joinFederationExecution", kJoinSig, kt::str("Receiver"), kt::str("Type"),
                            kt::str("Texts"), kt::strings({"Cars-1516.xml"}));
         },
         "ErrorReadingFDD",
         "the module Cars-1516.xml is an IEEE 1516-2000 FDD, not an HLA Evolved (IEEE 1516-2010) module"},
    };
    rows.insert(rows.end(), generations.begin(), generations.end());
    // The last row: kelvoran asked to resign with no action named.
    rows.push_back(kt::unnamedResignActionRefusal(kelvoran));
    kt::expectRefusals(rows);
    // A module of the interface's own form, and one whose root the stand-in
    // does not recognise, are taken.
    create("Own", "Cars.xml", "Cars.xml");
    EXPECT_NO_JAVA_EXCEPTION();
    create("Unread", "fom.xml", "");
    EXPECT_NO_JAVA_EXCEPTION();
}

}  // namespace
