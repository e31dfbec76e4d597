#include "Surface/Core/QRVSurfaceSceneManager.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/SceneNumbers.h"
#include "QRVCommon/SceneStorageManagerBase.h"
#include "Surface/Core/SurfaceSceneHost.h"
#include "Surface/Core/SurfaceSceneObjectList.h"

#include <cstdio>
#include <memory>
#include <vector>

cQRVSurfaceSceneManager::cQRVSurfaceSceneManager(const char* name, cSceneStorageManagerBase& storage,
                                                 cSurfaceSceneHost& host)
    : cSceneManager(name, storage, mScene.mHeader, mScene.mData, mUploadScene.mHeader, mUploadScene.mData,
                    kHandleCacheSize)
    , mHost(host)
{
    SetObjectAnswerLimit(kDefaultObjectAnswerTicks);
}

cQRVSurfaceSceneManager::~cQRVSurfaceSceneManager() = default;

// ---------------------------------------------------------------------------------------------
// Messages

void cQRVSurfaceSceneManager::EntrypointMessage(cKVNetMessage& message)
{
    const UWORD method = message.mMethod;
    if (method >= kCopyFilterStartedParameter && method <= kCopyFilterCompleteParameter) {
        InformOtherObjects(message);
        return;
    }
    if (method >= kRoleSceneRecallParameter && method < kRoleSceneRecallParameter + kNumberOfRoles) {
        SceneRecall(message, UBYTE(method - kRoleSceneRecallParameter), false);
        return;
    }
    if (method >= kSceneSetName && method <= kSceneSetCrossfadeTime) {
        SceneHeaderRequestNotKept(message);
        return;
    }
    cSceneManager::EntrypointMessage(message);
}

void cQRVSurfaceSceneManager::SceneHeaderRequestNotKept(const cKVNetMessage& message)
{
    if (!message.IsInPayload(0, 2)) {
        DebugErrTrace(TRACE_HERE, "Scene Manager request 0x%X without its scene number", unsigned(message.mMethod));
        SendReply(M_REPLY_FAIL, message.mConnectionId, message.mSource);
        return;
    }
    const UWORD scene = message.GetDataBufferUWORD(0);
    switch (message.mMethod) {
    case kSceneSetName:
    case kSceneSetDescription: {
        DebugErrTrace(TRACE_HERE, "%s", message.mMethod == kSceneSetName ? "Scene names are not set on surface"
                                                                         : "Scene descriptions are not set on surface");
        cSceneHeader header;
        if (scene == GetWorkingSceneNumber())
            header = mScene.mHeader;
        else
            mStorage.LoadSceneHeader(scene, header);
        if (header.mLocked) {
            SendReply(M_REPLY_FAIL, message.mConnectionId, message.mSource);
            return;
        }
        SendReply(M_REPLY_OK, message.mConnectionId, message.mSource);
        break;
    }
    case kSceneSetLocked:
        DebugErrTrace(TRACE_HERE, "%s", "Scene locks are not set on surface");
        break;
    default:
        DebugErrTrace(TRACE_HERE, "%s", "Scene crossfades are not set on surface");
        break;
    }
    InformOthersSceneHeaderChanged(scene);
    CheckSyncQ();
}

void cQRVSurfaceSceneManager::InformLastSceneRecalled(UWORD scene, const UBYTE* role)
{
    PrepareOwnParameterMessage(kLastSceneRecalledParameter, role != nullptr ? 3 : 2);
    mMessage.SetDataBufferUWORD(scene, 0);
    if (role != nullptr)
        mMessage.SetDataBufferUBYTE(*role, 2);
    InformOtherObjects(mMessage);
}

void cQRVSurfaceSceneManager::InformCopyProgress(UWORD parameter, int progress)
{
    PrepareOwnParameterMessage(parameter, progress < 0 ? 0 : 1);
    if (progress >= 0)
        mMessage.SetDataBufferUBYTE(UBYTE(progress), 0);
    InformOtherObjects(mMessage);
}

void cQRVSurfaceSceneManager::EditorSceneRecallInformOthers(UWORD scene, UBYTE role)
{
    InformOthersSceneNumberAndRoleID(kOtherSideRecalledParameter, scene, role);
}

// ---------------------------------------------------------------------------------------------
// The object list, recall and what was recalled

void cQRVSurfaceSceneManager::AddAllObjectsToSceneQueue(const sSceneObjectInfo& item)
{
    AppendObjectsToActionQueue(item, cSurfaceSceneObjectList::AllObjects(mHost, item.mAbsolute, item.mRelative));
}

void cQRVSurfaceSceneManager::SetRecallFilters(UBYTE role)
{
    mHost.SetRecallFiltersAndRoleID(mScene.mRecallFilter, role);
}

// Only the role the surface's user works in, or the unrestricted role, recalls on the surface.
bool cQRVSurfaceSceneManager::RoleCanRecallScene(UBYTE role) const
{
    return role == 0 || role == mHost.GetCurrentRoleID();
}

void cQRVSurfaceSceneManager::SetLastSceneNumberRecalled(UBYTE role, UWORD scene)
{
    if (!RoleCanRecallScene(role))
        return;
    mUndoSceneNumber = mLastSceneRecalled;
    mLastSceneRecalled = scene;
    InformLastSceneRecalled(scene, &role);
}

void cQRVSurfaceSceneManager::StoreLastSceneNumberRecalled(const cKVNetMessage& message)
{
    if (!message.IsInPayload(0, 2)) {
        DebugErrTrace(TRACE_HERE, "Last scene recalled without its scene number");
        return;
    }
    mLastSceneRecalled = message.GetDataBufferUWORD(0);
    InformOtherObjects(message);
}

void cQRVSurfaceSceneManager::UndoSceneRecall(const cKVNetMessage& message)
{
    const UBYTE role = message.IsInPayload(0, 1) ? message.GetDataBufferUBYTE(0) : 0;
    SceneRecall(kSceneUndo, 0);
    mLastSceneRecalled = mUndoSceneNumber;
    InformLastSceneRecalled(mLastSceneRecalled, &role);
}

void cQRVSurfaceSceneManager::ResetUndoSceneNumber(const cKVNetMessage&)
{
    mUndoSceneNumber = kSceneNone;
}

void cQRVSurfaceSceneManager::LogRecallScene(UWORD scene)
{
    if (scene == kSceneUndo) {
        DebugHistoryTrace(TRACE_HERE, "%s", "Undo Scene Recall");
        return;
    }
    char text[40];
    std::snprintf(text, sizeof(text), "Surface Scene Recall: %d", int(scene) + 1);
    if (scene >= kScenePreview || scene == kSceneLoopbackTest)
        DebugDiagnosticTrace(TRACE_HERE, "%s", text);
    else
        DebugHistoryTrace(TRACE_HERE, "%s", text);
}

void cQRVSurfaceSceneManager::LogSceneDelete(UWORD scene)
{
    char text[40];
    std::snprintf(text, sizeof(text), "Surface Scene Deleted: %d", int(scene) + 1);
    DebugHistoryTrace(TRACE_HERE, "%s", text);
}

// ---------------------------------------------------------------------------------------------
// The working scene and its copies

// The scenes kept in memory go back to their copies; only user scenes reach the store.
void cQRVSurfaceSceneManager::SavemScene()
{
    switch (mSceneSceneNumber) {
    case kScenePreview:
        mPreviewScene = mScene;
        return;
    case kSceneUpdateBase:
        mUpdateBaseScene = mScene;
        return;
    case kSceneUndo:
        mUndoScene = mScene;
        return;
    case kSceneCurrentSettings:
    case kSceneNone:
        return;
    default:
        mStorage.SaveScene(mSceneSceneNumber, mScene);
        return;
    }
}

void cQRVSurfaceSceneManager::ResetmScene()
{
    mScene.Reset();
}

void cQRVSurfaceSceneManager::LoadmScene(UWORD scene)
{
    switch (scene) {
    case kScenePreview:
        mScene = mPreviewScene;
        return;
    case kSceneUpdateBase:
        mScene = mUpdateBaseScene;
        return;
    case kSceneUndo:
        mScene = mUndoScene;
        return;
    default:
        mStorage.LoadScene(scene, mScene);
        return;
    }
}

void cQRVSurfaceSceneManager::CopymSceneToUndoScene()
{
    mUndoScene = mScene;
}

void cQRVSurfaceSceneManager::CopymSceneToUpdateScene()
{
    mUpdateBaseScene = mScene;
}

void cQRVSurfaceSceneManager::CopymSceneToPreviewScene()
{
    mPreviewScene = mScene;
}

void cQRVSurfaceSceneManager::SavemUploadScene(UWORD scene)
{
    mStorage.SaveScene(scene, mUploadScene);
}

void cQRVSurfaceSceneManager::LoadSceneInto(UWORD scene, cSurfaceScene& target)
{
    if (scene == mSceneSceneNumber)
        target = mScene;
    else
        mStorage.LoadScene(scene, target);
}

void cQRVSurfaceSceneManager::SaveStoredSceneHeader(UWORD scene, const cSceneHeader& header)
{
    const std::unique_ptr<cSurfaceScene> stored(new cSurfaceScene);
    mStorage.LoadScene(scene, *stored);
    stored->mHeader = header;
    mStorage.SaveScene(scene, *stored);
}

void cQRVSurfaceSceneManager::DownloadSceneData(UWORD scene, cSceneData& data)
{
    const std::unique_ptr<cSurfaceScene> stored(new cSurfaceScene);
    LoadSceneInto(scene, *stored);
    data = stored->mData;
}

// ---------------------------------------------------------------------------------------------
// Transfers

void cQRVSurfaceSceneManager::WriteFilterMessage(const cSurfaceSceneSafesOrRecallFilter& filter)
{
    int offset = 0;
    mMessage.SetLength(UWORD(cSurfaceSceneSafesOrRecallFilter::GetMessageLength()));
    filter.AddSceneSafesOrRecallFilterToKVNetMessage(mMessage, offset);
}

void cQRVSurfaceSceneManager::SendWholeScene(const cSurfaceScene& scene, UWORD connectionId, UWORD handle,
                                             UWORD method)
{
    SendSceneHeader(connectionId, handle, method, scene.mHeader);
    WriteFilterMessage(scene.mRecallFilter);
    AddressMessageTo(connectionId, handle, method);
    SyscallSendMessage(mMessage);
    SendSceneData(connectionId, handle, method, scene.mData);
}

void cQRVSurfaceSceneManager::SendRecallFilters(UWORD connectionId, UWORD handle, UWORD method, UWORD scene)
{
    const std::unique_ptr<cSurfaceScene> stored(new cSurfaceScene);
    LoadSceneInto(scene, *stored);
    WriteFilterMessage(stored->mRecallFilter);
    AddressMessageTo(connectionId, handle, method);
    SyscallSendMessage(mMessage);
}

void cQRVSurfaceSceneManager::SceneDownload(const cKVNetMessage& message)
{
    if (!message.IsInPayload(0, 2))
        return;
    const UWORD scene = message.GetDataBufferUWORD(0);
    if (IsUserScene(scene)) {
        const std::unique_ptr<cSurfaceScene> stored(new cSurfaceScene);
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

void cQRVSurfaceSceneManager::SendCurrentSettings()
{
    SendWholeScene(mScene, mCurrentSettingsConnectionId, mCurrentSettingsHandle, M_REPLY_OK);
    mCurrentSettingsConnectionId = INVALID_CONNECTION_ID;
    mCurrentSettingsHandle = INVALID_HANDLE;
}

void cQRVSurfaceSceneManager::SendSceneToRemoteSceneManager(UWORD scene, UWORD connectionId, UWORD handle)
{
    const std::unique_ptr<cSurfaceScene> stored(new cSurfaceScene);
    LoadSceneInto(scene, *stored);
    SendWholeScene(*stored, connectionId, handle, kSceneUpload);
}

bool cQRVSurfaceSceneManager::ExtractSceneRecallFilters(const cKVNetMessage& message, UBYTE)
{
    int offset = 0;
    // The current settings carry no filter of their own: it is read and dropped.
    if (mUploadSceneNumber == kSceneCurrentSettings) {
        const std::unique_ptr<cSurfaceSceneSafesOrRecallFilter> dropped(new cSurfaceSceneSafesOrRecallFilter);
        return dropped->GetSceneSafesOrRecallFilterFromKVNetMessage(message, offset);
    }
    return mUploadScene.mRecallFilter.GetSceneSafesOrRecallFilterFromKVNetMessage(message, offset);
}

// ---------------------------------------------------------------------------------------------
// Copy and paste, recall filters of scenes

void cQRVSurfaceSceneManager::CopyScene(const cKVNetMessage& message)
{
    if (!message.IsInPayload(0, 2))
        return;
    const std::unique_ptr<cSurfaceScene> scene(new cSurfaceScene);
    LoadSceneInto(message.GetDataBufferUWORD(0), *scene);
    mStorage.SaveScene(kSceneClipboard, *scene);
}

void cQRVSurfaceSceneManager::PasteScene(const cKVNetMessage& message)
{
    if (!message.IsInPayload(0, 2))
        return;
    const UWORD target = message.GetDataBufferUWORD(0);
    if (!IsUserScene(target)) {
        DebugErrTrace(TRACE_HERE, "Paste into scene %d refused", int(target));
        return;
    }
    const std::unique_ptr<cSurfaceScene> pasted(new cSurfaceScene);
    mStorage.LoadScene(kSceneClipboard, *pasted);
    mStorage.SaveScene(target, *pasted);
    if (target == mSceneSceneNumber) {
        mStorage.LoadScene(target, mScene);
        mDirty = false;
    }
    InformOthersSceneHeaderChanged(target);
    CheckSyncQ();
}

void cQRVSurfaceSceneManager::SceneGetRecallFilters(const cKVNetMessage& message)
{
    if (!message.IsInPayload(0, 2))
        return;
    SendRecallFilters(message.mConnectionId, message.mSource, M_REPLY_OK, message.GetDataBufferUWORD(0));
}

void cQRVSurfaceSceneManager::SceneSetRecallFilters(const cKVNetMessage& message)
{
    if (!message.IsInPayload(0, 2 + cSurfaceSceneSafesOrRecallFilter::GetMessageLength())) {
        DebugErrTrace(TRACE_HERE, "Recall filter of a scene without its scene and filter");
        return;
    }
    const UWORD scene = message.GetDataBufferUWORD(0);
    if (!IsUserScene(scene)) {
        DebugErrTrace(TRACE_HERE, "Recall filter of scene %d refused", int(scene));
        return;
    }
    const std::unique_ptr<cSurfaceScene> stored(new cSurfaceScene);
    LoadSceneInto(scene, *stored);
    int offset = 2;
    if (!stored->mRecallFilter.GetSceneSafesOrRecallFilterFromKVNetMessage(message, offset))
        return;
    stored->mHeader.mHasFilters = stored->mRecallFilter.AreAnyFiltersSet();
    if (scene == mSceneSceneNumber) {
        mScene.mRecallFilter = stored->mRecallFilter;
        mScene.mHeader.mHasFilters = stored->mHeader.mHasFilters;
    }
    mStorage.SaveScene(scene, *stored);
    InformOthersSceneHeaderChanged(scene);
    CheckSyncQ();
}

void cQRVSurfaceSceneManager::CopyRecallFilters(UWORD source, const std::deque<UWORD>& targets)
{
    InformCopyProgress(kCopyFilterStartedParameter, -1);
    const std::unique_ptr<cSurfaceScene> from(new cSurfaceScene);
    LoadSceneInto(source, *from);
    // The working scene is read again from its file when next used: what it held goes there now.
    if (mDirty && IsUserScene(mSceneSceneNumber)) {
        SavemScene();
        mDirty = false;
    }
    const std::unique_ptr<cSurfaceScene> to(new cSurfaceScene);
    const int count = int(targets.size());
    int done = 0;
    for (UWORD target : targets) {
        ++done;
        if (IsUserScene(target)) {
            mStorage.LoadScene(target, *to);
            to->mRecallFilter = from->mRecallFilter;
            to->mHeader.mHasFilters = to->mRecallFilter.AreAnyFiltersSet();
            InformOthersSceneHeaderChanged(target);
            mStorage.SaveScene(target, *to);
            if (target == mSceneSceneNumber)
                mSceneSceneNumber = kSceneNone;
        }
        InformCopyProgress(kCopyFilterProgressParameter, done * 255 / count);
    }
    InformCopyProgress(kCopyFilterCompleteParameter, -1);
}

// ---------------------------------------------------------------------------------------------
// Preview

// The byte after the on byte means what it means on the rack: non-zero keeps the previewed
// state; zero, no byte or a lost owner restores the state from before the preview. The previewed
// state is captured again first only when it is kept, so that it is applied for good.
void cQRVSurfaceSceneManager::SetPreviewModeStatus(const cKVNetMessage* message)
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
        mSavedSceneNumber = mLastSceneRecalled;
        mPreviewScene.Reset();
        AddAllObjectsToScene(kScenePreview);
        InformOtherObjects(*message);
        mHost.SetScenePreviewMode(true);
        return;
    }
    mPreview = false;
    mHost.SetScenePreviewMode(false);
    CancelSceneUpdate(nullptr);
    mPreviewOwner = INVALID_CONNECTION_ID;
    mLastSceneRecalled = mSavedSceneNumber;
    mSavedSceneNumber = kSceneNone;
    InformLastSceneRecalled(mLastSceneRecalled, nullptr);
    const bool keep = message != nullptr && message->IsInPayload(1, 1) && message->GetDataBufferUBYTE(1) != 0;
    if (keep)
        AddAllObjectsToScene(kScenePreview);
    SceneRecall(kScenePreview, 0);
    if (message != nullptr)
        InformOtherObjects(*message);
    else
        InformOtherObjectsOfScenePreviewModeStatusChanged();
}

// ---------------------------------------------------------------------------------------------
// Updates

// The role of the scope request is the rack's concern: the surface's base is its own last
// recall, or its present state.
void cQRVSurfaceSceneManager::StoreUpdateSceneBase(UBYTE)
{
    mUpdateBaseScene.Reset();
    if (GetSceneUpdateScope() == SCENE_UPDATE_SCOPE_MANUAL) {
        if (mLastSceneRecalled != kSceneNone)
            LoadSceneInto(mLastSceneRecalled, mUpdateBaseScene);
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

void cQRVSurfaceSceneManager::ApplyManualScopeSceneUpdate(const cKVNetMessage& message, int position)
{
    const std::deque<UWORD> scenes = TakeUpdateScenes();
    if (!mUpdateFilters.GetSceneSafesOrRecallFilterFromKVNetMessage(message, position)) {
        CancelSceneUpdate(nullptr);
        SendReply(M_REPLY_FAIL, message.mConnectionId, message.mSource);
        return;
    }
    const std::vector<sSurfaceSceneObject> objects = cSurfaceSceneObjectList::ManualScopeObjects(mUpdateFilters, mHost);
    const bool queued = AppendManualUpdateItems(scenes, objects);
    mHost.SetUpdateFilters(mUpdateFilters);
    if (!queued) {
        CancelSceneUpdate(nullptr);
        SendReply(M_REPLY_OK, message.mConnectionId, message.mSource);
        return;
    }
    ProcessEvent(SME_CONTINUE, nullptr);
}
