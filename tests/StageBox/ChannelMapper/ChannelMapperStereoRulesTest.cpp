#include "StageBox/Core/ChannelMapper/ChannelMapper.h"
#include "StageBox/Core/ChannelMapper/ChannelMapperStereoRules.h"
#include "tests/StageBox/ChannelMapper/ChannelMapperSceneTestRack.h"

#include <gtest/gtest.h>

namespace {

sAudioSource Socket(UWORD n)
{
    return {SOURCE_LOCAL_INPUT, n};
}

const sAudioSource kUnpatched = {SOURCE_MUTED_CHANNEL, 0};

void MakePairStereo(cChannelMapperSceneTestRack& rack, UBYTE pair, bool stereo)
{
    sIPStereoConfigurationData pairs = rack.Identity().GetInputStereoConfiguration();
    pairs.mIsStereo[pair] = stereo ? 1 : 0;
    rack.Identity().SetInputStereoConfiguration(pairs);
    rack.Mapper().NewInputStereoConfiguration();
}

sAudioSource Stored(cChannelMapperSceneTestRack& rack, eAudioTargetType target, UWORD index)
{
    return rack.Mapper().StoredSource(target, index);
}

} // namespace

TEST(ChannelMapperStereoRulesTest, PairAlignment)
{
    struct sCase
    {
        sAudioSource mLeft;
        sAudioSource mRight;
        bool mBroken;
    };
    const sCase cases[] = {
        {{SOURCE_MONO_AUX, 7}, {SOURCE_MONO_AUX, 7}, false},
        {{SOURCE_MONO_AUX, 6}, {SOURCE_MONO_AUX, 7}, true},
        {{SOURCE_MONO_GROUP, 1}, {SOURCE_MONO_GROUP, 1}, false},
        {{SOURCE_MONITOR_DSP, 9}, {SOURCE_MONITOR_DSP, 9}, false},
        {{SOURCE_MONITOR_DSP, 8}, {SOURCE_MONITOR_DSP, 9}, false},
        {{SOURCE_MONITOR_DSP, 9}, {SOURCE_MONITOR_DSP, 10}, true},
        {Socket(4), Socket(5), false},
        {Socket(5), Socket(6), true},
        {Socket(4), Socket(6), true},
        {Socket(4), {SOURCE_VLX_INPUT, 5}, true},
        {kUnpatched, kUnpatched, false},
        {kUnpatched, Socket(1), true},
        {{SOURCE_STEREO_AUX, 2}, {SOURCE_STEREO_AUX, 3}, false},
    };
    cChannelMapperSceneTestRack rack;
    cChannelMapperStereoRules rules(rack.Mapper());
    for (const sCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.mLeft.mSourceType) + "/" + std::to_string(c.mLeft.mSourceNumber) + " " +
                     std::to_string(c.mRight.mSourceType) + "/" + std::to_string(c.mRight.mSourceNumber));
        const sAudioSource table[2] = {c.mLeft, c.mRight};
        EXPECT_EQ(rules.AreStereoAlignmentRulesBroken(table, 0), c.mBroken);
    }
}

TEST(ChannelMapperStereoRulesTest, PairBecomingStereoOnOddSourcesIsMutedAndAnnouncedOnce)
{
    cChannelMapperSceneTestRack rack;
    rack.Patch(cChannelMapper::kInputPatchMethod, 2, Socket(5));
    rack.Patch(cChannelMapper::kInputPatchMethod, 3, Socket(6));
    rack.Listen(cChannelMapper::kInputPatchMethod);
    rack.Listen(cChannelMapper::kInsertAReturnPatchMethod);
    rack.ForgetHeard();

    MakePairStereo(rack, 1, true);

    EXPECT_EQ(rack.Mapper().InputPatch(2), kUnpatched);
    EXPECT_EQ(rack.Mapper().InputPatch(3), kUnpatched);
    EXPECT_EQ(rack.Route(INPUT_PROCESSOR_PORT, INPUT_PROCESSOR_INPUT_PATCH_ENTRY + 2).mMute, 1);
    EXPECT_EQ(rack.Route(INPUT_PROCESSOR_PORT, INPUT_PROCESSOR_INPUT_PATCH_ENTRY + 3).mMute, 1);
    EXPECT_EQ(rack.Heard(cChannelMapper::kInputPatchMethod).size(), 1u);
    EXPECT_TRUE(rack.Heard(cChannelMapper::kInsertAReturnPatchMethod).empty());

    // A pair that stays stereo, or is split, is not checked: its patches stay.
    rack.Patch(cChannelMapper::kInputPatchMethod, 2, Socket(7));
    rack.ForgetHeard();
    rack.Mapper().NewInputStereoConfiguration();
    MakePairStereo(rack, 1, false);
    EXPECT_EQ(rack.Mapper().InputPatch(2), Socket(7));
    EXPECT_TRUE(rack.Heard(cChannelMapper::kInputPatchMethod).empty());
}

TEST(ChannelMapperStereoRulesTest, BrokenInsertBPairAloneIsResetAndTheAudioCoreTold)
{
    cChannelMapperSceneTestRack rack;
    rack.Patch(cChannelMapper::kInsertBReturnPatchMethod, 6, Socket(11));
    rack.Patch(cChannelMapper::kInsertBReturnPatchMethod, 7, Socket(12));
    for (UWORD method : {cChannelMapper::kInputPatchMethod, cChannelMapper::kInsertAReturnPatchMethod,
                         cChannelMapper::kInsertBReturnPatchMethod, cChannelMapper::kVirtualSoundCheckPatchMethod})
        rack.Listen(method);
    rack.ForgetHeard();
    rack.AudioCore().mCalls.clear();

    MakePairStereo(rack, 3, true);

    EXPECT_EQ(Stored(rack, INSERT_B_RETURN_TARGET, 6), kUnpatched);
    EXPECT_EQ(Stored(rack, INSERT_B_RETURN_TARGET, 7), kUnpatched);
    EXPECT_EQ(rack.Mapper().InputPatch(6), Socket(6));
    EXPECT_EQ(rack.Heard(cChannelMapper::kInsertBReturnPatchMethod).size(), 1u);
    EXPECT_TRUE(rack.Heard(cChannelMapper::kInputPatchMethod).empty());
    EXPECT_TRUE(rack.Heard(cChannelMapper::kInsertAReturnPatchMethod).empty());
    EXPECT_TRUE(rack.Heard(cChannelMapper::kVirtualSoundCheckPatchMethod).empty());
    EXPECT_EQ(rack.AudioCore().CallsStartingWith("AssignInputInsert"),
              (std::vector<std::string>{"AssignInputInsert2 6 0 0", "AssignInputInsert2 7 0 0"}));
    EXPECT_EQ(rack.Route(INPUT_PROCESSOR_PORT, INPUT_PROCESSOR_INSERT_RETURN_2_ENTRY + 6).mMute, 1);
}

TEST(ChannelMapperStereoRulesTest, DualFXInsertIsGivenWholeToTheRemainingChannel)
{
    cChannelMapperSceneTestRack rack;
    // Effects unit 2 is a dual-mono insert of inputs 4 and 8.
    rack.Patch(cChannelMapper::kFXUnitInputPatchMethod, 4, {SOURCE_INSERT_A_SEND, 4});
    rack.Patch(cChannelMapper::kFXUnitInputPatchMethod, 5, {SOURCE_INSERT_A_SEND, 8});
    rack.Patch(cChannelMapper::kInsertAReturnPatchMethod, 4, {SOURCE_FX_RETURN, 4});
    rack.Patch(cChannelMapper::kInsertAReturnPatchMethod, 8, {SOURCE_FX_RETURN, 5});
    rack.Patch(cChannelMapper::kInsertAReturnPatchMethod, 5, {SOURCE_FX_RETURN, 6});
    rack.Listen(cChannelMapper::kInsertAReturnPatchMethod);
    rack.Listen(cChannelMapper::kFXUnitInputPatchMethod);
    rack.ForgetHeard();
    rack.AudioCore().mCalls.clear();

    MakePairStereo(rack, 2, true);

    const sAudioSource channel8Send = {SOURCE_INSERT_A_SEND, 8};
    EXPECT_EQ(Stored(rack, FX_UNIT_INPUT_TARGET, 4), channel8Send);
    EXPECT_EQ(Stored(rack, FX_UNIT_INPUT_TARGET, 5), channel8Send);
    EXPECT_EQ(Stored(rack, INSERT_A_RETURN_TARGET, 8), (sAudioSource{SOURCE_FX_RETURN, 4}));
    EXPECT_EQ(Stored(rack, INSERT_A_RETURN_TARGET, 4), kUnpatched);
    EXPECT_EQ(Stored(rack, INSERT_A_RETURN_TARGET, 5), kUnpatched);
    EXPECT_EQ(rack.Heard(cChannelMapper::kInsertAReturnPatchMethod).size(), 1u);
    EXPECT_EQ(rack.Heard(cChannelMapper::kFXUnitInputPatchMethod).size(), 1u);
    EXPECT_EQ(rack.AudioCore().CallsStartingWith("AssignInputInsert1"),
              (std::vector<std::string>{"AssignInputInsert1 4 0 0", "AssignInputInsert1 5 0 0"}));
    // What is stored is routed: channel 8 now returns from the unit's first output.
    const RouterStructures::sChannelMap ret =
        rack.Route(INPUT_PROCESSOR_PORT, INPUT_PROCESSOR_INSERT_RETURN_1_ENTRY + 8);
    EXPECT_EQ(ret.mSourcePort, FX_PORT);
    EXPECT_EQ(ret.mSourceAddress, 8 * 2 + 2);
}

TEST(ChannelMapperStereoRulesTest, DynamicsUnitFedByABrokenPairIsUnpatched)
{
    cChannelMapperSceneTestRack rack;
    rack.Patch(cChannelMapper::kDynamicsUnitPatchMethod, 9, {SOURCE_INSERT_A_SEND, 11});
    rack.Patch(cChannelMapper::kInsertAReturnPatchMethod, 11, {SOURCE_DYNAMICS_UNIT, 9});
    rack.Listen(cChannelMapper::kDynamicsUnitPatchMethod);
    rack.ForgetHeard();

    MakePairStereo(rack, 5, true);

    EXPECT_EQ(Stored(rack, DYNAMICS_UNIT_INPUT_TARGET, 9), kUnpatched);
    EXPECT_EQ(rack.Route(DYNAMICS_PROCESSOR_PORT, 9).mMute, 1);
    EXPECT_EQ(rack.Heard(cChannelMapper::kDynamicsUnitPatchMethod).size(), 1u);
}

TEST(ChannelMapperStereoRulesTest, MainsBecomingStereoRepairTheirPairsAndEveryAssignIsCleared)
{
    cChannelMapperSceneTestRack rack;
    sMixerConfigurationSettings mono = cChannelMapperSceneTestRack::Configuration();
    mono.mMainLRStereo = false;
    rack.Identity().SetMixerConfiguration(mono);
    rack.Mapper().NewMixerConfiguration();
    const UWORD mainExternal = UWORD(cChannelMapper::kMixExternalInputPatchBaseMethod + MIX_PATCH_MAIN);
    const UWORD mainInsert = UWORD(cChannelMapper::kMixInsertReturnPatchBaseMethod + MIX_PATCH_MAIN);
    rack.Patch(mainExternal, 0, Socket(3));
    rack.Patch(mainExternal, 1, Socket(4));
    rack.Patch(mainInsert, 0, Socket(6));
    rack.Patch(mainInsert, 1, Socket(7));
    rack.Send(UWORD(cChannelMapper::kSignalGeneratorAssignBaseMethod + 5), {1});
    rack.Send(UWORD(cChannelMapper::kTalkbackAssignBaseMethod + 0), {1});
    rack.Listen(mainExternal);
    rack.Listen(mainInsert);
    rack.ForgetHeard();
    rack.AudioCore().mCalls.clear();

    rack.Identity().SetMixerConfiguration(cChannelMapperSceneTestRack::Configuration());
    rack.Mapper().NewMixerConfiguration();

    EXPECT_EQ(Stored(rack, MAIN_EXTERNAL_INPUT_TARGET, 0), kUnpatched);
    EXPECT_EQ(Stored(rack, MAIN_EXTERNAL_INPUT_TARGET, 1), kUnpatched);
    EXPECT_EQ(Stored(rack, MAIN_INSERT_RETURN_TARGET, 0), Socket(6));
    EXPECT_EQ(rack.Heard(mainExternal).size(), 1u);
    EXPECT_TRUE(rack.Heard(mainInsert).empty());
    EXPECT_FALSE(rack.Mapper().GetSignalGeneratorAssign(5));
    EXPECT_FALSE(rack.Mapper().GetTalkbackAssign(0));

    // A configuration that keeps the mains mono clears the assigns all the same.
    rack.Send(UWORD(cChannelMapper::kSignalGeneratorAssignBaseMethod + 5), {1});
    rack.Mapper().NewMixerConfiguration();
    EXPECT_FALSE(rack.Mapper().GetSignalGeneratorAssign(5));
}

TEST(ChannelMapperStereoRulesTest, AnFXOutputPatchedBackGivesTheUnitALongReturn)
{
    cChannelMapperSceneTestRack rack;
    EXPECT_TRUE(rack.Mapper().FXHasShortReturn(3));
    rack.Patch(cChannelMapper::kInputPatchMethod, 20, {SOURCE_FX_RETURN, 7});
    EXPECT_FALSE(rack.Mapper().FXHasShortReturn(3));
    EXPECT_TRUE(rack.Mapper().FXHasShortReturn(2));
    rack.Patch(cChannelMapper::kInputPatchMethod, 20, Socket(20));
    rack.Patch(UWORD(cChannelMapper::kMixExternalInputPatchBaseMethod + MIX_PATCH_STEREO_MATRIX), 0,
               {SOURCE_FX_RETURN, 4});
    EXPECT_TRUE(rack.Mapper().FXHasShortReturn(3));
    EXPECT_FALSE(rack.Mapper().FXHasShortReturn(2));
}

TEST(ChannelMapperStereoRulesTest, ConfigurationChangeMovesBusPatchesToTheirNewMixNumbers)
{
    cChannelMapperSceneTestRack rack;
    rack.Patch(UWORD(cChannelMapper::kMixExternalInputPatchBaseMethod + MIX_PATCH_MONO_AUX), 0, Socket(3));
    rack.Patch(UWORD(cChannelMapper::kMixInsertReturnPatchBaseMethod + MIX_PATCH_MONO_AUX), 0, Socket(4));
    // Mono aux 0 is mix 5; one more mono group makes it mix 6.
    ASSERT_EQ(rack.Route(MIX_PROCESSOR_PORT, MIX_PROCESSOR_EXTERNAL_INPUT_ENTRY + 5).mSourceAddress, 3);
    sMixerConfigurationSettings configuration = cChannelMapperSceneTestRack::Configuration();
    configuration.mNumberOfMonoGroups = 3;
    rack.Identity().SetMixerConfiguration(configuration);
    rack.AudioCore().mCalls.clear();

    rack.Mapper().NewMixerConfiguration();

    const RouterStructures::sChannelMap external =
        rack.Route(MIX_PROCESSOR_PORT, MIX_PROCESSOR_EXTERNAL_INPUT_ENTRY + 6);
    EXPECT_EQ(external.mSourcePort, STAGEBOX_IO_PORT);
    EXPECT_EQ(external.mSourceAddress, 3);
    const RouterStructures::sChannelMap insert = rack.Route(MIX_PROCESSOR_PORT, MIX_PROCESSOR_INSERT_RETURN_ENTRY + 6);
    EXPECT_EQ(insert.mSourcePort, STAGEBOX_IO_PORT);
    EXPECT_EQ(insert.mSourceAddress, 4);
    const std::vector<std::string> inserts = rack.AudioCore().CallsStartingWith("AssignMixInsert 6 ");
    ASSERT_FALSE(inserts.empty());
    EXPECT_EQ(inserts.back(), "AssignMixInsert 6 1 0");
}
