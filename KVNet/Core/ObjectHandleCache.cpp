#include "KVNet/Core/ObjectHandleCache.h"

#include "KVNet/Core/StringUtilities.h"

#include <cstring>

cObjectHandleCache::cObjectHandleCache(UWORD size)
    : mSize(size)
    , mEntries(size != 0 ? new sObjectHandleCacheItem[size] : nullptr)
{
    ClearObjectCache();
}

cObjectHandleCache::~cObjectHandleCache()
{
    delete[] mEntries;
}

void cObjectHandleCache::AddObjectToCache(const char* name, UWORD connectionId, UWORD handle)
{
    if (mSize == 0)
        return;
    sObjectHandleCacheItem& item = mEntries[mNextWriteIndex];
    strlcpy(item.mName, name, sizeof(item.mName));
    item.mConnectionId = connectionId;
    item.mHandle = handle;
    item.mValid = 1;
    mNextWriteIndex = UWORD((mNextWriteIndex + 1) % mSize);
}

bool cObjectHandleCache::TryCacheFind(const char* name, UWORD& connectionId, UWORD& handle)
{
    for (UWORD n = 0; n < mSize; ++n) {
        const UWORD index = UWORD((mLastHitIndex + n) % mSize);
        const sObjectHandleCacheItem& item = mEntries[index];
        if (item.mValid != 0 && std::strcmp(item.mName, name) == 0) {
            connectionId = item.mConnectionId;
            handle = item.mHandle;
            mLastHitIndex = index;
            return true;
        }
    }
    return false;
}

void cObjectHandleCache::ClearObjectCache()
{
    for (UWORD i = 0; i < mSize; ++i) {
        mEntries[i].mName[0] = '\0';
        mEntries[i].mConnectionId = INVALID_CONNECTION_ID;
        mEntries[i].mHandle = INVALID_HANDLE;
        mEntries[i].mValid = 0;
    }
}
