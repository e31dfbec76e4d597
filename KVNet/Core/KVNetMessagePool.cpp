#include "KVNet/Core/KVNetMessagePool.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/PrefetchForWriting.h"


cStaticKVNetMessPool::cStaticKVNetMessPool(ULONG messageSize, ULONG initialCount, ULONG maximumCount, UWORD growthSteps)
    : mMessageSize(messageSize)
    , mInitialCount(initialCount)
    , mMaxCount(maximumCount)
    , mGrowthSteps(growthSteps)
    , mGrowthCount(initialCount)
{
    if (mMaxCount != 0 && mGrowthSteps != 0)
        mGrowthCount = (mMaxCount - mInitialCount) / mGrowthSteps;
    CreateNewMessages(mInitialCount);
}

cStaticKVNetMessPool::~cStaticKVNetMessPool()
{
    for (cKVNetMessage* message : mFreeMessages)
        delete message;
}

void cStaticKVNetMessPool::CreateNewMessages(ULONG count)
{
    mFreeMessages.reserve(mFreeMessages.size() + count);
    for (ULONG i = 0; i < count; ++i)
        mFreeMessages.push_back(new cKVNetMessage(UWORD(mMessageSize)));
    mCreatedCount += count;
}

cKVNetMessage* cStaticKVNetMessPool::GetKVNetMessage()
{
    if (mFreeMessages.empty()) {
        if (mMaxCount != 0 && mCreatedCount >= mMaxCount) {
            DebugInternalErrTrace(TRACE_HERE, "Mess Pools Full");
            return nullptr;
        }
        // A zero growth count (a cap closer than one message per step) still has to make progress.
        CreateNewMessages(mGrowthCount != 0 ? mGrowthCount : 1);
    }
    cKVNetMessage* message = mFreeMessages.back();
    mFreeMessages.pop_back();
    return message;
}

void cStaticKVNetMessPool::PrefetchFree(size_t count) const
{
    const size_t free = mFreeMessages.size();
    count = count < free ? count : free;
    for (size_t i = 1; i <= count; ++i)
        PrefetchForWriting(mFreeMessages[free - i]);
    for (size_t i = 1; i <= count; ++i)
        PrefetchForWriting(mFreeMessages[free - i]->GetDataBufferPointer());
}

void cStaticKVNetMessPool::PrefetchNextFree() const
{
    const size_t free = mFreeMessages.size();
    if (free >= kPrefetchPayloadAhead)
        PrefetchForWriting(mFreeMessages[free - kPrefetchPayloadAhead]->GetDataBufferPointer());
    if (free >= kPrefetchHeaderAhead)
        PrefetchForWriting(mFreeMessages[free - kPrefetchHeaderAhead]);
}

void cStaticKVNetMessPool::ReturnKVNetMessage(cKVNetMessage* message)
{
    mFreeMessages.push_back(message);
}

cDynamicKVNetMessPool::cDynamicKVNetMessPool(ULONG heapCap)
    : mHeapCap(heapCap)
{
}

cKVNetMessage* cDynamicKVNetMessPool::GetKVNetMessage(UWORD length)
{
    if (mHeapCap != 0 && mHeapInUse >= mHeapCap) {
        DebugInternalErrTrace(TRACE_HERE, "Heap Memory Cap Reached");
        return nullptr;
    }
    mHeapInUse += length;
    return new cKVNetMessage(length);
}

void cDynamicKVNetMessPool::ReturnKVNetMessage(cKVNetMessage* message)
{
    // A message that grew past the static size while it was out was never counted here.
    const ULONG length = message->GetLength();
    mHeapInUse -= length < mHeapInUse ? length : mHeapInUse;
    delete message;
}

cKVNetMessagePool::cKVNetMessagePool(ULONG initialMessages, ULONG maximumMessages)
    : mStaticPool(new cStaticKVNetMessPool(kStaticMessageSize, initialMessages, maximumMessages, 10))
    , mDynamicPool(new cDynamicKVNetMessPool(0))
{
}

cKVNetMessagePool::~cKVNetMessagePool()
{
    delete mDynamicPool;
    delete mStaticPool;
}

cKVNetMessage* cKVNetMessagePool::GetKVNetMessage(UWORD length)
{
    if (length > kStaticMessageSize)
        return mDynamicPool->GetKVNetMessage(length);
    return mStaticPool->GetKVNetMessage();
}

void cKVNetMessagePool::ReturnKVNetMessage(cKVNetMessage* message)
{
    if (message->GetLength() > kStaticMessageSize)
        mDynamicPool->ReturnKVNetMessage(message);
    else
        mStaticPool->ReturnKVNetMessage(message);
}
