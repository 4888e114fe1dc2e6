/*
 * Supplies the declaration-management natives, each with a ready argument list that names object
 * class 2 or interaction class 2. carAnd and message put the handle bytes of that class first, and
 * the callers' remaining arguments follow. The attribute argument is the one-name array {"Speed"}.
 */
#include <standin1516e/Control.h>

#include "jvm.h"
#include "natives.h"

namespace {

// Takes the other arguments by value and inserts the class handle at the front, so the first
// argument matches the leading 'h' in these natives' kinds.
std::vector<jvalue> carAnd(std::vector<jvalue> rest) {
    rest.insert(rest.begin(), objectArg(handleArg(standin1516e::objectClassHandle(2).encode())));
    return rest;
}

// An empty default covers the natives whose only argument is the interaction class.
std::vector<jvalue> message(std::vector<jvalue> rest = {}) {
    rest.insert(rest.begin(), objectArg(handleArg(standin1516e::interactionClassHandle(2).encode())));
    return rest;
}

// A Java String[] that holds the single attribute name.
jvalue speed() { return objectArg(kt::strings({"Speed"})); }

}  // namespace

// Object class HLAobjectRoot.Car with its attribute Speed; interaction class
// HLAinteractionRoot.Message.
std::vector<NativeSpec> declarationNatives() {
    // The subscribe natives take a trailing boolean, which the kinds mark as '-'. It is passed
    // here as false.
    return {
        {"publishObjectClass0", "([B[Ljava/lang/Object;)V", [] { return carAnd({speed()}); }},
        {"unpublishObjectClass", "([B)V", [] { return carAnd({}); }},
        {"unpublishObjectClassAttributes0", "([B[Ljava/lang/Object;)V", [] { return carAnd({speed()}); }},
        {"subscribeObjectClassAttributes0", "([B[Ljava/lang/Object;Z)V",
         [] { return carAnd({speed(), booleanArg(false)}); }},
        {"unsubscribeObjectClass", "([B)V", [] { return carAnd({}); }},
        {"unsubscribeObjectClassAttributes0", "([B[Ljava/lang/Object;)V", [] { return carAnd({speed()}); }},
        {"publishInteractionClass", "([B)V", [] { return message(); }},
        {"unpublishInteractionClass", "([B)V", [] { return message(); }},
        {"subscribeInteractionClass", "([BZ)V", [] { return message({booleanArg(false)}); }},
        {"unsubscribeInteractionClass", "([B)V", [] { return message(); }},
    };
}
