#include <RTI/VariableLengthData.h>

namespace rti1516e
{
VariableLengthData::VariableLengthData() = default;

VariableLengthData::VariableLengthData(void const* inData, size_t inSize)
{
    setData(inData, inSize);
}

VariableLengthData::VariableLengthData(VariableLengthData const& rhs) = default;

VariableLengthData& VariableLengthData::operator=(VariableLengthData const& rhs) = default;

VariableLengthData::~VariableLengthData() = default;

void const* VariableLengthData::data() const
{
    return _bytes.empty() ? nullptr : _bytes.data();
}

size_t VariableLengthData::size() const
{
    return _bytes.size();
}

void VariableLengthData::setData(void const* inData, size_t inSize)
{
    auto first = static_cast<unsigned char const*>(inData);
    if (first == nullptr || inSize == 0)
        _bytes.clear();
    else
        _bytes.assign(first, first + inSize);
}
}
