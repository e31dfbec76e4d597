#include "tests/StageBox/MixerTestSystem.h"

#include "StageBox/Core/AudioObjects/CrossFadeTime.h"
#include "tests/support/ParameterMessaging.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

// The standard test configuration's input block: 3 group bytes, mono sends on buses 4, 5, 6,
// stereo sends on 7 and 9, the mono matrix on 17, the stereo matrix on 18, then the main part.
constexpr int kRecordHeader = 12;
constexpr int kRecordBlock = 81;
constexpr int kRecordMonoSends = 3;
constexpr int kRecordStereoSends = 15;
constexpr int kRecordMonoMatrix = 25;
constexpr int kRecordMain = 34;
constexpr int kRecordMainGain = kRecordMain + 3;
constexpr int kRecordMute = kRecordMain + 2;

int At(UBYTE input, int offsetInBlock)
{
    return kRecordHeader + input * kRecordBlock + offsetInBlock;
}

GAIN GainAt(const std::vector<UBYTE>& record, int offset)
{
    return GAIN(UWORD((record[offset] << 8) | record[offset + 1]));
}

void PutGain(std::vector<UBYTE>& record, int offset, GAIN gain)
{
    record[offset] = UBYTE(UWORD(gain) >> 8);
    record[offset + 1] = UBYTE(UWORD(gain) & 0xFF);
}

std::vector<std::vector<UBYTE>> AllAttributes(const cMixer& mixer)
{
    std::vector<std::vector<UBYTE>> images;
    for (UBYTE input = 0; input < mixer.GetNumberOfInputs(); ++input) {
        const auto* bytes = reinterpret_cast<const UBYTE*>(&mixer.GetInputAttributes(input));
        images.emplace_back(bytes, bytes + sizeof(sInputAttributes));
    }
    return images;
}

class MixerStatusRecordTest : public ::testing::Test
{
protected:
    ~MixerStatusRecordTest() override { gCrossFadeTimeInFrames = 0; }

    std::vector<UBYTE> Record()
    {
        const auto reply = mSystem.Request(M_ALL_GET_CURRENT_STORE, {});
        EXPECT_EQ(reply.first, M_REPLY_OK);
        return reply.second;
    }

    cMixerTestSystem mSystem{4};
    cTestMixer& mMixer = mSystem.Mixer();
};

struct sRecordLengthCase
{
    const char* mName;
    sMixerConfigurationSettings mConfiguration;
    int mBlockLength;
};

TEST_F(MixerStatusRecordTest, RecordLengthFollowsTheConfiguration)
{
    // Fields: mono groups, stereo groups, mono FX, stereo FX, mono aux, stereo aux, mode, LR
    // stereo, stereo matrices, mono matrices, PAFL.
    const sRecordLengthCase cases[] = {
        {"standard", cMixerTestSystem::StandardConfiguration(), kRecordBlock},
        {"rack default", {10, 0, 0, 0, 10, 0, MAIN_MIX_MODE_LR, true, 0, 0, 1}, 10 + 40 + 47},
        {"surround", {0, 4, 4, 4, 0, 4, MAIN_MIX_MODE_5_1, true, 2, 2, 2}, 4 + 16 + 40 + 8 + 10 + 47},
        {"no buses", {0, 0, 0, 0, 0, 0, MAIN_MIX_MODE_NONE, false, 0, 0, 0}, 47},
    };
    for (const sRecordLengthCase& lengthCase : cases) {
        SCOPED_TRACE(lengthCase.mName);
        mSystem.ChangeConfiguration(lengthCase.mConfiguration);
        EXPECT_EQ(cMixer::GetStatusRecordLength(lengthCase.mConfiguration, 4), 12 + 4 * lengthCase.mBlockLength);
        EXPECT_EQ(int(Record().size()), 12 + 4 * lengthCase.mBlockLength);
    }
    EXPECT_EQ(cMixer::GetStatusRecordLength({10, 0, 0, 0, 10, 0, MAIN_MIX_MODE_LR, true, 0, 0, 1}, 128), 12 + 128 * 97);
    EXPECT_EQ(cMixer::GetStatusRecordLength({0, 0, 0, 0, 0, 0, MAIN_MIX_MODE_LR, true, 0, 0, 11}, 4), 0);
    EXPECT_EQ(cMixer::GetStatusRecordLength({0, 0, 0, 0, 0, 0, eMainMixMode(6), true, 0, 0, 1}, 4), 0);
    EXPECT_EQ(cMixer::GetStatusRecordLength({65, 0, 0, 0, 0, 0, MAIN_MIX_MODE_NONE, false, 0, 0, 0}, 4), 0);
}

TEST_F(MixerStatusRecordTest, RecordCarriesTheSettingsAndBringsThemBack)
{
    mMixer.SetDCAGroupGain(30, 0);
    mMixer.SetMainGain(2, -100, 0);
    mMixer.SetAuxGain(2, 5, -700, 0);
    mMixer.SetAuxPreSwitch(2, 5, true);
    mMixer.SetAuxPan(mMixer.GetAttributesForTest(), 2, 9, 0x1400, 0, false);
    mMixer.SetMatrixGain(2, 17, -900, 0);
    mMixer.SetDCAGroupAssign(30, 2, true);
    mMixer.SetWedgeOnSwitch(2, true);
    const std::vector<UBYTE> record = Record();

    ASSERT_EQ(record.size(), size_t(kRecordHeader + 4 * kRecordBlock));
    EXPECT_EQ(record[0], 2);
    EXPECT_EQ(GainAt(record, At(2, kRecordMainGain)), -100);
    EXPECT_EQ(std::vector<UBYTE>(record.begin() + At(2, kRecordMonoSends + 4), record.begin() + At(2, kRecordMonoSends + 8)),
              (std::vector<UBYTE>{1, 1, UBYTE(UWORD(-700) >> 8), UBYTE(UWORD(-700) & 0xFF)}));
    EXPECT_EQ(record[At(2, kRecordStereoSends + 5 + 4)], 20);
    EXPECT_EQ(GainAt(record, At(2, kRecordMonoMatrix + 2)), -900);
    EXPECT_EQ(record[At(2, kRecordMain + 13)], 1);
    EXPECT_EQ(record[At(2, kRecordMain + 15 + 30)], 1);
    EXPECT_EQ(GainAt(record, At(1, kRecordMainGain)), GAIN_OFF);

    // A first recall settles what a record cannot carry (the fraction of the divergence).
    mSystem.Request(M_ALL_SET_CURRENT_STORE, record);
    const std::vector<std::vector<UBYTE>> stored = AllAttributes(mMixer);
    mMixer.SetMainGain(2, 0, 0);
    mMixer.SetAuxPreSwitch(2, 5, false);
    mMixer.SetAuxPan(mMixer.GetAttributesForTest(), 2, 9, 0x2500, 0, false);
    mMixer.SetDCAGroupAssign(30, 2, false);
    mMixer.SetWedgeOnSwitch(2, false);
    mSystem.Listen(UWORD(cTestMixer::kMainGainBase + 2));
    mSystem.Listen(UWORD(cTestMixer::kAuxPanBase + 2 * 64 + 9));

    mSystem.Request(M_ALL_SET_CURRENT_STORE, record);

    EXPECT_EQ(AllAttributes(mMixer), stored);
    EXPECT_EQ(mMixer.GetRawGain(2, 11), -100 - 1024);
    ASSERT_EQ(mSystem.Sent(UWORD(cTestMixer::kMainGainBase + 2)).size(), 1u);
    EXPECT_EQ(PayloadOf(mSystem.Sent(UWORD(cTestMixer::kMainGainBase + 2))[0]), (std::vector<UBYTE>{0x7F, 0x9C, 0, 0}));
    ASSERT_EQ(mSystem.Sent(UWORD(cTestMixer::kAuxPanBase + 2 * 64 + 9)).size(), 1u);
    EXPECT_EQ(PayloadOf(mSystem.Sent(UWORD(cTestMixer::kAuxPanBase + 2 * 64 + 9))[0]), (std::vector<UBYTE>{0, 20}));
    EXPECT_EQ(mSystem.Log().ErrorCount(), 0);
}

// A record written with 5 mono sends (one FX send, four auxes) recalled where there are 3.
TEST_F(MixerStatusRecordTest, RecordOfAnotherConfigurationAppliesEntryByEntry)
{
    sMixerConfigurationSettings other = cMixerTestSystem::StandardConfiguration();
    other.mNumberOfMonoAuxes = 4;
    cTestRecordWriter writer;
    writer.Version2Header(other);
    for (UBYTE input = 0; input < 4; ++input) {
        writer.Byte(1);
        writer.Byte(0);
        writer.Byte(1);
        for (GAIN gain : {-10, -20, -30, -40, -50})
            writer.Send(true, false, GAIN(gain - input));
        writer.StereoSend(true, true, -60, 10);
        writer.StereoSend(false, false, -70, 64);
        writer.Send(true, false, -80);
        writer.StereoSend(true, false, -90, 37);
        sTestMainBlock main;
        main.mGain = GAIN(-200 - input);
        writer.Main(main);
    }

    mSystem.Request(M_ALL_SET_CURRENT_STORE, writer.mBytes);

    const sInputAttributes& a = mMixer.GetInputAttributes(3);
    EXPECT_TRUE(a.mGroupOn[0]);
    EXPECT_FALSE(a.mGroupOn[1]);
    EXPECT_TRUE(a.mGroupOn[2]);
    EXPECT_TRUE(a.mGroupOn[3]);
    EXPECT_EQ(a.mAuxGain[4].current, -13);
    EXPECT_EQ(a.mAuxGain[5].current, -23);
    EXPECT_EQ(a.mAuxGain[6].current, -33);
    EXPECT_EQ(a.mAuxGain[7].current, -60);
    EXPECT_TRUE(a.mAuxPre[8]);
    EXPECT_EQ(a.mAuxPan[7].current, 0x0A00);
    EXPECT_FALSE(a.mAuxOn[9]);
    EXPECT_EQ(a.mAuxPan[9].current, 0x4000);
    EXPECT_EQ(a.mMatrixGain[17].current, -80);
    EXPECT_EQ(a.mMatrixGain[18].current, -90);
    EXPECT_EQ(a.mMainGain.current, -203);
    EXPECT_EQ(mSystem.Log().ErrorCount(), 0);

    // Fewer entries than buses: the buses without one keep their values.
    sMixerConfigurationSettings fewer = cMixerTestSystem::StandardConfiguration();
    fewer.mNumberOfMonoAuxes = 0;
    fewer.mNumberOfMonoMatrices = 0;
    cTestRecordWriter fewerRecord;
    fewerRecord.Version2Header(fewer);
    for (UBYTE input = 0; input < 4; ++input) {
        fewerRecord.Byte(0);
        fewerRecord.Byte(0);
        fewerRecord.Byte(0);
        fewerRecord.Send(true, false, -1);
        fewerRecord.StereoSend(true, false, -2, 37);
        fewerRecord.StereoSend(true, false, -3, 37);
        fewerRecord.StereoSend(true, false, -4, 37);
        fewerRecord.Main(sTestMainBlock());
    }
    mSystem.Request(M_ALL_SET_CURRENT_STORE, fewerRecord.mBytes);
    EXPECT_EQ(a.mAuxGain[4].current, -1);
    EXPECT_EQ(a.mAuxGain[5].current, -23);
    EXPECT_EQ(a.mAuxGain[9].current, -3);
    EXPECT_EQ(a.mMatrixGain[17].current, -80);
    EXPECT_EQ(a.mMatrixGain[18].current, -4);
}

TEST_F(MixerStatusRecordTest, VersionOneRecordsSetGroupsAndSendsAndLeaveMatrices)
{
    mMixer.SetMatrixGain(1, 17, -1111, 0);
    cTestRecordWriter writer;
    writer.Version1Header(2, 1, 1, 1, 2, 1);
    for (UBYTE input = 0; input < 4; ++input) {
        writer.Byte(0);
        writer.Byte(1);
        writer.Byte(0);
        for (int send = 0; send < 3; ++send)
            writer.Send(true, false, -500);
        writer.StereoSend(true, false, -600, 0);
        writer.StereoSend(true, false, -600, 74);
        sTestMainBlock main;
        main.mMute = input == 1;
        writer.Main(main);
    }

    mSystem.Request(M_ALL_SET_CURRENT_STORE, writer.mBytes);

    const sInputAttributes& a = mMixer.GetInputAttributes(1);
    EXPECT_TRUE(a.mGroupOn[1]);
    EXPECT_EQ(a.mAuxGain[6].current, -500);
    EXPECT_EQ(a.mAuxPan[9].current, 0x4A00);
    EXPECT_TRUE(a.mMute);
    EXPECT_EQ(a.mMatrixGain[17].current, -1111);
    EXPECT_EQ(mSystem.Log().ErrorCount(), 0);
}

struct sRefusedRecordCase
{
    const char* mName;
    std::vector<UBYTE> mRecord;
    const char* mTrace;
};

TEST_F(MixerStatusRecordTest, RefusedRecordsChangeNothingAndUpdatesWithThemFail)
{
    mMixer.SetMainGain(0, -100, 0);
    const std::vector<UBYTE> good = Record();
    ASSERT_FALSE(good.empty());
    const std::vector<UBYTE> shortRecord(good.begin(), good.end() - 1);
    std::vector<UBYTE> unknownVersion = good;
    unknownVersion[0] = 3;
    std::vector<UBYTE> tooManyListens = good;
    tooManyListens[11] = 11;
    std::vector<UBYTE> unknownMode = good;
    unknownMode[9] = 7;
    const sRefusedRecordCase cases[] = {
        {"one byte short", shortRecord, "refused: 335 bytes from offset 0, expected 336"},
        {"unknown version", unknownVersion, "Version number mismatch"},
        {"impossible listen buses", tooManyListens, "cannot exist"},
        {"impossible main mix mode", unknownMode, "cannot exist"},
        {"empty", {}, "No mixer status record at offset 0"},
        {"header cut short", {2, 0, 0, 0, 0}, "Unexpected change in mixer configuration settings message length"},
    };

    for (UBYTE input = 0; input < 4; ++input)
        mMixer.SetMainGain(input, -4000, 0);
    const std::vector<std::vector<UBYTE>> before = AllAttributes(mMixer);
    for (const sRefusedRecordCase& refused : cases) {
        SCOPED_TRACE(refused.mName);
        mSystem.Log().Clear();
        mSystem.Driver().mWrites.clear();

        mSystem.Request(M_ALL_SET_CURRENT_STORE, refused.mRecord);
        EXPECT_EQ(AllAttributes(mMixer), before);
        EXPECT_TRUE(mSystem.Driver().mWrites.empty());
        EXPECT_EQ(mSystem.Log().CountErrors(refused.mTrace), 1);

        EXPECT_EQ(mSystem.Request(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, refused.mRecord),
                  (std::pair<UWORD, std::vector<UBYTE>>{M_REPLY_FAIL, {}}));
        std::vector<UBYTE> pair = good;
        pair.insert(pair.end(), refused.mRecord.begin(), refused.mRecord.end());
        EXPECT_EQ(mSystem.Request(M_ALL_RELATIVE_UPDATE_CURRENT_STORE, pair),
                  (std::pair<UWORD, std::vector<UBYTE>>{M_REPLY_FAIL, {}}));
        EXPECT_EQ(AllAttributes(mMixer), before);
    }
}

TEST_F(MixerStatusRecordTest, SafedItemsAreKeptByTheSafeRecallOnly)
{
    const std::vector<UBYTE> record = Record();
    mMixer.SetMainGain(0, -300, 0);
    mMixer.SetMainMute(0, true);
    mSystem.mRecallFilter->mInput[0].mGain = true;

    mSystem.Request(M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, record);
    EXPECT_EQ(mMixer.GetInputAttributes(0).mMainGain.current, -300);
    EXPECT_FALSE(mMixer.GetInputAttributes(0).mMute);

    mSystem.Request(M_ALL_SET_CURRENT_STORE, record);
    EXPECT_EQ(mMixer.GetInputAttributes(0).mMainGain.current, GAIN_OFF);
}

TEST_F(MixerStatusRecordTest, AbsoluteUpdateTakesTheTrackedChangesOnly)
{
    const std::vector<UBYTE> stored = Record();
    mSystem.Request(M_CURRENT_STORE_TRACKING_CHANGES, {1});
    EXPECT_EQ(mSystem.Request(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, stored),
              (std::pair<UWORD, std::vector<UBYTE>>{M_REPLY_FAIL, {}}));

    mMixer.SetMainMute(3, true);
    const std::vector<std::vector<UBYTE>> live = AllAttributes(mMixer);
    std::vector<UBYTE> changedStored = stored;
    PutGain(changedStored, At(3, kRecordMainGain), -2000);
    PutGain(changedStored, At(1, kRecordMainGain), -3000);

    const auto reply = mSystem.Request(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, changedStored);

    std::vector<UBYTE> expected = changedStored;
    expected[At(3, kRecordMute)] = 1;
    EXPECT_EQ(reply, (std::pair<UWORD, std::vector<UBYTE>>{M_REPLY_OK, expected}));
    EXPECT_EQ(AllAttributes(mMixer), live);
    EXPECT_TRUE(mMixer.GetDirty());
    EXPECT_EQ(mSystem.Driver().mWrites.size(), 0u);
}

TEST_F(MixerStatusRecordTest, RelativeUpdateMovesTrackedLevelsByTheChangeSinceTheRecall)
{
    const std::vector<UBYTE> base = Record();
    std::vector<UBYTE> reference = base;
    std::vector<UBYTE> stored = base;
    PutGain(reference, At(0, kRecordMainGain), 0);
    PutGain(stored, At(0, kRecordMainGain), -1280);
    PutGain(reference, At(1, kRecordMainGain), -2560);
    PutGain(stored, At(1, kRecordMainGain), 1280);
    PutGain(stored, At(2, kRecordMainGain), -777);
    std::vector<UBYTE> pair = reference;
    pair.insert(pair.end(), stored.begin(), stored.end());

    mSystem.Request(M_CURRENT_STORE_TRACKING_CHANGES, {1});
    mMixer.SetMainGain(0, -2560, 0);
    mMixer.SetMainGain(1, 2560, 0);
    const auto reply = mSystem.Request(M_ALL_RELATIVE_UPDATE_CURRENT_STORE, pair);

    ASSERT_EQ(reply.first, M_REPLY_OK);
    ASSERT_EQ(reply.second.size(), base.size());
    EXPECT_EQ(GainAt(reply.second, At(0, kRecordMainGain)), -3840);
    EXPECT_EQ(GainAt(reply.second, At(1, kRecordMainGain)), 2560);
    EXPECT_EQ(GainAt(reply.second, At(2, kRecordMainGain)), -777);
    EXPECT_EQ(mMixer.GetInputAttributes(0).mMainGain.current, -2560);
}

struct sRelativeCase
{
    GAIN mReference;
    GAIN mStored;
    GAIN mCurrent;
    GAIN mResult;
};

TEST(MixerRelativeGain, StoredPlusTheChangeSinceTheReferenceClampedToTheRange)
{
    const sRelativeCase cases[] = {
        {0, -1280, -2560, -3840},
        {-2560, 1280, 2560, 2560},
        {GAIN_OFF, GAIN_OFF, GAIN_OFF, -25344},
        {0, -25000, -1000, GAIN_OFF},
        {0, GAIN_OFF, 0, -25344},
        {-100, -200, -100, -200},
    };
    for (const sRelativeCase& relative : cases) {
        SCOPED_TRACE(relative.mResult);
        EXPECT_EQ(cMixer::AddRelativeGain(relative.mReference, relative.mStored, relative.mCurrent), relative.mResult);
    }
}

TEST_F(MixerStatusRecordTest, RecallWithACrossfadeRampsTheFaderOverTheFrames)
{
    mMixer.SetMainGain(0, -2560, 0);
    std::vector<UBYTE> record = Record();
    PutGain(record, At(0, kRecordMainGain), 0);
    mSystem.Listen(cTestMixer::kMainGainBase);
    gCrossFadeTimeInFrames = 50;
    mSystem.System().Tick(2);
    ASSERT_TRUE(mMixer.IsRestingFromTicks());

    mSystem.Request(M_ALL_SET_CURRENT_STORE, record);

    ASSERT_EQ(mSystem.Sent(cTestMixer::kMainGainBase).size(), 1u);
    EXPECT_EQ(PayloadOf(mSystem.Sent(cTestMixer::kMainGainBase)[0]), (std::vector<UBYTE>{0x80, 0x00, 0, 50}));
    EXPECT_EQ(mMixer.GetInputAttributes(0).mMainGain.current, -2560);

    mSystem.System().Tick(4);
    EXPECT_EQ(mMixer.GetInputAttributes(0).mMainGain.current, -2560 + 204);
    EXPECT_EQ(mMixer.GetRawGain(0, 11), -2560 + 204 - 1024);
    mSystem.System().Tick(47);
    EXPECT_EQ(mMixer.GetInputAttributes(0).mMainGain.current, -2560 + 12 * 204);
    mSystem.System().Tick(1);
    EXPECT_EQ(mMixer.GetInputAttributes(0).mMainGain.current, 0);
    EXPECT_EQ(mMixer.GetRawGain(0, 11), -1024);
    EXPECT_TRUE(mMixer.IsCrossFadeActive());
    mSystem.System().Tick(4);
    EXPECT_FALSE(mMixer.IsCrossFadeActive());
    mSystem.System().Tick();
    EXPECT_TRUE(mMixer.IsRestingFromTicks()) << "between crossfades the mixer rests";

    // While the editor mirrors a live rack the ramps stand still.
    mMixer.SetMainGain(1, 0, 50);
    mSystem.FollowPanSettings().SetSuppressEditorLocalDependencies(true);
    mSystem.System().Tick(8);
    EXPECT_EQ(mMixer.GetInputAttributes(1).mMainGain.current, -18432);
}

} // namespace
