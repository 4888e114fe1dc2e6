/*
 * Supplies disconnect, tick and the name and handle lookup natives. Class handles are looked up by
 * the full names HLAobjectRoot.Car and HLAinteractionRoot.Message. Each name lookup gets the
 * encoded bytes of handle 1 of the matching kind.
 */
#include <standin1516e/Control.h>

#include "jvm.h"
#include "natives.h"

std::vector<NativeSpec> lifecycleAndSupportNatives() {
    // tick receives two zero doubles, the "--" in its kinds.
    return {
        {"disconnect", "()V", [] { return std::vector<jvalue>{}; }},
        {"tick", "(DD)V", [] { return std::vector<jvalue>{doubleArg(0), doubleArg(0)}; }},
        {"getObjectClassHandle", "(Ljava/lang/String;)[B",
         [] { return std::vector<jvalue>{objectArg(kt::str("HLAobjectRoot.Car"))}; }},
        {"getInteractionClassHandle", "(Ljava/lang/String;)[B",
         [] { return std::vector<jvalue>{objectArg(kt::str("HLAinteractionRoot.Message"))}; }},
        {"getObjectClassName", "([B)Ljava/lang/String;",
         [] { return std::vector<jvalue>{objectArg(handleArg(standin1516e::objectClassHandle(1).encode()))}; }},
        {"getInteractionClassName", "([B)Ljava/lang/String;",
         [] { return std::vector<jvalue>{objectArg(handleArg(standin1516e::interactionClassHandle(1).encode()))}; }},
        {"getObjectInstanceName", "([B)Ljava/lang/String;",
         [] { return std::vector<jvalue>{objectArg(handleArg(standin1516e::objectInstanceHandle(1).encode()))}; }},
        {"getFederateName", "([B)Ljava/lang/String;",
         [] { return std::vector<jvalue>{objectArg(handleArg(standin1516e::federateHandle(1).encode()))}; }},
    };
}
