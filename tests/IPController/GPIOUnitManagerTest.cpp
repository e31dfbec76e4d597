#include "Common/Qt/NonVolatileStorageManager.h"
#include "IPController/Common/GPIOUnitManager.h"
#include "IPController/Common/IPCtlrManager.h"
#include "IPController/Common/IPCtlrSoftControlFactory.h"
#include "IPController/Common/IPCtlrStageBoxSoftSettingFactory.h"
#include "IPController/SoftSettings/ChannelSoftSettings.h"
#include "IPController/SoftSettings/ControlSoftSettings.h"
#include "IPController/SoftSettings/SceneSoftSettings.h"
#include "IPController/SoftSettings/SoftSettingFactory.h"
#include "KVNet/Core/KVNetMethods.h"
#include "tests/IPController/SoftControlFixture.h"
#include "tests/support/TemporaryStorageFile.h"

#include <gtest/gtest.h>

#include <type_traits>

#include <cstdio>
#include <memory>
#include <vector>

// Named, so that its helpers keep apart from those of the other tests built with it.
namespace GPIOUnitManagerTesting {

using M = cGPIOUnitManager;
using tPayloads = std::vector<std::vector<UBYTE>>;
using tSettingList = std::vector<const cSoftSetting*>;

const cChannelBasedSoftSetting kMuteInput3(SF_MUTE, RGB_LED_RED, {CST_INPUT, 3});
const cChannelBasedSoftSetting kMuteGroup3(SF_MUTE, RGB_LED_GREEN, {CST_MONO_GROUP, 3});
const cSceneRecallSoftSetting kRecallScene4(RGB_LED_GREEN, 4);
const cUnusedSoftSetting kUnused;

std::vector<UBYTE> Packed(const cSoftSetting& setting)
{
    cKVNetMessage message;
    setting.SetLengthAndPackMessage(message);
    return PayloadOf(message);
}

// A status record: the version, then sixteen settings, switches first.
std::vector<UBYTE> Record(const tSettingList& settings, UBYTE version = 1)
{
    std::vector<UBYTE> bytes{version};
    for (const cSoftSetting* setting : settings) {
        const std::vector<UBYTE> packed = Packed(*setting);
        bytes.insert(bytes.end(), packed.begin(), packed.end());
    }
    return bytes;
}

cSoftControlFixture::tObjects UnitObjects()
{
    cSoftControlFixture::tObjects objects{{"GPIO Test Scene Manager", 0x10}, {"GPIO Test Screen", 0x40}};
    char name[64];
    for (int port = 1; port <= 8; ++port) {
        std::snprintf(name, sizeof(name), "IP Controller Soft Switch %02d", port);
        objects.emplace_back(name, 1);
        std::snprintf(name, sizeof(name), "IP Controller Soft LED %02d", port);
        objects.emplace_back(name, 1);
    }
    return objects;
}

// One rack GPIO unit manager on a storage file of its own, with the rack's objects, the unit's
// switch and LED objects, a scene manager and a screen stood in.
class GPIOUnitManagerTest : public ::testing::Test
{
protected:
    GPIOUnitManagerTest()
        : mRack(SoftControlMixerConfiguration(), sIPStereoConfigurationData(), UnitObjects())
    {
        Build();
    }
    ~GPIOUnitManagerTest() override
    {
        mManager.reset();
        mStorage.reset();
    }

    // Builds the manager again on the same storage, as a restart does.
    void Build()
    {
        mManager.reset();
        mStorage.reset();
        mStorage = std::make_unique<cNonVolatileStorageManager>(mFile.Path(), 0x4000, false, true);
        mManager = std::make_unique<cGPIOUnitManager>("StageBox IP GPIO Manager 03", "Stagebox",
                                                      IP_CONTROLLER_GPIO_UNIT, UWORD(2), *mStorage, UWORD(37),
                                                      *mRack.mHelpers, mControlFactory, mSettingFactory,
                                                      mRecallFilter, mUpdateFilter);
        mRack.Deliver();
    }
    M& Manager() { return *mManager; }
    void Post(UWORD method, const std::vector<UBYTE>& payload)
    {
        PostToObject(mRack.mSystem, Manager(), method, payload, mRack.Object("GPIO Test Screen").GetHandle());
    }
    std::pair<UWORD, std::vector<UBYTE>> Request(UWORD method, const std::vector<UBYTE>& payload)
    {
        return LastReplyOf(RequestFromObject(mRack.mSystem, Manager(), method, payload,
                                             mRack.Object("GPIO Test Scene Manager")));
    }
    // A screen linked to every setting parameter hears what the manager informs.
    void LinkScreen()
    {
        for (UWORD parameter = M::P_SWITCH_SETTING; parameter < M::P_END; ++parameter)
            AddListener(mRack.mSystem, Manager(), parameter, mRack.Object("GPIO Test Screen"), parameter, false);
        mRack.ClearReceived();
    }
    std::vector<UBYTE> CurrentRecord() { return Request(M_ALL_GET_CURRENT_STORE, {}).second; }

    cSoftControlFixture mRack;
    cTemporaryStorageFile mFile;
    cIPCtlrSoftControlFactory mControlFactory;
    cIPCtlrStageBoxSoftSettingFactory mSettingFactory;
    sGPIOControllerSceneSafeRecallFilter mRecallFilter;
    sGPIOControllerSceneSafeRecallFilter mUpdateFilter;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cGPIOUnitManager> mManager;
};

// A fresh storage gives sixteen unused settings; a setting from a screen is stored and found again
// after a restart, and its control is built at the next tick.
// A GPIO unit's manager is an IP controller manager of its own, beside the remote controllers':
// it holds none of their layers, screens or stored block.
static_assert(std::is_base_of<cIPCtlrManagerBase, cGPIOUnitManager>::value, "an IP controller manager");
static_assert(!std::is_base_of<cIPCtlrManager, cGPIOUnitManager>::value, "not a remote controller's manager");

TEST_F(GPIOUnitManagerTest, FreshStorageGivesUnusedSettingsAndSettingsSurviveARestart)
{
    EXPECT_STREQ(Manager().GetControlNamePrefix(), "Stagebox GPIO - 3");
    EXPECT_EQ(CurrentRecord(), Record(tSettingList(16, &kUnused)));
    EXPECT_EQ(Manager().GetSwitchControl(7)->GetSetting().GetFunction(), SF_UNUSED);

    Post(M::P_SWITCH_SETTING + 1, Packed(kMuteInput3));
    Post(M::P_LED_SETTING + 7, Packed(kRecallScene4));
    EXPECT_TRUE(Manager().IsPending());
    EXPECT_EQ(Manager().GetSwitchControl(1)->GetSetting().GetFunction(), SF_UNUSED) << "built at the tick";
    mRack.Tick();
    EXPECT_FALSE(Manager().IsPending());
    EXPECT_TRUE(Manager().GetSwitchControl(1)->GetSetting() == kMuteInput3);
    EXPECT_STREQ(Manager().GetSwitchControl(1)->GetName(), "Stagebox GPIO - 3 Soft Switch Control 1 : Function ID 2");

    Build();
    EXPECT_TRUE(Manager().GetSwitchSetting(1) == kMuteInput3);
    EXPECT_TRUE(Manager().GetLEDSetting(7) == kRecallScene4);
    EXPECT_TRUE(Manager().GetSwitchControl(1)->GetSetting() == kMuteInput3);
    // A screen linked later is told the setting.
    cRecordingNetObject& screen = mRack.Object("GPIO Test Screen");
    screen.ClearReceived();
    AddListener(mRack.mSystem, Manager(), M::P_LED_SETTING + 7, screen, 0x1000, true);
    EXPECT_EQ(mRack.Received("GPIO Test Screen", 0x1000), (tPayloads{Packed(kRecallScene4)}));
}

// Named a host, the manager runs the unit's connect cycle on its ticks, and holds its rebuilds
// while the cycle takes them.
TEST_F(GPIOUnitManagerTest, AHostNameStartsTheConnectCycleOnTheTicks)
{
    cRecordingNetObject& screen = mRack.Object("GPIO Test Screen");
    AddListener(mRack.mSystem, Manager(), cIPCtlrManagerBase::CONNECTION_STATE, screen, 0x1000, false);
    mRack.Tick();
    EXPECT_TRUE(Manager().IsRestingFromTicks()) << "no host, nothing to do";
    screen.ClearReceived();

    Manager().SetTargetHostName("Remgo-4");
    EXPECT_STREQ(Manager().GetTargetHostName(), "Remgo-4");
    Post(M::P_SWITCH_SETTING + 1, Packed(kMuteInput3));
    mRack.Tick(cIPCtlrManagerBase::kConnectCountdown);
    EXPECT_FALSE(Manager().IsRestingFromTicks());
    EXPECT_TRUE(Manager().IsPending()) << "the cycle takes the ticks";
    EXPECT_TRUE(mRack.Received("GPIO Test Screen", 0x1000).empty());
    mRack.Tick();
    const tPayloads states = mRack.Received("GPIO Test Screen", 0x1000);
    ASSERT_FALSE(states.empty());
    EXPECT_EQ(states.front(), (std::vector<UBYTE>{UBYTE(IP_CONNECTING)}));
}

// The surface's units name their controls after the surface and read the surface's functions.
TEST_F(GPIOUnitManagerTest, ASurfaceUnitNamesItsControlsAfterTheSurface)
{
    const cIPCtlrSurfaceSoftSettingFactory surfaceSettings;
    cGPIOUnitManager surfaceUnit("Surface IP GPIO Manager 08", "Surface", IP_CONTROLLER_GPIO_UNIT, UWORD(7),
                                 *mStorage, UWORD(37), *mRack.mHelpers, mControlFactory, surfaceSettings,
                                 mRecallFilter, mUpdateFilter);
    mRack.Deliver();
    EXPECT_STREQ(surfaceUnit.GetControlNamePrefix(), "Surface GPIO - 8");
    PostToObject(mRack.mSystem, surfaceUnit, M::P_SWITCH_SETTING + 6, Packed(kMuteGroup3));
    mRack.Tick();
    EXPECT_STREQ(surfaceUnit.GetSwitchControl(6)->GetName(), "Surface GPIO - 8 Soft Switch Control 6 : Function ID 2");
    EXPECT_EQ(Manager().GetSwitchSetting(6).GetFunction(), SF_UNUSED) << "each unit has its own storage";
}

// The unit's switch presses reach the switch control and are passed on; the LED control's state
// goes to the unit's LED object in the setting's colour, and a newly linked object is told it.
TEST_F(GPIOUnitManagerTest, PressesWorkTheChannelAndLEDsShowItsState)
{
    Manager().CreateAssignments(0);
    Post(M::P_SWITCH_SETTING + 0, Packed(kMuteInput3));
    Post(M::P_LED_SETTING + 0, Packed(kMuteInput3));
    mRack.Tick();
    mRack.Deliver();
    mRack.ClearReceived();
    mRack.Set("IP Controller Soft Switch 01", 0x1000, {1});
    EXPECT_EQ(mRack.Received("Input Mixer", 0x3183), (tPayloads{{1}}));
    mRack.Set("Input Mixer", 0x3183, {1});
    EXPECT_EQ(mRack.Received("IP Controller Soft LED 01", 0x1000), (tPayloads{{RGB_LED_RED}}));
    AddListener(mRack.mSystem, Manager(), M::P_LED_COLOUR, mRack.Object("GPIO Test Screen"), 0x1000, true);
    EXPECT_EQ(mRack.Received("GPIO Test Screen", 0x1000), (tPayloads{{RGB_LED_RED}}));

    Manager().SetLEDState(8, RGB_LED_GREEN);
    Manager().CreateAssignments(255);
    mRack.Deliver();
    EXPECT_EQ(mRack.Object("IP Controller Soft Switch 08").GetNumberOfInformListItems(0x1000), 0);
    EXPECT_EQ(Manager().GetNumberOfInformListItems(M::P_LED_COLOUR + 7), 0);
}

// A switch muting a group the new configuration hides becomes unused; it returns with the group,
// and its stored setting never changes. Marked for rebuild by the change itself, it is still
// rebuilt at the next tick.
TEST_F(GPIOUnitManagerTest, AControlWhoseChannelIsHiddenIsUnusedUntilItReturns)
{
    Manager().NewSoftSwitchSetting(kMuteGroup3, 4);
    mRack.Tick();
    ASSERT_TRUE(Manager().GetSwitchControl(4)->GetSetting() == kMuteGroup3);
    mRack.Tick();
    EXPECT_TRUE(Manager().IsRestingFromTicks()) << "nothing left to rebuild";

    sMixerConfigurationSettings fewerGroups = SoftControlMixerConfiguration();
    fewerGroups.mNumberOfMonoGroups = 2;
    Manager().MixerConfigurationChanging();
    mRack.mHelpers->MixerConfigurationChanged(fewerGroups);
    Manager().MixerConfigurationChanged();
    EXPECT_TRUE(Manager().IsPending());
    EXPECT_TRUE(Manager().GetSwitchControl(4)->IsDirty()) << "the control carries its rebuild flag";
    EXPECT_FALSE(Manager().GetSwitchControl(5)->IsDirty());
    mRack.Tick();
    EXPECT_EQ(Manager().GetSwitchControl(4)->GetSetting().GetFunction(), SF_UNUSED);
    EXPECT_FALSE(Manager().GetSwitchControl(4)->IsDirty());
    EXPECT_TRUE(Manager().GetSwitchSetting(4) == kMuteGroup3);

    Manager().MixerConfigurationChanging();
    mRack.mHelpers->MixerConfigurationChanged(SoftControlMixerConfiguration());
    Manager().MixerConfigurationChanged();
    mRack.Tick();
    EXPECT_TRUE(Manager().GetSwitchControl(4)->GetSetting() == kMuteGroup3);
    Build();
    EXPECT_TRUE(Manager().GetSwitchSetting(4) == kMuteGroup3);
}

// An FX return shows only while its unit has a short return: the helpers' change reaches the
// manager, which builds the control with its function and takes it away again.
TEST_F(GPIOUnitManagerTest, AnFXReturnControlFollowsItsUnitsShortReturn)
{
    const cChannelBasedSoftSetting muteReturn2(SF_MUTE, RGB_LED_RED, {CST_FX_RETURN, 2});
    Manager().NewSoftLEDSetting(muteReturn2, 6);
    mRack.Tick();
    EXPECT_EQ(Manager().GetLEDControl(6)->GetSetting().GetFunction(), SF_UNUSED);
    mRack.mHelpers->OnFXShortReturn(2, true);
    mRack.Tick();
    EXPECT_TRUE(Manager().GetLEDControl(6)->GetSetting() == muteReturn2);
    mRack.mHelpers->OnFXShortReturn(2, false);
    mRack.Tick();
    EXPECT_EQ(Manager().GetLEDControl(6)->GetSetting().GetFunction(), SF_UNUSED);
    EXPECT_TRUE(Manager().GetLEDSetting(6) == muteReturn2);
}

// Which functions a GPIO line can carry, and when their channels count as there.
TEST_F(GPIOUnitManagerTest, ValidityFollowsTheFunctionAndItsChannels)
{
    const cSendLevelSoftSetting sendToHiddenAux(SF_SEND_LEVEL_UP, RGB_LED_RED, {CST_INPUT, 1}, {CST_MONO_AUX, 9},
                                                0x8000, 0x9000);
    const cSendLevelSoftSetting sendToAux(SF_SEND_LEVEL_UP, RGB_LED_RED, {CST_INPUT, 1}, {CST_MONO_AUX, 1}, 0x8000,
                                          0x9000);
    const cUnusedSoftSetting unknown(eSoftFunction(40));
    const struct
    {
        const cSoftSetting* mSetting;
        bool mValid;
    } cases[] = {
        {&kUnused, true},       {&kMuteInput3, true}, {&kMuteGroup3, true}, {&kRecallScene4, true},
        {&sendToAux, true},     {&sendToHiddenAux, false},
        {&unknown, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Manager().SoftSettingChannelsAreValid(*c.mSetting), c.mValid) << int(c.mSetting->GetFunction());
    const std::unique_ptr<cSoftSetting> layer = mSettingFactory.CreateBlankSoftSetting(SF_LAYER_CHANGE);
    EXPECT_FALSE(Manager().SoftSettingChannelsAreValid(*layer)) << "a GPIO unit has no layers";
}

// Method 14 leaves the scene-safe ports alone, method 10 changes them all; a setting equal to the
// current one is neither rewritten nor informed.
TEST_F(GPIOUnitManagerTest, ARecallHonoursTheSafesOnlyWhenAsked)
{
    LinkScreen();
    mRecallFilter.mInput[1] = true;
    mRecallFilter.mOutput[4] = true;
    Post(M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, Record(tSettingList(16, &kMuteInput3)));
    for (UBYTE port = 0; port < 8; ++port) {
        EXPECT_EQ(Manager().GetSwitchSetting(port).GetFunction(), port == 1 ? SF_UNUSED : SF_MUTE) << int(port);
        EXPECT_EQ(Manager().GetLEDSetting(port).GetFunction(), port == 4 ? SF_UNUSED : SF_MUTE) << int(port);
    }
    EXPECT_EQ(mRack.Received("GPIO Test Screen", M::P_SWITCH_SETTING), (tPayloads{Packed(kMuteInput3)}));
    EXPECT_TRUE(mRack.Received("GPIO Test Screen", M::P_SWITCH_SETTING + 1).empty());
    mRack.ClearReceived();

    Post(M_ALL_SET_CURRENT_STORE, Record(tSettingList(16, &kMuteInput3)));
    EXPECT_EQ(CurrentRecord(), Record(tSettingList(16, &kMuteInput3)));
    EXPECT_EQ(mRack.Received("GPIO Test Screen", M::P_SWITCH_SETTING + 1), (tPayloads{Packed(kMuteInput3)}));
    EXPECT_EQ(mRack.Received("GPIO Test Screen", M::P_LED_SETTING + 4), (tPayloads{Packed(kMuteInput3)}));
    EXPECT_TRUE(mRack.Received("GPIO Test Screen", M::P_SWITCH_SETTING).empty()) << "unchanged";
    mRack.Tick();
    EXPECT_TRUE(Manager().GetLEDControl(4)->GetSetting() == kMuteInput3);
    Build();
    EXPECT_TRUE(Manager().GetLEDSetting(4) == kMuteInput3);
}

// With changes tracked and none made, a scene update fails empty; after one LED changes, the
// update takes that LED's current setting and the scene's stored values for the other fifteen.
TEST_F(GPIOUnitManagerTest, ATrackedSceneUpdateTakesOnlyWhatChanged)
{
    Post(M_ALL_SET_CURRENT_STORE, Record(tSettingList(16, &kMuteInput3)));
    Post(M_CURRENT_STORE_TRACKING_CHANGES, {1});
    const std::vector<UBYTE> scene = Record(tSettingList(16, &kRecallScene4));
    const auto failed = Request(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, scene);
    EXPECT_EQ(failed.first, M_REPLY_FAIL);
    EXPECT_TRUE(failed.second.empty());

    Post(M::P_LED_SETTING + 2, Packed(kMuteGroup3));
    tSettingList expected(16, &kRecallScene4);
    expected[8 + 2] = &kMuteGroup3;
    const auto updated = Request(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, scene);
    EXPECT_EQ(updated.first, M_REPLY_OK);
    EXPECT_EQ(updated.second, Record(expected));
    EXPECT_TRUE(Manager().GetSwitchSetting(0) == kMuteInput3) << "an update changes no current setting";

    // Untracked, the scene update record names what the update keeps.
    Post(M_CURRENT_STORE_TRACKING_CHANGES, {0});
    mUpdateFilter.mInput[5] = true;
    expected = tSettingList(16, &kRecallScene4);
    expected[5] = &kMuteInput3;
    EXPECT_EQ(Request(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, scene).second, Record(expected));
}

// A status record of another version, cut short or longer than its settings is refused whole
// with its trace; nothing changes and nothing is informed.
TEST_F(GPIOUnitManagerTest, ARecordThatDoesNotReadIsRefusedWhole)
{
    LinkScreen();
    const std::vector<UBYTE> whole = Record(tSettingList(16, &kMuteInput3));
    std::vector<UBYTE> cut(whole.begin(), whole.end() - 1);
    std::vector<UBYTE> longer = whole;
    longer.push_back(0);
    const struct
    {
        const char* mName;
        std::vector<UBYTE> mRecord;
        const char* mTrace;
    } cases[] = {
        {"version 2", Record(tSettingList(16, &kMuteInput3), 2), "Version number mismatch, Version  = 2"},
        {"empty", {}, "empty status record refused"},
        {"cut short", cut, "status record refused at setting 15"},
        {"longer", longer, "status record of 98 bytes refused"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mName);
        Post(M_ALL_SET_CURRENT_STORE, c.mRecord);
        EXPECT_TRUE(mRack.mSystem.Log().HasError(c.mTrace));
        EXPECT_EQ(CurrentRecord(), Record(tSettingList(16, &kUnused)));
        EXPECT_FALSE(Manager().IsPending());
    }
    Post(M::P_SWITCH_SETTING + 3, {2});
    EXPECT_TRUE(mRack.mSystem.Log().HasError("switch 3 setting refused"));
    EXPECT_TRUE(mRack.Received("GPIO Test Screen", M::P_SWITCH_SETTING + 3).empty());
}

} // namespace GPIOUnitManagerTesting
