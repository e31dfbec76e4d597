// Keeping two scene managers of the same kind equal: a manager bound to a remote one copies
// all 500 scenes one way, then every scene whose header changes on either side.

#include "QRVCommon/SceneManager.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/ParameterLinkingCommand.h"
#include "KVNet/Core/StringUtilities.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/SystemBuilder.h"
#include "QRVCommon/SceneData.h"
#include "QRVCommon/SceneHeader.h"
#include "QRVCommon/SceneNumbers.h"

#include <algorithm>
#include <cstring>

void cSceneManager::SetRemoteSceneManager(const char* path, bool localIsMaster)
{
    if (path != nullptr && path[0] != '\0') {
        if (!IsIdle()) {
            DebugErrTrace(TRACE_HERE, "%s - Not Idle %d", GetName(), int(mState));
            return;
        }
        strlcpy(mRemoteSceneManagerName, path, sizeof(mRemoteSceneManagerName));
        mSyncQueue.clear();
        for (UWORD scene = 0; scene < kNumberOfUserScenes; ++scene)
            mSyncQueue.push_back({scene, localIsMaster ? SYNC_TO_REMOTE : SYNC_FROM_REMOTE});
        UpdateScenesToSync();
        mRemoteSearch = true;
        SeekObject(mRemoteSceneManagerName);
        return;
    }
    if (!IsIdle() && mState != SMS_SYNCING) {
        DebugErrTrace(TRACE_HERE, "%s - Not Idle %d", GetName(), int(mState));
        return;
    }
    mState = SMS_IDLE_REMOTE_RELEASED;
    mRemoteSceneManagerName[0] = '\0';
    mRemoteConnectionId = INVALID_CONNECTION_ID;
    mRemoteHandle = INVALID_HANDLE;
    mSyncQueue.clear();
    UpdateScenesToSync();
    if (mRemoteSearch)
        AbandonRemoteSearch();
    mBound = false;
    mAwaitingPushAnswer = false;
    if (mSyncPull)
        AbandonUpload("remote released");
}

void cSceneManager::AbandonRemoteSearch()
{
    // A search forwarded to a unit that went away is never answered: left pending, it would
    // swallow the next remote's search, and that sync would never start.
    mRemoteSearch = false;
    ClearSeekPending();
    if (mDeferredSeekName[0] != '\0') {
        char name[sizeof(mDeferredSeekName)];
        std::memcpy(name, mDeferredSeekName, sizeof(name));
        mDeferredSeekName[0] = '\0';
        SeekObject(name);
    }
}

void cSceneManager::AddSceneToSyncQueue(UWORD scene, bool toRemote)
{
    mSyncQueue.push_back({scene, toRemote ? SYNC_TO_REMOTE : SYNC_FROM_REMOTE});
    UpdateScenesToSync();
}

void cSceneManager::StoreRemoteSceneManagerHandle(UWORD connectionId, UWORD handle)
{
    if (connectionId == INVALID_CONNECTION_ID || handle == INVALID_HANDLE) {
        // Nowhere to send them: the scenes queued for the remote are dropped.
        DebugErrTrace(TRACE_HERE, "Seek Remote Scene Manager Failed");
        mSyncQueue.clear();
        UpdateScenesToSync();
        return;
    }
    mBound = true;
    mRemoteConnectionId = connectionId;
    mRemoteHandle = handle;
    cSystemBuilder* builder = gSystemBuilder.Load();
    if (builder != nullptr) {
        sParameterLinkingCommand command;
        command.mSourceParam = kSceneHeaderChangedParameter;
        command.mDestParam = kSceneHeaderChangedParameter;
        command.SetSourcePath(mRemoteSceneManagerName);
        command.SetDestinationPath(GetName());
        command.mSync = 0;
        command.mBidirect = 0;
        builder->AddLinkCommandToList(command, false);
    } else {
        DebugErrTrace(TRACE_HERE, "No system builder to follow the remote scene manager's changes");
    }
    // Found while busy, the copy starts once the manager is idle again.
    if (IsIdle())
        ProcessEvent(SME_SYNC, nullptr);
}

void cSceneManager::GetObjectHandle(const char* name)
{
    mSeeking = true;
    if (mRemoteSearch) {
        strlcpy(mDeferredSeekName, name, sizeof(mDeferredSeekName));
        return;
    }
    SeekObject(name);
}

// The remote answers with the scene's messages, each taken as an upload into this side.
void cSceneManager::RequestSceneFromRemoteSceneManager(UWORD scene)
{
    mUploadSceneNumber = scene;
    mUploadMessageCount = 0;
    mUploadBytesReceived = 0;
    mUploadInProgress = true;
    mSyncPull = true;
    if (scene == kSceneCurrentSettings)
        UpdatemScene(kSceneCurrentSettings);
    cKVNetMessage request(2);
    request.mConnectionId = mRemoteConnectionId;
    request.mDestination = mRemoteHandle;
    request.mSource = GetHandle();
    request.mMethod = kSceneDownload;
    request.SetDataBufferUWORD(scene, 0);
    SyscallSendMessage(request);
}

void cSceneManager::SyncScenes(cKVNetMessage* message)
{
    if (mSyncQueue.empty() || !mBound) {
        ProcessEvent(SME_CONTINUE, nullptr);
        return;
    }
    const sSyncEntry entry = mSyncQueue.front();
    if (entry.mDirection == SYNC_TO_REMOTE) {
        if (mAwaitingPushAnswer)
            return;
        cKVNetMessage start(2);
        start.mConnectionId = mRemoteConnectionId;
        start.mDestination = mRemoteHandle;
        start.mSource = GetHandle();
        start.mMethod = kSceneUploadStart;
        start.SetDataBufferUWORD(entry.mScene, 0);
        SyscallSendMessage(start);
        SendSceneToRemoteSceneManager(entry.mScene, mRemoteConnectionId, mRemoteHandle);
        mAwaitingPushAnswer = true;
        return;
    }
    if (!mSyncPull) {
        RequestSceneFromRemoteSceneManager(entry.mScene);
        return;
    }
    if (message == nullptr)
        return;
    SceneUpload(*message);
    if (mUploadInProgress)
        return;
    if (mSyncPull) {
        // The message could not be taken: the upload was abandoned.
        mSyncPull = false;
    }
    if (!mSyncQueue.empty())
        mSyncQueue.pop_front();
    UpdateScenesToSync();
    ProcessEvent(SME_SYNC, nullptr);
}

void cSceneManager::AbandonSyncEntry(const char* why)
{
    DebugErrTrace(TRACE_HERE, "Scene sync of %d %s", mSyncQueue.empty() ? -1 : int(mSyncQueue.front().mScene), why);
    if (mSyncPull)
        AbandonUpload(why);
    mAwaitingPushAnswer = false;
    if (!mSyncQueue.empty())
        mSyncQueue.pop_front();
    UpdateScenesToSync();
    ProcessEvent(SME_SYNC, nullptr);
}

void cSceneManager::SceneHeaderChanged(const cKVNetMessage& message)
{
    // Only the bound remote's own changes are followed.
    if (!mBound || message.mConnectionId != mRemoteConnectionId || message.mSource != mRemoteHandle ||
        !message.IsInPayload(0, 2))
        return;
    const UWORD scene = message.GetDataBufferUWORD(0);
    if (!IsUserScene(scene))
        return;
    if (mState == SMS_SYNCING) {
        // The scene being exchanged reports its own arrival: it is not fetched back.
        if (!mSyncQueue.empty() && mSyncQueue.front().mScene == scene)
            return;
        mSyncQueue.push_back({scene, SYNC_FROM_REMOTE});
        UpdateScenesToSync();
        return;
    }
    mSyncQueue.push_back({scene, SYNC_FROM_REMOTE});
    UpdateScenesToSync();
    if (IsIdle())
        ProcessEvent(SME_SYNC, nullptr);
    else
        DebugTrace(TRACE_HERE, "Checking Sync Q from non idle state");
}

void cSceneManager::CheckSyncQ()
{
    if (!IsIdle()) {
        DebugTrace(TRACE_HERE, "Checking Sync Q from non idle state");
        return;
    }
    if (IsSyncWaiting())
        ProcessEvent(SME_SYNC, nullptr);
}

void cSceneManager::SceneHeaderRequest(const cKVNetMessage& message)
{
    // A request too short to name its scene is refused rather than taken as one for scene 0.
    if (!message.IsInPayload(0, 2)) {
        DebugErrTrace(TRACE_HERE, "Scene Manager request 0x%X without its scene number", unsigned(message.mMethod));
        SendReply(M_REPLY_FAIL, message.mConnectionId, message.mSource);
        return;
    }
    const UWORD scene = message.GetDataBufferUWORD(0);
    const UWORD method = message.mMethod;
    const bool guarded = method == kSceneSetName || method == kSceneSetDescription;
    if (guarded) {
        cSceneHeader header;
        LoadHeaderOf(scene, header);
        if (header.mLocked) {
            SendReply(M_REPLY_FAIL, message.mConnectionId, message.mSource);
            return;
        }
    }
    // Texts run to their NUL or the end of the payload; the header cuts them to its room.
    char text[cSceneHeader::kMaxDescriptionLength + 1] = {};
    if (guarded && message.GetLength() > 2) {
        const int length = std::min<int>(message.GetLength() - 2, cSceneHeader::kMaxDescriptionLength);
        message.GetDataBufferBytes(reinterpret_cast<UBYTE*>(text), length, 2);
    }
    switch (method) {
    case kSceneSetName:
        text[cSceneHeader::kMaxNameLength] = '\0';
        SceneSetName(scene, text);
        break;
    case kSceneSetDescription:
        SceneSetDescription(scene, text);
        break;
    case kSceneSetLocked:
        if (!message.IsInPayload(2, 1))
            return;
        SceneSetLocked(scene, message.GetDataBufferUBYTE(2) != 0);
        break;
    case kSceneSetCrossfadeTime:
        if (!message.IsInPayload(2, 2))
            return;
        SceneSetCrossFadeTime(scene, message.GetDataBufferUWORD(2));
        break;
    default:
        return;
    }
    if (guarded)
        SendReply(M_REPLY_OK, message.mConnectionId, message.mSource);
    InformOthersSceneHeaderChanged(scene);
    CheckSyncQ();
}

void cSceneManager::ChangeSceneHeader(UWORD scene, const std::function<void(cSceneHeader&)>& edit)
{
    cSceneHeader header;
    LoadHeaderOf(scene, header);
    edit(header);
    if (scene == mSceneSceneNumber) {
        mSceneHeader = header;
        mDirty = true;
        // A run under way saves the scene at its end; an idle manager saves it now.
        if (IsIdle() && !IsSceneKeptInMemoryOnly(scene)) {
            SavemScene();
            mDirty = false;
        }
    } else {
        SaveStoredSceneHeader(scene, header);
    }
}
