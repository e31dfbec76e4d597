#include "KVNet/Core/ObjectHandleCache.h"

#include "KVNet/Core/NetObjectHashMap.h"
#include "KVNet/Core/StringUtilities.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace {
size_t BucketCountFor(UWORD size)
{
    size_t count = 1;
    while (count < size_t(size) * 2)
        count *= 2;
    return count;
}
}

cObjectHandleCache::cObjectHandleCache(UWORD size)
    : mCacheSize(size)
    , mEntries(size != 0 ? new sObjectHandleCacheItem[size] : nullptr)
    , mBuckets(size != 0 ? BucketCountFor(size) : 0, kNoEntry)
{
    ClearObjectCache();
}

cObjectHandleCache::~cObjectHandleCache()
{
    delete[] mEntries;
}

bool cObjectHandleCache::IsEntryFor(UWORD entry, const char* name) const
{
    return mEntries[entry].mValid != 0 && std::strcmp(mEntries[entry].mName, name) == 0;
}

size_t cObjectHandleCache::FindBucket(const char* name, ULONG hash) const
{
    const size_t mask = mBuckets.size() - 1;
    size_t bucket = HomeBucket(hash);
    while (mBuckets[bucket] != kNoEntry
           && (mEntries[mBuckets[bucket]].mHash != hash || std::strcmp(mEntries[mBuckets[bucket]].mName, name) != 0))
        bucket = (bucket + 1) & mask;
    return bucket;
}

void cObjectHandleCache::EmptyBucket(size_t hole)
{
    const size_t mask = mBuckets.size() - 1;
    mBuckets[hole] = kNoEntry;
    // Backward-shift deletion: move up every later entry of the run whose probe would now stop at
    // the hole before reaching it.
    for (size_t bucket = (hole + 1) & mask; mBuckets[bucket] != kNoEntry; bucket = (bucket + 1) & mask) {
        const size_t home = HomeBucket(mEntries[mBuckets[bucket]].mHash);
        const bool homeAfterHole = ((bucket - home) & mask) < ((bucket - hole) & mask);
        if (homeAfterHole)
            continue;
        mBuckets[hole] = mBuckets[bucket];
        mBuckets[bucket] = kNoEntry;
        hole = bucket;
    }
}

void cObjectHandleCache::AddObjectToCache(const char* name, UWORD connectionId, UWORD handle)
{
    if (mCacheSize == 0)
        return;
    char stored[sizeof(sObjectHandleCacheItem::mName)];
    strlcpy(stored, name, sizeof(stored));
    const ULONG hash = cNetObjectHashMap::Hash(stored);
    const size_t existing = FindBucket(stored, hash);
    if (mBuckets[existing] != kNoEntry) {
        mEntries[mBuckets[existing]].mValid = 0;
        EmptyBucket(existing);
    }

    // Every valid entry is in the index.
    sObjectHandleCacheItem& item = mEntries[mNextWriteIndex];
    if (item.mValid != 0)
        EmptyBucket(FindBucket(item.mName, item.mHash));
    std::memcpy(item.mName, stored, sizeof(stored));
    item.mConnectionId = connectionId;
    item.mHandle = handle;
    item.mValid = 1;
    item.mHash = hash;
    mBuckets[FindBucket(item.mName, hash)] = mNextWriteIndex;
    mNextWriteIndex = UWORD((mNextWriteIndex + 1) % mCacheSize);
}

bool cObjectHandleCache::TryCacheFind(const char* name, UWORD& connectionId, UWORD& handle)
{
    if (mCacheSize == 0)
        return false;
    UWORD entry = UWORD((mLastHitIndex + 1) % mCacheSize);
    if (!IsEntryFor(entry, name) && !IsEntryFor(entry = mLastHitIndex, name)) {
        entry = mBuckets[FindBucket(name, cNetObjectHashMap::Hash(name))];
        if (entry == kNoEntry)
            return false;
    }
    connectionId = mEntries[entry].mConnectionId;
    handle = mEntries[entry].mHandle;
    mLastHitIndex = entry;
    return true;
}

void cObjectHandleCache::RemoveObjectFromCache(const char* name)
{
    if (mCacheSize == 0)
        return;
    char stored[sizeof(sObjectHandleCacheItem::mName)];
    strlcpy(stored, name, sizeof(stored));
    const size_t bucket = FindBucket(stored, cNetObjectHashMap::Hash(stored));
    if (mBuckets[bucket] == kNoEntry)
        return;
    mEntries[mBuckets[bucket]].mValid = 0;
    EmptyBucket(bucket);
}

void cObjectHandleCache::ClearObjectCache()
{
    for (UWORD i = 0; i < mCacheSize; ++i) {
        mEntries[i].mName[0] = '\0';
        mEntries[i].mConnectionId = INVALID_CONNECTION_ID;
        mEntries[i].mHandle = INVALID_HANDLE;
        mEntries[i].mValid = 0;
        mEntries[i].mHash = 0;
    }
    std::fill(mBuckets.begin(), mBuckets.end(), kNoEntry);
}
