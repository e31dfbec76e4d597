#include "tests/StageBox/DCARackTestSystem.h"

#include "KVNet/Core/UnitConversions.h"
#include "StageBox/Core/AudioObjects/CrossFadeTime.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <memory>
#include <vector>

namespace {

using tDCASceneTestPayloads = cDCARackTestSystem::tPayloads;

constexpr UWORD kDCASceneTestGain = 0x1000;
constexpr UWORD kDCASceneTestMute = 0x1020;
constexpr UWORD kDCASceneTestListen = 0x1040;
constexpr UWORD kDCASceneTestAddMode = 0x1180;
constexpr UWORD kDCASceneTestActive = 0x118A;
constexpr UWORD kDCASceneTestForce = 0x11B2;

// A scene record written by hand; by default that of a fresh rack.
struct sDCASceneTestRecord
{
    struct sGroup
    {
        bool mMute = false;
        bool mForce = false;
        GAIN mGain = 0;
    };

    sDCASceneTestRecord()
    {
        for (UBYTE group = 25; group < 32; ++group)
            mGroups[group].mForce = true;
    }

    std::vector<UBYTE> Bytes() const
    {
        std::vector<UBYTE> bytes{mVersion};
        for (const sGroup& group : mGroups) {
            bytes.push_back(group.mMute ? 1 : 0);
            bytes.push_back(group.mForce ? 1 : 0);
            bytes.push_back(UBYTE(UWORD(group.mGain) >> 8));
            bytes.push_back(UBYTE(UWORD(group.mGain) & 0xFF));
        }
        return bytes;
    }

    UBYTE mVersion = 1;
    std::array<sGroup, 32> mGroups{};
};

// The gain of a group in a reply's record.
GAIN DCASceneTestGainOf(const std::vector<UBYTE>& record, UBYTE group)
{
    const size_t offset = 3 + 4 * size_t(group);
    return GAIN(UWORD((record.at(offset) << 8) | record.at(offset + 1)));
}

std::vector<UBYTE> DCASceneTestGain(GAIN gain)
{
    const UWORD value = GainToUWORD(gain);
    return {UBYTE(value >> 8), UBYTE(value & 0xFF)};
}

class DCALevelsAndMutesSceneTest : public ::testing::Test
{
protected:
    ~DCALevelsAndMutesSceneTest() override { gCrossFadeTimeInFrames = 0; }

    cDCALevelsAndMutes& DCA() { return mRack.DCA(); }
    void SendDCA(UWORD method, const std::vector<UBYTE>& payload) { mRack.Send(DCA(), method, payload); }
    std::pair<UWORD, std::vector<UBYTE>> Request(UWORD method, const std::vector<UBYTE>& payload)
    {
        return mRack.Request(DCA(), method, payload);
    }
    // Input 3 is a member of the group, at 0 dB.
    void AssignInput(UBYTE group)
    {
        mRack.Send(mRack.Inputs(), UWORD(cInputMixer::kMainGainBase + 3), DCASceneTestGain(0));
        mRack.Send(mRack.Inputs(), UWORD(cInputMixer::kInDCAGroupBase + 32 * 3 + group), {1});
    }

    cDCARackTestSystem mRack;
};

TEST_F(DCALevelsAndMutesSceneTest, TheRecordHoldsEveryGroupsMuteForceAndCurrentLevel)
{
    SendDCA(kDCASceneTestGain + 0, DCASceneTestGain(-2560));
    SendDCA(kDCASceneTestMute + 1, {1});
    SendDCA(kDCASceneTestForce + 2, {1});
    SendDCA(kDCASceneTestListen + 10 * 3 + 0, {1});
    SendDCA(kDCASceneTestGain + 4, {0x00, 0x00});

    sDCASceneTestRecord expected;
    expected.mGroups[0].mGain = -2560;
    expected.mGroups[1].mMute = true;
    expected.mGroups[2].mForce = true;
    expected.mGroups[4].mGain = GAIN_OFF;
    const auto reply = Request(M_ALL_GET_CURRENT_STORE, {});
    EXPECT_EQ(reply.first, M_REPLY_OK);
    EXPECT_EQ(reply.second, expected.Bytes()) << "129 bytes; listens are no part of a scene";
}

TEST_F(DCALevelsAndMutesSceneTest, ARecallAppliesTheRecordExceptWhatIsSafe)
{
    AssignInput(4);
    mRack.RecallFilter().mDCA[3].mGain = true;
    mRack.RecallFilter().mDCA[4].mMute = true;
    for (UWORD method : {UWORD(kDCASceneTestGain + 3), UWORD(kDCASceneTestForce + 3), UWORD(kDCASceneTestGain + 4),
                         UWORD(kDCASceneTestMute + 4), UWORD(kDCASceneTestMute + 5), UWORD(kDCASceneTestGain + 6)})
        mRack.Watch(DCA(), method);
    sDCASceneTestRecord record;
    record.mGroups[3].mGain = -5120;
    record.mGroups[3].mForce = true;
    record.mGroups[4].mMute = true;
    record.mGroups[4].mGain = -1536;
    record.mGroups[5].mMute = true;

    Request(M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, record.Bytes());
    EXPECT_EQ(DCA().GetDCAAttributes(3).mGain.target, 0) << "the level of group 3 is safe, its force too";
    EXPECT_FALSE(DCA().GetDCAAttributes(3).mForceToZerodB);
    EXPECT_FALSE(DCA().GetDCAAttributes(4).mMute) << "the mute of group 4 is safe";
    EXPECT_EQ(DCA().GetDCAAttributes(4).mGain.current, -1536);
    EXPECT_EQ(mRack.Inputs().CalculateTotalMainGain(3), -1536);
    EXPECT_TRUE(DCA().GetDCAAttributes(5).mMute);
    EXPECT_TRUE(mRack.SentBy(DCA(), kDCASceneTestGain + 3).empty());
    EXPECT_TRUE(mRack.SentBy(DCA(), kDCASceneTestForce + 3).empty());
    EXPECT_EQ(mRack.SentBy(DCA(), kDCASceneTestGain + 4), (tDCASceneTestPayloads{{0x7A, 0x00, 0x00, 0x00}}));
    EXPECT_TRUE(mRack.SentBy(DCA(), kDCASceneTestMute + 4).empty());
    EXPECT_EQ(mRack.SentBy(DCA(), kDCASceneTestMute + 5), (tDCASceneTestPayloads{{1}}));
    EXPECT_TRUE(mRack.SentBy(DCA(), kDCASceneTestGain + 6).empty()) << "only changes are sent";

    Request(M_ALL_SET_CURRENT_STORE, record.Bytes());
    EXPECT_EQ(DCA().GetDCAAttributes(3).mGain.target, -5120) << "method 10 ignores the safes";
    EXPECT_TRUE(DCA().GetDCAAttributes(3).mForceToZerodB);
    EXPECT_EQ(mRack.SentBy(DCA(), kDCASceneTestForce + 3), (tDCASceneTestPayloads{{1}}));
}

TEST_F(DCALevelsAndMutesSceneTest, ARecallFadesOverTheSceneCrossfadeTime)
{
    AssignInput(4);
    mRack.Watch(DCA(), kDCASceneTestGain + 4);
    sDCASceneTestRecord record;
    record.mGroups[4].mGain = -5120;
    gCrossFadeTimeInFrames = 20;
    mRack.System().Tick(2);
    ASSERT_TRUE(DCA().IsRestingFromTicks());
    Request(M_ALL_SET_CURRENT_STORE, record.Bytes());
    EXPECT_EQ(mRack.SentBy(DCA(), kDCASceneTestGain + 4), (tDCASceneTestPayloads{{0x6C, 0x00, 0x00, 0x14}}));
    EXPECT_EQ(mRack.Inputs().CalculateTotalMainGain(3), 0) << "the members follow the ramp";
    mRack.System().Tick(4);
    EXPECT_EQ(mRack.Inputs().CalculateTotalMainGain(3), -1024);
    mRack.System().Tick(16);
    EXPECT_EQ(mRack.Inputs().CalculateTotalMainGain(3), -5120);
    EXPECT_EQ(mRack.SentBy(DCA(), kDCASceneTestGain + 4).size(), 1u);
    mRack.System().Tick(6);
    EXPECT_TRUE(DCA().IsRestingFromTicks()) << "between crossfades the groups rest";
}

TEST_F(DCALevelsAndMutesSceneTest, RecordsOfAnotherVersionOrShortOnesAreRefused)
{
    sDCASceneTestRecord record;
    record.mGroups[0].mMute = true;
    record.mVersion = 2;
    mRack.Watch(DCA(), kDCASceneTestMute + 0);
    Request(M_ALL_SET_CURRENT_STORE, record.Bytes());
    EXPECT_EQ(mRack.Log().CountErrors("Version number mismatch, Version  = 2"), 1);

    record.mVersion = 1;
    std::vector<UBYTE> shortRecord = record.Bytes();
    shortRecord.pop_back();
    Request(M_ALL_SET_CURRENT_STORE, shortRecord);
    EXPECT_EQ(mRack.Log().CountErrors("Control group status record refused: 128 bytes from offset 0, expected 129"), 1);
    EXPECT_FALSE(DCA().GetDCAAttributes(0).mMute);
    EXPECT_TRUE(mRack.SentBy(DCA(), kDCASceneTestMute + 0).empty());

    const auto absolute = Request(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, shortRecord);
    EXPECT_EQ(absolute.first, M_REPLY_FAIL);
    EXPECT_TRUE(absolute.second.empty());
    std::vector<UBYTE> twoRecords = record.Bytes();
    twoRecords.insert(twoRecords.end(), shortRecord.begin(), shortRecord.end());
    EXPECT_EQ(Request(M_ALL_RELATIVE_UPDATE_CURRENT_STORE, twoRecords).first, M_REPLY_FAIL)
        << "the second record of a relative update is short";
}

TEST_F(DCALevelsAndMutesSceneTest, AnAbsoluteUpdateKeepsTheItemsInScopeAndTakesTheRestFromTheScene)
{
    SendDCA(kDCASceneTestGain + 0, DCASceneTestGain(-1280));
    SendDCA(kDCASceneTestGain + 1, DCASceneTestGain(-768));
    SendDCA(kDCASceneTestMute + 1, {1});
    mRack.UpdateFilter().mDCA[0].mGain = true;
    mRack.UpdateFilter().mDCA[1].mMute = true;
    sDCASceneTestRecord stored;
    stored.mGroups[0].mGain = -5120;
    stored.mGroups[1].mGain = -2560;

    const auto reply = Request(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, stored.Bytes());
    ASSERT_EQ(reply.first, M_REPLY_OK);
    sDCASceneTestRecord expected = stored;
    expected.mGroups[0].mGain = -1280;
    expected.mGroups[1].mMute = true;
    EXPECT_EQ(reply.second, expected.Bytes());
    EXPECT_EQ(DCA().GetDCAAttributes(1).mGain.current, -768) << "the live groups are untouched";
}

TEST_F(DCALevelsAndMutesSceneTest, ARelativeUpdateAddsTheChangeSinceTheRecall)
{
    struct sDCASceneTestRelativeCase
    {
        GAIN mReference;
        GAIN mStored;
        GAIN mCurrent;
        GAIN mExpected;
    };
    const sDCASceneTestRelativeCase cases[] = {
        {-2560, -5120, -1280, -3840},
        {-5120, 0, 2560, 2560},
        {GAIN_OFF, GAIN_OFF, GAIN_OFF, -25344},
        {0, -25000, -1000, GAIN_OFF},
    };
    sDCASceneTestRecord reference;
    sDCASceneTestRecord stored;
    for (UBYTE group = 0; group < 4; ++group) {
        const sDCASceneTestRelativeCase& c = cases[group];
        reference.mGroups[group].mGain = c.mReference;
        stored.mGroups[group].mGain = c.mStored;
        SendDCA(UWORD(kDCASceneTestGain + group), DCASceneTestGain(c.mCurrent));
        mRack.UpdateFilter().mDCA[group].mGain = true;
    }
    stored.mGroups[4].mGain = -2560;
    SendDCA(kDCASceneTestGain + 4, DCASceneTestGain(-512));
    std::vector<UBYTE> payload = reference.Bytes();
    const std::vector<UBYTE> second = stored.Bytes();
    payload.insert(payload.end(), second.begin(), second.end());

    const auto reply = Request(M_ALL_RELATIVE_UPDATE_CURRENT_STORE, payload);
    ASSERT_EQ(reply.first, M_REPLY_OK);
    for (UBYTE group = 0; group < 4; ++group)
        EXPECT_EQ(DCASceneTestGainOf(reply.second, group), cases[group].mExpected) << int(group);
    EXPECT_EQ(DCASceneTestGainOf(reply.second, 4), -2560) << "a level out of scope keeps the scene's own";
}

TEST_F(DCALevelsAndMutesSceneTest, WhileTrackingAnUpdateWithNothingChangedFailsAndChangesDecideTheScope)
{
    sDCASceneTestRecord stored;
    stored.mGroups[7].mGain = -5120;
    stored.mGroups[8].mGain = -5120;
    std::vector<UBYTE> twoRecords = stored.Bytes();
    twoRecords.insert(twoRecords.end(), twoRecords.begin(), twoRecords.end());

    Request(M_CURRENT_STORE_TRACKING_CHANGES, {1});
    EXPECT_TRUE(DCA().GetTrackingChanges());
    for (UWORD method : {M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, M_ALL_RELATIVE_UPDATE_CURRENT_STORE}) {
        const auto reply = Request(method, method == M_ALL_RELATIVE_UPDATE_CURRENT_STORE ? twoRecords : stored.Bytes());
        EXPECT_EQ(reply.first, M_REPLY_FAIL) << method;
        EXPECT_TRUE(reply.second.empty());
    }

    SendDCA(kDCASceneTestGain + 7, DCASceneTestGain(-256));
    EXPECT_TRUE(DCA().GetDirty());
    const auto reply = Request(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, stored.Bytes());
    ASSERT_EQ(reply.first, M_REPLY_OK);
    EXPECT_EQ(DCASceneTestGainOf(reply.second, 7), -256) << "the changed level is taken from the desk";
    EXPECT_EQ(DCASceneTestGainOf(reply.second, 8), -5120);

    // Holding a group at 0 dB is a change of its level.
    Request(M_CURRENT_STORE_TRACKING_CHANGES, {1});
    EXPECT_FALSE(DCA().GetDirty());
    SendDCA(kDCASceneTestForce + 8, {1});
    EXPECT_TRUE(DCA().GetDCASceneSafeRecallFilter(true, 8).mGain);
    Request(M_CURRENT_STORE_TRACKING_CHANGES, {0});
    EXPECT_FALSE(DCA().GetDirty());
    EXPECT_FALSE(DCA().GetDCASceneSafeRecallFilter(true, 8).mGain) << "without tracking the update filter counts";
}

TEST_F(DCALevelsAndMutesSceneTest, LeavingAScenePreviewClearsEveryListenOnlyWhenListeningChangedMeanwhile)
{
    AssignInput(2);
    SendDCA(kDCASceneTestAddMode + 0, {1});
    mRack.Send(mRack.Inputs(), UWORD(cInputMixer::kPAFLStateBase + 10 * 7 + 0), {1});
    SendDCA(kDCASceneTestListen + 10 * 2 + 1, {1});

    DCA().SetOffline(true);
    DCA().SetOffline(false);
    EXPECT_TRUE(DCA().GetDCAAttributes(2).mPAFLState[1]) << "nothing was evaluated during the preview";
    EXPECT_TRUE(mRack.Inputs().GetInputAttributes(7).mPAFLOn[0]);

    for (UWORD method : {UWORD(kDCASceneTestListen + 10 * 2 + 1), UWORD(kDCASceneTestListen + 10 * 31 + 9),
                         UWORD(kDCASceneTestActive + 0), UWORD(kDCASceneTestActive + 9)})
        mRack.Watch(DCA(), method);
    mRack.Watch(mRack.Inputs(), UWORD(cInputMixer::kPAFLStateBase + 10 * 100 + 1));
    DCA().SetOffline(true);
    mRack.Send(mRack.Inputs(), UWORD(cInputMixer::kPAFLStateBase + 10 * 9 + 0), {1});
    mRack.ClearWatched();
    DCA().SetOffline(false);
    EXPECT_FALSE(DCA().GetDCAAttributes(2).mPAFLState[1]);
    EXPECT_FALSE(DCA().GetPAFLAddMode(0));
    EXPECT_FALSE(DCA().IsPAFLActive(0));
    EXPECT_FALSE(mRack.Inputs().GetInputAttributes(7).mPAFLOn[0]);
    EXPECT_FALSE(mRack.Inputs().IsPAFLActive(3, 1));
    EXPECT_EQ(mRack.SentBy(DCA(), kDCASceneTestListen + 10 * 2 + 1), (tDCASceneTestPayloads{{0}}));
    EXPECT_EQ(mRack.SentBy(DCA(), kDCASceneTestListen + 10 * 31 + 9), (tDCASceneTestPayloads{{0}}))
        << "every group listen of every bus is sent";
    EXPECT_EQ(mRack.SentBy(DCA(), kDCASceneTestActive + 0), (tDCASceneTestPayloads{{0}}));
    EXPECT_EQ(mRack.SentBy(DCA(), kDCASceneTestActive + 9), (tDCASceneTestPayloads{{0}}));
    EXPECT_EQ(mRack.SentBy(mRack.Inputs(), UWORD(cInputMixer::kPAFLStateBase + 10 * 100 + 1)),
              (tDCASceneTestPayloads{{0}}))
        << "the mixers report every listen, on or not";
}

// --- Storage ----------------------------------------------------------------------------------

class DCALevelsAndMutesStorageTest : public ::testing::Test
{
protected:
    static constexpr qint64 kStorageSize = 0x10000;
    static constexpr int kEndSentinelOffset = 608;

    DCALevelsAndMutesStorageTest() { Restart(); }

    void Restart()
    {
        mDCA.reset();
        mStorage.reset();
        mStorage = std::make_unique<cNonVolatileStorageManager>(mFile.Path(), kStorageSize, false, true);
        mDCA = std::make_unique<cDCALevelsAndMutes>(*mStorage, mRecallFilter, mUpdateFilter, mConfiguration);
    }

    cKVNetTestSystem mSystem;
    cTemporaryStorageFile mFile;
    cStageBoxSceneSafesOrRecallFilter mRecallFilter;
    cStageBoxSceneSafesOrRecallFilter mUpdateFilter;
    sMixerConfigurationSettings mConfiguration = cRackMixerTestSystem::StandardConfiguration();
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cDCALevelsAndMutes> mDCA;
};

TEST_F(DCALevelsAndMutesStorageTest, GroupsAndModesSurviveARestartAndDamagedStorageGivesTheDefaults)
{
    mDCA->SetDCAGroupGain(6, 0x7600, 0);
    mDCA->SetDCAGroupMute(7, true);
    mDCA->SetDCAGroupForceToZerodB(25, false);
    mDCA->SetDCAGroupPAFLState(8, 1, true);
    mDCA->SetPAFLAddMode(3, true);
    mDCA->InputAFLMode(4, true);
    mDCA->OutputAFLMode(5, false);
    Restart();
    EXPECT_EQ(mDCA->GetDCAAttributes(6).mGain.current, -2560);
    EXPECT_TRUE(mDCA->GetDCAAttributes(7).mMute);
    EXPECT_FALSE(mDCA->GetDCAAttributes(25).mForceToZerodB);
    EXPECT_TRUE(mDCA->GetDCAAttributes(8).mPAFLState[1]);
    EXPECT_TRUE(mDCA->GetPAFLAddMode(3));
    EXPECT_TRUE(mDCA->GetInputAFLMode(4));
    EXPECT_FALSE(mDCA->GetOutputAFLMode(5));

    mDCA.reset();
    mStorage.reset();
    QByteArray image = mFile.Contents();
    ASSERT_GT(image.size(), kEndSentinelOffset + 1);
    UWORD end = 0;
    std::memcpy(&end, image.constData() + kEndSentinelOffset, sizeof(end));
    EXPECT_EQ(end, cDCALevelsAndMutes::kEndSentinel);
    image[kEndSentinelOffset] = char(image[kEndSentinelOffset] ^ 0x01);
    ASSERT_TRUE(mFile.WriteContents(image));
    Restart();
    EXPECT_EQ(mDCA->GetDCAAttributes(6).mGain.current, 0);
    EXPECT_FALSE(mDCA->GetDCAAttributes(7).mMute);
    EXPECT_TRUE(mDCA->GetDCAAttributes(25).mForceToZerodB);
    EXPECT_FALSE(mDCA->GetDCAAttributes(24).mForceToZerodB);
    EXPECT_FALSE(mDCA->GetDCAAttributes(8).mPAFLState[1]);
    EXPECT_FALSE(mDCA->GetPAFLAddMode(3));
    EXPECT_FALSE(mDCA->GetInputAFLMode(4));
    EXPECT_TRUE(mDCA->GetOutputAFLMode(5));
}

} // namespace
