#include "KVNet/Core/PostingRing.h"

#include <algorithm>

cPostingRing::cPostingRing(size_t capacity, UWORD slotLength)
    : mCapacity(capacity)
    , mSlotLength(slotLength)
    , mMask(capacity == 0 ? 0 : capacity - 1)
    , mSlots(new sSlot[capacity == 0 ? 1 : capacity])
    , mMessages(new std::atomic<cKVNetMessage*>[capacity == 0 ? 1 : capacity]())
    , mBuffers(new std::atomic<const UBYTE*>[capacity == 0 ? 1 : capacity]())
{
}

void cPostingRing::PrefetchAhead(uint64_t position, bool forWriting) const
{
    const size_t slot = size_t((position + kPrefetchAhead) & mMask);
    const cKVNetMessage* message = mMessages[slot].load(std::memory_order_relaxed);
    const UBYTE* buffer = mBuffers[slot].load(std::memory_order_relaxed);
    if (forWriting) {
        __builtin_prefetch(message, 1);
        __builtin_prefetch(buffer, 1);
    } else {
        __builtin_prefetch(&mSlots[slot]);
        __builtin_prefetch(message);
        __builtin_prefetch(buffer);
    }
}

size_t cPostingRing::Post(const cKVNetMessage* messages, size_t count, bool forOutsideInput)
{
    size_t fitting = 0;
    while (fitting < count && messages[fitting].GetLength() <= mSlotLength)
        ++fitting;
    uint64_t claims = mClaims.load(std::memory_order_relaxed);
    uint64_t first = 0;
    size_t taking = 0;
    for (;;) {
        if ((claims & kOverflowing) != 0)
            return 0;
        // Acquired before the room is worked out from it: a slot counted free was let go before.
        // A stale count only makes the ring look fuller than it is.
        uint64_t taken = mTakenSeenByPosters.load(std::memory_order_acquire);
        if (claims - taken + fitting > mCapacity || taken > claims) {
            taken = mTakenPublished.load(std::memory_order_acquire);
            mTakenSeenByPosters.store(taken, std::memory_order_release);
        }
        if (taken > claims) {
            claims = mClaims.load(std::memory_order_relaxed);
            continue;
        }
        const size_t room = mCapacity - size_t(claims - taken);
        taking = std::min(fitting, room);
        if (taking == 0) {
            // Full, or the first message is longer than a slot: it and what follows go behind.
            if (mClaims.compare_exchange_weak(claims, claims | kOverflowing, std::memory_order_acq_rel,
                                              std::memory_order_relaxed))
                return 0;
            continue;
        }
        // Sequentially consistent: the syscall thread marks itself asleep before its last look at
        // the claims, and a poster looks at that mark after this.
        if (mClaims.compare_exchange_weak(claims, claims + taking, std::memory_order_seq_cst,
                                          std::memory_order_relaxed)) {
            first = claims;
            break;
        }
    }
    for (size_t i = 0; i < taking; ++i) {
        const size_t slot = size_t((first + i) & mMask);
        PrefetchAhead(first + i, true);
        cKVNetMessage& copy = *mMessages[slot].load(std::memory_order_relaxed);
        copy = messages[i];
        copy.SetQueuedForOutsideInput(forOutsideInput);
        mSlots[slot].mSequence.store(first + i + 1, std::memory_order_release);
    }
    if (taking < count)
        SetOverflowing();
    return taking;
}

void cPostingRing::SetOverflowing()
{
    mClaims.fetch_or(kOverflowing, std::memory_order_acq_rel);
}

cPostingRing::eFront cPostingRing::FrontState(bool& overflowing)
{
    overflowing = false;
    if (mTaken == mClaimsSeen) {
        const uint64_t claims = mClaims.load(std::memory_order_acquire);
        overflowing = (claims & kOverflowing) != 0;
        mClaimsSeen = claims & ~kOverflowing;
        if (mClaimsSeen == mTaken)
            return FRONT_EMPTY;
    }
    const uint64_t sequence = mSlots[mTaken & mMask].mSequence.load(std::memory_order_acquire);
    if (sequence != mTaken + 1)
        return FRONT_BEING_WRITTEN;
    PrefetchAhead(mTaken, false);
    return FRONT_READY;
}

void cPostingRing::PopFront()
{
    ++mTaken;
    if (mTaken % kTakenPublishedEvery == 0)
        PublishTaken();
}
