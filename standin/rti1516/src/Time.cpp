// Times, intervals and their factory, all double-based.
#include "Time.h"

#include "Codec.h"

#include <RTI/Exception.h>

#include <atomic>
#include <cmath>
#include <limits>

namespace standin1516
{
namespace detail
{
// The name this library answers to: makeLogicalTimeFactory compares requested names with it, and
// the time classes return it as implementationName.
wchar_t const* const TimeImplementationName = L"HLAfloat64Time";

// Optional hook, called before each factory operation with the operation's name and arguments;
// while it is null, the factory calls nothing.
void (*timeFactoryCall)(char const* operation, std::vector<std::wstring> const& arguments) = nullptr;

namespace
{
// Counts of live objects, raised in each constructor and lowered in each destructor; assignment
// leaves them alone. They are atomic, so objects made on different threads keep the counts right.
std::atomic<int> liveTimes{0};
std::atomic<int> liveIntervals{0};
std::atomic<int> liveFactories{0};

// The final time is the largest finite double, so isFinal holds only for exactly that value.
// Epsilon is the smallest positive subnormal double.
double const FinalTime = std::numeric_limits<double>::max();
double const Epsilon = std::numeric_limits<double>::denorm_min();

// Reads one double of TimeLength bytes through readDouble; readDouble's reason for refusing
// becomes the CouldNotDecode text after the prefix.
double decodeDouble(void const* data, unsigned long size, wchar_t const* what)
{
    double value = 0.0;
    std::wstring why;
    // The text names the exception first, as HLA Evolved words the same
    // refusal: the DLC library hands a time it cannot decode to Java with
    // the RTI's text alone.
    if (!readDouble(data, size, what, value, why))
        throw rti1516::CouldNotDecode(L"CouldNotDecode: " + why);
    return value;
}

// Refuses a null buffer, or one shorter than TimeLength, before writing anything; on success it
// reports the number of bytes written.
unsigned long encodeDouble(double value, void* buffer, unsigned long bufferSize, wchar_t const* what)
{
    if (buffer == nullptr || bufferSize < TimeLength)
        throw rti1516::CouldNotEncode(std::wstring(L"the buffer is too small for the ") + what);
    writeDouble(value, static_cast<unsigned char*>(buffer));
    return TimeLength;
}

rti1516::VariableLengthData encodedDouble(double value)
{
    unsigned char bytes[TimeLength];
    writeDouble(value, bytes);
    return rti1516::VariableLengthData(bytes, TimeLength);
}
}

// Float64Time

Float64Time::Float64Time(double value) : _value(value)
{
    ++liveTimes;
}

// The base holds nothing, so it is default-constructed rather than copied.
Float64Time::Float64Time(Float64Time const& other) : rti1516::LogicalTime(), _value(other._value)
{
    ++liveTimes;
}

// Assignment copies the value but leaves the counts unchanged, since no object is made.
Float64Time& Float64Time::operator=(Float64Time const& other)
{
    _value = other._value;
    return *this;
}

Float64Time::~Float64Time() noexcept
{
    --liveTimes;
}

void Float64Time::setInitial() { _value = 0.0; }
// Initial means exactly 0.0; -0.0 also compares equal to it.
bool Float64Time::isInitial() const { return _value == 0.0; }
void Float64Time::setFinal() { _value = FinalTime; }
bool Float64Time::isFinal() const { return _value == FinalTime; }

rti1516::LogicalTime& Float64Time::operator=(rti1516::LogicalTime const& value)
{
    // Throws InvalidLogicalTime if the source is not a Float64Time, leaving this value unchanged.
    _value = timeValue(value);
    return *this;
}

rti1516::LogicalTime& Float64Time::operator+=(rti1516::LogicalTimeInterval const& addend)
{
    // Only an infinite sum is refused. Adding 1.0 to FinalTime rounds back to FinalTime and
    // passes. Adding FinalTime to FinalTime overflows to infinity and throws, and the value stays
    // as it was.
    double sum = _value + intervalValue(addend);
    if (std::isinf(sum))
        throw rti1516::IllegalTimeArithmetic(L"the sum leaves the range of logical time");
    _value = sum;
    return *this;
}

rti1516::LogicalTime& Float64Time::operator-=(rti1516::LogicalTimeInterval const& subtrahend)
{
    // A negative difference throws and keeps the old value. For example, 2.0 minus an interval of
    // 3.0 gives -1.0 and is refused, while 2.0 minus 2.0 gives the initial time.
    double difference = _value - intervalValue(subtrahend);
    if (difference < 0.0)
        throw rti1516::IllegalTimeArithmetic(L"the difference lies before the initial time");
    _value = difference;
    return *this;
}

// Comparing with a time of another implementation throws InvalidLogicalTime rather than returning
// false.
bool Float64Time::operator>(rti1516::LogicalTime const& value) const { return _value > timeValue(value); }
bool Float64Time::operator<(rti1516::LogicalTime const& value) const { return _value < timeValue(value); }
bool Float64Time::operator==(rti1516::LogicalTime const& value) const { return _value == timeValue(value); }
bool Float64Time::operator>=(rti1516::LogicalTime const& value) const { return _value >= timeValue(value); }
bool Float64Time::operator<=(rti1516::LogicalTime const& value) const { return _value <= timeValue(value); }

// Both encode forms write the same TimeLength bytes through writeDouble.
rti1516::VariableLengthData Float64Time::encode() const
{
    return encodedDouble(_value);
}

unsigned long Float64Time::encodedLength() const { return TimeLength; }

unsigned long Float64Time::encode(void* buffer, unsigned long bufferSize) const
{
    return encodeDouble(_value, buffer, bufferSize, L"logical time");
}

// Decoding overwrites the value only when readDouble accepts the bytes.
void Float64Time::decode(rti1516::VariableLengthData const& encodedLogicalTime)
{
    _value = decodeDouble(encodedLogicalTime.data(), encodedLogicalTime.size(), L"logical time");
}

void Float64Time::decode(void* buffer, unsigned long bufferSize)
{
    _value = decodeDouble(buffer, bufferSize, L"logical time");
}

std::wstring Float64Time::toString() const { return formatDouble(_value); }
std::wstring Float64Time::implementationName() const { return TimeImplementationName; }

// Float64Interval

Float64Interval::Float64Interval(double value) : _value(value)
{
    ++liveIntervals;
}

Float64Interval::Float64Interval(Float64Interval const& other) : rti1516::LogicalTimeInterval(), _value(other._value)
{
    ++liveIntervals;
}

Float64Interval& Float64Interval::operator=(Float64Interval const& other)
{
    _value = other._value;
    return *this;
}

Float64Interval::~Float64Interval() noexcept
{
    --liveIntervals;
}

void Float64Interval::setZero() { _value = 0.0; }
bool Float64Interval::isZero() const { return _value == 0.0; }
// Epsilon is the smallest positive double, so isEpsilon holds only for that exact value.
void Float64Interval::setEpsilon() { _value = Epsilon; }
bool Float64Interval::isEpsilon() const { return _value == Epsilon; }

rti1516::LogicalTimeInterval& Float64Interval::operator=(rti1516::LogicalTimeInterval const& value)
{
    _value = intervalValue(value);
    return *this;
}

void Float64Interval::setToDifference(rti1516::LogicalTime const& minuend, rti1516::LogicalTime const& subtrahend)
{
    // No range check is made here: an earlier minuend gives a negative interval, e.g. 1.0 minus
    // 3.0 gives -2.0.
    _value = timeValue(minuend) - timeValue(subtrahend);
}

rti1516::LogicalTimeInterval& Float64Interval::operator+=(rti1516::LogicalTimeInterval const& addend)
{
    // Interval arithmetic is not range-checked, so a sum may overflow to infinity or go negative.
    _value += intervalValue(addend);
    return *this;
}

rti1516::LogicalTimeInterval& Float64Interval::operator-=(rti1516::LogicalTimeInterval const& subtrahend)
{
    _value -= intervalValue(subtrahend);
    return *this;
}

// These comparisons throw InvalidLogicalTimeInterval for an interval of another implementation.
bool Float64Interval::operator>(rti1516::LogicalTimeInterval const& value) const { return _value > intervalValue(value); }
bool Float64Interval::operator<(rti1516::LogicalTimeInterval const& value) const { return _value < intervalValue(value); }
bool Float64Interval::operator==(rti1516::LogicalTimeInterval const& value) const { return _value == intervalValue(value); }
bool Float64Interval::operator>=(rti1516::LogicalTimeInterval const& value) const { return _value >= intervalValue(value); }
bool Float64Interval::operator<=(rti1516::LogicalTimeInterval const& value) const { return _value <= intervalValue(value); }

rti1516::VariableLengthData Float64Interval::encode() const
{
    return encodedDouble(_value);
}

unsigned long Float64Interval::encodedLength() const { return TimeLength; }

unsigned long Float64Interval::encode(void* buffer, unsigned long bufferSize) const
{
    return encodeDouble(_value, buffer, bufferSize, L"logical time interval");
}

void Float64Interval::decode(rti1516::VariableLengthData const& encodedValue)
{
    _value = decodeDouble(encodedValue.data(), encodedValue.size(), L"logical time interval");
}

void Float64Interval::decode(void* buffer, unsigned long bufferSize)
{
    _value = decodeDouble(buffer, bufferSize, L"logical time interval");
}

std::wstring Float64Interval::toString() const { return formatDouble(_value); }
std::wstring Float64Interval::implementationName() const { return TimeImplementationName; }

// Float64TimeFactory

Float64TimeFactory::Float64TimeFactory()
{
    ++liveFactories;
}

Float64TimeFactory::~Float64TimeFactory() noexcept
{
    --liveFactories;
}

// Each call reports itself to the hook first, then returns a new time at the initial value, owned
// by the caller.
std::unique_ptr<rti1516::LogicalTime> Float64TimeFactory::makeLogicalTime()
{
    if (timeFactoryCall != nullptr)
        timeFactoryCall("makeLogicalTime", {});
    return std::unique_ptr<rti1516::LogicalTime>(new Float64Time(0.0));
}

// The same for an interval, which starts at zero.
std::unique_ptr<rti1516::LogicalTimeInterval> Float64TimeFactory::makeLogicalTimeInterval()
{
    if (timeFactoryCall != nullptr)
        timeFactoryCall("makeLogicalTimeInterval", {});
    return std::unique_ptr<rti1516::LogicalTimeInterval>(new Float64Interval(0.0));
}

// Helpers

bool valueOf(rti1516::LogicalTime const& time, double& value)
{
    // The dynamic_cast decides the type: any LogicalTime not derived from Float64Time gives false
    // and leaves value untouched.
    auto ours = dynamic_cast<Float64Time const*>(&time);
    if (ours == nullptr)
        return false;
    value = ours->value();
    return true;
}

bool valueOf(rti1516::LogicalTimeInterval const& interval, double& value)
{
    auto ours = dynamic_cast<Float64Interval const*>(&interval);
    if (ours == nullptr)
        return false;
    value = ours->value();
    return true;
}

// Throwing forms of valueOf, used by the time and interval arithmetic and comparisons above.
double timeValue(rti1516::LogicalTime const& time)
{
    double value;
    if (!valueOf(time, value))
        throw rti1516::InvalidLogicalTime(L"not a time of " + std::wstring(TimeImplementationName));
    return value;
}

double intervalValue(rti1516::LogicalTimeInterval const& interval)
{
    double value;
    if (!valueOf(interval, value))
        throw rti1516::InvalidLogicalTimeInterval(L"not an interval of " + std::wstring(TimeImplementationName));
    return value;
}

// Snapshots of the live counts; they may be stale as soon as another thread makes or destroys an
// object.
int liveTimeCount() { return liveTimes.load(); }
int liveIntervalCount() { return liveIntervals.load(); }
int liveFactoryCount() { return liveFactories.load(); }
}
}
