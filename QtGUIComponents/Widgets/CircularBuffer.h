#pragma once

#include <cstddef>
#include <vector>

// A ring of fixed capacity. Appending to a full ring drops the oldest element when Overwrite is
// set, and is refused otherwise. Element 0 is the oldest. A ring of capacity 0 holds nothing and
// takes nothing.
template <typename T, bool Overwrite = true>
class circular_buffer
{
public:
    explicit circular_buffer(std::size_t capacity = 1) : mData(capacity) {}

    std::size_t capacity() const { return mData.size(); }
    std::size_t size() const { return mSize; }
    bool empty() const { return mSize == 0; }
    bool full() const { return mSize == mData.size(); }

    void push_back(const T& value)
    {
        const std::size_t capacity = mData.size();
        if (capacity == 0 || (!Overwrite && mSize == capacity))
            return;
        mNewest = Next(mNewest);
        mData[mNewest] = value;
        if (mSize == capacity) {
            mOldest = Next(mOldest);
            --mSize;
        }
        ++mSize;
    }

    void clear()
    {
        mOldest = 1;
        mNewest = 0;
        mSize = 0;
    }

    // k from 0 (the oldest) to size() - 1; the caller keeps k in range. The oldest index starts
    // at 1, one past the end of a ring of one, so reads wrap it.
    const T& operator[](std::size_t k) const { return mData[(mOldest + k) % mData.size()]; }
    const T& back() const { return mData[mNewest]; }

private:
    std::size_t Next(std::size_t index) const { return (index + 1) % mData.size(); }

    std::vector<T> mData;
    std::size_t mOldest = 1;
    std::size_t mNewest = 0;
    std::size_t mSize = 0;
};
