#include "tests/support/AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<bool> gAllocationCounterOn{false};
std::atomic<long> gAllocationCounterCount{0};

void* AllocationCounterAllocate(std::size_t size)
{
    if (gAllocationCounterOn.load(std::memory_order_relaxed))
        gAllocationCounterCount.fetch_add(1, std::memory_order_relaxed);
    for (;;) {
        if (void* memory = std::malloc(size != 0 ? size : 1))
            return memory;
        std::new_handler handler = std::get_new_handler();
        if (handler == nullptr)
            throw std::bad_alloc();
        handler();
    }
}

} // namespace

void cAllocationCounter::Start()
{
    gAllocationCounterCount = 0;
    gAllocationCounterOn = true;
}

void cAllocationCounter::Stop()
{
    gAllocationCounterOn = false;
}

long cAllocationCounter::Count()
{
    return gAllocationCounterCount.load();
}

// Defined beside the counter so that any test using the counter pulls them out of the library.
void* operator new(std::size_t size)
{
    return AllocationCounterAllocate(size);
}

void* operator new[](std::size_t size)
{
    return AllocationCounterAllocate(size);
}

void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete[](void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}

void operator delete[](void* memory, std::size_t) noexcept
{
    std::free(memory);
}
