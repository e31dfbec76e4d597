#pragma once

#include "KVNet/Core/NetObject.h"

class cObjectHandleCache;

// A net object that turns a path ("object name" or "host name/object name") into the pair
// (connection id, handle) by asking the registry, and hands the answer to FoundObject. An
// optional cache answers repeated lookups locally. The answer always arrives later, through
// the queue.
class cSeekObject : public cNetObject
{
public:
    // A cached answer is one byte longer than the registry's, so it is never cached again, and
    // is told from another unit's answer by it.
    static constexpr UWORD kCachedReplyLength = 3;

    cSeekObject(const char* name, int numberOfParameters, bool tickScan, UWORD cacheSize);
    ~cSeekObject() override;

    // Starts a lookup; returns true, doing nothing, while another one is pending.
    bool SeekObject(const char* path);
    // Sends a find request for the path without touching the pending mark or the cache.
    void FindObject(const char* path);
    void ClearObjectCache();
    // Forgets the cached answer for the path: its object has gone.
    void ForgetCachedObject(const char* path);

    void EntrypointMessage(cKVNetMessage& message) override;
    void ConnectionTerminated(UWORD connectionId, bool lostComms) override;

    // The answer: 0xFFFF for both when the object was not found.
    virtual void FoundObject(const char* path, UWORD connectionId, UWORD handle) = 0;

    bool IsSeekPending() const { return mSeekPending; }
    // The number of paths the cache remembers; 0 without a cache.
    UWORD GetCacheSize() const { return mCacheSize; }

protected:
    void ClearSeekPending() { mSeekPending = false; }
    // Whether a found or not-found reply can be a registry's answer to this object's searches:
    // from handle 0, over no connection for an object of this unit.
    bool IsRegistryAnswer(const cKVNetMessage& message) const;
    // The path of the search under way, or of the last one.
    const char* GetSeekName() const { return mSeekName; }

private:
    void SendFindRequest(const char* path);

    cObjectHandleCache* mObjectCache;
    cKVNetMessage mCachedReply;
    char mSeekName[128];
    bool mSeekPending;
    UWORD mCacheSize;
};
