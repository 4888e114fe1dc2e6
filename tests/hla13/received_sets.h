// What the tests that drive the federate ambassador's callbacks share: the
// sets the RTI hands a callback, and the standard error stream captured for
// the callback diagnostic lines.
#pragma once

#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <RTI.hh>
#include <standin13/Control.h>

namespace received {

using Pairs = std::vector<std::pair<RTI::Handle, std::string>>;

// Sets live until the callback that receives them has run.
using AttributeValues = std::shared_ptr<RTI::AttributeHandleValuePairSet>;
using ParameterValues = std::shared_ptr<RTI::ParameterHandleValuePairSet>;
using Attributes = std::shared_ptr<RTI::AttributeHandleSet>;

// A received attribute value set, with the order and transport type that the
// RTI gives a received set.
inline AttributeValues attributeValues(const Pairs& pairs, RTI::OrderType order = 1, RTI::TransportType transport = 2) {
    AttributeValues set(RTI::AttributeSetFactory::create(static_cast<RTI::ULong>(pairs.size())));
    for (const auto& pair : pairs)
        set->add(pair.first, pair.second.data(), static_cast<RTI::ULong>(pair.second.size()));
    standin13::setReceivedContext(*set, order, transport);
    return set;
}

inline ParameterValues parameterValues(const Pairs& pairs, RTI::OrderType order = 1,
                                       RTI::TransportType transport = 2) {
    ParameterValues set(RTI::ParameterSetFactory::create(static_cast<RTI::ULong>(pairs.size())));
    for (const auto& pair : pairs)
        set->add(pair.first, pair.second.data(), static_cast<RTI::ULong>(pair.second.size()));
    standin13::setReceivedContext(*set, order, transport);
    return set;
}

inline Attributes attributes(const std::vector<RTI::AttributeHandle>& handles) {
    Attributes set(RTI::AttributeHandleSetFactory::create(static_cast<RTI::ULong>(handles.size())));
    for (RTI::AttributeHandle handle : handles) set->add(handle);
    return set;
}

// Captures what is written to std::cerr while it lives.
class CerrCapture {
public:
    CerrCapture() : saved_(std::cerr.rdbuf(text_.rdbuf())) {}
    ~CerrCapture() { std::cerr.rdbuf(saved_); }
    CerrCapture(const CerrCapture&) = delete;
    CerrCapture& operator=(const CerrCapture&) = delete;
    std::string take() {
        std::string text = text_.str();
        text_.str("");
        return text;
    }

private:
    std::ostringstream text_;
    std::streambuf* saved_;
};

}  // namespace received
