#include "QRVCommon/SceneManager.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/Scene.h"
#include "QRVCommon/SceneData.h"
#include "QRVCommon/SceneHeader.h"
#include "QRVCommon/SceneNumbers.h"
#include "QRVCommon/SceneStorageManagerBase.h"

#include <QString>

#include <cstdio>
#include <cstring>

namespace {

const char* const kEmbeddedSceneRecallName = "Embedded Scene Recall";

constexpr int kProgressTicksBetweenReports = 10;

} // namespace

// clang-format off
const cSceneManager::sTransition cSceneManager::FSM[SMS_NUMBER_OF_STATES][SME_NUMBER_OF_EVENTS] = {
    // FAILED, SUCCEEDED, ADD_OBJECT, REMOVE_OBJECTS, RECALL, CONTINUE, SYNC
    /* SMS_IDLE */
    {{SMS_IDLE, SMA_REFUSE}, {SMS_IDLE, SMA_REFUSE}, {SMS_IDLE, SMA_ADD_OBJECT_TO_SCENE},
     {SMS_IDLE, SMA_REMOVE_OBJECTS_FROM_SCENE}, {SMS_PRE_RECALL, SMA_PRE_RECALL}, {SMS_IDLE, SMA_CHECK_ACTION_QUEUE},
     {SMS_SYNCING, SMA_SYNC_SCENES}},
    /* SMS_SEEKING_OBJECT */
    {{SMS_IDLE, SMA_OBJECT_NOT_FOUND}, {SMS_WAITING_FOR_OBJECT, SMA_SEND_ACTION_TO_OBJECT},
     {SMS_SEEKING_OBJECT, SMA_ADD_OBJECT_TO_SCENE}, {SMS_SEEKING_OBJECT, SMA_REFUSE}, {SMS_SEEKING_OBJECT, SMA_REFUSE},
     {SMS_SEEKING_OBJECT, SMA_NONE}, {SMS_SEEKING_OBJECT, SMA_REFUSE}},
    /* SMS_WAITING_FOR_OBJECT */
    {{SMS_IDLE, SMA_ACTION_REFUSED}, {SMS_IDLE, SMA_ACTION_ACKNOWLEDGED}, {SMS_WAITING_FOR_OBJECT, SMA_ADD_OBJECT_TO_SCENE},
     {SMS_WAITING_FOR_OBJECT, SMA_REFUSE}, {SMS_WAITING_FOR_OBJECT, SMA_REFUSE}, {SMS_WAITING_FOR_OBJECT, SMA_NONE},
     {SMS_SEEKING_OBJECT, SMA_REFUSE}},
    /* SMS_PRE_RECALL */
    {{SMS_PRE_RECALL, SMA_REFUSE}, {SMS_PRE_RECALL, SMA_SET_OBJECT_STATUS}, {SMS_PRE_RECALL, SMA_REFUSE},
     {SMS_PRE_RECALL, SMA_REFUSE}, {SMS_PRE_RECALL, SMA_REFUSE}, {SMS_RECALLING, SMA_START_RECALL},
     {SMS_SEEKING_OBJECT, SMA_REFUSE}},
    /* SMS_RECALLING */
    {{SMS_RECALLING, SMA_SKIP_OBJECT}, {SMS_RECALLING, SMA_SET_OBJECT_STATUS}, {SMS_RECALLING, SMA_REFUSE},
     {SMS_RECALLING, SMA_REFUSE}, {SMS_RECALLING, SMA_REFUSE}, {SMS_IDLE, SMA_CHECK_RECALL_QUEUE},
     {SMS_SEEKING_OBJECT, SMA_REFUSE}},
    /* SMS_SYNCING */
    {{SMS_IDLE, SMA_REFUSE}, {SMS_SYNCING, SMA_SYNC_SCENES}, {SMS_SYNCING, SMA_ADD_OBJECT_TO_SCENE},
     {SMS_SYNCING, SMA_REMOVE_OBJECTS_FROM_SCENE}, {SMS_SYNCING, SMA_REFUSE}, {SMS_IDLE, SMA_CHECK_ACTION_QUEUE},
     {SMS_SYNCING, SMA_SYNC_SCENES}},
    /* SMS_IDLE_REMOTE_RELEASED */
    {{SMS_IDLE, SMA_REFUSE}, {SMS_IDLE_REMOTE_RELEASED, SMA_NONE}, {SMS_IDLE, SMA_ADD_OBJECT_TO_SCENE},
     {SMS_IDLE, SMA_REMOVE_OBJECTS_FROM_SCENE}, {SMS_PRE_RECALL, SMA_PRE_RECALL}, {SMS_IDLE, SMA_CHECK_ACTION_QUEUE},
     {SMS_SYNCING, SMA_SYNC_SCENES}},
};
// clang-format on

cSceneManager::cSceneManager(const char* name, cSceneStorageManagerBase& storage, cSceneHeader& sceneHeader,
                             cSceneData& sceneData, cSceneHeader& uploadHeader, cSceneData& uploadData,
                             UWORD cacheSize)
    : cSeekObject(name, kNumberOfParameters, true, cacheSize)
    , mStorage(storage)
    , mSceneHeader(sceneHeader)
    , mSceneData(sceneData)
    , mUploadHeader(uploadHeader)
    , mUploadData(uploadData)
{
    for (eSceneUpdateScope& entry : mBusy)
        entry = SCENE_UPDATE_SCOPE_NONE;
    // Every later message of the manager fits without a new buffer.
    mMessage.SetLength(0xFFFF);
}

cSceneManager::~cSceneManager()
{
    Unregister();
}

// ---------------------------------------------------------------------------------------------
// Dispatch

void cSceneManager::EntrypointMessage(cKVNetMessage& message)
{
    switch (message.mMethod) {
    case M_REPLY_OK:
    case M_REPLY_FAIL:
        // A remote registry's late answer to a search given up with its remote is no answer
        // to a search of this manager's own.
        if (!mRemoteSearch && message.mSource == 0 && message.mConnectionId != LOCAL_CONNECTION_ID)
            return;
        // While a search of the manager's own is in flight, the answer is the registry's.
        if (mSeeking || mRemoteSearch) {
            cSeekObject::EntrypointMessage(message);
            return;
        }
        if (message.mMethod == M_REPLY_FAIL) {
            // A scene the remote refuses is dropped from the queue and the sync goes on: left
            // queued, the manager would stay syncing for good and refuse every recall after it.
            if (mState == SMS_SYNCING && (mAwaitingPushAnswer || mSyncPull)) {
                AbandonSyncEntry("refused by the remote");
                return;
            }
            ProcessEvent(SME_FAILED, &message);
            return;
        }
        if (mLoopbackTest) {
            // The loopback test's own scene comes back as answers: take them as upload messages.
            message.mMethod = kSceneUpload;
            HandleRequest(message);
            return;
        }
        if (mAwaitingPushAnswer) {
            mAwaitingPushAnswer = false;
            if (!mSyncQueue.empty())
                mSyncQueue.pop_front();
            UpdateScenesToSync();
        }
        ProcessEvent(SME_SUCCEEDED, &message);
        return;
    default:
        break;
    }
    if (IsOwnParameter(message.mMethod))
        HandleParameter(message);
    else if (message.mMethod >= NON_PARAMETER_BASE && message.mMethod < PARAMETER_BASE)
        HandleRequest(message);
    else
        cSeekObject::EntrypointMessage(message);
}

void cSceneManager::HandleRequest(cKVNetMessage& message)
{
    const UWORD method = message.mMethod;
    // These carry a scene number first.
    const bool needsScene = method == kAddObjectToScene || method == kAddAllObjectsToScene || method == kSceneDelete ||
                            method == kSceneHeaderDownload || method == kDownloadObjectFromScene ||
                            method == kSceneUploadStart || method == kSceneSetName ||
                            method == kSceneSetDescription || method == kSceneSetLocked ||
                            method == kSceneSetCrossfadeTime;
    if (needsScene && !message.IsInPayload(0, 2)) {
        DebugErrTrace(TRACE_HERE, "Scene Manager request 0x%X without its scene number", unsigned(method));
        SendReply(M_REPLY_FAIL, message.mConnectionId, message.mSource);
        return;
    }
    switch (method) {
    case kAddObjectToScene:
        ProcessEvent(SME_ADD_OBJECT, &message);
        break;
    case kRemoveObjectFromScene:
        ProcessEvent(SME_REMOVE_OBJECTS, &message);
        break;
    case kAddAllObjectsToScene:
        if (!IsIdle()) {
            SendReply(M_REPLY_FAIL, message.mConnectionId, message.mSource);
            break;
        }
        mRequesterConnectionId = message.mConnectionId;
        mRequesterHandle = message.mSource;
        AddAllObjectsToScene(message.GetDataBufferUWORD(0));
        break;
    case kSceneDelete:
        SceneDelete(message);
        break;
    case kSceneSetName:
    case kSceneSetDescription:
    case kSceneSetLocked:
    case kSceneSetCrossfadeTime:
        SceneHeaderRequest(message);
        break;
    case kSceneHeaderDownload:
        SceneHeaderDownload(message);
        break;
    case kSceneDownload:
        SceneDownload(message);
        break;
    case kDownloadObjectFromScene:
        DownloadObjectFromScene(message);
        break;
    case kSceneUploadStart:
        SceneUploadStart(message);
        break;
    case kSceneUpload:
        SceneUpload(message);
        break;
    case kSceneUploadDownloadLoopbackTest: {
        mLoopbackTest = true;
        cKVNetMessage request(2);
        request.mConnectionId = LOCAL_CONNECTION_ID;
        request.mDestination = GetHandle();
        request.mSource = GetHandle();
        request.mMethod = kSceneUploadStart;
        request.SetDataBufferUWORD(kSceneLoopbackTest, 0);
        SyscallSendMessage(request);
        request.mMethod = kSceneDownload;
        request.SetDataBufferUWORD(0, 0);
        SyscallSendMessage(request);
        break;
    }
    case kSetRelativeSceneUpdateMode:
    case kSetAbsoluteSceneUpdateMode: {
        const bool on = message.IsInPayload(0, 1) && message.GetDataBufferUBYTE(0) != 0;
        const eSceneUpdateMode mode =
            method == kSetRelativeSceneUpdateMode ? SCENE_UPDATE_MODE_RELATIVE : SCENE_UPDATE_MODE_ABSOLUTE;
        mSceneUpdateMode = on ? mode : SCENE_UPDATE_MODE_NONE;
        break;
    }
    case kSetManualSceneUpdateScope:
    case kSetAutoSceneUpdateScope:
        SetSceneUpdateScope(message);
        break;
    case kApplySceneUpdate:
        ApplySceneUpdate(message);
        break;
    case kCancelSceneUpdate:
        CancelSceneUpdate(&message);
        break;
    case kCopyRecallFilters:
        CopyRecallFiltersRequest(message);
        break;
    case kCopyScene:
        CopyScene(message);
        break;
    case kPasteScene:
        PasteScene(message);
        break;
    case kRemoveEmbeddedSceneRecall:
        RemoveEmbeddedSceneRecall(message);
        break;
    case kSceneGetRecallFilters:
        SceneGetRecallFilters(message);
        break;
    case kSceneSetRecallFilters:
        SceneSetRecallFilters(message);
        break;
    case kUndoSceneRecall:
        UndoSceneRecall(message);
        break;
    case kContinuePreRecall:
        ContinuePreRecallRequest(message);
        break;
    case kResetUndoSceneNumber:
        ResetUndoSceneNumber(message);
        break;
    default:
        cSeekObject::EntrypointMessage(message);
        break;
    }
}

void cSceneManager::HandleParameter(cKVNetMessage& message)
{
    const UWORD method = message.mMethod;
    if (method >= kSceneRecallParameter && method < kSceneRecallParameter + kNumberOfRoles) {
        SceneRecall(message, UBYTE(method - kSceneRecallParameter), true);
        return;
    }
    if (method >= kEmbeddedSceneRecallParameter && method < kEmbeddedSceneRecallParameter + kNumberOfRoles) {
        if (!message.IsInPayload(0, 2)) {
            DebugErrTrace(TRACE_HERE, "Embedded scene recall without its scene number");
            return;
        }
        EmbeddedSceneRecall(message, UBYTE(method - kEmbeddedSceneRecallParameter));
        return;
    }
    switch (method) {
    case kLastSceneRecalledParameter:
        StoreLastSceneNumberRecalled(message);
        break;
    case kSceneRecallCompleteParameter:
        InformOtherObjects(message);
        break;
    case kSceneHeaderChangedParameter:
        SceneHeaderChanged(message);
        break;
    case kUnitSceneUpdateScopeParameter:
        SetUnitSceneUpdateScope(message);
        break;
    case kPreviewModeParameter:
        SetPreviewModeStatus(&message);
        break;
    default:
        cSeekObject::EntrypointMessage(message);
        break;
    }
}

void cSceneManager::FoundObject(const char* path, UWORD connectionId, UWORD handle)
{
    if (mRemoteSearch) {
        mRemoteSearch = false;
        StoreRemoteSceneManagerHandle(connectionId, handle);
        // An object search asked meanwhile goes out now.
        if (mDeferredSeekName[0] != '\0') {
            char name[sizeof(mDeferredSeekName)];
            std::memcpy(name, mDeferredSeekName, sizeof(name));
            mDeferredSeekName[0] = '\0';
            SeekObject(name);
        }
        return;
    }
    mSeeking = false;
    if (path != nullptr && connectionId != INVALID_CONNECTION_ID && handle != INVALID_HANDLE) {
        mFoundHandle = handle;
        mFoundConnectionId = connectionId;
        ProcessEvent(SME_SUCCEEDED, nullptr);
    } else {
        ProcessEvent(SME_FAILED, nullptr);
    }
}

// ---------------------------------------------------------------------------------------------
// The state machine

void cSceneManager::ProcessEvent(eEvent event, cKVNetMessage* message)
{
    if (event >= SME_NUMBER_OF_EVENTS) {
        DebugErrTrace(TRACE_HERE, "Unknown Scene Manager Event");
        return;
    }
    const eState oldState = mState;
    const sTransition& transition = FSM[mState][event];
    mState = eState(transition.mNextState);
    switch (transition.mAction) {
    case SMA_NONE:
        break;
    case SMA_REFUSE:
        DebugErrTrace(TRACE_HERE,
                      "cSceneManager Error - Cannot do this operation, mState: %d, Event:  %d, OldmState: %d",
                      int(mState), int(event), int(oldState));
        // The refused request's sender is told; the run under way goes on and answers its own
        // requester at its end. A stray answer of an object is never answered back, so two
        // managers cannot refuse each other for ever.
        if (message != nullptr && message->mMethod >= NON_PARAMETER_BASE && message->mMethod < PARAMETER_BASE)
            SendReply(M_REPLY_FAIL, message->mConnectionId, message->mSource);
        break;
    case SMA_SEND_ACTION_TO_OBJECT:
        SendActionToObject();
        break;
    case SMA_ADD_OBJECT_TO_SCENE:
        if (message != nullptr)
            AddOneObjectToScene(*message);
        break;
    case SMA_REMOVE_OBJECTS_FROM_SCENE:
        if (message != nullptr) {
            RemoveObjectsFromScene(*message);
            SendReply(M_REPLY_OK, message->mConnectionId, message->mSource);
        }
        break;
    case SMA_CHECK_RECALL_QUEUE:
        CheckRecallAndSyncQ();
        break;
    case SMA_PRE_RECALL:
        mPreRecall = DoPreRecallWork();
        if (!mPreRecall)
            ProcessEvent(SME_CONTINUE, nullptr);
        break;
    case SMA_START_RECALL:
        StartRecall();
        break;
    case SMA_SKIP_OBJECT:
        SkipRecallObject();
        break;
    case SMA_SET_OBJECT_STATUS:
        SetObjectStatus();
        break;
    case SMA_OBJECT_NOT_FOUND:
        if (!mActionQueue.empty()) {
            const sSceneObjectInfo& item = mActionQueue.front();
            if (mStoreAll)
                DebugErrTrace(TRACE_HERE, "Object could not be found - %s", item.mObjectName);
            else
                SendReply(M_REPLY_FAIL, item.mRequesterConnectionId, item.mRequesterHandle);
            mActionQueue.pop_front();
        }
        CheckSceneActionQueue();
        break;
    case SMA_CHECK_ACTION_QUEUE:
        CheckSceneActionQueue();
        break;
    case SMA_SYNC_SCENES:
        SyncScenes(message);
        break;
    case SMA_ACTION_REFUSED:
        SceneActionRefused();
        break;
    case SMA_ACTION_ACKNOWLEDGED:
        if (message != nullptr)
            SceneActionAcknowledged(*message);
        break;
    default:
        DebugErrTrace(TRACE_HERE, "Unknown Scene Manager Action");
        break;
    }
    WakeIfTickWork();
}

void cSceneManager::WakeIfTickWork()
{
    if (HasTickWork())
        WakeForTicks();
}

bool cSceneManager::HasTickWork() const
{
    return !mActionQueue.empty() || mLastReportedQueueCount != 0 ||
           (mObjectAnswerWait && mState == SMS_WAITING_FOR_OBJECT);
}

// ---------------------------------------------------------------------------------------------
// The action queue

void cSceneManager::AddObjectToScene(const sSceneObjectInfo& item)
{
    mActionQueue.push_back(item);
    WakeForTicks();
    if (IsIdle())
        ProcessEvent(SME_CONTINUE, nullptr);
}

void cSceneManager::UpdateObjectInScene(sSceneObjectInfo item, bool relative, bool absolute)
{
    item.mRelative = relative;
    item.mAbsolute = absolute;
    AddObjectToScene(item);
}

void cSceneManager::AppendToActionQueue(const sSceneObjectInfo& item)
{
    const bool wasEmpty = mActionQueue.empty();
    mActionQueue.push_back(item);
    if (wasEmpty)
        WakeForTicks();
}

void cSceneManager::CheckSceneActionQueue()
{
    if (!mActionQueue.empty()) {
        const sSceneObjectInfo& item = mActionQueue.front();
        // Items that start or stop change tracking name no scene: the working scene stays.
        if (item.mSceneNumber != kSceneNone)
            UpdatemScene(item.mSceneNumber);
        mState = SMS_SEEKING_OBJECT;
        GetObjectHandle(item.mObjectName);
        return;
    }
    if (mStoreAll || mUpdate) {
        if (mUpdate) {
            mSceneUpdateScope = SCENE_UPDATE_SCOPE_NONE;
            mSceneUpdateMode = SCENE_UPDATE_MODE_NONE;
            InformOtherObjectsOfSceneUpdateStatusChanged();
        }
        mStoreAll = false;
        mUpdate = false;
        // The scene reaches its file before the store is answered: a scene the disk refused was
        // not stored, whatever the objects sent.
        if (!mStoreFailed && mDirty && !IsSceneKeptInMemoryOnly(mSceneSceneNumber) && mSceneSceneNumber != kSceneNone) {
            // A refused store is answered, and the one who asked tells the person: why the disk
            // refused it goes to the event log, as no fault of the program.
            QString failure;
            if (SavemScene(&failure)) {
                mDirty = false;
            } else {
                mStoreFailed = true;
                if (!failure.isEmpty())
                    DebugDiagnosticTrace(TRACE_HERE, "Scene %d not stored: %s", int(mSceneSceneNumber) + 1,
                                         qPrintable(failure));
            }
        }
        if (mStoreFailed) {
            // A record did not fit or the file was not written: the scene on file stays as it
            // was, and the working scene, which differs from it, is dropped.
            mStoreFailed = false;
            SendReply(M_REPLY_FAIL, mRequesterConnectionId, mRequesterHandle);
            mDirty = false;
            ResetmScene();
            mSceneSceneNumber = kSceneNone;
        } else if (!IsSceneKeptInMemoryOnly(mSceneSceneNumber)) {
            SendReply(M_REPLY_OK, mRequesterConnectionId, mRequesterHandle);
            InformOthersSceneHeaderChanged(mSceneSceneNumber);
        } else if (mSceneSceneNumber == kSceneCurrentSettings) {
            // The current settings stay in the working scene for a later recall of them, and the
            // one who asked for the store is answered: left unanswered, it waits until its bound
            // and reports the store as failed. The scenes kept for the manager's own use answer
            // nobody.
            SendReply(M_REPLY_OK, mRequesterConnectionId, mRequesterHandle);
        }
        mRequesterConnectionId = INVALID_CONNECTION_ID;
        mRequesterHandle = INVALID_HANDLE;
    }
    if (mDirty) {
        switch (mSceneSceneNumber) {
        case kSceneUpdateBase:
            CopymSceneToUpdateScene();
            break;
        case kSceneUndo:
            CopymSceneToUndoScene();
            break;
        case kScenePreview:
            CopymSceneToPreviewScene();
            break;
        case kSceneCurrentSettings:
            SendCurrentSettings();
            mDirty = false;
            break;
        default:
            SavemScene();
            mDirty = false;
            break;
        }
    }
    mState = SMS_IDLE;
    CheckRecallQ();
    if (IsIdle() && IsSyncWaiting())
        ProcessEvent(SME_SYNC, nullptr);
}

void cSceneManager::SendActionToObject()
{
    if (mActionQueue.empty()) {
        CheckSceneActionQueue();
        return;
    }
    const sSceneObjectInfo& item = mActionQueue.front();
    switch (item.mAction) {
    case ADD_OBJECT_TO_SCENE_ACTION:
        AddressMessageTo(mFoundConnectionId, mFoundHandle, M_ALL_GET_CURRENT_STORE);
        mMessage.SetLength(0);
        SyscallSendMessage(mMessage);
        break;
    case AUTO_UPDATE_START_ACTION:
    case AUTO_UPDATE_STOP_ACTION:
        AddressMessageTo(mFoundConnectionId, mFoundHandle, M_CURRENT_STORE_TRACKING_CHANGES);
        mMessage.SetLength(1);
        mMessage.SetDataBufferUBYTE(item.mAction == AUTO_UPDATE_START_ACTION ? 1 : 0, 0);
        SyscallSendMessage(mMessage);
        DropFrontItemAndContinue();
        break;
    case MANUAL_UPDATE_ACTION:
    case AUTO_UPDATE_ACTION:
        if (!SendUpdateMessage(item))
            DropFrontItemAndContinue();
        break;
    default:
        // Nothing is sent, so no answer will come: waiting would keep the manager busy for good.
        DebugErrTrace(TRACE_HERE, "Unhandled SceneObjectAction %d", int(item.mAction));
        DropFrontItemAndContinue();
        break;
    }
}

void cSceneManager::DropFrontItemAndContinue()
{
    if (!mActionQueue.empty())
        mActionQueue.pop_front();
    CheckSceneActionQueue();
}

void cSceneManager::SceneActionAcknowledged(const cKVNetMessage& answer)
{
    if (mActionQueue.empty()) {
        CheckSceneActionQueue();
        return;
    }
    switch (mActionQueue.front().mAction) {
    case ADD_OBJECT_TO_SCENE_ACTION:
    case MANUAL_UPDATE_ACTION:
    case AUTO_UPDATE_ACTION:
        AddStatusToScene(answer);
        DropFrontItemAndContinue();
        break;
    case AUTO_UPDATE_START_ACTION:
    case AUTO_UPDATE_STOP_ACTION:
        DebugTrace(TRACE_HERE, "Auto Start / Stop reply received");
        break;
    default:
        DebugErrTrace(TRACE_HERE, "Unhandled Scene Object Action %d", int(mActionQueue.front().mAction));
        DropFrontItemAndContinue();
        break;
    }
}

void cSceneManager::SceneActionRefused()
{
    if (mActionQueue.empty()) {
        CheckSceneActionQueue();
        return;
    }
    const sSceneObjectInfo& item = mActionQueue.front();
    switch (item.mAction) {
    case ADD_OBJECT_TO_SCENE_ACTION:
        DebugErrTrace(TRACE_HERE, "M_REPLY_FAIL in ADD_OBJECT_TO_SCENE_ACTION for %s", item.mObjectName);
        break;
    case MANUAL_UPDATE_ACTION:
        DebugErrTrace(TRACE_HERE, "Manual Scene Update M_REPLY_FAIL for %s", item.mObjectName);
        break;
    case AUTO_UPDATE_ACTION:
        break;
    case AUTO_UPDATE_START_ACTION:
    case AUTO_UPDATE_STOP_ACTION:
        DebugTrace(TRACE_HERE, "Auto Start / Stop reply received");
        break;
    default:
        DebugErrTrace(TRACE_HERE, "Unhandled Scene Object Action %d", int(item.mAction));
        break;
    }
    // A refused item left at the front would be asked again at the next event, and again
    // refused: it is dropped and the run goes on. An asker of its own learns of the refusal.
    const bool partOfRun = (mStoreAll || mUpdate) && item.mRequesterConnectionId == mRequesterConnectionId &&
                           item.mRequesterHandle == mRequesterHandle;
    if (!partOfRun)
        SendReply(M_REPLY_FAIL, item.mRequesterConnectionId, item.mRequesterHandle);
    DropFrontItemAndContinue();
}

// ---------------------------------------------------------------------------------------------
// Store, add and remove

void cSceneManager::AddAllObjectsToScene(UWORD scene)
{
    mStoreAll = true;
    mStoreFailed = false;
    UpdatemScene(scene);
    if (mSceneHeader.mLocked) {
        // Nothing is queued: the run ends here, and a later run must not find it still marked.
        SendReply(M_REPLY_FAIL, mRequesterConnectionId, mRequesterHandle);
        mStoreAll = false;
        mRequesterConnectionId = INVALID_CONNECTION_ID;
        mRequesterHandle = INVALID_HANDLE;
        return;
    }
    RemoveAllButPreserved(mSceneData);
    mDirty = true;
    sSceneObjectInfo item;
    item.mRequesterConnectionId = mRequesterConnectionId;
    item.mRequesterHandle = mRequesterHandle;
    item.mSceneNumber = scene;
    item.mAction = ADD_OBJECT_TO_SCENE_ACTION;
    AddAllObjectsToSceneQueue(item);
    ProcessEvent(SME_CONTINUE, nullptr);
}

void cSceneManager::AddOneObjectToScene(const cKVNetMessage& message)
{
    sSceneObjectInfo item;
    item.mRequesterConnectionId = message.mConnectionId;
    item.mRequesterHandle = message.mSource;
    item.mSceneNumber = message.GetDataBufferUWORD(0);
    item.SetObjectName(message.IsInPayload(2, 1) ? message.GetDataBufferString(2) : "");
    item.mAction = ADD_OBJECT_TO_SCENE_ACTION;
    if (item.mObjectName[0] == '\0') {
        DebugErrTrace(TRACE_HERE, "Add object to scene %d without an object name", int(item.mSceneNumber));
        SendReply(M_REPLY_FAIL, message.mConnectionId, message.mSource);
        return;
    }
    cSceneHeader header;
    if (item.mSceneNumber == mSceneSceneNumber)
        header = mSceneHeader;
    else
        mStorage.LoadSceneHeader(item.mSceneNumber, header);
    if (header.mLocked) {
        SendReply(M_REPLY_FAIL, message.mConnectionId, message.mSource);
        return;
    }
    AddObjectToScene(item);
}

void cSceneManager::AddStatusToScene(const cKVNetMessage& answer)
{
    const sSceneObjectInfo& item = mActionQueue.front();
    const bool embedded = std::strcmp(item.mObjectName, kEmbeddedSceneRecallName) == 0;
    const bool partOfRun = (mStoreAll || mUpdate) && item.mRequesterConnectionId == mRequesterConnectionId &&
                           item.mRequesterHandle == mRequesterHandle;
    if (!mStoreAll && !embedded) {
        const int replaced = ReplaceObjectStatusInScene(item.mObjectName, answer);
        if (replaced > 0)
            return;
        if (replaced < 0) {
            if (partOfRun)
                mStoreFailed = true;
            else
                SendReply(M_REPLY_FAIL, item.mRequesterConnectionId, item.mRequesterHandle);
            return;
        }
    }
    if (!mSceneData.AddObjectStatus(item.mObjectName, answer.GetDataBufferPointer(), answer.GetLength())) {
        DebugErrTrace(TRACE_HERE, "Scene exceeds maximum size, mSceneSceneNumber = %d, Size: %d", int(mSceneSceneNumber),
                      int(mSceneData.GetLength() + std::strlen(item.mObjectName) + 3 + answer.GetLength()));
        if (partOfRun)
            mStoreFailed = true;
        else
            SendReply(M_REPLY_FAIL, item.mRequesterConnectionId, item.mRequesterHandle);
        return;
    }
    mDirty = true;
    bool headerChanged = !mSceneHeader.mExistsWithData;
    mSceneHeader.mExistsWithData = true;
    if (mSceneHeader.GetName()[0] == '\0') {
        char name[32];
        std::snprintf(name, sizeof(name), "Scene %d", int(mSceneSceneNumber) + 1);
        mSceneHeader.SetName(name);
        headerChanged = true;
    }
    if (embedded) {
        if (!mSceneHeader.mHasEmbeddedRecalls)
            headerChanged = true;
        mSceneHeader.mHasEmbeddedRecalls = true;
    }
    if (partOfRun)
        return;
    if (headerChanged)
        InformOthersSceneHeaderChanged(mSceneSceneNumber);
    SendReply(M_REPLY_OK, item.mRequesterConnectionId, item.mRequesterHandle);
}

int cSceneManager::ReplaceObjectStatusInScene(const char* name, const cKVNetMessage& answer)
{
    ULONG offset = 0;
    sSceneObjectStatus record;
    while (true) {
        const ULONG recordOffset = offset;
        if (!mSceneData.GetNextObjectStatus(offset, record))
            return 0;
        if (std::strcmp(record.mName, name) != 0)
            continue;
        const ULONG nameLength = ULONG(std::strlen(name));
        const ULONG oldLength = nameLength + 1 + record.mStatusLength;
        const ULONG newLength = nameLength + 1 + answer.GetLength();
        const ULONG newDataLength = mSceneData.GetLength() - oldLength + newLength;
        if (newLength > 0xFFFF || newDataLength > cSceneData::kMaxLength) {
            DebugErrTrace(TRACE_HERE, "Scene exceeds maximum size, mSceneSceneNumber = %d, Size: %d",
                          int(mSceneSceneNumber), int(newDataLength));
            return -1;
        }
        UBYTE* bytes = mSceneData.GetBuffer();
        const ULONG statusOffset = recordOffset + 3 + nameLength;
        const ULONG followingOffset = recordOffset + 2 + oldLength;
        if (newLength != oldLength)
            std::memmove(bytes + recordOffset + 2 + newLength, bytes + followingOffset,
                         mSceneData.GetLength() - followingOffset);
        if (answer.GetLength() != 0)
            std::memcpy(bytes + statusOffset, answer.GetDataBufferPointer(), answer.GetLength());
        bytes[recordOffset] = UBYTE(newLength >> 8);
        bytes[recordOffset + 1] = UBYTE(newLength & 0xFF);
        mSceneData.SetLength(newDataLength);
        mDirty = true;
        return 1;
    }
}

void cSceneManager::RemoveObjectsFromScene(const cKVNetMessage& message)
{
    int offset = 0;
    while (message.IsInPayload(offset, 3)) {
        const UWORD scene = message.GetDataBufferUWORD(offset);
        const char* name = message.GetDataBufferString(offset + 2);
        const size_t nameLength = std::strlen(name);
        if (nameLength == 0)
            break;
        offset += 2 + int(nameLength) + 1;
        UpdatemScene(scene);
        if (!RemoveObjectRecords(mSceneData, name))
            continue;
        // Marked for saving, so the removal reaches the file when the scene is next put away.
        mDirty = true;
        if (mSceneData.GetLength() == 0) {
            LogSceneDelete(scene);
            ResetmScene();
            mDirty = false;
            mStorage.DeleteScene(scene);
            InformOthersSceneHeaderChanged(scene);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// The working scene

void cSceneManager::UpdatemScene(UWORD scene)
{
    if (scene == mSceneSceneNumber)
        return;
    if (mDirty && mSceneSceneNumber != kSceneCurrentSettings)
        SavemScene();
    mSceneSceneNumber = scene;
    if (scene == kSceneCurrentSettings)
        ResetmScene();
    else
        LoadmScene(scene);
    mDirty = false;
}

// ---------------------------------------------------------------------------------------------
// Recall

void cSceneManager::SceneRecall(const cKVNetMessage& message, UBYTE role, bool forward)
{
    if (!message.IsInPayload(0, 2)) {
        DebugErrTrace(TRACE_HERE, "Scene recall without its scene number");
        return;
    }
    mRecallRequested = true;
    const UWORD scene = message.GetDataBufferUWORD(0);
    if (scene == kSceneCurrentSettings) {
        SceneRecall(scene, role);
        return;
    }
    if (IsIdle()) {
        // The present state goes into the undo scene first; the recall waits in the recall
        // queue until that store has ended.
        SetUndoScene(role);
        mRequesterConnectionId = INVALID_CONNECTION_ID;
        mRequesterHandle = INVALID_HANDLE;
        AddAllObjectsToScene(kSceneUndo);
    }
    if (IsRequestedRecallWaiting(role))
        ReplaceWaitingSceneNumberRecalled(role, scene);
    else
        SetLastSceneNumberRecalled(role, scene);
    RecallOrQueue(scene, role, true);
    if (forward) {
        InformOtherObjects(message);
        EditorSceneRecallInformOthers(scene, role);
    }
}

void cSceneManager::EmbeddedSceneRecall(const cKVNetMessage& message, UBYTE role)
{
    if (!message.IsInPayload(0, 2)) {
        DebugErrTrace(TRACE_HERE, "Embedded scene recall without its scene number");
        return;
    }
    const UWORD scene = message.GetDataBufferUWORD(0);
    SetLastEmbeddedSceneNumberRecalled(role, scene);
    InformOthersSceneNumberAndRoleID(kEmbeddedRecallStartedParameter, scene, role);
    SceneRecall(scene, role);
    InformOtherObjects(message);
}

void cSceneManager::SceneRecall(UWORD scene, UBYTE role)
{
    RecallOrQueue(scene, role, false);
}

void cSceneManager::RecallOrQueue(UWORD scene, UBYTE role, bool requested)
{
    if (role >= kNumberOfRoles) {
        DebugErrTrace(TRACE_HERE, "Invalid Role %d", int(role));
        return;
    }
    if (!RoleCanRecallScene(role))
        return;
    if (!IsIdle()) {
        QueueRecall(scene, role, requested);
        return;
    }
    if (scene == kSceneUndo)
        SetUndoScene(role);
    if (IsUserScene(scene)) {
        InformOthersSceneNumber(kSceneRecallStartedParameter, scene);
        LogRecallScene(scene);
    } else if (scene != kSceneCurrentSettings) {
        LogRecallScene(scene);
    }
    UpdatemScene(scene);
    if (mSceneData.GetLength() == 0) {
        mRecallRequested = false;
        // A damaged scene recalls nothing: its completion names no scene, so nothing shows it
        // as recalled.
        if (!mDirty && mStorage.IsSceneUnreadable(scene)) {
            DebugErrTrace(TRACE_HERE, "Scene Recall Failed: %d, its file is unreadable", int(scene) + 1);
            InformOthersSceneNumber(kSceneRecallCompleteParameter, kSceneNone);
        } else {
            SendSceneRecallComplete();
        }
        CheckRecallQ();
        return;
    }
    SetRecallFilters(role);
    mRecallPosition = 0;
    mCrossFadeTimeInFrames = UWORD(ULONG(mSceneHeader.mCrossFadeTime) * 50 / 256);
    SetCrossFadeTimeInFrames(mCrossFadeTimeInFrames);
    ProcessEvent(SME_RECALL, nullptr);
}

// At most one recall waits per role, the newest: a burst of requests (a controller's program
// changes) recalls only the last scene, and the queue never holds more than one entry a role.
void cSceneManager::QueueRecall(UWORD scene, UBYTE role, bool requested)
{
    const ULONG entry = (requested ? kRequestedRecall : 0) | (ULONG(role) << 16) | scene;
    for (ULONG& waiting : mRecallQueue) {
        if (RoleOfRecall(waiting) == role) {
            waiting = entry;
            return;
        }
    }
    mRecallQueue.push_back(entry);
}

bool cSceneManager::IsRequestedRecallWaiting(UBYTE role) const
{
    for (ULONG waiting : mRecallQueue) {
        if (RoleOfRecall(waiting) == role)
            return (waiting & kRequestedRecall) != 0;
    }
    return false;
}

void cSceneManager::StartRecall()
{
    if (mRecallPosition >= mSceneData.GetLength()) {
        ProcessEvent(SME_CONTINUE, nullptr);
        return;
    }
    SeekNextRecallObject();
}

void cSceneManager::SeekNextRecallObject()
{
    ULONG offset = mRecallPosition;
    sSceneObjectStatus record;
    if (!mSceneData.GetNextObjectStatus(offset, record)) {
        // A damaged record hides everything after it: the recall ends here.
        mRecallPosition = mSceneData.GetLength();
        ProcessEvent(SME_CONTINUE, nullptr);
        return;
    }
    std::strncpy(mCurrentObjectName, record.mName, sizeof(mCurrentObjectName) - 1);
    mCurrentObjectName[sizeof(mCurrentObjectName) - 1] = '\0';
    GetObjectHandle(mCurrentObjectName);
}

void cSceneManager::SkipRecallObject()
{
    ULONG offset = mRecallPosition;
    sSceneObjectStatus record;
    mRecallPosition = mSceneData.GetNextObjectStatus(offset, record) ? offset : mSceneData.GetLength();
    StartRecall();
}

void cSceneManager::SetObjectStatus()
{
    ULONG offset = mRecallPosition;
    sSceneObjectStatus record;
    if (!mSceneData.GetNextObjectStatus(offset, record)) {
        mRecallPosition = mSceneData.GetLength();
        ProcessEvent(SME_CONTINUE, nullptr);
        return;
    }
    const UWORD method = (mSceneSceneNumber == kScenePreview || mSceneSceneNumber == kSceneCurrentSettings)
                             ? UWORD(M_ALL_SET_CURRENT_STORE)
                             : UWORD(M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED);
    AddressMessageTo(mFoundConnectionId, mFoundHandle, method);
    mMessage.SetLength(record.mStatusLength);
    if (record.mStatusLength != 0)
        mMessage.SetDataBufferBytes(record.mStatus, record.mStatusLength, 0);
    SyscallSendMessage(mMessage);
    mRecallPosition = offset;
    if (mPreRecall) {
        ContinuePreRecallWork();
        return;
    }
    StartRecall();
}

void cSceneManager::CheckRecallQ()
{
    if (!mRecallQueue.empty()) {
        const ULONG entry = mRecallQueue.front();
        mRecallQueue.pop_front();
        SceneRecall(UWORD(entry & 0xFFFF), RoleOfRecall(entry));
        return;
    }
    if (mRecallRequested) {
        mRecallRequested = false;
        SendSceneRecallComplete();
    }
}

void cSceneManager::CheckRecallAndSyncQ()
{
    CheckRecallQ();
    if (IsIdle() && IsSyncWaiting())
        ProcessEvent(SME_SYNC, nullptr);
}

// The scenes kept in memory only: they never reach the store and a store into them tells nobody.
bool cSceneManager::IsSceneKeptInMemoryOnly(UWORD scene)
{
    return scene == kScenePreview || scene == kSceneUpdateBase || scene == kSceneUndo || scene == kSceneCurrentSettings;
}

// ---------------------------------------------------------------------------------------------
// Informs, logs and progress

void cSceneManager::InformOthersSceneHeaderChanged(UWORD scene)
{
    if (scene == kSceneUpdateBase || scene == kSceneUndo || scene == kSceneCurrentSettings)
        return;
    InformOthersSceneNumber(kSceneHeaderChangedParameter, scene);
    // A scene just fetched from the remote is not pushed back to it.
    if (mBound && !mSyncPull && IsUserScene(scene)) {
        mSyncQueue.push_back({scene, SYNC_TO_REMOTE});
        UpdateScenesToSync();
    }
}

void cSceneManager::InformOthersSceneNumber(UWORD parameter, UWORD scene)
{
    PrepareOwnParameterMessage(parameter, 2);
    mMessage.SetDataBufferUWORD(scene, 0);
    InformOtherObjects(mMessage);
}

void cSceneManager::InformOthersSceneNumberAndRoleID(UWORD parameter, UWORD scene, UBYTE role)
{
    PrepareOwnParameterMessage(parameter, 3);
    mMessage.SetDataBufferUWORD(scene, 0);
    mMessage.SetDataBufferUBYTE(role, 2);
    InformOtherObjects(mMessage);
}

void cSceneManager::SendSceneRecallComplete()
{
    InformOthersSceneNumber(kSceneRecallCompleteParameter, mSceneSceneNumber);
}

void cSceneManager::InformObjectsOfNumberOfObjectsInAddObjectQueue(ULONG count)
{
    PrepareOwnParameterMessage(kActionQueueCountParameter, 4);
    mMessage.SetDataBufferULONG(count, 0);
    InformOtherObjects(mMessage);
}

// Rests while nothing is queued, reported or awaited; whatever queues an item or starts a wait
// wakes it for the next tick.
void cSceneManager::ActionTick()
{
    ReportActionQueueCount();
    WaitForObjectAnswer();
    if (!HasTickWork())
        RestFromTicks();
}

void cSceneManager::ReportActionQueueCount()
{
    const ULONG queued = ULONG(mActionQueue.size());
    if (mLastReportedQueueCount != 0) {
        if (++mProgressTicks < kProgressTicksBetweenReports)
            return;
        mProgressTicks = 0;
        if (queued == mLastReportedQueueCount)
            return;
    } else if (queued == 0) {
        return;
    }
    InformObjectsOfNumberOfObjectsInAddObjectQueue(queued);
    mLastReportedQueueCount = queued;
}

void cSceneManager::WaitForObjectAnswer()
{
    if (!mObjectAnswerWait)
        return;
    if (mState != SMS_WAITING_FOR_OBJECT) {
        mObjectAnswerTicks = 0;
        mWaitedQueueLength = 0;
        return;
    }
    // A shorter queue means the object waited on now is another one.
    if (mActionQueue.size() != mWaitedQueueLength) {
        mWaitedQueueLength = mActionQueue.size();
        mObjectAnswerTicks = 0;
    }
    if (++mObjectAnswerTicks < mObjectAnswerLimit)
        return;
    DebugErrTrace(TRACE_HERE, "Object did not answer the scene manager - dropped after %d ticks", mObjectAnswerTicks);
    mObjectAnswerTicks = 0;
    mWaitedQueueLength = 0;
    ProcessEvent(SME_FAILED, nullptr);
}

void cSceneManager::LogRecallScene(UWORD scene)
{
    char text[30];
    std::snprintf(text, sizeof(text), "Scene Recall: %d", int(scene) + 1);
    DebugHistoryTrace(TRACE_HERE, "%s", text);
}

void cSceneManager::LogSceneDelete(UWORD scene)
{
    char text[30];
    std::snprintf(text, sizeof(text), "Scene Deleted: %d", int(scene) + 1);
    DebugHistoryTrace(TRACE_HERE, "%s", text);
}

void cSceneManager::SendReply(UWORD method, UWORD connectionId, UWORD handle)
{
    if (connectionId == INVALID_CONNECTION_ID || handle == INVALID_HANDLE)
        return;
    AddressMessageTo(connectionId, handle, method);
    mMessage.SetLength(0);
    SyscallSendMessage(mMessage);
}

void cSceneManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    if (sourceMethod >= kSceneRecallParameter && sourceMethod < kSceneRecallParameter + kNumberOfRoles) {
        AddressMessageTo(connectionId, handle, destinationMethod);
        mMessage.SetLength(2);
        mMessage.SetDataBufferUWORD(GetLastSceneNumberRecalled(UBYTE(sourceMethod - kSceneRecallParameter)), 0);
        SyscallSendMessage(mMessage);
        return;
    }
    switch (sourceMethod) {
    case kLastSceneRecalledParameter:
    case kEmbeddedRecallStartedParameter: {
        const bool embedded = sourceMethod == kEmbeddedRecallStartedParameter;
        AddressMessageTo(connectionId, handle, destinationMethod);
        mMessage.SetLength(3);
        mMessage.SetDataBufferUWORD(embedded ? GetLastEmbeddedSceneNumberRecalled() : GetLastSceneNumberRecalled(), 0);
        mMessage.SetDataBufferUBYTE(embedded ? GetLastEmbeddedRecalledRoleID() : GetLastRecalledRoleID(), 2);
        SyscallSendMessage(mMessage);
        return;
    }
    case kPreviewModeParameter:
        AddressMessageTo(connectionId, handle, destinationMethod);
        mMessage.SetLength(1);
        mMessage.SetDataBufferUBYTE(mPreview ? 1 : 0, 0);
        SyscallSendMessage(mMessage);
        return;
    case kCopyFilterStartedParameter:
    case kCopyFilterProgressParameter:
    case kCopyFilterCompleteParameter:
        // The steps of a copy are events, with no present value to tell.
        return;
    case kSceneUpdateScopeParameter:
    case kUnitSceneUpdateScopeParameter:
    case kAnyUnitSceneUpdateBusyParameter:
        AddressMessageTo(connectionId, handle, destinationMethod);
        mMessage.SetLength(1);
        mMessage.SetDataBufferUBYTE(sourceMethod == kAnyUnitSceneUpdateBusyParameter ? GetFirstBusyScope()
                                                                                     : UBYTE(mSceneUpdateScope),
                                    0);
        SyscallSendMessage(mMessage);
        return;
    default:
        cSeekObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
}
