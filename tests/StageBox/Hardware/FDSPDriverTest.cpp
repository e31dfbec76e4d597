#include "StageBox/Core/Hardware/FDSPCommandBuffer.h"
#include "StageBox/Core/Hardware/FPGADelayUnit.h"
#include "StageBox/Core/Hardware/FPGADynProc.h"
#include "StageBox/Core/Hardware/FPGAInputProc.h"
#include "StageBox/Core/Hardware/FPGAMixProc.h"
#include "StageBox/Core/Hardware/USBDriverFDSP.h"
#include "tests/support/RecordingUSBDevice.h"
#include "tests/support/KVNetTestSystem.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

UWORD BigEndianWord(const std::vector<UBYTE>& frame, size_t offset)
{
    return UWORD(frame[offset] << 8 | frame[offset + 1]);
}

ULONG BigEndianLong(const std::vector<UBYTE>& frame, size_t offset)
{
    return ULONG(frame[offset]) << 24 | ULONG(frame[offset + 1]) << 16 | ULONG(frame[offset + 2]) << 8 | frame[offset + 3];
}

TEST(FDSPCommandBuffer, AFullBufferRefusesRatherThanOverwrite)
{
    cFDSPCommandBuffer buffer(FPGA_DELAY_UNIT, 4);
    const ULONG words[] = {10, 11, 12, 13, 14, 15, 16};
    EXPECT_TRUE(buffer.SetFDSPCommand(100, words, 2));
    EXPECT_TRUE(buffer.SetFDSPCommand(200, words + 2, 1));
    EXPECT_TRUE(buffer.SetFDSPCommand(300, words, 0));
    EXPECT_FALSE(buffer.SetFDSPCommand(400, words, 1)) << "one entry stays free";
    EXPECT_FALSE(buffer.SetFDSPCommand(0, words, 7));
    EXPECT_EQ(buffer.GetOutFDSPCommandAddress(), 100);
    EXPECT_EQ(buffer.GetOutFDSPCommandNumSequentialDataWrites(), 2);
    EXPECT_EQ(buffer.GetOutFDSPCommandData(1), 11u);
    buffer.OutFDSPCommandSent();
    EXPECT_TRUE(buffer.SetFDSPCommand(400, words + 3, 1)) << "the freed entry is taken, wrapping";
    EXPECT_EQ(buffer.GetNumberOfPendingEntries(), 3);
    EXPECT_EQ(buffer.GetOutFDSPCommandAddress(), 200);
}

TEST(FPGAAudioProcessors, WordsLandAtTheirMemoriesAddresses)
{
    cKVNetTestSystem system;
    cFPGAInputProc input;
    input.ClearCoefficientWrites();
    input.WriteOneBiquad(40, 0x12345678, 0xF, 0x10, 0x1F, 0xFFFFFFFF);
    EXPECT_EQ(input.GetCoefficientWrites(),
              (std::vector<cFPGAAudioProc::sCoefficientWrite>{{40, 0x12345671}, {41, 0}, {42, 0x10}, {43, 0x10}, {44, 0xFFFFFFF0}}));
    input.WriteConstantsMemoryAsULONG(0x100, 7);
    EXPECT_EQ(input.GetDriver().GetMemoryImage(FPGA_INPUT_PROCESSOR).GetLastWord(0xE100), 7u);
    input.WriteFlagMemory(0, 9);
    EXPECT_EQ(input.GetDriver().GetMemoryImage(FPGA_INPUT_PROCESSOR).GetLastWord(0xE080), 9u);
    input.SetFlagMemory(2, 5, true);
    EXPECT_EQ(input.GetLastFlagWord(2), 0x20u);
    input.SetFlagMemory(2, 5, false);
    EXPECT_EQ(input.GetLastFlagWord(2), 0u);
    EXPECT_TRUE(input.GetCoefficientWrites().size() == 5u) << "constants and flags are not coefficients";

    cFPGADynProc dynamics;
    dynamics.SetAttenuationCoefficient(12, 0x1000);
    EXPECT_FALSE(dynamics.GetLastCoefficientWord(12).has_value()) << "the dynamics units have no trim here";
    EXPECT_EQ(system.Log().ErrorCount(), 0);
}

TEST(FPGAAudioProcessors, BuildingLoadsEachProcessorsConstants)
{
    cKVNetTestSystem system;
    cUSBManager usb;
    cUSBDriverFDSP fdsp(usb);
    cFPGAMixProc mix(&fdsp);
    cFPGAInputProc input(&fdsp);
    cFPGADynProc dynamics(&fdsp);
    struct sCase
    {
        const cFPGAAudioProc* mProcessor;
        UWORD mConstant;
        ULONG mWord;
    };
    const sCase cases[] = {
        {&input, 0, 0x10000000},   {&input, 25, 0xFF4FFFFF},  {&input, 15, 268172049},
        {&input, 31, 80},          {&input, 0x100, 0},         {&input, 0x101, 11629072},
        {&input, 0x11F, 360501472}, {&input, 54, ULONG(0.01036260108500342 * 268435456.0)},
        {&mix, 18, 0x40000000},    {&mix, 13, 0xFF4FFFFF},    {&mix, 19, 48},
        {&mix, 0x103, 34887232},   {&dynamics, 16, 0xFB651392}, {&dynamics, 8, 48},
        {&dynamics, 12, 0xFFE4BDA7}, {&dynamics, 0x11F, 360501472},
    };
    for (const sCase& c : cases)
        EXPECT_EQ(c.mProcessor->GetLastConstantsWord(c.mConstant), c.mWord) << c.mConstant;
    // The high-pass and low-pass of the input processor take constants 44 to 53, b0 in the middle.
    EXPECT_NEAR(double(SLONG(*input.GetLastConstantsWord(46))) / 268435456.0, 0.993, 0.001);
    EXPECT_NEAR(double(SLONG(*input.GetLastConstantsWord(51))) / 268435456.0, 0.2202, 0.0005);
    EXPECT_FALSE(input.GetLastConstantsWord(40).has_value()) << "the listen words are the monitor's";
    EXPECT_EQ(mix.GetLastConstantsWord(29), std::nullopt);
    EXPECT_EQ(system.Log().ErrorCount(), 0);
}

TEST(FPGAAudioProcessors, SourcePointsAreTheirTapWords)
{
    cKVNetTestSystem system;
    cFPGAInputProc input;
    cFPGAMixProc mix;
    input.SetMixSendSourcePoint(3, 6);
    EXPECT_EQ(input.GetLastConstantsWord(34), 1472u);
    input.SetMixSendSourcePoint(2, 8);
    EXPECT_EQ(input.GetLastConstantsWord(33), 0u);
    EXPECT_EQ(system.Log().CountErrors("Unknown Mix Send Source - Send 2"), 1);
    mix.SetMixSendSourcePoint(1, 3);
    EXPECT_EQ(mix.GetLastConstantsWord(20), 1872u);
    mix.SetMixSendSourcePoint(4, 6);
    EXPECT_EQ(mix.GetLastConstantsWord(23), 0u);
    EXPECT_EQ(system.Log().CountErrors("Unknown Mix Send Source - SendPoint 4"), 1);
}

TEST(FPGADelayUnit, LinesMapToTheirAddressesAndBlocksBoundTheDelay)
{
    struct sCase
    {
        UWORD mChannel;
        ULONG mDelay;
        int mAddress;
        const char* mRefusal;
    };
    const sCase cases[] = {
        {159, 65535, 159, nullptr},
        {160, 1, 192, nullptr},
        {191, 65535, 223, nullptr},
        {127, 32767, 127, nullptr},
        {63, 32768, -1, "Delay value too high"},
        {127, 32768, -1, "Delay value too high"},
        {192, 0, -1, "ChannelNumber out of range"},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.mChannel);
        cKVNetTestSystem system;
        cUSBManager usb;
        cUSBDriverFDSP fdsp(usb);
        cFPGADelayUnit unit(&fdsp);
        unit.WriteDelayAmount(c.mChannel, c.mDelay);
        const tFDSPMemoryImage& image = fdsp.GetMemoryImage(FPGA_DELAY_UNIT);
        if (c.mRefusal != nullptr) {
            EXPECT_EQ(system.Log().CountErrors(c.mRefusal), 1);
            EXPECT_FALSE(unit.GetLastDelay(c.mChannel).has_value());
            continue;
        }
        EXPECT_EQ(image.GetLastWord(ULONG(c.mAddress)), c.mDelay);
        EXPECT_EQ(unit.GetLastDelay(c.mChannel), c.mDelay);
    }
}

class FDSPDeviceTest : public ::testing::Test
{
protected:
    FDSPDeviceTest() { mUSB.SetDevice(&mDevice); }

    cKVNetTestSystem mSystem;
    cUSBManager mUSB;
    cRecordingUSBDevice mDevice;
    cUSBDriverFDSP mFDSP{mUSB};
};

TEST_F(FDSPDeviceTest, ADelayUnitProgramIsSeventeenFullFramesAndTheRest)
{
    std::vector<unsigned long long> program(1472);
    for (size_t n = 0; n < program.size(); ++n)
        program[n] = 0xABCD000000000000ull + n;
    mFDSP.LoadDSPProgramCode(FPGA_DELAY_UNIT, program.data());
    ASSERT_EQ(mDevice.mFrames.size(), 18u);
    for (size_t f = 0; f < 18; ++f) {
        const std::vector<UBYTE>& frame = mDevice.mFrames[f];
        const size_t words = f < 17 ? 84 : 44;
        ASSERT_EQ(frame.size(), words * 6 + 14);
        EXPECT_EQ(BigEndianWord(frame, 0), words * 6 + 14);
        EXPECT_EQ(frame[2], 0x02);
        EXPECT_EQ(BigEndianWord(frame, 5), words * 6 + 4);
        EXPECT_EQ(frame[7], 0x5F);
        EXPECT_EQ(frame[8], 0x01);
        EXPECT_EQ(frame[10], 0x55);
        EXPECT_EQ(BigEndianWord(frame, 12), 0x8000 + 84 * f);
    }
    const std::vector<UBYTE>& last = mDevice.mFrames[17];
    EXPECT_EQ(std::vector<UBYTE>(last.end() - 6, last.end()), (std::vector<UBYTE>{0, 0, 0, 0, 0x05, 0xBF}))
        << "word 1471, its low 48 bits";

    mDevice.mFrames.clear();
    mFDSP.LoadDSPProgramCode(FPGA_SIXTH_PROCESSOR, program.data());
    ASSERT_EQ(mDevice.mFrames.size(), 1u);
    EXPECT_EQ(BigEndianWord(mDevice.mFrames[0], 12), 0x85C0);
    mFDSP.LoadDSPProgramCode(FPGA_MIXER, nullptr);
    EXPECT_EQ(mSystem.Log().CountErrors("must be passed into LoadDSPProgramCode"), 1);
}

TEST_F(FDSPDeviceTest, QueuedWordsTravelInTransactionsOfAtMost482Bytes)
{
    cFPGAInputProc input(&mFDSP);
    mUSB.USBStart();
    mDevice.mFrames.clear();
    for (UWORD n = 0; n < 100; ++n)
        input.WriteCoefficientMemory(UWORD(0x100 + n), 0x1000u + n);
    EXPECT_TRUE(mDevice.mFrames.empty()) << "writes only queue";
    EXPECT_FALSE(input.GetLastCoefficientWord(0x100).has_value()) << "nothing is drained idle with a device";
    mUSB.USBStart();
    ASSERT_EQ(mDevice.mFrames.size(), 2u);
    EXPECT_EQ(mDevice.mFrames[0].size(), 12u + 80 * 6);
    EXPECT_EQ(mDevice.mFrames[1].size(), 12u + 20 * 6);
    EXPECT_EQ(mDevice.mFrames[0][10], 0x75) << "the input processor";
    EXPECT_EQ(BigEndianWord(mDevice.mFrames[0], 12), 0x100);
    EXPECT_EQ(BigEndianLong(mDevice.mFrames[0], 14), 0x1000u);
    EXPECT_EQ(BigEndianWord(mDevice.mFrames[1], 12 + 6 * 19), 0x100 + 99);
    EXPECT_FALSE(mFDSP.CheckDSPCommandBuffers());
}

TEST_F(FDSPDeviceTest, AnOfflineDriverDropsNewWordsButSendsThoseQueued)
{
    cFPGADelayUnit unit(&mFDSP);
    unit.WriteDelayAmount(3, 30);
    mUSB.SetHardwareOffline(true);
    unit.WriteDelayAmount(4, 40);
    EXPECT_FALSE(mFDSP.IsOffline());
    mUSB.USBStart();
    ASSERT_EQ(mDevice.mFrames.size(), 1u);
    EXPECT_EQ(mDevice.mFrames[0].size(), 12u + 6) << "only the word queued before";
    EXPECT_TRUE(mFDSP.IsOffline()) << "drained, the manager may skip it";
    mUSB.SetHardwareOffline(false);
    EXPECT_TRUE(mFDSP.IsOnline());
    EXPECT_FALSE(mFDSP.IsOffline());

    const ULONG word = 1;
    mFDSP.SetDSPCommand(FPGA_SIXTH_PROCESSOR, 0x85C0, &word, 1);
    EXPECT_TRUE(mFDSP.CheckDSPCommandBuffers());
    EXPECT_EQ(mSystem.Log().CountErrors("Unhandled command buffer, FPGAProcessor =  5"), 1);
    EXPECT_FALSE(mFDSP.CheckDSPCommandBuffers()) << "its entries do not hold the driver";
}

TEST_F(FDSPDeviceTest, AFullBufferIsSentBeforeAWordIsRefused)
{
    cFPGADelayUnit unit(&mFDSP);
    for (UWORD n = 0; n < 600; ++n)
        unit.WriteDelayAmount(UWORD(n % 192), n);
    EXPECT_EQ(mSystem.Log().ErrorCount(), 0) << "the 512-entry buffer was sent when it filled";
    EXPECT_FALSE(mDevice.mFrames.empty());
}

} // namespace
