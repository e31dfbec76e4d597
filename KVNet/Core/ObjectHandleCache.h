#pragma once

#include "KVNet/Core/KVTypes.h"

// Remembers recent path lookups: (path → connection id, handle), oldest entry overwritten first.
class cObjectHandleCache
{
public:
    explicit cObjectHandleCache(UWORD size);
    ~cObjectHandleCache();

    cObjectHandleCache(const cObjectHandleCache&) = delete;
    cObjectHandleCache& operator=(const cObjectHandleCache&) = delete;

    void AddObjectToCache(const char* name, UWORD connectionId, UWORD handle);
    // Searches from the last hit onwards, so runs of the same lookup are cheap.
    bool TryCacheFind(const char* name, UWORD& connectionId, UWORD& handle);
    void ClearObjectCache();

private:
    struct sObjectHandleCacheItem
    {
        char mName[128];
        UWORD mConnectionId;
        UWORD mHandle;
        UWORD mValid;
    };

    UWORD mSize;
    sObjectHandleCacheItem* mEntries;
    UWORD mNextWriteIndex = 0;
    UWORD mLastHitIndex = 0;
};
