#pragma once

#include <cstddef>
#include <vector>

// A ring of fixed capacity: appending to a full ring drops the oldest element. Element 0 is the
// oldest. A ring of capacity 0 holds nothing and takes nothing.
template <typename T>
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
        if (capacity == 0)
            return;
        mNewest = (mNewest + 1) % capacity;
        mData[mNewest] = value;
        if (mSize == capacity)
            mOldest = (mOldest + 1) % capacity;
        else if (mSize++ == 0)
            mOldest = mNewest;
    }

    void clear()
    {
        mOldest = 1;
        mNewest = 0;
        mSize = 0;
    }

    // k from 0 (the oldest) to size() - 1; the caller keeps k in range.
    const T& operator[](std::size_t k) const { return mData[(mOldest + k) % mData.size()]; }
    const T& back() const { return mData[mNewest]; }

private:
    std::vector<T> mData;
    std::size_t mOldest = 1;
    std::size_t mNewest = 0;
    std::size_t mSize = 0;
};
