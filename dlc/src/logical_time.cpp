/*
 * createLogicalTime makes a factory for the default time type and a time from that factory.
 * decodeLogicalTime fills such a fresh time from encoded bytes.
 */
#include "logical_time.h"

LogicalTimeHolder createLogicalTime() {
    LogicalTimeHolder holder;
    {
        // Whatever owning pointer the interface hands out, the holder owns it.
        auto factory = rti1516::LogicalTimeFactoryFactory::makeLogicalTimeFactory(L"");
        // The pointer is released into the holder's unique_ptr, so ownership does not depend on
        // the pointer type the factory function returns.
        holder.factory.reset(factory.release());
    }
    // A null factory is reported before makeLogicalTime is called on it.
    if (!holder.factory) {
        throw rti1516::RTIinternalError(L"the RTI's time library has no logical time factory for the default time type");
    }
    auto time = holder.factory->makeLogicalTime();
    holder.time.reset(time.release());
    return holder;
}

LogicalTimeHolder decodeLogicalTime(const rti1516::VariableLengthData& encoded) {
    LogicalTimeHolder holder = createLogicalTime();
    holder.time->decode(encoded);
    return holder;
}
