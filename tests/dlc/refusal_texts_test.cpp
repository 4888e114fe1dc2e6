// The stand-in's refusals as Java reads them, in the texts of the HLA
// Evolved and HLA 1.3 stand-ins: classes, attributes, parameters and
// instances named as the federate names them, never by handle; an FDD of
// another interface generation refused by its root element; a time that
// cannot be decoded named CouldNotDecode, as in HLA Evolved.
#include <string>
#include <vector>

#include "fixture.h"
#include "refusal_texts.h"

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
    std::vector<kt::RefusalRow> rows = kt::namingRefusals(
        {[&](const char* attribute) { update(attribute, nullptr); }, [&](const char* parameter) { send(parameter); },
         [&] {
             kt::callObject(kelvoran, "registerObjectInstance", "([BLjava/lang/String;)[B", classHandle("Plane"),
                            nullptr);
         }});
    rows.push_back(kt::nineByteTimeRefusal([&](jbyteArray time) { update("Name", time); }));
    const std::vector<kt::RefusalRow> generations = {
        {"an HLA Evolved module as FDD", [&] { create("Other", "Cars.xml"); }, "ErrorReadingFDD",
         "the module Cars.xml is an HLA Evolved (IEEE 1516-2010) module, not an IEEE 1516-2000 FDD"},
        {"an HLA 1.3 FED file as FDD", [&] { create("Other", "Cars.fed"); }, "ErrorReadingFDD",
         "the module Cars.fed is an HLA 1.3 FED file, not an IEEE 1516-2000 FDD"},
    };
    rows.insert(rows.end(), generations.begin(), generations.end());
    rows.push_back(kt::unnamedResignActionRefusal(kelvoran));
    kt::expectRefusals(rows);
    // An FDD of the interface's own form, and a file whose root the stand-in
    // does not recognise, are taken.
    create("Own", "Cars-1516.xml");
    EXPECT_NO_JAVA_EXCEPTION();
    create("Unread", "fdd.xml");
    EXPECT_NO_JAVA_EXCEPTION();
}

}  // namespace
