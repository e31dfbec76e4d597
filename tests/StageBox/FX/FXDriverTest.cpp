#include "StageBox/Core/FX/FXDSPCodeImages.h"
#include "StageBox/Core/FX/FXManagerDriver.h"
#include "tests/StageBox/FX/FXTestRack.h"
#include "tests/support/ParameterMessaging.h"

#include <gtest/gtest.h>

namespace {

TEST(FXDriverAddressTest, EachUnitHasItsOwnAreasAndQuarterOfTheDelayMemory)
{
    const sFXUnitAddresses five = cFXManagerDriver::AddressesOf(5);
    EXPECT_EQ(five.mExternalRegionStart, 0x80000u);
    EXPECT_EQ(five.mExternalRegionEnd, 0xA0000u);
    EXPECT_EQ(five.mConfigBlock, 0x270u);
    EXPECT_EQ(five.mProgramCodeAddress, 3072u);
    EXPECT_EQ(five.mSecondRampBlock, 0x9B0u);
    const sFXUnitAddresses four = cFXManagerDriver::AddressesOf(4);
    EXPECT_EQ(four.mExternalRegionStart, 0x40000u);
    EXPECT_EQ(four.mParameterBase, 0x200u);
    EXPECT_EQ(four.mProgramCodeAddress, 2048u);
    EXPECT_EQ(cFXManagerDriver::AddressesOf(15).mExternalRegionStart, 0x100000u);
}

TEST(FXCodeImageTest, EachCodeNumberPicksItsImage)
{
    const struct
    {
        ULONG code;
        const ULONG* image;
    } cases[] = {
        {0, FXMuteCode},        {1, FXBypassCode},         {2, FXGenericRevCode},
        {5, FXGenericDlySubTsCode}, {11, FXSpkrMatrixCode}, {14, FXSDRAMTestCode},
        {17, FXSDRAMTestV4Code}, {23, FXMultiBCompFourCode}, {28, FXTapeDelayCode},
        {32, FXDimensionCode},  {33, nullptr},             {0xFFFFFFFF, nullptr},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetFXCodeImage(c.code), c.image) << "code " << c.code;
    EXPECT_EQ(sizeof(FXMuteCode), 16384u);
    EXPECT_GE(kFXCodeImageWords, ULONG(cFXManagerDriver::kProgramCodeWords));
}

class FXDriverTest : public ::testing::Test
{
protected:
    void Load(UBYTE unit, UWORD program)
    {
        PostToObject(mSystem, mRack.Unit(unit), M_ALL_SET_CURRENT_STORE, cFXTestRack::Record(4, program));
        mRack.CoreOf(unit).ClearWrites();
        ASSERT_TRUE(mRack.SettleLoads());
    }

    cKVNetTestSystem mSystem;
    cFXTestRack mRack{mSystem};
};

TEST_F(FXDriverTest, RampStepsGlideWhileIdleAndAreImmediateDuringALoad)
{
    ASSERT_TRUE(mRack.SettleLoads());
    cFXManagerDriver& driver = mRack.Driver(2);
    const eRampState expected[] = {RAMP_STATE_FIRST, RAMP_STATE_SECOND, RAMP_STATE_THIRD, RAMP_STATE_FOURTH,
                                   RAMP_STATE_FINISHED, RAMP_STATE_FINISHED};
    for (eRampState step : expected)
        EXPECT_EQ(driver.NewOffsetRampState(), step);
    EXPECT_EQ(mRack.Unit(2).GetIFXProgramState(), PROGRAM_PARAMETER_LOADING);
    mRack.Unit(2).ConditionalIdle();

    PostToObject(mSystem, mRack.Unit(2), M_ALL_SET_CURRENT_STORE, cFXTestRack::Record(4, 1));
    mRack.Tick();
    ASSERT_EQ(mRack.Unit(2).GetIFXProgramState(), PROGRAM_LOADING);
    EXPECT_EQ(driver.NewOffsetRampState(), RAMP_STATE_IMMEDIATE);
}

// The memory tests check the unit's own quarter of the delay memory, units 8 to 15 included, so a
// test never overwrites the delays of a neighbour that keeps running.
TEST_F(FXDriverTest, MemoryTestsCoverTheUnitsOwnQuarter)
{
    struct sCase
    {
        UBYTE mUnit;
        ULONG mFirst;
    };
    const sCase cases[] = {{1, 0x80000}, {6, 0xC0000}, {9, 0x80000}, {12, 0x40000}, {15, 0x100000}};
    for (const sCase& c : cases) {
        SCOPED_TRACE(int(c.mUnit));
        Load(c.mUnit, 24);
        const sFXUnitAddresses a = cFXManagerDriver::AddressesOf(c.mUnit);
        cDSPM5637x& core = mRack.CoreOf(c.mUnit);
        EXPECT_EQ(core.GetLastXMemWord(a.mConfigBlock + 0), ULONG(c.mUnit & 1));
        EXPECT_EQ(core.GetLastXMemWord(a.mConfigBlock + 2), c.mFirst);
        EXPECT_EQ(core.GetLastXMemWord(a.mConfigBlock + 12), c.mFirst);
        EXPECT_EQ(core.GetLastXMemWord(a.mConfigBlock + 13), c.mFirst + 0x3FFFF);
        EXPECT_EQ(core.GetLastYMemWord(a.mParameterBase + 0), 1u);
        EXPECT_EQ(core.GetLastYMemWord(a.mParameterBase + 3), 0u);
    }
}

TEST_F(FXDriverTest, EmptyAndTestRacksWriteOnlyTheProgramRunWord)
{
    for (UWORD program : {UWORD(18), UWORD(0)}) {
        SCOPED_TRACE(program);
        Load(3, program);
        const sFXUnitAddresses a = cFXManagerDriver::AddressesOf(3);
        int configWords = 0;
        for (const auto& write : mRack.CoreOf(3).GetXMemWrites())
            configWords += write.mAddress >= a.mConfigBlock && write.mAddress < a.mConfigBlock + 16;
        EXPECT_EQ(configWords, 0);
        EXPECT_EQ(mRack.CoreOf(3).GetLastXMemWord(a.mProgramRunWord), 0u);
    }
}

TEST(FXDriverWithoutCoreTest, AUnitWithoutACoreKeepsItsStateMachines)
{
    cKVNetTestSystem system;
    cFXTestRack rack(system, false);
    cFXManagerDriver& driver = rack.Driver(3);
    EXPECT_EQ(driver.ReadX(0x200), 0u);
    EXPECT_FALSE(driver.WriteY(0x200, 1));
    PostToObject(system, rack.Unit(3), M_ALL_SET_CURRENT_STORE, cFXTestRack::Record(4, IFX_PROG_SDRAM_TEST_V4));
    ASSERT_TRUE(rack.SettleLoads());
    EXPECT_EQ(rack.Unit(3).GetActiveProgramType(), ULONG(IFX_PROG_SDRAM_TEST_V4));
    PostToObject(system, rack.TapTempo(), cFXGlobalTapTempo::kTimeMethod, FXWord(300));
    EXPECT_EQ(rack.TapTempo().GetGlobalMs(), 300);
}

} // namespace
