// Times, intervals and their factory, of both kinds held as doubles.
#include "Time.h"

#include "Codec.h"
#include "Render.h"
#include "State.h"

#include <RTI/Exception.h>

#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdint>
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

// The name of the Float64 kind, also used in the messages for rejected times.
const wchar_t* const TimeImplementationName = L"HLAfloat64Time";

std::wstring implementationNameOf(TimeKind kind)
{
    return kind == TimeKind::Float64 ? TimeImplementationName : L"HLAinteger64Time";
}

bool timeKindOf(std::wstring const& name, TimeKind& kind)
{
    // An empty name also selects Float64; any other unknown name returns false and leaves kind
    // untouched.
    if (name.empty() || name == TimeImplementationName)
        kind = TimeKind::Float64;
    else if (name == implementationNameOf(TimeKind::Integer64))
        kind = TimeKind::Integer64;
    else
        return false;
    return true;
}

namespace
{
// Raised by each constructor and lowered by each destructor of Time64, Interval64 and
// TimeFactory64; the live*Count functions read them.
std::atomic<int> liveTimes{0};
std::atomic<int> liveIntervals{0};
std::atomic<int> liveFactories{0};

// The factories that exist now, for the check of requireMaker.
std::mutex factoriesMutex;
// The set is built on first use, and every read and write of it goes under factoriesMutex.
std::unordered_set<TimeFactory64 const*>& factoriesAlive()
{
    static std::unordered_set<TimeFactory64 const*> alive;
    return alive;
}

// The look of a time or interval at the factory that made it (none for one
// made otherwise): first a read of the factory itself, then the check that it
// still exists.
void requireMaker(TimeFactory64 const* maker, const char* what)
{
    if (maker == nullptr)
        return;
    // The volatile variable keeps the compiler from dropping this read.
    volatile int ambassador = maker->ambassador();
    (void)ambassador;
    bool alive;
    {
        std::lock_guard<std::mutex> lock(factoriesMutex);
        alive = factoriesAlive().count(maker) != 0;
    }
    // A missing maker prints to stderr and aborts rather than throwing, which also works when this
    // runs in a destructor.
    if (!alive)
    {
        std::fprintf(stderr, "stand-in RTI: a logical %s was used after the time factory that made it was destroyed\n",
                     what);
        std::fflush(stderr);
        std::abort();
    }
}

// The value is kept per thread. DeliveringKind sets it for a scope and restores the previous
// value, so nested scopes unwind in order.
thread_local TimeKind delivering = TimeKind::Float64;

// The greatest time of each kind, and the smallest step.
double finalTime(TimeKind kind)
{
    // The integer maximum, converted to double, rounds up to 2^63.
    return kind == TimeKind::Float64 ? std::numeric_limits<double>::max()
                                     : static_cast<double>(std::numeric_limits<std::int64_t>::max());
}

double epsilon(TimeKind kind)
{
    // Float64 steps by the smallest positive subnormal double, and Integer64 by 1.
    return kind == TimeKind::Float64 ? std::numeric_limits<double>::denorm_min() : 1.0;
}

// An HLAinteger64Time value as its integer (the greatest one for values beyond it).
std::int64_t integerOf(double value)
{
    // Values at or beyond 2^63 clamp to the int64 maximum instead of going through an out-of-range
    // cast. Other values truncate toward zero, so 2.9 becomes 2.
    if (value >= finalTime(TimeKind::Integer64))
        return std::numeric_limits<std::int64_t>::max();
    return static_cast<std::int64_t>(value);
}

void writeTime(TimeKind kind, double value, unsigned char* out)
{
    if (kind == TimeKind::Float64)
        return writeDouble(value, out);
    auto word = static_cast<std::uint64_t>(integerOf(value));
    // Big-endian: the most significant byte goes first, so 1 is written as seven zero bytes
    // followed by 01.
    for (int i = 0; i < 8; ++i)
        out[i] = static_cast<unsigned char>(word >> (56 - 8 * i));
}

double decodeTime(TimeKind kind, void const* data, size_t size, const wchar_t* what)
{
    double value = 0.0;
    // The Float64 path defers to readDouble, which fills why when it fails.
    std::wstring why;
    if (kind == TimeKind::Float64)
    {
        if (!standin::model::readDouble(data, size, what, value, why))
            throw rti1516e::CouldNotDecode(why);
        return value;
    }
    // Integer times need exactly TimeLength bytes; for Float64, readDouble checks the length.
    if (size != TimeLength || data == nullptr)
        throw rti1516e::CouldNotDecode(L"expected " + std::to_wstring(TimeLength) + L" bytes for the " + what +
                                       L" (HLAinteger64Time: the 64-bit integer, big-endian), got " +
                                       std::to_wstring(size));
    auto bytes = static_cast<unsigned char const*>(data);
    std::uint64_t word = 0;
    // The bytes are reassembled most significant first and read as signed, so a set top bit gives
    // a negative value; magnitudes above 2^53 lose precision in the double.
    for (size_t i = 0; i < TimeLength; ++i)
        word = (word << 8) | bytes[i];
    return static_cast<double>(static_cast<std::int64_t>(word));
}

size_t encodeTime(TimeKind kind, double value, void* buffer, size_t bufferSize)
{
    // The size is checked before any byte is written, and the result is always TimeLength.
    if (bufferSize < TimeLength)
        throw rti1516e::CouldNotEncode(L"the buffer is too small for the logical time");
    writeTime(kind, value, static_cast<unsigned char*>(buffer));
    return TimeLength;
}

rti1516e::VariableLengthData encodedTime(TimeKind kind, double value)
{
    unsigned char bytes[TimeLength];
    writeTime(kind, value, bytes);
    return rti1516e::VariableLengthData(bytes, TimeLength);
}

// Times and intervals of other implementations throw here; comparisons and arithmetic go through
// these.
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

TimeKind deliveryKind() { return delivering; }

// Saves the thread's current kind before replacing it, and the destructor puts it back.
DeliveringKind::DeliveringKind(TimeKind kind) : _earlier(delivering) { delivering = kind; }
DeliveringKind::~DeliveringKind() { delivering = _earlier; }

// Time64

Time64::Time64(double value, TimeKind kind) : _value(value), _kind(kind)
{
    // Every object is counted, copies included, so liveTimeCount is zero only when every time has
    // been destroyed.
    ++liveTimes;
}

Time64::Time64(Time64 const& other) : rti1516e::LogicalTime(), _value(other._value), _kind(other._kind)
{
    ++liveTimes;
}

Time64::~Time64()
{
    // The maker is checked before the count drops, so destroying a time after its factory aborts.
    requireMaker(_maker, "time");
    --liveTimes;
}

double Time64::value() const
{
    requireMaker(_maker, "time");
    return _value;
}

void Time64::setInitial() { _value = 0.0; }
// These are exact comparisons: isInitial holds only for 0.0, and isFinal only for the kind's final
// value.
bool Time64::isInitial() const { return _value == 0.0; }
// setFinal uses the kind's final value, so an Integer64 time becomes 2^63 as a double.
void Time64::setFinal() { _value = finalTime(_kind); }
bool Time64::isFinal() const { return _value == finalTime(_kind); }

rti1516e::LogicalTime& Time64::operator=(rti1516e::LogicalTime const& value)
{
    // Only the value is taken; this time keeps its own kind and maker.
    _value = timeValue(value);
    return *this;
}

rti1516e::LogicalTime& Time64::operator+=(rti1516e::LogicalTimeInterval const& addend)
{
    // A sum that overflows to infinity throws and leaves the value unchanged; the largest finite
    // double is still allowed.
    double sum = _value + intervalValue(addend);
    if (std::isinf(sum))
        throw rti1516e::IllegalTimeArithmetic(L"the sum leaves the range of logical time");
    _value = sum;
    return *this;
}

rti1516e::LogicalTime& Time64::operator-=(rti1516e::LogicalTimeInterval const& subtrahend)
{
    double difference = _value - intervalValue(subtrahend);
    // Example: 2 minus an interval of 3 gives -1, which throws, and the value stays 2.
    if (difference < 0.0)
        throw rti1516e::IllegalTimeArithmetic(L"the difference lies before the initial time");
    _value = difference;
    return *this;
}

// Comparisons read _value directly, so this side skips the maker check, and a foreign right-hand
// side throws.
bool Time64::operator>(rti1516e::LogicalTime const& value) const { return _value > timeValue(value); }
bool Time64::operator<(rti1516e::LogicalTime const& value) const { return _value < timeValue(value); }
bool Time64::operator==(rti1516e::LogicalTime const& value) const { return _value == timeValue(value); }
bool Time64::operator>=(rti1516e::LogicalTime const& value) const { return _value >= timeValue(value); }
bool Time64::operator<=(rti1516e::LogicalTime const& value) const { return _value <= timeValue(value); }

rti1516e::VariableLengthData Time64::encode() const
{
    // Goes through value(), so encoding checks the maker first.
    return encodedTime(_kind, value());
}

size_t Time64::encode(void* buffer, size_t bufferSize) const
{
    return encodeTime(_kind, value(), buffer, bufferSize);
}

size_t Time64::encodedLength() const { return TimeLength; }

void Time64::decode(rti1516e::VariableLengthData const& encodedLogicalTime)
{
    // Decoding keeps this time's kind; a wrong size throws CouldNotDecode before the assignment,
    // so the value is unchanged.
    _value = decodeTime(_kind, encodedLogicalTime.data(), encodedLogicalTime.size(), L"logical time");
}

void Time64::decode(void* buffer, size_t bufferSize)
{
    _value = decodeTime(_kind, buffer, bufferSize, L"logical time");
}

std::wstring Time64::toString() const { return formatDouble(value()); }
std::wstring Time64::implementationName() const { return implementationNameOf(_kind); }

// Interval64

Interval64::Interval64(double value, TimeKind kind) : _value(value), _kind(kind)
{
    ++liveIntervals;
}

Interval64::Interval64(Interval64 const& other)
    : rti1516e::LogicalTimeInterval(), _value(other._value), _kind(other._kind)
{
    ++liveIntervals;
}

Interval64::~Interval64()
{
    requireMaker(_maker, "time interval");
    --liveIntervals;
}

// As with Time64::value, every read checks the factory first.
double Interval64::value() const
{
    requireMaker(_maker, "time interval");
    return _value;
}

void Interval64::setZero() { _value = 0.0; }
bool Interval64::isZero() const { return _value == 0.0; }
// Example: for Integer64, setEpsilon gives 1, and isEpsilon holds only for exactly 1.
void Interval64::setEpsilon() { _value = epsilon(_kind); }
bool Interval64::isEpsilon() const { return _value == epsilon(_kind); }

rti1516e::LogicalTimeInterval& Interval64::operator=(rti1516e::LogicalTimeInterval const& value)
{
    _value = intervalValue(value);
    return *this;
}

void Interval64::setToDifference(rti1516e::LogicalTime const& minuend, rti1516e::LogicalTime const& subtrahend)
{
    // Unlike Time64 arithmetic, interval arithmetic has no range checks: 3 minus 5 gives -2.
    _value = timeValue(minuend) - timeValue(subtrahend);
}

rti1516e::LogicalTimeInterval& Interval64::operator+=(rti1516e::LogicalTimeInterval const& addend)
{
    _value += intervalValue(addend);
    return *this;
}

rti1516e::LogicalTimeInterval& Interval64::operator-=(rti1516e::LogicalTimeInterval const& subtrahend)
{
    _value -= intervalValue(subtrahend);
    return *this;
}

bool Interval64::operator>(rti1516e::LogicalTimeInterval const& value) const { return _value > intervalValue(value); }
bool Interval64::operator<(rti1516e::LogicalTimeInterval const& value) const { return _value < intervalValue(value); }
bool Interval64::operator==(rti1516e::LogicalTimeInterval const& value) const { return _value == intervalValue(value); }
bool Interval64::operator>=(rti1516e::LogicalTimeInterval const& value) const { return _value >= intervalValue(value); }
bool Interval64::operator<=(rti1516e::LogicalTimeInterval const& value) const { return _value <= intervalValue(value); }

rti1516e::VariableLengthData Interval64::encode() const
{
    return encodedTime(_kind, value());
}

size_t Interval64::encode(void* buffer, size_t bufferSize) const
{
    return encodeTime(_kind, value(), buffer, bufferSize);
}

size_t Interval64::encodedLength() const { return TimeLength; }

void Interval64::decode(rti1516e::VariableLengthData const& encodedValue)
{
    _value = decodeTime(_kind, encodedValue.data(), encodedValue.size(), L"logical time interval");
}

void Interval64::decode(void* buffer, size_t bufferSize)
{
    _value = decodeTime(_kind, buffer, bufferSize, L"logical time interval");
}

std::wstring Interval64::toString() const { return formatDouble(value()); }
std::wstring Interval64::implementationName() const { return implementationNameOf(_kind); }

// TimeFactory64

TimeFactory64::TimeFactory64(int ambassador, TimeKind kind) : _ambassador(ambassador), _kind(kind)
{
    {
        std::lock_guard<std::mutex> lock(factoriesMutex);
        // The factory is registered here and unregistered in the destructor, so requireMaker
        // aborts for its products only after the factory is gone.
        factoriesAlive().insert(this);
    }
    ++liveFactories;
}

TimeFactory64::~TimeFactory64()
{
    {
        std::lock_guard<std::mutex> lock(factoriesMutex);
        // Erased under the same mutex that requireMaker takes for its lookup.
        factoriesAlive().erase(this);
    }
    --liveFactories;
}

namespace
{
template <class Made>
Made* bound(Made* made, TimeFactory64 const* factory)
{
    // Records the factory as maker and hands back the same pointer for wrapping in a unique_ptr.
    made->madeBy(factory);
    return made;
}
}

std::unique_ptr<rti1516e::LogicalTime> TimeFactory64::makeInitial()
{
    // Each factory call is logged under the ambassador given to the factory, unless bare() holds.
    if (!bare())
        recordUnlocked(_ambassador, "makeInitial", {});
    return std::unique_ptr<rti1516e::LogicalTime>(bound(new Time64(0.0, _kind), this));
}

std::unique_ptr<rti1516e::LogicalTime> TimeFactory64::makeFinal()
{
    if (!bare())
        recordUnlocked(_ambassador, "makeFinal", {});
    // The final time gets no maker, so requireMaker never checks it.
    return std::unique_ptr<rti1516e::LogicalTime>(new Time64(finalTime(_kind), _kind));
}

std::unique_ptr<rti1516e::LogicalTimeInterval> TimeFactory64::makeZero()
{
    if (!bare())
        recordUnlocked(_ambassador, "makeZero", {});
    return std::unique_ptr<rti1516e::LogicalTimeInterval>(bound(new Interval64(0.0, _kind), this));
}

std::unique_ptr<rti1516e::LogicalTimeInterval> TimeFactory64::makeEpsilon()
{
    if (!bare())
        recordUnlocked(_ambassador, "makeEpsilon", {});
    return std::unique_ptr<rti1516e::LogicalTimeInterval>(bound(new Interval64(epsilon(_kind), _kind), this));
}

std::unique_ptr<rti1516e::LogicalTime> TimeFactory64::decodeLogicalTime(
    rti1516e::VariableLengthData const& encodedLogicalTime)
{
    // Forwards to the buffer overload, which takes a non-const pointer; decodeTime receives it as
    // const void*.
    return decodeLogicalTime(const_cast<void*>(encodedLogicalTime.data()), encodedLogicalTime.size());
}

std::unique_ptr<rti1516e::LogicalTime> TimeFactory64::decodeLogicalTime(void* buffer, size_t bufferSize)
{
    // The bytes are logged before decoding, so undecodable input is logged too; the Time64 is
    // allocated only after decodeTime returns.
    if (!bare())
        recordUnlocked(_ambassador, "decodeLogicalTime", {hexBytes(buffer, bufferSize)});
    return std::unique_ptr<rti1516e::LogicalTime>(
        bound(new Time64(decodeTime(_kind, buffer, bufferSize, L"logical time"), _kind), this));
}

std::unique_ptr<rti1516e::LogicalTimeInterval> TimeFactory64::decodeLogicalTimeInterval(
    rti1516e::VariableLengthData const& encodedValue)
{
    return decodeLogicalTimeInterval(const_cast<void*>(encodedValue.data()), encodedValue.size());
}

std::unique_ptr<rti1516e::LogicalTimeInterval> TimeFactory64::decodeLogicalTimeInterval(void* buffer,
                                                                                             size_t bufferSize)
{
    if (!bare())
        recordUnlocked(_ambassador, "decodeLogicalTimeInterval", {hexBytes(buffer, bufferSize)});
    // Follows the same order as decodeLogicalTime: log, decode, then allocate and bind.
    return std::unique_ptr<rti1516e::LogicalTimeInterval>(
        bound(new Interval64(decodeTime(_kind, buffer, bufferSize, L"logical time interval"), _kind), this));
}

std::wstring TimeFactory64::getName() const
{
    // Follows the factory's kind: HLAfloat64Time or HLAinteger64Time.
    return implementationNameOf(_kind);
}

// Helpers

bool valueOf(rti1516e::LogicalTime const& time, double& value)
{
    // dynamic_cast rejects other implementations, and value() then runs the maker check.
    auto ours = dynamic_cast<Time64 const*>(&time);
    if (ours == nullptr)
        return false;
    value = ours->value();
    return true;
}

bool valueOf(rti1516e::LogicalTimeInterval const& interval, double& value)
{
    auto ours = dynamic_cast<Interval64 const*>(&interval);
    if (ours == nullptr)
        return false;
    value = ours->value();
    return true;
}

void assign(rti1516e::LogicalTime& time, double value)
{
    try
    {
        // The value is encoded in the target's kind, or in Float64 for other implementations, and
        // set through the virtual decode, so any time that decodes that form accepts it; decode
        // errors come back as InvalidLogicalTime.
        auto ours = dynamic_cast<Time64 const*>(&time);
        time.decode(encodedTime(ours != nullptr ? ours->kind() : TimeKind::Float64, value));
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
        auto ours = dynamic_cast<Interval64 const*>(&interval);
        interval.decode(encodedTime(ours != nullptr ? ours->kind() : TimeKind::Float64, value));
    }
    catch (rti1516e::Exception const& e)
    {
        throw rti1516e::InvalidLogicalTime(L"the interval cannot take a value of " +
                                           std::wstring(TimeImplementationName) + L": " + e.what());
    }
}

// These are snapshots, and other threads may change the counts right after.
int liveTimeCount() { return liveTimes.load(); }
int liveIntervalCount() { return liveIntervals.load(); }
int liveFactoryCount() { return liveFactories.load(); }
}
}
