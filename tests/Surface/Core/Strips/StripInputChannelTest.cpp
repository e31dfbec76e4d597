#include "Surface/Core/Strips/StripInputChannel.h"
#include "Surface/Core/Strips/StripTexts.h"
#include "tests/Surface/Core/Strips/StripRackFixture.h"

#include <memory>
#include <string>

namespace {

using Input = cStripInputChannel;

// The mixer of the fixture: 4 mono and 2 stereo groups (mixes 0-7), 4 mono FX sends (8-11),
// 6 mono auxes (12-17), 2 stereo FX sends (18, 20), 3 stereo auxes (22, 24, 26), stereo mains
// (28, 29), two PAFL pairs (30-33), 2 mono matrices (34, 35) and a stereo one (36).
constexpr UBYTE kMonoAux = 12;
constexpr UBYTE kStereoAux = 22;
constexpr UBYTE kStereoMatrix = 36;

class StripInputChannelTest : public StripRackFixture
{
protected:
    void Build(UBYTE channel)
    {
        char name[48];
        std::snprintf(name, sizeof(name), "Surface Strip, Input Channel %02d", channel + 1);
        sStripConfig config;
        config.mChannelStripType = CST_INPUT;
        config.mChannelStripTypeNumber = channel;
        mStrip.reset();
        mStrip = std::make_unique<cStripInputChannel>(name, config, mSettings.Manager(), &mRackDiscovery, &mMirror, nullptr,
                                                      nullptr, nullptr, mRackPorts);
        mSystem.DeliverAll();
        mStrip->Connect(&mListener);
        mStrip->Connect(&mOther);
    }
    void Select(eChannelStripType type, UBYTE number, UBYTE index) { mStrip->SelectMixChannel(type, number, index); }
    void Deliver() { mSystem.DeliverAll(); }

    const cQSnakeStatusManager* mRackPorts[3] = {};
    std::unique_ptr<cStripInputChannel> mStrip;
};

// The fader and the level go both ways with the rack's "Input Mixer"; with an aux selected and
// sends on faders allowed the fader is the send to it; the sends rotary function takes the send
// back to the rotary.
TEST_F(StripInputChannelTest, TheFaderCarriesTheLevelOrTheSelectedSend)
{
    Build(0);
    EXPECT_EQ(mSystem.Log().CountErrors("Can't find"), 0);
    mListener.SurfaceFader(0x8000);
    Deliver();
    EXPECT_EQ(RackValue("Input Mixer", 0x3000), 0x8000) << "0 dB";
    EXPECT_EQ(mBank.Value("fader", 1), 0x8000) << "the other position follows";
    SetRack("Input Mixer", 0x3000, 0x7600);
    EXPECT_EQ(mBank.Value("fader", 0), 0x7600);

    SetRack("Input Mixer", UWORD(0x9A00 + kMonoAux), 0x7000);
    Select(CST_MONO_AUX, 0, kMonoAux);
    EXPECT_EQ(mBank.Value("fader", 0), cBankRecorder::OnFader(0x7000)) << "the fader shows the send";
    EXPECT_EQ(mBank.Value("sends", 0), 0x7000);
    mListener.SurfaceFader(0x7800);
    Deliver();
    EXPECT_EQ(RackValue("Input Mixer", UWORD(0x9A00 + kMonoAux)), 0x7800);
    EXPECT_EQ(RackValue("Input Mixer", 0x3000), 0x7600) << "the level stays";

    mSettings.SetRotaryFunction(ROTARY_FUNCTION_SENDS);
    mStrip->RotaryFunctionChange();
    EXPECT_EQ(mBank.Value("fader", 0), 0x7600) << "back to the level";
    EXPECT_EQ(mBank.Value("rotary type", 0), ROTARY_TYPE_SEND);
    EXPECT_EQ(mBank.Value("lower", 0), LOWER_DISPLAY_LEVEL);
    mListener.SurfaceSORRotary(0x6000);
    Deliver();
    EXPECT_EQ(RackValue("Input Mixer", UWORD(0x9A00 + kMonoAux)), 0x6000);

    mSettings.SetRotaryFunction(ROTARY_FUNCTION_GAIN);
    mSettings.SetNoSendsOnFaders(true);
    mStrip->NoSendsOnFadersChanged();
    EXPECT_EQ(mBank.Value("fader", 0), 0x7600);
    mListener.SurfaceFader(0x7100);
    Deliver();
    EXPECT_EQ(RackValue("Input Mixer", 0x3000), 0x7100);
}

// The on and pre keys switch the selected mix's send; without the routing permission nothing
// changes and the refusal is reported; a stereo aux that follows the main pan refuses a turn.
TEST_F(StripInputChannelTest, KeysAndPanActOnTheSelectedSendWithinThePermissions)
{
    Build(2);
    Select(CST_STEREO_AUX, 0, kStereoAux);
    mListener.ToggleOn();
    mListener.TogglePre();
    Deliver();
    EXPECT_EQ(RackValue("Input Mixer", UWORD(0x5A00 + 64 * 2 + kStereoAux)), 1);
    EXPECT_EQ(RackValue("Input Mixer", UWORD(0x7A00 + 64 * 2 + kStereoAux)), 1);
    EXPECT_EQ(mBank.Value("on icon", 1), 1);
    EXPECT_EQ(mBank.Value("pre icon", 1), 1);

    mListener.SurfacePanRotary(20);
    Deliver();
    EXPECT_EQ(RackValue("Input Mixer", UWORD(0xBA00 + 64 * 2 + kStereoAux)), 20);
    EXPECT_EQ(mBank.Value("pan", 1), 20);
    mSettings.SetFollowPan({{CST_STEREO_AUX, 0}});
    mListener.SurfacePanRotary(60);
    Deliver();
    EXPECT_EQ(mSettings.FollowPanRefusals(), 1) << "notification 3";
    EXPECT_EQ(RackValue("Input Mixer", UWORD(0xBA00 + 64 * 2 + kStereoAux)), 20) << "the old pan is sent again";

    mAccess.mGranted.clear();
    const int sends = RackSends("Input Mixer", UWORD(0x5A00 + 64 * 2 + kStereoAux));
    mListener.ToggleOn();
    mListener.SurfaceGainRotary(0x9000);
    Deliver();
    EXPECT_EQ(RackSends("Input Mixer", UWORD(0x5A00 + 64 * 2 + kStereoAux)), sends);
    EXPECT_EQ(mAccess.mRefusals, 2);
    EXPECT_EQ(RackSends("Digital Attenuator Input Channel 03", 0x1000), 0);

    // A mono aux has no send pan; a stereo matrix has one.
    mAccess.GrantAll();
    Select(CST_STEREO_MATRIX, 0, kStereoMatrix);
    mListener.SurfacePanRotary(50);
    Deliver();
    EXPECT_EQ(RackValue("Input to Matrix Proxy", UWORD(0x7000 + 64 * 2 + kStereoMatrix)), 50);
}

// The custom rotaries that have no meaning for the channel show nothing or snap back: a
// compressor without a threshold, a priority on a channel outside the automatic mic mixer.
TEST_F(StripInputChannelTest, CustomRotariesWithoutMeaningShowNothingOrSnapBack)
{
    Build(4);
    mSettings.SetCustomRotary(CUSTOM_ROTARY_1, CUSTOM_ROTARY_MODE_COMPRESSOR_THRESHOLD);
    mSettings.SetRotaryFunction(ROTARY_FUNCTION_CUSTOM_1);
    for (UBYTE type : {UBYTE(1), UBYTE(6), UBYTE(7)}) {
        Post(*mStrip, Input::P_COMPRESSOR_TYPE, {type});
        const bool threshold = type == 1;
        EXPECT_EQ(mBank.Value("rotary type", 0), threshold ? ROTARY_TYPE_COMPRESSOR_THRESHOLD : ROTARY_TYPE_NONE)
            << int(type);
        EXPECT_EQ(mBank.Value("lower", 0), threshold ? LOWER_DISPLAY_GENERIC : LOWER_DISPLAY_OFF) << int(type);
    }

    mSettings.SetCustomRotary(CUSTOM_ROTARY_2, CUSTOM_ROTARY_MODE_AMM_PRIORITY);
    SetRack("AutoMicMixer", UWORD(0x1086 + 4), 0x7800);
    mListener.SurfaceCustomRotaryValue(CUSTOM_ROTARY_2, 0x8000);
    Deliver();
    EXPECT_EQ(mBank.Value("custom 1", 0), 0x7800) << "snapped back";
    EXPECT_EQ(RackValue("AutoMicMixer", UWORD(0x1086 + 4)), 0x7800);
    Post(*mStrip, Input::P_AMM_ACTIVE_INPUT, {1});
    mListener.SurfaceCustomRotaryValue(CUSTOM_ROTARY_2, 0x8000);
    Deliver();
    EXPECT_EQ(RackValue("AutoMicMixer", UWORD(0x1086 + 4)), 0x8000) << "an automatic mic mixer input takes it";
    EXPECT_EQ(mBank.TopText(0), "AmmIp");
    Post(*mStrip, Input::P_AMM_MODE, {1});
    mListener.SurfaceCustomRotaryValue(CUSTOM_ROTARY_2, 0x7200);
    Deliver();
    EXPECT_EQ(RackValue("AutoMicMixer", UWORD(0x1086 + 4)), 0x8000) << "not in the mixer's mode";
}

// Under a mixer without mains an input strip's on lamp for a selected input shows its main
// assignment to a position that connects, and stays dark on a new selection.
TEST_F(StripInputChannelTest, WithoutMainsOnlyAConnectingPositionShowsTheMainAssignment)
{
    sMixerConfigurationSettings mixer = Mixer(4, 2, 4, 2, 6, 3, 2, 1);
    mixer.mMainMixMode = MAIN_MIX_MODE_NONE;
    SetMixer(mixer);
    Build(2);
    Post(*mStrip, Input::P_MAIN_ASSIGN, {1});
    Select(CST_INPUT, 0, 0);
    EXPECT_EQ(mBank.Value("on icon", 0), 0);
    cChannelListener joining{mSettings.Bank(), 4, 4, nullptr, 0, nullptr};
    mStrip->Connect(&joining);
    EXPECT_EQ(mBank.Value("on icon", 4), 1);
}

// The meter source picks the metering repeater's block; a bad type changes no link.
TEST_F(StripInputChannelTest, TheMeterSourceMovesTheMeterLinks)
{
    Build(3);
    EXPECT_EQ(Links("Metering Repeater", 0x1206 + 3), 1);
    Post(*mStrip, Input::P_METER_SOURCE, {3});
    Deliver();
    EXPECT_EQ(Links("Metering Repeater", 0x1206 + 3), 0);
    EXPECT_EQ(Links("Metering Repeater", 0x1106 + 3), 1);
    Post(*mStrip, Input::P_METER_SOURCE, {9});
    Deliver();
    EXPECT_EQ(mSystem.Log().CountErrors("Invalid meter type 9"), 1);
    EXPECT_EQ(Links("Metering Repeater", 0x1106 + 3), 1);
}

// The socket text names the channel's source, a stereo pair's with a slash.
TEST_F(StripInputChannelTest, TheSocketTextNamesTheSource)
{
    SetStereoPairs({0});
    struct sCase
    {
        sAudioSource mSource;
        bool mStereo;
        const char* mText;
    } cases[] = {
        {Source(SOURCE_LOCAL_INPUT, 0), true, "R-1/"},       {Source(SOURCE_VLX_INPUT, 2), false, "S-3"},
        {Source(SOURCE_VLX_INPUT, 16), false, "Linx5-5"},    {Source(SOURCE_VLX_INPUT, 300), true, "USB LR"},
        {Source(SOURCE_IO_PORT_2_INPUT, 7), false, "P2-8"},  {Source(SOURCE_STEREO_GROUP, 2), false, "sGrp2"},
        {Source(SOURCE_MAIN, 1), false, "R"},                {Source(SOURCE_FX_RETURN, 4), true, "FX-3/"},
        {Source(SOURCE_MONITOR_DSP, 9), false, "SigGen"},    {Source(SOURCE_MUTED_CHANNEL, 0), false, "      "},
    };
    for (const sCase& test : cases) {
        const UBYTE channel = test.mStereo ? 0 : 2;
        PatchInputs({{channel, test.mSource}});
        Build(channel);
        EXPECT_STREQ(mStrip->GetSocketText(), test.mText);
    }
    mSettings.SetView(STRIP_VIEW_SOCKET);
    mStrip->ViewChanged();
    EXPECT_EQ(mBank.Text(0), "      ");
}

} // namespace
