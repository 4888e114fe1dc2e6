// Bytes that the data owns (a copy, or memory handed over with
// takeDataPointer) or merely refers to (setDataPointer).
#include <RTI/VariableLengthData.h>

#include <cstring>

namespace rti1516e
{
// Holds the bytes, their size, whether they are owned and the function that frees them; only owned
// bytes are ever freed.
class VariableLengthDataImplementation
{
public:
    VariableLengthDataImplementation() = default;
    VariableLengthDataImplementation(VariableLengthDataImplementation const&) = delete;
    VariableLengthDataImplementation& operator=(VariableLengthDataImplementation const&) = delete;
    ~VariableLengthDataImplementation() { release(); }

    // The copy is made before release(), so copying from the bytes this object already holds still
    // reads valid memory. A null pointer or a zero size leaves the data empty and unowned.
    void copy(void const* inData, size_t inSize)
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
        owned = fresh != nullptr;
    }

    // Keeps the pointer as it is, without copying. The size is forced to 0 when the pointer is
    // null, and `takeOver` decides whether release() will free the bytes.
    void refer(void* inData, size_t inSize, bool takeOver, VariableLengthDataDeleteFunction func)
    {
        release();
        bytes = static_cast<unsigned char*>(inData);
        size = inData ? inSize : 0;
        owned = takeOver;
        deleter = func;
    }

    unsigned char* bytes = nullptr;
    size_t size = 0;

private:
    // Owned bytes go to the given deleter, or to delete[] when none was given, so memory handed
    // over without a deleter must come from new[]. All four fields are reset, so a second release
    // does nothing.
    void release()
    {
        if (owned && bytes != nullptr)
        {
            if (deleter != nullptr)
                deleter(bytes);
            else
                delete[] bytes;
        }
        bytes = nullptr;
        size = 0;
        owned = false;
        deleter = nullptr;
    }

    bool owned = false;
    VariableLengthDataDeleteFunction deleter = nullptr;
};

VariableLengthData::VariableLengthData() : _impl(new VariableLengthDataImplementation) {}

VariableLengthData::VariableLengthData(void const* inData, size_t inSize) : _impl(new VariableLengthDataImplementation)
{
    setData(inData, inSize);
}

// Copies the bytes even when `rhs` only refers to its own, so the copy always owns what it holds.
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
    // Gives null whenever the size is 0. For example, refer(p, 0) leaves `bytes` equal to p, yet
    // data() still returns null.
    return _impl->size == 0 ? nullptr : _impl->bytes;
}

size_t VariableLengthData::size() const
{
    return _impl->size;
}

void VariableLengthData::setData(void const* inData, size_t inSize)
{
    _impl->copy(inData, inSize);
}

// The caller keeps ownership of the memory and must keep it alive for as long as this data refers
// to it.
void VariableLengthData::setDataPointer(void* inData, size_t inSize)
{
    _impl->refer(inData, inSize, false, nullptr);
}

void VariableLengthData::takeDataPointer(void* inData, size_t inSize, VariableLengthDataDeleteFunction func)
{
    _impl->refer(inData, inSize, true, func);
}
}
