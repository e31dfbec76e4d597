#include "Common/Qt/NonVolatileStorageManager.h"
#include "IPController/Common/GPIOUnitManager.h"
#include "IPController/Common/IPCtlrLayerData.h"
#include "IPController/Common/IPCtlrLCDScreenManager.h"
#include "IPController/Common/SoftControlAssignmentHelpers.h"
#include "IPController/SoftControls/ControlSoftControls.h"
#include "IPController/SoftSettings/ChannelSoftSettings.h"
#include "IPController/SoftSettings/SceneSoftSettings.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/SystemBuilder.h"
#include "QRVCommon/Surface/SurfaceSceneSafesOrRecallFilter.h"
#include "Surface/Core/IPControllers/IPCtlrSurfaceManager.h"
#include "Surface/Core/IPControllers/IPCtlrSurfaceManagerHolder.h"
#include "Surface/SoftControls/SurfaceSoftControlFactory.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/ParameterMessaging.h"
#include "tests/support/RecordingNetObject.h"
#include "tests/support/TemporaryStorageFile.h"

#include <gtest/gtest.h>

#include <memory>

class IPCtlrSurfaceManagerHolderTest : public ::testing::Test
{
protected:
    cKVNetTestSystem mSystem;
    cRecordingNetObject mChannelMapper{"Channel Mapper", 0x150};
    // What an unused controller is linked to.
    cRecordingNetObject mZerodB{"Zero dB Mic-Pre", 0x10};
    cTemporaryStorageFile mFile;
    cNonVolatileStorageManager mStorage{mFile.Path(), 0x100000, false, true};
    cSurfaceSceneSafesOrRecallFilter mRecallFilter;
    cSurfaceSceneSafesOrRecallFilter mSceneFilter;
};

// 16 each of Remta, Remvo and Remko, then 8 GPIO units; the controllers share the helpers and
// keep their layers in the surface's storage. All of it goes with the holder.
TEST_F(IPCtlrSurfaceManagerHolderTest, HoldsEverySlotOfTheSurface)
{
    auto holder = std::make_unique<cIPCtlrSurfaceManagerHolder>(cIPCtlrSurfaceManagerHolder::kName, mStorage,
                                                                mRecallFilter, mSceneFilter);
    mSystem.DeliverAll();
    ASSERT_EQ(holder->GetNumberOfManagers(), 56);
    const struct
    {
        int mPlace;
        const char* mName;
        UWORD mParameters;
    } cases[] = {
        {0, "Surface Remta Manager 01", 397},
        {16, "Surface Remvo Manager 01", 405},
        {47, "Surface Remko Manager 16", 21},
        {55, "Surface IP GPIO Manager 08", 37},
    };
    for (const auto& c : cases) {
        const cIPCtlrManagerBase* manager = holder->GetManager(c.mPlace);
        ASSERT_NE(manager, nullptr);
        EXPECT_STREQ(manager->GetName(), c.mName);
        EXPECT_EQ(manager->GetNumberOfParameters(), c.mParameters);
        EXPECT_EQ(holder->GetIPCtlrManager(ULONG(c.mPlace / 16), ULONG(c.mPlace % 16)), manager);
    }
    const auto* remta = dynamic_cast<const cIPCtlrSurfaceManager*>(holder->GetManager(0));
    ASSERT_NE(remta, nullptr);
    EXPECT_STREQ(remta->GetMeteringRepeaterName(), "Metering Repeater");
    EXPECT_EQ(remta->GetLayer(0)->GetSoftSwitchSetting(18)->GetFunction(), SF_LCD_VIEW);
    // Every manager, the GPIO units' too, listens for short FX changes.
    EXPECT_EQ(holder->GetHelper().GetShortFXListeners().size(), 56u);
    EXPECT_STREQ(holder->GetHelper().GetName(), "Surface IP Controller Soft Assignement Helper");

    holder.reset();
    EXPECT_EQ(gRegistryRouter->FindObjectByName("Surface Remta Manager 01"), nullptr);
    EXPECT_EQ(gRegistryRouter->FindObjectByName(cIPCtlrSurfaceManagerHolder::kName), nullptr);
}

// Each key and LED has its control from the current layer: the Remta's LCD view key, pressed
// on the unit, shows the other view while held; its LED goes to the unit in white.
TEST_F(IPCtlrSurfaceManagerHolderTest, BuildsEachKeysControlFromTheCurrentLayer)
{
    cIPCtlrSurfaceManagerHolder holder(cIPCtlrSurfaceManagerHolder::kName, mStorage, mRecallFilter, mSceneFilter);
    mSystem.DeliverAll();
    const auto* remta = dynamic_cast<const cIPCtlrSurfaceManager*>(holder.GetManager(0));
    ASSERT_NE(remta, nullptr);
    const sIPCtlrManagerModel& model = remta->GetModel();
    const UWORD viewKey = 18;
    ASSERT_NE(remta->GetSoftSwitch(viewKey), nullptr);
    ASSERT_NE(remta->GetSoftLED(viewKey), nullptr);

    cRecordingNetObject unit("Remta Unit Stand-in", 0x200);
    AddListener(mSystem, *remta, cIPCtlrManager::LCD_VIEW, unit, cIPCtlrManager::LCD_VIEW, false);
    PostToObject(mSystem, *remta, UWORD(model.mKeyStateBase + viewKey), {1});
    PostToObject(mSystem, *remta, UWORD(model.mKeyStateBase + viewKey), {0});
    std::vector<std::vector<UBYTE>> views;
    for (const cKVNetMessage& message : unit.ReceivedWithMethod(cIPCtlrManager::LCD_VIEW))
        views.push_back(PayloadOf(message));
    EXPECT_EQ(views, (std::vector<std::vector<UBYTE>>{{1}, {0}}));

    // The LED callback: the colour goes out on the LED's parameter; past the LEDs it is refused.
    cIPCtlrManager& manager = const_cast<cIPCtlrSurfaceManager&>(*remta);
    AddListener(mSystem, manager, UWORD(model.mLEDColourBase + viewKey), unit, 0x100, false);
    manager.SetLEDState(viewKey, RGB_LED_WHITE);
    manager.SetLEDState(model.mLEDs, RGB_LED_RED);
    mSystem.DeliverAll();
    ASSERT_EQ(unit.ReceivedWithMethod(0x100).size(), 1u);
    EXPECT_EQ(PayloadOf(unit.ReceivedWithMethod(0x100).front()), std::vector<UBYTE>{UBYTE(RGB_LED_WHITE)});
}

// A layer switch rebuilds only the keys whose settings differ between the two layers, on the
// next tick; a setting changed on the current layer rebuilds its key at once.
TEST_F(IPCtlrSurfaceManagerHolderTest, ALayerSwitchRebuildsOnlyTheKeysThatDiffer)
{
    cIPCtlrSurfaceManagerHolder holder(cIPCtlrSurfaceManagerHolder::kName, mStorage, mRecallFilter, mSceneFilter);
    mSystem.DeliverAll();
    const auto* remta = dynamic_cast<const cIPCtlrSurfaceManager*>(holder.GetManager(0));
    ASSERT_NE(remta, nullptr);
    const sIPCtlrManagerModel& model = remta->GetModel();
    PostToObject(mSystem, *remta, cIPCtlrManager::NUMBER_OF_LAYERS, {2});
    const cChannelBasedSoftSetting mute(SF_MUTE, RGB_LED_RED, {CST_INPUT, 3});
    cKVNetMessage packed;
    mute.SetLengthAndPackMessage(packed);
    PostToObject(mSystem, *remta, UWORD(model.mKeySettingsBase + model.mKeys + 2), PayloadOf(packed));
    // The held view key shows whether its control was made again: a new one is released.
    PostToObject(mSystem, *remta, UWORD(model.mKeyStateBase + 18), {1});
    ASSERT_TRUE(remta->GetSoftSwitch(18)->GetSwitchState());

    PostToObject(mSystem, *remta, cIPCtlrManager::CURRENT_LAYER, {1});
    EXPECT_NE(remta->GetSoftSwitch(2)->GetSetting().GetFunction(), SF_MUTE) << "nothing is rebuilt before the tick";
    mSystem.Tick();
    EXPECT_EQ(remta->GetCurrentLayer(), 1);
    EXPECT_EQ(remta->GetSoftSwitch(2)->GetSetting().GetFunction(), SF_MUTE);
    EXPECT_TRUE(remta->GetSoftSwitch(18)->GetSwitchState());

    const cChannelBasedSoftSetting select(SF_SEL, RGB_LED_GREEN, {CST_INPUT, 3});
    select.SetLengthAndPackMessage(packed);
    PostToObject(mSystem, *remta, UWORD(model.mKeySettingsBase + model.mKeys + 2), PayloadOf(packed));
    EXPECT_TRUE(remta->IsSoftSwitchDirty(2));
    EXPECT_FALSE(remta->IsSoftSwitchDirty(3));
    // While the builder is busy (here with a link that waits for another unit), the keys wait.
    sParameterLinkingCommand waiting;
    waiting.SetSourcePath("Rack/Input Mixer");
    waiting.SetDestinationPath(remta->GetName());
    waiting.mSourceParam = PARAMETER_BASE;
    waiting.mDestParam = PARAMETER_BASE;
    gSystemBuilder->AddLinkCommandToList(waiting, false);
    mSystem.Tick();
    EXPECT_TRUE(remta->AreControlsDirty());
    gSystemBuilder->AbortAllLinksAndExitbusy();
    mSystem.Tick();
    EXPECT_FALSE(remta->AreControlsDirty());
    EXPECT_EQ(remta->GetSoftSwitch(2)->GetSetting().GetFunction(), SF_SEL);
}

namespace {

class cRoleThree : public cSurfaceRoleSource
{
public:
    UBYTE GetCurrentRoleID() const override { return 3; }
};

} // namespace

// The controllers' scene keys recall in the surface's current role, not always in role 0.
TEST_F(IPCtlrSurfaceManagerHolderTest, SceneKeysRecallInTheSurfacesRole)
{
    cRoleThree role;
    cIPCtlrSurfaceManagerHolder holder(cIPCtlrSurfaceManagerHolder::kName, mStorage, mRecallFilter, mSceneFilter,
                                       &role);
    mSystem.DeliverAll();
    const auto* remta = dynamic_cast<const cIPCtlrSurfaceManager*>(holder.GetManager(0));
    ASSERT_NE(remta, nullptr);
    const sIPCtlrManagerModel& model = remta->GetModel();
    const cSceneRecallSoftSetting scene(RGB_LED_GREEN, 5);
    cKVNetMessage packed;
    scene.SetLengthAndPackMessage(packed);
    PostToObject(mSystem, *remta, UWORD(model.mKeySettingsBase + 2), PayloadOf(packed));
    mSystem.Tick();
    const auto* control = dynamic_cast<const cSceneRecallSoftControl*>(remta->GetSoftSwitch(2));
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->GetRole(), 3);
}

// A GPIO unit held by the surface reads settings as the surface's controllers do: a surface key
// function such as scene go is taken as one, not kept as an unknown function that does nothing.
TEST_F(IPCtlrSurfaceManagerHolderTest, AGPIOUnitTakesTheSurfacesKeyFunctions)
{
    cIPCtlrSurfaceManagerHolder holder(cIPCtlrSurfaceManagerHolder::kName, mStorage, mRecallFilter, mSceneFilter);
    mSystem.DeliverAll();
    const auto* gpio = dynamic_cast<const cGPIOUnitManager*>(holder.GetManager(48));
    ASSERT_NE(gpio, nullptr);
    const cSceneGoSoftSetting go(RGB_LED_GREEN, false);
    cKVNetMessage packed;
    go.SetLengthAndPackMessage(packed);
    PostToObject(mSystem, *gpio, UWORD(cGPIOUnitManager::P_SWITCH_SETTING + 2), PayloadOf(packed));
    mSystem.Tick();
    EXPECT_NE(dynamic_cast<const cSceneGoSoftSetting*>(&gpio->GetSwitchSetting(2)), nullptr);
}
