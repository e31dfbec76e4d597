#include "QRVCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/ParameterPayloadCheck.h"
#include "KVNet/Core/UnitConversions.h"
#include "QRVCommon/SceneManager.h"
#include "QRVCommon/Surface/Discovery/Discovery.h"
#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObject.h"
#include "QRVCommon/Surface/SceneManagement/StageBoxSceneManagerIntermediateData.h"
#include "QRVCommon/Surface/SceneManagement/SurfaceSceneManagerIntermediateData.h"
#include "QRVCommon/TouchScreen/SceneClients/ServiceAddress.h"
#include "QRVCommon/TouchScreen/UIManagers/ShowManagerClient.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"

#include <QByteArray>

namespace {

struct sLink
{
    bool mFromIntermediate;
    UWORD mParameter;
    bool mSync;
    bool mBidirect;
};

// The intermediate's parameters this client follows, in the order they are asked for.
constexpr sLink kIntermediateLinks[] = {
    {true, 0x1000, false, false}, {true, 0x1004, false, false}, {true, 0x1005, false, false},
    {true, 0x1006, false, false}, {true, 0x1007, false, false}, {true, 0x1008, false, false},
    {true, 0x1009, false, false}, {true, 0x100A, false, false}, {true, 0x100B, false, false},
    {true, 0x100C, false, false}, {true, 0x100D, true, false},  {true, 0x100E, true, false},
    {true, 0x1001, true, false},  {true, 0x1002, true, true},   {true, 0x1003, true, false},
    {true, 0x1019, false, false}, {true, 0x101B, false, false}, {true, 0x101D, false, false},
    {true, 0x1010, false, false}, {false, 0x101F, false, false},
};

// The text of a NUL-terminated name at offset; false when no NUL ends it. Read as UTF-8, not
// Latin-1: the front end sends a scene's name as the scene holds it, in UTF-8, and read as Latin-1
// a name with an accent would show garbled.
bool ReadTerminatedName(const cKVNetMessage& message, int offset, QString& name)
{
    QByteArray bytes;
    for (int at = offset; at < message.GetLength(); ++at) {
        const char byte = char(message.GetDataBufferUBYTE(at));
        if (byte == '\0') {
            name = QString::fromUtf8(bytes);
            return true;
        }
        bytes.append(byte);
    }
    return false;
}

// The prefix of the rack the holder's clients address: the discovered rack's, empty (this process)
// without one. Only the holder's own client asks the discovery, which the holder has started.
QString RackPrefixFor(const QObject* parent)
{
    if (qobject_cast<const cUIManagerHolder*>(parent) == nullptr)
        return QString();
    const cStageBoxDiscoveryObject* rack = cDiscovery::Instance()->GetStageBoxDiscoveryObject();
    return rack != nullptr ? QString::fromLocal8Bit(rack->GetUnitPrefix()) : QString();
}

} // namespace

cSceneManagerIntermediateClient::cSceneManagerIntermediateClient(QObject* parent)
    : cSceneManagerIntermediateClient(cUIManagerHolder::GetSurfaceHostName(), RackPrefixFor(parent), parent)
{
}

cSceneManagerIntermediateClient::cSceneManagerIntermediateClient(const QString& surfaceHostName,
                                                                 const QString& rackHostName, QObject* parent)
    : QObject(parent)
    , cSeekObject(kObjectName, kNumberOfParameters, true, 0)
    , mIntermediate(std::make_unique<cServiceAddress>(surfaceHostName, kIntermediateName, mIntermediateHandle,
                                                      mIntermediateConnectionId, cServiceAddress::LOOK_ONCE))
    , mSurfacePrefix(surfaceHostName.toLocal8Bit())
    , mRackPrefix(rackHostName.toLocal8Bit())
{
    mCueList.fill(kNoScene);
    mStageBoxData = std::make_unique<cStageBoxSceneManagerIntermediateData>(
        this, "Client StageBox Scene Manager Intermediate Data", mRackPrefix.constData(),
        kRackSceneManagerName);
    mSurfaceData = std::make_unique<cSurfaceSceneManagerIntermediateData>(
        this, "Client Surface Scene Manager Intermediate Data", mSurfacePrefix.constData(),
        kSurfaceSceneManagerName);
    mStageBoxView = mStageBoxData.get();
    mSurfaceView = mSurfaceData.get();
    ConnectOwnSignals();
    // Made by the holder after its show client: a new show empties the scenes chosen to update.
    if (const cUIManagerHolder* holder = qobject_cast<const cUIManagerHolder*>(parent)) {
        // The role manager is made before this client: the current role's id goes to both scene
        // data objects, and its scene range decides which scenes the forms may use.
        FollowRoles(holder->GetRoleManager());
        if (cShowManagerClient* shows = holder->GetShowManagerClient())
            connect(shows, &cShowManagerClient::ShowRecalled, this, &cSceneManagerIntermediateClient::ShowRecalled);
    }
    // The positions, the cue lists and the questions are the front end's, the recalls the rack's.
    for (const sLink& link : kIntermediateLinks) {
        if (link.mFromIntermediate)
            FollowLinkedSources(link.mParameter);
    }
    for (UWORD parameter : {P_EMBEDDED_RECALL_ACTIVE, P_RACK_RECALL_BEGUN, P_RACK_SCENE_UPDATE_STATUS})
        FollowLinkedSources(parameter);
    SeekObject(mIntermediate->Path());
    CreateAssignments();
}

cSceneManagerIntermediateClient::~cSceneManagerIntermediateClient()
{
    Unregister();
    mStageBoxData.reset();
    mSurfaceData.reset();
}

const char* cSceneManagerIntermediateClient::GetIntermediatePath() const
{
    return mIntermediate->Path();
}

void cSceneManagerIntermediateClient::ConnectOwnSignals()
{
    // Reported on the syscall thread; notices and the cue file names change on the GUI thread.
    using tClient = cSceneManagerIntermediateClient;
    connect(this, &tClient::SceneCopying, this, &tClient::SceneCopied, Qt::QueuedConnection);
    connect(this, &tClient::ScenePasteing, this, &tClient::ScenePasted, Qt::QueuedConnection);
    connect(this, &tClient::SceneStoring, this, &tClient::SceneWasStored, Qt::QueuedConnection);
    connect(this, &tClient::SceneListFull, this, &tClient::SceneListWasFull, Qt::QueuedConnection);
    connect(this, &tClient::SceneUndo, this, &tClient::SceneUndoActioned, Qt::QueuedConnection);
    connect(this, &tClient::SurfaceUpdateSwitchIsPressed, this, &tClient::SurfaceUpdateSwitch, Qt::QueuedConnection);
    connect(this, &tClient::ClearCueFileList, this, &tClient::ClearingCueFileList, Qt::QueuedConnection);
    connect(this, &tClient::AddCueFileName, this, &tClient::AddingCueFileName, Qt::QueuedConnection);
    connect(this, &tClient::DeleteCueFileName, this, &tClient::DeleteingCueFileName, Qt::QueuedConnection);
    connect(this, &tClient::CueFileNameLoading, this, &tClient::CueFileNameLoaded, Qt::QueuedConnection);
    connect(this, &tClient::CueFileNowDirty, this, &tClient::CueFileNowDirtyChanged, Qt::QueuedConnection);
}

void cSceneManagerIntermediateClient::CreateAssignments()
{
    for (const sLink& link : kIntermediateLinks) {
        const char* source = link.mFromIntermediate ? mIntermediate->Path() : GetName();
        const char* destination = link.mFromIntermediate ? GetName() : mIntermediate->Path();
        CreateAssignmentsUtility(source, link.mParameter, destination, link.mParameter, link.mBidirect, 0,
                                 link.mSync ? 1 : 0);
    }
    const QByteArray embedded = mRackPrefix + kEmbeddedRecallName;
    const QByteArray rackScenes = mRackPrefix + kRackSceneManagerName;
    CreateAssignmentsUtility(embedded.constData(), 0x1000, GetName(), P_EMBEDDED_RECALL_ACTIVE, false, 0, 1);
    CreateAssignmentsUtility(rackScenes.constData(), cSceneManager::kSceneRecallStartedParameter, GetName(),
                             P_RACK_RECALL_BEGUN, false, 0, 0);
    CreateAssignmentsUtility(rackScenes.constData(), cSceneManager::kAnyUnitSceneUpdateBusyParameter, GetName(),
                             P_RACK_SCENE_UPDATE_STATUS, false, 0, 1);
}

bool cSceneManagerIntermediateClient::IsIntermediateFound() const
{
    return mIntermediate->IsFound();
}

void cSceneManagerIntermediateClient::FoundObject(const char*, UWORD connectionId, UWORD handle)
{
    mIntermediate->Found(connectionId, handle);
    if (!mIntermediate->IsFound()) {
        // None will be found: what waited for it goes.
        std::lock_guard<std::mutex> lock(mSendMutex);
        mWaitingCommands.clear();
        return;
    }
    // It answers the request below on the cue file name parameter.
    FollowFoundObject(connectionId, handle);
    cKVNetMessage listFiles(0);
    listFiles.mMethod = CMD_LIST_CUE_FILES;
    SendCommand(listFiles);
    SendWaitingCommands();
}

// Its ticks count the cross-fades down; with none to count it rests, and a fade or a recall's
// activity wakes it.
void cSceneManagerIntermediateClient::ActionTick()
{
    CrossFadeTick();
    if (!mCrossFadeActive.load() && !(mSceneRecallActive.load() && !mEmbeddedRecallActive.load()))
        RestFromTicks();
}

void cSceneManagerIntermediateClient::EntrypointMessage(cKVNetMessage& message)
{
    if (!IsFromFollowedSource(message))
        return;
    switch (message.mMethod) {
    case P_SCENE_RECALLED:
        HandleSceneRecalled(message);
        return;
    case P_POSITIONS:
        HandlePositions(message);
        return;
    case P_CUE_LIST:
        HandleCueList(message);
        return;
    case P_CUE_FILE_STATUS:
        Q_EMIT CuelistChanged();
        return;
    case P_GO_PERFORMED:
        Q_EMIT GoPerformedSignal();
        return;
    case P_SCENE_LIST_FULL:
        Q_EMIT SceneListFull();
        return;
    case P_SCENE_UNDO:
        Q_EMIT SceneUndo();
        return;
    case P_CLEAR_CUE_FILE_NAMES:
        Q_EMIT ClearCueFileList();
        return;
    case P_UNDO_CONFIRMATION:
        Q_EMIT SurfaceUndoSceneRecallConfirmationRequest();
        return;
    case P_SCENE_STORED:
    case P_SCENE_COPIED:
    case P_SCENE_PASTED:
    case P_RECALL_CONFIRMATION:
    case P_STORE_CONFIRMATION:
    case P_RACK_RECALL_BEGUN:
        HandleSceneNumber(message);
        return;
    case P_CUE_FILE_NAME:
    case P_CUE_FILE_DELETED:
    case P_CUE_FILE_LOADED:
        HandleFileName(message);
        return;
    case P_CUE_LIST_SELECTED:
    case P_CUE_FILE_DIRTY:
    case P_UPDATE_SWITCH:
    case P_EMBEDDED_RECALL_ACTIVE:
    case P_RACK_SCENE_UPDATE_STATUS:
        HandleByte(message);
        return;
    default:
        cSeekObject::EntrypointMessage(message);
        return;
    }
}

void cSceneManagerIntermediateClient::HandleSceneRecalled(const cKVNetMessage& message)
{
    QString name;
    if (!CheckParameterPayloadLength(*this, message, 3))
        return;
    if (!ReadTerminatedName(message, 2, name)) {
        DebugErrTrace(TRACE_HERE, "Unterminated recalled scene name refused");
        return;
    }
    Q_EMIT SceneRecalledSignal(name, message.GetDataBufferUWORD(0));
}

void cSceneManagerIntermediateClient::HandlePositions(const cKVNetMessage& message)
{
    if (!CheckParameterPayloadLength(*this, message, 8))
        return;
    const UWORD current = message.GetDataBufferUWORD(0);
    const UWORD go = message.GetDataBufferUWORD(4);
    mCurrentSceneIndex = current;
    mGoSceneIndex = go;
    Q_EMIT SceneIndexesChanged(current, message.GetDataBufferUWORD(2), go, message.GetDataBufferUWORD(6));
}

void cSceneManagerIntermediateClient::HandleCueList(const cKVNetMessage& message)
{
    if (!CheckParameterPayloadLength(*this, message, 2 * kNumberOfUserScenes))
        return;
    std::array<UWORD, kNumberOfUserScenes> cueList;
    for (int entry = 0; entry < kNumberOfUserScenes; ++entry)
        cueList[entry] = message.GetDataBufferUWORD(2 * entry);
    SetCueList(cueList);
    Q_EMIT CuelistChanged();
}

void cSceneManagerIntermediateClient::HandleSceneNumber(const cKVNetMessage& message)
{
    if (!CheckParameterPayloadLength(*this, message, 2))
        return;
    const UWORD scene = message.GetDataBufferUWORD(0);
    switch (message.mMethod) {
    case P_SCENE_STORED:
        // A third byte tells a store that did not reach the scene's file; a console sends two.
        if (message.IsInPayload(2, 1) && message.GetDataBufferUBYTE(2) != 0)
            Q_EMIT SceneNotStored(scene, message.GetDataBufferUBYTE(2) == kSceneStoreUnanswered);
        else
            Q_EMIT SceneStoring(scene);
        break;
    case P_SCENE_COPIED:
        Q_EMIT SceneCopying(scene);
        break;
    case P_SCENE_PASTED:
        Q_EMIT ScenePasteing(scene);
        break;
    case P_RECALL_CONFIRMATION:
        Q_EMIT SurfaceSceneRecallConfirmationRequest(scene);
        break;
    case P_STORE_CONFIRMATION:
        Q_EMIT SurfaceSceneStoreAllConfirmationRequest(scene);
        break;
    default:
        StartSceneCrossFade(scene);
        break;
    }
}

void cSceneManagerIntermediateClient::HandleFileName(const cKVNetMessage& message)
{
    QString name;
    if (!ReadTerminatedName(message, 0, name)) {
        DebugErrTrace(TRACE_HERE, "Unterminated cue file name 0x%X refused", unsigned(message.mMethod));
        return;
    }
    if (message.mMethod == P_CUE_FILE_NAME)
        Q_EMIT AddCueFileName(name);
    else if (message.mMethod == P_CUE_FILE_DELETED)
        Q_EMIT DeleteCueFileName(name);
    else
        Q_EMIT CueFileNameLoading(name);
}

void cSceneManagerIntermediateClient::HandleByte(const cKVNetMessage& message)
{
    if (!CheckParameterPayloadLength(*this, message, 1))
        return;
    const UBYTE value = message.GetDataBufferUBYTE(0);
    switch (message.mMethod) {
    case P_CUE_LIST_SELECTED:
        mCueListSelected = value != 0;
        Q_EMIT SelectedSceneListChanged(value != 0);
        break;
    case P_CUE_FILE_DIRTY:
        Q_EMIT CueFileNowDirty(value != 0);
        break;
    case P_UPDATE_SWITCH:
        if (value != 0)
            Q_EMIT SurfaceUpdateSwitchIsPressed();
        break;
    case P_EMBEDDED_RECALL_ACTIVE:
        EmbeddedRecallActivity(value != 0);
        break;
    default:
        RemoteSceneUpdateStatus(value);
        break;
    }
}

void cSceneManagerIntermediateClient::RemoteSceneUpdateStatus(UBYTE status)
{
    mRemoteSceneUpdateStatus = eSceneUpdateMode(status);
    Q_EMIT AutoUpdateStatusChangedSignal(IsAutoUpdateActive());
    Q_EMIT RemoteSceneUpdateStatusChangedSignal();
}

#include "moc_SceneManagerIntermediateClient.cpp"
