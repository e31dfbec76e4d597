#include "tests/StageBox/ChannelMapper/ChannelMapperTestRack.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using tChannelMapperTalkbackCalls = std::vector<std::string>;

class ChannelMapperTalkbackTest : public ::testing::Test
{
protected:
    ChannelMapperTalkbackTest()
    {
        mRack.Tick(6);
        mRack.AudioCore().mCalls.clear();
        mRack.Listen(cChannelMapper::kTalkbackActiveMethod);
    }

    cChannelMapper& Mapper() { return mRack.Mapper(); }
    tChannelMapperTalkbackCalls MuteCalls() { return mRack.AudioCore().CallsStartingWith("Mute"); }
    tChannelMapperTalkbackCalls UnMuteCalls() { return mRack.AudioCore().CallsStartingWith("UnMute"); }
    // Where the external input of a mix number takes its signal from.
    UWORD ExternalInputAddress(UBYTE mix) { return mRack.Entry(MIX_PROCESSOR_PORT, UWORD(64 + mix)).mSourceAddress; }
    UBYTE ExternalInputPort(UBYTE mix) { return mRack.Entry(MIX_PROCESSOR_PORT, UWORD(64 + mix)).mSourcePort; }

    cChannelMapperTestRack mRack;
};

TEST(ChannelMapperTalkbackStart, EveryExternalInputChangesOverOnceAfterConstruction)
{
    cChannelMapperTestRack rack;
    rack.Tick();
    EXPECT_EQ(rack.AudioCore().CallsStartingWith("MuteExternalInput").size(), 64u);
    rack.Tick(4);
    EXPECT_EQ(rack.AudioCore().CallsStartingWith("UnMuteExternalInput").size(), 64u);
    rack.AudioCore().mCalls.clear();
    rack.Tick(3);
    EXPECT_TRUE(rack.AudioCore().mCalls.empty());
    EXPECT_TRUE(rack.Mapper().IsRestingFromTicks()) << "between changeovers the mapper rests";
    rack.Send(cChannelMapper::kTalkSwitch1Method, {1});
    rack.Send(cChannelMapper::kTalkbackAssignBaseMethod + 1, {1});
    EXPECT_FALSE(rack.Mapper().IsRestingFromTicks()) << "a talkback changeover wakes it";
}

TEST_F(ChannelMapperTalkbackTest, AChangeoverMutesSwitchesOnTheFourthTickAndUnmutesOnTheFifth)
{
    mRack.Send(cChannelMapper::kMixExternalInputPatchBaseMethod + MIX_PATCH_MONO_GROUP,
               cChannelMapperTestRack::Table(64, sAudioSource(), {{1, {SOURCE_LOCAL_INPUT, 7}}}));
    mRack.Send(cChannelMapper::kTalkSwitch1Method, {1});
    EXPECT_EQ(mRack.Heard(cChannelMapper::kTalkbackActiveMethod), (std::vector<std::vector<UBYTE>>{{0}}))
        << "talk without an assign is no active talkback";

    mRack.ForgetHeard();
    mRack.Send(cChannelMapper::kTalkbackAssignBaseMethod + 1, {1});
    EXPECT_EQ(mRack.Heard(cChannelMapper::kTalkbackActiveMethod), (std::vector<std::vector<UBYTE>>{{1}}));
    mRack.Tick();
    EXPECT_EQ(MuteCalls(), tChannelMapperTalkbackCalls{"MuteExternalInput 1 -16384"});
    mRack.Tick(2);
    EXPECT_EQ(ExternalInputAddress(1), 7) << "still the patched source on the third tick";
    mRack.Tick();
    EXPECT_EQ(ExternalInputPort(1), MONITOR_DSP_PORT);
    EXPECT_EQ(ExternalInputAddress(1), 8);
    EXPECT_TRUE(UnMuteCalls().empty());
    mRack.Tick();
    EXPECT_EQ(UnMuteCalls(), tChannelMapperTalkbackCalls{"UnMuteExternalInput 1"});

    // Restarted on its third tick, a changeover mutes again and counts four ticks anew.
    mRack.AudioCore().mCalls.clear();
    mRack.Send(cChannelMapper::kTalkSwitch1Method, {0});
    mRack.Tick(3);
    mRack.Send(cChannelMapper::kTalkbackAssignBaseMethod + 1, {1});
    mRack.Tick(3);
    EXPECT_EQ(MuteCalls().size(), 2u);
    EXPECT_EQ(ExternalInputPort(1), MONITOR_DSP_PORT);
    mRack.Tick();
    EXPECT_EQ(ExternalInputPort(1), STAGEBOX_IO_PORT);
    EXPECT_EQ(ExternalInputAddress(1), 7);
}

TEST_F(ChannelMapperTalkbackTest, TheSecondTalkSwitchChangesNothingWhileTheFirstIsPressed)
{
    mRack.Send(cChannelMapper::kTalkbackAssignBaseMethod + 0, {1});
    mRack.Send(cChannelMapper::kTalkSwitch1Method, {1});
    mRack.Tick(6);
    mRack.ForgetHeard();
    mRack.AudioCore().mCalls.clear();
    mRack.Send(cChannelMapper::kTalkSwitch2Method, {1});
    mRack.Send(cChannelMapper::kTalkSwitch1Method, {0});
    mRack.Tick(6);
    EXPECT_TRUE(mRack.AudioCore().mCalls.empty());
    EXPECT_TRUE(mRack.Heard(cChannelMapper::kTalkbackActiveMethod).empty());
    EXPECT_TRUE(Mapper().GetTalkbackActive());
}

TEST_F(ChannelMapperTalkbackTest, StereoPairsAreAssignedThroughTheirLeftSide)
{
    mRack.Listen(cChannelMapper::kSignalGeneratorAssignBaseMethod + 10);
    mRack.Send(cChannelMapper::kSignalGeneratorAssignBaseMethod + 10, {1});
    EXPECT_FALSE(Mapper().GetSignalGeneratorAssign(10)) << "the right side of the stereo aux";
    EXPECT_EQ(mRack.Heard(cChannelMapper::kSignalGeneratorAssignBaseMethod + 10), (std::vector<std::vector<UBYTE>>{{0}}))
        << "the links learn that it stays unassigned";
    mRack.ForgetHeard();
    mRack.Send(cChannelMapper::kSignalGeneratorAssignBaseMethod + 9, {1});
    EXPECT_TRUE(Mapper().GetSignalGeneratorAssign(10));
    EXPECT_EQ(mRack.Heard(cChannelMapper::kSignalGeneratorAssignBaseMethod + 10), (std::vector<std::vector<UBYTE>>{{1}}));
    mRack.Tick(5);
    EXPECT_EQ(ExternalInputAddress(9), 9);
    EXPECT_EQ(ExternalInputAddress(10), 9) << "the generator feeds both sides";
    EXPECT_EQ(MuteCalls().size(), 2u);

    // The stereo group 2/3 assigned to talkback; a reset clears both and tells each side.
    mRack.Listen(cChannelMapper::kTalkbackAssignBaseMethod + 2);
    mRack.Listen(cChannelMapper::kTalkbackAssignBaseMethod + 3);
    mRack.Send(cChannelMapper::kTalkbackAssignBaseMethod + 2, {1});
    EXPECT_TRUE(Mapper().GetTalkbackAssign(3));
    mRack.ForgetHeard();
    mRack.Send(cChannelMapper::kTalkbackResetMethod, {});
    EXPECT_FALSE(Mapper().GetTalkbackAssign(2));
    EXPECT_FALSE(Mapper().GetTalkbackAssign(3));
    EXPECT_EQ(mRack.Heard(cChannelMapper::kTalkbackAssignBaseMethod + 2), (std::vector<std::vector<UBYTE>>{{0}}));
    EXPECT_EQ(mRack.Heard(cChannelMapper::kTalkbackAssignBaseMethod + 3), (std::vector<std::vector<UBYTE>>{{0}}));
}

TEST_F(ChannelMapperTalkbackTest, TalkbackOverridesTheSignalGenerator)
{
    mRack.Send(cChannelMapper::kTalkbackAssignBaseMethod + 6, {1});
    mRack.Send(cChannelMapper::kTalkSwitch1Method, {1});
    mRack.Tick(6);
    mRack.AudioCore().mCalls.clear();
    mRack.Send(cChannelMapper::kSignalGeneratorAssignBaseMethod + 6, {1});
    mRack.Tick(6);
    EXPECT_TRUE(MuteCalls().empty()) << "talkback holds the input; nothing to change over";
    EXPECT_EQ(ExternalInputAddress(6), 8);
    mRack.Send(cChannelMapper::kTalkSwitch1Method, {0});
    mRack.Tick(6);
    EXPECT_EQ(ExternalInputAddress(6), 9) << "released, the generator takes over";

    mRack.Send(cChannelMapper::kTalkbackAssignClearMethod, {});
    EXPECT_FALSE(Mapper().GetTalkbackAssign(6));
    EXPECT_TRUE(Mapper().GetSignalGeneratorAssign(6));
}

// With talk active, talkback and the signal generator assigned to mix 6 and only the generator
// to mix 7, each starter changes over only an input whose signal must move.
TEST_F(ChannelMapperTalkbackTest, ChangeoverStartersLeaveAnInputThatTalkbackHolds)
{
    mRack.Send(cChannelMapper::kTalkbackAssignBaseMethod + 6, {1});
    mRack.Send(cChannelMapper::kSignalGeneratorAssignBaseMethod + 6, {1});
    mRack.Send(cChannelMapper::kSignalGeneratorAssignBaseMethod + 7, {1});
    mRack.Send(cChannelMapper::kTalkSwitch1Method, {1});
    mRack.Tick(6);
    const struct
    {
        const char* mName;
        void (cChannelMapper::*mStart)(UBYTE);
        bool mHeld;
        bool mFree;
    } cases[] = {
        {"reset", &cChannelMapper::ResetExternalInput, true, true},
        {"slate talkback", &cChannelMapper::SlateTalkback, true, true},
        {"clear talkback", &cChannelMapper::ClearTalkback, false, true},
        {"slate generator", &cChannelMapper::SlateSignalGenerator, false, true},
        {"clear generator", &cChannelMapper::ClearSignalGenerator, false, true},
    };
    for (const auto& c : cases) {
        for (UBYTE mix : {UBYTE(6), UBYTE(7)}) {
            mRack.AudioCore().mCalls.clear();
            (Mapper().*c.mStart)(mix);
            mRack.Tick();
            EXPECT_EQ(MuteCalls().size(), (mix == 6 ? c.mHeld : c.mFree) ? 1u : 0u) << c.mName << " " << int(mix);
            mRack.Tick(5);
        }
    }
    EXPECT_EQ(ExternalInputAddress(6), 8);
    EXPECT_EQ(ExternalInputAddress(7), 9);
}

} // namespace
