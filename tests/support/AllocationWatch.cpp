/*
 * Counts the heap requests of one thread and refuses those above a limit, by standing between the
 * program and the real allocator. The malloc wrappers and the replaced operator new all ask
 * `grant`, which consults a single global watch; the watch registers itself on construction and
 * signs off on destruction. There is room for one watch at a time.
 */
#include "tests/support/AllocationWatch.h"

#include <atomic>
#include <cstdlib>
#include <new>
#include <thread>

namespace
{

// Not thread_local, whose storage some platforms take from malloc.
std::atomic<support::AllocationWatch*> activeWatch = nullptr;
std::atomic<std::thread::id> watchedThread;

bool grant (std::size_t size)
{
    auto* watch = activeWatch.load();

    // Other threads pass uncounted, which is why the watch's counters need not be atomic.
    if (watch == nullptr || watchedThread != std::this_thread::get_id())
        return true;

    // Refused requests are counted too, and a realloc counts with its whole new size.
    watch->numAllocations += 1;
    watch->numBytes += size;
    return size <= watch->largestGranted;
}

} // namespace

support::AllocationWatch::AllocationWatch (std::size_t refuseAbove) : largestGranted (refuseAbove)
{
    // Set before the watch is published, so that `grant` does not pair the new watch with an
    // earlier thread.
    watchedThread = std::this_thread::get_id();
    activeWatch = this;
}

support::AllocationWatch::~AllocationWatch()
{
    activeWatch = nullptr;
}

// The linker's --wrap option sends the program's calls here, and it dictates the names.
// NOLINTBEGIN(bugprone-reserved-identifier)
extern "C"
{
    void* __real_malloc (std::size_t);
    void* __real_calloc (std::size_t, std::size_t);
    void* __real_realloc (void*, std::size_t);

    void* __wrap_malloc (std::size_t size)
    {
        return grant (size) ? __real_malloc (size) : nullptr;
    }
    void* __wrap_calloc (std::size_t count, std::size_t size)
    {
        return grant (count * size) ? __real_calloc (count, size) : nullptr;
    }
    void* __wrap_realloc (void* block, std::size_t size)
    {
        return grant (size) ? __real_realloc (block, size) : nullptr;
    }
}
// NOLINTEND(bugprone-reserved-identifier)

void* operator new (std::size_t size, const std::nothrow_t&) noexcept
{
    return __wrap_malloc (size);
}

void* operator new (std::size_t size)
{
    if (void* block = __wrap_malloc (size))
        return block;

    throw std::bad_alloc();
}

void operator delete (void* block) noexcept
{
    // The replaced operator new takes its blocks from malloc, so they go back through free.
    std::free (block);
}

void operator delete (void* block, std::size_t) noexcept
{
    std::free (block);
}
