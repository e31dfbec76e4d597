#include "tests/StageBox/MixerTestSystem.h"

#include "KVNet/Core/UnitConversions.h"
#include "tests/support/ParameterMessaging.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <vector>

namespace {

sMixerConfigurationSettings MixerModelConfiguration(UBYTE monoGroups, UBYTE stereoGroups, UBYTE monoFXSends,
                                                    UBYTE monoAuxes, UBYTE stereoFXSends, UBYTE stereoAuxes,
                                                    eMainMixMode mode, UBYTE pafls, UBYTE monoMatrices,
                                                    UBYTE stereoMatrices)
{
    sMixerConfigurationSettings configuration{};
    configuration.mNumberOfMonoGroups = monoGroups;
    configuration.mNumberOfStereoGroups = stereoGroups;
    configuration.mNumberOfMonoFXSends = monoFXSends;
    configuration.mNumberOfMonoAuxes = monoAuxes;
    configuration.mNumberOfStereoFXSends = stereoFXSends;
    configuration.mNumberOfStereoAuxes = stereoAuxes;
    configuration.mMainMixMode = mode;
    configuration.mMainLRStereo = true;
    configuration.mNumberOfPAFLs = pafls;
    configuration.mNumberOfMonoMatrices = monoMatrices;
    configuration.mNumberOfStereoMatrices = stereoMatrices;
    return configuration;
}

std::vector<UBYTE> MixTypes(const cMixer& mixer)
{
    std::vector<UBYTE> types;
    for (UWORD bus = 0; bus < cMixer::kNumberOfMixes; ++bus)
        types.push_back(mixer.GetMixType(bus));
    return types;
}

// The given types on the first buses, unused after them.
std::vector<UBYTE> Layout(std::vector<UBYTE> types)
{
    types.resize(cMixer::kNumberOfMixes, MT_UNUSED);
    return types;
}

struct sLayoutCase
{
    const char* mName;
    eMainMixMode mMode;
    std::vector<UBYTE> mTypes;
    UBYTE mPAFLStartBus;
};

TEST(MixerModel, BusLayoutFollowsTheMixerConfiguration)
{
    const sLayoutCase cases[] = {
        {"LR", MAIN_MIX_MODE_LR, {0, 0, 1, 2, 3, 3, 3, 4, 5, 12, 13, 20, 21, 9, 10, 11}, 11},
        {"LR+Msum", MAIN_MIX_MODE_LR_MSUM, {0, 0, 1, 2, 3, 3, 3, 4, 5, 12, 13, 16, 22, 20, 21, 9, 10, 11}, 13},
        {"L C R", MAIN_MIX_MODE_LCR, {0, 0, 1, 2, 3, 3, 3, 4, 5, 12, 13, 14, 22, 20, 21, 9, 10, 11}, 13},
        {"5.1", MAIN_MIX_MODE_5_1, {0, 0, 1, 2, 3, 3, 3, 4, 5, 12, 13, 14, 17, 18, 19, 20, 21, 9, 10, 11}, 15},
        {"none", MAIN_MIX_MODE_NONE, {0, 0, 1, 2, 3, 3, 3, 4, 5, 20, 21, 9, 10, 11}, 9},
    };
    for (const sLayoutCase& layout : cases) {
        SCOPED_TRACE(layout.mName);
        cMixerTestSystem system(2, MixerModelConfiguration(2, 1, 1, 2, 1, 0, layout.mMode, 1, 1, 1));
        EXPECT_EQ(MixTypes(system.Mixer()), Layout(layout.mTypes));
        EXPECT_EQ(system.Mixer().GetStartOfPAFLBusNumber(), layout.mPAFLStartBus);
        // The same numbering as every other part of the rack.
        EXPECT_EQ(system.Mixer().GetMixType(system.mConfiguration.GetNumberOfMixChannel(CST_MONO_MATRIX, 0)), MT_MONO_MATRIX);
        EXPECT_EQ(system.Log().ErrorCount(), 0);
    }
}

TEST(MixerModel, ConfigurationBeyondTheBusesIsCutWithoutLeavingTheBuses)
{
    // 63 mono groups leave one bus: the stereo group does not fit and is left out whole, and
    // nothing is placed after it.
    cMixerTestSystem system(2, MixerModelConfiguration(63, 1, 0, 0, 0, 0, MAIN_MIX_MODE_LR, 12, 0, 0));
    EXPECT_EQ(system.Mixer().GetMixType(62), MT_MONO_GROUP);
    EXPECT_EQ(system.Mixer().GetMixType(63), MT_UNUSED);
    EXPECT_EQ(system.Mixer().GetNumberOfPAFLBuses(), 0);
    EXPECT_GE(system.Log().CountErrors("does not fit in 64 mix buses"), 1);

    system.Mixer().SetMainGain(0, 0, 0);
    system.Mixer().SetGroupSwitch(0, 63, true);
    system.Mixer().SetPAFLState(0, 0, true);
    EXPECT_EQ(system.Mixer().GetRawGain(0, 63), GAIN_OFF);
}

TEST(MixerModel, MoreListenBusesThanThereCanBeKeepTenAndTheMatrixNumbers)
{
    cMixerTestSystem system(1, MixerModelConfiguration(2, 0, 0, 0, 0, 0, MAIN_MIX_MODE_LR, 12, 1, 0));
    EXPECT_EQ(system.Mixer().GetNumberOfPAFLBuses(), 10);
    EXPECT_EQ(system.Mixer().GetMixType(23), MT_PAFL_RIGHT);
    EXPECT_EQ(system.Mixer().GetMixType(24), MT_UNUSED);
    EXPECT_EQ(system.Mixer().GetMixType(28), MT_MONO_MATRIX);
    EXPECT_EQ(system.mConfiguration.GetNumberOfMixChannel(CST_MONO_MATRIX, 0), 28);
    EXPECT_EQ(system.Log().CountErrors("has 12 PAFL buses, at most 10 are used"), 1);
}

TEST(MixerModel, IndexesOutOfRangeAreRefusedAndChangeNothing)
{
    cMixerTestSystem system(4);
    cTestMixer& mixer = system.Mixer();
    std::vector<sInputAttributes> before(4);
    for (UBYTE input = 0; input < 4; ++input)
        before[input] = mixer.GetInputAttributes(input);
    system.Driver().mWrites.clear();

    mixer.SetMainGain(4, 0, 0);
    mixer.SetMainMute(255, true);
    mixer.SetGroupSwitch(0, 64, true);
    mixer.SetAuxGain(0, 200, 0, 0);
    mixer.SetAuxPan(system.Mixer().GetAttributesForTest(), 0, 9, 0x4B00, 0, false);
    mixer.SetImageControl1(system.Mixer().GetAttributesForTest(), 0, 0xFF00, 0);
    mixer.SetDCAGroupAssign(32, 0, true);
    mixer.SetDCAGroupGain(40, 0);
    mixer.SetPAFLState(0, 10, true);
    mixer.SetAFLMode(true, 10);
    mixer.SetRawGain(9, 0, 0);

    EXPECT_TRUE(system.Driver().mWrites.empty());
    for (UBYTE input = 0; input < 4; ++input)
        EXPECT_EQ(std::memcmp(&before[input], &mixer.GetInputAttributes(input), sizeof(sInputAttributes)), 0);
    EXPECT_EQ(system.Log().CountErrors("Input 4 out of range"), 1);
    EXPECT_EQ(system.Log().CountErrors("Input 255 out of range"), 1);
    EXPECT_EQ(system.Log().CountErrors("Mix bus 64 out of range"), 1);
    EXPECT_EQ(system.Log().CountErrors("Mix bus 200 out of range"), 1);
    EXPECT_EQ(system.Log().CountErrors("Pan position 0x4B00 out of range"), 1);
    EXPECT_EQ(system.Log().CountErrors("Pan position 0xFF00 out of range"), 1);
    EXPECT_EQ(system.Log().CountErrors("DCA 32 out of range"), 1);
    EXPECT_EQ(system.Log().CountErrors("DCA 40 out of range"), 1);
    EXPECT_EQ(system.Log().CountErrors("PAFL bus 10 out of range"), 2);
    EXPECT_EQ(system.Log().CountErrors("Input 9 out of range"), 1);
}

TEST(MixerModel, LeftLegSettingsReachTheRightLegAndARightLegOnlyItself)
{
    cMixerTestSystem system(4, cMixerTestSystem::StandardConfiguration(), {true, false});
    cTestMixer& mixer = system.Mixer();

    mixer.SetMainGain(0, -512, 0);
    mixer.SetAuxGain(0, 9, -256, 0);
    mixer.SetGroupSwitch(0, 2, true);
    mixer.SetDCAGroupAssign(5, 0, true);
    const sInputAttributes& right = mixer.GetInputAttributes(1);
    EXPECT_EQ(right.mMainGain.current, -512);
    EXPECT_EQ(right.mAuxGain[9].current, -256);
    EXPECT_EQ(right.mAuxGain[10].current, -256);
    EXPECT_TRUE(right.mGroupOn[2]);
    EXPECT_TRUE(right.mGroupOn[3]);
    EXPECT_TRUE(right.mInDCAGroup[5]);

    mixer.SetAuxOnSwitch(1, 9, false);
    mixer.SetMainMute(1, true);
    EXPECT_FALSE(mixer.GetInputAttributes(1).mAuxOn[9]);
    EXPECT_TRUE(mixer.GetInputAttributes(1).mMute);
    EXPECT_TRUE(mixer.GetInputAttributes(0).mAuxOn[9]);
    EXPECT_FALSE(mixer.GetInputAttributes(0).mMute);
}

TEST(MixerModel, NewMixerConfigurationReportsEveryCrosspointOffBeforeAnythingElse)
{
    cMixerTestSystem system(3);
    cTestMixer& mixer = system.Mixer();
    mixer.SetMainGain(0, 0, 0);
    mixer.SetGroupSwitch(1, 0, true);
    mixer.SetMainGain(1, 0, 0);
    system.Listen(UWORD(cTestMixer::kRawGainBase + 11));
    system.Driver().mWrites.clear();

    sMixerConfigurationSettings configuration = cMixerTestSystem::StandardConfiguration();
    configuration.mNumberOfMonoGroups = 4;
    system.ChangeConfiguration(configuration);

    const std::vector<sTestCrosspoint>& writes = system.Driver().mWrites;
    ASSERT_EQ(writes.size(), 3u * 64u);
    std::set<std::pair<UBYTE, UBYTE>> crosspoints;
    for (const sTestCrosspoint& write : writes) {
        EXPECT_EQ(write.mGain, GAIN_OFF);
        crosspoints.insert({write.mInput, write.mBus});
    }
    EXPECT_EQ(crosspoints.size(), 3u * 64u);
    ASSERT_EQ(system.Sent(UWORD(cTestMixer::kRawGainBase + 11)).size(), 1u);
    EXPECT_EQ(PayloadOf(system.Sent(UWORD(cTestMixer::kRawGainBase + 11))[0]), (std::vector<UBYTE>{0, 0}));
    EXPECT_EQ(mixer.mSettingsInformed, 1);
    EXPECT_EQ(mixer.GetMixType(3), MT_MONO_GROUP);
    EXPECT_EQ(mixer.GetInputAttributes(0).mMainGain.current, GAIN_OFF);
}

TEST(MixerModel, SettingsSurviveARestart)
{
    cMixerTestSystem system(2);
    system.Mixer().SetMainGain(1, -300, 0);
    system.Mixer().SetAuxOnSwitch(1, 4, false);

    system.Restart();

    EXPECT_EQ(system.Mixer().GetInputAttributes(1).mMainGain.current, -300);
    EXPECT_FALSE(system.Mixer().GetInputAttributes(1).mAuxOn[4]);
    // The crosspoints are worked out again at start: main left at -300 - 1024.
    EXPECT_EQ(system.Mixer().GetRawGain(1, 11), -1324);
}

// A fader message in, the crosspoints out, the links told.
TEST(MixerModel, FaderMessageWritesTheChangedCrosspointsAndIsPassedOn)
{
    cMixerTestSystem system(2);
    system.Listen(cTestMixer::kMainGainBase);
    system.Listen(UWORD(cTestMixer::kRawGainBase + 11));
    system.Driver().mWrites.clear();

    system.SendToMixer(cTestMixer::kMainGainBase, {0x80, 0x00});

    EXPECT_EQ(system.Driver().mWrites, (std::vector<sTestCrosspoint>{{0, 11, -1024}, {0, 12, -1024}}));
    ASSERT_EQ(system.Sent(cTestMixer::kMainGainBase).size(), 1u);
    EXPECT_EQ(PayloadOf(system.Sent(cTestMixer::kMainGainBase)[0]), (std::vector<UBYTE>{0x80, 0x00}));
    ASSERT_EQ(system.Sent(UWORD(cTestMixer::kRawGainBase + 11)).size(), 1u);
    EXPECT_EQ(PayloadOf(system.Sent(UWORD(cTestMixer::kRawGainBase + 11))[0]),
              (std::vector<UBYTE>{UBYTE(GainToUWORD(-1024) >> 8), UBYTE(GainToUWORD(-1024) & 0xFF)}));
}

} // namespace
