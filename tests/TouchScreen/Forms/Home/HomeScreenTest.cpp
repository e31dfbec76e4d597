#include "TouchScreen/Forms/Home/HomeScreen.h"

#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/NetObject.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/Surface/SceneManagement/SceneManagerIntermediateData.h"
#include "QRVCommon/Encryption.h"
#include "QRVCommon/TouchScreen/UIManagers/ApplicationSurfaceInterface.h"
#include "QRVCommon/TouchScreen/UIManagers/QMLEngineManager.h"
#include "QRVCommon/TouchScreen/UIManagers/NotificationWidgetState.h"
#include "QRVCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "QRVCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "QRVCommon/TouchScreen/UIManagers/SurfaceDiscoveryObject.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "QRVQtGUIComponents/ProjectUIUtility.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/MenuHandlers/HomeMenuHandler.h"
#include "TouchScreen/Forms/Home/QuickSystemInfo.h"
#include "TouchScreen/Forms/Home/SystemInfoPanel.h"
#include "TouchScreen/Forms/Home/UnitSystemNodes.h"
#include "TouchScreen/Forms/Keyboards/KeyboardForm.h"
#include "TouchScreen/Forms/SurfaceLockForm.h"
#include "TouchScreen/Forms/Setup/Utility/EventLogForm.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TouchScreen/Forms/Unconnected/LoginForm.h"
#include "tests/support/UI/OfflineShellSuiteTest.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QQuickItem>
#include <QSignalSpy>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

QStringList LineNames(const cSystemNode* node)
{
    QStringList names;
    for (cStatus* line : node->statuses()->toList())
        names << line->name();
    return names;
}

// The touch screen's side of the surface's discovery, answering nothing: it carries the lock.
class cSilentSurfaceApplication : public cApplicationSurfaceInterface
{
public:
    void SurfaceConnectionTimeout() override {}
    void SurfaceUnitTypeInvalid() override {}
    void SurfaceVersionMissmatch() override {}
    void SurfaceInitialEnquiryComplete() override {}
    void SurfacesConnectionState(eSurfaceApplicationState, eSurfaceConnectionFailedSubTypes) override {}
    void SurfacePAFLNumberChanged(UBYTE) override {}
};

// The Home screen of the unified window the program builds, on the offline rack and surface,
// built once for the suite with the surface's discovery. Every case starts with the surface
// unlocked, the Home screen shown with no error or notification line, and the logged-in user's
// profile as the suite found it; a case that needs the panel without the keyboards and login
// forms earlier cases made asks for a window of its own (FreshWindow).
class HomeScreenTest : public cOfflineShellSuiteTest
{
protected:
    static void SetUpTestSuite()
    {
        cOfflineShellSuiteTest::SetUpTestSuite();
        // Until the discovery has read the surface. The offline surface reports no application
        // state of its own (the program's state machine does): it stays initialising, and the
        // lock is not linked to it. Waiting for its connection held every case for 200 rounds.
        cSurfaceDiscovery::Instance()->Connect("", &sSurfaceApplication);
        const cSurfaceDiscoveryObject* discovery = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject();
        for (int i = 0; i < 200 && discovery->GetState() != cSurfaceDiscoveryObject::STATE_FINISHED; ++i)
            SettleShell();
        SettleShell();
    }
    static void TearDownTestSuite()
    {
        // The window goes first, then the discovery, then the system under both.
        TakeDownWindow();
        cSurfaceDiscovery::DeleteInstance();
        cOfflineShellSuiteTest::TearDownTestSuite();
    }

    HomeScreenTest()
    {
        EXPECT_EQ(cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject()->GetState(),
                  cSurfaceDiscoveryObject::STATE_FINISHED);
        FindHome();
        mUser = Profiles().GetCurrentUser();
        mProfile = Profiles().GetUserProfile(mUser);
    }

    void FindHome()
    {
        mHome = ShownForm<cHomeScreen>();
        mPanel = nullptr;
        mInfo = nullptr;
        if (mHome != nullptr) {
            mPanel = mHome->GetSystemInfoPanel();
            mInfo = mPanel->GetQuickSystemInfo();
        }
    }

    // The suite's window built anew, for a case that must not find the keyboards and login forms
    // the cases before it made.
    void FreshWindow()
    {
        RebuildWindow();
        FindHome();
    }

    cUIUserProfileManager& Profiles() { return *cUIManagerHolder::Instance()->GetUserProfileManager(); }

    // Gives the logged-in user that password ("" for none).
    void SetCurrentPassword(const char* password)
    {
        const UWORD user = Profiles().GetCurrentUser();
        cUserProfile profile = Profiles().GetUserProfile(user);
        profile.SetPasswordValue(cEncryption::EncryptPassword(password));
        Profiles().SetUserProfile(user, profile);
    }

    static bool SurfaceLocked()
    {
        const cSurfaceDiscoveryObject* discovery = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject();
        return discovery != nullptr && discovery->GetSurfaceLock();
    }

    // The popup's button of that answer pressed: the popup closes and tells the panel.
    static void Answer(cPopupMessage* popup, eMessageResult result)
    {
        if (result == POPUP_RESULT_POSITIVE)
            popup->ReportPositiveAction();
        else if (result == POPUP_RESULT_NEGATIVE)
            popup->ReportNegativeAction();
        else
            popup->ReportNoAction();
    }

    void TypePassword(const char* password, eMessageResult result)
    {
        cKeyboardForm* keyboard = mPanel->GetPasswordKeyboard();
        ASSERT_NE(keyboard, nullptr);
        keyboard->SetText(QString::fromLatin1(password));
        Q_EMIT keyboard->KeyboardResult(keyboard, result);
    }

    // A text of the QML view, found by its object name; waits for the view's first frame.
    QString ViewText(const char* name, bool* visible = nullptr)
    {
        QQuickItem* rootItem = mInfo->rootObject();
        QQuickItem* item = rootItem != nullptr ? rootItem->findChild<QQuickItem*>(QString::fromLatin1(name)) : nullptr;
        if (item == nullptr)
            return QStringLiteral("<none>");
        if (visible != nullptr)
            *visible = item->isVisible();
        return item->property("text").toString();
    }

    // What a case changed of what the suite keeps, put back.
    ~HomeScreenTest() override
    {
        Profiles().SetUserProfile(mUser, mProfile);
        if (SurfaceLocked())
            cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject()->SetSurfaceLock(false);
        cFormHolder* full = Window().GetShownHolder(FORM_POSITION_FULL_SCREEN);
        if (full != nullptr && full->objectName() == QLatin1String("SurfaceLockFormHolder"))
            Window().SurfaceLockChanged(false);
        if (mHome != nullptr && mHome->GetFormHolder()->isHidden())
            mHome->GetFormHolder()->show();
        if (mPanel != nullptr) {
            mPanel->ClearErrorNotifications();
            for (cSystemNode* node : std::initializer_list<cSystemNode*>{mInfo->GetRackNode(), mInfo->GetSurfaceNode()})
                while (!node->messages()->isEmpty())
                    node->acknowledgeMessage(node->messages()->at(0));
        }
        if (cNotificationWidgetState* indicator = cUIManagerHolder::Instance()->GetNotificationWidgetState())
            indicator->NotificationsChecked();
        SettleShell();
    }

    static inline cSilentSurfaceApplication sSurfaceApplication;
    UWORD mUser = 0;
    cUserProfile mProfile;
    cHomeScreen* mHome = nullptr;
    cSystemInfoPanel* mPanel = nullptr;
    cQuickSystemInfo* mInfo = nullptr;
};

TEST_F(HomeScreenTest, OfflineTheUnitsListOnlyTheirClockLockAndTheViewNamesTheUser)
{
    ASSERT_NE(mHome, nullptr) << "a unified screen shows the Home screen at the centre";
    EXPECT_EQ(mHome->objectName(), QLatin1String("HomeScreen"));
    EXPECT_EQ(cUIManagerHolder::Instance()->IsHomeScreenVisible(), true);
    EXPECT_EQ(LineNames(mInfo->GetRackNode()), QStringList{QStringLiteral("Audio Sync Lock")});
    EXPECT_EQ(LineNames(mInfo->GetSurfaceNode()), QStringList{QStringLiteral("Audio Sync Lock")});
    EXPECT_EQ(mInfo->GetRackNode()->name(), QLatin1String("Korvo"));
    EXPECT_EQ(mInfo->GetSurfaceNode()->name(), QLatin1String("Surface"));

    ASSERT_NE(mInfo->rootObject(), nullptr) << "the view loads";
    const QString user = QString::fromUtf8(Profiles().GetCurrentUserProfile().GetName());
    EXPECT_FALSE(user.isEmpty());
    EXPECT_EQ(ViewText("CurrentUser"), user);
    bool roleShown = true;
    ViewText("CurrentRole", &roleShown);
    EXPECT_FALSE(roleShown) << "no role: the role row is hidden";
    bool lockShown = true;
    QQuickItem* lock = mInfo->rootObject()->findChild<QQuickItem*>(QStringLiteral("LockSurfaceButton"));
    ASSERT_NE(lock, nullptr);
    EXPECT_FALSE(lock->isVisible()) << "the editor offers no Lock Surface";
    Q_UNUSED(lockShown);

    // A recall reported by the scene client shows after "Last Scene:".
    cSceneManagerIntermediateClient* scenes = cUIManagerHolder::Instance()->GetSceneManagerIntermediateClient();
    ASSERT_NE(scenes, nullptr);
    Q_EMIT scenes->SceneRecalledSignal(QStringLiteral("Scene 3"), 2);
    SettleShell();
    EXPECT_EQ(ViewText("LastScene"), QLatin1String("Scene 3"));
    // Kept for the next start: a Home made afresh, before any recall, names it too.
    {
        cQuickSystemInfo afresh(nullptr, cQuickSystemInfo::sExpanderManagers());
        EXPECT_EQ(afresh.lastScene(), QLatin1String("Scene 3"));
    }

    EXPECT_TRUE(mInfo->IsClockRunning());
    QSignalSpy ticks(mInfo, &cQuickSystemInfo::systemTimeChanged);
    // Twice a second, every tick tells the view the time while the panel is shown.
    EXPECT_EQ(mInfo->ClockIntervalMs(), 500);
    EXPECT_TRUE(mInfo->IsClockRepeating());
    mInfo->UpdateTime();
    mInfo->UpdateTime();
    mInfo->UpdateTime();
    ASSERT_EQ(ticks.count(), 3);
    EXPECT_EQ(ticks.last().at(0).toString().size(), 8) << ticks.last().at(0).toString().toStdString();
    ticks.clear();
    mHome->GetFormHolder()->hide();
    SettleShell();
    EXPECT_FALSE(mInfo->IsClockRunning()) << "the clock stops while hidden";
    mInfo->UpdateTime();
    EXPECT_EQ(ticks.count(), 0);
    mHome->GetFormHolder()->show();
    SettleShell();
    EXPECT_TRUE(mInfo->IsClockRunning());
}

TEST_F(HomeScreenTest, ARackErrorShowsInternalErrorAndRaisesTheIndicatorUntilItIsCleared)
{
    ASSERT_NE(mPanel, nullptr);
    cNotificationWidgetState* indicator = cUIManagerHolder::Instance()->GetNotificationWidgetState();
    ASSERT_NE(indicator, nullptr);
    indicator->NotificationsChecked();

    // While Home is in view its news are not marked unread; hidden, they are.
    mPanel->ErrorReported(EVENT_LOG_SOURCE_REMOTE_KORVO);
    EXPECT_FALSE(indicator->IsErrorReported());
    mHome->GetFormHolder()->hide();
    SettleShell();
    mPanel->ErrorReported(EVENT_LOG_SOURCE_REMOTE_KORVO);
    cStatus* error = mInfo->GetRackNode()->GetInternalErrorStatus();
    EXPECT_TRUE(mInfo->GetRackNode()->statuses()->contains(error));
    EXPECT_TRUE(indicator->IsErrorReported());
    QSignalSpy clicks(mInfo, &cQuickSystemInfo::NotificationClicked);
    mInfo->statusClicked(error);
    ASSERT_EQ(clicks.count(), 1);
    EXPECT_EQ(clicks.at(0).at(0).value<eScreenState>(), eScreenState(3));
    // The event log's showing clears the line.
    cEventLogForm log(*mPanel, nullptr);
    log.AboutToShowForm();
    EXPECT_FALSE(mInfo->GetRackNode()->statuses()->contains(error));

    // A surface notification is a piece of news, gone when tapped; a source past the table is not shown.
    mPanel->NotificationReported(EVENT_LOG_SOURCE_REMOTE_SURFACE, QStringLiteral("<b>Fan</b>"), eScreenState(13));
    const size_t logged = Log().EntryCount();
    mPanel->NotificationReported(eEventLogSources(7), QStringLiteral("stray"), eScreenState(1));
    mPanel->ErrorReported(eEventLogSources(7));
    EXPECT_EQ(Log().EntryCount(), logged) << "a source past the table is ignored without a trace";
    cSystemNode* surface = mInfo->GetSurfaceNode();
    ASSERT_EQ(surface->messages()->size(), 1);
    cStatus* news = surface->messages()->at(0);
    EXPECT_EQ(news->status(), cStatus::DEVICE_INFORMATION);
    EXPECT_EQ(news->name(), QLatin1String("<b>Fan</b>"));
    surface->acknowledgeMessage(news);
    EXPECT_TRUE(surface->messages()->isEmpty());

    // Showing Home with unread marks clears them.
    indicator->ErrorReported();
    mPanel->AboutToShowForm();
    EXPECT_FALSE(indicator->IsErrorReported());
    EXPECT_FALSE(indicator->IsNotificationReported());
}

// A peer's messages that land on error sites of the objects they reach: each is refused as a
// plain event, and Home, told of the events as the editor's own log client tells it, lists no
// internal error on the surface. The same message from our own parts is a fault of ours, and does.
TEST_F(HomeScreenTest, APeersMessagesThatReachErrorSitesRaiseNoInternalError)
{
    ASSERT_NE(mPanel, nullptr);
    auto* home = dynamic_cast<cHomeMenuHandler*>(Window().GetMenuHandler(MENU_HOME));
    ASSERT_NE(home, nullptr);
    const cSurfaceSystemNode* surface = mInfo->GetSurfaceNode();
    const auto crossed = [&] { return surface->statuses()->contains(surface->GetInternalErrorStatus()); };
    // What was logged from the given entry on, handed to Home as the log's client hands it events.
    const auto tellHome = [&](size_t firstEntry) {
        const std::vector<cRecordingEventLogger::sEntry> entries = Log().Entries();
        for (size_t i = firstEntry; i < entries.size(); ++i) {
            sTraceEvent event;
            event.mLevel = int(entries[i].mLevel);
            event.SetText(entries[i].mText.c_str());
            home->EventOccurred(event, EVENT_LOG_SOURCE_LOCAL);
        }
        SettleShell();
    };
    constexpr UWORD kPeer = 3;
    constexpr UWORD kNobody = cRegistryRouter::kMaximumHandle - 1;
    const auto post = [&](const char* object, UWORD connectionId, UWORD method, const std::vector<UBYTE>& payload) {
        SyscallMessagesPollLock();
        const cNetObject* target = gRegistryRouter->FindObjectByName(object);
        const UWORD handle = target != nullptr ? target->GetHandle() : INVALID_HANDLE;
        SyscallMessagesPollUnLock();
        ASSERT_NE(handle, INVALID_HANDLE) << object;
        cKVNetMessage message(UWORD(payload.size()));
        message.SetDataBufferBytes(payload.data(), int(payload.size()), 0);
        message.mConnectionId = connectionId;
        message.mDestination = handle;
        // No object has that handle: an answer to our own parts' request goes nowhere.
        message.mSource = kNobody;
        message.mMethod = method;
        // Posted as a connection posts what it receives.
        gRegistryRouter->PostLocalMessage(message);
        SettleShell();
    };
    struct sCase
    {
        const char* mObject;
        UWORD mMethod;
        std::vector<UBYTE> mPayload;
        const char* mRefusal;
    };
    const sCase cases[] = {
        {"Show File Manager", M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, {},
         "NYI - M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE for Show File Manager on 15"},
        {"Show File Manager", M_ALL_RELATIVE_UPDATE_CURRENT_STORE, {},
         "NYI - M_ALL_RELATIVE_UPDATE_CURRENT_STORE for Show File Manager on 19"},
        // An inform-list request too short to name the object to inform.
        {"Show File Manager", M_OBJECT_ADD_TO_INFORM_LIST, {0, kPeer, 0, 0x77},
         "Add to inform list of \"Show File Manager\" refused: payload length 4, expected 10"},
        // The rack's scene header "changed" for a scene number no scene has: refused for its
        // number, or before it, as from a sender the object does not follow.
        {"StageBox Scene Manager Intermediate Data", cSceneManagerIntermediateData::kSceneHeaderChangedParameter,
         {0x01, 0xF4}, nullptr},
    };
    for (const sCase& test : cases) {
        SCOPED_TRACE(test.mRefusal != nullptr ? test.mRefusal : test.mObject);
        const size_t first = Log().EntryCount();
        post(test.mObject, kPeer, test.mMethod, test.mPayload);
        EXPECT_GE(Log().CountRefusalsSince(first, ""), 1);
        if (test.mRefusal != nullptr)
            EXPECT_EQ(Log().CountRefusalsSince(first, test.mRefusal), 1);
        EXPECT_EQ(Log().CountErrorsSince(first, ""), 0);
        tellHome(first);
        EXPECT_FALSE(crossed()) << "a peer's refused message is no internal error";
    }

    // The unbuilt update asked by our own parts is a fault of ours.
    const size_t first = Log().EntryCount();
    post("Show File Manager", LOCAL_CONNECTION_ID, M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, {});
    EXPECT_EQ(Log().CountErrorsSince(first, "NYI - M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE for Show File Manager on 15"), 1);
    tellHome(first);
    EXPECT_TRUE(crossed());
}

TEST_F(HomeScreenTest, ANotificationSelectsItsMenuFirstWhereItHasOne)
{
    ASSERT_NE(mPanel, nullptr);
    mPanel->NotificationClicked(eScreenState(12));
    SettleShell();
    EXPECT_EQ(Window().GetTFTState(), TFT_STATE_KORVO_SETUP);
    mPanel->NotificationClicked(eScreenState(9));
    SettleShell();
    EXPECT_EQ(Window().GetTFTState(), TFT_STATE_KORVO_SETUP) << "state 9 is only routed";
    mPanel->NotificationClicked(eScreenState(3));
    SettleShell();
    EXPECT_EQ(Window().GetTFTState(), TFT_STATE_UTILITY_SETUP);
    const size_t logged = Log().EntryCount();
    mPanel->NotificationClicked(eScreenState(-1));
    mPanel->NotificationClicked(eScreenState(99));
    SettleShell();
    EXPECT_EQ(Log().EntryCount(), logged) << "no trace";
    EXPECT_EQ(Window().GetTFTState(), TFT_STATE_UTILITY_SETUP) << "states past the table are ignored";
}

TEST_F(HomeScreenTest, SwitchUserOpensTheLoginFormAndHidingHomeClosesIt)
{
    ASSERT_NE(mPanel, nullptr);
    mPanel->UsersButtonPressed();
    EXPECT_TRUE(mPanel->IsLoginFormOpen());
    EXPECT_TRUE(mPanel->LocalLayerWidgets().contains(mPanel->GetLoginForm()));
    mHome->AboutToHideForm();
    EXPECT_FALSE(mPanel->IsLoginFormOpen());
    EXPECT_FALSE(mPanel->LocalLayerWidgets().contains(mPanel->GetLoginForm()));
}

TEST_F(HomeScreenTest, AUserWithoutPasswordLocksAtOnceAndTheWindowShowsTheLockForm)
{
    FreshWindow();
    ASSERT_NE(mPanel, nullptr);
    SetCurrentPassword("");
    mPanel->LockSurfaceButtonPressed();
    EXPECT_TRUE(mPanel->GetLockSurfacePopup()->IsDisplaying());
    EXPECT_EQ(mPanel->GetLockSurfacePopup()->Title(), QLatin1String("Lock Surface?"));
    Answer(mPanel->GetLockSurfacePopup(), POPUP_RESULT_POSITIVE);
    EXPECT_EQ(mPanel->GetPasswordKeyboard(), nullptr) << "no keyboard for a user without a password";
    EXPECT_TRUE(SurfaceLocked());

    // The surface reports its lock to the window, which shows the lock form full screen.
    Window().SurfaceLockChanged(true);
    SettleShell();
    cFormHolder* full = Window().GetShownHolder(FORM_POSITION_FULL_SCREEN);
    ASSERT_NE(full, nullptr);
    EXPECT_EQ(full->objectName(), QLatin1String("SurfaceLockFormHolder"));
    auto* lockForm = qobject_cast<cSurfaceLockForm*>(full->GetForm());
    ASSERT_NE(lockForm, nullptr);
    EXPECT_TRUE(lockForm->IsBackgroundShown());
    EXPECT_EQ(lockForm->GetBackgroundImage()->Pixmap().size(), QSize(1024, 768));
    EXPECT_TRUE(lockForm->GetUnlockButton()->isVisibleTo(lockForm->GetBackgroundImage()));
    EXPECT_EQ(lockForm->GetUnlockButton()->geometry(), QRect(422, 490, 180, 30));
    SavePicture(&Window(), "surface-lock-form");

    // Without a password one press unlocks, with no login form.
    lockForm->UnlockSurfaceButtonPressed();
    EXPECT_FALSE(SurfaceLocked());
    EXPECT_EQ(lockForm->GetLoginForm(), nullptr);
    Window().SurfaceLockChanged(false);
    SettleShell();
    EXPECT_FALSE(lockForm->IsBackgroundShown());
}

TEST_F(HomeScreenTest, TheLockFormHoldsItsPictureBeforeItIsFirstShown)
{
    ASSERT_NE(mHome, nullptr);
    cSurfaceLockForm form(*mHome, nullptr);
    EXPECT_FALSE(form.IsBackgroundShown());
    EXPECT_EQ(form.GetBackgroundImage()->Pixmap().size(), QSize(1024, 768));
    EXPECT_EQ(form.GetBackgroundImage()->size(), QSize(1024, 768));
}

TEST_F(HomeScreenTest, WithAPasswordTheLockFormUnlocksOnAnyLogin)
{
    SetCurrentPassword("secret");
    Window().SurfaceLockChanged(true);
    SettleShell();
    cFormHolder* full = Window().GetShownHolder(FORM_POSITION_FULL_SCREEN);
    ASSERT_NE(full, nullptr);
    auto* lockForm = qobject_cast<cSurfaceLockForm*>(full->GetForm());
    ASSERT_NE(lockForm, nullptr);
    cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject()->SetSurfaceLock(true);

    lockForm->UnlockSurfaceButtonPressed();
    cLoginForm* login = lockForm->GetLoginForm();
    ASSERT_NE(login, nullptr);
    EXPECT_EQ(login->objectName(), QLatin1String("SurfaceLockLogin"));
    EXPECT_EQ(login->geometry(), QRect(162, 134, 700, 500)) << "centred on the screen";
    EXPECT_TRUE(lockForm->IsLoginShown());
    EXPECT_TRUE(lockForm->IsLoginPending());
    EXPECT_TRUE(SurfaceLocked());

    // Unlocked from elsewhere while the login is open: both leave the screen; locked again, both
    // return.
    lockForm->AboutToHideForm();
    EXPECT_FALSE(lockForm->IsBackgroundShown());
    EXPECT_FALSE(lockForm->IsLoginShown());
    EXPECT_TRUE(lockForm->IsLoginPending());
    lockForm->AboutToShowForm();
    EXPECT_TRUE(lockForm->IsBackgroundShown());
    EXPECT_TRUE(lockForm->IsLoginShown());

    lockForm->UnlockSurfaceButtonPressed();
    EXPECT_EQ(lockForm->GetLoginForm(), login) << "made once";

    // A login on the form, with the user's password, unlocks and takes the login form away.
    SettleShell();
    EXPECT_TRUE(SurfaceLocked()) << "showing the login form logs nobody in";
    login->LoginButtonPressed();
    cKeyboardForm* keyboard = login->GetKeyboard();
    ASSERT_NE(keyboard, nullptr);
    keyboard->SetText(QStringLiteral("secret"));
    Q_EMIT keyboard->KeyboardResult(keyboard, POPUP_RESULT_POSITIVE);
    SettleShell();
    EXPECT_FALSE(SurfaceLocked());
    EXPECT_FALSE(lockForm->IsLoginShown());
    EXPECT_FALSE(lockForm->IsLoginPending());
    EXPECT_FALSE(lockForm->LocalLayerWidgets().contains(login)) << "the login form leaves its layer as it logs in";

    // Any user's login: a second login after the lock comes back unlocks too.
    cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject()->SetSurfaceLock(true);
    lockForm->UnlockSurfaceButtonPressed();
    Q_EMIT Profiles().UserLogin(3);
    EXPECT_FALSE(SurfaceLocked());
    EXPECT_FALSE(lockForm->IsLoginPending());
    SettleShell();
}

TEST_F(HomeScreenTest, TheLockAsksForThePasswordAndAWrongOneOffersAnotherTry)
{
    ASSERT_NE(mPanel, nullptr);
    SetCurrentPassword("secret");
    Answer(mPanel->GetLockSurfacePopup(), POPUP_RESULT_POSITIVE);
    cKeyboardForm* keyboard = mPanel->GetPasswordKeyboard();
    ASSERT_NE(keyboard, nullptr);
    EXPECT_TRUE(mPanel->IsPasswordKeyboardOpen());
    EXPECT_EQ(keyboard->TextEdit()->echoMode(), QLineEdit::Password);
    const QString user = QString::fromUtf8(Profiles().GetCurrentUserProfile().GetName());
    auto* title = keyboard->findChild<cTextDisplay*>(QStringLiteral("TitleTextDisplay"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->GetText(), QStringLiteral("Enter Password for %1").arg(user));

    // Another keyboard's answer is not this flow's.
    cKeyboardForm stranger(QStringLiteral("x"), POPUP_BUTTONS_OK, CHAR_SET_ALPHANUMERIC, 16);
    mPanel->KeyboardResult(&stranger, POPUP_RESULT_POSITIVE);
    EXPECT_TRUE(mPanel->IsPasswordKeyboardOpen());

    // Cancel: closed, unlocked, no popup.
    TypePassword("secret", POPUP_RESULT_NO_ACTION);
    EXPECT_FALSE(mPanel->IsPasswordKeyboardOpen());
    EXPECT_FALSE(mPanel->GetIncorrectPasswordPopup()->IsDisplaying());
    EXPECT_FALSE(SurfaceLocked());

    Answer(mPanel->GetLockSurfacePopup(), POPUP_RESULT_POSITIVE);
    TypePassword("wrong", POPUP_RESULT_POSITIVE);
    EXPECT_FALSE(SurfaceLocked());
    EXPECT_FALSE(mPanel->IsPasswordKeyboardOpen());
    EXPECT_TRUE(mPanel->GetIncorrectPasswordPopup()->IsDisplaying());
    EXPECT_EQ(mPanel->GetIncorrectPasswordPopup()->Title(), QLatin1String("Incorrect Password"));
    EXPECT_EQ(keyboard->GetText(), QString()) << "the typed text goes with the keyboard";

    Answer(mPanel->GetIncorrectPasswordPopup(), POPUP_RESULT_POSITIVE);
    EXPECT_TRUE(mPanel->IsPasswordKeyboardOpen()) << "Try Again? Yes opens the keyboard again";
    EXPECT_EQ(mPanel->GetPasswordKeyboard(), keyboard) << "and reuses it";
    TypePassword("secret", POPUP_RESULT_POSITIVE);
    EXPECT_TRUE(SurfaceLocked());
}

TEST_F(HomeScreenTest, PowerDownInScenePreviewIsRefused)
{
    ASSERT_NE(mPanel, nullptr);
    cSceneManagerIntermediateClient* scenes = cUIManagerHolder::Instance()->GetSceneManagerIntermediateClient();
    ASSERT_NE(scenes, nullptr);
    scenes->SetPreviewMode(true);
    mPanel->PowerDownButtonPressed();
    EXPECT_TRUE(mPanel->GetScenePreviewPopup()->IsDisplaying());
    EXPECT_FALSE(mPanel->GetPowerDownPopup()->IsDisplaying());
    Answer(mPanel->GetScenePreviewPopup(), POPUP_RESULT_POSITIVE);
    EXPECT_TRUE(Window().isVisible()) << "never shut down";
    scenes->SetPreviewMode(false);
}

// The pictures of the system panel's child tabs, from the view's items.
QList<QQuickItem*> ChildTabPictures(QQuickItem* root)
{
    QList<QQuickItem*> pictures;
    std::function<void(QQuickItem*)> collect = [&](QQuickItem* item) {
        if (item->property("source").toString().startsWith(
                QLatin1String("image://graphicsfactory/BUTTON_SYSTEM_STATUS_PANEL_BUTTON")))
            pictures.append(item);
        for (QQuickItem* child : item->childItems())
            collect(child);
    };
    if (root != nullptr)
        collect(root);
    return pictures;
}

TEST_F(HomeScreenTest, TheChosenChildTabIsDrawnOnAndTheOthersOff)
{
    ASSERT_NE(mInfo->rootObject(), nullptr);
    const QList<QQuickItem*> pictures = ChildTabPictures(mInfo->rootObject());
    ASSERT_GE(pictures.size(), 2);
    const auto source = [](QQuickItem* picture) { return picture->property("source").toString(); };
    for (QQuickItem* picture : pictures)
        EXPECT_EQ(source(picture), QLatin1String("image://graphicsfactory/BUTTON_SYSTEM_STATUS_PANEL_BUTTON_*OFF*"));

    // Choosing a tab's node in its bar, as a tap does.
    QQuickItem* tab = pictures.first()->parentItem();
    QQuickItem* bar = tab->parentItem();
    const QVariant node = tab->property("node");
    ASSERT_TRUE(QMetaObject::invokeMethod(bar, "select", Q_ARG(QVariant, node)));
    EXPECT_EQ(source(pictures.first()), QLatin1String("image://graphicsfactory/BUTTON_SYSTEM_STATUS_PANEL_BUTTON_*ON*"));
    for (QQuickItem* picture : pictures.mid(1))
        if (picture->parentItem()->parentItem() == bar)
            EXPECT_EQ(source(picture), QLatin1String("image://graphicsfactory/BUTTON_SYSTEM_STATUS_PANEL_BUTTON_*OFF*"));
    ASSERT_TRUE(QMetaObject::invokeMethod(bar, "select", Q_ARG(QVariant, QVariant::fromValue<QObject*>(nullptr))));
    EXPECT_EQ(source(pictures.first()), QLatin1String("image://graphicsfactory/BUTTON_SYSTEM_STATUS_PANEL_BUTTON_*OFF*"));
}

TEST_F(HomeScreenTest, PictureOfHome)
{
    ASSERT_NE(mHome, nullptr);
    mPanel->ErrorReported(EVENT_LOG_SOURCE_REMOTE_KORVO);
    mPanel->NotificationReported(EVENT_LOG_SOURCE_REMOTE_SURFACE, QStringLiteral("Clock source changed"),
                                 eScreenState(13));
    mPanel->ShowProblemDeviceStatusPanel();
    // The rack's expander group chosen among its child tabs slides out beside the tree.
    ASSERT_NE(mInfo->rootObject(), nullptr);
    mInfo->rootObject()->setProperty("firstSelection",
                                     QVariant::fromValue<QObject*>(mInfo->GetRackNode()->children()->at(0)));
    // The view's pictures load on their own thread.
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 1500)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    SavePicture(&Window(), "home-screen");
}

} // namespace
