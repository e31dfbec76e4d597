#include "TouchScreen/Core/UserInterfaceDialog.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/Application/ApplicationBase.h"
#include "QRVCommon/TouchScreen/UIManagers/ExternalControllerManager.h"
#include "QRVCommon/TouchScreen/UIManagers/NotificationPopupManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVCommon/TouchScreen/UIManagers/UISetupSwitchManager.h"
#include "QRVQtGUIComponents/Help/HelpViewer.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QRVQtGUIComponents/VirtualSoundCheckNotification.h"
#include "QtGUIComponents/KVNetDrivers/SignalSlotDrivers/QtSignalSlotSwitchDriver.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/LayeredWidgetLayout.h"
#include "QtGUIComponents/Widgets/MouseRedirectingManager.h"
#include "QtGUIComponents/Widgets/SharedPictures.h"
#include "TouchScreen/Core/UITalkbackNetObject.h"
#include "TouchScreen/Core/FormsMadeAhead.h"
#include "TouchScreen/Core/StoreFailureMessages.h"
#include "TouchScreen/Forms/Setup/Audio/TalkbackAssignmentForm.h"
#include "TouchScreen/Forms/SceneConfirmationPopupsForm.h"
#include "TouchScreen/Forms/Corners/NorthEastCornerForm.h"
#include "TouchScreen/Forms/Corners/NotificationWidget.h"
#include "TouchScreen/Forms/NorthWestCornerForm.h"
#include "TouchScreen/Forms/Setup/Utility/EventLogForm.h"
#include "TouchScreen/Forms/ShowRecallSplashScreen.h"
#include "TouchScreen/Forms/Unconnected/UnconnectedRootForm.h"
#include "TouchScreen/Forms/Unconnected/UnconnectedDisplayDriver.h"

#include <QApplication>
#include <QDateTime>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QProcess>
#include <QTimer>

namespace {

const QColor kWindowColour(14, 12, 13);
const QColor kText(232, 232, 232);
const QColor kTitleBar(52, 56, 64);
const QColor kAccent(247, 173, 52);
const int kDesignWidth = 1024;
const int kDesignHeight = 768;
const QSize kCornerSize(112, 55);
const int kEastCornerX = 912;
const char* const kSplashPicture = "://Backgrounds/Splash screen.png";
const char* const kBackgroundPicture = ":/Backgrounds/Background01.png";

cUserInterfaceDialog::sEnvironment& MutableEnvironment()
{
    static cUserInterfaceDialog::sEnvironment environment;
    return environment;
}

// The screen's shared control data: its rotary's manager and its setup switch manager first. The
// rotary is the surface's, named by the host name of the surface known when the window is made.
cControlData::cControlDataInternal* MakeControlData(eTouchScreenType type, int controlFlags)
{
    const QByteArray surface = cUIManagerHolder::GetSurfaceHostName().toLatin1();
    return new cControlData::cControlDataInternal(
        new cExternalControllerManager(type, surface.constData()), QFlags<cControlData::ControlFlags>(controlFlags),
        type,
        new cUISetupSwitchManager(cControlData::ApplyPrefix(type, "TouchScreen Setup Switch Manager").mName));
}

// A parentless picture for the console's VGA output, hidden until asked for.
std::unique_ptr<QLabel> MakeVgaPicture(int baseX)
{
    auto picture = std::make_unique<QLabel>();
    picture->setPixmap(SharedPicture(QString::fromLatin1(kSplashPicture)));
    picture->setScaledContents(true);
    picture->setGeometry(cQRVScreenScaling::GetScaledGeometry(baseX, 0, kDesignWidth, kDesignHeight));
    picture->setAttribute(Qt::WA_AcceptTouchEvents);
    picture->hide();
    return picture;
}

} // namespace

void cUserInterfaceDialog::SetEnvironment(sEnvironment environment)
{
    MutableEnvironment() = std::move(environment);
}

const cUserInterfaceDialog::sEnvironment& cUserInterfaceDialog::GetEnvironment()
{
    return MutableEnvironment();
}

cUserInterfaceDialog::cUserInterfaceDialog(eTouchScreenType type, int controlFlags, QWidget* parent)
    : cSquishableWidget(false, false, false, parent)
    , cMenuHandlerParent(MakeControlData(type, controlFlags))
    , mType(type)
    , mControlFlags(controlFlags)
{
    qRegisterMetaType<eTFTSwitchStates>("eTFTSwitchStates");
    // The surface's processing keys ask for a tab from the syscall thread, through a queued slot.
    qRegisterMetaType<eProcessingState>("eProcessingState");
    qRegisterMetaType<sLayeredWidgetDetail>("sLayeredWidgetDetail");
    // The event logs' system report names the Korvo's hardware state in the connection screens'
    // words; the event log form cannot reach those screens' library itself.
    cEventLogForm::SetHardwareStateText(
        [](int bootStatus) { return cUnconnectedRootForm::GetErrorString(eHardwareFailure(bootStatus)); });
    setObjectName(QStringLiteral("UserInterfaceDialog"));
    setFocusPolicy(Qt::StrongFocus);
    switch (type) {
    case TOUCH_SCREEN_PROCESSING:
        setWindowTitle(QStringLiteral("Orvex Firmware UI - Processing"));
        mCurrentState = TFT_STATE_PROCESSING;
        break;
    case TOUCH_SCREEN_SETTINGS:
        setWindowTitle(QStringLiteral("Orvex Firmware UI - Settings"));
        mCurrentState = TFT_STATE_HOME;
        break;
    case TOUCH_SCREEN_UNIFIED:
        setWindowTitle(QStringLiteral("Orvex Firmware UI - Unified"));
        // Home, with no screen key lit: Processing is a menu of its own on this screen (below),
        // so starting on it would open the processing screen instead of Home.
        mCurrentState = TFT_STATE_HOME;
        break;
    case TOUCH_SCREEN_EXTERNAL:
        setWindowTitle(QStringLiteral("Orvex Firmware UI - External"));
        mExternalAppType = 0;
        ReadExternalAppSettingsFromFile();
        ConfigureExternalAppTFTSwitchState();
        break;
    default:
        setWindowTitle(QStringLiteral("Orvex Firmware UI"));
        mCurrentState = TFT_STATE_PROCESSING;
        DebugErrTrace(TRACE_HERE, "Unhandled TouchScreenType: %d", int(type));
        break;
    }
    setGeometry(cQRVScreenScaling::GetScaledGeometry(0, 0, kDesignWidth, kDesignHeight));
    mMouseRedirectingManager = std::make_unique<cMouseRedirectingManager>(this);
    for (int state = TFT_STATE_PROCESSING; state <= TFT_STATE_ROUTING; ++state)
        mFullScreen.insert(state, false);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    CreateLayout();
    connect(this, &cUserInterfaceDialog::AddToGlobalLayer, this, &cUserInterfaceDialog::AddingToGlobalLayer);
    connect(this, &cUserInterfaceDialog::RemoveFromGlobalLayer, this, &cUserInterfaceDialog::RemovingFromGlobalLayer);
    CreateHelpViewer();

    mHelpSwitchDriver = std::make_unique<cQtSignalSlotSwitchDriver>(nullptr, 50, true);
    connect(mHelpSwitchDriver.get(), QOverload<bool>::of(&cQtSignalSlotSwitchDriver::ValueChanged), this,
            &cUserInterfaceDialog::HardwareHelpSwitchPressed);
    mHelpSwitchToLink = true;
    if (HasHomeKey()) {
        cMessagesPollLocker locker;
        mHomeSwitchDriver = std::make_unique<cQtSignalSlotSwitchDriver>("TouchScreen Home Switch", 50, true);
        connect(mHomeSwitchDriver.get(), QOverload<bool>::of(&cQtSignalSlotSwitchDriver::ValueChanged), this,
                &cUserInterfaceDialog::HardwareHomeSwitchPressed);
        mHomeSwitchToLink = true;
    }

    auto* splash = new cShowRecallSplashScreen(this);
    splash->setGeometry(cQRVScreenScaling::GetScaledGeometry(0, 0, kDesignWidth, kDesignHeight));
    splash->hide();
    mShowRecallSplash = splash;
    mTrackedChildren.insert(splash);

    UnconnectedDisplay()->ShowConnectingToSurfaceScreen();
    TellScreenObserver();

    const int hotPlugX = type == TOUCH_SCREEN_SETTINGS ? 1024 : type == TOUCH_SCREEN_EXTERNAL ? 2048 : 0;
    mHotPlugPicture = MakeVgaPicture(hotPlugX);
    mLoginPicture = MakeVgaPicture(2048);
    mHotPlugTimer = new QTimer(this);
    mHotPlugTimer->setInterval(6000);
    mHotPlugTimer->setSingleShot(true);
    connect(mHotPlugTimer, &QTimer::timeout, this, &cUserInterfaceDialog::VgaHotPlugComplete);
    mTrackedChildren.insert(mHotPlugTimer);
    if (const cApplicationBase* application = GetEnvironment().application) {
        connect(application, &cApplicationBase::VgaHotPlugStartSignal, this, &cUserInterfaceDialog::VgaHotPlugStart);
        connect(application, &cApplicationBase::VgaHotPlugCompleteSignal, this,
                &cUserInterfaceDialog::VgaHotPlugComplete);
    }

    RegisterForScreen(type);
}

cUserInterfaceDialog::~cUserInterfaceDialog()
{
    mShuttingDown = true;
    mHotPlugPicture.reset();
    mLoginPicture.reset();
    DeleteMenuHandlers(true);
    DeleteHandler(MENU_HOME);
    delete mEventLogForm.data();
    {
        cMessagesPollLocker locker;
        mTalkbackNetObject.reset();
        mCommonNetObjects.clear();
        mScreenKeyManager.reset();
        mHelpSwitchDriver.reset();
        mHomeSwitchDriver.reset();
        mSurfaceLockNameDriver.reset();
    }
    // While the layer it answers on is still there: an open question is answered No.
    delete mSceneConfirmations.data();
    delete mMainWidget.data();
    // It holds a copy of the screen's control data.
    DeleteUnconnectedDisplay();
    // A program still running for the window is stopped while the window can still hear of it.
    for (QProcess* process : findChildren<QProcess*>(QString(), Qt::FindDirectChildrenOnly)) {
        QObject::disconnect(process, nullptr, this, nullptr);
        delete process;
    }
    // Holders shown here whose owners live elsewhere leave before the screen's control data goes.
    for (QPointer<cFormHolder>& holder : mSlots)
        if (!holder.isNull())
            holder->setParent(nullptr);
    delete mLayout;
    mLayout = nullptr;
    mMouseRedirectingManager.reset();
    DestroyControlData();
}

bool cUserInterfaceDialog::HasHomeKey() const
{
    return mType == TOUCH_SCREEN_SETTINGS || mType == TOUCH_SCREEN_UNIFIED;
}

bool cUserInterfaceDialog::HasScreenKeys() const
{
    return HasHomeKey();
}

void cUserInterfaceDialog::CreateLayout()
{
    delete mLayout;
    mLayout = new cLayeredWidgetLayout(cQRVScreenScaling::GetScaledGeometry(0, 0, kDesignWidth, kDesignHeight), this);
    if (mMainWidget)
        mLayout->SetBaseWidget(mMainWidget);
}

void cUserInterfaceDialog::CreateHelpViewer()
{
    mHelpViewer = new cHelpViewer(mLayout, this);
    connect(mHelpViewer, &cHelpViewer::AllHelpTurnedOff, this, &cUserInterfaceDialog::TurnHelpSwitchOff);
}

QWidget* cUserInterfaceDialog::GetMainWidget() const
{
    return mMainWidget;
}

void cUserInterfaceDialog::ShowForm(cFormHolder* holder, eFormPosition position)
{
    if (mCommunicationsLost || mShuttingDown || holder == nullptr || position < 0 || position >= FORM_POSITION_COUNT)
        return;
    if (cFormHolder* shown = mSlots[position]) {
        shown->AboutToHideForm();
        shown->hide();
    }
    HideHelp();
    if (holder->parentWidget() == nullptr)
        holder->setParent(mMainWidget ? mMainWidget.data() : static_cast<QWidget*>(this));
    mSlots[position] = holder;
    SetFormPosition(holder, position);
    if (mSoundCheckBanner)
        mSoundCheckBanner->SetFullScreenPosition(position == FORM_POSITION_FULL_SCREEN);
    holder->AboutToShowForm();
    holder->show();
    holder->raise();
}

void cUserInterfaceDialog::HideForm(eFormPosition position)
{
    if (mCommunicationsLost || mShuttingDown || position < 0 || position >= FORM_POSITION_COUNT)
        return;
    if (cFormHolder* shown = mSlots[position]) {
        shown->AboutToHideForm();
        shown->hide();
    }
    HideHelp();
}

void cUserInterfaceDialog::SetFormPosition(QWidget* widget, eFormPosition position)
{
    if (widget == nullptr)
        return;
    if (position < 0 || position >= FORM_POSITION_COUNT) {
        DebugErrTrace(TRACE_HERE, "Unhandled SetFormPosition");
        return;
    }
    if (position == FORM_POSITION_FULL_SCREEN) {
        widget->move(0, 0);
        return;
    }
    const QPoint corner = FormPositionCorner(position);
    widget->move(cQRVScreenScaling::Truncated(corner.x()), cQRVScreenScaling::Truncated(corner.y()));
}

cFormHolder* cUserInterfaceDialog::GetShownHolder(eFormPosition position) const
{
    return position >= 0 && position < FORM_POSITION_COUNT ? mSlots[position].data() : nullptr;
}

cFormHolder* cUserInterfaceDialog::GetCurrentSouthForm() const
{
    cMenuHandlerBase* south = mHandlers[MENU_SOUTH].get();
    return south != nullptr ? south->GetCurrentForm() : nullptr;
}

void cUserInterfaceDialog::PublicAddToGlobalLayer(sLayeredWidgetDetail detail)
{
    Q_EMIT AddToGlobalLayer(detail);
}

void cUserInterfaceDialog::PublicRemoveFromGlobalLayer(QWidget* widget)
{
    Q_EMIT RemoveFromGlobalLayer(widget);
}

void cUserInterfaceDialog::AddingToGlobalLayer(sLayeredWidgetDetail detail)
{
    if (mLayout == nullptr) {
        DebugErrTrace(TRACE_HERE, "AddingToGlobalLayer called before LayeredWidgetLayout set");
        return;
    }
    mLayout->AddToLayer(detail);
}

void cUserInterfaceDialog::RemovingFromGlobalLayer(QWidget* widget)
{
    if (mLayout == nullptr) {
        DebugErrTrace(TRACE_HERE, "RemovingFromGlobalLayer called before LayeredWidgetLayout set");
        return;
    }
    mLayout->RemoveFromLayer(widget);
}

void cUserInterfaceDialog::CreateMainWidget()
{
    auto* main = new cImageWidget(this);
    main->setObjectName(QStringLiteral("Main Widget"));
    main->setProperty("Squishable", true);
    const QPixmap background = SharedPicture(QString::fromLatin1(kBackgroundPicture));
    if (!background.isNull())
        main->SetPixmap(background.scaled(cQRVScreenScaling::Scaled(kDesignWidth),
                                          cQRVScreenScaling::Scaled(kDesignHeight), Qt::IgnoreAspectRatio,
                                          Qt::SmoothTransformation));
    main->setAttribute(Qt::WA_OpaquePaintEvent, !background.isNull());
    main->setGeometry(cQRVScreenScaling::GetScaledGeometry(0, 0, kDesignWidth, kDesignHeight));
    mMainWidget = main;
    if (mLayout != nullptr)
        mLayout->SetBaseWidget(main);
    DeleteUnconnectedDisplay();
    mUnconnectedShown = false;

    CreateUserInterface();
    if (CurrentUserNeedsLogin()) {
        CreateLoginUserInterface();
        VgaSplashScreenAtLogin();
    } else {
        DisplayUserInterface();
    }
    if (const qint64 started = GetEnvironment().applicationStartTime)
        DebugTrace(TRACE_HERE, "UID Complete in: %lldms", QDateTime::currentMSecsSinceEpoch() - started);
    main->show();
    update();
    TellScreenObserver();
}

void cUserInterfaceDialog::CreateUserInterface()
{
    switch (mType) {
    case TOUCH_SCREEN_PROCESSING:
        CreateProcessingAppUserInterface();
        break;
    case TOUCH_SCREEN_SETTINGS:
        CreateSettingsAppUserInterface();
        break;
    case TOUCH_SCREEN_UNIFIED:
        CreateProcessingAppUserInterface();
        CreateSettingsAppUserInterface();
        break;
    case TOUCH_SCREEN_EXTERNAL:
        CreateExternalAppUserInterface();
        break;
    default:
        DebugErrTrace(TRACE_HERE, "Unhandled Screen Mode: %d", int(mType));
        return;
    }
    ConnectHelpHideSignals();
    ConnectSceneUpdateKey();
    if (HasScreenKeys() && !mScreenKeyManager) {
        cMessagesPollLocker locker;
        mScreenKeyManager.reset(TouchScreenMenus::MakeScreenKeyManager(this, mCurrentState));
        if (mScreenKeyManager)
            connect(mScreenKeyManager.get(), &cScreenKeyManagerBase::TFTSwitchStateChanged, this,
                    &cUserInterfaceDialog::TFTSwitchStateChanged, Qt::QueuedConnection);
    }
    if (mType != TOUCH_SCREEN_EXTERNAL)
        CreateCommonNetObjects();
    CreateHandler(MENU_SURFACE_LOCK);
    if (mType != TOUCH_SCREEN_EXTERNAL)
        CreateCommonAppUserInterface();
    {
        cMessagesPollLocker locker;
        mNotificationPopups = std::make_unique<cNotificationPopupManager>(mType, mLayout);
    }
    mNotificationPopups->AddToGlobalLayer();
    mSoundCheckBanner = std::make_unique<cVirtualSoundCheckNotification>(*this, mLayout, this);
    Q_EMIT cUIManagerHolder::Instance()->UserInterfaceDialogCreated();
}

void cUserInterfaceDialog::CreateProcessingAppUserInterface()
{
    CreateHandler(MENU_PROCESSING);
    if (mType == TOUCH_SCREEN_PROCESSING)
        CreateHandler(MENU_HOME);
}

void cUserInterfaceDialog::CreateSettingsAppUserInterface()
{
    CreateHandler(MENU_HOME);
    CreateHandler(MENU_METERING);
    CreateHandler(MENU_FX);
    CreateHandler(MENU_OUTPUTS);
    CreateHandler(MENU_SCENES);
    CreateHandler(MENU_GANGING);
    CreateHandler(MENU_KORVO_SETUP);
    CreateTalkbackAssignment();
    if (mSceneConfirmations.isNull())
        mSceneConfirmations = new cSceneConfirmationPopupsForm(*this, this);
    CreateHandler(MENU_SURFACE_SETUP);
    // The utility set-up menu is handed this form by the menu maker (GetEventLogForm).
    if (mEventLogForm.isNull())
        mEventLogForm = new cEventLogForm(*this, nullptr);
    CreateHandler(MENU_UTILITY_SETUP);
    CreateHandler(MENU_ROUTING);
}

// Made with the rest of the menus, again after every teardown of them.
void cUserInterfaceDialog::CreateTalkbackAssignment()
{
    if (mTalkbackForm.isNull()) {
        mTalkbackForm = new cTalkbackAssignmentForm(*this, false, this);
        mTalkbackForm->setGeometry(cQRVScreenScaling::GetScaledGeometry(127, 88, 890, 583));
        mTalkbackForm->hide();
    }
    if (!mTalkbackNetObject) {
        cMessagesPollLocker locker;
        mTalkbackNetObject = std::make_unique<cUITalkbackNetObject>(nullptr, cUITalkbackNetObject::kDefaultName);
    }
    mTalkbackForm->FollowTalkbackKey(*mTalkbackNetObject);
}

cEventLogForm* cUserInterfaceDialog::GetEventLogForm() const
{
    return mEventLogForm.data();
}

cTalkbackAssignmentForm* cUserInterfaceDialog::GetTalkbackAssignmentForm() const
{
    return mTalkbackForm.data();
}

void cUserInterfaceDialog::CreateExternalAppUserInterface()
{
    for (eMenuHandlerKind kind : {MENU_METERING, MENU_FX, MENU_OUTPUTS, MENU_SCENES, MENU_GANGING, MENU_KORVO_SETUP,
                                  MENU_SURFACE_SETUP, MENU_UTILITY_SETUP, MENU_ROUTING})
        CreateHandler(kind);
}

void cUserInterfaceDialog::CreateCommonAppUserInterface()
{
    if (mHelpSwitchToLink)
        LinkHelpSwitchDriver();
    if (mHomeSwitchToLink)
        LinkHomeSwitchDriver();
    CreateHandler(MENU_WEST);
    CreateHandler(MENU_SOUTH);
    CreateHandler(MENU_EAST);
}

void cUserInterfaceDialog::CreateCommonNetObjects()
{
    if (mCommonNetObjectsMade)
        return;
    mCommonNetObjectsMade = true;
    cMessagesPollLocker locker;
    mCommonNetObjects = TouchScreenMenus::MakeCommonNetObjects(this);
}

// A handler kept over a show recall (home, outputs) is reused, not built a second time.
void cUserInterfaceDialog::CreateHandler(eMenuHandlerKind kind)
{
    if (!mHandlers[kind])
        mHandlers[kind].reset(TouchScreenMenus::MakeMenuHandler(kind, this));
}

void cUserInterfaceDialog::DisplayUserInterface()
{
    auto* northWest = new cNorthWestCornerForm(*this, nullptr);
    auto* northEast = new cNorthEastCornerForm(*this, nullptr);
    cUIManagerHolder::Instance()->SetNorthWestCornerForm(northWest);
    // The north-east corner only follows the north-west one's indication.
    connect(northWest, &cNorthWestCornerForm::GoTimerStarted, northEast, &cNorthEastCornerForm::GoTimerStarted,
            Qt::DirectConnection);
    connect(northWest, &cNorthWestCornerForm::GoTimerComplete, northEast, &cNorthEastCornerForm::GoTimerComplete,
            Qt::DirectConnection);
    connect(northWest, &cNorthWestCornerForm::StartAnimateSceneIndication, northEast,
            &cNorthEastCornerForm::AnimateSceneIndication, Qt::DirectConnection);
    for (cFormBase* form : {static_cast<cFormBase*>(northWest), static_cast<cFormBase*>(northEast)}) {
        const bool west = form == northWest;
        const QSize cornerSize(cQRVScreenScaling::Truncated(kCornerSize.width()),
                               cQRVScreenScaling::Truncated(kCornerSize.height()));
        auto* holder = new cFormHolder(*this, form, cornerSize);
        holder->setObjectName(west ? QStringLiteral("NorthWestCornerFormHolder")
                                   : QStringLiteral("NorthEastCornerFormHolder"));
        holder->setParent(mMainWidget);
        holder->setFixedSize(cornerSize);
        holder->move(west ? 0 : cQRVScreenScaling::Truncated(kEastCornerX), 0);
        holder->AboutToShowForm();
        holder->show();
    }
    // On the main widget, so that it goes with the rest of this user interface at a show recall.
    if (mType == TOUCH_SCREEN_SETTINGS || mType == TOUCH_SCREEN_UNIFIED)
        new cNotificationWidget(mLayout, mMainWidget);
    if (mType != TOUCH_SCREEN_EXTERNAL) {
        ShowHandlerAt(MENU_EAST, FORM_POSITION_EAST);
        ShowHandlerAt(MENU_SOUTH, FORM_POSITION_SOUTH);
        ShowHandlerAt(MENU_WEST, FORM_POSITION_WEST);
    }
    // A key pressed while the screen was torn down for a recall is the keys' state already and is
    // shown once transitions are back; asking them for the older state would undo it. So would a
    // key whose answer is still queued (pressed just before the recall's end): the keys are
    // already past the window's state, and that state is shown instead of restated. A menu the
    // keys already show is shown again as it is: asked for, it would count as its key pressed
    // again, and a unified screen on Scenes would end on Processing after every recall.
    // Processing is still asked for, which lets go of the channel the recall took away.
    if (HasScreenKeys() && mScreenKeyManager) {
        const eTFTSwitchStates keys = mScreenKeyManager->GetTFTState();
        if (mRebuildingAfterRecall && !mStateChangePending && keys != mCurrentState)
            TFTSwitchStateChanged(keys);
        else if (!mStateChangePending && keys == mCurrentState && mCurrentState != TFT_STATE_PROCESSING)
            TFTSwitchStateChanged(mCurrentState);
        else if (!mStateChangePending)
            mScreenKeyManager->SetTFTState(mCurrentState);
    } else {
        TFTSwitchStateChanged(mCurrentState);
    }
    cUIManagerHolder* managers = cUIManagerHolder::Instance();
    connect(managers, &cUIManagerHolder::ChannelChanged, this, &cUserInterfaceDialog::ChangeChannel,
            Qt::UniqueConnection);
    ChangeChannel(managers->GetCurrentlySelectedChannel());
    StartMakingFormsAhead();
}

void cUserInterfaceDialog::ShowHandlerAt(eMenuHandlerKind kind, eFormPosition position)
{
    if (cMenuHandlerBase* handler = mHandlers[kind].get())
        ShowForm(BuiltHolder(handler), position);
}

// The home handler (and, over a show recall, the outputs handler) outlives the main widget: its
// holder is hidden and taken off it. The handler's own HideCurrentFormAndNullParent knows only a
// holder shown through SetCurrentForm; the window asks for the holder it shows.
void cUserInterfaceDialog::KeepHandlerOverRebuild(eMenuHandlerKind kind)
{
    cMenuHandlerBase* handler = mHandlers[kind].get();
    if (handler == nullptr)
        return;
    // A menu never shown has nothing to keep, and is not built for the recall.
    cFormHolder* holder = handler->GetCurrentHolder();
    if (holder == nullptr)
        return;
    if (holder->isVisible()) {
        holder->AboutToHideForm();
        holder->hide();
    }
    holder->setParent(nullptr);
}

void cUserInterfaceDialog::DeleteHandler(eMenuHandlerKind kind)
{
    mHandlers[kind].reset();
}

void cUserInterfaceDialog::DeleteMenuHandlers(bool deleteOutputs)
{
    if (mFormsMadeAhead)
        mFormsMadeAhead->Stop();
    DeleteHandler(MENU_LOGIN);
    KeepHandlerOverRebuild(MENU_HOME);
    // Kept for the next utility set-up form; off the one that goes now.
    if (!mEventLogForm.isNull()) {
        mEventLogForm->hide();
        mEventLogForm->setParent(nullptr);
    }
    for (eMenuHandlerKind kind : {MENU_PROCESSING, MENU_METERING, MENU_FX})
        DeleteHandler(kind);
    if (deleteOutputs)
        DeleteHandler(MENU_OUTPUTS);
    else
        KeepHandlerOverRebuild(MENU_OUTPUTS);
    for (eMenuHandlerKind kind : {MENU_SCENES, MENU_GANGING, MENU_KORVO_SETUP, MENU_SURFACE_SETUP, MENU_UTILITY_SETUP,
                                  MENU_ROUTING, MENU_WEST, MENU_EAST, MENU_SOUTH, MENU_SURFACE_LOCK})
        DeleteHandler(kind);
    mSurfaceLocked = false;
    cMessagesPollLocker locker;
    mNotificationPopups.reset();
    mTalkbackNetObject.reset();
    delete mTalkbackForm.data();
    delete mSceneConfirmations.data();
    mSoundCheckBanner.reset();
}

bool cUserInterfaceDialog::focusNextPrevChild(bool next)
{
    // Qt asks too when the widget with the focus is hidden, as a keyboard closed by Return or
    // Escape hides its edit: that is no Tab, and the selection stays where it is.
    QWidget* focus = QApplication::focusWidget();
    if (focus != nullptr && !focus->isVisible()) {
        focus->clearFocus();
        return true;
    }
    // Tab and backtab leave the touch screen for the on-screen surface beside it.
    if (next)
        Q_EMIT TabPressed();
    else
        Q_EMIT BacktabPressed();
    return true;
}

void cUserInterfaceDialog::mousePressEvent(QMouseEvent* event)
{
    mMouseRedirectingManager->RedirectMousePressEvent(event);
}

void cUserInterfaceDialog::mouseReleaseEvent(QMouseEvent* event)
{
    mMouseRedirectingManager->RedirectMouseReleaseEvent(event);
}

void cUserInterfaceDialog::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), kWindowColour);
}

#include "moc_UserInterfaceDialog.cpp"
