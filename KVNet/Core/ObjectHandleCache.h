#pragma once

#include "KVNet/Core/KVTypes.h"

#include <cstddef>
#include <vector>

// Remembers recent path lookups: (path → connection id, handle), oldest entry overwritten first.
// A scene manager's cache holds thousands of paths and looks every one of its objects up, so a
// name is found through a hash index over the entries, not by comparing it with each of them;
// the entry after the last hit is tried first, since a scene looks its objects up in the order
// they were cached.
class cObjectHandleCache
{
public:
    explicit cObjectHandleCache(UWORD size);
    ~cObjectHandleCache();

    cObjectHandleCache(const cObjectHandleCache&) = delete;
    cObjectHandleCache& operator=(const cObjectHandleCache&) = delete;

    // A path already cached is moved to the newest entry, with the new answer: a second entry of
    // the same path could be found first and give the stale handle.
    void AddObjectToCache(const char* name, UWORD connectionId, UWORD handle);
    bool TryCacheFind(const char* name, UWORD& connectionId, UWORD& handle);
    // Forgets the path's answer, if cached.
    void RemoveObjectFromCache(const char* name);
    void ClearObjectCache();

private:
    struct sObjectHandleCacheItem
    {
        char mName[128];
        UWORD mConnectionId;
        UWORD mHandle;
        UWORD mValid;
        ULONG mHash; // the registry's name hash (cNetObjectHashMap::Hash) of mName
    };
    static constexpr UWORD kNoEntry = 0xFFFF;

    // The index is open addressing with linear probing: each bucket holds an entry's number or
    // kNoEntry, and there are at least twice as many buckets as entries.
    size_t HomeBucket(ULONG hash) const { return hash & (mBuckets.size() - 1); }
    // The bucket holding the valid entry of that name, or the empty bucket where its probe ends.
    size_t FindBucket(const char* name, ULONG hash) const;
    bool IsEntryFor(UWORD entry, const char* name) const;
    // Empties an occupied bucket and closes the gap it leaves in its probe run.
    void EmptyBucket(size_t hole);

    UWORD mCacheSize;
    sObjectHandleCacheItem* mEntries;
    std::vector<UWORD> mBuckets;
    UWORD mNextWriteIndex = 0;
    UWORD mLastHitIndex = 0;
};
