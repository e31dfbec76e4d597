#include "QRVCommon/ChannelStripKey.h"
#include "QRVCommon/MixerConfigurationSettings.h"
#include "QRVCommon/StageBox/StageBoxSceneSafesOrRecallFilter.h"
#include "StageBox/Core/ChannelMapper/ChannelMapper.h"
#include "StageBox/Core/Processing/SideChainSelect.h"
#include "StageBox/Core/Processing/SideChainSelectDriver.h"
#include "StageBox/Core/Processing/SideChainSelectIntermediate.h"
#include "tests/StageBox/Processing/ProcessingTestRack.h"
#include "tests/StageBox/SideChainRoutes.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <memory>
#include <vector>

// Side-chain selects deciding internal or external, read back from the routes the channel
// mapper writes into the detector inputs.

namespace {

// Two mono and one stereo group, LR mains; inputs 2/3 and 8/9 stereo.
sMixerConfigurationSettings SideChainConfiguration(UBYTE stereoGroups)
{
    sMixerConfigurationSettings settings{};
    settings.mNumberOfMonoGroups = 2;
    settings.mNumberOfStereoGroups = stereoGroups;
    settings.mMainMixMode = MAIN_MIX_MODE_LR;
    settings.mMainLRStereo = true;
    return settings;
}

class SideChainSelectTest : public ::testing::Test
{
protected:
    SideChainSelectTest()
        : mRack({1, 4})
        , mMapper(mRack.Storage(), nullptr, nullptr, std::array<cQSnakeStatusManager*, 3>{}, mFilter)
    {
        mRack.Identity().SetMixerConfiguration(SideChainConfiguration(1));
        mRack.System().DeliverAll();
    }
    ~SideChainSelectTest() override
    {
        mSelects.clear();
        mRack.System().DeliverAll();
    }

    // The compressor select of input channel n (0-based), flag bits 4 (stereo) and 6 (internal).
    cSideChainSelect& InputCompressor(UBYTE n)
    {
        char name[64];
        std::snprintf(name, sizeof name, "Compressor side chain source, Input Channel %02d", n + 1);
        mSelects.push_back(std::make_unique<cSideChainSelectDriver>(name, mMapper, cChannelMapper::kInputChannelKind,
                                                                    n, true, mRack.Storage(), &mRack.InputProc(), 4,
                                                                    6, false));
        mRack.System().DeliverAll();
        return *mSelects.back()->GetSideChainSelect();
    }
    void Select(cSideChainSelect& select, UBYTE type, UBYTE number)
    {
        mRack.Post(select, cSideChainSelect::kSourceMethod, {type, number});
    }
    // The internal (bit 6) and stereo (bit 4) flags of an input channel.
    std::pair<bool, bool> InputFlags(UBYTE n)
    {
        const ULONG word = mRack.InputProc().GetLastFlagWord(n).value_or(0xFFFFFFFF);
        return {(word >> 6) & 1, (word >> 4) & 1};
    }
    // The compressor detector route of a channel; muting it first shows whether the next
    // refresh routes it again.
    sSideChainRoute Route(UBYTE kind, UBYTE channel) const
    {
        return RouteAt(mMapper, ChannelDetector(mMapper, true, kind, channel));
    }
    void Mute(UBYTE kind, UBYTE channel) { MuteAt(mMapper, ChannelDetector(mMapper, true, kind, channel)); }
    sSideChainRoute InputRoute(UBYTE n) const { return Route(cChannelMapper::kInputChannelKind, n); }
    void MuteInput(UBYTE n) { Mute(cChannelMapper::kInputChannelKind, n); }

    cProcessingTestRack mRack;
    cStageBoxSceneSafesOrRecallFilter mFilter;
    cChannelMapper mMapper;
    std::vector<std::unique_ptr<cSideChainSelectDriver>> mSelects;
};

TEST_F(SideChainSelectTest, SourcesDecideInternalOrWhatTheMapperRoutes)
{
    const UBYTE in = cChannelMapper::kInputChannelKind;
    const UBYTE mix = cChannelMapper::kMixChannelKind;
    const sSideChainRoute none;
    struct sCase
    {
        UBYTE mOwn;
        UBYTE mType;
        UBYTE mNumber;
        bool mInternal;
        sSideChainRoute mRoute;
    };
    const sCase cases[] = {
        // The channel itself or nothing.
        {5, CST_INPUT, 5, true, none},
        {5, CST_NONE, 9, true, none},
        // Another mono input, and either side of a stereo pair keyed from its first channel.
        {5, CST_INPUT, 6, false, KeyedFrom(false, in, 6)},
        {5, CST_INPUT, 9, false, KeyedFrom(true, in, 8)},
        {5, CST_INPUT, 8, false, KeyedFrom(true, in, 8)},
        // The second channel of a stereo pair: its first channel is its own signal.
        {3, CST_INPUT, 2, true, none},
        {3, CST_INPUT, 6, false, KeyedFrom(false, in, 6)},
        // Groups and mains by mix number; FX sends and returns never.
        {5, CST_STEREO_GROUP, 0, false, KeyedFrom(true, mix, 2)},
        {5, CST_MAIN, 1, false, KeyedFrom(true, mix, 5)},
        {5, CST_MONO_FX_SEND, 0, true, none},
        {5, CST_FX_RETURN, 3, true, none},
        // A group the configuration does not have.
        {5, CST_MONO_GROUP, 7, true, none},
        // Nothing the mapper can key from.
        {5, CST_DCA, 1, true, none},
    };
    cSideChainSelect& five = InputCompressor(5);
    cSideChainSelect& three = InputCompressor(3);
    for (const sCase& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.mOwn) << " from " << int(c.mType) << "/" << int(c.mNumber));
        MuteInput(c.mOwn);
        Select(c.mOwn == 5 ? five : three, c.mType, c.mNumber);
        EXPECT_EQ(InputRoute(c.mOwn), c.mRoute);
        EXPECT_EQ(InputFlags(c.mOwn).first, c.mInternal);
        EXPECT_EQ(InputFlags(c.mOwn).second, c.mOwn == 3);
    }
}

// A key the mapper refuses (a mix channel's gate has no side chain) leaves the detector on the
// channel's own signal.
TEST_F(SideChainSelectTest, ARefusedKeyLeavesTheSelectInternal)
{
    cSideChainSelectDriver driver("Gate side chain source, Mono Group Channel 01", mMapper,
                                  cChannelMapper::kMixChannelKind, 0, false, mRack.Storage(), &mRack.MixProc(), 0, 1,
                                  false);
    mRack.System().DeliverAll();
    cSideChainSelect& select = *driver.GetSideChainSelect();
    Select(select, CST_INPUT, 20);
    EXPECT_TRUE(mRack.HasError("Attempting to set gate sidechain in Mix Channel. Compressor: 0"));
    EXPECT_TRUE(select.IsInternal());
    EXPECT_EQ(mRack.MixProc().GetLastFlagWord(0).value_or(0) & 2u, 2u);
    EXPECT_EQ(select.GetSourceNumber(), 20);
}

TEST_F(SideChainSelectTest, AGroupCreatedLaterIsRoutedOnTheNextRefresh)
{
    mRack.Identity().SetMixerConfiguration(SideChainConfiguration(0));
    cSideChainSelect& select = InputCompressor(5);
    MuteInput(5);
    Select(select, CST_STEREO_GROUP, 0);
    EXPECT_EQ(InputRoute(5), sSideChainRoute{});
    EXPECT_TRUE(select.IsInternal());
    mRack.Identity().SetMixerConfiguration(SideChainConfiguration(1));
    mSelects.back()->RefreshSource();
    EXPECT_EQ(InputRoute(5), KeyedFrom(true, cChannelMapper::kMixChannelKind, 2));
    EXPECT_FALSE(select.IsInternal());
}

TEST_F(SideChainSelectTest, TheRecordCarriesTheSourceAndAnUnusedStripIsReadAsMain)
{
    cSideChainSelect& select = InputCompressor(5);
    EXPECT_EQ(mRack.Request(select, M_ALL_GET_CURRENT_STORE).second, (std::vector<UBYTE>{1, CST_INPUT, 5}));
    MuteInput(5);
    mRack.Request(select, M_ALL_SET_CURRENT_STORE, {1, CST_UNUSED, 0});
    EXPECT_EQ(InputRoute(5), KeyedFrom(true, cChannelMapper::kMixChannelKind, 4));
    EXPECT_EQ(mRack.Request(select, M_ALL_GET_CURRENT_STORE).second, (std::vector<UBYTE>{1, CST_MAIN, 0}));

    mRack.Request(select, M_ALL_SET_CURRENT_STORE, {2, CST_INPUT, 7});
    EXPECT_TRUE(mRack.HasError("Side chain select version mismatch: 2"));
    mRack.Request(select, M_ALL_SET_CURRENT_STORE, {1, CST_INPUT});
    // An input beyond the rack's is refused by the select itself.
    MuteInput(5);
    mRack.Request(select, M_ALL_SET_CURRENT_STORE, {1, CST_INPUT, 200});
    EXPECT_EQ(InputRoute(5), sSideChainRoute{});
    EXPECT_TRUE(select.IsInternal());

    mSelects.back()->Reset();
    EXPECT_EQ(select.GetSourceType(), CST_INPUT);
    EXPECT_EQ(select.GetSourceNumber(), 5);
}

TEST_F(SideChainSelectTest, AMixSelectStartsOnItsOwnMixAndTheIntermediateFeedsThePartner)
{
    const UBYTE mix = cChannelMapper::kMixChannelKind;
    Mute(mix, 2);
    Mute(mix, 3);
    // Mix 2 and 3 are the stereo group's legs; the mix processor's bits 0 (stereo) and 1 (internal).
    std::unique_ptr<cSideChainSelectDriver> legs[2];
    for (UBYTE leg = 0; leg < 2; ++leg)
        legs[leg] = std::make_unique<cSideChainSelectDriver>(
            leg == 0 ? "Compressor side chain source, Stereo Group Channel 01 Left"
                     : "Compressor side chain source, Stereo Group Channel 01 Right",
            mMapper, mix, UBYTE(2 + leg), true, mRack.Storage(), &mRack.MixProc(), 0, 1, false);
    cSideChainSelectIntermediate intermediate("SC Select Compressor, Mix Channel 03 - Intermediate",
                                              "Compressor side chain source, Stereo Group Channel 01 Left",
                                              "Compressor side chain source, Stereo Group Channel 01 Right");
    mRack.System().DeliverAll();
    cSideChainSelect& left = *legs[0]->GetSideChainSelect();
    EXPECT_EQ(left.GetOwnSourceType(), CST_STEREO_GROUP);
    EXPECT_EQ(Route(mix, 2), sSideChainRoute{});
    EXPECT_EQ(Route(mix, 3), sSideChainRoute{});
    EXPECT_EQ(mRack.MixProc().GetLastFlagWord(2), 3u);
    EXPECT_EQ(intermediate.GetSourceType(), CST_STEREO_GROUP);

    mRack.Post(intermediate, cSideChainSelectIntermediate::kSourceMethod, {CST_INPUT, 0});
    EXPECT_EQ(Route(mix, 2), KeyedFrom(false, cChannelMapper::kInputChannelKind, 0));
    EXPECT_EQ(Route(mix, 3), KeyedFrom(false, cChannelMapper::kInputChannelKind, 0));
    EXPECT_EQ(mRack.MixProc().GetLastFlagWord(3), 1u);
    legs[1].reset();
    legs[0].reset();
}

} // namespace
