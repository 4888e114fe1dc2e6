// Logical times of the RTI's default time type, made from the bytes of a
// time's encode(). Nothing here touches Java.
#pragma once

#include <memory>

#include <RTI/RTI1516.h>

// A time and the factory that made it. The factory is kept until the time
// is gone: the time is declared last, so it is destroyed first.
struct LogicalTimeHolder {
    std::unique_ptr<rti1516::LogicalTimeFactory> factory;
    std::unique_ptr<rti1516::LogicalTime> time;
};

// A new time of the default type (the factory of the empty implementation
// name), from a factory made for this call. A time library that gives no
// factory raises rti1516::RTIinternalError; the exceptions of the factory
// and of makeLogicalTime pass to the caller.
LogicalTimeHolder createLogicalTime();

// createLogicalTime(), filled with decode(encoded); what decode raises
// passes to the caller.
LogicalTimeHolder decodeLogicalTime(const rti1516::VariableLengthData& encoded);
