#include "Common/Qt/NonVolatileStorageManager.h"
#include "IPController/Common/IPCtlrLCDScreenManager.h"
#include "IPController/Common/IPCtlrLayerData.h"
#include "IPController/Common/IPCtlrManager.h"
#include "IPController/Common/IPCtlrSoftCCSettingManager.h"
#include "IPController/SoftSettings/ChannelSoftSettings.h"
#include "IPController/SoftSettings/SoftSettingFactory.h"
#include "tests/IPController/IPCtlrManagerFixture.h"
#include "tests/IPController/SoftControlFixture.h"
#include "tests/support/TemporaryStorageFile.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

TEST_F(IPCtlrManagerTest, TakesOnlyLayersItHas)
{
    auto remta = Make(IP_CONTROLLER_REMTA, "Surface Remta Manager 01", mStorage);
    Watch(*remta, {cManager::CURRENT_LAYER});
    PostToObject(mFixture.mSystem, *remta, cManager::NUMBER_OF_LAYERS, {2});
    PostToObject(mFixture.mSystem, *remta, cManager::CURRENT_LAYER, {3});
    EXPECT_EQ(Informed(cManager::CURRENT_LAYER), tPayloads{{0}});
    EXPECT_EQ(remta->GetPendingLayer(), 0);

    PostToObject(mFixture.mSystem, *remta, cManager::CURRENT_LAYER, {1});
    EXPECT_EQ(remta->GetPendingLayer(), 1);
    mFixture.Tick();
    EXPECT_EQ(remta->GetCurrentLayer(), 1);

    // Fewer layers than the current one: back to the first.
    mWatcher.ClearReceived();
    PostToObject(mFixture.mSystem, *remta, cManager::NUMBER_OF_LAYERS, {1});
    EXPECT_EQ(remta->GetCurrentLayer(), 0);
    EXPECT_EQ(Informed(cManager::CURRENT_LAYER), tPayloads{{0}});
    PostToObject(mFixture.mSystem, *remta, cManager::NUMBER_OF_LAYERS, {7});
    EXPECT_EQ(remta->GetNumberOfLayers(), 1);
}

TEST_F(IPCtlrManagerTest, TheBrightnessKeyStepsThroughFiveLevels)
{
    auto remvo = Make(IP_CONTROLLER_REMVO, "Surface Remvo Manager 01", mStorage);
    Watch(*remvo, {cManager::BRIGHTNESS});
    ASSERT_EQ(remvo->GetBrightnessLevel(), 4);
    for (int press = 0; press < 6; ++press) {
        PostToObject(mFixture.mSystem, *remvo, cManager::BRIGHTNESS_SWITCH, {1});
        PostToObject(mFixture.mSystem, *remvo, cManager::BRIGHTNESS_SWITCH, {0});
    }
    tPayloads expected;
    for (UBYTE level : {0, 1, 2, 3, 4, 0})
        expected.push_back({level, 0, level, 0, level, 0});
    EXPECT_EQ(Informed(cManager::BRIGHTNESS), expected);
}

// Every layer goes into the record; a fresh controller recalls it as it was.
TEST_F(IPCtlrManagerTest, ScenesStoreAndRecallEveryLayer)
{
    auto remta = Make(IP_CONTROLLER_REMTA, "Surface Remta Manager 01", mStorage);
    PostToObject(mFixture.mSystem, *remta, cManager::NUMBER_OF_LAYERS, {2});
    const cChannelBasedSoftSetting mute(SF_MUTE, RGB_LED_RED, {CST_INPUT, 3});
    const cIPCtlrContinuousControllerSetting pan(CCF_PAN, {CST_INPUT, 3}, {}, 0, 74, false, 0, false);
    cKVNetMessage packed;
    mute.SetLengthAndPackMessage(packed);
    const sIPCtlrManagerModel& model = remta->GetModel();
    PostToObject(mFixture.mSystem, *remta, UWORD(model.mKeySettingsBase + model.mKeys + 2), PayloadOf(packed));
    pan.SetLengthAndPackMessage(packed);
    PostToObject(mFixture.mSystem, *remta, UWORD(model.mControllerSettingsBase + model.mControllers + 5),
                 PayloadOf(packed));
    PostToObject(mFixture.mSystem, *remta, cManager::BRIGHTNESS_SWITCH, {1});
    const std::vector<UBYTE> record = Status(*remta);
    ASSERT_GE(record.size(), 6u);
    EXPECT_EQ(std::vector<UBYTE>(record.begin(), record.begin() + 6), (std::vector<UBYTE>{1, 2, 0, 0, 0, 0}));

    cTemporaryStorageFile otherFile;
    cNonVolatileStorageManager other(otherFile.Path(), 0x20000, false, true);
    auto recalled = Make(IP_CONTROLLER_REMTA, "Surface Remta Manager 02", other);
    const UWORD keyParameter = UWORD(model.mKeySettingsBase + model.mKeys + 2);
    const UWORD panParameter = UWORD(model.mControllerSettingsBase + model.mControllers + 5);
    const UWORD unchangedKey = UWORD(model.mKeySettingsBase + model.mKeys + 3);
    const UWORD unchangedController = UWORD(model.mControllerSettingsBase + 4);
    Watch(*recalled, {keyParameter, panParameter, unchangedKey, unchangedController});
    PostToObject(mFixture.mSystem, *recalled, M_ALL_SET_CURRENT_STORE, record);
    // Each setting the record changed goes out on its parameter of the range by layer, the others not.
    mute.SetLengthAndPackMessage(packed);
    EXPECT_EQ(Informed(keyParameter), tPayloads{PayloadOf(packed)});
    pan.SetLengthAndPackMessage(packed);
    EXPECT_EQ(Informed(panParameter), tPayloads{PayloadOf(packed)});
    EXPECT_TRUE(Informed(unchangedKey).empty());
    EXPECT_TRUE(Informed(unchangedController).empty());
    EXPECT_EQ(recalled->GetNumberOfLayers(), 2);
    EXPECT_EQ(recalled->GetBrightnessLevel(), 0);
    EXPECT_TRUE(*recalled->GetLayer(1)->GetSoftSwitchSetting(2) == mute);
    EXPECT_TRUE(recalled->GetLayer(1)->GetContinuousControllerSetting(5) == pan);
    EXPECT_EQ(Status(*recalled), record);
}

TEST_F(IPCtlrManagerTest, ARemkoRecordHoldsOnlyItsTwoControllersPerLayer)
{
    auto remko = Make(IP_CONTROLLER_REMKO, "Surface Remko Manager 01", mStorage);
    const std::vector<UBYTE> record = Status(*remko);
    EXPECT_EQ(record.size(), 6u + 2u * cIPCtlrContinuousControllerSetting::kMessageLength);
}

// A refused record applies nothing and informs nothing.
TEST_F(IPCtlrManagerTest, RefusesRecordsItCannotTakeWhole)
{
    auto remta = Make(IP_CONTROLLER_REMTA, "Surface Remta Manager 01", mStorage);
    std::vector<UBYTE> good = Status(*remta);
    Watch(*remta, {cManager::NUMBER_OF_LAYERS, cManager::BRIGHTNESS, cManager::DEFAULT_MIX_CHANNEL});
    std::vector<UBYTE> version2 = good;
    version2[0] = 2;
    std::vector<UBYTE> twoLayersOfOne = good;
    twoLayersOfOne[1] = 2;
    twoLayersOfOne[4] = 0;
    twoLayersOfOne[5] = 1;
    const std::vector<UBYTE> cut(good.begin(), good.end() - 3);
    for (const auto& record : {version2, twoLayersOfOne, cut}) {
        PostToObject(mFixture.mSystem, *remta, M_ALL_SET_CURRENT_STORE, record);
        EXPECT_TRUE(mWatcher.Received().empty()) << int(record[0]) << " " << int(record[1]) << " " << record.size();
        EXPECT_EQ(remta->GetNumberOfLayers(), 1);
        EXPECT_EQ(remta->GetBrightnessLevel(), 4);
    }
}

// A count of layers the model cannot take keeps the stored one; the rest of the record is
// recalled, the settings for the layers the controller has.
TEST_F(IPCtlrManagerTest, ARecordOfAnImpossibleLayerCountKeepsTheStoredCountAndRecallsTheRest)
{
    const struct
    {
        UBYTE mLayers;
        const char* mTrace;
    } cases[] = {{0, "NumberOfLayers is less than the minimum possible value"},
                 {7, "NumberOfLayers is more than the maximum possible value"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.mLayers));
        cTemporaryStorageFile file;
        cNonVolatileStorageManager storage(file.Path(), 0x20000, false, true);
        auto remta = Make(IP_CONTROLLER_REMTA, "Surface Remta Manager 01", storage);
        PostToObject(mFixture.mSystem, *remta, cManager::NUMBER_OF_LAYERS, {2});
        const sIPCtlrManagerModel& model = remta->GetModel();
        const cChannelBasedSoftSetting mute(SF_MUTE, RGB_LED_RED, {CST_INPUT, 3});
        cKVNetMessage packed;
        mute.SetLengthAndPackMessage(packed);
        const UWORD keyParameter = UWORD(model.mKeySettingsBase + model.mKeys + 2);
        PostToObject(mFixture.mSystem, *remta, keyParameter, PayloadOf(packed));
        std::vector<UBYTE> record = Status(*remta);
        ASSERT_GE(record.size(), 6u);

        cTemporaryStorageFile otherFile;
        cNonVolatileStorageManager other(otherFile.Path(), 0x20000, false, true);
        auto recalled = Make(IP_CONTROLLER_REMTA, "Surface Remta Manager 02", other);
        PostToObject(mFixture.mSystem, *recalled, cManager::NUMBER_OF_LAYERS, {2});
        Watch(*recalled, {cManager::NUMBER_OF_LAYERS, cManager::BRIGHTNESS, cManager::DEFAULT_MIX_CHANNEL, keyParameter});
        const int traced = mFixture.mSystem.Log().CountErrors(c.mTrace);
        record[1] = c.mLayers;
        record[5] = 2;
        PostToObject(mFixture.mSystem, *recalled, M_ALL_SET_CURRENT_STORE, record);

        EXPECT_EQ(mFixture.mSystem.Log().CountErrors(c.mTrace), traced + 1);
        EXPECT_EQ(recalled->GetNumberOfLayers(), 2);
        EXPECT_EQ(Informed(cManager::NUMBER_OF_LAYERS), tPayloads{{2}});
        EXPECT_EQ(recalled->GetBrightnessLevel(), 2);
        EXPECT_EQ(Informed(cManager::BRIGHTNESS), (tPayloads{{2, 0, 2, 0, 2, 0}}));
        EXPECT_EQ(Informed(cManager::DEFAULT_MIX_CHANNEL), (tPayloads{{0, 0}}));
        EXPECT_TRUE(*recalled->GetLayer(1)->GetSoftSwitchSetting(2) == mute) << "the second layer is recalled";
        EXPECT_EQ(Informed(keyParameter), tPayloads{PayloadOf(packed)});
    }
}

TEST_F(IPCtlrManagerTest, ATrackedUpdateIsRefusedUntilSomethingChanged)
{
    auto remvo = Make(IP_CONTROLLER_REMVO, "Surface Remvo Manager 01", mStorage);
    PostToObject(mFixture.mSystem, *remvo, M_CURRENT_STORE_TRACKING_CHANGES, {1});
    auto replies = RequestFromObject(mFixture.mSystem, *remvo, M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, {}, mRequester);
    EXPECT_EQ(LastReplyOf(replies).first, M_REPLY_FAIL);
    PostToObject(mFixture.mSystem, *remvo, cManager::DEFAULT_MIX_CHANNEL, {CST_MONO_AUX, 1});
    replies = RequestFromObject(mFixture.mSystem, *remvo, M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, {}, mRequester);
    EXPECT_EQ(LastReplyOf(replies).first, M_REPLY_OK);
    EXPECT_EQ(LastReplyOf(replies).second[2], CST_MONO_AUX);
}

// A setting changes only its own control, on the next tick; a configuration change rebuilds the
// controls whose settings it made valid or invalid, and leaves the others as they were.
TEST_F(IPCtlrManagerTest, OnlyControlsWhoseSettingOrValidityChangedAreRebuilt)
{
    auto remta = Make(IP_CONTROLLER_REMTA, "Surface Remta Manager 01", mStorage);
    const sIPCtlrManagerModel& model = remta->GetModel();
    const cChannelBasedSoftSetting select(SF_SEL, RGB_LED_GREEN, {CST_MONO_AUX, 5});
    cKVNetMessage packed;
    select.SetLengthAndPackMessage(packed);
    PostToObject(mFixture.mSystem, *remta, UWORD(model.mKeySettingsBase + 2), PayloadOf(packed));
    const cIPCtlrContinuousControllerSetting level(CCF_MIX_LEVEL, {CST_MONO_AUX, 5}, {}, 0, 0x8A00, true, 0, false);
    level.SetLengthAndPackMessage(packed);
    PostToObject(mFixture.mSystem, *remta, UWORD(model.mControllerSettingsBase + 1), PayloadOf(packed));
    EXPECT_TRUE(remta->IsSoftSwitchDirty(2));
    EXPECT_TRUE(remta->IsControllerDirty(1));
    EXPECT_FALSE(remta->IsSoftSwitchDirty(3));
    mFixture.Tick();
    ASSERT_FALSE(remta->AreControlsDirty());

    // Unchanged validity: nothing to do.
    remta->ShortFXSendChanged();
    EXPECT_FALSE(remta->AreControlsDirty());

    // Aux 6 leaves the configuration: only its key and its controller are built again.
    sMixerConfigurationSettings fewerAuxes = SoftControlMixerConfiguration();
    fewerAuxes.mNumberOfMonoAuxes = 2;
    remta->MixerConfigurationChanging();
    mFixture.mHelpers->MixerConfigurationChanged(fewerAuxes);
    remta->MixerConfigurationChanged();
    EXPECT_TRUE(remta->IsSoftSwitchDirty(2));
    EXPECT_FALSE(remta->IsSoftSwitchDirty(3));
    EXPECT_FALSE(remta->IsSoftLEDDirty(2));
    EXPECT_TRUE(remta->IsControllerDirty(1));
    // The controller's links went before the change; rebuilding waits for the builder.
    mFixture.Deliver();
    mFixture.Tick();
    EXPECT_FALSE(remta->AreControlsDirty());
    EXPECT_FALSE(remta->GetLayer(0)->IsSoftSwitchSettingValid(2));

    // Linking to a unit resends everything.
    remta->CreateAssignments(0);
    for (UWORD controller = 0; controller < model.mControllers; ++controller)
        EXPECT_TRUE(remta->IsControllerDirty(controller)) << controller;
    EXPECT_TRUE(remta->IsSoftSwitchDirty(0) && remta->IsSoftLEDDirty(18));
}

// A manager with nothing left to do rests from the ticks; a setting, a configuration change or a
// target to connect to wakes it, and its next tick does the work.
TEST_F(IPCtlrManagerTest, AManagerWithNothingToDoRestsUntilSomethingChanges)
{
    auto remta = Make(IP_CONTROLLER_REMTA, "Surface Remta Manager 01", mStorage);
    const sIPCtlrManagerModel& model = remta->GetModel();
    mFixture.Tick();
    mFixture.Tick();
    EXPECT_TRUE(remta->IsRestingFromTicks());

    const cChannelBasedSoftSetting select(SF_SEL, RGB_LED_GREEN, {CST_MONO_AUX, 5});
    cKVNetMessage packed;
    select.SetLengthAndPackMessage(packed);
    PostToObject(mFixture.mSystem, *remta, UWORD(model.mKeySettingsBase + 2), PayloadOf(packed));
    EXPECT_FALSE(remta->IsRestingFromTicks());
    mFixture.Tick();
    EXPECT_FALSE(remta->AreControlsDirty());
    EXPECT_TRUE(remta->IsRestingFromTicks());

    // No control depends on the new layout: the change is made at once, nothing is left to do.
    remta->MixerConfigurationChanging();
    remta->MixerConfigurationChanged();
    mFixture.Deliver();
    mFixture.Tick();
    EXPECT_FALSE(remta->AreControlsDirty());
    EXPECT_TRUE(remta->IsRestingFromTicks());

    // Linking to a unit by name runs the connect cycle on the ticks.
    remta->SetLocalDeviceLinking(true);
    remta->SetTargetHostName("Remta 7");
    EXPECT_FALSE(remta->IsRestingFromTicks());
    mFixture.Tick();
    EXPECT_FALSE(remta->IsRestingFromTicks());
}

// A synchronised listener of a setting by layer hears the stored setting, on any layer, as the
// touch screen's remote controller pages link them; so does one of a key's state or an LED.
TEST_F(IPCtlrManagerTest, ANewListenerHearsTheStoredSettingOfItsLayerAndIndex)
{
    auto remta = Make(IP_CONTROLLER_REMTA, "Surface Remta Manager 01", mStorage);
    const sIPCtlrManagerModel& model = remta->GetModel();
    cKVNetMessage key;
    cChannelBasedSoftSetting(SF_SEL, RGB_LED_GREEN, {CST_MONO_AUX, 5}).SetLengthAndPackMessage(key);
    cKVNetMessage led;
    cChannelBasedSoftSetting(SF_MUTE, RGB_LED_RED, {CST_INPUT, 7}).SetLengthAndPackMessage(led);
    cKVNetMessage controller;
    cIPCtlrContinuousControllerSetting(CCF_MIX_LEVEL, {CST_MONO_AUX, 5}, {}, 0, 0x8A00, true, 0, false)
        .SetLengthAndPackMessage(controller);
    const struct
    {
        UWORD mParameter;
        std::vector<UBYTE> mSetting;
    } cases[] = {
        {UWORD(model.mKeySettingsBase + 2), PayloadOf(key)},
        {UWORD(model.mKeySettingsBase + 3 * model.mKeys + 4), PayloadOf(key)},
        {UWORD(model.mLEDSettingsBase + 5 * model.mLEDs + model.mLEDs - 1), PayloadOf(led)},
        {UWORD(model.mControllerSettingsBase + 2 * model.mControllers + 1), PayloadOf(controller)},
    };
    for (const auto& test : cases) {
        cRecordingNetObject before("Setting Listener Before", 1);
        AddListener(mFixture.mSystem, *remta, test.mParameter, before, PARAMETER_BASE, true);
        ASSERT_EQ(before.ReceivedWithMethod(PARAMETER_BASE).size(), 1u) << test.mParameter;
        EXPECT_NE(PayloadOf(before.ReceivedWithMethod(PARAMETER_BASE)[0]), test.mSetting) << test.mParameter;

        PostToObject(mFixture.mSystem, *remta, test.mParameter, test.mSetting);
        cRecordingNetObject after("Setting Listener After", 1);
        AddListener(mFixture.mSystem, *remta, test.mParameter, after, PARAMETER_BASE, true);
        ASSERT_EQ(after.ReceivedWithMethod(PARAMETER_BASE).size(), 1u) << test.mParameter;
        EXPECT_EQ(PayloadOf(after.ReceivedWithMethod(PARAMETER_BASE)[0]), test.mSetting) << test.mParameter;
    }

    // A key not pressed and an LED not lit.
    for (const UWORD parameter : {model.mKeyStateBase, UWORD(model.mLEDColourBase + 3)}) {
        cRecordingNetObject listener("State Listener", 1);
        AddListener(mFixture.mSystem, *remta, parameter, listener, PARAMETER_BASE, true);
        ASSERT_EQ(listener.ReceivedWithMethod(PARAMETER_BASE).size(), 1u) << parameter;
        EXPECT_EQ(PayloadOf(listener.ReceivedWithMethod(PARAMETER_BASE)[0]), std::vector<UBYTE>{0}) << parameter;
    }
}

// A strip's screen shows the setting its controller's manager holds once the layer's setting
// changes: the level's send type and number, or a blank name for a pan; the shift controller's
// setting changes the shown function not at all.
TEST_F(IPCtlrManagerTest, AStripScreenShowsTheSettingItsControllerNowHolds)
{
    auto remta = Make(IP_CONTROLLER_REMTA, "Surface Remta Manager 01", mStorage);
    const UWORD shift = remta->GetModel().mScreens;
    const struct
    {
        UWORD mController;
        eIPCtlrContinuousControllerFunction mFunction;
        sChannelStripKey mStrip;
        sChannelStripKey mMix;
        eLCDEastWidgetType mEast;
        const char* mTypeName;
    } steps[] = {
        {0, CCF_AUX_SEND_LEVEL, {CST_INPUT, 2}, {CST_MONO_AUX, 5}, EastFaderAndMeter, "Aux"},
        {0, CCF_DCA_LEVEL, {CST_DCA, 1}, {}, EastFader, ""},
        {shift, CCF_PAN, {CST_INPUT, 2}, {}, EastFader, ""},
        {0, CCF_PAN, {CST_INPUT, 2}, {}, EastNone, ""},
        {0, CCF_AUX_SEND_LEVEL, {CST_INPUT, 3}, {CST_MONO_AUX, 1}, EastFaderAndMeter, "Aux"},
    };
    const cIPCtlrLCDScreenManager& screen = *remta->GetLCDScreen(0);
    for (const auto& step : steps) {
        SetController(*remta, step.mController,
                      cIPCtlrContinuousControllerSetting(step.mFunction, step.mStrip, step.mMix, 0, 0x8A00, true, 0, false));
        EXPECT_EQ(screen.GetView(NameView).GetEastWidgetType(), step.mEast) << step.mFunction;
        EXPECT_EQ(screen.GetView(NumberView).GetEastWidgetType(), step.mEast) << step.mFunction;
        EXPECT_STREQ(screen.GetView(NumberView).GetMidAreaText1(), step.mTypeName) << step.mFunction;
    }
}

// A default mix that the new layout lacks, none (type 0) included, becomes none and is told again
// with every layout change.
TEST_F(IPCtlrManagerTest, ADefaultMixTheLayoutLacksIsToldAsNoneOnEveryChange)
{
    auto remta = Make(IP_CONTROLLER_REMTA, "Surface Remta Manager 01", mStorage);
    const UWORD defaultMix = UWORD(PARAMETER_BASE + 9);
    Watch(*remta, {defaultMix});
    for (int change = 1; change <= 2; ++change) {
        remta->MixerConfigurationChanging();
        remta->MixerConfigurationChanged();
        mFixture.Deliver();
        EXPECT_EQ(Informed(defaultMix).size(), size_t(change));
    }
    EXPECT_EQ(remta->GetDefaultMixChannel().mChannelStripType, CST_NONE);
}

// A side that gives no soft-setting factory keeps no key or LED setting from a message: the
// message is only passed on.
TEST_F(IPCtlrManagerTest, WithoutAFactoryKeySettingsArePassedOnAndNotKept)
{
    auto remta = Make(IP_CONTROLLER_REMTA, "Surface Remta Manager 01", mStorage);
    const sIPCtlrManagerModel& model = remta->GetModel();
    const UWORD parameter = UWORD(model.mKeySettingsBase + 2);
    cRecordingNetObject before("Setting Listener Before", 1);
    AddListener(mFixture.mSystem, *remta, parameter, before, PARAMETER_BASE, true);
    const std::vector<UBYTE> stored = PayloadOf(before.ReceivedWithMethod(PARAMETER_BASE).at(0));

    remta->SetSoftSettingFactory(nullptr);
    Watch(*remta, {parameter});
    cKVNetMessage key;
    cChannelBasedSoftSetting(SF_SEL, RGB_LED_GREEN, {CST_MONO_AUX, 5}).SetLengthAndPackMessage(key);
    PostToObject(mFixture.mSystem, *remta, parameter, PayloadOf(key));
    EXPECT_EQ(Informed(parameter), tPayloads{PayloadOf(key)});
    cRecordingNetObject after("Setting Listener After", 1);
    AddListener(mFixture.mSystem, *remta, parameter, after, PARAMETER_BASE, true);
    EXPECT_EQ(PayloadOf(after.ReceivedWithMethod(PARAMETER_BASE).at(0)), stored);
}

// The strips' push switches: a press on the unit reaches the strip's screen and is kept for new
// listeners; a browsing shift function latches the switch on the unit.
TEST_F(IPCtlrManagerTest, AShiftControllerThatBrowsesLatchesItsStripsSwitch)
{
    auto remta = Make(IP_CONTROLLER_REMTA, "Surface Remta Manager 01", mStorage);
    const sIPCtlrManagerModel& model = remta->GetModel();
    Watch(*remta, {UWORD(model.mLatchingSwitchBase + 1), UWORD(model.mMultiCCSwitchBase + 1)});
    const cIPCtlrContinuousControllerSetting scenes(CCF_SCENE_SELECT, {}, {}, 100, 9900, false, 0, false);
    cKVNetMessage packed;
    scenes.SetLengthAndPackMessage(packed);
    // Controller 7 is the shift function of strip 1's rotary.
    PostToObject(mFixture.mSystem, *remta, UWORD(model.mControllerSettingsBase + model.mScreens + 1),
                 PayloadOf(packed));
    mFixture.Tick();
    EXPECT_EQ(Informed(UWORD(model.mLatchingSwitchBase + 1)), tPayloads{{1}});
    EXPECT_TRUE(remta->IsRotaryLatching(1));
    EXPECT_FALSE(remta->IsRotaryLatching(0));

    PostToObject(mFixture.mSystem, *remta, UWORD(model.mMultiCCSwitchBase + 1), {1});
    EXPECT_TRUE(remta->GetMultiCCSwitchState(1));
    EXPECT_FALSE(remta->GetMultiCCSwitchState(0));
    // A held switch that times out lets go of both controllers of its strip.
    EXPECT_TRUE(remta->GetSoftCCSettingManager(1)->IsSwitchHeld());
    EXPECT_TRUE(remta->GetSoftCCSettingManager(UWORD(model.mScreens + 1))->IsSwitchHeld());
    remta->SetCCSwitchState(UWORD(model.mScreens + 1), false);
    mFixture.Deliver();
    EXPECT_FALSE(remta->GetSoftCCSettingManager(1)->IsSwitchHeld());
    EXPECT_FALSE(remta->GetSoftCCSettingManager(UWORD(model.mScreens + 1))->IsSwitchHeld());
    EXPECT_FALSE(remta->GetMultiCCSwitchState(1));
    EXPECT_EQ(Informed(UWORD(model.mMultiCCSwitchBase + 1)).back(), std::vector<UBYTE>{0});

    cRecordingNetObject late("Late Latching Listener", 2);
    AddListener(mFixture.mSystem, *remta, UWORD(model.mLatchingSwitchBase + 1), late, PARAMETER_BASE, true);
    ASSERT_EQ(late.ReceivedWithMethod(PARAMETER_BASE).size(), 1u);
    EXPECT_EQ(PayloadOf(late.ReceivedWithMethod(PARAMETER_BASE)[0]), std::vector<UBYTE>{1});
}

// Two controllers on one input's level follow each other, one on its gain does not; the moved
// one's value goes on to the controlled parameter, and the parameter's changes move it back.
TEST_F(IPCtlrManagerTest, ControllersOnTheSameParameterFollowEachOther)
{
    auto remta = Make(IP_CONTROLLER_REMTA, "Surface Remta Manager 01", mStorage);
    const sIPCtlrManagerModel& model = remta->GetModel();
    const cIPCtlrContinuousControllerSetting level(CCF_INPUT_LEVEL, {CST_INPUT, 3}, {}, 0, 0x8A00, true, 0, false);
    const cIPCtlrContinuousControllerSetting gain(CCF_GAIN, {CST_INPUT, 3}, {}, 0x8500, 0xBC00, false, 0, false);
    cKVNetMessage packed;
    for (const auto& [controller, setting] : {std::pair{0, &level}, {4, &level}, {2, &gain}}) {
        setting->SetLengthAndPackMessage(packed);
        PostToObject(mFixture.mSystem, *remta, UWORD(model.mControllerSettingsBase + controller), PayloadOf(packed));
    }
    mFixture.Tick();
    const UWORD value0 = model.mControllerValueBase;
    Watch(*remta, {value0, UWORD(value0 + 2), UWORD(value0 + 4), model.mControllerEchoBase});

    PostToObject(mFixture.mSystem, *remta, value0, {0x40, 0x00});
    EXPECT_EQ(Informed(model.mControllerEchoBase), (tPayloads{{0x40, 0x00}}));
    EXPECT_EQ(Informed(UWORD(value0 + 4)), (tPayloads{{0x40, 0x00}}));
    EXPECT_TRUE(Informed(UWORD(value0 + 2)).empty());
    EXPECT_EQ(remta->GetControllerPosition(4), 0x4000);
    EXPECT_EQ(remta->GetControllerPosition(2), 0);

    mWatcher.ClearReceived();
    PostToObject(mFixture.mSystem, *remta, model.mControllerEchoBase, {0x50, 0x00});
    EXPECT_EQ(Informed(value0), (tPayloads{{0x50, 0x00}}));
    EXPECT_EQ(remta->GetControllerPosition(0), 0x5000);
}

// A new listener of a controller's range hears the current layer's: the setting's own, or the
// fader positions for a setting that uses the audio level.
TEST_F(IPCtlrManagerTest, ANewListenerHearsTheControllersRange)
{
    auto remvo = Make(IP_CONTROLLER_REMVO, "Surface Remvo Manager 01", mStorage);
    const sIPCtlrManagerModel& model = remvo->GetModel();
    const struct
    {
        cIPCtlrContinuousControllerSetting mSetting;
        std::vector<UBYTE> mRange;
    } cases[] = {
        {{CCF_INPUT_LEVEL, {CST_INPUT, 3}, {}, 0x1000, 0x8A00, true, 0, false}, {0x10, 0x00, 0x8A, 0x00, 1}},
        {{CCF_INPUT_LEVEL, {CST_INPUT, 3}, {}, 0x1000, 0x8A00, false, 0, true}, {0, 0, 0, 255, 0}},
        {{CCF_PAN, {CST_INPUT, 3}, {}, 0, 74, false, 0, false}, {0, 0, 0, 74, 0}},
        // Read from the setting itself: a "Gain" controller that sends the unit no range, and an
        // audio-level setting's own flag.
        {{CCF_GAIN, {CST_INPUT, 3}, {}, 0x8500, 0xBC00, false, 0, false}, {0x85, 0x00, 0xBC, 0x00, 0}},
        {{CCF_INPUT_LEVEL, {CST_INPUT, 3}, {}, 0x1000, 0x8A00, true, 0, true}, {0, 0, 0, 255, 1}},
    };
    UWORD controller = 0;
    for (const auto& test : cases) {
        cKVNetMessage packed;
        test.mSetting.SetLengthAndPackMessage(packed);
        PostToObject(mFixture.mSystem, *remvo, UWORD(model.mControllerSettingsBase + controller), PayloadOf(packed));
        // The setting goes into effect, and gives the unit its range, on the next tick.
        mFixture.Tick();
        cRecordingNetObject listener("Controller Range Listener", 2);
        AddListener(mFixture.mSystem, *remvo, UWORD(model.mControllerRangeBase + controller), listener, PARAMETER_BASE,
                    true);
        ASSERT_EQ(listener.ReceivedWithMethod(PARAMETER_BASE).size(), 1u) << controller;
        EXPECT_EQ(PayloadOf(listener.ReceivedWithMethod(PARAMETER_BASE)[0]), test.mRange) << controller;
        ++controller;
    }
}

// Values and echoes can arrive from the net before the soft controllers are made: they are
// refused, and nothing is kept or passed on for a controller that is not there yet.
TEST_F(IPCtlrManagerTest, ControllerValuesBeforeTheSoftControllersAreRefused)
{
    auto remta = std::make_unique<cManager>("Surface Remta Manager 01", "Surface", "", IP_CONTROLLER_REMTA, 0, mStorage,
                                            sIPCtlrManagerModel::Of(IP_CONTROLLER_REMTA).mParameters);
    remta->SetAssignmentHelpers(mFixture.mHelpers.get());
    remta->SetSoftSettingFactory(&mFactory);
    remta->SetupLayers(mStorage);
    mFixture.Deliver();
    const sIPCtlrManagerModel& model = remta->GetModel();
    Watch(*remta, {model.mControllerValueBase, model.mControllerEchoBase});

    for (const UWORD method : {model.mControllerValueBase, model.mControllerEchoBase}) {
        PostToObject(mFixture.mSystem, *remta, method, {0x40, 0x00});
        EXPECT_TRUE(Informed(model.mControllerValueBase).empty()) << method;
        EXPECT_TRUE(Informed(model.mControllerEchoBase).empty()) << method;
        EXPECT_EQ(remta->GetControllerPosition(0), 0) << method;
    }
}
