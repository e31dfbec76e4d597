#include "StageBox/Core/ChannelMapper/ChannelMapper.h"
#include "StageBox/Core/ChannelMapper/ChannelSelectorLinks.h"
#include "StageBox/Core/ChannelMapper/ChannelSelectorManager.h"
#include "tests/StageBox/ChannelMapper/ChannelMapperSceneTestRack.h"
#include "tests/StageBox/ChannelMapper/ChannelSelectorTestRack.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The channel selectors follow the patch: the mapper asks them to drop the preamp links of a
// channel before its source changes and to make them again once the new source is stored.

namespace {

using tCalls = std::vector<std::string>;

sAudioSource Socket(UWORD n)
{
    return {SOURCE_LOCAL_INPUT, n};
}

// One call, with the source the mapper held for that channel at the time.
std::string Call(const char* kind, int number, int remove, const sAudioSource& source)
{
    return std::string(kind) + " " + std::to_string(number) + " remove " + std::to_string(remove) + " on "
           + std::to_string(source.mSourceType) + "/" + std::to_string(source.mSourceNumber);
}

const sAudioSource kMuted;

class cRecordingSelectorManager : public cChannelSelectorLinks
{
public:
    explicit cRecordingSelectorManager(const cChannelMapper& mapper) : mMapper(mapper) {}

    void LinkInputMicPre(UBYTE input, UBYTE remove) override
    {
        mCalls.push_back(Call("input", input, remove, mMapper.GetInputChannelSource(input)));
    }
    void LinkExternalInput(UBYTE mix, UBYTE remove) override
    {
        mCalls.push_back(Call("mix", mix, remove, mMapper.GetExternalAudioSourceFromMixNumber(mix)));
    }

    tCalls mCalls;

private:
    const cChannelMapper& mMapper;
};

class ChannelMapperSelectorLinksTest : public ::testing::Test
{
protected:
    ChannelMapperSelectorLinksTest() { mRack.Mapper().SetChannelSelectorManager(&mSelectors); }
    ~ChannelMapperSelectorLinksTest() override { mRack.Mapper().SetChannelSelectorManager(nullptr); }

    cChannelMapperSceneTestRack mRack;
    cRecordingSelectorManager mSelectors{mRack.Mapper()};
};

TEST_F(ChannelMapperSelectorLinksTest, PatchMessagesAndRecallsRelinkOnlyTheChannelsTheyRepatch)
{
    mRack.Patch(cChannelMapper::kInputPatchMethod, 3, Socket(2));
    mSelectors.mCalls.clear();

    mRack.Patch(cChannelMapper::kInputPatchMethod, 3, Socket(9));
    EXPECT_EQ(mSelectors.mCalls, (tCalls{Call("input", 3, 1, Socket(2)), Call("input", 3, 0, Socket(9))}));

    // The same table again changes no source: the selectors are left alone.
    mSelectors.mCalls.clear();
    mRack.Patch(cChannelMapper::kInputPatchMethod, 3, Socket(9));
    EXPECT_TRUE(mSelectors.mCalls.empty());

    // A stereo group's external input feeds both of its mix numbers (2 and 3).
    mRack.Patch(UWORD(cChannelMapper::kMixExternalInputPatchBaseMethod + MIX_PATCH_STEREO_GROUP), 0, Socket(20));
    EXPECT_EQ(mSelectors.mCalls, (tCalls{Call("mix", 2, 1, kMuted), Call("mix", 3, 1, kMuted), Call("mix", 2, 0, Socket(20)),
                                         Call("mix", 3, 0, Socket(20))}));

    // A recalled scene goes through the same patching.
    const std::vector<UBYTE> scene = mRack.Record();
    mRack.Patch(cChannelMapper::kInputPatchMethod, 3, Socket(4));
    mSelectors.mCalls.clear();
    mRack.Send(M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, scene);
    EXPECT_EQ(mSelectors.mCalls, (tCalls{Call("input", 3, 1, Socket(4)), Call("input", 3, 0, Socket(9))}));
}

TEST_F(ChannelMapperSelectorLinksTest, AStereoRepairDropsThePreampLinksOfBothInputs)
{
    mRack.Patch(cChannelMapper::kInputPatchMethod, 2, Socket(5));
    mRack.Patch(cChannelMapper::kInputPatchMethod, 3, Socket(6));
    mSelectors.mCalls.clear();

    sIPStereoConfigurationData pairs = mRack.Identity().GetInputStereoConfiguration();
    pairs.mIsStereo[1] = 1;
    mRack.Identity().SetInputStereoConfiguration(pairs);
    mRack.Mapper().NewInputStereoConfiguration();

    // Both are muted afterwards, so there is nothing to link to again.
    EXPECT_EQ(mSelectors.mCalls, (tCalls{Call("input", 2, 1, Socket(5)), Call("input", 3, 1, Socket(6))}));
    EXPECT_EQ(mRack.Mapper().InputPatch(2), kMuted);
}

// The rack's own manager: its selectors link to the mic pre of an input's new source, and the
// mapper forgets the manager when it goes.
TEST(ChannelMapperSelectorManagerTest, TheManagersSelectorsFollowARepatchedInputToItsNewMicPre)
{
    cChannelMapperSceneTestRack rack;
    cChannelMapper& mapper = rack.Mapper();
    rack.Patch(cChannelMapper::kInputPatchMethod, 3, Socket(2));
    cChannelSelectorPeers peers(mapper.GetMixerConfiguration());
    {
        cChannelSelectorManager manager(mapper, sChannelSelectorHardware{}, mapper.GetMixerConfiguration(),
                                        rack.Identity().GetInputStereoConfiguration());
        EXPECT_EQ(mapper.GetChannelSelectorManager(), &manager);
        rack.System().DeliverAll(100000000);
        cChannelSelector& selector = *manager.GetSelector(0);
        constexpr UWORD kInput3Gain = 0x1493 + 3;

        rack.Patch(cChannelMapper::kInputPatchMethod, 3, Socket(9));
        rack.System().DeliverAll(100000000);
        peers.Peer("StageBox Analogue Input, Number 10")->SetParameter(1, 0x4444);
        rack.System().DeliverAll(100000000);
        EXPECT_EQ(selector.GetCache(kInput3Gain), 0x4444u);
        peers.Peer("StageBox Analogue Input, Number 03")->SetParameter(1, 0x1234);
        rack.System().DeliverAll(100000000);
        EXPECT_EQ(selector.GetCache(kInput3Gain), 0x4444u) << "the old mic pre is no longer linked";
    }
    EXPECT_EQ(mapper.GetChannelSelectorManager(), nullptr);
    rack.Patch(cChannelMapper::kInputPatchMethod, 3, Socket(4));
}

} // namespace
