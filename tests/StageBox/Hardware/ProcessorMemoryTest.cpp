#include "StageBox/Core/Hardware/DSPM5637x.h"
#include "StageBox/Core/Hardware/FPGADynProc.h"
#include "StageBox/Core/Hardware/FPGAInputProc.h"
#include "StageBox/Core/Hardware/FPGAMixProc.h"
#include "tests/support/KVNetTestSystem.h"

#include <gtest/gtest.h>

#include <vector>

// The coefficient, flag and constants memories of the idle processors as the processing blocks
// write them.

namespace {

using tWrites = std::vector<cFPGAAudioProc::sCoefficientWrite>;

TEST(ProcessorMemory, CoefficientWordsLoseTheirLowBitsAndABiquadMarksItsStart)
{
    cFPGAInputProc input;
    input.WriteCoefficientMemory(3, 0x1234567F);
    input.WriteOneBiquad(200, 0xFFFFFFFF, 0x1F, 0x2F, 0x3F, 0x4F);
    EXPECT_EQ(input.GetCoefficientWrites(),
              (tWrites{{3, 0x12345670}, {200, 0xFFFFFFF1}, {201, 0x10}, {202, 0x20}, {203, 0x30}, {204, 0x40}}));
    input.SetAttenuationCoefficient(3, 0x4000000F);
    EXPECT_EQ(input.GetLastCoefficientWord(3), 0x40000000u);
    input.ClearCoefficientWrites();
    EXPECT_TRUE(input.GetCoefficientWrites().empty());
    EXPECT_EQ(input.GetLastCoefficientWord(204), 0x40u) << "the last words stay";
}

TEST(ProcessorMemory, FlagWordsKeepEveryBitOfTheirChannel)
{
    cKVNetTestSystem system(false);
    cFPGAInputProc input;
    cFPGAMixProc mix;
    cFPGADynProc dynamics;
    input.SetFlagMemory(7, 1, true);
    input.SetFlagMemory(7, 5, true);
    EXPECT_EQ(input.GetLastFlagWord(7), 0x22u);
    input.SetFlagMemory(7, 5, false);
    EXPECT_EQ(input.GetLastFlagWord(7), 0x2u);
    EXPECT_FALSE(input.GetLastFlagWord(6).has_value());
    mix.SetFlagMemory(63, 1, true);
    EXPECT_EQ(mix.GetLastFlagWord(63), 0x2u);
    dynamics.SetFlagMemory(2, 31, true);
    EXPECT_EQ(dynamics.GetLastFlagWord(2), 0x80000000u);
    input.SetFlagMemory(128, 0, true);
    mix.SetFlagMemory(64, 0, true);
    dynamics.SetFlagMemory(0, 32, true);
    EXPECT_EQ(system.Log().ErrorCount(), 3);
    EXPECT_FALSE(dynamics.GetLastFlagWord(0).has_value()) << "bit 32 is refused, not wrapped";
    const sInputFlagAddressList flags = cFPGAInputProc::GetInputFlagAddressList();
    EXPECT_EQ(flags.mPEQBeforeCompressor, 5);
    EXPECT_EQ(flags.mGateSideChainInternal, 3);
}

TEST(ProcessorMemory, TheDirectOutputSourcePointIsOneConstantForAllChannels)
{
    cKVNetTestSystem system(false);
    cFPGAInputProc input;
    const ULONG expected[] = {80, 496, 768, 784, 816, 1440, 1472, 0};
    for (ULONG point = 0; point < 8; ++point) {
        input.SetDirectOutSourcePoint(point);
        EXPECT_EQ(input.GetLastConstantsWord(cFPGAInputProc::kDirectOutSourceConstant), expected[point]);
    }
    input.SetDirectOutSourcePoint(4);
    input.SetDirectOutSourcePoint(8);
    EXPECT_EQ(input.GetLastConstantsWord(cFPGAInputProc::kDirectOutSourceConstant), 0u);
    EXPECT_TRUE(system.Log().HasError("Unknown Direct Output Source"));
    EXPECT_EQ(cFPGAInputProc::GetDirectOutTrimAddress(2), 2 * 128 + 114);
    EXPECT_EQ(cFPGAMixProc::GetExternalInputTrimCoefficientAddress(3), 3 * 256);
}

TEST(ProcessorMemory, ADSPWordBeyondTheMemoryIsRefused)
{
    cKVNetTestSystem system(false);
    cDSPM5637x dsp;
    dsp.WriteULONGXMem(0x10000, 1);
    dsp.WriteULONGYMem(0x10000, 1);
    dsp.WriteULONGYMem(0xFFFF, 2);
    EXPECT_TRUE(dsp.GetXMemWrites().empty());
    EXPECT_EQ(dsp.GetYMemWrites().size(), 1u);
    EXPECT_TRUE(system.Log().HasError("XMem - Address out-of-range, 10000"));
    EXPECT_TRUE(system.Log().HasError("YMem - Address out-of-range, 10000"));
}

} // namespace
