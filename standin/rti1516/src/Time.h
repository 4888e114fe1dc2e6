// The stand-in's time implementation, "HLAfloat64Time": times and
// intervals held as doubles, and their factory, which
// LogicalTimeFactoryFactory hands out for that name and for the empty one.
// Every object counts itself while it lives, so tests can see that none
// leaked.
#pragma once

#include <RTI/LogicalTime.h>
#include <RTI/LogicalTimeFactory.h>
#include <RTI/LogicalTimeInterval.h>

#include <model/Format.h>

#include <string>
#include <vector>

// What libfedtime1516 takes from librti1516 besides the interface: on
// Windows exported by librti1516 and imported by libfedtime1516.
#if defined(_WIN32) && defined(BUILDING_RTI)
#define STANDIN1516_TIME_SHARED __declspec(dllexport)
#elif defined(_WIN32)
#define STANDIN1516_TIME_SHARED __declspec(dllimport)
#else
#define STANDIN1516_TIME_SHARED
#endif

namespace standin1516
{
namespace detail
{
STANDIN1516_TIME_SHARED extern wchar_t const* const TimeImplementationName;

class Float64Time final : public rti1516::LogicalTime
{
public:
    explicit Float64Time(double value = 0.0);
    Float64Time(Float64Time const& other);
    Float64Time& operator=(Float64Time const& other);
    ~Float64Time() noexcept override;

    double value() const { return _value; }

    void setInitial() override;
    bool isInitial() const override;
    void setFinal() override;
    bool isFinal() const override;

    rti1516::LogicalTime& operator=(rti1516::LogicalTime const& value) override;
    rti1516::LogicalTime& operator+=(rti1516::LogicalTimeInterval const& addend) override;
    rti1516::LogicalTime& operator-=(rti1516::LogicalTimeInterval const& subtrahend) override;

    bool operator>(rti1516::LogicalTime const& value) const override;
    bool operator<(rti1516::LogicalTime const& value) const override;
    bool operator==(rti1516::LogicalTime const& value) const override;
    bool operator>=(rti1516::LogicalTime const& value) const override;
    bool operator<=(rti1516::LogicalTime const& value) const override;

    rti1516::VariableLengthData encode() const override;
    unsigned long encodedLength() const override;
    unsigned long encode(void* buffer, unsigned long bufferSize) const override;
    void decode(rti1516::VariableLengthData const& encodedLogicalTime) override;
    void decode(void* buffer, unsigned long bufferSize) override;

    std::wstring toString() const override;
    std::wstring implementationName() const override;

private:
    double _value;
};

class Float64Interval final : public rti1516::LogicalTimeInterval
{
public:
    explicit Float64Interval(double value = 0.0);
    Float64Interval(Float64Interval const& other);
    Float64Interval& operator=(Float64Interval const& other);
    ~Float64Interval() noexcept override;

    double value() const { return _value; }

    void setZero() override;
    bool isZero() const override;
    void setEpsilon() override;
    bool isEpsilon() const override;

    rti1516::LogicalTimeInterval& operator=(rti1516::LogicalTimeInterval const& value) override;
    void setToDifference(rti1516::LogicalTime const& minuend, rti1516::LogicalTime const& subtrahend) override;
    rti1516::LogicalTimeInterval& operator+=(rti1516::LogicalTimeInterval const& addend) override;
    rti1516::LogicalTimeInterval& operator-=(rti1516::LogicalTimeInterval const& subtrahend) override;

    bool operator>(rti1516::LogicalTimeInterval const& value) const override;
    bool operator<(rti1516::LogicalTimeInterval const& value) const override;
    bool operator==(rti1516::LogicalTimeInterval const& value) const override;
    bool operator>=(rti1516::LogicalTimeInterval const& value) const override;
    bool operator<=(rti1516::LogicalTimeInterval const& value) const override;

    rti1516::VariableLengthData encode() const override;
    unsigned long encodedLength() const override;
    unsigned long encode(void* buffer, unsigned long bufferSize) const override;
    void decode(rti1516::VariableLengthData const& encodedValue) override;
    void decode(void* buffer, unsigned long bufferSize) override;

    std::wstring toString() const override;
    std::wstring implementationName() const override;

private:
    double _value;
};

class STANDIN1516_TIME_SHARED Float64TimeFactory final : public rti1516::LogicalTimeFactory
{
public:
    Float64TimeFactory();
    Float64TimeFactory(Float64TimeFactory const&) = delete;
    Float64TimeFactory& operator=(Float64TimeFactory const&) = delete;
    ~Float64TimeFactory() noexcept override;

    std::unique_ptr<rti1516::LogicalTime> makeLogicalTime() override;
    std::unique_ptr<rti1516::LogicalTimeInterval> makeLogicalTimeInterval() override;
};

// The value of a time or interval of this implementation; false for one of
// another implementation.
bool valueOf(rti1516::LogicalTime const& time, double& value);
bool valueOf(rti1516::LogicalTimeInterval const& interval, double& value);

// The same, throwing InvalidLogicalTime or InvalidLogicalTimeInterval for a
// time or interval of another implementation.
double timeValue(rti1516::LogicalTime const& time);
double intervalValue(rti1516::LogicalTimeInterval const& interval);

// The shortest decimal text that reads back as the same double: 0.1 as
// "0.1", 30.0 as "30".
using standin::model::formatDouble;

// Called, when set, before each operation of the time factories and of
// LogicalTimeFactoryFactory ("makeLogicalTimeFactory", "makeLogicalTime",
// "makeLogicalTimeInterval") with the operation's arguments as text; it may
// throw instead. The stand-in's RTI library sets it to log the operations
// and apply the tests' scripts.
STANDIN1516_TIME_SHARED extern void (*timeFactoryCall)(char const* operation, std::vector<std::wstring> const& arguments);

int liveTimeCount();
int liveIntervalCount();
int liveFactoryCount();
}
}
