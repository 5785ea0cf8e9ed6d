#pragma once

#include <cstddef>
#include <cstdint>

namespace support
{

/** Counts what this thread takes from the heap while the watch lives, through `new` or the `malloc` family. */
class AllocationWatch
{
public:
    /** Requests of more than `refuseAbove` bytes fail, as they do when memory has run out. */
    explicit AllocationWatch (std::size_t refuseAbove = SIZE_MAX);
    ~AllocationWatch();

    AllocationWatch (const AllocationWatch&) = delete;
    AllocationWatch& operator= (const AllocationWatch&) = delete;

    const std::size_t largestGranted;
    std::size_t numAllocations = 0;
    std::size_t numBytes = 0;
};

} // namespace support
