// An owned run of bytes: the RTI's type for tags, values and encodings.
#pragma once

#include <RTI/SpecificConfig.h>

#include <stddef.h>

#include <vector>

namespace rti1516e
{
class RTI_EXPORT VariableLengthData
{
public:
    VariableLengthData();
    // Copies size bytes from inData.
    VariableLengthData(void const* inData, size_t inSize);
    VariableLengthData(VariableLengthData const& rhs);
    VariableLengthData& operator=(VariableLengthData const& rhs);
    ~VariableLengthData();

    // Null when the data is empty.
    void const* data() const;
    size_t size() const;

    // Replaces the content with a copy of inSize bytes from inData.
    void setData(void const* inData, size_t inSize);

private:
    std::vector<unsigned char> _bytes;
};
}
