// What stands behind a VariableLengthData of either IEEE 1516 interface:
// bytes that it owns (a copy, or memory handed over with takeDataPointer) or
// merely refers to (setDataPointer). `Size` is the interface's size type.
#pragma once

#include <cstring>

namespace standin::ieee1516
{
template <class Size>
class OwnedBytes
{
public:
    using Free = void (*)(void*);

    OwnedBytes() = default;
    OwnedBytes(OwnedBytes const&) = delete;
    OwnedBytes& operator=(OwnedBytes const&) = delete;
    ~OwnedBytes() { release(); }

    // Replaces the bytes with a copy of inSize bytes from inData.
    void copy(void const* inData, Size inSize)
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

    // Refers to inData; with takeOver it is freed with `free`, or with
    // delete[] when that is null, once no longer referred to.
    void refer(void* inData, Size inSize, bool takeOver, Free free)
    {
        release();
        bytes = static_cast<unsigned char*>(inData);
        size = inData ? inSize : 0;
        owned = takeOver;
        freeFunction = free;
    }

    // The bytes (null when there are none) and their number.
    void const* data() const { return size == 0 ? nullptr : bytes; }

    unsigned char* bytes = nullptr;
    Size size = 0;

private:
    void release()
    {
        if (owned && bytes != nullptr)
        {
            if (freeFunction != nullptr)
                freeFunction(bytes);
            else
                delete[] bytes;
        }
        bytes = nullptr;
        size = 0;
        owned = false;
        freeFunction = nullptr;
    }

    bool owned = false;
    Free freeFunction = nullptr;
};
}
