/*
 * Supplies the object-management natives. Most of them address object instance 1, while
 * registration addresses object class 2 and sendInteraction0 addresses interaction class 2.
 * instance and tag build the arguments these natives share. Optional arguments are passed as null,
 * so the ordinary call uses the variant without a time.
 */
#include <standin1516e/Control.h>

#include "jvm.h"
#include "natives.h"

namespace {

// Each call encodes instance 1 again and returns a new Java byte[].
jvalue instance() { return objectArg(handleArg(standin1516e::objectInstanceHandle(1).encode())); }
// A two-byte tag. In the kinds strings this is the 'g' argument.
jvalue tag() { return objectArg(kt::bytes({1, 2})); }

}  // namespace

// Object instance 1 (of HLAobjectRoot.Car once a test makes it known), its
// attribute Speed, interaction class HLAinteractionRoot.Message with its
// parameter Text. Times are null where null is allowed.
std::vector<NativeSpec> objectNatives() {
    // updateAttributeValues0 and sendInteraction0 share this signature: handle, names, values, tag
    // and time.
    const char* valuesSignature = "([B[Ljava/lang/Object;[Ljava/lang/Object;[B[B)V";
    return {
        {"reserveObjectInstanceName", "(Ljava/lang/String;)V",
         [] { return std::vector<jvalue>{objectArg(kt::str("Car1"))}; }},
        {"releaseObjectInstanceName", "(Ljava/lang/String;)V",
         [] { return std::vector<jvalue>{objectArg(kt::str("Car1"))}; }},
        {"registerObjectInstance", "([BLjava/lang/String;)[B",
         [] {
             // A null name, so the instance is registered without a name.
             return std::vector<jvalue>{objectArg(handleArg(standin1516e::objectClassHandle(2).encode())),
                                        objectArg(nullptr)};
         },
         {1}},
        {"deleteObjectInstance", "([B[B[B)V", [] { return std::vector<jvalue>{instance(), tag(), objectArg(nullptr)}; },
         {2}},
        {"localDeleteObjectInstance", "([B)V", [] { return std::vector<jvalue>{instance()}; }},
        {"updateAttributeValues0", valuesSignature,
         [] {
             // One name with a one-byte value, followed by the tag and a null time, which fills
             // the five "hnvgt" arguments.
             return std::vector<jvalue>{instance(), objectArg(kt::strings({"Speed"})),
                                        objectArg(kt::byteArrays({{0x41}})), tag(), objectArg(nullptr)};
         },
         {4}},
        {"sendInteraction0", valuesSignature,
         [] {
             // The same shape for an interaction: class 2, the parameter name "Text", one value,
             // the tag and a null time.
             return std::vector<jvalue>{objectArg(handleArg(standin1516e::interactionClassHandle(2).encode())),
                                        objectArg(kt::strings({"Text"})), objectArg(kt::byteArrays({{0x41}})), tag(),
                                        objectArg(nullptr)};
         },
         {4}},
        {"requestObjectAttributeValueUpdate0", "([B[Ljava/lang/Object;[B)V",
         [] { return std::vector<jvalue>{instance(), objectArg(kt::strings({"Speed"})), tag()}; }},
    };
}
