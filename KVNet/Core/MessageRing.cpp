#include "KVNet/Core/MessageRing.h"

cMessageRing::cMessageRing(size_t initialCapacity)
    : mSlots(new cKVNetMessage* [initialCapacity > 0 ? initialCapacity : 1])
    , mCapacity(initialCapacity > 0 ? initialCapacity : 1)
{
}

cMessageRing::~cMessageRing()
{
    delete[] mSlots;
}

void cMessageRing::PushBack(cKVNetMessage* message)
{
    if (mCount == mCapacity)
        Grow();
    mSlots[(mHead + mCount) % mCapacity] = message;
    ++mCount;
}

void cMessageRing::PopFront()
{
    if (mCount == 0)
        return;
    mHead = (mHead + 1) % mCapacity;
    --mCount;
}

void cMessageRing::PopFront(size_t count)
{
    if (count > mCount)
        count = mCount;
    mHead = (mHead + count) % mCapacity;
    mCount -= count;
}

void cMessageRing::Grow()
{
    const size_t newCapacity = mCapacity * 2;
    cKVNetMessage** newSlots = new cKVNetMessage* [newCapacity];
    for (size_t i = 0; i < mCount; ++i)
        newSlots[i] = At(i);
    delete[] mSlots;
    mSlots = newSlots;
    mCapacity = newCapacity;
    mHead = 0;
}
