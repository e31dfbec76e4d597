#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"

#include "QRVCommon/Surface/DateTime/DateTimeNTPClient.h"
#include "QRVCommon/Surface/Discovery/Discovery.h"
#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObject.h"
#include "QRVCommon/TouchScreen/Channels/ChannelManager.h"
#include "QRVCommon/TouchScreen/Channels/ChannelProxyManager.h"
#include "QRVCommon/TouchScreen/FXUnits/FXUnitSocketContext.h"
#include "QRVCommon/TouchScreen/DynamicsRack.h"
#include "QRVCommon/TouchScreen/FXUnits/FXGUIIdentity.h"
#include "QRVCommon/TouchScreen/FXUnits/FXRack.h"
#include "QRVCommon/TouchScreen/Patching/AudioSendReceivePointManager.h"
#include "QRVCommon/TouchScreen/Patching/PAFLManager.h"
#include "QRVCommon/TouchScreen/Patching/RoutingManager.h"
#include "QRVCommon/TouchScreen/Patching/SocketManager.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxyManager.h"
#include "QRVCommon/TouchScreen/Patching/SourceSelectorManager.h"
#include "QRVCommon/TouchScreen/UIManagers/LibraryManagerClient.h"
#include "QRVCommon/TouchScreen/UIManagers/QuickNameManagerClient.h"
#include "QRVCommon/TouchScreen/SceneClients/SceneImportManagerClient.h"
#include "QRVCommon/TouchScreen/UIManagers/ShowManagerClient.h"
#include "QRVCommon/TouchScreen/SceneClients/ShowRecallActivationClient.h"
#include "QRVCommon/TouchScreen/SceneClients/SystemBusyStatusClient.h"
#include "QRVCommon/TouchScreen/UIManagers/PreferencesManagerClient.h"
#include "QRVCommon/TouchScreen/UIManagers/NotificationPopupProxy.h"
#include "QRVCommon/TouchScreen/UIManagers/ImageManager.h"
#include "QRVCommon/TouchScreen/UIManagers/NotificationWidgetState.h"
#include "QRVCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "QRVCommon/TouchScreen/UIManagers/UIConfigurationNames.h"
#include "QRVCommon/TouchScreen/UIManagers/UIRoleManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIUserProfileManager.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/EventLog/BaseEventLogger.h"
#include "KVNet/Core/Syscall.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QEvent>
#include <QKeyEvent>
#include <QVariant>

#include <mutex>

namespace {
std::atomic<cUIManagerHolder*> sHolder{nullptr};
// Guards the holder's creation and deletion.
std::mutex sHolderMutex;
cUIManagerHolder::tLeftHandChannelLookup sLeftHandChannelLookup;
cUIManagerHolder::tNameColourManagerMaker sNameColourManagerMaker;
cUIManagerHolder::tBankSwitcherManagerMaker sBankSwitcherManagerMaker;
cUIManagerHolder::tChannelListenersMaker sChannelListenersMaker;
cUIManagerHolder::tRotaryImagesMaker sRotaryImagesMaker;
cUIManagerHolder::tFXImagesMaker sFXImagesMaker;
cUIManagerHolder::tPreampModelImagesMaker sPreampModelImagesMaker;
cUIManagerHolder::tCompImagesMaker sCompImagesMaker;
cUIManagerHolder::tAMMImagesMaker sAMMImagesMaker;
cUIManagerHolder::tDynamicsImagesMaker sDynamicsImagesMaker;
cUIConfigurationNames* sConfigurationNames = nullptr;
cUIManagerHolder::tFPSWidgetMaker sFPSWidgetMaker;
cUIManagerHolder::tCustomMeteringClientMaker sCustomMeteringClientMaker;
cUIManagerHolder::tIPCtlrUISetupMaker sIPCtlrUISetupMaker;
cUIManagerHolder::tIPCtlrUIManagersRelease sIPCtlrUIManagersRelease;
cUIManagerHolder::tSurfaceHostNameLookup sSurfaceHostNameLookup;
cUIManagerHolder::tSafesModelManagerMaker sSafesModelManagerMaker;
cUIManagerHolder::tOptionCardManagerMaker sOptionCardManagerMaker;
cUIManagerHolder::tDCADriverHolderMaker sDCADriverHolderMaker;
cUIManagerHolder::tCompactSurfaceLookup sCompactSurfaceLookup;
cUIManagerHolder::tLibraryFormIntermediateMaker sLibraryFormIntermediateMaker;
cUIManagerHolder::tRemoteConnectionHookUp sRemoteConnectionHookUp;
cUIManagerHolder::tRemoteUnitObjectsMaker sRemoteUnitObjectsMaker;
cUIManagerHolder::tStartUpObserver sStartUpObserver;
cUIManagerHolder::tTearDownObserver sTearDownObserver;
std::map<int, cUIManagerHolder::tRowMaker> sRowMakers;
constexpr const char* kFPSWidgetName = "Global FPS Widget";

// The rack's current configurations, empty ones without a rack.
sMixerConfigurationSettings RackMixerConfiguration()
{
    const cStageBoxDiscoveryObject* rack = cDiscovery::Instance()->GetStageBoxDiscoveryObject();
    sMixerConfigurationSettings none{};
    return rack != nullptr ? rack->GetMixerConfiguration() : none;
}

// The prefix that addresses the rack's objects; empty (this process) without a rack.
const char* RackHostName()
{
    const cStageBoxDiscoveryObject* rack = cDiscovery::Instance()->GetStageBoxDiscoveryObject();
    return rack != nullptr ? rack->GetUnitPrefix() : "";
}

QString SurfaceHostName()
{
    return sSurfaceHostNameLookup ? sSurfaceHostNameLookup() : QString();
}

sInputConfigurationSettings RackInputConfiguration()
{
    const cStageBoxDiscoveryObject* rack = cDiscovery::Instance()->GetStageBoxDiscoveryObject();
    return rack != nullptr ? rack->GetInputConfiguration() : sInputConfigurationSettings();
}

} // namespace

cUIManagerHolder::cUIManagerHolder()
    : QObject(nullptr)
{
    setObjectName(QLatin1String(kObjectName));
    if (QCoreApplication::instance() != nullptr) {
        // The holder lives on the GUI thread whichever thread asked for it first.
        moveToThread(QCoreApplication::instance()->thread());
    }
}

// Runs once the holder is stored and the creation lock is free: the image makers and the
// configuration names may ask for the holder themselves.
void cUIManagerHolder::Init()
{
    if (sConfigurationNames != nullptr)
        sConfigurationNames->Init();
    cFXGUIIdentity::Init();
    if (QCoreApplication::instance() != nullptr)
        QCoreApplication::instance()->installEventFilter(this);
    cImageManager::Instance();
    RecreateImageCaches();
    mRoutingManager = std::make_unique<cRoutingManager>();
    mNotificationWidgetState = std::make_unique<cNotificationWidgetState>();
}

cUIManagerHolder::~cUIManagerHolder()
{
    DeleteChannelAndSocketModel();
    DeleteNetObjects();
    DeleteRemainingObjects();
    DeleteClock();
    delete mFPSWidget.data();
    {
        // A net object with the holder as its Qt parent: it goes before the QObject base.
        cMessagesPollLocker lock;
        mLibraryFormIntermediate.reset();
    }
}

void cUIManagerHolder::SetRowMaker(eStartUpRow row, tRowMaker maker)
{
    sRowMakers[row] = std::move(maker);
}

void cUIManagerHolder::SetRemoteConnectionHookUp(tRemoteConnectionHookUp hookUp)
{
    sRemoteConnectionHookUp = std::move(hookUp);
}

void cUIManagerHolder::SetStartUpObserver(tStartUpObserver observer)
{
    sStartUpObserver = std::move(observer);
}

void cUIManagerHolder::SetTearDownObserver(tTearDownObserver observer)
{
    sTearDownObserver = std::move(observer);
}

void cUIManagerHolder::SetFPSWidgetMaker(tFPSWidgetMaker maker)
{
    sFPSWidgetMaker = std::move(maker);
}

void cUIManagerHolder::ToggleFPSAnalysis()
{
    if (!mFPSWidget.isNull()) {
        delete mFPSWidget.data();
        return;
    }
    if (!sFPSWidgetMaker) {
        DebugErrTrace(TRACE_HERE, "No frame-rate overlay can be made before the touch screen window");
        return;
    }
    mFPSWidget = sFPSWidgetMaker(kFPSWidgetName);
}

bool cUIManagerHolder::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyRelease && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F12)
        return true;
    if (event->type() == QEvent::KeyPress) {
        const QKeyEvent* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_F && key->modifiers() == Qt::AltModifier) {
            ToggleFPSAnalysis();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void cUIManagerHolder::RemoveFPS()
{
    delete mFPSWidget.data();
    mFPSWidget.clear();
}

void cUIManagerHolder::SetConfigurationNames(cUIConfigurationNames* names)
{
    sConfigurationNames = names;
}

void cUIManagerHolder::SetCustomMeteringClientMaker(tCustomMeteringClientMaker maker)
{
    sCustomMeteringClientMaker = std::move(maker);
}

void cUIManagerHolder::SetIPCtlrUISetupMaker(tIPCtlrUISetupMaker maker)
{
    sIPCtlrUISetupMaker = std::move(maker);
}

void cUIManagerHolder::SetIPCtlrUIManagersRelease(tIPCtlrUIManagersRelease release)
{
    sIPCtlrUIManagersRelease = std::move(release);
}

void cUIManagerHolder::SetRotaryImagesMaker(tRotaryImagesMaker maker)
{
    sRotaryImagesMaker = std::move(maker);
}

void cUIManagerHolder::SetFXImagesMaker(tFXImagesMaker maker)
{
    sFXImagesMaker = std::move(maker);
}

void cUIManagerHolder::SetPreampModelImagesMaker(tPreampModelImagesMaker maker)
{
    sPreampModelImagesMaker = std::move(maker);
}

void cUIManagerHolder::SetCompImagesMaker(tCompImagesMaker maker)
{
    sCompImagesMaker = std::move(maker);
}

void cUIManagerHolder::SetAMMImagesMaker(tAMMImagesMaker maker)
{
    sAMMImagesMaker = std::move(maker);
}

void cUIManagerHolder::SetDynamicsImagesMaker(tDynamicsImagesMaker maker)
{
    sDynamicsImagesMaker = std::move(maker);
}

void cUIManagerHolder::DropImageCaches(eDropOrder order)
{
    // Taken out under the lock, so no reader holds one, and deleted here, on the GUI thread, as
    // these go after the lock is let go.
    std::shared_ptr<cRotaryImages> rotary;
    std::shared_ptr<cFXImages> fx;
    std::shared_ptr<cPreampModelImages> preamp;
    std::shared_ptr<cCompImages> comp;
    std::shared_ptr<cAMMImages> amm;
    std::shared_ptr<cDynamicsImages> dynamics;
    {
        std::lock_guard<std::mutex> lock(mImageCachesMutex);
        rotary.swap(mRotaryImages);
        fx.swap(mFXImages);
        preamp.swap(mPreampModelImages);
        comp.swap(mCompImages);
        amm.swap(mAMMImages);
        dynamics.swap(mDynamicsImages);
    }
    if (order == eDropOrder::Recreation) {
        fx.reset();
        rotary.reset();
        comp.reset();
        amm.reset();
        preamp.reset();
        dynamics.reset();
        return;
    }
    rotary.reset();
    fx.reset();
    dynamics.reset();
    comp.reset();
    amm.reset();
    preamp.reset();
}

void cUIManagerHolder::RecreateImageCaches()
{
    // Every old cache goes before any new one is made, so no picture of the old size survives.
    DropImageCaches(eDropOrder::Recreation);
    // Made outside the lock: a maker may draw at length, and readers wait on the lock.
    auto make = [this](auto& cache, const auto& maker) {
        if (!maker)
            return;
        auto made = maker();
        std::lock_guard<std::mutex> lock(mImageCachesMutex);
        cache = std::move(made);
    };
    make(mFXImages, sFXImagesMaker);
    make(mRotaryImages, sRotaryImagesMaker);
    make(mCompImages, sCompImagesMaker);
    make(mAMMImages, sAMMImagesMaker);
    make(mPreampModelImages, sPreampModelImagesMaker);
    make(mDynamicsImages, sDynamicsImagesMaker);
}

void cUIManagerHolder::ReadImageCaches(const std::function<void(const cUIManagerHolder& caches)>& read) const
{
    std::lock_guard<std::mutex> lock(mImageCachesMutex);
    read(*this);
}

void cUIManagerHolder::SetLeftHandChannelLookup(tLeftHandChannelLookup lookup)
{
    sLeftHandChannelLookup = std::move(lookup);
}

void cUIManagerHolder::SetNameColourManagerMaker(tNameColourManagerMaker maker)
{
    sNameColourManagerMaker = std::move(maker);
}

void cUIManagerHolder::SetBankSwitcherManagerMaker(tBankSwitcherManagerMaker maker)
{
    sBankSwitcherManagerMaker = std::move(maker);
}

void cUIManagerHolder::SetSafesModelManagerMaker(tSafesModelManagerMaker maker)
{
    sSafesModelManagerMaker = std::move(maker);
}

void cUIManagerHolder::SetLibraryFormIntermediateMaker(tLibraryFormIntermediateMaker maker)
{
    sLibraryFormIntermediateMaker = std::move(maker);
}

QString cUIManagerHolder::GetSurfaceHostName()
{
    return SurfaceHostName();
}

void cUIManagerHolder::SetSurfaceHostNameLookup(tSurfaceHostNameLookup lookup)
{
    sSurfaceHostNameLookup = std::move(lookup);
}

void cUIManagerHolder::SetChannelListenersMaker(tChannelListenersMaker maker)
{
    sChannelListenersMaker = std::move(maker);
}

void cUIManagerHolder::SetOptionCardManagerMaker(tOptionCardManagerMaker maker)
{
    sOptionCardManagerMaker = std::move(maker);
}

void cUIManagerHolder::SetDCADriverHolderMaker(tDCADriverHolderMaker maker)
{
    sDCADriverHolderMaker = std::move(maker);
}

void cUIManagerHolder::SetCompactSurfaceLookup(tCompactSurfaceLookup lookup)
{
    sCompactSurfaceLookup = std::move(lookup);
}

void cUIManagerHolder::InitialEnquiryComplete()
{
    ++mInitialEnquiries;
    MakeClockAndNames();
    {
        cMessagesPollLocker lock;
        MakeLockedClients();
    }
    MakeChannelAndSocketModel();
    MakeLastClients();
}

void cUIManagerHolder::Row(int row)
{
    if (sStartUpObserver)
        sStartUpObserver(row);
}

void cUIManagerHolder::MakeRow(eStartUpRow row)
{
    Row(row);
    const auto maker = sRowMakers.find(row);
    if (maker == sRowMakers.end() || !maker->second || mRowObjects.count(row) != 0)
        return;
    std::shared_ptr<QObject> object = maker->second(this);
    if (object == nullptr)
        return;
    mRowObjects.emplace(row, std::move(object));
}

void cUIManagerHolder::DeleteRow(eStartUpRow row)
{
    mRowObjects.erase(row);
}

QObject* cUIManagerHolder::GetRowObject(eStartUpRow row) const
{
    const auto found = mRowObjects.find(row);
    return found != mRowObjects.end() ? found->second.get() : nullptr;
}

void cUIManagerHolder::MakeClockAndNames()
{
    Row(1);
    if (sConfigurationNames != nullptr) {
        sConfigurationNames->InputConfigurationChanged();
        sConfigurationNames->MixerConfigurationChanged();
    }
    Row(2);
    // A clock handed in (by a test) stays the one that answers.
    if (mDateTimeClient.isNull()) {
        // A net object: made under the messages-poll lock, as the syscall thread is already running.
        cMessagesPollLocker lock;
        mMadeDateTimeClient = std::make_unique<cDateTimeNTPClient>("Touch ScreenDate Time NTP Client", RackHostName(), false);
        mDateTimeClient = mMadeDateTimeClient.get();
    }
    Row(3);
    if (mMadeDateTimeClient != nullptr && !mDateTimeSourceSet) {
        DebugDiagnosticTrace(TRACE_HERE, "Switching to Stagebox Clock");
        if (cBaseEventLogger* logger = cBaseEventLogger::BaseEventLoggerInstance()) {
            logger->SetDateTimeSource(mMadeDateTimeClient.get());
            mDateTimeSourceSet = true;
        }
    }
}

void cUIManagerHolder::MakeLockedClients()
{
    Row(4);
    mRoutingManager->RefreshMixConfig();
    Row(5);
    if (mBusyStatusClient == nullptr) {
        mBusyStatusClient = std::make_unique<cSystemBusyStatusClient>(this);
        mBusyStatusClient->CreateAssignments(RackHostName());
    }
    Row(6);
    if (mShowRecallClient == nullptr) {
        mShowRecallClient = std::make_unique<cShowRecallActivationClient>(this);
        mShowRecallClient->CreateAssignments(RackHostName());
    }
    Row(7);
    if (sNameColourManagerMaker && mNameColourManager == nullptr)
        mNameColourManager = sNameColourManagerMaker();
    Row(8);
    if (sBankSwitcherManagerMaker && mMadeBankSwitcherManager == nullptr) {
        mMadeBankSwitcherManager = sBankSwitcherManagerMaker();
        mBankSwitcherManager = mMadeBankSwitcherManager.get();
    }
    MakeRow(START_UP_ROW_CUSTOM_ROTARY);
    MakeRow(START_UP_ROW_SOFT_CONTROL);
    // Rows 11 to 14: the IP controller mirrors of both sides, then their status managers.
    Row(11);
    if (sIPCtlrUISetupMaker && mIPCtlrUISetup == nullptr)
        mIPCtlrUISetup = sIPCtlrUISetupMaker();
    Row(12);
    Row(13);
    Row(14);
    // A copy/paste/reset or listen client handed in (by a test) stays the one that answers.
    if (mCopyPasteResetManager == nullptr)
        MakeRow(START_UP_ROW_COPY_PASTE_RESET);
    else
        Row(15);
    const QString rackHostName = QString::fromLatin1(RackHostName());
    const QString surfaceHostName = SurfaceHostName();
    Row(16);
    // A profile or preferences client handed in (by a test) stays the one that answers.
    if (mUserProfileManager.isNull()) {
        mMadeUserProfileManager = std::make_unique<cUIUserProfileManager>(rackHostName, surfaceHostName);
        mUserProfileManager = mMadeUserProfileManager.get();
    }
    Row(17);
    if (mRoleManager == nullptr)
        mRoleManager = std::make_unique<cUIRoleManager>(rackHostName, surfaceHostName);
    MakeRow(START_UP_ROW_EXTERNAL_DEVICE);
    Row(19);
    if (sRemoteConnectionHookUp)
        sRemoteConnectionHookUp(this);
    Row(20);
    if (mPointManager == nullptr)
        mPointManager = std::make_unique<cAudioSendReceivePointManager>();
    Row(21);
    if (mPreferencesClient.isNull()) {
        mMadePreferencesClient = std::make_unique<cPreferencesManagerClient>(surfaceHostName);
        mPreferencesClient = mMadePreferencesClient.get();
    }
    Row(22);
    if (mLibraryClient == nullptr)
        mLibraryClient = std::make_unique<cLibraryManagerClient>(surfaceHostName);
    Row(23);
    if (mShowManagerClient == nullptr)
        mShowManagerClient = std::make_unique<cShowManagerClient>(surfaceHostName, this);
    Row(24);
    // A scene client handed in (by a test) stays the one that answers.
    if (mSceneClient.isNull()) {
        mMadeSceneClient = std::make_unique<cSceneManagerIntermediateClient>(this);
        mSceneClient = mMadeSceneClient.get();
    }
    Row(25);
    if (mSceneImportClient == nullptr)
        mSceneImportClient = std::make_unique<cSceneImportManagerClient>(surfaceHostName, this);
    Row(26);
    if (mNotificationPopupProxy == nullptr)
        mNotificationPopupProxy = std::make_unique<cNotificationPopupProxy>();
    if (mListenManager == nullptr)
        MakeRow(START_UP_ROW_LISTEN);
    else
        Row(27);
    Row(28);
    if (mQuickNameClient == nullptr)
        mQuickNameClient = std::make_unique<cQuickNameManagerClient>(surfaceHostName, this);
    Row(29);
    if (sCustomMeteringClientMaker && mCustomMeteringClient == nullptr)
        mCustomMeteringClient = sCustomMeteringClientMaker();
    MakeRow(START_UP_ROW_VIRTUAL_SOUND_CHECK_RANGE);
    MakeRow(START_UP_ROW_AUTO_MIC_MIXER);
}

void cUIManagerHolder::MakeChannelAndSocketModel()
{
    Row(32);
    if (mFXRack == nullptr) {
        mFXRack = std::make_unique<cFXRack>(mPointManager.get());
        mFXRack->CreateAssignments(RackHostName());
    }
    Row(33);
    if (mDynamicsRack == nullptr) {
        mDynamicsRack = std::make_unique<cDynamicsRack>(mPointManager.get());
        mDynamicsRack->SetTargetHostName(RackHostName());
    }
    Row(34);
    if (mMadeChannelManager != nullptr)
        return;
    const sMixerConfigurationSettings mixer = RackMixerConfiguration();
    mMadeChannelManager = std::make_unique<cChannelManager>(mPointManager.get(), mixer, RackInputConfiguration());
    // A channel model handed in (by a test) stays the one that answers.
    if (mChannelManager == nullptr)
        mChannelManager = mMadeChannelManager.get();
    Row(35);
    mChannelProxyManager = std::make_unique<cChannelProxyManager>(mMadeChannelManager.get(), mixer);
    MakeSocketModel();
    MakeRow(START_UP_ROW_EXPANDER_STATUS);
    Row(41);
    mPointManager->CreateAssignments();
}

void cUIManagerHolder::MakeLastClients()
{
    Row(42);
    if (sSafesModelManagerMaker && mSafesModelManager == nullptr)
        mSafesModelManager = sSafesModelManagerMaker(this);
    Row(43);
    if (sLibraryFormIntermediateMaker && mLibraryFormIntermediate == nullptr)
        mLibraryFormIntermediate.reset(sLibraryFormIntermediateMaker(this, SurfaceHostName()));
    Row(44);
    if (sChannelListenersMaker && mChannelListeners.mSelect == nullptr) {
        mChannelListeners = sChannelListenersMaker(this);
        mChannelSelectListener = mChannelListeners.mSelect.get();
    }
    Row(45);
    if (mSourceSelectorManager == nullptr)
        mSourceSelectorManager = std::make_unique<cSourceSelectorManager>(mChannelManager);
    Row(46);
    if (sDCADriverHolderMaker && mDCADriverHolder == nullptr)
        mDCADriverHolder = sDCADriverHolderMaker();
    Row(47);
    const bool safes = mSafesModelManager != nullptr;
    mPreviewLook = {NOTIFICATION_TASK_SCENE_PREVIEW, QColor(250, 60, 60, 255), QStringLiteral("PREVIEW"), true, safes};
    mUpdatingLook = {NOTIFICATION_TASK_SCENE_AUTO_UPDATE, QColor(255, 180, 50, 255), QStringLiteral("UPDATING"), true,
                     safes};
    Row(48);
    if (cSceneManagerIntermediateClient* scenes = mSceneClient.data()) {
        connect(scenes, &cSceneManagerIntermediateClient::AutoUpdateStatusChangedSignal, this,
                &cUIManagerHolder::SceneAutoUpdateStatusChangedSlot, Qt::UniqueConnection);
        connect(scenes, &cSceneManagerIntermediateClient::PreviewModeStatusChangedSignal, this,
                &cUIManagerHolder::ScenePreviewModeStatusChangedSlot, Qt::UniqueConnection);
        SceneAutoUpdateStatusChangedSlot(scenes->IsAutoUpdateActive());
        ScenePreviewModeStatusChangedSlot(scenes->GetPreviewMode());
    }
}

void cUIManagerHolder::MakeSocketModel()
{
    Row(36);
    mPAFLManager = std::make_unique<cPAFLManager>(mPointManager.get());
    {
        cMessagesPollLocker lock;
        Row(37);
        if (sOptionCardManagerMaker && mOptionCardManager == nullptr) {
            mMadeOptionCardManager = sOptionCardManagerMaker();
            mOptionCardManager = mMadeOptionCardManager.get();
        }
    }
    Row(38);
    // The sockets reach the point manager, the surface and the channels through the context,
    // which must be in place before the first socket is made.
    mSocketContext = std::make_unique<cFXUnitSocketContext>();
    mSocketContext->SetPointManager(mPointManager.get());
    const QByteArray surfacePrefix = SurfaceHostName().toLatin1();
    mSocketContext->SetSurfacePrefix(surfacePrefix.constData());
    // A compact surface has six analogue and two digital connectors each way.
    if (sCompactSurfaceLookup && sCompactSurfaceLookup())
        mSocketContext->SetSurfaceConnectors({6, 6, 2, 2});
    connect(this, &cUIManagerHolder::MixerConfigurationChanged, mSocketContext.get(),
            &cSocketContext::MixerConfigurationChanged);
    cSocketContext::Install(mSocketContext.get());
    if (mSocketManager == nullptr) {
        mMadeSocketManager = std::make_unique<cSocketManager>();
        mSocketManager = mMadeSocketManager.get();
    }
    Row(39);
    // The surface's value of the link topology arrives over the proxies' synchronised link.
    if (mSocketProxyManager == nullptr) {
        mMadeSocketProxyManager =
            std::make_unique<cSocketProxyManager>(mSocketManager, VELOX_CONNECTION_NONE, mMadeChannelManager.get());
        mSocketProxyManager = mMadeSocketProxyManager.get();
    }
}

void cUIManagerHolder::DeleteChannelAndSocketModel()
{
    if (sTearDownObserver)
        sTearDownObserver(1);
    // It reaches the channels through the holder: it goes before them.
    {
        cMessagesPollLocker lock;
        mDCADriverHolder.reset();
    }
    if (mChannelSelectListener == mChannelListeners.mSelect.get())
        mChannelSelectListener = nullptr;
    mChannelListeners.mMapper.reset();
    mChannelListeners.mSelect.reset();
    mChannelProxyManager.reset();
    mSelectedChannel = nullptr;
    mMixChannel = nullptr;
    mSpillChannel = nullptr;
    if (mChannelManager == mMadeChannelManager.get())
        mChannelManager = nullptr;
    mMadeChannelManager.reset();
    mFXRack.reset();
    mDynamicsRack.reset();
    mPAFLManager.reset();
    if (mSocketProxyManager == mMadeSocketProxyManager.get())
        mSocketProxyManager = nullptr;
    mMadeSocketProxyManager.reset();
    // The expander status managers tell the sockets: they go with them.
    DeleteRow(START_UP_ROW_EXPANDER_STATUS);
    if (mSocketManager == mMadeSocketManager.get())
        mSocketManager = nullptr;
    mMadeSocketManager.reset();
    mSourceSelectorManager.reset();
    if (mSocketContext != nullptr && cSocketContext::Installed() == mSocketContext.get())
        cSocketContext::Install(nullptr);
}

void cUIManagerHolder::DeleteNetObjects()
{
    cMessagesPollLocker lock;
    if (sTearDownObserver)
        sTearDownObserver(2);
    mCustomMeteringClient.reset();
    mQuickNameClient.reset();
    mMadeSceneClient.reset();
    mSceneImportClient.reset();
    mShowManagerClient.reset();
    mMadePreferencesClient.reset();
    mLibraryClient.reset();
    mPointManager.reset();
    mNameColourManager.reset();
    if (mBankSwitcherManager == mMadeBankSwitcherManager.get())
        mBankSwitcherManager = nullptr;
    mMadeBankSwitcherManager.reset();
    // The custom rotary client its maker handed in goes with its row.
    if (GetRowObject(START_UP_ROW_CUSTOM_ROTARY) != nullptr)
        mCustomRotaryManager = nullptr;
    DeleteRow(START_UP_ROW_CUSTOM_ROTARY);
    DeleteRow(START_UP_ROW_SOFT_CONTROL);
    if (mIPCtlrUISetup != nullptr && sIPCtlrUIManagersRelease)
        sIPCtlrUIManagersRelease(*mIPCtlrUISetup);
    // The copy/paste/reset and listen clients their makers handed in go with their rows.
    if (GetRowObject(START_UP_ROW_COPY_PASTE_RESET) != nullptr)
        mCopyPasteResetManager = nullptr;
    DeleteRow(START_UP_ROW_COPY_PASTE_RESET);
    if (GetRowObject(START_UP_ROW_LISTEN) != nullptr)
        mListenManager = nullptr;
    DeleteRow(START_UP_ROW_LISTEN);
    mMadeUserProfileManager.reset();
    mRoleManager.reset();
    if (mOptionCardManager == mMadeOptionCardManager.get())
        mOptionCardManager = nullptr;
    mMadeOptionCardManager.reset();
    mKorvoCounter.reset();
    mSurfaceCounter.reset();
    // The expander status managers went with the sockets; the IP controller status managers
    // follow, the rack's first.
    mIPCtlrUISetup.reset();
    DeleteRow(START_UP_ROW_VIRTUAL_SOUND_CHECK_RANGE);
    DeleteRow(START_UP_ROW_AUTO_MIC_MIXER);
    DeleteRow(START_UP_ROW_EXTERNAL_DEVICE);
    mRowObjects.clear();
}

void cUIManagerHolder::DeleteRemainingObjects()
{
    if (sTearDownObserver)
        sTearDownObserver(3);
    mSafesModelManager.reset();
    mKorvoSettings.reset();
    mSurfaceSettings.reset();
    DropImageCaches(eDropOrder::TearDown);
    mRoutingManager.reset();
    mPreviewLook = {};
    mUpdatingLook = {};
    mSocketContext.reset();
    mNotificationWidgetState.reset();
    mNotificationPopupProxy.reset();
    {
        // Net objects: their handles go back under the lock.
        cMessagesPollLocker lock;
        mShowRecallClient.reset();
        mBusyStatusClient.reset();
    }
}

void cUIManagerHolder::DeleteClock()
{
    if (sTearDownObserver)
        sTearDownObserver(4);
    if (sConfigurationNames != nullptr)
        sConfigurationNames->CleanUp();
    cFXGUIIdentity::CleanUp();
    if (mDateTimeSourceSet) {
        if (cBaseEventLogger* logger = cBaseEventLogger::BaseEventLoggerInstance())
            logger->SetDateTimeSource(nullptr);
        mDateTimeSourceSet = false;
    }
    cMessagesPollLocker lock;
    mMadeDateTimeClient.reset();
}

void cUIManagerHolder::NewInputConfiguration()
{
    if (sConfigurationNames != nullptr)
        sConfigurationNames->InputConfigurationChanged();
    if (mPointManager != nullptr)
        mPointManager->NewInputConfiguration();
    if (mMadeChannelManager != nullptr)
        mMadeChannelManager->NewInputConfiguration(RackInputConfiguration());
    if (mFXRack != nullptr)
        mFXRack->ReCheckIfDualMonoInsert();
    if (mDynamicsRack != nullptr)
        mDynamicsRack->InputConfigurationChanged();
    Q_EMIT InputConfigurationChanged();
}

void cUIManagerHolder::NewMixerConfiguration(bool showRestore)
{
    Q_EMIT ChannelManagerAboutToChange();
    if (mSelectedChannel.exchange(nullptr) != nullptr)
        Q_EMIT ChannelChanged(nullptr);
    if (sConfigurationNames != nullptr)
        sConfigurationNames->MixerConfigurationChanged();
    if (mRoutingManager != nullptr)
        mRoutingManager->RefreshMixConfig();
    if (mPointManager != nullptr)
        mPointManager->NewMixerConfiguration();
    const sMixerConfigurationSettings mixer = RackMixerConfiguration();
    if (mMadeChannelManager != nullptr)
        mMadeChannelManager->NewMixerConfiguration(mixer, RackInputConfiguration(), showRestore);
    if (mChannelProxyManager != nullptr)
        mChannelProxyManager->NewMixerConfiguration(mixer);
    if (mPAFLManager != nullptr)
        mPAFLManager->NewMixerConfiguration();
    if (mFXRack != nullptr)
        mFXRack->ReCheckIfDualMonoInsert();
    if (mDynamicsRack != nullptr)
        mDynamicsRack->MixerConfigurationChanged(showRestore);
    if (mSourceSelectorManager != nullptr)
        mSourceSelectorManager->NewMixerConfiguration();
    Q_EMIT MixerConfigurationChanged(showRestore);
}

cChannel* cUIManagerHolder::LeftHand(cChannel* channel)
{
    if (channel == nullptr || !sLeftHandChannelLookup)
        return channel;
    return sLeftHandChannelLookup(channel);
}

void cUIManagerHolder::Select(std::atomic<cChannel*>& slot, cChannel* channel,
                              void (cUIManagerHolder::*changed)(cChannel*))
{
    channel = LeftHand(channel);
    if (slot.exchange(channel) == channel)
        return;
    Q_EMIT(this->*changed)(channel);
}

void cUIManagerHolder::SetCurrentlySelectedChannel(cChannel* channel)
{
    Select(mSelectedChannel, channel, &cUIManagerHolder::ChannelChanged);
}

void cUIManagerHolder::SetCurrentMixChannel(cChannel* channel)
{
    Select(mMixChannel, channel, &cUIManagerHolder::MixChannelChanged);
}

void cUIManagerHolder::SetCurrentSpillChannel(cChannel* channel)
{
    Select(mSpillChannel, channel, &cUIManagerHolder::SpillChannelChanged);
}

void cUIManagerHolder::SetCurrentlySelectedStrip(UBYTE strip, eBank bank, UBYTE layer)
{
    mSelectedStrip = strip;
    mSelectedBank = bank;
    mSelectedLayer = layer;
    Q_EMIT StripSelected(strip, bank, layer);
}

void cUIManagerHolder::ReplaceNetObject(std::unique_ptr<QObject>& slot, QObject* object)
{
    cMessagesPollLocker lock;
    slot.reset(object);
}

void cUIManagerHolder::SetKorvoNetworkConnectionCounter(QObject* counter)
{
    ReplaceNetObject(mKorvoCounter, counter);
    Q_EMIT KorvoNetworkConnectionCounterChanged();
}

void cUIManagerHolder::SetSurfaceNetworkConnectionCounter(QObject* counter)
{
    ReplaceNetObject(mSurfaceCounter, counter);
    Q_EMIT SurfaceNetworkConnectionCounterChanged();
}

void cUIManagerHolder::SetKorvoNetworkSettingsManager(QObject* manager)
{
    mKorvoSettings.reset(manager);
    Q_EMIT KorvoNetworkSettingsManagerChanged();
}

void cUIManagerHolder::SetSurfaceNetworkSettingsManager(QObject* manager)
{
    mSurfaceSettings.reset(manager);
    Q_EMIT SurfaceNetworkSettingsManagerChanged();
}

void cUIManagerHolder::SceneAutoUpdateStatusChangedSlot(bool On)
{
    if (mNotificationPopupProxy == nullptr)
        return;
    if (On)
        Q_EMIT mNotificationPopupProxy->ShowMessageSignal(QStringLiteral("Tracking Changes"),
                                                          cNotificationPopupProxy::POPUP_PRIORITY_LOW, mUpdatingLook);
    else
        Q_EMIT mNotificationPopupProxy->HideMessageSignal(cNotificationPopupProxy::POPUP_PRIORITY_LOW, false);
}

void cUIManagerHolder::ScenePreviewModeStatusChangedSlot(bool On)
{
    if (mNotificationPopupProxy == nullptr)
        return;
    if (On)
        Q_EMIT mNotificationPopupProxy->ShowMessageSignal(QStringLiteral("Preview Mode"),
                                                          cNotificationPopupProxy::POPUP_PRIORITY_HIGH, mPreviewLook);
    else
        Q_EMIT mNotificationPopupProxy->HideMessageSignal(cNotificationPopupProxy::POPUP_PRIORITY_HIGH, false);
}

void cUIManagerHolder::SetRemoteUnitObjectsMaker(tRemoteUnitObjectsMaker maker)
{
    sRemoteUnitObjectsMaker = std::move(maker);
}

void cUIManagerHolder::EditorRemoteKorvoConnected()
{
    RemoteUnitConnected(true);
}

void cUIManagerHolder::EditorRemoteSurfaceConnected()
{
    RemoteUnitConnected(false);
}

void cUIManagerHolder::RemoteUnitConnected(bool rack)
{
    if (!sRemoteUnitObjectsMaker)
        return;
    void (cUIManagerHolder::*setCounter)(QObject*) =
        rack ? &cUIManagerHolder::SetKorvoNetworkConnectionCounter : &cUIManagerHolder::SetSurfaceNetworkConnectionCounter;
    void (cUIManagerHolder::*setSettings)(QObject*) =
        rack ? &cUIManagerHolder::SetKorvoNetworkSettingsManager : &cUIManagerHolder::SetSurfaceNetworkSettingsManager;
    sRemoteUnitObjects unit;
    {
        // The old counter goes before its successor registers the same name.
        cMessagesPollLocker lock;
        (this->*setCounter)(nullptr);
        unit = sRemoteUnitObjectsMaker(rack, rack ? kKorvoCounterName : kSurfaceCounterName);
        (this->*setCounter)(unit.mCounter);
    }
    (this->*setSettings)(unit.mSettingsManager);
    if (rack && !mDateTimeClient.isNull())
        mDateTimeClient->SetHostAddress(QHostAddress(unit.mAddress));
}

void cUIManagerHolder::EditorRemoteKorvoDisconnected()
{
    SetKorvoNetworkConnectionCounter(nullptr);
    SetKorvoNetworkSettingsManager(nullptr);
    if (!mDateTimeClient.isNull())
        mDateTimeClient->SetHostAddress(QHostAddress());
}

void cUIManagerHolder::EditorRemoteSurfaceDisconnected()
{
    SetSurfaceNetworkConnectionCounter(nullptr);
    SetSurfaceNetworkSettingsManager(nullptr);
}

void cUIManagerHolder::SetTalkbackState(bool on)
{
    Q_EMIT TalkbackStateChanged(on);
}

void cUIManagerHolder::NotifyRecallingShow()
{
    Q_EMIT RecallingShow();
}

cUIManagerHolder* cUIManagerHolder::Instance()
{
    cUIManagerHolder* holder = sHolder.load(std::memory_order_acquire);
    if (holder != nullptr)
        return holder;
    std::unique_lock<std::mutex> lock(sHolderMutex);
    holder = sHolder.load(std::memory_order_relaxed);
    if (holder != nullptr) {
        lock.unlock();
        DebugErrTrace(TRACE_HERE, "UIManagerHolder creation contested. access may NULL");
        return holder;
    }
    holder = new cUIManagerHolder;
    sHolder.store(holder, std::memory_order_release);
    lock.unlock();
    holder->Init();
    return holder;
}

void cUIManagerHolder::DeleteInstance()
{
    cUIManagerHolder* holder = nullptr;
    {
        std::lock_guard<std::mutex> lock(sHolderMutex);
        holder = sHolder.exchange(nullptr, std::memory_order_acq_rel);
    }
    delete holder;
}

cUIUserProfileManager* cUIManagerHolder::GetUserProfileManager() const
{
    return mUserProfileManager;
}

void cUIManagerHolder::SetUserProfileManager(cUIUserProfileManager* manager)
{
    mUserProfileManager = manager;
}

cSceneManagerIntermediateClient* cUIManagerHolder::GetSceneManagerIntermediateClient() const
{
    return mSceneClient;
}

void cUIManagerHolder::SetSceneManagerIntermediateClient(cSceneManagerIntermediateClient* client)
{
    mSceneClient = client;
}

cPreferencesManagerClient* cUIManagerHolder::GetPreferencesManagerClient() const
{
    return mPreferencesClient;
}

void cUIManagerHolder::SetPreferencesManagerClient(cPreferencesManagerClient* client)
{
    mPreferencesClient = client;
}

cDateTimeNTPClient* cUIManagerHolder::GetDateTimeClient() const
{
    return mDateTimeClient;
}

void cUIManagerHolder::SetDateTimeClient(cDateTimeNTPClient* client)
{
    mDateTimeClient = client;
}

cUICopyPasteResetManager* cUIManagerHolder::GetCopyPasteResetManager() const
{
    return mCopyPasteResetManager;
}

void cUIManagerHolder::SetCopyPasteResetManager(cUICopyPasteResetManager* manager)
{
    mCopyPasteResetManager = manager;
}

cUIListenManager* cUIManagerHolder::GetListenManager() const
{
    return mListenManager;
}

void cUIManagerHolder::SetListenManager(cUIListenManager* manager)
{
    mListenManager = manager;
}

void cUIManagerHolder::SetHomeScreenForm(QObject* form)
{
    mHomeScreenForm = form;
}

bool cUIManagerHolder::IsHomeScreenVisible() const
{
    // A widget's "visible" property: this layer sees the form only as an object.
    return !mHomeScreenForm.isNull() && mHomeScreenForm->property("visible").toBool();
}

#include "moc_UIManagerHolder.cpp"
