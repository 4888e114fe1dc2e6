// The stand-in's refusals as Java reads them, in the texts of the HLA
// Evolved and DLC stand-ins: classes, attributes, parameters and instances
// named as the federate names them, never by handle; an object model of an
// IEEE 1516 generation given as FED file refused by its root element
// (the RTI's ErrorReadingFED, ErrorReadingFDD in Java).
#include <cstdarg>
#include <functional>
#include <string>

#include <standin13/Control.h>

#include "fixture.h"

namespace {

const char kCreate[] = "(Ljava/lang/String;Ljava/lang/String;)V";
const char kValues[] = "(I[Ljava/lang/String;[[B[B[B)V";

class Hla13RefusalTexts : public ConnectedHla13Test {
protected:
    jint callInt(const char* method, const char* signature, ...) {
        JNIEnv* env = kt::env();
        jclass cls = env->GetObjectClass(kelvoran);
        jmethodID id = env->GetMethodID(cls, method, signature);
        env->DeleteLocalRef(cls);
        va_list args;
        va_start(args, signature);
        const jint result = env->CallIntMethodV(kelvoran, id, args);
        va_end(args);
        env->ExceptionCheck();  // the caller expects or refuses a pending exception
        return result;
    }
    jint classHandle(const char* name) {
        return callInt("getObjectClassHandle", "(Ljava/lang/String;)I", kt::str(name));
    }
    void create(const char* federation, const char* fed) {
        kt::callVoid(kelvoran, "createFederationExecution", kCreate, kt::str(federation), kt::str(fed));
    }
    void update(const char* attribute) {
        kt::callVoid(kelvoran, "updateAttributeValues0", kValues, herbie, kt::strings({attribute}),
                     kt::byteArrays({{1}}), kt::bytes({0}), nullptr);
    }
    void send(const char* parameter) {
        const jint message = callInt("getInteractionClassHandle", "(Ljava/lang/String;)I", kt::str("Message"));
        kt::callVoid(kelvoran, "sendInteraction0", kValues, message, kt::strings({parameter}), kt::byteArrays({{1}}),
                     kt::bytes({0}), nullptr);
    }

    // Joined to "Texts" (Cars.fed) through the natives, publishing Car's
    // Name and nothing else, with the instance "Herbie" registered.
    void joinTexts() {
        standin13::defineObjectClass("HLAobjectRoot.Plane", {"Wing"});
        create("Texts", "Cars.fed");
        EXPECT_NO_JAVA_EXCEPTION();
        callInt("joinFederationExecution", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/Object;)I",
                kt::str("Sender"), kt::str("Texts"), kt::newObject("kelvoran/test/hla13/RecordingCallbacks"));
        EXPECT_NO_JAVA_EXCEPTION();
        kt::callVoid(kelvoran, "publishObjectClass0", "(I[Ljava/lang/String;)V", classHandle("Car"),
                     kt::strings({"Name"}));
        herbie = callInt("registerObjectInstance", "(ILjava/lang/String;)I", classHandle("Car"), kt::str("Herbie"));
        EXPECT_NO_JAVA_EXCEPTION();
    }

    jint herbie = -1;
};

TEST_F(Hla13RefusalTexts, NameWhatTheFederateNamesAndRefuseModelsOfAnotherGeneration) {
    joinTexts();
    struct Row {
        const char* what;
        std::function<void()> call;
        const char* exception;
        const char* text;
    };
    const Row rows[] = {
        {"an update of an attribute not published", [&] { update("Speed"); }, "AttributeNotOwned",
         "the federate does not own the attribute Speed of the object instance Herbie"},
        {"an attribute the class lacks", [&] { update("Colour"); }, "NameNotFound",
         "no attribute named Colour in the object class HLAobjectRoot.Car"},
        {"a parameter the class lacks", [&] { send("Volume"); }, "NameNotFound",
         "no parameter named Volume in the interaction class HLAinteractionRoot.Message"},
        {"a registration of a class not published",
         [&] { callInt("registerObjectInstance", "(ILjava/lang/String;)I", classHandle("Plane"), nullptr); },
         "ObjectClassNotPublished", "the federate does not publish the object class HLAobjectRoot.Plane"},
        {"an interaction not published", [&] { send("Text"); }, "InteractionClassNotPublished",
         "the federate does not publish the interaction class HLAinteractionRoot.Message"},
        {"an HLA Evolved module as FED file", [&] { create("Other", "Cars.xml"); }, "ErrorReadingFDD",
         "the module Cars.xml is an HLA Evolved (IEEE 1516-2010) module, not an HLA 1.3 FED file"},
        {"a DLC FDD as FED file", [&] { create("Other", "Cars-1516.xml"); }, "ErrorReadingFDD",
         "the module Cars-1516.xml is an IEEE 1516-2000 FDD, not an HLA 1.3 FED file"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        row.call();
        EXPECT_JAVA_EXCEPTION(row.exception, row.text);
    }
    // A FED file, and a file whose root the stand-in does not recognise, are taken.
    create("Own", "Cars.fed");
    EXPECT_NO_JAVA_EXCEPTION();
    create("Unread", "fed.fed");
    EXPECT_NO_JAVA_EXCEPTION();
}

}  // namespace
