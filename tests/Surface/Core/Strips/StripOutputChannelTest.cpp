#include "QRVCommon/USBManager.h"
#include "Surface/Core/Hardware/DisplayADriver.h"
#include "Surface/Core/Strips/StripFXReturnChannel.h"
#include "Surface/Core/Strips/StripMainChannel.h"
#include "Surface/Core/Strips/StripMonitorChannel.h"
#include "tests/Surface/Core/Strips/StripRackFixture.h"

#include <memory>

namespace {

// The mains (28, 29), the matrices (34, 35 and the stereo 36), the FX returns, the monitors and the
// unused strip on the fixture's rack.
class StripOutputChannelTest : public StripRackFixture
{
protected:
    template <typename tStrip>
    std::unique_ptr<tStrip> Mix(eChannelStripType type, UBYTE number)
    {
        auto strip = std::make_unique<tStrip>("Surface Strip, Mix Channel", Config(type, number), mSettings.Manager(),
                                              &mRackDiscovery, &mMirror, nullptr, nullptr, nullptr, nullptr);
        Show(*strip);
        return strip;
    }
    void Show(cChannelStripControl& strip)
    {
        mSystem.DeliverAll();
        strip.Connect(&mListener);
    }
    void Deliver() { mSystem.DeliverAll(); }
};

// A stereo main pans its output balance, or into a selected stereo matrix; a mono matrix takes no
// pan from it.
TEST_F(StripOutputChannelTest, AMainsPanIsItsBalanceOrItsSendIntoAStereoMatrix)
{
    auto main = Mix<cStripMainChannel>(CST_MAIN, 0);
    EXPECT_EQ(main->GetMixNumber(), 28);
    main->SelectMixChannel(CST_MONO_GROUP, 0, 0);
    mListener.SurfacePanRotary(20);
    Deliver();
    EXPECT_EQ(RackValue("Mix Mixer", 0xAF38 + 28), 20);
    main->SelectMixChannel(CST_MONO_MATRIX, 0, 34);
    mListener.SurfacePanRotary(30);
    Deliver();
    EXPECT_EQ(RackSends("Mix Mixer", 0xAF38 + 28), 1);
    main->SelectMixChannel(CST_STEREO_MATRIX, 0, 36);
    mListener.SurfacePanRotary(40);
    Deliver();
    EXPECT_EQ(RackValue("Mix Mixer", UWORD(0x9280 + 64 * 28 + 36)), 40);

    // Without the routing permission the on key changes nothing and the refusal is reported.
    mAccess.mGranted.clear();
    mListener.ToggleOn();
    Deliver();
    EXPECT_EQ(RackSends("Mix Mixer", UWORD(0x6280 + 64 * 28 + 36)), 0);
    EXPECT_EQ(mAccess.mRefusals, 1);
    main->SelectMixChannel(CST_UNUSED, 0, 0);
    mListener.TogglePre();
    EXPECT_EQ(mSystem.Log().CountErrors("Invalid Current Mix Type"), 1);
}

// With a matrix selected its on key switches every differing send into it, off first and then on.
TEST_F(StripOutputChannelTest, AMatrixsOnKeySwitchesEverySendIntoItOffThenOn)
{
    auto matrix = Mix<cStripMatrixChannel>(CST_MONO_MATRIX, 0);
    const UWORD x = 34;
    Post(*matrix, cStripMatrixChannel::P_MIX_ON + 3, {1});
    Post(*matrix, cStripMatrixChannel::P_INPUT_ON + 7, {1});
    matrix->SelectMixChannel(CST_MONO_MATRIX, 0, x);
    mListener.ToggleOn();
    Deliver();
    EXPECT_EQ(RackSends("Mix Mixer", UWORD(0x6280 + 64 * 3 + x)), 1);
    EXPECT_EQ(RackValue("Mix Mixer", UWORD(0x6280 + 64 * 3 + x)), 0);
    EXPECT_EQ(RackSends("Input to Matrix Proxy", UWORD(0x1000 + 64 * 7 + x)), 1);
    EXPECT_EQ(RackSends("Mix Mixer", UWORD(0x6280 + 64 * 0 + x)), 0);
    mListener.ToggleOn();
    Deliver();
    EXPECT_EQ(RackValue("Mix Mixer", UWORD(0x6280 + 64 * 0 + x)), 1);
    EXPECT_EQ(RackValue("Mix Mixer", UWORD(0x6280 + 64 * 29 + x)), 1) << "every source mix";
    EXPECT_EQ(RackSends("Mix Mixer", UWORD(0x6280 + 64 * 30 + x)), 0) << "the PAFL buses are no sources";
    EXPECT_EQ(RackValue("FX Return Mixer", UWORD(0x47A0 + 64 * 31 + x)), 1);

    matrix->SelectMixChannel(CST_MONO_MATRIX, 1, 35);
    mListener.ToggleOn();
    Deliver();
    EXPECT_EQ(RackSends("Mix Mixer", UWORD(0x6280 + 64 * 0 + x)), 1) << "another matrix selected";
}

// FX return strip n takes the rack's FX return channel 2n; its keys act on the selected send or
// DCA; a switch set twice sends once, a level set twice sends twice.
TEST_F(StripOutputChannelTest, AnFXReturnLinksItsLeftChannelAndShowsTheSelectedSend)
{
    auto third = std::make_unique<cStripFXReturnChannel>("Surface Strip, FX Return Channel 04",
                                                         Config(CST_FX_RETURN, 3), mSettings.Manager(), &mRackDiscovery);
    Show(*third);
    EXPECT_EQ(Links("FX Return Mixer", 0x1806), 1);
    EXPECT_EQ(Links("Metering Repeater", 0x1742), 1);
    EXPECT_EQ(Links("Metering Repeater", 0x1743), 1);
    EXPECT_EQ(Links("Metering Repeater", 0x1DAF), 1);
    cStripFXReturnChannel second("Surface Strip, FX Return Channel 03", Config(CST_FX_RETURN, 2), mSettings.Manager(),
                                 &mRackDiscovery);
    Deliver();
    EXPECT_EQ(Links("Metering Repeater", 0x1740), 1);
    EXPECT_EQ(Links("Metering Repeater", 0x1741), 1);

    third->SelectMixChannel(CST_MONO_GROUP, 0, 0);
    mListener.SurfacePanRotary(10);
    Deliver();
    EXPECT_EQ(RackSends("FX Return Mixer", 0x1880 + 6), 0);
    third->SelectMixChannel(CST_STEREO_GROUP, 0, 4);
    mListener.SurfacePanRotary(12);
    Deliver();
    EXPECT_EQ(RackValue("FX Return Mixer", 0x1880 + 6), 12);

    third->SelectMixChannel(CST_DCA, 4, 4);
    mListener.ToggleOn();
    Deliver();
    EXPECT_EQ(RackValue("FX Return Mixer", UWORD(0x4280 + 32 * 6 + 4)), 1);

    third->SetGroupAssign(true, 1);
    third->SetGroupAssign(true, 1);
    third->SetAuxGain(0x7000, 12);
    third->SetAuxGain(0x7000, 12);
    Deliver();
    EXPECT_EQ(RackSends("FX Return Mixer", UWORD(0x1A80 + 64 * 6 + 1)), 1);
    EXPECT_EQ(RackSends("FX Return Mixer", UWORD(0x3280 + 64 * 6 + 12)), 2);

    third->SelectMixChannel(CST_MONO_AUX, 0, 12);
    EXPECT_EQ(mBank.Value("fader", 0), cBankRecorder::OnFader(0x7000)) << "the send on the fader";
}

// With an aux or a matrix selected an FX return's fader is its send there, both ways with the
// rack, and its level stays; the sends rotary function takes the send back to the rotary.
TEST_F(StripOutputChannelTest, AnFXReturnsFaderIsTheSelectedSend)
{
    cStripFXReturnChannel strip("Surface Strip, FX Return Channel 02", Config(CST_FX_RETURN, 1), mSettings.Manager(),
                                &mRackDiscovery);
    Show(strip);
    const UWORD r = 2;
    SetRack("FX Return Mixer", UWORD(0x1800 + r), 0x7600);
    strip.SelectMixChannel(CST_MONO_AUX, 0, 12);
    mListener.SurfaceFader(0x7800);
    Deliver();
    EXPECT_EQ(RackValue("FX Return Mixer", UWORD(0x3280 + 64 * r + 12)), 0x7800);
    EXPECT_EQ(mBank.Value("sends", 0), 0x7800) << "the sends rotary follows";

    SetRack("FX Return Mixer", UWORD(0x57A0 + 64 * r + 34), 0x7000);
    strip.SelectMixChannel(CST_MONO_MATRIX, 0, 34);
    EXPECT_EQ(mBank.Value("fader", 0), cBankRecorder::OnFader(0x7000)) << "the matrix send from the rack";
    mListener.SurfaceFader(0x7200);
    Deliver();
    EXPECT_EQ(RackValue("FX Return Mixer", UWORD(0x57A0 + 64 * r + 34)), 0x7200);
    EXPECT_EQ(RackValue("FX Return Mixer", UWORD(0x1800 + r)), 0x7600) << "the level stays";

    mSettings.SetRotaryFunction(ROTARY_FUNCTION_SENDS);
    strip.RotaryFunctionChange();
    EXPECT_EQ(mBank.Value("fader", 0), 0x7600) << "back to the level";
    mListener.SurfaceSORRotary(0x6000);
    Deliver();
    EXPECT_EQ(RackValue("FX Return Mixer", UWORD(0x57A0 + 64 * r + 34)), 0x6000);
}

// Joining an FX return while the pan rotaries show a mix without pan only turns the position's bar
// off; the rotary type the other positions show is not sent again.
TEST_F(StripOutputChannelTest, AnFXReturnJoinedWithoutAPanKeepsItsRotary)
{
    mSettings.SetRotaryFunction(ROTARY_FUNCTION_PAN);
    cStripFXReturnChannel strip("Surface Strip, FX Return Channel 01", Config(CST_FX_RETURN, 0), mSettings.Manager(),
                                &mRackDiscovery);
    Show(strip);
    strip.SelectMixChannel(CST_STEREO_AUX, 0, 22);
    EXPECT_EQ(mBank.Value("rotary type", 0), ROTARY_TYPE_BALANCE);
    strip.SelectMixChannel(CST_MONO_AUX, 0, 12);
    mBank.Clear();
    strip.Connect(&mOther);
    EXPECT_EQ(mBank.Value("lower", 1), LOWER_DISPLAY_OFF);
    EXPECT_EQ(mBank.Count("rotary type", 0), 0);
    EXPECT_EQ(mBank.Count("rotary type", 1), 0);
    EXPECT_EQ(mBank.Value("rotary colour", 1), RGB_LED_OFF);
}

// An FX return's send-level custom rotary counts the send as a plain value on its bar: 0x599D,
// one segment above the floor, lights one segment where a level with its low bits cleared lights
// none; the fader's own send bar still counts it as a level.
TEST_F(StripOutputChannelTest, AnFXReturnsSendRotaryBarCountsThePlainValue)
{
    cUSBManager usb{"/dev/kv_processing"};
    cDisplayADriver display{usb, 3};
    UBYTE eyebrow[cDisplayADriver::kPages][cDisplayADriver::kColumns] = {};
    for (UBYTE segments = 0; segments < cDisplayADriver::kEyebrowDots; ++segments) {
        display.ShowLev(3, segments);
        for (int page = 0; page < cDisplayADriver::kPages; ++page) {
            for (int column = 0; column < cDisplayADriver::kColumns; ++column)
                eyebrow[page][column] |= display.GetFramebufferByte(3, page, column);
        }
    }
    const auto bar = [&](UBYTE segments) {
        display.ShowLev(3, segments);
        for (int page = 0; page < cDisplayADriver::kPages; ++page) {
            for (int column = 0; column < cDisplayADriver::kColumns; ++column) {
                const UBYTE mask = eyebrow[page][column];
                if ((display.GetFramebufferByte(0, page, column) & mask) !=
                    (display.GetFramebufferByte(3, page, column) & mask))
                    return false;
            }
        }
        return true;
    };
    mSettings.SetCustomRotary(CUSTOM_ROTARY_1, CUSTOM_ROTARY_MODE_SEND_LEVEL, {CST_MONO_AUX, 0});
    mSettings.SetRotaryFunction(ROTARY_FUNCTION_CUSTOM_1);
    cStripFXReturnChannel strip("Surface Strip, FX Return Channel 01", Config(CST_FX_RETURN, 0), mSettings.Manager(),
                                &mRackDiscovery);
    cChannelListener position{mSettings.Bank(), 2, 2, &display, 0, nullptr};
    Show(strip);
    strip.Connect(&position);
    SetRack("FX Return Mixer", UWORD(0x3280 + 12), 0x599D);
    EXPECT_TRUE(bar(1)) << "from the rack";
    SetRack("FX Return Mixer", UWORD(0x3280 + 12), 0x7000);
    position.SurfaceCustomRotaryValue(CUSTOM_ROTARY_1, 0x599D);
    EXPECT_TRUE(bar(1)) << "turned";
    cChannelListener joining{mSettings.Bank(), 3, 3, &display, 0, nullptr};
    strip.Connect(&joining);
    EXPECT_TRUE(bar(1)) << "connected";
}

// With an input or an FX return selected, an FX return's on key lamp shows its main assignment,
// also under a mixer without mains; an input strip's then stays dark.
TEST_F(StripOutputChannelTest, AnFXReturnsOnLampShowsItsMainAssignmentWhateverTheMainMode)
{
    sMixerConfigurationSettings mixer = Mixer(4, 2, 4, 2, 6, 3, 2, 1);
    mixer.mMainMixMode = MAIN_MIX_MODE_NONE;
    SetMixer(mixer);
    cStripFXReturnChannel strip("Surface Strip, FX Return Channel 01", Config(CST_FX_RETURN, 0), mSettings.Manager(),
                                &mRackDiscovery);
    Show(strip);
    Post(strip, cChannelStripControl::P_MAIN_ASSIGN, {1});
    for (const eChannelStripType selected : {CST_INPUT, CST_FX_RETURN}) {
        strip.SelectMixChannel(selected, 0, 0);
        EXPECT_EQ(mBank.Value("on icon", 0), 1) << selected;
    }
}

// A monitor's meters follow the metering repeater one way without taking its current value; a
// monitor of another type links its meters to the repeater's first parameter.
TEST_F(StripOutputChannelTest, AMonitorsMetersFollowTheRepeaterWithoutSyncing)
{
    // The stand-in sends a word: the peak flag is its first byte.
    const UWORD peak = 0x0100;
    SetRack("Metering Repeater", 0x1D99, peak);
    SetRack("Metering Repeater", 0x1D9A, peak);
    cStripMonitorChannel iem("Surface Strip, Mix Channel Stereo IEM 01", Config(CST_STEREO_IEM, 0), mSettings.Manager(),
                             &mRackDiscovery, &mMirror);
    Deliver();
    EXPECT_EQ(Links("Metering Repeater", 0x1D99), 1);
    EXPECT_EQ(Links("Metering Repeater", 0x1D9A), 1);
    EXPECT_FALSE(iem.IsPeaking()) << "no value is taken when linked";
    SetRack("Metering Repeater", 0x1D9A, 0);
    SetRack("Metering Repeater", 0x1D9A, peak);
    EXPECT_TRUE(iem.IsPeaking());

    cStripMonitorChannel odd("Surface Strip, Mix Channel Monitor", Config(CST_INPUT, 0), mSettings.Manager(),
                             &mRackDiscovery, &mMirror);
    Deliver();
    EXPECT_EQ(mSystem.Log().CountErrors("Invalid mChannelStripType"), 1);
    EXPECT_EQ(mSystem.Log().CountErrors("Add Parameter out of range Object Name: \"Metering Repeater\" Parameter: -4096"), 2)
        << "meter and peak meter";
}

// A monitor names the output it feeds; it and the unused strip refuse their keys and send nothing.
TEST_F(StripOutputChannelTest, MonitorsNameTheirSocketAndRefuseTheirKeys)
{
    struct sCase
    {
        eChannelStripType mType;
        UWORD mTable;
        int mEntries;
        int mPosition;
        const char* mText;
    } cases[] = {
        {CST_MONO_WEDGE, 0x1085, 32, 2, "R-3"},
        {CST_STEREO_IEM, 0x108B, 512, 1, "S-2/"},
        {CST_STEREO_IEM, 0x108B, 512, 20, "Linx5-5"},
        {CST_MONO_WEDGE, 0x1085, 32, -1, "      "},
    };
    for (const sCase& test : cases) {
        const eAudioSourceType type = test.mType == CST_MONO_WEDGE ? SOURCE_MONO_WEDGE : SOURCE_STEREO_IEM;
        Patch(test.mTable, test.mEntries, {{test.mPosition, Source(type, 0)}});
        cStripMonitorChannel monitor("Surface Strip, Mix Channel Monitor", Config(test.mType, 0), mSettings.Manager(),
                                     &mRackDiscovery, &mMirror);
        EXPECT_STREQ(monitor.GetSocketText(), test.mText) << test.mText;
        Patch(test.mTable, test.mEntries, {});
    }

    cStripMonitorChannel wedge("Surface Strip, Mix Channel Mono Wedge 01", Config(CST_MONO_WEDGE, 0), mSettings.Manager(),
                               &mRackDiscovery, &mMirror);
    Show(wedge);
    EXPECT_EQ(Links("Monitor Mixer", 0x1000), 1);
    mListener.SurfaceFader(0x7000);
    mListener.SurfacePAFL(true);
    Deliver();
    EXPECT_EQ(RackValue("Monitor Mixer", 0x1000), 0x7000);
    EXPECT_EQ(mBank.Value("pafl", 0), 0);
    EXPECT_EQ(wedge.GetPAFL(), false);

    cStripUnusedChannel unused(mSettings.Manager(), &mRackDiscovery);
    cRecordingNetObject client("Unused Client", 4);
    AddListener(mSystem, unused, cChannelStripControl::P_MUTE, client, PARAMETER_BASE, false);
    AddListener(mSystem, unused, cChannelStripControl::P_MAIN_LEVEL, client, PARAMETER_BASE + 1, false);
    Show(unused);
    client.ClearReceived();
    mListener.SurfaceMute(true);
    mListener.SurfaceFader(0x8000);
    Deliver();
    EXPECT_EQ(mBank.Value("mute", 0), 0);
    EXPECT_TRUE(client.Received().empty());
    EXPECT_EQ(mBank.Text(0), "");
}

} // namespace
