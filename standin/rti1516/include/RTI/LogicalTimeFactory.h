// Makes the times and intervals of one time implementation, and finds the
// factory of an implementation by its name.
#pragma once

#include <RTI/SpecificConfig.h>
#include <RTI/Exception.h>

#include <memory>
#include <string>

#if __cplusplus < 201703L
#define RTI1516_STANDIN_THROW(list) throw list
#define RTI1516_STANDIN_NOTHROW throw()
#define RTI1516_STANDIN_OWNED std::auto_ptr
#else
#define RTI1516_STANDIN_THROW(list)
#define RTI1516_STANDIN_NOTHROW noexcept
#define RTI1516_STANDIN_OWNED std::unique_ptr
#endif

namespace rti1516
{
class LogicalTime;
class LogicalTimeInterval;

class RTI_EXPORT LogicalTimeFactory
{
public:
    virtual ~LogicalTimeFactory() RTI1516_STANDIN_NOTHROW = 0;

    // A new time at the initial time, and a new zero interval.
    virtual RTI1516_STANDIN_OWNED<LogicalTime> makeLogicalTime() RTI1516_STANDIN_THROW((InternalError)) = 0;
    virtual RTI1516_STANDIN_OWNED<LogicalTimeInterval> makeLogicalTimeInterval()
        RTI1516_STANDIN_THROW((InternalError)) = 0;
};

class RTI_EXPORT_FEDTIME LogicalTimeFactoryFactory
{
public:
    // The factory of the named time implementation; the empty name names
    // the default one.
    static RTI1516_STANDIN_OWNED<LogicalTimeFactory> makeLogicalTimeFactory(std::wstring const& implementationName);
};
}

#undef RTI1516_STANDIN_THROW
#undef RTI1516_STANDIN_NOTHROW
#undef RTI1516_STANDIN_OWNED
