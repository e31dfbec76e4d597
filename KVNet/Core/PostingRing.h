#pragma once

#include "KVNet/Core/KVNetMessage.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>

// The front of the registry's queue: a bounded ring of message slots that any number of threads
// post into without a lock, and one delivering thread reads in order. Each slot owns a message
// with a payload buffer of the pool's size, into which the post copies; a run of messages takes
// its slots with one compare-and-swap. Each poster's messages keep their order, as a poster's
// claims follow one another in the ring.
//
// When the ring is full, or a message is longer than its slots carry, the ring starts to
// overflow: from that claim on it takes nothing more, and the owner queues what follows behind
// it under its mutex, until the delivering thread has read the ring and that queue to their ends
// and ends the overflow. The flag lives in the claim counter's word, so no claim can slip in
// behind the first message that went the other way.
class cPostingRing
{
public:
    // capacity: 0, or a power of two; slotLength: the longest payload a slot's message carries
    // without growing. The slots' messages are given by the owner (SetSlotMessage) before the
    // first post, and taken back by it after the last.
    cPostingRing(size_t capacity, UWORD slotLength);

    cPostingRing(const cPostingRing&) = delete;
    cPostingRing& operator=(const cPostingRing&) = delete;

    size_t Capacity() const { return mCapacity; }
    void SetSlotMessage(size_t slot, cKVNetMessage* message)
    {
        mMessages[slot].store(message, std::memory_order_relaxed);
        mBuffers[slot].store(message->GetDataBufferPointer(), std::memory_order_relaxed);
    }
    cKVNetMessage* SlotMessage(size_t slot) const { return mMessages[slot].load(std::memory_order_relaxed); }

    // Posting side, any thread: copies the first of the messages into the ring, in order, and
    // returns how many it took. It takes fewer than count only when it overflows (or already
    // did): the rest then go behind it. The copies are marked queued for outside input as told.
    size_t Post(const cKVNetMessage* messages, size_t count, bool forOutsideInput = false);
    bool IsOverflowing() const { return (mClaims.load(std::memory_order_acquire) & kOverflowing) != 0; }
    // How many messages were ever claimed; the load orders with the syscall thread's sleep mark
    // (its last look before sleeping reads it, and a poster reads the mark after its claim).
    uint64_t ClaimedCount() const { return mClaims.load(std::memory_order_seq_cst) & ~kOverflowing; }
    // How many the delivering side has taken; with ClaimedCount, how many the ring holds.
    uint64_t TakenCount() const { return mTakenPublished.load(std::memory_order_acquire); }

    // Delivering side, one thread at a time.
    enum eFront
    {
        FRONT_READY,         // Front() is the oldest message
        FRONT_BEING_WRITTEN, // claimed, its poster still copying into it
        FRONT_EMPTY,         // nothing claimed ahead
    };
    // overflowing: whether the ring has overflowed, read with the same load, so that an empty
    // overflowing ring has nothing claimed ahead that could still come.
    eFront FrontState(bool& overflowing);
    cKVNetMessage* Front() const { return SlotMessage(size_t(mTaken & mMask)); }
    // PopFront tells posters what it has taken every few messages, so that they do not take its
    // line at every one; this tells them all, at the end of a batch or before sleeping.
    void PublishTaken() { mTakenPublished.store(mTaken, std::memory_order_release); }
    // Gives the front slot another message to carry; the owner takes the old one back.
    void ReplaceFront(cKVNetMessage* message) { SetSlotMessage(size_t(mTaken & mMask), message); }
    void PopFront();
    // Lets posts take the ring again. Under the owner's mutex, once the messages queued behind
    // the ring and the ring itself have been read to their ends.
    void EndOverflow() { mClaims.fetch_and(~kOverflowing, std::memory_order_acq_rel); }

    // Every message posted and not yet popped, oldest first, but for those still being written.
    // While the delivering side does not pop.
    template <typename Visit>
    void ForEachPosted(Visit visit) const
    {
        const uint64_t claimed = ClaimedCount();
        for (uint64_t position = mTaken; position != claimed; ++position) {
            if (mSlots[position & mMask].mSequence.load(std::memory_order_acquire) == position + 1)
                visit(SlotMessage(size_t(position & mMask)));
        }
    }

private:
    static constexpr uint64_t kOverflowing = uint64_t(1) << 63;

    // A slot a line of its own: a poster writing one and the delivering thread freeing the one
    // before would otherwise take the line from each other.
    struct alignas(64) sSlot
    {
        // position + 1: the post at that position is written.
        std::atomic<uint64_t> mSequence{0};
    };

    void SetOverflowing();
    // Asks for the lines of the messages some slots ahead, which the other side wrote last.
    void PrefetchAhead(uint64_t position, bool forWriting) const;

    const size_t mCapacity;
    const UWORD mSlotLength;
    const uint64_t mMask;
    std::unique_ptr<sSlot[]> mSlots;
    // Each slot's message and its payload buffer, which stays while the message carries posts
    // up to a slot's length: both sides prefetch them from here without reading the message. A
    // poster prefetches slots it has not claimed, which the delivering side may be giving another
    // message meanwhile, so they are atomic; the slot a poster claims was given its message before
    // the delivering side published it free.
    std::unique_ptr<std::atomic<cKVNetMessage*>[]> mMessages;
    std::unique_ptr<std::atomic<const UBYTE*>[]> mBuffers;
    static constexpr uint64_t kPrefetchAhead = 4;
    // Posters' line: the claims, and the delivering side's taken count as a poster last read it,
    // so that posters read that side's line only when the ring looks full.
    alignas(64) std::atomic<uint64_t> mClaims{0};
    std::atomic<uint64_t> mTakenSeenByPosters{0};
    // Delivering side's line: what it has taken, and the claims it has seen (it looks at the
    // posters' line again only once it has taken them).
    alignas(64) uint64_t mTaken = 0;
    uint64_t mClaimsSeen = 0;
    // What it has taken as far as others know, published every few messages and at the end of a
    // batch, on a line of its own that it writes only then.
    alignas(64) std::atomic<uint64_t> mTakenPublished{0};
    static constexpr uint64_t kTakenPublishedEvery = 64;
};
