#include "QRVCommon/StageBox/StageBoxSceneSafesOrRecallFilter.h"

#include "tests/support/KVNetTestSystem.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

template <typename tRecord, typename tMember>
std::size_t OffsetIn(const tRecord& record, const tMember& member)
{
    return std::size_t(reinterpret_cast<const char*>(&member) - reinterpret_cast<const char*>(&record));
}

TEST(SceneSafeRecords, InputFlagsSitAtTheirFixedIndexes)
{
    sInputSceneSafeRecallFilter input;
    const std::vector<std::pair<std::size_t, std::size_t>> offsets = {
        {OffsetIn(input, input.mGain), 0},          {OffsetIn(input, input.mMute), 1},
        {OffsetIn(input, input.mImageControls), 2}, {OffsetIn(input, input.mGroupOn), 3},
        {OffsetIn(input, input.mSendGain), 67},     {OffsetIn(input, input.mSendOn), 131},
        {OffsetIn(input, input.mSendPan), 195},     {OffsetIn(input, input.mMatrixGain), 259},
        {OffsetIn(input, input.mMatrixOn), 323},    {OffsetIn(input, input.mMatrixPan), 387},
        {OffsetIn(input, input.mMainOn), 451},      {OffsetIn(input, input.mWedgeIEM), 452},
        {OffsetIn(input, input.mDCAMember), 453},   {OffsetIn(input, input.mMuteGroupMember), 477},
        {OffsetIn(input, input.mNameColour), 485},  {OffsetIn(input, input.mTrim), 486},
        {OffsetIn(input, input.mDirectOut), 495},
    };
    for (std::size_t i = 0; i < offsets.size(); ++i)
        EXPECT_EQ(offsets[i].first, offsets[i].second) << "field " << i;
    EXPECT_EQ(sizeof(sInputSceneSafeRecallFilterBase), 486u);
    EXPECT_EQ(sizeof(sInputSceneSafeRecallFilter), 496u);
    EXPECT_EQ(sizeof(sFXReturnSceneSafeRecallFilter), 486u);
}

TEST(SceneSafeRecords, MixFxSendAndOtherFlagsSitAtTheirFixedIndexes)
{
    sMixSceneSafeRecallFilter mix;
    EXPECT_EQ(OffsetIn(mix, mix.mGain), 5u);
    EXPECT_EQ(OffsetIn(mix, mix.mImageControls), 7u);
    EXPECT_EQ(OffsetIn(mix, mix.mSendGain), 8u);
    EXPECT_EQ(OffsetIn(mix, mix.mSendOn), 72u);
    EXPECT_EQ(OffsetIn(mix, mix.mSendPan), 136u);
    EXPECT_EQ(OffsetIn(mix, mix.mMatrixGain), 200u);
    EXPECT_EQ(OffsetIn(mix, mix.mMatrixPan), 328u);
    EXPECT_EQ(OffsetIn(mix, mix.mMainOn), 392u);
    EXPECT_EQ(OffsetIn(mix, mix.mWedgeIEM), 393u);
    EXPECT_EQ(OffsetIn(mix, mix.mDCAMember), 394u);
    EXPECT_EQ(OffsetIn(mix, mix.mMuteGroupMember), 418u);
    EXPECT_EQ(OffsetIn(mix, mix.mDelay), 426u);
    EXPECT_EQ(OffsetIn(mix, mix.mSendSourceSelect), 428u);
    EXPECT_EQ(sizeof(mix), 429u);

    sFXSendSceneSafeRecallFilter send;
    EXPECT_EQ(OffsetIn(send, send.mDCAMember), 3u);
    EXPECT_EQ(OffsetIn(send, send.mNameColour), 35u);
    EXPECT_EQ(OffsetIn(send, send.mSendSourceSelect), 36u);
    EXPECT_EQ(sizeof(send), 37u);
    EXPECT_EQ(sizeof(sDCASceneSafeRecallFilter), 3u);

    sStageBoxOtherSceneSafeRecallFilter other;
    EXPECT_EQ(OffsetIn(other, other.mIOPortSetup), 4u);
    EXPECT_EQ(OffsetIn(other, other.mOutputPolarity), 7u);
    EXPECT_EQ(OffsetIn(other, other.mAMM), 14u);
    EXPECT_EQ(OffsetIn(other, other.mSourceSelector), 15u);
    EXPECT_EQ(sizeof(other), 35u);
}

TEST(SceneSafeRecords, ControlGroupsRunThroughTheDCAsIntoTheMuteGroups)
{
    cKVNetTestSystem system;
    sInputSceneSafeRecallFilterBase input;
    sMixSceneSafeRecallFilter mix;
    sFXSendSceneSafeRecallFilter send;

    input.SetControlGroupMember(23, true);
    input.SetControlGroupMember(24, true);
    mix.SetControlGroupMember(31, true);
    send.SetControlGroupMember(0, true);

    EXPECT_TRUE(input.mDCAMember[23]);
    EXPECT_TRUE(input.mMuteGroupMember[0]);
    EXPECT_TRUE(input.IsControlGroupMember(24));
    EXPECT_TRUE(mix.mMuteGroupMember[7]);
    EXPECT_TRUE(send.mDCAMember[0]);
    EXPECT_EQ(system.Log().ErrorCount(), 0);

    sMixSceneSafeRecallFilter before = mix;
    mix.SetControlGroupMember(32, true);
    EXPECT_FALSE(mix.IsControlGroupMember(40));
    EXPECT_EQ(std::memcmp(&before, &mix, sizeof(mix)), 0);
    EXPECT_EQ(system.Log().CountErrors("Control group out of range: 32"), 1);
    EXPECT_EQ(system.Log().CountErrors("Control group out of range: 40"), 1);
}

TEST(SceneSafeRecords, OrCombinesSingleFlagsAndAnyFlagSetReflectsTheLastByte)
{
    sInputSceneSafeRecallFilter first;
    sInputSceneSafeRecallFilter second;
    EXPECT_FALSE(first.AreAnyFiltersSet());
    first.mSendOn[5] = true;
    second.mDirectOut = true;
    EXPECT_TRUE(second.AreAnyFiltersSet()) << "the last flag of the record counts";

    first.Or(second);
    EXPECT_TRUE(first.mSendOn[5]);
    EXPECT_TRUE(first.mDirectOut);
    sInputSceneSafeRecallFilter expected;
    expected.mSendOn[5] = true;
    expected.mDirectOut = true;
    EXPECT_EQ(std::memcmp(&first, &expected, sizeof(first)), 0) << "no other flag is set";

    first.Or(sInputSceneSafeRecallFilter());
    EXPECT_EQ(std::memcmp(&first, &expected, sizeof(first)), 0);

    first.Reset();
    EXPECT_FALSE(first.AreAnyFiltersSet());
}

TEST(SceneSafeRecords, FlagBytesFromOutsideCountAsSetAndCombineToOne)
{
    sDCASceneSafeRecallFilter received;
    const unsigned char image[3] = {0, 0x40, 0};
    std::memcpy(static_cast<void*>(&received), image, sizeof(image));
    EXPECT_TRUE(received.AreAnyFiltersSet());

    sDCASceneSafeRecallFilter combined;
    combined.Or(received);
    unsigned char bytes[3];
    std::memcpy(bytes, &combined, sizeof(bytes));
    EXPECT_EQ(bytes[1], 1);
}

class StageBoxSceneSafesOrRecallFilterTest : public ::testing::Test
{
protected:
    std::unique_ptr<cStageBoxSceneSafesOrRecallFilter> mFilter = std::make_unique<cStageBoxSceneSafesOrRecallFilter>();
};

TEST_F(StageBoxSceneSafesOrRecallFilterTest, AreasFollowEachOtherWithoutGaps)
{
    const cStageBoxSceneSafesOrRecallFilter& f = *mFilter;
    EXPECT_EQ(OffsetIn(f, f.mInput), 0u);
    EXPECT_EQ(OffsetIn(f, f.mMixerConfiguration), 63488u);
    EXPECT_EQ(OffsetIn(f, f.mMix), 63499u);
    EXPECT_EQ(OffsetIn(f, f.mFX), 90955u);
    EXPECT_EQ(OffsetIn(f, f.mFXSend), 90987u);
    EXPECT_EQ(OffsetIn(f, f.mFXReturn), 91579u);
    EXPECT_EQ(OffsetIn(f, f.mDCA), 107131u);
    EXPECT_EQ(OffsetIn(f, f.mOther), 107227u);
    EXPECT_EQ(OffsetIn(f, f.mPreamp), 107262u);
    EXPECT_EQ(OffsetIn(f, f.mIPControllers), 107774u);
    EXPECT_EQ(OffsetIn(f, f.mDynamicsProcessors), 107822u);
    EXPECT_EQ(OffsetIn(f, f.mGPIOController), 107886u);
    EXPECT_EQ(sizeof(f), 108014u);
}

TEST_F(StageBoxSceneSafesOrRecallFilterTest, NewFilterIsClearWithAZeroConfiguration)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(mFilter.get());
    std::size_t nonZero = 0;
    for (std::size_t i = 0; i < sizeof(*mFilter); ++i)
        nonZero += bytes[i] != 0 ? 1 : 0;
    EXPECT_EQ(nonZero, 0u);
    EXPECT_FALSE(mFilter->AreAnyFiltersSet());
}

TEST_F(StageBoxSceneSafesOrRecallFilterTest, AFlagInAnyAreaIsSeenButTheConfigurationIsNoFlag)
{
    using tSetter = std::function<void(cStageBoxSceneSafesOrRecallFilter&)>;
    const std::vector<std::pair<std::string, tSetter>> areas = {
        {"input", [](auto& f) { f.mInput[127].mDirectOut = true; }},
        {"mix", [](auto& f) { f.mMix[63].mSendSourceSelect = true; }},
        {"FX unit", [](auto& f) { f.mFX[15].mPEQ = true; }},
        {"FX send", [](auto& f) { f.mFXSend[15].mMuteGroupMember[7] = true; }},
        {"FX return", [](auto& f) { f.mFXReturn[31].mNameColour = true; }},
        {"DCA", [](auto& f) { f.mDCA[31].mNameColour = true; }},
        {"other", [](auto& f) { f.mOther.mSourceSelector[19] = true; }},
        {"preamp", [](auto& f) { f.mPreamp[511].mSafe = true; }},
        {"IP controllers", [](auto& f) { f.mIPControllers.mController[47] = true; }},
        {"dynamics", [](auto& f) { f.mDynamicsProcessors.mUnit[63] = true; }},
        {"GPIO", [](auto& f) { f.mGPIOController[7].mOutput[7] = true; }},
    };
    for (const auto& area : areas) {
        cStageBoxSceneSafesOrRecallFilter& filter = *mFilter;
        filter.Reset();
        area.second(filter);
        EXPECT_TRUE(filter.AreAnyFiltersSet()) << area.first;
    }

    mFilter->Reset();
    mFilter->mMixerConfiguration.mNumberOfMonoGroups = 8;
    EXPECT_FALSE(mFilter->AreAnyFiltersSet());
}

TEST_F(StageBoxSceneSafesOrRecallFilterTest, ResetClearsEveryFlagAndKeepsTheConfiguration)
{
    std::memset(static_cast<void*>(mFilter.get()), 1, sizeof(*mFilter));
    mFilter->mMixerConfiguration = sMixerConfigurationSettings{4, 2, 1, 1, 6, 2, MAIN_MIX_MODE_LCR, true, 1, 2, 2};
    ASSERT_TRUE(mFilter->AreAnyFiltersSet());

    mFilter->Reset();

    EXPECT_FALSE(mFilter->AreAnyFiltersSet());
    EXPECT_EQ(mFilter->mMixerConfiguration.mNumberOfMonoAuxes, 6);
    EXPECT_EQ(mFilter->mMixerConfiguration.mMainMixMode, MAIN_MIX_MODE_LCR);
    EXPECT_EQ(mFilter->mMixerConfiguration.mNumberOfPAFLs, 2);
}

TEST_F(StageBoxSceneSafesOrRecallFilterTest, OrCombinesEveryAreaAndKeepsItsOwnConfiguration)
{
    mFilter->mMixerConfiguration.mNumberOfMonoGroups = 10;
    mFilter->mInput[3].mGain = true;
    auto other = std::make_unique<cStageBoxSceneSafesOrRecallFilter>();
    other->mMixerConfiguration.mNumberOfMonoGroups = 2;
    other->mInput[3].mMute = true;
    other->mMix[10].mMatrixOn[4] = true;
    other->mFXReturn[1].mSendPan[9] = true;
    other->mDCA[30].mMute = true;
    other->mOther.mChannelMapper.mVirtualSoundcheck = true;
    other->mPreamp[300].mSafe = true;
    other->mGPIOController[0].mInput[0] = true;

    auto expected = std::make_unique<cStageBoxSceneSafesOrRecallFilter>(*other);
    expected->mMixerConfiguration.mNumberOfMonoGroups = 10;
    expected->mInput[3].mGain = true;

    mFilter->Or(*other);
    EXPECT_EQ(std::memcmp(mFilter.get(), expected.get(), sizeof(*mFilter)), 0);

    mFilter->Or(cStageBoxSceneSafesOrRecallFilter());
    EXPECT_EQ(std::memcmp(mFilter.get(), expected.get(), sizeof(*mFilter)), 0) << "a clear filter adds nothing";
}

} // namespace
