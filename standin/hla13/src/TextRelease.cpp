// The release hook of the stand-in's texts: the program's array new and
// delete, replaced so that the stand-in learns of every delete[] and can
// count the texts its lookups handed out and the caller has not freed yet
// (standin13::liveTexts). Linked into test and soak programs only, as the
// object library standin13_text_release. The blocks come from malloc, so
// every array new and delete of the program (the sized and nothrow forms
// too) goes through here and the two always match.
#include "Detail.h"

#include <cstdlib>
#include <new>

namespace
{
struct StartCounting
{
    StartCounting() { standin13::detail::countTexts(); }
} startCounting;

void* allocate(std::size_t size)
{
    if (size == 0)
        size = 1;
    for (;;)
    {
        if (void* block = std::malloc(size))
            return block;
        std::new_handler handler = std::get_new_handler();
        if (handler == nullptr)
            throw std::bad_alloc();
        handler();
    }
}

void release(void* block) noexcept
{
    if (block == nullptr)
        return;
    standin13::detail::releaseText(block);
    std::free(block);
}
}

void* operator new[](std::size_t size)
{
    return allocate(size);
}

void* operator new[](std::size_t size, const std::nothrow_t&) noexcept
{
    try
    {
        return allocate(size);
    }
    catch (...)
    {
        return nullptr;
    }
}

void operator delete[](void* block) noexcept
{
    release(block);
}

void operator delete[](void* block, const std::nothrow_t&) noexcept
{
    release(block);
}

void operator delete[](void* block, std::size_t) noexcept
{
    release(block);
}
