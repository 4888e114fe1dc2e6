// What a strict HLA 1.3 RTI refuses, the stand-in refuses too (its model's
// own tests hold the table): through the natives, a FED file that cannot be
// opened and an update of an attribute the federate does not publish reach
// Java as the standard's exceptions (under the Java names the library gives
// them). The stand-in's time refusals are
// shown by its own tests: the library has no time natives.
#include <standin13/Control.h>

#include "fixture.h"

namespace {

const char kCreate[] = "(Ljava/lang/String;Ljava/lang/String;)V";
const char kUpdate[] = "(I[Ljava/lang/String;[[B[B[B)V";

jmethodID methodOf(jobject target, const char* method, const char* signature) {
    JNIEnv* env = kt::env();
    jclass cls = env->GetObjectClass(target);
    jmethodID id = env->GetMethodID(cls, method, signature);
    env->DeleteLocalRef(cls);
    return id;
}

class StandinRefusals : public ConnectedHla13Test {
protected:
    void update(jint instance, const char* attribute) {
        kt::callVoid(kelvoran, "updateAttributeValues0", kUpdate, instance, kt::strings({attribute}),
                     kt::byteArrays({{1}}), kt::bytes({0}), nullptr);
    }
};

// The stand-in model's refusals (its own tests hold their table) reach Java
// through the natives under the library's Java names.
TEST_F(StandinRefusals, TheModelsRefusalsReachJava) {
    kt::callVoid(kelvoran, "createFederationExecution", kCreate, kt::str("Other"), kt::str("missing.fed"));
    EXPECT_JAVA_EXCEPTION("CouldNotOpenFDD", "*missing.fed");

    kt::callVoid(kelvoran, "createFederationExecution", kCreate, kt::str("Strict"), kt::str("Cars.fed"));
    EXPECT_NO_JAVA_EXCEPTION();
    JNIEnv* env = kt::env();
    env->CallIntMethod(kelvoran,
                       methodOf(kelvoran, "joinFederationExecution",
                                "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/Object;)I"),
                       kt::str("strict"), kt::str("Strict"), kt::newObject("kelvoran/test/hla13/RecordingCallbacks"));
    EXPECT_NO_JAVA_EXCEPTION();
    const jint car =
        env->CallIntMethod(kelvoran, methodOf(kelvoran, "getObjectClassHandle", "(Ljava/lang/String;)I"), kt::str("Car"));
    EXPECT_NO_JAVA_EXCEPTION();
    kt::callVoid(kelvoran, "publishObjectClass0", "(I[Ljava/lang/String;)V", car, kt::strings({"Name"}));
    EXPECT_NO_JAVA_EXCEPTION();
    const jint instance = env->CallIntMethod(
        kelvoran, methodOf(kelvoran, "registerObjectInstance", "(ILjava/lang/String;)I"), car, nullptr);
    EXPECT_NO_JAVA_EXCEPTION();

    update(instance, "Speed");
    EXPECT_JAVA_EXCEPTION("AttributeNotOwned", nullptr);
    update(instance, "Name");
    EXPECT_NO_JAVA_EXCEPTION();
}

}  // namespace
