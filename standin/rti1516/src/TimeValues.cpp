// Times and intervals for tests and the stand-in's own layers.
#include "Time.h"

#include <standin1516/Values.h>

namespace standin1516
{
// Returns a time that the caller owns; while it lives it is counted by liveTimes, as every
// Float64Time counts itself.
std::unique_ptr<rti1516::LogicalTime> makeTime(double value)
{
    return std::unique_ptr<rti1516::LogicalTime>(new detail::Float64Time(value));
}

std::unique_ptr<rti1516::LogicalTimeInterval> makeInterval(double value)
{
    return std::unique_ptr<rti1516::LogicalTimeInterval>(new detail::Float64Interval(value));
}

// Encodes through a temporary Float64Time, which is gone by the end of the statement, so the live
// count is back to where it was; bytes then copies the encoding into a plain vector.
std::vector<unsigned char> timeBytes(double value)
{
    return bytes(detail::Float64Time(value).encode());
}

std::vector<unsigned char> intervalBytes(double value)
{
    return bytes(detail::Float64Interval(value).encode());
}

// Throws InvalidLogicalTime for a time of another implementation, as detail::timeValue does.
double timeValue(rti1516::LogicalTime const& time)
{
    return detail::timeValue(time);
}

double intervalValue(rti1516::LogicalTimeInterval const& interval)
{
    return detail::intervalValue(interval);
}

// These let tests compare the counts before and after a step to see that nothing leaked.
int liveFactories() { return detail::liveFactoryCount(); }
int liveTimes() { return detail::liveTimeCount(); }
int liveIntervals() { return detail::liveIntervalCount(); }
}
