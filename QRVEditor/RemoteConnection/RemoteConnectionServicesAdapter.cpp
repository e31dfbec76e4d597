#include "QRVEditor/RemoteConnection/RemoteConnectionServicesAdapter.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/SceneManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "QRVEditor/RemoteConnection/ConfigurationRemoteConnection.h"
#include "QRVEditor/RemoteConnection/ParameterLink/OptionCardRemoteParameterLink.h"
#include "QRVEditor/RemoteConnection/ReconfigurationShow.h"
#include "QRVEditor/RemoteConnection/RemoteConnectionManager.h"
#include "QRVEditor/RemoteConnection/RemoteOptionCardManager.h"
#include "QRVEditor/RemoteConnection/RemoteUserLoginManager.h"
#include "Surface/Core/SceneFrontEnd/SceneManagerIntermediate.h"

#include <QObject>
#include <QPointer>

#include <utility>

namespace {

constexpr const char* kRackSceneManagerName = "StageBox Scene Manager";
constexpr const char* kSurfaceSceneManagerName = "Surface Scene Manager";
constexpr const char* kSceneManagerIntermediateName = "Scene Manager Intermediate";


// The option card links read the ids of the connection's own manager.
void InstallOptionCardIdReader()
{
    SetOptionCardIdReader([](const cRemoteOptionCardManager& manager) {
        tOptionCardIds ids{};
        for (UBYTE slot = 0; slot < ids.size(); ++slot)
            ids[slot] = manager.OptionCardId(slot);
        return ids;
    });
}

// A show operation's outcome, for the manager's slot of its step.
cReconfigurationShow::tDone ReportTo(cRemoteConnectionManager& manager, void (cRemoteConnectionManager::*slot)(bool))
{
    return [manager = QPointer<cRemoteConnectionManager>(&manager), slot](bool ok) {
        if (manager != nullptr)
            (manager.data()->*slot)(ok);
    };
}

} // namespace

cRemoteConnectionServicesAdapter::cRemoteConnectionServicesAdapter(sProgramSides sides)
    : mSides(std::move(sides))
    , mReconfigurationShow(std::make_unique<cReconfigurationShow>())
{
    InstallOptionCardIdReader();
}

cRemoteConnectionServicesAdapter::~cRemoteConnectionServicesAdapter()
{
    EndConnection();
    SetOptionCardIdReader({});
}

std::unique_ptr<cRemoteOptionCardManager> cRemoteConnectionServicesAdapter::MakeOptionCardManager(bool acceptFirstReport)
{
    return std::make_unique<cRemoteOptionCardManager>(acceptFirstReport);
}

void cRemoteConnectionServicesAdapter::ReadOptionCards(cRemoteOptionCardManager& cards,
                                                       const QList<std::string>& prefixes)
{
    cMessagesPollLocker lock;
    // A surface and its rack: the surface's prefix first, the rack's last.
    for (int index = 0; index < prefixes.size(); ++index) {
        const bool rack = index == prefixes.size() - 1;
        cards.CreateConnection(prefixes.at(index),
                               rack ? cRemoteOptionCardManager::kRackDiscoveryName
                                    : cRemoteOptionCardManager::kSurfaceDiscoveryName,
                               0);
    }
}

QObject* cRemoteConnectionServicesAdapter::MakeOfflineSystemManager(QObject& parent)
{
    return mSides.mMakeOfflineSystemManager ? mSides.mMakeOfflineSystemManager(parent) : nullptr;
}

void cRemoteConnectionServicesAdapter::ReadOfflineSetup(QObject* offline, eUnitType& rack, eUnitType& surface,
                                                        QList<UBYTE>& cardIds)
{
    if (mSides.mReadOfflineSetup)
        mSides.mReadOfflineSetup(offline, rack, surface, cardIds);
}

bool cRemoteConnectionServicesAdapter::WriteOfflineSetupAndRestart(QObject* offline, eUnitType rack,
                                                                   eUnitType surface, const QList<UBYTE>& cardIds)
{
    if (!mSides.mWriteOfflineSetupAndRestart) {
        DebugErrTrace(TRACE_HERE, "The live set-up cannot be written in this program");
        return false;
    }
    return mSides.mWriteOfflineSetupAndRestart(offline, rack, surface, cardIds);
}

cShowManagerClient* cRemoteConnectionServicesAdapter::ShowManagerClient() const
{
    return mSides.mShowManagerClient ? mSides.mShowManagerClient() : nullptr;
}

void cRemoteConnectionServicesAdapter::StoreReconfigurationShow(cRemoteConnectionManager& manager)
{
    mReconfigurationShow->Store(ShowManagerClient(), ReportTo(manager, &cRemoteConnectionManager::ShowStoredSlot));
}

void cRemoteConnectionServicesAdapter::RecallReconfigurationShow(cRemoteConnectionManager& manager)
{
    mReconfigurationShow->Recall(ShowManagerClient(), ReportTo(manager, &cRemoteConnectionManager::ShowRecalledSlot));
}

void cRemoteConnectionServicesAdapter::DeleteReconfigurationShow(cRemoteConnectionManager& manager)
{
    mReconfigurationShow->Delete(ShowManagerClient(), ReportTo(manager, &cRemoteConnectionManager::ShowDeletedSlot));
}

std::unique_ptr<cRemoteUserLoginManager> cRemoteConnectionServicesAdapter::MakeUserLoginManager()
{
    cMessagesPollLocker lock;
    return std::make_unique<cRemoteUserLoginManager>();
}

void cRemoteConnectionServicesAdapter::ReadUserProfiles(cRemoteUserLoginManager& users, const std::string& rackPrefix)
{
    cMessagesPollLocker lock;
    users.CreateConnection(rackPrefix, 0);
}

void cRemoteConnectionServicesAdapter::LinkSystemBusy(const std::string& rackPrefix)
{
    cRemoteConnectionManager::QueueSystemBusyLinks(rackPrefix);
}

bool cRemoteConnectionServicesAdapter::IsSystemBusy(bool localIsMaster) const
{
    return mSides.mIsSystemBusy && mSides.mIsSystemBusy(localIsMaster);
}

void cRemoteConnectionServicesAdapter::EnterSystemBusy()
{
    if (mSides.mEnterSystemBusy)
        mSides.mEnterSystemBusy();
}

QObject* cRemoteConnectionServicesAdapter::SystemBusyReporter() const
{
    return mSides.mSystemBusyReporter ? mSides.mSystemBusyReporter() : nullptr;
}

cRemoteConnectionServicesAdapter::sSceneManagers cRemoteConnectionServicesAdapter::BoundSceneManagers() const
{
    return mSides.mSceneManagers ? mSides.mSceneManagers() : sSceneManagers();
}

void cRemoteConnectionServicesAdapter::BindSceneManagers(const std::string& surfacePrefix,
                                                         const std::string& rackPrefix, bool localIsMaster)
{
    const sSceneManagers managers = BoundSceneManagers();
    cMessagesPollLocker lock;
    mSurfaceScenesBound = !surfacePrefix.empty() && managers.mSurface != nullptr;
    if (mSurfaceScenesBound)
        managers.mSurface->SetRemoteSceneManager((surfacePrefix + kSurfaceSceneManagerName).c_str(), localIsMaster);
    mIntermediateBound = !surfacePrefix.empty() && managers.mSurfaceIntermediate != nullptr;
    if (mIntermediateBound)
        managers.mSurfaceIntermediate->SetRemoteSceneManagerIntermediate(
            (surfacePrefix + kSceneManagerIntermediateName).c_str(), localIsMaster);
    mScenesBound = managers.mRack != nullptr;
    if (mScenesBound)
        managers.mRack->SetRemoteSceneManager((rackPrefix + kRackSceneManagerName).c_str(), localIsMaster);
    if (!mScenesBound)
        DebugErrTrace(TRACE_HERE, "No local rack scene manager: no scenes to synchronise");
}

int cRemoteConnectionServicesAdapter::ScenesRemainingToSync() const
{
    const sSceneManagers managers = BoundSceneManagers();
    cMessagesPollLocker lock;
    int remaining = 0;
    if (mScenesBound && managers.mRack != nullptr)
        remaining += managers.mRack->GetNumberOfScenesToSync();
    if (mSurfaceScenesBound && managers.mSurface != nullptr)
        remaining += managers.mSurface->GetNumberOfScenesToSync();
    return remaining;
}

void cRemoteConnectionServicesAdapter::UnbindSceneManagers()
{
    if (!mScenesBound && !mSurfaceScenesBound && !mIntermediateBound)
        return;
    const sSceneManagers managers = BoundSceneManagers();
    cMessagesPollLocker lock;
    if (mScenesBound && managers.mRack != nullptr)
        managers.mRack->SetRemoteSceneManager(nullptr, false);
    if (mSurfaceScenesBound && managers.mSurface != nullptr)
        managers.mSurface->SetRemoteSceneManager(nullptr, false);
    if (mIntermediateBound && managers.mSurfaceIntermediate != nullptr)
        managers.mSurfaceIntermediate->SetRemoteSceneManagerIntermediate(nullptr, false);
    mScenesBound = false;
    mSurfaceScenesBound = false;
    mIntermediateBound = false;
}

std::unique_ptr<cMixerConfigurationRemoteConnection> cRemoteConnectionServicesAdapter::MakeMixerConfigurationConnection()
{
    cMessagesPollLocker lock;
    return std::make_unique<cMixerConfigurationRemoteConnection>();
}

std::unique_ptr<cInputConfigurationRemoteConnection> cRemoteConnectionServicesAdapter::MakeInputConfigurationConnection()
{
    cMessagesPollLocker lock;
    return std::make_unique<cInputConfigurationRemoteConnection>();
}

void cRemoteConnectionServicesAdapter::SyncMixerConfiguration(cMixerConfigurationRemoteConnection& configuration,
                                                              const std::string& rackHost, bool localIsMaster)
{
    cMessagesPollLocker lock;
    configuration.SetRemoteHost(rackHost, localIsMaster);
}

void cRemoteConnectionServicesAdapter::SyncInputConfiguration(cInputConfigurationRemoteConnection& configuration,
                                                              const std::string& rackHost, bool localIsMaster)
{
    cMessagesPollLocker lock;
    configuration.SetRemoteHost(rackHost, localIsMaster);
}

std::unique_ptr<cRemoteParameterLinkManager>
cRemoteConnectionServicesAdapter::MakeParameterLinkManager(cRemoteOptionCardManager* cards)
{
    return std::make_unique<cRemoteParameterLinkManager>(cards, mSides.mLocalSides);
}

void cRemoteConnectionServicesAdapter::CreateParameterLinks(cRemoteParameterLinkManager& links,
                                                            const std::string& rackPrefix,
                                                            const std::string& surfacePrefix, bool localIsMaster,
                                                            bool suppressLocalSurface)
{
    links.CreateAssignments(rackPrefix, surfacePrefix, localIsMaster, suppressLocalSurface);
    mHardwareStatusesLinked = true;
}

void cRemoteConnectionServicesAdapter::SendShowComplete(bool localIsMaster)
{
    if (mSides.mSendShowComplete)
        mSides.mSendShowComplete(localIsMaster);
}

void cRemoteConnectionServicesAdapter::RestoreLocalHardwareStatuses()
{
    // A failed attempt that linked nothing leaves the statuses to the editor's own rack.
    if (!mHardwareStatusesLinked)
        return;
    mHardwareStatusesLinked = false;
    if (mSides.mRestoreHardwareStatuses)
        mSides.mRestoreHardwareStatuses();
}

namespace {

constexpr UWORD kAdministrator = 0;

} // namespace

void cRemoteConnectionServicesAdapter::KeepLocalAdministratorPassword()
{
    // Without the touch screen's profiles there is nothing to keep, and nothing to trace: the
    // unconnected state's own step skips them silently too.
    cUIUserProfileManager* profiles = mSides.mUserProfileManager ? mSides.mUserProfileManager() : nullptr;
    if (profiles == nullptr)
        return;
    mKeptAdministratorPassword = profiles->GetUserProfile(kAdministrator).GetPasswordValue();
}

void cRemoteConnectionServicesAdapter::RestoreLocalAdministratorPassword()
{
    if (!mKeptAdministratorPassword)
        return;
    const ULONG kept = *mKeptAdministratorPassword;
    mKeptAdministratorPassword.reset();
    cUIUserProfileManager* profiles = mSides.mUserProfileManager ? mSides.mUserProfileManager() : nullptr;
    if (profiles == nullptr)
        return;
    cUserProfile administrator = profiles->GetUserProfile(kAdministrator);
    if (administrator.GetPasswordValue() == kept)
        return;
    administrator.SetPasswordValue(kept);
    profiles->SetUserProfile(kAdministrator, administrator);
}

void cRemoteConnectionServicesAdapter::LogUserIn(UWORD user)
{
    cUIUserProfileManager* profiles = mSides.mUserProfileManager ? mSides.mUserProfileManager() : nullptr;
    if (profiles == nullptr) {
        DebugErrTrace(TRACE_HERE, "UIUserProfileManager null");
        return;
    }
    if (!profiles->LoginUser(user, profiles->GetUserProfile(user).GetPasswordValue(), nullptr))
        DebugErrTrace(TRACE_HERE, "User %d could not be logged in", int(user));
}

void cRemoteConnectionServicesAdapter::EndConnection()
{
    // A show answer that comes after the connection has ended belongs to no step.
    mReconfigurationShow->Cancel();
    UnbindSceneManagers();
}
