// Bytes that the data owns (a copy, or memory handed over with
// takeDataPointer) or merely refers to (setDataPointer).
#include <RTI/VariableLengthData.h>

#include <cstring>

namespace rti1516
{
class VariableLengthDataImplementation
{
public:
    VariableLengthDataImplementation() = default;
    VariableLengthDataImplementation(VariableLengthDataImplementation const&) = delete;
    VariableLengthDataImplementation& operator=(VariableLengthDataImplementation const&) = delete;
    ~VariableLengthDataImplementation() { release(); }

    void copy(void const* inData, unsigned long inSize)
    {
        unsigned char* fresh = nullptr;
        if (inData != nullptr && inSize != 0)
        {
            fresh = new unsigned char[inSize];
            std::memcpy(fresh, inData, inSize);
        }
        release();
        bytes = fresh;
        size = fresh ? inSize : 0;
        owned = true;
    }

    void refer(void* inData, unsigned long inSize, bool takeOver)
    {
        release();
        bytes = static_cast<unsigned char*>(inData);
        size = inData ? inSize : 0;
        owned = takeOver;
    }

    unsigned char* bytes = nullptr;
    unsigned long size = 0;

private:
    void release()
    {
        if (owned)
            delete[] bytes;
        bytes = nullptr;
        size = 0;
        owned = false;
    }

    bool owned = false;
};

VariableLengthData::VariableLengthData() : _impl(new VariableLengthDataImplementation) {}

VariableLengthData::VariableLengthData(void const* inData, unsigned long inSize)
    : _impl(new VariableLengthDataImplementation)
{
    setData(inData, inSize);
}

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
    if (this != &rhs)
        setData(rhs.data(), rhs.size());
    return *this;
}

void const* VariableLengthData::data() const
{
    return _impl->bytes;
}

unsigned long VariableLengthData::size() const
{
    return _impl->size;
}

void VariableLengthData::setData(void const* inData, unsigned long inSize)
{
    _impl->copy(inData, inSize);
}

void VariableLengthData::setDataPointer(void* inData, unsigned long inSize)
{
    _impl->refer(inData, inSize, false);
}

void VariableLengthData::takeDataPointer(void* inData, unsigned long inSize)
{
    _impl->refer(inData, inSize, true);
}
}
