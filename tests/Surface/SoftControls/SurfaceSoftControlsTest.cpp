#include "IPController/SoftControls/ControlSoftControls.h"
#include "IPController/SoftSettings/ChannelSoftSettings.h"
#include "IPController/SoftSettings/ControlSoftSettings.h"
#include "IPController/SoftSettings/SceneSoftSettings.h"
#include "Surface/SoftControls/PAFLComboSoftControl.h"
#include "Surface/SoftControls/SurfaceSoftControlFactory.h"
#include "Surface/SoftControls/SurfaceSoftControls.h"
#include "tests/IPController/SoftControlFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using tPayloads = std::vector<std::vector<UBYTE>>;
using tColours = std::vector<eRGBLEDColours>;

class cFixedRole : public cSurfaceRoleSource
{
public:
    explicit cFixedRole(UBYTE role)
        : mRole(role)
    {
    }
    UBYTE GetCurrentRoleID() const override { return mRole; }
    UBYTE mRole;
};

cSoftControlFixture::tObjects SurfaceObjects()
{
    return {{"Bank Switcher Manager", 0x30}, {"Surface Scene Select", 0x10}, {"Surface Strip, DCA Group 01", 0x40}};
}

class cSurfaceSoftControlsTest : public ::testing::Test
{
protected:
    explicit cSurfaceSoftControlsTest(eMainMixMode mode = MAIN_MIX_MODE_LR)
        : mSurface(SoftControlMixerConfiguration(mode), sIPStereoConfigurationData(), SurfaceObjects())
    {
    }
    std::unique_ptr<cSoftControl> Key(const cSoftSetting& setting, bool isLED = false, UWORD keyIndex = 0)
    {
        return mSurface.Build(mFactory, setting, isLED, keyIndex);
    }
    tPayloads Heard(UWORD method) { return mSurface.Received("Bank Switcher Manager", method); }

    cFixedRole mRole{2};
    cSurfaceSoftControlFactory mFactory{&mRole};
    cSoftControlFixture mSurface;
};

// A select key selects its channel, and nothing when it is the selected one.
TEST_F(cSurfaceSoftControlsTest, ASelectKeyTogglesItsChannel)
{
    auto key = Key(cChannelBasedSoftSetting(SF_SEL, RGB_LED_GREEN, {CST_INPUT, 3}));
    auto led = Key(cChannelBasedSoftSetting(SF_SEL, RGB_LED_GREEN, {CST_INPUT, 3}), true);
    mSurface.Press(*key);
    mSurface.Press(*key);
    EXPECT_EQ(Heard(0x1005), (tPayloads{{CST_INPUT, 3, 3}, {0, 0, 0}}));
    EXPECT_EQ(mSurface.mLEDs.Of(0), (tColours{RGB_LED_GREEN, RGB_LED_OFF}));
    EXPECT_TRUE(key->MixerConfigurationDependent() == false && key->InputConfigurationDependent() == false);
}

// A mix key makes its mix current, and the default main when it already is.
TEST_F(cSurfaceSoftControlsTest, AMixKeyTogglesToTheDefaultMix)
{
    auto key = Key(cChannelBasedSoftSetting(SF_MIX, RGB_LED_GREEN, {CST_MONO_AUX, 1}));
    mSurface.Set("Bank Switcher Manager", 0x1006, {CST_MONO_AUX, 1, 13});
    mSurface.ClearReceived();
    mSurface.Press(*key);
    mSurface.Press(*key);
    EXPECT_EQ(Heard(0x1006), (tPayloads{{CST_MAIN, 0, 28}, {CST_MONO_AUX, 1, 13}})) << "the bus numbers";
}

class cSurfaceSoftControlsLRMTest : public cSurfaceSoftControlsTest
{
protected:
    cSurfaceSoftControlsLRMTest()
        : cSurfaceSoftControlsTest(MAIN_MIX_MODE_LR_M)
    {
    }
};

// With left, right and mono mains, the mono main is a mix of its own; the two sides are one.
TEST_F(cSurfaceSoftControlsLRMTest, MainKeysFollowTheMainMixMode)
{
    auto mono = Key(cChannelBasedSoftSetting(SF_MIX, RGB_LED_GREEN, {CST_MAIN, 2}), false, 0);
    auto right = Key(cChannelBasedSoftSetting(SF_MIX, RGB_LED_GREEN, {CST_MAIN, 1}), false, 1);
    mSurface.Set("Bank Switcher Manager", 0x1006, {CST_MAIN, 0, 28});
    mSurface.ClearReceived();
    mSurface.Press(*mono);
    EXPECT_EQ(Heard(0x1006), (tPayloads{{CST_MAIN, 2, 30}}));
    mSurface.Set("Bank Switcher Manager", 0x1006, {CST_MAIN, 0, 28});
    mSurface.ClearReceived();
    mSurface.Press(*right);
    EXPECT_EQ(Heard(0x1006), (tPayloads{{CST_MAIN, 0, 28}})) << "main 1 is selected with main 0: the default";
}

// "Sel Mix PAFL" on a group: one press listens to it, selects it and makes it the current mix;
// the next undoes all three.
TEST_F(cSurfaceSoftControlsTest, ASelMixPAFLKeySwitchesItsPartsTogether)
{
    const cPAFLComboSoftSetting setting({CST_MONO_GROUP, 1}, PAFL_COMBO_SEL_MIX_PAFL, RGB_LED_YELLOW, 0, false);
    auto key = Key(setting);
    auto led = Key(setting, true);
    mSurface.Press(*key);
    const UWORD pafl = 0xA280 + 10;
    EXPECT_EQ(mSurface.Received("Mix Mixer", pafl), (tPayloads{{1}}));
    EXPECT_EQ(Heard(0x1005), (tPayloads{{CST_MONO_GROUP, 1, 1}}));
    EXPECT_EQ(Heard(0x1006), (tPayloads{{CST_MONO_GROUP, 1, 1}}));
    EXPECT_EQ(mSurface.mLEDs.Of(0), (tColours{RGB_LED_YELLOW})) << "every part is in effect";
    mSurface.ClearReceived();
    mSurface.Press(*key);
    EXPECT_EQ(mSurface.Received("Mix Mixer", pafl), (tPayloads{{0}}));
    EXPECT_EQ(Heard(0x1005), (tPayloads{{0, 0, 0}}));
    EXPECT_EQ(Heard(0x1006), (tPayloads{{CST_MAIN, 0, 28}}));
    EXPECT_EQ(mSurface.mLEDs.Of(0), (tColours{RGB_LED_YELLOW, RGB_LED_OFF}));
}

// With a scene the key recalls it in the current role, and goes dark when another is recalled.
TEST_F(cSurfaceSoftControlsTest, APAFLCombinationRecallsItsSceneInTheRole)
{
    const cPAFLComboSoftSetting setting({CST_INPUT, 0}, PAFL_COMBO_SEL_PAFL, 12, RGB_LED_YELLOW, 0, false);
    auto key = Key(setting);
    auto led = Key(setting, true);
    mSurface.Press(*key);
    EXPECT_EQ(mSurface.Received("Surface Scene Manager", 0x1002), (tPayloads{{0, 12}}));
    EXPECT_EQ(mSurface.mLEDs.Of(0), (tColours{RGB_LED_YELLOW}));
    mSurface.Set("Surface Scene Manager", 0x1002, {0, 13});
    EXPECT_EQ(mSurface.mLEDs.Of(0), (tColours{RGB_LED_YELLOW, RGB_LED_OFF}));
    mSurface.ClearReceived();
    mSurface.Press(*key);
    EXPECT_EQ(mSurface.Received("Surface Scene Manager", 0x1002), (tPayloads{{0, 12}})) << "all parts on again";
}

TEST_F(cSurfaceSoftControlsTest, SpillAndSceneKeysDriveTheSurfacesObjects)
{
    auto spill = Key(cSpillsSoftSetting(RGB_LED_MAGENTA), false, 0);
    mSurface.Press(*spill);
    EXPECT_EQ(Heard(0x1018), (tPayloads{{1}}));
    auto next = Key(cSceneControlSoftSetting(RGB_LED_YELLOW, SCENE_CONTROL_NEXT), false, 1);
    mSurface.Press(*next);
    mSurface.Release(*next);
    EXPECT_EQ(mSurface.Received("Surface Scene Select", 0x1003), (tPayloads{{1}, {0}}));
    auto go = Key(cSceneGoSoftSetting(RGB_LED_GREEN, true), false, 2);
    mSurface.Press(*go);
    EXPECT_EQ(mSurface.Received("Surface Scene Select", 0x1001), (tPayloads{{1}}));
}

// A DCA's mix key selects its DCA again while the spill is active.
TEST_F(cSurfaceSoftControlsTest, ADCAMixKeyReselectsItsDCAWhileSpilled)
{
    auto key = Key(cChannelBasedSoftSetting(SF_MIX, RGB_LED_GREEN, {CST_DCA, 0}));
    auto led = Key(cChannelBasedSoftSetting(SF_MIX, RGB_LED_GREEN, {CST_DCA, 0}), true);
    mSurface.Set("Bank Switcher Manager", 0x1018, {1});
    mSurface.ClearReceived();
    mSurface.Press(*key);
    mSurface.Press(*key);
    EXPECT_EQ(Heard(0x1006), (tPayloads{{CST_DCA, 0, 0}, {CST_DCA, 0, 0}}));
    mSurface.Set("Surface Strip, DCA Group 01", 0x1036, {1});
    EXPECT_EQ(mSurface.mLEDs.Of(0), (tColours{RGB_LED_GREEN})) << "the DCA strip's flashing mix LED";
}

// The surface factory runs scene keys in the current role and knows no controller keys.
TEST_F(cSurfaceSoftControlsTest, TheSurfaceFactoryUsesTheCurrentRoleAndNoControllerKeys)
{
    auto scene = Key(cSceneRecallSoftSetting(RGB_LED_GREEN, 5));
    EXPECT_EQ(dynamic_cast<cSceneRecallSoftControl&>(*scene).GetRole(), 2);
    mSurface.Press(*scene);
    EXPECT_EQ(mSurface.Received("Surface Scene Manager", 0x1002), (tPayloads{{0, 5}}));
    auto layer = Key(cUnusedSoftSetting(SF_LAYER_CHANGE), false, 1);
    EXPECT_NE(dynamic_cast<cUnusedSoftControl*>(layer.get()), nullptr);
    EXPECT_TRUE(mSurface.mSystem.Log().HasError("Unhandled soft funtion: 19"));
}

// A surface's remote controller runs both the surface's keys and the controller's, and without
// helpers its channel keys ignore presses.
TEST_F(cSurfaceSoftControlsTest, TheSurfaceControllerFactoryRunsBothFamilies)
{
    const cSurfaceIPCtlrSoftControlFactory controllers(&mRole);
    const cChannelBasedSoftSetting select(SF_SEL, RGB_LED_GREEN, {CST_INPUT, 3});
    auto key = controllers.FromSoftSetting(&select, 0, false, nullptr, "Test", nullptr, "Bank Switcher Manager");
    ASSERT_NE(dynamic_cast<cSelSoftControl*>(key.get()), nullptr);
    mSurface.Deliver();
    mSurface.ClearReceived();
    mSurface.Press(*key);
    EXPECT_TRUE(Heard(0x1005).empty());
}

} // namespace
