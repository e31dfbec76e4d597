#include "QRVEditor/RemoteConnection/RemoteConnectionManager.h"

#include <QState>
#include <QStateMachine>

#include <initializer_list>

namespace {

using Signal = void (cRemoteConnectionManager::*)();

void AddTransitions(QState* from, cRemoteConnectionManager* manager, std::initializer_list<Signal> signals,
                    QAbstractState* to)
{
    for (Signal signal : signals)
        from->addTransition(manager, signal, to);
}

} // namespace

QState* cRemoteConnectionManager::AddState(const char* name, QState* parent)
{
    auto* state = new QState(parent);
    state->setObjectName(QLatin1String(name));
    return state;
}

void cRemoteConnectionManager::SetupStateMachine()
{
    using M = cRemoteConnectionManager;
    mStateMachine = new QStateMachine(this);
    mStateMachine->setObjectName(QStringLiteral("RemoteConnectionManager"));
    QState* root = mStateMachine;

    QState* unconnected = AddState("Unconnected", root);
    QState* connecting = AddState("Connecting", root);
    QState* connected = AddState("Connected", root);
    QState* cleanup = AddState("Cleanup", root);

    QState* connectingToUnit = AddState("ConnectingToUnit", connecting);
    QState* connectToHost = AddState("ConnectToHost", connectingToUnit);
    QState* stageBoxOnly = AddState("ConnectoToStageBoxOnly", connectingToUnit);
    QState* surfaceAndStageBox = AddState("ConnectToSurfaceAndStageBox", connectingToUnit);
    QState* unknown = AddState("ConnnectToUnknown", connectingToUnit);
    QState* unknownTimeout = AddState("UnknownSurfConnectionTimeout", connectingToUnit);
    QState* surfaceFailed = AddState("SurfaceFailed", connectingToUnit);
    QState* stageBoxAfterSurface = AddState("ConnectToStageBox", connectingToUnit);
    QState* stageBoxOnlyOk = AddState("StageBoxOnlyOk", connectingToUnit);
    QState* stageBoxOnlyFail = AddState("StageBoxOnlyFail", connectingToUnit);
    QState* surfaceAndStageBoxOk = AddState("SurfaceAndStageBoxOk", connectingToUnit);
    QState* surfaceOkStageBoxFail = AddState("SurfaceOkStageBoxFail", connectingToUnit);

    QState* gettingOptionCards = AddState("GettingOptionCards", connecting);
    QState* checkingSetup = AddState("CheckingSystemSetup", connecting);
    QState* requestingPermission = AddState("RequestingPermissionToReconfigure", connecting);
    QState* storingShow = AddState("StoringShow", connecting);
    QState* restarting = AddState("ApplicationRestarting", connecting);
    QState* restarted = AddState("ApplicationRestarted", connecting);
    QState* recallingShow = AddState("RecallingShow", connecting);
    QState* deletingShow = AddState("DeletingShow", connecting);
    QState* recreateSurface = AddState("RecreateSurfaceDiscoveryNetObject", connecting);
    QState* recreateStageBox = AddState("RecreateStageBoxDiscoveryNetObject", connecting);
    QState* gettingProfiles = AddState("GettingUserProfiles", connecting);
    QState* selectingUser = AddState("SelectingUser", connecting);
    QState* checkingPassword = AddState("CheckingPassword", connecting);
    QState* syncingBusy = AddState("SyncingSystemBusy", connecting);
    QState* syncingScenes = AddState("SyncingScenes", connecting);
    QState* syncingMixer = AddState("SyncingMixerConfig", connecting);
    QState* syncingInput = AddState("SyncingInputConfig", connecting);
    QState* linking = AddState("CreatingVirtualToRemoteParameterLinks", connecting);
    QState* logInUser = AddState("LogInUser", connecting);

    connecting->setInitialState(connectingToUnit);
    connectingToUnit->setInitialState(connectToHost);

    unconnected->addTransition(this, &M::StartConnectToUnitSignal, connecting);
    AddTransitions(connecting, this,
                   {&M::ConnectionAttemptFailedSignal, &M::UserCancelledConnectionAttemptSignal,
                    &M::SurfaceLostCommsSignal, &M::SurfaceDisconnected, &M::StageBoxLostCommsSignal,
                    &M::StageBoxDisconnected},
                   cleanup);
    // A live surface lost while connected leaves the rack's connection up.
    AddTransitions(connected, this, {&M::UserDisconnectedSignal, &M::StageBoxDisconnected, &M::StageBoxLostCommsSignal},
                   cleanup);
    cleanup->addTransition(this, &M::SurpressedLocalLinksReEnabled, unconnected);

    connectToHost->addTransition(this, &M::StageBoxOnlyConnectionSignal, stageBoxOnly);
    connectToHost->addTransition(this, &M::SurfaceAndStageBoxConnectionSignal, surfaceAndStageBox);
    connectToHost->addTransition(this, &M::UnknownConnectionSignal, unknown);
    stageBoxOnly->addTransition(this, &M::StageBoxConnectionCompleteSignal, stageBoxOnlyOk);
    AddTransitions(stageBoxOnly, this,
                   {&M::StageBoxConnectionTimeoutSignal, &M::StageBoxVersionMismatchSignal,
                    &M::StageBoxUnitTypeInvalidSignal},
                   stageBoxOnlyFail);
    surfaceAndStageBox->addTransition(this, &M::SurfaceConnectionCompleteSignal, stageBoxAfterSurface);
    AddTransitions(surfaceAndStageBox, this,
                   {&M::SurfaceConnectionTimeoutSignal, &M::SurfaceVersionMismatchSignal,
                    &M::SurfaceUnitTypeInvalidSignal},
                   surfaceFailed);
    unknown->addTransition(this, &M::SurfaceConnectionCompleteSignal, stageBoxAfterSurface);
    unknown->addTransition(this, &M::SurfaceConnectionTimeoutSignal, unknownTimeout);
    AddTransitions(unknown, this, {&M::SurfaceVersionMismatchSignal, &M::SurfaceUnitTypeInvalidSignal}, surfaceFailed);
    // Taken as soon as the entry has moved the typed address to the rack.
    unknownTimeout->addTransition(stageBoxOnly);
    stageBoxAfterSurface->addTransition(this, &M::StageBoxConnectionCompleteSignal, surfaceAndStageBoxOk);
    AddTransitions(stageBoxAfterSurface, this,
                   {&M::StageBoxConnectionTimeoutSignal, &M::StageBoxVersionMismatchSignal,
                    &M::StageBoxUnitTypeInvalidSignal},
                   surfaceOkStageBoxFail);
    connectingToUnit->addTransition(this, &M::UnitConnectedSignal, gettingOptionCards);

    gettingOptionCards->addTransition(this, &M::OptionCardsReceivedSignal, checkingSetup);
    checkingSetup->addTransition(this, &M::SystemSetupCorrectSignal, gettingProfiles);
    checkingSetup->addTransition(this, &M::RequestingPermissionToReconfigureSignal, requestingPermission);
    requestingPermission->addTransition(this, &M::PermissionGranted, storingShow);
    requestingPermission->addTransition(this, &M::PermissionRefused, cleanup);
    storingShow->addTransition(this, &M::ShowStoredSignal, restarting);
    restarting->addTransition(this, &M::ApplicationRestartedSignal, restarted);
    restarted->addTransition(this, &M::RecallShowNowSignal, recallingShow);
    recallingShow->addTransition(this, &M::ShowRecalledSignal, deletingShow);
    deletingShow->addTransition(this, &M::ShowDeletedSignal, recreateSurface);
    AddTransitions(recreateSurface, this, {&M::SurfaceConnectionCompleteSignal, &M::SurfaceDiscoveryObjectNotRequiredSignal},
                   recreateStageBox);
    AddTransitions(recreateSurface, this,
                   {&M::SurfaceConnectionTimeoutSignal, &M::SurfaceVersionMismatchSignal,
                    &M::SurfaceUnitTypeInvalidSignal},
                   cleanup);
    recreateStageBox->addTransition(this, &M::StageBoxConnectionCompleteSignal, gettingOptionCards);
    AddTransitions(recreateStageBox, this,
                   {&M::StageBoxConnectionTimeoutSignal, &M::StageBoxVersionMismatchSignal,
                    &M::StageBoxUnitTypeInvalidSignal},
                   cleanup);
    gettingProfiles->addTransition(this, &M::AllUserProfilesReceivedSignal, selectingUser);
    selectingUser->addTransition(this, &M::UserSelectedSignal, checkingPassword);
    checkingPassword->addTransition(this, &M::PasswordOkSignal, syncingBusy);
    syncingBusy->addTransition(this, &M::SystemBusySyncCompleteSignal, syncingScenes);
    syncingScenes->addTransition(this, &M::SceneSyncCompleteSignal, syncingMixer);
    syncingMixer->addTransition(this, &M::MixerConfigSyncCompleteSignal, syncingInput);
    syncingInput->addTransition(this, &M::InputConfigSyncCompleteSignal, linking);
    linking->addTransition(this, &M::VirtualToRemoteParameterLinksCompleteSignal, logInUser);
    logInUser->addTransition(this, &M::UserLoggedInSignal, connected);

    connect(unconnected, &QState::entered, this, &M::UnconnectedStateEntered);
    connect(connected, &QState::entered, this, &M::ConnectedStateEntered);
    connect(cleanup, &QState::entered, this, &M::CleanupStateEntered);
    // From the event loop, once the machine has settled in the state.
    connect(connectToHost, &QState::entered, this, &M::ConnectToHost, Qt::QueuedConnection);
    connect(stageBoxOnly, &QState::entered, this, &M::ConnectToStageBox);
    connect(surfaceAndStageBox, &QState::entered, this, &M::ConnectToSurface);
    connect(unknown, &QState::entered, this, &M::ConnectToSurface);
    connect(unknownTimeout, &QState::entered, this, &M::SwitchSurfaceAddressToStageBox);
    connect(stageBoxAfterSurface, &QState::entered, this, &M::ConnectToStageBoxAfterSurface);
    for (QState* failure : {surfaceFailed, stageBoxOnlyFail, surfaceOkStageBoxFail})
        connect(failure, &QState::entered, this, &M::ConnectionAttemptFailedSignal);
    for (QState* ok : {stageBoxOnlyOk, surfaceAndStageBoxOk})
        connect(ok, &QState::entered, this, &M::UnitConnectedSignal);

    // Only the steps that find the units have limits (the ping's, the discovery objects' attempts,
    // the rack host's retries) and the linking step its progress check; every other step waits
    // for the live system or the user: it ends with its signal, a lost unit or a cancel.
    ConnectSteps(gettingOptionCards, checkingSetup, storingShow, restarting, restarted, recallingShow, deletingShow,
                 recreateSurface, recreateStageBox, gettingProfiles, selectingUser, checkingPassword, syncingBusy,
                 syncingScenes, syncingMixer, syncingInput, linking, logInUser);

    connect(this, &M::ConnectionStateChanged, this, &M::RemoteConnectionStateChanging);
    connect(this, &M::AllDisconnected, this, &M::ReEnableSurpressedLocalLinks, Qt::QueuedConnection);

    mStateMachine->setInitialState(unconnected);
    mStateMachine->start();
}
