// A run of bytes: the RTI's type for tags, values and encodings.
#pragma once

#include <RTI/SpecificConfig.h>

#include <stddef.h>

namespace rti1516e
{
class VariableLengthDataImplementation;

// Frees memory handed over with takeDataPointer.
typedef void (*VariableLengthDataDeleteFunction)(void* Data);

class RTI_EXPORT VariableLengthData
{
public:
    VariableLengthData();
    // Copies size bytes from inData.
    VariableLengthData(void const* inData, size_t inSize);
    VariableLengthData(VariableLengthData const& rhs);
    ~VariableLengthData();

    VariableLengthData& operator=(VariableLengthData const& rhs);

    // Null when the data is empty.
    void const* data() const;
    size_t size() const;

    // Replaces the content with a copy of inSize bytes from inData.
    void setData(void const* inData, size_t inSize);

    // Refers to inData without copying it; the caller keeps it alive and
    // frees it after this object no longer refers to it.
    void setDataPointer(void* inData, size_t inSize);

    // Takes over inData and frees it with func when done with it, or with
    // delete[] (as memory from new unsigned char[]) when func is null.
    void takeDataPointer(void* inData, size_t inSize, VariableLengthDataDeleteFunction func = 0);

private:
    friend class VariableLengthDataFriend;
    VariableLengthDataImplementation* _impl;
};
}
