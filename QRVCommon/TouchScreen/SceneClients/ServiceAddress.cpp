#include "QRVCommon/TouchScreen/SceneClients/ServiceAddress.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/KVNetMessage.h"

cServiceAddress::cServiceAddress(const QString& hostName, const char* serviceName, std::atomic<UWORD>& handle,
                                 std::atomic<UWORD>& connectionId, eLookup lookup)
    : mPath((hostName + QLatin1String(serviceName)).toLocal8Bit())
    , mHandle(handle)
    , mConnectionId(connectionId)
    , mLookup(lookup)
{
    mHandle = INVALID_HANDLE;
    mConnectionId = INVALID_CONNECTION_ID;
}

bool cServiceAddress::Found(UWORD connectionId, UWORD handle)
{
    if (handle == INVALID_HANDLE || connectionId == INVALID_CONNECTION_ID) {
        mHandle = INVALID_HANDLE;
        mConnectionId = INVALID_CONNECTION_ID;
        if (mLookup == LOOK_ONCE) {
            if (!mLost.exchange(true))
                DebugErrTrace(TRACE_HERE, "\"%s\" not found", mPath.constData());
            return false;
        }
        mSeekAgain = true;
        if (!mLookupFailed)
            DebugErrTrace(TRACE_HERE, "\"%s\" not found: looking again", mPath.constData());
        mLookupFailed = true;
        return false;
    }
    const bool relink = mLookupFailed;
    mLookupFailed = false;
    mConnectionId = connectionId;
    mHandle = handle;
    return relink;
}

bool cServiceAddress::Address(cKVNetMessage& message, UWORD source) const
{
    const UWORD handle = mHandle.load();
    const UWORD connectionId = mConnectionId.load();
    if (handle == INVALID_HANDLE || connectionId == INVALID_CONNECTION_ID)
        return false;
    message.mConnectionId = connectionId;
    message.mDestination = handle;
    message.mSource = source;
    return true;
}
