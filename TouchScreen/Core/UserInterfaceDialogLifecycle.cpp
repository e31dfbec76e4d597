// The touch-screen window through the life of a connection: connecting, the first build once the
// user profiles are known, the first login, the teardown and rebuild around a show recall, the
// failed and lost connection screens, the external screen's application type and the automatic
// update test.

#include "TouchScreen/Core/UserInterfaceDialog.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/SystemBuilder.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/EventLog/BaseEventLogger.h"
#include "QRVCommon/TouchScreen/SceneClients/ShowRecallActivationClient.h"
#include "QRVCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVCommon/TouchScreen/UIManagers/UISetupSwitchManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "QRVQtGUIComponents/FormBase.h"
#include "QRVQtGUIComponents/Help/HelpViewer.h"
#include "QRVQtGUIComponents/VirtualSoundCheckNotification.h"
#include "QtGUIComponents/KVNetDrivers/ExternalControllerManagerBase.h"
#include "QtGUIComponents/KVNetDrivers/SignalSlotDrivers/QtSignalSlotSwitchDriver.h"
#include "QtGUIComponents/Widgets/LayeredWidgetLayout.h"
#include "TouchScreen/Core/UITalkbackNetObject.h"
#include "TouchScreen/Core/ExternalAppSetting.h"
#include "TouchScreen/Core/LibraryFormIntermediate.h"
#include "TouchScreen/Core/StoreFailureMessages.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Forms/SplashScreenBase.h"
#include "TouchScreen/Forms/Unconnected/UnconnectedDisplayDriver.h"
#include "TouchScreen/Forms/Unconnected/UnconnectedRootForm.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QThread>
#include <QTimer>
#include <QUuid>

namespace {

const int kAutoUpdateTestDelayMs = 20000;
const int kBuilderWaitLimitMs = 2000;
const int kKernelLogWaitMs = 2000;
const UWORD kSurfaceLockName = 0x1005;

cUserInterfaceDialog::tScreenObserver& ScreenObserver()
{
    static cUserInterfaceDialog::tScreenObserver observer;
    return observer;
}

} // namespace

void cUserInterfaceDialog::SetScreenObserver(tScreenObserver observer)
{
    ScreenObserver() = std::move(observer);
}

void cUserInterfaceDialog::TellScreenObserver()
{
    if (ScreenObserver())
        ScreenObserver()(*this, GetScreenText());
}

bool cUserInterfaceDialog::CurrentUserNeedsLogin()
{
    const sEnvironment& environment = GetEnvironment();
    if (environment.currentUserNeedsLogin)
        return environment.currentUserNeedsLogin();
    const cUIUserProfileManager* profiles = cUIManagerHolder::Instance()->GetUserProfileManager();
    return profiles != nullptr && profiles->CurrentUserNeedsLogin();
}

bool cUserInterfaceDialog::HasCommandLineOption(const char* option)
{
    return QCoreApplication::instance() != nullptr
           && QCoreApplication::arguments().contains(QString::fromLatin1(option));
}

void cUserInterfaceDialog::InitialEnquiryComplete()
{
    // The surface has answered: the screen's setup key follows the surface's switch again, before
    // the user interface that may ask for set-up access is built.
    if (cUISetupSwitchManager* setup = GetSetupSwitchManager())
        setup->InitialEnquiryComplete();
    mUserInterfaceBuilt = false;
    const sEnvironment& environment = GetEnvironment();
    if (environment.userProfilesKnown) {
        if (environment.userProfilesKnown())
            UserProfileInquiryComplete();
    } else if (cUIUserProfileManager* profiles = cUIManagerHolder::Instance()->GetUserProfileManager()) {
        // Connected before the client is asked, so an inquiry that completes in between on the
        // syscall thread still arrives; the second arrival finds the interface built.
        connect(profiles, &cUIUserProfileManager::UserProfileInquiryComplete, this,
                &cUserInterfaceDialog::UserProfileInquiryComplete,
                Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
        if (profiles->IsInquiryComplete())
            UserProfileInquiryComplete();
    } else {
        UserProfileInquiryComplete();
    }

    // Made once per window and kept over reconnections: linked again, the driver would hear each
    // change of the surface's lock twice.
    if (!mSurfaceLockNameDriver) {
        cMessagesPollLocker locker;
        mSurfaceLockNameDriver = std::make_unique<cQtSignalSlotSwitchDriver>(
            ApplyPrefix(mType, "System Info Surface Lock Name").mName, 50, true);
        const QByteArray identification = cUIManagerHolder::GetSurfaceHostName().toLatin1() + "Surface Identification";
        mSurfaceLockNameDriver->Link(identification.constData(), kSurfaceLockName, 0, 1, false);
        connect(mSurfaceLockNameDriver.get(), QOverload<bool>::of(&cQtSignalSlotSwitchDriver::ValueChanged), this,
                &cUserInterfaceDialog::SurfaceLockChanged);
    }
    if (HasCommandLineOption("--AutoUpdateTest"))
        QTimer::singleShot(kAutoUpdateTestDelayMs, this, &cUserInterfaceDialog::AutoUpdateTest);
}

void cUserInterfaceDialog::UserProfileInquiryComplete()
{
    if (mUserInterfaceBuilt || mCommunicationsLost)
        return;
    mUserInterfaceBuilt = true;
    SyscallSetStartTicks(true);
    if (cShowRecallActivationClient* recall = cUIManagerHolder::Instance()->GetShowRecallActivationClient()) {
        connect(recall, &cShowRecallActivationClient::ShowRecallPending, this, &cUserInterfaceDialog::RecallShowStarted,
                Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
        connect(recall, &cShowRecallActivationClient::ShowRecallComplete, this,
                &cUserInterfaceDialog::RecallShowComplete,
                Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
    }
    if (!mStoreFailureMessages)
        mStoreFailureMessages = std::make_unique<cStoreFailureMessages>(*this, GetEnvironment().userShowFolder);
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    mStoreFailureMessages->Follow(holder->GetSceneManagerIntermediateClient(), holder->GetShowManagerClient(),
                                  holder->GetLibraryManagerClient());
    mStoreFailureMessages->FollowEventLog(cBaseEventLogger::BaseEventLoggerInstance());
    CreateMainWidget();
}

void cUserInterfaceDialog::CreateLoginUserInterface()
{
    if (mSoundCheckBanner)
        mSoundCheckBanner->Suspend();
    CreateHandler(MENU_LOGIN);
    cMenuHandlerBase* login = mHandlers[MENU_LOGIN].get();
    if (login == nullptr)
        return;
    cFormHolder* holder = login->GetCurrentForm();
    if (holder != nullptr && holder->GetForm() != nullptr)
        holder->GetForm()->setContentsMargins(5, 5, 5, 5);
    ShowForm(holder, FORM_POSITION_FULL_SCREEN);
    if (cUIUserProfileManager* profiles = cUIManagerHolder::Instance()->GetUserProfileManager()) {
        const auto queued = Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection);
        connect(profiles, &cUIUserProfileManager::InitialLogin, this, &cUserInterfaceDialog::InitialLoginComplete, queued);
        connect(profiles, &cUIUserProfileManager::InitialLogin, this, &cUserInterfaceDialog::VgaSplashScreenAtLogin,
                queued);
    }
}

void cUserInterfaceDialog::VgaSplashScreenAtLogin()
{
    if (!mLoginPicture)
        return;
    mLoginPicture->setVisible(CurrentUserNeedsLogin());
}

void cUserInterfaceDialog::InitialLoginComplete()
{
    if (!mHandlers[MENU_LOGIN])
        return;
    HideForm(FORM_POSITION_FULL_SCREEN);
    mSlots[FORM_POSITION_FULL_SCREEN] = nullptr;
    DeleteHandler(MENU_LOGIN);
    DisplayUserInterface();
    if (mSoundCheckBanner)
        mSoundCheckBanner->Resume();
}

void cUserInterfaceDialog::RecallShowStarted()
{
    if (mShowRecallInProgress || !mMainWidget)
        return;
    if (cUISetupSwitchManager* setup = GetSetupSwitchManager())
        setup->ExitAnySetupState();
    if (cExternalControllerManagerBase* controller = GetExternalControllerManager())
        controller->DisconnectCurrentWidget();
    // No link may be in the making to an object the teardown deletes. A link that waits for an
    // object that never comes keeps the builder busy, so the wait is bounded.
    if (cSystemBuilder* builder = gSystemBuilder) {
        QElapsedTimer waited;
        waited.start();
        while (builder->IsBusy() && waited.elapsed() < kBuilderWaitLimitMs)
            QThread::msleep(1);
        if (builder->IsBusy())
            DebugErrTrace(TRACE_HERE, "System builder still busy after %d ms: the show recall goes ahead",
                          kBuilderWaitLimitMs);
    }
    ChangeChannel(nullptr);
    mShowRecallSplash->setGeometry(rect());
    mShowRecallSplash->raise();
    mShowRecallSplash->show();
    mShowRecallInProgress = true;
    mTransitionsDisabled = true;
    mMainWidget->hide();
    HideHelp();
    cUIManagerHolder* managers = cUIManagerHolder::Instance();
    if (auto* library = qobject_cast<cLibraryFormIntermediate*>(managers->GetLibraryFormIntermediate()))
        library->SetLibrarySwitchDisabled(mType, true, false);
    mRecallTeardownUnderWay = true;
    DeleteMenuHandlers(false);
    delete mMainWidget.data();
    mCurrentChannel = nullptr;
    mLastRequestedChannel = nullptr;
    for (QPointer<cFormHolder>& slot : mSlots)
        slot = nullptr;
    mRecallTeardownUnderWay = false;
    if (cShowRecallActivationClient* recall = managers->GetShowRecallActivationClient())
        recall->ShowRecallActivationReady();
}

void cUserInterfaceDialog::RecallShowComplete()
{
    // A completion reached from inside the teardown (a peer may report it at once) would build a
    // screen the teardown then deletes, kept menus' forms with it: it waits its turn instead.
    if (mRecallTeardownUnderWay) {
        QMetaObject::invokeMethod(this, &cUserInterfaceDialog::RecallShowComplete, Qt::QueuedConnection);
        return;
    }
    if (!mShowRecallInProgress)
        return;
    mShowRecallInProgress = false;
    mShowRecallSplash->hide();
    // The last selection made during the recall, which the rebuild's own look at the selection
    // must not replace.
    cChannel* lastRequested = mLastRequestedChannel;
    mRebuildingAfterRecall = true;
    CreateMainWidget();
    mRebuildingAfterRecall = false;
    if (mTransitionsDisabled) {
        mTransitionsDisabled = false;
        if (cExternalControllerManagerBase* controller = GetExternalControllerManager())
            controller->DisconnectCurrentWidget();
        ShowPendingState();
    }
    ChangeChannel(lastRequested);
}

void cUserInterfaceDialog::TransitionToUnconnected()
{
    if (mMainWidget)
        ClearUI();
    if (mUnconnectedShown && mLayout != nullptr) {
        UnconnectedDisplay();
        return;
    }
    CreateLayout();
    UnconnectedDisplay();
    if (mHelpViewer == nullptr)
        CreateHelpViewer();
}

void cUserInterfaceDialog::ClearUI()
{
    if (cExternalControllerManagerBase* controller = GetExternalControllerManager())
        controller->DisconnectCurrentWidget();
    if (cSystemBuilder* builder = gSystemBuilder)
        builder->AbortAllLinksAndExitbusy();
    cMessagesPollLocker locker;
    DeleteMenuHandlers(true);
    delete mMainWidget.data();
    for (QPointer<cFormHolder>& slot : mSlots)
        slot = nullptr;
    mScreenKeyManager.reset();
    delete mLayout;
    mLayout = nullptr;
    DeleteUnconnectedDisplay();
    delete mHelpViewer;
    mHelpViewer = nullptr;
    SweepUntrackedChildren();
}

// The last of the connected screen: every child the window does not keep for later. The kept
// ones (the show-recall splash, the hot-plug timer) are tracked by name of pointer, not guessed.
void cUserInterfaceDialog::SweepUntrackedChildren()
{
    const QObjectList children = this->children();
    for (QObject* child : children)
        if (!mTrackedChildren.contains(child))
            delete child;
}

cUnconnectedDisplayDriver* cUserInterfaceDialog::UnconnectedDisplay()
{
    if (mUnconnectedDisplay == nullptr) {
        auto* display = new cUnconnectedDisplayDriver(*this, this);
        display->move(0, 0);
        mUnconnectedDisplay = display;
        if (mLayout != nullptr)
            mLayout->SetBaseWidget(display);
        display->show();
    }
    mUnconnectedShown = true;
    return mUnconnectedDisplay;
}

void cUserInterfaceDialog::DeleteUnconnectedDisplay()
{
    cUnconnectedDisplayDriver* display = mUnconnectedDisplay;
    mUnconnectedDisplay = nullptr;
    delete display;
}

QString cUserInterfaceDialog::GetScreenText() const
{
    if (mUnconnectedDisplay == nullptr || !mUnconnectedShown)
        return QString();
    cFormBase* form = mUnconnectedDisplay->GetFormBase();
    if (form == nullptr)
        return QString();
    if (auto* splash = dynamic_cast<cSplashScreenBase*>(form))
        return splash->GetLine1Display()->GetText();
    if (auto* root = qobject_cast<cUnconnectedRootForm*>(form))
        return root->GetTitleDisplay()->GetText();
    QStringList lines;
    for (const cTextDisplay* text : form->findChildren<cTextDisplay*>(QString(), Qt::FindDirectChildrenOnly))
        lines << text->GetText();
    return lines.join(QLatin1Char('\n'));
}

void cUserInterfaceDialog::ShowCancelConnectionScreen()
{
    TransitionToUnconnected();
    UnconnectedDisplay()->ShowCancelConnectionScreen();
    TellScreenObserver();
}

void cUserInterfaceDialog::ShowConnectingToKorvoScreen()
{
    TransitionToUnconnected();
    UnconnectedDisplay()->ShowConnectingToKorvoScreen();
    TellScreenObserver();
}

void cUserInterfaceDialog::ShowConnectionFailedScreen(eTouchScreenConnectionFailedSubTypes subType)
{
    TransitionToUnconnected();
    UnconnectedDisplay()->ShowConnectionFailedScreen(subType);
    TellScreenObserver();
    // From sub-type 5 on the surface is known, so its help key works on the failure screens.
    if (int(subType) >= 5 && int(subType) <= 13 && mHelpSwitchToLink
        && cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject() != nullptr)
        LinkHelpSwitchDriver();
    if (HasCommandLineOption("--AutoUpdateTest"))
        QTimer::singleShot(kAutoUpdateTestDelayMs, this, &cUserInterfaceDialog::AutoUpdateTestSurfaceFailure);
}

void cUserInterfaceDialog::ShowLostCommsScreen(bool surfaceReportsLostComms, bool lostCommsToSurface,
                                               bool lostCommsToKorvo)
{
    TransitionToUnconnected();
    mCommunicationsLost = true;
    UnconnectedDisplay()->ShowLostCommsScreen(surfaceReportsLostComms, lostCommsToSurface, lostCommsToKorvo);
    TellScreenObserver();
}

void cUserInterfaceDialog::ReadExternalAppSettingsFromFile()
{
    const QString path = GetEnvironment().externalAppSettingPath;
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        DebugErrTrace(TRACE_HERE, "Could not open file %s", qUtf8Printable(path));
        return;
    }
    const QByteArray text = file.readAll();
    file.close();
    mExternalAppType = ParseExternalAppSetting(text);
}

void cUserInterfaceDialog::ConfigureExternalAppTFTSwitchState()
{
    if (mType != TOUCH_SCREEN_EXTERNAL)
        return;
    if (mExternalAppType > kHighestExternalAppType) {
        DebugErrTrace(TRACE_HERE, "Unknown External App type %d", int(mExternalAppType));
        return;
    }
    mCurrentState = eTFTSwitchStates(mExternalAppType + 1);
}

void cUserInterfaceDialog::UpdateExternalAppType()
{
    ReadExternalAppSettingsFromFile();
    ConfigureExternalAppTFTSwitchState();
    TFTSwitchStateChanged(mCurrentState);
}

void cUserInterfaceDialog::ShutDown()
{
    QMetaObject::invokeMethod(this, "PrivateShutDown", Qt::QueuedConnection);
}

void cUserInterfaceDialog::RestartApplication()
{
    QMetaObject::invokeMethod(this, "PrivateRestart", Qt::QueuedConnection);
}

void cUserInterfaceDialog::RestartSBC()
{
    QMetaObject::invokeMethod(this, "PrivateRestartSBC", Qt::QueuedConnection);
}

// The console's power and restart requests have nothing to act on in the editor.
void cUserInterfaceDialog::PrivateShutDown()
{
    DebugTrace(TRACE_HERE, "Shut down asked: nothing to power down in the editor");
}

void cUserInterfaceDialog::PrivateRestart()
{
    DebugTrace(TRACE_HERE, "Restart asked: the editor restarts through its own menu");
}

void cUserInterfaceDialog::PrivateRestartSBC()
{
    DebugTrace(TRACE_HERE, "Console restart asked: nothing to restart in the editor");
}

void cUserInterfaceDialog::AutoUpdateTest()
{
    const QString path = GetEnvironment().firmwareUpdateRequestPath;
    QFile request(path);
    if (path.isEmpty() || !request.open(QIODevice::WriteOnly))
        DebugErrTrace(TRACE_HERE, "Could not open file %s", qUtf8Printable(path));
    else
        request.close();
    QMetaObject::invokeMethod(this, "PrivateRestart", Qt::QueuedConnection);
}

// The kernel log is copied next to the event logs before the restart. The log program is run
// directly, its output written to the file, so no path ever passes through a shell.
void cUserInterfaceDialog::AutoUpdateTestSurfaceFailure()
{
    const sEnvironment& environment = GetEnvironment();
    const QString path = environment.eventLogFolder + QStringLiteral("dmesg_")
                         + QUuid::createUuid().toString(QUuid::WithoutBraces);
    auto* kernelLog = new QProcess(this);
    mTrackedChildren.insert(kernelLog);
    kernelLog->setStandardOutputFile(path);
    kernelLog->setStandardErrorFile(QProcess::nullDevice());
    const auto finished = [this, kernelLog] {
        mTrackedChildren.remove(kernelLog);
        kernelLog->deleteLater();
    };
    connect(kernelLog, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this, finished);
    connect(kernelLog, &QProcess::errorOccurred, this, [finished, path](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return;
        DebugErrTrace(TRACE_HERE, "Could not copy the kernel log to %s", qUtf8Printable(path));
        finished();
    });
    kernelLog->start(environment.kernelLogProgram, QStringList());
    // The log is given 2 s to be written; the GUI thread waits on a timer, not asleep.
    QTimer::singleShot(kKernelLogWaitMs, this,
                       [this] { QMetaObject::invokeMethod(this, "PrivateRestartSBC", Qt::QueuedConnection); });
}

void cUserInterfaceDialog::VgaHotPlugStart()
{
    mHotPlugTimer->start();
    if (mHotPlugPicture) {
        mHotPlugPicture->raise();
        mHotPlugPicture->show();
    }
}

void cUserInterfaceDialog::VgaHotPlugComplete()
{
    mHotPlugTimer->stop();
    if (mHotPlugPicture)
        mHotPlugPicture->hide();
}
