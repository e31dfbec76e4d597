#include "KVNet/Core/DeliveryQueue.h"

cDeliveryQueue::cDeliveryQueue(size_t initialCapacity)
{
    mHead = mTail = NewChunk();
    for (size_t room = kChunkSlots; room < initialCapacity; room += kChunkSlots) {
        sChunk* spare = NewChunk();
        spare->mNext = mSpareChunks;
        mSpareChunks = spare;
    }
}

cDeliveryQueue::~cDeliveryQueue() = default;

cDeliveryQueue::sChunk* cDeliveryQueue::NewChunk()
{
    mChunks.push_back(std::make_unique<sChunk>());
    return mChunks.back().get();
}

void cDeliveryQueue::Push(cKVNetMessage* message)
{
    if (mTailIndex == kChunkSlots) {
        sChunk* next = mSpareChunks;
        if (next != nullptr)
            mSpareChunks = next->mNext;
        else
            next = NewChunk();
        next->mNext = nullptr;
        // Written before the store below publishes the first message in it.
        mTail->mNext = next;
        mTail = next;
        mTailIndex = 0;
    }
    mTail->mSlots[mTailIndex++] = message;
    // A plain store: a locked one would wait here for the line the delivering thread keeps
    // reading. That thread's last look before it sleeps is under the posting mutex.
    mPushed.store(mPushed.load(std::memory_order_relaxed) + 1, std::memory_order_release);
}

cKVNetMessage* cDeliveryQueue::Front()
{
    // At the end of a chunk the next one is linked already: a message is waiting, and its poster
    // linked the chunk before publishing it.
    if (mHeadIndex == kChunkSlots) {
        sChunk* read = mHead;
        mHead = read->mNext;
        mHeadIndex = 0;
        read->mNext = nullptr;
        if (mLastReadChunk != nullptr)
            mLastReadChunk->mNext = read;
        else
            mReadChunks = read;
        mLastReadChunk = read;
    }
    return mHead->mSlots[mHeadIndex];
}

void cDeliveryQueue::PopFront()
{
    ++mHeadIndex;
    ++mRemoved;
}

void cDeliveryQueue::HandBackReadChunks()
{
    if (mReadChunks == nullptr)
        return;
    mLastReadChunk->mNext = mSpareChunks;
    mSpareChunks = mReadChunks;
    mReadChunks = mLastReadChunk = nullptr;
}
