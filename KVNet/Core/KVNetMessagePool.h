#pragma once

#include "KVNet/Core/KVNetMessage.h"

#include <cstddef>
#include <vector>

// Pools of messages for the registry's queue: a static pool of preallocated fixed-size
// messages, reused last in, first out, and a dynamic pool that serves the rare larger ones
// from the heap. Not thread-safe: the registry uses them under its queue mutex.
class cKVNetMessPoolBase
{
public:
    virtual ~cKVNetMessPoolBase() = default;
    virtual void ReturnKVNetMessage(cKVNetMessage* message) = 0;
};

class cStaticKVNetMessPool : public cKVNetMessPoolBase
{
public:
    // maximumCount 0 means no cap; growth happens in growthSteps equal batches up to the cap.
    cStaticKVNetMessPool(ULONG messageSize, ULONG initialCount, ULONG maximumCount, UWORD growthSteps);
    ~cStaticKVNetMessPool() override;

    void CreateNewMessages(ULONG count);
    // A free message (header and length stale), or null with "Mess Pools Full" at the cap.
    cKVNetMessage* GetKVNetMessage();
    void ReturnKVNetMessage(cKVNetMessage* message) override;

    ULONG GetGrowthCount() const { return mGrowthCount; }
    ULONG GetCreatedCount() const { return mCreatedCount; }
    size_t GetFreeCount() const { return mFreeMessages.size(); }
    // Asks the processor for the next count free messages, headers and payloads, ahead of
    // their copies: they were last written by the delivering thread on another core, and
    // fetched one by one each copy would wait for its own.
    void PrefetchFree(size_t count) const;
    // The same for a poster of one message at a time, some steps ahead: a payload whose header
    // earlier steps asked for, and a header further on. One step ahead, the header was still on
    // its way when the next step read it.
    void PrefetchNextFree() const;

private:
    ULONG mMessageSize;
    ULONG mInitialCount;
    ULONG mMaxCount;
    ULONG mGrowthSteps;
    ULONG mGrowthCount;
    ULONG mCreatedCount = 0;
    std::vector<cKVNetMessage*> mFreeMessages;
    static constexpr size_t kPrefetchPayloadAhead = 4;
    static constexpr size_t kPrefetchHeaderAhead = 8;
};

class cDynamicKVNetMessPool : public cKVNetMessPoolBase
{
public:
    explicit cDynamicKVNetMessPool(ULONG heapCap);

    // A new heap message of that length, or null with "Heap Memory Cap Reached" over the cap.
    cKVNetMessage* GetKVNetMessage(UWORD length);
    void ReturnKVNetMessage(cKVNetMessage* message) override;

    ULONG GetHeapInUse() const { return mHeapInUse; }

private:
    ULONG mHeapCap;
    ULONG mHeapInUse = 0;
};

class cKVNetMessagePool
{
public:
    // Messages up to this payload length come from the static pool.
    static constexpr UWORD kStaticMessageSize = 1280;

    static constexpr ULONG kDefaultInitialMessages = 25000;

    // The static pool makes initialMessages at once and as many more each time it runs dry, up
    // to maximumMessages (0: no cap); the dynamic pool has no cap.
    explicit cKVNetMessagePool(ULONG initialMessages = kDefaultInitialMessages, ULONG maximumMessages = 0);
    virtual ~cKVNetMessagePool();

    cKVNetMessage* GetKVNetMessage(UWORD length);
    void ReturnKVNetMessage(cKVNetMessage* message);

    const cStaticKVNetMessPool& StaticPool() const { return *mStaticPool; }
    void PrefetchStatic(size_t count) const { mStaticPool->PrefetchFree(count); }
    void PrefetchNextStatic() const { mStaticPool->PrefetchNextFree(); }
    const cDynamicKVNetMessPool& DynamicPool() const { return *mDynamicPool; }

private:
    cStaticKVNetMessPool* mStaticPool;
    cDynamicKVNetMessPool* mDynamicPool;
};
