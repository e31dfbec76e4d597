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
    mSlots[Wrap(mHead + mCount)] = message;
    ++mCount;
}

void cMessageRing::PopFront()
{
    if (mCount == 0)
        return;
    mHead = Wrap(mHead + 1);
    --mCount;
}

void cMessageRing::PopFront(size_t count)
{
    if (count > mCount)
        count = mCount;
    mHead = Wrap(mHead + count);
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
