#include "tests/StageBox/ChannelMapper/ChannelMapperTestRack.h"

#include "tests/support/ParameterMessaging.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using RouterStructures::sChannelMap;

const sAudioSource kMuted;

class ChannelMapperPatchTest : public ::testing::Test
{
protected:
    cChannelMapper& Mapper() { return mRack.Mapper(); }
    const sChannelMapperSceneDirtyFlags& Dirty() { return Mapper().GetSceneDirtyFlags(); }
    // Turns tracking on, which starts every dirty flag clear.
    void Track() { mRack.Send(M_CURRENT_STORE_TRACKING_CHANGES, {1}); }
    std::vector<UBYTE> Stored(UWORD method) { return mRack.StoredTable(method); }

    cChannelMapperTestRack mRack;
};

TEST_F(ChannelMapperPatchTest, AnOutputPatchRoutesWhatChangedAndTellsTheLinks)
{
    mRack.Listen(cChannelMapper::kLocalOutputPatchMethod);
    Track();
    const std::vector<UBYTE> unchanged = Stored(cChannelMapper::kLocalOutputPatchMethod);
    ASSERT_EQ(unchanged.size(), 96u);
    mRack.Send(cChannelMapper::kLocalOutputPatchMethod, unchanged);
    EXPECT_EQ(mRack.Heard(cChannelMapper::kLocalOutputPatchMethod), std::vector<std::vector<UBYTE>>{unchanged})
        << "an unchanged table is still told";
    EXPECT_TRUE(std::none_of(std::begin(Dirty().mLocalOutputs), std::end(Dirty().mLocalOutputs), [](bool d) { return d; }));

    mRack.ForgetHeard();
    std::vector<UBYTE> patch = unchanged;
    const std::vector<UBYTE> direct = ChannelMapperTestSource({SOURCE_DIRECT_OUT, 17});
    std::copy(direct.begin(), direct.end(), patch.begin() + 3 * 6);
    mRack.Send(cChannelMapper::kLocalOutputPatchMethod, patch);
    EXPECT_EQ(mRack.Heard(cChannelMapper::kLocalOutputPatchMethod), std::vector<std::vector<UBYTE>>{patch});
    EXPECT_EQ(mRack.Entry(STAGEBOX_IO_PORT, 6).mSourceAddress, 0x711);
    EXPECT_TRUE(Dirty().mLocalOutputs[6]);
    EXPECT_EQ(std::count(std::begin(Dirty().mLocalOutputs), std::end(Dirty().mLocalOutputs), true), 1);
    EXPECT_EQ(mRack.Log().ErrorCount(), 0);
}

// Outside bytes: a short table changes nothing; a source its port cannot carry is refused
// alone, and the links learn the table as it is stored.
TEST_F(ChannelMapperPatchTest, ShortTablesAndUnroutableSourcesAreRefused)
{
    mRack.Listen(cChannelMapper::kInsertAReturnPatchMethod);
    const std::vector<UBYTE> before = Stored(cChannelMapper::kInsertAReturnPatchMethod);
    std::vector<UBYTE> patch = cChannelMapperTestRack::Table(128, kMuted, {{0, {SOURCE_FX_RETURN, 1}}});
    patch.pop_back();
    mRack.Send(cChannelMapper::kInsertAReturnPatchMethod, patch);
    EXPECT_EQ(Stored(cChannelMapper::kInsertAReturnPatchMethod), before);
    EXPECT_TRUE(mRack.Heard(cChannelMapper::kInsertAReturnPatchMethod).empty());
    EXPECT_EQ(mRack.Log().ErrorCount(), 1);

    const std::vector<UBYTE> sent = cChannelMapperTestRack::Table(
        128, kMuted, {{0, {SOURCE_FX_RETURN, 1}}, {1, {SOURCE_QSNAKE_1_INPUT, 40}}, {2, {SOURCE_LOCAL_INPUT, 300}}});
    mRack.Send(cChannelMapper::kInsertAReturnPatchMethod, sent);
    const std::vector<UBYTE> stored = cChannelMapperTestRack::Table(128, kMuted, {{0, {SOURCE_FX_RETURN, 1}}});
    EXPECT_EQ(Stored(cChannelMapper::kInsertAReturnPatchMethod), stored);
    EXPECT_EQ(mRack.Heard(cChannelMapper::kInsertAReturnPatchMethod), std::vector<std::vector<UBYTE>>{stored});
    EXPECT_EQ(mRack.Entry(INPUT_PROCESSOR_PORT, 512).mSourceAddress, 3);
    EXPECT_EQ(mRack.Entry(INPUT_PROCESSOR_PORT, 513).mSourcePort, DEFAULT_SOURCE_PORT);
    EXPECT_EQ(mRack.Log().CountErrors("Source number out of range"), 2);
    EXPECT_EQ(mRack.AudioCore().CallsStartingWith("AssignInputInsert1 0 ")[0], "AssignInputInsert1 0 1 1");
    EXPECT_EQ(mRack.AudioCore().CallsStartingWith("AssignInputInsert1 1 ")[0], "AssignInputInsert1 1 0 0");
}

TEST_F(ChannelMapperPatchTest, VeloxOutputsFourteenAndFifteenStayOnThePAFLPair)
{
    mRack.Listen(cChannelMapper::kVLXOutputPatchMethod);
    const sAudioSource input = {SOURCE_LOCAL_INPUT, 2};
    const std::vector<UBYTE> sent =
        cChannelMapperTestRack::Table(512, kMuted, {{13, input}, {14, input}, {15, input}, {400, input}});
    ASSERT_EQ(sent.size(), 1536u);
    mRack.Send(cChannelMapper::kVLXOutputPatchMethod, sent);
    EXPECT_EQ(Mapper().StoredSource(VLX_OUTPUT_TARGET, 13), input);
    EXPECT_EQ(Mapper().StoredSource(VLX_OUTPUT_TARGET, 14), (sAudioSource{SOURCE_PAFL, 0}));
    EXPECT_EQ(Mapper().StoredSource(VLX_OUTPUT_TARGET, 400), kMuted) << "beyond the routed outputs";
    EXPECT_EQ(mRack.Entry(VLX_PORT, 14).mSourceAddress, 2);
    EXPECT_EQ(mRack.Entry(VLX_PORT, 14).mSourcePort, MONITOR_DSP_PORT);
    const std::vector<std::vector<UBYTE>> heard = mRack.Heard(cChannelMapper::kVLXOutputPatchMethod);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0], Stored(cChannelMapper::kVLXOutputPatchMethod));
    EXPECT_EQ(std::vector<UBYTE>(heard[0].begin() + 42, heard[0].begin() + 48),
              (std::vector<UBYTE>{19, 0, 0, 19, 0, 1}));
}

TEST_F(ChannelMapperPatchTest, StereoBusExternalInputsFeedBothSides)
{
    const UWORD stereoGroupLeft = 64 + 2;
    mRack.Send(cChannelMapper::kMixExternalInputPatchBaseMethod + MIX_PATCH_STEREO_GROUP,
               cChannelMapperTestRack::Table(32, kMuted, {{0, {SOURCE_MONO_AUX, 1}}}));
    EXPECT_EQ(mRack.Entry(MIX_PROCESSOR_PORT, stereoGroupLeft).mSourceAddress, 0x306);
    EXPECT_EQ(mRack.Entry(MIX_PROCESSOR_PORT, stereoGroupLeft + 1).mSourceAddress, 0x306) << "a mono bus feeds both";

    mRack.Send(cChannelMapper::kMixExternalInputPatchBaseMethod + MIX_PATCH_STEREO_GROUP,
               cChannelMapperTestRack::Table(32, kMuted, {{0, {SOURCE_STEREO_AUX, 0}}}));
    EXPECT_EQ(mRack.Entry(MIX_PROCESSOR_PORT, stereoGroupLeft).mSourceAddress, 0x309);
    EXPECT_EQ(mRack.Entry(MIX_PROCESSOR_PORT, stereoGroupLeft + 1).mSourceAddress, 0x30A);

    // Beyond the configured groups the entry is only stored.
    Track();
    const sChannelMap mix3Before = mRack.Entry(MIX_PROCESSOR_PORT, 64 + 3);
    mRack.Send(cChannelMapper::kMixExternalInputPatchBaseMethod + MIX_PATCH_STEREO_GROUP,
               cChannelMapperTestRack::Table(32, kMuted, {{0, {SOURCE_STEREO_AUX, 0}}, {1, {SOURCE_LOCAL_INPUT, 1}}}));
    EXPECT_TRUE(Dirty().mStereoGroupExternalInputs[1]);
    EXPECT_TRUE(mRack.Entry(MIX_PROCESSOR_PORT, 64 + 3).SameRouteAs(mix3Before));
    EXPECT_EQ(Mapper().GetExternalAudioSourceFromMixNumber(3), (sAudioSource{SOURCE_STEREO_AUX, 0}));
}

TEST_F(ChannelMapperPatchTest, TalkbackKeepsTheExternalInputItHolds)
{
    mRack.Send(cChannelMapper::kTalkbackAssignBaseMethod + 5, {1});
    mRack.Send(cChannelMapper::kTalkSwitch1Method, {1});
    mRack.Tick(6);
    EXPECT_EQ(mRack.Entry(MIX_PROCESSOR_PORT, 64 + 5).mSourceAddress, 8) << "talkback on mono aux 0";
    Track();
    mRack.Send(cChannelMapper::kMixExternalInputPatchBaseMethod + MIX_PATCH_MONO_AUX,
               cChannelMapperTestRack::Table(64, kMuted, {{0, {SOURCE_LOCAL_INPUT, 3}}}));
    EXPECT_TRUE(Dirty().mMonoAuxExternalInputs[0]);
    EXPECT_EQ(mRack.Entry(MIX_PROCESSOR_PORT, 64 + 5).mSourceAddress, 8) << "stored, not routed";
    mRack.Send(cChannelMapper::kTalkSwitch1Method, {0});
    mRack.Tick(6);
    EXPECT_EQ(mRack.Entry(MIX_PROCESSOR_PORT, 64 + 5).mSourcePort, STAGEBOX_IO_PORT);
    EXPECT_EQ(mRack.Entry(MIX_PROCESSOR_PORT, 64 + 5).mSourceAddress, 3);
}

TEST_F(ChannelMapperPatchTest, AnInsertReturnFromAMicPreSetsItToZerodBOnce)
{
    cRecordingNetObject zerodB("Zero dB Mic-Pre", 3);
    cRecordingNetObject micPre("StageBox Analogue Input, Number 05", 5);
    zerodB.SetParameter(0, 0x1234);
    mRack.System().DeliverAll();
    mRack.Send(cChannelMapper::kInsertBReturnPatchMethod,
               cChannelMapperTestRack::Table(128, kMuted, {{9, {SOURCE_LOCAL_INPUT, 4}}}));
    mRack.System().DeliverAll();
    EXPECT_EQ(micPre.ReceivedWithMethod(0x1001).size(), 1u);
    EXPECT_EQ(micPre.Value(1), 0x1234);
    EXPECT_EQ(micPre.ReceivedWithMethod(0x1003).size(), 1u);
    EXPECT_EQ(micPre.ReceivedWithMethod(0x1004).size(), 1u);
    EXPECT_EQ(zerodB.GetNumberOfInformListItems(0x1000), 0) << "the link is gone again";
    EXPECT_EQ(mRack.AudioCore().CallsStartingWith("AssignInputInsert2 9 ")[0], "AssignInputInsert2 9 1 0");
    EXPECT_EQ(mRack.AudioCore().CallsStartingWith("AssignInputInsert2").size(), 128u);
}

TEST_F(ChannelMapperPatchTest, FXUnitInputsDecideShortSendsReturnsAndInserts)
{
    mRack.Listen(cChannelMapper::kFXShortSendBaseMethod + 0);
    mRack.Listen(cChannelMapper::kFXShortReturnBaseMethod + 0);
    mRack.AudioCore().mCalls.clear();
    const std::vector<UBYTE> patch = cChannelMapperTestRack::Table(
        32, kMuted,
        {{0, {SOURCE_INSERT_A_SEND, 4}}, {2, {SOURCE_FX_SEND, 1}}, {3, {SOURCE_FX_SEND, 1}}, {14, {SOURCE_FX_SEND, 0}},
         {15, {SOURCE_FX_SEND, 0}}});
    mRack.Send(cChannelMapper::kFXUnitInputPatchMethod, patch);
    EXPECT_TRUE(Mapper().FXIsInserted(0));
    EXPECT_FALSE(Mapper().FXHasShortReturn(0));
    EXPECT_FALSE(Mapper().FXHasShortSend(0));
    EXPECT_TRUE(Mapper().FXHasShortSend(1));
    EXPECT_TRUE(Mapper().FXHasShortReturn(1));
    EXPECT_EQ(mRack.AudioCore().mCalls.size(), 48u) << "three reports for each of the 16 units";
    EXPECT_EQ(mRack.AudioCore().mCalls[2], "FXIsInserted 0 1");
    EXPECT_EQ(mRack.Heard(cChannelMapper::kFXShortSendBaseMethod), (std::vector<std::vector<UBYTE>>{{0}}));
    EXPECT_EQ(mRack.Heard(cChannelMapper::kFXShortReturnBaseMethod), (std::vector<std::vector<UBYTE>>{{0}}));

    EXPECT_EQ(mRack.Entry(FX_PORT, 0).mSourceAddress, 0x104);
    EXPECT_EQ(mRack.Entry(FX_PORT, 2).mSourceAddress, 7) << "a stereo send feeds the unit its two sides";
    EXPECT_EQ(mRack.Entry(FX_PORT, 3).mSourceAddress, 8);
    EXPECT_EQ(mRack.Entry(FX_PORT, 14).mSourcePort, DEFAULT_SOURCE_PORT) << "unit 7 has no FX send of its own";
    EXPECT_EQ(mRack.Entry(FX_PORT, 15).mSourcePort, DEFAULT_SOURCE_PORT);
}

// Unit k goes with FX send k (here one mono send, then one stereo send): the unit, not the send
// patched to it, decides how its two inputs take an FX send.
TEST_F(ChannelMapperPatchTest, FXUnitInputsTakeASendAsTheirUnitsSendWould)
{
    const std::vector<UBYTE> patch = cChannelMapperTestRack::Table(
        32, kMuted,
        {{0, {SOURCE_FX_SEND, 1}}, {1, {SOURCE_FX_SEND, 1}}, {2, {SOURCE_FX_SEND, 0}}, {3, {SOURCE_FX_SEND, 0}},
         {4, {SOURCE_FX_SEND, 1}}, {5, {SOURCE_INSERT_A_SEND, 4}}});
    mRack.Send(cChannelMapper::kFXUnitInputPatchMethod, patch);
    const struct
    {
        UWORD mInput;
        UBYTE mPort;
        UWORD mAddress;
    } cases[] = {
        {0, FPGA_MIXER_PORT, 7}, {1, FPGA_MIXER_PORT, 7}, // a mono unit takes the stereo send's left side twice
        {2, FPGA_MIXER_PORT, 4}, {3, FPGA_MIXER_PORT, 5}, // a stereo unit takes the mix after a mono send
        {4, DEFAULT_SOURCE_PORT, 0},                     // unit 2 is past every send
        {5, INPUT_PROCESSOR_PORT, 0x104},                // any other source is routed as it is
    };
    for (const auto& c : cases) {
        EXPECT_EQ(mRack.Entry(FX_PORT, c.mInput).mSourcePort, c.mPort) << c.mInput;
        EXPECT_EQ(mRack.Entry(FX_PORT, c.mInput).mSourceAddress, c.mAddress) << c.mInput;
    }
}

// Peers send the bounds in the low byte of the word.
TEST_F(ChannelMapperPatchTest, VirtualSoundcheckRangeBoundsAreReadFromTheLowByte)
{
    mRack.Listen(cChannelMapper::kRangeStartPairMethod);
    mRack.Listen(cChannelMapper::kRangeEndPairMethod);
    const struct
    {
        UWORD mMethod;
        UWORD mValue;
        UBYTE mStart;
        UBYTE mEnd;
    } cases[] = {
        {cChannelMapper::kRangeStartMethod, 11, 10, 128},  {cChannelMapper::kRangeEndMethod, 300, 10, 44},
        {cChannelMapper::kRangeEndMethod, 4, 10, 10},      {cChannelMapper::kRangeEndMethod, 200, 10, 128},
        {cChannelMapper::kRangeStartMethod, 0x0140, 63, 128}, {cChannelMapper::kRangeEndMethod, 0x0130, 63, 63},
        {cChannelMapper::kRangeStartMethod, 200, 127, 127}, {cChannelMapper::kRangeStartMethod, 1, 0, 127},
        {cChannelMapper::kRangeStartMethod, 0, 127, 127},
    };
    for (const auto& c : cases) {
        mRack.Send(c.mMethod, {UBYTE(c.mValue >> 8), UBYTE(c.mValue & 0xFF)});
        EXPECT_EQ(Mapper().GetVirtualSoundCheckRangeStart(), c.mStart) << c.mMethod << " " << c.mValue;
        EXPECT_EQ(Mapper().GetVirtualSoundCheckRangeEnd(), c.mEnd) << c.mMethod << " " << c.mValue;
    }
    EXPECT_EQ(mRack.Heard(cChannelMapper::kRangeStartPairMethod)[0], (std::vector<UBYTE>{0, 11, 0, 128, 0}));
    EXPECT_EQ(mRack.Heard(cChannelMapper::kRangeEndPairMethod)[0], (std::vector<UBYTE>{0, 1, 0, 44, 0}));
    EXPECT_EQ(Stored(cChannelMapper::kRangeStartMethod), (std::vector<UBYTE>{0, 128}));
}

// The range takes effect at the next routing of the soundcheck, not at once.
TEST_F(ChannelMapperPatchTest, VirtualSoundcheckRangeRoutesNothing)
{
    mRack.Send(cChannelMapper::kVirtualSoundCheckModeMethod, {VirtualSoundCheckOn});
    const sChannelMap before = mRack.Entry(INPUT_PROCESSOR_PORT, 128 + 5);
    ASSERT_EQ(before.mSourcePort, VLX_PORT);
    Track();
    mRack.Send(cChannelMapper::kRangeStartMethod, {0, 20});
    EXPECT_EQ(mRack.Entry(INPUT_PROCESSOR_PORT, 128 + 5).mSourceAddress, before.mSourceAddress);
    EXPECT_EQ(mRack.Entry(INPUT_PROCESSOR_PORT, 128 + 5).mSourcePort, VLX_PORT);
    EXPECT_TRUE(Dirty().mVirtualSoundCheckRange);
    // Until the routes are made again, an input the range decides may carry either source; any
    // other route still counts as wrong.
    EXPECT_TRUE(Mapper().RoutesMatchStoredPatch());

    mRack.Send(cChannelMapper::kVirtualSoundCheckModeMethod, {VirtualSoundCheckOff});
    mRack.Send(cChannelMapper::kVirtualSoundCheckModeMethod, {VirtualSoundCheckOn});
    EXPECT_EQ(mRack.Entry(INPUT_PROCESSOR_PORT, 128 + 5).mSourcePort, STAGEBOX_IO_PORT) << "outside the range now";
    EXPECT_TRUE(Mapper().RoutesMatchStoredPatch());
}

// A range change routes nothing, so an input it brings into the soundcheck still carries its
// input patch source. A new input patch source then must not leave the old one routed.
TEST_F(ChannelMapperPatchTest, AnInputTheRangeBroughtInNeverKeepsAnUnpatchedSource)
{
    mRack.Send(cChannelMapper::kRangeStartMethod, {0, 21});
    mRack.Send(cChannelMapper::kVirtualSoundCheckModeMethod, {VirtualSoundCheckOn});
    ASSERT_EQ(mRack.Entry(INPUT_PROCESSOR_PORT, 128 + 5).mSourcePort, STAGEBOX_IO_PORT) << "outside the range";
    mRack.Send(cChannelMapper::kRangeStartMethod, {0, 1});
    ASSERT_EQ(mRack.Entry(INPUT_PROCESSOR_PORT, 128 + 5).mSourcePort, STAGEBOX_IO_PORT) << "routes nothing";

    mRack.Send(cChannelMapper::kInputPatchMethod,
               cChannelMapperTestRack::Table(128, {SOURCE_LOCAL_INPUT, 0}, {{5, {SOURCE_VLX_INPUT, 400}}}));

    EXPECT_EQ(mRack.Entry(INPUT_PROCESSOR_PORT, 128 + 5).mSourcePort, VLX_PORT);
    EXPECT_EQ(mRack.Entry(INPUT_PROCESSOR_PORT, 128 + 5).mSourceAddress, 49) << "the virtual source, now in range";
    EXPECT_TRUE(Mapper().RoutesMatchStoredPatch());
}

TEST_F(ChannelMapperPatchTest, VirtualSoundcheckSwitchesInputsAndRecordOutputs)
{
    // Port 3: the first Velox block. Playback of channel 5 arrives on Velox input 44 + 5.
    mRack.Send(cChannelMapper::kVirtualSoundCheckModeMethod, {VirtualSoundCheckOn});
    EXPECT_EQ(mRack.Entry(INPUT_PROCESSOR_PORT, 128 + 5).mSourcePort, VLX_PORT);
    EXPECT_EQ(mRack.Entry(INPUT_PROCESSOR_PORT, 128 + 5).mSourceAddress, 49);
    mRack.Send(cChannelMapper::kVirtualInputActiveBaseMethod + 5, {0});
    EXPECT_EQ(mRack.Entry(INPUT_PROCESSOR_PORT, 128 + 5).mSourcePort, STAGEBOX_IO_PORT);

    // Recording: Velox output 48 + n carries what input channel n is patched to.
    mRack.Send(cChannelMapper::kVirtualSoundCheckModeMethod, {VirtualSoundCheckRecord});
    EXPECT_EQ(mRack.Entry(INPUT_PROCESSOR_PORT, 128 + 6).mSourcePort, STAGEBOX_IO_PORT);
    EXPECT_EQ(mRack.Entry(VLX_PORT, 48 + 6).mSourcePort, STAGEBOX_IO_PORT);
    EXPECT_EQ(mRack.Entry(VLX_PORT, 48 + 6).mSourceAddress, 6);
    mRack.Send(cChannelMapper::kInputPatchMethod,
               cChannelMapperTestRack::Table(128, {SOURCE_LOCAL_INPUT, 0}, {{6, {SOURCE_VLX_INPUT, 400}}}));
    EXPECT_EQ(mRack.Entry(VLX_PORT, 48 + 6).mSourcePort, VLX_PORT) << "the record output follows the input patch";
    EXPECT_EQ(mRack.Entry(VLX_PORT, 48 + 6).mSourceAddress, 400);

    // A feed naming no input channel records silence.
    std::vector<UBYTE> patch = Stored(cChannelMapper::kVirtualSoundCheckPatchMethod);
    ASSERT_EQ(patch.size(), 768u);
    const std::vector<UBYTE> feed = ChannelMapperTestSource({SOURCE_INPUT_CHANNEL_FEED, 200});
    std::copy(feed.begin(), feed.end(), patch.begin() + 384 + 3 * 7);
    mRack.Send(cChannelMapper::kVirtualSoundCheckPatchMethod, patch);
    EXPECT_EQ(mRack.Entry(VLX_PORT, 48 + 7).mSourcePort, DEFAULT_SOURCE_PORT);

    // A mode the mapper does not know is kept and passed on, and routes as off.
    mRack.Listen(cChannelMapper::kVirtualSoundCheckModeMethod);
    mRack.Send(cChannelMapper::kVirtualSoundCheckModeMethod, {3});
    EXPECT_EQ(Mapper().GetVirtualSoundCheckMode(), eVirtualSoundCheckMode(3));
    EXPECT_EQ(mRack.Heard(cChannelMapper::kVirtualSoundCheckModeMethod), (std::vector<std::vector<UBYTE>>{{3}}));
    EXPECT_EQ(Stored(cChannelMapper::kVirtualSoundCheckModeMethod), (std::vector<UBYTE>{3}));
    EXPECT_EQ(mRack.Entry(VLX_PORT, 48 + 6).mSourcePort, DEFAULT_SOURCE_PORT) << "it records nothing";
}

TEST_F(ChannelMapperPatchTest, NewLinksGetTheStoredValues)
{
    EXPECT_EQ(Stored(cChannelMapper::kLocalOutputPatchMethod).size(), 96u);
    EXPECT_EQ(Stored(cChannelMapper::kVLXOutputPatchMethod).size(), 1536u);
    EXPECT_EQ(Stored(cChannelMapper::kExternalTalkToPAFLPatchMethod).size(), 30u);
    EXPECT_EQ(Stored(cChannelMapper::kiMX6PatchMethod),
              cChannelMapperTestRack::Table(4, kMuted, {{0, {SOURCE_LOCAL_INPUT, 0}}, {1, {SOURCE_LOCAL_INPUT, 1}},
                                                        {2, {SOURCE_LOCAL_INPUT, 2}}, {3, {SOURCE_LOCAL_INPUT, 3}}}));
    EXPECT_EQ(Stored(cChannelMapper::kRangeEndPairMethod), (std::vector<UBYTE>{0, 1, 0, 128, 0}));
    EXPECT_EQ(Stored(cChannelMapper::kVirtualSoundCheckPortMethod), (std::vector<UBYTE>{3}));
    EXPECT_EQ(Stored(cChannelMapper::kTalkbackActiveMethod), (std::vector<UBYTE>{0}));
    EXPECT_EQ(Stored(cChannelMapper::kFXShortSendBaseMethod + 2), (std::vector<UBYTE>{1}));
    EXPECT_EQ(mRack.Log().ErrorCount(), 0);
}

TEST_F(ChannelMapperPatchTest, TheTalkbackActiveStateIsNoInput)
{
    mRack.Send(cChannelMapper::kTalkbackActiveMethod, {1});
    EXPECT_FALSE(Mapper().GetTalkbackActive());
    EXPECT_EQ(mRack.Log().CountErrors("Unknown Method"), 1);
}

} // namespace
