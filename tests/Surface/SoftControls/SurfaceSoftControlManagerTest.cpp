#include "IPController/Common/SoftControlAssignmentHelpers.h"
#include "IPController/SoftControls/ChannelSoftControls.h"
#include "IPController/SoftControls/ControlSoftControls.h"
#include "IPController/SoftSettings/ChannelSoftSettings.h"
#include "IPController/SoftSettings/ControlSoftSettings.h"
#include "IPController/SoftSettings/SceneSoftSettings.h"
#include "KVNet/Core/SystemBuilder.h"
#include "KVNet/Core/UnitConversions.h"
#include "QRVCommon/ChannelStripKey.h"
#include "QRVCommon/InputConfigurationSettings.h"
#include "QRVCommon/MixerConfigurationSettings.h"
#include "Surface/SoftControls/SurfaceSoftControlFactory.h"
#include "tests/Surface/SoftControls/SoftKeySurface.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using M = cSurfaceSoftControlManager;
using tPayloads = std::vector<std::vector<UBYTE>>;

const cChannelBasedSoftSetting kMuteInput3(SF_MUTE, RGB_LED_RED, {CST_INPUT, 3});
const cUnusedSoftSetting kUnused;

bool IsUnused(const cSoftSetting& setting)
{
    return setting.GetFunction() == SF_UNUSED;
}

// User key 1 set to "Mute" of input 3 mutes it from the surface's switch, and its LED object
// shows the colour.
TEST(SurfaceSoftControlManagerTest, AUserKeyMutesItsChannelAndLightsItsLED)
{
    cSoftKeySurface surface;
    surface.SendSetting(0, kMuteInput3);
    surface.SendSetting(0, kMuteInput3, true);
    surface.Tick();
    ASSERT_NE(dynamic_cast<cMuteSoftControl*>(surface.Manager().GetControl(0)), nullptr);
    ASSERT_NE(dynamic_cast<cMuteSoftControl*>(surface.Manager().GetControl(26)), nullptr);
    surface.mRack.ClearReceived();
    surface.Press(0);
    surface.Press(0, false);
    EXPECT_EQ(surface.mRack.Received("Input Mixer", 0x3183), (tPayloads{{1}}));
    EXPECT_EQ(surface.mRack.Received("Control Surface User 01 LED", 0x1000), (tPayloads{{RGB_LED_RED}}));
    surface.Press(0);
    EXPECT_EQ(surface.mRack.Received("Input Mixer", 0x3183), (tPayloads{{1}, {0}}));
    EXPECT_EQ(surface.mRack.Received("Control Surface User 01 LED", 0x1000).back(), std::vector<UBYTE>{RGB_LED_OFF});
}

// The surface decides the number of keys: the compact surfaces have 19, whose other keys'
// presses are refused and objects unlinked; the others have all 26.
TEST(SurfaceSoftControlManagerTest, TheKeysAreThoseOfTheSurface)
{
    for (eUnitType type : {UNIT_TYPE_VARO_A, UNIT_TYPE_VARO_B, UNIT_TYPE_VARO_C, UNIT_TYPE_NIMO_A, UNIT_TYPE_NIMO_B,
                           UNIT_TYPE_NIMO_C}) {
        SCOPED_TRACE(int(type));
        const bool compact = type >= UNIT_TYPE_NIMO_A;
        cSoftKeySurface surface(type);
        const UBYTE keys = compact ? 19 : 26;
        EXPECT_EQ(surface.Manager().GetNumberOfSoftKeys(), keys);
        PostToObject(surface.mRack.mSystem, surface.Manager(), UWORD(M::P_KEY + 19), {1});
        EXPECT_EQ(surface.mRack.mSystem.Log().HasError("Received message from invalid Softkey"), compact);
        EXPECT_EQ(surface.mRack.Object("Control Surface User 19 Switch").GetNumberOfInformListItems(0x1000), 1);
        EXPECT_EQ(surface.mRack.Object("Control Surface User 20 Switch").GetNumberOfInformListItems(0x1000),
                  compact ? 0 : 1);
        EXPECT_EQ(surface.Manager().GetNumberOfInformListItems(UWORD(M::P_LED_COLOUR + keys - 1)), 1);
        if (compact)
            EXPECT_EQ(surface.Manager().GetNumberOfInformListItems(M::P_LED_COLOUR + 19), 0);
    }
}

// Settings from one screen reach every other linked screen at once and are applied one a tick.
TEST(SurfaceSoftControlManagerTest, ScreenSettingsArePassedOnAtOnceAndAppliedOneATick)
{
    cSoftKeySurface surface;
    cRecordingNetObject& screen = surface.mRack.Object("Touch Screen Soft Keys");
    for (UBYTE key = 0; key < 26; ++key)
        AddListener(surface.mRack.mSystem, surface.Manager(), UWORD(M::P_SWITCH_SETTING + key), screen, 0x1000, false);
    screen.ClearReceived();
    surface.Tick(2);
    ASSERT_TRUE(surface.Manager().IsRestingFromTicks()) << "nothing queued, no ticks";
    const cChannelBasedSoftSetting talkback(SF_TALKBACK_ASSIGN, RGB_LED_GREEN, {CST_MONO_AUX, 0});
    for (UBYTE key = 0; key < 26; ++key)
        surface.SendSetting(key, talkback);
    EXPECT_EQ(screen.Received().size(), 26u);
    EXPECT_EQ(PayloadOf(screen.Received().front()), PayloadOf(cSoftKeySurface::Packed(talkback)));
    surface.Tick(10);
    EXPECT_FALSE(IsUnused(surface.Manager().GetSetting(9)));
    EXPECT_TRUE(IsUnused(surface.Manager().GetSetting(10)));
    surface.Tick(16);
    EXPECT_FALSE(IsUnused(surface.Manager().GetSetting(25)));
    EXPECT_EQ(surface.Manager().GetNumberOfQueuedRequests(), 0u);
    for (UBYTE key = 0; key < 26; ++key)
        EXPECT_TRUE(surface.Manager().IsDirty(key));
    // The same setting again changes nothing and clears the key's dirty flag.
    surface.SendSetting(3, talkback);
    surface.Tick();
    EXPECT_FALSE(surface.Manager().IsDirty(3));
    surface.Tick();
    EXPECT_TRUE(surface.Manager().IsRestingFromTicks());
}

// While the system builder is still linking (here a link that waits for another unit's object),
// queued settings wait: a control is built again only once the links of the one before are done.
TEST(SurfaceSoftControlManagerTest, SettingsWaitWhileTheBuilderLinks)
{
    cSoftKeySurface surface;
    CreateAssignmentsUtility("Console/Soft Key Test Late Object", 0x1000, M::kObjectName, 0x1000, false, 0, 0);
    surface.mRack.Deliver();
    surface.SendSetting(0, kMuteInput3);
    surface.Tick(3);
    EXPECT_TRUE(IsUnused(surface.Manager().GetSetting(0)));
    gSystemBuilder->AbortAllLinksAndExitbusy();
    surface.mRack.Deliver();
    surface.Tick();
    EXPECT_TRUE(surface.Manager().GetSetting(0) == kMuteInput3);
}

// A recall whose record has ten switch settings leaves the other switch slots unused, except
// those of recall-safe keys; a record the manager cannot read changes nothing.
TEST(SurfaceSoftControlManagerTest, ARecallSetsTheKeysItDoesNotReachUnused)
{
    cSoftKeySurface surface;
    std::vector<const cSoftSetting*> all(26, &kMuteInput3);
    PostToObject(surface.mRack.mSystem, surface.Manager(), M_ALL_SET_CURRENT_STORE, cSoftKeySurface::Record(all, all));
    surface.Tick();
    ASSERT_FALSE(IsUnused(surface.Manager().GetSetting(25)));
    surface.Manager().SetRecallSafe(12, true);
    const cSceneRecallSoftSetting scene(RGB_LED_GREEN, 4);
    PostToObject(surface.mRack.mSystem, surface.Manager(), M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED,
                 cSoftKeySurface::Record(std::vector<const cSoftSetting*>(10, &scene), {}));
    surface.Tick();
    for (UBYTE slot = 0; slot < 52; ++slot) {
        SCOPED_TRACE(int(slot));
        const cSoftSetting& setting = surface.Manager().GetSetting(slot);
        if (slot == 12 || slot == 26 + 12)
            EXPECT_TRUE(setting == kMuteInput3) << "recall safe";
        else if (slot < 10)
            EXPECT_TRUE(setting == scene);
        else
            EXPECT_TRUE(IsUnused(setting));
    }

    std::vector<UBYTE> bad = cSoftKeySurface::Record(all, {});
    bad[5 + 6 + 1] = 3; // the second setting's base version
    PostToObject(surface.mRack.mSystem, surface.Manager(), M_ALL_SET_CURRENT_STORE, bad);
    PostToObject(surface.mRack.mSystem, surface.Manager(), M_ALL_SET_CURRENT_STORE, cSoftKeySurface::Record(all, all, 3));
    surface.Tick(2);
    EXPECT_TRUE(surface.Manager().GetSetting(0) == scene) << "both records refused";
    EXPECT_TRUE(surface.mRack.mSystem.Log().HasError("Version number mismatch, Version  = 3"));
}

// The scene record of the current settings: all 52 in their message form.
TEST(SurfaceSoftControlManagerTest, TheStoredRecordHoldsEverySetting)
{
    cSoftKeySurface surface;
    surface.SendSetting(1, kMuteInput3);
    surface.Tick();
    cRecordingNetObject& store = surface.mRack.Object("Surface Scene Select");
    const auto reply = LastReplyOf(RequestFromObject(surface.mRack.mSystem, surface.Manager(), M_ALL_GET_CURRENT_STORE,
                                                     {}, store));
    EXPECT_EQ(reply.first, M_REPLY_OK);
    std::vector<const cSoftSetting*> switches(26, &kUnused);
    switches[1] = &kMuteInput3;
    EXPECT_EQ(reply.second, cSoftKeySurface::Record(switches, std::vector<const cSoftSetting*>(26, &kUnused)));
}

// A scene update with changes tracked: nothing to update until a key changes, then the scene's
// settings for every key but the changed one.
TEST(SurfaceSoftControlManagerTest, AnUpdateKeepsTheKeysChangedSinceTrackingBegan)
{
    cSoftKeySurface surface;
    cRecordingNetObject& store = surface.mRack.Object("Surface Scene Select");
    PostToObject(surface.mRack.mSystem, surface.Manager(), M_CURRENT_STORE_TRACKING_CHANGES, {1});
    const cSceneRecallSoftSetting scene(RGB_LED_GREEN, 7);
    const std::vector<UBYTE> stored =
        cSoftKeySurface::Record(std::vector<const cSoftSetting*>(26, &scene), std::vector<const cSoftSetting*>(26, &scene));
    auto reply = LastReplyOf(
        RequestFromObject(surface.mRack.mSystem, surface.Manager(), M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, stored, store));
    EXPECT_EQ(reply.first, M_REPLY_FAIL);
    EXPECT_TRUE(reply.second.empty());

    surface.SendSetting(4, kMuteInput3);
    surface.Tick();
    reply = LastReplyOf(
        RequestFromObject(surface.mRack.mSystem, surface.Manager(), M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, stored, store));
    EXPECT_EQ(reply.first, M_REPLY_OK);
    std::vector<const cSoftSetting*> switches(26, &scene), leds(26, &scene);
    switches[4] = &kMuteInput3;
    leds[4] = &kUnused;
    EXPECT_EQ(reply.second, cSoftKeySurface::Record(switches, leds));
    EXPECT_TRUE(IsUnused(surface.Manager().GetSetting(5))) << "the current settings stay";
}

// On a role change every control is built again: a scene key then recalls in the new role.
TEST(SurfaceSoftControlManagerTest, ARoleChangeRebuildsTheControls)
{
    cSoftKeySurface surface;
    surface.SendSetting(2, cSceneRecallSoftSetting(RGB_LED_GREEN, 9));
    surface.Tick();
    surface.mRoles.mRole = 3;
    surface.Manager().RoleChanged();
    surface.mRack.Deliver();
    surface.Press(2);
    EXPECT_EQ(surface.mRack.Received("Surface Scene Manager", 0x1003), (tPayloads{{0, 9}}));
    EXPECT_TRUE(surface.mRack.Received("Surface Scene Manager", 0x1000).empty());
}

// The keys' channels follow the configurations the rack's discovery holds when they are told of
// a change; during a show recall the mixer configuration waits for the input configuration.
TEST(SurfaceSoftControlManagerTest, TheKeysChannelsFollowTheDiscoverysConfigurations)
{
    cSoftKeySurface surface;
    const cSoftControlAssignmentHelpers& helpers = surface.Manager().GetHelpers();
    const sChannelStripKey group4{CST_MONO_GROUP, 3};
    const sChannelStripKey input2{CST_INPUT, 1};
    ASSERT_TRUE(helpers.ChannelExists(group4));
    ASSERT_TRUE(helpers.ChannelExists(input2));
    sMixerConfigurationSettings oneGroup = SoftControlMixerConfiguration();
    oneGroup.mNumberOfMonoGroups = 1;
    cSoftKeySurface::StoreMixerConfiguration(oneGroup);
    surface.Manager().MixerConfigurationChanged(true);
    EXPECT_TRUE(helpers.ChannelExists(group4)) << "the recall's mixer configuration waits";
    sInputConfigurationSettings firstPairStereo{};
    firstPairStereo.mIsStereo[0] = 1;
    cSoftKeySurface::StoreInputConfiguration(firstPairStereo);
    surface.Manager().InputConfigurationChanged();
    EXPECT_FALSE(helpers.ChannelExists(input2)) << "input 2 is the right side of a stereo pair";
    EXPECT_FALSE(helpers.ChannelExists(group4)) << "the waiting mixer configuration came with the inputs";
    cSoftKeySurface::StoreMixerConfiguration(SoftControlMixerConfiguration());
    surface.Manager().MixerConfigurationChanged(false);
    EXPECT_TRUE(helpers.ChannelExists(group4)) << "a mixer configuration of its own counts at once";
}

// After a restart the controls come back from the stored slots, and the screens read them.
TEST(SurfaceSoftControlManagerTest, SettingsSurviveARestart)
{
    cSoftKeySurface surface;
    surface.SendSetting(7, cLevelSoftSetting(SF_LEVEL_UP, RGB_LED_GREEN, {CST_INPUT, 1}, 0, 0x8000));
    surface.SendSetting(7, kMuteInput3, true);
    surface.Tick();
    surface.Build();
    EXPECT_EQ(surface.Manager().GetSetting(7).GetFunction(), SF_LEVEL_UP);
    EXPECT_EQ(surface.Manager().GetControl(7)->GetSetting().GetFunction(), SF_LEVEL_UP);
    EXPECT_TRUE(surface.Manager().GetSetting(26 + 7) == kMuteInput3);
    EXPECT_TRUE(IsUnused(surface.Manager().GetSetting(8)));

    cRecordingNetObject& screen = surface.mRack.Object("Touch Screen Soft Keys");
    AddListener(surface.mRack.mSystem, surface.Manager(), M::P_LED_SETTING + 7, screen, 0x1001, true);
    EXPECT_EQ(PayloadOf(screen.ReceivedWithMethod(0x1001).back()), PayloadOf(cSoftKeySurface::Packed(kMuteInput3)));
    surface.mRack.Set("Input Mixer", 0x3183, {1});
    AddListener(surface.mRack.mSystem, surface.Manager(), M::P_LED_COLOUR + 7, screen, 0x1002, true);
    EXPECT_EQ(PayloadOf(screen.ReceivedWithMethod(0x1002).back()), std::vector<UBYTE>{RGB_LED_RED});
}

// A screen setting that does not read is refused and changes nothing.
TEST(SurfaceSoftControlManagerTest, AnUnreadableScreenSettingIsRefused)
{
    cSoftKeySurface surface;
    PostToObject(surface.mRack.mSystem, surface.Manager(), M::P_SWITCH_SETTING, {2, 1, 1, 1, 1});
    PostToObject(surface.mRack.mSystem, surface.Manager(), M::P_SWITCH_SETTING + 1, {19, 1, 2, 1, 3});
    surface.Tick(2);
    EXPECT_TRUE(IsUnused(surface.Manager().GetSetting(0)));
    EXPECT_TRUE(surface.mRack.mSystem.Log().HasError("Soft key 0 setting refused"));
    EXPECT_NE(dynamic_cast<cUnusedSoftControl*>(surface.Manager().GetControl(1)), nullptr)
        << "the layer key is unknown on the surface";
}

} // namespace
