#include "QRVCommon/SceneManagerOf.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/SceneNumbers.h"
#include "QRVCommon/SceneStorageManagerBase.h"
#include "QRVCommon/StageBoxScene.h"
#include "QRVCommon/SurfaceScene.h"

#include <cstdio>
#include <memory>

template <typename tScene>
cSceneManagerOf<tScene>::cSceneManagerOf(const char* name, cSceneStorageManagerBase& storage, UWORD cacheSize,
                                         const char* logName)
    : cSceneManager(name, storage, mScene.mHeader, mScene.mData, mUploadScene.mHeader, mUploadScene.mData, cacheSize)
    , mLogName(logName)
{
    SetObjectAnswerLimit(kDefaultObjectAnswerTicks);
}

template <typename tScene>
cSceneManagerOf<tScene>::~cSceneManagerOf() = default;

template <typename tScene>
void cSceneManagerOf<tScene>::EntrypointMessage(cKVNetMessage& message)
{
    if (message.mMethod >= kCopyFilterStartedParameter && message.mMethod <= kCopyFilterCompleteParameter) {
        InformOtherObjects(message);
        return;
    }
    if (message.mMethod == kContinueCopyRecallFilters) {
        // Only this manager's own step moves a copy on.
        if (message.mConnectionId == LOCAL_CONNECTION_ID && message.mSource == GetHandle()) {
            mFilterCopyStepPending = false;
            ContinueFilterCopy();
        }
        return;
    }
    // A scene sent whole (a show recall sends every one) ends the copies asked before it first:
    // a step that came after the scene had been written put the copied filter back over the one
    // the scene came with.
    if (message.mMethod == kSceneUploadStart)
        FinishFilterCopies();
    cSceneManager::EntrypointMessage(message);
}

template <typename tScene>
void cSceneManagerOf<tScene>::SendLastSceneRecalled(UWORD scene, UBYTE role, bool withRole)
{
    PrepareOwnParameterMessage(kLastSceneRecalledParameter, withRole ? 3 : 2);
    mMessage.SetDataBufferUWORD(scene, 0);
    if (withRole)
        mMessage.SetDataBufferUBYTE(role, 2);
    InformOtherObjects(mMessage);
}

template <typename tScene>
void cSceneManagerOf<tScene>::InformLastSceneRecalled(UWORD scene)
{
    SendLastSceneRecalled(scene, 0, false);
}

template <typename tScene>
void cSceneManagerOf<tScene>::InformLastSceneRecalled(UWORD scene, UBYTE role)
{
    SendLastSceneRecalled(scene, role, true);
}

// progress below 0 sends the parameter without a value.
template <typename tScene>
void cSceneManagerOf<tScene>::InformCopyProgress(UWORD parameter, int progress)
{
    PrepareOwnParameterMessage(parameter, progress < 0 ? 0 : 1);
    if (progress >= 0)
        mMessage.SetDataBufferUBYTE(UBYTE(progress), 0);
    InformOtherObjects(mMessage);
}

template <typename tScene>
void cSceneManagerOf<tScene>::LogRecallScene(UWORD scene)
{
    if (scene == kSceneUndo) {
        DebugHistoryTrace(TRACE_HERE, "%s", "Undo Scene Recall");
        return;
    }
    char text[30];
    std::snprintf(text, sizeof(text), "%s Recall: %d", mLogName, int(scene) + 1);
    if (scene >= kScenePreview || scene == kSceneLoopbackTest)
        DebugDiagnosticTrace(TRACE_HERE, "%s", text);
    else
        DebugHistoryTrace(TRACE_HERE, "%s", text);
}

template <typename tScene>
void cSceneManagerOf<tScene>::LogSceneDelete(UWORD scene)
{
    char text[30];
    std::snprintf(text, sizeof(text), "%s Deleted: %d", mLogName, int(scene) + 1);
    DebugHistoryTrace(TRACE_HERE, "%s", text);
}

// ---------------------------------------------------------------------------------------------
// The working scene and its copies

// The scenes kept in memory go back to their copies; only user scenes reach the store.
template <typename tScene>
bool cSceneManagerOf<tScene>::SavemScene(QString* failure)
{
    switch (mSceneSceneNumber) {
    case kScenePreview:
        mPreviewScene = mScene;
        return true;
    case kSceneUpdateBase:
        mUpdateBaseScene = mScene;
        return true;
    case kSceneUndo:
        UndoScene() = mScene;
        return true;
    case kSceneCurrentSettings:
    case kSceneNone:
        return true;
    default:
        return failure != nullptr ? mStorage.SaveScene(mSceneSceneNumber, mScene, *failure)
                                  : mStorage.SaveScene(mSceneSceneNumber, mScene);
    }
}

template <typename tScene>
void cSceneManagerOf<tScene>::ResetmScene()
{
    mScene.Reset();
}

template <typename tScene>
void cSceneManagerOf<tScene>::LoadmScene(UWORD scene)
{
    switch (scene) {
    case kScenePreview:
        mScene = mPreviewScene;
        return;
    case kSceneUpdateBase:
        mScene = mUpdateBaseScene;
        return;
    case kSceneUndo:
        mScene = UndoScene();
        return;
    default:
        mStorage.LoadScene(scene, mScene);
        return;
    }
}

template <typename tScene>
void cSceneManagerOf<tScene>::CopymSceneToUndoScene()
{
    UndoScene() = mScene;
}

template <typename tScene>
void cSceneManagerOf<tScene>::CopymSceneToUpdateScene()
{
    mUpdateBaseScene = mScene;
}

template <typename tScene>
void cSceneManagerOf<tScene>::CopymSceneToPreviewScene()
{
    mPreviewScene = mScene;
}

template <typename tScene>
void cSceneManagerOf<tScene>::SavemUploadScene(UWORD scene)
{
    mStorage.SaveScene(scene, mUploadScene);
}

template <typename tScene>
void cSceneManagerOf<tScene>::LoadSceneInto(UWORD scene, tScene& target)
{
    if (scene == mSceneSceneNumber)
        target = mScene;
    else
        mStorage.LoadScene(scene, target);
}

template <typename tScene>
void cSceneManagerOf<tScene>::SaveStoredSceneHeader(UWORD scene, const cSceneHeader& header)
{
    const std::unique_ptr<tScene> stored(new tScene);
    mStorage.LoadScene(scene, *stored);
    stored->mHeader = header;
    mStorage.SaveScene(scene, *stored);
}

template <typename tScene>
void cSceneManagerOf<tScene>::DownloadSceneData(UWORD scene, cSceneData& data)
{
    const std::unique_ptr<tScene> stored(new tScene);
    LoadSceneInto(scene, *stored);
    data = stored->mData;
}

// ---------------------------------------------------------------------------------------------
// Transfers

template <typename tScene>
void cSceneManagerOf<tScene>::SendRecallFilterMessages(const tFilter& filter, UWORD connectionId, UWORD handle,
                                                       UWORD method)
{
    for (UBYTE index = 0; index < GetNumberOfRecallFilterMessages(); ++index) {
        WriteRecallFilterMessage(filter, index);
        AddressMessageTo(connectionId, handle, method);
        SyscallSendMessage(mMessage);
    }
}

template <typename tScene>
void cSceneManagerOf<tScene>::SendWholeScene(const tScene& scene, UWORD connectionId, UWORD handle, UWORD method)
{
    SendSceneHeader(connectionId, handle, method, scene.mHeader);
    SendRecallFilterMessages(scene.mRecallFilter, connectionId, handle, method);
    SendSceneData(connectionId, handle, method, scene.mData);
}

template <typename tScene>
void cSceneManagerOf<tScene>::SceneDownload(const cKVNetMessage& message)
{
    if (!message.IsInPayload(0, 2))
        return;
    const UWORD scene = message.GetDataBufferUWORD(0);
    if (IsUserScene(scene)) {
        const std::unique_ptr<tScene> stored(new tScene);
        LoadSceneInto(scene, *stored);
        SendWholeScene(*stored, message.mConnectionId, message.mSource, M_REPLY_OK);
        return;
    }
    if (scene != kSceneCurrentSettings)
        return;
    if (!IsIdle()) {
        SendReply(M_REPLY_FAIL, message.mConnectionId, message.mSource);
        return;
    }
    mCurrentSettingsConnectionId = message.mConnectionId;
    mCurrentSettingsHandle = message.mSource;
    AddAllObjectsToScene(kSceneCurrentSettings);
}

template <typename tScene>
void cSceneManagerOf<tScene>::SendCurrentSettings()
{
    // Only a download waits for them; a store of the current settings keeps them here.
    if (mCurrentSettingsConnectionId == INVALID_CONNECTION_ID || mCurrentSettingsHandle == INVALID_HANDLE)
        return;
    SendWholeScene(mScene, mCurrentSettingsConnectionId, mCurrentSettingsHandle, M_REPLY_OK);
    mCurrentSettingsConnectionId = INVALID_CONNECTION_ID;
    mCurrentSettingsHandle = INVALID_HANDLE;
}

template <typename tScene>
void cSceneManagerOf<tScene>::SendSceneToRemoteSceneManager(UWORD scene, UWORD connectionId, UWORD handle)
{
    const std::unique_ptr<tScene> stored(new tScene);
    LoadSceneInto(scene, *stored);
    SendWholeScene(*stored, connectionId, handle, kSceneUpload);
}

template <typename tScene>
bool cSceneManagerOf<tScene>::ExtractSceneRecallFilters(const cKVNetMessage& message, UBYTE index)
{
    // The current settings carry no filter of their own: it is read and dropped.
    if (mUploadSceneNumber == kSceneCurrentSettings) {
        const std::unique_ptr<tFilter> dropped(new tFilter);
        return ReadRecallFilterMessage(*dropped, index, message);
    }
    return ReadRecallFilterMessage(mUploadScene.mRecallFilter, index, message);
}

// ---------------------------------------------------------------------------------------------
// Copy and paste, recall filters of scenes

template <typename tScene>
void cSceneManagerOf<tScene>::CopyScene(const cKVNetMessage& message)
{
    if (!message.IsInPayload(0, 2))
        return;
    const std::unique_ptr<tScene> scene(new tScene);
    LoadSceneInto(message.GetDataBufferUWORD(0), *scene);
    mStorage.SaveScene(kSceneClipboard, *scene);
}

template <typename tScene>
void cSceneManagerOf<tScene>::PasteScene(const cKVNetMessage& message)
{
    if (!message.IsInPayload(0, 2))
        return;
    const UWORD target = message.GetDataBufferUWORD(0);
    if (!IsUserScene(target)) {
        DebugErrTrace(TRACE_HERE, "Paste into scene %d refused", int(target));
        return;
    }
    const std::unique_ptr<tScene> pasted(new tScene);
    mStorage.LoadScene(kSceneClipboard, *pasted);
    PreparePastedScene(target, *pasted);
    mStorage.SaveScene(target, *pasted);
    if (target == mSceneSceneNumber) {
        TakePastedWorkingScene(*pasted);
        mDirty = false;
    }
    InformOthersSceneHeaderChanged(target);
    CheckSyncQ();
}

template <typename tScene>
void cSceneManagerOf<tScene>::TakePastedWorkingScene(const tScene&)
{
    mStorage.LoadScene(mSceneSceneNumber, mScene);
}

template <typename tScene>
bool cSceneManagerOf<tScene>::UpdateHasFilters(tScene& scene) const
{
    const bool hasFilters = AreAnyRecallFiltersSet(scene.mRecallFilter);
    if (hasFilters == scene.mHeader.mHasFilters)
        return false;
    scene.mHeader.mHasFilters = hasFilters;
    return true;
}

template <typename tScene>
void cSceneManagerOf<tScene>::SceneGetRecallFilters(const cKVNetMessage& message)
{
    if (!message.IsInPayload(0, 2))
        return;
    const std::unique_ptr<tScene> scene(new tScene);
    LoadSceneInto(message.GetDataBufferUWORD(0), *scene);
    FitRecallFilter(scene->mRecallFilter);
    SendRecallFilterMessages(scene->mRecallFilter, message.mConnectionId, message.mSource, M_REPLY_OK);
}

template <typename tScene>
void cSceneManagerOf<tScene>::SaveSceneRecallFilter(UWORD scene, tScene& stored)
{
    UpdateHasFilters(stored);
    if (scene == mSceneSceneNumber) {
        mScene.mRecallFilter = stored.mRecallFilter;
        mScene.mHeader.mHasFilters = stored.mHeader.mHasFilters;
    }
    mStorage.SaveScene(scene, stored);
    InformOthersSceneHeaderChanged(scene);
    CheckSyncQ();
}

// A copy into many scenes reads and writes each scene's file, a good part of a second for a few
// hundred: it goes one scene per message, and the delivery lets the other threads (the GUI
// drawing the progress) have the messages-poll lock between two scenes, so the progress is seen
// as the copy runs. A copy asked for meanwhile waits its turn; a scene sent whole ends them all
// at once first.
template <typename tScene>
void cSceneManagerOf<tScene>::CopyRecallFilters(UWORD source, const std::deque<UWORD>& targets)
{
    sFilterCopy copy;
    copy.mSource = source;
    copy.mTargets = targets;
    copy.mCount = int(targets.size());
    mFilterCopies.push_back(std::move(copy));
    if (mFilterCopies.size() == 1) {
        StartFilterCopy();
        ContinueFilterCopy();
    }
}

template <typename tScene>
void cSceneManagerOf<tScene>::StartFilterCopy()
{
    sFilterCopy& copy = mFilterCopies.front();
    InformCopyProgress(kCopyFilterStartedParameter, -1);
    const std::unique_ptr<tScene> from(new tScene);
    LoadSceneInto(copy.mSource, *from);
    FitRecallFilter(from->mRecallFilter);
    copy.mFilter.reset(new tFilter(from->mRecallFilter));
}

template <typename tScene>
void cSceneManagerOf<tScene>::ContinueFilterCopy()
{
    if (mFilterCopies.empty())
        return;
    if (!CopyFilterIntoNextScene()) {
        if (EndFilterCopy())
            ContinueFilterCopy();
        return;
    }
    if (mFilterCopyStepPending)
        return;
    mFilterCopyStepPending = true;
    mMessage.SetLength(0);
    AddressMessageTo(LOCAL_CONNECTION_ID, GetHandle(), kContinueCopyRecallFilters);
    SyscallSendMessage(mMessage);
    SyscallEndDeliveryBatch();
}

template <typename tScene>
bool cSceneManagerOf<tScene>::CopyFilterIntoNextScene()
{
    sFilterCopy& copy = mFilterCopies.front();
    if (!copy.mTargets.empty()) {
        const UWORD target = copy.mTargets.front();
        copy.mTargets.pop_front();
        ++copy.mDone;
        // Only a stored scene takes the filter: writing it into an empty slot would leave a file
        // for a scene the lists show as empty, one per slot (up to 500 files, some 54 MB on the
        // rack side).
        if (IsUserScene(target)) {
            // The working scene is read again from its file when next used: what it held goes
            // there first.
            if (target == mSceneSceneNumber && mDirty) {
                SavemScene();
                mDirty = false;
            }
            const std::unique_ptr<tScene> to(new tScene);
            if (mStorage.LoadScene(target, *to) && to->mHeader.mExistsWithData) {
                to->mRecallFilter = *copy.mFilter;
                UpdateHasFilters(*to);
                mStorage.SaveScene(target, *to);
                if (target == mSceneSceneNumber)
                    mSceneSceneNumber = kSceneNone;
                InformOthersSceneHeaderChanged(target);
            }
        }
        InformCopyProgress(kCopyFilterProgressParameter, copy.mDone * 255 / copy.mCount);
    }
    return !copy.mTargets.empty();
}

template <typename tScene>
bool cSceneManagerOf<tScene>::EndFilterCopy()
{
    InformCopyProgress(kCopyFilterCompleteParameter, -1);
    mFilterCopies.pop_front();
    CheckSyncQ();
    if (mFilterCopies.empty())
        return false;
    StartFilterCopy();
    return true;
}

template <typename tScene>
void cSceneManagerOf<tScene>::FinishFilterCopies()
{
    while (!mFilterCopies.empty()) {
        while (CopyFilterIntoNextScene()) {
        }
        EndFilterCopy();
    }
}

// ---------------------------------------------------------------------------------------------
// Preview

// The byte after the on byte, when non-zero, keeps the previewed state; zero, no byte or a lost
// owner restores the state from before the preview. The previewed state is captured again first
// only when it is kept, so that it is applied for good.
template <typename tScene>
void cSceneManagerOf<tScene>::SetPreviewModeStatus(const cKVNetMessage* message)
{
    if (mState != SMS_IDLE) {
        InformOtherObjectsOfScenePreviewModeStatusChanged();
        return;
    }
    const bool on = message != nullptr && message->IsInPayload(0, 1) && message->GetDataBufferUBYTE(0) != 0;
    if (on == mPreview)
        return;
    if (on) {
        mPreview = true;
        mPreviewOwner = message->mConnectionId;
        mSavedSceneNumber = LastSceneRecalled(0);
        mPreviewScene.Reset();
        AddAllObjectsToScene(kScenePreview);
        InformOtherObjects(*message);
        SetHardwarePreviewMode(true);
        return;
    }
    mPreview = false;
    SetHardwarePreviewMode(false);
    CancelSceneUpdate(nullptr);
    mPreviewOwner = INVALID_CONNECTION_ID;
    LastSceneRecalled(0) = mSavedSceneNumber;
    mSavedSceneNumber = kSceneNone;
    InformLastSceneRecalled(LastSceneRecalled(0));
    // Both sides read the byte alike (non-zero keeps what was previewed; zero, none or a lost
    // owner brings back the state from before): the front end sends the same byte to the rack
    // and the surface, and one side keeping while the other went back would split the console.
    const bool keep = message != nullptr && message->IsInPayload(1, 1) && message->GetDataBufferUBYTE(1) != 0;
    if (keep)
        AddAllObjectsToScene(kScenePreview);
    // Method 10 for every record: the hardware takes the objects' state whatever the safes.
    SceneRecall(kScenePreview, 0);
    if (message != nullptr)
        InformOtherObjects(*message);
    else
        InformOtherObjectsOfScenePreviewModeStatusChanged();
}

// ---------------------------------------------------------------------------------------------
// Updates

template <typename tScene>
void cSceneManagerOf<tScene>::StoreUpdateSceneBase(UBYTE role)
{
    mUpdateBaseScene.Reset();
    if (role >= kNumberOfRoles)
        role = 0;
    if (GetSceneUpdateScope() == SCENE_UPDATE_SCOPE_MANUAL) {
        const UWORD last = LastSceneRecalled(role);
        if (last != kSceneNone)
            LoadSceneInto(last, mUpdateBaseScene);
        return;
    }
    if (GetSceneUpdateScope() != SCENE_UPDATE_SCOPE_AUTO)
        return;
    // The present state of every object becomes the base; the items follow the tracking ones.
    sSceneObjectInfo item;
    item.mSceneNumber = kSceneUpdateBase;
    item.mAction = ADD_OBJECT_TO_SCENE_ACTION;
    AddAllObjectsToSceneQueue(item);
    if (IsIdle())
        ProcessEvent(SME_CONTINUE, nullptr);
}

template class cSceneManagerOf<cStageBoxScene>;
template class cSceneManagerOf<cSurfaceScene>;
