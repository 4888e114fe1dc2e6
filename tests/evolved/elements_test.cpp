// Bad elements of array arguments: a null element, and an element of the
// wrong type where the Java parameter is an Object[]. The message names the
// Java parameter and the element ("Failed to allocate array: element 1 of
// fomModules is null", "element 1 of values is not a byte[]").

#include <string>
#include <vector>

#include "fixture.h"
#include "natives.h"

namespace {

// The Java parameter names of the array arguments, by native and position.
struct ArrayParameter {
    const char* native;
    int index;
    const char* name;
};

const ArrayParameter kArrayParameters[] = {
    {"createFederationExecution", 1, "fomModules"},
    {"joinFederationExecution", 3, "additionalFomModules"},
    {"registerFederationSynchronizationPoint0", 1, "federates"},
    {"publishObjectClass0", 1, "attributeNames"},
    {"unpublishObjectClassAttributes0", 1, "attributeNames"},
    {"subscribeObjectClassAttributes0", 1, "attributeNames"},
    {"unsubscribeObjectClassAttributes0", 1, "attributeNames"},
    {"updateAttributeValues0", 1, "attributeNames"},
    {"updateAttributeValues0", 2, "values"},
    {"sendInteraction0", 1, "parameterNames"},
    {"sendInteraction0", 2, "values"},
    {"requestObjectAttributeValueUpdate0", 1, "attributeNames"},
    {"changeAttributeOrderType0", 1, "attributeNames"},
    {"unconditionalAttributeOwnershipDivestiture0", 1, "attributeNames"},
    {"attributeOwnershipDivestitureIfWanted0", 1, "attributeNames"},
    {"attributeOwnershipAcquisition0", 1, "attributeNames"},
    {"attributeOwnershipAcquisitionIfAvailable0", 1, "attributeNames"},
    {"attributeOwnershipReleaseDenied0", 1, "attributeNames"},
    {"cancelAttributeOwnershipAcquisition0", 1, "attributeNames"},
};

// The JNI type of each parameter of a signature ("[Ljava/lang/Object;", "I", ...).
std::vector<std::string> parameterTypes(const std::string& signature) {
    std::vector<std::string> types;
    std::size_t p = 1;
    while (signature[p] != ')') {
        std::size_t end = p;
        while (signature[end] == '[') ++end;
        end = signature[end] == 'L' ? signature.find(';', end) + 1 : end + 1;
        types.push_back(signature.substr(p, end - p));
        p = end;
    }
    return types;
}

// A Java array of the parameter's type holding `first` and `second`.
jobjectArray pair(const std::string& type, jobject first, jobject second) {
    JNIEnv* env = kt::env();
    const std::string elementType = type.substr(1);  // "Ljava/lang/String;" or "[B"
    const std::string className = elementType[0] == 'L' ? elementType.substr(1, elementType.size() - 2) : elementType;
    jclass cls = env->FindClass(className.c_str());
    jobjectArray array = env->NewObjectArray(2, cls, nullptr);
    env->SetObjectArrayElement(array, 0, first);
    env->SetObjectArrayElement(array, 1, second);
    env->DeleteLocalRef(cls);
    return array;
}

jobject firstElement(jvalue array) { return kt::env()->GetObjectArrayElement(static_cast<jobjectArray>(array.l), 0); }

class ArrayElements : public AdapterTest {
protected:
    // A joined federate that knows object instance 1 of HLAobjectRoot.Car.
    void prepare() {
        standin1516e::reset();
        kelvoran = kt::newKelvoran();
        kt::callVoid(kelvoran, "initInstance", "()V");
        connectAndJoin();
        standin1516e::knownInstance(standin1516e::objectClassHandle(2), L"car");
    }
};

TEST_F(ArrayElements, BadElementNamesItsParameterAndIndex) {
    for (const ArrayParameter& parameter : kArrayParameters) {
        const NativeSpec& native = serviceNative(parameter.native);
        const std::string type = parameterTypes(native.signature).at(static_cast<std::size_t>(parameter.index));
        const std::string name = parameter.name;
        const bool values = name == "values";
        struct Case {
            const char* what;
            std::string message;
        };
        std::vector<Case> cases = {{"null", "Failed to allocate array: element 1 of " + name + " is null"}};
        if (type == "[Ljava/lang/Object;") {
            cases.push_back(
                {"wrong type", "element 1 of " + name + (values ? " is not a byte[]" : " is not a String")});
        }
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(parameter.native) + " " + name + ": " + c.what);
            prepare();
            std::vector<jvalue> arguments = native.arguments();
            if (std::string(native.kinds).find('v') != std::string::npos) {
                // Names and values go in pairs: both get two good elements first.
                for (const std::size_t k : {1, 2}) {
                    jobject element = firstElement(arguments[k]);
                    arguments[k].l = pair("[Ljava/lang/Object;", element, element);
                }
            }
            jvalue& array = arguments[static_cast<std::size_t>(parameter.index)];
            jobject good = kt::env()->GetArrayLength(static_cast<jobjectArray>(array.l)) > 0 ? firstElement(array)
                                                                                             : kt::str("a.xml");
            jobject bad = nullptr;
            if (std::string(c.what) != "null") {
                bad = values ? static_cast<jobject>(kt::str("text")) : static_cast<jobject>(kt::bytes({1}));
            }
            array.l = pair(type, good, bad);
            callNative(kelvoran, native, arguments);
            EXPECT_JAVA_EXCEPTION("RTIinternalError", c.message.c_str());
        }
    }
}

// The table above knows every array argument of every native (byte[] aside).
TEST(ArrayElementsTable, NamesEveryArrayParameter) {
    for (const NativeSpec& native : serviceNatives()) {
        const std::vector<std::string> types = parameterTypes(native.signature);
        for (std::size_t i = 0; i < types.size(); ++i) {
            if (types[i].size() < 2 || types[i][0] != '[' || types[i] == "[B") continue;
            bool listed = false;
            for (const ArrayParameter& parameter : kArrayParameters) {
                listed =
                    listed || (native.name == std::string(parameter.native) && parameter.index == static_cast<int>(i));
            }
            EXPECT_TRUE(listed) << native.name << " parameter " << i;
        }
    }
}

}  // namespace
