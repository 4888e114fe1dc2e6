/*
 * Supplies the time-management and order-type natives. enableTimeRegulation and modifyLookahead
 * receive an encoded interval of 1.0. The time-advance natives receive an encoded time of 1.0. The
 * natives that take no parameters share none.
 */
#include <standin1516e/Control.h>

#include "jvm.h"
#include "natives.h"

namespace {

// Shared by every native whose signature takes no parameters.
std::vector<jvalue> none() { return {}; }
std::vector<jvalue> aLookahead() { return {objectArg(kt::bytes(standin1516e::intervalBytes(1.0)))}; }
std::vector<jvalue> aTime() { return {objectArg(kt::bytes(standin1516e::timeBytes(1.0)))}; }

}  // namespace

std::vector<NativeSpec> timeNatives() {
    return {
        {"enableTimeRegulation", "([B)Z", aLookahead},
        {"disableTimeRegulation", "()Z", none},
        {"enableTimeConstrained", "()Z", none},
        {"disableTimeConstrained", "()Z", none},
        {"enableAsynchronousDelivery", "()Z", none},
        {"disableAsynchronousDelivery", "()Z", none},
        {"timeAdvanceRequest", "([B)V", aTime},
        {"timeAdvanceRequestAvailable", "([B)V", aTime},
        {"nextMessageRequestAvailable", "([B)V", aTime},
        {"modifyLookahead", "([B)Z", aLookahead},
        {"queryGALT", "()[B", none},
        {"changeAttributeOrderType0", "([B[Ljava/lang/String;I)V",
         [] {
             // Passes instance 1, the names {"Speed"}, and the order type TIMESTAMP as a Java int.
             return std::vector<jvalue>{objectArg(handleArg(standin1516e::objectInstanceHandle(1).encode())),
                                        objectArg(kt::strings({"Speed"})), intArg(rti1516e::TIMESTAMP)};
         }},
        {"changeInteractionOrderType", "([BI)V",
         [] {
             // Passes interaction class 2 and the order type RECEIVE as a Java int.
             return std::vector<jvalue>{objectArg(handleArg(standin1516e::interactionClassHandle(2).encode())),
                                        intArg(rti1516e::RECEIVE)};
         }},
    };
}
