#pragma once

#include "KVNet/Core/KVTypes.h"

class cNetObject;

// The registry's name index: a chained hash table from a name (kept by the registry in its
// fixed name slots) to the object registered under it.
class cNetObjectHashMap
{
public:
    cNetObjectHashMap();
    virtual ~cNetObjectHashMap();

    cNetObjectHashMap(const cNetObjectHashMap&) = delete;
    cNetObjectHashMap& operator=(const cNetObjectHashMap&) = delete;

    // False, leaving the index as it was, when the name is already there.
    bool Insert(const char* key, cNetObject* object);
    void Remove(const char* key);
    cNetObject* Find(const char* key) const;

    ULONG GetEntryCount() const { return mEntryCount; }
    ULONG GetBucketCount() const { return mBucketCount; }

    static ULONG Hash(const char* key);

private:
    struct sEntry
    {
        const char* mKey;
        cNetObject* mObject;
        sEntry* mNext;
    };

    void AppendToBucket(sEntry** buckets, ULONG bucketCount, sEntry* entry);
    void Grow();

    sEntry** mBuckets;
    ULONG mBucketCount;
    ULONG mEntryCount;
    ULONG mGrowthThreshold;
};
