// The stand-in's time implementations, the two the standard names:
// HLAfloat64Time (the default) and HLAinteger64Time, times and intervals of
// either held as doubles and encoded as the standard encodes them, and the
// factory that getTimeFactory() hands out for the federation's one. Every object counts
// itself while it lives, so tests can see that none leaked.
//
// A time or interval that a factory made relies on that factory, as those of
// many RTIs do: its uses and its destructor look at the factory, so a federate
// that destroys a factory before what it made is caught. The look reads the
// factory itself, which AddressSanitizer reports as a use after free; without
// the sanitizer the stand-in finds the factory gone, writes a line to the
// standard error stream and aborts.
#pragma once

#include <RTI/LogicalTime.h>
#include <RTI/LogicalTimeFactory.h>
#include <RTI/LogicalTimeInterval.h>

namespace standin1516e
{
namespace detail
{
extern const wchar_t* const TimeImplementationName;  // L"HLAfloat64Time", the default

enum class TimeKind
{
    Float64,   // the IEEE 754 double, 8 bytes big-endian
    Integer64  // the 64-bit two's complement integer, 8 bytes big-endian
};

std::wstring implementationNameOf(TimeKind kind);
// The kind that an implementation name selects ("" the default); false for
// a name of neither.
bool timeKindOf(std::wstring const& name, TimeKind& kind);

// The kind of the times that callbacks carry on this thread: while an
// ambassador delivers callbacks, its federation's (DeliveringKind sets it).
TimeKind deliveryKind();
class DeliveringKind
{
public:
    explicit DeliveringKind(TimeKind kind);
    ~DeliveringKind();
    DeliveringKind(DeliveringKind const&) = delete;
    DeliveringKind& operator=(DeliveringKind const&) = delete;

private:
    TimeKind _earlier;
};

class TimeFactory64;

class Time64 final : public rti1516e::LogicalTime
{
public:
    explicit Time64(double value = 0.0, TimeKind kind = deliveryKind());
    Time64(Time64 const& other);
    ~Time64() override;

    double value() const;
    TimeKind kind() const { return _kind; }

    // Binds the time to the factory that made it (see above); copies are not bound.
    void madeBy(TimeFactory64 const* factory) { _maker = factory; }

    void setInitial() override;
    bool isInitial() const override;
    void setFinal() override;
    bool isFinal() const override;

    rti1516e::LogicalTime& operator=(rti1516e::LogicalTime const& value) override;
    rti1516e::LogicalTime& operator+=(rti1516e::LogicalTimeInterval const& addend) override;
    rti1516e::LogicalTime& operator-=(rti1516e::LogicalTimeInterval const& subtrahend) override;

    bool operator>(rti1516e::LogicalTime const& value) const override;
    bool operator<(rti1516e::LogicalTime const& value) const override;
    bool operator==(rti1516e::LogicalTime const& value) const override;
    bool operator>=(rti1516e::LogicalTime const& value) const override;
    bool operator<=(rti1516e::LogicalTime const& value) const override;

    rti1516e::VariableLengthData encode() const override;
    size_t encode(void* buffer, size_t bufferSize) const override;
    size_t encodedLength() const override;
    void decode(rti1516e::VariableLengthData const& encodedLogicalTime) override;
    void decode(void* buffer, size_t bufferSize) override;

    std::wstring toString() const override;
    std::wstring implementationName() const override;

private:
    double _value;
    TimeKind _kind;
    TimeFactory64 const* _maker = nullptr;
};

class Interval64 final : public rti1516e::LogicalTimeInterval
{
public:
    explicit Interval64(double value = 0.0, TimeKind kind = deliveryKind());
    Interval64(Interval64 const& other);
    ~Interval64() override;

    double value() const;
    TimeKind kind() const { return _kind; }

    // Binds the interval to the factory that made it (see above); copies are not bound.
    void madeBy(TimeFactory64 const* factory) { _maker = factory; }

    void setZero() override;
    bool isZero() const override;
    void setEpsilon() override;
    bool isEpsilon() const override;

    rti1516e::LogicalTimeInterval& operator=(rti1516e::LogicalTimeInterval const& value) override;
    void setToDifference(rti1516e::LogicalTime const& minuend, rti1516e::LogicalTime const& subtrahend) override;
    rti1516e::LogicalTimeInterval& operator+=(rti1516e::LogicalTimeInterval const& addend) override;
    rti1516e::LogicalTimeInterval& operator-=(rti1516e::LogicalTimeInterval const& subtrahend) override;

    bool operator>(rti1516e::LogicalTimeInterval const& value) const override;
    bool operator<(rti1516e::LogicalTimeInterval const& value) const override;
    bool operator==(rti1516e::LogicalTimeInterval const& value) const override;
    bool operator>=(rti1516e::LogicalTimeInterval const& value) const override;
    bool operator<=(rti1516e::LogicalTimeInterval const& value) const override;

    rti1516e::VariableLengthData encode() const override;
    size_t encode(void* buffer, size_t bufferSize) const override;
    size_t encodedLength() const override;
    void decode(rti1516e::VariableLengthData const& encodedValue) override;
    void decode(void* buffer, size_t bufferSize) override;

    std::wstring toString() const override;
    std::wstring implementationName() const override;

private:
    double _value;
    TimeKind _kind;
    TimeFactory64 const* _maker = nullptr;
};

// The factory remembers the ambassador that made it, so that its calls land
// in the log (and meet their scripts) under that ambassador's number.
class TimeFactory64 final : public rti1516e::LogicalTimeFactory
{
public:
    TimeFactory64(int ambassador, TimeKind kind);
    ~TimeFactory64() override;

    std::unique_ptr<rti1516e::LogicalTime> makeInitial() override;
    std::unique_ptr<rti1516e::LogicalTime> makeFinal() override;
    std::unique_ptr<rti1516e::LogicalTimeInterval> makeZero() override;
    std::unique_ptr<rti1516e::LogicalTimeInterval> makeEpsilon() override;

    std::unique_ptr<rti1516e::LogicalTime> decodeLogicalTime(
        rti1516e::VariableLengthData const& encodedLogicalTime) override;
    std::unique_ptr<rti1516e::LogicalTime> decodeLogicalTime(void* buffer, size_t bufferSize) override;
    std::unique_ptr<rti1516e::LogicalTimeInterval> decodeLogicalTimeInterval(
        rti1516e::VariableLengthData const& encodedValue) override;
    std::unique_ptr<rti1516e::LogicalTimeInterval> decodeLogicalTimeInterval(void* buffer,
                                                                             size_t bufferSize) override;

    std::wstring getName() const override;

    int ambassador() const { return _ambassador; }

private:
    int _ambassador;
    TimeKind _kind;
};

// The value of a time or interval of this implementation; false for one of
// another implementation.
bool valueOf(rti1516e::LogicalTime const& time, double& value);
bool valueOf(rti1516e::LogicalTimeInterval const& interval, double& value);

// Sets a time or interval of any implementation to `value` through its own
// decode(); throws InvalidLogicalTime if it cannot take our encoding.
void assign(rti1516e::LogicalTime& time, double value);
void assign(rti1516e::LogicalTimeInterval& interval, double value);

int liveTimeCount();
int liveIntervalCount();
int liveFactoryCount();
}
}
