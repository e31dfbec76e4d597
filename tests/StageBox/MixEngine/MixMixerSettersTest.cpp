#include "tests/StageBox/MixMixerTestRack.h"

#include <gtest/gtest.h>

namespace {

using tPayloads = std::vector<std::vector<UBYTE>>;

class MixMixerSetters : public ::testing::Test
{
protected:
    cMixMixer& Mixer() { return mRack->Mixer(); }
    const sMixAttributes& Mix(UBYTE mix) { return mRack->Mix(mix); }

    // Mono groups 0 and 1 in gang 0 with the given attributes.
    void GangMonoGroups(bool fader, bool mute, bool pans, bool routing)
    {
        sChannelGang& gang = mRack->mGangs.mGangs[0];
        gang.mChannelStripType = CST_MONO_GROUP;
        gang.mMembers[0] = 0;
        gang.mMembers[1] = 1;
        gang.mMembers[2] = 7; // no such group in this configuration
        gang.mAttributes.mFader = fader;
        gang.mAttributes.mMute = mute;
        gang.mAttributes.mPans = pans;
        gang.mAttributes.mRouting = routing;
    }

    std::unique_ptr<cMixMixerTestRack> mRack = std::make_unique<cMixMixerTestRack>();
};

TEST_F(MixMixerSetters, ASettingOnTheLeftHalfReachesTheRightHalfButNotTheOtherWayRound)
{
    mRack->SendGain(0x2000 + 2, -512);
    EXPECT_EQ(Mix(2).mMixGain.current, -512);
    EXPECT_EQ(Mix(3).mMixGain.current, -512);
    mRack->SendGain(0x2000 + 3, -1024);
    EXPECT_EQ(Mix(2).mMixGain.current, -512);
    EXPECT_EQ(Mix(3).mMixGain.current, -1024);

    mRack->Send(0x2080 + 9, {1});
    EXPECT_TRUE(Mix(9).mMainOn);
    EXPECT_FALSE(Mix(10).mMainOn) << "main on writes the right half of a stereo group only";
    mRack->Send(0x2080 + 2, {1});
    EXPECT_TRUE(Mix(3).mMainOn);

    mRack->SendGain(0x4280 + 64 * 2 + 9, -256);
    for (UBYTE source : {2, 3}) {
        for (UBYTE destination : {9, 10})
            EXPECT_EQ(Mix(source).mAuxGain[destination].current, -256) << int(source) << " into " << int(destination);
    }
    mRack->SendGain(0x8280 + 64 * 11 + 18, -768);
    for (UBYTE source : {11, 12}) {
        for (UBYTE destination : {18, 19})
            EXPECT_EQ(Mix(source).mMatrixGain[destination].current, -768) << int(source) << " into " << int(destination);
    }
    mRack->Send(0x2040 + 3, {1});
    EXPECT_FALSE(Mix(2).mMute);
    mRack->Send(0xADF8 + 9, {1});
    EXPECT_TRUE(Mix(10).mIEMSwitch);
}

TEST_F(MixMixerSetters, AGainEqualToTheCurrentOneChangesNothingButIsPassedOn)
{
    mRack->Request(M_CURRENT_STORE_TRACKING_CHANGES, {1});
    mRack->Watch(0x2000 + 0);
    mRack->SendGain(0x2000 + 0, GAIN_OFF);
    EXPECT_FALSE(Mixer().GetDirty()) << "no change, no change mark";
    EXPECT_EQ(mRack->Sent(0x2000 + 0).size(), 1u);
    mRack->SendGainFade(0x2000 + 0, -512, 0);
    EXPECT_EQ(Mix(0).mMixGain.current, -512) << "a fade time of 0 applies at once";
    EXPECT_TRUE(Mixer().GetDirty());
    EXPECT_FALSE(Mixer().IsCrossfadeActive());
}

TEST_F(MixMixerSetters, GangedMixesFollowTheAttributesOfTheirGang)
{
    GangMonoGroups(true, false, true, true);
    Mixer().SetMIDIManager(&mRack->mMIDIManager);
    for (UWORD method : {0x2001, 0x2041, 0x2101, 0x4280 + 64 + 5, 0x2100 + 0})
        mRack->Watch(UWORD(method));

    mRack->SendGainFade(0x2000 + 0, -512, 0);
    EXPECT_EQ(Mix(1).mMixGain.current, -512);
    EXPECT_EQ(mRack->Sent(0x2001), (tPayloads{{0x7E, 0x00, 0x00, 0x00}})) << "a member's change goes out with its time";
    // Mix 0 is mono group 0: channel 12, number 0; 0x7E00 is MIDI value 103.
    EXPECT_EQ(mRack->mMIDIOutput.Messages(), (std::vector<std::vector<UBYTE>>{MIDINRPN(12, 0, 0x17, 103)}))
        << "MIDI hears of the addressed mix only";

    mRack->Send(0x2040 + 0, {1});
    EXPECT_FALSE(Mix(1).mMute) << "the gang does not tie mutes";
    EXPECT_TRUE(mRack->Sent(0x2041).empty());

    mRack->SendWord(0x2100 + 0, 10);
    EXPECT_EQ(Mix(1).mImageControl1.current, 0x0A00);
    EXPECT_EQ(mRack->Sent(0x2101), (tPayloads{{0, 10}}));
    mRack->SendPositionFade(0x2100 + 0, 60, 20);
    EXPECT_EQ(Mix(1).mImageControl1.target, 0x0A00) << "a pan with a fade time stays with the addressed mix";

    mRack->SendGainFade(0x4280 + 5, -1024, 0);
    EXPECT_EQ(Mix(1).mAuxGain[5].current, -1024);
    EXPECT_EQ(mRack->Sent(0x4280 + 64 + 5), (tPayloads{{0x7C, 0x00, 0x00, 0x00}}));

    GangMonoGroups(false, true, false, false);
    mRack->SendGain(0x2000 + 1, -2048);
    EXPECT_EQ(Mix(0).mMixGain.current, -512) << "fader not tied";
    mRack->Send(0x2040 + 1, {0});
    EXPECT_FALSE(Mix(0).mMute);
    EXPECT_EQ(mRack->mSystem.Log().ErrorCount(), 0) << "the slot naming a missing group is passed over";

    mRack->mGangs.mWrongGangNumber = true;
    mRack->Send(0x2040 + 1, {1});
    EXPECT_FALSE(Mix(0).mMute);
    EXPECT_TRUE(Mix(1).mMute) << "the addressed mix still changes";
    EXPECT_EQ(mRack->mSystem.Log().CountErrors("Mix 1 is in gang 16, which does not exist"), 1);
}

TEST_F(MixMixerSetters, GangSynchronisationCopiesTheLeaderOntoAMember)
{
    mRack->SendGain(0x2000 + 0, -768);
    mRack->Send(0x2040 + 0, {1});
    mRack->SendWord(0x2100 + 0, 10);
    mRack->Send(0x2080 + 0, {1});
    mRack->SendGain(0x4280 + 5, -1536);
    mRack->Send(0x3280 + 5, {1});
    mRack->Send(0xA500 + 64 * 2 + 0, {1});
    mRack->SendWord(0x5280 + 9, 20);
    mRack->SendGain(0x8280 + 17, -256);
    for (UWORD method : {0x2001, 0x2101, 0x2081, 0x5280 + 64 + 9, 0xA500 + 64 * 2 + 1})
        mRack->Watch(UWORD(method));

    Mixer().SyncMainGain(0, 1);
    Mixer().SyncMainMute(0, 1);
    Mixer().SyncImageControl1(0, 1);
    Mixer().SyncMainRouting(0, 1);
    Mixer().SyncAuxPans(0, 1);
    Mixer().SyncMatrix(0, 1);
    mRack->mSystem.DeliverAll();
    const sMixAttributes& member = Mix(1);
    EXPECT_EQ(member.mMixGain.current, -768);
    EXPECT_TRUE(member.mMute);
    EXPECT_EQ(member.mImageControl1.current, 0x0A00);
    EXPECT_TRUE(member.mMainOn);
    EXPECT_EQ(member.mAuxGain[5].current, -1536);
    EXPECT_TRUE(member.mAuxPre[5]);
    EXPECT_TRUE(member.mDCAAssign[2]);
    EXPECT_EQ(member.mAuxPan[9].current, 0x1400);
    EXPECT_EQ(member.mAuxPanGainLeft[9], Mix(0).mAuxPanGainLeft[9]) << "the pan gains are recomputed";
    EXPECT_EQ(member.mMatrixGain[17].current, -256);
    EXPECT_EQ(mRack->Sent(0x2001), (tPayloads{{0x7D, 0x00}}));
    EXPECT_EQ(mRack->Sent(0x2101), (tPayloads{{0, 10}}));
    EXPECT_EQ(mRack->Sent(0x2081), (tPayloads{{1}}));
    EXPECT_EQ(mRack->Sent(0x5280 + 64 + 9), (tPayloads{{0, 20}}));
    EXPECT_EQ(mRack->Sent(0xA500 + 64 * 2 + 1), (tPayloads{{1}}));
}

TEST_F(MixMixerSetters, AGroupsPanDrivesTheSendsThatFollowItAndRefusesDirectChanges)
{
    mRack->SetFollowPans({CST_STEREO_AUX, 0, 1, 1, CST_STEREO_FX_SEND, 0, 0, 0, CST_STEREO_MATRIX, 0, 1, 0, CST_MONO_AUX, 0, 1, 0});
    EXPECT_EQ(Mix(0).mAuxPan[9].current, 0x2500) << "a new list is applied at once: the centre mirrors onto itself";
    const int misplaced = mRack->mSystem.Log().CountErrorsExactly("Unexpected mix type");
    mRack->Watch(0x5280 + 9);
    mRack->Watch(0x5280 + 7);

    mRack->SendWord(0x2100 + 0, 10);
    EXPECT_EQ(Mix(0).mAuxPan[9].current, 0x4000) << "inverted: position 10 puts the send at 64";
    EXPECT_EQ(Mix(0).mMatrixPan[18].current, 0x0A00);
    EXPECT_EQ(mRack->mSystem.Log().CountErrorsExactly("Unexpected mix type"), misplaced + 1);
    EXPECT_EQ(mRack->Sent(0x5280 + 9), (tPayloads{{0, 64}}));

    mRack->mListener.ClearReceived();
    mRack->SendWord(0x5280 + 9, 30);
    EXPECT_EQ(Mix(0).mAuxPan[9].current, 0x4000);
    EXPECT_EQ(mRack->Sent(0x5280 + 9), (tPayloads{{0, 64}})) << "answered with where it is, not passed on";
    mRack->SendWord(0x5280 + 7, 30);
    EXPECT_EQ(Mix(0).mAuxPan[7].current, 0x1E00) << "a send that does not follow takes the change";
    mRack->SendWord(0x5280 + 64 * 5 + 9, 30);
    EXPECT_EQ(Mix(5).mAuxPan[9].current, 0x1E00) << "only groups follow";

    mRack->FollowPans().SetSuppressEditorLocalDependencies(true);
    mRack->SendWord(0x5280 + 9, 30);
    EXPECT_EQ(Mix(0).mAuxPan[9].current, 0x1E00) << "while a live system is mirrored nothing follows";
    mRack->FollowPans().SetSuppressEditorLocalDependencies(false);
    Mixer().SyncFollowPans(0);
    EXPECT_EQ(Mix(0).mAuxPan[9].current, 0x4000);
    EXPECT_TRUE(Mixer().IsMixNumberFollowPanOn(0, 9));
    EXPECT_FALSE(Mixer().IsMixNumberFollowPanOn(0, 7));
    EXPECT_FALSE(Mixer().IsMixNumberFollowPanOn(5, 9));
}

TEST_F(MixMixerSetters, SetAllSwitchesTellOnlyTheSourcesThatChanged)
{
    mRack->Send(0x2280 + 64 * 0 + 5, {0});
    for (UBYTE source = 0; source < 5; ++source)
        mRack->Watch(UWORD(0x2280 + 64 * source + 5));
    mRack->Watch(0x2280 + 64 * 9 + 5);
    mRack->Send(0xAE38 + 5, {0});
    for (UBYTE source = 0; source < 5; ++source)
        EXPECT_FALSE(Mix(source).mAuxOn[5]) << int(source);
    EXPECT_TRUE(Mix(9).mAuxOn[5]) << "only the input side";
    EXPECT_TRUE(mRack->Sent(0x2280 + 5).empty()) << "already off";
    EXPECT_EQ(mRack->Sent(0x2280 + 64 * 1 + 5), (tPayloads{{0}}));
    EXPECT_EQ(mRack->Sent(0x2280 + 64 * 2 + 5), (tPayloads{{0}}));
    EXPECT_TRUE(mRack->Sent(0x2280 + 64 * 3 + 5).empty()) << "written with its left half";
    EXPECT_EQ(mRack->Sent(0x2280 + 64 * 4 + 5), (tPayloads{{0}}));

    mRack->Send(0xAEF8 + 17, {1});
    for (UBYTE source = 0; source < 17; ++source)
        EXPECT_TRUE(Mix(source).mMatrixPre[17]) << int(source);
}

TEST_F(MixMixerSetters, MIDIChangesApplyQuietlyAndMessageChangesAreReported)
{
    Mixer().SetMIDIManager(&mRack->mMIDIManager);
    sChannelGang& gang = mRack->mGangs.mGangs[1];
    gang.mChannelStripType = CST_MONO_AUX;
    gang.mMembers[0] = 0;
    gang.mMembers[1] = 1;
    gang.mAttributes.mFader = true;
    mRack->Request(M_CURRENT_STORE_TRACKING_CHANGES, {1});
    mRack->Watch(0x2000 + 5);

    Mixer().MIDISetMixGain(5, 0x7E00);
    Mixer().MIDISetMixMute(5, true);
    Mixer().MIDISetMainOnSwitch(9, true);
    Mixer().MIDISetDCAGroupAssign(4, 5, true);
    Mixer().MIDISetAuxGain(0, 5, 0x7F00);
    Mixer().MIDISetMatrixGain(5, 17, 0x7F00);
    mRack->mSystem.DeliverAll();
    EXPECT_EQ(Mix(5).mMixGain.current, -512);
    EXPECT_TRUE(Mix(5).mMute);
    EXPECT_TRUE(Mix(10).mMainOn);
    EXPECT_TRUE(Mix(5).mDCAAssign[4]);
    EXPECT_EQ(Mix(0).mAuxGain[5].current, -256);
    EXPECT_EQ(Mix(5).mMatrixGain[17].current, -256);
    EXPECT_EQ(Mix(6).mMixGain.current, GAIN_OFF) << "no gang spreading";
    EXPECT_FALSE(Mixer().GetDirty()) << "no change marks";
    EXPECT_TRUE(mRack->mMIDIOutput.Messages().empty()) << "nothing goes back to MIDI";
    EXPECT_EQ(mRack->Sent(0x2000 + 5), (tPayloads{{0x7E, 0x00}}));

    mRack->SendGain(0x2000 + 5, -256);
    mRack->Send(0x2040 + 5, {0});
    mRack->Send(0x2080 + 5, {1});
    mRack->Send(0xA500 + 64 * 4 + 5, {0});
    mRack->SendGain(0x4280 + 5, -512);
    mRack->SendGain(0x8280 + 64 * 5 + 17, -512);
    // Mix 5 is mono aux 0 (channel 13), mix 0 mono group 0 (channel 12), mix 17 mono matrix 0
    // (channel 14); 0x7F00 is MIDI value 105, 0x7E00 is 103.
    EXPECT_EQ(mRack->mMIDIOutput.Messages(),
              (std::vector<std::vector<UBYTE>>{MIDINRPN(13, 0, 0x17, 105), MIDIMute(13, 0, false),
                                               MIDINRPN(13, 0, 0x18, 0x7F), MIDINRPN(13, 0, 0x40, 4),
                                               MIDISendLevel(12, 0, 13, 0, 103), MIDISendLevel(13, 0, 14, 0, 103)}));
    EXPECT_EQ(Mix(6).mMixGain.current, -256) << "the fader gang follows a message";
    EXPECT_TRUE(Mixer().GetDirty());
}

} // namespace
