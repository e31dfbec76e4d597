#include "QRVEditor/Application.h"

#include "Common/Qt/NonVolatileStorageManager.h"
#include "Common/Qt/ReplaceFile.h"
#include "Common/Qt/SceneFolders.h"
#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/QT/KVNetTCPServer.h"
#include "KVNet/QT/NetworkConnection.h"
#include "KVNet/QT/StdStringMetaType.h"
#include "QRVCommon/KorvoSceneHeaderGetter.h"
#include "QRVCommon/Surface/Discovery/Discovery.h"
#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObject.h"
#include "QRVCommon/Surface/Discovery/SurfaceIdentification.h"
#include "QRVCommon/TouchScreen/CopyPasteReset/UICopyPasteResetManager.h"
#include "QRVCommon/TouchScreen/Listen/UIListenManager.h"
#include "QRVCommon/TouchScreen/Channels/UINameColourManager.h"
#include "QRVCommon/TouchScreen/Dynamics/DynamicsImages.h"
#include "QRVCommon/TouchScreen/EventLogs/EventLogAggregator.h"
#include "QRVCommon/TouchScreen/UIManagers/HistogramManager.h"
#include "QRVCommon/TouchScreen/UIManagers/LiveUnitLookup.h"
#include "QRVCommon/TouchScreen/UIManagers/IPController/IPCtlrUISetup.h"
#include "QRVCommon/TouchScreen/UIManagers/Metering/CustomMeteringManagerClient.h"
#include "QRVCommon/TouchScreen/UIManagers/RotaryImages.h"
#include "QRVCommon/TouchScreen/FXUnits/FXImages.h"
#include "QRVCommon/TouchScreen/UIManagers/UIBankSwitcherManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIChannelSelectListener.h"
#include "QRVCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "QRVCommon/TouchScreen/UIManagers/SurfaceDiscoveryObject.h"
#include "QRVCommon/TouchScreen/Channels/MultiChannelDCADriverHolder.h"
#include "QRVCommon/TouchScreen/Patching/PAFLObject.h"
#include "QRVCommon/TouchScreen/UIManagers/TouchScreenExpanderStatusManagers.h"
#include "QRVCommon/TouchScreen/UIManagers/UIAutoMicMixerManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UICustomRotaryManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UISoftControlManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIExternalDeviceManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIOptionCardManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "QRVQtGUIComponents/Help/HelpViewer.h"
#include "QRVQtGUIComponents/ProjectUIUtility.h"
#include "QRVQtGUIComponents/UIPointTextSource.h"
#include "QRVEditor/EditorMeteringRepeater.h"
#include "QRVEditor/OnScreenSurface/QmlAssignmentsUtility.h"
#include "QRVEditor/OnScreenSurface/SurfaceQmlBackEnd.h"
#include "QRVEditor/RKBoxFileSettings.h"
#include "QRVEditor/RemoteConnection/RemoteConnectionManager.h"
#include "QRVEditor/Settings/EditorSettings.h"
#include "QRVEditor/Settings/SettingsKeys.h"
#include "QRVEditor/UserInterfaceDialogWrapper.h"
#include "TouchScreen/Forms/IO/PatchingMatrixWidget.h"
#include "TouchScreen/Forms/Processing/Overview/MultiChannel/MultiChannelWidget.h"
#include "TouchScreen/Forms/Home/EditorConnectionState.h"
#include "StageBox/Core/AudioCore/AudioCoreDM.h"
#include "StageBox/Core/Hardware/IPCtlrStageBoxManagerHolder.h"
#include "StageBox/Core/Root/RKBox.h"
#include "QRVCommon/Shows/USBHotPlugFileManager.h"
#include "Surface/Core/Libraries/LibraryFileManager.h"
#include "Surface/Core/IPControllers/IPCtlrSurfaceManagerHolder.h"
#include "Surface/Core/ShowManagement/ShowFileManager.h"
#include "Surface/Core/ShowManagement/SceneImportManager.h"
#include "Surface/Core/Surface.h"
#include "Surface/Core/SurfaceUserIdentification.h"
#include "TouchScreen/Forms/IO/VirtualSoundCheckRangeNetObject.h"
#include "TouchScreen/Forms/Processing/PreampModelImages.h"
#include "TouchScreen/Forms/Setup/Audio/AMM/AMMImages.h"
#include "TouchScreen/Forms/Processing/Compressor/CompImages.h"
#include "TouchScreen/Core/LibraryFormIntermediate.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SafesModelManager.h"
#include "QtGUIComponents/KVNetDrivers/SignalSlotDrivers/DriverNoticeCollector.h"
#include "QtGUIComponents/QMLItems/QQuickWidgetWithOwnContext.h"
#include "QtGUIComponents/Widgets/BasicMeterWidget.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLayout>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <cstring>
#include <functional>
#include <initializer_list>
#include <utility>

QMutex cApplication::SingletonMutex;
QObject* cApplication::Application = nullptr;

namespace {

// The screens whose event log clients the pass makes before the screens, which take them over:
// the unconnected screen's event log form. The home menu makes the home screen's.
const char* const kEventLogScreens[] = {"Un Event Log Form"};

const char* const kMainQmlSource = "qrc:///qml/main.qml";
// How long after the main view has loaded the slow forms' QML is read ahead.
constexpr int kFormQmlReadAheadDelayMs = 1000;

// Offline the rack and surface of this process are the only units: listening on every address
// would let any machine on the network send messages into them (and end the pass), so the servers
// listen on loopback until the editor mirrors a live system.
const char* const kOfflineListenAddress = "127.0.0.1";
const char* const kLiveListenAddress = "0.0.0.0";

// The holder's channels and models are the GUI thread's, which reads them without a lock: the
// rack's configuration reports, which its messaging thread delivers, reach them there, queued
// in the order they came (rebuilt under a form's feet, a channel read as it is re-made).
void OnHolderThread(std::function<void(cUIManagerHolder*)> step)
{
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    if (QThread::currentThread() == holder->thread())
        step(holder);
    else
        QMetaObject::invokeMethod(holder, [holder, step = std::move(step)] { step(holder); }, Qt::QueuedConnection);
}

bool IsHostNameCharacter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.';
}

// The surface clients address the surface the touch screen's discovery follows: the live one
// while connected, the one in this process offline.
QString SurfaceClientsPrefix()
{
    cMessagesPollLocker locker;
    const cSurfaceDiscoveryObject* surface = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject();
    return surface != nullptr ? QString::fromLatin1(surface->GetUnitPrefix()) : QString();
}

// The safes grids read the rack's configuration as its discovery last received it, the holder's
// channel and socket proxies and the surface's hardware, afresh at every rebuild; what is not
// there yet reads as empty (the proxies as null).

} // namespace

QObject* cApplication::Instance()
{
    QMutexLocker locker(&SingletonMutex);
    return Application;
}

cApplication* cApplication::Get()
{
    return static_cast<cApplication*>(Instance());
}

void cApplication::CreateInstance()
{
    if (Instance() != nullptr) {
        DebugErrTrace(TRACE_HERE, "Application already created!");
        return;
    }
    QMutexLocker locker(&SingletonMutex);
    if (Application != nullptr) {
        DebugErrTrace(TRACE_HERE, "Application already created!");
        return;
    }
    Application = new cApplication(APP_TYPE_EDITOR);
}

void cApplication::DeleteInstance()
{
    QObject* application = nullptr;
    {
        QMutexLocker locker(&SingletonMutex);
        application = Application;
        Application = nullptr;
    }
    delete application;
}

cApplication::cApplication(eAppType type)
    : mAppType(type)
{
    // The I/O screen's keys reach the on-screen surface through "_application".
    cPatchingMatrixWidget::SetApplicationLookup([] { return cApplication::Instance(); });
    connect(this, &cApplication::SetSurfaceApplicationState, this, &cApplication::SurfaceApplicationStateSlot,
            Qt::QueuedConnection);
    connect(this, &cApplication::SetTouchscreenApplicationState, this, &cApplication::TouchscreenApplicationStateSlot,
            Qt::QueuedConnection);
    mWindowedTouchScreen = EditorSettings::ReadBool(kWindowedTouchscreenKey, false);
    ApplyRepaintGate();
    mWindowedTouchScreenSize = EditorSettings::ReadFloat(
        kWindowedTouchscreenSizeKey, MapScreenScalingToTouchScreenSizeFraction(GetScreenScalingFactor()));
    // Queued, not direct: the connection table reports from its own threads, and run there the
    // slots wrote the host names and flags that the main thread's lost-communications screen and
    // a report from another of those threads read at the same time.
    if (cNetworkConnection* connections = cNetworkConnection::Instance()) {
        connect(connections, &cNetworkConnection::LostComms, this, &cApplication::LostComms, Qt::QueuedConnection);
        connect(connections, &cNetworkConnection::ConnectionDisconnected, this, &cApplication::ConnectionDisconnected,
                Qt::QueuedConnection);
    }
}

bool cApplication::IsLive() const
{
    return mRemoteConnectionManager && mRemoteConnectionManager->IsRemoteConnectionActive();
}

cIPCtlrStageBoxManagerHolder* cApplication::RackIPControllers() const
{
    return mRKBox && mRKBox->GetAudioCore() != nullptr ? mRKBox->GetAudioCore()->GetIPCtlrManagerHolder() : nullptr;
}

sRKBoxSettings cApplication::GetRackSettings() const
{
    sRKBoxSettings rack = RKBoxFileSettings();
    rack.mMIDIOverTCPAddress = QString::fromLatin1(IsLive() ? kLiveListenAddress : kOfflineListenAddress);
    return rack;
}

sSurfaceSettings cApplication::GetSurfaceSettings() const
{
    sSurfaceSettings surface;
    surface.mSRAMFilePath = cFileLocations::SurfaceSRAMFilePath();
    surface.mIdentityFiles.mUnitNameFilePath = cFileLocations::UnitNameFilePath();
    surface.mIdentityFiles.mStageBoxHostNameFilePath = cFileLocations::StageBoxHostNameFilePath();
    surface.mIdentityFiles.mStageBoxOfflineModeFilePath = cFileLocations::StageBoxOfflineModeFilePath();
    surface.mIdentityFiles.mNetworkInterfacesFilePath = cFileLocations::NetworkInterfacesFilePath();
    surface.mDataDirectory = cFileLocations::DataDirectory();
    surface.mLibraryFiles = cLibraryFileManager::ProgramLocations();
    return surface;
}

void cApplication::CreateSides()
{
    QDir().mkpath(cFileLocations::PersistentDataDirectory());
    cMessagesPollLocker locker;
    mRKBox = std::make_unique<cRKBox>(*this);
    // The rack roots the scene folders in its data folder alone; the surface's scene import needs
    // its own folder as well.
    cSceneFolders::SetRoots(cFileLocations::DataDirectory(), cFileLocations::TempSceneImportDirectory());
    mSurface = std::make_unique<cSurface>(this);
    if (cSurfaceIdentification* identification = mSurface->GetIdentification())
        identification->SetBootStatus(HARDWARE_OKAY);
}

void cApplication::StartApplication(QWidget* mainWindow, cRemoteConnectionManager* manager)
{
    std::memset(mTargetSurfaceHostName, 0, sizeof(mTargetSurfaceHostName));
    mRemoteConnectionManager = manager;
    CreateSides();
    cDiscovery::Instance()->Connect("", this, true);
    cSurfaceDiscovery::Instance()->Connect("", this);
    CreateEventLogServer();
    CheckFirmwareVersionCompatibility();
    CreateSyscallThread();
    mTCPServer = new cKVNetTCPServer(this, QHostAddress(QString::fromLatin1(IsLive() ? kLiveListenAddress
                                                                                      : kOfflineListenAddress)));
    if (!mTCPServer->isListening())
        DebugErrTrace(TRACE_HERE, "The KVNet server cannot listen on port %d: %s", int(kKVNetPort),
                      mTCPServer->errorString().toLocal8Bit().constData());
    CreateActionTickDriver();
    StartSyscall();
    StartActionTicks();
    DebugDiagnosticTrace(TRACE_HERE, "Application Started - %s", kFirmwareHistoryText);
    {
        cMessagesPollLocker locker;
        mUSBHotPlugFileManager = new cUSBHotPlugFileManager(cFileLocations::USBHotplugFilePath(), cFileLocations::USBDriveDirectory(), nullptr);
    }
    cUSBHotPlugFileManager::SetApplicationInstance(mUSBHotPlugFileManager);
    cUIManagerHolder::Instance();
    mMainWindow = mainWindow;
    CreateTouchScreen();
    if (mRemoteConnectionManager) {
        connect(mRemoteConnectionManager, &cRemoteConnectionManager::ConnectionStateChanged, this,
                &cApplication::UpdateWindowedTouchScreenVisibility);
        // The Home screen's status tree shows a live unit's link and power lines while connected.
        cRemoteConnectionManager* remote = mRemoteConnectionManager;
        connect(remote, &cRemoteConnectionManager::RemoteConnectionStateChanging, this,
                [] { cEditorConnectionState::Instance()->AnnounceChanging(); });
        const auto tell = [remote] {
            cEditorConnectionState::Instance()->SetState(cEditorConnectionState::eState(remote->GetConnectionState()),
                                                         cEditorConnectionState::eType(remote->GetConnectionType()));
        };
        connect(remote, &cRemoteConnectionManager::ConnectionStateChanged, this, tell);
        tell();
    }
    // The views' drivers go at the pass's end with notices still queued for them.
    cDriverNoticeCollector::Install();
    {
        cMessagesPollLocker locker;
        QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
        mMainQmlView = new cQQuickWidgetWithOwnContext(nullptr);
        mMainQmlView->setObjectName(QStringLiteral("MainQmlView"));
        mMainQmlView->setAttribute(Qt::WA_OpaquePaintEvent);
        if (mMainWindow) {
            if (mMainWindow->layout() != nullptr)
                mMainWindow->layout()->addWidget(mMainQmlView);
            mMainWindow->setAttribute(Qt::WA_OpaquePaintEvent);
        }
        mMainQmlView->Context()->setContextProperty(QStringLiteral("_application"), this);
    }
    mMainQmlView->setResizeMode(QQuickWidget::SizeRootObjectToView);
    mMainQmlView->show();
    mMainQmlPreload = std::make_unique<QQmlComponent>(mMainQmlView->engine(), QUrl(kMainQmlSource),
                                                      QQmlComponent::Asynchronous);
    cUserInterfaceDialogWrapper::RaiseDialogWhereShown();
}

void cApplication::InitialEnquiryComplete()
{
    if (mMainQmlView == nullptr) {
        DebugErrTrace(TRACE_HERE, "The initial enquiry completed before the application started");
        return;
    }
    mHistogramManager = std::make_unique<cHistogramManager>();
    cIPCtlrUISetup::InstallInUIManagerHolder();
    cCustomMeteringManagerClient::InstallInUIManagerHolder();
    cUINameColourManager::SetDisplayColourLookup(
        [](eLCDBacklightColours colour) { return cProjectUIUtility::GetQColour(int(colour)); });
    cUINameColourManager::SetDefaultColourLookup(&cProjectUIUtility::GetChannelStripDefaultColour);
    cUINameColourManager::InstallInUIManagerHolder();
    cPAFLObject::SetDisplayColourLookup([](int colour) { return cProjectUIUtility::GetQColour(colour); });
    cUIManagerHolder::SetOptionCardManagerMaker([] { return std::make_shared<cUIOptionCardManager>(); });
    cUIManagerHolder::SetDCADriverHolderMaker([] { return std::make_shared<cMultiChannelDCADriverHolder>(); });
    cTouchScreenExpanderStatusManagers::InstallInUIManagerHolder(this);
    cVirtualSoundCheckRangeNetObject::InstallInUIManagerHolder();
    cUICopyPasteResetManager::InstallInUIManagerHolder();
    cUIListenManager::InstallInUIManagerHolder();
    cUIManagerHolder::SetRowMaker(cUIManagerHolder::START_UP_ROW_CUSTOM_ROTARY, [](cUIManagerHolder* holder) {
        auto rotaries = std::make_shared<cUICustomRotaryManager>("UI Custom Rotary Manager");
        holder->SetCustomRotaryManager(rotaries.get());
        return rotaries;
    });
    cUIManagerHolder::SetRowMaker(cUIManagerHolder::START_UP_ROW_SOFT_CONTROL, [](cUIManagerHolder*) {
        return std::make_shared<cUISoftControlManager>("UI Surface Soft Control Manager");
    });
    cUIManagerHolder::SetRowMaker(cUIManagerHolder::START_UP_ROW_EXTERNAL_DEVICE,
                                  [](cUIManagerHolder*) { return std::make_shared<cUIExternalDeviceManager>(); });
    cUIManagerHolder::SetRowMaker(cUIManagerHolder::START_UP_ROW_AUTO_MIC_MIXER,
                                  [](cUIManagerHolder*) { return std::make_shared<cUIAutoMicMixerManager>(); });
    cUIManagerHolder::SetCompactSurfaceLookup([] {
        cMessagesPollLocker locker;
        const cSurfaceDiscoveryObject* surface = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject();
        return surface != nullptr && surface->GetSurfaceHardware().IsNimoSurface();
    });
    cUIPointTextSource::Install();
    cUIBankSwitcherManager::InstallInUIManagerHolder();
    cUIChannelSelectListener::InstallInUIManagerHolder();
    cRotaryImages::InstallInUIManagerHolder();
    cFXImages::InstallInUIManagerHolder();
    cPreampModelImages::InstallInUIManagerHolder();
    cCompImages::InstallInUIManagerHolder();
    cAMMImages::InstallInUIManagerHolder();
    cDynamicsImages::InstallInUIManagerHolder();
    cUIManagerHolder::SetSurfaceHostNameLookup(&SurfaceClientsPrefix);
    // Only the programs whose touch screens edit scene safes have the grids.
    if (mAppType <= APP_TYPE_EDITOR)
        cSafesModelManager::InstallInUIManagerHolder();
    else
        cUIManagerHolder::SetSafesModelManagerMaker(cUIManagerHolder::tSafesModelManagerMaker());
    cLibraryFormIntermediate::InstallInUIManagerHolder();
    // The network settings and version texts ask for the live units the connection holds.
    cLiveUnitLookup::InstallHelpVersion(&cHelpViewer::GetHelpVersion);
    cLiveUnitLookup::Install([this](sLiveUnits& units) {
        if (!mRemoteConnectionManager)
            return false;
        units.mRack = mRemoteConnectionManager->GetStageBoxDiscoveryObject();
        units.mSurface = mRemoteConnectionManager->GetSurfaceDiscoveryObject();
        return true;
    });
    // Row 19: the holder follows the live rack and surface the connection holds.
    cUIManagerHolder::SetRemoteUnitObjectsMaker([this](bool rack, const char* counterName) {
        return mRemoteConnectionManager ? mRemoteConnectionManager->MakeRemoteUnitObjects(rack, counterName)
                                        : cUIManagerHolder::sRemoteUnitObjects();
    });
    cUIManagerHolder::SetRemoteConnectionHookUp([this](cUIManagerHolder* holder) {
        if (mRemoteConnectionManager)
            mRemoteConnectionManager->HookUpUIManagerHolder(holder);
    });
    if (cUIManagerHolder::Instance()->GetRotaryImages() == nullptr)
        cUIManagerHolder::Instance()->RecreateImageCaches();
    cUIManagerHolder::Instance()->InitialEnquiryComplete();
    {
        cMessagesPollLocker locker;
        for (const char* screen : kEventLogScreens)
            cEventLogAggregator::KeepWaiting(std::make_unique<cEventLogAggregator>(QString::fromLatin1(screen)));
        mSurfaceQmlBackEnd = new cSurfaceQmlBackEnd(cSurfaceQmlBackEnd::CurrentSurfaceType(), this);
        Q_EMIT surfaceQmlBackEndChanged();
        mMainQmlView->Context()->setContextProperty(QStringLiteral("surfaceQmlBackEnd"), mSurfaceQmlBackEnd);
        ConnectTouchScreenDialog();
        // The view fills the main window, whose layout has not placed it yet: at its size now the
        // whole tree is laid out once, where at a default size every binding and text is laid out
        // again when the window shows.
        if (mMainWindow && mMainWindow->layout() != nullptr && mMainWindow->layout()->count() == 1)
            mMainQmlView->resize(mMainWindow->size());
        mMainQmlView->setSource(QUrl(kMainQmlSource));
        SetPanelSources();
    }
    mMainQmlPreload.reset();
    // After the start's own first frames, which it would otherwise hold up.
    QTimer::singleShot(kFormQmlReadAheadDelayMs, this, [this] {
        if (mMainQmlView == nullptr || !mFormQmlReadAhead.empty())
            return;
        QList<QUrl> urls = cPatchingMatrixWidget::QmlToReadAhead();
        urls += cMultiChannelWidget::QmlToReadAhead();
        for (const QUrl& url : qAsConst(urls))
            mFormQmlReadAhead.push_back(
                std::make_unique<QQmlComponent>(mMainQmlView->engine(), url, QQmlComponent::Asynchronous));
    });
    QMetaObject::invokeMethod(this, "SetTopLevelFocus", Qt::QueuedConnection);
    DialogInitialEnquiryComplete();
    UpdateWindowedTouchScreenVisibility();
    if (mMainWindow)
        mMainWindow->show();
    cUserInterfaceDialogWrapper::RaiseDialogWhereShown();
}

void cApplication::DialogInitialEnquiryComplete()
{
    if (mUserInterfaceDialog != nullptr)
        mUserInterfaceDialog->InitialEnquiryComplete();
    if (mRemoteConnectionManager) {
        if (mUserInterfaceDialog != nullptr)
            connect(mRemoteConnectionManager, &cRemoteConnectionManager::RemoteConnectionStateChanging,
                    mUserInterfaceDialog, &cUserInterfaceDialog::RemoteConnectionStateChanging);
        Q_EMIT mRemoteConnectionManager->ApplicationRestartedSignal();
    }
    cQmlAssignmentsUtility::ProcessDelayedAssignments();
}

void cApplication::ConnectTouchScreenDialog()
{
    if (mUserInterfaceDialog == nullptr || mSurfaceQmlBackEnd == nullptr)
        return;
    connect(mUserInterfaceDialog, &cUserInterfaceDialog::TabPressed, mSurfaceQmlBackEnd,
            &cSurfaceQmlBackEnd::tabPressed);
    connect(mUserInterfaceDialog, &cUserInterfaceDialog::BacktabPressed, mSurfaceQmlBackEnd,
            &cSurfaceQmlBackEnd::backTabPressed);
    connect(mUserInterfaceDialog, &cUserInterfaceDialog::TopLevelFocusRequested, this, &cApplication::SetTopLevelFocus);
}

void cApplication::SetPanelSources()
{
    if (mLeftPanelView != nullptr)
        mLeftPanelView->setSource(QUrl(QStringLiteral("qrc:///qml/WindowedTouchScreenLeftPanel.qml")));
    if (mRightPanelView != nullptr)
        mRightPanelView->setSource(QUrl(QStringLiteral("qrc:///qml/WindowedTouchScreenRightPanel.qml")));
}

void cApplication::StopApplication()
{
    if (mUserInterfaceDialog != nullptr) {
        delete mUserInterfaceDialog;
        mUserInterfaceDialog = nullptr;
    }
    if (mTouchScreenWindow != nullptr) {
        StoreTouchScreenWindowPlace();
        DeleteQmlOwner(mTouchScreenWindow);
        mTouchScreenWindow = nullptr;
        mLeftPanelView = nullptr;
        mRightPanelView = nullptr;
    }
    mMainQmlPreload.reset();
    mFormQmlReadAhead.clear();
    if (mMainQmlView != nullptr) {
        mMainQmlView->Context()->setContextProperty(QStringLiteral("_application"), nullptr);
        mMainQmlView->Context()->setContextProperty(QStringLiteral("surfaceQmlBackEnd"), nullptr);
        DeleteQmlOwner(mMainQmlView);
        mMainQmlView = nullptr;
    }
    {
        cMessagesPollLocker locker;
        delete mSurfaceQmlBackEnd;
        mSurfaceQmlBackEnd = nullptr;
        cEventLogAggregator::DropWaiting();
    }
    DeliverDeferredDeletes();
}

void cApplication::StoreTouchScreenWindowPlace()
{
    if (mTouchScreenWindow != nullptr)
        EditorSettings::Write(kWindowedTouchscreenGeometryKey, mTouchScreenWindow->saveGeometry());
}

// In the order the teardown stops them, without the deletions: deleting the session's forms,
// views and models took most of a close after a long session, for memory the system takes back
// at once.
void cApplication::StopForExit()
{
    StoreTouchScreenWindowPlace();
    DeleteActionTickDriver();
    QuitSyscallAndWait();
    if (mSurface && mSurface->GetShowFileManager() != nullptr)
        mSurface->GetShowFileManager()->FinishFileWork();
    if (mSurface && mSurface->GetSceneImportManager() != nullptr)
        mSurface->GetSceneImportManager()->FinishLoading();
    for (cNonVolatileStorageManager* storage :
         {mRKBox ? mRKBox->GetStorage() : nullptr, mSurface ? mSurface->GetStorage() : nullptr}) {
        if (storage != nullptr)
            storage->Sync();
    }
}

// The window's QML trees go by deferred deletion. Delivered now, while the models they show
// still live, they take their items with them; left until after the models, each item a model
// object had asked to go (its own deferred delete posted) was deleted with its parent instead,
// and Qt searched the whole posted-event list for every such item. Inside a running event loop
// (a safe shutdown's deferred delete of the application) the loop delivers them as it goes.
void cApplication::DeliverDeferredDeletes()
{
    if (QThread::currentThread()->loopLevel() != 0)
        return;
    cMessagesPollLocker locker;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Other objects' queued calls are left for their turn: delivered here they ran inside whatever
// deleted the owner (a rebuild of the touch screen from a settings change), on objects the
// deletion was taking down.
void cApplication::DeleteQmlOwner(QObject* owner)
{
    cMessagesPollLocker locker;
    delete owner;
}

cApplication::~cApplication()
{
    cQmlAssignmentsUtility::ResetDelayedAssignments();
    StopApplication();
    DeleteActionTickDriver();
    DeleteEventLogServer();
    delete mTCPServer;
    mTCPServer = nullptr;
    mHistogramManager.reset();
    cUIManagerHolder::DeleteInstance();
    cLiveUnitLookup::Install(nullptr);
    {
        cMessagesPollLocker locker;
        mMeteringRepeater.reset();
        delete mUSBHotPlugFileManager;
        mUSBHotPlugFileManager = nullptr;
    }
    cDiscovery::DeleteInstance();
    cSurfaceDiscovery::DeleteInstance();
    {
        cMessagesPollLocker locker;
        if (mSurface && mSurface->GetIPCtlrSurfaceManagerHolder() != nullptr)
            mSurface->GetIPCtlrSurfaceManagerHolder()->SetSceneHeaderGetter(nullptr);
        if (cIPCtlrStageBoxManagerHolder* rackControllers = RackIPControllers())
            rackControllers->SetSceneHeaderGetter(nullptr);
        mSceneHeaderGetter.reset();
        mSurface.reset();
    }
    if (mRKBox) {
        mRKBox->DestroyTCPMIDIServerThread();
        cMessagesPollLocker locker;
        mRKBox.reset();
    }
    QuitSyscallAndWait();
    DeleteSyscallThread();
}

const cUserProfile* cApplication::GetCurrentUserProfile() const
{
    if (!mSurface || mSurface->GetUserIdentification() == nullptr)
        return nullptr;
    return mSurface->GetUserIdentification()->GetCurrentUserProfile();
}

bool cApplication::GetCurrentUserPermission(eUserPermissions permission) const
{
    if (!mSurface || mSurface->GetUserIdentification() == nullptr)
        return false;
    return mSurface->GetUserIdentification()->GetCurrentUserPermission(permission);
}

UBYTE cApplication::GetCurrentRoleID() const
{
    if (!mSurface || mSurface->GetRoleManager() == nullptr)
        return 0;
    return mSurface->GetRoleManager()->GetCurrentRoleID();
}

void cApplication::DisableScreenTransition(bool disable)
{
    if (mUserInterfaceDialog != nullptr)
        mUserInterfaceDialog->DisableScreenTransition(disable, true);
}

void cApplication::NewMixerConfiguration(bool showRecall, bool changed)
{
    // The surface root first: its objects follow the new configuration, and last its show file
    // manager learns of it, which a show recall waits for before it restores the show's members.
    if (mSurface)
        mSurface->NewMixerConfiguration(showRecall, changed);
    if (showRecall && changed)
        mRecallAwaitsPairing = true;
    if (changed) {
        if (mMeteringRepeater)
            mMeteringRepeater->NewMixerConfiguration();
        if (mHistogramManager)
            mHistogramManager->NewMixerConfiguration(showRecall);
    }
    if (showRecall || changed)
        OnHolderThread([showRecall](cUIManagerHolder* holder) { holder->NewMixerConfiguration(showRecall); });
}

void cApplication::NewInputConfiguration()
{
    // The pairing held, heard again (a connection's sync sends it, and so does a recall of a show
    // paired alike), rebuilds nothing: the strips, and every form linked to them, stay as they
    // are (rebuilt, they would leave an open form unlinked from the strip it shows, and a sync
    // sends the pairing again). Only a show recall waiting for the rack's report hears of it. But
    // a recall that changed the mixer configuration took the surface's strips down until this
    // report, and the touch screen's models left their rebuild to it: they are rebuilt, or the
    // surface keeps no strip.
    const cStageBoxDiscoveryObject* rack = cDiscovery::Instance()->GetStageBoxDiscoveryObject();
    if (rack != nullptr) {
        const sInputConfigurationSettings pairs = rack->GetInputConfiguration();
        const bool unchanged = mInputPairsHeard && pairs == mInputPairs && !mRecallAwaitsPairing;
        mInputPairs = pairs;
        mInputPairsHeard = true;
        mRecallAwaitsPairing = false;
        if (unchanged) {
            if (mSurface)
                mSurface->InputConfigurationReported();
            return;
        }
    }
    if (mSurface)
        mSurface->NewInputConfiguration();
    if (mHistogramManager)
        mHistogramManager->NewInputConfiguration();
    OnHolderThread([](cUIManagerHolder* holder) { holder->NewInputConfiguration(); });
}

void cApplication::QSnakeDeviceStatusChanging(eQSnakeLocation location, eQSnakeDevice device, eQSnakeUnitType type)
{
    if (mRKBox && location < QSNAKE_LOCATION_SURFACE && mRKBox->GetAudioCore() != nullptr)
        mRKBox->GetAudioCore()->QSnakeDeviceStatusChanging(location, device, type);
    if (mSurface && location >= QSNAKE_LOCATION_SURFACE)
        mSurface->QSnakeDeviceStatusChanging(location, device, type);
}

void cApplication::QSnakeDeviceStatusChanged(eQSnakeLocation location, eQSnakeDevice device, eQSnakeUnitType type)
{
    if (mRKBox && location < QSNAKE_LOCATION_SURFACE && mRKBox->GetAudioCore() != nullptr)
        mRKBox->GetAudioCore()->QSnakeDeviceStatusChanged(location, device, type);
    // The surface hears every location: its strips and channel selector follow the rack's
    // expanders too.
    if (mSurface)
        mSurface->QSnakeDeviceStatusChanged(location, device, type);
}

bool cApplication::IsTrustedRequester(UWORD connectionId) const
{
    return connectionId == 0
           || (mRemoteConnectionManager && mRemoteConnectionManager->IsConnectionToRemoteUnit(connectionId));
}

void cApplication::ShutDownRequested(bool quit, UWORD requesterConnectionId)
{
    // Any unit that reaches the KVNet port could send it; only this process and the live unit
    // the editor mirrors may end the pass.
    if (!IsTrustedRequester(requesterConnectionId)) {
        DebugErrTrace(TRACE_HERE, "Shutdown refused: requested over connection %d, not by this system",
                      int(requesterConnectionId));
        return;
    }
    mQuitOnShutdown = quit;
    Q_EMIT SetSurfaceApplicationState(SAS_SAFE_SHUTDOWN);
    Q_EMIT SetTouchscreenApplicationState(TSAS_SAFE_SHUTDOWN);
}

void cApplication::StageboxConnectionCancelRequested(UWORD requesterConnectionId)
{
    if (!IsTrustedRequester(requesterConnectionId))
        DebugErrTrace(TRACE_HERE, "Connection cancel refused: requested over connection %d",
                      int(requesterConnectionId));
}

bool cApplication::SetTargetSurfaceHostName(const char* hostName)
{
    // Refused rather than cut: the name comes from outside, and a name cut to its first
    // characters, or one holding what no host name can, would aim the next pass at another unit
    // or at none.
    const size_t length = hostName != nullptr ? std::strlen(hostName) : 0;
    if (length == 0 || length > size_t(kHostNameLength)) {
        DebugErrTrace(TRACE_HERE, "Surface host name refused: %d characters, not 1 to %d", int(length),
                      kHostNameLength);
        return false;
    }
    for (size_t i = 0; i < length; ++i) {
        if (!IsHostNameCharacter(hostName[i])) {
            DebugErrTrace(TRACE_HERE, "Surface host name refused: it holds a character a host name cannot");
            return false;
        }
    }
    std::memset(mTargetSurfaceHostName, 0, sizeof(mTargetSurfaceHostName));
    std::memcpy(mTargetSurfaceHostName, hostName, length);
    WriteSurfaceHostNameToFile();
    mQuitOnShutdown = true;
    Q_EMIT SetSurfaceApplicationState(SAS_SAFE_SHUTDOWN);
    Q_EMIT SetTouchscreenApplicationState(TSAS_SAFE_SHUTDOWN);
    return true;
}

void cApplication::ReadSurfaceNameFromFile()
{
    const QString path = cFileLocations::SurfaceHostNameFilePath(mAppType);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        DebugErrTrace(TRACE_HERE, "Could not open file %s", path.toLocal8Bit().constData());
        return;
    }
    const QByteArray line = file.readLine().trimmed().left(kHostNameLength);
    std::memset(mTargetSurfaceHostName, 0, sizeof(mTargetSurfaceHostName));
    for (int i = 0; i < line.size() && IsHostNameCharacter(line.at(i)); ++i)
        mTargetSurfaceHostName[i] = line.at(i);
}

void cApplication::WriteSurfaceHostNameToFile()
{
    // Replaced whole: the next pass reads the name back, and a half-written one would aim it at
    // another unit. The helper traces what fails.
    const QString path = cFileLocations::SurfaceHostNameFilePath(mAppType);
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        DebugErrTrace(TRACE_HERE, "Could not open file %s", path.toLocal8Bit().constData());
        return;
    }
    ReplaceFileContents(path, QByteArray(mTargetSurfaceHostName));
}

void cApplication::LoadSurfaceHostName()
{
    std::memset(mTargetSurfaceHostName, 0, sizeof(mTargetSurfaceHostName));
    if (QFile::exists(cFileLocations::SurfaceHostNameFilePath(mAppType)))
        ReadSurfaceNameFromFile();
    else
        WriteSurfaceHostNameToFile();
}

void cApplication::CheckFirmwareVersionCompatibility()
{
    const QString path = cFileLocations::FirmwareHistoryFilePath(mAppType);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QByteArray contents;
    if (file.exists()) {
        if (!file.open(QIODevice::ReadOnly)) {
            DebugErrTrace(TRACE_HERE, "Couldn't open firmware history: %s",
                          file.errorString().toLocal8Bit().constData());
            return;
        }
        contents = file.readAll();
        file.close();
    }
    const int end = contents.indexOf('\0');
    if (end >= 0)
        contents.truncate(end);
    if (QString::fromLatin1(contents) == QLatin1String(kFirmwareHistoryText))
        return;
    // Written beside and renamed over the old history, so that a kill mid-write leaves it whole;
    // the helper traces what fails.
    ReplaceFileContents(path, QByteArray(kFirmwareHistoryText));
}

#include "moc_Application.cpp"
