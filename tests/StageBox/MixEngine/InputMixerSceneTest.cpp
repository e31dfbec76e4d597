#include "tests/StageBox/CoreMixerTestSystem.h"

#include "KVNet/Core/UnitConversions.h"
#include "StageBox/Core/AudioObjects/CrossFadeTime.h"
#include "tests/support/ParameterMessaging.h"

#include <gtest/gtest.h>

#include <vector>

// The input mixer's scene record through the store protocol: written on 11, applied on 10 and
// 14, updated on 15 and 19 under the tracking of 18.

namespace {

using InputBuses = cInputMixerTestSystem;
using tRecord = std::vector<UBYTE>;

// Standard configuration: 3 group bytes, 3 mono sends of 4, 2 stereo sends of 5, one mono and
// one stereo matrix, and the 47-byte main part.
constexpr int kInputSceneBlockLength = 3 + 3 * 4 + 2 * 5 + 4 + 5 + 47;
constexpr int kInputSceneRecordLength = 12 + 128 * kInputSceneBlockLength;

int InputSceneFaderOffset(int input)
{
    return 12 + input * kInputSceneBlockLength + (kInputSceneBlockLength - 47) + 3;
}

int InputSceneMuteOffset(int input)
{
    return InputSceneFaderOffset(input) - 1;
}

GAIN InputSceneFader(const tRecord& record, int input)
{
    return GAIN((record.at(size_t(InputSceneFaderOffset(input))) << 8) | record.at(size_t(InputSceneFaderOffset(input)) + 1));
}

class InputMixerScene : public ::testing::Test
{
protected:
    InputMixerScene() { gCrossFadeTimeInFrames = 0; }

    tRecord Record() { return Get(M_ALL_GET_CURRENT_STORE, {}); }
    tRecord Get(UWORD method, const tRecord& payload)
    {
        const auto reply = mSystem.Request(mSystem.Mixer(), method, payload);
        mLastReply = reply.first;
        return reply.second;
    }

    cInputMixerTestSystem mSystem;
    UWORD mLastReply = 0;
};

TEST_F(InputMixerScene, RecordIsWrittenOnRequestAndRecalledWithReportsToTheLinks)
{
    cInputMixer& mixer = mSystem.Mixer();
    mixer.SetMainGain(3, -1280, 0);
    mixer.SetMainMute(5, true);
    mixer.SetAuxGain(7, InputBuses::kMonoAux, -512, 0);
    mixer.SetMatrixGain(7, InputBuses::kMonoMatrix, -768, 0);
    mixer.SetDCAGroupAssign(9, 127, true);
    const tRecord stored = Record();
    ASSERT_EQ(mLastReply, M_REPLY_OK);
    ASSERT_EQ(stored.size(), size_t(kInputSceneRecordLength));
    EXPECT_EQ(stored[0], 2);
    EXPECT_EQ(InputSceneFader(stored, 3), -1280);

    mixer.SetMainGain(3, 0, 0);
    mixer.SetMainMute(5, false);
    mixer.SetAuxGain(7, InputBuses::kMonoAux, GAIN_OFF, 0);
    mixer.SetMatrixGain(7, InputBuses::kMonoMatrix, GAIN_OFF, 0);
    mixer.SetDCAGroupAssign(9, 127, false);
    const UWORD fader = UWORD(cInputMixer::kMainGainBase + 3);
    const UWORD matrixGain = UWORD(cInputToMatrixProxy::kMatrixGainBase + 64 * 7 + InputBuses::kMonoMatrix);
    mSystem.Listen(fader);
    mSystem.ListenTo(mSystem.Proxy(), matrixGain);

    mSystem.Send(M_ALL_SET_CURRENT_STORE, stored);

    EXPECT_EQ(Record(), stored);
    EXPECT_EQ(mixer.GetRawGain(3, InputBuses::kMainLeft), -1280 - 1024);
    EXPECT_EQ(PayloadOf(mSystem.Sent(fader).front()), (std::vector<UBYTE>{0x7B, 0x00, 0, 0}));
    EXPECT_EQ(PayloadOf(mSystem.Sent(matrixGain).front()), (std::vector<UBYTE>{0x7D, 0x00, 0, 0}));
}

TEST_F(InputMixerScene, SafedFaderIsKeptOnRecallIfNotSafedButSetOnPlainRecall)
{
    cInputMixer& mixer = mSystem.Mixer();
    mixer.SetMainGain(3, -1280, 0);
    mixer.SetMainGain(4, -1280, 0);
    const tRecord stored = Record();
    mixer.SetMainGain(3, 0, 0);
    mixer.SetMainGain(4, 0, 0);
    mSystem.RecallFilter().mInput[3].mGain = true;

    mSystem.Send(M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, stored);
    EXPECT_EQ(mixer.GetInputAttributes(3).mMainGain.current, 0);
    EXPECT_EQ(mixer.GetInputAttributes(4).mMainGain.current, -1280);

    mSystem.Send(M_ALL_SET_CURRENT_STORE, stored);
    EXPECT_EQ(mixer.GetInputAttributes(3).mMainGain.current, -1280);
}

TEST_F(InputMixerScene, AbsoluteUpdateTakesOnlyTheTrackedChangesAndIsRefusedWhenThereAreNone)
{
    cInputMixer& mixer = mSystem.Mixer();
    mixer.SetMainGain(3, -1280, 0);
    const tRecord stored = Record();
    mixer.SetMainGain(3, -2560, 0);
    Get(M_CURRENT_STORE_TRACKING_CHANGES, {1});

    EXPECT_TRUE(Get(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, stored).empty());
    EXPECT_EQ(mLastReply, M_REPLY_FAIL);

    mSystem.Send(UWORD(cInputMixer::kMuteBase + 3), {1});
    tRecord updated = Get(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, stored);
    ASSERT_EQ(mLastReply, M_REPLY_OK);
    tRecord expected = stored;
    expected[size_t(InputSceneMuteOffset(3))] = 1;
    EXPECT_EQ(updated, expected) << "the untracked fader keeps its stored -5 dB";
    EXPECT_EQ(mixer.GetInputAttributes(3).mMainGain.current, -2560) << "an update leaves the live settings";
}

TEST_F(InputMixerScene, RelativeUpdateMovesTheStoredFaderByTheChangeSinceTheReference)
{
    cInputMixer& mixer = mSystem.Mixer();
    mixer.SetMainGain(3, 0, 0);
    tRecord twoRecords = Record();
    mixer.SetMainGain(3, -1280, 0);
    const tRecord stored = Record();
    twoRecords.insert(twoRecords.end(), stored.begin(), stored.end());
    Get(M_CURRENT_STORE_TRACKING_CHANGES, {1});
    mSystem.Send(UWORD(cInputMixer::kMainGainBase + 3), {0x76, 0x00});

    const tRecord updated = Get(M_ALL_RELATIVE_UPDATE_CURRENT_STORE, twoRecords);

    ASSERT_EQ(mLastReply, M_REPLY_OK);
    EXPECT_EQ(InputSceneFader(updated, 3), -3840);
    EXPECT_EQ(InputSceneFader(updated, 4), GAIN_OFF);
}

TEST_F(InputMixerScene, RecordsShorterThanTheirHeaderSaysOrOfAnotherVersionAreRefused)
{
    cInputMixer& mixer = mSystem.Mixer();
    mixer.SetMainGain(3, -1280, 0);
    tRecord stored = Record();
    mixer.SetMainGain(3, 0, 0);
    const tRecord current = Record();
    tRecord truncated(stored.begin(), stored.end() - 1);
    tRecord otherVersion = stored;
    otherVersion[0] = 3;

    mSystem.Send(M_ALL_SET_CURRENT_STORE, truncated);
    mSystem.Send(M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, otherVersion);
    EXPECT_EQ(Record(), current);
    EXPECT_EQ(mSystem.Log().CountErrors("expected 10380"), 1);
    EXPECT_EQ(mSystem.Log().CountErrorsExactly("Version number mismatch"), 1);

    EXPECT_TRUE(Get(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, truncated).empty());
    EXPECT_EQ(mLastReply, M_REPLY_FAIL);
    tRecord twoRecords = stored;
    twoRecords.insert(twoRecords.end(), truncated.begin(), truncated.end());
    EXPECT_TRUE(Get(M_ALL_RELATIVE_UPDATE_CURRENT_STORE, twoRecords).empty());
    EXPECT_EQ(mLastReply, M_REPLY_FAIL);
}

} // namespace
