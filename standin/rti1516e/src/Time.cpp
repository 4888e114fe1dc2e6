// Times, intervals and their factory, all double-based.
#include "Time.h"

#include "Codec.h"
#include "Render.h"
#include "State.h"

#include <RTI/Exception.h>

#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <mutex>
#include <unordered_set>

namespace standin1516e
{
namespace detail
{
using standin::model::formatDouble;
using standin::model::hexBytes;

const wchar_t* const TimeImplementationName = L"HLAfloat64Time";

namespace
{
std::atomic<int> liveTimes{0};
std::atomic<int> liveIntervals{0};
std::atomic<int> liveFactories{0};

// The factories that exist now, for the check of requireMaker.
std::mutex factoriesMutex;
std::unordered_set<Float64TimeFactory const*>& factoriesAlive()
{
    static std::unordered_set<Float64TimeFactory const*> alive;
    return alive;
}

// The look of a time or interval at the factory that made it (none for one
// made otherwise): first a read of the factory itself, then the check that it
// still exists.
void requireMaker(Float64TimeFactory const* maker, const char* what)
{
    if (maker == nullptr)
        return;
    volatile int ambassador = maker->ambassador();
    (void)ambassador;
    bool alive;
    {
        std::lock_guard<std::mutex> lock(factoriesMutex);
        alive = factoriesAlive().count(maker) != 0;
    }
    if (!alive)
    {
        std::fprintf(stderr, "stand-in RTI: a logical %s was used after the time factory that made it was destroyed\n",
                     what);
        std::fflush(stderr);
        std::abort();
    }
}

const double FinalTime = std::numeric_limits<double>::max();
const double Epsilon = std::numeric_limits<double>::denorm_min();

double decodeDouble(void const* data, size_t size, const wchar_t* what)
{
    double value = 0.0;
    std::wstring why;
    if (!standin::model::readDouble(data, size, what, value, why))
        throw rti1516e::CouldNotDecode(why);
    return value;
}

size_t encodeDouble(double value, void* buffer, size_t bufferSize)
{
    if (bufferSize < TimeLength)
        throw rti1516e::CouldNotEncode(L"the buffer is too small for the logical time");
    writeDouble(value, static_cast<unsigned char*>(buffer));
    return TimeLength;
}

rti1516e::VariableLengthData encodedDouble(double value)
{
    unsigned char bytes[TimeLength];
    writeDouble(value, bytes);
    return rti1516e::VariableLengthData(bytes, TimeLength);
}

double timeValue(rti1516e::LogicalTime const& time)
{
    double value;
    if (!valueOf(time, value))
        throw rti1516e::InvalidLogicalTime(L"not a time of " + std::wstring(TimeImplementationName));
    return value;
}

double intervalValue(rti1516e::LogicalTimeInterval const& interval)
{
    double value;
    if (!valueOf(interval, value))
        throw rti1516e::InvalidLogicalTimeInterval(L"not an interval of " + std::wstring(TimeImplementationName));
    return value;
}
}

// Float64Time

Float64Time::Float64Time(double value) : _value(value)
{
    ++liveTimes;
}

Float64Time::Float64Time(Float64Time const& other) : rti1516e::LogicalTime(), _value(other._value)
{
    ++liveTimes;
}

Float64Time::~Float64Time()
{
    requireMaker(_maker, "time");
    --liveTimes;
}

double Float64Time::value() const
{
    requireMaker(_maker, "time");
    return _value;
}

void Float64Time::setInitial() { _value = 0.0; }
bool Float64Time::isInitial() const { return _value == 0.0; }
void Float64Time::setFinal() { _value = FinalTime; }
bool Float64Time::isFinal() const { return _value == FinalTime; }

rti1516e::LogicalTime& Float64Time::operator=(rti1516e::LogicalTime const& value)
{
    _value = timeValue(value);
    return *this;
}

rti1516e::LogicalTime& Float64Time::operator+=(rti1516e::LogicalTimeInterval const& addend)
{
    double sum = _value + intervalValue(addend);
    if (std::isinf(sum))
        throw rti1516e::IllegalTimeArithmetic(L"the sum leaves the range of logical time");
    _value = sum;
    return *this;
}

rti1516e::LogicalTime& Float64Time::operator-=(rti1516e::LogicalTimeInterval const& subtrahend)
{
    double difference = _value - intervalValue(subtrahend);
    if (difference < 0.0)
        throw rti1516e::IllegalTimeArithmetic(L"the difference lies before the initial time");
    _value = difference;
    return *this;
}

bool Float64Time::operator>(rti1516e::LogicalTime const& value) const { return _value > timeValue(value); }
bool Float64Time::operator<(rti1516e::LogicalTime const& value) const { return _value < timeValue(value); }
bool Float64Time::operator==(rti1516e::LogicalTime const& value) const { return _value == timeValue(value); }
bool Float64Time::operator>=(rti1516e::LogicalTime const& value) const { return _value >= timeValue(value); }
bool Float64Time::operator<=(rti1516e::LogicalTime const& value) const { return _value <= timeValue(value); }

rti1516e::VariableLengthData Float64Time::encode() const
{
    return encodedDouble(value());
}

size_t Float64Time::encode(void* buffer, size_t bufferSize) const
{
    return encodeDouble(value(), buffer, bufferSize);
}

size_t Float64Time::encodedLength() const { return TimeLength; }

void Float64Time::decode(rti1516e::VariableLengthData const& encodedLogicalTime)
{
    _value = decodeDouble(encodedLogicalTime.data(), encodedLogicalTime.size(), L"logical time");
}

void Float64Time::decode(void* buffer, size_t bufferSize)
{
    _value = decodeDouble(buffer, bufferSize, L"logical time");
}

std::wstring Float64Time::toString() const { return formatDouble(value()); }
std::wstring Float64Time::implementationName() const { return TimeImplementationName; }

// Float64Interval

Float64Interval::Float64Interval(double value) : _value(value)
{
    ++liveIntervals;
}

Float64Interval::Float64Interval(Float64Interval const& other)
    : rti1516e::LogicalTimeInterval(), _value(other._value)
{
    ++liveIntervals;
}

Float64Interval::~Float64Interval()
{
    requireMaker(_maker, "time interval");
    --liveIntervals;
}

double Float64Interval::value() const
{
    requireMaker(_maker, "time interval");
    return _value;
}

void Float64Interval::setZero() { _value = 0.0; }
bool Float64Interval::isZero() const { return _value == 0.0; }
void Float64Interval::setEpsilon() { _value = Epsilon; }
bool Float64Interval::isEpsilon() const { return _value == Epsilon; }

rti1516e::LogicalTimeInterval& Float64Interval::operator=(rti1516e::LogicalTimeInterval const& value)
{
    _value = intervalValue(value);
    return *this;
}

void Float64Interval::setToDifference(rti1516e::LogicalTime const& minuend, rti1516e::LogicalTime const& subtrahend)
{
    _value = timeValue(minuend) - timeValue(subtrahend);
}

rti1516e::LogicalTimeInterval& Float64Interval::operator+=(rti1516e::LogicalTimeInterval const& addend)
{
    _value += intervalValue(addend);
    return *this;
}

rti1516e::LogicalTimeInterval& Float64Interval::operator-=(rti1516e::LogicalTimeInterval const& subtrahend)
{
    _value -= intervalValue(subtrahend);
    return *this;
}

bool Float64Interval::operator>(rti1516e::LogicalTimeInterval const& value) const { return _value > intervalValue(value); }
bool Float64Interval::operator<(rti1516e::LogicalTimeInterval const& value) const { return _value < intervalValue(value); }
bool Float64Interval::operator==(rti1516e::LogicalTimeInterval const& value) const { return _value == intervalValue(value); }
bool Float64Interval::operator>=(rti1516e::LogicalTimeInterval const& value) const { return _value >= intervalValue(value); }
bool Float64Interval::operator<=(rti1516e::LogicalTimeInterval const& value) const { return _value <= intervalValue(value); }

rti1516e::VariableLengthData Float64Interval::encode() const
{
    return encodedDouble(value());
}

size_t Float64Interval::encode(void* buffer, size_t bufferSize) const
{
    return encodeDouble(value(), buffer, bufferSize);
}

size_t Float64Interval::encodedLength() const { return TimeLength; }

void Float64Interval::decode(rti1516e::VariableLengthData const& encodedValue)
{
    _value = decodeDouble(encodedValue.data(), encodedValue.size(), L"logical time interval");
}

void Float64Interval::decode(void* buffer, size_t bufferSize)
{
    _value = decodeDouble(buffer, bufferSize, L"logical time interval");
}

std::wstring Float64Interval::toString() const { return formatDouble(value()); }
std::wstring Float64Interval::implementationName() const { return TimeImplementationName; }

// Float64TimeFactory

Float64TimeFactory::Float64TimeFactory(int ambassador) : _ambassador(ambassador)
{
    {
        std::lock_guard<std::mutex> lock(factoriesMutex);
        factoriesAlive().insert(this);
    }
    ++liveFactories;
}

Float64TimeFactory::~Float64TimeFactory()
{
    {
        std::lock_guard<std::mutex> lock(factoriesMutex);
        factoriesAlive().erase(this);
    }
    --liveFactories;
}

namespace
{
template <class Made>
Made* bound(Made* made, Float64TimeFactory const* factory)
{
    made->madeBy(factory);
    return made;
}
}

std::unique_ptr<rti1516e::LogicalTime> Float64TimeFactory::makeInitial()
{
    if (!bare())
        recordUnlocked(_ambassador, "makeInitial", {});
    return std::unique_ptr<rti1516e::LogicalTime>(bound(new Float64Time(0.0), this));
}

std::unique_ptr<rti1516e::LogicalTime> Float64TimeFactory::makeFinal()
{
    if (!bare())
        recordUnlocked(_ambassador, "makeFinal", {});
    return std::unique_ptr<rti1516e::LogicalTime>(new Float64Time(FinalTime));
}

std::unique_ptr<rti1516e::LogicalTimeInterval> Float64TimeFactory::makeZero()
{
    if (!bare())
        recordUnlocked(_ambassador, "makeZero", {});
    return std::unique_ptr<rti1516e::LogicalTimeInterval>(bound(new Float64Interval(0.0), this));
}

std::unique_ptr<rti1516e::LogicalTimeInterval> Float64TimeFactory::makeEpsilon()
{
    if (!bare())
        recordUnlocked(_ambassador, "makeEpsilon", {});
    return std::unique_ptr<rti1516e::LogicalTimeInterval>(bound(new Float64Interval(Epsilon), this));
}

std::unique_ptr<rti1516e::LogicalTime> Float64TimeFactory::decodeLogicalTime(
    rti1516e::VariableLengthData const& encodedLogicalTime)
{
    return decodeLogicalTime(const_cast<void*>(encodedLogicalTime.data()), encodedLogicalTime.size());
}

std::unique_ptr<rti1516e::LogicalTime> Float64TimeFactory::decodeLogicalTime(void* buffer, size_t bufferSize)
{
    if (!bare())
        recordUnlocked(_ambassador, "decodeLogicalTime", {hexBytes(buffer, bufferSize)});
    return std::unique_ptr<rti1516e::LogicalTime>(
        bound(new Float64Time(decodeDouble(buffer, bufferSize, L"logical time")), this));
}

std::unique_ptr<rti1516e::LogicalTimeInterval> Float64TimeFactory::decodeLogicalTimeInterval(
    rti1516e::VariableLengthData const& encodedValue)
{
    return decodeLogicalTimeInterval(const_cast<void*>(encodedValue.data()), encodedValue.size());
}

std::unique_ptr<rti1516e::LogicalTimeInterval> Float64TimeFactory::decodeLogicalTimeInterval(void* buffer,
                                                                                             size_t bufferSize)
{
    if (!bare())
        recordUnlocked(_ambassador, "decodeLogicalTimeInterval", {hexBytes(buffer, bufferSize)});
    return std::unique_ptr<rti1516e::LogicalTimeInterval>(
        bound(new Float64Interval(decodeDouble(buffer, bufferSize, L"logical time interval")), this));
}

std::wstring Float64TimeFactory::getName() const
{
    return TimeImplementationName;
}

// Helpers

bool valueOf(rti1516e::LogicalTime const& time, double& value)
{
    auto ours = dynamic_cast<Float64Time const*>(&time);
    if (ours == nullptr)
        return false;
    value = ours->value();
    return true;
}

bool valueOf(rti1516e::LogicalTimeInterval const& interval, double& value)
{
    auto ours = dynamic_cast<Float64Interval const*>(&interval);
    if (ours == nullptr)
        return false;
    value = ours->value();
    return true;
}

void assign(rti1516e::LogicalTime& time, double value)
{
    try
    {
        time.decode(encodedDouble(value));
    }
    catch (rti1516e::Exception const& e)
    {
        throw rti1516e::InvalidLogicalTime(L"the time cannot take a value of " +
                                           std::wstring(TimeImplementationName) + L": " + e.what());
    }
}

void assign(rti1516e::LogicalTimeInterval& interval, double value)
{
    try
    {
        interval.decode(encodedDouble(value));
    }
    catch (rti1516e::Exception const& e)
    {
        throw rti1516e::InvalidLogicalTime(L"the interval cannot take a value of " +
                                           std::wstring(TimeImplementationName) + L": " + e.what());
    }
}

int liveTimeCount() { return liveTimes.load(); }
int liveIntervalCount() { return liveIntervals.load(); }
int liveFactoryCount() { return liveFactories.load(); }
}
}
