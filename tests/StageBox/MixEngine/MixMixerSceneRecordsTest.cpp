#include "StageBox/Core/AudioObjects/CrossFadeTime.h"
#include "tests/StageBox/MixMixerTestRack.h"

#include <gtest/gtest.h>

namespace {

using tPayloads = std::vector<std::vector<UBYTE>>;

// The record of the test configuration: 11 header bytes, then mix 0 with its five send blocks
// (mono FX 4, mono auxes 5 and 6, stereo FX 7, stereo aux 9), its two matrix blocks (17, 18)
// and its 48 common bytes.
constexpr int kGroup0Sends = 11;
constexpr int kGroup0Matrices = 36;
constexpr int kGroup0Common = 46;
constexpr size_t kTestRecordLength = 588;

class MixMixerSceneRecords : public ::testing::Test
{
protected:
    ~MixMixerSceneRecords() override { gCrossFadeTimeInFrames = 0; }

    cMixMixer& Mixer() { return mRack->Mixer(); }
    const sMixAttributes& Mix(UBYTE mix) { return mRack->Mix(mix); }
    void Recall(const std::vector<UBYTE>& record, bool ignoreSafes = true)
    {
        mRack->Request(ignoreSafes ? M_ALL_SET_CURRENT_STORE : M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, record);
    }
    // The update's answer; empty when it failed (failures carry no payload).
    std::vector<UBYTE> Update(UWORD method, const std::vector<UBYTE>& payload, UWORD& replyMethod)
    {
        const std::vector<cKVNetMessage> replies = mRack->Request(method, payload);
        replyMethod = replies.size() == 1 ? replies[0].mMethod : 0;
        return replies.size() == 1 ? PayloadOf(replies[0]) : std::vector<UBYTE>();
    }

    std::unique_ptr<cMixMixerTestRack> mRack = std::make_unique<cMixMixerTestRack>();
};

TEST_F(MixMixerSceneRecords, ARecordCarriesEveryStoredMixOnceAndRoundTrips)
{
    mRack->SendGain(0x2000 + 0, -768);
    mRack->Send(0x2040 + 0, {1});
    mRack->Send(0x2080 + 0, {1});
    mRack->SendWord(0x2100 + 0, 10);
    mRack->SendWord(0x2140 + 0, 5);
    mRack->Send(0x2180 + 0, {2});
    mRack->SendWord(0x21C0 + 0, 30);
    mRack->SendGain(0x2200 + 0, -2560);
    mRack->SendGain(0x2240 + 0, -256);
    mRack->Send(0xADB8 + 0, {1});
    mRack->Send(0xADF8 + 0, {1});
    mRack->Send(0xA500 + 64 * 3 + 0, {1});
    mRack->Send(0x2280 + 4, {0});
    mRack->Send(0x3280 + 4, {1});
    mRack->SendGain(0x4280 + 4, -1536);
    mRack->SendWord(0x5280 + 4, 20);
    mRack->SendGain(0x4280 + 9, -512);
    mRack->SendWord(0x5280 + 9, 50);
    mRack->SendGain(0x8280 + 17, -1024);
    mRack->SendWord(0x9280 + 18, 60);
    mRack->SendGain(0x2000 + 9, 0);
    mRack->SendWord(0xAF38 + 9, 20);
    mRack->SendGain(0x2000 + 11, -256);
    mRack->SendGain(0x8280 + 64 * 11 + 18, -512);
    mRack->SendGain(0x2000 + 18, -2048);

    const std::vector<UBYTE> record = mRack->Record();
    ASSERT_EQ(record.size(), kTestRecordLength) << "9 records: 3 groups, 3 auxes, 1 main, 2 matrices";
    EXPECT_EQ(std::vector<UBYTE>(record.begin(), record.begin() + 11),
              (std::vector<UBYTE>{2, 2, 1, 1, 1, 2, 1, 1, 1, 1, 1}));
    EXPECT_EQ(std::vector<UBYTE>(record.begin() + kGroup0Sends, record.begin() + kGroup0Sends + 5),
              (std::vector<UBYTE>{0, 1, 0xFA, 0x00, 20}));
    EXPECT_EQ(std::vector<UBYTE>(record.begin() + kGroup0Sends + 20, record.begin() + kGroup0Sends + 25),
              (std::vector<UBYTE>{1, 0, 0xFE, 0x00, 50}));
    EXPECT_EQ(std::vector<UBYTE>(record.begin() + kGroup0Matrices, record.begin() + kGroup0Matrices + 10),
              (std::vector<UBYTE>{1, 0, 0xFC, 0x00, 37, 1, 0, 0x80, 0x01, 60}));
    EXPECT_EQ(std::vector<UBYTE>(record.begin() + kGroup0Common, record.begin() + kGroup0Common + 16),
              (std::vector<UBYTE>{1, 0, 1, 0xFD, 0x00, 10, 5, 2, 30, 0xF6, 0x00, 0xFF, 0x00, 37, 1, 1}));
    EXPECT_EQ(record[kGroup0Common + 16 + 3], 1) << "control group 3";

    // Away and back: every mix starts from its defaults.
    mRack->NewConfiguration({2, 2, 1, 1, 2, 1, MAIN_MIX_MODE_LR, true, 1, 1, 2});
    mRack->NewConfiguration(MixMixerTestConfiguration());
    ASSERT_EQ(Mix(0).mMixGain.current, GAIN_OFF);
    Recall(record);
    EXPECT_EQ(Mix(0).mMixGain.current, -768);
    EXPECT_EQ(Mix(9).mBalanceGainLeft, 0);
    EXPECT_EQ(Mix(10).mBalanceGainRight, -1920) << "balance 20 takes the right half down";
    EXPECT_EQ(Mix(19).mMixGain.current, -2048) << "a stereo matrix is one record for both halves";
    EXPECT_EQ(Mixer().GetRawGain(11, 18), -768) << "the gains are recomputed after the recall";
    EXPECT_EQ(mRack->Record(), record);
}

TEST_F(MixMixerSceneRecords, RecordsFromAnotherConfigurationLandOnTheMixesThatStillExist)
{
    // Two stereo groups (2/3, 4/5); mono auxes 7 and 8.
    mRack->NewConfiguration({2, 2, 1, 1, 2, 1, MAIN_MIX_MODE_LR, true, 1, 1, 2});
    mRack->SendGain(0x2000 + 2, -256);
    mRack->SendGain(0x2000 + 4, -512);
    mRack->SendGain(0x2000 + 7, -768);
    mRack->SendGain(0x4280 + 64 * 4 + 7, -1024);
    const std::vector<UBYTE> twoPairs = mRack->Record();

    mRack->NewConfiguration(MixMixerTestConfiguration());
    Recall(twoPairs);
    EXPECT_EQ(Mix(2).mMixGain.current, -256);
    EXPECT_EQ(Mix(3).mMixGain.current, -256);
    EXPECT_EQ(Mix(5).mMixGain.current, -768) << "the records after the skipped pair still line up";
    EXPECT_EQ(Mix(4).mMixGain.current, GAIN_OFF) << "the FX send has no record";

    // Paired mains stored, unpaired mains recalled: the one record lands on both.
    mRack->SendGain(0x2000 + 11, -1280);
    const std::vector<UBYTE> paired = mRack->Record();
    mRack->NewConfiguration({2, 1, 1, 1, 2, 1, MAIN_MIX_MODE_LR, false, 1, 1, 2});
    Recall(paired);
    EXPECT_EQ(Mix(11).mMixGain.current, -1280);
    EXPECT_EQ(Mix(12).mMixGain.current, -1280);
    EXPECT_FALSE(Mix(11).mStereo);

    // And back: of two unpaired main records only the left lands, on the pair.
    mRack->SendGain(0x2000 + 12, -2560);
    const std::vector<UBYTE> unpaired = mRack->Record();
    EXPECT_EQ(unpaired[9], 2) << "two main records";
    mRack->NewConfiguration(MixMixerTestConfiguration());
    Recall(unpaired);
    EXPECT_EQ(Mix(11).mMixGain.current, -1280);
    EXPECT_EQ(Mix(12).mMixGain.current, -1280);
    EXPECT_EQ(mRack->mSystem.Log().ErrorCount(), 0);
}

TEST_F(MixMixerSceneRecords, APairedMainRecordOnUnpairedMainsSendsBothIntoTheMatrices)
{
    const UBYTE matrix = Mixer().GetLayout().mFirstMonoMatrix;
    mRack->SendGain(UWORD(cMixMixer::kMatrixGain + 64 * 11 + matrix), -1024);
    const std::vector<UBYTE> paired = mRack->Record();
    mRack->NewConfiguration({2, 1, 1, 1, 2, 1, MAIN_MIX_MODE_LR, false, 1, 1, 2});
    const UBYTE unpaired = Mixer().GetLayout().mFirstMonoMatrix;
    ASSERT_NE(Mix(12).mMatrixGain[unpaired].current, -1024);
    Recall(paired);
    EXPECT_EQ(Mix(11).mMatrixGain[unpaired].current, -1024);
    EXPECT_EQ(Mix(12).mMatrixGain[unpaired].current, -1024) << "the record applied again to the right main";
    EXPECT_EQ(mRack->mSystem.Log().ErrorCount(), 0);
}

TEST_F(MixMixerSceneRecords, AnOldRecordLeavesTheFXSendsAlone)
{
    // Version 1: no FX send counts, 9 header bytes, 41 common bytes; sends to mono auxes 5 and 6
    // and stereo aux 9, matrices 17 and 18.
    std::vector<UBYTE> record(493, 0);
    const std::vector<UBYTE> header = {1, 2, 1, 2, 1, 1, 1, 1, 1};
    std::copy(header.begin(), header.end(), record.begin());
    const std::vector<int> commons = {34, 100, 166, 217, 268, 319, 370, 411, 452};
    for (int common : commons) {
        record[common + 5] = 37;
        record[common + 6] = 37;
    }
    record[9] = 1;     // group 0 into mono aux 5: on,
    record[11] = 0xFA; // at -6 dB
    record[34 + 3] = 0xFF;

    mRack->SendGain(0x4280 + 4, -512);
    mRack->SendGain(0x2240 + 0, -256);
    Recall(record);
    EXPECT_EQ(Mix(0).mAuxGain[5].current, -1536);
    EXPECT_EQ(Mix(0).mMixGain.current, -256);
    EXPECT_EQ(Mix(0).mAuxGain[4].current, -512) << "the old record knows nothing of FX sends";
    EXPECT_EQ(Mix(0).mNonLFELevel, 0) << "missing items take their defaults";
    EXPECT_EQ(mRack->mSystem.Log().ErrorCount(), 0);
}

TEST_F(MixMixerSceneRecords, SafesKeepTheirItemsUnlessTheRecallIgnoresThem)
{
    mRack->SendGain(0x2000 + 0, -768);
    mRack->Send(0x2040 + 0, {1});
    mRack->SendGain(0x4280 + 5, -1536);
    const std::vector<UBYTE> record = mRack->Record();
    mRack->SendGain(0x2000 + 0, 0);
    mRack->Send(0x2040 + 0, {0});
    mRack->SendGain(0x4280 + 5, 0);

    mRack->mRecallFilter.mMix[0].mMute = true;
    mRack->mRecallFilter.mMix[0].mSendGain[5] = true;
    Recall(record, false);
    EXPECT_EQ(Mix(0).mMixGain.current, -768);
    EXPECT_FALSE(Mix(0).mMute);
    EXPECT_EQ(Mix(0).mAuxGain[5].current, 0);
    EXPECT_EQ(Mixer().GetRawGain(0, 5), -768);
    Recall(record, true);
    EXPECT_TRUE(Mix(0).mMute);
    EXPECT_EQ(Mix(0).mAuxGain[5].current, -1536);
    EXPECT_EQ(Mixer().GetRawGain(0, 5), GAIN_OFF);
}

TEST_F(MixMixerSceneRecords, ARecallCrossfadesLevelsAndPans)
{
    mRack->SendGain(0x2000 + 0, -2560);
    mRack->SendWord(0x2100 + 0, 10);
    const std::vector<UBYTE> record = mRack->Record();
    mRack->SendGain(0x2000 + 0, 0);
    mRack->SendWord(0x2100 + 0, 37);
    mRack->Watch(0x2000 + 0);
    mRack->Watch(0x2100 + 0);

    gCrossFadeTimeInFrames = 50;
    mRack->mSystem.Tick(2);
    ASSERT_TRUE(Mixer().IsRestingFromTicks());
    Recall(record);
    EXPECT_EQ(Mix(0).mMixGain.current, 0);
    EXPECT_EQ(Mix(0).mMixGain.target, -2560);
    EXPECT_EQ(mRack->Sent(0x2000 + 0), (tPayloads{{0x76, 0x00, 0, 50}}));
    EXPECT_EQ(mRack->Sent(0x2100 + 0), (tPayloads{{0, 37, 0, 10, 0, 50}}));
    mRack->mSystem.Tick(52);
    EXPECT_EQ(Mix(0).mMixGain.current, -2560);
    EXPECT_EQ(Mix(0).mImageControl1.current, 0x0A00);
    mRack->mSystem.Tick(6);
    EXPECT_TRUE(Mixer().IsRestingFromTicks()) << "between crossfades the mixes rest";
}

TEST_F(MixMixerSceneRecords, ARecallLeavesASendPanThatFollowsItsGroup)
{
    mRack->SendWord(0x2100 + 0, 50);
    mRack->SendWord(0x5280 + 9, 20);
    const std::vector<UBYTE> record = mRack->Record();
    mRack->SetFollowPans({CST_STEREO_AUX, 0, 1, 0});
    ASSERT_EQ(Mix(0).mAuxPan[9].current, 0x3200);
    mRack->Watch(0x5280 + 9);
    Recall(record);
    EXPECT_EQ(Mix(0).mAuxPan[9].current, 0x3200);
    EXPECT_EQ(mRack->Sent(0x5280 + 9), (tPayloads{{0, 50}})) << "only the follow pan itself is sent";
}

// With a crossfade time, a send pan into a stereo aux fades; into a mono aux or a mono matrix,
// whose pans never ramp, it is taken at once, so a scene stored right after holds it.
TEST_F(MixMixerSceneRecords, ARecalledSendPanFadesOnlyIntoAStereoDestination)
{
    for (UWORD parameter : {UWORD(0x5280 + 5), UWORD(0x5280 + 9), UWORD(0x9280 + 17)})
        mRack->SendWord(parameter, 20);
    const std::vector<UBYTE> record = mRack->Record();
    for (UWORD parameter : {UWORD(0x5280 + 5), UWORD(0x5280 + 9), UWORD(0x9280 + 17)})
        mRack->SendWord(parameter, 50);
    mRack->Watch(0x5280 + 5);
    mRack->Watch(0x5280 + 9);
    gCrossFadeTimeInFrames = 50;
    Recall(record);

    EXPECT_EQ(Mix(0).mAuxPan[5].current, 0x1400) << "mono aux";
    EXPECT_EQ(Mix(0).mMatrixPan[17].current, 0x1400) << "mono matrix";
    EXPECT_EQ(mRack->Sent(0x5280 + 5), (tPayloads{{0, 20}}));
    EXPECT_EQ(Mix(0).mAuxPan[9].target, 0x1400);
    EXPECT_EQ(Mix(0).mAuxPan[9].current, 0x3200) << "the stereo aux fades";
    ASSERT_EQ(mRack->Sent(0x5280 + 9).size(), 1u);
    EXPECT_EQ(mRack->Sent(0x5280 + 9)[0].size(), 6u) << "the position with the crossfade time";
    const std::vector<UBYTE> stored = mRack->Record();
    EXPECT_EQ(stored[kGroup0Sends + 5 + 4], 20) << "the mono aux pan as recalled";

    mRack->mSystem.Tick(60);
    EXPECT_EQ(Mix(0).mAuxPan[9].current, 0x1400);
    EXPECT_EQ(mRack->Record(), record);
}

TEST_F(MixMixerSceneRecords, UpdatesAnswerFromACopyAndRelativeUpdatesAddTheChange)
{
    UWORD reply = 0;
    mRack->Request(M_CURRENT_STORE_TRACKING_CHANGES, {1});
    const std::vector<UBYTE> current = mRack->Record();
    EXPECT_TRUE(Update(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, current, reply).empty());
    EXPECT_EQ(reply, M_REPLY_FAIL) << "nothing changed since tracking began";
    std::vector<UBYTE> two = current;
    two.insert(two.end(), current.begin(), current.end());
    EXPECT_TRUE(Update(M_ALL_RELATIVE_UPDATE_CURRENT_STORE, two, reply).empty());
    EXPECT_EQ(reply, M_REPLY_FAIL);

    // The scene stored the group at -10 dB and muted; now it is at -3 dB and unmuted. With its
    // level in the update scope the answer takes the current level and the stored mute.
    mRack->Request(M_CURRENT_STORE_TRACKING_CHANGES, {0});
    mRack->SendGain(0x2000 + 0, -2560);
    mRack->Send(0x2040 + 0, {1});
    const std::vector<UBYTE> scene = mRack->Record();
    mRack->SendGain(0x2000 + 0, -768);
    mRack->Send(0x2040 + 0, {0});
    mRack->mUpdateFilter.mMix[0].mGain = true;
    std::vector<UBYTE> answer = Update(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, scene, reply);
    ASSERT_EQ(reply, M_REPLY_OK);
    ASSERT_EQ(answer.size(), kTestRecordLength);
    EXPECT_EQ(answer[kGroup0Common + 2], 1) << "mute from the scene";
    EXPECT_EQ(answer[kGroup0Common + 3], 0xFD) << "level from now";
    EXPECT_EQ(Mix(0).mMixGain.current, -768) << "nothing live changes";
    EXPECT_FALSE(Mix(0).mMute);

    // Relative: recalled from a scene at -10 dB, now -5 dB, the updated scene was at -20 dB.
    mRack->SendGain(0x2000 + 0, -2560);
    const std::vector<UBYTE> reference = mRack->Record();
    mRack->SendGain(0x2000 + 0, -5120);
    const std::vector<UBYTE> updated = mRack->Record();
    mRack->SendGain(0x2000 + 0, -1280);
    two = reference;
    two.insert(two.end(), updated.begin(), updated.end());
    answer = Update(M_ALL_RELATIVE_UPDATE_CURRENT_STORE, two, reply);
    ASSERT_EQ(reply, M_REPLY_OK);
    ASSERT_EQ(answer.size(), kTestRecordLength);
    EXPECT_EQ(answer[kGroup0Common + 3], 0xF1) << "-20 dB + 5 dB = -15 dB";
    EXPECT_EQ(answer[kGroup0Common + 4], 0x00);

    mRack->SendGain(0x2000 + 0, -5120);
    const std::vector<UBYTE> low = mRack->Record();
    mRack->SendGain(0x2000 + 0, 0);
    const std::vector<UBYTE> high = mRack->Record();
    mRack->SendGain(0x2000 + 0, 2560);
    two = low;
    two.insert(two.end(), high.begin(), high.end());
    answer = Update(M_ALL_RELATIVE_UPDATE_CURRENT_STORE, two, reply);
    ASSERT_EQ(reply, M_REPLY_OK);
    EXPECT_EQ(answer[kGroup0Common + 3], 0x0A) << "0 dB + 30 dB is held at +10 dB";
    EXPECT_EQ(answer[kGroup0Common + 4], 0x00);
}

// A send pan that follows its group's pan but was left behind (the pan moved while local
// dependencies were suppressed) stays where it is through an update.
TEST_F(MixMixerSceneRecords, UpdatesLeaveASendPanThatFollowsItsGroupWhereItIs)
{
    mRack->SendWord(0x2100 + 0, 50);
    mRack->SetFollowPans({CST_STEREO_AUX, 0, 1, 0});
    mRack->FollowPans().SetSuppressEditorLocalDependencies(true);
    mRack->SendWord(0x2100 + 0, 60);
    mRack->FollowPans().SetSuppressEditorLocalDependencies(false);
    ASSERT_EQ(Mix(0).mAuxPan[9].current, 0x3200);
    const std::vector<UBYTE> before = mRack->Record();
    std::vector<UBYTE> two = before;
    two.insert(two.end(), before.begin(), before.end());
    UWORD reply = 0;
    for (UWORD method : {M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, M_ALL_RELATIVE_UPDATE_CURRENT_STORE}) {
        SCOPED_TRACE(method);
        Update(method, method == M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE ? before : two, reply);
        EXPECT_EQ(reply, M_REPLY_OK);
        EXPECT_EQ(Mix(0).mAuxPan[9].current, 0x3200);
        EXPECT_EQ(mRack->Record(), before);
    }
}

TEST_F(MixMixerSceneRecords, RefusedRecordsChangeNothingAndUpdatesReportFailure)
{
    cRecordingEventLogger& log = mRack->mSystem.Log();
    mRack->SendGain(0x2000 + 0, -2560);
    const std::vector<UBYTE> record = mRack->Record();
    mRack->SendGain(0x2000 + 0, 0);

    std::vector<UBYTE> unknown = record;
    unknown[0] = 3;
    Recall(unknown);
    EXPECT_EQ(log.CountErrorsExactly("Version number mismatch"), 1);
    std::vector<UBYTE> shortRecord(record.begin(), record.end() - 1);
    Recall(shortRecord);
    EXPECT_EQ(log.CountErrors("its counts need 588 bytes, the message has 587"), 1);
    std::vector<UBYTE> huge = record;
    std::fill(huge.begin() + 1, huge.begin() + 10, 255);
    Recall(huge);
    Recall({});
    Recall({2, 1});
    EXPECT_EQ(log.CountErrors("Mix status record refused"), 4);
    EXPECT_EQ(Mix(0).mMixGain.current, 0) << "no refused record changed anything";

    UWORD reply = 0;
    EXPECT_TRUE(Update(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, shortRecord, reply).empty());
    EXPECT_EQ(reply, M_REPLY_FAIL) << "a refused update is a failure, not the current settings";
    std::vector<UBYTE> two = record;
    two.insert(two.end(), shortRecord.begin(), shortRecord.end());
    EXPECT_TRUE(Update(M_ALL_RELATIVE_UPDATE_CURRENT_STORE, two, reply).empty());
    EXPECT_EQ(reply, M_REPLY_FAIL);
    EXPECT_TRUE(Update(M_ALL_RELATIVE_UPDATE_CURRENT_STORE, unknown, reply).empty());
    EXPECT_EQ(reply, M_REPLY_FAIL) << "a refused first record does not make the second one start at 0";
    mRack->Request(M_CURRENT_STORE_TRACKING_CHANGES, {});
    EXPECT_EQ(log.CountErrors("Tracking switch of \"Mix Mixer\" refused"), 1);
    EXPECT_EQ(Mix(0).mMixGain.current, 0);
}

} // namespace
