// Bytes that the data owns (a copy, or memory handed over with
// takeDataPointer) or merely refers to (setDataPointer).
#include <RTI/VariableLengthData.h>

#include <ieee1516/OwnedBytes.h>

namespace rti1516
{
// Sizes are held as unsigned long to match VariableLengthData's interface; copying and referring
// to bytes is done by OwnedBytes.
class VariableLengthDataImplementation : public standin::ieee1516::OwnedBytes<unsigned long>
{
};

VariableLengthData::VariableLengthData() : _impl(new VariableLengthDataImplementation) {}

VariableLengthData::VariableLengthData(void const* inData, unsigned long inSize) : _impl(new VariableLengthDataImplementation)
{
    setData(inData, inSize);
}

// Copies rhs's bytes through setData, even when rhs merely refers to memory, so the copy has bytes
// of its own.
VariableLengthData::VariableLengthData(VariableLengthData const& rhs) : _impl(new VariableLengthDataImplementation)
{
    setData(rhs.data(), rhs.size());
}

VariableLengthData::~VariableLengthData()
{
    delete _impl;
}

VariableLengthData& VariableLengthData::operator=(VariableLengthData const& rhs)
{
    // Skips copying onto itself, where source and destination would be the same bytes.
    if (this != &rhs)
        setData(rhs.data(), rhs.size());
    return *this;
}

void const* VariableLengthData::data() const
{
    return _impl->data();
}

unsigned long VariableLengthData::size() const
{
    return _impl->size;
}

void VariableLengthData::setData(void const* inData, unsigned long inSize)
{
    _impl->copy(inData, inSize);
}

// Refers to the caller's memory without ownership (false), so the caller must keep it alive as
// long as this data uses it.
void VariableLengthData::setDataPointer(void* inData, unsigned long inSize)
{
    _impl->refer(inData, inSize, false, nullptr);
}

// Passing true hands ownership of inData to the data.
void VariableLengthData::takeDataPointer(void* inData, unsigned long inSize)
{
    _impl->refer(inData, inSize, true, nullptr);
}
}
