#include "tests/StageBox/FXSendMixerTestSystem.h"

#include "StageBox/Core/AudioObjects/CrossFadeTime.h"
#include "tests/support/ParameterMessaging.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr ULONG kFXSendRecordTestZerodBWord = 131464;
constexpr ULONG kFXSendRecordTestMinus10dBWord = 41572;

int FXSendRecordTestAt(UBYTE send, int field)
{
    return 1 + 37 * send + field;
}

GAIN FXSendRecordTestGain(const std::vector<UBYTE>& record, UBYTE send)
{
    const int offset = FXSendRecordTestAt(send, 0);
    return GAIN(UWORD((record.at(offset) << 8) | record.at(offset + 1)));
}

std::vector<UBYTE> FXSendRecordTestJoin(const std::vector<UBYTE>& first, const std::vector<UBYTE>& second)
{
    std::vector<UBYTE> joined = first;
    joined.insert(joined.end(), second.begin(), second.end());
    return joined;
}

class FXSendMixerStatusRecordTest : public ::testing::Test
{
protected:
    ~FXSendMixerStatusRecordTest() override { gCrossFadeTimeInFrames = 0; }

    std::vector<UBYTE> Record()
    {
        const auto reply = mSystem.Request(M_ALL_GET_CURRENT_STORE, {});
        EXPECT_EQ(reply.first, M_REPLY_OK);
        return reply.second;
    }

    cFXSendMixerTestSystem mSystem;
    cFXSendMixer& mMixer = mSystem.Mixer();
};

TEST_F(FXSendMixerStatusRecordTest, RecordHoldsEverySendsLevelSwitchesAndGroups)
{
    mSystem.Send(0x1000, {0x76, 0x00});
    mSystem.Send(0x1010, {1});
    mSystem.Send(0x12D0, {1});
    mSystem.Send(0x1020, {1});
    mSystem.Send(0x12EF, {1});
    mSystem.Send(0x10C0 + 16 * 31 + 15, {1});

    const std::vector<UBYTE> record = Record();

    ASSERT_EQ(record.size(), 593u);
    EXPECT_EQ(record[0], 1);
    EXPECT_EQ(std::vector<UBYTE>(record.begin() + 1, record.begin() + 6), (std::vector<UBYTE>{0xF6, 0x00, 1, 1, 0}));
    EXPECT_EQ(std::vector<UBYTE>(record.begin() + FXSendRecordTestAt(15, 0), record.begin() + FXSendRecordTestAt(15, 5)),
              (std::vector<UBYTE>{0x80, 0x01, 0, 0, 1}));
    EXPECT_EQ(record[FXSendRecordTestAt(15, 5 + 31)], 1);
    int set = 0;
    for (UBYTE send = 0; send < 16; ++send) {
        for (int field = 2; field < 37; ++field)
            set += record[FXSendRecordTestAt(send, field)];
    }
    EXPECT_EQ(set, 4);
}

TEST_F(FXSendMixerStatusRecordTest, RecallBringsTheRecordBackReportsItAndWritesTheDriver)
{
    mSystem.Send(0x1003, {0x76, 0x00});
    mSystem.Send(0x1013, {1});
    mSystem.Send(0x12D3, {1});
    mSystem.Send(0x10C0 + 16 * 7 + 3, {1});
    mSystem.Send(0x1020 + 10 * 3 + 1, {1});
    mMixer.SetDCAGroupMute(7, true);
    mMixer.SetDCAGroupGain(7, 0);
    const std::vector<UBYTE> record = Record();
    const std::vector<std::vector<UBYTE>> stored = mSystem.Images();

    mSystem.Send(0x1003, {0x80, 0x00});
    mSystem.Send(0x1013, {0});
    mSystem.Send(0x12D3, {0});
    mSystem.Send(0x10C0 + 16 * 7 + 3, {0});
    for (UWORD method : {0x1003, 0x1013, 0x12D3, 0x12E3, 0x10C0 + 16 * 7 + 3, 0x12C3, 0x1004})
        mSystem.Listen(method);
    mSystem.ClearSent();

    mSystem.Request(M_ALL_SET_CURRENT_STORE, record);

    EXPECT_EQ(mSystem.Images(), stored);
    EXPECT_EQ(PayloadOf(mSystem.Sent(0x1003).at(0)), (std::vector<UBYTE>{0x76, 0x00, 0, 0}));
    EXPECT_EQ(PayloadOf(mSystem.Sent(0x1013).at(0)), (std::vector<UBYTE>{1}));
    EXPECT_EQ(PayloadOf(mSystem.Sent(0x12D3).at(0)), (std::vector<UBYTE>{1}));
    EXPECT_EQ(PayloadOf(mSystem.Sent(0x10C0 + 16 * 7 + 3).at(0)), (std::vector<UBYTE>{1}));
    EXPECT_EQ(PayloadOf(mSystem.Sent(0x12C3).at(0)), (std::vector<UBYTE>{1}));
    EXPECT_TRUE(mSystem.Sent(0x12E3).empty());
    EXPECT_TRUE(mSystem.Sent(0x1004).empty());
    EXPECT_EQ(mSystem.GainWord(3), 0u);

    mSystem.Send(0x1013, {0});
    mMixer.SetDCAGroupMute(7, false);
    EXPECT_EQ(mSystem.GainWord(3), kFXSendRecordTestMinus10dBWord);
    EXPECT_EQ(mSystem.Log().ErrorCount(), 0);
}

TEST_F(FXSendMixerStatusRecordTest, SafedItemsStayUnlessTheRecallIgnoresSafes)
{
    sTestFXSendRecord scene;
    scene.mSends[2].mGain = -2560;
    scene.mSends[2].mMute = true;
    scene.mSends[2].mWedgeOn = true;
    scene.mSends[2].mInDCAGroup[4] = true;
    scene.mSends[2].mInDCAGroup[28] = true;
    mSystem.mRecallFilter->mFXSend[2].mGain = true;
    mSystem.mRecallFilter->mFXSend[2].mWedgeIEM = true;
    mSystem.mRecallFilter->mFXSend[2].SetControlGroupMember(28, true);

    mSystem.Request(M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, scene.Bytes());

    const sFXSendAttributes& send = mMixer.GetFXSendAttributes(2);
    EXPECT_EQ(send.mGain.current, GAIN_OFF);
    EXPECT_TRUE(send.mMute);
    EXPECT_FALSE(send.mWedgeOn);
    EXPECT_TRUE(send.mInDCAGroup[4]);
    EXPECT_FALSE(send.mInDCAGroup[28]);

    mSystem.Request(M_ALL_SET_CURRENT_STORE, scene.Bytes());
    EXPECT_EQ(send.mGain.current, -2560);
    EXPECT_TRUE(send.mWedgeOn);
    EXPECT_TRUE(send.mInDCAGroup[28]);
}

TEST_F(FXSendMixerStatusRecordTest, RecallWithACrossFadeTimeRampsTheLevels)
{
    mSystem.Send(0x1001, {0x80, 0x00});
    sTestFXSendRecord scene;
    scene.mSends[1].mGain = -2560;
    mSystem.Listen(0x1001);
    gCrossFadeTimeInFrames = 10;
    mSystem.System().Tick(2);
    ASSERT_TRUE(mMixer.IsRestingFromTicks());

    mSystem.Request(M_ALL_SET_CURRENT_STORE, scene.Bytes());

    EXPECT_EQ(PayloadOf(mSystem.Sent(0x1001).at(0)), (std::vector<UBYTE>{0x76, 0x00, 0, 10}));
    EXPECT_TRUE(mMixer.IsCrossFadeActive());
    EXPECT_EQ(mSystem.GainWord(1), kFXSendRecordTestZerodBWord);
    mSystem.System().Tick(12);
    EXPECT_EQ(mMixer.GetFXSendAttributes(1).mGain.current, -2560);
    EXPECT_EQ(mSystem.GainWord(1), kFXSendRecordTestMinus10dBWord);
    EXPECT_EQ(mSystem.Sent(0x1001).size(), 1u);
    mSystem.System().Tick(6);
    EXPECT_TRUE(mMixer.IsRestingFromTicks()) << "between crossfades the sends rest";
}

TEST_F(FXSendMixerStatusRecordTest, AbsoluteUpdateTakesWhatTheUpdateFilterSelectsFromTheCurrentSettings)
{
    mSystem.Send(0x1000, {0x7B, 0x00});
    mSystem.Send(0x1010, {1});
    sTestFXSendRecord scene;
    scene.mSends[0].mGain = -5120;
    scene.mSends[5].mGain = 256;
    mSystem.mUpdateFilter->mFXSend[0].mGain = true;
    gCrossFadeTimeInFrames = 10;
    const std::vector<std::vector<UBYTE>> live = mSystem.Images();

    const auto reply = mSystem.Request(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, scene.Bytes());

    ASSERT_EQ(reply.first, M_REPLY_OK);
    EXPECT_EQ(FXSendRecordTestGain(reply.second, 0), -1280);
    EXPECT_EQ(reply.second[FXSendRecordTestAt(0, 2)], 0);
    EXPECT_EQ(FXSendRecordTestGain(reply.second, 5), 256);
    EXPECT_EQ(gCrossFadeTimeInFrames, 0);
    EXPECT_EQ(mSystem.Images(), live);

    // While tracking, only what changed since tracking began is taken from the current settings.
    mSystem.Send(M_CURRENT_STORE_TRACKING_CHANGES, {1});
    const auto unchanged = mSystem.Request(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, scene.Bytes());
    EXPECT_EQ(unchanged.first, M_REPLY_FAIL);
    EXPECT_TRUE(unchanged.second.empty());
    mSystem.Send(0x1015, {1});
    const auto tracked = mSystem.Request(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, scene.Bytes());
    ASSERT_EQ(tracked.first, M_REPLY_OK);
    EXPECT_EQ(FXSendRecordTestGain(tracked.second, 0), -5120);
    EXPECT_EQ(tracked.second[FXSendRecordTestAt(5, 2)], 1);
}

TEST_F(FXSendMixerStatusRecordTest, RelativeUpdateMovesTheSceneLevelByTheChangeSinceTheReference)
{
    mSystem.Send(0x1004, {0x7B, 0x00});
    mSystem.Send(0x1009, {0x7B, 0x00});
    sTestFXSendRecord reference;
    reference.mSends[4].mGain = -2560;
    reference.mSends[9].mGain = -2560;
    sTestFXSendRecord scene;
    scene.mSends[4].mGain = -5120;
    scene.mSends[9].mGain = -5120;
    mSystem.mUpdateFilter->mFXSend[4].mGain = true;

    const auto reply = mSystem.Request(M_ALL_RELATIVE_UPDATE_CURRENT_STORE,
                                       FXSendRecordTestJoin(reference.Bytes(), scene.Bytes()));

    ASSERT_EQ(reply.first, M_REPLY_OK);
    EXPECT_EQ(FXSendRecordTestGain(reply.second, 4), -3840);
    EXPECT_EQ(FXSendRecordTestGain(reply.second, 9), -5120);
    EXPECT_EQ(FXSendRecordTestGain(reply.second, 0), GAIN_OFF);
    EXPECT_EQ(mMixer.GetFXSendAttributes(4).mGain.current, -1280);

    // Off counts as -99 dB in each term; the result is limited to +10 dB.
    EXPECT_EQ(cFXSendMixer::AddRelativeGain(GAIN_OFF, GAIN_OFF, GAIN_OFF), -25344);
    EXPECT_EQ(cFXSendMixer::AddRelativeGain(-5120, 0, 2560), 2560);
    EXPECT_EQ(cFXSendMixer::AddRelativeGain(0, -25344, -512), GAIN_OFF);
}

TEST_F(FXSendMixerStatusRecordTest, RecordsOfAnotherVersionOrTooShortAreRefusedAndChangeNothing)
{
    mSystem.Send(0x1002, {0x76, 0x00});
    const std::vector<std::vector<UBYTE>> before = mSystem.Images();
    sTestFXSendRecord scene;
    scene.mSends[2].mGain = 0;
    scene.mSends[2].mMute = true;
    sTestFXSendRecord otherVersion = scene;
    otherVersion.mVersion = 2;
    std::vector<UBYTE> shortRecord = scene.Bytes();
    shortRecord.pop_back();

    mSystem.Request(M_ALL_SET_CURRENT_STORE, otherVersion.Bytes());
    mSystem.Request(M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, shortRecord);
    mSystem.Request(M_ALL_SET_CURRENT_STORE, {});
    const auto absolute = mSystem.Request(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, shortRecord);
    const auto oneRecord = mSystem.Request(M_ALL_RELATIVE_UPDATE_CURRENT_STORE, scene.Bytes());
    const auto secondTooShort = mSystem.Request(M_ALL_RELATIVE_UPDATE_CURRENT_STORE,
                                                FXSendRecordTestJoin(scene.Bytes(), shortRecord));

    EXPECT_EQ(mSystem.Images(), before);
    for (const auto& reply : {absolute, oneRecord, secondTooShort}) {
        EXPECT_EQ(reply.first, M_REPLY_FAIL);
        EXPECT_TRUE(reply.second.empty());
    }
    cRecordingEventLogger& log = mSystem.Log();
    EXPECT_EQ(log.CountErrors("Mismatched version numbers"), 1);
    EXPECT_EQ(log.CountErrors("FX send mixer status record refused: 592 bytes from offset 0, expected 593"), 2);
    EXPECT_EQ(log.CountErrors("FX send mixer status record refused: 592 bytes from offset 593, expected 593"), 1);
    EXPECT_EQ(log.CountErrors("No FX send mixer status record at offset 0 of a 0-byte message"), 1);
    EXPECT_EQ(log.CountErrors("No FX send mixer status record at offset 593 of a 593-byte message"), 1);
}

} // namespace
