#pragma once

#include "KVNet/Core/KVNetMessage.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

// First-in first-out queue of message pointers from any number of posting threads to one
// delivering thread. Posters push one at a time under the owner's posting mutex, and each push is
// published by one store; the delivering side reads and removes what was published without that
// mutex, so a poster and the delivering thread share the mutex only when the delivered messages
// go back (once per batch, in HandBackReadChunks). The pointers live in linked chunks, so the
// delivering side reads them in order from memory the posters have left, and a chunk read
// through is reused, never freed before the queue.
class cDeliveryQueue
{
public:
    // Chunks for at least initialCapacity messages are made at once, so the queue does not grow
    // in normal use.
    explicit cDeliveryQueue(size_t initialCapacity);
    ~cDeliveryQueue();

    cDeliveryQueue(const cDeliveryQueue&) = delete;
    cDeliveryQueue& operator=(const cDeliveryQueue&) = delete;

    // Posting side, under the owner's posting mutex.
    void Push(cKVNetMessage* message);
    // Takes the chunks the delivering side has read through back for pushes. Under the posting
    // mutex, called by the delivering side.
    void HandBackReadChunks();

    // How many messages were ever pushed; exact under the posting mutex, a snapshot without it.
    uint64_t PushedCount() const { return mPushed.load(std::memory_order_acquire); }

    // Delivering side: one thread at a time (the owner hands it on with an acquire/release pair).
    // How many published messages wait, the front one, and its removal.
    size_t Available() const { return size_t(mPushed.load(std::memory_order_acquire) - mRemoved); }
    // Front and PopFront only while Available() is not 0.
    cKVNetMessage* Front();
    void PopFront();

    // Asks the processor for the headers of the next count messages, which their posters wrote
    // on another core: fetched one by one, each delivery would wait for its own.
    void PrefetchFront(size_t count) const
    {
        const sChunk* chunk = mHead;
        size_t index = mHeadIndex;
        for (; count != 0; --count) {
            if (index == kChunkSlots) {
                chunk = chunk->mNext;
                index = 0;
            }
            __builtin_prefetch(chunk->mSlots[index++]);
        }
    }

    // Every message not yet removed, oldest first. Under the posting mutex and whatever the owner
    // removes under, so that neither end moves.
    template <typename Visit>
    void ForEachQueued(Visit visit) const
    {
        const sChunk* chunk = mHead;
        size_t index = mHeadIndex;
        for (uint64_t left = mPushed.load(std::memory_order_relaxed) - mRemoved; left != 0; --left) {
            if (index == kChunkSlots) {
                chunk = chunk->mNext;
                index = 0;
            }
            visit(chunk->mSlots[index++]);
        }
    }

private:
    static constexpr size_t kChunkSlots = 256;
    struct sChunk
    {
        cKVNetMessage* mSlots[kChunkSlots];
        sChunk* mNext = nullptr;
    };

    sChunk* NewChunk();

    // Every chunk made, for the destructor.
    std::vector<std::unique_ptr<sChunk>> mChunks;

    // Delivering side.
    sChunk* mHead;
    size_t mHeadIndex = 0;
    uint64_t mRemoved = 0;
    // Read through and not yet handed back, linked by mNext.
    sChunk* mReadChunks = nullptr;
    sChunk* mLastReadChunk = nullptr;

    // Posting side, on a cache line of its own: the delivering thread reads mPushed, posters
    // write it and the rest.
    alignas(64) std::atomic<uint64_t> mPushed{0};
    sChunk* mTail;
    size_t mTailIndex = 0;
    // Free chunks for pushes, linked by mNext.
    sChunk* mSpareChunks = nullptr;
};
