#pragma once

#include <atomic>

// A process-wide pointer that one thread sets while others read it: every read is an acquire
// load and every write a release store, so a reader that sees the pointer also sees the object
// it was built into. Reads like a plain pointer (`->`, comparison with null, conversion), so the
// many callers of the library's globals need not change; a caller that uses the object more
// than once takes one `Load()` and keeps it.
template <typename T>
class cAtomicPointer
{
public:
    constexpr cAtomicPointer() = default;
    constexpr explicit cAtomicPointer(T* pointer)
        : mPointer(pointer)
    {
    }

    cAtomicPointer(const cAtomicPointer&) = delete;
    cAtomicPointer& operator=(const cAtomicPointer&) = delete;

    T* Load() const { return mPointer.load(std::memory_order_acquire); }
    void Store(T* pointer) { mPointer.store(pointer, std::memory_order_release); }
    T* Exchange(T* pointer) { return mPointer.exchange(pointer, std::memory_order_acq_rel); }

    cAtomicPointer& operator=(T* pointer)
    {
        Store(pointer);
        return *this;
    }
    operator T*() const { return Load(); }
    T* operator->() const { return Load(); }

private:
    std::atomic<T*> mPointer{nullptr};
};
