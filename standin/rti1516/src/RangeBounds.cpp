/*
 * Holds a pair of unsigned bounds exactly as given; the constructor and setters store values
 * unchanged, in any order.
 */
#include <RTI/RangeBounds.h>

namespace rti1516
{
// A default range is [0, 0].
RangeBounds::RangeBounds() : _lowerBound(0), _upperBound(0) {}

RangeBounds::RangeBounds(unsigned long lowerBound, unsigned long upperBound)
    : _lowerBound(lowerBound), _upperBound(upperBound)
{
}

RangeBounds::~RangeBounds() noexcept = default;

// Copies are member-wise.
RangeBounds::RangeBounds(RangeBounds const& rhs) = default;

RangeBounds& RangeBounds::operator=(RangeBounds const& rhs) = default;

unsigned long RangeBounds::getLowerBound() const { return _lowerBound; }
unsigned long RangeBounds::getUpperBound() const { return _upperBound; }
void RangeBounds::setLowerBound(unsigned long lowerBound) { _lowerBound = lowerBound; }
void RangeBounds::setUpperBound(unsigned long upperBound) { _upperBound = upperBound; }
}
