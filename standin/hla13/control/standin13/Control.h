// Test control of the stand-in HLA 1.3 RTI's value types. Tests (and the
// stand-in's own ambassador layer) use these functions to raise the RTI's
// exceptions by name, to watch and steer the factories, to read what a set
// or a time holds and to build the byte form of times; federate code never
// includes this.
//
// Sets. The four set factories make sets that hold at most the count given
// to create: adding one more member throws ArrayIndexOutOfBounds (attribute
// handle set) or ValueCountExceeded (federate handle set, value-pair sets).
// Handle sets keep their members in the order added and ignore a handle
// already present; value-pair sets keep every pair in the order added,
// duplicates included, with the value's bytes copied (zero bytes too).
// getOrderType, getTransportType and getRegion throw
// InvalidHandleValuePairSetContext unless setReceivedContext gave the set
// the context of a received set (getRegion always throws: no regions).
//
// Times. RTIfedTime holds a double. Its encoded form, which
// RTI::FedTimeFactory::decode reads, is the shortest decimal text that reads
// back to the same double ("1.5", "30", "1e+300", "inf", "-0"), followed by
// one zero byte; the printable form is the same text. decode reads the text
// up to its terminating zero and returns null when that is not such a
// number (empty, blanks, trailing characters, "nan"). setEpsilon gives the
// smallest positive double. A time of another kind, or arithmetic whose
// result is not a number, throws InvalidFederationTime.
//
// The state behind these functions (counters, the factory hook) is shared by
// the whole process; the functions may be called from any thread.
#pragma once

#include <RTI.hh>

#include <functional>
#include <string>
#include <vector>

namespace standin13
{
// The simple names of the 79 concrete RTI exceptions, in the interface's order.
const std::vector<std::string>& exceptionNames();

// Throws the RTI exception of that simple name with that reason (which may be
// null: the exception's _reason is then null). An unknown name throws
// std::invalid_argument.
[[noreturn]] void throwException(const std::string& name, const char* reason);

// Called at the start of every factory call, before anything is made, with
// the call rendered as text:
//   AttributeHandleSetFactory::create(3)   FederateHandleSetFactory::create(0)
//   AttributeSetFactory::create(2)         ParameterSetFactory::create(2)
//   FedTimeFactory::makeZero()             FedTimeFactory::decode("1.5")
// (decode's text in double quotes, bytes outside printable ASCII and the
// quote and backslash as \xhh; a null pointer as decode(null)). What the
// hook throws leaves the factory call, which then makes nothing. An empty
// function removes the hook.
using FactoryHook = std::function<void(const std::string& call)>;
void setFactoryHook(FactoryHook hook);

// Sets made by the four set factories and not yet deleted.
long liveSets();

// Gives a value-pair set made by the stand-in's factory the context of a
// received set: from then on getOrderType and getTransportType answer these
// values (for every index of an attribute set that holds that index). A set
// of another origin throws std::invalid_argument.
void setReceivedContext(RTI::AttributeHandleValuePairSet& set, RTI::OrderType order,
                        RTI::TransportType transport);
void setReceivedContext(RTI::ParameterHandleValuePairSet& set, RTI::OrderType order,
                        RTI::TransportType transport);

// What a set holds, through its public operations, in its order:
//   handle sets       "{2,3}"
//   value-pair sets   "{2=00 41 ff,3=}" (values as lower-case hex bytes)
std::string render(const RTI::AttributeHandleSet& set);
std::string render(const RTI::FederateHandleSet& set);
std::string render(const RTI::AttributeHandleValuePairSet& set);
std::string render(const RTI::ParameterHandleValuePairSet& set);

// RTIfedTime objects alive now, whoever made them.
long liveTimes();

// The encoded form of a time of that value, without its terminating zero.
std::string encodeTime(double value);

// The value of a time of the stand-in; another kind of time throws
// std::invalid_argument.
double timeValue(const RTI::FedTime& time);

// The time's printable text ("1.5").
std::string render(const RTI::FedTime& time);
}
