// The three name lookups of the RTI ambassador that the federate
// ambassador's callbacks make, answered from a table the test fills, until the
// stand-in's own RTI ambassador layer takes their place. Everything else of
// RTI::RTIambassador is left undefined: the callbacks call nothing else.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include <RTI.hh>

namespace lookups {

// What the lookups answer. A question the table cannot answer throws the RTI
// exception that the interface lists for it (ObjectNotKnown,
// AttributeNotDefined, InteractionParameterNotDefined) with a reason that
// names the handles.
struct Table {
    std::map<RTI::ObjectHandle, RTI::ObjectClassHandle> classes;
    std::map<std::pair<RTI::AttributeHandle, RTI::ObjectClassHandle>, std::string> attributes;
    std::map<std::pair<RTI::ParameterHandle, RTI::InteractionClassHandle>, std::string> parameters;
};

// Replaces the table and forgets the calls seen so far.
void set(Table table);
// The lookups made since the last set, as "getObjectClass(7)",
// "getAttributeName(1,3)", "getParameterName(2,9)".
const std::vector<std::string>& calls();

}  // namespace lookups
