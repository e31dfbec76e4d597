#include "QRVCommon/StageBox/StageBoxSceneSafesOrRecallFilter.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace {

// Mono groups 0 and 1, stereo group 2-3, mono FX send 4, mono auxes 5 and 6, stereo FX send
// 7-8, stereo aux 9-10, mains 11-12, mono matrix 13, stereo matrix 14-15.
const sMixerConfigurationSettings kFitConfiguration{2, 1, 1, 1, 2, 1, MAIN_MIX_MODE_LR, true, 1, 1, 0};

std::unique_ptr<cStageBoxSceneSafesOrRecallFilter> NewFilter()
{
    auto filter = std::make_unique<cStageBoxSceneSafesOrRecallFilter>();
    filter->mMixerConfiguration = kFitConfiguration;
    return filter;
}

sInputConfigurationSettings MonoInputs()
{
    return sInputConfigurationSettings();
}

TEST(StageBoxSceneSafesFit, TheOwnConfigurationChangesNothing)
{
    auto filter = NewFilter();
    filter->mInput[0].mSendOn[5] = true;
    filter->mMix[0].mSendGain[6] = true;
    const auto before = std::make_unique<cStageBoxSceneSafesOrRecallFilter>(*filter);
    EXPECT_FALSE(filter->FitFilterToMixerConfig(kFitConfiguration));
    EXPECT_TRUE(*filter == *before);
}

TEST(StageBoxSceneSafesFit, TwoMoreMonoGroupsMoveEveryBusTwoNumbersUp)
{
    auto filter = NewFilter();
    for (int i = 0; i < cStageBoxSceneSafesOrRecallFilter::kNumberOfInputs; ++i) {
        sInputSceneSafeRecallFilter& input = filter->mInput[i];
        input.mGain = input.mMute = input.mMainOn = input.mDirectOut = true;
        input.mDCAMember[i % 24] = true;
        input.mGroupOn[1] = true;
        input.mSendGain[5] = input.mSendOn[6] = true;
        input.mSendPan[9] = true;
        input.mMatrixOn[14] = true;
    }
    filter->mFXReturn[3].mSendOn[9] = true;
    filter->mMix[1].mSendGain[5] = true;   // mono group 2 to mono aux 1
    filter->mMix[1].mMatrixOn[13] = true;  // and to the mono matrix
    filter->mMix[5].mGain = true;          // mono aux 1 itself
    filter->mMix[5].mSendGain[6] = true;   // an aux's send to an aux means nothing
    filter->mFXSend[0].mGain = true;       // the mono FX send
    filter->mFXSend[1].mMute = true;       // the stereo FX send

    sMixerConfigurationSettings more = kFitConfiguration;
    more.mNumberOfMonoGroups = 4;
    ASSERT_TRUE(filter->FitFilterToMixerConfig(more));
    EXPECT_TRUE(filter->mMixerConfiguration == more);

    for (int i = 0; i < cStageBoxSceneSafesOrRecallFilter::kNumberOfInputs; ++i) {
        SCOPED_TRACE(i);
        const sInputSceneSafeRecallFilter& input = filter->mInput[i];
        EXPECT_TRUE(input.mGain && input.mMute && input.mMainOn && input.mDirectOut && input.mDCAMember[i % 24]);
        EXPECT_TRUE(input.mGroupOn[1]) << "mono groups keep their numbers";
        EXPECT_TRUE(input.mSendGain[7] && input.mSendOn[8] && input.mSendPan[11]);
        EXPECT_FALSE(input.mSendGain[5] || input.mSendOn[6] || input.mSendPan[9]);
        EXPECT_TRUE(input.mMatrixOn[16]);
        EXPECT_FALSE(input.mMatrixOn[14]);
    }
    EXPECT_TRUE(filter->mFXReturn[3].mSendOn[11]);
    EXPECT_FALSE(filter->mFXReturn[3].mSendOn[9]);
    EXPECT_TRUE(filter->mMix[1].mSendGain[7] && filter->mMix[1].mMatrixOn[15]);
    EXPECT_FALSE(filter->mMix[1].mSendGain[5] || filter->mMix[1].mMatrixOn[13]);
    EXPECT_TRUE(filter->mMix[7].mGain) << "the aux's own record moves with it";
    EXPECT_FALSE(filter->mMix[7].mSendGain[8]);
    EXPECT_FALSE(filter->mMix[5].mGain);
    EXPECT_TRUE(filter->mFXSend[0].mGain && filter->mFXSend[1].mMute) << "FX numbers do not change";
}

TEST(StageBoxSceneSafesFit, BusesThatAreGoneLoseTheirSafes)
{
    auto filter = NewFilter();
    filter->mInput[4].mGroupOn[1] = true;
    filter->mInput[4].mGroupOn[2] = true;
    filter->mMix[1].mGain = true;
    filter->mFXSend[0].mGain = true;
    filter->mFXSend[1].mMute = true;

    sMixerConfigurationSettings fewer = kFitConfiguration;
    fewer.mNumberOfMonoGroups = 1;
    fewer.mNumberOfMonoFXSends = 0;
    ASSERT_TRUE(filter->FitFilterToMixerConfig(fewer));

    // The stereo group is now 1-2: its flag moved down onto the gone mono group's number.
    EXPECT_TRUE(filter->mInput[4].mGroupOn[1]);
    EXPECT_FALSE(filter->mInput[4].mGroupOn[2]);
    EXPECT_FALSE(filter->mMix[1].mGain) << "the stereo group's record took the number, clear";
    EXPECT_TRUE(filter->mFXSend[0].mMute) << "the stereo FX send is now FX number 0";
    EXPECT_FALSE(filter->mFXSend[0].mGain);
}

TEST(StageBoxSceneSafesAnySet, OnlyFlagsThatMeanSomethingNowCount)
{
    auto filter = NewFilter();
    sInputConfigurationSettings pairs;
    pairs.mIsStereo[1] = 1;  // inputs 2 and 3

    filter->mInput[3].mPEQ = true;
    EXPECT_FALSE(filter->AreAnyFiltersSet(kFitConfiguration, pairs)) << "the right input of a pair is the left's";
    EXPECT_TRUE(filter->AreAnyFiltersSet(kFitConfiguration, MonoInputs()));
    EXPECT_TRUE(filter->AreAnyFiltersSet()) << "the plain test sees every flag";

    filter->Reset();
    filter->mFXSend[2].mGain = true;
    EXPECT_FALSE(filter->AreAnyFiltersSet(kFitConfiguration, MonoInputs())) << "two FX sends in this configuration";
    filter->mFXSend[1].mGain = true;
    EXPECT_TRUE(filter->AreAnyFiltersSet(kFitConfiguration, MonoInputs()));

    filter->Reset();
    filter->mMix[4].mGain = true;
    EXPECT_FALSE(filter->AreAnyFiltersSet(kFitConfiguration, MonoInputs())) << "an FX send's mix record";
    filter->mMix[5].mGain = true;
    EXPECT_TRUE(filter->AreAnyFiltersSet(kFitConfiguration, MonoInputs()));
}

TEST(StageBoxSceneSafesAllSet, ABusIsAllSafeOnlyWithEverySendIntoIt)
{
    auto filter = NewFilter();
    std::memset(static_cast<void*>(filter->mInput), 1, sizeof(filter->mInput));
    std::memset(static_cast<void*>(filter->mMix), 1, sizeof(filter->mMix));
    std::memset(static_cast<void*>(filter->mFXSend), 1, sizeof(filter->mFXSend));
    std::memset(static_cast<void*>(filter->mFXReturn), 1, sizeof(filter->mFXReturn));
    std::memset(static_cast<void*>(filter->mDCA), 1, sizeof(filter->mDCA));
    sInputConfigurationSettings pairs;
    pairs.mIsStereo[0] = 1;

    EXPECT_TRUE(filter->GetMixSceneSafeAreAllFiltersSet(5, kFitConfiguration, pairs));
    EXPECT_TRUE(filter->GetFXSendSceneSafeAreAllFiltersSet(1, kFitConfiguration, pairs));
    EXPECT_TRUE(filter->GetDCASceneSafeAreAllFiltersSet(30, kFitConfiguration, pairs));
    EXPECT_TRUE(filter->GetInputSceneSafeAreAllFiltersSet(0, kFitConfiguration, pairs));
    EXPECT_TRUE(filter->GetFXReturnSceneSafeAreAllFiltersSet(31, kFitConfiguration));

    // The right input of a pair answers through its left; an odd FX return leg likewise.
    filter->mInput[1].mSendOn[5] = false;
    filter->mFXReturn[1].mDCAMember[0] = false;
    EXPECT_TRUE(filter->GetMixSceneSafeAreAllFiltersSet(5, kFitConfiguration, pairs));
    EXPECT_TRUE(filter->GetDCASceneSafeAreAllFiltersSet(0, kFitConfiguration, pairs));
    EXPECT_FALSE(filter->GetMixSceneSafeAreAllFiltersSet(5, kFitConfiguration, MonoInputs()));

    // A group's send into the aux or the stereo FX send is part of it too.
    filter->mMix[2].mSendGain[7] = false;
    EXPECT_FALSE(filter->GetFXSendSceneSafeAreAllFiltersSet(1, kFitConfiguration, pairs));
    EXPECT_TRUE(filter->GetFXSendSceneSafeAreAllFiltersSet(0, kFitConfiguration, pairs));
    filter->mFXSend[1].mMuteGroupMember[7] = false;
    EXPECT_FALSE(filter->GetDCASceneSafeAreAllFiltersSet(31, kFitConfiguration, pairs));

    EXPECT_FALSE(filter->GetFXSendSceneSafeAreAllFiltersSet(2, kFitConfiguration, pairs)) << "no third FX send";
    EXPECT_FALSE(filter->GetMixSceneSafeAreAllFiltersSet(40, kFitConfiguration, pairs)) << "no mix 40";
}

} // namespace
