#include "IPController/Common/IPCtlrLCDScreenManager.h"
#include "IPController/Common/IPCtlrSoftCCSettingManager.h"
#include "tests/IPController/IPCtlrManagerFixture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

using cCCManager = cIPCtlrSoftCCSettingManager;

constexpr sChannelStripKey kThirdInput{CST_INPUT, 3};
// On a Remta, controller 7 is the shift function of strip 1's rotary.
constexpr UWORD kShiftController = 7;
constexpr UWORD kRotary = 1;

std::vector<UBYTE> Word(UWORD value)
{
    return {UBYTE(value >> 8), UBYTE(value & 0xFF)};
}

std::vector<UBYTE> Range(UWORD minimum, UWORD maximum, bool taper)
{
    return {UBYTE(minimum >> 8), UBYTE(minimum), UBYTE(maximum >> 8), UBYTE(maximum), UBYTE(taper ? 1 : 0)};
}

} // namespace

// What a setting sends the unit as its range, and whether the console parameter is linked to the
// controller's echo: levels and pans are, "Gain" is neither linked nor given a range. The setting
// taken away sends its own range before the new one's.
TEST_F(IPCtlrManagerTest, AControllerTakesTheRangeAndLinkOfItsSetting)
{
    auto remvo = Make(IP_CONTROLLER_REMVO, "Surface Remvo Manager 01", mStorage);
    const sIPCtlrManagerModel& model = remvo->GetModel();
    // Taking the old setting away sends its range first.
    const std::vector<UBYTE> kOld = Range(0, 0xFFFF, false);
    const struct
    {
        cIPCtlrContinuousControllerSetting mSetting;
        tPayloads mRanges;
        SLONG mEchoLinks;
    } cases[] = {
        {{CCF_INPUT_LEVEL, kThirdInput, {}, 0x1000, 0x8A00, true, 0, false}, {kOld, Range(0x1000, 0x8A00, true)}, 1},
        {{CCF_INPUT_LEVEL, kThirdInput, {}, 0x1000, 0x8A00, true, 0, true}, {kOld, Range(0, 255, false)}, 1},
        {{CCF_PAN, kThirdInput, {}, 0, 74, false, 0, false}, {kOld, Range(0, 74, false)}, 1},
        {{CCF_GAIN, kThirdInput, {}, 0x8500, 0xBC00, false, 0, false}, {kOld}, 0},
        // A channel the configuration lacks: nothing at all.
        {{CCF_INPUT_LEVEL, {CST_MONO_AUX, 40}, {}, 0x1000, 0x8A00, true, 0, false}, {}, 0},
    };
    UWORD controller = 0;
    for (const auto& test : cases) {
        const UWORD range = UWORD(model.mControllerRangeBase + controller);
        Watch(*remvo, {range});
        SetController(*remvo, controller, test.mSetting);
        EXPECT_EQ(Informed(range), test.mRanges) << controller;
        EXPECT_EQ(remvo->GetNumberOfInformListItems(UWORD(model.mControllerEchoBase + controller)), test.mEchoLinks)
            << controller;
        ++controller;
    }

    // The level's link works: the console's change moves the controller.
    const UWORD value0 = model.mControllerValueBase;
    Watch(*remvo, {value0});
    mFixture.Set("Input Mixer", mFixture.mHelpers->GetGainParameter(kThirdInput), {0x70, 0x00});
    EXPECT_EQ(Informed(value0), tPayloads{Word(0x7000)});

    // A new setting: the old one's range goes out as it is taken away, then the new one's.
    const UWORD range0 = model.mControllerRangeBase;
    mWatcher.ClearReceived();
    SetController(*remvo, 0, {CCF_PAN, kThirdInput, {}, 0, 74, false, 0, false});
    EXPECT_EQ(Informed(range0), (tPayloads{Range(0x1000, 0x8A00, true), Range(0, 74, false)}));
}

// A scene chosen while the switch is held goes to the scene manager on release; a new setting
// takes that link away.
TEST_F(IPCtlrManagerTest, SceneSelectSendsTheSceneAndLosesItsLinkOnANewSetting)
{
    auto remta = Make(IP_CONTROLLER_REMTA, "Surface Remta Manager 01", mStorage);
    const sIPCtlrManagerModel& model = remta->GetModel();
    SetController(*remta, kShiftController, {CCF_SCENE_SELECT, {}, {}, 100, 900, false, 0, false});
    const cCCManager* scenes = remta->GetSoftCCSettingManager(kShiftController);
    ASSERT_NE(scenes, nullptr);
    EXPECT_STREQ(scenes->GetName(), "Surface Remta - 1 Continuous Controller Manager 08");
    EXPECT_EQ(scenes->GetNumberOfInformListItems(cCCManager::SELECTED_SCENE), 1);
    EXPECT_EQ(scenes->GetSelectedScene(), 1);

    PostToObject(mFixture.mSystem, *remta, UWORD(model.mMultiCCSwitchBase + kRotary), {1});
    PostToObject(mFixture.mSystem, *remta, UWORD(model.mControllerValueBase + kShiftController), Word(300));
    EXPECT_TRUE(mFixture.Received("Surface Scene Manager", 0x1000).empty());
    PostToObject(mFixture.mSystem, *remta, UWORD(model.mMultiCCSwitchBase + kRotary), {0});
    EXPECT_EQ(mFixture.Received("Surface Scene Manager", 0x1000), tPayloads{Word(3)});

    SetController(*remta, kShiftController, {CCF_PAN, kThirdInput, {}, 0, 74, false, 0, false});
    EXPECT_EQ(scenes->GetNumberOfInformListItems(cCCManager::SELECTED_SCENE), 0);
}

// The sources of a source selector: their count gives the range, a browse applied on release
// changes the selector's source, one left to time out puts the controller back and sends nothing.
TEST_F(IPCtlrManagerTest, SourceBrowsingAppliesOnReleaseAndNotOnTimeOut)
{
    auto remta = Make(IP_CONTROLLER_REMTA, "Surface Remta Manager 01", mStorage);
    const sIPCtlrManagerModel& model = remta->GetModel();
    SetController(*remta, kShiftController, {CCF_SOURCE_SELECTOR_SOURCE, {}, {}, 0, 0, false, 0, false});
    const cCCManager& sources = *remta->GetSoftCCSettingManager(kShiftController);
    const UWORD value = UWORD(model.mControllerValueBase + kShiftController);
    const UWORD range = UWORD(model.mControllerRangeBase + kShiftController);
    const UWORD multiCC = UWORD(model.mMultiCCSwitchBase + kRotary);
    constexpr UWORD kChosenSource = 0x1100;
    AddListener(mFixture.mSystem, sources, cCCManager::CURRENT_SOURCE, mWatcher, kChosenSource, false);
    Watch(*remta, {value, range, multiCC});

    // More than 20 sources are taken as 20.
    PostToObject(mFixture.mSystem, sources, cCCManager::NUMBER_OF_SOURCES, {25});
    PostToObject(mFixture.mSystem, sources, cCCManager::NUMBER_OF_SOURCES, {4});
    EXPECT_EQ(Informed(range), (tPayloads{Range(0, 20 * 256 - 1, false), Range(0, 1023, false)}));
    for (UBYTE source = 0; source < 4; ++source) {
        const char name[] = {'S', 'o', 'u', 'r', 'c', 'e', ' ', char('A' + source), 'x', 'y'};
        PostToObject(mFixture.mSystem, sources, UWORD(cCCManager::SOURCE_NAME_BASE + source),
                     std::vector<UBYTE>(name, name + sizeof(name)));
    }
    mWatcher.ClearReceived();
    PostToObject(mFixture.mSystem, sources, cCCManager::CURRENT_SOURCE, {1});
    EXPECT_EQ(Informed(value), tPayloads{Word(0x100)});
    // The source's name, cut to eight characters, stands on the strip's screen.
    EXPECT_STREQ(remta->GetLCDScreen(kRotary)->GetView(NameView).GetMidAreaText2(), "Source B");

    mWatcher.ClearReceived();
    PostToObject(mFixture.mSystem, *remta, multiCC, {1});
    PostToObject(mFixture.mSystem, *remta, value, Word(0x300));
    EXPECT_EQ(sources.GetPendingSource(), 3);
    mWatcher.ClearReceived();
    mFixture.Tick(cCCManager::kBrowseTicks - 1);
    EXPECT_TRUE(sources.IsSwitchHeld());
    mFixture.Tick();
    EXPECT_FALSE(sources.IsSwitchHeld());
    EXPECT_EQ(Informed(multiCC), tPayloads{{0}});
    EXPECT_EQ(Informed(value), tPayloads{Word(0x100)});
    EXPECT_TRUE(Informed(kChosenSource).empty());
    EXPECT_EQ(sources.GetCurrentSource(), 1);

    PostToObject(mFixture.mSystem, *remta, multiCC, {1});
    PostToObject(mFixture.mSystem, *remta, value, Word(0x200));
    PostToObject(mFixture.mSystem, *remta, multiCC, {0});
    EXPECT_EQ(Informed(kChosenSource), tPayloads{{2}});
    EXPECT_EQ(sources.GetCurrentSource(), 2);
}

// A source selector level works the gain of the selected source: a controller on that channel's
// level follows it, and the channel's gain is linked to the controller.
TEST_F(IPCtlrManagerTest, ASourceSelectorLevelFollowsTheSelectedChannel)
{
    auto remta = Make(IP_CONTROLLER_REMTA, "Surface Remta Manager 01", mStorage);
    const sIPCtlrManagerModel& model = remta->GetModel();
    SetController(*remta, 0, {CCF_SOURCE_SELECTOR_LEVEL, {}, {}, 0, 0x8A00, true, 0, false});
    SetController(*remta, 1, {CCF_INPUT_LEVEL, kThirdInput, {}, 0, 0x8A00, true, 0, false});
    const cCCManager& selector = *remta->GetSoftCCSettingManager(0);
    const UWORD value0 = model.mControllerValueBase;
    Watch(*remta, {value0});
    PostToObject(mFixture.mSystem, *remta, UWORD(value0 + 1), Word(0x4000));
    EXPECT_TRUE(Informed(value0).empty());
    mWatcher.ClearReceived();

    PostToObject(mFixture.mSystem, selector, cCCManager::SOURCE_SELECTOR_OUTPUT, {CST_INPUT, 3});
    mFixture.Deliver();
    EXPECT_EQ(remta->GetNumberOfInformListItems(model.mControllerEchoBase), 1);
    // The link brought the channel's gain, set by controller 1 before.
    EXPECT_EQ(Informed(value0), tPayloads{Word(0x4000)});
    mWatcher.ClearReceived();
    PostToObject(mFixture.mSystem, *remta, UWORD(value0 + 1), Word(0x5000));
    EXPECT_EQ(Informed(value0), tPayloads{Word(0x5000)});

    // Another output: the old channel's link goes.
    PostToObject(mFixture.mSystem, selector, cCCManager::SOURCE_SELECTOR_OUTPUT, {CST_NONE, 0});
    mFixture.Deliver();
    EXPECT_EQ(remta->GetNumberOfInformListItems(model.mControllerEchoBase), 0);
}
