#include "KVNet/Core/NetObjectHashMap.h"

#include <cstring>

namespace {
constexpr ULONG kNameIndexInitialBuckets = 800;
constexpr double kNameIndexLoadFactor = 0.75;
}

cNetObjectHashMap::cNetObjectHashMap()
    : mBuckets(new sEntry* [kNameIndexInitialBuckets] {})
    , mBucketCount(kNameIndexInitialBuckets)
    , mEntryCount(0)
    , mGrowthThreshold(ULONG(kNameIndexInitialBuckets * kNameIndexLoadFactor))
{
}

cNetObjectHashMap::~cNetObjectHashMap()
{
    for (ULONG i = 0; i < mBucketCount; ++i) {
        sEntry* entry = mBuckets[i];
        while (entry != nullptr) {
            sEntry* next = entry->mNext;
            delete entry;
            entry = next;
        }
    }
    delete[] mBuckets;
}

ULONG cNetObjectHashMap::Hash(const char* key)
{
    ULONG hash = 0;
    for (const char* c = key; *c != '\0'; ++c)
        hash = hash * 31 + ULONG(SLONG(SBYTE(*c)));
    return hash;
}

void cNetObjectHashMap::AppendToBucket(sEntry** buckets, ULONG bucketCount, sEntry* entry)
{
    entry->mNext = nullptr;
    sEntry** link = &buckets[Hash(entry->mKey) % bucketCount];
    while (*link != nullptr)
        link = &(*link)->mNext;
    *link = entry;
}

bool cNetObjectHashMap::Insert(const char* key, cNetObject* object)
{
    if (Find(key) != nullptr)
        return false;
    AppendToBucket(mBuckets, mBucketCount, new sEntry{key, object, nullptr});
    ++mEntryCount;
    if (mEntryCount > mGrowthThreshold)
        Grow();
    return true;
}

void cNetObjectHashMap::Grow()
{
    const ULONG newCount = 2 * mBucketCount + 1;
    sEntry** newBuckets = new sEntry* [newCount] {};
    for (ULONG i = 0; i < mBucketCount; ++i) {
        sEntry* entry = mBuckets[i];
        while (entry != nullptr) {
            sEntry* next = entry->mNext;
            AppendToBucket(newBuckets, newCount, entry);
            entry = next;
        }
    }
    delete[] mBuckets;
    mBuckets = newBuckets;
    mBucketCount = newCount;
    mGrowthThreshold = ULONG(newCount * kNameIndexLoadFactor);
}

void cNetObjectHashMap::Remove(const char* key)
{
    for (sEntry** link = &mBuckets[Hash(key) % mBucketCount]; *link != nullptr; link = &(*link)->mNext) {
        sEntry* entry = *link;
        if (std::strcmp(entry->mKey, key) == 0) {
            *link = entry->mNext;
            delete entry;
            --mEntryCount;
            return;
        }
    }
}

cNetObject* cNetObjectHashMap::Find(const char* key) const
{
    for (const sEntry* entry = mBuckets[Hash(key) % mBucketCount]; entry != nullptr; entry = entry->mNext) {
        if (std::strcmp(entry->mKey, key) == 0)
            return entry->mObject;
    }
    return nullptr;
}
