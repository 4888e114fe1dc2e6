/*
 * Gathers the six service-group tables into one list of natives and gives each native its
 * parameter-kinds string from kParameterKinds, looked up by name. Each kinds string has one
 * character per argument: for example, updateAttributeValues0 has "hnvgt" for its five arguments,
 * and the tests find the tag argument by the position of 'g'. serviceNatives builds the list once,
 * on its first call, and returns the same vector after that. serviceNative looks up one native in
 * that list by name.
 */
#include "natives.h"

#include <standin1516e/Control.h>

#include <map>
#include <string>

#include "jvm.h"

jbyteArray handleArg(const rti1516e::VariableLengthData& encoded) { return kt::bytes(standin1516e::bytes(encoded)); }

namespace {

// What each parameter of each native is (see NativeSpec::kinds).
const std::map<std::string, const char*> kParameterKinds = {
    {"disconnect", ""},
    {"tick", "--"},
    {"getObjectClassHandle", "s"},
    {"getInteractionClassHandle", "s"},
    {"getObjectClassName", "h"},
    {"getInteractionClassName", "h"},
    {"getObjectInstanceName", "h"},
    {"getFederateName", "h"},
    {"createFederationExecution", "smss"},
    {"destroyFederationExecution", "s"},
    {"joinFederationExecution", "sssm"},
    {"resignFederationExecution", "-"},
    {"registerFederationSynchronizationPoint0", "sHg"},
    {"synchronizationPointAchieved", "s"},
    {"requestFederationSave", "st"},
    {"requestFederationRestore", "s"},
    {"federateSaveBegun", ""},
    {"federateSaveComplete", ""},
    {"federateSaveNotComplete", ""},
    {"federateRestoreComplete", ""},
    {"federateRestoreNotComplete", ""},
    {"publishObjectClass0", "hn"},
    {"unpublishObjectClass", "h"},
    {"unpublishObjectClassAttributes0", "hn"},
    {"subscribeObjectClassAttributes0", "hn-"},
    {"unsubscribeObjectClass", "h"},
    {"unsubscribeObjectClassAttributes0", "hn"},
    {"publishInteractionClass", "h"},
    {"unpublishInteractionClass", "h"},
    {"subscribeInteractionClass", "h-"},
    {"unsubscribeInteractionClass", "h"},
    {"reserveObjectInstanceName", "s"},
    {"releaseObjectInstanceName", "s"},
    {"registerObjectInstance", "hs"},
    {"deleteObjectInstance", "hgt"},
    {"localDeleteObjectInstance", "h"},
    {"updateAttributeValues0", "hnvgt"},
    {"sendInteraction0", "hpvgt"},
    {"requestObjectAttributeValueUpdate0", "hng"},
    {"enableTimeRegulation", "i"},
    {"disableTimeRegulation", ""},
    {"enableTimeConstrained", ""},
    {"disableTimeConstrained", ""},
    {"enableAsynchronousDelivery", ""},
    {"disableAsynchronousDelivery", ""},
    {"timeAdvanceRequest", "t"},
    {"timeAdvanceRequestAvailable", "t"},
    {"nextMessageRequestAvailable", "t"},
    {"modifyLookahead", "i"},
    {"queryGALT", ""},
    {"changeAttributeOrderType0", "hn-"},
    {"changeInteractionOrderType", "h-"},
    {"unconditionalAttributeOwnershipDivestiture0", "hn"},
    {"attributeOwnershipDivestitureIfWanted0", "hn"},
    {"attributeOwnershipAcquisition0", "hng"},
    {"attributeOwnershipAcquisitionIfAvailable0", "hn"},
    {"attributeOwnershipReleaseDenied0", "hn"},
    {"cancelAttributeOwnershipAcquisition0", "hn"},
    {"queryAttributeOwnership", "ha"},
    {"isAttributeOwnedByFederate", "ha"},
};

}  // namespace

const std::vector<NativeSpec>& serviceNatives() {
    // The lambda runs only once, on the first call, because C++ initializes this function-local
    // static a single time. Later calls return the same vector, so references from serviceNative
    // stay valid.
    static const std::vector<NativeSpec> natives = [] {
        std::vector<NativeSpec> all;
        for (auto group : {lifecycleAndSupportNatives, federationNatives, declarationNatives, objectNatives, timeNatives,
                           ownershipNatives}) {
            // Each group() returns a temporary vector. The range-for keeps that vector alive for
            // the loop, so its elements can be modified and moved into the list.
            for (NativeSpec& native : group()) {
                // The kinds from this map replace whatever the group table set. The at() call
                // throws std::out_of_range for a name that has no entry, so every native in a
                // group table needs an entry in kParameterKinds.
                native.kinds = kParameterKinds.at(native.name);
                all.push_back(std::move(native));
            }
        }
        return all;
    }();
    return natives;
}

// Searches the list in order and returns the first native whose name matches exactly.
const NativeSpec& serviceNative(const std::string& name) {
    for (const NativeSpec& native : serviceNatives()) {
        if (name == native.name) return native;
    }
    // ADD_FAILURE records a failure but lets the test keep running, so this function still has to
    // return something.
    ADD_FAILURE() << "no native " << name << " in the table";
    // A static placeholder with an empty name, signature "()V" and no arguments, so that a caller
    // always receives a valid reference.
    static const NativeSpec none{"", "()V", [] { return std::vector<jvalue>{}; }};
    return none;
}
