#include "QRVCommon/USBManager.h"
#include "Surface/Core/Hardware/DisplayADriver.h"
#include "tests/support/KVNetTestSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class DisplayTest : public ::testing::Test
{
protected:
    // Characters drawn in a rectangle: glyph columns with any pixel, each glyph 6 columns apart.
    int LitColumns(UBYTE display, int page, int first, int last) const
    {
        int lit = 0;
        for (int column = first; column <= last; ++column)
            lit += mDisplays.GetFramebufferByte(display, page, column) != 0 ? 1 : 0;
        return lit;
    }
    // Which eyebrow dots are on, as a string of 31 '0'/'1', and the two markers.
    std::string Dots(UBYTE display) const
    {
        std::string dots;
        for (int column : {8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 25, 26, 27, 28, 29, 30, 31, 32,
                           33, 35, 36, 37, 38, 39, 40})
            dots += (mDisplays.GetFramebufferByte(display, 3, column) & 0x04) != 0 ? '1' : '0';
        return dots;
    }
    bool Marker(UBYTE display, int column) const { return (mDisplays.GetFramebufferByte(display, 3, column) & 0x04) != 0; }

    cKVNetTestSystem mSystem;
    cUSBManager mUSB{"/dev/kv_processing"};
    cDisplayADriver mDisplays{mUSB, 3};
};

TEST_F(DisplayTest, TextIsCutAtAWholeCharacterInsideItsRectangle)
{
    struct sCase
    {
        UBYTE mXOffset;
        int mCharacters;
    };
    for (const sCase& test : {sCase{0, 6}, sCase{6, 5}, sCase{40, 0}}) {
        mDisplays.SetText(1, LCD_RECT_MAIN, "MMMMMMMMMM", test.mXOffset, 0);
        EXPECT_EQ(LitColumns(1, 2, 0, 47), test.mCharacters * 5) << int(test.mXOffset);
    }
    mDisplays.SetText(0, LCD_RECT_ROTARY, "Gain", 0, 4);
    EXPECT_EQ(LitColumns(0, 3, 0, 47), 0);
    EXPECT_GT(LitColumns(0, 4, 0, 47), 0);
    mDisplays.SetText(0, LCD_RECT_TOP, "Vox", 0, 0);
    mDisplays.SetText(0, LCD_RECT_TOP, "Vox", 0, 12);
    EXPECT_EQ(LitColumns(0, 1, 0, 47), 0) << "refused, and cleared";
    EXPECT_EQ(mSystem.Log().CountErrors("YOffset too large"), 1);
}

TEST_F(DisplayTest, TheEyebrowShowsBarsDotsAndMarkers)
{
    mDisplays.ShowPan(2, 15);
    EXPECT_EQ(Dots(2), std::string(15, '0') + "1" + std::string(15, '0'));
    EXPECT_FALSE(Marker(2, 24));
    EXPECT_FALSE(Marker(2, 34));
    mDisplays.ShowPan(2, 0);
    EXPECT_EQ(Dots(2), "1" + std::string(30, '0'));
    EXPECT_TRUE(Marker(2, 24));
    EXPECT_FALSE(Marker(2, 34));
    mDisplays.ShowLev(2, 30);
    EXPECT_EQ(Dots(2), std::string(31, '1'));
    EXPECT_TRUE(Marker(2, 24));
    EXPECT_TRUE(Marker(2, 34));
    mDisplays.ShowLev(2, 0);
    EXPECT_FALSE(Marker(2, 24));
    EXPECT_TRUE(Marker(2, 34));
    mDisplays.ShowGain(2, 20);
    EXPECT_EQ(Dots(2), std::string(21, '1') + std::string(10, '0'));
    EXPECT_TRUE(Marker(2, 24));
    EXPECT_FALSE(Marker(2, 34));
    mDisplays.ShowGeneric(2, 24);
    EXPECT_FALSE(Marker(2, 24));
    EXPECT_TRUE(Marker(2, 34));
    mDisplays.EyebrowOff(2);
    for (int column = 0; column < cDisplayADriver::kColumns; ++column)
        EXPECT_EQ(mDisplays.GetFramebufferByte(2, 3, column) & 0x0C, 0) << column;
}

// Each transfer takes one packet per display, the top line before the main line; contrast is
// kept within its range and asks for a transfer only when it changes.
TEST_F(DisplayTest, TransfersSendWhatChangedOnePacketAtATime)
{
    EXPECT_EQ(mDisplays.GetContrast(), 173);
    mDisplays.SetContrast(100);
    EXPECT_EQ(mDisplays.GetContrast(), 148);
    mDisplays.SetContrast(250);
    EXPECT_EQ(mDisplays.GetContrast(), 198);
    ASSERT_TRUE(mDisplays.USBSetup());
    EXPECT_EQ(mDisplays.GetSentPackets(), (std::vector<std::vector<UBYTE>>{{0, 2, 0x81, 198}, {2, 2, 0x81, 198}}));
    mDisplays.SetContrast(198);
    EXPECT_FALSE(mDisplays.IsConfigActionPending(LCD_CONFIG_CONTRAST));
    EXPECT_FALSE(mDisplays.USBSetup());

    mDisplays.SetText(1, LCD_RECT_TOP, "Top", 0, 0);
    mDisplays.SetText(1, LCD_RECT_MAIN, "Main", 0, 0);
    ASSERT_TRUE(mDisplays.USBSetup());
    ASSERT_EQ(mDisplays.GetSentPackets().size(), 1u);
    const std::vector<UBYTE>& top = mDisplays.GetSentPackets()[0];
    ASSERT_EQ(top.size(), 5u + 33u);
    // Display 1 is the second half of its controller: column 5 is sent as 52.
    EXPECT_EQ(std::vector<UBYTE>(top.begin(), top.begin() + 5), (std::vector<UBYTE>{1, 3, 0xB1, 0x04, 0x13}));
    ASSERT_TRUE(mDisplays.USBSetup());
    ASSERT_EQ(mDisplays.GetSentPackets().size(), 1u);
    EXPECT_EQ(mDisplays.GetSentPackets()[0][2], 0xB2);
    EXPECT_EQ(mDisplays.GetSentPackets()[0].size(), 5u + 39u);
    EXPECT_FALSE(mDisplays.USBSetup());

    mDisplays.SetWriteDataAction(0, eLCDDataAction(12));
    EXPECT_EQ(mSystem.Log().CountErrors("Invalid LCD Data Action"), 1);
}

} // namespace
