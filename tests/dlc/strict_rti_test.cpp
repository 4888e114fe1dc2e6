// What a strict RTI refuses, the stand-in refuses too: through the DLC
// natives, each refusal reaches Java as the standard's exception, and the
// federate that waits as the standard asks gets through. (The library has no
// time natives; the stand-in's time refusals are shown by its own tests.)
#include <string>
#include <vector>

#include "fixture.h"

namespace {

const char* const kJoinSig = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/Object;)[B";

class DlcStrictRti : public DlcTest {
protected:
    // This adapter joined to "Strict" through the natives, publishing Car's Name.
    void joinStrict() {
        callbacks = kt::newObject("kelvoran/test/dlc/RecordingCallbacks");
        connect();
        kt::callVoid(kelvoran, "createFederationExecution", "(Ljava/lang/String;Ljava/lang/String;)V",
                     kt::str("Strict"), kt::str("Cars-1516.xml"));
        EXPECT_NO_JAVA_EXCEPTION();
        EXPECT_NE(kt::callObject(kelvoran, "joinFederationExecution", kJoinSig, kt::str("Type"), kt::str("Strict"),
                                 callbacks),
                  nullptr);
        EXPECT_NO_JAVA_EXCEPTION();
        car = static_cast<jbyteArray>(
            kt::callObject(kelvoran, "getObjectClassHandle", "(Ljava/lang/String;)[B", kt::str("Car")));
        kt::callVoid(kelvoran, "publishObjectClass0", "([B[Ljava/lang/Object;)V", car, kt::strings({"Name"}));
        EXPECT_NO_JAVA_EXCEPTION();
    }
    jbyteArray registered(const char* name) {
        return static_cast<jbyteArray>(kt::callObject(kelvoran, "registerObjectInstance", "([BLjava/lang/String;)[B",
                                                      car, name == nullptr ? nullptr : kt::str(name)));
    }
    void update(jbyteArray instance, const char* attribute) {
        kt::callVoid(kelvoran, "updateAttributeValues0", "([B[Ljava/lang/Object;[Ljava/lang/Object;[B[B)V", instance,
                     kt::strings({attribute}), kt::byteArrays({{1}}), kt::bytes({}), nullptr);
    }

    jobject callbacks = nullptr;
    jbyteArray car = nullptr;
};

// The stand-in model's refusals (its own tests hold their table) reach Java
// through the natives with the library's exception classes; a federate that
// waits for its reservation's callback gets through.
TEST_F(DlcStrictRti, TheModelsRefusalsReachJava) {
    joinStrict();
    jbyteArray instance = registered(nullptr);
    ASSERT_NE(instance, nullptr);
    update(instance, "Speed");
    EXPECT_JAVA_EXCEPTION("AttributeNotOwned", nullptr);
    update(instance, "Name");
    EXPECT_NO_JAVA_EXCEPTION();

    kt::callVoid(kelvoran, "reserveObjectInstanceName", "(Ljava/lang/String;)V", kt::str("Herbie"));
    EXPECT_NO_JAVA_EXCEPTION();
    EXPECT_EQ(registered("Herbie"), nullptr);
    EXPECT_JAVA_EXCEPTION("ObjectInstanceNameNotReserved", nullptr);
    kt::callVoid(kelvoran, "tick", "(DD)V", 0.0, 0.0);
    EXPECT_EQ(kt::drain(callbacks), std::vector<std::string>{"objectInstanceNameReservationSucceeded(\"Herbie\")"});
    EXPECT_NE(registered("Herbie"), nullptr);
    EXPECT_NO_JAVA_EXCEPTION();

    kt::callVoid(kelvoran, "createFederationExecution", "(Ljava/lang/String;Ljava/lang/String;)V", kt::str("Other"),
                 kt::str("missing.xml"));
    EXPECT_JAVA_EXCEPTION("CouldNotOpenFDD", "*missing.xml");
}

}  // namespace
