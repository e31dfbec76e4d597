#include "QRVCommon/USBManager.h"
#include "Surface/Core/Hardware/DisplayADriver.h"
#include "Surface/Core/Strips/StripAuxChannel.h"
#include "Surface/Core/Strips/StripGroupChannel.h"
#include "Surface/Core/Strips/StripTexts.h"
#include "tests/Surface/Core/Strips/StripRackFixture.h"

#include <memory>
#include <string>

namespace {

// Mix strips on the fixture's rack: 4 mono and 2 stereo groups (0-7), 4 mono FX sends (8-11),
// 6 mono auxes (12-17), 2 stereo FX sends (18, 20), 3 stereo auxes (22, 24, 26), mains 28 and 29,
// matrices 34, 35 and 36 (stereo).
class StripMixChannelTest : public StripRackFixture
{
protected:
    template <typename tStrip, typename... tArguments>
    std::unique_ptr<tStrip> Make(eChannelStripType type, UBYTE number, tArguments... arguments)
    {
        sStripConfig config;
        config.mChannelStripType = type;
        config.mChannelStripTypeNumber = number;
        const std::string name = "Surface Strip " + std::to_string(type) + " " + std::to_string(number);
        auto strip = std::make_unique<tStrip>(name.c_str(), config, mSettings.Manager(), &mRackDiscovery, &mMirror,
                                              arguments..., nullptr, nullptr, nullptr, nullptr);
        mSystem.DeliverAll();
        strip->Connect(&mListener);
        strip->Connect(&mOther);
        return strip;
    }
    std::unique_ptr<cStripAuxChannel> Aux(eChannelStripType type, UBYTE number)
    {
        return Make<cStripAuxChannel>(type, number, type == CST_MONO_FX_SEND || type == CST_STEREO_FX_SEND);
    }
    void Deliver() { mSystem.DeliverAll(); }
};

// A stereo aux links its level by its left mix number and meters both legs from the block of the
// rack's mix meter source; the source in use makes no new links and an unknown one is traced.
TEST_F(StripMixChannelTest, AStereoAuxLinksByItsLeftMixNumberAndFollowsTheMeterSource)
{
    auto aux = Aux(CST_STEREO_AUX, 0);
    EXPECT_EQ(mSystem.Log().CountErrors("Can't find"), 0);
    EXPECT_EQ(Links("Mix Mixer", 0x2000 + 22), 1);
    EXPECT_EQ(Links("Mix Mixer", 0x2000 + 23), 0);
    EXPECT_EQ(Links("Metering Repeater", 0x15C6 + 22), 1);
    EXPECT_EQ(Links("Metering Repeater", 0x15C6 + 23), 1);
    EXPECT_EQ(Links("Compressor, Mix Channel 23 - Intermediate", 0x1000), 1);

    Post(*aux, cMixStrip::P_MIX_METER_SOURCE, {15});
    Post(*aux, cMixStrip::P_MIX_METER_SOURCE, {11});
    Deliver();
    EXPECT_EQ(Links("Metering Repeater", 0x15C6 + 22), 1);
    EXPECT_EQ(mSystem.Log().CountErrors("Invalid meter type 11"), 1);
    Post(*aux, cMixStrip::P_MIX_METER_SOURCE, {12});
    Deliver();
    EXPECT_EQ(Links("Metering Repeater", 0x15C6 + 22), 0);
    EXPECT_EQ(Links("Metering Repeater", 0x1506 + 23), 1);
}

// FX sends live in the "FX Send Mixer" by their FX number, without compressor or talkback.
TEST_F(StripMixChannelTest, FXSendsAreNumberedAmongTheFXSendsAlone)
{
    SetMixer(Mixer(2, 1, 2, 4, 2, 1, 1, 1));
    auto mono = Aux(CST_MONO_FX_SEND, 0);
    EXPECT_EQ(mono->GetMixNumber(), 4);
    EXPECT_EQ(mono->GetFXChannelNumber(), 0);
    EXPECT_EQ(Links("FX Send Mixer", 0x1000), 1);
    EXPECT_EQ(Links("FX Send Mixer", 0x10C0), 1) << "DCA 0";
    EXPECT_EQ(Links("Compressor, Mix Channel 05 - Intermediate", 0x1000), 0);
    EXPECT_EQ(Links("Mix Mixer", 0x2000 + 4), 0);

    auto stereo = Aux(CST_STEREO_FX_SEND, 3);
    EXPECT_EQ(stereo->GetFXChannelNumber(), 5);
    EXPECT_EQ(Links("Metering Repeater", 0x1726 + 32 + 3), 1);
    EXPECT_EQ(Links("Metering Repeater", 0x1726 + 32 + 4), 1);

    mListener.SurfaceTalkback(true);
    Deliver();
    EXPECT_EQ(mBank.Value("mix", 0), 0);
    EXPECT_EQ(RackSends("Channel Mapper", 0x10A2 + 4), 0);
}

// With a channel selected an aux's fader, sends rotary, keys and pan are that channel's send to
// it; with the aux itself selected the on key switches every send into it, sending only changes.
TEST_F(StripMixChannelTest, AnAuxShowsTheSelectedChannelsSendIntoIt)
{
    auto aux = Aux(CST_MONO_AUX, 0);
    const UWORD a = 12;
    aux->SelectMixChannel(CST_INPUT, 10, 10);
    const int sendsShown = mBank.Count("sends", 1);
    mListener.SurfaceFader(0x7000);
    Deliver();
    EXPECT_EQ(RackValue("Input Mixer", UWORD(0x9A00 + 64 * 10 + a)), 0x7000);
    EXPECT_EQ(mBank.Count("sends", 1), sendsShown) << "the fader alone moves the send";
    EXPECT_EQ(mBank.Value("fader", 1), cBankRecorder::OnFader(0x7000));
    EXPECT_EQ(RackSends("Mix Mixer", 0x2000 + a), 0) << "the aux's level stays";
    mListener.SurfacePanRotary(10);
    Deliver();
    EXPECT_EQ(RackSends("Input Mixer", UWORD(0xBA00 + 64 * 10 + a)), 0) << "a mono aux has no send pan";
    EXPECT_EQ(mBank.Value("pan", 1), 10) << "the other position follows the knob";

    mSettings.SetNoSendsOnFaders(true);
    aux->NoSendsOnFadersChanged();
    mListener.SurfaceFader(0x7400);
    Deliver();
    EXPECT_EQ(RackValue("Mix Mixer", 0x2000 + a), 0x7400);

    Post(*aux, cStripAuxChannel::P_INPUT_ON + 3, {1});
    Post(*aux, cStripAuxChannel::P_GROUP_ON + 6, {1});
    aux->SelectMixChannel(CST_MONO_AUX, 0, a);
    mListener.ToggleOn();
    Deliver();
    EXPECT_EQ(RackValue("Input Mixer", UWORD(0x5A00 + 64 * 3 + a)), 0);
    EXPECT_EQ(RackSends("Input Mixer", UWORD(0x5A00 + 64 * 4 + a)), 0) << "only changes are sent";
    EXPECT_EQ(RackValue("Mix Mixer", UWORD(0x2280 + 64 * 6 + a)), 0);
    mListener.ToggleOn();
    Deliver();
    EXPECT_EQ(RackValue("Input Mixer", UWORD(0x5A00 + 64 * 4 + a)), 1);
    EXPECT_EQ(RackValue("FX Return Mixer", UWORD(0x2280 + 64 * 2 + a)), 1);
    EXPECT_EQ(RackSends("Input Mixer", UWORD(0x5A00 + 64 * 3 + a)), 2);

    mAccess.mGranted.clear();
    aux->SelectMixChannel(CST_INPUT, 5, 5);
    mListener.ToggleOn();
    Deliver();
    EXPECT_EQ(RackSends("Input Mixer", UWORD(0x5A00 + 64 * 5 + a)), 1) << "the second global press only";
    EXPECT_EQ(mAccess.mRefusals, 1);
}

// A group's mix number, pan and assignments; its pan is the main pan and the output balance
// while no send is selected, and a stereo aux that follows the main pan refuses a turn.
TEST_F(StripMixChannelTest, AGroupPansToTheMainsOrIntoTheSelectedAux)
{
    auto group = Make<cStripGroupChannel>(CST_STEREO_GROUP, 1);
    EXPECT_EQ(group->GetMixNumber(), 6);
    EXPECT_EQ(Links("Mix Mixer", 0x2106), 1);
    EXPECT_EQ(Links("Input Mixer", 0x3A06), 1);
    EXPECT_EQ(Links("Mix Mixer", 0xAF38 + 6), 1);

    mListener.SurfacePanRotary(30);
    Deliver();
    EXPECT_EQ(RackValue("Mix Mixer", 0x2106), 30);
    EXPECT_EQ(RackValue("Mix Mixer", 0xAF38 + 6), 30);

    group->SelectMixChannel(CST_STEREO_AUX, 1, 24);
    mListener.SurfacePanRotary(40);
    Deliver();
    EXPECT_EQ(RackValue("Mix Mixer", UWORD(0x5280 + 64 * 6 + 24)), 40);
    mSettings.SetFollowPan({{CST_STEREO_AUX, 1}});
    mListener.SurfacePanRotary(50);
    Deliver();
    EXPECT_EQ(mSettings.FollowPanRefusals(), 1);
    EXPECT_EQ(RackValue("Mix Mixer", UWORD(0x5280 + 64 * 6 + 24)), 40);
    EXPECT_EQ(RackSends("Mix Mixer", UWORD(0x5280 + 64 * 6 + 24)), 2) << "the old pan is sent again";
}

// The group's fader is its send to a selected matrix unless sends on faders are off; with the group
// itself selected its on key assigns every input and FX return leg, the next press removes them.
TEST_F(StripMixChannelTest, AGroupsFaderAndOnKeyFollowTheSelection)
{
    auto group = Make<cStripGroupChannel>(CST_MONO_GROUP, 2);
    group->SelectMixChannel(CST_MONO_MATRIX, 1, 35);
    mListener.SurfaceFader(0x7100);
    Deliver();
    EXPECT_EQ(RackValue("Mix Mixer", UWORD(0x8280 + 64 * 2 + 35)), 0x7100);
    EXPECT_EQ(RackSends("Mix Mixer", 0x2000 + 2), 0);
    mSettings.SetNoSendsOnFaders(true);
    group->NoSendsOnFadersChanged();
    mListener.SurfaceFader(0x7200);
    Deliver();
    EXPECT_EQ(RackValue("Mix Mixer", 0x2000 + 2), 0x7200);

    group->SelectMixChannel(CST_INPUT, 12, 12);
    Post(*group, cStripGroupChannel::P_INPUT_ASSIGN + 12, {1});
    EXPECT_EQ(mBank.Value("on icon", 0), 1);

    group->SelectMixChannel(CST_MONO_GROUP, 2, 2);
    mListener.ToggleOn();
    Deliver();
    EXPECT_EQ(RackSends("Input Mixer", UWORD(0x3A00 + 64 * 12 + 2)), 0) << "already assigned";
    EXPECT_EQ(RackValue("Input Mixer", UWORD(0x3A00 + 64 * 127 + 2)), 1);
    EXPECT_EQ(RackValue("FX Return Mixer", UWORD(0x1A80 + 64 * 30 + 2)), 1);
    mListener.ToggleOn();
    Deliver();
    EXPECT_EQ(RackValue("Input Mixer", UWORD(0x3A00 + 64 * 12 + 2)), 0);

    // An unknown selected type is reported by a group only when a position connects; an aux
    // reports it on selection too.
    group->SelectMixChannel(CST_UNUSED, 0, 0);
    EXPECT_EQ(mSystem.Log().CountErrors("Unknown mCurrentMixChannelType"), 0);
    group->Connect(&mListener);
    EXPECT_EQ(mSystem.Log().CountErrors("Unknown mCurrentMixChannelType"), 1);
    auto aux = Aux(CST_MONO_AUX, 0);
    aux->SelectMixChannel(CST_UNUSED, 0, 0);
    EXPECT_EQ(mSystem.Log().CountErrors("Unknown mCurrentMixChannelType"), 2);
}

// The gain rotary reaches the preamp of the mix's external input, or the mix's own trim; a
// mix without an external input has none. The value text of a padded preamp is 20 dB lower.
TEST_F(StripMixChannelTest, TheGainRotaryFollowsTheExternalInput)
{
    Patch(0x1098, 64, {{0, Source(SOURCE_LOCAL_INPUT, 5)}});
    auto aux = Aux(CST_MONO_AUX, 0);
    EXPECT_EQ(Links("StageBox Analogue Input, Number 06", 0x1001), 1);
    EXPECT_EQ(Links("StageBox Analogue Input, Number 06", 0x1004), 1);
    EXPECT_EQ(mBank.Value("gain range", 0), STRIP_MIC_GAIN_UPPER);
    Post(*aux, cMixStrip::P_PREAMP_PAD, {1});
    mListener.SurfaceGainRotary(0x9B00);
    char text[STRIP_TEXT_SIZE];
    StripGainValueText(0x8700, text, sizeof(text));
    EXPECT_EQ(mBank.Text(0), text) << "+7 dB";

    Patch(0x1099, 32, {{0, Source(SOURCE_LOCAL_INPUT, 5)}, {1, Source(SOURCE_MONITOR_DSP, 9)}});
    auto stereo = Aux(CST_STEREO_AUX, 0);
    EXPECT_EQ(Links("StageBox Analogue Input, Number 06", 0x1001), 2);
    EXPECT_EQ(stereo->GetNumberOfInformListItems(cChannelStripControl::P_PREAMP_GAIN), 2) << "and Number 07";
    stereo.reset();
    auto generator = Aux(CST_STEREO_AUX, 1);
    EXPECT_EQ(Links("Digital Attenuator, Stereo Aux Channel 02 Left", 0x1000), 1);
    EXPECT_EQ(mBank.Value("gain range", 0), STRIP_TRIM_UPPER);

    auto unpatched = Aux(CST_STEREO_AUX, 2);
    EXPECT_TRUE(unpatched->HasNoPreAmp());
    EXPECT_EQ(unpatched->GetNumberOfInformListItems(cChannelStripControl::P_PREAMP_GAIN), 0);
    EXPECT_EQ(Links("Digital Attenuator, Stereo Aux Channel 03 Left", 0x1000), 0);
}

// A mix fed from a socket of the surface names that preamp even before the surface has made it;
// the link stands once the preamp comes.
TEST_F(StripMixChannelTest, AMixNamesItsSurfacePreAmpBeforeItExists)
{
    Patch(0x1098, 64, {{0, Source(SOURCE_VLX_INPUT, 2)}});
    mMirror.FarEndVeloxIdChanged(eVeloxConnection(1));
    auto aux = Aux(CST_MONO_AUX, 0);
    EXPECT_FALSE(aux->HasNoPreAmp());
    EXPECT_EQ(mBank.Value("gain range", 0), STRIP_MIC_GAIN_UPPER) << "a preamp, not the trim";
    EXPECT_EQ(Links("Digital Attenuator, Mono Aux Channel 01 ", 0x1000), 0);
}

// The socket text names the first output the mix feeds.
TEST_F(StripMixChannelTest, TheSocketTextNamesTheOutputTheMixFeeds)
{
    Patch(0x1085, 32, {{11, Source(SOURCE_MONO_GROUP, 0)}});
    Patch(0x108B, 512, {{2, Source(SOURCE_STEREO_GROUP, 2)}});
    auto mono = Make<cStripGroupChannel>(CST_MONO_GROUP, 0);
    auto stereo = Make<cStripGroupChannel>(CST_STEREO_GROUP, 1);
    auto none = Make<cStripGroupChannel>(CST_MONO_GROUP, 1);
    EXPECT_STREQ(mono->GetSocketText(), "R-12");
    EXPECT_STREQ(stereo->GetSocketText(), "S-3/");
    EXPECT_STREQ(none->GetSocketText(), "      ");
}

// The pan bar after a turn spans 75 pans, after connecting a position 76: pan 74 lights 30
// segments either way, pan 73 lights 30 after a turn and 29 after a connect.
TEST_F(StripMixChannelTest, ThePanBarsSpanOnePanMoreOnConnectingThanOnTurning)
{
    cUSBManager usb{"/dev/kv_processing"};
    cDisplayADriver display{usb, 3};
    // The eyebrow's bits: whatever any pan bar lights on an otherwise blank display.
    UBYTE eyebrow[cDisplayADriver::kPages][cDisplayADriver::kColumns] = {};
    for (UBYTE segments = 0; segments < cDisplayADriver::kEyebrowDots; ++segments) {
        display.ShowPan(3, segments);
        for (int page = 0; page < cDisplayADriver::kPages; ++page) {
            for (int column = 0; column < cDisplayADriver::kColumns; ++column)
                eyebrow[page][column] |= display.GetFramebufferByte(3, page, column);
        }
    }
    const auto sameBar = [&](UBYTE shown, UBYTE segments) {
        display.ShowPan(3, segments);
        for (int page = 0; page < cDisplayADriver::kPages; ++page) {
            for (int column = 0; column < cDisplayADriver::kColumns; ++column) {
                const UBYTE mask = eyebrow[page][column];
                if ((display.GetFramebufferByte(shown, page, column) & mask) !=
                    (display.GetFramebufferByte(3, page, column) & mask))
                    return false;
            }
        }
        return true;
    };
    mSettings.SetRotaryFunction(ROTARY_FUNCTION_PAN);
    auto group = Make<cStripGroupChannel>(CST_STEREO_GROUP, 0);
    for (const auto& test : {std::pair<UWORD, UBYTE>{74, 30}, std::pair<UWORD, UBYTE>{73, 30}}) {
        cChannelListener turning{mSettings.Bank(), 2, 2, &display, 0, nullptr};
        group->Connect(&turning);
        turning.SurfacePanRotary(test.first);
        EXPECT_TRUE(sameBar(0, test.second)) << "turned to " << test.first;
        cChannelListener connecting{mSettings.Bank(), 3, 3, &display, 1, nullptr};
        group->Connect(&connecting);
        EXPECT_TRUE(sameBar(1, UBYTE(test.first == 74 ? 30 : 29))) << "connected at " << test.first;
    }
}

} // namespace
