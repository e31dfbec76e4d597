#include "KVNet/Core/SeekObject.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/ObjectHandleCache.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/StringUtilities.h"
#include "KVNet/Core/Syscall.h"

#include <cstring>

namespace {
constexpr UWORD kRegistryFoundReplyLength = 2;
}

cSeekObject::cSeekObject(const char* name, int numberOfParameters, bool tickScan, UWORD cacheSize)
    : cNetObject(name, UWORD(numberOfParameters), tickScan, false)
    , mObjectCache(cacheSize != 0 ? new cObjectHandleCache(cacheSize) : nullptr)
    , mSeekName{}
    , mSeekPending(false)
    , mCacheSize(cacheSize)
{
}

// The syscall thread may be delivering an answer to this object right now, and the base class
// would unregister only after the cache is gone: unregistering first waits for that delivery
// (it holds the messages-poll lock) and stops every later one.
cSeekObject::~cSeekObject()
{
    if (IsRegistered()) {
        DebugInternalErrTrace(TRACE_HERE, "This object (%s) should have been unregistered by now", GetName());
        Unregister();
    }
    delete mObjectCache;
    mObjectCache = nullptr;
}

bool cSeekObject::SeekObject(const char* path)
{
    if (mSeekPending)
        return true;
    strlcpy(mSeekName, path, sizeof(mSeekName));

    UWORD connectionId = INVALID_CONNECTION_ID;
    UWORD handle = INVALID_HANDLE;
    if (mObjectCache != nullptr && mObjectCache->TryCacheFind(mSeekName, connectionId, handle)) {
        mCachedReply.mConnectionId = connectionId;
        mCachedReply.mDestination = GetHandle();
        mCachedReply.mSource = 0;
        mCachedReply.mMethod = M_REPLY_OK;
        mCachedReply.SetLength(kCachedReplyLength);
        mCachedReply.SetDataBufferUWORD(handle, 0);
        mCachedReply.SetDataBufferUBYTE(0, 2);
        mSeekPending = true;
        // Delivered locally whatever its connection id.
        if (gRegistryRouter != nullptr)
            gRegistryRouter->PostLocalMessage(mCachedReply);
        return false;
    }
    mSeekPending = true;
    SendFindRequest(mSeekName);
    return false;
}

void cSeekObject::FindObject(const char* path)
{
    SendFindRequest(path);
}

void cSeekObject::SendFindRequest(const char* path)
{
    mMessage.mConnectionId = LOCAL_CONNECTION_ID;
    mMessage.mDestination = 0;
    mMessage.mSource = GetHandle();
    mMessage.mMethod = M_REG_FIND_OBJECT;
    mMessage.SetLength(UWORD(std::strlen(path) + 1));
    mMessage.SetDataBufferString(path, 0);
    SyscallSendMessage(mMessage);
}

void cSeekObject::ClearObjectCache()
{
    if (mObjectCache != nullptr)
        mObjectCache->ClearObjectCache();
}

bool cSeekObject::IsRegistryAnswer(const cKVNetMessage& message) const
{
    if (message.mSource != 0)
        return false;
    // Another unit's registry answers a search for its object over that unit's connection.
    return message.mConnectionId == LOCAL_CONNECTION_ID || std::strchr(mSeekName, '/') != nullptr;
}

void cSeekObject::ForgetCachedObject(const char* path)
{
    if (mObjectCache != nullptr)
        mObjectCache->RemoveObjectFromCache(path);
}

void cSeekObject::EntrypointMessage(cKVNetMessage& message)
{
    // A peer's found or not-found reply taken for the registry's would end the search with the
    // peer's handle, and the registry's answer, coming after, would be taken for the next search:
    // a system builder then joins each link's destination to the next link's source, objects of
    // this unit that were never meant to be linked, and two such links pass values round for ever.
    if ((message.mMethod == M_REPLY_OK || message.mMethod == M_REPLY_FAIL) && mSeekPending
        && !IsRegistryAnswer(message)) {
        DebugInputRefusalTrace(TRACE_HERE,
                               "Reply 0x%X from handle %d, connection %d, to \"%s\" refused: it answers no search",
                               unsigned(message.mMethod), int(message.mSource), int(message.mConnectionId), GetName());
        return;
    }
    switch (message.mMethod) {
    case M_REPLY_FAIL:
        if (mSeekPending) {
            mSeekPending = false;
            FoundObject(mSeekName, INVALID_CONNECTION_ID, INVALID_HANDLE);
        }
        break;
    case M_REPLY_OK:
        if (mSeekPending) {
            if (message.GetLength() < kRegistryFoundReplyLength) {
                // A found-reply without its handle cannot be used; treat it as not found.
                mSeekPending = false;
                FoundObject(mSeekName, INVALID_CONNECTION_ID, INVALID_HANDLE);
                break;
            }
            mSeekPending = false;
            const UWORD handle = message.GetDataBufferUWORD(0);
            if (mObjectCache != nullptr && message.GetLength() == kRegistryFoundReplyLength)
                mObjectCache->AddObjectToCache(mSeekName, message.mConnectionId, handle);
            FoundObject(mSeekName, message.mConnectionId, handle);
        }
        break;
    default:
        cNetObject::EntrypointMessage(message);
        break;
    }
}

void cSeekObject::ConnectionTerminated(UWORD connectionId, bool lostComms)
{
    cNetObject::ConnectionTerminated(connectionId, lostComms);
    ClearObjectCache();
}
