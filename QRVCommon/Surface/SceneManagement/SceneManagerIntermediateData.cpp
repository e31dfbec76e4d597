#include "QRVCommon/Surface/SceneManagement/SceneManagerIntermediateData.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/ParameterLinkingCommand.h"
#include "KVNet/Core/ParameterPayloadCheck.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/SystemBuilder.h"
#include "QRVCommon/Scene.h"

#include <QByteArray>

namespace {

struct sManagerLink
{
    UWORD mManagerParameter;
    UWORD mOwnParameter;
    bool mSync;
    bool mBidirectional;
};

using cIntermediateData = cSceneManagerIntermediateData;

// The manager's informing parameters this object follows; the cross-fade time is the front end's
// own control and takes anyone's.
constexpr sManagerLink kManagerLinks[] = {
    {cSceneManager::kSceneHeaderChangedParameter, cIntermediateData::kSceneHeaderChangedParameter, false, false},
    {cSceneManager::kSceneRecallCompleteParameter, cIntermediateData::kSceneRecallCompleteParameter, false, false},
    {cSceneManager::kActionQueueCountParameter, cIntermediateData::kAddingObjectsParameter, false, false},
    {cSceneManager::kPreviewModeParameter, cIntermediateData::kPreviewModeParameter, true, true},
    {cSceneManager::kSceneUpdateScopeParameter, cIntermediateData::kSceneUpdateScopeParameter, true, false},
    {cSceneManager::kLastSceneRecalledParameter, cIntermediateData::kLastSceneRecalledParameter, false, true},
    {0x100E, cIntermediateData::kLastEmbeddedSceneRecalledParameter, false, false},
    {0x1015, cIntermediateData::kCopyFilterStartedParameter, false, false},
    {0x1016, cIntermediateData::kCopyFilterProgressParameter, false, false},
    {0x1017, cIntermediateData::kCopyFilterCompleteParameter, false, false},
};

// A scene list travels with a UWORD count in front of it, inside one message.
constexpr int kMaxRecallFilterTargets = (0xFFFF / 2) - 2;

} // namespace

const char* cSceneManagerIntermediateData::StateToString(eState state)
{
    switch (state) {
    case STATE_IDLE:
        return "STATE_IDLE";
    case STATE_GETTING_SCENE:
        return "STATE_GETTING_SCENE";
    case STATE_GETTING_SCENE_HEADER:
        return "STATE_GETTING_SCENE_HEADER";
    case STATE_GETTING_SCENE_RECALL_FILTER:
        return "STATE_GETTING_SCENE_RECALL_FILTER";
    case STATE_STORING_SCENE:
        return "STATE_STORING_SCENE";
    case STATE_SETTING_SCENE_AND_DATA:
        return "STATE_SETTING_SCENE_AND_DATA";
    case STATE_UPDATING_SCENES:
        return "STATE_UPDATING_SCENES";
    case STATE_EMPTYING_SCENE:
        return "STATE_EMPTYING_SCENE";
    }
    DebugErrTrace(TRACE_HERE, "Unknown enum value");
    return "";
}

cSceneManagerIntermediateData::cSceneManagerIntermediateData(eSceneDataTarget target,
                                                             cSceneManagerIntermediateDataParent* parent,
                                                             const char* name, const char* pathPrefix,
                                                             const char* sceneManagerName)
    : cSeekObject(name, kNumberOfParameters, true, 0)
    , mReceiveStep(0)
    , mReceivedBytes(0)
    , mFilterScene(kSceneNone)
    , mTarget(target)
    , mParent(parent)
    , mState(STATE_IDLE)
    , mSceneManagerConnectionId(INVALID_CONNECTION_ID)
    , mSceneManagerHandle(INVALID_HANDLE)
    , mFound(false)
    , mFirstNeededCandidate(0)
    , mHeaderScene(kSceneNone)
    , mStoredScene(kSceneNone)
    , mLastSceneRecalled(kSceneNone)
    , mRoleNumber(0)
    , mPathPrefix(pathPrefix != nullptr ? pathPrefix : "")
    , mSceneManagerName(sceneManagerName != nullptr ? sceneManagerName : "")
{
    for (bool& needed : mHeaderNeeded)
        needed = true;
    // What the manager informs is its own state: a peer's busy count would hold every scene key.
    for (const sManagerLink& link : kManagerLinks)
        FollowLinkedSources(link.mOwnParameter);
    FindSceneManager();
    CreateAssignments();
}

cSceneManagerIntermediateData::~cSceneManagerIntermediateData()
{
    Unregister();
}

void cSceneManagerIntermediateData::FindSceneManager()
{
    const std::string path = mPathPrefix + mSceneManagerName;
    SeekObject(path.c_str());
}

void cSceneManagerIntermediateData::CreateAssignments()
{
    cSystemBuilder* builder = gSystemBuilder.Load();
    if (builder == nullptr) {
        DebugErrTrace(TRACE_HERE, "No system builder to link %s", GetName());
        return;
    }
    const std::string path = mPathPrefix + mSceneManagerName;
    for (const sManagerLink& link : kManagerLinks) {
        sParameterLinkingCommand command;
        command.mSourceParam = link.mManagerParameter;
        command.mDestParam = link.mOwnParameter;
        command.SetSourcePath(path.c_str());
        command.SetDestinationPath(GetName());
        command.mSync = link.mSync ? 1 : 0;
        builder->AddLinkCommandToList(command, link.mBidirectional);
    }
}

void cSceneManagerIntermediateData::FoundObject(const char* path, UWORD connectionId, UWORD handle)
{
    if (!CheckState(STATE_IDLE))
        return;
    if (connectionId == INVALID_CONNECTION_ID || handle == INVALID_HANDLE) {
        // Nothing may go to an address that does not exist: the object stays unfound and seeks
        // again when the manager next informs it, which it can only do once it exists.
        DebugErrTrace(TRACE_HERE, "Scene manager %s not found", path != nullptr ? path : "");
        return;
    }
    mSceneManagerConnectionId = connectionId;
    mSceneManagerHandle = handle;
    mFound = true;
    ContinueHeaderWalk();
    TellIfReadyForScene();
}

bool cSceneManagerIntermediateData::CheckState(eState expected)
{
    if (mState == expected)
        return true;
    DebugErrTrace(TRACE_HERE, "Expected state %s, actual state %s, - %s", StateToString(expected),
                  StateToString(mState), mSceneManagerName.c_str());
    return false;
}

bool cSceneManagerIntermediateData::CheckSideState(eState expected)
{
    if (mState == expected)
        return true;
    DebugErrTrace(TRACE_HERE, "Expected state %s, actual state %s", StateToString(expected), StateToString(mState));
    return false;
}

bool cSceneManagerIntermediateData::RefuseSceneTransfer(eState expected)
{
    if (CanSend() && CheckSideState(expected))
        return false;
    mSceneTransferRefused = true;
    return true;
}

void cSceneManagerIntermediateData::TellIfReadyForScene()
{
    if (!mSceneTransferRefused || mState != STATE_IDLE || !CanSend())
        return;
    mSceneTransferRefused = false;
    mParent->SideReadyForScene(mTarget);
}

void cSceneManagerIntermediateData::PrepareCommand(UWORD method, UWORD length)
{
    AddressMessageTo(mSceneManagerConnectionId, mSceneManagerHandle, method);
    mMessage.SetLength(length);
}

void cSceneManagerIntermediateData::SendCommand()
{
    SyscallSendMessage(mMessage);
}

bool cSceneManagerIntermediateData::IsFromSceneManager(const cKVNetMessage& message) const
{
    return mFound && message.mConnectionId == mSceneManagerConnectionId && message.mSource == mSceneManagerHandle;
}

// Header cache

cSceneHeader cSceneManagerIntermediateData::GetCachedSceneHeader(UWORD scene) const
{
    if (!IsUserScene(scene))
        return cSceneHeader();
    std::lock_guard<std::mutex> lock(mHeadersMutex);
    return mHeaders[scene];
}

void cSceneManagerIntermediateData::StoreCachedHeader(UWORD scene, const cSceneHeader& header)
{
    std::lock_guard<std::mutex> lock(mHeadersMutex);
    mHeaders[scene] = header;
}

QString cSceneManagerIntermediateData::GetSceneName(UWORD scene) const
{
    // Scene texts are UTF-8, whatever the process's locale: read and written in the locale's
    // own encoding, a name would come back garbled from another machine, or lose every character
    // outside ASCII under the C locale.
    return QString::fromUtf8(GetCachedSceneHeader(scene).GetName());
}

QString cSceneManagerIntermediateData::GetSceneDescription(UWORD scene) const
{
    return QString::fromUtf8(GetCachedSceneHeader(scene).GetDescription());
}

bool cSceneManagerIntermediateData::GetSceneExistsWithData(UWORD scene) const
{
    return GetCachedSceneHeader(scene).mExistsWithData;
}

bool cSceneManagerIntermediateData::GetSceneLocked(UWORD scene) const
{
    return GetCachedSceneHeader(scene).mLocked;
}

bool cSceneManagerIntermediateData::GetSceneHasFilters(UWORD scene) const
{
    return GetCachedSceneHeader(scene).mHasFilters;
}

bool cSceneManagerIntermediateData::GetSceneHasEmbeddedRecalls(UWORD scene) const
{
    return GetCachedSceneHeader(scene).mHasEmbeddedRecalls;
}

UWORD cSceneManagerIntermediateData::GetCrossFadeTime(UWORD scene) const
{
    return GetCachedSceneHeader(scene).mCrossFadeTime;
}

bool cSceneManagerIntermediateData::BeginSceneUpload(UWORD scene, const cSceneHeader& header)
{
    if (!IsUserScene(scene) && scene != kSceneCurrentSettings)
        return false;
    if (RefuseSceneTransfer(STATE_IDLE))
        return false;
    if (IsUserScene(scene)) {
        StoreCachedHeader(scene, header);
        mHeaderNeeded[scene] = false;
    }
    SetState(STATE_SETTING_SCENE_AND_DATA);
    PrepareCommand(cSceneManager::kSceneUploadStart, 2);
    mMessage.SetDataBufferUWORD(scene, 0);
    SendCommand();
    PrepareCommand(cSceneManager::kSceneUpload, 0);
    header.CreateKVNetMessage(mMessage);
    SendCommand();
    return true;
}

void cSceneManagerIntermediateData::SendSceneData(const cSceneData& data)
{
    PrepareCommand(cSceneManager::kSceneUpload, 0);
    data.CreateKVNetLengthMessage(mMessage);
    SendCommand();
    ULONG position = 0;
    while (position < data.GetLength()) {
        PrepareCommand(cSceneManager::kSceneUpload, 0);
        data.CreateKVNetMessage(mMessage, position);
        SendCommand();
    }
}

int cSceneManagerIntermediateData::PrepareSceneUpdate(const QList<int>& scenes, int extraLength)
{
    if (!CanSend() || !CheckSideState(STATE_IDLE))
        return -1;
    if (scenes.size() > kNumberOfUserScenes) {
        DebugErrTrace(TRACE_HERE, "Too many scenes to update: %d", scenes.size());
        return -1;
    }
    SetState(STATE_UPDATING_SCENES);
    PrepareCommand(cSceneManager::kApplySceneUpdate, UWORD(2 + 2 * scenes.size() + extraLength));
    mMessage.SetDataBufferUWORD(UWORD(scenes.size()), 0);
    int offset = 2;
    for (int scene : scenes) {
        mMessage.SetDataBufferUWORD(UWORD(scene), offset);
        offset += 2;
    }
    return offset;
}

// Requests

void cSceneManagerIntermediateData::SceneStoreAll(UWORD scene)
{
    if (!CanSend() || !CheckState(STATE_IDLE))
        return;
    if (scene != kSceneCurrentSettings) {
        mLastSceneRecalled = scene;
        mParent->LastRecalledSceneNumberChanged(mTarget, scene);
    }
    mStoredScene = scene;
    mState = STATE_STORING_SCENE;
    PrepareCommand(cSceneManager::kAddAllObjectsToScene, 2);
    mMessage.SetDataBufferUWORD(scene, 0);
    SendCommand();
}

void cSceneManagerIntermediateData::DeleteScene(UWORD scene)
{
    if (!CanSend() || !CheckState(STATE_IDLE) || !IsUserScene(scene))
        return;
    if (scene == mLastSceneRecalled) {
        mLastSceneRecalled = kSceneNone;
        mParent->LastRecalledSceneNumberChanged(mTarget, kSceneNone);
        InformLastSceneRecalled();
    }
    PrepareCommand(cSceneManager::kSceneDelete, 2);
    mMessage.SetDataBufferUWORD(scene, 0);
    SendCommand();
}

bool cSceneManagerIntermediateData::EmptyScene(UWORD scene)
{
    if (!IsUserScene(scene) || RefuseSceneTransfer(STATE_IDLE))
        return false;
    mEmptyScene = scene;
    SetState(STATE_EMPTYING_SCENE);
    // A slot the cache knows as empty is asked about first: most of a show's slots are empty on
    // both sides, and reading a header writes nothing.
    mEmptyDeleting = GetCachedSceneHeader(scene) != cSceneHeader();
    PrepareCommand(mEmptyDeleting ? cSceneManager::kSceneDelete : cSceneManager::kSceneHeaderDownload, 2);
    mMessage.SetDataBufferUWORD(scene, 0);
    SendCommand();
    return true;
}

void cSceneManagerIntermediateData::SceneEmptyingAnswered(const cKVNetMessage& message)
{
    cSceneHeader held;
    if (!mEmptyDeleting && held.UnpackKVNetMessage(message) && !(held == cSceneHeader())) {
        // The side holds more than the cache knew: the slot goes.
        mEmptyDeleting = true;
        PrepareCommand(cSceneManager::kSceneDelete, 2);
        mMessage.SetDataBufferUWORD(mEmptyScene, 0);
        SendCommand();
        return;
    }
    StoreCachedHeader(mEmptyScene, cSceneHeader());
    mHeaderNeeded[mEmptyScene] = false;
    mState = STATE_IDLE;
    mParent->SceneSet(mTarget);
}

void cSceneManagerIntermediateData::GetSceneHeader(UWORD scene)
{
    if (!CanSend() || !CheckState(STATE_IDLE) || !IsUserScene(scene))
        return;
    mHeaderScene = scene;
    mHeaderNeeded[scene] = false;
    mState = STATE_GETTING_SCENE_HEADER;
    PrepareCommand(cSceneManager::kSceneHeaderDownload, 2);
    mMessage.SetDataBufferUWORD(scene, 0);
    SendCommand();
}

bool cSceneManagerIntermediateData::PostGetScene(UWORD scene)
{
    if (!CanSend() || !CheckState(STATE_IDLE)) {
        mSceneTransferRefused = true;
        return false;
    }
    mReceiveStep = 0;
    mState = STATE_GETTING_SCENE;
    PrepareCommand(cSceneManager::kSceneDownload, 2);
    mMessage.SetDataBufferUWORD(scene, 0);
    SendCommand();
    return true;
}

void cSceneManagerIntermediateData::SendSceneAndFlag(UWORD method, UWORD scene)
{
    if (!CanSend() || !CheckState(STATE_IDLE) || !IsUserScene(scene))
        return;
    PrepareCommand(method, 3);
    mMessage.SetDataBufferUWORD(scene, 0);
    mMessage.SetDataBufferUBYTE(GetCachedSceneHeader(scene).mLocked ? 0 : 1, 2);
    SendCommand();
}

void cSceneManagerIntermediateData::Copy(UWORD scene)
{
    SendSceneAndFlag(cSceneManager::kCopyScene, scene);
}

void cSceneManagerIntermediateData::Paste(UWORD scene)
{
    SendSceneAndFlag(cSceneManager::kPasteScene, scene);
}

void cSceneManagerIntermediateData::ToggleLock(UWORD scene)
{
    SendSceneAndFlag(cSceneManager::kSceneSetLocked, scene);
}

void cSceneManagerIntermediateData::SendTextCommand(UWORD method, UWORD scene, const QString& text)
{
    if (!CanSend() || !CheckState(STATE_IDLE) || !IsUserScene(scene))
        return;
    // The length counts encoded bytes, not characters: a name outside ASCII is longer than it
    // looks. Scene texts are UTF-8, whatever the process's locale.
    const QByteArray encoded = text.toUtf8();
    const int length = 2 + encoded.size() + 1;
    if (length > 0xFFFF) {
        DebugErrTrace(TRACE_HERE, "Text of %d bytes too long for scene %d", encoded.size(), scene);
        return;
    }
    PrepareCommand(method, UWORD(length));
    mMessage.SetDataBufferUWORD(scene, 0);
    if (!encoded.isEmpty())
        mMessage.SetDataBufferBytes(reinterpret_cast<const UBYTE*>(encoded.constData()), encoded.size(), 2);
    mMessage.SetDataBufferUBYTE(0, length - 1);
    SendCommand();
}

void cSceneManagerIntermediateData::SetSceneName(UWORD scene, const QString& name)
{
    SendTextCommand(cSceneManager::kSceneSetName, scene, name);
}

void cSceneManagerIntermediateData::SetSceneDescription(UWORD scene, const QString& text)
{
    SendTextCommand(cSceneManager::kSceneSetDescription, scene, text);
}

void cSceneManagerIntermediateData::PostGetRecallFilter(UWORD scene)
{
    if (!CanSend() || !CheckState(STATE_IDLE) || !IsUserScene(scene))
        return;
    mFilterScene = scene;
    mReceiveStep = 0;
    mState = STATE_GETTING_SCENE_RECALL_FILTER;
    PrepareCommand(cSceneManager::kSceneGetRecallFilters, 2);
    mMessage.SetDataBufferUWORD(scene, 0);
    SendCommand();
}

void cSceneManagerIntermediateData::SendRoleCommand(UWORD method)
{
    if (!CanSend())
        return;
    PrepareCommand(method, 1);
    mMessage.SetDataBufferUBYTE(mRoleNumber, 0);
    SendCommand();
}

void cSceneManagerIntermediateData::UndoRecall()
{
    if (!CanSend() || !CheckState(STATE_IDLE))
        return;
    SendRoleCommand(cSceneManager::kUndoSceneRecall);
}

void cSceneManagerIntermediateData::SetSceneUpdateRelativeMode(UBYTE on)
{
    if (!CanSend())
        return;
    PrepareCommand(cSceneManager::kSetRelativeSceneUpdateMode, 1);
    mMessage.SetDataBufferUBYTE(on, 0);
    SendCommand();
}

void cSceneManagerIntermediateData::SetSceneUpdateAbsoluteMode(UBYTE on)
{
    if (!CanSend())
        return;
    PrepareCommand(cSceneManager::kSetAbsoluteSceneUpdateMode, 1);
    mMessage.SetDataBufferUBYTE(on, 0);
    SendCommand();
}

void cSceneManagerIntermediateData::SendScopeCommand(UWORD method, UBYTE scope)
{
    if (!CanSend())
        return;
    PrepareCommand(method, 2);
    mMessage.SetDataBufferUBYTE(scope, 0);
    mMessage.SetDataBufferUBYTE(mRoleNumber, 1);
    SendCommand();
}

void cSceneManagerIntermediateData::SetSceneUpdateManualScope(UBYTE scope)
{
    SendScopeCommand(cSceneManager::kSetManualSceneUpdateScope, scope);
}

void cSceneManagerIntermediateData::SetSceneUpdateAutoScope(UBYTE scope)
{
    SendScopeCommand(cSceneManager::kSetAutoSceneUpdateScope, scope);
}

void cSceneManagerIntermediateData::ResetUndoSceneNumber()
{
    SendRoleCommand(cSceneManager::kResetUndoSceneNumber);
}

bool cSceneManagerIntermediateData::CopySceneRecallFilters(UWORD source, const QList<UWORD>& targets)
{
    if (!CanSend())
        return false;
    if (targets.size() > kMaxRecallFilterTargets) {
        DebugErrTrace(TRACE_HERE, "Too many scenes (%d) to copy a recall filter to", targets.size());
        return false;
    }
    const UWORD count = UWORD(targets.size());
    PrepareCommand(cSceneManager::kCopyRecallFilters, UWORD((count + 2) * 2));
    mMessage.SetDataBufferUWORD(source, 0);
    mMessage.SetDataBufferUWORD(count, 2);
    int offset = 4;
    for (UWORD target : targets) {
        mMessage.SetDataBufferUWORD(target, offset);
        offset += 2;
    }
    SendCommand();
    return true;
}

void cSceneManagerIntermediateData::Recall(UWORD scene)
{
    if (!CanSend())
        return;
    if (mRoleNumber > kMaxRole) {
        DebugErrTrace(TRACE_HERE, "No recall for role %d", mRoleNumber);
        return;
    }
    PrepareCommand(UWORD(cSceneManager::kSceneRecallParameter + mRoleNumber), 2);
    mMessage.SetDataBufferUWORD(scene, 0);
    SendCommand();
}

void cSceneManagerIntermediateData::InformLastSceneRecalled()
{
    PrepareOwnParameterMessage(kLastSceneRecalledParameter, 3);
    mMessage.SetDataBufferUWORD(mLastSceneRecalled, 0);
    mMessage.SetDataBufferUBYTE(mRoleNumber, 2);
    InformOtherObjects(mMessage);
}

void cSceneManagerIntermediateData::ResetLastSceneRecalled()
{
    mLastSceneRecalled = kSceneNone;
    mParent->LastRecalledSceneNumberChanged(mTarget, kSceneNone);
    InformLastSceneRecalled();
}

void cSceneManagerIntermediateData::SetPreviewMode(bool on, bool flag)
{
    if (on) {
        PrepareOwnParameterMessage(kPreviewModeParameter, 1);
        mMessage.SetDataBufferUBYTE(1, 0);
    } else {
        PrepareOwnParameterMessage(kPreviewModeParameter, 2);
        mMessage.SetDataBufferUBYTE(0, 0);
        mMessage.SetDataBufferUBYTE(flag ? 1 : 0, 1);
    }
    InformOtherObjects(mMessage);
}

// Header walk

int cSceneManagerIntermediateData::FirstNeededSlot()
{
    // Every slot below the candidate is known not to be needed, so a walk looks at each slot once.
    while (mFirstNeededCandidate < kNumberOfUserScenes && !mHeaderNeeded[mFirstNeededCandidate])
        ++mFirstNeededCandidate;
    return mFirstNeededCandidate < kNumberOfUserScenes ? int(mFirstNeededCandidate) : -1;
}

void cSceneManagerIntermediateData::MarkHeaderNeeded(UWORD scene)
{
    mHeaderNeeded[scene] = true;
    if (scene < mFirstNeededCandidate)
        mFirstNeededCandidate = scene;
}

void cSceneManagerIntermediateData::GetSceneHeaders()
{
    // A running walk reaches every marked slot by itself.
    if (!CanSend() || mState == STATE_GETTING_SCENE_HEADER)
        return;
    ContinueHeaderWalk();
}

void cSceneManagerIntermediateData::ContinueHeaderWalk()
{
    const int slot = FirstNeededSlot();
    if (slot >= 0)
        GetSceneHeader(UWORD(slot));
    else
        mParent->GotAllHeaders(mTarget);
}

void cSceneManagerIntermediateData::GotSceneHeader(const cKVNetMessage& message)
{
    const UWORD scene = mHeaderScene;
    // Unpacked aside and stored whole, so that no reader sees half of it.
    cSceneHeader header = GetCachedSceneHeader(scene);
    if (!header.UnpackKVNetMessage(message)) {
        // A header that cannot be read is as good as none; asking again would ask for ever.
        header.Reset();
    }
    StoreCachedHeader(scene, header);
    mState = STATE_IDLE;
    ContinueHeaderWalk();
    mParent->SceneHeaderChanged(mTarget, scene);
    UpdateCrossfadeTime(scene);
}

void cSceneManagerIntermediateData::SceneHeaderDoesNotExist()
{
    StoreCachedHeader(mHeaderScene, cSceneHeader());
    mState = STATE_IDLE;
    ContinueHeaderWalk();
}

void cSceneManagerIntermediateData::SceneHeaderChangedInform(const cKVNetMessage& message)
{
    const UWORD scene = message.GetDataBufferUWORD(0);
    if (!IsUserScene(scene)) {
        DebugErrTrace(TRACE_HERE, "Received invalid scene number %d", scene);
        return;
    }
    if (mState == STATE_SETTING_SCENE_AND_DATA) {
        // The header was cached as it went out; the owner only needs telling.
        mParent->SceneHeaderChanged(mTarget, scene);
        return;
    }
    MarkHeaderNeeded(scene);
    if (mState == STATE_IDLE) {
        if (CanSend())
            ContinueHeaderWalk();
        return;
    }
    if (mState != STATE_GETTING_SCENE_HEADER)
        CheckState(STATE_IDLE);
}

// Answers and informs

void cSceneManagerIntermediateData::EntrypointMessage(cKVNetMessage& message)
{
    HandleMessage(message);
    // Every answer that ends a request, and the end of a header walk, comes through here.
    TellIfReadyForScene();
}

void cSceneManagerIntermediateData::HandleMessage(cKVNetMessage& message)
{
    switch (message.mMethod) {
    case M_REPLY_OK:
        if (mState != STATE_IDLE && IsFromSceneManager(message)) {
            HandleReplyOK(message);
            return;
        }
        break;
    case M_REPLY_FAIL:
        if (mState != STATE_IDLE && IsFromSceneManager(message)) {
            HandleReplyFail(message);
            return;
        }
        break;
    default:
        if (IsOwnParameter(message.mMethod)) {
            if (IsFromFollowedSource(message))
                HandleParameter(message);
            return;
        }
        break;
    }
    cSeekObject::EntrypointMessage(message);
}

void cSceneManagerIntermediateData::HandleReplyOK(cKVNetMessage& message)
{
    switch (mState) {
    case STATE_GETTING_SCENE:
        SceneGotInfo(message);
        return;
    case STATE_GETTING_SCENE_HEADER:
        GotSceneHeader(message);
        return;
    case STATE_GETTING_SCENE_RECALL_FILTER:
        GotSceneRecallFilter(message);
        return;
    case STATE_STORING_SCENE:
        mState = STATE_IDLE;
        mParent->SceneStored(mTarget, mStoredScene);
        return;
    case STATE_SETTING_SCENE_AND_DATA:
        mState = STATE_IDLE;
        mParent->SceneSet(mTarget);
        return;
    case STATE_EMPTYING_SCENE:
        SceneEmptyingAnswered(message);
        return;
    case STATE_UPDATING_SCENES:
        mState = STATE_IDLE;
        mParent->ScenesUpdated(mTarget);
        return;
    case STATE_IDLE:
        return;
    }
}

void cSceneManagerIntermediateData::HandleReplyFail(cKVNetMessage& message)
{
    switch (mState) {
    case STATE_GETTING_SCENE:
        mState = STATE_IDLE;
        mParent->GetSceneFailed(mTarget);
        return;
    case STATE_GETTING_SCENE_HEADER:
        SceneHeaderDoesNotExist();
        return;
    case STATE_GETTING_SCENE_RECALL_FILTER:
        DebugErrTrace(TRACE_HERE, "Failed to get scene recall filter");
        mState = STATE_IDLE;
        return;
    case STATE_STORING_SCENE:
        // Named as the person knows it, slot 0 being scene 1. An event of the detailed log: the
        // front end tells the person, whose History lists it once, from whichever sides refused.
        DebugDiagnosticTrace(TRACE_HERE, "Failed to store scene: %d", int(mStoredScene) + 1);
        mState = STATE_IDLE;
        mParent->SceneStoreFailed(mTarget, mStoredScene);
        return;
    case STATE_SETTING_SCENE_AND_DATA:
    case STATE_EMPTYING_SCENE:
        DebugErrTrace(TRACE_HERE, "Failed to set scene data");
        mState = STATE_IDLE;
        mParent->SetSceneFailed(mTarget);
        return;
    case STATE_UPDATING_SCENES:
        mState = STATE_IDLE;
        DebugErrTrace(TRACE_HERE, "Failed to Update Scenes");
        mParent->ScenesUpdated(mTarget);
        return;
    case STATE_IDLE:
        return;
    }
}

bool cSceneManagerIntermediateData::TakeLastSceneRecalled(const cKVNetMessage& message)
{
    if (!CheckParameterPayloadLength(*this, message, 3))
        return false;
    const UWORD scene = message.GetDataBufferUWORD(0);
    const UBYTE role = message.GetDataBufferUBYTE(2);
    if ((role != 0 && role != mRoleNumber) || scene == mLastSceneRecalled)
        return false;
    mLastSceneRecalled = scene;
    mParent->LastRecalledSceneNumberChanged(mTarget, scene);
    return true;
}

void cSceneManagerIntermediateData::UpdateLastSceneRecalled(const cKVNetMessage& message)
{
    TakeLastSceneRecalled(message);
}

void cSceneManagerIntermediateData::UpdateLastEmbeddedSceneRecalled(const cKVNetMessage& message)
{
    if (TakeLastSceneRecalled(message))
        mParent->LastRecalledEmbeddedSceneNumberChanged(mTarget, mLastSceneRecalled);
}

void cSceneManagerIntermediateData::HandleParameter(const cKVNetMessage& message)
{
    // Whatever the manager tells us shows it exists: an object still unfound seeks it again.
    if (!mFound && !IsSeekPending())
        FindSceneManager();
    switch (message.mMethod) {
    case kSceneHeaderChangedParameter:
        if (CheckParameterPayloadLength(*this, message, 2))
            SceneHeaderChangedInform(message);
        return;
    case kSceneRecallCompleteParameter:
        if (CheckParameterPayloadLength(*this, message, 2))
            mParent->SceneRecalled(mTarget, message.GetDataBufferUWORD(0));
        return;
    case kCrossFadeTimeParameter:
        if (CheckParameterPayloadLength(*this, message, 2))
            QueueCurrentSceneCrossfadeTime(message);
        return;
    case kLastSceneRecalledParameter:
        UpdateLastSceneRecalled(message);
        return;
    case kLastEmbeddedSceneRecalledParameter:
        UpdateLastEmbeddedSceneRecalled(message);
        return;
    case kAddingObjectsParameter:
        if (CheckParameterPayloadLength(*this, message, 4))
            mParent->AddingObjectBusyStatusChanged(mTarget, message.GetDataBufferULONG(0));
        return;
    case kPreviewModeParameter:
        if (CheckParameterPayloadLength(*this, message, 1))
            mParent->PreviewModeStatusChanged(mTarget, message.GetDataBufferUBYTE(0) != 0);
        return;
    case kSceneUpdateScopeParameter:
        if (CheckParameterPayloadLength(*this, message, 1))
            mParent->SceneUpdateStatusChanged(
                mTarget, static_cast<cSceneManager::eSceneUpdateScope>(message.GetDataBufferUBYTE(0)));
        return;
    case kCopyFilterStartedParameter:
        CopyFilterStarted();
        return;
    case kCopyFilterProgressParameter:
        if (CheckParameterPayloadLength(*this, message, 1))
            CopyFilterProgressUpdated(message.GetDataBufferUBYTE(0));
        return;
    case kCopyFilterCompleteParameter:
        CopyFilterComplete();
        return;
    default:
        return;
    }
}

void cSceneManagerIntermediateData::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                                    UWORD sourceMethod)
{
    if (sourceMethod != kCrossFadeTimeParameter) {
        cSeekObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    const UWORD scene = mParent->GetCurrentSceneNumber();
    if (!IsUserScene(scene))
        return;
    AddressMessageTo(connectionId, handle, destinationMethod);
    mMessage.SetLength(2);
    mMessage.SetDataBufferUWORD(GetCachedSceneHeader(scene).mCrossFadeTime, 0);
    SyscallSendMessage(mMessage);
}

// Scene fetch

void cSceneManagerIntermediateData::BeginSceneReceive(cScene& scene, const cKVNetMessage& message)
{
    mReceivedBytes = 0;
    scene.Reset();
    if (!scene.mHeader.UnpackKVNetMessage(message))
        AbandonSceneReceive("header");
}

void cSceneManagerIntermediateData::ReceiveSceneDataLength(cScene& scene, const cKVNetMessage& message)
{
    ULONG length = 0;
    if (!cSceneData::UnpackKVNetLengthMessage(message, length) || !scene.mData.SetLength(length)) {
        AbandonSceneReceive("data length");
        return;
    }
    if (length == 0) {
        mState = STATE_IDLE;
        mParent->SceneReceived(mTarget);
    }
}

void cSceneManagerIntermediateData::ReceiveSceneData(cScene& scene, const cKVNetMessage& message)
{
    // Bytes past the announced length would be read as records of a scene that has none.
    if (ULONG(message.GetLength()) > scene.mData.GetLength() - mReceivedBytes) {
        AbandonSceneReceive("data beyond its length");
        return;
    }
    if (!scene.mData.UnpackKVNetMessage(message, mReceivedBytes)) {
        AbandonSceneReceive("data");
        return;
    }
    if (mReceivedBytes == scene.mData.GetLength()) {
        if (mState == STATE_GETTING_SCENE)
            mState = STATE_IDLE;
        mParent->SceneReceived(mTarget);
    }
}

void cSceneManagerIntermediateData::AbandonSceneReceive(const char* reason)
{
    DebugErrTrace(TRACE_HERE, "Scene from %s abandoned: bad %s", mSceneManagerName.c_str(), reason);
    mState = STATE_IDLE;
    mParent->GetSceneFailed(mTarget);
}
