// The lower and upper bound of a region along one dimension.
#pragma once

#include <RTI/SpecificConfig.h>

#if __cplusplus < 201703L
// Before C++17 the destructor keeps the empty dynamic exception specification; from C++17 on it is
// noexcept. The macro is undefined again at the end of this header.
#define RTI1516_STANDIN_NOTHROW throw()
#else
#define RTI1516_STANDIN_NOTHROW noexcept
#endif

namespace rti1516
{
class RTI_EXPORT RangeBounds
{
public:
    RangeBounds();
    RangeBounds(unsigned long lowerBound, unsigned long upperBound);
    ~RangeBounds() RTI1516_STANDIN_NOTHROW;
    RangeBounds(RangeBounds const& rhs);
    RangeBounds& operator=(RangeBounds const& rhs);

    unsigned long getLowerBound() const;
    unsigned long getUpperBound() const;
    void setLowerBound(unsigned long lowerBound);
    void setUpperBound(unsigned long upperBound);

private:
    unsigned long _lowerBound;
    unsigned long _upperBound;
};
}

#undef RTI1516_STANDIN_NOTHROW
