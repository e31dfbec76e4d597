#include "Surface/Core/SceneFrontEnd/SceneManagerIntermediate.h"

#include "Common/Qt/NonVolatileStorageManager.h"
#include "Common/Qt/SceneFolders.h"
#include "Common/Qt/TextFields.h"
#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/UnitConversions.h"
#include "QRVCommon/SceneNumbers.h"
#include "QRVCommon/Surface/SceneManagement/CueListName.h"
#include "QRVCommon/StageBoxScene.h"
#include "QRVCommon/SurfaceScene.h"
#include "Surface/Core/SceneFrontEnd/CueListFolderMove.h"
#include "Surface/Core/SceneFrontEnd/SceneFrontEndAccess.h"
#include "Surface/Core/SceneFrontEnd/SceneFrontEndDataTarget.h"
#include "Surface/Core/ShowManagement/SceneArchiverRestorer.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {

constexpr char kObjectName[] = "Scene Manager Intermediate";
constexpr char kPreferencesManager[] = "Preferences Manager";
constexpr char kSceneSelect[] = "Surface Scene Select";
constexpr UWORD kStartSentinelValue = 0x26A2;
constexpr UWORD kEndSentinelValue = 0xC518;
constexpr UWORD kNoIndex = 0xFFFF;

const char* SideName(eSceneDataTarget target)
{
    return target == SCENE_DATA_TARGET_STAGEBOX ? "rack" : "surface";
}

bool IsPressed(const cKVNetMessage& message)
{
    return message.GetLength() >= 1 && message.GetDataBufferUBYTE(0) != 0;
}

bool ReadFlag(const cKVNetMessage& message, bool& value)
{
    if (message.GetLength() < 1) {
        DebugErrTrace(TRACE_HERE, "Empty flag message 0x%X", unsigned(message.mMethod));
        return false;
    }
    value = message.GetDataBufferUBYTE(0) != 0;
    return true;
}

bool ReadScene(const cKVNetMessage& message, int offset, UWORD& scene)
{
    if (!message.IsInPayload(offset, 2)) {
        DebugErrTrace(TRACE_HERE, "Message 0x%X too short: %d bytes", unsigned(message.mMethod),
                      int(message.GetLength()));
        return false;
    }
    scene = message.GetDataBufferUWORD(offset);
    return true;
}

} // namespace

cSceneManagerIntermediate::cSceneManagerIntermediate(cNonVolatileStorageManager& storage, const char* rackHostPrefix,
                                                     cSceneFrontEndAccess& access)
    // On the tick list only to give up waiting for a side that never reports.
    : cSeekObject(kObjectName, kNumberOfParameters, true, 0),
      mAccess(access),
      mCueList(cCueListFile::Empty()),
      mFilteredCueList(cCueListFile::Empty())
{
    TakeStorage(storage);
    mRackTarget = std::make_unique<cSceneFrontEndDataTarget<cStageBoxSceneManagerIntermediateData>>(
        std::make_unique<cStageBoxSceneManagerIntermediateData>(this, "StageBox Scene Manager Intermediate Data",
                                                                rackHostPrefix, "StageBox Scene Manager"));
    mSurfaceTarget = std::make_unique<cSceneFrontEndDataTarget<cSurfaceSceneManagerIntermediateData>>(
        std::make_unique<cSurfaceSceneManagerIntermediateData>(this, "Surface Scene Manager Intermediate Data", "",
                                                               "Surface Scene Manager"));
    Start();
}

cSceneManagerIntermediate::cSceneManagerIntermediate(cNonVolatileStorageManager& storage,
                                                     std::unique_ptr<cSceneFrontEndTarget> rackTarget,
                                                     std::unique_ptr<cSceneFrontEndTarget> surfaceTarget,
                                                     cSceneFrontEndAccess& access)
    : cSeekObject(kObjectName, kNumberOfParameters, true, 0),
      mRackTarget(std::move(rackTarget)),
      mSurfaceTarget(std::move(surfaceTarget)),
      mAccess(access),
      mCueList(cCueListFile::Empty()),
      mFilteredCueList(cCueListFile::Empty())
{
    TakeStorage(storage);
    Start();
}

void cSceneManagerIntermediate::Start()
{
    MoveCueListFilesFromOldFolder(cSceneFolders::SurfaceScenesDirectory(), cSceneFolders::ScenesDirectory());
    ReadWorkingCueList();
    RebuildCueFileNames();
    MakeLinks();
}

cSceneManagerIntermediate::~cSceneManagerIntermediate()
{
    Unregister();
    mRackTarget.reset();
    mSurfaceTarget.reset();
}

void cSceneManagerIntermediate::TakeStorage(cNonVolatileStorageManager& storage)
{
    mStartSentinel = reinterpret_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    mLastLoadedName = reinterpret_cast<char*>(storage.AllocateBBSRAM(cCueListName::kFieldSize));
    mModified = storage.AllocateBBSRAM(1);
    mEndSentinel = reinterpret_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    if (!storage.AreSentinelsCorrect(mStartSentinel, kStartSentinelValue, mEndSentinel, kEndSentinelValue,
                                     kObjectName)) {
        std::memset(mLastLoadedName, 0, cCueListName::kFieldSize);
        *mModified = 0;
        *mStartSentinel = kStartSentinelValue;
        *mEndSentinel = kEndSentinelValue;
    }
    // A name from an older run is used in file names too.
    mLastLoadedName[cCueListName::kFieldSize - 1] = 0;
    if (!GetLastLoadedName().isEmpty() && !cCueListName::IsAcceptable(GetLastLoadedName()))
        std::memset(mLastLoadedName, 0, cCueListName::kFieldSize);
}

void cSceneManagerIntermediate::MakeLinks()
{
    if (gSystemBuilder == nullptr) {
        DebugErrTrace(TRACE_HERE, "No system builder: the scene front end stays unlinked");
        return;
    }
    struct sLink
    {
        const char* mSource;
        UWORD mSourceParameter;
        const char* mDestination;
        UWORD mDestinationParameter;
        bool mBidirect;
        bool mSync;
    };
    const sLink links[] = {
        {kPreferencesManager, 0x100A, kObjectName, P_AUTO_UPDATE, false, true},
        {kPreferencesManager, 0x100B, kObjectName, P_AUTO_INCREMENT, false, true},
        {kPreferencesManager, 0x100C, kObjectName, P_MOVE_CURRENT_WITH_EMBEDDED, false, true},
        {kPreferencesManager, 0x1007, kObjectName, P_STORE_CONFIRMATION_PREFERENCE, false, true},
        {kPreferencesManager, 0x1008, kObjectName, P_RECALL_CONFIRMATION_PREFERENCE, false, true},
        {kPreferencesManager, 0x100E, kObjectName, P_DISABLE_SURFACE_CONTROLS, false, true},
        {kSceneSelect, 0x1000, kObjectName, P_GO_SWITCH, false, false},
        {kSceneSelect, 0x1001, kObjectName, P_GO_AND_INCREMENT_SWITCH, false, false},
        {kSceneSelect, 0x1002, kObjectName, P_GO_WITHOUT_INCREMENT_SWITCH, false, false},
        {kSceneSelect, 0x1003, kObjectName, P_NEXT_SWITCH, false, false},
        {kSceneSelect, 0x1004, kObjectName, P_PREVIOUS_SWITCH, false, false},
        {kSceneSelect, 0x1005, kObjectName, P_SHIFT, true, false},
        {kSceneSelect, 0x1006, kObjectName, P_STORE_SWITCH, false, false},
        {kSceneSelect, 0x1009, kObjectName, P_INSERT_NEW_SWITCH, false, false},
        {kSceneSelect, 0x1008, kObjectName, P_UPDATE_SWITCH, false, false},
        {kObjectName, P_AUTO_UPDATE_INDICATOR, kSceneSelect, 0x1007, false, true},
    };
    // The preferences are the surface's; the cue file reports come only from a live surface's
    // front end this one syncs with, which names its files in answer to a request. The scene keys
    // are the surface's keys, a person's.
    for (UWORD parameter : {P_AUTO_UPDATE, P_AUTO_INCREMENT, P_MOVE_CURRENT_WITH_EMBEDDED,
                            P_STORE_CONFIRMATION_PREFERENCE, P_RECALL_CONFIRMATION_PREFERENCE,
                            P_DISABLE_SURFACE_CONTROLS, P_CUE_FILE_STATUS, P_CUE_FILE_NAME})
        FollowLinkedSources(parameter);
    for (const sLink& link : links)
        CreateAssignmentsUtility(link.mSource, link.mSourceParameter, link.mDestination, link.mDestinationParameter,
                                 link.mBidirect, 0, link.mSync ? 1 : 0);
}

void cSceneManagerIntermediate::EntrypointMessage(cKVNetMessage& message)
{
    if (!IsFromFollowedSource(message))
        return;
    UWORD scene = 0;
    switch (message.mMethod) {
    case CMD_UNDO:
        Undo();
        return;
    case CMD_COPY:
        if (ReadScene(message, 0, scene)) {
            mRackTarget->Copy(scene);
            mSurfaceTarget->Copy(scene);
            InformScene(P_SCENE_COPIED, scene);
        }
        return;
    case CMD_PASTE:
        if (ReadScene(message, 0, scene) && !mRackTarget->GetSceneLocked(scene)) {
            mRackTarget->Paste(scene);
            mSurfaceTarget->Paste(scene);
            InformScene(P_SCENE_PASTED, scene);
        }
        return;
    case CMD_DELETE:
        if (ReadScene(message, 0, scene) && !mRackTarget->GetSceneLocked(scene)) {
            mRackTarget->DeleteScene(scene);
            mSurfaceTarget->DeleteScene(scene);
        }
        return;
    case CMD_GO:
        mGoPending = true;
        mOverrideIncrement = false;
        mIncrement = false;
        StartGo();
        return;
    case CMD_STORE:
        if (ReadScene(message, 0, scene))
            Store(scene);
        return;
    case CMD_RECALL_CURRENT_SETTINGS:
        RecallCurrentSettings(false);
        return;
    case CMD_SET_CURRENT_INDEX:
        if (ReadScene(message, 0, scene))
            SetCurrentIndex(scene, false);
        return;
    case CMD_SET_GO_INDEX:
        if (ReadScene(message, 0, scene))
            SetGoIndex(scene, false);
        return;
    case CMD_SET_INDEXES: {
        UWORD go = 0;
        if (ReadScene(message, 0, scene) && ReadScene(message, 2, go))
            SetIndexes(scene, go, false);
        return;
    }
    case CMD_SET_CUE_LIST:
        ReplaceCueList(message, 0);
        return;
    case CMD_LIST_CUE_FILES:
        ListCueFiles(message);
        return;
    case CMD_LOAD_CUE_LIST:
    case CMD_SAVE_CUE_LIST:
    case CMD_DELETE_CUE_LIST: {
        QString name;
        if (!cCueListName::Read(message, 0, name))
            return;
        if (message.mMethod == CMD_LOAD_CUE_LIST)
            LoadCueList(name, true);
        else if (message.mMethod == CMD_SAVE_CUE_LIST)
            SaveCueList(name);
        else
            DeleteCueList(name, true);
        return;
    }
    case CMD_DOWNLOAD_CUE_LIST:
        DownloadCueList(message);
        return;
    case CMD_UPLOAD_CUE_LIST:
        UploadCueList(message);
        return;
    case P_CUE_LIST_SELECTED:
        SetCueListSelected(message);
        return;
    case P_CUE_FILE_STATUS:
        CueFileStatusReceived(message);
        return;
    case P_CUE_FILE_NAME:
        RemoteCueFileNamed(message);
        return;
    case M_REPLY_OK:
    case M_REPLY_FAIL:
        if (mSyncing && !IsSeekPending())
            SyncAnswered(message);
        else
            cSeekObject::EntrypointMessage(message);
        return;
    case P_UPDATE_SWITCH:
        if (!mWaitingForConfirmation)
            InformOtherObjects(message);
        return;
    case P_GO_SWITCH:
        GoSwitch(message, false, false);
        return;
    case P_GO_AND_INCREMENT_SWITCH:
        GoSwitch(message, true, true);
        return;
    case P_GO_WITHOUT_INCREMENT_SWITCH:
        GoSwitch(message, true, false);
        return;
    case P_NEXT_SWITCH:
        if (SwitchGatesPass(message, -1))
            Next();
        return;
    case P_PREVIOUS_SWITCH:
        if (SwitchGatesPass(message, -1))
            Previous();
        return;
    case P_SHIFT:
        ReadFlag(message, mShift);
        return;
    case P_STORE_SWITCH:
        StoreSwitch(message);
        return;
    case P_INSERT_NEW_SWITCH:
        InsertNew(message);
        return;
    case P_RECALL_CONFIRMATION_ANSWER:
        mWaitingForConfirmation = false;
        if (IsPressed(message)) {
            mGoPending = true;
            mOverrideIncrement = mSavedOverrideIncrement;
            mIncrement = mSavedIncrement;
            StartGo();
        }
        return;
    case P_UNDO_CONFIRMATION_ANSWER:
        mWaitingForConfirmation = false;
        if (IsPressed(message))
            Undo();
        return;
    case P_STORE_CONFIRMATION_ANSWER:
        mWaitingForConfirmation = false;
        if (IsPressed(message) && ReadScene(message, 1, scene))
            Store(scene);
        return;
    case P_WAITING_FOR_CONFIRMATION:
        ReadFlag(message, mWaitingForConfirmation);
        return;
    case P_AUTO_UPDATE:
    case P_AUTO_INCREMENT:
    case P_MOVE_CURRENT_WITH_EMBEDDED:
    case P_STORE_CONFIRMATION_PREFERENCE:
    case P_RECALL_CONFIRMATION_PREFERENCE:
    case P_DISABLE_SURFACE_CONTROLS:
        SetPreference(message);
        return;
    default:
        cSeekObject::EntrypointMessage(message);
        return;
    }
}

// Counts only while a side's report is awaited, and rests otherwise: a recall or store started
// wakes it for the next tick.
void cSceneManagerIntermediate::ActionTick()
{
    if (mRackRecallPending || mSurfaceRecallPending) {
        if (++mRecallTicks >= kSideReportTimeoutTicks) {
            DebugErrTrace(TRACE_HERE, "No recall report from the %s: stores are allowed again",
                          mRackRecallPending ? "rack" : "surface");
            mRackRecallPending = false;
            mSurfaceRecallPending = false;
        }
    }
    if (mRackStorePending || mSurfaceStorePending) {
        if (++mStoreTicks >= kSideReportTimeoutTicks) {
            DebugErrTrace(TRACE_HERE, "No store report from the %s: the waiting go is dropped",
                          mRackStorePending ? "rack" : "surface");
            mRackStorePending = false;
            mSurfaceStorePending = false;
            mGoPending = false;
            // Not known to be stored: the person is told so.
            mStoreFailed = false;
            InformSceneNotStored(mStoringScene, kSceneStoreUnanswered);
        }
    }
    if (!mRackRecallPending && !mSurfaceRecallPending && !mRackStorePending && !mSurfaceStorePending)
        RestFromTicks();
}

void cSceneManagerIntermediate::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                                UWORD sourceMethod)
{
    switch (sourceMethod) {
    case P_POSITIONS:
        PrepareOwnParameterMessage(sourceMethod, 8);
        mMessage.SetDataBufferUWORD(mCurrentIndex, 0);
        mMessage.SetDataBufferUWORD(SceneNumberAt(mCurrentIndex), 2);
        mMessage.SetDataBufferUWORD(mGoIndex, 4);
        mMessage.SetDataBufferUWORD(SceneNumberAt(mGoIndex), 6);
        break;
    case P_CUE_LIST_SELECTED:
    case P_CUE_LIST_MODIFIED:
    case P_AUTO_UPDATE_INDICATOR: {
        const bool value = sourceMethod == P_CUE_LIST_SELECTED ? mCueListSelected
                           : sourceMethod == P_CUE_LIST_MODIFIED ? IsCueListModified()
                                                                 : mAutoUpdate;
        PrepareOwnParameterMessage(sourceMethod, 1);
        mMessage.SetDataBufferUBYTE(BoolToUBYTE(value), 0);
        break;
    }
    case P_FILTERED_CUE_LIST:
        PrepareOwnParameterMessage(sourceMethod, kCueListMessageBytes);
        cCueListFile::ToMessage(mFilteredCueList, mMessage, 0);
        break;
    case P_LAST_LOADED_NAME:
        PrepareOwnParameterMessage(sourceMethod, cCueListName::kFieldSize);
        cCueListName::Write(mMessage, 0, GetLastLoadedName());
        break;
    default:
        cSeekObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    AddressMessageTo(connectionId, handle, destinationMethod);
    SyscallSendMessage(mMessage);
}

// Positions

UWORD cSceneManagerIntermediate::SceneNumberAt(UWORD index) const
{
    if (!IsUserScene(index))
        return kSceneNone;
    return mCueListSelected ? mFilteredCueList[index] : index;
}

UWORD cSceneManagerIntermediate::GetCurrentSceneNumber()
{
    return SceneNumberAt(mCurrentIndex);
}

bool cSceneManagerIntermediate::IsSceneAllowed(UWORD scene) const
{
    if (!IsUserScene(scene))
        return true;
    UWORD first = 0;
    UWORD last = kNumberOfUserScenes - 1;
    mAccess.GetCurrentRoleRange(first, last);
    return scene >= first && scene <= last;
}

bool cSceneManagerIntermediate::IsStoredOnEitherSide(UWORD scene) const
{
    return mRackTarget->GetSceneExistsWithData(scene) || mSurfaceTarget->GetSceneExistsWithData(scene);
}

bool cSceneManagerIntermediate::GetSceneLocked(UWORD scene) const
{
    return mRackTarget->GetSceneLocked(scene) || mSurfaceTarget->GetSceneLocked(scene);
}

bool cSceneManagerIntermediate::GetSceneExistsWithData(UWORD scene) const
{
    return IsStoredOnEitherSide(scene);
}

void cSceneManagerIntermediate::SetCurrentIndex(UWORD index, bool force)
{
    if (index == mCurrentIndex && !force)
        return;
    mCurrentIndex = index;
    mRackTarget->UpdateCrossfadeTime(SceneNumberAt(mCurrentIndex));
    InformPositions();
}

void cSceneManagerIntermediate::SetGoIndex(UWORD index, bool force)
{
    if (index == mGoIndex && !force)
        return;
    mGoIndex = index;
    InformPositions();
}

void cSceneManagerIntermediate::SetIndexes(UWORD current, UWORD go, bool force)
{
    bool changed = false;
    if (current != mCurrentIndex || force) {
        mCurrentIndex = current;
        mRackTarget->UpdateCrossfadeTime(SceneNumberAt(mCurrentIndex));
        changed = true;
    }
    if (go != mGoIndex || force) {
        mGoIndex = go;
        changed = true;
    }
    if (changed)
        InformPositions();
}

void cSceneManagerIntermediate::InformPositions()
{
    PrepareOwnParameterMessage(P_POSITIONS, 8);
    mMessage.SetDataBufferUWORD(mCurrentIndex, 0);
    mMessage.SetDataBufferUWORD(SceneNumberAt(mCurrentIndex), 2);
    mMessage.SetDataBufferUWORD(mGoIndex, 4);
    mMessage.SetDataBufferUWORD(SceneNumberAt(mGoIndex), 6);
    InformOtherObjects(mMessage);
}

// Roles and show

void cSceneManagerIntermediate::RoleChanged(UBYTE role)
{
    mRackTarget->SetRoleNumber(role);
    mSurfaceTarget->SetRoleNumber(role);
}

void cSceneManagerIntermediate::RoleProfileChanged()
{
    RebuildFilteredCueList();
    ValidateIndexesForRole();
}

void cSceneManagerIntermediate::ValidateIndexesForRole()
{
    // In cue-list mode the filtered list holds only allowed scenes and its rebuild set the
    // indexes already.
    if (mCueListSelected)
        return;
    UWORD first = 0;
    UWORD last = kNumberOfUserScenes - 1;
    mAccess.GetCurrentRoleRange(first, last);
    const UWORD current = IsSceneAllowed(SceneNumberAt(mCurrentIndex)) ? mCurrentIndex : first;
    const UWORD go = IsSceneAllowed(SceneNumberAt(mGoIndex)) ? mGoIndex : first;
    SetIndexes(current, go, true);
}

void cSceneManagerIntermediate::ShowRecalled()
{
    mRackTarget->ResetLastSceneRecalled();
    mRackTarget->ResetUndoSceneNumber();
    mSurfaceTarget->ResetLastSceneRecalled();
    mSurfaceTarget->ResetUndoSceneNumber();
}

void cSceneManagerIntermediate::RecallCurrentSettings(bool surfaceOnly)
{
    mSurfaceTarget->Recall(kSceneCurrentSettings);
    if (surfaceOnly)
        return;
    // Before the request: a rack standing in may report at once.
    mRackCurrentSettingsRecall = eRackCurrentSettingsRecall::PENDING;
    mRackTarget->Recall(kSceneCurrentSettings);
}

void cSceneManagerIntermediate::StoreCurrentSettings()
{
    Store(kSceneCurrentSettings);
}

// Scene actions

bool cSceneManagerIntermediate::SwitchGatesPass(const cKVNetMessage& message, int permission)
{
    if (!IsPressed(message) || mRackBusyCount != 0 || mSurfaceBusyCount != 0 || mWaitingForConfirmation)
        return false;
    if (permission >= 0 && !mAccess.GetCurrentUserPermission(UBYTE(permission))) {
        mAccess.PermissionBlocked();
        return false;
    }
    if (mDisableSurfaceControls) {
        mAccess.ControlBlocked();
        return false;
    }
    return true;
}

void cSceneManagerIntermediate::GoSwitch(const cKVNetMessage& message, bool overrideIncrement, bool increment)
{
    if (!SwitchGatesPass(message, cSceneFrontEndAccess::PERMISSION_SCENE_RECALL) || mRackUpdateScopeAutomatic)
        return;
    if (!IsSceneAllowed(SceneNumberAt(mGoIndex))) {
        mAccess.ControlBlocked();
        return;
    }
    if (mShift) {
        mShift = false;
        InformByte(P_SHIFT, 0);
        if (!mRecallConfirmation) {
            Undo();
        } else {
            mWaitingForConfirmation = true;
            PrepareOwnParameterMessage(P_UNDO_CONFIRMATION, 2);
            mMessage.SetDataBufferUWORD(0, 0);
            InformOtherObjects(mMessage);
        }
        return;
    }
    if (mRecallConfirmation) {
        mWaitingForConfirmation = true;
        mSavedOverrideIncrement = overrideIncrement;
        mSavedIncrement = increment;
        InformScene(P_RECALL_CONFIRMATION, mGoIndex);
        return;
    }
    mGoPending = true;
    mOverrideIncrement = overrideIncrement;
    mIncrement = increment;
    StartGo();
}

void cSceneManagerIntermediate::StartGo()
{
    const UWORD rackLast = mRackTarget->GetLastSceneRecalled();
    const UWORD surfaceLast = mSurfaceTarget->GetLastSceneRecalled();
    if (mAutoUpdate && IsUserScene(rackLast) && IsUserScene(surfaceLast) && !mRackTarget->GetSceneLocked(surfaceLast)) {
        // The go follows once both sides have stored; a store that cannot start takes the go
        // with it rather than leaving it waiting for good.
        if (!Store(surfaceLast))
            mGoPending = false;
        return;
    }
    PerformGo();
}

void cSceneManagerIntermediate::PerformGo()
{
    // Every completed store comes here: without a go waiting there is nothing to refuse.
    if (!mGoPending)
        return;
    const UWORD goScene = SceneNumberAt(mGoIndex);
    if (!IsSceneAllowed(goScene)) {
        mGoPending = false;
        mAccess.ControlBlocked();
        return;
    }
    mGoPending = false;
    if (mGoIndex == kNoIndex)
        return;
    if (IsStoredOnEitherSide(goScene)) {
        mSavedCurrentIndex = mCurrentIndex;
        mSavedGoIndex = mGoIndex;
        mRackRecallPending = true;
        mSurfaceRecallPending = true;
        mRecallTicks = 0;
        WakeForTicks();
        // The surface's scene manager passes the recall on to the rack.
        mSurfaceTarget->Recall(goScene);
    }
    SetCurrentIndex(mGoIndex, false);
    const bool increment = mOverrideIncrement ? mIncrement : mAutoIncrement;
    if (increment)
        SetGoIndex(UWORD(mGoIndex + 1), false);
    InformEmpty(P_GO_PERFORMED);
}

void cSceneManagerIntermediate::Next()
{
    if (!IsUserScene(mGoIndex)) {
        mGoIndex = 0;
        return;
    }
    UWORD first = 0;
    UWORD last = kNumberOfUserScenes - 1;
    mAccess.GetCurrentRoleRange(first, last);
    bool blocked = false;
    for (UWORD position = UWORD(mGoIndex + 1); position < kNumberOfUserScenes; ++position) {
        const UWORD scene = SceneNumberAt(position);
        if (!IsStoredOnEitherSide(scene))
            continue;
        if (scene <= last) {
            SetGoIndex(position, false);
            return;
        }
        if (!mCueListSelected) {
            mAccess.ControlBlocked();
            return;
        }
        blocked = true;
    }
    if (blocked)
        mAccess.ControlBlocked();
}

void cSceneManagerIntermediate::Previous()
{
    if (!IsUserScene(mGoIndex)) {
        mGoIndex = 0;
        return;
    }
    UWORD first = 0;
    UWORD last = kNumberOfUserScenes - 1;
    mAccess.GetCurrentRoleRange(first, last);
    bool blocked = false;
    for (int position = int(mGoIndex) - 1; position >= 0; --position) {
        const UWORD scene = SceneNumberAt(UWORD(position));
        if (!IsStoredOnEitherSide(scene))
            continue;
        if (scene >= first) {
            SetGoIndex(UWORD(position), false);
            return;
        }
        if (!mCueListSelected) {
            mAccess.ControlBlocked();
            return;
        }
        blocked = true;
    }
    if (blocked)
        mAccess.ControlBlocked();
}

bool cSceneManagerIntermediate::Store(UWORD scene)
{
    if (!mAccess.GetCurrentUserPermission(cSceneFrontEndAccess::PERMISSION_SCENE_STORE) || mRackRecallPending ||
        mSurfaceRecallPending || mRackTarget->GetSceneLocked(scene) || !mRackTarget->IsIdle() ||
        !mSurfaceTarget->IsIdle())
        return false;
    if (IsUserScene(scene) && !IsSceneAllowed(scene)) {
        mAccess.ControlBlocked();
        return false;
    }
    mRackStorePending = true;
    mSurfaceStorePending = true;
    mStoreFailed = false;
    mStoringScene = scene;
    mStoreTicks = 0;
    WakeForTicks();
    mRackTarget->SceneStoreAll(scene);
    mSurfaceTarget->SceneStoreAll(scene);
    return true;
}

void cSceneManagerIntermediate::SceneStored(eSceneDataTarget target, UWORD scene)
{
    bool* own = target == SCENE_DATA_TARGET_STAGEBOX  ? &mRackStorePending
                : target == SCENE_DATA_TARGET_SURFACE ? &mSurfaceStorePending
                                                      : nullptr;
    if (own == nullptr) {
        DebugErrTrace(TRACE_HERE, "Unhandled eSceneDataTarget: %d", int(target));
        return;
    }
    if (!*own) {
        // Late, after the front end stopped waiting for it.
        DebugErrTrace(TRACE_HERE, "Unexpected store report of scene %d from the %s", int(scene), SideName(target));
        return;
    }
    *own = false;
    if (!mRackStorePending && !mSurfaceStorePending)
        EndStore(scene);
}

void cSceneManagerIntermediate::EndStore(UWORD scene)
{
    if (mStoreFailed) {
        mStoreFailed = false;
        InformSceneNotStored(scene, kSceneNotStored);
        return;
    }
    PerformGo();
    InformScene(P_SCENE_STORED, scene);
}

// A store that did not happen is told, not passed over: the person would otherwise take the
// scene for stored while the side kept what it held before.
void cSceneManagerIntermediate::InformSceneNotStored(UWORD scene, UBYTE why)
{
    // The stored scene's parameter with a third byte: a console's front end sends two, so a
    // client reads a missing byte as stored.
    PrepareOwnParameterMessage(P_SCENE_STORED, 3);
    mMessage.SetDataBufferUWORD(scene, 0);
    mMessage.SetDataBufferUBYTE(why, 2);
    InformOtherObjects(mMessage);
}

void cSceneManagerIntermediate::SceneStoreFailed(eSceneDataTarget target, UWORD scene)
{
    if (target == SCENE_DATA_TARGET_STAGEBOX)
        mRackStorePending = false;
    else if (target == SCENE_DATA_TARGET_SURFACE)
        mSurfaceStorePending = false;
    else {
        DebugErrTrace(TRACE_HERE, "Unhandled eSceneDataTarget: %d", int(target));
        return;
    }
    // Numbered as the person sees it, slot 0 being scene 1. An event of the detailed log: the
    // store's end tells the person once, whose History lists that, however many sides refused.
    DebugDiagnosticTrace(TRACE_HERE, "Store of scene %d refused by the %s: the waiting go is dropped", int(scene) + 1,
                         SideName(target));
    mGoPending = false;
    mStoreFailed = true;
    if (!mRackStorePending && !mSurfaceStorePending)
        EndStore(scene);
}

void cSceneManagerIntermediate::StoreSwitch(const cKVNetMessage& message)
{
    if (!SwitchGatesPass(message, cSceneFrontEndAccess::PERMISSION_SCENE_STORE))
        return;
    const UWORD scene = GetCurrentSceneNumber();
    if (mRackTarget->GetSceneLocked(scene))
        return;
    if (!mStoreConfirmation || !IsStoredOnEitherSide(scene)) {
        Store(scene);
        return;
    }
    mWaitingForConfirmation = true;
    InformScene(P_STORE_CONFIRMATION, scene);
}

void cSceneManagerIntermediate::InsertNew(const cKVNetMessage& message)
{
    if (!SwitchGatesPass(message, cSceneFrontEndAccess::PERMISSION_SCENE_STORE))
        return;
    UWORD first = 0;
    UWORD last = kNumberOfUserScenes - 1;
    mAccess.GetCurrentRoleRange(first, last);
    const UWORD current = GetCurrentSceneNumber();
    UWORD found = kSceneNone;
    // A current scene below the role's range starts the search at the range: a free scene below
    // it would only be refused as blocked, and the positions moved to a scene the role may not use.
    for (UWORD scene = current > first ? current : first; scene <= last && IsUserScene(scene); ++scene) {
        if (!IsStoredOnEitherSide(scene)) {
            found = scene;
            break;
        }
    }
    for (UWORD scene = first; found == kSceneNone && scene < current && scene <= last && IsUserScene(scene); ++scene) {
        if (!IsStoredOnEitherSide(scene))
            found = scene;
    }
    if (found == kSceneNone) {
        InformEmpty(P_NO_FREE_SCENE);
        return;
    }
    Store(found);
    if (!mCueListSelected)
        SetIndexes(found, found, true);
}

void cSceneManagerIntermediate::Undo()
{
    if (!mAccess.GetCurrentUserPermission(cSceneFrontEndAccess::PERMISSION_SCENE_RECALL)) {
        mAccess.PermissionBlocked();
        return;
    }
    // Both sides recall the undo state: their two reports are one recall, and that one is not
    // announced.
    mUndoInProgress = true;
    mRackRecallPending = true;
    mSurfaceRecallPending = true;
    mRecallTicks = 0;
    WakeForTicks();
    mRackTarget->UndoRecall();
    mSurfaceTarget->UndoRecall();
    SetIndexes(mSavedCurrentIndex, mSavedGoIndex, false);
    InformEmpty(P_UNDO_PERFORMED);
}

void cSceneManagerIntermediate::SceneRecalled(eSceneDataTarget target, UWORD scene)
{
    // A recall the rack could not read reports no scene.
    if (target == SCENE_DATA_TARGET_STAGEBOX && mRackCurrentSettingsRecall == eRackCurrentSettingsRecall::PENDING) {
        if (scene == kSceneCurrentSettings)
            mRackCurrentSettingsRecall = eRackCurrentSettingsRecall::RECALLED;
        else if (scene == kSceneNone)
            mRackCurrentSettingsRecall = eRackCurrentSettingsRecall::FAILED;
    }
    if (target == SCENE_DATA_TARGET_STAGEBOX) {
        mRackRecallPending = false;
        if (mSurfaceRecallPending)
            return;
    } else if (target == SCENE_DATA_TARGET_SURFACE) {
        mSurfaceRecallPending = false;
        if (mRackRecallPending)
            return;
    } else {
        DebugErrTrace(TRACE_HERE, "Unhandled eSceneDataTarget: %d", int(target));
        return;
    }
    if (mUndoInProgress) {
        mUndoInProgress = false;
        return;
    }
    PrepareOwnParameterMessage(P_SCENE_RECALLED, 2 + cCueListName::kFieldSize);
    mMessage.SetDataBufferUWORD(scene, 0);
    UBYTE name[cCueListName::kFieldSize] = {};
    // UTF-8 as the scene holds it, cut where a character begins: the reader decodes UTF-8.
    const QByteArray sceneName = TextFields::Utf8Field(mRackTarget->GetSceneName(scene), int(sizeof name) - 1);
    std::memcpy(name, sceneName.constData(), size_t(sceneName.size()));
    mMessage.SetDataBufferBytes(name, int(sizeof name), 2);
    InformOtherObjects(mMessage);
}

void cSceneManagerIntermediate::LastRecalledEmbeddedSceneNumberChanged(eSceneDataTarget target, UWORD scene)
{
    if (target == SCENE_DATA_TARGET_STAGEBOX)
        return;
    if (target != SCENE_DATA_TARGET_SURFACE) {
        DebugErrTrace(TRACE_HERE, "Unhandled eSceneDataTarget: %d", int(target));
        return;
    }
    if (!mMoveCurrentWithEmbedded)
        return;
    UWORD index = kNoIndex;
    if (!mCueListSelected) {
        if (IsUserScene(scene))
            index = scene;
    } else {
        for (int position = 0; position < kCueListLength && mFilteredCueList[size_t(position)] != kNoCue; ++position) {
            if (mFilteredCueList[size_t(position)] == scene) {
                index = UWORD(position);
                break;
            }
        }
    }
    SetCurrentIndex(index, false);
}

void cSceneManagerIntermediate::AddingObjectBusyStatusChanged(eSceneDataTarget target, ULONG count)
{
    if (target == SCENE_DATA_TARGET_STAGEBOX)
        mRackBusyCount = count;
    else if (target == SCENE_DATA_TARGET_SURFACE)
        mSurfaceBusyCount = count;
    else
        DebugErrTrace(TRACE_HERE, "Unhandled eSceneDataTarget: %d", int(target));
}

void cSceneManagerIntermediate::SceneUpdateStatusChanged(eSceneDataTarget target,
                                                         cSceneManager::eSceneUpdateScope scope)
{
    if (target == SCENE_DATA_TARGET_STAGEBOX)
        mRackUpdateScopeAutomatic = scope == cSceneManager::SCENE_UPDATE_SCOPE_AUTO;
    else if (target != SCENE_DATA_TARGET_SURFACE)
        DebugErrTrace(TRACE_HERE, "Unhandled eSceneDataTarget: %d", int(target));
}

void cSceneManagerIntermediate::GotAllHeaders(eSceneDataTarget target)
{
    if (target != SCENE_DATA_TARGET_STAGEBOX && target != SCENE_DATA_TARGET_SURFACE)
        DebugErrTrace(TRACE_HERE, "Unhandled eSceneDataTarget: %d", int(target));
}

// Whole scenes

void cSceneManagerIntermediate::SetSceneArchiverRestorer(eSceneDataTarget target, cSceneArchiverRestorer* archiver)
{
    if (target == SCENE_DATA_TARGET_STAGEBOX)
        mRackArchiver = archiver;
    else if (target == SCENE_DATA_TARGET_SURFACE)
        mSurfaceArchiver = archiver;
    else
        DebugErrTrace(TRACE_HERE, "Unhandled Unit Type");
}

bool cSceneManagerIntermediate::PostGetStageBoxScene(UWORD scene)
{
    return mRackTarget->PostGetScene(scene);
}

bool cSceneManagerIntermediate::PostGetSurfaceScene(UWORD scene)
{
    return mSurfaceTarget->PostGetScene(scene);
}

void cSceneManagerIntermediate::ImportScene(UWORD scene, const cStageBoxScene& rackHalf,
                                            const cSurfaceScene& surfaceHalf)
{
    if (GetSceneLocked(scene))
        return;
    mRackTarget->SetScene(scene, rackHalf, surfaceHalf);
    mSurfaceTarget->SetScene(scene, rackHalf, surfaceHalf);
}

bool cSceneManagerIntermediate::SetStageBoxScene(UWORD scene, const cStageBoxScene& rackScene)
{
    static const cSurfaceScene kNoSurfaceHalf;
    return mRackTarget->SetScene(scene, rackScene, kNoSurfaceHalf);
}

bool cSceneManagerIntermediate::SetSurfaceScene(UWORD scene, const cSurfaceScene& surfaceScene)
{
    static const cStageBoxScene kNoRackHalf;
    return mSurfaceTarget->SetScene(scene, kNoRackHalf, surfaceScene);
}

bool cSceneManagerIntermediate::EmptyScene(eSceneDataTarget target, UWORD scene)
{
    if (target == SCENE_DATA_TARGET_STAGEBOX)
        return mRackTarget->EmptyScene(scene);
    if (target == SCENE_DATA_TARGET_SURFACE)
        return mSurfaceTarget->EmptyScene(scene);
    DebugErrTrace(TRACE_HERE, "Unhandled eSceneDataTarget: %d", int(target));
    return false;
}

cSceneArchiverRestorer* cSceneManagerIntermediate::ArchiverOf(eSceneDataTarget target) const
{
    if (target == SCENE_DATA_TARGET_STAGEBOX)
        return mRackArchiver;
    if (target == SCENE_DATA_TARGET_SURFACE)
        return mSurfaceArchiver;
    DebugErrTrace(TRACE_HERE, "Unhandled eSceneDataTarget: %d", int(target));
    return nullptr;
}

void cSceneManagerIntermediate::SceneReceived(eSceneDataTarget target)
{
    if (cSceneArchiverRestorer* archiver = ArchiverOf(target)) {
        const cSceneFrontEndTarget& side = target == SCENE_DATA_TARGET_STAGEBOX ? *mRackTarget : *mSurfaceTarget;
        archiver->GetSceneSuccessful(side.GetWorkingScene());
    }
}

void cSceneManagerIntermediate::GetSceneFailed(eSceneDataTarget target)
{
    if (cSceneArchiverRestorer* archiver = ArchiverOf(target))
        archiver->GetScenesFailed();
}

void cSceneManagerIntermediate::SceneSet(eSceneDataTarget target)
{
    if (cSceneArchiverRestorer* archiver = ArchiverOf(target))
        archiver->SetSceneSuccessful();
}

void cSceneManagerIntermediate::SetSceneFailed(eSceneDataTarget target)
{
    if (cSceneArchiverRestorer* archiver = ArchiverOf(target))
        archiver->SetScenesFailed();
}

void cSceneManagerIntermediate::SideReadyForScene(eSceneDataTarget target)
{
    if (cSceneArchiverRestorer* archiver = ArchiverOf(target))
        archiver->SideReadyForScene();
}

void cSceneManagerIntermediate::SetCueListSelected(const cKVNetMessage& message)
{
    bool selected = false;
    if (!ReadFlag(message, selected) || selected == mCueListSelected)
        return;
    const UWORD currentScene = SceneNumberAt(mCurrentIndex);
    const UWORD goScene = SceneNumberAt(mGoIndex);
    mCueListSelected = selected;
    InformOtherObjects(message);
    if (!selected) {
        SetIndexes(currentScene == kSceneNone ? 0 : currentScene, goScene == kSceneNone ? 0 : goScene, true);
        return;
    }
    int current = -1;
    int go = -1;
    bool anyEntry = false;
    for (int position = 0; position < kCueListLength && (current < 0 || go < 0); ++position) {
        const UWORD scene = mFilteredCueList[size_t(position)];
        if (scene == kNoCue)
            continue;
        anyEntry = true;
        if (current < 0 && scene == currentScene)
            current = position;
        if (go < 0 && scene == goScene)
            go = position;
    }
    if (!anyEntry)
        SetIndexes(kNoIndex, kNoIndex, true);
    else
        SetIndexes(UWORD(current < 0 ? 0 : current), UWORD(go < 0 ? 0 : go), true);
}

void cSceneManagerIntermediate::SetPreference(const cKVNetMessage& message)
{
    bool value = false;
    if (!ReadFlag(message, value))
        return;
    switch (message.mMethod) {
    case P_AUTO_UPDATE:
        if (value != mAutoUpdate) {
            mAutoUpdate = value;
            InformByte(P_AUTO_UPDATE_INDICATOR, BoolToUBYTE(value));
        }
        break;
    case P_AUTO_INCREMENT:
        mAutoIncrement = value;
        break;
    case P_MOVE_CURRENT_WITH_EMBEDDED:
        mMoveCurrentWithEmbedded = value;
        break;
    case P_STORE_CONFIRMATION_PREFERENCE:
        mStoreConfirmation = value;
        break;
    case P_RECALL_CONFIRMATION_PREFERENCE:
        mRecallConfirmation = value;
        break;
    default:
        mDisableSurfaceControls = value;
        break;
    }
}

// Informs

void cSceneManagerIntermediate::InformByte(UWORD method, UBYTE value)
{
    PrepareOwnParameterMessage(method, 1);
    mMessage.SetDataBufferUBYTE(value, 0);
    InformOtherObjects(mMessage);
}

void cSceneManagerIntermediate::InformEmpty(UWORD method)
{
    PrepareOwnParameterMessage(method, 0);
    InformOtherObjects(mMessage);
}

void cSceneManagerIntermediate::InformScene(UWORD method, UWORD scene)
{
    PrepareOwnParameterMessage(method, 2);
    mMessage.SetDataBufferUWORD(scene, 0);
    InformOtherObjects(mMessage);
}

void cSceneManagerIntermediate::InformName(UWORD method, const QString& name)
{
    PrepareOwnParameterMessage(method, cCueListName::kFieldSize);
    cCueListName::Write(mMessage, 0, name);
    InformOtherObjects(mMessage);
}
