// Logging in as a live user and bringing the editor and the live system into step: busy state,
// scenes, both configurations and every parameter link.
#include "QRVEditor/RemoteConnection/RemoteConnectionManager.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/SystemBuilder.h"
#include "QRVCommon/SystemBuilderOrvex.h"
#include "QRVEditor/RemoteConnection/ConfigurationDependentLinks.h"
#include "QRVEditor/RemoteConnection/ConfigurationRemoteConnection.h"
#include "QRVEditor/RemoteConnection/ParameterLink/RemoteParameterLinkManager.h"
#include "QRVEditor/RemoteConnection/RemoteConnectionServices.h"
#include "StageBox/Core/ShowRecall/ShowRecallActivationManager.h"

#include <QState>
#include <QTimer>

#include <memory>

namespace {

// Pushing is a show recall on the live system: the busy step waits until the live system has
// granted it and is ready. Nothing on the live system starts one, so the editor asks for it once
// its links to the live manager are made.
void AskLiveSystemForTheRecall(cShowRecallActivationManager* activation)
{
    if (activation == nullptr)
        return;
    cMessagesPollLocker lock;
    activation->AskLiveSystemAsMaster();
}

// The configuration-dependent links of one connection's link manager, as the configuration
// synchronisation makes them again after a live change.
class cLinkManagerDependentLinks : public cConfigurationDependentLinks
{
public:
    explicit cLinkManagerDependentLinks(cRemoteParameterLinkManager& links) : mLinks(links) {}

    void RemoveMixerConfigDependentAssignments() override { mLinks.RemoveMixerConfigDependentAssignments(); }
    void CreateMixerConfigDependentAssignments() override { mLinks.CreateMixerConfigDependentAssignments(); }
    void RemoveInputConfigDependentAssignments() override { mLinks.RemoveInputConfigDependentAssignments(); }
    void CreateInputConfigDependentAssignments() override { mLinks.CreateInputConfigDependentAssignments(); }

private:
    cRemoteParameterLinkManager& mLinks;
};

} // namespace

void cRemoteConnectionManager::ConnectSteps(QState* gettingOptionCards, QState* checkingSetup, QState* storingShow,
                                            QState* restarting, QState* restarted, QState* recallingShow,
                                            QState* deletingShow, QState* recreateSurface, QState* recreateStageBox,
                                            QState* gettingProfiles, QState* selectingUser, QState* checkingPassword,
                                            QState* syncingBusy, QState* syncingScenes, QState* syncingMixer,
                                            QState* syncingInput, QState* linking, QState* logInUser)
{
    using M = cRemoteConnectionManager;
    connect(gettingOptionCards, &QState::entered, this, &M::Connecting_GettingIOPortCardsStateEntered);
    connect(checkingSetup, &QState::entered, this, &M::Connecting_CheckingSystemSetupStateEntered);
    connect(storingShow, &QState::entered, this, &M::Connecting_StoringShowStateEntered);
    connect(restarting, &QState::entered, this, &M::Connecting_ApplicationRestartingStateEntered);
    connect(restarted, &QState::entered, this, &M::Connecting_ApplicationRestartedStateEntered);
    connect(recallingShow, &QState::entered, this, &M::Connecting_RecallingShowStateEntered);
    connect(deletingShow, &QState::entered, this, &M::Connecting_DeletingShowStateEntered);
    connect(recreateSurface, &QState::entered, this, &M::Connecting_RecreateSurfaceDiscoveryNetObjectStateEntered);
    connect(recreateStageBox, &QState::entered, this, &M::Connecting_RecreateStageBoxDiscoveryNetObjectStateEntered);
    connect(gettingProfiles, &QState::entered, this, &M::Connecting_GettingUserProfilesStateEntered);
    connect(selectingUser, &QState::entered, this, &M::Connecting_SelectingUserStateEntered);
    connect(checkingPassword, &QState::entered, this, &M::Connecting_CheckingPasswordStateEntered);
    connect(syncingBusy, &QState::entered, this, &M::Connecting_SyncingSystemBusyStateEntered);
    connect(syncingScenes, &QState::entered, this, &M::Connecting_SyncingScenesStateEntered);
    connect(syncingMixer, &QState::entered, this, &M::Connecting_SyncingMixerConfigStateEntered);
    connect(syncingInput, &QState::entered, this, &M::Connecting_SyncingInputConfigStateEntered);
    connect(linking, &QState::entered, this, &M::Connecting_CreatingVirtualToRemoteParameterLinksStateEntered);
    connect(logInUser, &QState::entered, this, &M::Connecting_LogInUserStateEntered);
    connect(mConnectionTimer, &QTimer::timeout, this, &M::ConnectionTimerFired);
    connect(mSceneSyncTimer, &QTimer::timeout, this, &M::SyncScenesTimerFiredSlot);
}

void cRemoteConnectionManager::Connecting_ApplicationRestartedStateEntered()
{
    Q_EMIT RecallShowNowSignal();
}

void cRemoteConnectionManager::Connecting_DeletingShowStateEntered()
{
    if (mServices != nullptr)
        mServices->DeleteReconfigurationShow(*this);
}

void cRemoteConnectionManager::Connecting_RecreateStageBoxDiscoveryNetObjectStateEntered()
{
    ConnectToStageBox();
}

void cRemoteConnectionManager::Connecting_SyncingMixerConfigStateEntered()
{
    if (mServices == nullptr)
        return;
    {
        cMessagesPollLocker lock;
        mMixerConfiguration.reset();
    }
    mMixerConfiguration = mServices->MakeMixerConfigurationConnection();
    if (mMixerConfiguration == nullptr)
        return;
    connect(mMixerConfiguration.get(), &cMixerConfigurationRemoteConnection::InitialMixerConfigurationSynchronised,
            this, &cRemoteConnectionManager::InitialMixerConfigsSynchronised, Qt::QueuedConnection);
    mServices->SyncMixerConfiguration(*mMixerConfiguration, mStageBoxHost, mLocalIsMaster);
}

void cRemoteConnectionManager::Connecting_SyncingInputConfigStateEntered()
{
    if (mServices == nullptr)
        return;
    {
        cMessagesPollLocker lock;
        mInputConfiguration.reset();
    }
    mInputConfiguration = mServices->MakeInputConfigurationConnection();
    if (mInputConfiguration == nullptr)
        return;
    connect(mInputConfiguration.get(), &cInputConfigurationRemoteConnection::InitialInputConfigurationSynchronised,
            this, &cRemoteConnectionManager::InitialInputConfigsSynchronised, Qt::QueuedConnection);
    mServices->SyncInputConfiguration(*mInputConfiguration, mStageBoxHost, mLocalIsMaster);
}

void cRemoteConnectionManager::EndConfigurations()
{
    if (mMixerConfiguration == nullptr && mInputConfiguration == nullptr)
        return;
    cMessagesPollLocker lock;
    mMixerConfiguration.reset();
    mInputConfiguration.reset();
}

void cRemoteConnectionManager::SetConfigurationDependentLinks(cConfigurationDependentLinks* links)
{
    cMessagesPollLocker lock;
    if (mMixerConfiguration != nullptr)
        mMixerConfiguration->SetDependentLinks(links);
    if (mInputConfiguration != nullptr)
        mInputConfiguration->SetDependentLinks(links);
}

void cRemoteConnectionManager::Connecting_LogInUserStateEntered()
{
    if (mServices != nullptr)
        mServices->LogUserIn(mSelectedUser);
    Q_EMIT UserLoggedInSignal();
}

void cRemoteConnectionManager::Connecting_GettingUserProfilesStateEntered()
{
    if (mServices == nullptr)
        return;
    EndUserLogin();
    mUserLoginManager = mServices->MakeUserLoginManager();
    if (mUserLoginManager == nullptr)
        return;
    connect(mUserLoginManager.get(), &cRemoteUserLoginManager::AllUserProfilesReceived, this,
            &cRemoteConnectionManager::AllUserProfilesReceivedSignal, Qt::QueuedConnection);
    connect(mUserLoginManager.get(), &cRemoteUserLoginManager::ActiveUsersUpdated, this,
            &cRemoteConnectionManager::ActiveUsersUpdated, Qt::QueuedConnection);
    mServices->ReadUserProfiles(*mUserLoginManager, mStageBoxHost + "/");
}

void cRemoteConnectionManager::Connecting_SelectingUserStateEntered()
{
    if (mServices != nullptr && (mUserLoginManager == nullptr || mUserLoginManager->OnlyAdminActive())) {
        mSelectedUser = 0;
        Q_EMIT UserSelectedSignal();
        return;
    }
    Q_EMIT UserSelectionRequested();
}

void cRemoteConnectionManager::SetSelectedUser(UWORD user)
{
    if (user > kHighestUser) {
        DebugErrTrace(TRACE_HERE, "User %d out of range", static_cast<int>(user));
        return;
    }
    mSelectedUser = user;
    Q_EMIT UserSelectedSignal();
}

void cRemoteConnectionManager::Connecting_CheckingPasswordStateEntered()
{
    if (mUserLoginManager != nullptr && mUserLoginManager->UserHasPassword(mSelectedUser)) {
        Q_EMIT PasswordRequested();
        return;
    }
    UserLoginResult(true);
}

bool cRemoteConnectionManager::CheckPassword(const QString& password) const
{
    return mUserLoginManager == nullptr || mUserLoginManager->CheckPassword(password, mSelectedUser);
}

QList<cUserProfileLoginInfo> cRemoteConnectionManager::GetActiveUsers() const
{
    return mUserLoginManager != nullptr ? mUserLoginManager->GetActiveUsers() : QList<cUserProfileLoginInfo>();
}

void cRemoteConnectionManager::UserLoginResult(bool ok)
{
    if (GetCurrentStateName() != QLatin1String("CheckingPassword"))
        return;
    EndUserLogin();
    if (ok)
        Q_EMIT PasswordOkSignal();
}

void cRemoteConnectionManager::EndUserLogin()
{
    if (mUserLoginManager == nullptr)
        return;
    // The syscall thread may be storing a profile.
    cMessagesPollLocker lock;
    mUserLoginManager.reset();
}

void cRemoteConnectionManager::Connecting_SyncingSystemBusyStateEntered()
{
    const std::string prefix = StageBoxPrefix();
    if (mShowRecallActivationManager != nullptr) {
        // The syscall thread ticks it under this lock.
        cMessagesPollLocker lock;
        mShowRecallActivationManager->SetEditorMode(true, prefix.c_str(), mLocalIsMaster);
    } else
        DebugErrTrace(TRACE_HERE, "mShowRecallActivationManager should not be NULL!");
    mBusyLinksIdle = false;
    mBusyReportWaiting = false;
    mBusyRecheckScheduled = false;
    mBusySynced = false;
    QObject::disconnect(mBusyReportConnection);
    QObject* reporter = mServices != nullptr ? mServices->SystemBusyReporter() : nullptr;
    if (reporter != nullptr)
        mBusyReportConnection = connect(reporter, SIGNAL(ManualEnterBusy()), this, SLOT(SystemBusyStatusClientSyncd()),
                                        Qt::QueuedConnection);
    if (mServices != nullptr)
        mServices->LinkSystemBusy(prefix);
    const bool waitForReport = reporter != nullptr;
    WhenBuilderIdle([this, waitForReport] {
        if (mLocalIsMaster)
            AskLiveSystemForTheRecall(mShowRecallActivationManager);
        mBusyLinksIdle = true;
        // Without a busy client nothing would ever report the linked state: the checks start at
        // once.
        if (!waitForReport || mBusyReportWaiting)
            SystemBusyStatusClientSyncd();
    });
}


void cRemoteConnectionManager::QueueSystemBusyLinks(const std::string& rackPrefix)
{
    cSystemBuilder* builder = gSystemBuilder.Load();
    if (auto* orvex = dynamic_cast<cSystemBuilderOrvex*>(builder))
        orvex->CreateAssignments(rackPrefix.c_str(), 0);
    if (builder == nullptr)
        return;
    const std::string live = rackPrefix + cSystemBuilderOrvex::kBusyStatusManagerName;
    sParameterLinkingCommand command;
    command.SetSourcePath(live.c_str());
    command.SetDestinationPath(cSystemBuilderOrvex::kBusyStatusManagerName);
    command.mSourceParam = PARAMETER_BASE + 1;
    command.mDestParam = PARAMETER_BASE + 1;
    builder->AddLinkCommandToList(command, false);
    command.mSourceParam = PARAMETER_BASE + 2;
    command.mDestParam = PARAMETER_BASE + 2;
    command.mSync = 255;
    builder->AddLinkCommandToList(command, true);
}

void cRemoteConnectionManager::SystemBusyStatusClientSyncd()
{
    if (mBusySynced || GetCurrentStateName() != QLatin1String("SyncingSystemBusy"))
        return;
    // A report while the links are still being made is looked at once they are.
    if (!mBusyLinksIdle) {
        mBusyReportWaiting = true;
        return;
    }
    // Looked at again every 100 ms from the event loop, rather than by sleeping; a report in
    // between waits for that look.
    if (mBusyRecheckScheduled)
        return;
    if (mServices == nullptr || mServices->IsSystemBusy(mLocalIsMaster)) {
        mBusyRecheckScheduled = true;
        AfterDelay(kBusyPollMs, [this] {
            mBusyRecheckScheduled = false;
            Q_EMIT ReleaseThreadForSystemBusyStatus();
        });
        return;
    }
    mBusySynced = true;
    QObject::disconnect(mBusyReportConnection);
    mServices->EnterSystemBusy();
    Q_EMIT SystemBusySyncCompleteSignal();
}

void cRemoteConnectionManager::Connecting_SyncingScenesStateEntered()
{
    if (mServices == nullptr)
        return;
    mServices->BindSceneManagers(mConnectionType == CT_SURFACE_AND_STAGEBOX ? SurfacePrefix() : std::string(),
                                 StageBoxPrefix(), mLocalIsMaster);
    mSceneSyncTimer->start(kSceneTickMs);
}

void cRemoteConnectionManager::SyncScenesTimerFiredSlot()
{
    const int remaining = mServices != nullptr ? mServices->ScenesRemainingToSync() : 0;
    Q_EMIT NumberOfScenesRemaingToSyncSignal(remaining);
    if (remaining == 0) {
        mSceneSyncTimer->stop();
        Q_EMIT SceneSyncCompleteSignal();
    }
}

void cRemoteConnectionManager::InitialMixerConfigsSynchronised()
{
    if (GetCurrentStateName() != QLatin1String("SyncingMixerConfig"))
        return;
    if (IsSystemBuilderBusy()) {
        AfterDelay(kRetryIntervalMs, [this] { InitialMixerConfigsSynchronised(); });
        return;
    }
    Q_EMIT MixerConfigSyncCompleteSignal();
}

void cRemoteConnectionManager::InitialInputConfigsSynchronised()
{
    if (GetCurrentStateName() != QLatin1String("SyncingInputConfig"))
        return;
    if (IsSystemBuilderBusy()) {
        AfterDelay(kRetryIntervalMs, [this] { InitialInputConfigsSynchronised(); });
        return;
    }
    Q_EMIT InputConfigSyncCompleteSignal();
}

void cRemoteConnectionManager::Connecting_CreatingVirtualToRemoteParameterLinksStateEntered()
{
    cSystemBuilder* builder = gSystemBuilder.Load();
    mLinkCountBase = builder != nullptr ? builder->GetLinksMade() : 0;
    const ULONG requestedBefore = builder != nullptr ? builder->GetLinksRequested() : 0;
    if (mServices != nullptr) {
        // The previous connection's links were kept for its re-enabling; they end here, before
        // the configurations can reach them again.
        cMessagesPollLocker lock;
        SetConfigurationDependentLinks(nullptr);
        mDependentLinks.reset();
        mParameterLinkManager.reset();
        mParameterLinkManager = mServices->MakeParameterLinkManager(mOptionCardManager.get());
        if (mParameterLinkManager != nullptr) {
            mDependentLinks = std::make_unique<cLinkManagerDependentLinks>(*mParameterLinkManager);
            mServices->CreateParameterLinks(*mParameterLinkManager, StageBoxPrefix(),
                                            mConnectionType == CT_SURFACE_AND_STAGEBOX ? SurfacePrefix() : "/",
                                            mLocalIsMaster, mConnectionType == CT_SURFACE_AND_STAGEBOX);
            SetConfigurationDependentLinks(mDependentLinks.get());
        }
    }
    mNumberOfLinksRequested = builder != nullptr ? builder->GetLinksRequested() - requestedBefore : 0;
    mNumberOfLinksMade = 0;
    mLinksMadeAtLastTick = 0;
    mTicksWithoutProgress = 0;
    mConnectionTimer->start(kLinkTickMs);
}

void cRemoteConnectionManager::ConnectionTimerFired()
{
    cSystemBuilder* builder = gSystemBuilder.Load();
    mNumberOfLinksMade = builder != nullptr ? builder->GetLinksMade() - mLinkCountBase : 0;
    if (mNumberOfLinksMade == mLinksMadeAtLastTick)
        ++mTicksWithoutProgress;
    else
        mTicksWithoutProgress = 0;
    mLinksMadeAtLastTick = mNumberOfLinksMade;
    if (mTicksWithoutProgress >= kLinkStallTicks) {
        // Stopped here rather than by the clean-up, which may wait for the busy builder: every
        // tick until then would report the same hang again.
        mConnectionTimer->stop();
        DebugErrTrace(TRACE_HERE, "Remote connection linking has hung!");
        if (builder != nullptr)
            builder->ReportCurrentLinkAsAnError();
        FailAttempt(QStringLiteral("Remote parameter linking has failed"));
        return;
    }
    Q_EMIT ParameterLinksMade(static_cast<int>(mNumberOfLinksMade), static_cast<int>(mNumberOfLinksRequested));
    if (mNumberOfLinksMade >= mNumberOfLinksRequested) {
        mConnectionTimer->stop();
        ParameterLinksFinished();
        return;
    }
    // A link set aside waits for a local object to be built; the stall watch above decides it.
    if (builder != nullptr && (builder->GetLinksQueued() > 0 || builder->GetLinksSetAside() > 0))
        return;
    // The builder dropped the requests of a live unit whose connection ended: what is linked to
    // the show file manager is told the show operation is over, named as the editor's own, and
    // the attempt fails without a reason of its own.
    mConnectionTimer->stop();
    if (mServices != nullptr)
        mServices->SendShowComplete(true);
    Q_EMIT ConnectionAttemptFailedSignal();
}

void cRemoteConnectionManager::ParameterLinksFinished()
{
    if (mParameterLinkManager != nullptr)
        mParameterLinkManager->CreateMeteringAssignments(
            StageBoxPrefix(), mConnectionType == CT_SURFACE_AND_STAGEBOX ? SurfacePrefix() : "/", mLocalIsMaster);
    WhenBuilderIdle([this] {
        if (GetCurrentStateName() != QLatin1String("CreatingVirtualToRemoteParameterLinks"))
            return;
        if (mServices != nullptr)
            mServices->SendShowComplete(mLocalIsMaster);
        Q_EMIT VirtualToRemoteParameterLinksCompleteSignal();
    });
}

void cRemoteConnectionManager::MixerConfigurationChanged()
{
    if (mDependentLinks == nullptr)
        return;
    mDependentLinks->RemoveMixerConfigDependentAssignments();
    mDependentLinks->CreateMixerConfigDependentAssignments();
}

void cRemoteConnectionManager::InputConfigurationChanged()
{
    if (mDependentLinks == nullptr)
        return;
    mDependentLinks->RemoveInputConfigDependentAssignments();
    mDependentLinks->CreateInputConfigDependentAssignments();
}
