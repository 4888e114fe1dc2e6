/*
 * Answers the three RTI ambassador name lookups from a table that lookups::set replaces. Each call
 * is first logged as text in seen, so calls() shows lookups that failed too. A handle the table
 * does not hold throws the RTI exception for that lookup, with the handles in the reason. Names
 * are returned as pointers into copies kept for the rest of the run.
 */
#include "lookup_double.h"

#include <deque>

namespace lookups {
namespace {

// Both are reset only by set, so calls() lists every lookup made since the last set.
Table table;
std::vector<std::string> seen;
// Every text handed out stays alive for the whole run: the library never
// frees the names it receives, and may read them until its callback ends.
std::deque<std::string> handedOut;

// push_back on a deque never moves the elements already in it, so pointers handed out earlier stay
// valid. &back()[0] gives the writable char* that the interface's return type needs.
char* handOut(const std::string& name) {
    handedOut.push_back(name);
    return &handedOut.back()[0];
}

}  // namespace

void set(Table newTable) {
    table = std::move(newTable);
    seen.clear();
}

const std::vector<std::string>& calls() { return seen; }

}  // namespace lookups

using lookups::handOut;

RTI::RTIambassador::RTIambassador() : privateRefs(nullptr) {}

RTI::RTIambassador::~RTIambassador() {}

// Example: with classes {7: 3}, getObjectClass(7) logs "getObjectClass(7)" and returns 3, while
// getObjectClass(8) logs and then throws ObjectNotKnown("no object 8").
RTI::ObjectClassHandle RTI::RTIambassador::getObjectClass(ObjectHandle theObject) {
    lookups::seen.push_back("getObjectClass(" + std::to_string(theObject) + ")");
    auto found = lookups::table.classes.find(theObject);
    if (found == lookups::table.classes.end()) {
        throw ObjectNotKnown(("no object " + std::to_string(theObject)).c_str());
    }
    return found->second;
}

char* RTI::RTIambassador::getAttributeName(AttributeHandle theHandle, ObjectClassHandle whichClass) {
    lookups::seen.push_back("getAttributeName(" + std::to_string(theHandle) + "," + std::to_string(whichClass) + ")");
    // The key is the (handle, class) pair, so the same attribute handle can carry different names
    // in different classes.
    auto found = lookups::table.attributes.find({theHandle, whichClass});
    if (found == lookups::table.attributes.end()) {
        throw AttributeNotDefined(
            ("no attribute " + std::to_string(theHandle) + " in class " + std::to_string(whichClass)).c_str());
    }
    return handOut(found->second);
}

char* RTI::RTIambassador::getParameterName(ParameterHandle theHandle, InteractionClassHandle whichClass) {
    lookups::seen.push_back("getParameterName(" + std::to_string(theHandle) + "," + std::to_string(whichClass) + ")");
    auto found = lookups::table.parameters.find({theHandle, whichClass});
    if (found == lookups::table.parameters.end()) {
        throw InteractionParameterNotDefined(
            ("no parameter " + std::to_string(theHandle) + " in interaction " + std::to_string(whichClass)).c_str());
    }
    return handOut(found->second);
}
