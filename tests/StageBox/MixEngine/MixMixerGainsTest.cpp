#include "tests/StageBox/MixMixerTestRack.h"

#include <gtest/gtest.h>

namespace {

// Coefficients of the standard table: 4.27 words of the mix-to-mix matrix (shifted right by 4)
// and 3.24 direct-output words (shifted right by 2).
constexpr ULONG kCoefficient0dB = 8388608;
constexpr ULONG kCoefficientMinus6dB = 4204263;
constexpr ULONG kDirectOut0dB = 67108864;
constexpr ULONG kDirectOutMinus4dB = 42342830;

UWORD Word(GAIN gain)
{
    return GainToUWORD(gain);
}

class MixMixerGains : public ::testing::Test
{
protected:
    cMixMixer& Mixer() { return mRack->Mixer(); }
    GAIN Raw(UBYTE source, UBYTE destination) { return Mixer().GetRawGain(source, destination); }

    std::unique_ptr<cMixMixerTestRack> mRack = std::make_unique<cMixMixerTestRack>();
};

TEST_F(MixMixerGains, GroupsReachAuxesAndFXSendsThroughTheirSends)
{
    mRack->SendGain(0x2000 + 0, -512);
    mRack->SendGain(0x4280 + 5, -1536);
    mRack->SendGain(0x4280 + 4, -768);
    EXPECT_EQ(Raw(0, 5), -2048) << "post: level + send";
    EXPECT_EQ(Raw(0, 4), -1280) << "a mono FX send takes the aux law";
    mRack->Send(0x3280 + 5, {1});
    EXPECT_EQ(Raw(0, 5), -1536) << "pre: the send alone";
    mRack->Send(0x2040 + 0, {1});
    EXPECT_EQ(Raw(0, 5), GAIN_OFF) << "a muted group sends nothing, pre or post";
    mRack->Send(0x2040 + 0, {0});
    mRack->Send(0x2280 + 5, {0});
    EXPECT_EQ(Raw(0, 5), GAIN_OFF);

    // The stereo group 2/3: each leg 6 dB down into a mono aux; into the stereo aux 9/10 each
    // leg reaches its own side only.
    mRack->SendGain(0x2000 + 2, 0);
    mRack->SendGain(0x4280 + 64 * 2 + 5, -1536);
    EXPECT_EQ(Raw(2, 5), -3072);
    EXPECT_EQ(Raw(3, 5), -3072);
    mRack->SendGain(0x4280 + 64 * 2 + 9, -1536);
    mRack->SendWord(0x5280 + 64 * 2 + 9, 37);
    EXPECT_EQ(Raw(2, 9), -1536) << "balance law at the centre: both legs at full level";
    EXPECT_EQ(Raw(3, 10), -1536);
    EXPECT_EQ(Raw(2, 10), GAIN_OFF);
    EXPECT_EQ(Raw(3, 9), GAIN_OFF);
    EXPECT_EQ(mRack->MixMixWord(2, 9), kCoefficientMinus6dB * 16 + MMSSI_GROUP);

    // A mono group panned hard left into a stereo aux.
    mRack->SendGain(0x4280 + 9, 0);
    mRack->SendWord(0x5280 + 9, 0);
    EXPECT_EQ(Raw(0, 9), -512);
    EXPECT_EQ(Raw(0, 10), GAIN_OFF);
    mRack->SendWord(0x5280 + 9, 37);
    EXPECT_EQ(Raw(0, 9), -1536) << "pan law: -4 dB each side at the centre";
    EXPECT_EQ(Raw(0, 10), -1536);
}

TEST_F(MixMixerGains, MainsTakeTheImageControlThroughThePanAndBalanceLaws)
{
    mRack->SendGain(0x2000 + 0, 0);
    mRack->Send(0x2080 + 0, {1});
    mRack->SendWord(0x2100 + 0, 0);
    EXPECT_EQ(Raw(0, 11), 0);
    EXPECT_EQ(Raw(0, 12), GAIN_OFF);
    mRack->SendWord(0x2100 + 0, 37);
    EXPECT_EQ(Raw(0, 11), -1024);
    EXPECT_EQ(Raw(0, 12), -1024);
    EXPECT_EQ(mRack->MixMixWord(0, 12), 5292853u * 16 + MMSSI_GROUP);

    mRack->SendGain(0x2000 + 2, 0);
    mRack->Send(0x2080 + 2, {1});
    EXPECT_EQ(Raw(2, 11), 0);
    EXPECT_EQ(Raw(3, 12), 0);
    EXPECT_EQ(Raw(2, 12), GAIN_OFF) << "the left leg never reaches main right";
    mRack->SendWord(0x2100 + 2, 50);
    EXPECT_EQ(Raw(2, 11), -1260) << "balance towards the right takes the left leg down";
    EXPECT_EQ(Raw(3, 12), 0);
    mRack->Send(0x2080 + 2, {0});
    EXPECT_EQ(Raw(2, 11), GAIN_OFF);
    EXPECT_EQ(Raw(3, 12), GAIN_OFF);
}

TEST_F(MixMixerGains, MatricesTakeGroupsAuxesAndMains)
{
    mRack->SendGain(0x2000 + 0, 0);
    mRack->SendGain(0x8280 + 17, -1024);
    EXPECT_EQ(Raw(0, 17), -1024);
    mRack->Send(0x2040 + 0, {1});
    EXPECT_EQ(Raw(0, 17), GAIN_OFF);
    mRack->Send(0x7280 + 17, {1});
    EXPECT_EQ(Raw(0, 17), -1024) << "a pre matrix send ignores the mute";

    mRack->SendGain(0x2000 + 9, 0);
    mRack->SendGain(0x8280 + 64 * 9 + 17, 0);
    EXPECT_EQ(Raw(9, 17), -1536) << "a stereo aux into a mono matrix";
    EXPECT_EQ(Raw(10, 17), -1536);

    mRack->SendGain(0x2000 + 11, 0);
    mRack->SendGain(0x8280 + 64 * 11 + 18, 0);
    mRack->SendWord(0x9280 + 64 * 11 + 18, 37);
    EXPECT_EQ(Raw(11, 18), 0);
    EXPECT_EQ(Raw(12, 19), 0);
    EXPECT_EQ(Raw(12, 18), GAIN_OFF) << "paired mains: main right stays out of the matrix's left";
    EXPECT_EQ(Raw(11, 19), GAIN_OFF);
    EXPECT_EQ(Raw(11, 17), GAIN_OFF) << "matrix send off until its level is set";
}

TEST(MixMixerGainModes, UnpairedMainsReachBothSidesOfAStereoMatrix)
{
    // Mains 0/1, PAFL 2/3, stereo matrix 4/5.
    cMixMixerTestRack rack({0, 0, 0, 0, 0, 0, MAIN_MIX_MODE_LR, false, 1, 0, 1});
    rack.SendGain(0x2000 + 1, 0);
    rack.SendGain(0x8280 + 64 * 1 + 4, 0);
    rack.SendWord(0x9280 + 64 * 1 + 4, 37);
    EXPECT_EQ(rack.Mixer().GetRawGain(1, 4), -1024) << "main right reaches the matrix's left through its pan";
    EXPECT_EQ(rack.Mixer().GetRawGain(1, 5), -1024);
}

TEST(MixMixerGainModes, ARightMainLegLeavesTheNextChannelsMatrixSendsAlone)
{
    // Mains L 0, R 1, C 2, LFE 3, LS 4, RS 5, PAFL 6/7, mono matrix 8.
    cMixMixerTestRack rack({0, 0, 0, 0, 0, 0, MAIN_MIX_MODE_5_1, true, 0, 1, 1});
    cMixMixer& mixer = rack.Mixer();
    rack.SendGain(0x2000 + 2, -2560);
    rack.SendGain(0x8280 + 64 * 2 + 8, 0);
    ASSERT_EQ(mixer.GetRawGain(2, 8), -2560);
    rack.SendGain(0x8280 + 64 * 1 + 8, 0);
    rack.SendGain(0x2000 + 1, 0);
    EXPECT_EQ(mixer.GetRawGain(1, 8), -1536) << "a paired main leg into a mono matrix, 6 dB down";
    EXPECT_EQ(mixer.GetRawGain(2, 8), -2560) << "the centre keeps its own level into the matrix";
}

TEST_F(MixMixerGains, ControlGroupsScaleAndMuteTheirMembers)
{
    mRack->SendGain(0x2000 + 0, -512);
    mRack->Send(0x2080 + 0, {1});
    mRack->SendGain(0x4280 + 5, 0);
    mRack->SendGain(0x4280 + 6, -256);
    mRack->Send(0x3280 + 6, {1});
    EXPECT_EQ(mRack->mMixProc.GetLastMixDirectOutCoefficient(0), 53306465u);
    mRack->Watch(0xAD78 + 0);

    mRack->Send(0xA500 + 64 * 1 + 0, {1});
    EXPECT_EQ(Raw(0, 11), GAIN_OFF) << "a control group starts off until its level arrives";
    Mixer().SetDCAGroupGain(1, -512);
    EXPECT_EQ(Raw(0, 11), -2048);
    EXPECT_EQ(Raw(0, 5), -1024);
    EXPECT_EQ(mRack->mMixProc.GetLastMixDirectOutCoefficient(0), kDirectOutMinus4dB);

    mRack->mSystem.DeliverAll();
    mRack->mListener.ClearReceived();
    Mixer().SetDCAGroupMute(1, true);
    mRack->mSystem.DeliverAll();
    EXPECT_EQ(Raw(0, 11), GAIN_OFF);
    EXPECT_EQ(Raw(0, 5), GAIN_OFF) << "post sends follow the group";
    EXPECT_EQ(Raw(0, 6), -256) << "pre sends stay";
    EXPECT_EQ(mRack->mMixProc.GetLastMixDirectOutCoefficient(0), 0u);
    EXPECT_TRUE(Mixer().IsChannelMutedByDCA(0));
    EXPECT_EQ(mRack->Sent(0xAD78 + 0), (std::vector<std::vector<UBYTE>>{{1}}));
    EXPECT_TRUE(Mixer().AreAnyGroupsInDCAGroup(1));
    EXPECT_FALSE(Mixer().AreAnyGroupsInDCAGroup(2));
}

TEST_F(MixMixerGains, OutputBalanceTakesEachHalfOfAPairDownOnItsOwnSide)
{
    mRack->SendGain(0x2000 + 9, 0);
    EXPECT_EQ(mRack->mMixProc.GetLastMixDirectOutCoefficient(9), kDirectOut0dB);
    EXPECT_EQ(mRack->mMixProc.GetLastMixDirectOutCoefficient(10), kDirectOut0dB);
    mRack->SendWord(0xAF38 + 9, 0);
    EXPECT_EQ(mRack->mMixProc.GetLastMixDirectOutCoefficient(9), kDirectOut0dB);
    EXPECT_EQ(mRack->mMixProc.GetLastMixDirectOutCoefficient(10), 0u) << "hard left: the right half is off";

    // A mono mix has no other half: the next mix is left alone.
    mRack->SendGain(0x2000 + 6, 0);
    mRack->SendWord(0xAF38 + 5, 0);
    EXPECT_EQ(mRack->Mix(6).mBalanceGainRight, 0);
    EXPECT_EQ(mRack->mMixProc.GetLastMixDirectOutCoefficient(6), kDirectOut0dB);
    mRack->SendWord(0xAF38 + 63, 0);
    EXPECT_EQ(mRack->Mix(63).mOutputBalance, 0);
    EXPECT_EQ(mRack->mSystem.Log().ErrorCount(), 0);
}

TEST(MixMixerGainModes, LCRSpreadsEachSideOfThePanOverThePanLaw)
{
    // Group 0, stereo group 1/2, mains L 3, R 4, C 5 (6 unused).
    cMixMixerTestRack rack({1, 1, 0, 0, 0, 0, MAIN_MIX_MODE_LCR, true, 0, 0, 1});
    rack.SendGain(0x2000 + 0, 0);
    rack.Send(0x2080 + 0, {1});
    struct sCase
    {
        UWORD mPosition;
        GAIN mLeft;
        GAIN mRight;
        GAIN mCentre;
    };
    for (const sCase& c : std::vector<sCase>{{37, GAIN_OFF, GAIN_OFF, 0},
                                              {18, -1024, GAIN_OFF, -1024},
                                              {0, 0, GAIN_OFF, GAIN_OFF},
                                              {74, GAIN_OFF, 0, GAIN_OFF},
                                              {56, GAIN_OFF, -1024, -1024}}) {
        SCOPED_TRACE(c.mPosition);
        rack.SendWord(0x2100 + 0, c.mPosition);
        EXPECT_EQ(rack.Mixer().GetRawGain(0, 3), c.mLeft);
        EXPECT_EQ(rack.Mixer().GetRawGain(0, 4), c.mRight);
        EXPECT_EQ(rack.Mixer().GetRawGain(0, 5), c.mCentre);
    }
    rack.SendGain(0x2000 + 1, 0);
    rack.Send(0x2080 + 1, {1});
    EXPECT_EQ(rack.Mixer().GetRawGain(1, 3), 0) << "a stereo group keeps the balance law and no centre";
    EXPECT_EQ(rack.Mixer().GetRawGain(2, 4), 0);
    EXPECT_EQ(rack.Mixer().GetRawGain(1, 5), GAIN_OFF);
}

TEST(MixMixerGainModes, SurroundSpreadsFrontBackCentreAndLFE)
{
    // Group 0, stereo group 1/2, mains L 3, R 4, C 5, LFE 6, LS 7, RS 8.
    cMixMixerTestRack rack({1, 1, 0, 0, 0, 0, MAIN_MIX_MODE_5_1, true, 0, 0, 1});
    cMixMixer& mixer = rack.Mixer();
    rack.SendGain(0x2000 + 0, 0);
    rack.Send(0x2080 + 0, {1});
    rack.SendWord(0x2100 + 0, 37);
    struct sExpected
    {
        GAIN mLeft, mRight, mCentre, mLeftSurround, mRightSurround;
    };
    auto expect = [&](const sExpected& e) {
        EXPECT_EQ(mixer.GetRawGain(0, 3), e.mLeft);
        EXPECT_EQ(mixer.GetRawGain(0, 4), e.mRight);
        EXPECT_EQ(mixer.GetRawGain(0, 5), e.mCentre);
        EXPECT_EQ(mixer.GetRawGain(0, 7), e.mLeftSurround);
        EXPECT_EQ(mixer.GetRawGain(0, 8), e.mRightSurround);
    };
    {
        SCOPED_TRACE("LCR at the centre, all to the front");
        expect({GAIN_OFF, GAIN_OFF, 0, GAIN_OFF, GAIN_OFF});
    }
    {
        SCOPED_TRACE("LCR+ with full divergence: no centre");
        rack.Send(0x2180 + 0, {2});
        expect({-1024, -1024, GAIN_OFF, GAIN_OFF, GAIN_OFF});
    }
    {
        SCOPED_TRACE("LR, half front and half back");
        rack.Send(0x2180 + 0, {0});
        rack.SendWord(0x2140 + 0, 37);
        expect({-2048, -2048, GAIN_OFF, -2048, -2048});
    }
    {
        SCOPED_TRACE("all to the back, 3 dB down");
        rack.SendWord(0x2140 + 0, 74);
        rack.SendGain(0x2240 + 0, -768);
        expect({GAIN_OFF, GAIN_OFF, GAIN_OFF, -1792, -1792});
    }
    rack.SendGain(0x2200 + 0, -2560);
    EXPECT_EQ(mixer.GetRawGain(0, 6), -2560) << "the LFE takes its own send";
    rack.Send(0x2080 + 0, {0});
    EXPECT_EQ(mixer.GetRawGain(0, 6), GAIN_OFF);

    rack.SendGain(0x2000 + 1, 0);
    rack.Send(0x2080 + 1, {1});
    rack.SendGain(0x2200 + 1, -2560);
    EXPECT_EQ(mixer.GetRawGain(1, 6), -4096) << "each leg of a stereo group 6 dB down into the LFE";
    EXPECT_EQ(mixer.GetRawGain(2, 6), -4096);
    EXPECT_EQ(mixer.GetRawGain(1, 5), 0) << "LCR mode at the centre: the centre only, for both legs";
    EXPECT_EQ(mixer.GetRawGain(2, 5), 0);
    EXPECT_EQ(mixer.GetRawGain(1, 3), GAIN_OFF);
}

TEST(MixMixerGainModes, MonoMainsTakeTheirOwnRouting)
{
    for (eMainMixMode mode : {MAIN_MIX_MODE_LR_M, MAIN_MIX_MODE_LR_MSUM}) {
        SCOPED_TRACE(int(mode));
        // Group 0, stereo group 1/2, mains L 3, R 4, mono 5.
        cMixMixerTestRack rack({1, 1, 0, 0, 0, 0, mode, true, 0, 0, 1});
        cMixMixer& mixer = rack.Mixer();
        rack.SendGain(0x2000 + 0, -256);
        rack.SendGain(0x2000 + 1, 0);
        rack.Send(0x20C0 + 0, {1});
        rack.Send(0x20C0 + 1, {1});
        const bool separate = mode == MAIN_MIX_MODE_LR_M;
        EXPECT_EQ(mixer.GetRawGain(0, 5), separate ? -256 : GAIN_OFF);
        EXPECT_EQ(mixer.GetRawGain(2, 5), separate ? -1536 : GAIN_OFF);
        rack.Send(0x2080 + 0, {1});
        rack.Send(0x2080 + 1, {1});
        EXPECT_EQ(mixer.GetRawGain(0, 5), -256);
        EXPECT_EQ(mixer.GetRawGain(1, 5), -1536);
        rack.Send(0x2040 + 1, {1});
        EXPECT_EQ(mixer.GetRawGain(1, 5), GAIN_OFF);
    }
}

TEST_F(MixMixerGains, TheDriverWritesZeroBelowTheFloorAndUnchangedGainsAreNotWritten)
{
    cMixMixerDriver& driver = *mRack->mDriver;
    driver.SetMatrixGain(0, 5, -26603);
    EXPECT_EQ(mRack->MixMixWord(0, 5), 53u * 16 + MMSSI_GROUP);
    driver.SetMatrixGain(0, 5, -26604);
    EXPECT_EQ(mRack->MixMixWord(0, 5), ULONG(MMSSI_GROUP));
    driver.SetMatrixGain(5, 17, 0);
    EXPECT_EQ(mRack->MixMixWord(5, 17), kCoefficient0dB * 16 + MMSSI_MIX);
    driver.SetMixGain(5, -26603);
    EXPECT_EQ(mRack->mMixProc.GetLastMixDirectOutCoefficient(5), 428u);
    driver.SetMixGain(5, -26604);
    EXPECT_EQ(mRack->mMixProc.GetLastMixDirectOutCoefficient(5), 0u);
    driver.SetMixSourcePoint(5, 0, true);
    EXPECT_EQ(driver.GetMixSourcePoint(5), MMSSI_GROUP);

    mRack->SendGain(0x2000 + 0, 0);
    mRack->Send(0x2080 + 0, {1});
    mRack->Watch(0x1000 + 0 + 64 * 11);
    const ULONG writes = mRack->mFPGAMixer->GetNumberOfCoefficientWrites();
    Mixer().SetRawGain(0, 11, -1024);
    Mixer().SetThisMixsGains(0);
    mRack->mSystem.DeliverAll();
    EXPECT_EQ(mRack->mFPGAMixer->GetNumberOfCoefficientWrites(), writes);
    EXPECT_TRUE(mRack->Sent(0x1000 + 64 * 11).empty());
    Mixer().SetRawGain(0, 11, -2048);
    mRack->mSystem.DeliverAll();
    EXPECT_EQ(mRack->mFPGAMixer->GetNumberOfCoefficientWrites(), writes + 1);
    EXPECT_EQ(mRack->Sent(0x1000 + 64 * 11), (std::vector<std::vector<UBYTE>>{{0x78, 0x00}}));
    EXPECT_EQ(Word(-2048), 0x7800);
}

} // namespace
