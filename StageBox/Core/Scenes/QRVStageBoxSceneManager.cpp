#include "StageBox/Core/Scenes/QRVStageBoxSceneManager.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/SystemBuilder.h"
#include "QRVCommon/CrossFadeTime.h"
#include "QRVCommon/SceneHeader.h"
#include "QRVCommon/SceneNumbers.h"
#include "QRVCommon/SceneStorageManagerBase.h"
#include "StageBox/Core/Hardware/RKIdentification.h"
#include "StageBox/Core/Scenes/StageBoxSceneHost.h"
#include "StageBox/Core/Scenes/StageBoxSceneObjectList.h"

#include <cstdio>
#include <cstring>

namespace {

const char* const kGangingObjectName = "Channel Ganging";

sInputConfigurationSettings CurrentInputConfiguration()
{
    sInputConfigurationSettings inputs;
    if (gRKIdentification != nullptr)
        std::memcpy(inputs.mIsStereo, gRKIdentification->GetInputStereoConfiguration().mIsStereo,
                    sizeof(inputs.mIsStereo));
    return inputs;
}

sIPStereoConfigurationData CurrentStereoConfiguration()
{
    return gRKIdentification != nullptr ? gRKIdentification->GetInputStereoConfiguration() : sIPStereoConfigurationData();
}

bool IsSystemBuilderBusy()
{
    cSystemBuilder* builder = gSystemBuilder;
    return builder != nullptr && builder->IsBusy();
}

} // namespace

cQRVStageBoxSceneManager::cQRVStageBoxSceneManager(const char* name, cStageBoxSceneHost& host,
                                                   cSceneStorageManagerBase& storage)
    : cSceneManagerOf(name, storage, kHandleCacheSize, "Korvo Scene")
    , mHost(host)
{
    for (UBYTE role = 0; role < kNumberOfRoles; ++role) {
        mLastSceneRecalled[role] = kSceneNone;
        mPreviousSceneRecalled[role] = kSceneNone;
        mLastEmbeddedSceneRecalled[role] = kSceneNone;
    }
    mUpdateFilters.mMixerConfiguration = CurrentMixerConfiguration();
}

cQRVStageBoxSceneManager::~cQRVStageBoxSceneManager() = default;

sMixerConfigurationSettings cQRVStageBoxSceneManager::CurrentMixerConfiguration()
{
    return gRKIdentification != nullptr ? gRKIdentification->GetMixerConfiguration() : sMixerConfigurationSettings{};
}

UWORD cQRVStageBoxSceneManager::GetPreviousSceneNumberRecalled(UBYTE role) const
{
    return role < kNumberOfRoles ? mPreviousSceneRecalled[role] : kSceneNone;
}

// ---------------------------------------------------------------------------------------------
// Messages

void cQRVStageBoxSceneManager::EntrypointMessage(cKVNetMessage& message)
{
    switch (message.mMethod) {
    case kLastSceneRecalledParameter:
        StoreLastSceneNumberRecalled(message);
        return;
    case kOtherSideRecalledParameter: {
        if (!message.IsInPayload(0, 3) || message.GetDataBufferUBYTE(2) >= kNumberOfRoles) {
            DebugErrTrace(TRACE_HERE, "Recall of the other side without a scene and a valid role");
            return;
        }
        // Followers of the rack see the recall the surface made; the rack itself recalls nothing.
        const UBYTE role = message.GetDataBufferUBYTE(2);
        PrepareOwnParameterMessage(UWORD(kSceneRecallParameter + role), 2);
        mMessage.SetDataBufferUWORD(message.GetDataBufferUWORD(0), 0);
        mMessage.mSource = message.mSource;
        InformOtherObjects(mMessage);
        return;
    }
    default:
        // An embedded recall is remembered per role before the shared manager recalls it.
        if (message.mMethod >= kEmbeddedSceneRecallParameter &&
            message.mMethod < kEmbeddedSceneRecallParameter + kNumberOfRoles && message.IsInPayload(0, 2)) {
            mEmbeddedRole = UBYTE(message.mMethod - kEmbeddedSceneRecallParameter);
            mLastEmbeddedSceneRecalled[mEmbeddedRole] = message.GetDataBufferUWORD(0);
        }
        cSceneManagerOf::EntrypointMessage(message);
        return;
    }
}

void cQRVStageBoxSceneManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                               UWORD sourceMethod)
{
    if (sourceMethod == kLastSceneRecalledParameter || sourceMethod == kEmbeddedRecallStartedParameter) {
        const bool embedded = sourceMethod == kEmbeddedRecallStartedParameter;
        const UBYTE role = embedded ? mEmbeddedRole : mCurrentRole;
        AddressMessageTo(connectionId, handle, destinationMethod);
        mMessage.SetLength(3);
        mMessage.SetDataBufferUWORD(embedded ? mLastEmbeddedSceneRecalled[role] : mLastSceneRecalled[role], 0);
        mMessage.SetDataBufferUBYTE(role, 2);
        SyscallSendMessage(mMessage);
        return;
    }
    cSceneManager::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
}

// ---------------------------------------------------------------------------------------------
// The object list and the recall

void cQRVStageBoxSceneManager::AddAllObjectsToSceneQueue(const sSceneObjectInfo& item)
{
    AppendObjectsToActionQueue(item, cStageBoxSceneObjectList::AllObjects(CurrentMixerConfiguration(), &mHost));
}

void cQRVStageBoxSceneManager::SetRecallFilters(UBYTE role)
{
    mScene.mRecallFilter.FitFilterToMixerConfig(CurrentMixerConfiguration());
    mHost.SetRecallFiltersAndRoleID(mScene.mRecallFilter, role);
    mGangingDone = false;
    mWaitingForBuilder = false;
}

// "Channel Ganging" goes first so that the gangs, and the links the system builder makes for
// them, are in place before any ganged object takes its record. Its object is on this unit, so
// it is found at once; a scene without it, or a rack without it, goes straight to the main pass.
bool cQRVStageBoxSceneManager::DoPreRecallWork()
{
    if (mGangingDone) {
        mGangingDone = false;
        return false;
    }
    const UBYTE* status = nullptr;
    UWORD length = 0;
    if (!FindObjectStatus(mSceneData, kGangingObjectName, status, length))
        return false;
    const cNetObject* ganging = gRegistryRouter->FindObjectByName(kGangingObjectName);
    if (ganging == nullptr) {
        DebugErrTrace(TRACE_HERE, "Object could not be found - %s", kGangingObjectName);
        return false;
    }
    const UWORD method = (mSceneSceneNumber == kScenePreview || mSceneSceneNumber == kSceneCurrentSettings)
                             ? UWORD(M_ALL_SET_CURRENT_STORE)
                             : UWORD(M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED);
    AddressMessageTo(LOCAL_CONNECTION_ID, ganging->GetHandle(), method);
    mMessage.SetLength(length);
    if (length != 0)
        mMessage.SetDataBufferBytes(status, length, 0);
    SyscallSendMessage(mMessage);
    mWaitingForBuilder = true;
    mGangingWaitTicks = 0;
    WakeForTicks();
    PostContinuePreRecall();
    return true;
}

void cQRVStageBoxSceneManager::PostContinuePreRecall()
{
    AddressMessageTo(LOCAL_CONNECTION_ID, GetHandle(), kContinuePreRecall);
    mMessage.SetLength(0);
    SyscallSendMessage(mMessage);
}

// While the builder is busy the check is posted again once a tick, so the wait neither spins the
// queue nor outlasts its bound.
void cQRVStageBoxSceneManager::ActionTick()
{
    cSceneManagerOf::ActionTick();
    if (mWaitingForBuilder && mState == SMS_PRE_RECALL) {
        ++mGangingWaitTicks;
        PostContinuePreRecall();
    }
}

bool cQRVStageBoxSceneManager::HasTickWork() const
{
    return cSceneManagerOf::HasTickWork() || (mWaitingForBuilder && mState == SMS_PRE_RECALL);
}

void cQRVStageBoxSceneManager::ContinuePreRecallRequest(const cKVNetMessage&)
{
    if (!mWaitingForBuilder || mState != SMS_PRE_RECALL)
        return;
    if (IsSystemBuilderBusy()) {
        if (mGangingWaitTicks < mGangingWaitLimit)
            return;
        DebugErrTrace(TRACE_HERE, "System builder still busy after the ganging recall; recalling the rest");
    }
    // The main pass runs from the first record: the pre-recall step is entered once more and
    // now hands straight on.
    mWaitingForBuilder = false;
    mGangingDone = true;
    mState = SMS_IDLE;
    ProcessEvent(SME_RECALL, nullptr);
}

// The waiting recall never ran, so the previous scene stays the one before it.
void cQRVStageBoxSceneManager::ReplaceWaitingSceneNumberRecalled(UBYTE role, UWORD scene)
{
    if (role >= kNumberOfRoles) {
        DebugErrTrace(TRACE_HERE, "Invalid Role %d", int(role));
        return;
    }
    mLastSceneRecalled[role] = scene;
    mCurrentRole = role;
    InformLastSceneRecalled(scene, role);
}

void cQRVStageBoxSceneManager::SetLastSceneNumberRecalled(UBYTE role, UWORD scene)
{
    if (role >= kNumberOfRoles) {
        DebugErrTrace(TRACE_HERE, "Invalid Role %d", int(role));
        return;
    }
    mPreviousSceneRecalled[role] = mLastSceneRecalled[role];
    mLastSceneRecalled[role] = scene;
    mCurrentRole = role;
    InformLastSceneRecalled(scene, role);
}

UWORD cQRVStageBoxSceneManager::GetLastSceneNumberRecalled(UBYTE role) const
{
    return role < kNumberOfRoles ? mLastSceneRecalled[role] : kSceneNone;
}

UWORD cQRVStageBoxSceneManager::GetLastSceneNumberRecalled() const
{
    return mLastSceneRecalled[mCurrentRole];
}

// A peer's "last scene recalled": the scene, and the role when it names one. Only the last scene
// of the role changes (the previous one stays what an undo returns to) and the message goes on.
void cQRVStageBoxSceneManager::StoreLastSceneNumberRecalled(const cKVNetMessage& message)
{
    const UBYTE role = message.IsInPayload(2, 1) ? message.GetDataBufferUBYTE(2) : mCurrentRole;
    if (!message.IsInPayload(0, 2) || role >= kNumberOfRoles) {
        DebugErrTrace(TRACE_HERE, "Last scene recalled without a scene and a valid role");
        return;
    }
    mLastSceneRecalled[role] = message.GetDataBufferUWORD(0);
    InformOtherObjects(message);
}

void cQRVStageBoxSceneManager::SetLastEmbeddedSceneNumberRecalled(UBYTE role, UWORD scene)
{
    if (role >= kNumberOfRoles) {
        DebugErrTrace(TRACE_HERE, "Invalid Role %d", int(role));
        return;
    }
    mEmbeddedRole = role;
    mLastEmbeddedSceneRecalled[role] = scene;
}

UWORD cQRVStageBoxSceneManager::GetLastEmbeddedSceneNumberRecalled(UBYTE role) const
{
    return role < kNumberOfRoles ? mLastEmbeddedSceneRecalled[role] : kSceneNone;
}

// The rack's mixers ramp recalled gains over the scene's cross-fade.
void cQRVStageBoxSceneManager::SetCrossFadeTimeInFrames(UWORD frames)
{
    gCrossFadeTimeInFrames = frames;
}

// The working scene may be the undo scene of the role before: it goes back to that role's copy
// and is put away, so that 0xFFFD next loads the new role's own.
void cQRVStageBoxSceneManager::SetUndoScene(UBYTE role)
{
    const UBYTE undoRole = role < kNumberOfRoles ? role : 0;
    if (undoRole == mUndoRole)
        return;
    if (mSceneSceneNumber == kSceneUndo) {
        if (mDirty)
            CopymSceneToUndoScene();
        mSceneSceneNumber = kSceneNone;
        mDirty = false;
    }
    mUndoRole = undoRole;
}

// The undo scene is chosen when the recall starts, which may be after a recall of another role
// that is running now.
void cQRVStageBoxSceneManager::UndoSceneRecall(const cKVNetMessage& message)
{
    const UBYTE role = message.IsInPayload(0, 1) ? message.GetDataBufferUBYTE(0) : 0;
    if (role >= kNumberOfRoles) {
        DebugErrTrace(TRACE_HERE, "Invalid Role %d", int(role));
        return;
    }
    SceneRecall(kSceneUndo, role);
    mLastSceneRecalled[role] = mPreviousSceneRecalled[role];
    InformLastSceneRecalled(mLastSceneRecalled[role], role);
}

void cQRVStageBoxSceneManager::ResetUndoSceneNumber(const cKVNetMessage& message)
{
    const UBYTE role = message.IsInPayload(0, 1) ? message.GetDataBufferUBYTE(0) : 0xFF;
    if (role >= kNumberOfRoles) {
        DebugErrTrace(TRACE_HERE, "Invalid Role %d", int(role));
        return;
    }
    mPreviousSceneRecalled[role] = kSceneNone;
}

// ---------------------------------------------------------------------------------------------
// Paste and embedded recalls

void cQRVStageBoxSceneManager::PreparePastedScene(UWORD target, cStageBoxScene& pasted)
{
    cSceneHeader targetHeader;
    mStorage.LoadSceneHeader(target, targetHeader);
    if (target == mSceneSceneNumber)
        targetHeader = mScene.mHeader;
    if (targetHeader.GetName()[0] != '\0') {
        pasted.mHeader.SetName(targetHeader.GetName());
    } else {
        char name[32];
        std::snprintf(name, sizeof(name), "Scene %d", int(target) + 1);
        pasted.mHeader.SetName(name);
    }
    pasted.mHeader.SetDescription(targetHeader.GetDescription());
    RemoveEmbeddedSceneRecalls(pasted);
}

void cQRVStageBoxSceneManager::SceneSetName(UWORD scene, const char* name)
{
    ChangeSceneHeader(scene, [name](cSceneHeader& header) { header.SetName(name); });
}

void cQRVStageBoxSceneManager::SceneSetDescription(UWORD scene, const char* description)
{
    ChangeSceneHeader(scene, [description](cSceneHeader& header) { header.SetDescription(description); });
}

void cQRVStageBoxSceneManager::SceneSetLocked(UWORD scene, bool locked)
{
    ChangeSceneHeader(scene, [locked](cSceneHeader& header) { header.mLocked = locked; });
}

void cQRVStageBoxSceneManager::SceneSetCrossFadeTime(UWORD scene, UWORD crossFadeTime)
{
    ChangeSceneHeader(scene, [crossFadeTime](cSceneHeader& header) { header.mCrossFadeTime = crossFadeTime; });
}

void cQRVStageBoxSceneManager::RemoveEmbeddedSceneRecall(const cKVNetMessage& message)
{
    if (!message.IsInPayload(0, 4))
        return;
    const UWORD scene = message.GetDataBufferUWORD(0);
    const UWORD index = message.GetDataBufferUWORD(2);
    if (!IsUserScene(scene))
        return;
    const bool working = scene == mSceneSceneNumber;
    const std::unique_ptr<cStageBoxScene> stored(new cStageBoxScene);
    LoadSceneInto(scene, *stored);
    if (!cSceneManager::RemoveEmbeddedSceneRecall(index, stored->mData)) {
        stored->mHeader.mHasEmbeddedRecalls = false;
        InformOthersSceneHeaderChanged(scene);
    }
    mStorage.SaveScene(scene, *stored);
    if (working) {
        mSceneSceneNumber = kSceneNone;
        mDirty = false;
    }
}

// ---------------------------------------------------------------------------------------------
// Recall filters and preview

void cQRVStageBoxSceneManager::WriteRecallFilterMessage(const cStageBoxSceneSafesOrRecallFilter& filter, UBYTE index)
{
    filter.AddAreaToKVNetMessage(index, mMessage);
}

bool cQRVStageBoxSceneManager::ReadRecallFilterMessage(cStageBoxSceneSafesOrRecallFilter& filter, UBYTE index,
                                                       const cKVNetMessage& message) const
{
    if (index >= cStageBoxSceneSafesOrRecallFilter::kNumberOfMessageAreas) {
        DebugErrTrace(TRACE_HERE, "Unhandled Recall Filter Index %d", int(index) + 1);
        return false;
    }
    return filter.GetAreaFromKVNetMessage(index, message);
}

bool cQRVStageBoxSceneManager::AreAnyRecallFiltersSet(const cStageBoxSceneSafesOrRecallFilter& filter) const
{
    return filter.AreAnyFiltersSet(CurrentMixerConfiguration(), CurrentInputConfiguration());
}

void cQRVStageBoxSceneManager::FitRecallFilter(cStageBoxSceneSafesOrRecallFilter& filter) const
{
    filter.FitFilterToMixerConfig(CurrentMixerConfiguration());
}

void cQRVStageBoxSceneManager::SceneSetRecallFilters(const cKVNetMessage& message)
{
    const UBYTE index = mSetFilterIndex++;
    if (index == 0) {
        mSetFilterScene = message.IsInPayload(0, 2) ? message.GetDataBufferUWORD(0) : kSceneNone;
        LoadSceneInto(mSetFilterScene, mUploadScene);
        return;
    }
    if (index <= kNumberOfRecallFilterMessages) {
        if (!ReadRecallFilterMessage(mUploadScene.mRecallFilter, UBYTE(index - 1), message)) {
            // A part that cannot be read ends the sequence: the scene on file stays as it was.
            mSetFilterIndex = 0;
            return;
        }
    } else {
        DebugErrTrace(TRACE_HERE, "Unhandled Recall Filter Index %d", int(index));
    }
    if (index < kNumberOfRecallFilterMessages)
        return;
    mSetFilterIndex = 0;
    if (!IsUserScene(mSetFilterScene))
        return;
    mUploadScene.mRecallFilter.mMixerConfiguration = CurrentMixerConfiguration();
    SaveSceneRecallFilter(mSetFilterScene, mUploadScene);
}

void cQRVStageBoxSceneManager::UpdateSceneHasFilters()
{
    const std::unique_ptr<cStageBoxScene> scene(new cStageBoxScene);
    for (UWORD number = 0; number < kNumberOfUserScenes; ++number) {
        cSceneHeader header;
        if (number != mSceneSceneNumber && !mStorage.LoadSceneHeader(number, header))
            continue;
        LoadSceneInto(number, *scene);
        if (!UpdateHasFilters(*scene))
            continue;
        if (number == mSceneSceneNumber)
            mScene.mHeader.mHasFilters = scene->mHeader.mHasFilters;
        mStorage.SaveScene(number, *scene);
        InformOthersSceneHeaderChanged(number);
    }
}

void cQRVStageBoxSceneManager::NewMixerConfiguration(bool skipSceneUpdate)
{
    ClearObjectCache();
    if (!skipSceneUpdate)
        UpdateSceneHasFilters();
}

void cQRVStageBoxSceneManager::NewInputStereoConfiguration()
{
    UpdateSceneHasFilters();
}

void cQRVStageBoxSceneManager::SetHardwarePreviewMode(bool on)
{
    mHost.SetScenePreviewMode(on);
}

// ---------------------------------------------------------------------------------------------
// Updates

// The scope arrives as the apply request's scene list, then the eight filter parts.
void cQRVStageBoxSceneManager::ApplyManualScopeSceneUpdate(const cKVNetMessage& message, int)
{
    const UBYTE index = mUploadMessageCount++;
    if (index == 0) {
        mScopeScenesAsked = message.IsInPayload(0, 2) ? message.GetDataBufferUWORD(0) : 0;
        mScopeFilters = cStageBoxSceneSafesOrRecallFilter();
        return;
    }
    if (!ReadRecallFilterMessage(mScopeFilters, UBYTE(index - 1), message)) {
        mUploadMessageCount = 0;
        TakeUpdateScenes();
        CancelSceneUpdate(nullptr);
        SendReply(M_REPLY_FAIL, message.mConnectionId, message.mSource);
        return;
    }
    if (index < kNumberOfRecallFilterMessages)
        return;
    mUploadMessageCount = 0;
    mUpdateFilters = mScopeFilters;
    mHost.SetUpdateFilters(mUpdateFilters);

    bool skipped = false;
    const bool queued = ManualScopeSceneUpdate(skipped);
    if (skipped)
        SendReply(M_REPLY_FAIL, message.mConnectionId, message.mSource);
    if (!queued) {
        CancelSceneUpdate(nullptr);
        if (!skipped)
            SendReply(M_REPLY_OK, message.mConnectionId, message.mSource);
        return;
    }
    ProcessEvent(SME_CONTINUE, nullptr);
}

bool cQRVStageBoxSceneManager::ManualScopeSceneUpdate(bool& anySkipped)
{
    const std::vector<sStageBoxSceneObject> objects = cStageBoxSceneObjectList::ManualScopeObjects(
        mUpdateFilters, CurrentMixerConfiguration(), CurrentStereoConfiguration(), &mHost);
    const std::deque<UWORD> scenes = TakeUpdateScenes();
    // Locked and never-stored scenes never reach the list.
    anySkipped = int(scenes.size()) < mScopeScenesAsked;
    return AppendManualUpdateItems(scenes, objects);
}
