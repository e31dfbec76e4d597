#pragma once

#include "KVNet/Core/ConnectionTerminatedBehaviour.h"
#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/Surface/Discovery/ApplicationStageboxInterface.h"
#include "QRVCommon/Surface/Discovery/UnitType.h"
#include "QRVCommon/TouchScreen/UIManagers/ApplicationSurfaceInterface.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVEditor/RemoteConnection/ConfigurationRemoteConnection.h"
#include "QRVEditor/RemoteConnection/RemoteOptionCardManager.h"
#include "QRVEditor/RemoteConnection/RemoteUserLoginManager.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

class QState;
class QStateMachine;
class QTcpSocket;
class QTimer;
class cConfigurationDependentLinks;
class cRemoteParameterLinkManager;
class cRemoteConnectionServices;
class cShowRecallActivationManager;
class cStageBoxDiscoveryObject;
class cSurfaceDiscoveryObject;

// Connects the editor to a live rack, or to a live surface and the rack it uses, and back.
//
// A QStateMachine named "RemoteConnectionManager" runs the connection: each state's entry starts
// one step, and each step ends by emitting one of the manager's own signals, which moves the
// machine on. Every failure, a cancel, a lost unit and the user's disconnect lead through
// "Cleanup" back to "Unconnected". The manager lives across the launcher's passes: each pass
// hands it that pass's show recall activation manager, and a reconfiguration carries the
// connection across the restart in "ApplicationRestarting".
//
// The system builder asks it what to do with its queued links when a connection ends: while a
// connection is made or up, losing the live rack or surface aborts every queued link, so that the
// builder becomes idle and the clean-up can go on; otherwise only the links naming the lost unit
// go.
//
// Every step that finds the units has a time limit, and every deferred action carries the
// attempt it belongs to, so a timer of an earlier attempt never acts on a later one. The main
// thread never sleeps: the builder-busy waits are timers, since asleep while a live unit's links
// went through the builder the window froze and its Cancel could not end the attempt.
class cRemoteConnectionManager : public QObject,
                                 public cApplicationSurfaceInterface,
                                 public cApplicationStageboxInterface,
                                 public cConnectionTerminatedBehaviourDelegate
{
    Q_OBJECT

public:
    // The same values as the QML interface's connection state.
    enum eConnectionState { CONNECTION_STATE_UNCONNECTED = 0, CONNECTION_STATE_CONNECTING, CONNECTION_STATE_CONNECTED };
    enum eConnectionType { CT_STAGEBOX_ONLY = 0, CT_SURFACE_AND_STAGEBOX = 1, CT_UNKNOWN = 2 };
    Q_ENUM(eConnectionType)

    // The KVNet port a typed address is pinged on.
    static constexpr quint16 kPingPort = 51321;
    static constexpr int kPingTimeoutMs = 4000;
    static constexpr int kRackHostRetries = 50;
    static constexpr int kRetryIntervalMs = 200;
    static constexpr int kSurfaceDiscoveryAttempts = 5;
    static constexpr UBYTE kStageBoxDiscoveryAttempts = 2;
    // How often a step that needs the builder idle looks again.
    static constexpr int kBuilderIdlePollMs = 5;
    // How long the clean-up waits for a busy builder before it goes on without it.
    static constexpr int kCleanupBuilderBusyRetries = 150;
    static constexpr int kLinkTickMs = 200;
    static constexpr int kLinkStallTicks = 175;
    static constexpr int kSceneTickMs = 25;
    static constexpr int kBusyPollMs = 100;
    static constexpr int kNumberOfOptionCardSlots = 5;
    static constexpr int kNumberOfStageBoxOptionCardSlots = 3;
    static constexpr UWORD kHighestUser = 9;
    static constexpr const char* kRemoteSurfaceDiscoveryName = "Remote Surface Discovery Object";
    static constexpr const char* kRemoteStageBoxDiscoveryName = "Remote Stagebox Discovery Object";
    // A live unit of this name is another editor.
    static constexpr const char* kEditorUnitName = "QRV Editor";

    explicit cRemoteConnectionManager(QObject* parent = nullptr);
    ~cRemoteConnectionManager() override;

    // Starts an attempt; ignored (with a trace) unless the manager is unconnected.
    void ConnectToUnit(const std::string& unitName, const std::string& hostAddress, bool localIsMaster,
                       eConnectionType connectionType);
    std::string GetUnitName() const { return mUnitName; }
    const std::string& GetSurfaceHost() const { return mSurfaceHost; }
    const std::string& GetStageBoxHost() const { return mStageBoxHost; }
    eConnectionType GetConnectionType() const { return mConnectionType; }
    bool IsLocalMaster() const { return mLocalIsMaster; }
    QString GetConnectionFailureReason() const { return mConnectionFailureReason; }
    void SetConnectionFailureReason(const QString& reason);
    // The object name of the machine's innermost active state ("Unconnected", "ConnectToHost", ...).
    QString GetCurrentStateName() const;
    QStateMachine* GetStateMachine() const { return mStateMachine; }

    // The objects the steps after the units' answer work through (not owned; null: those steps
    // wait for an answer that never comes, until the user cancels).
    void SetServices(cRemoteConnectionServices* services) { mServices = services; }

    // The user steps, for the QML interface.
    void SetSelectedUser(UWORD user);
    // Whether the text is the selected user's password; true without a live user list.
    bool CheckPassword(const QString& password) const;
    UWORD GetSelectedUser() const { return mSelectedUser; }
    // The live users to choose from; none before the profiles are read.
    QList<cUserProfileLoginInfo> GetActiveUsers() const;
    // The unit name and address text the live rack reported; false without its discovery object.
    bool GetLiveRackIdentity(QString& unitName, QString& ipAddress) const;
    // The live units' discovery objects, null while that unit is not connected.
    cStageBoxDiscoveryObject* GetStageBoxDiscoveryObject() const { return mStageBoxDiscoveryObject; }
    cSurfaceDiscoveryObject* GetSurfaceDiscoveryObject() const { return mSurfaceDiscoveryObject; }

    // The live set-up as far as the connection knows it: the editor's own, replaced by the live
    // values where they differ.
    eUnitType GetStageBoxUnitType() const { return mStageBoxUnitType; }
    eUnitType GetSurfaceUnitType() const { return mSurfaceUnitType; }
    const QList<UBYTE>& GetOptionCardIds() const { return mOptionCardIds; }

    // Links the builder's busy state and the local busy manager to the live rack's
    // "System Busy Status Manager" (rack prefix: host and "/").
    static void QueueSystemBusyLinks(const std::string& rackPrefix);

    // Linking progress.
    ULONG GetNumberOfLinksRequested() const { return mNumberOfLinksRequested; }
    ULONG GetNumberOfLinksMade() const { return mNumberOfLinksMade; }

    eConnectionTerminatedBehaviour GetConnectionTerminatedBehaviour(UWORD connectionId) override;

    // The editor mirrors a live system over these two connections from now on (the live units'
    // identity connections, INVALID_CONNECTION_ID for one that is not connected).
    void RemoteConnectionEstablished(UWORD rackConnectionId, UWORD surfaceConnectionId);
    // Offline again.
    void RemoteConnectionClosed();

    bool IsRemoteConnectionActive() const { return mRemoteConnectionActive; }
    // One of the two connections to the live system.
    bool IsConnectionToRemoteUnit(UWORD connectionId) const;
    eConnectionState GetConnectionState() const { return mConnectionState.load(); }
    bool IsConnecting() const { return mConnectionState == CONNECTION_STATE_CONNECTING; }

    // What a pass of the launcher hands over and takes back.
    void SetShowRecallActivationManager(cShowRecallActivationManager* manager) { mShowRecallActivationManager = manager; }
    cShowRecallActivationManager* GetShowRecallActivationManager() const { return mShowRecallActivationManager; }
    void ConnectNetworkConnectionSignals();
    // The UI managers follow the live units: the holder is told of a rack or surface already
    // connected, then of every one that completes or goes.
    void HookUpUIManagerHolder(cUIManagerHolder* holder);
    // A connected unit's network connection counter and settings manager, made for the holder;
    // none while that unit is not connected.
    cUIManagerHolder::sRemoteUnitObjects MakeRemoteUnitObjects(bool rack, const char* counterName) const;

    // cApplicationSurfaceInterface, called on the syscall thread.
    void SurfaceConnectionTimeout() override;
    void SurfaceUnitTypeInvalid() override;
    void SurfaceVersionMissmatch() override;
    void SurfaceInitialEnquiryComplete() override;
    void SurfacesConnectionState(eSurfaceApplicationState, eSurfaceConnectionFailedSubTypes) override {}
    void SurfacePAFLNumberChanged(UBYTE) override {}

    // cApplicationStageboxInterface, called on the syscall thread.
    void NewMixerConfiguration(bool, bool) override {}
    void NewInputConfiguration() override {}
    void StageBoxConnectionTimeout() override;
    void StageBoxInitialEnquiryComplete() override;
    void StageBoxVersionMissmatch() override;
    void StageBoxUnitTypeInvalid() override;

public Q_SLOTS:
    // The pass ends for a restart: only the connection's own net objects go.
    void DeleteNetObjects();
    // The connection's objects go: the ping, the timers and the net objects.
    void ClearupConnectionObjects();
    // Asks the network to end the connections to the live hosts; true when it asked for one.
    bool DisconnectFromHosts();
    // The live surface went away and the user stays with the rack.
    void ReEnableSurpressedSurfaceLinks();
    void UserLoginResult(bool ok);
    // The outcome of storing, recalling and deleting the show that carries the editor's settings
    // across a reconfiguration.
    void ShowStoredSlot(bool ok);
    void ShowRecalledSlot(bool ok);
    void ShowDeletedSlot(bool ok);
    void InitialMixerConfigsSynchronised();
    void InitialInputConfigsSynchronised();
    // The live configuration changed while connected: its dependent links are made again.
    void MixerConfigurationChanged();
    void InputConfigurationChanged();

Q_SIGNALS:
    void StartConnectToUnitSignal();
    void ConnectionAttemptFailedSignal();
    void AllDisconnected();
    void SurpressedLocalLinksReEnabled();
    void UnitConnectedSignal();
    void OptionCardsReceivedSignal();
    void RequestingPermissionToReconfigureSignal();
    void PermissionGranted();
    void PermissionRefused();
    void ShowStoredSignal();
    void SystemSetupCorrectSignal();
    void ApplicationRestartedSignal();
    void RecallShowNowSignal();
    void ShowRecalledSignal();
    void ShowDeletedSignal();
    void AllUserProfilesReceivedSignal();
    void UserSelectedSignal();
    void PasswordOkSignal();
    void ReleaseThreadForSystemBusyStatus();
    void SystemBusySyncCompleteSignal();
    void SceneSyncCompleteSignal();
    void MixerConfigSyncCompleteSignal();
    void InputConfigSyncCompleteSignal();
    void VirtualToRemoteParameterLinksCompleteSignal();
    void UserLoggedInSignal();
    void StageBoxOnlyConnectionSignal();
    void SurfaceAndStageBoxConnectionSignal();
    void UnknownConnectionSignal();
    void StageBoxConnectionCompleteSignal();
    void StageBoxConnectionTimeoutSignal();
    void StageBoxVersionMismatchSignal();
    void StageBoxUnitTypeInvalidSignal();
    void SurfaceConnectionCompleteSignal();
    void SurfaceConnectionTimeoutSignal();
    void SurfaceVersionMismatchSignal();
    void SurfaceUnitTypeInvalidSignal();
    void SurfaceLostCommsSignal();
    void StageBoxLostCommsSignal();
    void SurfaceDisconnected();
    void StageBoxDisconnected();
    void UnconnectedStateEnteredSignal();
    void SurfaceDiscoveryObjectNotRequiredSignal();
    void UserCancelledConnectionAttemptSignal();
    void UserDisconnectedSignal();
    void DisconnectedConnectionIdSignal(UWORD ConnectionId, std::string HostName);
    void SurfaceLowTTLWarning(bool Low);
    void StageBoxLowTTLWarning(bool Low);
    void UnitNameChanged(QString UnitName);
    void ConnectedStateEnteredSignal();
    void RemoteConnectionStateChanging();
    void UserSelectionRequested();
    void PasswordRequested();
    void ParameterLinksMade(int NumberOfLinksMade, int NumberOfLinksRequested);
    void NumberOfScenesRemaingToSyncSignal(int NumberOfScenesRemaining);
    void ConnectionFailureReasonChanged(QString Reason);
    void ConnectionStateChanged();
    void ActiveUsersUpdated();
    // Internal: reports of the discovery objects wait for the main thread.
    void ReportsWaiting();

private Q_SLOTS:
    // Main thread: carries out the waiting reports of the current attempt, in their order.
    void DeliverReports();
    void UnconnectedStateEntered();
    void ConnectedStateEntered();
    void CleanupStateEntered();
    void ConnectToHost();
    void ConnectToStageBox();
    void ConnectToSurface();
    void ConnectToStageBoxAfterSurface();
    void SwitchSurfaceAddressToStageBox();
    void TcpPingConnected();
    void TcpPingDisconnected();
    void HostLostComms(UWORD connectionId, std::string hostName);
    void HostDisconnected(UWORD connectionId, std::string hostName);
    void UnitLowTTLWarning(UWORD connectionId, bool low);
    void ReEnableSurpressedLocalLinks();
    void SyncScenesTimerFiredSlot();
    void ConnectionTimerFired();
    // The entries of the steps after the units have answered, one per state.
    void Connecting_GettingIOPortCardsStateEntered();
    void Connecting_CheckingSystemSetupStateEntered();
    void Connecting_StoringShowStateEntered();
    void Connecting_ApplicationRestartingStateEntered();
    void Connecting_RecallingShowStateEntered();
    void Connecting_RecreateSurfaceDiscoveryNetObjectStateEntered();
    void Connecting_GettingUserProfilesStateEntered();
    void Connecting_SelectingUserStateEntered();
    void Connecting_CheckingPasswordStateEntered();
    void Connecting_SyncingSystemBusyStateEntered();
    void Connecting_SyncingScenesStateEntered();
    void Connecting_CreatingVirtualToRemoteParameterLinksStateEntered();
    void Connecting_ApplicationRestartedStateEntered();
    void Connecting_DeletingShowStateEntered();
    void Connecting_RecreateStageBoxDiscoveryNetObjectStateEntered();
    void Connecting_SyncingMixerConfigStateEntered();
    void Connecting_SyncingInputConfigStateEntered();
    void Connecting_LogInUserStateEntered();
    // The busy client was told the linked busy state (its ManualEnterBusy), or a re-check is due:
    // the busy step ends once nothing is busy any more.
    void SystemBusyStatusClientSyncd();

private:
    // The state machine and its states.
    void SetupStateMachine();
    QState* AddState(const char* name, QState* parent);
    void SetConnectionState(eConnectionState state);

    // Runs action from the event loop once the system builder is idle, for this attempt only.
    void WhenBuilderIdle(std::function<void()> action);
    // Runs action after delayMs unless a new attempt has started meanwhile.
    void AfterDelay(int delayMs, std::function<void()> action);
    static bool IsSystemBuilderBusy();
    static void CreateLocalBusyAssignments(UBYTE remove);

    // Connects the entries of the steps after the units have answered (reconfiguration, login
    // and synchronisation).
    void ConnectSteps(QState* gettingOptionCards, QState* checkingSetup, QState* storingShow, QState* restarting,
                      QState* restarted, QState* recallingShow, QState* deletingShow, QState* recreateSurface,
                      QState* recreateStageBox, QState* gettingProfiles, QState* selectingUser,
                      QState* checkingPassword, QState* syncingBusy, QState* syncingScenes, QState* syncingMixer,
                      QState* syncingInput, QState* linking, QState* logInUser);

    void ParameterLinksFinished();
    // The live user profiles go, with their links.
    void EndUserLogin();
    // The live option cards go, with their links; 0 for a slot not reported or without them.
    void EndOptionCards();
    UBYTE LiveOptionCardId(int slot) const;
    void ReleaseOfflineSystemManager();
    // Both configurations' synchronisations go, with their links.
    void EndConfigurations();
    // From the linking step on, a live configuration change makes these links again.
    void SetConfigurationDependentLinks(cConfigurationDependentLinks* links);
    void FailAttempt(const QString& reason);
    std::string StageBoxPrefix() const;
    std::string SurfacePrefix() const;

    // Connecting.
    void AbortTcpPing(unsigned attempt);
    void ReportOnMainThread(std::function<void()> report);
    // Refuses a live unit that reports a hardware failure or is another editor, else completes.
    void CheckLiveUnit(bool surface, const char* hardwareFailure, const char* isEditor,
                       void (cRemoteConnectionManager::*complete)());
    void SurfaceAnswered();
    bool IsAddressOfThisComputer(const std::string& host) const;

    // Losing the units and cleaning up.
    void CleanupWhenBuilderIdle(int retriesLeft);
    // A unit of the attempt went away: its links still waiting in the system builder are given
    // up at the clean-up, where nothing can bring the unit back.
    void NoteLostUnit(const std::string& hostName);
    void GiveUpLinksOfLostUnits();

    QStateMachine* mStateMachine = nullptr;
    cSurfaceDiscoveryObject* mSurfaceDiscoveryObject = nullptr;
    cStageBoxDiscoveryObject* mStageBoxDiscoveryObject = nullptr;
    std::string mUnitName;
    std::string mSurfaceHost;
    std::string mStageBoxHost;
    // The attempt's units that went away, until the machine is back in Unconnected.
    std::vector<std::string> mLostUnitHosts;
    // From the entry of Cleanup until it has deleted the attempt's objects.
    bool mCleanupUnderWay = false;
    bool mLocalIsMaster = false;
    eConnectionType mConnectionType = CT_UNKNOWN;
    // Made by the services in the option card step; null outside a connection.
    std::unique_ptr<cRemoteOptionCardManager> mOptionCardManager;
    // The editor's offline set-up model, made by the services in the set-up check and kept for the
    // restart step. It is the program's cOfflineSystemManager, of the library above this one, so
    // it is held as a QObject; a Qt child, released with deleteLater.
    QPointer<QObject> mOfflineSystemManager;
    // Made by the services, from the user-profile step to the end of the password step.
    std::unique_ptr<cRemoteUserLoginManager> mUserLoginManager;
    // Made by the services in their synchronisation steps, to the end of the connection.
    std::unique_ptr<cMixerConfigurationRemoteConnection> mMixerConfiguration;
    std::unique_ptr<cInputConfigurationRemoteConnection> mInputConfiguration;
    // Made by the services in each linking step and kept after the connection ends, since the
    // local links are re-enabled through it after the disconnection; the next connection's linking
    // step deletes it before making its own. Null until the first linking step.
    std::unique_ptr<cRemoteParameterLinkManager> mParameterLinkManager;
    // Its configuration-dependent links, as the configurations make them again after a live change.
    std::unique_ptr<cConfigurationDependentLinks> mDependentLinks;
    QTimer* mConnectionTimer = nullptr;
    ULONG mLinkCountBase = 0;
    ULONG mNumberOfLinksRequested = 0;
    ULONG mNumberOfLinksMade = 0;
    QTimer* mSceneSyncTimer = nullptr;
    int mStageBoxHostRetries = kRackHostRetries;
    QTcpSocket* mPingSocket = nullptr;
    // Also read by the system builder's question on the syscall thread.
    std::atomic<eConnectionState> mConnectionState{CONNECTION_STATE_UNCONNECTED};
    QString mConnectionFailureReason;
    eUnitType mStageBoxUnitType = UNIT_TYPE_NONE;
    eUnitType mSurfaceUnitType = UNIT_TYPE_NONE;
    QList<UBYTE> mOptionCardIds = QList<UBYTE>() << 0 << 0 << 0 << 0 << 0;
    UWORD mSelectedUser = 0;
    cRemoteConnectionServices* mServices = nullptr;
    // The busy step: the busy client's report connected, its links made (the builder idle), a
    // report that came before that, a re-check waiting, and the step done.
    QMetaObject::Connection mBusyReportConnection;
    bool mBusyLinksIdle = false;
    bool mBusyReportWaiting = false;
    bool mBusyRecheckScheduled = false;
    bool mBusySynced = false;
    // The linking step's check for progress.
    ULONG mLinksMadeAtLastTick = 0;
    int mTicksWithoutProgress = 0;
    cShowRecallActivationManager* mShowRecallActivationManager = nullptr;
    // Counts the attempts: a deferred action of an earlier one finds a newer number and does
    // nothing.
    std::atomic<unsigned> mAttempt{0};
    // Reports queued on the syscall thread with the attempt they were made in; the standard
    // mutex, unlike Qt's event queue, orders them for the thread sanitizer too.
    std::mutex mReportsMutex;
    std::deque<std::pair<unsigned, std::function<void()>>> mReports;
    // The live units' identity connections, also as the launcher's tests hand them over.
    bool mRemoteConnectionActive = false;
    UWORD mRackConnectionId = INVALID_CONNECTION_ID;
    UWORD mSurfaceConnectionId = INVALID_CONNECTION_ID;
};
