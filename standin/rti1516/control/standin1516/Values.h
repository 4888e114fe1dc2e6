// What tests and the stand-in's own layers may do with the stand-in RTI's
// values beyond the interface: make handles from numbers and read them
// back, move bytes in and out of VariableLengthData, and make times and
// intervals of the stand-in's time implementation. Federate code never
// includes this.
//
// Byte formats. A handle encodes to 9 bytes: a tag (01 Federate, 02
// ObjectClass, 03 InteractionClass, 04 ObjectInstance, 05 Attribute, 06
// Parameter, 07 MessageRetraction, 08 Region, 09 Dimension) and its value
// as a 64-bit big-endian number (an invalid handle as ff ff ff ff ff ff ff
// ff). A time encodes to the tag 10 and its IEEE 754 double, big-endian;
// an interval the same with the tag 11. Decoding bytes of another length
// or tag, a handle value below -1 or with the UNENCODABLE bit, or a time
// that is not a number, throws rti1516::CouldNotDecode.
//
// Handles print (toString, operator<<) as "ObjectClass(2)",
// "Federate(invalid)" or "ObjectInstance(5,unencodable)"; times and
// intervals as the fewest digits that read back ("0.1", "30").
//
// Times. The stand-in's one time implementation, "HLAfloat64Time", holds a
// double: initial 0, final the largest double, epsilon the smallest
// positive double. LogicalTimeFactoryFactory::makeLogicalTimeFactory gives
// its factory for L"" and L"HLAfloat64Time" and an empty pointer for any
// other name; makeLogicalTime gives the initial time,
// makeLogicalTimeInterval the zero interval.
#pragma once

#include <RTI/RTI1516.h>

#include <memory>
#include <string>
#include <vector>

namespace standin1516
{
// A handle with this bit set in its value is valid but its encode() throws
// rti1516::CouldNotEncode, e.g. makeHandle<ObjectInstanceHandle>(UNENCODABLE | 5).
const long long UNENCODABLE = 1LL << 62;

// For every handle class of the interface: the handle of a value (a
// negative value gives an invalid handle), the value of a handle (-1 for an
// invalid one; the UNENCODABLE bit is kept), and the handle that bytes
// encode, as the RTI's decode services give it.
template <class Handle>
Handle makeHandle(long long value);

template <class Handle>
long long handleValue(Handle const& handle);

template <class Handle>
Handle decodeHandle(rti1516::VariableLengthData const& encodedValue);

// The bytes of a VariableLengthData, and back.
std::vector<unsigned char> bytes(rti1516::VariableLengthData const& data);
rti1516::VariableLengthData data(std::vector<unsigned char> const& bytes);

// Times and intervals of the stand-in's time implementation.
std::unique_ptr<rti1516::LogicalTime> makeTime(double value);
std::unique_ptr<rti1516::LogicalTimeInterval> makeInterval(double value);

// The encodings that makeTime(value)->encode() and makeInterval(value)->encode() give.
std::vector<unsigned char> timeBytes(double value);
std::vector<unsigned char> intervalBytes(double value);

// The value of a time or interval of the stand-in's implementation; throws
// rti1516::InvalidLogicalTime or rti1516::InvalidLogicalTimeInterval for
// one of another implementation.
double timeValue(rti1516::LogicalTime const& time);
double intervalValue(rti1516::LogicalTimeInterval const& interval);

// How many time factories, times and intervals of the stand-in exist now.
int liveFactories();
int liveTimes();
int liveIntervals();
}
