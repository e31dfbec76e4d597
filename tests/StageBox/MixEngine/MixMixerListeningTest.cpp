#include "tests/StageBox/MixMixerTestRack.h"

#include <gtest/gtest.h>

namespace {

using tPayloads = std::vector<std::vector<UBYTE>>;

constexpr UWORD Listen(UBYTE mix, UBYTE bus)
{
    return UWORD(0xA280 + 10 * mix + bus);
}

constexpr UWORD RawGain(UBYTE source, UBYTE destination)
{
    return UWORD(0x1000 + source + 64 * destination);
}

constexpr UWORD kMixListeningPAFLActive = 0x118A;

class MixMixerListening : public ::testing::Test
{
protected:
    cMixMixer& Mixer() { return mRack->Mixer(); }
    GAIN Raw(UBYTE source, UBYTE destination) { return Mixer().GetRawGain(source, destination); }
    // The PAFL active indications the control group object sent for the bus.
    tPayloads Indications(UBYTE bus)
    {
        tPayloads payloads;
        for (const cKVNetMessage& message : mRack->mListener.ReceivedWithMethod(UWORD(kMixListeningPAFLActive + bus)))
            payloads.push_back(PayloadOf(message));
        return payloads;
    }
    void WatchIndication(UBYTE bus)
    {
        AddListener(mRack->mSystem, mRack->DCA(), UWORD(kMixListeningPAFLActive + bus), mRack->mListener,
                    UWORD(kMixListeningPAFLActive + bus), false);
    }

    std::unique_ptr<cMixMixerTestRack> mRack = std::make_unique<cMixMixerTestRack>();
};

TEST_F(MixMixerListening, AListenIsArbitratedByTheControlGroupsAndFeedsTheBus)
{
    mRack->SendGain(0x2000 + 5, -1536);
    mRack->SendGain(0x2000 + 6, 0);
    mRack->Send(Listen(6, 0), {1});
    WatchIndication(0);
    WatchIndication(1);
    mRack->Send(Listen(5, 0), {1});
    EXPECT_TRUE(mRack->Mix(5).mPAFL[0]);
    EXPECT_FALSE(mRack->Mix(6).mPAFL[0]) << "the bus does not add listens: the other one ends";
    EXPECT_EQ(Raw(6, 13), GAIN_OFF);
    EXPECT_EQ(Raw(5, 13), -1536) << "an output after its fader";
    EXPECT_EQ(Raw(5, 14), -1536);
    EXPECT_EQ(Indications(0), (tPayloads{{1}}));

    mRack->mListener.ClearReceived();
    mRack->Watch(Listen(5, 0));
    mRack->Watch(Listen(5, 2));
    mRack->Send(Listen(5, 0), {1});
    mRack->Send(Listen(5, 2), {1});
    EXPECT_TRUE(Indications(0).empty()) << "a listen already on, and a bus that does not exist, change nothing";
    EXPECT_FALSE(mRack->Mix(5).mPAFL[2]);
    EXPECT_EQ(mRack->Sent(Listen(5, 0)).size(), 1u) << "but the messages are passed on";
    EXPECT_EQ(mRack->Sent(Listen(5, 2)).size(), 1u);

    // An input-side listen: the stereo group 2/3 on bus 1, before its fader while the bus's
    // input AFL mode is off, whatever its level and mute.
    mRack->Send(0x2040 + 2, {1});
    mRack->Send(Listen(2, 1), {1});
    EXPECT_TRUE(mRack->DCA().IsPAFLOverride(1)) << "the outputs' listens on bus 1 are put aside";
    EXPECT_FALSE(mRack->DCA().IsPAFLOverride(0));
    EXPECT_EQ(Indications(1), (tPayloads{{1}}));
    EXPECT_TRUE(mRack->Mix(3).mPAFL[1]);
    EXPECT_EQ(Raw(2, 15), 0);
    EXPECT_EQ(Raw(3, 16), 0);
    EXPECT_EQ(Raw(2, 16), GAIN_OFF) << "each leg feeds its own side";
    Mixer().SetInputAFLMode(true, 1);
    EXPECT_EQ(Raw(2, 15), GAIN_OFF) << "after the fader a muted group is silent";
    mRack->Send(0x2040 + 2, {0});
    mRack->SendGain(0x2000 + 2, -256);
    EXPECT_EQ(Raw(2, 15), -256);
    EXPECT_EQ(Raw(3, 16), -256);
}

TEST_F(MixMixerListening, AnInputListenStashesTheMixListensUntilTheLastInputListenEnds)
{
    mRack->DCA().SetPAFLAddMode(0, true);
    mRack->SendGain(0x2000 + 5, 0);
    mRack->Send(Listen(5, 0), {1});
    mRack->Send(Listen(9, 0), {1});
    ASSERT_TRUE(mRack->Mix(5).mPAFL[0]) << "the bus adds listens";
    ASSERT_TRUE(mRack->Mix(10).mPAFL[0]) << "a pair listens as one";
    for (UBYTE mix : {5, 9, 10})
        mRack->Watch(Listen(mix, 0));

    mRack->Send(Listen(0, 0), {1});
    mRack->Send(Listen(1, 0), {1});
    EXPECT_FALSE(mRack->Mix(5).mPAFL[0]);
    EXPECT_FALSE(mRack->Mix(10).mPAFL[0]);
    EXPECT_EQ(Raw(5, 13), GAIN_OFF);
    for (UBYTE mix : {5, 9, 10})
        EXPECT_EQ(mRack->Sent(Listen(mix, 0)), (tPayloads{{0}})) << int(mix);

    mRack->mListener.ClearReceived();
    mRack->Send(Listen(0, 0), {0});
    EXPECT_FALSE(mRack->Mix(5).mPAFL[0]) << "another input listen is still on";
    mRack->Send(Listen(1, 0), {0});
    EXPECT_TRUE(mRack->Mix(5).mPAFL[0]);
    EXPECT_TRUE(mRack->Mix(9).mPAFL[0]);
    EXPECT_TRUE(mRack->Mix(10).mPAFL[0]);
    EXPECT_EQ(Raw(5, 13), 0);
    for (UBYTE mix : {5, 9, 10})
        EXPECT_EQ(mRack->Sent(Listen(mix, 0)), (tPayloads{{1}})) << int(mix);

    // An output listen pressed while the others are put aside keeps them put aside.
    mRack->Send(Listen(0, 0), {1});
    mRack->Send(Listen(6, 0), {1});
    mRack->Send(Listen(0, 0), {0});
    EXPECT_FALSE(mRack->Mix(5).mPAFL[0]);
    EXPECT_TRUE(mRack->Mix(6).mPAFL[0]);
}

TEST_F(MixMixerListening, TheMainsFeedABusByDefaultWhileNothingListensOnIt)
{
    mRack->SendGain(0x2000 + 11, 0);
    SendParameterBytes(mRack->mSystem, *mRack->mMainPAFLGains, 0x1000 + 0, {0x7D, 0x00});
    SendParameterBytes(mRack->mSystem, *mRack->mMainPAFLGains, 0x103C + 0, {0x7A, 0x00});
    EXPECT_EQ(Raw(11, 13), GAIN_OFF) << "no default main PAFL before the control groups decide";

    mRack->Send(Listen(5, 0), {1});
    mRack->Send(Listen(5, 0), {0});
    EXPECT_EQ(Raw(11, 13), -768) << "the link from \"Main PAFL Gains\" carried -3 dB";
    EXPECT_EQ(Raw(11, 14), -1536);
    EXPECT_EQ(Raw(12, 13), GAIN_OFF) << "main right's own gain into bus 0 is off";

    mRack->SendGain(0x2000 + 0, 0);
    mRack->Send(Listen(0, 0), {1});
    EXPECT_EQ(Raw(11, 13), GAIN_OFF) << "a listen takes the bus from the mains";
    EXPECT_EQ(Raw(0, 13), 0);
    Mixer().SetDefaultMainPAFL(0, true);
    EXPECT_EQ(Raw(0, 13), GAIN_OFF) << "with default main PAFL on only the mains feed the bus";
    EXPECT_EQ(Raw(11, 13), -768);

    // Leaving a scene preview: the next live recall turns the default back on everywhere.
    Mixer().SetDefaultMainPAFL(0, false);
    Mixer().SetDefaultMainPAFL(1, false);
    Mixer().SetPendingDefaultMainPAFL();
    const std::vector<UBYTE> record = mRack->Record();
    ASSERT_FALSE(record.empty());
    mRack->Request(M_ALL_SET_CURRENT_STORE, record);
    EXPECT_EQ(Raw(11, 13), -768);

    // A main channel the mode does not have keeps its gain but feeds nothing.
    SendParameterBytes(mRack->mSystem, *mRack->mMainPAFLGains, 0x1000 + 10 * 5 + 0, {0x80, 0x00});
    mRack->Mixer().UpdateNewObject(LOCAL_CONNECTION_ID, mRack->mListener.GetHandle(), 0xAD00 + 50, 0xAD00 + 50);
    mRack->mSystem.DeliverAll();
    EXPECT_EQ(mRack->Sent(0xAD00 + 50), (tPayloads{{0x80, 0x00}}));
    EXPECT_EQ(mRack->mSystem.Log().ErrorCount(), 0);
}

TEST_F(MixMixerListening, CancellingABusClearsItsListensAndFeeds)
{
    mRack->SendGain(0x2000 + 5, 0);
    mRack->SendGain(0x2000 + 0, 0);
    mRack->Send(Listen(5, 0), {1});
    mRack->Send(Listen(0, 1), {1});
    for (UWORD method : {Listen(5, 0), Listen(20, 0), RawGain(20, 13), RawGain(5, 13), Listen(0, 1), RawGain(20, 15)})
        mRack->Watch(method);

    Mixer().CancelPAFLs(0, true);
    mRack->mSystem.DeliverAll();
    EXPECT_FALSE(mRack->Mix(5).mPAFL[0]);
    EXPECT_EQ(mRack->Sent(Listen(5, 0)), (tPayloads{{0}}));
    EXPECT_EQ(mRack->Sent(Listen(20, 0)), (tPayloads{{0}})) << "forced: every mix is told";
    EXPECT_EQ(mRack->Sent(RawGain(20, 13)), (tPayloads{{0, 0}})) << "forced: every feed is written";
    EXPECT_EQ(mRack->Sent(RawGain(5, 13)), (tPayloads{{0, 0}}));
    EXPECT_TRUE(mRack->Mix(0).mPAFL[1]) << "the other bus keeps its listens";

    mRack->Send(0xA500 + 64 * 3 + 6, {1});
    mRack->SendGain(0x2000 + 6, 0);
    Mixer().SetDCAGroupGain(3, 0);
    Mixer().SetDCAGroupPAFLState(3, 1, true);
    EXPECT_TRUE(Mixer().IsPAFLActive(6, 1)) << "a mix listens through its control group";
    EXPECT_EQ(Raw(6, 15), 0);
    Mixer().CancelPAFLs(1, false);
    mRack->mSystem.DeliverAll();
    EXPECT_FALSE(Mixer().IsPAFLActive(6, 1)) << "every group listen is cleared";
    EXPECT_EQ(Raw(6, 15), GAIN_OFF);
    EXPECT_EQ(mRack->Sent(Listen(0, 1)), (tPayloads{{0}}));
    EXPECT_TRUE(mRack->Sent(RawGain(20, 15)).empty()) << "unforced: only changes are written";
}

TEST_F(MixMixerListening, AMutedBusFeedsNothingWhileAListenPointTakesIt)
{
    mRack->SendGain(0x2000 + 5, -256);
    mRack->Send(Listen(5, 0), {1});
    ASSERT_EQ(Raw(5, 13), -256);
    Mixer().MutePAFLBuss(true, 0);
    EXPECT_EQ(Raw(5, 13), GAIN_OFF);
    EXPECT_EQ(Raw(5, 14), GAIN_OFF);
    Mixer().MutePAFLBuss(false, 0);
    EXPECT_EQ(Raw(5, 13), -256);
    Mixer().MutePAFLBuss(true, 5);
    EXPECT_EQ(mRack->mSystem.Log().ErrorCount(), 0) << "a bus beyond the configuration is left alone";
}

TEST_F(MixMixerListening, FadesStepEveryFourthTickAndEndOnTheirTarget)
{
    mRack->SendGain(0x2000 + 0, 0);
    mRack->SendGain(0x4280 + 4, 0);
    mRack->SendGain(0x4280 + 5, 0);
    mRack->Watch(0x2000 + 0);
    mRack->Watch(0x2100 + 0);
    mRack->SendGainFade(0x2000 + 0, -2560, 40);
    EXPECT_EQ(mRack->Mix(0).mMixGain.target, -2560);
    EXPECT_EQ(mRack->Mix(0).mMixGain.current, 0) << "only the target moves at once";
    EXPECT_TRUE(Mixer().IsCrossfadeActive());

    mRack->mSystem.Tick(3);
    EXPECT_EQ(mRack->Mix(0).mMixGain.current, 0);
    mRack->mSystem.Tick(1);
    EXPECT_EQ(mRack->Mix(0).mMixGain.current, -256) << "four frames' worth per step";
    EXPECT_EQ(Raw(0, 5), -256);
    EXPECT_EQ(Raw(0, 4), -256) << "the mono FX send follows like a mono aux";
    mRack->mSystem.Tick(36);
    EXPECT_EQ(mRack->Mix(0).mMixGain.current, -2560);
    EXPECT_EQ(Raw(0, 5), -2560);
    mRack->mSystem.Tick(4);
    EXPECT_FALSE(Mixer().IsCrossfadeActive()) << "a step in which nothing moved ends the fade";
    EXPECT_EQ(mRack->Sent(0x2000 + 0), (tPayloads{{0x76, 0x00, 0x00, 0x28}})) << "no intermediate levels are sent";

    mRack->SendPositionFade(0x2100 + 0, 74, 8);
    mRack->FollowPans().SetSuppressEditorLocalDependencies(true);
    mRack->mSystem.Tick(8);
    EXPECT_EQ(mRack->Mix(0).mImageControl1.current, 0x2500) << "fades stand still while a live system is mirrored";
    mRack->FollowPans().SetSuppressEditorLocalDependencies(false);
    mRack->mSystem.Tick(8);
    EXPECT_EQ(mRack->Mix(0).mImageControl1.current, 0x4A00);
    EXPECT_EQ(mRack->Sent(0x2100 + 0), (tPayloads{{0, 0, 0, 74, 0, 8}, {0, 55}, {0, 74}}))
        << "positions are sent at every step";
}

} // namespace
