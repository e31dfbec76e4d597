#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/NetObject.h"
#include "KVNet/Core/ParameterPayloadCheck.h"
#include "KVNet/Core/OutsideInputTraceScope.h"
#include "QRVCommon/EventLog/BaseEventLogger.h"
#include "QRVCommon/EventLog/EventLogServer.h"
#include "QRVCommon/EventLog/EventLoggerController.h"
#include "QRVCommon/TouchScreen/EventLogs/EventLogAggregator.h"
#include "QRVCommon/TouchScreen/UIManagers/QMLEngineManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "QRVQtGUIComponents/ProjectLooks.h"
#include "TouchScreen/Core/Common/TouchScreenLooks.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/UILooks.h"
#include "TouchScreen/Core/MenuHandlers/EastMenuHandler.h"
#include "TouchScreen/Core/MenuHandlers/FXMenuHandler.h"
#include "TouchScreen/Forms/Processing/FXForm.h"
#include "TouchScreen/Core/MenuHandlers/GangingMenuHandler.h"
#include "TouchScreen/Core/MenuHandlers/HomeMenuHandler.h"
#include "TouchScreen/Core/MenuHandlers/KorvoSetupMenuHandler.h"
#include "TouchScreen/Core/MenuHandlers/LoginMenuHandler.h"
#include "TouchScreen/Core/MenuHandlers/MeteringMenuHandler.h"
#include "TouchScreen/Core/MenuHandlers/OutputsMenuHandler.h"
#include "TouchScreen/Core/MenuHandlers/ProcessingMenuHandler.h"
#include "TouchScreen/Core/MenuHandlers/RoutingMenuHandler.h"
#include "TouchScreen/Core/MenuHandlers/ScenesMenuHandler.h"
#include "TouchScreen/Core/MenuHandlers/SouthMenuHandler.h"
#include "TouchScreen/Core/MenuHandlers/SurfaceLockMenuHandler.h"
#include "TouchScreen/Core/MenuHandlers/SurfaceSetupMenuHandler.h"
#include "TouchScreen/Core/MenuHandlers/UtilitySetupMenuHandler.h"
#include "TouchScreen/Core/MenuHandlers/WestMenuHandler.h"
#include "TouchScreen/Core/PlaceholderMenuHandler.h"
#include "TouchScreen/Forms/EastWestSettingsSceneList.h"
#include "TouchScreen/Forms/IO/IOForm.h"
#include "TouchScreen/Forms/Processing/Overview/MultiChannel/MultiChannelWidget.h"
#include "TouchScreen/Forms/Processing/Overview/MultiChannelOverviewForm.h"
#include "TouchScreen/Forms/Processing/ProcessingForm.h"
#include "TouchScreen/Forms/West/WestProcessingForm.h"
#include "TouchScreen/Forms/Scenes/ScenesTabForm.h"
#include "TouchScreen/Forms/Setup/Utility/EventLogForm.h"
#include "TouchScreen/Forms/Setup/SurfaceSetupForm.h"
#include "TouchScreen/Forms/Setup/UtilitySetupForm.h"
#include "TouchScreen/Forms/Home/HomeScreen.h"
#include "TouchScreen/Forms/Home/QuickSystemInfo.h"
#include "TouchScreen/Forms/Home/SystemInfoPanel.h"
#include "TouchScreen/Forms/Home/UnitSystemNodes.h"
#include "TouchScreen/Forms/Unconnected/ImageForm.h"
#include "QRVQtGUIComponents/ProjectUIUtility.h"
#include "TouchScreen/Forms/Keyboards/KeyboardForm.h"
#include "TouchScreen/Forms/Unconnected/LoginForm.h"
#include "TouchScreen/Forms/Unconnected/NoSelectionSplash.h"
#include "tests/support/KVNetTestSystem.h"

#include <QCoreApplication>
#include <QColor>
#include <QDir>
#include <QImage>
#include <QPoint>
#include <QQuickItem>
#include <QQuickWidget>
#include <QPointer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

// The window as the handlers see it: the screen's context and a record of what it was asked to
// show.
class cRecordingParent : public cMenuHandlerParent
{
public:
    explicit cRecordingParent(eTouchScreenType type)
        : cMenuHandlerParent(new cControlData::cControlDataInternal(nullptr, {}, type, nullptr))
    {
    }
    ~cRecordingParent() override { DestroyControlData(); }

    void ShowForm(cFormHolder* holder, eFormPosition position) override { mShown.push_back({holder, position}); }

    std::vector<std::pair<cFormHolder*, eFormPosition>> mShown;
};

class cScalingFactor
{
public:
    explicit cScalingFactor(double factor) { cScreenScaling::SetScalingFactor(factor); }
    ~cScalingFactor() { cScreenScaling::SetScalingFactor(1.0); }
};

class MenuHandlersTest : public ::testing::Test
{
protected:
    // The Home screen's view made the touch screen's shared QML engine: it goes with the suite.
    static void TearDownTestSuite() { cQMLEngineManager::DeleteInstance(); }

    cKVNetTestSystem mSystem;
    // The Home screen's popups and keyboard draw with the project's fonts, and the processing
    // screen's tabs with the touch screen's, as in the program.
    cUILooks mLooks{TouchScreenLooks()};
    cRecordingParent mUnified{TOUCH_SCREEN_UNIFIED};
};

template <typename tForm>
tForm* FormOf(cFormHolder* holder)
{
    return holder != nullptr ? qobject_cast<tForm*>(holder->GetForm()) : nullptr;
}

struct sHandlerCase
{
    const char* mHolderName;
    std::function<cMenuHandlerBase*(cMenuHandlerParent*)> mMake;
    bool mBuiltAtConstruction;
    // Design pixels.
    QSize mSize;
    const char* mFormName;
};

const std::vector<sHandlerCase>& HandlerCases()
{
    static const std::vector<sHandlerCase> cases = {
        {"ProcessingFormHolder", [](cMenuHandlerParent* p) { return new cProcessingMenuHandler(p); }, false,
         {790, 600}, "ProcessingForm"},
        {"MeteringFormHolder", [](cMenuHandlerParent* p) { return new cMeteringMenuHandler(p); }, false, {790, 600},
         "ParentMeteringForm"},
        // Made at 1024 x 768 and set up at once: the centre size of its option's default.
        {"OutputsFormHolder", [](cMenuHandlerParent* p) { return new cOutputsMenuHandler(p); }, false, {790, 600},
         "IOForm"},
        {"ScenesFormHolder", [](cMenuHandlerParent* p) { return new cScenesMenuHandler(p); }, false, {790, 600},
         "ScenesTabForm"},
        {"GangingFormHolder", [](cMenuHandlerParent* p) { return new cGangingMenuHandler(p); }, false, {790, 600},
         "GangingForm"},
        {"KorvoSetupFormHolder", [](cMenuHandlerParent* p) { return new cKorvoSetupMenuHandler(p); }, false,
         {790, 600}, "KorvoSetupForm"},
        {"SurfaceSetupFormHolder", [](cMenuHandlerParent* p) { return new cSurfaceSetupMenuHandler(p); }, false,
         {790, 600}, "SurfaceSetupForm"},
        {"UtilitySetupFormHolder", [](cMenuHandlerParent* p) { return new cUtilitySetupMenuHandler(p); }, false,
         {790, 600}, "UtilitySetupForm"},
        {"RoutingFormHolder", [](cMenuHandlerParent* p) { return new cRoutingMenuHandler(p); }, false, {790, 600},
         "RoutingForm"},
        {"EastFormHolder", [](cMenuHandlerParent* p) { return new cEastMenuHandler(p); }, false, {112, 541},
         "EastComponentForm"},
        {"SouthFormHolder", [](cMenuHandlerParent* p) { return new cSouthMenuHandler(p); }, false, {1024, 163},
         "SouthForm"},
        {"WestFormHolder", [](cMenuHandlerParent* p) { return new cWestMenuHandler(p); }, false, {112, 541},
         "WestProcessingForm"},
        {"SurfaceLockFormHolder", [](cMenuHandlerParent* p) { return new cSurfaceLockMenuHandler(p); }, true,
         {1024, 768}, "SurfaceLockForm"},
        {"HomeFormHolder", [](cMenuHandlerParent* p) { return new cHomeMenuHandler(p); }, true, {790, 600}, "HomeScreen"},
        {"LoginFormHolder", [](cMenuHandlerParent* p) { return new cLoginMenuHandler(p); }, true, {1024, 768},
         "Main Login Form"},
    };
    return cases;
}

TEST_F(MenuHandlersTest, EveryHandlerBuildsItsNamedHolderOfTheScaledSizeOnceWhenItsMenuNeedsIt)
{
    // Halves round up: 112 x 1.5 = 168, 541 x 1.5 = 811.5 -> 812, 163 x 1.5 = 244.5 -> 245.
    cScalingFactor scaling(1.5);
    for (const sHandlerCase& c : HandlerCases()) {
        SCOPED_TRACE(c.mHolderName);
        std::unique_ptr<cMenuHandlerBase> handler(c.mMake(&mUnified));
        EXPECT_EQ(handler->GetCurrentHolder() != nullptr, c.mBuiltAtConstruction);

        cFormHolder* holder = handler->GetCurrentForm();
        ASSERT_NE(holder, nullptr);
        EXPECT_EQ(holder->objectName(), QLatin1String(c.mHolderName));
        const QSize scaled(int(c.mSize.width() * 1.5 + 0.5), int(c.mSize.height() * 1.5 + 0.5));
        EXPECT_EQ(holder->size(), scaled);
        ASSERT_NE(holder->GetForm(), nullptr);
        EXPECT_EQ(holder->GetForm()->objectName(), QLatin1String(c.mFormName));
        EXPECT_EQ(holder->GetForm()->parent(), holder) << "the holder owns its form";
        EXPECT_EQ(handler->GetCurrentForm(), holder) << "the holder is never replaced";

        // The handler takes its holder and form with it.
        QPointer<cFormHolder> holderAlive(holder);
        QPointer<cFormBase> formAlive(holder->GetForm());
        handler.reset();
        EXPECT_TRUE(holderAlive.isNull());
        EXPECT_TRUE(formAlive.isNull());
    }
    EXPECT_TRUE(mUnified.mShown.empty()) << "handlers show nothing by themselves";
}

TEST_F(MenuHandlersTest, TheEffectsHolderIsThePanelAndTheUnitListUnderIt)
{
    EXPECT_EQ(cFXMenuHandler::CalculateFormSize(), QSize(790, 598));
    cFXMenuHandler handler(&mUnified);
    ASSERT_NE(handler.GetFXForm(), nullptr);
    EXPECT_EQ(handler.GetCurrentForm()->size(), QSize(790, 598));

    // 790 x 1.25 = 987.5 -> 988 and 272 x 1.25 = 340; the list's 326 x 1.25 = 407.5 is truncated.
    cScalingFactor scaling(1.25);
    handler.Resize();
    EXPECT_EQ(handler.GetCurrentForm()->size(), QSize(988, 340 + 407));
}

TEST_F(MenuHandlersTest, TheEffectsMenuPutsItsFormOnTheUnitTheWindowNames)
{
    cFXMenuHandler handler(&mUnified);
    cFXUnitMenuHandler& follower = handler;
    follower.FXUnitSelected(5, false);
    ASSERT_NE(handler.GetFXForm(), nullptr);
    EXPECT_EQ(handler.GetFXForm()->SelectedUnit(), 5);
}

TEST_F(MenuHandlersTest, TheProcessingMenuShowsItsActiveTabWheneverItIsAskedAgain)
{
    cProcessingMenuHandler handler(&mUnified);
    cFormHolder* first = handler.GetCurrentForm();
    auto* form = FormOf<cProcessingForm>(first);
    ASSERT_NE(form, nullptr);
    cFormHolder* second = handler.GetCurrentForm();
    EXPECT_EQ(first, second);
    // Shown again, the form has its active tab's form as its active child, built once.
    ASSERT_NE(form->ActiveChild(), nullptr);
    EXPECT_EQ(form->ActiveChild(), form->GetBlockForm(cProcessingForm::FORM_BANK));
    EXPECT_EQ(form->BuiltFormCount(), 1);
}

TEST_F(MenuHandlersTest, AScreenStateBuildsALazyFormFirstThenReachesIt)
{
    cScenesMenuHandler scenes(&mUnified);
    ASSERT_EQ(scenes.GetCurrentHolder(), nullptr);
    scenes.SetScreenState(eScreenState(16));
    auto* form = FormOf<cScenesTabForm>(scenes.GetCurrentHolder());
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->ActiveChild(), form->GetTabForm(cScenesTabForm::TAB_SCENE_MANAGER));
    scenes.SetScreenState(eScreenState(10));
    ASSERT_NE(form->GetTabForm(cScenesTabForm::TAB_CUE_LIST_EDITOR), nullptr);
    EXPECT_EQ(form->ActiveChild(), form->GetTabForm(cScenesTabForm::TAB_CUE_LIST_EDITOR));

    cSurfaceSetupMenuHandler surface(&mUnified);
    surface.SetScreenState(eScreenState(1));
    surface.ConnectTFTBrightnessControl();
    auto* setup = FormOf<cSurfaceSetupForm>(surface.GetCurrentHolder());
    ASSERT_NE(setup, nullptr);
    EXPECT_EQ(setup->LastScreenState(), 1);
    EXPECT_EQ(setup->BrightnessConnectCount(), 1);
}

// Built on the window's first ask, the matrix is set up at once and only once.
TEST_F(MenuHandlersTest, TheMatrixIsBuiltAndSetUpByItsFirstScreenState)
{
    cOutputsMenuHandler handler(&mUnified);
    ASSERT_EQ(handler.GetCurrentHolder(), nullptr);
    handler.SetScreenState(SCREEN_STATE_VIRTUAL_SOUNDCHECK);
    auto* form = FormOf<cIOForm>(handler.GetCurrentHolder());
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->InitFullScreenCount(), 1);
    EXPECT_EQ(form->LastScreenState(), int(SCREEN_STATE_VIRTUAL_SOUNDCHECK));
    EXPECT_EQ(handler.GetCurrentForm(), handler.GetCurrentHolder());
    QCoreApplication::processEvents();
    EXPECT_EQ(form->InitFullScreenCount(), 1);
}

TEST_F(MenuHandlersTest, TheUtilitySetupShowsTheWindowsEventLogWithoutOwningIt)
{
    auto* eventLog = new cEventLogForm(mUnified, nullptr);
    QPointer<cEventLogForm> eventLogAlive(eventLog);
    {
        cUtilitySetupMenuHandler handler(&mUnified, eventLog);
        auto* form = FormOf<cUtilitySetupForm>(handler.GetCurrentForm());
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->GetEventLogForm(), eventLog);
    }
    EXPECT_FALSE(eventLogAlive.isNull());
    delete eventLog;
}

TEST_F(MenuHandlersTest, TheWestPanelFollowsTheScreenType)
{
    cWestMenuHandler unified(&mUnified);
    auto* strip = FormOf<cWestProcessingForm>(unified.GetCurrentForm());
    ASSERT_NE(strip, nullptr);
    EXPECT_TRUE(strip->IsInitialised());

    cRecordingParent settingsScreen(TOUCH_SCREEN_SETTINGS);
    cWestMenuHandler settings(&settingsScreen);
    auto* list = FormOf<cEastWestSettingsSceneList>(settings.GetCurrentForm());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->objectName(), QLatin1String("EastWestSettingsSceneList"));
    EXPECT_EQ(list->GetListName(), QByteArray("West Settings Form Scenes List"));
    EXPECT_EQ(list->GetText(), QLatin1String("WEST_MAIN"));

    cRecordingParent noScreen(TOUCH_SCREEN_NONE);
    cWestMenuHandler none(&noScreen);
    const int errors = mSystem.Log().ErrorCount();
    EXPECT_EQ(none.GetCurrentForm(), nullptr);
    EXPECT_EQ(mSystem.Log().ErrorCount(), errors + 1);
    EXPECT_TRUE(mSystem.Log().HasError("Unhandled Screen Mode"));
}

TEST_F(MenuHandlersTest, TheProcessingScreenLogsInBehindTheSplashTheOthersWithTheLoginForm)
{
    cRecordingParent processingScreen(TOUCH_SCREEN_PROCESSING);
    cLoginMenuHandler blank(&processingScreen);
    EXPECT_EQ(blank.GetCurrentForm()->objectName(), QLatin1String(cLoginMenuHandler::kBlankHolderName));
    EXPECT_NE(FormOf<cImageForm>(blank.GetCurrentForm()), nullptr);

    cLoginMenuHandler login(&mUnified);
    EXPECT_EQ(login.GetCurrentForm()->objectName(), QLatin1String(cLoginMenuHandler::kLoginHolderName));
    EXPECT_NE(FormOf<cLoginForm>(login.GetCurrentForm()), nullptr);
}

// Showing the login form logs nobody in: the user it lists logs in with the password typed.
TEST_F(MenuHandlersTest, TheLoginFormLogsInItsUserWithThePasswordTyped)
{
    constexpr UWORD kAdministrator = 0;
    cUIUserProfileManager profiles;
    cUserProfile administrator;
    administrator.SetEnabled(true);
    administrator.SetName("Admin");
    administrator.SetStartScene(0xFFFF);
    administrator.SetPasswordValue(cProjectUIUtility::EncryptPassword(QStringLiteral("secret")));
    profiles.SetUserProfile(kAdministrator, administrator);
    cUIManagerHolder::Instance()->SetUserProfileManager(&profiles);

    cLoginMenuHandler login(&mUnified);
    auto* form = FormOf<cLoginForm>(login.GetCurrentForm());
    ASSERT_NE(form, nullptr);
    login.GetCurrentForm()->AboutToShowForm();
    QCoreApplication::processEvents();
    EXPECT_EQ(profiles.GetCurrentUser(), cUIUserProfileManager::kNoUser);

    form->LoginButtonPressed();
    cKeyboardForm* keyboard = form->GetKeyboard();
    ASSERT_NE(keyboard, nullptr);
    keyboard->SetText(QStringLiteral("secret"));
    Q_EMIT keyboard->KeyboardResult(keyboard, POPUP_RESULT_POSITIVE);
    EXPECT_EQ(profiles.GetCurrentUser(), kAdministrator);

    cUIManagerHolder::Instance()->SetUserProfileManager(nullptr);
    cUIManagerHolder::DeleteInstance();
}

sTraceEvent Event(int level, int value, const char* text)
{
    sTraceEvent event;
    event.mLevel = level;
    event.mValue = value;
    event.SetText(text);
    return event;
}

// The last message of a unit's node on the Home screen.
const cStatus* LastMessage(const cSystemNode* node)
{
    const int count = node->messages()->size();
    return count > 0 ? node->messages()->at(count - 1) : nullptr;
}

TEST_F(MenuHandlersTest, TheHomeScreenHearsNotificationsWithTheirPageAndErrors)
{
    cHomeMenuHandler home(&mUnified);
    ASSERT_NE(home.GetEventLogAggregator(), nullptr);
    EXPECT_EQ(home.GetEventLogAggregator()->parent(), &home);
    ASSERT_NE(home.GetHomeScreen(), nullptr);
    cQuickSystemInfo* info = home.GetHomeScreen()->GetSystemInfoPanel()->GetQuickSystemInfo();
    const cSystemNode* rack = info->GetRackNode();
    const cSystemNode* surface = info->GetSurfaceNode();

    struct sCase
    {
        int mValue;
        int mScreenState;
    };
    // Values past the last page go to the system info page.
    for (sCase c : {sCase{16, 16}, sCase{17, 2}, sCase{0, 0}, sCase{255, 2}}) {
        home.EventOccurred(Event(EventLogger::EVENT_LOG_NOTIFICATION, c.mValue, "Clock lost"),
                           EVENT_LOG_SOURCE_REMOTE_KORVO);
        ASSERT_NE(LastMessage(rack), nullptr);
        EXPECT_EQ(int(LastMessage(rack)->desiredScreenState()), c.mScreenState) << c.mValue;
    }
    EXPECT_EQ(LastMessage(rack)->name(), QLatin1String("Clock lost"));
    EXPECT_EQ(rack->messages()->size(), 4);
    EXPECT_EQ(surface->messages()->size(), 0);
    EXPECT_FALSE(rack->statuses()->contains(info->GetRackNode()->GetInternalErrorStatus()));

    // Errors put the event log line on the node of their unit; other levels are not shown.
    home.EventOccurred(Event(EventLogger::EVENT_LOG_ERROR, 0, "Fan"), EVENT_LOG_SOURCE_LOCAL);
    home.EventOccurred(Event(EventLogger::EVENT_LOG_EXPLICIT_ERROR, 0, "PSU"), EVENT_LOG_SOURCE_REMOTE_KORVO);
    home.EventOccurred(Event(EventLogger::EVENT_LOG_EVENT, 0, "Scene 3"), EVENT_LOG_SOURCE_LOCAL);
    home.EventOccurred(Event(EventLogger::EVENT_LOG_HISTORY, 0, "Boot"), EVENT_LOG_SOURCE_LOCAL);
    EXPECT_TRUE(surface->statuses()->contains(info->GetSurfaceNode()->GetInternalErrorStatus()));
    EXPECT_TRUE(rack->statuses()->contains(info->GetRackNode()->GetInternalErrorStatus()));
    EXPECT_EQ(rack->messages()->size(), 4);
    EXPECT_EQ(surface->messages()->size(), 0);

    // A list is told event by event, in order.
    home.RecentEventsOccurred({Event(1, 3, "first"), Event(2, 0, "error"), Event(1, 5, "last")}, true,
                              EVENT_LOG_SOURCE_REMOTE_SURFACE);
    EXPECT_EQ(surface->messages()->size(), 2);
    EXPECT_EQ(LastMessage(surface)->name(), QLatin1String("last"));
    EXPECT_EQ(int(LastMessage(surface)->desiredScreenState()), 5);
}

// The editor's own logger on its thread, without files.
class cThreadEventLogger : public cBaseEventLogger
{
    void InitOnThread() override
    {
        cBaseEventLogger::InitOnThread();
        SetInitComplete();
    }
};

class cDefaultNetObject : public cNetObject
{
public:
    cDefaultNetObject() : cNetObject("Home Refusal Target", 4, false, false) {}
    ~cDefaultNetObject() override { Unregister(); }
};

TEST_F(MenuHandlersTest, APeersRefusedMessagesAreEventsWhileAFaultOfOurOwnRaisesTheCross)
{
    // Traces go from the trace functions through the logger and its server to Home, as in the
    // program.
    auto* logger = new cThreadEventLogger;
    std::unique_ptr<cEventLoggerController> controller(cEventLoggerController::InitEventLogger(logger));
    cBaseEventLogger::PublishInstance(logger);
    QTemporaryDir folder;
    auto server = std::make_unique<cEventLogServer>(cEventLogServer::kObjectName, folder.path() + "/Archive.tar.gz");
    mSystem.DeliverAll();
    auto home = std::make_unique<cHomeMenuHandler>(&mUnified);
    // The editor's own events are the surface node's.
    const cNonLinxSystemNode* node = home->GetHomeScreen()->GetSystemInfoPanel()->GetQuickSystemInfo()->GetSurfaceNode();
    const auto crossed = [&] { return node->statuses()->contains(node->GetInternalErrorStatus()); };
    QList<sTraceEvent> events;
    QObject::connect(home->GetEventLogAggregator(), &cEventLogAggregator::EventOccurred,
                     [&](sTraceEvent event, eEventLogSources, QString) { events.append(event); });
    // The server sends on its ticks.
    const auto until = [&](const std::function<bool()>& condition, int timeoutMs) {
        return mSystem.RunUntil([&] {
            mSystem.Tick();
            return condition();
        }, timeoutMs);
    };
    // Building the screen offline traces faults of its own: they are cleared, as the person would.
    until([] { return false; }, 500);
    home->GetHomeScreen()->GetSystemInfoPanel()->ClearErrorNotifications();
    until([] { return false; }, 200);
    ASSERT_FALSE(crossed());
    events.clear();

    // A connection's messages, as the router delivers them: a method the object does not know,
    // and a parameter one byte short.
    cDefaultNetObject target;
    {
        const cOutsideInputTraceScope fromPeer;
        cKVNetMessage unknown(0);
        unknown.mConnectionId = 5;
        unknown.mDestination = target.GetHandle();
        unknown.mMethod = 0x7E7E;
        target.EntrypointMessage(unknown);
        cKVNetMessage tooShort(1);
        tooShort.mConnectionId = 5;
        tooShort.mMethod = 0x100B;
        tooShort.SetDataBufferUBYTE(0, 0);
        EXPECT_FALSE(CheckParameterPayloadLength(target, tooShort, 2));
    }
    ASSERT_TRUE(until([&] { return events.size() >= 2; }, 10000)) << events.size();
    until([] { return false; }, 200);
    int refusals = 0;
    for (const sTraceEvent& traced : events) {
        const QByteArray text(traced.mText);
        if (!text.contains("Home Refusal Target"))
            continue;
        ++refusals;
        EXPECT_EQ(traced.mLevel, int(EventLogger::EVENT_LOG_EVENT)) << traced.mText;
        EXPECT_TRUE(text.contains("Unknown Method: 32382") ||
                    text.contains("Method 0x100B of \"Home Refusal Target\" refused: payload length 1, expected 2"))
            << traced.mText;
    }
    EXPECT_EQ(refusals, 2);
    EXPECT_FALSE(crossed()) << "a peer's refused message is no internal error";

    // The same refusal of a message our own parts sent is a fault of ours, as is any error.
    cKVNetMessage ownTooShort(1);
    ownTooShort.mConnectionId = LOCAL_CONNECTION_ID;
    ownTooShort.mMethod = 0x100C;
    ownTooShort.SetDataBufferUBYTE(0, 0);
    CheckParameterPayloadLength(target, ownTooShort, 2);
    EXPECT_TRUE(until(crossed, 10000));

    home.reset();
    // The logger's thread ends before the server it emits to.
    controller.reset();
    server.reset();
    cBaseEventLogger::PublishInstance(nullptr);
    cEventLogger::SetInstance(&mSystem.Log());
}

TEST_F(MenuHandlersTest, TheHomeScreenTextStopsAtItsFirstNulOrItsEnd)
{
    cHomeMenuHandler home(&mUnified);
    cQuickSystemInfo* info = home.GetHomeScreen()->GetSystemInfoPanel()->GetQuickSystemInfo();
    sTraceEvent full;
    full.mLevel = EventLogger::EVENT_LOG_NOTIFICATION;
    full.mValue = 1;
    std::fill(std::begin(full.mText), std::end(full.mText), 'x');
    home.EventOccurred(full, EVENT_LOG_SOURCE_LOCAL);
    ASSERT_NE(LastMessage(info->GetSurfaceNode()), nullptr);
    EXPECT_EQ(LastMessage(info->GetSurfaceNode())->name(), QString(sTraceEvent::kTextSize, QLatin1Char('x')));
}

TEST_F(MenuHandlersTest, AProcessingScreensHomeIsTheSplashWithoutAnEventLog)
{
    cRecordingParent processingScreen(TOUCH_SCREEN_PROCESSING);
    cHomeMenuHandler home(&processingScreen);
    EXPECT_EQ(home.GetEventLogAggregator(), nullptr);
    EXPECT_EQ(home.GetHomeScreen(), nullptr);
    EXPECT_NE(FormOf<cNoSelectionSplash>(home.GetCurrentForm()), nullptr);
    // Nothing to tell: no panel, no harm.
    home.EventOccurred(Event(EventLogger::EVENT_LOG_ERROR, 0, "Fan"), EVENT_LOG_SOURCE_LOCAL);
}

TEST_F(MenuHandlersTest, TheProcessingScreenOpensOnTheBankOverviewWithItsScreenLoaded)
{
    cProcessingMenuHandler handler(&mUnified);
    cFormHolder* holder = handler.GetCurrentForm();
    holder->show();
    // The screen's QML types are the form's to register: this process has no program start-up.
    auto* bank = holder->findChild<cMultiChannelOverviewForm*>();
    ASSERT_NE(bank, nullptr);
    EXPECT_TRUE(bank->isVisible());
    cMultiChannelWidget* widget = bank->GetMultiChannelWidget();
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->status(), QQuickWidget::Ready) << "the bank screen loads";
    ASSERT_NE(widget->rootObject(), nullptr);
    const QImage picture = holder->grab().toImage();
    EXPECT_EQ(picture.size(), QSize(790, 600));
    QDir().mkpath(QStringLiteral(PICTURES_DIR));
    EXPECT_TRUE(picture.save(QStringLiteral(PICTURES_DIR "/processing-form-bank-tab.png")));
    // Without a surface no strips show: the pane is the screen's dark background, not the view's
    // green.
    for (const QPoint& point : {QPoint(40, 120), QPoint(395, 320), QPoint(700, 550)}) {
        const QColor colour = picture.pixelColor(point);
        EXPECT_LT(colour.lightness(), 80) << point.x() << "," << point.y();
        EXPECT_LT(colour.green() - colour.red(), 30) << point.x() << "," << point.y();
    }
}

TEST_F(MenuHandlersTest, AMenuWithoutItsHandlerShowsItsNameAndTheLastPageAskedOfIt)
{
    cPlaceholderMenuHandler handler(MENU_SURFACE_SETUP, &mUnified);
    cFormHolder* holder = handler.GetCurrentForm();
    cPlaceholderForm* form = handler.GetForm();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->objectName(), QStringLiteral("Surface Setup Form"));
    // The tag the menu's own form carries, so help finds the same page before and after it is built.
    EXPECT_EQ(form->mHelpTag, QStringLiteral("SurfaceSetup"));
    EXPECT_EQ(holder->objectName(), QStringLiteral("SurfaceSetupFormHolder"));

    handler.SetScreenState(SCREEN_STATE_DIMMER);
    EXPECT_EQ(form->LastScreenState(), int(SCREEN_STATE_DIMMER));
    holder->show();
    const QImage picture = holder->grab().toImage();
    QDir().mkpath(QStringLiteral(PICTURES_DIR));
    EXPECT_TRUE(picture.save(QStringLiteral(PICTURES_DIR "/placeholder-menu-page.png")));
    // "Page 1" in orange at the bottom centre.
    bool pagePixel = false;
    for (int y = picture.height() - 40; y < picture.height() && !pagePixel; ++y)
        for (int x = picture.width() / 2 - 40; x < picture.width() / 2 + 40 && !pagePixel; ++x) {
            const QColor colour = picture.pixelColor(x, y);
            pagePixel = colour.red() > 180 && colour.blue() < 110;
        }
    EXPECT_TRUE(pagePixel);
}

} // namespace
