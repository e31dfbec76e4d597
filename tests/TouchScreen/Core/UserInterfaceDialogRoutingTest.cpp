#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/FormHolder.h"
#include "QRVQtGUIComponents/VirtualSoundCheckNotification.h"
#include "tests/support/UI/TouchScreenWindowTest.h"

#include <functional>
#include <utility>
#include <vector>

namespace {

class RoutingTest : public TouchScreenWindowTest
{
protected:
    cChannel mInput1{sChannelStripKey{CST_INPUT, 0}, false};
    cChannel mInput2{sChannelStripKey{CST_INPUT, 1}, false};
};

// A unified screen starts on Home with no screen key lit; a channel selected there opens its
// processing; Processing stays Processing when the channel goes, and is Processing with none.
TEST_F(RoutingTest, AUnifiedScreensHomeAndProcessingAreEachTheirOwnScreen)
{
    cUserInterfaceDialog& window = Built(TOUCH_SCREEN_UNIFIED);
    EXPECT_EQ(Shown(FORM_POSITION_CENTRE), QStringLiteral("Home"));
    EXPECT_EQ(window.GetTFTState(), TFT_STATE_HOME);
    window.ChangeChannel(&mInput1);
    Settle();
    EXPECT_EQ(Shown(FORM_POSITION_CENTRE), QStringLiteral("Processing"));
    EXPECT_EQ(window.GetTFTState(), TFT_STATE_PROCESSING);
    window.HideForm(FORM_POSITION_CENTRE);
    window.ChangeChannel(&mInput2);
    Settle();
    EXPECT_EQ(Shown(FORM_POSITION_CENTRE), QString()) << "another channel does not re-show it";
    window.ChangeChannel(nullptr);
    Settle();
    EXPECT_EQ(Shown(FORM_POSITION_CENTRE), QStringLiteral("Processing"));
    EXPECT_EQ(window.GetTFTState(), TFT_STATE_PROCESSING);

    window.TFTSwitchStateChanged(TFT_STATE_HOME);
    EXPECT_EQ(Shown(FORM_POSITION_CENTRE), QStringLiteral("Home"));
    window.TFTSwitchStateChanged(TFT_STATE_PROCESSING);
    EXPECT_EQ(Shown(FORM_POSITION_CENTRE), QStringLiteral("Processing")) << "with no channel selected";
}

TEST_F(RoutingTest, TheSettingsScreensCentreNeverFollowsTheSelection)
{
    cUserInterfaceDialog& window = Built(TOUCH_SCREEN_SETTINGS);
    EXPECT_EQ(Shown(FORM_POSITION_CENTRE), QStringLiteral("Home")) << "a settings screen starts on state 10";
    window.ChangeChannel(&mInput1);
    EXPECT_EQ(Shown(FORM_POSITION_CENTRE), QStringLiteral("Home"));
}

TEST_F(RoutingTest, EachStateShowsItsMenuAndAFullScreenStateComesUpAtFullScreen)
{
    cUserInterfaceDialog& window = Built(TOUCH_SCREEN_UNIFIED);
    const struct
    {
        eTFTSwitchStates state;
        const char* menu;
    } cases[] = {{TFT_STATE_METERING, "Metering"},         {TFT_STATE_FX, "FX"},
                 {TFT_STATE_OUTPUTS, "Outputs"},           {TFT_STATE_SCENES, "Scenes"},
                 {TFT_STATE_GANGING, "Ganging"},           {TFT_STATE_KORVO_SETUP, "Korvo Setup"},
                 {TFT_STATE_SURFACE_SETUP, "Surface Setup"}, {TFT_STATE_UTILITY_SETUP, "Utility Setup"},
                 {TFT_STATE_ROUTING, "Routing"},           {TFT_STATE_HOME, "Home"}};
    for (const auto& row : cases) {
        window.TFTSwitchStateChanged(row.state);
        EXPECT_EQ(Shown(FORM_POSITION_CENTRE), QString::fromLatin1(row.menu)) << row.state;
        EXPECT_EQ(window.GetCurrentTFTState(), row.state);
    }

    window.ShowFullscreen(TFT_STATE_OUTPUTS, true);
    EXPECT_EQ(Shown(FORM_POSITION_FULL_SCREEN), QStringLiteral("Outputs"));
    window.TFTSwitchStateChanged(TFT_STATE_ROUTING);
    window.TFTSwitchStateChanged(TFT_STATE_OUTPUTS);
    EXPECT_EQ(Shown(FORM_POSITION_FULL_SCREEN), QStringLiteral("Outputs"));
    EXPECT_EQ(Shown(FORM_POSITION_CENTRE), QString());
    window.ShowFullscreen(TFT_STATE_OUTPUTS, false);
    EXPECT_EQ(Shown(FORM_POSITION_CENTRE), QStringLiteral("Outputs"));
    EXPECT_EQ(window.GetShownHolder(FORM_POSITION_CENTRE)->pos(), QPoint(117, 0));

    window.TFTSwitchStateChanged(eTFTSwitchStates(11));
    EXPECT_EQ(window.GetCurrentTFTState(), eTFTSwitchStates(11)) << "a state without a menu is still stored";
    EXPECT_EQ(Shown(FORM_POSITION_CENTRE), QStringLiteral("Outputs")) << "and shows nothing";
}

TEST_F(RoutingTest, WhileTransitionsAreDisabledOnlyTheLastStateIsShownAfterwards)
{
    cUserInterfaceDialog& window = Built();
    window.DisableScreenTransition(true, false);
    window.TFTSwitchStateChanged(TFT_STATE_METERING);
    window.TFTSwitchStateChanged(TFT_STATE_SCENES);
    window.TFTSwitchStateChanged(TFT_STATE_ROUTING);
    EXPECT_EQ(Shown(FORM_POSITION_CENTRE), QStringLiteral("Home"));
    window.DisableScreenTransition(false, false);
    EXPECT_EQ(Shown(FORM_POSITION_CENTRE), QStringLiteral("Routing"));
    EXPECT_EQ(Handler(MENU_METERING)->GetForm(), nullptr) << "the held states were never shown";
}

// A menu whose build lets a key through (a form that runs events while it is made) shows whole,
// then the key's menu; and a menu that cannot be built leaves the screen as it was, traced once.
class cStubbornMenuHandler : public cMenuHandlerBase
{
public:
    cStubbornMenuHandler(cMenuHandlerParent* parent, std::function<cFormHolder*()> build)
        : cMenuHandlerBase(parent)
        , mBuild(std::move(build))
    {
    }
    cFormHolder* GetCurrentForm() override { return mBuild(); }
    void ResetStateToDefault() override {}

    std::function<cFormHolder*()> mBuild;
};

TEST_F(RoutingTest, AKeyPressedDuringABuildWaitsForItAndAFailedBuildLeavesTheScreenAsItWas)
{
    cUserInterfaceDialog* window = nullptr;
    cPlaceholderMenuHandler* routing = nullptr;
    TouchScreenMenus::SetMenuHandlerMaker([&](eMenuHandlerKind kind, cMenuHandlerParent* parent) -> cMenuHandlerBase* {
        if (kind == MENU_ROUTING) {
            routing = new cPlaceholderMenuHandler(kind, parent);
            return new cStubbornMenuHandler(parent, [&] {
                const bool first = routing->GetForm() == nullptr;
                cFormHolder* holder = routing->GetCurrentForm();
                if (first)
                    window->TFTSwitchStateChanged(TFT_STATE_SCENES);
                return holder;
            });
        }
        if (kind == MENU_KORVO_SETUP)
            return new cStubbornMenuHandler(parent, [] { return nullptr; });
        return new cPlaceholderMenuHandler(kind, parent);
    });
    window = &Built();
    window->TFTSwitchStateChanged(TFT_STATE_ROUTING);
    EXPECT_EQ(Shown(FORM_POSITION_CENTRE), QStringLiteral("Scenes"));
    EXPECT_EQ(window->GetCurrentTFTState(), TFT_STATE_SCENES);
    ASSERT_NE(routing->GetForm(), nullptr);
    EXPECT_TRUE(routing->GetCurrentForm()->isHidden()) << "shown once, then replaced by the waiting key";

    const int errors = mSystem.Log().ErrorCount();
    window->TFTSwitchStateChanged(TFT_STATE_KORVO_SETUP);
    window->TFTSwitchStateChanged(TFT_STATE_KORVO_SETUP);
    EXPECT_EQ(Shown(FORM_POSITION_CENTRE), QStringLiteral("Scenes")) << "no half form, no empty centre";
    EXPECT_EQ(mSystem.Log().ErrorCount(), errors + 1);
    EXPECT_EQ(mSystem.Log().CountEntries(cRecordingEventLogger::eLevel::Error, "not available"), 1);
    delete routing;
}

TEST_F(RoutingTest, ScreenStatesReachTheMenuOfTheirPage)
{
    cUserInterfaceDialog& window = Built();
    const struct
    {
        int state;
        eMenuHandlerKind menu;
    } cases[] = {{0, MENU_SURFACE_SETUP}, {2, MENU_UTILITY_SETUP}, {5, MENU_UTILITY_SETUP}, {7, MENU_OUTPUTS},
                 {9, MENU_SURFACE_SETUP}, {10, MENU_SCENES},       {12, MENU_KORVO_SETUP},  {14, MENU_SURFACE_SETUP},
                 {15, MENU_OUTPUTS},      {16, MENU_SCENES}};
    for (const auto& row : cases) {
        window.SetScreenState(eScreenState(row.state));
        ASSERT_NE(Handler(row.menu)->GetForm(), nullptr);
        EXPECT_EQ(Handler(row.menu)->GetForm()->LastScreenState(), row.state) << row.state;
    }
    window.SetScreenState(eScreenState(17));
    window.SetScreenState(eScreenState(-3));
    EXPECT_EQ(Handler(MENU_SCENES)->GetForm()->LastScreenState(), 16) << "out-of-range states are dropped";

    window.DisableScreenTransition(true, false);
    window.SetScreenState(eScreenState(11));
    EXPECT_EQ(Handler(MENU_SCENES)->GetForm()->LastScreenState(), 16) << "ignored while transitions are disabled";
}

// The effects menu as a placeholder that keeps the units its form was put on.
class cRecordingFXMenuHandler : public cPlaceholderMenuHandler, public cFXUnitMenuHandler
{
public:
    explicit cRecordingFXMenuHandler(cMenuHandlerParent* parent)
        : cPlaceholderMenuHandler(MENU_FX, parent)
    {
    }
    void FXUnitSelected(UBYTE unit, bool shown) override { mSelected.push_back({unit, shown}); }

    std::vector<std::pair<UBYTE, bool>> mSelected;
};

class FXFollowTest : public RoutingTest
{
protected:
    void SetUp() override
    {
        RoutingTest::SetUp();
        TouchScreenMenus::SetMenuHandlerMaker([this](eMenuHandlerKind kind, cMenuHandlerParent* parent) {
            mMade.push_back(kind);
            if (kind != MENU_FX)
                return static_cast<cMenuHandlerBase*>(new cPlaceholderMenuHandler(kind, parent));
            mFX = new cRecordingFXMenuHandler(parent);
            return static_cast<cMenuHandlerBase*>(mFX);
        });
    }
    cFormHolder* FXHolder() const { return mFX->GetCurrentHolder(); }

    cRecordingFXMenuHandler* mFX = nullptr;
    // Unit 3's return and unit 2's send.
    cChannel mReturn{sChannelStripKey{CST_FX_RETURN, 6}, cChannel::CT_FX_RETURN, true, true, QStringLiteral("FX 4")};
    cChannel mSend{sChannelStripKey{CST_MONO_FX_SEND, 2}, false};
};

TEST_F(FXFollowTest, ASelectedShortFXReturnOrSendPutsTheEffectsMenuOnItsUnit)
{
    cUserInterfaceDialog& window = Built(TOUCH_SCREEN_UNIFIED);
    window.ChangeChannel(&mReturn);
    EXPECT_TRUE(mFX->mSelected.empty()) << "a return that is not short leaves the menu alone";

    mReturn.IsShortFXReturnChangedSlot(true);
    window.ChangeChannel(nullptr);
    window.ChangeChannel(&mReturn);
    ASSERT_EQ(mFX->mSelected.size(), 1u);
    EXPECT_EQ(mFX->mSelected.back(), std::make_pair(UBYTE(3), false));
    ASSERT_NE(FXHolder(), nullptr);
    EXPECT_EQ(FXHolder()->parentWidget(), window.GetMainWidget());
    EXPECT_EQ(FXHolder()->pos(), QPoint(117, 0));
    EXPECT_TRUE(FXHolder()->isHidden()) << "waits while state 0 is shown";

    window.TFTSwitchStateChanged(TFT_STATE_FX);
    mSend.IsShortFXSendChangedSlot(true);
    window.ChangeChannel(&mSend);
    ASSERT_EQ(mFX->mSelected.size(), 2u);
    EXPECT_EQ(mFX->mSelected.back(), std::make_pair(UBYTE(2), true)) << "the menu is the one shown";
    EXPECT_FALSE(FXHolder()->isHidden());

    window.ChangeChannel(&mInput1);
    EXPECT_EQ(mFX->mSelected.size(), 2u) << "an input is no FX channel";
}

TEST_F(FXFollowTest, AProcessingScreenHasNoEffectsMenuToFollow)
{
    mReturn.IsShortFXReturnChangedSlot(true);
    cUserInterfaceDialog& window = Built(TOUCH_SCREEN_PROCESSING);
    window.ChangeChannel(&mReturn);
    EXPECT_EQ(mFX, nullptr);
    EXPECT_EQ(Shown(FORM_POSITION_CENTRE), QStringLiteral("Processing"));
}

TEST_F(RoutingTest, SelectionsMadeWhileTheSurfaceIsLockedApplyTheLastAtUnlock)
{
    cUserInterfaceDialog& window = Built();
    window.SurfaceLockChanged(true);
    EXPECT_EQ(Shown(FORM_POSITION_FULL_SCREEN), QStringLiteral("Surface Lock"));
    EXPECT_TRUE(window.GetSoundCheckBanner()->IsSuspended());
    window.ChangeChannel(&mInput1);
    window.ChangeChannel(&mInput2);
    EXPECT_EQ(Shown(FORM_POSITION_CENTRE), QStringLiteral("Home"));
    window.SurfaceLockChanged(false);
    Settle();
    EXPECT_EQ(Shown(FORM_POSITION_FULL_SCREEN), QString());
    EXPECT_FALSE(window.GetSoundCheckBanner()->IsSuspended());
    EXPECT_EQ(Shown(FORM_POSITION_CENTRE), QStringLiteral("Processing")) << "input 2, the last selected";
}

TEST_F(RoutingTest, HomeOnAUnifiedScreenAsksForHomeAndDeselects)
{
    cUserInterfaceDialog& window = Built(TOUCH_SCREEN_UNIFIED);
    window.TFTSwitchStateChanged(TFT_STATE_ROUTING);
    mKeys->mAsked.clear();
    window.HardwareHomeSwitchPressed(false);
    EXPECT_TRUE(mKeys->mAsked.empty()) << "a release does nothing";
    window.HardwareHomeSwitchPressed(true);
    Settle();
    EXPECT_EQ(mKeys->mAsked, std::vector<eTFTSwitchStates>({TFT_STATE_HOME}));
    EXPECT_EQ(mKeys->mDeselections, 1);
    EXPECT_EQ(Shown(FORM_POSITION_CENTRE), QStringLiteral("Home"));
    window.HardwareHomeSwitchPressed(true);
    Settle();
    EXPECT_EQ(Shown(FORM_POSITION_CENTRE), QStringLiteral("Home")) << "Home on Home stays";
}

// The surface's update key takes a settings or unified screen to the scenes screen, asking for the
// scenes key only when it is not already there.
TEST_F(RoutingTest, TheUpdateKeyTakesTheScreenToTheScenes)
{
    cSceneManagerIntermediateClient scenes;
    cUIManagerHolder::Instance()->SetSceneManagerIntermediateClient(&scenes);
    Built(TOUCH_SCREEN_SETTINGS);
    mKeys->mAsked.clear();
    scenes.SurfaceUpdateSwitch();
    Settle();
    EXPECT_EQ(mKeys->mAsked, std::vector<eTFTSwitchStates>({TFT_STATE_SCENES}));
    scenes.SurfaceUpdateSwitch();
    Settle();
    EXPECT_EQ(mKeys->mAsked.size(), 1u) << "already on the scenes screen";
    cUIManagerHolder::Instance()->SetSceneManagerIntermediateClient(nullptr);
}

} // namespace
