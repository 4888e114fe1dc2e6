// A run of bytes: the RTI's type for tags, attribute and parameter values
// and every encoding of a handle or a time.
#pragma once

#include <RTI/SpecificConfig.h>

namespace rti1516
{
class VariableLengthDataImplementation;

class RTI_EXPORT VariableLengthData
{
public:
    VariableLengthData();
    // Copies inSize bytes from inData.
    VariableLengthData(void const* inData, unsigned long inSize);
    VariableLengthData(VariableLengthData const& rhs);
    ~VariableLengthData();

    VariableLengthData& operator=(VariableLengthData const& rhs);

    // The bytes (null when there are none) and their number.
    void const* data() const;
    unsigned long size() const;

    // Replaces the content with a copy of inSize bytes from inData.
    void setData(void const* inData, unsigned long inSize);

    // Refers to inData without copying it; the caller keeps it alive and
    // frees it after this object no longer refers to it.
    void setDataPointer(void* inData, unsigned long inSize);

    // Takes over inData, which must come from new unsigned char[] (or
    // new char[]), and frees it with delete[] when done with it.
    void takeDataPointer(void* inData, unsigned long inSize);

private:
    friend class VariableLengthDataFriend;
    VariableLengthDataImplementation* _impl;
};
}
