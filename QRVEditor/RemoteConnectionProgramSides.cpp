#include "QRVEditor/RemoteConnectionProgramSides.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/Surface/Discovery/UnitTypeSettings.h"
#include "QRVCommon/TouchScreen/SceneClients/SystemBusyStatusClient.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVEditor/Application.h"
#include "QRVEditor/OfflineSystem/OfflineSystemManager.h"
#include "StageBox/Core/Hardware/ClockSourceSelector.h"
#include "StageBox/Core/Scenes/QRVStageBoxSceneManager.h"
#include "StageBox/Core/ShowRecall/ShowRecallActivationManager.h"
#include "StageBox/Core/Users/LastShowRecalledManager.h"
#include "StageBox/Core/Root/RKBox.h"
#include "Surface/Core/QRVSurfaceSceneManager.h"
#include "Surface/Core/ShowManagement/ShowFileManager.h"
#include "Surface/Core/Surface.h"

#include <QObject>

#include <memory>

namespace {

constexpr const char* kEditorShowName = "Orvex Vantor";
constexpr const char* kLastShowRecalledManagerName = "Last Show Recalled Manager";

cRemoteParameterLinkManager::sEditorLocalSides LocalSides()
{
    cRemoteParameterLinkManager::sEditorLocalSides sides;
    if (cApplication* application = cApplication::Get()) {
        if (cRKBox* rack = application->GetRKBox())
            sides.mRackAudioCore = rack->GetAudioCore();
        sides.mSurface = application->GetSurfaceModel();
    }
    return sides;
}

cRemoteConnectionServicesAdapter::sSceneManagers SceneManagers()
{
    cRemoteConnectionServicesAdapter::sSceneManagers managers;
    if (cApplication* application = cApplication::Get()) {
        if (cRKBox* rack = application->GetRKBox())
            managers.mRack = rack->GetSceneManager();
        if (cSurface* surface = application->GetSurfaceModel()) {
            managers.mSurface = surface->GetSceneManager();
            managers.mSurfaceIntermediate = surface->GetSceneFrontEnd();
        }
    }
    return managers;
}

QObject* MakeOfflineSystemManager(QObject& parent)
{
    return new cOfflineSystemManager(&parent);
}

// The connection's model, or one made for the call when it has none.
void ReadOfflineSetup(QObject* model, eUnitType& rack, eUnitType& surface, QList<UBYTE>& cardIds)
{
    std::unique_ptr<cOfflineSystemManager> own;
    auto* offline = qobject_cast<cOfflineSystemManager*>(model);
    if (offline == nullptr) {
        own = std::make_unique<cOfflineSystemManager>();
        offline = own.get();
    }
    // The models the running rack and surface took, which the page's stored value may not be.
    rack = UnitTypeSettings::ReadRackUnitType();
    surface = UnitTypeSettings::ReadSurfaceUnitType();
    cardIds = offline->GetIOPortCardIdents();
}

// The live set-up is outside input: it is written only when the offline page would offer it.
bool WriteOfflineSetupAndRestart(QObject* model, eUnitType rack, eUnitType surface, const QList<UBYTE>& cardIds)
{
    std::unique_ptr<cOfflineSystemManager> own;
    auto* offline = qobject_cast<cOfflineSystemManager*>(model);
    if (offline == nullptr) {
        own = std::make_unique<cOfflineSystemManager>();
        offline = own.get();
    }
    if (!offline->IsOfferedSetup(rack, surface, cardIds)) {
        DebugErrTrace(TRACE_HERE, "Live set-up of rack %d and surface %d refused: not one the editor offers",
                      int(rack), int(surface));
        return false;
    }
    // False when the settings file did not take the set-up: then no restart comes.
    return offline->setOfflineSetup(rack, surface, cardIds);
}

// The pass's client, made when both sides have answered their initial enquiry.
cShowManagerClient* ShowManagerClient()
{
    return cUIManagerHolder::Instance()->GetShowManagerClient();
}

// The pass's objects of those names, looked up under the caller's messages-poll lock.
template <typename T>
T* FindObject(const char* name)
{
    cRegistryRouter* registry = gRegistryRouter.Load();
    return registry != nullptr ? dynamic_cast<T*>(registry->FindObjectByName(name)) : nullptr;
}

// Null while the touch screen has none.
cUIUserProfileManager* UserProfileManager()
{
    return cUIManagerHolder::Instance()->GetUserProfileManager();
}

cSystemBusyStatusClient* BusyStatusClient()
{
    return cUIManagerHolder::Instance()->GetSystemBusyStatusClient();
}

// What the user interface's busy client was last told (once linked, the live rack's report,
// which the local manager passes on), and the show recall handshake with the live system. The
// local manager's own state is not it: it keeps the builder's last report from before the
// builder's link to it was taken down for the connection. Nor is the client's shown state, which
// holds a busy state it entered itself for seconds.
bool IsSystemBusy(bool localIsMaster)
{
    const cSystemBusyStatusClient* client = BusyStatusClient();
    if (client != nullptr && client->GetReportedBusy())
        return true;
    cMessagesPollLocker lock;
    const auto* activation = FindObject<cShowRecallActivationManager>(cShowRecallActivationManager::kObjectName);
    if (activation == nullptr)
        return false;
    if (localIsMaster)
        return activation->IsMasterHandshakePending();
    return activation->IsShowRecallPending() || activation->IsShowRecallActive();
}

// The touch screen's busy client shows the system busy and holds the linked busy managers, the
// live rack's among them, busy for a while.
void EnterSystemBusy()
{
    if (cSystemBusyStatusClient* client = BusyStatusClient())
        client->SetSystemBusy(true);
    else
        DebugErrTrace(TRACE_HERE, "No system busy status client to enter the busy state");
}

// The show the connection brought: the editor's own when pushing, the one last recalled on the
// rack, which now mirrors the live system's, when pulling.
void SendShowComplete(bool localIsMaster)
{
    cMessagesPollLocker lock;
    auto* shows = FindObject<cShowFileManager>(cShowFileManager::kObjectName);
    if (shows == nullptr) {
        DebugErrTrace(TRACE_HERE, "No show file manager to announce the connection's show");
        return;
    }
    QString name = QString::fromLatin1(kEditorShowName);
    if (!localIsMaster) {
        const auto* lastShow = FindObject<cLastShowRecalledManager>(kLastShowRecalledManagerName);
        name = lastShow != nullptr ? lastShow->GetLastShowRecalled() : QString();
    }
    shows->SendShowCompleteMessage(name);
}

// The power supply and high-capacity link flags of the editor's rack and surface, which the
// live units' links set: without hardware they are "not good".
constexpr struct
{
    const char* mObject;
    UWORD mParameters[2];
} kLiveHardwareFlags[] = {{"Korvo PSU Status", {0x1000, 0x1001}},
                          {"Korvo Velox Status", {0x1000, 0x1001}},
                          {"Surface PSU Status", {0x1000, 0x1001}},
                          {"Surface Velox Status", {0x1000, 0x1001}}};

// Under the caller's messages-poll lock: the flag to the object as from no object of this unit,
// so the object stores it and tells its links.
void SendLocalFlag(const cNetObject& object, UWORD parameter, bool flag)
{
    cKVNetMessage message(1);
    message.SetLength(1);
    message.SetDataBufferUBYTE(flag ? 1 : 0, 0);
    message.mConnectionId = LOCAL_CONNECTION_ID;
    message.mDestination = object.GetHandle();
    message.mSource = INVALID_HANDLE;
    message.mMethod = parameter;
    SyscallSendMessage(message);
}

// The statuses that mirrored the live units' back to the editor's own: its clock is its own, so
// a live rack's lost lock must not stay shown, and the power and link flags go back to the idle
// hardware's, which the Home screen's hidden offline lines follow without news.
void RestoreHardwareStatuses()
{
    cMessagesPollLocker lock;
    for (const auto& flags : kLiveHardwareFlags) {
        if (const auto* object = FindObject<cNetObject>(flags.mObject)) {
            for (UWORD parameter : flags.mParameters)
                SendLocalFlag(*object, parameter, false);
        }
    }
    cApplication* application = cApplication::Get();
    cRKBox* rack = application != nullptr ? application->GetRKBox() : nullptr;
    cClockSourceSelectorDriver* clock = rack != nullptr ? rack->GetClockSourceSelectorDriver() : nullptr;
    if (clock != nullptr)
        clock->GetPLLStatusDriver().ReturnToStartUpState();
}

} // namespace

cRemoteConnectionServicesAdapter::sProgramSides EditorRemoteConnectionSides()
{
    cRemoteConnectionServicesAdapter::sProgramSides sides;
    sides.mLocalSides = LocalSides;
    sides.mSceneManagers = SceneManagers;
    sides.mMakeOfflineSystemManager = MakeOfflineSystemManager;
    sides.mReadOfflineSetup = ReadOfflineSetup;
    sides.mWriteOfflineSetupAndRestart = WriteOfflineSetupAndRestart;
    sides.mShowManagerClient = ShowManagerClient;
    sides.mIsSystemBusy = IsSystemBusy;
    sides.mEnterSystemBusy = EnterSystemBusy;
    sides.mSystemBusyReporter = [] { return static_cast<QObject*>(BusyStatusClient()); };
    sides.mSendShowComplete = SendShowComplete;
    sides.mUserProfileManager = UserProfileManager;
    sides.mRestoreHardwareStatuses = RestoreHardwareStatuses;
    return sides;
}
