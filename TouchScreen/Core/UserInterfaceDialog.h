#pragma once

#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/UIManagers/ApplicationStates.h"
#include "QRVQtGUIComponents/ControlData.h"
#include "QRVQtGUIComponents/FormHolder.h"
#include "QRVQtGUIComponents/MenuHandler.h"
#include "QRVQtGUIComponents/UserInterfaceDialogBase.h"
#include "QtGUIComponents/Widgets/SquishableWidget.h"
#include "TouchScreen/Core/TouchScreenMenus.h"

#include <QMap>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class cApplicationBase;
class cEventLogForm;
class cFormsMadeAhead;
class cHelpLinkedObject;
class cHelpViewer;
class cImageWidget;
class cLayeredWidgetLayout;
class cMouseRedirectingManager;
class cNotificationPopupManager;
class cSceneConfirmationPopupsForm;
class cStoreFailureMessages;
class cUnconnectedDisplayDriver;
class cQtSignalSlotSwitchDriver;
class cUITalkbackNetObject;
class cVirtualSoundCheckNotification;
class QLabel;
class QTimer;

// The top-level window of one touch screen, designed for 1024 x 768 and scaled by the screen
// scaling factor. It builds the screen's context, owns the menu handlers of its screen type and
// shows their form holders at seven fixed positions; it routes screen keys, screen states and
// channel selection to the menus, builds the help path for the help key, and shows the screens
// of a screen without a connection. Its work is split by seam: building and showing here,
// routing, help and the connection lifecycle in their own files. GUI thread only.
class cUserInterfaceDialog : public cSquishableWidget, public cMenuHandlerParent, public cUserInterfaceDialogBase
{
    Q_OBJECT

public:
    // What the window needs of the program around it that it cannot reach from its layer.
    struct sEnvironment
    {
        // The user profiles: whether their inquiry has completed, and whether the current user
        // must still log in. Without them the window asks the user profile client, and without
        // that the profiles count as known and no login is needed.
        std::function<bool()> userProfilesKnown;
        std::function<bool()> currentUserNeedsLogin;
        // "ExternalAppSetting.dat" and the firmware update request file of the editor's folders.
        QString externalAppSettingPath;
        QString firmwareUpdateRequestPath;
        // The touch screen in a window of its own (the "Windowed Touchscreen" setting), not full
        // screen.
        bool windowed = false;
        // When the program started (ms since the epoch), for the build's time in the trace; 0
        // when unknown.
        qint64 applicationStartTime = 0;
        // Where the update test after a surface failure leaves the kernel log (with a trailing
        // separator), and the program that prints that log.
        QString eventLogFolder;
        // The console's folder of the user's shows, named in the messages of a failed show store.
        QString userShowFolder;
        QString kernelLogProgram = QStringLiteral("dmesg");
        // The application object, whose VGA hot-plug signals the window follows; none in a test
        // without one.
        const cApplicationBase* application = nullptr;
    };
    static void SetEnvironment(sEnvironment environment);
    // Told of every connection screen the window shows (its text) and of the built user
    // interface (an empty text), for a record of a start-up; none by default.
    using tScreenObserver = std::function<void(cUserInterfaceDialog& window, const QString& screenText)>;
    static void SetScreenObserver(tScreenObserver observer);
    static const sEnvironment& GetEnvironment();

    // The editor passes the unified screen and control flags 2.
    cUserInterfaceDialog(eTouchScreenType type, int controlFlags, QWidget* parent);
    ~cUserInterfaceDialog() override;

    eTouchScreenType GetTouchScreenType() const { return mType; }
    int GetControlFlags() const { return mControlFlags; }
    // What an unconnected screen shows, as its title (and, for lost communications, the links
    // lost, a line each); empty once the user interface is built.
    QString GetScreenText() const;
    // The display of the unconnected screens; null once the user interface is built.
    cUnconnectedDisplayDriver* GetUnconnectedDisplayDriver() const { return mUnconnectedDisplay; }
    bool IsScreenTransitionDisabled() const { return mTransitionsDisabled; }
    bool IsShuttingDown() const { return mShuttingDown; }
    bool IsShowRecallInProgress() const { return mShowRecallInProgress; }
    bool IsUserInterfaceBuilt() const { return mUserInterfaceBuilt; }
    bool IsCommunicationsLost() const { return mCommunicationsLost; }
    quint32 GetExternalAppType() const { return mExternalAppType; }

    // Forms and positions.
    void ShowForm(cFormHolder* holder, eFormPosition position) override;
    void HideForm(eFormPosition position);
    void SetFormPosition(QWidget* widget, eFormPosition position);
    cFormHolder* GetShownHolder(eFormPosition position) const;
    cFormHolder* GetCurrentSouthForm() const;
    // The handler of a menu, or null when the screen has none (or it is deleted meanwhile).
    cMenuHandlerBase* GetMenuHandler(eMenuHandlerKind kind) const { return mHandlers[kind].get(); }
    QWidget* GetMainWidget() const;
    QWidget* GetShowRecallSplash() const { return mShowRecallSplash; }
    cHelpViewer* GetHelpViewer() const { return mHelpViewer; }
    cQtSignalSlotSwitchDriver* GetHelpSwitchDriver() const { return mHelpSwitchDriver.get(); }
    cScreenKeyManagerBase* GetScreenKeyManager() const { return mScreenKeyManager.get(); }
    cVirtualSoundCheckNotification* GetSoundCheckBanner() const { return mSoundCheckBanner.get(); }
    // What tells the person of a scene store or show save that did not happen; null before the
    // user interface is first built.
    cStoreFailureMessages* GetStoreFailureMessages() const { return mStoreFailureMessages.get(); }
    // The popup talkback assignment form the settings side shows while the surface's talk
    // assign key is on; null before the settings menus are built.
    cTalkbackAssignmentForm* GetTalkbackAssignmentForm() const override;
    cUITalkbackNetObject* GetTalkbackNetObject() const { return mTalkbackNetObject.get(); }
    // The screen's event log, which the utility set-up menu shows: made once with the settings
    // menus and kept over every rebuild of them; null on processing and external screens.
    cEventLogForm* GetEventLogForm() const;
    // What makes the mode keys' forms in idle time once the user interface is built and mapped.
    cFormsMadeAhead* GetFormsMadeAhead() const { return mFormsMadeAhead.get(); }
    // The mode keys' menus in the order their forms are made ahead: heaviest and likeliest first.
    static const std::vector<eMenuHandlerKind>& MadeAheadOrder();

    // The window's global layer, above every form.
    void PublicAddToGlobalLayer(sLayeredWidgetDetail detail) override;
    void PublicRemoveFromGlobalLayer(QWidget* widget) override;
    cLayeredWidgetLayout* GetGlobalLayout() const { return mLayout; }

    // Routing.
    cMenuHandlerBase* GetMenuHandlerForState(eTFTSwitchStates state) const;
    void SetTFTState(eTFTSwitchStates state) override;
    eTFTSwitchStates GetTFTState() const override;
    // The state last shown (or stored, for a state without a menu).
    eTFTSwitchStates GetCurrentTFTState() const { return mCurrentState; }
    void ShowHomeScreen() override;
    void SetScreenState(eScreenState state) override;
    void DisableScreenTransition(bool disable, bool disconnectController) override;
    bool IsFullScreen(eTFTSwitchStates state) const { return mFullScreen.value(state, false); }
    // A popup that covers the whole screen moves the virtual soundcheck banner out of its way.
    void FullScreenPopupDisplayed(bool displayed) override;
    bool IsWindowed() const override { return GetEnvironment().windowed; }

    // Help.
    void PushOverrideHelpTag(const QString& tag) override;
    void PopOverrideHelpTag() override;
    static QStringList BuildHelpPath(const cHelpLinkedObject* object);
    QStringList CurrentHelpPath() const;

    // Connection lifecycle.
    void ShowCancelConnectionScreen();
    void ShowConnectingToKorvoScreen();
    void ShowConnectionFailedScreen(eTouchScreenConnectionFailedSubTypes subType);
    void ShowLostCommsScreen(bool surfaceReportsLostComms, bool lostCommsToSurface, bool lostCommsToKorvo);
    void TransitionToUnconnected();
    void ClearUI();
    void ReadExternalAppSettingsFromFile();
    void ConfigureExternalAppTFTSwitchState();
    void UpdateExternalAppType();
    void ShutDown() override;
    void RestartApplication() override;
    void RestartSBC() override;

    // Building and tearing down the user interface.
    void CreateMainWidget();
    void DeleteMenuHandlers(bool deleteOutputs);

Q_SIGNALS:
    void AddToGlobalLayer(sLayeredWidgetDetail Detail);
    void RemoveFromGlobalLayer(QWidget* Widget);
    void RemoteConnectionStateChanging();
    void TabPressed();
    void BacktabPressed();
    void TopLevelFocusRequested();

public Q_SLOTS:
    void InitialEnquiryComplete();
    void UserProfileInquiryComplete();
    void InitialLoginComplete();
    void VgaSplashScreenAtLogin();
    void TFTSwitchStateChanged(eTFTSwitchStates state);
    void ShowFullscreen(eTFTSwitchStates state, bool fullScreen) override;
    void SetFullscreen(eTFTSwitchStates state, bool fullScreen) override;
    void ShowFullUI();
    void ChangeChannel(cChannel* channel);
    // Tab requests for the processing form: dropped without a selected channel, on a screen
    // without the processing menu, or while the processing form is not visible.
    void ChangeProccessingTab(eProcessingState state) override;
    void TryToTFTConnectFilter(bool lpf) override;
    // Shows or hides the processing form, under the same conditions as the tab requests.
    void HideProcessing(bool hide);
    void SurfaceLockChanged(bool locked);
    void UpdateHelpPath();
    void HideHelp() override;
    void TurnHelpSwitchOff();
    void HardwareHelpSwitchPressed(bool on);
    void HardwareHomeSwitchPressed(bool pressed);
    void RecallShowStarted();
    void RecallShowComplete();
    void AutoUpdateTest();
    void AutoUpdateTestSurfaceFailure();
    void VgaHotPlugStart();
    void VgaHotPlugComplete();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private Q_SLOTS:
    void AddingToGlobalLayer(sLayeredWidgetDetail detail);
    void RemovingFromGlobalLayer(QWidget* widget);
    void PrivateShutDown();
    void PrivateRestart();
    void PrivateRestartSBC();

private:
    // Building (UserInterfaceDialog.cpp).
    void CreateLayout();
    void CreateHelpViewer();
    void CreateUserInterface();
    void CreateProcessingAppUserInterface();
    void CreateSettingsAppUserInterface();
    void CreateExternalAppUserInterface();
    void CreateCommonAppUserInterface();
    void CreateCommonNetObjects();
    void CreateTalkbackAssignment();
    void DisplayUserInterface();
    void CreateHandler(eMenuHandlerKind kind);
    void KeepHandlerOverRebuild(eMenuHandlerKind kind);
    void DeleteHandler(eMenuHandlerKind kind);
    void ShowHandlerAt(eMenuHandlerKind kind, eFormPosition position);
    bool HasHomeKey() const;
    bool HasScreenKeys() const;
    // Forms made ahead (UserInterfaceDialogMadeAhead.cpp).
    void StartMakingFormsAhead();
    bool MayMakeFormsAhead() const;
    void MakeFormAhead(eMenuHandlerKind kind);
    void TellFormsMadeAhead(const cMenuHandlerBase* handler);
    // Routing (UserInterfaceDialogRouting.cpp).
    void ReshowCentre(cMenuHandlerBase* handler, eTFTSwitchStates state);
    cFormHolder* BuiltHolder(cMenuHandlerBase* handler);
    // The state held while transitions were off or a menu was being built, once neither is so.
    void ShowPendingState();
    // The processing handler when a tab request may go to it, else null.
    cProcessingTabMenuHandler* ProcessingTabHandler() const;
    void FollowSelectedFXUnit();
    // Help (UserInterfaceDialogHelp.cpp).
    void LinkHelpSwitchDriver();
    void LinkHomeSwitchDriver();
    void ConnectHelpHideSignals();
    // Routing: the surface's update key opens the scenes screen's update page.
    void ConnectSceneUpdateKey();
    void ShowSceneUpdatePage();
    // Lifecycle (UserInterfaceDialogLifecycle.cpp).
    void CreateLoginUserInterface();
    // The unconnected display, made when missing, as the layout's base.
    cUnconnectedDisplayDriver* UnconnectedDisplay();
    void DeleteUnconnectedDisplay();
    void TellScreenObserver();
    void SweepUntrackedChildren();
    static bool HasCommandLineOption(const char* option);
    // As the environment says where it says, else as the user profile client says; without either
    // nobody needs to log in.
    static bool CurrentUserNeedsLogin();

    eTouchScreenType mType;
    int mControlFlags;
    // A child of the window, deleted only through DeleteUnconnectedDisplay.
    cUnconnectedDisplayDriver* mUnconnectedDisplay = nullptr;
    cLayeredWidgetLayout* mLayout = nullptr;
    QPointer<QWidget> mMainWidget;
    QPointer<cFormHolder> mSlots[FORM_POSITION_COUNT];
    QMap<int, bool> mFullScreen;
    std::unique_ptr<cMenuHandlerBase> mHandlers[MENU_HANDLER_COUNT];
    std::unique_ptr<cFormsMadeAhead> mFormsMadeAhead;
    cHelpViewer* mHelpViewer = nullptr;
    std::unique_ptr<cQtSignalSlotSwitchDriver> mHelpSwitchDriver;
    std::unique_ptr<cQtSignalSlotSwitchDriver> mHomeSwitchDriver;
    std::unique_ptr<cQtSignalSlotSwitchDriver> mSurfaceLockNameDriver;
    bool mHelpSwitchToLink = true;
    bool mHomeSwitchToLink = false;
    std::unique_ptr<cScreenKeyManagerBase> mScreenKeyManager;
    std::vector<std::unique_ptr<QObject>> mCommonNetObjects;
    bool mCommonNetObjectsMade = false;
    std::unique_ptr<cMouseRedirectingManager> mMouseRedirectingManager;
    std::unique_ptr<cNotificationPopupManager> mNotificationPopups;
    std::unique_ptr<cVirtualSoundCheckNotification> mSoundCheckBanner;
    std::unique_ptr<cStoreFailureMessages> mStoreFailureMessages;
    // A child of the window, so ClearUI's sweep takes it; the net object goes first, under the lock.
    QPointer<cTalkbackAssignmentForm> mTalkbackForm;
    // A child of the window like the talkback form; made again after ClearUI has swept it.
    QPointer<cSceneConfirmationPopupsForm> mSceneConfirmations;
    std::unique_ptr<cUITalkbackNetObject> mTalkbackNetObject;
    // Parentless while no utility set-up form shows it, so neither the main widget nor ClearUI's
    // sweep takes it; deleted by the window only.
    QPointer<cEventLogForm> mEventLogForm;
    QWidget* mShowRecallSplash = nullptr;
    QTimer* mHotPlugTimer = nullptr;
    std::unique_ptr<QLabel> mHotPlugPicture;
    std::unique_ptr<QLabel> mLoginPicture;
    // The children ClearUI's sweep must leave: the window keeps and uses them later.
    QSet<QObject*> mTrackedChildren;

    eTFTSwitchStates mCurrentState = TFT_STATE_PROCESSING;
    cChannel* mCurrentChannel = nullptr;
    cChannel* mLastRequestedChannel = nullptr;
    bool mTransitionsDisabled = false;
    bool mStateChangePending = false;
    eTFTSwitchStates mPendingState = TFT_STATE_PROCESSING;
    bool mBuildingMenu = false;
    // The keys were made before the recall: their state is the screen's, or a key pressed since.
    bool mRebuildingAfterRecall = false;
    // The menus whose build gave no form, each traced once.
    bool mUnavailableTraced[MENU_HANDLER_COUNT] = {};
    bool mShowRecallInProgress = false;
    // While a show recall's teardown deletes the menus and the main widget.
    bool mRecallTeardownUnderWay = false;
    bool mSurfaceLocked = false;
    bool mCommunicationsLost = false;
    bool mUserInterfaceBuilt = false;
    bool mUnconnectedShown = true;
    bool mShuttingDown = false;
    quint32 mExternalAppType = 0;
};
