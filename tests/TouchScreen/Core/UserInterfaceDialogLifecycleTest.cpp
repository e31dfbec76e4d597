#include "KVNet/Core/ParameterLinkingCommand.h"
#include "KVNet/Core/SystemBuilder.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/Application/ApplicationBase.h"
#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVCommon/TouchScreen/UIManagers/UISetupSwitchManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "QRVQtGUIComponents/FormBase.h"
#include "QRVQtGUIComponents/Help/HelpViewer.h"
#include "QtGUIComponents/KVNetDrivers/SignalSlotDrivers/QtSignalSlotSwitchDriver.h"
#include "QtGUIComponents/Widgets/LayeredWidgetLayout.h"
#include "TouchScreen/Forms/Unconnected/LostCommsForm.h"
#include "TouchScreen/Forms/Unconnected/UnconnectedDisplayDriver.h"
#include "TouchScreen/Forms/Unconnected/UnconnectedRootForm.h"
#include "tests/support/UI/TouchScreenWindowTest.h"
#include "tests/support/ParameterMessaging.h"
#include "tests/support/RecordingEventLogger.h"
#include "tests/support/RecordingNetObject.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

#include <string>
#include <vector>

namespace {

using LifecycleTest = TouchScreenWindowTest;

TEST_F(LifecycleTest, KnownProfilesBuildAtOnceAndALaterInquiryDoesNothingUntilTheNextEnquiry)
{
    cUserInterfaceDialog& window = Built();
    EXPECT_TRUE(window.IsUserInterfaceBuilt());
    const size_t made = mMade.size();
    window.UserProfileInquiryComplete();
    EXPECT_EQ(mMade.size(), made);

    mProfilesKnown = false;
    Make().InitialEnquiryComplete();
    EXPECT_EQ(mWindow->GetMainWidget(), nullptr) << "waits for the profiles";
    EXPECT_EQ(mWindow->GetScreenText(), QStringLiteral("Connected to Surface"));
    mWindow->UserProfileInquiryComplete();
    EXPECT_NE(mWindow->GetMainWidget(), nullptr);
}

TEST_F(LifecycleTest, TheSetupKeyIsLinkedToTheSurfacesSwitchOnceTheSurfaceHasAnswered)
{
    cRecordingNetObject identification{"Surface Identification", 64};
    cRecordingNetObject surfaceSwitch{cUISetupSwitchManager::kSurfaceSwitchManagerName, 2};
    // Profiles still unknown: the enquiry builds no menus, so its own links come next in the queue
    // once the window's earlier links (to surface objects this test has none of) are dropped.
    mProfilesKnown = false;
    cUserInterfaceDialog& window = Make();
    mSystem.DeliverAll();
    gSystemBuilder->AbortAllLinksAndExitbusy();
    cUISetupSwitchManager* setup = window.GetSetupSwitchManager();
    ASSERT_NE(setup, nullptr);
    setup->SendToSetupSwitch(true);
    mSystem.DeliverAll();
    EXPECT_TRUE(surfaceSwitch.ReceivedWithMethod(cUISetupSwitchManager::P_SETUP_SWITCH).empty())
        << "not linked before the enquiry";

    window.InitialEnquiryComplete();
    mSystem.DeliverAll();
    // Holding setup access keeps the surface's switch off.
    ASSERT_TRUE(setup->RequestSetupAccess(cUISetupSwitchManager::CONTEXT_MENU_SETUP));
    mSystem.DeliverAll();
    const std::vector<cKVNetMessage> sent = surfaceSwitch.ReceivedWithMethod(cUISetupSwitchManager::P_SETUP_SWITCH);
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(PayloadOf(sent.back()), (std::vector<UBYTE>{0}));
    setup->CancelSetupAccess(cUISetupSwitchManager::CONTEXT_MENU_SETUP);
}

TEST_F(LifecycleTest, APendingLoginCoversTheScreenUntilTheFirstLogin)
{
    mNeedsLogin = true;
    cUserInterfaceDialog& window = Built();
    EXPECT_EQ(Shown(FORM_POSITION_FULL_SCREEN), QStringLiteral("Login"));
    EXPECT_EQ(window.GetShownHolder(FORM_POSITION_WEST), nullptr) << "the menus are built, not displayed";
    mNeedsLogin = false;
    window.InitialLoginComplete();
    Settle();
    EXPECT_EQ(window.GetShownHolder(FORM_POSITION_FULL_SCREEN), nullptr);
    EXPECT_EQ(window.GetMenuHandler(MENU_LOGIN), nullptr);
    EXPECT_EQ(Shown(FORM_POSITION_CENTRE), QStringLiteral("Home"));
    EXPECT_EQ(Shown(FORM_POSITION_WEST), QStringLiteral("West"));
}

// Two recalls and then the lost connection: the teardowns run under the sanitiser too. A recall
// with no key pressed meanwhile shows the menu the keys showed before it.
TEST_F(LifecycleTest, AShowRecallRebuildsTheMenusAndReplaysTheLastKeyThenALostConnectionFreezesTheScreen)
{
    cUserInterfaceDialog& window = Built();
    cChannel input{sChannelStripKey{CST_INPUT, 0}, false};
    for (int recall = 0; recall < 2; ++recall) {
        // The first recall leaves Scenes shown: its key pressed again would leave it.
        if (mKeys->GetTFTState() != TFT_STATE_SCENES)
            mKeys->SetTFTState(TFT_STATE_SCENES);
        Settle();
        ASSERT_EQ(Shown(FORM_POSITION_CENTRE), QStringLiteral("Scenes"));
        cMenuHandlerBase* home = window.GetMenuHandler(MENU_HOME);
        cMenuHandlerBase* outputs = window.GetMenuHandler(MENU_OUTPUTS);

        // The surface keys' links have no surface to reach here: the builder would stay busy.
        gSystemBuilder->AbortAllLinksAndExitbusy();
        // A setup access held when the recall starts is told to end first.
        cUISetupSwitchManager* setup = window.GetSetupSwitchManager();
        ASSERT_NE(setup, nullptr);
        ASSERT_TRUE(setup->RequestSetupAccess(cUISetupSwitchManager::CONTEXT_MENU_SETUP));
        QSignalSpy exits(setup, &cUISetupSwitchManager::ExitSetupState);
        window.RecallShowStarted();
        EXPECT_EQ(exits.count(), 1);
        setup->CancelSetupAccess(cUISetupSwitchManager::CONTEXT_MENU_SETUP);
        EXPECT_TRUE(window.IsShowRecallInProgress());
        EXPECT_TRUE(window.GetShowRecallSplash()->isVisibleTo(&window));
        EXPECT_EQ(window.GetMainWidget(), nullptr);
        EXPECT_EQ(window.GetMenuHandler(MENU_SCENES), nullptr);
        EXPECT_EQ(window.GetMenuHandler(MENU_HOME), home);
        EXPECT_EQ(window.GetMenuHandler(MENU_OUTPUTS), outputs);
        // Calls that arrive meanwhile find no menus and are skipped.
        window.ShowFullscreen(TFT_STATE_SCENES, false);
        window.SetScreenState(eScreenState(16));
        window.ShowFullUI();
        window.ChangeChannel(&input);
        window.HardwareHelpSwitchPressed(true);
        EXPECT_FALSE(window.GetHelpSwitchDriver()->GetValue()) << "the help key goes straight off";

        window.RecallShowComplete();
        Settle();
        EXPECT_FALSE(window.IsShowRecallInProgress());
        EXPECT_TRUE(window.GetShowRecallSplash()->isHidden());
        EXPECT_EQ(window.GetMenuHandler(MENU_HOME), home);
        EXPECT_EQ(window.GetMenuHandler(MENU_OUTPUTS), outputs);
        EXPECT_EQ(Shown(FORM_POSITION_CENTRE), QStringLiteral("Scenes"))
            << "no key was pressed during the recall: the screen stays on the menu it showed";
        EXPECT_EQ(mKeys->GetTFTState(), TFT_STATE_SCENES);
        window.ChangeChannel(nullptr);
    }
    window.RecallShowComplete();
    EXPECT_NE(window.GetMainWidget(), nullptr) << "a completion without a start changes nothing";

    QPointer<QWidget> splash = window.GetShowRecallSplash();
    window.ShowLostCommsScreen(false, true, false);
    EXPECT_TRUE(window.IsCommunicationsLost());
    EXPECT_EQ(window.GetScreenText(), QStringLiteral("Lost Communications\nLost communications to Surface"));
    EXPECT_FALSE(splash.isNull()) << "the sweep spares the splash";
    EXPECT_NE(window.GetMenuHandler(MENU_HOME), nullptr) << "and the home handler";
    cFormHolder* home = window.GetMenuHandler(MENU_HOME)->GetCurrentForm();
    window.ShowForm(home, FORM_POSITION_CENTRE);
    window.ChangeChannel(&input);
    EXPECT_EQ(window.GetShownHolder(FORM_POSITION_CENTRE), nullptr);
    EXPECT_TRUE(home->isHidden());
    window.RecallShowStarted();
    window.VgaHotPlugStart();
    window.VgaHotPlugComplete();
}

// The application's VGA hot-plug signals show the hot-plug picture and take it away.
TEST_F(LifecycleTest, TheApplicationsHotPlugSignalsShowAndHideTheHotPlugPicture)
{
    struct cTicklessApplication : cApplicationBase
    {
        void TickEvent() override {}
    } application;
    cUserInterfaceDialog::sEnvironment environment = cUserInterfaceDialog::GetEnvironment();
    environment.application = &application;
    cUserInterfaceDialog::SetEnvironment(environment);
    Make();
    const auto shownPictures = [] {
        int shown = 0;
        for (QWidget* widget : QApplication::topLevelWidgets())
            shown += qobject_cast<QLabel*>(widget) != nullptr && widget->isVisible() ? 1 : 0;
        return shown;
    };
    EXPECT_EQ(shownPictures(), 0);
    Q_EMIT application.VgaHotPlugStartSignal();
    EXPECT_EQ(shownPictures(), 1);
    Q_EMIT application.VgaHotPlugCompleteSignal();
    EXPECT_EQ(shownPictures(), 0);
}

// The recall's end announced at once reaches the window while its teardown still deletes the
// menus (a form that delivers queued calls as it goes): it is handled once the teardown is over,
// and the screen comes back once, on the kept Home menu's form.
TEST_F(LifecycleTest, ACompletionReachedDuringTheRecallTeardownIsHandledAfterIt)
{
    cUserInterfaceDialog* window = nullptr;
    int completionsDuringTeardown = 0;
    TouchScreenMenus::SetMenuHandlerMaker([&](eMenuHandlerKind kind, cMenuHandlerParent* parent) {
        auto* handler = new cPlaceholderMenuHandler(kind, parent);
        if (kind == MENU_PROCESSING)
            QObject::connect(handler, &QObject::destroyed, [&] {
                if (window->IsShowRecallInProgress()) {
                    ++completionsDuringTeardown;
                    window->RecallShowComplete();
                }
            });
        return handler;
    });
    window = &Built();
    ASSERT_EQ(Shown(FORM_POSITION_CENTRE), QStringLiteral("Home"));
    cMenuHandlerBase* home = window->GetMenuHandler(MENU_HOME);
    QSignalSpy rebuilt(cUIManagerHolder::Instance(), &cUIManagerHolder::UserInterfaceDialogCreated);
    gSystemBuilder->AbortAllLinksAndExitbusy();
    window->RecallShowStarted();
    ASSERT_EQ(completionsDuringTeardown, 1);
    EXPECT_TRUE(window->IsShowRecallInProgress()) << "the completion waits for the teardown";
    EXPECT_EQ(window->GetMainWidget(), nullptr);
    EXPECT_EQ(rebuilt.count(), 0);

    Settle();
    EXPECT_FALSE(window->IsShowRecallInProgress());
    ASSERT_NE(window->GetMainWidget(), nullptr);
    EXPECT_EQ(rebuilt.count(), 1);
    EXPECT_EQ(window->GetMenuHandler(MENU_HOME), home);
    ASSERT_NE(home->GetCurrentHolder(), nullptr);
    EXPECT_EQ(home->GetCurrentHolder()->parentWidget(), window->GetMainWidget());
    EXPECT_EQ(Shown(FORM_POSITION_CENTRE), QStringLiteral("Home"));
    mKeys->SetTFTState(TFT_STATE_SCENES);
    Settle();
    window->ShowHomeScreen();
    Settle();
    EXPECT_EQ(Shown(FORM_POSITION_CENTRE), QStringLiteral("Home"));
}

// A kept menu whose form went with a screen it was shown on makes its form again on its next
// show, rather than showing what is gone.
TEST_F(LifecycleTest, AKeptMenuWhoseFormWentWithTheScreenMakesItAgain)
{
    cUserInterfaceDialog& window = Built();
    ASSERT_EQ(Shown(FORM_POSITION_CENTRE), QStringLiteral("Home"));
    cMenuHandlerBase* home = window.GetMenuHandler(MENU_HOME);
    mKeys->SetTFTState(TFT_STATE_SCENES);
    Settle();
    delete home->GetCurrentHolder();
    EXPECT_EQ(home->GetCurrentHolder(), nullptr);
    window.ShowHomeScreen();
    Settle();
    EXPECT_EQ(Shown(FORM_POSITION_CENTRE), QStringLiteral("Home"));
    EXPECT_NE(home->GetCurrentHolder(), nullptr);
}

// A key pressed while a recall has the screen torn down is the menu the rebuilt screen shows, and
// it stays there: the keys, whose answer comes queued, are not sent back to the menu before it.
TEST_F(LifecycleTest, AKeyPressedDuringAShowRecallIsTheMenuThatStaysAfterIt)
{
    cUserInterfaceDialog& window = Built();
    ASSERT_EQ(Shown(FORM_POSITION_CENTRE), QStringLiteral("Home"));
    gSystemBuilder->AbortAllLinksAndExitbusy();
    window.RecallShowStarted();
    mKeys->SetTFTState(TFT_STATE_SCENES);
    Settle();

    window.RecallShowComplete();
    EXPECT_EQ(Shown(FORM_POSITION_CENTRE), QStringLiteral("Scenes"));
    Settle();
    EXPECT_EQ(Shown(FORM_POSITION_CENTRE), QStringLiteral("Scenes"));
    EXPECT_EQ(mKeys->GetTFTState(), TFT_STATE_SCENES) << "its key stays lit";
}

// Pressed just before the recall's end, the key's answer is still queued when the screen is
// rebuilt: the rebuild shows it rather than restating the older state over it.
TEST_F(LifecycleTest, AKeyWhoseAnswerIsStillQueuedAtTheRecallsEndIsNotLost)
{
    cUserInterfaceDialog& window = Built();
    gSystemBuilder->AbortAllLinksAndExitbusy();
    window.RecallShowStarted();
    mKeys->SetTFTState(TFT_STATE_ROUTING);
    mKeys->mAsked.clear();
    window.RecallShowComplete();
    Settle();
    EXPECT_EQ(Shown(FORM_POSITION_CENTRE), QStringLiteral("Routing"));
    EXPECT_EQ(window.GetCurrentTFTState(), TFT_STATE_ROUTING);
    EXPECT_TRUE(mKeys->mAsked.empty()) << "the keys were not sent back";
}

// A failed connection clears the screen; the next enquiry builds it again from nothing. The
// surface is known from sub-type 5 on, so only then does the help key get its link.
// The surface discovery object of this process, for the tests that need the surface to be known.
struct sSurfaceDiscovered
{
    sSurfaceDiscovered() { cSurfaceDiscovery::Instance()->Connect("", nullptr); }
    ~sSurfaceDiscovered() { cSurfaceDiscovery::DeleteInstance(); }
};

TEST_F(LifecycleTest, AFailedConnectionClearsTheScreenAndTheNextEnquiryRebuildsIt)
{
    cUserInterfaceDialog& window = Make();
    window.ShowConnectionFailedScreen(TSCFST_SURFACE_UNIT_TYPE_INVALID);
    EXPECT_EQ(window.GetHelpSwitchDriver()->netObjectName(), QString()) << "no surface to link to yet";
    window.ShowConnectionFailedScreen(TSCFST_STAGEBOX_CONNECTION_TIMEOUT_OR_CANCELLED);
    EXPECT_EQ(window.GetHelpSwitchDriver()->netObjectName(), QString()) << "no surface discovery object yet";
    sSurfaceDiscovered discovered;
    window.ShowConnectionFailedScreen(TSCFST_STAGEBOX_CONNECTION_TIMEOUT_OR_CANCELLED);
    EXPECT_EQ(window.GetHelpSwitchDriver()->netObjectName(), QStringLiteral("Touchscreen Help Switch"));

    window.InitialEnquiryComplete();
    Settle();
    ASSERT_NE(window.GetMainWidget(), nullptr);
    window.ShowConnectionFailedScreen(TSCFST_STAGEBOX_HARDWARE_FAILURE);
    EXPECT_EQ(window.GetMainWidget(), nullptr);
    EXPECT_EQ(window.GetMenuHandler(MENU_SCENES), nullptr);
    EXPECT_EQ(window.GetScreenText(), QStringLiteral("Korvo hardware failure"));
    EXPECT_EQ(window.CurrentHelpPath(), QStringList({"UnconnectedScreen", "UnconnectedRoot"}));

    window.InitialEnquiryComplete();
    Settle();
    EXPECT_EQ(Shown(FORM_POSITION_CENTRE), QStringLiteral("Home"));
    EXPECT_EQ(Shown(FORM_POSITION_SOUTH), QStringLiteral("South"));
    ASSERT_NE(window.GetGlobalLayout(), nullptr);
    EXPECT_NE(window.GetHelpViewer(), nullptr);
    window.TFTSwitchStateChanged(TFT_STATE_ROUTING);
    EXPECT_EQ(Shown(FORM_POSITION_CENTRE), QStringLiteral("Routing"));
}

// A question left open on one connection screen goes with it when the next replaces it: nothing
// of the old form is left on the window's layers (the sanitiser runs this too).
TEST_F(LifecycleTest, ALostConnectionWithAQuestionOpenLeavesNothingOfTheOldScreen)
{
    cUserInterfaceDialog& window = Make();
    window.ShowConnectionFailedScreen(TSCFST_SURFACE_CONNECTION_TIMEOUT);
    auto* root = qobject_cast<cUnconnectedRootForm*>(window.GetUnconnectedDisplayDriver()->GetFormBase());
    ASSERT_NE(root, nullptr);
    root->ShutDownPressed();
    QPointer<cPopupMessage> question = root->GetShutDownPopup();
    ASSERT_EQ(window.GetGlobalLayout()->LayerWidgets(UI_LAYER_16).size(), 1);

    window.ShowLostCommsScreen(true, false, false);
    Settle();
    EXPECT_TRUE(question.isNull());
    EXPECT_TRUE(window.GetGlobalLayout()->LayerWidgets(UI_LAYER_16).isEmpty());
    auto* lost = qobject_cast<cLostCommsForm*>(window.GetUnconnectedDisplayDriver()->GetFormBase());
    ASSERT_NE(lost, nullptr);
    lost->RestartPressed();
    QPointer<cPopupMessage> restart = lost->GetRestartPopup();
    window.ShowLostCommsScreen(false, true, false);
    Settle();
    EXPECT_TRUE(restart.isNull());
    window.RecallShowStarted();
    window.RecallShowComplete();
    EXPECT_EQ(window.GetScreenText(), QStringLiteral("Lost Communications\nLost communications to Surface"));
    mWindow.reset();
}

// Without a word from the program the window follows the user profile client: it builds once
// the client's inquiry completes, however late that comes.
TEST_F(LifecycleTest, WithoutAnEnvironmentTheWindowWaitsForTheUserProfileClient)
{
    cUserInterfaceDialog::sEnvironment environment;
    cUserInterfaceDialog::SetEnvironment(environment);
    cUIUserProfileManager profiles;
    cUIManagerHolder::Instance()->SetUserProfileManager(&profiles);
    cUserInterfaceDialog& window = Make();
    window.InitialEnquiryComplete();
    Settle();
    EXPECT_EQ(window.GetMainWidget(), nullptr) << "the profiles are not known yet";
    Q_EMIT profiles.UserProfileInquiryComplete();
    Settle();
    EXPECT_NE(window.GetMainWidget(), nullptr);
    mWindow.reset();
    cUIManagerHolder::Instance()->SetUserProfileManager(nullptr);
}

// The help key's link goes to the surface the window's clients address, by its host name.
TEST_F(LifecycleTest, TheHelpKeyLinksToTheSurfaceByItsHostName)
{
    cUIManagerHolder::SetSurfaceHostNameLookup([] { return QStringLiteral("Desk/"); });
    cUserInterfaceDialog& window = Make();
    mSystem.DeliverAll();
    gSystemBuilder->AbortAllLinksAndExitbusy();
    sSurfaceDiscovered discovered;
    window.ShowConnectionFailedScreen(TSCFST_STAGEBOX_CONNECTION_TIMEOUT_OR_CANCELLED);
    // The discovery object's own links come first.
    sParameterLinkingCommand head = gSystemBuilder->GetHead();
    for (int i = 0; i < 16 && head.mDestinationPath[0] != '\0'
                    && qstrcmp(head.mDestinationPath, "Touchscreen Help Switch") != 0;
         ++i) {
        gSystemBuilder->ForgetLinksTo(head.mDestinationPath);
        head = gSystemBuilder->GetHead();
    }
    // No unit "Desk" answers here: the link is not left seeking it.
    gSystemBuilder->AbortAllLinksAndExitbusy();
    cUIManagerHolder::SetSurfaceHostNameLookup(nullptr);
    EXPECT_STREQ(head.mSourcePath, "Desk/Control Surface Settings Help Switch");
    EXPECT_STREQ(head.mDestinationPath, "Touchscreen Help Switch");
}

TEST_F(LifecycleTest, EveryEnquiryTellsTheSetupKeyFirstAndTheLockWatchNamesTheSurfacesHost)
{
    cUIManagerHolder::SetSurfaceHostNameLookup([] { return QStringLiteral("Desk/"); });
    mProfilesKnown = false;
    cUserInterfaceDialog& window = Make();
    mSystem.DeliverAll();
    gSystemBuilder->AbortAllLinksAndExitbusy();
    const QByteArray setup = window.GetSetupSwitchManager()->GetName();
    std::vector<std::string> sources;
    for (int enquiry = 0; enquiry < 2; ++enquiry) {
        window.InitialEnquiryComplete();
        const sParameterLinkingCommand first = gSystemBuilder->GetHead();
        EXPECT_EQ(QByteArray(first.mDestinationPath), setup) << "enquiry " << enquiry;
        gSystemBuilder->ForgetLinksTo(setup.constData());
        sources.push_back(gSystemBuilder->GetHead().mSourcePath);
        gSystemBuilder->AbortAllLinksAndExitbusy();
    }
    cUIManagerHolder::SetSurfaceHostNameLookup(nullptr);
    EXPECT_EQ(sources, (std::vector<std::string>{"Desk/Surface Identification", ""}))
        << "the lock watch is made once";
}

TEST_F(LifecycleTest, TheUpdateTestAfterASurfaceFailureCopiesTheKernelLogWithoutAShell)
{
    QTemporaryDir folder;
    const QString logs = folder.filePath(QStringLiteral("logs;touch injected")) + QLatin1Char('/');
    ASSERT_TRUE(QDir().mkpath(logs));
    // A stand-in for the kernel log program.
    const QString program = folder.filePath(QStringLiteral("kernel-log"));
    {
        QFile script(program);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\necho \"kernel: ready\"\n");
    }
    QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    cUserInterfaceDialog::sEnvironment environment = cUserInterfaceDialog::GetEnvironment();
    environment.eventLogFolder = logs;
    environment.kernelLogProgram = program;
    cUserInterfaceDialog::SetEnvironment(environment);
    cUserInterfaceDialog& window = Make();

    QElapsedTimer returned;
    returned.start();
    window.AutoUpdateTestSurfaceFailure();
    EXPECT_LT(returned.elapsed(), 1500) << "the GUI thread does not sleep through the wait";
    QStringList written;
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 5000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        written = QDir(logs).entryList(QDir::Files);
        if (written.size() == 1 && QFileInfo(logs + written.first()).size() > 0
            && window.findChildren<QProcess*>().isEmpty())
            break;
    }
    ASSERT_EQ(written.size(), 1);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^dmesg_[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$"))
                    .match(written.first())
                    .hasMatch())
        << qPrintable(written.first());
    QFile log(logs + written.first());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_EQ(log.readAll(), QByteArray("kernel: ready\n"));
    EXPECT_FALSE(QFile::exists(QDir::current().filePath(QStringLiteral("injected"))));
    EXPECT_TRUE(window.findChildren<QProcess*>().isEmpty()) << "the finished program's process goes";

    // A program that cannot start is reported.
    cRecordingEventLogger errors;
    environment.kernelLogProgram = folder.filePath(QStringLiteral("missing"));
    cUserInterfaceDialog::SetEnvironment(environment);
    window.AutoUpdateTestSurfaceFailure();
    waited.restart();
    while (waited.elapsed() < 5000 && errors.CountErrors("Could not copy the kernel log") == 0)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_EQ(errors.CountErrors("Could not copy the kernel log"), 1);
}

TEST_F(LifecycleTest, TheExternalAppSettingPicksTheStartingMenuAndAnUnknownTypeIsReported)
{
    cRecordingEventLogger log;
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("ExternalAppSetting.dat"));
    SetEnvironment(path);
    const auto write = [&path](const QByteArray& text) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    };
    // Text that is not a number reads as type 0; a number outside the menus is reported and
    // leaves the window on the menu it starts with.
    const struct
    {
        QByteArray text;
        quint32 type;
        int state;
    } cases[] = {{"3", 3, 4},
                 {"", 0, 1},
                 {"8\n", 8, 9},
                 {" 0 ", 0, 1},
                 {QByteArray("5\0" "99", 4), 5, 6},
                 {"abc", 0, 1},
                 {"3; rm -rf /", 0, 1},
                 {"4294967297", 0, 1},
                 {"9", 9, TFT_STATE_PROCESSING},
                 {"-1", 0xFFFFFFFFu, TFT_STATE_PROCESSING}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.text.toPercentEncoding().constData());
        write(row.text);
        log.Clear();
        cUserInterfaceDialog& window = Make(TOUCH_SCREEN_EXTERNAL);
        EXPECT_EQ(window.GetExternalAppType(), row.type);
        EXPECT_EQ(int(window.GetCurrentTFTState()), row.state);
        const bool known = row.type <= 8;
        EXPECT_EQ(log.CountErrors("Unknown External App type " + std::to_string(qint32(row.type))), known ? 0 : 1);
    }
    QFile::remove(path);
    EXPECT_EQ(int(Make(TOUCH_SCREEN_EXTERNAL).GetCurrentTFTState()), 1) << "no file: type 0";
    EXPECT_EQ(log.CountErrors("Could not open file " + path.toStdString()), 1);
}

TEST_F(LifecycleTest, AChangedExternalAppSettingMovesTheScreenAndAnUnknownOneKeepsItsMenu)
{
    cRecordingEventLogger log;
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("ExternalAppSetting.dat"));
    SetEnvironment(path);
    const auto write = [&path](const QByteArray& text) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    };
    write("3");
    cUserInterfaceDialog& window = Built(TOUCH_SCREEN_EXTERNAL);
    write("1");
    window.UpdateExternalAppType();
    EXPECT_EQ(window.GetCurrentTFTState(), TFT_STATE_FX);
    write("12");
    window.UpdateExternalAppType();
    EXPECT_EQ(window.GetExternalAppType(), 12u);
    EXPECT_EQ(window.GetCurrentTFTState(), TFT_STATE_FX);
    EXPECT_EQ(log.CountErrors("Unknown External App type 12"), 1);
}

// The update test's request file is created by name, in-process; no shell ever sees the path.
TEST_F(LifecycleTest, TheUpdateTestWritesItsRequestFileWithoutAShell)
{
    QTemporaryDir folder;
    const QString request = folder.filePath(QStringLiteral("update;touch injected"));
    SetEnvironment(QString(), request);
    cUserInterfaceDialog& window = Built();
    window.AutoUpdateTest();
    Settle();
    EXPECT_TRUE(QFile::exists(request));
    EXPECT_FALSE(QFile::exists(QDir::current().filePath(QStringLiteral("injected"))));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList({QStringLiteral("update;touch injected")}));
}

class HelpTest : public TouchScreenWindowTest
{
protected:
    // A centre form with an active child that has a second tag.
    void GiveTheCentreAChild(cUserInterfaceDialog& window, const QString& tag)
    {
        cFormBase* centre = window.GetShownHolder(FORM_POSITION_CENTRE)->GetForm();
        auto* child = new cFormBase(centre);
        child->mHelpTag = QStringLiteral("Child");
        child->mHelpSubTag = QStringLiteral("ChildPage");
        centre->AddChildForm(child);
        centre->UpdateActiveChildAndInform(child);
        centre->mHelpTag = tag;
    }
};

TEST_F(HelpTest, ThePathNamesTheScreenTheCentreChainAndTheSouthForm)
{
    cUserInterfaceDialog& window = Built(TOUCH_SCREEN_UNIFIED);
    GiveTheCentreAChild(window, QStringLiteral("Home"));
    EXPECT_EQ(window.CurrentHelpPath(),
              QStringList({"UnifiedScreen", "Home", "Child", "ChildPage", "South"}));
    window.HardwareHelpSwitchPressed(true);
    EXPECT_EQ(window.GetHelpViewer()->GetHelpPath(), window.CurrentHelpPath());
    window.HardwareHelpSwitchPressed(false);
    GiveTheCentreAChild(window, QString());
    EXPECT_EQ(window.CurrentHelpPath().mid(0, 3), QStringList({"UnifiedScreen", "", "Child"}))
        << "an empty tag still takes its place";

    window.HideForm(FORM_POSITION_CENTRE);
    EXPECT_EQ(window.CurrentHelpPath().size(), 5) << "a hidden holder in its slot still counts";
}

TEST_F(HelpTest, AMenuReachesTheWindowThroughItsBaseToOverrideThePathUntilItPopsIt)
{
    cUserInterfaceDialog& window = Built(TOUCH_SCREEN_UNIFIED);
    GiveTheCentreAChild(window, QStringLiteral("Home"));
    cUserInterfaceDialogBase* base = cUserInterfaceDialogBase::ForScreen(TOUCH_SCREEN_UNIFIED);
    ASSERT_EQ(base, static_cast<cUserInterfaceDialogBase*>(&window));

    base->PushOverrideHelpTag(QStringLiteral("Context Menu"));
    window.HardwareHelpSwitchPressed(true);
    EXPECT_EQ(window.GetHelpViewer()->GetHelpPath(), QStringList({"Context Menu"}));
    window.HardwareHelpSwitchPressed(false);

    base->PopOverrideHelpTag();
    window.HardwareHelpSwitchPressed(true);
    EXPECT_EQ(window.GetHelpViewer()->GetHelpPath(), QStringList({"UnifiedScreen", "Home", "Child", "ChildPage", "South"}));
}

TEST_F(HelpTest, AnExternalScreenHasNoScreenTagAndAnUnconnectedScreenHasItsOwn)
{
    cUserInterfaceDialog& window = Make(TOUCH_SCREEN_SETTINGS);
    EXPECT_EQ(window.CurrentHelpPath(), QStringList({"UnconnectedScreen", "ConnectingToSurfaceForm"}));
    window.InitialEnquiryComplete();
    Settle();
    EXPECT_EQ(window.CurrentHelpPath().value(0), QStringLiteral("SettingsScreen"));

    // The external screen has no south form, so no path: the key goes off.
    cUserInterfaceDialog& external = Built(TOUCH_SCREEN_EXTERNAL);
    EXPECT_TRUE(external.CurrentHelpPath().isEmpty());
    external.GetHelpSwitchDriver()->setValue(true);
    external.UpdateHelpPath();
    EXPECT_FALSE(external.GetHelpSwitchDriver()->GetValue());
}

} // namespace
