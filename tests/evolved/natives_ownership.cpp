/*
 * Supplies the ownership natives against instance 1 and the attribute name "Speed". Most entries
 * reuse instanceAndNames directly as their argument producer. The two query natives take a single
 * String instead of an array.
 */
#include <standin1516e/Control.h>

#include "jvm.h"
#include "natives.h"

namespace {

// Each call builds new handle bytes for instance 1.
jvalue instance() { return objectArg(handleArg(standin1516e::objectInstanceHandle(1).encode())); }

// Instance 1 and the one attribute name "Speed".
std::vector<jvalue> instanceAndNames() { return {instance(), objectArg(kt::strings({"Speed"}))}; }

}  // namespace

std::vector<NativeSpec> ownershipNatives() {
    // A function name can serve as the argument producer wherever the natives need only the
    // instance and the name array.
    return {
        {"unconditionalAttributeOwnershipDivestiture0", "([B[Ljava/lang/String;)V", instanceAndNames},
        {"attributeOwnershipDivestitureIfWanted0", "([B[Ljava/lang/String;)[Ljava/lang/String;", instanceAndNames},
        {"attributeOwnershipAcquisition0", "([B[Ljava/lang/String;[B)V",
         [] {
             // Starts from the shared pair and adds a third argument, which is the 'g' in this
             // native's "hng" kinds.
             std::vector<jvalue> arguments = instanceAndNames();
             // A one-byte Java byte[].
             arguments.push_back(objectArg(kt::bytes({0x54})));
             return arguments;
         }},
        {"attributeOwnershipAcquisitionIfAvailable0", "([B[Ljava/lang/String;)V", instanceAndNames},
        {"attributeOwnershipReleaseDenied0", "([B[Ljava/lang/String;)Z", instanceAndNames},
        {"cancelAttributeOwnershipAcquisition0", "([B[Ljava/lang/String;)Z", instanceAndNames},
        {"queryAttributeOwnership", "([BLjava/lang/String;)V",
         [] { return std::vector<jvalue>{instance(), objectArg(kt::str("Speed"))}; }},
        {"isAttributeOwnedByFederate", "([BLjava/lang/String;)Z",
         [] { return std::vector<jvalue>{instance(), objectArg(kt::str("Speed"))}; }},
    };
}
