#include "QRVCommon/USBManager.h"
#include "Surface/Core/Hardware/DisplayADriver.h"
#include "Surface/Core/Strips/ChannelListener.h"
#include "Surface/Core/Strips/ChannelStripControl.h"
#include "tests/Surface/Core/Strips/BankRecorder.h"
#include "tests/Surface/Core/Strips/StripSettings.h"
#include "tests/support/KVNetTestSystem.h"

#include <gtest/gtest.h>

namespace {

class ChannelListenerTest : public ::testing::Test
{
protected:
    ChannelListenerTest()
    {
        mStrip.Connect(&mListener);
        mBank.Clear();
    }

    void Tick(int ticks)
    {
        for (int n = 0; n < ticks; ++n)
            mListener.ActionTick();
    }

    cKVNetTestSystem mSystem{false};
    cUSBManager mUSB{"/dev/kv_processing"};
    cDisplayADriver mDisplay{mUSB, 3};
    cStripSettings mSettings{mSystem};
    cBankRecorder mBank{mSystem, mSettings.Bank()};
    cChannelListener mListener{mSettings.Bank(), 2, 6, &mDisplay, 2, nullptr};
    cChannelStripControl mStrip{"Listened Strip", cChannelStripControl::kBaseNumberOfParameters, false,
                                sStripConfig(), mSettings.Manager(), nullptr};
};

// A value text shown for a moment gives way to the strip's text after 25 ticks; a second one
// starts the 25 ticks again, and a plain text ends it at once.
TEST_F(ChannelListenerTest, AMomentaryTextRevertsAfterTwentyFiveTicks)
{
    mSettings.SetView(STRIP_VIEW_NUMBER);
    mListener.SetTextWithTimeout("  1.0", nullptr);
    Tick(24);
    EXPECT_EQ(mBank.Text(2), "  1.0");
    mListener.SetTextWithTimeout("  2.0", "Next");
    Tick(24);
    EXPECT_EQ(mBank.Text(2), "  2.0");
    Tick(1);
    EXPECT_EQ(mBank.Text(2), "Next") << "the follow-up text";
    mListener.SetTextWithTimeout("  3.0", nullptr);
    Tick(25);
    EXPECT_EQ(mBank.Text(2), mStrip.GetCurrentTextDisplay()) << "the strip's own text";
    EXPECT_FALSE(mListener.IsTextTemporary());

    mListener.SetTextWithTimeout("  4.0", nullptr);
    mListener.SetText("Vox");
    Tick(30);
    EXPECT_EQ(mBank.Text(2), "Vox");
}

// A blanked position: fader at the bottom, keys off, the meter at -96 dB, no text, no DCA icon.
TEST_F(ChannelListenerTest, HideAllBlanksThePosition)
{
    mListener.SetInDCAGroup(true);
    EXPECT_TRUE(mDisplay.GetDCA(2));
    mListener.HideAll();
    EXPECT_EQ(mBank.Value("fader", 2), 0);
    EXPECT_EQ(mBank.Value("mix", 2), 0);
    EXPECT_EQ(mBank.Value("mute", 2), 0);
    EXPECT_EQ(mBank.Value("pafl", 2), 0);
    EXPECT_EQ(mBank.Value("meter", 2), SWORD(0xA000));
    EXPECT_EQ(mBank.Text(2), "");
    EXPECT_FALSE(mDisplay.GetDCA(2));
}

// Without a strip the position's events go nowhere; the peak LED tells the bank of changes only.
TEST_F(ChannelListenerTest, APositionWithoutAStripIgnoresItsControls)
{
    mListener.Disconnect();
    EXPECT_TRUE(mStrip.GetListeners().empty());
    mListener.SurfaceFader(0x8000);
    mListener.SurfaceMute(true);
    mListener.ToggleOn();
    EXPECT_EQ(mStrip.GetMainGain(), 0);
    EXPECT_FALSE(mStrip.GetMute());

    mListener.SetPeaking(true);
    mListener.SetPeaking(true);
    EXPECT_EQ(mBank.Count("peaking", 2), 1);
    char small[5] = "keep";
    mListener.GainToString(0x8000, small, sizeof(small));
    EXPECT_STREQ(small, "keep");
    EXPECT_EQ(mSystem.Log().CountErrors("OutputSize too small"), 1);
    EXPECT_EQ(mListener.GetCustomRotaryValue(CUSTOM_ROTARY_NONE), 0);
}

} // namespace
