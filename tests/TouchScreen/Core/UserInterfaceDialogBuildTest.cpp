#include "KVNet/Core/SystemBuilder.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVQtGUIComponents/FormBase.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "TouchScreen/Core/UITalkbackNetObject.h"
#include "TouchScreen/Core/ChannelToolbars/ChannelIndicationToolbarWidget.h"
#include "TouchScreen/Core/ChannelToolbars/MixChannelIndicationToolbarWidget.h"
#include "TouchScreen/Core/ChannelToolbars/NameAndColourPopup.h"
#include "TouchScreen/Forms/Setup/Audio/TalkbackAssignmentForm.h"
#include "TouchScreen/Forms/Corners/NorthEastCornerForm.h"
#include "TouchScreen/Forms/NorthWestCornerForm.h"
#include "TouchScreen/Forms/SceneConfirmationPopupsForm.h"
#include "tests/support/UI/OfflineSystemTest.h"
#include "tests/support/UI/TouchScreenWindowTest.h"

#include <QDateTime>
#include <QPointer>
#include <QRegularExpression>
#include <QSignalSpy>

namespace {

using BuildTest = TouchScreenWindowTest;

TEST_F(BuildTest, AUnifiedWindowBuildsProcessingFirstThenHomeAndTheSettingsMenus)
{
    cUserInterfaceDialog& window = Built(TOUCH_SCREEN_UNIFIED);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Orvex Firmware UI - Unified"));
    const std::vector<eMenuHandlerKind> expected = {
        MENU_PROCESSING, MENU_HOME,    MENU_METERING, MENU_FX,   MENU_OUTPUTS,      MENU_SCENES,
        MENU_GANGING,    MENU_KORVO_SETUP, MENU_SURFACE_SETUP, MENU_UTILITY_SETUP, MENU_ROUTING,
        MENU_SURFACE_LOCK, MENU_WEST, MENU_SOUTH, MENU_EAST};
    EXPECT_EQ(mMade, expected);
    EXPECT_EQ(Shown(FORM_POSITION_WEST), QStringLiteral("West"));
    EXPECT_EQ(Shown(FORM_POSITION_SOUTH), QStringLiteral("South"));
    EXPECT_EQ(Shown(FORM_POSITION_EAST), QStringLiteral("East"));
    EXPECT_EQ(Shown(FORM_POSITION_CENTRE), QStringLiteral("Home")) << "state 0 without a channel";
    ASSERT_NE(window.GetMainWidget(), nullptr);
    EXPECT_EQ(window.GetMainWidget()->objectName(), QStringLiteral("Main Widget"));
    EXPECT_NE(window.findChild<QWidget*>(QStringLiteral("NorthWestCornerFormHolder")), nullptr);
    EXPECT_NE(window.findChild<QWidget*>(QStringLiteral("NorthEastCornerFormHolder")), nullptr);
}

TEST_F(BuildTest, AnExternalScreenHasNoWestSouthEastOrHomeAndStartsOnItsAppsMenu)
{
    cUserInterfaceDialog& window = Built(TOUCH_SCREEN_EXTERNAL);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Orvex Firmware UI - External"));
    for (eMenuHandlerKind kind : {MENU_PROCESSING, MENU_HOME, MENU_WEST, MENU_SOUTH, MENU_EAST})
        EXPECT_EQ(window.GetMenuHandler(kind), nullptr) << MenuHandlerName(kind);
    EXPECT_NE(window.GetMenuHandler(MENU_ROUTING), nullptr);
    EXPECT_EQ(window.GetScreenKeyManager(), nullptr);
    EXPECT_EQ(Shown(FORM_POSITION_CENTRE), QStringLiteral("Metering")) << "no settings file: type 0, state 1";
    window.TFTSwitchStateChanged(TFT_STATE_HOME);
    EXPECT_EQ(window.GetCurrentTFTState(), TFT_STATE_HOME);
    EXPECT_EQ(Shown(FORM_POSITION_CENTRE), QStringLiteral("Metering")) << "state 10 has no menu here";
}

TEST_F(BuildTest, TheBuildSaysHowLongAfterTheProgramsStartItWasComplete)
{
    cUserInterfaceDialog::sEnvironment environment = cUserInterfaceDialog::GetEnvironment();
    environment.applicationStartTime = QDateTime::currentMSecsSinceEpoch() - 60000;
    cUserInterfaceDialog::SetEnvironment(environment);
    testing::internal::CaptureStdout();
    Built(TOUCH_SCREEN_UNIFIED);
    const std::string out = testing::internal::GetCapturedStdout();
    const QRegularExpression line(QStringLiteral("UID Complete in: (\\d+)ms"));
    const QRegularExpressionMatch match = line.match(QString::fromStdString(out));
    ASSERT_TRUE(match.hasMatch());
    EXPECT_GE(match.captured(1).toLongLong(), 60000);
}

TEST_F(BuildTest, AnUnknownScreenTypeIsTitledPlainlyAndBuildsNothing)
{
    cUserInterfaceDialog& window = Built(eTouchScreenType(7));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Orvex Firmware UI"));
    EXPECT_EQ(window.GetCurrentTFTState(), TFT_STATE_PROCESSING);
    EXPECT_TRUE(mMade.empty());
}

// The corners hold the channel toolbars; the north-west one's popup hands Tab, without stepping
// buttons, to the window.
TEST_F(BuildTest, TheCornersHoldTheChannelToolbarsAndThePopupPassesTabToTheWindow)
{
    cUserInterfaceDialog& window = Built(TOUCH_SCREEN_UNIFIED);
    auto* west = window.findChild<cFormHolder*>(QStringLiteral("NorthWestCornerFormHolder"));
    auto* east = window.findChild<cFormHolder*>(QStringLiteral("NorthEastCornerFormHolder"));
    ASSERT_NE(west, nullptr);
    ASSERT_NE(east, nullptr);
    auto* westForm = qobject_cast<cNorthWestCornerForm*>(west->GetForm());
    auto* eastForm = qobject_cast<cNorthEastCornerForm*>(east->GetForm());
    ASSERT_NE(westForm, nullptr);
    ASSERT_NE(eastForm, nullptr);
    EXPECT_EQ(westForm->GetToolbar()->geometry(), QRect(0, 0, 112, 55));
    EXPECT_FALSE(westForm->GetToolbar()->isHidden());
    EXPECT_EQ(eastForm->GetToolbar()->geometry(), QRect(0, 0, 112, 55));
    EXPECT_FALSE(eastForm->GetToolbar()->isHidden());

    cNameAndColourPopup* popup = westForm->GetToolbar()->GetNameAndColourPopup();
    QSignalSpy tab(&window, &cUserInterfaceDialog::TabPressed);
    QSignalSpy backtab(&window, &cUserInterfaceDialog::BacktabPressed);
    popup->TabPressed();
    popup->BacktabPressed();
    EXPECT_EQ(tab.count(), 1);
    EXPECT_EQ(backtab.count(), 1);

    // The window may go while the popup is open on its global layer.
    cChannel channel({CST_INPUT, 0}, cChannel::CT_INPUT, false, true, QStringLiteral("Kick"));
    westForm->GetToolbar()->ChangeChannel(&channel);
    westForm->GetToolbar()->ShowNameAndColourPopup();
    ASSERT_TRUE(popup->IsShown());
    QPointer<cNameAndColourPopup> guard(popup);
    mWindow.reset();
    EXPECT_TRUE(guard.isNull());
}

// Holders at s = 1.5: each corner truncated, full screen never scaled.
TEST_F(BuildTest, HoldersSitAtTheirScaledPlaces)
{
    cScreenScaling::SetScalingFactor(1.5);
    cUserInterfaceDialog& window = Built(TOUCH_SCREEN_UNIFIED);
    EXPECT_EQ(window.size(), QSize(1536, 1152));
    EXPECT_EQ(window.GetShownHolder(FORM_POSITION_EAST)->pos(), QPoint(1368, 88));
    EXPECT_EQ(window.GetShownHolder(FORM_POSITION_CENTRE)->pos(), QPoint(175, 0));
    EXPECT_EQ(window.GetShownHolder(FORM_POSITION_SOUTH)->pos(), QPoint(0, 907));
    EXPECT_EQ(window.findChild<QWidget*>(QStringLiteral("NorthEastCornerFormHolder"))->geometry(),
              QRect(1368, 0, 168, 82));
    window.ShowFullscreen(TFT_STATE_HOME, true);
    EXPECT_EQ(window.GetShownHolder(FORM_POSITION_FULL_SCREEN)->pos(), QPoint(0, 0));
    QWidget probe;
    window.SetFormPosition(&probe, eFormPosition(9));
    EXPECT_EQ(probe.pos(), QPoint(0, 0)) << "an unknown position does not move the widget";
}

TEST_F(BuildTest, ShowingTheHolderShownAgainHidesItFirstAndHidingKeepsItInItsSlot)
{
    cUserInterfaceDialog& window = Built();
    cFormHolder* home = window.GetShownHolder(FORM_POSITION_CENTRE);
    ASSERT_NE(home, nullptr);
    QStringList calls;
    QObject::connect(home->GetForm(), &cFormBase::AboutToHideFormSignal, [&] { calls << "hide"; });
    QObject::connect(home->GetForm(), &cFormBase::AboutToShowFormSignal, [&] { calls << "show"; });
    window.ShowForm(home, FORM_POSITION_CENTRE);
    EXPECT_EQ(calls, QStringList({"hide", "show"}));
    window.HideForm(FORM_POSITION_CENTRE);
    EXPECT_TRUE(home->isHidden());
    EXPECT_EQ(window.GetShownHolder(FORM_POSITION_CENTRE), home);
}

TEST_F(BuildTest, DeletingAllButTheOutputsKeepsItsFormAndTheRebuildMakesNoSecond)
{
    cUserInterfaceDialog& window = Built();
    cMenuHandlerBase* outputs = window.GetMenuHandler(MENU_OUTPUTS);
    cMenuHandlerBase* home = window.GetMenuHandler(MENU_HOME);
    QPointer<cFormHolder> outputsHolder = outputs->GetCurrentForm();
    window.DeleteMenuHandlers(false);
    EXPECT_EQ(window.GetMenuHandler(MENU_OUTPUTS), outputs);
    EXPECT_EQ(window.GetMenuHandler(MENU_HOME), home);
    EXPECT_EQ(window.GetMenuHandler(MENU_SCENES), nullptr);
    ASSERT_FALSE(outputsHolder.isNull());
    EXPECT_EQ(outputsHolder->parentWidget(), nullptr) << "detached so the main widget does not take it along";

    delete window.GetMainWidget();
    window.CreateMainWidget();
    EXPECT_EQ(MadeCount(MENU_OUTPUTS), 1);
    EXPECT_EQ(MadeCount(MENU_HOME), 1);
    EXPECT_EQ(MadeCount(MENU_SCENES), 2);
}

TEST_F(BuildTest, LazyMenusBuildTheirFormsOnFirstUse)
{
    cUserInterfaceDialog& window = Built(TOUCH_SCREEN_SETTINGS);
    for (eMenuHandlerKind kind : {MENU_METERING, MENU_FX, MENU_OUTPUTS, MENU_SCENES, MENU_GANGING, MENU_KORVO_SETUP,
                                  MENU_SURFACE_SETUP, MENU_UTILITY_SETUP, MENU_ROUTING})
        EXPECT_EQ(Handler(kind)->GetForm(), nullptr) << MenuHandlerName(kind);
    EXPECT_NE(Handler(MENU_HOME)->GetForm(), nullptr) << "on screen from the start";
    EXPECT_NE(Handler(MENU_SURFACE_LOCK)->GetForm(), nullptr) << "it must cover the screen at once";
    window.SetScreenState(eScreenState(11));
    ASSERT_NE(Handler(MENU_SCENES)->GetForm(), nullptr);
    EXPECT_EQ(Handler(MENU_SCENES)->GetForm()->LastScreenState(), 11);

    // A recall keeps the outputs menu, and does not build its form to keep it.
    window.DeleteMenuHandlers(false);
    ASSERT_NE(Handler(MENU_OUTPUTS), nullptr);
    EXPECT_EQ(Handler(MENU_OUTPUTS)->GetForm(), nullptr);
}

TEST_F(BuildTest, TheSettingsSideHasAHiddenTalkbackFormThatTheTalkAssignKeyShowsOverEverything)
{
    cScreenScaling::SetScalingFactor(1.5);
    cUserInterfaceDialog& window = Built(TOUCH_SCREEN_UNIFIED);
    cTalkbackAssignmentForm* form = window.GetTalkbackAssignmentForm();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(cUserInterfaceDialogBase::ForScreen(TOUCH_SCREEN_SETTINGS)->GetTalkbackAssignmentForm(), form);
    EXPECT_FALSE(form->IsSetupTab());
    // At (127, 88), 890 x 583 at the design size.
    EXPECT_EQ(form->geometry(), QRect(QPoint(190, 132), QPoint(1524, 1005)));
    EXPECT_TRUE(form->isHidden());
    cUITalkbackNetObject* talkback = window.GetTalkbackNetObject();
    ASSERT_NE(talkback, nullptr);
    EXPECT_STREQ(talkback->GetName(), cUITalkbackNetObject::kDefaultName);

    talkback->AssignSwitchStateChangedSlot(1);
    Settle();
    EXPECT_TRUE(talkback->IsFormOnGlobalLayer());
    EXPECT_TRUE(form->isVisibleTo(&window));
    SavePicture(&window, "window-talkback-popup");

    // A show recall takes both down, the form off the layer first, and makes them anew; so does
    // the lost connection's sweep, which makes none.
    QPointer<cTalkbackAssignmentForm> before(form);
    gSystemBuilder->AbortAllLinksAndExitbusy(); // the links have no surface here
    window.RecallShowStarted();
    EXPECT_TRUE(before.isNull());
    EXPECT_EQ(window.GetTalkbackNetObject(), nullptr);
    window.RecallShowComplete();
    Settle();
    ASSERT_NE(window.GetTalkbackAssignmentForm(), nullptr);
    EXPECT_TRUE(window.GetTalkbackAssignmentForm()->isHidden());
    ASSERT_NE(window.GetTalkbackNetObject(), nullptr);
    window.ClearUI();
    EXPECT_EQ(window.GetTalkbackNetObject(), nullptr);
    EXPECT_EQ(window.GetTalkbackAssignmentForm(), nullptr);

    EXPECT_EQ(Built(TOUCH_SCREEN_EXTERNAL).GetTalkbackAssignmentForm(), nullptr);
}

TEST_F(BuildTest, TheSettingsSideKeepsAnInvisibleFormForTheSurfacesSceneQuestions)
{
    cUserInterfaceDialog& window = Built(TOUCH_SCREEN_UNIFIED);
    auto* confirmations = window.findChild<cSceneConfirmationPopupsForm*>(QStringLiteral("SceneConfirmationPopupsForm"));
    ASSERT_NE(confirmations, nullptr);
    // It never takes a press meant for the page under it.
    EXPECT_TRUE(confirmations->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_EQ(confirmations->GetRecallPopup(), nullptr);

    // The lost connection's sweep takes it; a new build makes it again, once.
    gSystemBuilder->AbortAllLinksAndExitbusy();
    window.ClearUI();
    EXPECT_EQ(window.findChild<cSceneConfirmationPopupsForm*>(), nullptr);
    EXPECT_EQ(Built(TOUCH_SCREEN_UNIFIED).findChildren<cSceneConfirmationPopupsForm*>().size(), 1);
    EXPECT_EQ(Built(TOUCH_SCREEN_EXTERNAL).findChild<cSceneConfirmationPopupsForm*>(), nullptr);
}

TEST_F(BuildTest, TheGlobalLayerIsRefusedWhileTheWindowHasNoLayout)
{
    cUserInterfaceDialog& window = Built();
    window.ClearUI();
    QWidget banner;
    window.PublicAddToGlobalLayer({&banner, QRect(0, 0, 10, 10), UI_LAYER_4, false});
    window.PublicRemoveFromGlobalLayer(&banner);
    EXPECT_EQ(window.GetGlobalLayout(), nullptr);
    EXPECT_EQ(banner.parentWidget(), nullptr);
}

} // namespace
