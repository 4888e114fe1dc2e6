// The stand-in's refusals as Java reads them, in the texts of the HLA
// Evolved and DLC stand-ins: classes, attributes, parameters and instances
// named as the federate names them, never by handle; an object model of an
// IEEE 1516 generation given as FED file refused by its root element
// (the RTI's ErrorReadingFED, ErrorReadingFDD in Java); a resign action that
// names none.
#include <cstdarg>
#include <string>
#include <vector>

#include <standin13/Control.h>

#include "fixture.h"
#include "refusal_texts.h"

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
    std::vector<kt::RefusalRow> rows = kt::namingRefusals(
        {[&](const char* attribute) { update(attribute); }, [&](const char* parameter) { send(parameter); },
         [&] { callInt("registerObjectInstance", "(ILjava/lang/String;)I", classHandle("Plane"), nullptr); }});
    const std::vector<kt::RefusalRow> generations = {
        {"an HLA Evolved module as FED file", [&] { create("Other", "Cars.xml"); }, "ErrorReadingFDD",
         "the module Cars.xml is an HLA Evolved (IEEE 1516-2010) module, not an HLA 1.3 FED file"},
        {"a DLC FDD as FED file", [&] { create("Other", "Cars-1516.xml"); }, "ErrorReadingFDD",
         "the module Cars-1516.xml is an IEEE 1516-2000 FDD, not an HLA 1.3 FED file"},
    };
    rows.insert(rows.end(), generations.begin(), generations.end());
    rows.push_back(kt::unnamedResignActionRefusal(kelvoran));
    kt::expectRefusals(rows);
    // A FED file, and a file whose root the stand-in does not recognise, are taken.
    create("Own", "Cars.fed");
    EXPECT_NO_JAVA_EXCEPTION();
    create("Unread", "fed.fed");
    EXPECT_NO_JAVA_EXCEPTION();
}

}  // namespace
