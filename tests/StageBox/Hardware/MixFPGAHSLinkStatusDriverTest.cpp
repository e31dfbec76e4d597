#include "StageBox/Core/Hardware/MixFPGAHSLinkStatusDriver.h"

#include "QRVCommon/USBManager.h"

#include <gtest/gtest.h>

// The local links always show; the slots' status sits above them.
TEST(MixFPGAHSLinkStatusDriverTest, MaskKeepsTheLocalLinksAndShiftsTheSlotStatusAbove)
{
    cUSBManager usb;
    {
        cMixFPGAHSLinkStatusDriver driver(usb);
        EXPECT_EQ(usb.GetNumberOfDrivers(), 1);
        EXPECT_EQ(driver.GetMaskByte(), 0x07);
        EXPECT_FALSE(driver.IsMaskPending());
        EXPECT_EQ(driver.GetState(), cMixFPGAHSLinkStatusDriver::kReadStatusState);
        const struct
        {
            UBYTE mStatus;
            UBYTE mMask;
        } cases[] = {{0, 0x07}, {1, 0x0F}, {0x1F, 0xFF}, {0xFF, 0xFF}};
        for (const auto& c : cases) {
            driver.SetMaskByte(c.mStatus);
            EXPECT_EQ(driver.GetMaskByte(), c.mMask) << int(c.mStatus);
        }
        EXPECT_TRUE(driver.IsMaskPending());
        UBYTE frame[15];
        cMixFPGAHSLinkStatusDriver::BuildLEDMaskFrame(0x0F, frame);
        EXPECT_EQ(frame[1], 15);
        EXPECT_EQ(frame[14], 0x0F);
    }
    EXPECT_EQ(usb.GetNumberOfDrivers(), 0);
}
