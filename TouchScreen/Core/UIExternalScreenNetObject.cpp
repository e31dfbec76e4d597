#include "TouchScreen/Core/UIExternalScreenNetObject.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/UnitConversions.h"
#include "TouchScreen/Core/Clients/ShellObjectPaths.h"

cUIExternalScreenNetObject::cUIExternalScreenNetObject(const char* name, QObject* parent)
    : QObject(parent)
    , cSeekObject(name, 1, false, 0)
{
}

cUIExternalScreenNetObject::~cUIExternalScreenNetObject()
{
    Unregister();
}

void cUIExternalScreenNetObject::CreateStaticAssignments()
{
    const std::string path = SurfaceObjectPath(kSurfaceObjectName);
    SeekObject(path.c_str());
    CreateAssignmentsUtility(path.c_str(), kSettingsParam, GetName(), kSettingsParam, true, 0, 1);
}

void cUIExternalScreenNetObject::FoundObject(const char*, UWORD connectionId, UWORD handle)
{
    if (connectionId == 0xFFFF || handle == 0xFFFF)
        return;
    std::lock_guard<std::mutex> lock(mSettingsMutex);
    mSurfaceConnectionId = connectionId;
    mSurfaceHandle = handle;
    mFound = true;
}

bool cUIExternalScreenNetObject::IsSurfaceObjectFound() const
{
    std::lock_guard<std::mutex> lock(mSettingsMutex);
    return mFound;
}

eViewPortOffset cUIExternalScreenNetObject::GetViewportOffset() const
{
    std::lock_guard<std::mutex> lock(mSettingsMutex);
    return mViewportOffset;
}

eExternalAppType cUIExternalScreenNetObject::GetExternalAppType() const
{
    std::lock_guard<std::mutex> lock(mSettingsMutex);
    return mExternalAppType;
}

bool cUIExternalScreenNetObject::StoreOffset(eViewPortOffset offset)
{
    std::lock_guard<std::mutex> lock(mSettingsMutex);
    if (mViewportOffset == offset)
        return false;
    mViewportOffset = offset;
    return true;
}

bool cUIExternalScreenNetObject::StoreAppType(eExternalAppType appType)
{
    std::lock_guard<std::mutex> lock(mSettingsMutex);
    if (mExternalAppType == appType)
        return false;
    mExternalAppType = appType;
    return true;
}

void cUIExternalScreenNetObject::SetViewportOffsetAndAppType(eViewPortOffset offset, eExternalAppType appType)
{
    if (offset == GetViewportOffset() && appType == GetExternalAppType())
        return;
    if (StoreOffset(offset))
        Q_EMIT ViewportOffsetChanged();
    if (StoreAppType(appType))
        Q_EMIT ExternalAppTypeChanged();

    // A message of its own: the object's scratch message belongs to the syscall thread.
    cKVNetMessage message(2);
    message.mConnectionId = 0xFFFF;
    message.mDestination = 0xFFFF;
    message.mSource = GetHandle();
    message.mMethod = kSettingsParam;
    message.SetDataBufferUBYTE(GetViewportOffset(), 0);
    message.SetDataBufferUBYTE(GetExternalAppType(), 1);
    {
        cMessagesPollLocker lock;
        InformOtherObjects(message);
    }
    Q_EMIT ExternalScreenSettingsChanged();
}

void cUIExternalScreenNetObject::UpdateViewport()
{
    UWORD connectionId = 0xFFFF;
    UWORD handle = 0xFFFF;
    {
        std::lock_guard<std::mutex> lock(mSettingsMutex);
        if (!mFound)
            return;
        connectionId = mSurfaceConnectionId;
        handle = mSurfaceHandle;
    }
    cKVNetMessage message(0);
    message.mConnectionId = connectionId;
    message.mDestination = handle;
    message.mSource = GetHandle();
    message.mMethod = kRefreshViewportCommand;
    SyscallSendMessage(message);
}

void cUIExternalScreenNetObject::EntrypointMessage(cKVNetMessage& message)
{
    if (message.mMethod == kSettingsParam) {
        ReceiveSettings(message);
        return;
    }
    cSeekObject::EntrypointMessage(message);
}

void cUIExternalScreenNetObject::ReceiveSettings(const cKVNetMessage& message)
{
    if (message.GetLength() < 2) {
        DebugErrTrace(TRACE_HERE, "External screen settings of %d bytes refused", int(message.GetLength()));
        return;
    }
    UBYTE offset = message.GetDataBufferUBYTE(0);
    if (offset > kHighestOffset) {
        DebugErrTrace(TRACE_HERE, "Unknown offset type");
        offset = VIEWPORT_OFFSET_LEFT;
    }
    const bool offsetChanged = StoreOffset(eViewPortOffset(offset));
    if (offsetChanged)
        Q_EMIT ViewportOffsetChanged();

    UBYTE appType = message.GetDataBufferUBYTE(1);
    if (appType > kHighestAppType) {
        DebugErrTrace(TRACE_HERE, "Unknown app type");
        appType = EXTERNAL_APP_METERING;
    }
    const bool appTypeChanged = StoreAppType(eExternalAppType(appType));
    if (appTypeChanged)
        Q_EMIT ExternalAppTypeChanged();

    if (offsetChanged || appTypeChanged)
        Q_EMIT ExternalScreenSettingsChanged();
}

#include "moc_UIExternalScreenNetObject.cpp"
