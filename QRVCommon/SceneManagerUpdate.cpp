// Scene updates and the update busy states that other units report to the scene manager.

#include "QRVCommon/SceneManager.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/SceneData.h"
#include "QRVCommon/SceneHeader.h"
#include "QRVCommon/SceneNumbers.h"

#include <deque>
#include <vector>

bool cSceneManager::SendUpdateMessage(const sSceneObjectInfo& item)
{
    if (mSceneUpdateMode == SCENE_UPDATE_MODE_NONE) {
        // Nothing goes out, so no answer will come: the caller drops the item.
        DebugErrTrace(TRACE_HERE, "Incorrect eSceneUpdateMode in Auto Scope Update Stop");
        return false;
    }
    const bool relative = mSceneUpdateMode == SCENE_UPDATE_MODE_RELATIVE && item.mRelative;
    const UBYTE* status = nullptr;
    UWORD statusLength = 0;
    if (relative) {
        const UBYTE* base = nullptr;
        UWORD baseLength = 0;
        if (!FindObjectStatus(GetSceneUpdateBaseData(), item.mObjectName, base, baseLength) ||
            !FindObjectStatus(mSceneData, item.mObjectName, status, statusLength))
            return false;
        if (ULONG(baseLength) + statusLength > 0xFFFF) {
            DebugErrTrace(TRACE_HERE, "Relative update of %s too long", item.mObjectName);
            return false;
        }
        // The base's status may lie in the working buffer's neighbour; both are copied out
        // before the message is formed.
        std::vector<UBYTE> payload(base, base + baseLength);
        payload.insert(payload.end(), status, status + statusLength);
        AddressMessageTo(mFoundConnectionId, mFoundHandle, M_ALL_RELATIVE_UPDATE_CURRENT_STORE);
        mMessage.SetLength(UWORD(payload.size()));
        if (!payload.empty())
            mMessage.SetDataBufferBytes(payload.data(), int(payload.size()), 0);
        SyscallSendMessage(mMessage);
        return true;
    }
    AddressMessageTo(mFoundConnectionId, mFoundHandle, M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE);
    if (!item.mAbsolute) {
        mMessage.SetLength(0);
        SyscallSendMessage(mMessage);
        return true;
    }
    if (!FindObjectStatus(mSceneData, item.mObjectName, status, statusLength))
        return false;
    mMessage.SetLength(statusLength);
    if (statusLength != 0)
        mMessage.SetDataBufferBytes(status, statusLength, 0);
    SyscallSendMessage(mMessage);
    return true;
}

void cSceneManager::InformOtherObjectsOfSceneUpdateStatusChanged()
{
    for (UWORD parameter : {kSceneUpdateScopeParameter, kUnitSceneUpdateScopeParameter}) {
        PrepareOwnParameterMessage(parameter, 1);
        mMessage.SetDataBufferUBYTE(UBYTE(mSceneUpdateScope), 0);
        InformOtherObjects(mMessage);
    }
}

void cSceneManager::CancelSceneUpdate(const cKVNetMessage* message)
{
    const UWORD connectionId = message != nullptr ? message->mConnectionId : INVALID_CONNECTION_ID;
    const UWORD handle = message != nullptr ? message->mSource : INVALID_HANDLE;
    if (mSceneUpdateScope == SCENE_UPDATE_SCOPE_AUTO) {
        if (IsIdle()) {
            sSceneObjectInfo item;
            item.mRequesterConnectionId = connectionId;
            item.mRequesterHandle = handle;
            item.mSceneNumber = kSceneNone;
            item.mAction = AUTO_UPDATE_STOP_ACTION;
            AddAllObjectsToSceneQueue(item);
            mSceneUpdateScope = SCENE_UPDATE_SCOPE_NONE;
            InformOtherObjectsOfSceneUpdateStatusChanged();
            ProcessEvent(SME_CONTINUE, nullptr);
        } else {
            SendReply(M_REPLY_FAIL, connectionId, handle);
        }
    }
    mSceneUpdateScope = SCENE_UPDATE_SCOPE_NONE;
    mSceneUpdateMode = SCENE_UPDATE_MODE_NONE;
    mUpdateOwner = INVALID_CONNECTION_ID;
    // An update that queued nothing has no run whose end would clear it; left set, it would
    // take the next store's end for its own.
    if (mActionQueue.empty())
        mUpdate = false;
    InformOtherObjectsOfSceneUpdateStatusChanged();
}

void cSceneManager::SetUnitSceneUpdateScope(const cKVNetMessage& message)
{
    const UWORD connectionId = message.mConnectionId;
    // The table has a place for connection ids 1 to 70 only: an object of this unit (0) or a
    // connection beyond them reports nothing that could be kept.
    if (connectionId < 1 || connectionId > kNumberOfBusyEntries) {
        DebugErrTrace(TRACE_HERE, "Scene update scope from connection id %d ignored", int(connectionId));
        return;
    }
    if (!message.IsInPayload(0, 1) || message.GetDataBufferUBYTE(0) > SCENE_UPDATE_SCOPE_NONE) {
        DebugErrTrace(TRACE_HERE, "Scene update scope from connection id %d unreadable", int(connectionId));
        return;
    }
    mBusy[connectionId - 1] = eSceneUpdateScope(message.GetDataBufferUBYTE(0));
    InformOtherObjects(message);
    cKVNetMessage busy(message);
    busy.mMethod = kAnyUnitSceneUpdateBusyParameter;
    InformOtherObjects(busy);
}

cSceneManager::eSceneUpdateScope cSceneManager::GetBusyEntry(UWORD connectionId) const
{
    if (connectionId < 1 || connectionId > kNumberOfBusyEntries)
        return SCENE_UPDATE_SCOPE_NONE;
    return mBusy[connectionId - 1];
}

UBYTE cSceneManager::GetFirstBusyScope() const
{
    for (eSceneUpdateScope entry : mBusy) {
        if (entry != SCENE_UPDATE_SCOPE_NONE)
            return UBYTE(entry);
    }
    return UBYTE(SCENE_UPDATE_SCOPE_NONE);
}

bool cSceneManager::GetSceneUpdateIsAnyBusy() const
{
    if (mSceneUpdateScope == SCENE_UPDATE_SCOPE_AUTO)
        return true;
    for (eSceneUpdateScope entry : mBusy) {
        if (entry == SCENE_UPDATE_SCOPE_AUTO)
            return true;
    }
    return false;
}

void cSceneManager::InformOtherObjectsOfScenePreviewModeStatusChanged()
{
    PrepareOwnParameterMessage(kPreviewModeParameter, 1);
    mMessage.SetDataBufferUBYTE(mPreview ? 1 : 0, 0);
    InformOtherObjects(mMessage);
}

void cSceneManager::ConnectionTerminated(UWORD connectionId, bool lostComms)
{
    // A remote that went away answers nothing more: a copy waiting for it would wait for good.
    if (mBound && connectionId == mRemoteConnectionId) {
        if (IsIdle() || mState == SMS_SYNCING) {
            SetRemoteSceneManager(nullptr, false);
        } else {
            mBound = false;
            mSyncQueue.clear();
            UpdateScenesToSync();
        }
    }
    if (mPreview && connectionId == mPreviewOwner) {
        SetPreviewModeStatus(nullptr);
        mPreviewOwner = INVALID_CONNECTION_ID;
    }
    if ((mSceneUpdateScope != SCENE_UPDATE_SCOPE_NONE || mSceneUpdateMode != SCENE_UPDATE_MODE_NONE) &&
        connectionId == mUpdateOwner) {
        CancelSceneUpdate(nullptr);
        mUpdateOwner = INVALID_CONNECTION_ID;
    }
    cSeekObject::ConnectionTerminated(connectionId, lostComms);
    if (connectionId >= 1 && connectionId <= kNumberOfBusyEntries &&
        mBusy[connectionId - 1] != SCENE_UPDATE_SCOPE_NONE) {
        mBusy[connectionId - 1] = SCENE_UPDATE_SCOPE_NONE;
        for (UWORD parameter : {kUnitSceneUpdateScopeParameter, kAnyUnitSceneUpdateBusyParameter}) {
            PrepareOwnParameterMessage(parameter, 1);
            mMessage.SetDataBufferUBYTE(UBYTE(SCENE_UPDATE_SCOPE_NONE), 0);
            InformOtherObjects(mMessage);
        }
    }
}

std::deque<UWORD> cSceneManager::TakeUpdateScenes()
{
    std::deque<UWORD> scenes;
    scenes.swap(mUpdateScenes);
    return scenes;
}

void cSceneManager::SetSceneUpdateScope(const cKVNetMessage& message)
{
    if (!IsIdle()) {
        DebugErrTrace(TRACE_HERE, "SetAutoSceneUpdateScope in Non Idle State");
        SendReply(M_REPLY_FAIL, message.mConnectionId, message.mSource);
        return;
    }
    const bool on = message.IsInPayload(0, 1) && message.GetDataBufferUBYTE(0) != 0;
    const UBYTE role = message.IsInPayload(1, 1) ? message.GetDataBufferUBYTE(1) : 0;
    if (message.mMethod == kSetManualSceneUpdateScope) {
        mSceneUpdateScope = on ? SCENE_UPDATE_SCOPE_MANUAL : SCENE_UPDATE_SCOPE_NONE;
        mUpdateOwner = message.mConnectionId;
        StoreUpdateSceneBase(role);
        InformOtherObjectsOfSceneUpdateStatusChanged();
        mUploadMessageCount = 0;
        return;
    }
    sSceneObjectInfo item;
    item.mRequesterConnectionId = message.mConnectionId;
    item.mRequesterHandle = message.mSource;
    item.mSceneNumber = kSceneNone;
    item.mAction = on ? AUTO_UPDATE_START_ACTION : AUTO_UPDATE_STOP_ACTION;
    AddAllObjectsToSceneQueue(item);
    mSceneUpdateScope = on ? SCENE_UPDATE_SCOPE_AUTO : SCENE_UPDATE_SCOPE_NONE;
    InformOtherObjectsOfSceneUpdateStatusChanged();
    ProcessEvent(SME_CONTINUE, nullptr);
    mUpdateOwner = message.mConnectionId;
    mUploadMessageCount = 0;
    StoreUpdateSceneBase(role);
}

void cSceneManager::ApplySceneUpdate(const cKVNetMessage& message)
{
    if (!IsIdle()) {
        DebugErrTrace(TRACE_HERE, "ApplySceneUpdate when not Idle");
        SendReply(M_REPLY_FAIL, message.mConnectionId, message.mSource);
        return;
    }
    int position = 0;
    if (mUploadMessageCount == 0) {
        if (!message.IsInPayload(0, 2)) {
            DebugErrTrace(TRACE_HERE, "ApplySceneUpdate without its scene list");
            SendReply(M_REPLY_FAIL, message.mConnectionId, message.mSource);
            return;
        }
        const int count = message.GetDataBufferUWORD(0);
        position = 2;
        mUpdateScenes.clear();
        for (int i = 0; i < count && message.IsInPayload(position, 2); ++i, position += 2) {
            const UWORD scene = message.GetDataBufferUWORD(position);
            cSceneHeader header;
            LoadHeaderOf(scene, header);
            // Locked scenes and scenes without data are left out.
            if (header.mExistsWithData && !header.mLocked)
                mUpdateScenes.push_back(scene);
        }
        mUpdate = true;
        mRequesterConnectionId = message.mConnectionId;
        mRequesterHandle = message.mSource;
    }
    switch (mSceneUpdateScope) {
    case SCENE_UPDATE_SCOPE_MANUAL:
        ApplyManualScopeSceneUpdate(message, position);
        break;
    case SCENE_UPDATE_SCOPE_AUTO:
        ApplyAutoScopeSceneUpdate(message);
        break;
    default:
        // Nothing will be queued, so no run would ever answer: the asker learns at once.
        DebugErrTrace(TRACE_HERE, "ApplySceneUpdate with no Scope");
        mUpdate = false;
        mUpdateScenes.clear();
        SendReply(M_REPLY_FAIL, mRequesterConnectionId, mRequesterHandle);
        mRequesterConnectionId = INVALID_CONNECTION_ID;
        mRequesterHandle = INVALID_HANDLE;
        break;
    }
}

void cSceneManager::ApplyAutoScopeSceneUpdate(const cKVNetMessage& message)
{
    sSceneObjectInfo item;
    item.mRequesterConnectionId = message.mConnectionId;
    item.mRequesterHandle = message.mSource;
    item.mSceneNumber = kSceneNone;
    item.mAction = AUTO_UPDATE_ACTION;
    if (!mUpdateScenes.empty()) {
        for (UWORD scene : TakeUpdateScenes()) {
            item.mSceneNumber = scene;
            AddAllObjectsToSceneQueue(item);
        }
    } else {
        mUpdate = false;
        mSceneUpdateScope = SCENE_UPDATE_SCOPE_NONE;
        mSceneUpdateMode = SCENE_UPDATE_MODE_NONE;
        InformOtherObjectsOfSceneUpdateStatusChanged();
        SendReply(M_REPLY_OK, mRequesterConnectionId, mRequesterHandle);
        mRequesterConnectionId = INVALID_CONNECTION_ID;
        mRequesterHandle = INVALID_HANDLE;
    }
    // Every object stops tracking its changes once the update has run.
    mSceneUpdateScope = SCENE_UPDATE_SCOPE_NONE;
    item.mSceneNumber = kSceneNone;
    item.mAction = AUTO_UPDATE_STOP_ACTION;
    AddAllObjectsToSceneQueue(item);
    InformOtherObjectsOfSceneUpdateStatusChanged();
    ProcessEvent(SME_CONTINUE, nullptr);
}

void cSceneManager::CopyRecallFiltersRequest(const cKVNetMessage& message)
{
    if (!message.IsInPayload(0, 4)) {
        DebugErrTrace(TRACE_HERE, "CopyRecallFilters without its scenes");
        return;
    }
    const UWORD source = message.GetDataBufferUWORD(0);
    const int count = message.GetDataBufferUWORD(2);
    std::deque<UWORD> targets;
    for (int i = 0, position = 4; i < count && message.IsInPayload(position, 2); ++i, position += 2)
        targets.push_back(message.GetDataBufferUWORD(position));
    CopyRecallFilters(source, targets);
    if (IsIdle()) {
        if (IsSyncWaiting())
            ProcessEvent(SME_SYNC, nullptr);
    } else {
        DebugTrace(TRACE_HERE, "Checking Sync Q from non idle state");
    }
}
