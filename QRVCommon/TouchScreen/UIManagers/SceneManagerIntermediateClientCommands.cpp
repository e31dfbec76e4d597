// The scene client's commands to the intermediate, its own informed parameters, the positions,
// names and cue list it keeps, and the slots that show notices on the GUI thread.
#include "QRVCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/Surface/SceneManagement/CueListName.h"
#include "QRVCommon/Surface/SceneManagement/StageBoxSceneManagerIntermediateData.h"
#include "QRVCommon/Surface/SceneManagement/SurfaceSceneManagerIntermediateData.h"
#include "QRVCommon/TouchScreen/SceneClients/ServiceAddress.h"
#include "QRVCommon/TouchScreen/UIManagers/NotificationPopupProxy.h"
#include "QRVCommon/TouchScreen/UIManagers/PreferencesManagerClient.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVCommon/TouchScreen/UIManagers/UIRoleManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIUserProfileManager.h"

#include <QCoreApplication>

void cSceneManagerIntermediateClient::SendCommand(cKVNetMessage& message)
{
    // Under one lock with the sending of the waiting commands, so the order is kept.
    std::lock_guard<std::mutex> lock(mSendMutex);
    if (mWaitingCommands.empty() && mIntermediate->Address(message, GetHandle())) {
        SyscallSendMessage(message);
        return;
    }
    // Its lookup found no intermediate, and no other follows.
    if (mIntermediate->IsLost())
        return;
    if (mWaitingCommands.size() >= kMostWaitingCommands) {
        DebugErrTrace(TRACE_HERE, "Scene command 0x%X dropped: \"%s\" not found",
                      unsigned(mWaitingCommands.front().mMethod), mIntermediate->Path());
        mWaitingCommands.pop_front();
    }
    mWaitingCommands.push_back(message);
}

void cSceneManagerIntermediateClient::SendWaitingCommands()
{
    std::lock_guard<std::mutex> lock(mSendMutex);
    while (!mWaitingCommands.empty()) {
        cKVNetMessage& message = mWaitingCommands.front();
        if (!mIntermediate->Address(message, GetHandle()))
            return;
        SyscallSendMessage(message);
        mWaitingCommands.pop_front();
    }
}

size_t cSceneManagerIntermediateClient::GetNumberOfWaitingCommands() const
{
    std::lock_guard<std::mutex> lock(mSendMutex);
    return mWaitingCommands.size();
}

void cSceneManagerIntermediateClient::SendSceneCommand(UWORD method, UWORD scene)
{
    cKVNetMessage message(2);
    message.mMethod = method;
    message.SetDataBufferUWORD(scene, 0);
    SendCommand(message);
}

// In Latin-1, which the front end reads a cue list's name in: sent in this system's own 8-bit
// encoding (UTF-8), a name with an accent would be stored, and listed, as another name.
void cSceneManagerIntermediateClient::SendCueListNameCommand(UWORD method, const QString& name)
{
    cKVNetMessage message(cCueListName::kFieldSize);
    message.mMethod = method;
    cCueListName::Write(message, 0, name);
    SendCommand(message);
}

void cSceneManagerIntermediateClient::SendEmptyCommand(UWORD method)
{
    cKVNetMessage message(0);
    message.mMethod = method;
    SendCommand(message);
}

void cSceneManagerIntermediateClient::SendAnswer(UWORD method, bool yes)
{
    cKVNetMessage message(1);
    message.mMethod = method;
    message.SetDataBufferUBYTE(yes ? 1 : 0, 0);
    SendCommand(message);
}

void cSceneManagerIntermediateClient::UndoRecall()
{
    SendEmptyCommand(CMD_UNDO_RECALL);
}

void cSceneManagerIntermediateClient::Copy(UWORD scene)
{
    SendSceneCommand(CMD_COPY, scene);
}

void cSceneManagerIntermediateClient::Paste(UWORD scene)
{
    SendSceneCommand(CMD_PASTE, scene);
}

void cSceneManagerIntermediateClient::DeleteScene(UWORD scene)
{
    SendSceneCommand(CMD_DELETE, scene);
}

void cSceneManagerIntermediateClient::PerformGo()
{
    SendEmptyCommand(CMD_GO);
}

void cSceneManagerIntermediateClient::SceneStoreAll(UWORD scene)
{
    SendSceneCommand(CMD_STORE, scene);
}

void cSceneManagerIntermediateClient::StoreCurrentSettings()
{
    SendSceneCommand(CMD_STORE, kCurrentSettings);
}

void cSceneManagerIntermediateClient::RecallCurrentSettings()
{
    SendEmptyCommand(CMD_RECALL_CURRENT_SETTINGS);
}

void cSceneManagerIntermediateClient::SetCurrentSceneIndex(UWORD index)
{
    SendSceneCommand(CMD_SET_CURRENT_INDEX, index);
}

void cSceneManagerIntermediateClient::SetGoSceneIndex(UWORD index)
{
    SendSceneCommand(CMD_SET_GO_INDEX, index);
}

void cSceneManagerIntermediateClient::SetCurrentAndGoSceneIndex(UWORD currentIndex, UWORD goIndex)
{
    cKVNetMessage message(4);
    message.mMethod = CMD_SET_INDEXES;
    message.SetDataBufferUWORD(currentIndex, 0);
    message.SetDataBufferUWORD(goIndex, 2);
    SendCommand(message);
}

void cSceneManagerIntermediateClient::SetCuelist(const std::array<UWORD, kNumberOfUserScenes>& cueList)
{
    cKVNetMessage message(2 * kNumberOfUserScenes);
    message.mMethod = CMD_SET_CUE_LIST;
    for (int entry = 0; entry < kNumberOfUserScenes; ++entry)
        message.SetDataBufferUWORD(cueList[entry], 2 * entry);
    SendCommand(message);
}

void cSceneManagerIntermediateClient::OpenCuelist(const QString& name)
{
    SendCueListNameCommand(CMD_OPEN_CUE_LIST, name);
}

void cSceneManagerIntermediateClient::SaveCuelist(const QString& name)
{
    SendCueListNameCommand(CMD_SAVE_CUE_LIST, name);
}

void cSceneManagerIntermediateClient::DeleteCuelist(const QString& name)
{
    SendCueListNameCommand(CMD_DELETE_CUE_LIST, name);
}

void cSceneManagerIntermediateClient::SurfaceSceneRecallConfirmationReply(bool yes)
{
    SendAnswer(P_RECALL_CONFIRMATION_ANSWER, yes);
}

void cSceneManagerIntermediateClient::SurfaceUndoSceneRecallConfirmationReply(bool yes)
{
    SendAnswer(P_UNDO_CONFIRMATION_ANSWER, yes);
}

void cSceneManagerIntermediateClient::SurfaceSceneStoreConfirmationReply(bool yes, UWORD scene)
{
    cKVNetMessage message(3);
    message.mMethod = P_STORE_CONFIRMATION_ANSWER;
    message.SetDataBufferUBYTE(yes ? 1 : 0, 0);
    message.SetDataBufferUWORD(scene, 1);
    SendCommand(message);
}

void cSceneManagerIntermediateClient::InformOwnParameter(UWORD method, UBYTE value)
{
    cMessagesPollLocker locker;
    PrepareOwnParameterMessage(method, 1);
    mMessage.SetDataBufferUBYTE(value, 0);
    // No inform entry matches this as its sender, so every linked object gets the copy.
    mMessage.mConnectionId = INVALID_CONNECTION_ID;
    mMessage.mDestination = INVALID_HANDLE;
    InformOtherObjects(mMessage);
}

void cSceneManagerIntermediateClient::InformWaitingForSceneEditConfirmation(bool waiting)
{
    InformOwnParameter(P_WAITING_FOR_CONFIRMATION, waiting ? 1 : 0);
}

void cSceneManagerIntermediateClient::SetCueListSelected(bool selected)
{
    if (selected == mCueListSelected.load())
        return;
    mCueListSelected = selected;
    InformOwnParameter(P_CUE_LIST_SELECTED, selected ? 1 : 0);
    Q_EMIT SelectedSceneListChanged(selected);
}

void cSceneManagerIntermediateClient::SetCueList(const std::array<UWORD, kNumberOfUserScenes>& cueList)
{
    std::lock_guard<std::mutex> lock(mCueListMutex);
    mCueList = cueList;
}

std::array<UWORD, kNumberOfUserScenes> cSceneManagerIntermediateClient::GetCueList() const
{
    std::lock_guard<std::mutex> lock(mCueListMutex);
    return mCueList;
}

UWORD cSceneManagerIntermediateClient::SceneIndexToNumber(UWORD index) const
{
    if (!IsUserScene(index))
        return kNoScene;
    if (!mCueListSelected.load())
        return index;
    std::lock_guard<std::mutex> lock(mCueListMutex);
    return mCueList[index];
}

void cSceneManagerIntermediateClient::StoreIndexes(UWORD current, UWORD go)
{
    mCurrentSceneIndex = current;
    mGoSceneIndex = go;
    Q_EMIT SceneIndexesChanged(current, SceneIndexToNumber(current), go, SceneIndexToNumber(go));
}

void cSceneManagerIntermediateClient::SetSceneIndexes(UWORD current, UWORD go)
{
    StoreIndexes(current, go);
}

QString cSceneManagerIntermediateClient::GetSceneNameAsQString(UWORD scene) const
{
    const auto given = mNames.constFind(scene);
    if (given != mNames.constEnd())
        return given.value();
    const cSceneManagerIntermediateData* rack = mStageBoxView.load();
    return rack != nullptr ? rack->GetSceneName(scene) : QString();
}

QString cSceneManagerIntermediateClient::GetSceneDescriptionAsQString(UWORD scene) const
{
    const cSceneManagerIntermediateData* rack = mStageBoxView.load();
    return rack != nullptr ? rack->GetSceneDescription(scene) : QString();
}

void cSceneManagerIntermediateClient::SetSceneName(UWORD scene, const QString& name)
{
    mNames.insert(scene, name);
    Q_EMIT SceneHeaderChanged(scene);
}

void cSceneManagerIntermediateClient::SetLastSceneRecalled(UWORD scene)
{
    mStageBoxLastSceneRecalled = scene;
    mSurfaceLastSceneRecalled = scene;
    Q_EMIT LastRecalledSceneNumberChanged(scene);
}

void cSceneManagerIntermediateClient::SetCurrentRole(UBYTE role, UWORD allowedStart, UWORD allowedEnd)
{
    mRole = role;
    mAllowedStart = allowedStart;
    mAllowedEnd = allowedEnd;
    cMessagesPollLocker locker;
    mStageBoxData->SetRoleNumber(role);
    mSurfaceData->SetRoleNumber(role);
}

void cSceneManagerIntermediateClient::FollowRoles(cUIRoleManager* roles)
{
    if (mRoles != nullptr)
        disconnect(mRoles.data(), nullptr, this, nullptr);
    mRoles = roles;
    if (roles == nullptr)
        return;
    connect(roles, &cUIRoleManager::CurrentRoleIDChanged, this, &cSceneManagerIntermediateClient::RoleProfileChanged);
    // A new range of the current role holds for the scenes allowed from then on.
    connect(roles, &cUIRoleManager::RoleProfileChanged, this, [this](UBYTE role) {
        if (mRoles != nullptr && role == mRoles->GetCurrentRoleID())
            RoleProfileChanged();
    });
    RoleProfileChanged();
}

void cSceneManagerIntermediateClient::RoleProfileChanged()
{
    if (mRoles == nullptr)
        return;
    SetCurrentRole(mRoles->GetCurrentRoleID(), mRoles->GetCurrentRoleAllowedScenesStartNumber(),
                   mRoles->GetCurrentRoleAllowedScenesEndNumber());
}

bool cSceneManagerIntermediateClient::GetSceneIsAllowed(UWORD scene) const
{
    return mRole.load() == 0 || (scene >= mAllowedStart.load() && scene <= mAllowedEnd.load());
}

void cSceneManagerIntermediateClient::SetNotificationPopupProxy(cNotificationPopupProxy* proxy)
{
    mNotices = proxy;
}

void cSceneManagerIntermediateClient::ShowTimedNotice(const QString& text) const
{
    cNotificationPopupProxy* proxy =
        mNotices != nullptr ? mNotices.data() : cUIManagerHolder::Instance()->GetNotificationPopupProxy();
    if (proxy != nullptr)
        Q_EMIT proxy->NewTimedPopup(text, 2000, 0);
}

void cSceneManagerIntermediateClient::SceneCopied(UWORD scene)
{
    ShowTimedNotice(tr("Copied scene %1", "%1:Scene Number").arg(unsigned(scene) + 1));
}

void cSceneManagerIntermediateClient::ScenePasted(UWORD scene)
{
    ShowTimedNotice(tr("Pasted to scene %1", "%1:Scene Number").arg(unsigned(scene) + 1));
}

void cSceneManagerIntermediateClient::SceneWasStored(UWORD scene)
{
    if (scene == kCurrentSettings) {
        Q_EMIT CurrentSettingsStored();
        return;
    }
    ShowTimedNotice(tr("Scene %1 stored", "%1:Scene Number").arg(unsigned(scene) + 1));
}

void cSceneManagerIntermediateClient::SceneListWasFull()
{
    ShowTimedNotice(tr("Scene list full"));
}

void cSceneManagerIntermediateClient::SceneUndoActioned()
{
    ShowTimedNotice(tr("Scene Undo"));
}

void cSceneManagerIntermediateClient::SurfaceUpdateSwitch()
{
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    if (cPreferencesManagerClient* preferences = holder->GetPreferencesManagerClient()) {
        if (preferences->GetSceneDisableSurfaceControls()) {
            preferences->ControlBlocked();
            return;
        }
    }
    cUIUserProfileManager* profile = holder->GetUserProfileManager();
    if (profile == nullptr || profile->GetCurrentUserPermission(eUserPermissions(kSceneStorePermission))) {
        Q_EMIT SceneUpdatePageRequested();
        return;
    }
    profile->SurfacePermissionBlocked();
}

void cSceneManagerIntermediateClient::ClearingCueFileList()
{
    mCueFileNames.clear();
    Q_EMIT CueFileListChanged();
}

void cSceneManagerIntermediateClient::AddingCueFileName(const QString& FileName)
{
    mCueFileNames.append(FileName);
    Q_EMIT CueFileListChanged();
}

void cSceneManagerIntermediateClient::DeleteingCueFileName(const QString& FileName)
{
    mCueFileNames.removeAll(FileName);
    Q_EMIT CueFileListChanged();
}

void cSceneManagerIntermediateClient::CueFileNameLoaded(const QString& FileName)
{
    mLoadedCueFileName = FileName;
}

void cSceneManagerIntermediateClient::CueFileNowDirtyChanged(bool NowDirty)
{
    mLoadedCueFileDirty = NowDirty;
    Q_EMIT LoadedCuelistDirtyChanged(NowDirty);
}

void cSceneManagerIntermediateClient::ShowRecalled(const QString&)
{
    mScenesToUpdate.clear();
}
