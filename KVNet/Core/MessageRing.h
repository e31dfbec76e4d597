#pragma once

#include "KVNet/Core/KVNetMessage.h"

#include <cstddef>

// First-in first-out queue of message pointers in one growing ring buffer: once it has grown to
// the size the traffic needs, pushing and popping allocate nothing.
class cMessageRing
{
public:
    explicit cMessageRing(size_t initialCapacity);
    ~cMessageRing();

    cMessageRing(const cMessageRing&) = delete;
    cMessageRing& operator=(const cMessageRing&) = delete;

    void PushBack(cKVNetMessage* message);
    cKVNetMessage* Front() const { return mSlots[mHead]; }
    void PopFront();
    // Removes the count front messages (all of them when there are fewer).
    void PopFront(size_t count);
    size_t Size() const { return mCount; }
    bool IsEmpty() const { return mCount == 0; }
    // The i-th message from the front.
    cKVNetMessage* At(size_t i) const { return mSlots[Wrap(mHead + i)]; }

private:
    void Grow();
    // A position less than twice the capacity, folded into the ring without a division: every
    // post and every delivery computes one.
    size_t Wrap(size_t position) const { return position < mCapacity ? position : position - mCapacity; }

    cKVNetMessage** mSlots;
    size_t mCapacity;
    size_t mHead = 0;
    size_t mCount = 0;
};
