/*
 * Supplies the federation-management natives and their ordinary arguments: the federation is "Fed"
 * with one module, "core.xml", and the federate joins as "Alpha". The save and restore natives
 * that take no parameters share one empty-argument producer. The natives that take a single label
 * share another producer, which returns the string "Ready".
 */
#include <standin1516e/Control.h>

#include "jvm.h"
#include "natives.h"

std::vector<NativeSpec> federationNatives() {
    // Both lambdas have no captures, so each entry that uses them gets its own copy.
    auto none = [] { return std::vector<jvalue>{}; };
    auto label = [] { return std::vector<jvalue>{objectArg(kt::str("Ready"))}; };
    return {
        {"createFederationExecution", "(Ljava/lang/String;[Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
         [] {
             // Passes the federation name, a one-element string array, and two empty strings,
             // matching the "smss" kinds.
             return std::vector<jvalue>{objectArg(kt::str("Fed")), objectArg(kt::strings({"core.xml"})),
                                        objectArg(kt::str("")), objectArg(kt::str(""))};
         }},
        {"destroyFederationExecution", "(Ljava/lang/String;)V",
         [] { return std::vector<jvalue>{objectArg(kt::str("Fed"))}; }},
        {"joinFederationExecution", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;[Ljava/lang/String;)[B",
         [] {
             // Passes three strings and an empty Java String[], in the order of the "sssm" kinds.
             return std::vector<jvalue>{objectArg(kt::str("Alpha")), objectArg(kt::str("Type")),
                                        objectArg(kt::str("Fed")), objectArg(kt::strings({}))};
         }},
        {"resignFederationExecution", "(I)V", [] { return std::vector<jvalue>{intArg(rti1516e::NO_ACTION)}; }},
        {"registerFederationSynchronizationPoint0", "(Ljava/lang/String;[[B[B)V",
         [] {
             // Passes a label, an array holding the encoded bytes of federate handle 1, and a
             // one-byte tag.
             return std::vector<jvalue>{
                 objectArg(kt::str("Ready")),
                 objectArg(kt::byteArrays({standin1516e::bytes(standin1516e::federateHandle(1).encode())})),
                 objectArg(kt::bytes({1}))};
         },
         {1}},
        {"synchronizationPointAchieved", "(Ljava/lang/String;)V", label},
        {"requestFederationSave", "(Ljava/lang/String;[B)V",
         [] {
             return std::vector<jvalue>{objectArg(kt::str("Save")), objectArg(kt::bytes(standin1516e::timeBytes(1.0)))};
         },
         {1}},
        {"requestFederationRestore", "(Ljava/lang/String;)V", label},
        {"federateSaveBegun", "()V", none},
        {"federateSaveComplete", "()V", none},
        {"federateSaveNotComplete", "()V", none},
        {"federateRestoreComplete", "()V", none},
        {"federateRestoreNotComplete", "()V", none},
    };
}
